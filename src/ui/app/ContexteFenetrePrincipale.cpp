#include "ui/app/ContexteFenetrePrincipale.h"

#include <memory>

#include "core/actions/EtatActions.h"
#include "ui/app/Atelier.h"
#include "ui/app/EditeurCle.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {
constexpr int LignesSuivantes = 20;
}  // namespace

std::vector<std::string> ContexteFenetrePrincipale::lignesTransformees() const {
  return atelier_.transformee().lignes();
}

std::function<arbolys::Cle()> ContexteFenetrePrincipale::instantaneTransformee() const {
  std::shared_ptr<const arbolys::Cle> lignes = atelier_.transformee().instantane();
  return [lignes] { return arbolys::Cle(*lignes); };
}

const arbolys::TParametresActions& ContexteFenetrePrincipale::parametres() const {
  return atelier_.etatActions().parametres;
}

void ContexteFenetrePrincipale::selectionnerLigneTransformee(std::size_t ligne) {
  // The whole line is selected.
  const int i = static_cast<int>(ligne);
  vueTransformee_.montrerLigne(i, LignesSuivantes, static_cast<long long>(vueTransformee_.ligne(i).size()));
  vueTransformee_.setFocus();
}

void ContexteFenetrePrincipale::fixerMaximumRenvois(int maxi) {
  atelier_.etatActions().parametres.fixerMaxi(maxi);
  atelier_.fixerOrdres(versQStringList(arbolys::ordresAvecMaxi(versLignesCp1252(atelier_.ordres()), maxi)));
}

}  // namespace arbolys::ui
