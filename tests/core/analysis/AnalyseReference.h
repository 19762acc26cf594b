// The analysis of the transformed key done the slow, literal way: every name searches its path
// line by line upward, every couplet number scans the whole range, every node searches its
// parent from the start of the range, and the table is a grid of cells. The indexed analysis
// of the engine must give exactly these results.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/ErreurEntier.h"
#include "core/actions/TParametresActions.h"
#include "core/analysis/TLigneCle.h"
#include "core/text/Cp1252.h"
#include "core/text/Texte.h"

namespace arbolys::reference {

// Reads the number before the first ']' of a list entry, e.g. 12 from '12] SOUS CLE : ...';
// std::stoll throws if the entry does not start with digits.
inline long long numero(const std::string& element) {
  return std::stoll(texte::copie(element, 1, static_cast<long long>(texte::pos("]", element)) - 1));
}

// The couplet number of a line as TLigneCle splits it; arbre compares it with the renvoi written
// after another line's comma to find a parent.
inline std::string indice(const std::string& ligne) { return TLigneCle::decouper(ligne).indice; }

// lesfins lists each name and sub-key header as 'line] text', sousCles each sub-key start, erreurs
// counts entries marked ' --> ERREUR ', and determination holds the lines of the last chain
// walked.
struct Listes {
  std::vector<std::string> lesfins;
  std::vector<std::string> sousCles;
  int erreurs = 0;
  std::vector<std::size_t> determination;
};

// Turns a sub-key header into its label: drop the Devient prefix, put ' /' before ',0 $', then
// delete ',0 $'; 'CS2,0 $ T' becomes '2,0 $ T', then '2 /,0 $ T', then '2 / T'.
inline std::string formeCourte(const std::string& ligne, const std::string& devient) {
  std::string s = ligne;
  texte::supprimer(s, 1, static_cast<long long>(devient.size()));
  const auto p = static_cast<long long>(texte::pos(",0 $", s));
  texte::inserer(s, p, " /");
  texte::supprimer(s, static_cast<long long>(texte::pos(",0 $", s)), 4);
  return s;
}

// Walks from entry p up to the top of its chain, collecting in chrono every line from the chain's
// first line down to p's own line.
inline void chercherChronologie(const Cle& cle, Listes& l, std::size_t p, const std::string& devient) {
  (void)devient;
  // bas is the header line of the nearest sub-key entry at or above p, or 0 in the main key, so
  // the upward scans never pass above the entry's sub-key.
  long long bas = 0;
  for (long long q = static_cast<long long>(p); q >= 0; --q) {
    if (texte::contient(l.lesfins[static_cast<std::size_t>(q)], "] SOUS CLE : ")) {
      bas = numero(l.lesfins[static_cast<std::size_t>(q)]);
      break;
    }
  }
  long long c = numero(l.lesfins[p]);
  std::vector<std::size_t> chrono{static_cast<std::size_t>(c)};
  std::string motif = "," + indice(cle[static_cast<std::size_t>(c)]) + " $";
  for (;;) {
    long long e = -1;
    for (long long k = c; k >= bas; --k) {
      if (texte::contient(cle[static_cast<std::size_t>(k)], motif)) {
        e = k;
        break;
      }
    }
    if (e < 0 || e == c) break;
    chrono.insert(chrono.begin(), static_cast<std::size_t>(e));
    c = e;
    if (indice(cle[static_cast<std::size_t>(e)]) == "0") break;
    motif = "," + indice(cle[static_cast<std::size_t>(e)]) + " $";
  }
  std::string& element = l.lesfins[p];
  // A chain whose first line holds no '1,' gets ' --> ERREUR ' inserted after the entry's ']' and
  // is counted; an entry already marked is not counted again, which matters when the walk is rerun
  // for one entry, and header entries are never marked.
  if (!texte::contient(cle[chrono.front()], "1,") && !texte::contient(element, "--> ERREUR")) {
    if (!texte::contient(element, "] SOUS CLE : ")) {
      texte::inserer(element, static_cast<long long>(texte::pos("]", element)) + 1, " --> ERREUR ");
      ++l.erreurs;
    }
  }
  // Only the last walk is kept, so after extraire determination is the chain of the last entry.
  l.determination = chrono;
}

inline Listes extraire(const Cle& cle, const TParametresActions& p) {
  Listes l;
  // Entry 0 stands for the main key; the header entries that follow let plage find each sub-key's
  // range.
  l.sousCles.push_back(cp1252::W("0] Début de la clé"));
  for (std::size_t n = 0; n < cle.size(); ++n) {
    const std::string& ligne = cle[n];
    if (texte::commencePar(ligne, p.Devient)) {
      l.lesfins.push_back(std::to_string(n) + "] SOUS CLE : " + formeCourte(ligne, p.Devient));
      l.sousCles.push_back(std::to_string(n) + "] " + formeCourte(ligne, p.Devient));
    } else if (texte::contient(ligne, ",0 $ ") && !texte::contient(ligne, p.Devient)) {
      std::string reste = ligne;
      texte::supprimer(reste, 1, static_cast<long long>(texte::pos("$", reste)));
      std::string nom = reste;
      if (texte::contient(reste, "$"))
        nom = texte::finDepuis(reste, static_cast<long long>(texte::pos("$", reste)) + 1);
      l.lesfins.push_back(std::to_string(n) + "] " + nom);
    }
  }
  l.erreurs = 0;
  for (std::size_t q = 0; q < l.lesfins.size(); ++q) chercherChronologie(cle, l, q, p.Devient);
  return l;
}

struct Plage {
  std::size_t debut, fin;
};

inline Plage plage(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t i) {
  const auto n = static_cast<std::size_t>(numero(sousCles[i]));
  const std::size_t debut = n > 0 ? n + 1 : 0;
  const std::size_t fin = i + 1 < sousCles.size() ? static_cast<std::size_t>(numero(sousCles[i + 1])) : cle.size();
  return {debut, fin};
}

struct Noeud {
  std::string texte;
  std::size_t ligne;
  // image is 2 for a lead ending on a name (',0 $'), 1 for a lead where the comma is followed by
  // Devient (when Devient is not empty), overriding 2, and 0 otherwise.
  int image;
  std::vector<std::size_t> enfants;
};

struct Arbre {
  std::vector<std::size_t> extrait;
  std::optional<std::string> libelle;
  std::optional<std::string> message;
  int commentaires = 0;
  std::vector<Noeud> noeuds;
  std::vector<std::size_t> racines;
};

// Builds a sub-key's tree in two passes. The first puts every numbered, non-comment line of the
// range into the extract and stops with the integer error's message at the first unreadable
// couplet number; a largest number above Maxi gives the Maxi message and no nodes. The second
// takes couplet numbers 1, 2, ... in turn and makes a node for each line bearing that number.
inline Arbre arbre(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t element,
                   const TParametresActions& p, bool titreComplet) {
  Arbre a;
  const Plage pl = plage(cle, sousCles, element);
  long long plusGrand = -1;
  for (std::size_t i = pl.debut; i < pl.fin; ++i) {
    const std::string& ligne = cle[i];
    if (!ligne.empty() && !texte::commencePar(ligne, p.Rem) && texte::estChiffre(ligne[0])) {
      int v = 0;
      if (!texte::lireEntier(indice(ligne), v)) {
        a.message = ErreurEntier(indice(ligne)).what();
        return a;
      }
      if (v > plusGrand) plusGrand = v;
      a.libelle = cp1252::W("Extrait de la clé : ") + sousCles[element];
      a.extrait.push_back(i);
    }
  }
  if (p.Maxi < plusGrand) {
    a.message = cp1252::W("Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé");
    return a;
  }
  if (plusGrand <= 0) return a;
  std::vector<long long> table(cle.size(), -1);
  for (long long j = 1; j <= plusGrand; ++j) {
    for (std::size_t i = pl.debut; i < pl.fin; ++i) {
      const std::string& ligne = cle[i];
      if (texte::commencePar(ligne, p.Rem)) {
        if (j == 1) ++a.commentaires;
        continue;
      }
      const std::string s = indice(ligne);
      if (s != std::to_string(j)) continue;
      Noeud n{titreComplet ? ligne : s, i, 0, {}};
      if (texte::contient(ligne, ",0 $")) n.image = 2;
      if (texte::contient(ligne, "," + p.Devient) && !p.Devient.empty()) n.image = 1;
      const std::size_t k = a.noeuds.size();
      a.noeuds.push_back(n);
      long long parent = -1;
      if (j > 1) {
        // The parent is the node of the first line in the range whose renvoi is this couplet; that
        // node exists only when its couplet number is lower, since numbers are taken in increasing
        // order, otherwise table still holds -1 and the node becomes a root.
        for (std::size_t q = pl.debut; q < pl.fin; ++q) {
          if (texte::contient(cle[q], "," + s + " $")) {
            parent = table[q];
            break;
          }
        }
      }
      if (parent >= 0) {
        auto& enfants = a.noeuds[static_cast<std::size_t>(parent)].enfants;
        // Inserting at the front lists children and roots in reverse line order, which the
        // engine's trees must reproduce.
        enfants.insert(enfants.begin(), k);
      } else {
        a.racines.insert(a.racines.begin(), k);
      }
      table[i] = static_cast<long long>(k);
    }
  }
  return a;
}

// The grid of the table, cell by cell, with the count of each column and its painted cells.
struct Tableau {
  std::vector<std::vector<std::string>> cellules;  // [colonne][ligne], rows 0 and up
  std::vector<std::optional<int>> comptes;
  std::vector<std::vector<bool>> rouges;  // [colonne][ligne - 3]
  // Rows 0 and 1 hold title and header and row 2 stays blank; values start at row 3, and the grid
  // never has fewer than five rows.
  std::size_t lignes = 5;
  std::optional<std::string> echec;
};

inline int valeur(const std::string& t) {
  int v = 0;
  if (!texte::lireEntier(t, v)) throw ErreurEntier(t);
  return v;
}

// Builds two columns per sub-key: the left ('Lien') gets the couplet number of each non-comment
// line, the right ('Vers') its renvoi, at row 3 + k for the range's k-th line.
inline Tableau tableau(const Cle& cle, const std::vector<std::string>& sousCles, const TParametresActions& p) {
  Tableau t;
  const std::size_t colonnes = 2 * sousCles.size();
  t.cellules.assign(colonnes, std::vector<std::string>(t.lignes));
  const auto ecrire = [&](std::size_t col, std::size_t ligne, const std::string& v) {
    // Every column grows together, keeping two spare rows past the last one written.
    if (t.lignes < ligne + 3) {
      t.lignes = ligne + 3;
      for (auto& c : t.cellules) c.resize(t.lignes);
    }
    t.cellules[col][ligne] = v;
  };
  for (std::size_t i = 0; i < sousCles.size(); ++i) {
    t.cellules[2 * i][0] = sousCles[i];
    t.cellules[2 * i][1] = "Lien";
    t.cellules[2 * i + 1][1] = "Vers";
    const Plage pl = plage(cle, sousCles, i);
    for (std::size_t k = 0; pl.debut + k < pl.fin; ++k) {
      const std::string& ligne = cle[pl.debut + k];
      if (texte::commencePar(ligne, p.Rem)) continue;
      // For '1,2 $ a', c points at the comma and d at ' $', giving '1' in the left column and '2'
      // in the right; with no ' $' after the comma the renvoi stays empty.
      const long long c = static_cast<long long>(texte::pos(",", ligne));
      std::string renvoi;
      if (c > 0) {
        const long long d = static_cast<long long>(texte::posDepuis(" $", ligne, static_cast<std::size_t>(c) + 1));
        if (d > 0) renvoi = texte::copie(ligne, c + 1, d - c - 1);
      }
      ecrire(2 * i, 3 + k, texte::copie(ligne, 1, c - 1));
      ecrire(2 * i + 1, 3 + k, renvoi);
    }
  }
  // Each column keeps only non-empty values that are not '0' and do not contain Devient, sorts
  // them as strings after CompleterA5, and writes them back from row 3 through RetirerZeros,
  // leaving the other rows blank.
  for (auto& col : t.cellules) {
    std::vector<std::string> v;
    for (std::size_t r = 3; r < col.size(); ++r) {
      if (!col[r].empty() && col[r] != "0" && !texte::contient(col[r], p.Devient)) v.push_back(CompleterA5(col[r]));
    }
    std::sort(v.begin(), v.end());
    for (std::size_t r = 3; r < col.size(); ++r) col[r].clear();
    for (std::size_t k = 0; k < v.size(); ++k) col[3 + k] = RetirerZeros(v[k]);
  }
  t.comptes.assign(colonnes, std::nullopt);
  t.rouges.assign(colonnes, std::vector<bool>(t.lignes - 3, false));
  const auto cellule = [&](std::size_t col, std::size_t r) -> std::string {
    return r < t.lignes ? t.cellules[col][r] : std::string();
  };
  // A cell that is not an integer throws ErreurEntier; its message goes into echec, and the
  // columns from the failing one on keep no count.
  try {
    for (std::size_t col = 0; col < colonnes; ++col) {
      int compte = 0;
      for (std::size_t r = 3; r < t.lignes; ++r) {
        const std::string ici = cellule(col, r);
        const std::string dessous = cellule(col, r + 1);
        // A value above Maxi counts once; otherwise a jump of more than 1 to the value below
        // counts, so a column holding 1, 2, 4 with Maxi 99 gets a count of 1.
        if (!ici.empty() && valeur(ici) > p.Maxi) {
          ++compte;
          continue;
        }
        if (!dessous.empty() && dessous != "0" && !texte::contient(dessous, p.Devient) &&
            valeur(dessous) - valeur(ici) > 1)
          ++compte;
      }
      t.comptes[col] = compte;
    }
  } catch (const ErreurEntier& e) {
    t.echec = e.what();
  }
  // The painting rule, independent of the count: a cell is red when it exceeds Maxi, or when
  // the cell below counts and lies more than 1 above it (or this cell exceeds Maxi).
  for (std::size_t col = 0; col < colonnes; ++col) {
    // Columns without a count, those at or after a failed one, get no red flags.
    if (!t.comptes[col]) continue;
    for (std::size_t r = 3; r < t.lignes; ++r) {
      const std::string ici = cellule(col, r);
      const std::string dessous = cellule(col, r + 1);
      bool rouge = false;
      if (ici != "0" && !ici.empty() && valeur(ici) > p.Maxi) rouge = true;
      if (!dessous.empty() && dessous != "0" && !texte::contient(dessous, p.Devient) &&
          (valeur(dessous) - valeur(ici) > 1 || valeur(ici) > p.Maxi))
        rouge = true;
      t.rouges[col][r - 3] = rouge;
    }
  }
  return t;
}

}  // namespace arbolys::reference
