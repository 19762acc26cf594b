// The run ("Lancer"): copy the source key into the transformed key without its "$"
// characters, apply every order, look for lines whose renvoi equals their indice, then check
// the syntax. The window around it (progress panel, hidden view, extraction window) belongs
// to the desktop program; everything the run changes or decides is here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/actions/EtatActions.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/report/Questions.h"
#include "core/report/Rapport.h"
#include "core/text/Texte.h"

namespace arbolys {

struct ResultatLancement {
  // False when an order could not be parsed, or could not finish (a line would pass
  // LongueurLigneMaximum, memory ran out: the key is then as it was before that order): the
  // run stopped at that order, and the renvoi check and the syntax check did not run.
  bool termine = true;
  std::size_t ordreEnErreur = 0;
  std::string erreur;  // the message, Windows-1252
  // The syntax check's bad lines (only when `termine`).
  std::vector<LigneErronee> erreursSyntaxe;
  bool syntaxeCorrecte() const { return termine && erreursSyntaxe.empty(); }
};

class Lancement {
 public:
  Lancement(EtatActions& actions, Rapport& rapport, Questions& questions)
      : actions_(actions), rapport_(rapport), questions_(questions) {}

  // The whole run: `final` is rebuilt from `source` through `ordres`.
  ResultatLancement lancer(const Cle& source, const std::vector<std::string>& ordres, Cle& final);
  // The same run from a key the caller no longer needs: its lines are moved, not copied, and
  // its memory is released once they are in `final` (`source` is left empty).
  ResultatLancement lancer(Cle&& source, const std::vector<std::string>& ordres, Cle& final);

  // The pieces of the run, in their order, for callers that need to act between them.
  void copier(const Cle& source, Cle& final);
  void copier(Cle&& source, Cle& final);
  // Applies the orders; false (with the message, which names the order and the line) when one
  // cannot be parsed or cannot finish.
  bool appliquerOrdres(const std::vector<std::string>& ordres, Cle& final, ResultatLancement& resultat);
  void verifierRenvois(Cle& final);

  static bool estSuspecte(const std::string& ligne, const std::string& devient);

 private:
  EtatActions& actions_;
  Rapport& rapport_;
  Questions& questions_;
};

// The orders of a new program run, in their order (Windows-1252).
const std::vector<std::string>& OrdresPredefinis();

}  // namespace arbolys
