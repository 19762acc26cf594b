#include "core/analysis/EntreesSorties.h"

#include <algorithm>
#include <cstdint>

#include "core/text/ErreurEntier.h"
#include "core/analysis/PlageSousCle.h"
#include "core/analysis/TLigneCle.h"

namespace arbolys {

std::string EntreesSorties::indiceCellule(std::string_view ligne) {
  const auto c = ligne.find(',');
  return c == std::string_view::npos ? std::string() : std::string(ligne.substr(0, c));
}

std::string EntreesSorties::renvoiCellule(std::string_view ligne) {
  const auto c = ligne.find(',');
  if (c == std::string_view::npos) return {};
  const auto d = ligne.find(" $", c + 1);
  if (d == std::string_view::npos) return {};
  return std::string(ligne.substr(c + 1, d - c - 1));
}

EntreesSorties EntreesSorties::RemplirEntreesSorties(const Cle& cle, const std::vector<std::string>& sousCles,
                                                     const ReglagesAnalyse& parametres) {
  EntreesSorties t;
  t.remplirColonnes(cle, sousCles, parametres);
  for (auto& colonne : t.colonnes) {
    if (!t.compter(colonne, parametres)) break;
  }
  return t;
}

namespace {

// A value packed as its five-character form (CompleterA5) read big-endian: whole numbers keep
// the byte order of those texts and sort much faster. Names reached ("0") and references to
// sub-keys leave the column, as do empty cells.
// The cells are a few characters long: compared in place rather than searched.
bool egalEn(std::string_view s, std::size_t k, std::string_view x) {
  if (x.size() > s.size() - k) return false;
  for (std::size_t q = 0; q < x.size(); ++q) {
    if (s[k + q] != x[q]) return false;
  }
  return true;
}

bool contient(std::string_view s, std::string_view x) {
  if (x.empty() || x.size() > s.size()) return false;
  for (std::size_t k = 0; k + x.size() <= s.size(); ++k) {
    if (s[k] == x[0] && egalEn(s, k, x)) return true;
  }
  return false;
}

struct Colonne {
  std::vector<std::uint64_t> gardees;

  void ajouter(std::string_view v, std::string_view devient) {
    if (v.empty() || v == "0" || contient(v, devient)) return;
    std::uint64_t cle = 0;
    if (v.size() >= 5) v = v.substr(v.size() - 5);
    for (std::size_t k = v.size(); k < 5; ++k) cle = (cle << 8) | static_cast<unsigned char>('0');
    for (const char c : v) cle = (cle << 8) | static_cast<unsigned char>(c);
    gardees.push_back(cle);
  }

  // Sorted, and written back without their leading zeros (RetirerZeros).
  void vider(ColonneEntreesSorties& colonne) {
    std::sort(gardees.begin(), gardees.end());
    colonne.valeurs.clear();
    colonne.valeurs.reserve(gardees.size());
    for (const std::uint64_t cle : gardees) {
      char v[5];
      for (int k = 4; k >= 0; --k) v[k] = static_cast<char>((cle >> (8 * (4 - k))) & 0xFF);
      std::size_t debut = 0;
      while (debut < 4 && v[debut] == '0') ++debut;
      colonne.valeurs.emplace_back(v + debut, 5 - debut);
    }
    colonne.erreurs.assign(colonne.valeurs.size(), false);
    gardees.clear();
  }
};

}  // namespace

// Each column is sorted as it is filled; the values of more than five characters keep their
// last five.
void EntreesSorties::remplirColonnes(const Cle& cle, const std::vector<std::string>& sousCles,
                                     const ReglagesAnalyse& parametres) {
  colonnes.resize(2 * sousCles.size());
  Colonne liens, renvois;
  for (std::size_t i = 0; i < sousCles.size(); ++i) {
    auto& lien = colonnes[2 * i];
    auto& vers = colonnes[2 * i + 1];
    lien.titre = sousCles[i];
    lien.entete = "Lien";
    vers.entete = "Vers";
    const auto plage = PlageSousCle::deSousCle(sousCles, i, cle.size());
    for (std::size_t k = 0; k < plage.taille(); ++k) {
      const std::string_view ligne = cle[plage.debut + k];
      if (!parametres.Rem.empty() && egalEn(ligne, 0, parametres.Rem)) continue;
      // The cells of indiceCellule and renvoiCellule, without making them.
      const auto c = ligne.find(',');
      if (c != std::string_view::npos) {
        liens.ajouter(ligne.substr(0, c), parametres.Devient);
        // The " $" closing the renvoi is usually a few characters after the comma.
        std::size_t d = c + 1;
        while (d + 1 < ligne.size() && (ligne[d] != ' ' || ligne[d + 1] != '$')) ++d;
        if (d + 1 < ligne.size()) renvois.ajouter(ligne.substr(c + 1, d - c - 1), parametres.Devient);
      }
      nombreLignes = std::max(nombreLignes, k + 6);
    }
    liens.vider(lien);
    renvois.vider(vers);
  }
}

bool EntreesSorties::compter(ColonneEntreesSorties& colonne, const ReglagesAnalyse& parametres) {
  const auto& v = colonne.valeurs;
  std::vector<int> nombres(v.size());
  // Each value is read when its row or the row above is examined; the first that is not a
  // whole number stops the count.
  for (std::size_t r = 0; r < v.size(); ++r) {
    // A number past 32 bits reads clamped, as in the orders: it is then above Maxi.
    const std::optional<int> lu = texte::lireEntierBorne(v[r]);
    if (lu) nombres[r] = *lu;
    else {
      echec = ErreurEntier(v[r]).what();
      std::fill(colonne.erreurs.begin(), colonne.erreurs.end(), false);
      return false;
    }
  }
  int compte = 0;
  for (std::size_t r = 0; r < v.size(); ++r) {
    bool erreur = nombres[r] > parametres.Maxi;
    if (!erreur && r + 1 < v.size()) {
      const bool suivanteComptee = v[r + 1] != "0" && !texte::contient(v[r + 1], parametres.Devient);
      erreur = suivanteComptee && static_cast<long long>(nombres[r + 1]) - nombres[r] > 1;
    }
    colonne.erreurs[r] = erreur;
    if (erreur) ++compte;
  }
  colonne.compte = compte;
  return true;
}

}  // namespace arbolys
