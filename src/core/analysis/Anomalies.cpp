/*
 * Finds the structural faults of a transformed key, one sub-key range at a time. Recherche first
 * reads the sub-key list into ranges and heading numbers. For each range, lireBranches parses the
 * couplet lines into leads grouped by couplet number and builds counting-sorted indices that every
 * check of that range then reads. The checks share that per-range state, so their order matters:
 * the loop search fills the per-couplet loop flags that the orphan search needs, and the
 * missing-renvoi search marks the sub-keys that are reached, which the final orphan-sub-key search
 * reads. Each fault carries a French and an English message, and the list ends sorted by first
 * line.
 */
#include "core/analysis/Anomalies.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/analysis/Extraction.h"
#include "core/analysis/PlageSousCle.h"
#include "core/text/Cp1252.h"
#include "core/text/Traduction.h"

namespace arbolys {

namespace {

using cp1252::W;
using std::string_view;

// Marks "none" in the 32-bit couplet, lead and name numbers below.
constexpr std::uint32_t Aucun = std::numeric_limits<std::uint32_t>::max();

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks; a text of blanks alone becomes empty.
string_view sansBlancs(string_view s) {
  while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && estBlanc(s.back())) s.remove_suffix(1);
  return s;
}

// An empty text is not "only digits", so callers treat it as a non-number.
bool queChiffres(string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return texte::estChiffre(c); });
}

// What the syntax check lets through in an indice or a renvoi: digits and "/".
bool chiffresOuBarre(string_view s) {
  // In ASCII, '/' comes just before '0', so this range is exactly '/' and the ten digits. An empty
  // text passes, which is how an empty renvoi reaches Cible::Vide.
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '/' && c <= '9'; });
}

// A couplet number as the reader takes it: "007" is 7; any other text stays as it is.
string_view numeroNormal(string_view s) {
  // The loop keeps at least one character, so "000" becomes "0" and a text of digits never becomes
  // empty.
  if (!queChiffres(s)) return s;
  while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
  return s;
}

// The value of a text of digits, held at the largest value when it is longer than any number.
std::uint64_t valeurChiffres(string_view s) {
  // Callers pass only digit texts. The test asks whether v * 10 + d would go past the maximum
  // before doing it; for example, twenty-five nines stop there and return the maximum.
  std::uint64_t v = 0;
  for (const char c : s) {
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::numeric_limits<std::uint64_t>::max();
    v = v * 10 + d;
  }
  return v;
}

// The number of a sub-key in the text that follows the marker, in a heading ("CS3,0 $") or in
// a renvoi ("CS 3 (p. 30)"): the digits that come first, blanks passed over, without leading
// zeros; a text that does not begin with a digit is its own number, blanks trimmed.
string_view numeroSousCle(string_view apresMarque) {
  // For example, " 03 (p. 30)" is trimmed to "03 (p. 30)"; its leading digits "03" give "3". A
  // text such as "A bis" is returned whole.
  string_view s = sansBlancs(apresMarque);
  std::size_t k = 0;
  while (k < s.size() && texte::estChiffre(s[k])) ++k;
  return k == 0 ? s : numeroNormal(s.substr(0, k));
}

// A name as the reader reads it: blanks at both ends trimmed, each run of blanks inside as one.
std::string nomLu(string_view nom) {
  // For example, "  Genus \t species " reads as "Genus species", so names written with different
  // spacing count as one name.
  std::string s;
  s.reserve(nom.size());
  bool blanc = false;
  for (const char c : sansBlancs(nom)) {
    if (estBlanc(c)) {
      blanc = true;
      continue;
    }
    if (blanc) s += ' ';
    blanc = false;
    s += c;
  }
  return s;
}

// The name part of a line ending on a name: after the second "$", or after the first when
// there is no second.
string_view nomDeLigne(string_view ligne) {
  // For example, "3,0 $ text $ Name" gives " Name"; with a single "$" it is everything after it.
  // The blanks are left for nomLu.
  const auto dollar = ligne.find('$');
  const string_view reste = dollar == string_view::npos ? ligne : ligne.substr(dollar + 1);
  const auto second = reste.find('$');
  return second == string_view::npos ? reste : reste.substr(second + 1);
}

// "a", "a et b", "a, b et c"; past `max` items, the first ones and how many in all (`total`
// items, of which `elements` holds at least the first `max` + 1).
// `en`: the same in English ("a and b", "(n in all)").
std::string enumerer(const std::vector<std::string>& elements, std::size_t max = 8, std::size_t total = 0,
                     bool en = false) {
  // The count shown is the larger of `total` and the items held. When it exceeds `max`, only the
  // first `max` are written; for example, 12 lines with max 8 give "1, 2, ..., 8, ... (12 en
  // tout)". Otherwise every item is written, joined by commas with "et" or "and" before the last.
  std::string t;
  const std::size_t n = std::max(total, elements.size());
  if (n > max) {
    for (std::size_t k = 0; k < max; ++k) t += elements[k] + ", ";
    return t + "... (" + std::to_string(n) + (en ? " in all)" : W(" en tout)"));
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) t += k + 1 == n ? (en ? " and " : " et ") : ", ";
    t += elements[k];
  }
  return t;
}

std::string enumererLignes(const std::vector<std::size_t>& lignes, bool en = false) {
  std::vector<std::string> textes;
  textes.reserve(std::min<std::size_t>(lignes.size(), 9));
  for (std::size_t k = 0; k < lignes.size() && k < 9; ++k) textes.push_back(std::to_string(lignes[k]));
  if (en) return (lignes.size() > 1 ? "lines " : "line ") + enumerer(textes, 8, lignes.size(), true);
  return (lignes.size() > 1 ? "lignes " : "ligne ") + enumerer(textes, 8, lignes.size());
}

std::string guillemets(string_view t) { return W("« ") + std::string(t) + W(" »"); }
std::string guillemetsEn(string_view t) { return W("“") + std::string(t) + W("”"); }

// Where a lead points: another couplet, a name (a renvoi of zero), a sub-key (a renvoi holding the
// Devient marker) or nowhere (an empty renvoi).
enum class Cible : std::uint8_t { Couplet, Nom, SousCle, Vide };

// One lead: a couplet line of the range. The views point into the key's lines, so the key must
// outlive the search.
struct Branche {
  std::size_t ligne = 0;
  std::uint32_t couplet = Aucun;  // number of its couplet in the sub-key
  Cible cible = Cible::Vide;
  string_view renvoi;          // couplet number (normalised) or sub-key number
  std::uint32_t vers = Aucun;  // the couplet it leads to, when it exists
  std::uint32_t nom = Aucun;   // number of the name it ends on
};

// `numero` is the normalised number and `premiereLigne` the line of its first lead. `groupes`
// counts the separate runs of its leads, so a value of 2 or more means the number is reused.
struct Couplet {
  string_view numero;
  std::size_t premiereLigne = 0;
  std::uint32_t groupes = 0;
};

// One item of the sub-key list with its range of lines. Item 0 is the start of the key and has no
// heading line.
struct SousCleLue {
  std::size_t element = 0;
  PlageSousCle plage;
  string_view numero;  // the number of its heading (nothing for the start of the key)
  std::size_t ligneEntete = 0;
};

// One search over one key. It keeps references to the key, the sub-key list, the settings and the
// index, and views into them, so all of these must outlive it.
class Recherche {
 public:
  Recherche(const Cle& cle, const std::vector<std::string>& sousCles, const ReglagesAnalyse& p,
            const IndexRenvois& index)
      : cle_(cle), sousCles_(sousCles), p_(p), index_(index) {}

  std::vector<Anomalie> lancer() {
    lireSousCles();
    for (const SousCleLue& s : lues_) lireSousCle(s);
    chercherSousClesOrphelines();
    std::stable_sort(resultat_.begin(), resultat_.end(), [](const Anomalie& a, const Anomalie& b) {
      const std::size_t la = a.lignes.empty() ? 0 : a.lignes.front();
      const std::size_t lb = b.lignes.empty() ? 0 : b.lignes.front();
      return la != lb ? la < lb : a.genre < b.genre;
    });
    return std::move(resultat_);
  }

 private:
  // Numbers each heading by the text after the Devient marker, taking the index's indice for that
  // line when it has one and the raw line otherwise. When two headings share a number, emplace
  // keeps the first item, so sub-key renvois always resolve to the earliest one.
  void lireSousCles() {
    for (std::size_t i = 0; i < sousCles_.size(); ++i) {
      SousCleLue s;
      s.element = i;
      s.plage = PlageSousCle::deSousCle(sousCles_, i, cle_.size());
      if (i > 0) {
        s.ligneEntete = numeroLigneElement(sousCles_[i]);
        if (s.ligneEntete < cle_.size()) {
          const string_view indice = index_.indice(s.ligneEntete);
          const string_view entete = indice.empty() ? string_view(cle_[s.ligneEntete]) : indice;
          // Clamping the offset keeps substr from throwing when the heading is shorter than the
          // marker.
          s.numero = numeroSousCle(entete.substr(std::min(entete.size(), p_.Devient.size())));
          numerosEntetes_.emplace(s.numero, i);
        }
      }
      lues_.push_back(s);
    }
    // Sized only once every item is read. chercherRenvoisAbsents fills it and
    // chercherSousClesOrphelines reads it.
    sousClesAtteintes_.assign(sousCles_.size(), false);
  }

  // A sub-key whose heading gave no number is named by its text in the sub-key list instead.
  std::string nomSousCle(std::size_t element) const {
    if (element == 0) return W("la clé principale");
    const SousCleLue& s = lues_[element];
    if (s.numero.empty()) return W("la sous-clé ") + guillemets(sousCles_[element]);
    return W("la sous-clé ") + std::string(s.numero);
  }
  std::string nomSousCleEn(std::size_t element) const {
    if (element == 0) return "the main key";
    const SousCleLue& s = lues_[element];
    if (s.numero.empty()) return "the sub-key " + guillemetsEn(sousCles_[element]);
    return "the sub-key " + std::string(s.numero);
  }

  // Lines are sorted and duplicates dropped because anomaliesDeLaLigne binary-searches them. The
  // returned reference holds only until the next anomaly is added.
  Anomalie& ajouter(GenreAnomalie genre, std::size_t element, std::vector<std::size_t> lignes,
                    std::vector<std::string> couplets, std::string message, std::string messageAnglais) {
    Anomalie a;
    a.genre = genre;
    a.gravite = graviteDe(genre);
    a.sousCle = element;
    a.libelleSousCle = sousCles_[element];
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    a.lignes = std::move(lignes);
    a.couplets = std::move(couplets);
    a.message = std::move(message);
    a.messageAnglais = std::move(messageAnglais);
    resultat_.push_back(std::move(a));
    return resultat_.back();
  }

  // The couplet lines of the range, with their couplets.
  void lireBranches(const SousCleLue& s) {
    branches_.clear();
    couplets_.clear();
    noms_.clear();
    textesNoms_.clear();
    numerosCouplets_.clear();
    branches_.reserve(s.plage.taille());
    const std::string& devient = p_.Devient;
    for (std::size_t i = s.plage.debut; i < s.plage.fin; ++i) {
      const std::uint16_t f = index_.faitsLigne(i);
      if ((f & (faits::Commentaire | faits::DebutMarque)) != 0) continue;
      const string_view ligne = cle_[i];
      const auto virgule = ligne.find(',');
      if (virgule == string_view::npos || virgule == 0) continue;
      const auto dollar = ligne.find(" $");
      if (dollar == string_view::npos || dollar < virgule) continue;
      const string_view indice = ligne.substr(0, virgule);
      const string_view renvoi = ligne.substr(virgule + 1, dollar - virgule - 1);
      if (!chiffresOuBarre(indice)) continue;
      // With an empty Devient, no renvoi can point to a sub-key.
      const bool versSousCle = !devient.empty() && renvoi.find(devient) != string_view::npos;
      if (!versSousCle && !chiffresOuBarre(renvoi)) continue;
      Branche b;
      b.ligne = i;
      const string_view numero = numeroNormal(indice);
      // Couplets are numbered in the order of their first lead, so couplet 0 is the first couplet
      // of the range. A repeated number maps back to the couplet it already has.
      const auto [it, nouveau] = numerosCouplets_.emplace(numero, static_cast<std::uint32_t>(couplets_.size()));
      if (nouveau) couplets_.push_back({numero, i, 0});
      b.couplet = it->second;
      if (versSousCle) {
        b.cible = Cible::SousCle;
        b.renvoi = numeroSousCle(renvoi.substr(renvoi.find(devient) + devient.size()));
      } else if (renvoi.empty()) {
        b.cible = Cible::Vide;
      } else if (numeroNormal(renvoi) == "0") {
        b.cible = Cible::Nom;
        // Names are interned by their read form. textesNoms_ points at the map's keys, which keep
        // their address through rehashing until the map is cleared.
        auto [n, neuf] = noms_.emplace(nomLu(nomDeLigne(ligne)), static_cast<std::uint32_t>(textesNoms_.size()));
        if (neuf) textesNoms_.push_back(&n->first);
        b.nom = n->second;
      } else {
        b.cible = Cible::Couplet;
        b.renvoi = numeroNormal(renvoi);
      }
      // A new group of lines begins when the lead before belongs to another couplet.
      if (branches_.empty() || branches_.back().couplet != b.couplet) ++couplets_[b.couplet].groupes;
      branches_.push_back(b);
    }
    // Renvois are resolved only after the whole range is read, so a renvoi to a couplet further
    // down is found too.
    for (Branche& b : branches_) {
      if (b.cible != Cible::Couplet) continue;
      const auto it = numerosCouplets_.find(b.renvoi);
      if (it != numerosCouplets_.end()) b.vers = it->second;
    }
    // The leads of each couplet, in line order (counting sort).
    const std::size_t n = couplets_.size();
    // After the prefix sums, couplet c's leads sit in ordre_ from debuts_[c] to debuts_[c+1]. For
    // example, leads of couplets 0, 0, 1, 0 give debuts_ [0,3,4] and ordre_ [0,1,3,2]. The leads
    // are visited in line order, so each couplet's leads stay in line order.
    debuts_.assign(n + 1, 0);
    for (const Branche& b : branches_) ++debuts_[b.couplet + 1];
    for (std::size_t c = 0; c < n; ++c) debuts_[c + 1] += debuts_[c];
    ordre_.resize(branches_.size());
    std::vector<std::uint32_t> place(debuts_.begin(), debuts_.end() - 1);
    for (std::uint32_t k = 0; k < branches_.size(); ++k) ordre_[place[branches_[k].couplet]++] = k;
  }

  std::vector<std::size_t> lignesDuCouplet(std::uint32_t c) const {
    std::vector<std::size_t> l;
    for (std::uint32_t k = debuts_[c]; k < debuts_[c + 1]; ++k) l.push_back(branches_[ordre_[k]].ligne);
    return l;
  }

  std::string numero(std::uint32_t c) const { return std::string(couplets_[c].numero); }

  // A range with no leads gets no checks. chercherBoucles must come before
  // chercherCoupletsOrphelins, which reads the loop flags it leaves.
  void lireSousCle(const SousCleLue& s) {
    lireBranches(s);
    if (branches_.empty()) return;
    chercherBoucles(s);
    chercherNombresDeChoix(s);
    chercherRenvoisAbsents(s);
    chercherCoupletsOrphelins(s);
    chercherCoupletsEnDouble(s);
    chercherMemesCibles(s);
    chercherNomsPlusieursFois(s);
    chercherDepassements(s);
    chercherNomsVides(s);
  }

  // Loops: the strongly connected couplets (Tarjan's search, on a stack of the heap), then,
  // for each group that loops, one way round it from its first couplet in the key.
  void chercherBoucles(const SousCleLue& s) {
    const std::size_t n = couplets_.size();
    std::vector<std::uint32_t> rang(n, Aucun), bas(n, 0), composante(n, Aucun);
    std::vector<std::uint32_t> pile;
    std::vector<char> surPile(n, 0);
    struct Cadre {
      std::uint32_t couplet;
      std::uint32_t suivante;  // next lead of the couplet to follow, in `ordre_`
    };
    std::vector<Cadre> appels;
    std::uint32_t compteur = 0;
    std::uint32_t composantes = 0;
    std::vector<std::uint32_t> tailles;
    const auto entrer = [&](std::uint32_t v) {
      rang[v] = bas[v] = compteur++;
      pile.push_back(v);
      surPile[v] = 1;
      appels.push_back({v, debuts_[v]});
    };
    for (std::uint32_t depart = 0; depart < n; ++depart) {
      if (rang[depart] != Aucun) continue;
      entrer(depart);
      while (!appels.empty()) {
        const std::uint32_t v = appels.back().couplet;
        // Takes the next lead of v. An unvisited target is entered, like a recursive call; a
        // target still on the stack lowers v's low link.
        if (appels.back().suivante < debuts_[v + 1]) {
          const std::uint32_t w = branches_[ordre_[appels.back().suivante++]].vers;
          if (w == Aucun) continue;
          if (rang[w] == Aucun) entrer(w);
          else if (surPile[w]) bas[v] = std::min(bas[v], rang[w]);
          continue;
        }
        // v is the root of its group: everything above it on the stack belongs to that group.
        if (bas[v] == rang[v]) {
          std::uint32_t taille = 0;
          std::uint32_t w;
          do {
            w = pile.back();
            pile.pop_back();
            surPile[w] = 0;
            composante[w] = composantes;
            ++taille;
          } while (w != v);
          tailles.push_back(taille);
          ++composantes;
        }
        // Returning to the caller passes v's low link up, as a recursive return would.
        appels.pop_back();
        if (!appels.empty()) {
          const std::uint32_t u = appels.back().couplet;
          bas[u] = std::min(bas[u], bas[v]);
        }
      }
    }
    // Walk round each looping group from its first couplet (couplets are numbered in the
    // order of their first line): a breadth-first search back to it, inside the group.
    std::vector<char> vue(composantes, 0);
    std::vector<char> bouclees(composantes, 0);
    std::vector<std::uint32_t> arrivee(n, Aucun);  // the lead by which a couplet was reached
    std::vector<std::uint32_t> file;
    // Couplets are visited by number, so each group is first met at its earliest couplet, c0. A
    // breadth-first walk that stays inside the group stops at the first lead back to c0. A
    // one-couplet group with no lead to itself never closes, so it is not a loop.
    for (std::uint32_t c0 = 0; c0 < n; ++c0) {
      const std::uint32_t k0 = composante[c0];
      if (vue[k0]) continue;
      vue[k0] = 1;
      file.assign(1, c0);
      std::uint32_t fermeture = Aucun;
      for (std::size_t q = 0; q < file.size() && fermeture == Aucun; ++q) {
        const std::uint32_t v = file[q];
        for (std::uint32_t k = debuts_[v]; k < debuts_[v + 1]; ++k) {
          const std::uint32_t w = branches_[ordre_[k]].vers;
          if (w == Aucun || composante[w] != k0) continue;
          if (w == c0) {
            fermeture = ordre_[k];
            break;
          }
          if (arrivee[w] != Aucun) continue;
          arrivee[w] = ordre_[k];
          file.push_back(w);
        }
      }
      if (fermeture == Aucun) continue;
      bouclees[k0] = 1;
      // The closing lead is followed back through `arrivee` to c0, then reversed. For example,
      // with 1→2→3→1, the walk gives [3→1, 2→3, 1→2], read as 1→2, 2→3, 3→1.
      std::vector<std::uint32_t> tour{fermeture};
      for (std::uint32_t v = branches_[fermeture].couplet; v != c0; v = branches_[arrivee[v]].couplet)
        tour.push_back(arrivee[v]);
      std::reverse(tour.begin(), tour.end());
      signalerBoucle(s, tour, tailles[k0]);
    }
    // Per couplet, whether its group closed into a loop.
    enBoucle_.resize(n);
    for (std::uint32_t c = 0; c < n; ++c) enBoucle_[c] = bouclees[composante[c]];
  }

  // A one-lead tour is a couplet that leads to itself. Otherwise at most seven steps are built,
  // enough for enumerer's limit of six. The modulo makes the last step return to the first
  // couplet. Couplets of the group that are not on the walk are counted apart.
  void signalerBoucle(const SousCleLue& s, const std::vector<std::uint32_t>& tour, std::uint32_t taille) {
    std::vector<std::size_t> lignes;
    std::vector<std::string> couplets;
    for (const std::uint32_t b : tour) {
      lignes.push_back(branches_[b].ligne);
      couplets.push_back(numero(branches_[b].couplet));
    }
    std::string m;
    std::string e;
    if (tour.size() == 1) {
      m = "Le couplet " + couplets[0] + W(" renvoie à lui-même (") + enumererLignes(lignes) +
          W(") : la clé y tourne en rond.");
      e = "Couplet " + couplets[0] + " leads to itself (" + enumererLignes(lignes, true) +
          "): the key goes round in circles there.";
    } else {
      std::vector<std::string> etapes;
      std::vector<std::string> etapesEn;
      for (std::size_t k = 0; k < couplets.size() && k < 7; ++k) {
        etapes.push_back(couplets[k] + W(" mène au ") + couplets[(k + 1) % couplets.size()]);
        etapesEn.push_back(couplets[k] + " leads to " + couplets[(k + 1) % couplets.size()]);
      }
      m = W("Boucle : ") + enumerer(etapes, 6, couplets.size()) + " (" + enumererLignes(lignes) +
          W(") ; en suivant les renvois on revient sans fin au couplet ") + couplets[0] + ".";
      e = "Loop: " + enumerer(etapesEn, 6, couplets.size(), true) + " (" + enumererLignes(lignes, true) +
          "); following the renvois leads back to couplet " + couplets[0] + " without end.";
      if (taille > tour.size()) {
        m += " " + std::to_string(taille - tour.size()) + W(" autre(s) couplet(s) tournent avec eux.");
        e += " " + std::to_string(taille - tour.size()) + " other couplet(s) go round with them.";
      }
    }
    ajouter(GenreAnomalie::Boucle, s.element, std::move(lignes), std::move(couplets), std::move(m), std::move(e));
  }

  // Every couplet has at least one lead, since couplets come from leads. One lead is an error,
  // three or more only a warning, and two is the normal case.
  void chercherNombresDeChoix(const SousCleLue& s) {
    for (std::uint32_t c = 0; c < couplets_.size(); ++c) {
      const std::uint32_t choix = debuts_[c + 1] - debuts_[c];
      if (choix == 1) {
        std::vector<std::size_t> l = lignesDuCouplet(c);
        std::string m = "Le couplet " + numero(c) + W(" n'a qu'un seul choix (") + enumererLignes(l) + ").";
        std::string e = "Couplet " + numero(c) + " has only one lead (" + enumererLignes(l, true) + ").";
        ajouter(GenreAnomalie::CoupletUnChoix, s.element, std::move(l), {numero(c)}, std::move(m), std::move(e));
      } else if (choix >= 3) {
        std::vector<std::size_t> l = lignesDuCouplet(c);
        std::string m = "Le couplet " + numero(c) + " a " + std::to_string(choix) + " choix (" + enumererLignes(l) +
                        W(") : c'est permis dans certaines clés, mais vérifier qu'il ne s'agit pas d'une erreur de "
                          "numérotation.");
        std::string e = "Couplet " + numero(c) + " has " + std::to_string(choix) + " leads (" +
                        enumererLignes(l, true) + "): some keys allow it, but check that it is not a numbering error.";
        ajouter(GenreAnomalie::CoupletPlusieursChoix, s.element, std::move(l), {numero(c)}, std::move(m), std::move(e));
      }
    }
  }

  // Only empty renvois, renvois to unknown couplets and sub-key renvois are checked; leads to
  // names are not. A sub-key renvoi that resolves marks that sub-key as reached, whatever range it
  // comes from.
  void chercherRenvoisAbsents(const SousCleLue& s) {
    const std::string ou = nomSousCle(s.element);
    const std::string ouEn = nomSousCleEn(s.element);
    for (const Branche& b : branches_) {
      const std::string l = std::to_string(b.ligne);
      const std::string c = numero(b.couplet);
      if (b.cible == Cible::Vide) {
        ajouter(GenreAnomalie::RenvoiAbsent, s.element, {b.ligne}, {c},
                "La ligne " + l + " (couplet " + c + W(") ne mène nulle part : son renvoi est vide."),
                "Line " + l + " (couplet " + c + ") leads nowhere: its renvoi is empty.");
      } else if (b.cible == Cible::Couplet && b.vers == Aucun) {
        ajouter(GenreAnomalie::RenvoiAbsent, s.element, {b.ligne}, {c},
                "La ligne " + l + " (couplet " + c + W(") renvoie au couplet ") + std::string(b.renvoi) +
                    ", qui n'existe pas dans " + ou + ".",
                "Line " + l + " (couplet " + c + ") leads to couplet " + std::string(b.renvoi) +
                    ", which does not exist in " + ouEn + ".");
      } else if (b.cible == Cible::SousCle) {
        const auto it = numerosEntetes_.find(b.renvoi);
        if (it != numerosEntetes_.end()) {
          sousClesAtteintes_[it->second] = true;
          continue;
        }
        const std::string n(b.renvoi);
        ajouter(GenreAnomalie::SousCleAbsente, s.element, {b.ligne}, {c},
                "La ligne " + l + " (couplet " + c + W(") renvoie à la sous-clé ") + n + W(", mais aucune sous-clé ") +
                    n + W(" ne commence dans la clé (il manque la ligne d'en-tête ") +
                    guillemets(p_.Devient + n + ",0 $ ...") + ").",
                "Line " + l + " (couplet " + c + ") leads to the sub-key " + n + ", but no sub-key " + n +
                    " starts in the key (the heading line " + guillemetsEn(p_.Devient + n + ",0 $ ...") +
                    " is missing).");
      }
    }
  }

  // Per couplet, the leads of other couplets that reach it.
  void compterArrivees() {
    const std::size_t n = couplets_.size();
    arriveesDebuts_.assign(n + 1, 0);
    for (const Branche& b : branches_) {
      if (b.vers != Aucun && b.vers != b.couplet) ++arriveesDebuts_[b.vers + 1];
    }
    for (std::size_t c = 0; c < n; ++c) arriveesDebuts_[c + 1] += arriveesDebuts_[c];
    arrivees_.resize(arriveesDebuts_[n]);
    std::vector<std::uint32_t> place(arriveesDebuts_.begin(), arriveesDebuts_.end() - 1);
    for (std::uint32_t k = 0; k < branches_.size(); ++k) {
      const Branche& b = branches_[k];
      if (b.vers != Aucun && b.vers != b.couplet) arrivees_[place[b.vers]++] = k;
    }
  }

  // Couplet 0 is where the range starts, so it is never an orphan nor reached from below. A
  // couplet counts as reached from below when it has arrivals but none from a line above its first
  // line.
  void chercherCoupletsOrphelins(const SousCleLue& s) {
    compterArrivees();
    for (std::uint32_t c = 0; c < couplets_.size(); ++c) {
      const std::uint32_t arrivees = arriveesDebuts_[c + 1] - arriveesDebuts_[c];
      // (A couplet inside a loop is not said to be reached from below: the loop is the fault.)
      if (c > 0 && arrivees == 0) {
        std::vector<std::size_t> l = lignesDuCouplet(c);
        std::string m = W("Aucune branche ne mène au couplet ") + numero(c) + " (" + enumererLignes(l) +
                        W(") : ce qui en dépend ne peut pas être atteint depuis le début de ") + nomSousCle(s.element) +
                        ".";
        std::string e = "No lead leads to couplet " + numero(c) + " (" + enumererLignes(l, true) +
                        "): what depends on it cannot be reached from the start of " + nomSousCleEn(s.element) + ".";
        ajouter(GenreAnomalie::CoupletOrphelin, s.element, std::move(l), {numero(c)}, std::move(m), std::move(e));
      }
      const bool parLeBas = c > 0 && arrivees > 0 && !depuisLeHaut(c) && !dansUneBoucle(c);
      // Nothing more to say unless the couplet has several arrivals or is reached from below.
      if (arrivees < 2 && !parLeBas) continue;
      std::vector<std::size_t> depuis;
      for (std::uint32_t k = arriveesDebuts_[c]; k < arriveesDebuts_[c + 1]; ++k)
        depuis.push_back(branches_[arrivees_[k]].ligne);
      if (arrivees >= 2) {
        std::string m = "Le couplet " + numero(c) + W(" est atteint par ") + std::to_string(arrivees) + " branches (" +
                        enumererLignes(depuis) + ").";
        std::string e = "Couplet " + numero(c) + " is reached by " + std::to_string(arrivees) + " leads (" +
                        enumererLignes(depuis, true) + ").";
        ajouter(GenreAnomalie::CoupletAtteintPlusieursFois, s.element, depuis, {numero(c)}, std::move(m), std::move(e));
      }
      if (parLeBas) signalerAtteintParLeBas(s, c, depuis);
    }
  }

  // True when any lead that reaches c stands on a line before c's first line.
  bool depuisLeHaut(std::uint32_t c) const {
    for (std::uint32_t k = arriveesDebuts_[c]; k < arriveesDebuts_[c + 1]; ++k) {
      if (branches_[arrivees_[k]].ligne < couplets_[c].premiereLigne) return true;
    }
    return false;
  }

  void signalerAtteintParLeBas(const SousCleLue& s, std::uint32_t c, const std::vector<std::size_t>& depuis) {
    bool numerosCroissants = true;
    std::vector<std::string> couplets{numero(c)};
    for (std::uint32_t k = arriveesDebuts_[c]; k < arriveesDebuts_[c + 1]; ++k) {
      const std::uint32_t d = branches_[arrivees_[k]].couplet;
      couplets.push_back(numero(d));
      const string_view a = couplets_[d].numero;
      const string_view b = couplets_[c].numero;
      if (!queChiffres(a) || !queChiffres(b) || valeurChiffres(a) >= valeurChiffres(b)) numerosCroissants = false;
    }
    std::vector<std::size_t> lignes = depuis;
    lignes.push_back(couplets_[c].premiereLigne);
    std::string m = "Le couplet " + numero(c) + " (ligne " + std::to_string(couplets_[c].premiereLigne) +
                    W(") n'est atteint que depuis plus bas (") + enumererLignes(depuis) +
                    W(") : c'est pourquoi les noms qui en dépendent sont marqués « --> ERREUR ». ");
    std::string e = "Couplet " + numero(c) + " (line " + std::to_string(couplets_[c].premiereLigne) +
                    ") is reached only from further down (" + enumererLignes(depuis, true) +
                    W("): that is why the names that depend on it are marked “--> ERREUR”. ");
    if (numerosCroissants) {
      m += W("« Trier » (menu « Clé transformée ») range les couplets par numéro et le remet à sa place.");
      e += W("“Sort” (menu “Transformed key”) orders the couplets by number and puts it back in its place.");
    } else {
      m += W("Le couplet qui y mène porte un numéro plus grand : revoir la numérotation.");
      e += "The couplet that leads to it bears a larger number: review the numbering.";
    }
    ajouter(GenreAnomalie::AtteintParLeBas, s.element, std::move(lignes), std::move(couplets), std::move(m),
            std::move(e));
  }

  bool dansUneBoucle(std::uint32_t c) const { return enBoucle_[c] != 0; }

  void chercherCoupletsEnDouble(const SousCleLue& s) {
    for (std::uint32_t c = 0; c < couplets_.size(); ++c) {
      if (couplets_[c].groupes < 2) continue;
      std::vector<std::size_t> l = lignesDuCouplet(c);
      std::vector<std::size_t> debutsGroupes{l.front()};
      for (std::size_t k = 1; k < l.size(); ++k) {
        // Leads of one group follow one another among the leads of the range.
        if (!suivantes(l[k - 1], l[k])) debutsGroupes.push_back(l[k]);
      }
      std::string m = W("Le numéro ") + numero(c) + W(" sert à ") + std::to_string(couplets_[c].groupes) +
                      W(" couplets séparés dans ") + nomSousCle(s.element) + " (ils commencent aux " +
                      enumererLignes(debutsGroupes) + W(", d'autres couplets s'intercalent entre eux).");
      std::string e = "Number " + numero(c) + " serves " + std::to_string(couplets_[c].groupes) +
                      " separate couplets in " + nomSousCleEn(s.element) + " (they start at " +
                      enumererLignes(debutsGroupes, true) + ", other couplets come between them).";
      ajouter(GenreAnomalie::CoupletEnDouble, s.element, std::move(l), {numero(c)}, std::move(m), std::move(e));
    }
  }

  // True when no lead of the range stands between the lines a < b.
  bool suivantes(std::size_t a, std::size_t b) const {
    const auto it = std::upper_bound(branches_.begin(), branches_.end(), a,
                                     [](std::size_t l, const Branche& x) { return l < x.ligne; });
    return it != branches_.end() && it->ligne == b;
  }

  // Needs at least two leads. The first must point somewhere definite: not empty, not to an
  // unknown couplet and not to an empty name. Every other lead must match it on the kind of
  // target, the couplet reached and the interned name. Names are compared by their read form, so
  // spacing differences still count as the same name.
  void chercherMemesCibles(const SousCleLue& s) {
    for (std::uint32_t c = 0; c < couplets_.size(); ++c) {
      if (debuts_[c + 1] - debuts_[c] < 2) continue;
      const Branche& premiere = branches_[ordre_[debuts_[c]]];
      // Leads that name no name (nom-vide) say nothing of where they end.
      bool meme = premiere.cible != Cible::Vide && (premiere.cible != Cible::Couplet || premiere.vers != Aucun) &&
                  (premiere.cible != Cible::Nom || !textesNoms_[premiere.nom]->empty());
      for (std::uint32_t k = debuts_[c] + 1; k < debuts_[c + 1] && meme; ++k) {
        const Branche& b = branches_[ordre_[k]];
        meme = b.cible == premiere.cible && b.vers == premiere.vers && b.nom == premiere.nom &&
               (b.cible != Cible::SousCle || b.renvoi == premiere.renvoi);
      }
      if (!meme) continue;
      std::string ou;
      std::string ouEn;
      if (premiere.cible == Cible::Couplet) {
        ou = "au couplet " + numero(premiere.vers);
        ouEn = "couplet " + numero(premiere.vers);
      } else if (premiere.cible == Cible::Nom) {
        ou = "au nom " + guillemets(*textesNoms_[premiere.nom]);
        ouEn = "the name " + guillemetsEn(*textesNoms_[premiere.nom]);
      } else {
        ou = W("à la sous-clé ") + std::string(premiere.renvoi);
        ouEn = "the sub-key " + std::string(premiere.renvoi);
      }
      std::vector<std::size_t> l = lignesDuCouplet(c);
      std::string m = "Tous les choix du couplet " + numero(c) + W(" mènent ") + ou + " (" + enumererLignes(l) +
                      W(") : le couplet ne sépare rien.");
      std::string e = "All the leads of couplet " + numero(c) + " lead to " + ouEn + " (" + enumererLignes(l, true) +
                      "): the couplet separates nothing.";
      ajouter(GenreAnomalie::MemeCible, s.element, std::move(l), {numero(c)}, std::move(m), std::move(e));
    }
  }

  // Names are interned, so one number per read form; empty names are left out here.
  void chercherNomsPlusieursFois(const SousCleLue& s) {
    // The leads of each name, in line order (counting sort), for the names reached twice or more.
    const std::size_t n = textesNoms_.size();
    std::vector<std::uint32_t> debuts(n + 1, 0);
    for (const Branche& b : branches_) {
      if (b.cible == Cible::Nom) ++debuts[b.nom + 1];
    }
    for (std::size_t k = 0; k < n; ++k) debuts[k + 1] += debuts[k];
    std::vector<std::uint32_t> par(debuts[n]);
    std::vector<std::uint32_t> place(debuts.begin(), debuts.end() - 1);
    for (std::uint32_t k = 0; k < branches_.size(); ++k) {
      if (branches_[k].cible == Cible::Nom) par[place[branches_[k].nom]++] = k;
    }
    for (std::uint32_t nom = 0; nom < n; ++nom) {
      if (debuts[nom + 1] - debuts[nom] < 2 || textesNoms_[nom]->empty()) continue;
      std::vector<std::size_t> l;
      std::vector<std::string> c;
      for (std::uint32_t k = debuts[nom]; k < debuts[nom + 1]; ++k) {
        l.push_back(branches_[par[k]].ligne);
        c.push_back(numero(branches_[par[k]].couplet));
      }
      std::string m = "Le nom " + guillemets(*textesNoms_[nom]) + W(" est atteint par ") + std::to_string(l.size()) +
                      " branches (" + enumererLignes(l) + ").";
      std::string e = "The name " + guillemetsEn(*textesNoms_[nom]) + " is reached by " + std::to_string(l.size()) +
                      " leads (" + enumererLignes(l, true) + ").";
      ajouter(GenreAnomalie::NomPlusieursFois, s.element, std::move(l), std::move(c), std::move(m), std::move(e));
    }
  }

  // A negative Maxi counts as 0. Only all-digit couplet numbers and couplet renvois are tested.
  // The largest value is kept with the first line that bears it. For example, with Maxi 200 and
  // numbers 250 then 300, the message names 300. A couplet enters the list once per run of its
  // leads.
  void chercherDepassements(const SousCleLue& s) {
    const auto maxi = static_cast<std::uint64_t>(std::max(p_.Maxi, 0));
    std::vector<std::size_t> lignes;
    std::vector<std::uint32_t> couplets;
    std::uint64_t plusGrand = 0;
    std::size_t lignePlusGrand = 0;
    const auto voir = [&](string_view numero, std::size_t ligne) {
      if (!queChiffres(numero)) return false;
      const std::uint64_t v = valeurChiffres(numero);
      if (v <= maxi) return false;
      if (v > plusGrand) {
        plusGrand = v;
        lignePlusGrand = ligne;
      }
      return true;
    };
    for (const Branche& b : branches_) {
      const bool indice = voir(couplets_[b.couplet].numero, b.ligne);
      const bool renvoi = b.cible == Cible::Couplet && voir(b.renvoi, b.ligne);
      if (indice || renvoi) {
        lignes.push_back(b.ligne);
        if (couplets.empty() || couplets.back() != b.couplet) couplets.push_back(b.couplet);
      }
    }
    if (lignes.empty()) return;
    std::vector<std::string> numeros;
    for (const std::uint32_t c : couplets) numeros.push_back(numero(c));
    std::string m = "Dans " + nomSousCle(s.element) + ", la ligne " + std::to_string(lignePlusGrand) +
                    W(" porte le numéro ") + std::to_string(plusGrand) + W(", plus grand que l'indice maximum (") +
                    std::to_string(p_.Maxi) +
                    W(") : c'est le deuxième paramètre de l'ordre « Les renvois » ; "
                      "l'augmenter (9999 au plus) ou corriger le numéro.");
    std::string e = "In " + nomSousCleEn(s.element) + ", line " + std::to_string(lignePlusGrand) +
                    " bears the number " + std::to_string(plusGrand) + ", larger than the maximum indice (" +
                    std::to_string(p_.Maxi) +
                    W("): it is the second parameter of the order “Les renvois”; raise it (9999 at most) or "
                      "correct the number.");
    if (lignes.size() > 1) {
      m += " " + std::to_string(lignes.size()) + W(" lignes dépassent ce maximum.");
      e += " " + std::to_string(lignes.size()) + " lines exceed this maximum.";
    }
    ajouter(GenreAnomalie::DepasseMaxi, s.element, std::move(lignes), std::move(numeros), std::move(m), std::move(e));
  }

  // A lead that ends on a name but names none: the extraction would list it as a bare number.
  void chercherNomsVides(const SousCleLue& s) {
    // The name is empty once blanks are trimmed, so a line such as "3,0 $ text $   " is reported.
    for (const Branche& b : branches_) {
      if (b.cible != Cible::Nom || !textesNoms_[b.nom]->empty()) continue;
      const std::string ligne = std::to_string(b.ligne);
      ajouter(GenreAnomalie::NomVide, s.element, {b.ligne}, {numero(b.couplet)},
              "La ligne " + ligne + " (couplet " + numero(b.couplet) +
                  W(") mène à un nom, mais rien ne suit le second « $ » : le nom manque."),
              "Line " + ligne + " (couplet " + numero(b.couplet) +
                  W(") ends on a name, but nothing follows the second “$”: the name is missing."));
    }
  }

  // Starts at 1 because the main key needs no renvoi. It must run after every range is read, since
  // any range may reach a sub-key. A later heading that repeats an earlier number is never marked
  // reached, so it is always reported.
  void chercherSousClesOrphelines() {
    for (std::size_t i = 1; i < lues_.size(); ++i) {
      if (sousClesAtteintes_[i]) continue;
      const SousCleLue& s = lues_[i];
      ajouter(GenreAnomalie::SousCleOrpheline, i, {s.ligneEntete}, {},
              W("Aucune branche de la clé ne renvoie à ") + nomSousCle(i) + " (ligne " + std::to_string(s.ligneEntete) +
                  W(") : elle ne peut être atteinte qu'en l'ouvrant directement."),
              "No lead of the key leads to " + nomSousCleEn(i) + " (line " + std::to_string(s.ligneEntete) +
                  "): it can only be reached by opening it directly.");
    }
  }

  const Cle& cle_;
  const std::vector<std::string>& sousCles_;
  const ReglagesAnalyse& p_;
  const IndexRenvois& index_;
  std::vector<SousCleLue> lues_;
  std::unordered_map<string_view, std::size_t> numerosEntetes_;  // heading number -> first item
  std::vector<bool> sousClesAtteintes_;
  std::vector<Anomalie> resultat_;
  // The sub-key being read.
  std::vector<Branche> branches_;
  std::vector<Couplet> couplets_;
  std::unordered_map<string_view, std::uint32_t> numerosCouplets_;
  std::unordered_map<std::string, std::uint32_t> noms_;
  std::vector<const std::string*> textesNoms_;
  // Per couplet c, ordre_ holds its leads from debuts_[c] to debuts_[c+1]; arriveesDebuts_ and
  // arrivees_ do the same for the leads that reach it.
  std::vector<std::uint32_t> debuts_;
  std::vector<std::uint32_t> ordre_;
  std::vector<std::uint32_t> arriveesDebuts_;
  std::vector<std::uint32_t> arrivees_;
  std::vector<char> enBoucle_;  // per couplet: it belongs to a loop
};

}  // namespace

// The names are plain ASCII. A value outside the enumeration gives an empty view.
std::string_view nomGenre(GenreAnomalie genre) {
  switch (genre) {
    case GenreAnomalie::Boucle: return "boucle";
    case GenreAnomalie::CoupletUnChoix: return "couplet-un-choix";
    case GenreAnomalie::CoupletPlusieursChoix: return "couplet-plusieurs-choix";
    case GenreAnomalie::RenvoiAbsent: return "renvoi-absent";
    case GenreAnomalie::SousCleAbsente: return "sous-cle-absente";
    case GenreAnomalie::CoupletOrphelin: return "couplet-orphelin";
    case GenreAnomalie::SousCleOrpheline: return "sous-cle-orpheline";
    case GenreAnomalie::CoupletEnDouble: return "couplet-en-double";
    case GenreAnomalie::MemeCible: return "meme-cible";
    case GenreAnomalie::CoupletAtteintPlusieursFois: return "couplet-atteint-plusieurs-fois";
    case GenreAnomalie::NomPlusieursFois: return "nom-plusieurs-fois";
    case GenreAnomalie::DepasseMaxi: return "depasse-maxi";
    case GenreAnomalie::AtteintParLeBas: return "atteint-par-le-bas";
    case GenreAnomalie::NomVide: return "nom-vide";
  }
  return "";
}

std::string_view nomGravite(Gravite gravite) { return gravite == Gravite::Erreur ? "erreur" : "avertissement"; }

// Only the kinds listed here are warnings; any other kind, including one added later, is an error
// by default.
Gravite graviteDe(GenreAnomalie genre) {
  switch (genre) {
    case GenreAnomalie::CoupletPlusieursChoix:
    case GenreAnomalie::SousCleOrpheline:
    case GenreAnomalie::MemeCible:
    case GenreAnomalie::CoupletAtteintPlusieursFois:
    case GenreAnomalie::NomPlusieursFois:
    case GenreAnomalie::AtteintParLeBas: return Gravite::Avertissement;
    default: return Gravite::Erreur;
  }
}

// Returns nothing when there is no sub-key list or when the index does not cover exactly the key's
// lines.
std::vector<Anomalie> ChercherAnomalies(const Cle& cle, const std::vector<std::string>& sousCles,
                                        const ReglagesAnalyse& parametres, const IndexRenvois& index) {
  if (sousCles.empty() || index.nombreLignes() != cle.size()) return {};
  return Recherche(cle, sousCles, parametres, index).lancer();
}

std::vector<Anomalie> ChercherAnomalies(const Extraction& extraction, const ReglagesAnalyse& parametres) {
  if (extraction.sousCles().empty()) return {};
  return ChercherAnomalies(extraction.cle(), extraction.sousCles(), parametres, extraction.index());
}

// Falls back to the French message when the English one is empty.
const std::string& messageDansLaLangue(const Anomalie& anomalie) {
  const bool anglais = traduction::langue() == traduction::Langue::Anglais && !anomalie.messageAnglais.empty();
  return anglais ? anomalie.messageAnglais : anomalie.message;
}

std::size_t compterErreurs(const std::vector<Anomalie>& anomalies) {
  return static_cast<std::size_t>(std::count_if(anomalies.begin(), anomalies.end(),
                                                [](const Anomalie& a) { return a.gravite == Gravite::Erreur; }));
}

// Relies on each anomaly's lines being sorted, as ajouter leaves them. The result holds the
// positions of the matching anomalies in the list.
std::vector<std::size_t> anomaliesDeLaLigne(const std::vector<Anomalie>& anomalies, std::size_t ligne) {
  std::vector<std::size_t> r;
  for (std::size_t k = 0; k < anomalies.size(); ++k) {
    if (std::binary_search(anomalies[k].lignes.begin(), anomalies[k].lignes.end(), ligne)) r.push_back(k);
  }
  return r;
}

}  // namespace arbolys
