/*
 * Guards the tool's output. Control bytes of a text become visible escapes, and writes to standard
 * output are checked until every byte is out. The first failure is told once on standard error
 * through a shared flag, which sortieStandardEnOrdre reports later. Output targets are compared in
 * pairs, by device and inode, or by canonical path for files not yet made.
 */
#include "cli/SortieTerminal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace arbolys::cli {

namespace {

// Set by the first write failure; it keeps the message to one and makes sortieStandardEnOrdre
// return false even if a later flush succeeds.
bool sortieEnEchec = false;

void signalerEchecSortie(int numero) {
  if (sortieEnEchec) return;
  sortieEnEchec = true;
  const std::string t =
      "arbolys-cli : impossible d'écrire sur la sortie standard : " + cp1252::versUtf8(raisonSysteme(numero)) + "\n";
  std::fwrite(t.data(), 1, t.size(), stderr);
  std::fflush(stderr);
}

bool estSortieStandard(const std::string& chemin) { return chemin.empty() || chemin == "-"; }

// The file a path names (through its links), when it exists.
bool identite(const std::string& chemin, struct stat& etat) {
  // Standard output is examined through its open descriptor, so a redirection to a file is
  // compared as that file.
  return estSortieStandard(chemin) ? ::fstat(STDOUT_FILENO, &etat) == 0 : ::stat(chemin.c_str(), &etat) == 0;
}

bool memeCible(const std::string& a, const std::string& b) {
  if (estSortieStandard(a) && estSortieStandard(b)) return true;
  struct stat ea {
  }, eb{};
  if (identite(a, ea) && identite(b, eb)) {
    // Two outputs thrown into /dev/null, or both shown on one terminal, lose nothing.
    return ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino && !S_ISCHR(ea.st_mode);
  }
  // Past this point one side could not be examined, and standard output is never matched to a path
  // by name.
  if (estSortieStandard(a) || estSortieStandard(b)) return false;
  // Files yet to be made: the same path once written out in full.
  std::error_code ec;
  // weakly_canonical resolves the part of a path that exists, so "out/../k.txt" and "k.txt" match
  // before either file is created.
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

}  // namespace

std::string pourTerminal(std::string_view utf8) {
  static const char hex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // Byte 0x1B (escape) becomes the four characters \x1B, while tab and line feed pass unchanged.
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
      r += "\\x";
      r += hex[c >> 4];
      r += hex[c & 0xF];
    } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      const auto d = static_cast<unsigned char>(utf8[++i]);
      r += "\\u00";
      r += hex[d >> 4];
      r += hex[d & 0xF];
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

bool ecrireSortieStandard(std::string_view octets) {
  std::fflush(stdout);  // whatever stdio holds goes first
  while (!octets.empty()) {
    // write may take fewer bytes than asked, so the loop drops what was written and sends the
    // rest.
    const ssize_t n = ::write(STDOUT_FILENO, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      signalerEchecSortie(errno);
      return false;
    }
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool sortieStandardEnOrdre() {
  // Cleared first so that a flush that fails without setting errno is reported as EIO rather than
  // with a stale reason.
  errno = 0;
  std::cout.flush();
  const bool stdioEnOrdre = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (!stdioEnOrdre) signalerEchecSortie(errno != 0 ? errno : EIO);
  return !sortieEnEchec;
}

bool ciblesDistinctes(const std::vector<CibleSortie>& cibles) {
  for (std::size_t i = 0; i < cibles.size(); ++i) {
    // Each pair is tested once, and the first clash is reported and ends the search.
    for (std::size_t j = i + 1; j < cibles.size(); ++j) {
      if (!memeCible(cibles[i].chemin, cibles[j].chemin)) continue;
      const std::string cible = estSortieStandard(cibles[i].chemin)
                                    ? std::string("la sortie standard")
                                    : "le même fichier « " + pourTerminal(cibles[i].chemin) + " »";
      const std::string t = "arbolys-cli : " + cibles[i].option + " et " + cibles[j].option + " désignent " + cible +
                            " ; donnez une destination à chacun\n";
      std::fwrite(t.data(), 1, t.size(), stderr);
      std::fflush(stderr);
      return false;
    }
  }
  return true;
}

}  // namespace arbolys::cli
