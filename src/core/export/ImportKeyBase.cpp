#include "core/export/ImportKeyBase.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/export/ModeleCle.h"
#include "core/export/TexteImporte.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

bool celluleAFormule(std::string_view cellule) {
  std::size_t i = 0;
  while (i < cellule.size() && cellule[i] == '\'') ++i;
  return i < cellule.size() && std::string_view("=+-@\t\r").find(cellule[i]) != std::string_view::npos;
}

namespace {

// One row of the table: its non-empty fields with their columns (a row of empty columns,
// however many, takes no room).
struct Enregistrement {
  std::size_t ligne = 0;  // 1-based line of the file where it starts
  std::vector<std::pair<std::size_t, std::string>> champs;

  std::string champ(int colonne) const {
    if (colonne < 0) return {};
    for (const auto& [c, v] : champs)
      if (c == static_cast<std::size_t>(colonne)) return v;
    return {};
  }
};

// Fields separated by `sep`, records by CR LF, CR or LF; a field that begins with a double
// quote runs to the closing quote ("" stands for one quote) and may hold separators and breaks.
// False, with `ligneOuverte`, when a quote opens a field and the text ends before it closes.
bool lireEnregistrements(std::string_view t, char sep, std::vector<Enregistrement>& r, std::size_t& ligneOuverte) {
  std::size_t i = 0, ligne = 1;
  while (i < t.size()) {
    Enregistrement e;
    e.ligne = ligne;
    std::size_t colonne = 0;
    bool finEnregistrement = false;
    bool vide = true;
    while (!finEnregistrement) {
      std::string champ;
      if (i < t.size() && t[i] == '"') {
        const std::size_t debut = ligne;
        ++i;
        bool ferme = false;
        while (i < t.size()) {
          const std::size_t fin = t.find_first_of("\"\n", i);
          if (fin == std::string_view::npos) break;
          champ.append(t.substr(i, fin - i));
          i = fin;
          if (t[i] == '\n') {
            ++ligne;
            champ += t[i++];
            continue;
          }
          if (i + 1 < t.size() && t[i + 1] == '"') {
            champ += '"';
            i += 2;
            continue;
          }
          ++i;
          ferme = true;
          break;
        }
        if (!ferme) {
          ligneOuverte = debut;
          return false;
        }
      }
      std::size_t fin = i;
      while (fin < t.size() && t[fin] != sep && t[fin] != '\n' && t[fin] != '\r') ++fin;
      champ.append(t.substr(i, fin - i));
      i = fin;
      if (!rogner(champ).empty()) {
        vide = false;
        e.champs.emplace_back(colonne, std::move(champ));
      }
      ++colonne;
      if (i >= t.size()) {
        finEnregistrement = true;
      } else if (t[i] == sep) {
        ++i;
      } else {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        ++i;
        ++ligne;
        finEnregistrement = true;
      }
    }
    if (!vide) r.push_back(std::move(e));
  }
  return true;
}

std::string minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Digits and "/", as a couplet number of the line form is written.
bool estEtiquette(std::string_view s) {
  if (s.empty()) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

bool queDesChiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Colonnes {
  int sousCle = -1, de = 0, texte = 1, vers = 2, raccourci = 3;
};

// The value of a cell: blanks trimmed, the quote before a formula taken off.
std::string cellule(const Enregistrement& e, int colonne) {
  std::string v = rogner(e.champ(colonne));
  if (!v.empty() && v[0] == '\'' && celluleAFormule(v)) v.erase(0, 1);
  return v;
}

// A text for a key line: no line break; without "$" where a "$" would cut it.
std::string pourLigne(std::string_view champ, bool sansDollar) {
  std::string t(champ);
  if (sansDollar) std::erase(t, '$');
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return rogner(t);
}

// A statement: a tab in it is a spreadsheet's left-over, read as a blank.
std::string enonce(std::string_view champ, bool sansDollar) {
  std::string t = pourLigne(champ, sansDollar);
  std::replace(t.begin(), t.end(), '\t', ' ');
  return t;
}

// The part of a line ending on a name, after the comma.
std::string versNom(const std::string& texte, const std::string& nom) {
  if (texte.empty() && !nom.empty() && nom.find('$') == std::string::npos) return "0 $ " + nom;
  return "0 $ " + texte + " $" + (nom.empty() ? std::string() : " " + nom);
}

// The title of a sub-key from its name in the table: "Clé 3" has none, "Clé 3: T" is T.
std::string titreSousCle(const std::string& nom) {
  const std::string_view cle = "Cl\xC3\xA9 ";
  if (!nom.starts_with(cle)) return nom;
  std::size_t i = cle.size();
  const std::size_t chiffres = i;
  while (i < nom.size() && nom[i] >= '0' && nom[i] <= '9') ++i;
  if (i == chiffres) return nom;
  if (i == nom.size()) return {};
  if (nom.compare(i, 2, ": ") == 0) return nom.substr(i + 2);
  return nom;
}

struct CleLue {
  std::string nom;  // as in the table
  std::vector<const Enregistrement*> lignes;
};

}  // namespace

ImportKeyBase importerKeyBase(std::string_view octets, bool csv, std::string_view devient, std::string_view rem) {
  ImportKeyBase r;
  TexteImporte texte = decoderTexteImporte(octets);
  if (!texte.reussi) {
    r.erreur = std::move(texte.erreur);
    return r;
  }
  std::vector<Enregistrement> enr;
  std::size_t ligneOuverte = 0;
  if (!lireEnregistrements(texte.utf8, csv ? ',' : '\t', enr, ligneOuverte)) {
    r.erreur = cp1252::W("ligne ") + std::to_string(ligneOuverte) +
               cp1252::W(" : un guillemet ouvre un champ et n'est jamais fermé ; rien n'est importé");
    return r;
  }
  std::string().swap(texte.utf8);

  Colonnes col;
  std::size_t premier = 0;
  if (!enr.empty()) {
    const Enregistrement& e0 = enr[0];
    const auto trouver = [&](std::initializer_list<const char*> noms) {
      for (const auto& [c, v] : e0.champs)
        for (const char* n : noms)
          if (minuscules(rogner(v)) == n) return static_cast<int>(c);
      return -1;
    };
    if (trouver({"from"}) >= 0) {
      col.sousCle = trouver({"subkey", "sub-key", "key"});
      col.de = trouver({"from"});
      col.texte = trouver({"statement", "lead", "text"});
      col.vers = trouver({"to", "item"});
      col.raccourci = trouver({"shortcut"});
      if (col.texte < 0 || col.vers < 0) {
        r.erreur = cp1252::W("en-tête sans colonne « statement » ou « to »");
        return r;
      }
      premier = 1;
    } else if (!e0.champs.empty() && e0.champs.back().first >= 3 && !estEtiquette(cellule(e0, 0))) {
      col = Colonnes{0, 1, 2, 3, -1};
    }
  }

  // Keys in order: the main key (empty "subkey") first, then the others as they appear.
  std::vector<CleLue> cles;
  std::unordered_map<std::string, std::size_t> indexCles;
  for (std::size_t k = premier; k < enr.size(); ++k) {
    const Enregistrement& e = enr[k];
    if (cellule(e, col.de).empty()) {
      r.erreur =
          cp1252::W("ligne ") + std::to_string(e.ligne) + cp1252::W(" : pas de numéro de couplet (colonne « from »)");
      return r;
    }
    const std::string nom = cellule(e, col.sousCle);
    auto [it, nouveau] = indexCles.try_emplace(nom, cles.size());
    if (nouveau) cles.push_back({nom, {}});
    cles[it->second].lignes.push_back(&e);
  }
  if (cles.empty()) {
    r.erreur = cp1252::W("le tableau ne contient aucune ligne de clé");
    return r;
  }
  const auto principale = indexCles.find("");
  const bool avecPrincipale = principale != indexCles.end();
  if (avecPrincipale && principale->second != 0)
    std::rotate(cles.begin(), cles.begin() + static_cast<long>(principale->second),
                cles.begin() + static_cast<long>(principale->second) + 1);
  // Sub-keys are numbered from 2, the main key being the first.
  const std::size_t decalage = avecPrincipale ? 1 : 2;
  std::unordered_map<std::string, std::size_t> numeroSousCle;  // key name -> its number
  for (std::size_t k = avecPrincipale ? 1 : 0; k < cles.size(); ++k) numeroSousCle[cles[k].nom] = k + decalage;

  const std::string remUtf8 = cp1252::versUtf8(rem);
  const std::string marqueUtf8 = cp1252::versUtf8(devient);
  const auto ajouter = [&](const std::string& ligneUtf8) { r.cle.push_back(versLigneCle(ligneUtf8, r.remplaces)); };
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const CleLue& c = cles[k];
    if (k > 0 || !avecPrincipale) {
      const std::string titre = pourLigne(titreSousCle(c.nom), false);
      ajouter(marqueUtf8 + std::to_string(k + decalage) + ",0 $" + (titre.empty() ? std::string() : " " + titre));
    }
    // Couplet labels: kept when all are written as the line form writes them, else numbered
    // in order of appearance.
    std::vector<std::string> etiquettes;
    std::unordered_map<std::string, std::string> numeros;
    bool gardees = true;
    for (const Enregistrement* e : c.lignes) {
      const std::string de = cellule(*e, col.de);
      if (numeros.try_emplace(de).second) etiquettes.push_back(de);
      gardees = gardees && estEtiquette(de);
    }
    for (std::size_t i = 0; i < etiquettes.size(); ++i)
      numeros[etiquettes[i]] = gardees ? normaliserNumero(etiquettes[i]) : std::to_string(i + 1);
    for (const auto& [etiquette, numero] : numeros)
      if (queDesChiffres(numero) && numero.size() < 10)
        r.plusGrandNumero = std::max(r.plusGrandNumero, std::stoi(numero));

    for (const Enregistrement* e : c.lignes) {
      const std::string brut = rogner(e->champ(col.vers));
      const std::string vers = cellule(*e, col.vers);
      std::string raccourci = cellule(*e, col.raccourci);
      std::string ligne = numeros[cellule(*e, col.de)] + ",";
      const auto couplet = numeros.find(vers);
      const auto sousCle = numeroSousCle.find(vers);
      const bool marqueSeule = !marqueUtf8.empty() && vers.starts_with(marqueUtf8) &&
                               queDesChiffres(std::string_view(vers).substr(marqueUtf8.size()));
      if (!brut.empty() && brut[0] == '\'') {
        std::string nom = pourLigne(std::string_view(brut).substr(1), false);
        const std::string t = enonce(cellule(*e, col.texte), true);
        ligne += versNom(t, nom);
      } else if (vers.empty()) {
        ligne += " $ " + enonce(cellule(*e, col.texte), false);
      } else if (couplet != numeros.end()) {
        ligne += couplet->second + " $ " + enonce(cellule(*e, col.texte), false);
      } else if (sousCle != numeroSousCle.end()) {
        ligne += marqueUtf8 + std::to_string(sousCle->second) + " $ " + enonce(cellule(*e, col.texte), false);
      } else if (marqueSeule) {
        ligne += vers + " $ " + enonce(cellule(*e, col.texte), false);
      } else if (gardees && estEtiquette(vers)) {
        if (queDesChiffres(normaliserNumero(vers)) && normaliserNumero(vers).size() < 10)
          r.plusGrandNumero = std::max(r.plusGrandNumero, std::stoi(normaliserNumero(vers)));
        ligne += normaliserNumero(vers) + " $ " + enonce(cellule(*e, col.texte), false);  // missing couplet
      } else {
        std::string nom = vers;
        const std::size_t accolade = nom.rfind('{');
        if (nom.back() == '}' && accolade != std::string::npos && accolade > 0) {
          if (raccourci.empty())
            raccourci = rogner(std::string_view(nom).substr(accolade + 1, nom.size() - accolade - 2));
          nom = rogner(std::string_view(nom).substr(0, accolade));
        }
        nom = pourLigne(nom, false);
        const std::string t = enonce(cellule(*e, col.texte), true);
        ligne += versNom(t, nom);
      }
      if (!raccourci.empty()) ajouter(remUtf8 + std::string(PrefixeRaccourci) + pourLigne(raccourci, false));
      ajouter(ligne);
    }
  }
  r.reussi = true;
  return r;
}

}  // namespace arbolys::exportation
