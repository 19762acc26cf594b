/*
 * Makes the printed-key reader's best reading into one more style and ranks it with the library.
 * styleDuLecteur reads the key, or only its first `echantillon` lines when it is longer, and
 * builds a style of a single order; classerAvecLecteur appends that style to `styles`, ranks all
 * of them with classerStyles and may then move the reader's style down.
 */
#include "core/run/LectureAuto.h"

#include <algorithm>

#include "core/actions/CatalogueActions.h"
#include "core/actions/EtatActions.h"
#include "core/text/Cp1252.h"

namespace arbolys {

std::string ordreLecture(const lecture::Disposition& d) {
  // The parameters are the integer values of the disposition's two enums joined by "^": structure
  // 2 and suites 1 give the order name followed by "(2^1)".
  return catalogue::nomOrdre(catalogue::LectureCleImprimee) + "(" + std::to_string(static_cast<int>(d.structure)) +
         "^" + std::to_string(static_cast<int>(d.suites)) + ")";
}

StyleLecteur styleDuLecteur(const Cle& source, const ReglagesClassement& reglages) {
  StyleLecteur s;
  // Default-built parameters supply the Rem and Devient markers the reading is done with.
  const TParametresActions p;
  if (reglages.echantillon != 0 && source.size() > reglages.echantillon) {
    const Cle debut(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(reglages.echantillon));
    s.lecture = lecture::lireAuMieux(debut, p.Rem, p.Devient);
    s.partiel = true;
  } else {
    s.lecture = lecture::lireAuMieux(source, p.Rem, p.Devient);
  }
  s.style.identifiant = IdentifiantLecteur;
  s.style.nom = cp1252::W("Lecture de la clé imprimée");
  s.style.description = cp1252::W(s.lecture.description);
  s.style.ordres = {ordreLecture(s.lecture.disposition)};
  return s;
}

std::vector<EvaluationStyle> classerAvecLecteur(const Cle& source, std::vector<Style>& styles, StyleLecteur& lecteur,
                                                bool garderCles, const ReglagesClassement& reglages) {
  lecteur = styleDuLecteur(source, reglages);
  styles.push_back(lecteur.style);
  std::vector<EvaluationStyle> r = classerStyles(source, styles, garderCles, reglages);
  const std::size_t indice = styles.size() - 1;
  // Only a first place of the reader's style is reconsidered. It yields to the first library style
  // that reads the key (no error, at least one name) when the reading's confidence is below 0.75
  // or it has more faults; the rotate puts it just after that style: [L, A, B] with B the first
  // that reads becomes [A, B, L].
  if (!r.empty() && r.front().style == indice) {
    const auto lit = [](const EvaluationStyle& e) { return e.sansErreur() && e.noms > 0; };
    const auto bibliotheque = std::find_if(r.begin() + 1, r.end(), lit);
    if (bibliotheque != r.end() &&
        (lecteur.lecture.confiance < ConfianceRemplacement || r.front().defauts > bibliotheque->defauts))
      std::rotate(r.begin(), r.begin() + 1, bibliotheque + 1);
  }
  return r;
}

}  // namespace arbolys
