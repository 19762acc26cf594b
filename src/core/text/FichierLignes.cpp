#include "core/text/FichierLignes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <random>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

std::string messageLecture(const std::string& chemin, int numero) {
  return cp1252::W("Impossible de lire le fichier « ") + cp1252::depuisUtf8(chemin) + cp1252::W(" » : ") +
         raisonSysteme(numero);
}

std::string messageEcriture(const std::string& chemin, int numero) {
  return cp1252::W("Impossible d'enregistrer le fichier « ") + cp1252::depuisUtf8(chemin) + cp1252::W(" » : ") +
         raisonSysteme(numero);
}

bool lireTout(int fd, std::string& contenu, int& numero) {
  char tampon[1 << 16];
  for (;;) {
    const ssize_t lu = ::read(fd, tampon, sizeof tampon);
    if (lu == 0) return true;
    if (lu < 0) {
      if (errno == EINTR) continue;
      numero = errno;
      return false;
    }
    contenu.append(tampon, static_cast<std::size_t>(lu));
  }
}

bool ecrireTout(int fd, std::string_view donnees, int& numero) {
  while (!donnees.empty()) {
    const ssize_t ecrit = ::write(fd, donnees.data(), donnees.size());
    if (ecrit < 0) {
      if (errno == EINTR) continue;
      numero = errno;
      return false;
    }
    donnees.remove_prefix(static_cast<std::size_t>(ecrit));
  }
  return true;
}

std::string dossierDe(const std::string& chemin) {
  const auto barre = chemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

}  // namespace

std::string raisonSysteme(int numeroErreur) {
  switch (numeroErreur) {
    case ENOENT: return cp1252::W("le fichier ou le dossier n'existe pas");
    case EACCES:
    case EPERM: return cp1252::W("accès refusé");
    case EROFS: return cp1252::W("le support est en lecture seule");
    case ENOSPC: return cp1252::W("le disque est plein");
    case EDQUOT: return cp1252::W("le quota disque est dépassé");
    case EFBIG: return cp1252::W("le fichier est trop grand");
    case EISDIR: return cp1252::W("c'est un dossier");
    case ENOTDIR: return cp1252::W("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG: return cp1252::W("le nom du fichier est trop long");
    case EIO: return cp1252::W("erreur d'entrée-sortie");
    case ENOMEM: return cp1252::W("mémoire insuffisante");
    default: return cp1252::depuisUtf8(std::strerror(numeroErreur));
  }
}

Cle decouperLignes(std::string_view contenu) {
  Cle lignes;
  std::size_t debut = 0;
  const std::size_t n = contenu.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = contenu[i];
    if (c != '\r' && c != '\n') continue;
    lignes.emplace_back(contenu.substr(debut, i - debut));
    if (c == '\r' && i + 1 < n && contenu[i + 1] == '\n') ++i;
    debut = i + 1;
  }
  if (debut < n) lignes.emplace_back(contenu.substr(debut));
  return lignes;
}

LectureLignes decoderContenu(std::string_view contenu) {
  LectureLignes r;
  r.reussi = true;
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  if (contenu.substr(0, 3) == Bom) {
    r.utf8 = true;
    r.lignes = decouperLignes(cp1252::depuisUtf8(contenu.substr(3), &r.remplaces));
  } else if (cp1252::estUtf8Multioctet(contenu)) {
    r.utf8 = true;
    r.lignes = decouperLignes(cp1252::depuisUtf8(contenu, &r.remplaces));
  } else {
    r.lignes = decouperLignes(contenu);
  }
  return r;
}

LectureLignes lireLignes(const std::string& chemin) {
  std::string contenu;
  int numero = 0;
  if (chemin == "-") {
    if (!lireTout(STDIN_FILENO, contenu, numero)) {
      LectureLignes r;
      r.erreur = messageLecture(chemin, numero);
      return r;
    }
    return decoderContenu(contenu);
  }
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    LectureLignes r;
    r.erreur = messageLecture(chemin, errno);
    return r;
  }
  struct stat etat {};
  if (::fstat(fd, &etat) == 0) {
    if (S_ISDIR(etat.st_mode)) {
      ::close(fd);
      LectureLignes r;
      r.erreur = messageLecture(chemin, EISDIR);
      return r;
    }
    if (S_ISREG(etat.st_mode)) contenu.reserve(static_cast<std::size_t>(etat.st_size));
  }
  const bool lu = lireTout(fd, contenu, numero);
  ::close(fd);
  if (!lu) {
    LectureLignes r;
    r.erreur = messageLecture(chemin, numero);
    return r;
  }
  return decoderContenu(contenu);
}

EcritureLignes ecrireLignesPar(const std::string& chemin,
                               const std::function<void(const std::function<void(std::string_view)>&)>& produire) {
  EcritureLignes r;
  const bool sortieStandard = chemin == "-";
  std::string temporaire;
  int fd = STDOUT_FILENO;
  if (!sortieStandard) {
    // The temporary file lives beside the target so that the final rename stays on one file system.
    std::random_device alea;
    const auto barre = chemin.find_last_of('/');
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    // A name left by another writer (or by a crash) is not ours to reuse: draw another.
    for (int essai = 0; essai < 16; ++essai) {
      temporaire = dossierDe(chemin) + "/." + nom + "." + std::to_string(alea() % 1000000) + ".tmp";
      fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
      r.erreur = messageEcriture(chemin, errno);
      return r;
    }
  }
  int numero = 0;
  bool ok = true;
  std::string tampon;
  tampon.reserve(1 << 20);
  const auto vider = [&] {
    if (ok && !ecrireTout(fd, tampon, numero)) ok = false;
    tampon.clear();
  };
  produire([&](std::string_view ligne) {
    tampon.append(ligne);
    tampon.append("\r\n");
    if (tampon.size() >= (1 << 20)) vider();
  });
  vider();
  if (sortieStandard) {
    if (!ok) r.erreur = messageEcriture(chemin, numero);
    r.reussi = ok;
    return r;
  }
  if (ok) {
    struct stat etat {};
    // Keep the permissions of the file being replaced.
    if (::stat(chemin.c_str(), &etat) == 0) ::fchmod(fd, etat.st_mode & 07777);
    if (::fsync(fd) != 0) ok = false, numero = errno;
  }
  if (::close(fd) != 0 && ok) ok = false, numero = errno;
  if (ok && ::rename(temporaire.c_str(), chemin.c_str()) != 0) ok = false, numero = errno;
  if (!ok) {
    ::unlink(temporaire.c_str());
    r.erreur = messageEcriture(chemin, numero);
    return r;
  }
  r.reussi = true;
  return r;
}

EcritureLignes ecrireLignes(const std::string& chemin, const Cle& lignes) {
  return ecrireLignesPar(chemin, [&](const std::function<void(std::string_view)>& ajouter) {
    for (const auto& l : lignes) ajouter(l);
  });
}

bool fichierExiste(const std::string& chemin) {
  struct stat etat {};
  return ::stat(chemin.c_str(), &etat) == 0;
}

}  // namespace arbolys
