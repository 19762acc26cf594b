#include "core/text/Texte.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/text/Limites.h"

namespace arbolys::texte {

std::size_t pos(std::string_view x, std::string_view s) {
  if (x.empty()) return 0;
  const auto p = s.find(x);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::size_t posDepuis(std::string_view x, std::string_view s, std::size_t depuis) {
  if (x.empty()) return 0;
  const std::size_t debut = depuis == 0 ? 0 : depuis - 1;
  if (debut > s.size()) return 0;
  const auto p = s.find(x, debut);
  return p == std::string_view::npos ? 0 : p + 1;
}

bool contient(std::string_view s, std::string_view x) { return pos(x, s) != 0; }

bool commencePar(std::string_view s, std::string_view x) {
  return !x.empty() && s.size() >= x.size() && s.compare(0, x.size(), x) == 0;
}

bool finitPar(std::string_view s, std::string_view x) {
  return !x.empty() && s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

std::string_view vue(std::string_view s, long long debut, long long longueur) {
  if (debut < 1) debut = 1;
  if (longueur <= 0 || debut > static_cast<long long>(s.size())) return {};
  const auto d = static_cast<std::size_t>(debut - 1);
  const auto n = static_cast<std::size_t>(std::min<long long>(longueur, static_cast<long long>(s.size() - d)));
  return s.substr(d, n);
}

std::string copie(std::string_view s, long long debut, long long longueur) {
  return std::string(vue(s, debut, longueur));
}

std::string finDepuis(std::string_view s, long long debut) { return copie(s, debut, LLONG_MAX); }

void supprimer(std::string& s, long long debut, long long n) {
  if (debut < 1 || n <= 0 || debut > static_cast<long long>(s.size())) return;
  const auto d = static_cast<std::size_t>(debut - 1);
  const auto k = static_cast<std::size_t>(std::min<long long>(n, static_cast<long long>(s.size() - d)));
  s.erase(d, k);
}

void inserer(std::string& s, long long debut, std::string_view x) {
  if (debut < 1) debut = 1;
  if (debut > static_cast<long long>(s.size()) + 1) debut = static_cast<long long>(s.size()) + 1;
  s.insert(static_cast<std::size_t>(debut - 1), x);
}

namespace {

// Classic failure function of the searched text, for a matcher that reads one character
// at a time and can be rolled back (its state is kept per output character).
std::vector<std::uint32_t> prefixes(std::string_view a) {
  std::vector<std::uint32_t> f(a.size(), 0);
  std::uint32_t k = 0;
  for (std::size_t i = 1; i < a.size(); ++i) {
    while (k > 0 && a[i] != a[k]) k = f[k - 1];
    if (a[i] == a[k]) ++k;
    f[i] = k;
  }
  return f;
}

std::uint32_t avancer(std::string_view a, const std::vector<std::uint32_t>& f, std::uint32_t etat, char c) {
  if (etat == a.size()) etat = f[etat - 1];
  while (etat > 0 && a[etat] != c) etat = f[etat - 1];
  if (a[etat] == c) ++etat;
  return etat;
}

bool dansLimite(std::size_t debut1, long long limite) { return static_cast<long long>(debut1) <= limite; }

// Replace each occurrence once, going on after the inserted text. `sortie` already holds
// text that precedes `reste` in the result (it counts for the position limit).
std::size_t remplacerUneFois(std::string& sortie, std::string_view reste, std::string_view a, std::string_view b,
                             long long limite) {
  std::size_t n = 0;
  std::size_t i = 0;
  while (i <= reste.size()) {
    const auto p = reste.find(a, i);
    if (p == std::string_view::npos || !dansLimite(sortie.size() + (p - i) + 1, limite)) break;
    sortie.append(reste.substr(i, p - i));
    sortie.append(b);
    verifierLongueurLigne(sortie.size());
    i = p + a.size();
    ++n;
  }
  sortie.append(reste.substr(std::min(i, reste.size())));
  return n;
}

}  // namespace

namespace {

// The replacement read again through the inserted text. `Etat` holds a matcher state (0 to
// the length of `a`): the smallest type that does, as there is one per character of the text.
template <typename Etat>
std::size_t remplacerEnRelisant(std::string& s, std::string& sortie, std::string_view a, std::string_view b,
                                long long limite) {
  const auto f = prefixes(a);
  std::vector<Etat> etats;  // matcher state after each character of `sortie`
  etats.reserve(s.size());
  std::string aRelire;  // inserted text still to read, last character first
  std::size_t i = 0;    // next unread character of the original text
  std::size_t remplacements = 0;
  // A replacement that shortens the text always ends. One that keeps its length ends too in
  // every case we know; the safety net below (a number of replacements no such case reaches,
  // quadratic in the text) only keeps a mistake of ours from freezing the program. One that
  // lengthens it may never end (the inserted text keeps rebuilding `a` with its neighbours): the
  // text may then grow up to `plafond` characters, a generous multiple of its size, before the
  // rest of it gets the replace-once treatment.
  const bool allonge = b.size() > a.size();
  const std::size_t n0 = s.size() + a.size();
  const std::size_t plafond = 16 * n0 + 65536;
  const std::size_t filet = n0 * n0 + 1000000;
  std::size_t taille = s.size();  // size of the whole text as it stands

  while (!aRelire.empty() || i < s.size()) {
    char c;
    if (!aRelire.empty()) {
      c = aRelire.back();
      aRelire.pop_back();
    } else {
      c = s[i++];
    }
    const std::uint32_t avant = etats.empty() ? 0 : etats.back();
    const std::uint32_t etat = avancer(a, f, avant, c);
    sortie.push_back(c);
    etats.push_back(static_cast<Etat>(etat));
    if (etat != a.size()) continue;

    const std::size_t debut1 = sortie.size() - a.size() + 1;
    if (!dansLimite(debut1, limite)) break;
    sortie.resize(sortie.size() - a.size());
    etats.resize(etats.size() - a.size());
    aRelire.append(b.rbegin(), b.rend());
    taille = taille - a.size() + b.size();
    verifierLongueurLigne(sortie.size() + aRelire.size() + (s.size() - i));
    ++remplacements;
    if (allonge ? taille > plafond : remplacements > filet) {
      std::string reste(aRelire.rbegin(), aRelire.rend());
      reste.append(s, i, std::string::npos);
      remplacements += remplacerUneFois(sortie, reste, a, b, limite);
      s.swap(sortie);
      return remplacements;
    }
  }
  sortie.append(aRelire.rbegin(), aRelire.rend());
  if (i < s.size()) sortie.append(s, i, std::string::npos);
  s.swap(sortie);
  return remplacements;
}

}  // namespace

std::size_t remplacerTout(std::string& s, std::string_view a, std::string_view b, long long limite) {
  if (a.empty() || s.size() < a.size()) return 0;
  if (s.find(a) == std::string::npos) return 0;
  std::string sortie;
  sortie.reserve(s.size() + (b.size() > a.size() ? s.size() / 2 : 0));
  if (b.find(a) != std::string_view::npos) {
    const std::size_t n = remplacerUneFois(sortie, s, a, b, limite);
    s.swap(sortie);
    return n;
  }
  if (a.size() <= UINT8_MAX) return remplacerEnRelisant<std::uint8_t>(s, sortie, a, b, limite);
  if (a.size() <= UINT16_MAX) return remplacerEnRelisant<std::uint16_t>(s, sortie, a, b, limite);
  return remplacerEnRelisant<std::uint32_t>(s, sortie, a, b, limite);
}

void supprimerTout(std::string& s, std::string_view x) { remplacerTout(s, x, std::string_view{}); }

ChiffresLus ChiffresAvantLettre(std::string_view s) {
  ChiffresLus r{{}, s.size() + 1};
  for (std::size_t k = 0; k < s.size(); ++k) {
    const unsigned char u = majuscule(s[k]);
    if (u >= 'A') {
      r.position = k + 1;
      return r;
    }
    if (estChiffre(s[k])) r.chiffres.push_back(s[k]);
  }
  return r;
}

long long ValeurLettres(std::string_view etiquette) {
  // Written as a sum of integers: the same value as the floating-point sum for every label
  // short enough to be a couplet label, and exact beyond.
  const auto L = static_cast<long long>(etiquette.size());
  long long valeur = 0;
  for (long long s = 1; s <= L; ++s) {
    valeur += static_cast<long long>(majuscule(etiquette[static_cast<std::size_t>(s - 1)])) - 64 + (L - s) * 26;
  }
  return valeur;
}

std::optional<EntierLu> lireEntierDecimal(std::string_view s) {
  std::size_t k = 0;
  const bool negatif = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++k;
  if (k == s.size()) return std::nullopt;
  // Past 2^31 the value is clamped whatever follows; the digits are still checked.
  constexpr long long Plafond = static_cast<long long>(INT_MAX) + 1;
  long long v = 0;
  for (; k < s.size(); ++k) {
    if (!estChiffre(s[k])) return std::nullopt;
    if (v <= Plafond) v = v * 10 + (s[k] - '0');
  }
  if (negatif) v = -v;
  const long long borne = std::clamp<long long>(v, INT_MIN, INT_MAX);
  return EntierLu{static_cast<int>(borne), borne == v};
}

bool lireEntier(std::string_view s, int& valeur) {
  const std::optional<EntierLu> lu = lireEntierDecimal(s);
  if (!lu || !lu->exact) return false;
  valeur = lu->valeur;
  return true;
}

std::optional<int> lireEntierBorne(std::string_view s) {
  const std::optional<EntierLu> lu = lireEntierDecimal(s);
  if (!lu) return std::nullopt;
  return lu->valeur;
}

std::string rogner(std::string_view s, std::string_view blancs) {
  const std::size_t debut = s.find_first_not_of(blancs);
  if (debut == std::string_view::npos) return {};
  return std::string(s.substr(debut, s.find_last_not_of(blancs) - debut + 1));
}

std::vector<std::string> mots(std::string_view s, std::string_view blancs) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < s.size()) {
    i = s.find_first_not_of(blancs, i);
    if (i == std::string_view::npos) break;
    std::size_t j = s.find_first_of(blancs, i);
    if (j == std::string_view::npos) j = s.size();
    r.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return r;
}

}  // namespace arbolys::texte
