/*
 * Answers the extraction and walk windows from the Atelier's transformed document and parameters,
 * and shows a requested line in its editor.
 */
#include "ui/app/ContexteFenetrePrincipale.h"

#include <memory>

#include "ui/app/Atelier.h"
#include "ui/app/EditeurCle.h"

namespace arbolys::ui {

namespace {
constexpr int LignesSuivantes = 20;
constexpr int LongueurSelection = 10;
}  // namespace

std::vector<std::string> ContexteFenetrePrincipale::lignesTransformees() const {
  return atelier_.transformee().lignes();
}

std::function<arbolys::Cle()> ContexteFenetrePrincipale::instantaneTransformee() const {
  std::shared_ptr<const arbolys::Cle> lignes = atelier_.transformee().instantane();
  // The lambda holds the shared snapshot, so the copy is made only when it is called, possibly on
  // another thread; later edits of the document do not reach it.
  return [lignes] { return arbolys::Cle(*lignes); };
}

const arbolys::TParametresActions& ContexteFenetrePrincipale::parametres() const {
  return atelier_.etatActions().parametres;
}

void ContexteFenetrePrincipale::selectionnerLigneTransformee(std::size_t ligne) {
  vueTransformee_.montrerLigne(static_cast<int>(ligne), LignesSuivantes, LongueurSelection);
  vueTransformee_.setFocus();
}

}  // namespace arbolys::ui
