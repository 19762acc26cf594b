#include "core/actions/ActionsStyles.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace styles {

namespace {

bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

// The blanks of estBlanc, for texte::rogner.
constexpr std::string_view Blancs = " \t\xA0";

bool estChiffre(char c) { return c >= '0' && c <= '9'; }
bool toutChiffres(std::string_view s) {
  return !s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), estChiffre);
}
long valeur(std::string_view chiffres) {
  long v = 0;
  for (char c : chiffres) v = v * 10 + (c - '0');
  return v;
}

// Letters of Windows-1252: a-z, A-Z and the accented ones.
bool estLettre(char c) {
  const unsigned char u = texte::code(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7) || u == 0x8A ||
         u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}
bool estMinuscule(char c) {
  const unsigned char u = texte::code(c);
  return (u >= 'a' && u <= 'z') || (u >= 0xDF && u != 0xF7);
}
bool estMajuscule(char c) { return estLettre(c) && !estMinuscule(c); }

// "-", en dash, em dash.
bool estTiret(char c) { return c == '-' || texte::code(c) == 0x96 || texte::code(c) == 0x97; }
// ', right single quote, ", acute accent, grave accent: the primes of "1'" and "1''".
bool estPrime(char c) {
  const unsigned char u = texte::code(c);
  return u == '\'' || u == 0x92 || u == '"' || u == 0xB4 || u == '`' || u == 0x94;
}

std::string minuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    const unsigned char u = texte::code(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 32);
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// Tables

using Enregistrement = std::vector<std::string>;

struct LigneTableau {
  Enregistrement champs;
  std::string origine;
};

std::vector<LigneTableau> lireEnregistrements(const Cle& lignes, const std::string& separateur,
                                              const std::string& guillemet) {
  const std::string sep = separateur.empty() ? std::string(1, '\t') : separateur;
  const char q = guillemet.empty() ? '\0' : guillemet[0];
  std::vector<LigneTableau> resultat;
  LigneTableau courant;
  std::string champ;
  bool dansGuillemets = false;
  bool debutChamp = true;
  for (const std::string& ligne : lignes) {
    if (dansGuillemets) {
      champ += ' ';  // a line break inside a quoted field
      courant.origine += ' ';
    }
    courant.origine += ligne;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
      const char c = ligne[i];
      if (dansGuillemets) {
        if (c == q) {
          if (i + 1 < ligne.size() && ligne[i + 1] == q) {
            champ += q;
            ++i;
          } else {
            dansGuillemets = false;
          }
        } else {
          champ += c == '\t' ? ' ' : c;
        }
      } else if (q != '\0' && c == q && texte::rogner(champ, Blancs).empty() && debutChamp) {
        champ.clear();
        dansGuillemets = true;
      } else if (ligne.compare(i, sep.size(), sep) == 0) {
        courant.champs.push_back(texte::rogner(champ, Blancs));
        champ.clear();
        debutChamp = true;
        i += sep.size() - 1;
      } else {
        champ += c;
      }
    }
    if (!dansGuillemets) {
      courant.champs.push_back(texte::rogner(champ, Blancs));
      champ.clear();
      debutChamp = true;
      resultat.push_back(std::move(courant));
      courant = {};
    }
  }
  if (dansGuillemets) {
    courant.champs.push_back(texte::rogner(champ, Blancs));
    resultat.push_back(std::move(courant));
  }
  return resultat;
}

// Leading digits of a couplet field ("12", "12.", "12a"); empty when it does not begin with one.
std::string numeroCouplet(std::string_view champ) {
  std::size_t n = 0;
  while (n < champ.size() && estChiffre(champ[n])) ++n;
  if (n == 0 || n > 6) return {};
  return std::string(champ.substr(0, n));
}

enum Colonne { SousCle = 0, De = 1, Texte = 2, Vers = 3 };

// Column of a header cell, or -1.
int colonneEntete(std::string nom) {
  // Without a byte order mark and without the replacement character it may have become.
  while (!nom.empty() && (texte::code(nom[0]) >= 0x80 || nom[0] == '?')) nom.erase(0, 1);
  nom = minuscules(texte::rogner(nom, Blancs));
  static const std::vector<std::pair<const char*, int>> noms = {{"subkey", SousCle},
                                                                {"sub-key", SousCle},
                                                                {"sub key", SousCle},
                                                                {"sous-clé", SousCle},
                                                                {"sous clé", SousCle},
                                                                {"sous-cle", SousCle},
                                                                {"sous cle", SousCle},
                                                                {"key", SousCle},
                                                                {"clé", SousCle},
                                                                {"from", De},
                                                                {"de", De},
                                                                {"couplet", De},
                                                                {"parent", De},
                                                                {"id", De},
                                                                {"n°", De},
                                                                {"no", De},
                                                                {"number", De},
                                                                {"statement", Texte},
                                                                {"lead", Texte},
                                                                {"text", Texte},
                                                                {"texte", Texte},
                                                                {"description", Texte},
                                                                {"to", Vers},
                                                                {"vers", Vers},
                                                                {"renvoi", Vers},
                                                                {"item", Vers},
                                                                {"taxon", Vers},
                                                                {"goto", Vers},
                                                                {"next", Vers}};
  for (const auto& [n, c] : noms) {
    if (nom == cp1252::W(n)) return c;
  }
  return -1;
}

}  // namespace

Cle convertirTableau(const Cle& lignes, const std::string& separateur, const std::string& guillemet,
                     const std::string& devient, const std::string& rem) {
  std::vector<LigneTableau> enregistrements = lireEnregistrements(lignes, separateur, guillemet);
  std::array<int, 4> colonnes = {-1, 0, 1, 2};
  std::size_t premier = 0;
  if (!enregistrements.empty()) {
    const Enregistrement& e = enregistrements[0].champs;
    std::array<int, 4> lues = {-1, -1, -1, -1};
    for (std::size_t k = 0; k < e.size(); ++k) {
      const int c = colonneEntete(e[k]);
      if (c >= 0 && lues[static_cast<std::size_t>(c)] < 0) lues[static_cast<std::size_t>(c)] = static_cast<int>(k);
    }
    if (lues[De] >= 0 && lues[Texte] >= 0) {
      colonnes = lues;
      premier = 1;
    } else {
      // No header: a first column that is not a number before one that is holds the sub-key.
      for (const LigneTableau& l : enregistrements) {
        const Enregistrement& d = l.champs;
        if (d.size() < 3) continue;
        if (d.size() >= 4 && numeroCouplet(d[0]).empty() && !numeroCouplet(d[1]).empty()) colonnes = {0, 1, 2, 3};
        break;
      }
    }
  }
  const auto champ = [&](const Enregistrement& e, int c) -> std::string {
    if (c < 0 || static_cast<std::size_t>(c) >= e.size()) return {};
    return e[static_cast<std::size_t>(c)];
  };

  // Sub-keys in the order in which they first appear.
  std::vector<std::string> sousCles;
  std::map<std::string, std::size_t> numeroSousCle;
  for (std::size_t k = premier; k < enregistrements.size(); ++k) {
    const std::string s = champ(enregistrements[k].champs, colonnes[SousCle]);
    if (!s.empty() && !numeroCouplet(champ(enregistrements[k].champs, colonnes[De])).empty() &&
        numeroSousCle.emplace(s, sousCles.size() + 1).second) {
      sousCles.push_back(s);
    }
  }

  std::vector<Cle> parSousCle(sousCles.size() + 1);
  for (std::size_t k = premier; k < enregistrements.size(); ++k) {
    const Enregistrement& e = enregistrements[k].champs;
    const std::string de = numeroCouplet(champ(e, colonnes[De]));
    const std::string s = champ(e, colonnes[SousCle]);
    const std::size_t groupe = s.empty() ? 0 : numeroSousCle.count(s) ? numeroSousCle[s] : 0;
    if (de.empty()) {
      if (!texte::rogner(enregistrements[k].origine, Blancs).empty())
        parSousCle[groupe].push_back(rem + enregistrements[k].origine);
      continue;
    }
    const std::string texteLigne = champ(e, colonnes[Texte]);
    const std::string vers = champ(e, colonnes[Vers]);
    std::string ligne = std::to_string(valeur(de)) + ",";
    if (toutChiffres(vers)) {
      ligne += std::to_string(valeur(vers)) + " $ " + texteLigne;
    } else if (numeroSousCle.count(vers) && !devient.empty()) {
      ligne += devient + std::to_string(numeroSousCle[vers]) + " $ " + texteLigne;
    } else {
      ligne += "0 $ " + texteLigne + " $ " + vers;
    }
    parSousCle[groupe].push_back(std::move(ligne));
  }
  Cle resultat = std::move(parSousCle[0]);
  for (std::size_t g = 1; g < parSousCle.size(); ++g) {
    resultat.push_back(devient + std::to_string(g) + ",0 $ " + sousCles[g - 1]);
    for (std::string& l : parSousCle[g]) resultat.push_back(std::move(l));
  }
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// Running text

namespace {

struct Etiquette {
  bool trouvee = false;
  bool tiret = false;  // a lead given by a dash: one more lead of the couplet in progress
  long couplet = 0;
  bool forte = false;      // the number carries its own punctuation ("12.", "12)", "3(1)")
  bool suite = false;      // a prime or a letter past "a": a further lead of a couplet
  bool minuscule = false;  // the text after the label begins with a small letter
  std::size_t debutTexte = 0;
};

// Digits as optical reading sometimes gives them: "I" and "l" for 1, "o" and "O" for 0.
bool chiffreLu(char c) { return estChiffre(c) || c == 'I' || c == 'o' || c == 'O'; }
char vraiChiffre(char c) {
  if (c == 'I') return '1';
  if (c == 'o' || c == 'O') return '0';
  return c;
}

Etiquette lireEtiquette(std::string_view s, Etiquettes style) {
  Etiquette e;
  if (s.empty()) return e;
  const bool tiretsPermis = style == Etiquettes::Tiret || style == Etiquettes::RenvoiArriere;
  if (estTiret(s[0]) && (s.size() == 1 || estBlanc(s[1]) || (s.size() > 2 && estTiret(s[1]) && estBlanc(s[2])))) {
    if (!tiretsPermis) return e;
    std::size_t i = 1;
    while (i < s.size() && (estBlanc(s[i]) || estTiret(s[i]))) ++i;
    e.trouvee = e.tiret = true;
    e.debutTexte = i;
    return e;
  }
  std::size_t i = 0;
  std::string chiffres;
  bool vrais = false;
  while (i < s.size() && chiffreLu(s[i]) && chiffres.size() < 6) {
    vrais = vrais || estChiffre(s[i]);
    chiffres += vraiChiffre(s[i]);
    ++i;
  }
  if (chiffres.empty() || (i < s.size() && chiffreLu(s[i]))) return e;
  const char apres = i < s.size() ? s[i] : ' ';
  // Letters read as digits only make a label when a full stop or a prime follows them.
  if (!vrais) {
    const bool pointApres = apres == '.' || (estPrime(apres) && i + 1 < s.size() && s[i + 1] == '.');
    if (!pointApres || s.substr(0, i).find('I') == std::string_view::npos) return e;
  }
  e.couplet = valeur(chiffres);
  bool marque = false;
  while (i < s.size() && estPrime(s[i])) {
    e.suite = marque = true;
    ++i;
  }
  if (!marque && style == Etiquettes::Lettres && i < s.size() && s[i] >= 'a' && s[i] <= 'z' &&
      (i + 1 >= s.size() || !estLettre(s[i + 1]))) {
    e.suite = s[i] != 'a';
    marque = true;
    ++i;
  }
  if (style == Etiquettes::RenvoiArriere) {
    std::size_t j = i;
    if (j < s.size() && s[j] == ' ') ++j;
    if (j < s.size() && s[j] == '(') {
      std::size_t k = j + 1;
      while (k < s.size() && estChiffre(s[k])) ++k;
      if (k > j + 1 && k < s.size() && s[k] == ')') {
        i = k + 1;
        e.forte = true;
      }
    }
  }
  if (i < s.size() && (s[i] == '.' || s[i] == ':' || s[i] == ')' || s[i] == '?')) {
    // "2.5 mm" is a measure, not a label.
    if (i + 1 < s.size() && estChiffre(s[i + 1])) return e;
    // The question mark stands for a full stop that the code page could not hold.
    if (s[i] == '?' && !(i + 1 < s.size() && (estLettre(s[i + 1]) || estBlanc(s[i + 1])))) return e;
    e.forte = true;
    ++i;
  } else if (!marque && !e.forte) {
    if (i < s.size() && !estBlanc(s[i])) return e;
  }
  while (i < s.size() && estBlanc(s[i])) ++i;
  if (i + 1 < s.size() && estTiret(s[i]) && estBlanc(s[i + 1])) {
    ++i;
    while (i < s.size() && estBlanc(s[i])) ++i;
  }
  e.minuscule = i < s.size() && estMinuscule(s[i]);
  e.trouvee = true;
  e.debutTexte = i;
  return e;
}

bool estTitre(std::string_view s) {
  if (!s.empty() && s[0] == '#') return true;
  if (s.size() > 150) return false;
  const std::string m = minuscules(s.substr(0, 12));
  for (const char* debut : {"key to ", "keys to ", "key ", "clé ", "cle ", "clef ", "clés ", "clave ", "claves ",
                            "chave ", "chiave ", "schlüssel"}) {
    if (texte::commencePar(m, cp1252::W(debut))) return true;
  }
  return false;
}

std::string texteTitre(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == '#' || estBlanc(s[i]))) ++i;
  return texte::rogner(s.substr(i), Blancs);
}

// A line of the page rather than of the key: rules, page marks, lines without a letter or digit.
bool estArtefact(std::string_view s) {
  if (texte::commencePar(s, "<!--")) return true;
  return std::none_of(s.begin(), s.end(), [](char c) { return estLettre(c) || estChiffre(c); });
}

// Leader dots: a run of full stops (and blanks between them) holding at least two, or an
// ellipsis character; a tab counts as a leader too.
struct Conduite {
  std::size_t debut = 0, fin = 0;  // [debut, fin)
};

std::vector<Conduite> conduites(std::string_view s) {
  std::vector<Conduite> r;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '\t') {
      r.push_back({i, i + 1});
      ++i;
      continue;
    }
    if (s[i] == '.' || texte::code(s[i]) == 0x85) {
      std::size_t j = i, points = 0;
      std::size_t dernier = i;
      while (j < s.size() && (s[j] == '.' || texte::code(s[j]) == 0x85 || s[j] == ' ')) {
        if (s[j] == '.') ++points;
        if (texte::code(s[j]) == 0x85) points += 2;
        if (s[j] != ' ') dernier = j;
        ++j;
      }
      if (points >= 2) r.push_back({i, dernier + 1});
      i = dernier + 1;
      continue;
    }
    ++i;
  }
  return r;
}

// The name as a reader wants it: without a leading treatment number ("9. Omphalocarpum."), a
// page reference ("(p. 30)") or a final full stop.
std::string nettoyerNom(std::string_view brut) {
  std::string n = texte::rogner(brut, Blancs);
  std::size_t i = 0;
  while (i < n.size() && !estLettre(n[i]) && !estChiffre(n[i]) && n[i] != '(') ++i;
  n.erase(0, i);
  std::size_t k = 0;
  bool vrais = false;
  for (; k < n.size() && chiffreLu(n[k]); ++k) {
    if (estChiffre(n[k])) vrais = true;
  }
  if (k > 0 && vrais && k < n.size() && (n[k] == '.' || n[k] == '?')) {
    std::size_t j = k + 1;
    while (j < n.size() && estBlanc(n[j])) ++j;
    if (j < n.size() && estLettre(n[j])) n.erase(0, j);
  }
  // Page reference at the end.
  const std::size_t p = n.rfind('(');
  if (p != std::string::npos && p > 0 && n.back() == ')') {
    const std::string dedans = minuscules(n.substr(p + 1));
    if (texte::commencePar(dedans, "p.") || texte::commencePar(dedans, "pp.") || texte::commencePar(dedans, "page")) {
      n = texte::rogner(n.substr(0, p), Blancs);
    }
  }
  while (!n.empty() && (n.back() == '.' || n.back() == ';' || n.back() == ',' || estBlanc(n.back()))) n.pop_back();
  return n;
}

std::string finTexte(std::string_view t) {
  std::string r = texte::rogner(t, Blancs);
  while (!r.empty() && (r.back() == ';' || r.back() == ',' || estBlanc(r.back()))) r.pop_back();
  return r;
}

// Stray leader dots left inside a lead by the page layout go.
std::string sansConduites(std::string_view t) {
  std::string r;
  std::size_t i = 0;
  for (const Conduite& c : conduites(t)) {
    if (t[c.debut] == '\t' || c.fin - c.debut < 3) continue;
    r.append(t.substr(i, c.debut - i));
    if (!r.empty() && r.back() != ' ') r += ' ';
    i = c.fin;
  }
  r.append(t.substr(i));
  std::string sansDoubles;
  for (char c : r) {
    if (c == ' ' && !sansDoubles.empty() && sansDoubles.back() == ' ') continue;
    sansDoubles += c;
  }
  return finTexte(sansDoubles);
}

struct Fin {
  std::string texte;
  std::optional<long> renvoi;
  std::optional<std::string> nom;
  std::optional<long> sousCle;  // "Clé N° 3", "Key 3" in place of a renvoi
};

// The number a sub-key title carries near its start ("Clé N° 3 Graminées", "Key 2"); none
// when it has none.
std::optional<long> numeroTitre(std::string_view titre) {
  const std::size_t limite = std::min<std::size_t>(titre.size(), 16);
  for (std::size_t i = 0; i < limite; ++i) {
    if (!estChiffre(titre[i])) continue;
    std::size_t j = i;
    while (j < titre.size() && estChiffre(titre[j])) ++j;
    if (j - i > 4) return std::nullopt;
    return valeur(titre.substr(i, j - i));
  }
  return std::nullopt;
}

// "k. Genus", "k.Genus" or "k. Genus species" ending a lead: a name numbered as its treatment.
std::optional<std::size_t> nomNumeroteFinal(std::string_view t) {
  std::string_view s = t;
  while (!s.empty() && (s.back() == '.' || estBlanc(s.back()))) s.remove_suffix(1);
  // At most three words after the number.
  std::size_t mots = 0;
  std::size_t i = s.size();
  while (i > 0) {
    std::size_t j = i;
    while (j > 0 && !estBlanc(s[j - 1]) && s[j - 1] != '.' && s[j - 1] != '?') --j;
    if (j == i) return std::nullopt;
    ++mots;
    if (mots > 3) return std::nullopt;
    const std::string_view mot = s.substr(j, i - j);
    std::size_t k = j;
    while (k > 0 && estBlanc(s[k - 1])) --k;
    if (k > 0 && (s[k - 1] == '.' || s[k - 1] == '?')) {
      // The number before the full stop.
      std::size_t d = k - 1;
      while (d > 0 && chiffreLu(s[d - 1])) --d;
      const std::string_view numero = s.substr(d, k - 1 - d);
      const bool lu = std::any_of(numero.begin(), numero.end(), [](char x) { return estChiffre(x) || x == 'I'; });
      // The name: a capitalised word, then small words ("Acer negundo", "B. subsp. x").
      const std::string_view nom = s.substr(j);
      bool nomPropre = estMajuscule(mot[0]);
      for (std::size_t x = 0; x < nom.size() && nomPropre; ++x) {
        const char c = nom[x];
        nomPropre = estLettre(c) || c == ' ' || c == '-' || c == '.' ||
                    (x > 0 && estMajuscule(c) == false && !estChiffre(c) && c != ':' && c != ';' && c != ',' &&
                     c != '(' && c != ')');
        if (x > 0 && nom[x - 1] == ' ' && estMajuscule(c)) nomPropre = false;
      }
      if (!numero.empty() && numero.size() <= 4 && lu && nomPropre && (d == 0 || !estLettre(s[d - 1]))) {
        return d;
      }
      return std::nullopt;
    }
    i = k;
    if (k == 0) return std::nullopt;
  }
  return std::nullopt;
}

Fin lireFin(std::string_view t, long couplet, PlaceRenvoi place) {
  Fin f;
  const std::vector<Conduite> cs = conduites(t);
  for (auto c = cs.rbegin(); c != cs.rend(); ++c) {
    const std::string pointe = texte::rogner(t.substr(c->fin), Blancs);
    if (pointe.empty()) continue;
    f.texte = sansConduites(t.substr(0, c->debut));
    const std::string nom = nettoyerNom(pointe);
    if (toutChiffres(nom)) {
      f.renvoi = valeur(nom);
    } else if (estTitre(pointe) && numeroTitre(pointe)) {
      f.sousCle = numeroTitre(pointe);
    } else {
      f.nom = nom;
    }
    return f;
  }
  if (const auto d = nomNumeroteFinal(t)) {
    f.texte = sansConduites(t.substr(0, *d));
    f.nom = nettoyerNom(t.substr(*d));
    return f;
  }
  f.texte = sansConduites(t);
  if (place == PlaceRenvoi::FinDeLigne) {
    std::size_t i = t.size();
    while (i > 0 && estBlanc(t[i - 1])) --i;
    std::size_t j = i;
    while (j > 0 && estChiffre(t[j - 1])) --j;
    if (j < i && j > 0 && estBlanc(t[j - 1]) && i - j <= 4 && valeur(t.substr(j, i - j)) > couplet) {
      f.renvoi = valeur(t.substr(j, i - j));
      f.texte = sansConduites(t.substr(0, j));
    }
  }
  return f;
}

bool aSaFin(std::string_view t, long couplet, PlaceRenvoi place) {
  const Fin f = lireFin(t, couplet, place);
  return f.renvoi.has_value() || f.nom.has_value() || f.sousCle.has_value();
}

// Two pieces of a lead cut by a line break: a word broken at a hyphen is joined back.
void joindre(std::string& t, std::string_view suite) {
  if (t.empty()) {
    t = suite;
    return;
  }
  if (t.size() >= 2 && t.back() == '-' && estLettre(t[t.size() - 2]) && !suite.empty() && estMinuscule(suite[0])) {
    t += suite;
    return;
  }
  t += ' ';
  t += suite;
}

struct Element {
  enum Genre { Couplet, Commentaire, Titre } genre = Couplet;
  long couplet = 0;
  std::string texte;
  Element(Genre g, long c, std::string t) : genre(g), couplet(c), texte(std::move(t)) {}
  std::vector<std::string> groupe;  // unlabelled lines after a lead ending with ":"
  int enfant = -1;                  // the nested couplet those lines make, in `arbres`
};

// ---------------------------------------------------------------------------------------------
// Nested couplets without numbers: a lead ending with ":" followed by unlabelled leads, each
// ending on a name ("3. Quercus.") or with ":" opening a further nested pair.

bool finitParDeuxPoints(std::string_view t) {
  while (!t.empty() && estBlanc(t.back())) t.remove_suffix(1);
  return !t.empty() && t.back() == ':';
}

// A full stop or leader dots before position `p` (blanks aside), or nothing at all.
bool apresPhraseOuConduite(std::string_view s, std::size_t p) {
  while (p > 0 && estBlanc(s[p - 1])) --p;
  return p == 0 || s[p - 1] == '.' || texte::code(s[p - 1]) == 0x85;
}

// Inside a line, a name numbered as its treatment that another sentence follows
// ("... velues. 3. Quercus. Feuilles ..."): the position just after its full stop.
// The number comes after a full stop or leader dots; the name is a capitalised word and at
// most two words that begin with a small letter.
std::optional<std::size_t> nomNumeroteInterieur(std::string_view s, std::size_t depuis) {
  for (std::size_t p = depuis; p < s.size(); ++p) {
    if (!estChiffre(s[p]) || (p > depuis && !estBlanc(s[p - 1]) && s[p - 1] != '.' && texte::code(s[p - 1]) != 0x85))
      continue;
    if (!apresPhraseOuConduite(s, p)) continue;
    std::size_t i = p;
    while (i < s.size() && estChiffre(s[i])) ++i;
    if (i - p > 3 || i >= s.size() || s[i] != '.') continue;
    ++i;
    while (i < s.size() && estBlanc(s[i])) ++i;
    if (i >= s.size() || !estMajuscule(s[i])) continue;
    for (int mot = 0; mot < 3 && i < s.size(); ++mot) {
      const std::size_t debut = i;
      while (i < s.size() && (estLettre(s[i]) || s[i] == '-')) ++i;
      if (i - debut < (mot == 0 ? 3u : 2u) || (mot > 0 && !estMinuscule(s[debut]))) break;
      if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        if (j >= s.size() || !estBlanc(s[j])) break;
        while (j < s.size() && estBlanc(s[j])) ++j;
        if (j < s.size() && estMajuscule(s[j])) return i + 1;
        break;
      }
      if (i >= s.size() || s[i] != ' ') break;
      ++i;
    }
  }
  return std::nullopt;
}

// Inside a line, a colon that a capitalised word follows ("... dentées : Fleurs ..."): the
// position just after it.
std::optional<std::size_t> deuxPointsInterieurs(std::string_view s, std::size_t depuis) {
  for (std::size_t i = depuis; i + 1 < s.size(); ++i) {
    if (s[i] != ':' || !estBlanc(s[i + 1])) continue;
    std::size_t j = i + 1;
    while (j < s.size() && estBlanc(s[j])) ++j;
    if (j < s.size() && estMajuscule(s[j])) return i + 1;
  }
  return std::nullopt;
}

enum class Coupe { Aucune, Nom, DeuxPoints };

// A line cut after the names and the colons that end a lead inside it.
std::vector<std::pair<std::string, Coupe>> couperLigne(std::string_view s) {
  std::vector<std::pair<std::string, Coupe>> r;
  std::size_t debut = 0;
  for (;;) {
    const std::optional<std::size_t> nom = nomNumeroteInterieur(s, debut);
    const std::optional<std::size_t> dp = deuxPointsInterieurs(s, debut);
    if (!nom && !dp) break;
    const bool parNom = nom && (!dp || *nom <= *dp);
    const std::size_t coupe = parNom ? *nom : *dp;
    r.emplace_back(texte::rogner(s.substr(debut, coupe - debut), Blancs), parNom ? Coupe::Nom : Coupe::DeuxPoints);
    debut = coupe;
  }
  r.emplace_back(texte::rogner(s.substr(debut), Blancs), Coupe::Aucune);
  return r;
}

// A name numbered as its treatment ends a nested lead only after a full stop or leader dots
// ("... glabres. a. 22. Acer."), not after a count ("Sépales 5. Ovaire glabre.").
bool finDeBrancheEmboitee(std::string_view t) {
  for (const Conduite& c : conduites(t)) {
    if (!texte::rogner(t.substr(c.fin), Blancs).empty()) return true;
  }
  const auto d = nomNumeroteFinal(t);
  return d && apresPhraseOuConduite(t, *d);
}

struct Morceau {
  enum Fin { Nom, Ouvre, Rien } fin = Rien;
  std::string texte;
};

std::vector<Morceau> lireMorceaux(const std::vector<std::string>& lignes) {
  std::vector<Morceau> r;
  std::string courant;
  // Where the last two pieces begin: an end not found in the lead so far can only lie there
  // (leader dots at the end of one line, the name on the next), which keeps a long lead linear.
  std::size_t avant = 0, dernier = 0;
  const auto pousser = [&](Morceau::Fin f) {
    r.push_back({f, std::move(courant)});
    courant.clear();
    avant = dernier = 0;
  };
  for (const std::string& ligne : lignes) {
    for (const auto& [morceau, coupe] : couperLigne(ligne)) {
      if (!morceau.empty()) {
        avant = dernier;
        dernier = courant.size();
        joindre(courant, morceau);
      }
      if (courant.empty()) continue;
      if (coupe == Coupe::Nom) pousser(Morceau::Nom);
      else if (coupe == Coupe::DeuxPoints || finitParDeuxPoints(courant)) pousser(Morceau::Ouvre);
      else if (coupe == Coupe::Aucune && finDeBrancheEmboitee(std::string_view(courant).substr(avant)))
        pousser(Morceau::Nom);
    }
  }
  if (!courant.empty()) pousser(Morceau::Rien);
  return r;
}

struct SousBranche {
  Morceau::Fin fin = Morceau::Rien;
  std::string texte;
  int enfant = -1;
};
struct SousCouplet {
  std::vector<SousBranche> branches;
};

// The leads of a group taken two by two; a lead ending with ":" takes the pair that follows
// it. Leads left over after the first pair are further leads of the first nested couplet.
class LecteurGroupe {
 public:
  LecteurGroupe(const std::vector<Morceau>& m, std::vector<SousCouplet>& arbres) : m_(m), arbres_(arbres) {}

  // The index of the nested couplet in `arbres`, or -1 when the lines are no nested couplet
  // (fewer than two leads, a first lead that ends on nothing, a text that runs on).
  int lire() {
    if (m_.size() < 2 || estMinuscule(m_[0].texte[0])) return -1;
    const std::size_t avant = arbres_.size();
    const int racine = couplet();
    while (pos_ < m_.size()) {
      SousBranche b = branche();
      arbres_[static_cast<std::size_t>(racine)].branches.push_back(std::move(b));
    }
    if (!valide(racine)) {
      arbres_.resize(avant);
      return -1;
    }
    return racine;
  }

 private:
  // Nesting deeper than any printed key is cut there (a hostile text must not exhaust the stack).
  static constexpr int ProfondeurMaximale = 64;

  int couplet() {
    ++profondeur_;
    SousCouplet c;
    for (int k = 0; k < 2 && pos_ < m_.size(); ++k) c.branches.push_back(branche());
    arbres_.push_back(std::move(c));
    --profondeur_;
    return static_cast<int>(arbres_.size()) - 1;
  }
  SousBranche branche() {
    const Morceau& x = m_[pos_++];
    SousBranche b{x.fin, x.texte, -1};
    if (x.fin == Morceau::Ouvre && pos_ < m_.size() && profondeur_ < ProfondeurMaximale) b.enfant = couplet();
    return b;
  }
  bool valide(int c) const {
    const SousCouplet& sc = arbres_[static_cast<std::size_t>(c)];
    if (sc.branches.empty()) return false;
    const SousBranche& b = sc.branches[0];
    return b.fin == Morceau::Nom || (b.enfant >= 0 && valide(b.enfant));
  }

  const std::vector<Morceau>& m_;
  std::vector<SousCouplet>& arbres_;
  std::size_t pos_ = 0;
  int profondeur_ = 0;
};

// The written end of a lead as a key line: "n,r $ text", "n,CSk $ text", "n,0 $ text $ name";
// nothing written: the couplet that follows (`suivant`), or an empty renvoi, which the check
// reports.
// A treatment number that optical reading gave as letters ("II. Genus", "Io. Genus"): two
// characters at least, so that an initial ("I. Genus") stays.
std::string sansNumeroLu(const std::string& nom) {
  std::size_t k = 0;
  while (k < nom.size() && chiffreLu(nom[k])) ++k;
  if (k < 2 || k > 3 || k + 2 >= nom.size() || nom[k] != '.' || !estBlanc(nom[k + 1])) return nom;
  std::size_t j = k + 1;
  while (j < nom.size() && estBlanc(nom[j])) ++j;
  return j < nom.size() && estMajuscule(nom[j]) ? nom.substr(j) : nom;
}

std::string ligneBranche(long couplet, const Fin& f, std::optional<long> suivant, const std::string& devient) {
  std::string ligne = std::to_string(couplet) + ",";
  if (f.renvoi) return ligne + std::to_string(*f.renvoi) + " $ " + f.texte;
  if (f.sousCle) return ligne + devient + std::to_string(*f.sousCle) + " $ " + f.texte;
  if (f.nom) return ligne + "0 $ " + f.texte + " $ " + sansNumeroLu(*f.nom);
  if (suivant) return ligne + std::to_string(*suivant) + " $ " + f.texte;
  return ligne + " $ " + f.texte;
}

// The couplet that begins right after element k, when it was not begun before: where a lead
// with nothing written goes on.
std::optional<long> coupletSuivant(const std::vector<Element>& elements, std::size_t k) {
  for (std::size_t j = k + 1; j < elements.size(); ++j) {
    if (elements[j].genre == Element::Titre) break;
    if (elements[j].genre != Element::Couplet) continue;
    bool vuAvant = elements[j].couplet == elements[k].couplet;
    for (std::size_t a = j; a-- > 0 && !vuAvant;) {
      if (elements[a].genre == Element::Titre) break;
      vuAvant = elements[a].genre == Element::Couplet && elements[a].couplet == elements[j].couplet;
    }
    if (!vuAvant) return elements[j].couplet;
    break;
  }
  return std::nullopt;
}

// The key lines of a section (the elements between two headings) with nested couplets: they
// get numbers after the largest number of the section (its couplets and written renvois).
// With `grouper`, every couplet's leads are written together, couplets in the order of their
// first lead (a comment goes with the lead before it); otherwise in reading order.
void ecrireSection(const std::vector<Element>& elements, std::size_t debut, std::size_t fin,
                   const std::vector<SousCouplet>& arbres, PlaceRenvoi place, const std::string& devient,
                   const std::string& rem, bool grouper, Cle& resultat) {
  long prochain = 0;
  for (std::size_t k = debut; k < fin; ++k) {
    if (elements[k].genre != Element::Couplet) continue;
    prochain = std::max(prochain, elements[k].couplet);
    if (const Fin f = lireFin(elements[k].texte, elements[k].couplet, place); f.renvoi)
      prochain = std::max(prochain, *f.renvoi);
  }
  const auto plusGrandRenvoi = [&](auto& soi, int indice) -> void {
    for (const SousBranche& b : arbres[static_cast<std::size_t>(indice)].branches) {
      if (b.enfant >= 0) soi(soi, b.enfant);
      else if (const Fin f = lireFin(b.texte, 0, PlaceRenvoi::LigneSuivante); f.renvoi)
        prochain = std::max(prochain, *f.renvoi);
    }
  };
  for (std::size_t k = debut; k < fin; ++k) {
    if (elements[k].genre == Element::Couplet && elements[k].enfant >= 0)
      plusGrandRenvoi(plusGrandRenvoi, elements[k].enfant);
  }
  ++prochain;

  struct Bloc {
    long couplet;  // -1: comments before the first lead
    std::vector<std::string> lignes;
  };
  std::vector<Bloc> blocs;
  const auto ecrireCouplet = [&](auto& soi, int indice, long numero, std::size_t k) -> void {
    for (const SousBranche& b : arbres[static_cast<std::size_t>(indice)].branches) {
      if (b.enfant >= 0) {
        const long m = prochain++;
        blocs.push_back({numero, {std::to_string(numero) + "," + std::to_string(m) + " $ " + sansConduites(b.texte)}});
        soi(soi, b.enfant, m, k);
        continue;
      }
      Fin f;
      if (b.fin == Morceau::Nom) f = lireFin(b.texte, 0, PlaceRenvoi::LigneSuivante);
      else f.texte = sansConduites(b.texte);
      const std::optional<long> suivant = b.fin == Morceau::Ouvre ? coupletSuivant(elements, k) : std::optional<long>();
      blocs.push_back({numero, {ligneBranche(numero, f, suivant, devient)}});
    }
  };
  for (std::size_t k = debut; k < fin; ++k) {
    const Element& el = elements[k];
    if (el.genre == Element::Commentaire) {
      if (blocs.empty()) blocs.push_back({-1, {}});
      blocs.back().lignes.push_back(rem + el.texte);
      continue;
    }
    Fin f = lireFin(el.texte, el.couplet, place);
    if (el.enfant >= 0) {
      const long m = prochain++;
      blocs.push_back({el.couplet, {std::to_string(el.couplet) + "," + std::to_string(m) + " $ " + f.texte}});
      ecrireCouplet(ecrireCouplet, el.enfant, m, k);
      continue;
    }
    const bool rienEcrit = !f.renvoi && !f.nom && !f.sousCle;
    blocs.push_back(
        {el.couplet, {ligneBranche(el.couplet, f, rienEcrit ? coupletSuivant(elements, k) : std::nullopt, devient)}});
  }
  if (!grouper) {
    for (Bloc& b : blocs) {
      for (std::string& l : b.lignes) resultat.push_back(std::move(l));
    }
    return;
  }
  std::vector<long> ordre;
  std::map<long, std::vector<std::size_t>> parCouplet;
  for (std::size_t b = 0; b < blocs.size(); ++b) {
    auto& liste = parCouplet[blocs[b].couplet];
    if (liste.empty()) ordre.push_back(blocs[b].couplet);
    liste.push_back(b);
  }
  for (long c : ordre) {
    for (std::size_t b : parCouplet[c]) {
      for (std::string& l : blocs[b].lignes) resultat.push_back(std::move(l));
    }
  }
}

}  // namespace

namespace {

Cle convertirTexte(const Cle& lignes, Etiquettes style, PlaceRenvoi place, const std::string& devient,
                   const std::string& rem, bool emboites) {
  std::vector<Element> elements;
  std::vector<SousCouplet> arbres;
  std::set<long> commences, renvoyes;
  long courant = 0, plusGrand = 0;
  bool dansCouplet = false;  // the last element is a lead still open
  std::size_t titres = 0;

  // The group of unlabelled lines of the last lead: a nested couplet, or else lines of the
  // lead as without nesting.
  const auto lireGroupe = [&] {
    Element& el = elements.back();
    if (el.groupe.empty()) return;
    std::vector<std::string> groupe = std::move(el.groupe);
    el.groupe.clear();
    const std::vector<Morceau> morceaux = lireMorceaux(groupe);
    el.enfant = LecteurGroupe(morceaux, arbres).lire();
    if (el.enfant >= 0) {
      for (const Morceau& m : morceaux) {
        if (const Fin f = lireFin(m.texte, 0, PlaceRenvoi::LigneSuivante); m.fin == Morceau::Nom && f.renvoi)
          renvoyes.insert(*f.renvoi);
      }
      return;
    }
    // Capitalised lines that end on nothing after a lead that announced its nested leads are
    // no part of it (notes, footnotes); a small letter or a name makes them a continuation.
    const bool note =
        !estMinuscule(groupe[0][0]) &&
        std::none_of(morceaux.begin(), morceaux.end(), [](const Morceau& m) { return m.fin == Morceau::Nom; }) &&
        finitParDeuxPoints(el.texte);
    std::vector<std::string> commentaires;
    for (std::string& l : groupe) {
      if (!note && commentaires.empty() &&
          (place == PlaceRenvoi::LigneSuivante || !aSaFin(el.texte, el.couplet, place)))
        joindre(el.texte, l);
      else commentaires.push_back(std::move(l));
    }
    const Fin f = lireFin(el.texte, el.couplet, place);
    if (f.renvoi) renvoyes.insert(*f.renvoi);
    for (std::string& c : commentaires) elements.push_back({Element::Commentaire, 0, std::move(c)});
  };
  // A colon followed by a capitalised word inside the lead: what follows it opens the group.
  const auto ouvrirGroupe = [&](std::size_t depuis) {
    Element& el = elements.back();
    if (!emboites || !el.groupe.empty()) return;
    if (const auto dp = deuxPointsInterieurs(el.texte, depuis)) {
      el.groupe.push_back(texte::rogner(std::string_view(el.texte).substr(*dp), Blancs));
      el.texte.resize(*dp);
    }
  };
  const auto fermer = [&] {
    if (!dansCouplet) return;
    dansCouplet = false;
    if (emboites && !elements.back().groupe.empty()) {
      lireGroupe();
      return;
    }
    const Fin f = lireFin(elements.back().texte, elements.back().couplet, place);
    if (f.renvoi) renvoyes.insert(*f.renvoi);
  };
  (void)titres;

  for (const std::string& brute : lignes) {
    const std::string s = texte::rogner(brute, Blancs);
    if (s.empty() || estArtefact(s)) continue;
    const bool complet = dansCouplet && aSaFin(elements.back().texte, courant, place);
    const bool ouvert = dansCouplet && !complet && place == PlaceRenvoi::FinDeLigne;

    const Etiquette e = lireEtiquette(s, style);
    bool nouveau = false;
    long numero = courant;
    if (e.trouvee && e.tiret) {
      nouveau = courant != 0 && !ouvert && !commences.empty();
    } else if (e.trouvee) {
      numero = e.couplet;
      const bool premier = commences.empty();
      const bool memeCouplet = numero == courant && (e.suite || e.forte || style == Etiquettes::NumeroRepete);
      // A number or two may be missing from a printed key (or from its reading).
      const bool attendu =
          (renvoyes.count(numero) && !commences.count(numero)) || numero == plusGrand + 1 ||
          (e.forte && place == PlaceRenvoi::LigneSuivante && numero > plusGrand && numero <= plusGrand + 3);
      const bool retour = commences.count(numero) && numero != courant && e.suite;
      nouveau = premier || memeCouplet || attendu || retour;
      if (ouvert && !e.forte && !e.suite) nouveau = false;
      if (!e.forte && !e.suite && e.minuscule) nouveau = false;
      if (numero <= 0) nouveau = false;
      // "2. Letestua." alone on its line: a name numbered as its treatment, not a lead.
      if (nouveau && !e.suite && nomNumeroteFinal(s) == std::optional<std::size_t>(0) &&
          s.find(' ', e.debutTexte) == std::string::npos) {
        nouveau = false;
      }
    }
    if (!nouveau && estTitre(s) && !ouvert) {
      fermer();
      const std::string titre = texteTitre(s);
      if (titre.empty()) continue;
      if (commences.empty()) {
        elements.push_back({Element::Commentaire, 0, titre});
      } else if (!elements.empty() && elements.back().genre == Element::Titre) {
        elements.back().texte += " - " + titre;
      } else {
        elements.push_back({Element::Titre, 0, titre});
        ++titres;
        // Numbering starts again in a sub-key.
        commences.clear();
        renvoyes.clear();
        courant = plusGrand = 0;
        commences.insert(0);
      }
      continue;
    }
    if (nouveau) {
      fermer();
      if (commences.count(0) && commences.size() == 1) commences.clear();
      courant = numero;
      commences.insert(numero);
      plusGrand = std::max(plusGrand, numero);
      elements.push_back({Element::Couplet, numero, std::string(s.substr(e.debutTexte))});
      dansCouplet = true;
      ouvrirGroupe(0);
      continue;
    }
    if (emboites && dansCouplet && (!elements.back().groupe.empty() || finitParDeuxPoints(elements.back().texte))) {
      elements.back().groupe.push_back(s);
      continue;
    }
    if (dansCouplet && (ouvert || place == PlaceRenvoi::LigneSuivante || !complet)) {
      const std::size_t depuis = elements.back().texte.size();
      joindre(elements.back().texte, s);
      ouvrirGroupe(depuis);
      continue;
    }
    fermer();
    elements.push_back({Element::Commentaire, 0, s});
  }
  fermer();
  (void)titres;

  Cle resultat;
  resultat.reserve(elements.size());
  // Sub-keys keep the number their title gives; the others are numbered after the largest.
  long dernierNumero = 0;
  for (const Element& el : elements) {
    if (el.genre == Element::Titre) dernierNumero = std::max(dernierNumero, numeroTitre(el.texte).value_or(0L));
  }
  if (emboites) {
    std::size_t k = 0;
    while (k < elements.size()) {
      if (elements[k].genre == Element::Titre) {
        const auto n = numeroTitre(elements[k].texte);
        resultat.push_back(devient + std::to_string(n ? *n : ++dernierNumero) + ",0 $ " + elements[k].texte);
        ++k;
        continue;
      }
      std::size_t fin = k;
      while (fin < elements.size() && elements[fin].genre != Element::Titre) ++fin;
      // A key with nested couplets is rewritten couplet by couplet (the nested couplets' leads
      // are apart from each other in the text); one without keeps its reading order.
      ecrireSection(elements, k, fin, arbres, place, devient, rem, !arbres.empty(), resultat);
      k = fin;
    }
    return resultat;
  }
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const Element& el = elements[k];
    if (el.genre == Element::Commentaire) {
      resultat.push_back(rem + el.texte);
      continue;
    }
    if (el.genre == Element::Titre) {
      const auto n = numeroTitre(el.texte);
      resultat.push_back(devient + std::to_string(n ? *n : ++dernierNumero) + ",0 $ " + el.texte);
      continue;
    }
    Fin f = lireFin(el.texte, el.couplet, place);
    if (!f.renvoi && !f.nom && !f.sousCle) {
      // Nothing written: the lead goes on to the couplet that follows it, when that one
      // begins there.
      for (std::size_t j = k + 1; j < elements.size(); ++j) {
        if (elements[j].genre == Element::Titre) break;
        if (elements[j].genre != Element::Couplet) continue;
        bool vuAvant = elements[j].couplet == el.couplet;
        for (std::size_t a = j; a-- > 0 && !vuAvant;) {
          if (elements[a].genre == Element::Titre) break;
          vuAvant = elements[a].genre == Element::Couplet && elements[a].couplet == elements[j].couplet;
        }
        if (!vuAvant) f.renvoi = elements[j].couplet;
        break;
      }
    }
    std::string ligne = std::to_string(el.couplet) + ",";
    if (f.renvoi) {
      ligne += std::to_string(*f.renvoi) + " $ " + f.texte;
    } else if (f.sousCle) {
      ligne += devient + std::to_string(*f.sousCle) + " $ " + f.texte;
    } else {
      ligne += "0 $ " + f.texte + " $ " + f.nom.value_or(std::string());
    }
    resultat.push_back(std::move(ligne));
  }
  return resultat;
}

}  // namespace

Cle convertirCouplets(const Cle& lignes, Etiquettes style, PlaceRenvoi place, const std::string& devient,
                      const std::string& rem) {
  return convertirTexte(lignes, style, place, devient, rem, false);
}

Cle convertirSousCouplets(const Cle& lignes, Etiquettes style, PlaceRenvoi place, const std::string& devient,
                          const std::string& rem) {
  return convertirTexte(lignes, style, place, devient, rem, true);
}

}  // namespace styles

void actionTableauCouplets(ContexteAction& c) {
  c.SignalerLigne(0);
  c.cle = styles::convertirTableau(c.cle, c.p.SeparateurTableau, c.p.Guillemets, c.p.Devient, c.p.Rem);
  c.rapport.fixerMaximumSimple(static_cast<long long>(c.cle.size()) - 1);
  c.SignalerEtape(cp1252::W("Lit le tableau des couplets"));
}

void actionCoupletsEnTexte(ContexteAction& c) {
  c.SignalerLigne(0);
  c.cle =
      styles::convertirCouplets(c.cle, static_cast<styles::Etiquettes>(std::max(0, c.p.Etiquettes)),
                                static_cast<styles::PlaceRenvoi>(std::max(0, c.p.PlaceRenvoi)), c.p.Devient, c.p.Rem);
  c.rapport.fixerMaximumSimple(static_cast<long long>(c.cle.size()) - 1);
  c.SignalerEtape(cp1252::W("Lit les couplets du texte"));
}

}  // namespace arbolys

namespace arbolys {

void actionSousCoupletsSansNumero(ContexteAction& c) {
  c.SignalerLigne(0);
  c.cle = styles::convertirSousCouplets(c.cle, static_cast<styles::Etiquettes>(std::max(0, c.p.EtiquettesSousCouplets)),
                                        static_cast<styles::PlaceRenvoi>(std::max(0, c.p.PlaceSousCouplets)),
                                        c.p.Devient, c.p.Rem);
  c.rapport.fixerMaximumSimple(static_cast<long long>(c.cle.size()) - 1);
  c.SignalerEtape(cp1252::W("Lit les couplets et les sous-couplets sans numéro"));
}

}  // namespace arbolys
