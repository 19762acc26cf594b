/*
 * Picks a reading of a printed key: the single disposition the parameters fix, or the best-scoring
 * one among those they leave open. The action then replaces the key by that reading.
 */
#include "core/actions/ActionLectureCle.h"

#include "core/text/Cp1252.h"

namespace arbolys {

lecture::Lecture lectureDemandee(const Cle& cle, const TParametresActions& p) {
  if (p.StructureLecture < 0 || p.SuitesLecture < 0) {
    lecture::Lecture meilleure;
    bool premiere = true;
    for (const lecture::Disposition& d : lecture::dispositions()) {
      if (p.StructureLecture >= 0 && static_cast<int>(d.structure) != p.StructureLecture) continue;
      if (p.SuitesLecture >= 0 && static_cast<int>(d.suites) != p.SuitesLecture) continue;
      lecture::Lecture l = lecture::lire(cle, d, p.Rem, p.Devient);
      // The strict comparison keeps the earliest of equally scored readings; when no disposition
      // matches, a default Lecture is returned.
      if (premiere || l.score > meilleure.score) meilleure = std::move(l);
      premiere = false;
    }
    return meilleure;
  }
  return lecture::lire(
      cle, {static_cast<lecture::Structure>(p.StructureLecture), static_cast<lecture::Suites>(p.SuitesLecture)}, p.Rem,
      p.Devient);
}

void actionLectureCleImprimee(ContexteAction& c) {
  c.SignalerLigne(0);
  c.cle = lectureDemandee(c.cle, c.p).cle;
  // An empty result gives a maximum of -1.
  c.rapport.fixerMaximumSimple(static_cast<long long>(c.cle.size()) - 1);
  c.SignalerEtape(cp1252::W("Lit la clé imprimée"));
}

}  // namespace arbolys
