#include "core/export/ImportKeyBase.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/export/ModeleCle.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

struct Enregistrement {
  std::size_t ligne = 0;  // 1-based line of the file where it starts
  std::vector<std::string> champs;
};

// Fields separated by `sep`, records by CR LF, CR or LF; a field that begins with a double
// quote runs to the closing quote ("" stands for one quote) and may hold separators and breaks.
std::vector<Enregistrement> lireEnregistrements(std::string_view t, char sep) {
  std::vector<Enregistrement> r;
  std::size_t i = 0, ligne = 1;
  while (i < t.size()) {
    Enregistrement e;
    e.ligne = ligne;
    bool finEnregistrement = false;
    while (!finEnregistrement) {
      std::string champ;
      if (i < t.size() && t[i] == '"') {
        ++i;
        while (i < t.size()) {
          if (t[i] == '"') {
            if (i + 1 < t.size() && t[i + 1] == '"') {
              champ += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (t[i] == '\n') ++ligne;
          champ += t[i++];
        }
      }
      while (i < t.size() && t[i] != sep && t[i] != '\n' && t[i] != '\r') champ += t[i++];
      e.champs.push_back(std::move(champ));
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
    const bool vide =
        std::all_of(e.champs.begin(), e.champs.end(), [](const std::string& c) { return rogner(c).empty(); });
    if (!vide) r.push_back(std::move(e));
  }
  return r;
}

std::string minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool queDesChiffres(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (!texte::estChiffre(c)) return false;
  return true;
}

struct Colonnes {
  int sousCle = -1, de = 0, texte = 1, vers = 2;
};

// A text for a key line: no "$" (it would cut the line), no tab or line break.
std::string pourLigne(std::string_view champ) {
  std::string t(champ);
  std::erase(t, '$');
  for (char& c : t)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return rogner(t);
}

struct CleLue {
  std::string nom;  // as in the table
  std::vector<const Enregistrement*> lignes;
};

}  // namespace

ImportKeyBase importerKeyBase(const Cle& lignes, bool csv, std::string_view devient) {
  ImportKeyBase r;
  std::string contenu;
  for (const auto& l : lignes) {
    contenu += l;
    contenu += '\n';
  }
  if (contenu.starts_with("\xEF\xBB\xBF")) contenu.erase(0, 3);  // a byte order mark read as Windows-1252

  std::vector<Enregistrement> enr = lireEnregistrements(contenu, csv ? ',' : '\t');
  Colonnes col;
  std::size_t premier = 0;
  if (!enr.empty()) {
    std::vector<std::string> entetes;
    for (const auto& c : enr[0].champs) entetes.push_back(minuscules(rogner(c)));
    const auto trouver = [&](std::initializer_list<const char*> noms) {
      for (std::size_t i = 0; i < entetes.size(); ++i)
        for (const char* n : noms)
          if (entetes[i] == n) return static_cast<int>(i);
      return -1;
    };
    if (trouver({"from"}) >= 0) {
      col.sousCle = trouver({"subkey", "sub-key", "key"});
      col.de = trouver({"from"});
      col.texte = trouver({"statement", "lead", "text"});
      col.vers = trouver({"to", "item"});
      if (col.texte < 0 || col.vers < 0) {
        r.erreur = cp1252::W("en-tête sans colonne « statement » ou « to »");
        return r;
      }
      premier = 1;
    } else if (enr[0].champs.size() >= 4) {
      col = Colonnes{0, 1, 2, 3};
    }
  }
  const auto valeur = [](const Enregistrement& e, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < e.champs.size() ? rogner(e.champs[static_cast<std::size_t>(i)])
                                                                   : std::string();
  };

  // Keys in order: the main key (empty "subkey") first, then the others as they appear.
  std::vector<CleLue> cles;
  std::unordered_map<std::string, std::size_t> indexCles;
  for (std::size_t k = premier; k < enr.size(); ++k) {
    const Enregistrement& e = enr[k];
    if (valeur(e, col.de).empty()) {
      r.erreur =
          cp1252::W("ligne ") + std::to_string(e.ligne) + cp1252::W(" : pas de numéro de couplet (colonne « from »)");
      return r;
    }
    const std::string nom = valeur(e, col.sousCle);
    auto [it, nouveau] = indexCles.try_emplace(nom, cles.size());
    if (nouveau) cles.push_back({nom, {}});
    cles[it->second].lignes.push_back(&e);
  }
  if (cles.empty()) {
    r.erreur = cp1252::W("le tableau ne contient aucune ligne de clé");
    return r;
  }
  const auto principale = indexCles.find("");
  if (principale != indexCles.end() && principale->second != 0)
    std::rotate(cles.begin(), cles.begin() + static_cast<long>(principale->second),
                cles.begin() + static_cast<long>(principale->second) + 1);
  std::unordered_map<std::string, std::size_t> numeroSousCle;  // key name -> its number
  for (std::size_t k = 1; k < cles.size(); ++k) numeroSousCle[cles[k].nom] = k + 1;

  const std::string marque(devient);
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const CleLue& c = cles[k];
    if (k > 0) r.cle.push_back(marque + std::to_string(k + 1) + ",0 $ " + pourLigne(c.nom));
    // Couplet labels: kept when all are whole numbers, else numbered in order of appearance.
    std::vector<std::string> etiquettes;
    std::unordered_map<std::string, std::string> numeros;
    bool numeriques = true;
    for (const Enregistrement* e : c.lignes) {
      const std::string de = valeur(*e, col.de);
      if (numeros.try_emplace(de).second) etiquettes.push_back(de);
      numeriques = numeriques && queDesChiffres(de);
    }
    for (std::size_t i = 0; i < etiquettes.size(); ++i)
      numeros[etiquettes[i]] = numeriques ? normaliserNumero(etiquettes[i]) : std::to_string(i + 1);
    for (const Enregistrement* e : c.lignes) {
      const std::string vers = valeur(*e, col.vers);
      const std::string texte = pourLigne(valeur(*e, col.texte));
      std::string ligne = numeros[valeur(*e, col.de)] + ",";
      const auto couplet = numeros.find(vers);
      const auto sousCle = numeroSousCle.find(vers);
      if (couplet != numeros.end()) {
        ligne += couplet->second + " $ " + texte;
      } else if (!vers.empty() && sousCle != numeroSousCle.end()) {
        ligne += marque + std::to_string(sousCle->second) + " $ " + texte;
      } else if (vers.empty()) {
        ligne += " $ " + texte;
      } else if (numeriques && queDesChiffres(vers)) {
        ligne += normaliserNumero(vers) + " $ " + texte;  // a couplet that the table lacks
      } else {
        const std::string nom = pourLigne(vers);
        ligne += texte.empty() ? "0 $ " + nom : "0 $ " + texte + " $ " + nom;
      }
      r.cle.push_back(std::move(ligne));
    }
  }
  r.reussi = true;
  return r;
}

}  // namespace arbolys::exportation
