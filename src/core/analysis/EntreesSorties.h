// The table of entries and exits: for the main key and every sub-key, the couplet numbers its
// lines carry (column "Lien", the indices) and the ones they lead to (column "Vers", the
// renvois), each sorted, with the count of errors: values above `Maxi`, and jumps of more than
// one between neighbouring values (a couplet missing, or one that no line leads to).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/text/Texte.h"

namespace arbolys {

struct ColonneEntreesSorties {
  std::string titre;   // row 0: the sub-key's item over its "Lien" column, empty over "Vers"
  std::string entete;  // row 1: "Lien" or "Vers"
  // Row 2: the error count; nothing when a value that is not a whole number stopped the
  // counting at or before this column.
  std::optional<int> compte;
  std::vector<std::string> valeurs;  // rows 3 and below, sorted, without leading zeros
  std::vector<bool> erreurs;         // per value: painted as an error (it adds 1 to the count)

  // A value "0" (written with several zeros in the key) is shown as "Terminé".
  static bool estTermine(std::string_view valeur) { return valeur == "0"; }
};

class EntreesSorties {
 public:
  // Fills the table for the items of the sub-keys list. The syntax check is the caller's: the
  // extraction runs it before.
  static EntreesSorties RemplirEntreesSorties(const Cle& cle, const std::vector<std::string>& sousCles,
                                              const ReglagesAnalyse& parametres);

  std::vector<ColonneEntreesSorties> colonnes;  // two per item: 2i "Lien", 2i+1 "Vers"
  // The rows the grid needs (at least 5, two empty rows below the last written): a grid keeps
  // the larger of this and its previous row count.
  std::size_t nombreLignes = 5;
  // "'%s' n'est pas une valeur entière correcte" when a value stopped the counting; the rest of
  // the extraction does not run then.
  std::optional<std::string> echec;

  // The two cells a line writes: its indice (before its first ",") and its renvoi (from that
  // "," to the first " $" after it; nothing when either is missing).
  static std::string indiceCellule(std::string_view ligne);
  static std::string renvoiCellule(std::string_view ligne);

 private:
  // Fills and sorts every column.
  void remplirColonnes(const Cle& cle, const std::vector<std::string>& sousCles, const ReglagesAnalyse& parametres);
  // False (with `echec`) when a value is not a whole number.
  bool compter(ColonneEntreesSorties& colonne, const ReglagesAnalyse& parametres);
};

}  // namespace arbolys
