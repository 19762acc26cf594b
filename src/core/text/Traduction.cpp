/*
 * Translates the engine's French texts into English by looking them up in a fixed catalogue of
 * French and English pairs. On first use, index() sorts the catalogue into a hash map of plain
 * texts and an ordered list of patterns, each split into literal pieces and numbered slots.
 * enAnglais tries the map first, then each pattern in catalogue order: correspond captures the
 * slot values and remplir puts them into the English, translating each value in turn. A text that
 * nothing matches comes back unchanged. The current language is held in one atomic value; traduire
 * and traduireCp1252 read it on every call.
 */
#include "core/text/Traduction.h"

#include <atomic>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/text/Cp1252.h"

namespace arbolys::traduction {

namespace {

// Kept in the order of the engine's folders. A text with values is written as a pattern, the
// values as %1, %2 ... in the order they appear in the French; the English may place them
// anywhere.
const EntreeCatalogue Catalogue[] = {
    // the walk window: what a line of the key is
    {"Doit aller au n°...", "Leads to couplet ..."},
    {"Renvois à une clé secondaire", "Leads to a secondary key"},
    {"Début de clé secondaire", "Start of a secondary key"},
    {"Détermination terminée", "Identification complete"},
    // text: files
    {"Impossible de lire le fichier « %1 » : %2", "Cannot read the file \"%1\": %2"},
    {"Impossible d'enregistrer le fichier « %1 » : %2", "Cannot save the file \"%1\": %2"},
    {"le fichier ou le dossier n'existe pas", "no such file or folder"},
    {"accès refusé", "permission denied"},
    {"le support est en lecture seule", "the medium is read-only"},
    {"le disque est plein", "the disk is full"},
    {"le quota disque est dépassé", "the disk quota is exceeded"},
    {"le fichier est trop grand", "the file is too large"},
    {"c'est un dossier", "it is a folder"},
    {"ce n'est pas un fichier ordinaire", "it is not a regular file"},
    {"un élément du chemin n'est pas un dossier", "a part of the path is not a folder"},
    {"le nom du fichier est trop long", "the file name is too long"},
    {"erreur d'entrée-sortie", "input/output error"},
    {"mémoire insuffisante", "not enough memory"},
    {"trop de niveaux de liens symboliques", "too many levels of symbolic links"},
    {"descripteur de fichier invalide", "bad file descriptor"},
    {"aucun périphérique ni adresse", "no such device or address"},
    {"aucun périphérique", "no such device"},
    {"trop de fichiers ouverts", "too many open files"},
    {"le tube est fermé de l'autre côté", "the pipe is closed at the other end"},
    {"périphérique ou ressource occupé", "device or resource busy"},
    {"le fichier existe déjà", "the file already exists"},
    {"argument invalide", "invalid argument"},
    {"fichier exécutable occupé", "executable file busy"},
    {"lien entre systèmes de fichiers différents", "link across file systems"},
    {"ressource temporairement indisponible", "resource temporarily unavailable"},
    // text: whole numbers
    {"'%1' n'est pas une valeur entière correcte", "'%1' is not a valid whole number"},
    // analysis
    {"Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue",
     "Correct every syntax error before opening this dialog"},
    {"Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé",
     "Warning: a reference is above the maximum you announced"},
    {"Commentaires : %1", "Comments: %1"},
    {"Lignes prises en compte : %1 / %2", "Lines taken into account: %1 / %2"},
    {"Extrait de la clé : %1", "Key extract: %1"},
    {"0] Début de la clé", "0] Start of the key"},
    {"%1 erreurs", "%1 errors"},
    {"erreur de syntaxe : \n%1", "syntax error: \n%1"},
    // arbolys-cli reports
    {"Erreurs de syntaxe : %1", "Syntax errors: %1"},
    {"  ligne %1 :", "  line %1:"},
    {"Syntaxe correcte.", "Syntax correct."},
    {"Liste des noms (%1) :", "List of names (%1):"},
    {"Sous clé", "Sub-key"},
    {"arbolys-cli : %1 : %2 caractère(s) sans équivalent Windows-1252 remplacé(s) par « ? »",
     "arbolys-cli: %1: %2 character(s) with no Windows-1252 equivalent replaced by \"?\""},
    {"  Lien : %1", "  Link: %1"},
    {"  Vers : %1", "  To: %1"},
    {"  Noeuds de l'arbre : %1", "  Tree nodes: %1"},
    {"Échec : %1", "Failure: %1"},
    {"%1 valeurs, %2", "%1 values, %2"},
    {"erreurs non comptées", "errors not counted"},
    {"Anomalies (%1) :", "Anomalies (%1):"},
    // export: tables of other tools
    {"arbolys-cli : %1 : %2", "arbolys-cli: %1: %2"},
    {"arbolys-cli : le tableau ne peut pas garder les commentaires : %1 lignes non écrites",
     "arbolys-cli: a table cannot keep comments: %1 lines not written"},
    {"arbolys-cli : le tableau ne peut pas garder les commentaires : %1 ligne non écrite",
     "arbolys-cli: a table cannot keep comments: %1 line not written"},
    {"arbolys-cli : les colonnes « subkey » et « shortcut » demandent une ligne d'en-tête : le tableau en a une",
     "arbolys-cli: the \"subkey\" and \"shortcut\" columns need a heading line: the table has one"},
    {"ligne %1 : un guillemet ouvre un champ et n'est jamais fermé ; rien n'est importé",
     "line %1: a quote opens a field and never closes; nothing is imported"},
    {"ligne %1 : caractère nul ; ce n'est pas un tableau de texte (UTF-16 ou UTF-32 sans marque d'ordre des octets ?)",
     "line %1: NUL character; this is no text table (UTF-16 or UTF-32 without a byte order mark?)"},
    {"le fichier n'est pas un texte %1 valide (octet %2)", "the file is no valid %1 text (byte %2)"},
    {"ligne %1 : pas de numéro de couplet (colonne « from »)", "line %1: no couplet number (\"from\" column)"},
    {"le tableau ne contient aucune ligne de clé", "the table holds no key row"},
    {"en-tête sans colonne « statement » ou « to »", "heading without a \"statement\" or \"to\" column"},
    {"arbolys-cli : %1 caractère(s) sans équivalent en Windows-1252 remplacé(s) par « ? »",
     "arbolys-cli: %1 character(s) with no Windows-1252 equivalent replaced by \"?\""},
};

// One step of a split pattern: literal text, then the slot it leads to. The last piece of every
// split has place -1 and carries the trailing literal.
struct Morceau {
  std::string texte;  // literal text before the slot
  int place = -1;     // the slot after it (1 for %1), -1 at the end
};

struct Modele {
  std::vector<Morceau> morceaux;
  std::string anglais;
};

// Splits a pattern at each %1 to %9. For example, "Commentaires : %1" gives {"Commentaires : ", 1}
// then {"", -1}. A text with no slot gives one piece, which is how index() tells plain texts from
// patterns.
std::vector<Morceau> decouper(std::string_view modele) {
  std::vector<Morceau> r;
  std::string courant;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    // Only one digit is read, so "%10" is slot 1 followed by a literal "0". A '%' before anything
    // else stays literal text.
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
      r.push_back({courant, modele[i + 1] - '0'});
      courant.clear();
      ++i;
    } else {
      courant += modele[i];
    }
  }
  // The final piece is pushed even when empty, so the vector is never empty and its last entry
  // always has place -1.
  r.push_back({courant, -1});
  return r;
}

struct Index {
  std::unordered_map<std::string, std::string> exacts;
  std::vector<Modele> modeles;
};

// The lambda runs once, on the first call. Initialising a function-local static is thread-safe in
// C++11, so concurrent first calls build the index only once.
const Index& index() {
  static const Index i = [] {
    Index r;
    for (const EntreeCatalogue& e : Catalogue) {
      std::vector<Morceau> m = decouper(e.francais);
      // emplace keeps the first entry when two plain French texts are equal. Patterns keep
      // catalogue order, and that order decides which one wins when several match.
      if (m.size() == 1) r.exacts.emplace(e.francais, e.anglais);
      else r.modeles.push_back({std::move(m), e.anglais});
    }
    return r;
  }();
  return i;
}

// Matches `texte` from `debut` against morceaux[k..]: each slot takes the shortest piece that
// lets the rest match.
bool correspond(std::string_view texte, std::size_t debut, const std::vector<Morceau>& morceaux, std::size_t k,
                std::vector<std::string>& valeurs) {
  // Checks that piece k's literal sits at debut. For a slot, it tries candidate ends and recurses
  // on the rest of the pattern. If the rest fails, it tries the next occurrence of the following
  // literal.
  const Morceau& m = morceaux[k];
  // string_view::substr throws std::out_of_range when debut passes the end, so that case is
  // rejected before the call.
  if (debut > texte.size() || texte.substr(debut, m.texte.size()) != m.texte) return false;
  const std::size_t apres = debut + m.texte.size();
  if (m.place < 0) return apres == texte.size();
  const std::string& suivant = morceaux[k + 1].texte;
  // dernier means the piece after this slot is the final one, so this slot has exactly one
  // possible end: just before the trailing literal.
  const bool dernier = morceaux[k + 1].place < 0;
  // Example: "Lignes prises en compte : 3 / 10" gives apres 26. " / " is found at 27, so %1 is
  // "3". The recursion then gives %2 everything from 30 up to the empty trailing literal at 32,
  // which is "10".
  for (std::size_t fin = apres; fin <= texte.size(); ++fin) {
    if (dernier) {
      // The last slot takes everything up to the final literal.
      if (texte.size() < suivant.size() || texte.size() - suivant.size() < apres) return false;
      fin = texte.size() - suivant.size();
    } else {
      fin = texte.find(suivant, fin);
      if (fin == std::string_view::npos) return false;
    }
    // Values are indexed by slot number, so a pattern that uses %2 before %1 still fills the right
    // cells. A slot that never matched stays an empty string.
    if (valeurs.size() < static_cast<std::size_t>(m.place)) valeurs.resize(static_cast<std::size_t>(m.place));
    valeurs[static_cast<std::size_t>(m.place - 1)] = std::string(texte.substr(apres, fin - apres));
    if (correspond(texte, fin, morceaux, k + 1, valeurs)) return true;
    // The single candidate of the last slot failed, and stepping fin forward would change nothing.
    if (dernier) return false;
  }
  return false;
}

// Each value goes through enAnglais before it is inserted. With the reason "accès refusé", the
// file pattern becomes "Cannot read the file \"x\": permission denied". A %n with no captured
// value adds nothing.
std::string remplir(const std::string& anglais, const std::vector<std::string>& valeurs) {
  std::string r;
  for (std::size_t i = 0; i < anglais.size(); ++i) {
    if (anglais[i] == '%' && i + 1 < anglais.size() && anglais[i + 1] >= '1' && anglais[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(anglais[i + 1] - '1');
      if (n < valeurs.size()) r += enAnglais(valeurs[n]);
      ++i;
    } else {
      r += anglais[i];
    }
  }
  return r;
}

// Atomic, so a front end can set the language while other threads read it without a data race.
std::atomic<Langue>& langueCourante() {
  static std::atomic<Langue> l{Langue::Francais};
  return l;
}

}  // namespace

void fixerLangue(Langue l) { langueCourante() = l; }
Langue langue() { return langueCourante(); }

std::string enAnglais(std::string_view francais) {
  const Index& i = index();
  // The map is keyed by std::string with the default hash, so the view is copied into a string to
  // look it up.
  if (auto e = i.exacts.find(std::string(francais)); e != i.exacts.end()) return e->second;
  for (const Modele& m : i.modeles) {
    std::vector<std::string> valeurs;
    // A fresh values vector for each pattern, so captures from a failed attempt do not leak into
    // the next one.
    if (correspond(francais, 0, m.morceaux, 0, valeurs)) return remplir(m.anglais, valeurs);
  }
  return std::string(francais);
}

std::string traduire(std::string_view texte) {
  return langue() == Langue::Francais ? std::string(texte) : enAnglais(texte);
}

// The catalogue is UTF-8, so the Windows-1252 text is converted to UTF-8 for the lookup and the
// result is converted back.
std::string traduireCp1252(std::string_view texte) {
  if (langue() == Langue::Francais) return std::string(texte);
  return cp1252::depuisUtf8(enAnglais(cp1252::versUtf8(texte)));
}

// The count is written only when taille is not null. The array lives for the whole program.
const EntreeCatalogue* catalogue(std::size_t* taille) {
  if (taille != nullptr) *taille = std::size(Catalogue);
  return Catalogue;
}

}  // namespace arbolys::traduction
