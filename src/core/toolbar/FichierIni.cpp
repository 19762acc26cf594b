/*
 * Keeps a settings file as its list of lines and edits that list in place. A lookup finds the
 * first "[section]" header whose name matches, extends it up to the next header, and finds the
 * first "key=value" line of a matching name. Reading strips blanks and quotes from the value.
 * Writing either replaces the key's line or inserts a new one, adding the section at the end of
 * the file when it is missing. Loading and saving go through the line-file helpers, and a missing
 * file loads as an empty success.
 */
#include "core/toolbar/FichierIni.h"

#include <utility>

#include "core/text/FichierLignes.h"

namespace arbolys {

namespace {

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks here.
std::string_view sansBlancs(std::string_view s) {
  while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && estBlanc(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII letters only, so accented Windows-1252 letters are compared with their case.
char enMinuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string enMinuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = enMinuscule(c);
  return r;
}

// Compared in place: saving a toolbar looks up every entry key among all the lines of its
// section, and copying both names at each step made that slow.
bool memesNoms(std::string_view a, std::string_view b) {
  a = sansBlancs(a);
  b = sansBlancs(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (enMinuscule(a[i]) != enMinuscule(b[i])) return false;
  }
  return true;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> nomSection(std::string_view ligne) {
  const std::string_view s = sansBlancs(ligne);
  if (s.empty() || s.front() != '[') return std::nullopt;
  const std::size_t fermeture = s.find(']');
  if (fermeture == std::string_view::npos) return std::nullopt;
  return s.substr(1, fermeture - 1);
}

struct CleValeur {
  std::string_view cle;
  std::string_view valeur;
};

// A "key=value" line; comment lines (";") and lines without "=" hold no key.
std::optional<CleValeur> cleValeur(std::string_view ligne) {
  const std::string_view s = sansBlancs(ligne);
  if (s.empty() || s.front() == ';') return std::nullopt;
  const std::size_t egal = s.find('=');
  if (egal == std::string_view::npos) return std::nullopt;
  return CleValeur{sansBlancs(s.substr(0, egal)), s.substr(egal + 1)};
}

std::string valeurLue(std::string_view brute) {
  std::string_view v = sansBlancs(brute);
  // Only one enclosing pair is removed: "\"a\"" gives a. A value that is a single '"' is kept as
  // it is.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::string ligneCle(std::string_view cle, std::string_view valeur) {
  std::string r(cle);
  r += '=';
  r += valeur;
  return r;
}

}  // namespace

FichierIni::FichierIni(Cle lignes) : lignes_(std::move(lignes)) {}

// A missing file gives reussi true with existe false and an empty file. A read failure leaves
// reussi false with the reason in erreur.
FichierIni::Chargement FichierIni::charger(const std::string& chemin) {
  Chargement c;
  if (!fichierExiste(chemin)) {
    c.reussi = true;
    return c;
  }
  c.existe = true;
  LectureLignes lecture = lireFichierOrdinaire(chemin);
  if (!lecture.reussi) {
    c.erreur = std::move(lecture.erreur);
    return c;
  }
  c.reussi = true;
  c.fichier = FichierIni(std::move(lecture.lignes));
  return c;
}

bool FichierIni::sauver(const std::string& chemin, std::string& erreur) const {
  EcritureLignes e = ecrireLignes(chemin, lignes_);
  if (!e.reussi) erreur = std::move(e.erreur);
  return e.reussi;
}

std::optional<FichierIni::Etendue> FichierIni::trouverSection(std::string_view section) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    const auto nom = nomSection(lignes_[i]);
    if (!nom || !memesNoms(*nom, section)) continue;
    Etendue e{i, i + 1};
    while (e.fin < lignes_.size() && !nomSection(lignes_[e.fin])) ++e.fin;
    return e;
  }
  return std::nullopt;
}

std::optional<std::size_t> FichierIni::trouverCle(const Etendue& e, std::string_view cle) const {
  // The search starts after the header, so a "key=value" shape inside a header line is never taken
  // for a key.
  for (std::size_t i = e.entete + 1; i < e.fin; ++i) {
    const auto kv = cleValeur(lignes_[i]);
    if (kv && memesNoms(kv->cle, cle)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> FichierIni::lire(std::string_view section, std::string_view cle) const {
  const auto e = trouverSection(section);
  if (!e) return std::nullopt;
  const auto i = trouverCle(*e, cle);
  if (!i) return std::nullopt;
  // trouverCle only returns lines that cleValeur accepted, so the optional here holds a value.
  return valeurLue(cleValeur(lignes_[*i])->valeur);
}

std::unordered_map<std::string, std::string> FichierIni::valeursSection(std::string_view section) const {
  std::unordered_map<std::string, std::string> valeurs;
  const auto e = trouverSection(section);
  if (!e) return valeurs;
  for (std::size_t i = e->entete + 1; i < e->fin; ++i) {
    const auto kv = cleValeur(lignes_[i]);
    // Keys are stored lower-cased (ASCII) and trimmed. try_emplace keeps the first line of a name,
    // just as lire does.
    if (kv) valeurs.try_emplace(enMinuscules(kv->cle), valeurLue(kv->valeur));
  }
  return valeurs;
}

void FichierIni::ecrire(std::string_view section, std::string_view cle, std::string_view valeur) {
  auto e = trouverSection(section);
  if (!e) {
    lignes_.push_back("[" + std::string(section) + "]");
    // A new section covers only its header, so the key goes on the line right after it.
    e = Etendue{lignes_.size() - 1, lignes_.size()};
  }
  if (const auto i = trouverCle(*e, cle)) {
    // The whole line is rewritten with the caller's spelling of the key and with no blanks around
    // '='.
    lignes_[*i] = ligneCle(cle, valeur);
    return;
  }
  // After the last line of the section that is not blank, so the blank line that usually
  // separates it from the next section stays in place.
  std::size_t place = e->fin;
  while (place > e->entete + 1 && sansBlancs(lignes_[place - 1]).empty()) --place;
  lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(place), ligneCle(cle, valeur));
}

}  // namespace arbolys
