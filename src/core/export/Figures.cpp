/*
 * Reads the figures table that stands beside a key, checks its rows against the key model, and
 * turns image files into data URIs. lireTableFigures splits each line into trimmed tab columns,
 * keeps well-formed rows with their path resolved against the table's folder, and records
 * malformed ones. verifierFigures adds a problem for each row whose file is not a regular file or
 * that placerFigure cannot locate in the model.
 */
#include "core/export/Figures.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

namespace {

// Always returns at least one column, even for an empty line, so c[0] can be read; a trailing tab
// gives a last empty column.
std::vector<std::string> colonnes(std::string_view ligne) {
  std::vector<std::string> v;
  std::size_t d = 0;
  for (;;) {
    const std::size_t t = ligne.find('\t', d);
    v.push_back(rogner(ligne.substr(d, t == std::string_view::npos ? std::string_view::npos : t - d)));
    if (t == std::string_view::npos) return v;
    d = t + 1;
  }
}

// Accepts 1 to 6 digits with a value above zero, so n stays at most 999999; "007" gives 7, "0"
// fails. n is written even when false is returned.
bool entier(const std::string& s, std::size_t& n) {
  if (s.empty() || s.size() > 6) return false;
  n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n > 0;
}

}  // namespace

std::string cheminTableFigures(const std::string& cheminCle) {
  std::filesystem::path p(cheminCle);
  p.replace_extension(".figures.tsv");
  return p.string();
}

TableFigures lireTableFigures(const std::vector<std::string>& lignes, const std::string& dossier) {
  TableFigures t;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    std::string_view l = lignes[i];
    // The CR of a CR LF file is taken off before the blank and comment tests.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // A '#' marks a comment only as the very first character; whitespace-only lines are skipped.
    if (rogner(l).empty() || l.front() == '#') continue;
    const std::vector<std::string> c = colonnes(l);
    if (i == 0 && c[0] == "couplet") continue;  // the header row
    Figure f;
    f.ligne = i + 1;
    // ligne is set before the check so that a malformed row still reports its line.
    if (c.size() < 3 || c[0].empty() || !entier(c[1], f.branche) || c[2].empty()) {
      t.problemes.push_back({f.ligne, "ligne mal formée (couplet, branche, fichier, légende attendus)",
                             "malformed row (couplet, lead, file, caption expected)"});
      continue;
    }
    f.couplet = c[0];
    f.fichier = c[2];
    const std::filesystem::path chemin(f.fichier);
    // Absolute files, or an empty folder, keep the path as written.
    f.chemin =
        chemin.is_absolute() || dossier.empty() ? chemin.string() : (std::filesystem::path(dossier) / chemin).string();
    if (c.size() > 3) f.legende = c[3];
    t.figures.push_back(std::move(f));
  }
  return t;
}

bool placerFigure(const Figure& f, const ModeleCle& m, std::size_t& section, std::size_t& couplet) {
  std::string numero = f.couplet;
  section = 0;
  const std::size_t deuxPoints = numero.find(':');
  if (deuxPoints != std::string::npos) {
    const std::string sc = normaliserNumero(numero.substr(0, deuxPoints));
    numero = numero.substr(deuxPoints + 1);
    // Aucun marks "not found"; only indices from 1 are searched, and the last section with that
    // number wins.
    section = Aucun;
    for (std::size_t k = 1; k < m.sections.size(); ++k)
      if (m.sections[k].numero == sc) section = k;
    if (section == Aucun) return false;
  }
  numero = normaliserNumero(numero);
  const Section& s = m.sections[section];
  for (std::size_t c = 0; c < s.couplets.size(); ++c) {
    if (s.couplets[c].numero == numero) {
      couplet = c;
      // couplet is set even when the lead is out of range (false); e.g. lead 3 of a two-lead
      // couplet fails.
      return f.branche >= 1 && f.branche <= s.couplets[c].branches.size();
    }
  }
  return false;
}

std::vector<ProblemeFigure> verifierFigures(const TableFigures& table, const ModeleCle& m) {
  std::vector<ProblemeFigure> v = table.problemes;
  for (const Figure& f : table.figures) {
    // The error_code overload does not throw, so an inaccessible path is reported as not found.
    std::error_code e;
    if (!std::filesystem::is_regular_file(f.chemin, e))
      v.push_back({f.ligne, "fichier introuvable : " + f.fichier, "file not found: " + f.fichier});
    std::size_t s = 0, c = 0;
    if (!placerFigure(f, m, s, c))
      v.push_back({f.ligne, "la clé n'a pas de branche " + std::to_string(f.branche) + " au couplet " + f.couplet,
                   "the key has no lead " + std::to_string(f.branche) + " in couplet " + f.couplet});
  }
  return v;
}

std::string uriDonnees(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return {};
  const std::string octets((std::istreambuf_iterator<char>(f)), {});
  // A read error other than end of file gives an empty result.
  if (!f.good() && !f.eof()) return {};
  std::string ext = std::filesystem::path(chemin).extension().string();
  for (char& ch : ext)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  std::string type = "application/octet-stream";
  if (ext == ".png") type = "image/png";
  else if (ext == ".jpg" || ext == ".jpeg") type = "image/jpeg";
  else if (ext == ".gif") type = "image/gif";
  else if (ext == ".svg") type = "image/svg+xml";
  else if (ext == ".webp") type = "image/webp";
  static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r = "data:" + type + ";base64,";
  r.reserve(r.size() + octets.size() / 3 * 4 + 4);
  std::size_t i = 0;
  // Each 3 bytes give 4 characters of 6 bits; bytes 0x4D 0x61 0x6E make n = 0x4D616E, indices 19,
  // 22, 5, 46.
  for (; i + 2 < octets.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(octets[i]) << 16) |
                       (static_cast<unsigned char>(octets[i + 1]) << 8) | static_cast<unsigned char>(octets[i + 2]);
    r += b64[n >> 18];
    r += b64[(n >> 12) & 63];
    r += b64[(n >> 6) & 63];
    r += b64[n & 63];
  }
  // The 1 or 2 bytes left give 2 or 3 characters, padded with "=" to 4.
  if (i < octets.size()) {
    unsigned n = static_cast<unsigned char>(octets[i]) << 16;
    if (i + 1 < octets.size()) n |= static_cast<unsigned char>(octets[i + 1]) << 8;
    r += b64[n >> 18];
    r += b64[(n >> 12) & 63];
    r += i + 1 < octets.size() ? b64[(n >> 6) & 63] : '=';
    r += '=';
  }
  return r;
}

}  // namespace arbolys::exportation
