#include "core/text/FichierLignes.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <random>

#include "core/text/Cp1252.h"
#include "core/text/Limites.h"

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

// Why a read stopped short of the end of the file: a bound of Limites.h passed.
enum class Depassement { Aucun, Ligne, Taille, Lignes };

// Follows the lines of a text read in pieces, to stop a file that passes the bounds as soon
// as it does (an endless stream never ends otherwise).
struct CompteurLignes {
  std::size_t lignes = 0;    // lines ended so far
  std::size_t longueur = 0;  // of the line under way
  bool apresCr = false;
  Depassement depassement = Depassement::Aucun;

  void lire(std::string_view morceau) {
    for (const char c : morceau) {
      if (c == '\n' && apresCr) {
        apresCr = false;
        continue;
      }
      apresCr = c == '\r';
      if (c == '\r' || c == '\n') {
        ++lignes;
        longueur = 0;
      } else {
        ++longueur;
      }
    }
    if (longueur > LongueurLigneMaximum) depassement = Depassement::Ligne;
    else if (lignes > NombreLignesMaximum) depassement = Depassement::Lignes;
  }
};

// Reads to the end of `fd`; false with `numero` when the system refused, or with `depassement`
// when the file passes a bound (then `compteur.lignes` says where).
bool lireTout(int fd, std::string& contenu, int& numero, CompteurLignes& compteur, std::size_t tailleMaximum) {
  char tampon[1 << 16];
  for (;;) {
    const ssize_t lu = ::read(fd, tampon, sizeof tampon);
    if (lu == 0) return true;
    if (lu < 0) {
      if (errno == EINTR) continue;
      numero = errno;
      return false;
    }
    const std::string_view morceau(tampon, static_cast<std::size_t>(lu));
    compteur.lire(morceau);
    if (compteur.depassement == Depassement::Aucun && contenu.size() + morceau.size() > tailleMaximum) {
      compteur.depassement = Depassement::Taille;
    }
    if (compteur.depassement != Depassement::Aucun) return false;
    contenu.append(morceau);
  }
}

// "1 Go", "3 Mo" or "500 octets".
std::string tailleLisible(std::size_t octets) {
  constexpr std::size_t Mo = std::size_t{1} << 20;
  constexpr std::size_t Go = std::size_t{1} << 30;
  if (octets >= Go && octets % Go == 0) return std::to_string(octets / Go) + " Go";
  if (octets >= Mo && octets % Mo == 0) return std::to_string(octets / Mo) + " Mo";
  return std::to_string(octets) + " octets";
}

std::string messageDepassement(const std::string& chemin, const CompteurLignes& c, std::size_t tailleMaximum) {
  std::string raison;
  switch (c.depassement) {
    case Depassement::Ligne:
      raison =
          "la ligne " + std::to_string(c.lignes + 1) + " est plus longue que 64 Mo, la longueur maximale d'une ligne";
      break;
    case Depassement::Taille:
      raison = "le fichier dépasse " + tailleLisible(tailleMaximum) + ", la taille maximale d'un fichier lu";
      break;
    case Depassement::Lignes:
      raison = "le fichier a plus de 16 777 216 lignes, le nombre maximal de lignes d'un fichier lu";
      break;
    case Depassement::Aucun: break;
  }
  return cp1252::W("Impossible de lire le fichier « ") + cp1252::depuisUtf8(chemin) + cp1252::W(" » : ") +
         cp1252::W(raison);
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
    case ELOOP: return cp1252::W("trop de niveaux de liens symboliques");
    case EBADF: return cp1252::W("descripteur de fichier invalide");
    case ENXIO: return cp1252::W("aucun périphérique ni adresse");
    case ENODEV: return cp1252::W("aucun périphérique");
    case EMFILE:
    case ENFILE: return cp1252::W("trop de fichiers ouverts");
    case EPIPE: return cp1252::W("le tube est fermé de l'autre côté");
    case EBUSY: return cp1252::W("périphérique ou ressource occupé");
    case EEXIST: return cp1252::W("le fichier existe déjà");
    case EINVAL: return cp1252::W("argument invalide");
    case ETXTBSY: return cp1252::W("fichier exécutable occupé");
    case EXDEV: return cp1252::W("lien entre systèmes de fichiers différents");
    case EAGAIN: return cp1252::W("ressource temporairement indisponible");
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

namespace {

LectureOctets lireOctetsSelon(const std::string& chemin, std::size_t tailleMaximum, bool ordinaireSeulement) {
  std::string contenu;
  int numero = 0;
  CompteurLignes compteur;
  const auto echecLecture = [&] {
    LectureOctets r;
    r.erreur = compteur.depassement != Depassement::Aucun ? messageDepassement(chemin, compteur, tailleMaximum)
                                                          : messageLecture(chemin, numero);
    return r;
  };
  if (chemin == "-") {
    if (!lireTout(STDIN_FILENO, contenu, numero, compteur, tailleMaximum)) return echecLecture();
    return {true, std::move(contenu), {}};
  }
  // A file of the program's own is opened without waiting: a named pipe would otherwise block
  // the open until a writer comes.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (ordinaireSeulement ? O_NONBLOCK : 0));
  if (fd < 0) {
    LectureOctets r;
    r.erreur = messageLecture(chemin, errno);
    return r;
  }
  struct stat etat {};
  const bool connu = ::fstat(fd, &etat) == 0;
  if (ordinaireSeulement && (!connu || !S_ISREG(etat.st_mode))) {
    ::close(fd);
    LectureOctets r;
    r.erreur = connu && S_ISDIR(etat.st_mode)
                   ? messageLecture(chemin, EISDIR)
                   : cp1252::W("Impossible de lire le fichier « ") + cp1252::depuisUtf8(chemin) +
                         cp1252::W(" » : ce n'est pas un fichier ordinaire");
    return r;
  }
  if (connu) {
    if (S_ISDIR(etat.st_mode)) {
      ::close(fd);
      LectureOctets r;
      r.erreur = messageLecture(chemin, EISDIR);
      return r;
    }
    if (S_ISREG(etat.st_mode)) {
      // A file already too large is refused before reading any of it.
      if (static_cast<std::size_t>(etat.st_size) > tailleMaximum) {
        ::close(fd);
        compteur.depassement = Depassement::Taille;
        return echecLecture();
      }
      contenu.reserve(static_cast<std::size_t>(etat.st_size));
    }
  }
  const bool lu = lireTout(fd, contenu, numero, compteur, tailleMaximum);
  ::close(fd);
  if (!lu) return echecLecture();
  return {true, std::move(contenu), {}};
}

// Lines from the bytes read, or the reason they could not be read.
LectureLignes lignesDe(LectureOctets o) {
  if (!o.reussi) {
    LectureLignes r;
    r.erreur = std::move(o.erreur);
    return r;
  }
  return decoderContenu(o.octets);
}

}  // namespace

LectureOctets lireOctets(const std::string& chemin, std::size_t tailleMaximum) {
  return lireOctetsSelon(chemin, tailleMaximum, false);
}

LectureLignes lireLignes(const std::string& chemin, std::size_t tailleMaximum) {
  return lignesDe(lireOctets(chemin, tailleMaximum));
}

LectureLignes lireFichierOrdinaire(const std::string& chemin, std::size_t tailleMaximum) {
  if (chemin == "-") {
    LectureLignes r;
    r.erreur = cp1252::W("Impossible de lire le fichier « - » : ce n'est pas un fichier ordinaire");
    return r;
  }
  return lignesDe(lireOctetsSelon(chemin, tailleMaximum, true));
}

namespace {

// ---- Temporary files -------------------------------------------------------------------------
// A save writes ".NAME.arbolys-PID-NNNNNN.tmp" beside its target and renames it over the target.
// The names of the temporaries alive in this process are kept in fixed slots that a signal
// handler may read (see supprimerTemporairesEnCours).

constexpr std::size_t NombreEmplacements = 16;
constexpr std::size_t TailleEmplacement = 4096;
char emplacements[NombreEmplacements][TailleEmplacement];
std::atomic<int> etatsEmplacements[NombreEmplacements];  // 0 free, 1 being filled, 2 holds a name

// The moment this process started (close enough: when the engine was loaded). A temporary file
// older than this cannot belong to a save of this process.
const std::time_t DebutProcessus = std::time(nullptr);

int reserverEmplacement(const std::string& nom) {
  if (nom.size() >= TailleEmplacement) return -1;
  for (std::size_t i = 0; i < NombreEmplacements; ++i) {
    int libre = 0;
    if (!etatsEmplacements[i].compare_exchange_strong(libre, 1)) continue;
    std::memcpy(emplacements[i], nom.c_str(), nom.size() + 1);
    etatsEmplacements[i].store(2);
    return static_cast<int>(i);
  }
  return -1;  // more saves at once than slots: that one is only left to the next save's cleanup
}

void libererEmplacement(int i) {
  if (i >= 0) etatsEmplacements[i].store(0);
}

// The target's name as it appears inside a temporary name, cut so that the temporary name stays
// within the system's limit on a name.
std::string nomDansTemporaire(const std::string& nom) { return nom.substr(0, 180); }

std::string prefixeTemporaire(const std::string& nom) { return "." + nomDansTemporaire(nom) + ".arbolys-"; }

// "PID-NNNNNN" with its number, or 0 when `milieu` is not of that form.
long pidDansTemporaire(std::string_view milieu) {
  const auto tiret = milieu.find('-');
  if (tiret == std::string_view::npos || tiret == 0 || tiret > 9 || milieu.size() - tiret - 1 != 6) return 0;
  long pid = 0;
  for (std::size_t i = 0; i < milieu.size(); ++i) {
    if (i == tiret) continue;
    if (milieu[i] < '0' || milieu[i] > '9') return 0;
    if (i < tiret) pid = pid * 10 + (milieu[i] - '0');
  }
  return pid;
}

// Removes what an earlier save of `nom` in `dossier` left when its process was killed: a
// regular file of ours, named as this writer names its temporaries for that very target, older
// than this process, whose process is gone. Nothing else is touched.
void supprimerTemporairesAbandonnes(const std::string& dossier, const std::string& nom) {
  DIR* d = ::opendir(dossier.c_str());
  if (d == nullptr) return;
  const std::string prefixe = prefixeTemporaire(nom);
  constexpr std::string_view Fin = ".tmp";
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n.size() <= prefixe.size() + Fin.size() || n.substr(0, prefixe.size()) != prefixe ||
        n.substr(n.size() - Fin.size()) != Fin) {
      continue;
    }
    const long pid = pidDansTemporaire(n.substr(prefixe.size(), n.size() - prefixe.size() - Fin.size()));
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer may be alive
    const std::string chemin = dossier + "/" + std::string(n);
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid() ||
        etat.st_mtime >= DebutProcessus) {
      continue;
    }
    ::unlink(chemin.c_str());
  }
  ::closedir(d);
}

// ---- Where a save goes ----------------------------------------------------------------------

enum class ModeEcriture { Remplacer, Directe, Descripteur };

struct Destination {
  ModeEcriture mode = ModeEcriture::Remplacer;
  std::string cible;     // the file replaced or written (symbolic links followed)
  int descripteur = -1;  // ModeEcriture::Descripteur: standard output or error
  bool existe = false;
  struct stat etat {};      // of the existing target
  int erreur = 0;           // errno when the save must be refused
  bool pasFichier = false;  // refused: a device that takes no key
};

bool memeFichier(const struct stat& a, int fd) {
  struct stat b {};
  return ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Follows the symbolic links that end `chemin`, however many (the system's own limit: 40).
// The path returned is the last link's target, which may not exist yet.
bool suivreLiens(std::string& chemin, int& erreur) {
  for (int saut = 0; saut < 40; ++saut) {
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) return true;
    std::string lien(PATH_MAX, '\0');
    const ssize_t n = ::readlink(chemin.c_str(), lien.data(), lien.size());
    if (n < 0) {
      erreur = errno;
      return false;
    }
    lien.resize(static_cast<std::size_t>(n));
    chemin = (lien.empty() || lien[0] == '/') ? lien : dossierDe(chemin) + "/" + lien;
  }
  erreur = ELOOP;
  return false;
}

// May this process write the file? The super-user may write anything; this writer still
// leaves alone a file that no one may write (0444), as the user meant it. Others ask the
// system, which knows the groups and access lists.
bool ecriturePermise(const std::string& chemin, const struct stat& etat) {
  if (::geteuid() == 0) return (etat.st_mode & 0222) != 0;
  return ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

Destination destination(const std::string& chemin) {
  Destination d;
  d.cible = chemin;
  if (!chemin.empty() && chemin.back() == '/') {
    // A name that ends with "/" names a folder.
    struct stat etat {};
    d.erreur = ::stat(chemin.c_str(), &etat) == 0 ? (S_ISDIR(etat.st_mode) ? EISDIR : ENOTDIR) : errno;
    return d;
  }
  if (::stat(chemin.c_str(), &d.etat) != 0) {
    if (errno != ENOENT) {
      d.erreur = errno;
      return d;
    }
    // A new file, or a link to a file yet to be made: it is made where the link points.
    if (!suivreLiens(d.cible, d.erreur)) return d;
    return d;
  }
  d.existe = true;
  if (S_ISDIR(d.etat.st_mode)) {
    d.erreur = EISDIR;
    return d;
  }
  // The tool's own standard output or error under another name (/dev/stdout, /proc/self/fd/1,
  // the file they were sent to): written through the open descriptor, where the shell expects it.
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    if (memeFichier(d.etat, fd)) {
      d.mode = ModeEcriture::Descripteur;
      d.descripteur = fd;
      return d;
    }
  }
  if (S_ISBLK(d.etat.st_mode) || S_ISSOCK(d.etat.st_mode)) {
    d.pasFichier = true;
    return d;
  }
  if (!S_ISREG(d.etat.st_mode)) {
    d.mode = ModeEcriture::Directe;  // a pipe, a terminal, /dev/null
    return d;
  }
  if (!suivreLiens(d.cible, d.erreur)) return d;
  if (d.cible.rfind("/proc/", 0) == 0 || d.cible.rfind("/dev/fd/", 0) == 0) {
    d.mode = ModeEcriture::Directe;  // a descriptor's name: the link text is no path to rename over
    d.cible = chemin;
  }
  if (!ecriturePermise(d.cible, d.etat)) d.erreur = EACCES;
  return d;
}

EcritureLignes echec(const std::string& chemin, int numero) {
  EcritureLignes r;
  r.erreur = messageEcriture(chemin, numero);
  return r;
}

// Gives the lines of `produire` to `fd` by blocks of about a megabyte; false with the reason
// when a write failed (the rest is not produced for nothing: the writes stop). A line of a
// megabyte or more is written from where it is, not copied into the block.
bool ecrireProduction(int fd, const std::function<void(const std::function<void(std::string_view)>&)>& produire,
                      int& numero) {
  constexpr std::size_t TailleBloc = std::size_t{1} << 20;
  bool ok = true;
  std::string tampon;
  tampon.reserve(TailleBloc);
  const auto vider = [&] {
    if (ok && !ecrireTout(fd, tampon, numero)) ok = false;
    tampon.clear();
  };
  produire([&](std::string_view ligne) {
    if (!ok) return;
    if (ligne.size() >= TailleBloc) {
      vider();
      if (ok && !ecrireTout(fd, ligne, numero)) ok = false;
    } else {
      tampon.append(ligne);
    }
    tampon.append("\r\n");
    if (tampon.size() >= TailleBloc) vider();
  });
  vider();
  return ok;
}

}  // namespace

void supprimerTemporairesEnCours() {
  for (std::size_t i = 0; i < NombreEmplacements; ++i) {
    if (etatsEmplacements[i].load() == 2) ::unlink(emplacements[i]);
  }
}

namespace {

void interrompu(int signal) {
  supprimerTemporairesEnCours();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void supprimerTemporairesSurSignal() {
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction avant {};
    // A signal that the caller's parent set aside (nohup) stays set aside.
    if (::sigaction(s, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = interrompu;
    sigemptyset(&action.sa_mask);
    ::sigaction(s, &action, nullptr);
  }
}

EcritureLignes ecrireLignesPar(const std::string& chemin,
                               const std::function<void(const std::function<void(std::string_view)>&)>& produire) {
  int numero = 0;
  if (chemin == "-") {
    if (!ecrireProduction(STDOUT_FILENO, produire, numero)) return echec(chemin, numero);
    return {true, {}};
  }
  const Destination d = destination(chemin);
  if (d.pasFichier) {
    EcritureLignes r;
    r.erreur = cp1252::W("Impossible d'enregistrer le fichier « ") + cp1252::depuisUtf8(chemin) +
               cp1252::W(" » : ce n'est pas un fichier ordinaire");
    return r;
  }
  if (d.erreur != 0) return echec(chemin, d.erreur);
  if (d.mode == ModeEcriture::Descripteur) {
    if (!ecrireProduction(d.descripteur, produire, numero)) return echec(chemin, numero);
    return {true, {}};
  }
  if (d.mode == ModeEcriture::Directe) {
    const int fd = ::open(d.cible.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(d.etat.st_mode) ? O_TRUNC : 0));
    if (fd < 0) return echec(chemin, errno);
    bool ok = ecrireProduction(fd, produire, numero);
    if (::close(fd) != 0 && ok) ok = false, numero = errno;
    if (!ok) return echec(chemin, numero);
    return {true, {}};
  }

  // Replacement: a temporary file beside the target (one file system for the rename), made
  // with the target's permissions from the start (never wider: the umask only takes away).
  const std::string dossier = dossierDe(d.cible);
  const auto barre = d.cible.find_last_of('/');
  const std::string nom = barre == std::string::npos ? d.cible : d.cible.substr(barre + 1);
  supprimerTemporairesAbandonnes(dossier, nom);
  const mode_t droits = d.existe ? (d.etat.st_mode & 07777) : 0666;
  std::random_device alea;
  std::string temporaire;
  int fd = -1;
  // A name left by another writer is not ours to reuse: draw another.
  for (int essai = 0; essai < 16; ++essai) {
    char numeroAleatoire[8];
    std::snprintf(numeroAleatoire, sizeof numeroAleatoire, "%06u", static_cast<unsigned>(alea() % 1000000));
    temporaire = dossier + "/" + prefixeTemporaire(nom) + std::to_string(::getpid()) + "-" + numeroAleatoire + ".tmp";
    fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits & 0777);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) return echec(chemin, errno);
  const int emplacement = reserverEmplacement(temporaire);
  bool ok = ecrireProduction(fd, produire, numero);
  if (ok && d.existe) {
    // Owner and group first (a change of owner clears the set-id bits), as far as this process
    // may give them; then the exact permission bits.
    if (d.etat.st_uid != ::geteuid() || d.etat.st_gid != ::getegid()) {
      if (::fchown(fd, d.etat.st_uid, d.etat.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), d.etat.st_gid);
    }
    ::fchmod(fd, droits);
  }
  if (ok && ::fsync(fd) != 0) ok = false, numero = errno;
  if (::close(fd) != 0 && ok) ok = false, numero = errno;
  if (ok && ::rename(temporaire.c_str(), d.cible.c_str()) != 0) ok = false, numero = errno;
  if (!ok) ::unlink(temporaire.c_str());
  libererEmplacement(emplacement);
  if (!ok) return echec(chemin, numero);
  return {true, {}};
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
