/*
 * Turns a toolbar's saved entries into a left-to-right plan of buttons. Each command entry is
 * checked against the command list, and its picture text must be a whole number. The walk runs
 * from the last entry to the first and stops at the first bad entry, so only the entries after it
 * keep their buttons. The result is reversed at the end.
 */
#include "core/toolbar/ConstructionBarre.h"

#include <algorithm>

#include "core/text/Cp1252.h"
#include "core/toolbar/EntierDecimal.h"

namespace arbolys {

namespace {

// The wording is the catalogue pattern "'%1' n'est pas une valeur entière correcte". It is built
// in Windows-1252 through cp1252::W.
std::string messageEntierIncorrect(const std::string& texte) {
  return "'" + texte + cp1252::W("' n'est pas une valeur entière correcte");
}

}  // namespace

PlanBarre ConstruireBoutons(const ReglagesBarre& reglages, const std::vector<LaListe>& commandes) {
  PlanBarre plan;
  // Built from the right: each button goes to the left of the ones made before it.
  for (int i = static_cast<int>(reglages.entrees.size()) - 1; i >= 0; --i) {
    const std::string& entree = reglages.entrees[static_cast<std::size_t>(i)];
    BoutonPrevu b;
    b.genre = genreEntree(entree);
    b.entree = i;
    if (b.genre == GenreEntree::Commande) {
      const std::optional<int> position = positionCommande(entree);
      // A missing or out-of-range position stops the build without a message. Only a bad picture
      // number sets erreur.
      if (!position || *position < 0 || *position >= static_cast<int>(commandes.size())) {
        plan.arrete = true;
        break;
      }
      const LaListe& r = commandes[static_cast<std::size_t>(*position)];
      const std::string image = textePicture(entree);
      const std::optional<int> numero = entierDecimal(image);
      if (!numero) {
        plan.arrete = true;
        plan.erreur = messageEntierIncorrect(image);
        break;
      }
      b.commande = *position;
      b.bulle = bulleBouton(r.label, r.raccourci, r.hint, reglages.raccourci, reglages.aide);
      b.image = *numero;
    }
    plan.boutons.push_back(std::move(b));
  }
  // Buttons were pushed right to left, so reversing them gives the left-to-right order that
  // boutons promises.
  std::reverse(plan.boutons.begin(), plan.boutons.end());
  return plan;
}

}  // namespace arbolys
