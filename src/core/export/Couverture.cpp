#include "core/export/Couverture.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/text/Texte.h"

namespace arbolys::exportation {

namespace {

bool estEspace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::vector<std::string> mots(std::string_view s) { return texte::mots(s, " \t\r\n"); }

// Blanks collapsed, case ignored, emphasis marks and a final full stop left out.
std::string normaliser(std::string_view nom) {
  std::string n;
  n.reserve(nom.size());
  bool blanc = false;
  for (const char c : nom) {
    if (c == '_' || c == '*') continue;
    if (estEspace(c)) {
      blanc = !n.empty();
      continue;
    }
    if (blanc) n += ' ';
    blanc = false;
    n += minuscule(c);
  }
  while (!n.empty() && n.back() == '.') n.pop_back();
  return n;
}

// The name without its authority: the genus, then the words that start with a small letter
// (epithets, "var.", "subsp."), up to the first that does not (an author, a bracket, a number).
std::string sansAuteur(std::string_view nom) {
  std::string sansMarques;
  for (const char c : nom)
    if (c != '_' && c != '*') sansMarques += c;
  const std::vector<std::string> m = mots(sansMarques);
  std::string nu;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const char c = m[i][0];
    const bool minusculeLatine = c >= 'a' && c <= 'z';
    const bool hybride = m[i] == "x" || m[i] == "\xD7" || m[i] == "\xC3\x97";
    if (i > 0 && !minusculeLatine && !hybride) break;
    if (!nu.empty()) nu += ' ';
    nu += m[i];
  }
  return normaliser(nu);
}

// The genus cut to its initial: "pinus rigida" and "p. rigida" both give "p. rigida".
std::string genreAbrege(const std::string& normalise) {
  const std::size_t espace = normalise.find(' ');
  if (espace == std::string::npos || espace == 0) return {};
  return std::string(1, normalise[0]) + "." + normalise.substr(espace);
}

bool genreEstAbrege(const std::string& normalise) {
  const std::size_t espace = normalise.find(' ');
  return espace != std::string::npos && espace >= 2 && espace <= 3 && normalise[espace - 1] == '.';
}

// Optimal string alignment distance, stopping above `borne`.
std::size_t distance(std::string_view a, std::string_view b, std::size_t borne) {
  if (a.size() > b.size() + borne || b.size() > a.size() + borne) return borne + 1;
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::size_t> avant2(m + 1), avant(m + 1), courant(m + 1);
  for (std::size_t j = 0; j <= m; ++j) avant[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    courant[0] = i;
    std::size_t minimum = courant[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cout = a[i - 1] == b[j - 1] ? 0 : 1;
      courant[j] = std::min({avant[j] + 1, courant[j - 1] + 1, avant[j - 1] + cout});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        courant[j] = std::min(courant[j], avant2[j - 2] + 1);
      minimum = std::min(minimum, courant[j]);
    }
    if (minimum > borne) return borne + 1;
    avant2.swap(avant);
    avant.swap(courant);
  }
  return avant[m];
}

constexpr std::size_t LongueurMinOrthographe = 5;

// Two names within two edits, word for word: as many words, and every word that differs is at
// least four letters long in both ("Group A" and "Group B" are two names, not a misspelling).
bool orthographeProche(const std::string& a, const std::string& b) {
  if (distance(a, b, 2) > 2) return false;
  const std::vector<std::string> ma = mots(a), mb = mots(b);
  if (ma.size() != mb.size()) return false;
  for (std::size_t i = 0; i < ma.size(); ++i)
    if (ma[i] != mb[i] && (ma[i].size() < 4 || mb[i].size() < 4)) return false;
  return true;
}

}  // namespace

std::vector<std::string> nomsAtteints(const ModeleCle& modele) {
  std::vector<std::pair<std::size_t, std::string>> parLigne;
  for (const Section& s : modele.sections)
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches)
        if (b.cible == Cible::Nom && !b.nom.empty()) parLigne.emplace_back(b.ligne, b.nom);
  std::sort(parLigne.begin(), parLigne.end());
  std::vector<std::string> noms;
  std::unordered_set<std::string> vus;
  for (auto& [ligne, nom] : parLigne)
    if (vus.insert(nom).second) noms.push_back(std::move(nom));
  return noms;
}

std::vector<std::string> lireListeNoms(const std::vector<std::string>& lignes) {
  std::vector<std::string> noms;
  std::unordered_set<std::string> vus;
  for (const std::string& l : lignes) {
    std::size_t d = 0, f = l.size();
    if (f >= 3 && l.compare(0, 3, "\xEF\xBB\xBF") == 0) d = 3;
    while (d < f && estEspace(l[d])) ++d;
    while (f > d && estEspace(l[f - 1])) --f;
    if (d == f || l[d] == '#') continue;
    std::string nom = l.substr(d, f - d);
    if (vus.insert(nom).second) noms.push_back(std::move(nom));
  }
  return noms;
}

Couverture comparerNoms(const std::vector<std::string>& nomsCle, const std::vector<std::string>& liste) {
  Couverture r;
  // The key's names by their normalised form (the first written form kept).
  std::vector<std::string> normalises(nomsCle.size());
  std::unordered_map<std::string, std::size_t> cle;
  cle.reserve(nomsCle.size());
  for (std::size_t i = 0; i < nomsCle.size(); ++i) {
    normalises[i] = normaliser(nomsCle[i]);
    cle.try_emplace(normalises[i], i);
  }
  std::vector<char> utilise(nomsCle.size(), 0);
  std::vector<std::size_t> restants;  // list names not reached as written
  std::unordered_set<std::string> vusListe;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const std::string n = normaliser(liste[i]);
    if (!vusListe.insert(n).second) continue;
    const auto it = cle.find(n);
    if (it != cle.end()) {
      ++r.communs;
      utilise[it->second] = 1;
    } else {
      restants.push_back(i);
    }
  }
  // Mark every key name sharing a normalised form with a matched one.
  for (std::size_t i = 0; i < nomsCle.size(); ++i) {
    if (utilise[cle.find(normalises[i])->second]) utilise[i] = 1;
  }

  // Indexes of the key's names still free: without authority, abbreviated genus, one letter
  // deleted (two names within two edits share a form with at most one letter deleted each).
  std::unordered_multimap<std::string, std::size_t> parNu, parAbrege;
  // One-letter deletions by their hash only (checked by the distance afterwards): no string kept.
  std::unordered_multimap<std::size_t, std::size_t> parEffacement;
  const auto hache = [](std::string_view s) { return std::hash<std::string_view>{}(s); };
  std::string tampon;
  const auto hacheSans = [&](const std::string& s, std::size_t k) {
    tampon.assign(s, 0, k);
    tampon.append(s, k + 1);
    return hache(tampon);
  };
  std::vector<std::string> comparables(nomsCle.size());  // without authority when it has an epithet
  for (std::size_t i = 0; i < nomsCle.size(); ++i) {
    if (utilise[i]) continue;
    const std::string nu = sansAuteur(nomsCle[i]);
    if (nu.find(' ') != std::string::npos) parNu.emplace(nu, i);
    comparables[i] = nu.find(' ') != std::string::npos ? nu : normalises[i];
    const std::string a = genreAbrege(normalises[i]);
    if (!a.empty()) parAbrege.emplace(a, i);
    const std::string& n = comparables[i];
    if (n.size() >= LongueurMinOrthographe) {
      parEffacement.emplace(hache(n), i);
      for (std::size_t k = 0; k < n.size(); ++k) parEffacement.emplace(hacheSans(n, k), i);
    }
  }
  auto premierLibre = [&](const auto& index, const auto& cle_, auto&& accepte) -> std::size_t {
    auto [debut, fin] = index.equal_range(cle_);
    std::size_t meilleur = Aucun;
    for (auto it = debut; it != fin; ++it)
      if (!utilise[it->second] && accepte(it->second) && (meilleur == Aucun || it->second < meilleur))
        meilleur = it->second;
    return meilleur;
  };
  auto toujours = [](std::size_t) { return true; };

  for (const std::size_t i : restants) {
    const std::string n = normaliser(liste[i]);
    std::size_t trouve = Aucun;
    GenreProche genre = GenreProche::Auteur;
    const std::string nu = sansAuteur(liste[i]);
    if (nu.find(' ') != std::string::npos) trouve = premierLibre(parNu, nu, toujours);
    const std::string abrege = genreAbrege(n);
    if (trouve == Aucun && !abrege.empty()) {
      genre = GenreProche::GenreAbrege;
      trouve = premierLibre(parAbrege, abrege,
                            [&](std::size_t k) { return genreEstAbrege(n) || genreEstAbrege(normalises[k]); });
    }
    const std::string comparable = nu.find(' ') != std::string::npos ? nu : n;
    if (trouve == Aucun && comparable.size() >= LongueurMinOrthographe) {
      genre = GenreProche::Orthographe;
      auto proche = [&](std::size_t k) { return orthographeProche(comparable, comparables[k]); };
      trouve = premierLibre(parEffacement, hache(comparable), proche);
      for (std::size_t k = 0; trouve == Aucun && k < comparable.size(); ++k)
        trouve = premierLibre(parEffacement, hacheSans(comparable, k), proche);
    }
    if (trouve == Aucun) {
      r.absentsDeLaCle.push_back(liste[i]);
      continue;
    }
    utilise[trouve] = 1;
    r.proches.push_back({liste[i], nomsCle[trouve], genre});
  }
  std::unordered_set<std::string> dejaDits;
  for (std::size_t i = 0; i < nomsCle.size(); ++i)
    if (!utilise[i] && dejaDits.insert(normalises[i]).second) r.absentsDeLaListe.push_back(nomsCle[i]);
  return r;
}

const char* nomGenreProche(GenreProche genre, bool anglais) {
  switch (genre) {
    case GenreProche::Auteur: return anglais ? "with or without authority" : "avec ou sans auteur";
    case GenreProche::GenreAbrege: return anglais ? "abbreviated genus" : "genre abrégé";
    case GenreProche::Orthographe: return anglais ? "spelling" : "orthographe";
  }
  return "";
}

}  // namespace arbolys::exportation
