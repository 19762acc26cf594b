/*
 * Runs the preview on a throwaway engine: fresh actions, a report without history and questions
 * with no script, so each question takes its default. The first lines are copied (without "$" and
 * empty lines), the earlier orders applied, then the selected order on a copy.
 */
#include "core/run/Apercu.h"

#include "core/actions/EtatActions.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/run/Lancement.h"

namespace arbolys {

Apercu apercuOrdres(const Cle& source, const std::vector<std::string>& ordresAvant, const std::string& ordre,
                    std::size_t lignes) {
  Apercu a;
  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = false;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  const Cle debut(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(std::min(lignes, source.size())));
  lancement.copier(debut, a.avant);
  ResultatLancement r;
  if (!lancement.appliquerOrdres(ordresAvant, a.avant, r)) {
    a.erreur = r.erreur;
    // When an earlier order fails, `apres` repeats `avant` and the selected order is not tried.
    a.apres = a.avant;
    return a;
  }
  a.apres = a.avant;
  // An empty selected order leaves `apres` equal to `avant`.
  if (!ordre.empty() && !lancement.appliquerOrdres({ordre}, a.apres, r)) a.erreur = r.erreur;
  return a;
}

}  // namespace arbolys
