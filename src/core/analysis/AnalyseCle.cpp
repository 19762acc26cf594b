/*
 * Runs the whole analysis of one key in a fixed order: the Extraction's syntax check first, then
 * the entries-and-exits table, the anomalies and, when asked, one tree per sub-key. All of them
 * read the same Extraction, which the result keeps shared.
 */
#include "core/analysis/AnalyseCle.h"

#include <utility>

namespace arbolys {

AnalyseCle analyserCle(Cle cle, const ReglagesAnalyse& reglages, const OptionsAnalyse& options) {
  AnalyseCle r;
  auto extraction = std::make_shared<Extraction>(std::move(cle), reglages);
  // On a failed check, only the syntax errors are filled and the extraction is dropped with the
  // rest.
  if (!extraction->FormActivate(options.progression)) {
    r.erreursSyntaxe = extraction->erreursSyntaxe();
    return r;
  }
  r.extraction = std::move(extraction);
  const Extraction& e = *r.extraction;
  r.table = EntreesSorties::RemplirEntreesSorties(e.cle(), e.sousCles(), reglages);
  // The table's failure is stored first, so a tree failure below is kept only when the table had
  // none.
  if (r.table->echec) r.echec = r.table->echec;
  r.anomalies = ChercherAnomalies(e, reglages);
  if (!options.arbres) return r;
  for (std::size_t i = 0; i < e.sousCles().size(); ++i) {
    r.arbres.push_back(ArbreSousCle::construire(e.cle(), e.sousCles(), i, reglages, options.titreComplet, e.index(),
                                                options.progression));
    if (r.arbres.back().echec && !r.echec) r.echec = r.arbres.back().message;
  }
  return r;
}

}  // namespace arbolys
