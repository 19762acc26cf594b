// Which buttons a customisable toolbar shows for its entries and command list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/toolbar/EntreeBarre.h"
#include "core/toolbar/ListeCommandes.h"
#include "core/toolbar/ReglagesBarre.h"

namespace arbolys {

struct BoutonPrevu {
  GenreEntree genre = GenreEntree::Espace;
  int entree = 0;     // index of the entry it comes from
  int commande = -1;  // index of its record in the command list (command buttons)
  std::string bulle;  // hint (command buttons)
  int image = -1;     // picture number, -1 for none
};

struct PlanBarre {
  std::vector<BoutonPrevu> boutons;  // left to right
  // The build went from the last entry to the first and stopped at an entry naming no command:
  // that entry and every entry before it have no button.
  bool arrete = false;
  // A picture number that is not a whole number also stops the build, with this message.
  std::optional<std::string> erreur;
};

PlanBarre ConstruireBoutons(const ReglagesBarre& reglages, const std::vector<LaListe>& commandes);

}  // namespace arbolys
