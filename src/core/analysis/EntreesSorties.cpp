#include "analysis/EntreesSorties.h"

#include <algorithm>
#include <cstdint>

#include "actions/ErreurEntier.h"
#include "analysis/PlageSousCle.h"
#include "analysis/TLigneCle.h"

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
                                                     const TParametresActions& parametres) {
  EntreesSorties t;
  t.remplirColonnes(cle, sousCles, parametres);
  for (auto& colonne : t.colonnes) trier(colonne, parametres.Devient);
  for (auto& colonne : t.colonnes) {
    if (!t.compter(colonne, parametres)) break;
  }
  return t;
}

void EntreesSorties::remplirColonnes(const Cle& cle, const std::vector<std::string>& sousCles,
                                     const TParametresActions& parametres) {
  colonnes.resize(2 * sousCles.size());
  for (std::size_t i = 0; i < sousCles.size(); ++i) {
    auto& lien = colonnes[2 * i];
    auto& vers = colonnes[2 * i + 1];
    lien.titre = sousCles[i];
    lien.entete = "Lien";
    vers.entete = "Vers";
    const auto plage = PlageSousCle::deSousCle(sousCles, i, cle.size());
    for (std::size_t k = 0; k < plage.taille(); ++k) {
      const std::string& ligne = cle[plage.debut + k];
      if (texte::commencePar(ligne, parametres.Rem)) continue;
      lien.valeurs.push_back(indiceCellule(ligne));
      vers.valeurs.push_back(renvoiCellule(ligne));
      nombreLignes = std::max(nombreLignes, k + 6);
    }
  }
}

// Names reached ("0") and references to sub-keys leave the column; the rest is sorted as
// five-character texts, so values of more than five characters keep their last five.
void EntreesSorties::trier(ColonneEntreesSorties& colonne, std::string_view devient) {
  // A five-character text packed big-endian into a whole number keeps the byte order of texts,
  // and sorts much faster than the texts themselves.
  std::vector<std::uint64_t> gardees;
  gardees.reserve(colonne.valeurs.size());
  for (const auto& v : colonne.valeurs) {
    if (v.empty() || v == "0" || texte::contient(v, devient)) continue;
    std::uint64_t cle = 0;
    for (const char c : CompleterA5(v)) cle = (cle << 8) | static_cast<unsigned char>(c);
    gardees.push_back(cle);
  }
  std::sort(gardees.begin(), gardees.end());
  colonne.valeurs.clear();
  for (const std::uint64_t cle : gardees) {
    std::string v(5, '0');
    for (int k = 4; k >= 0; --k) v[static_cast<std::size_t>(k)] = static_cast<char>((cle >> (8 * (4 - k))) & 0xFF);
    colonne.valeurs.push_back(RetirerZeros(v));
  }
  colonne.erreurs.assign(colonne.valeurs.size(), false);
}

bool EntreesSorties::compter(ColonneEntreesSorties& colonne, const TParametresActions& parametres) {
  const auto& v = colonne.valeurs;
  std::vector<int> nombres(v.size());
  // Each value is read when its row or the row above is examined; the first that is not a
  // whole number stops the count.
  for (std::size_t r = 0; r < v.size(); ++r) {
    if (!texte::lireEntier(v[r], nombres[r])) {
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
