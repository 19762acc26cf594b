#include "core/actions/TParametresActions.h"
#include "ui/app/ContexteFenetrePrincipale.h"

#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"

namespace arbolys::ui {

namespace {
constexpr int LignesSuivantes = 20;
constexpr int LongueurSelection = 10;
}  // namespace

std::vector<std::string> ContexteFenetrePrincipale::lignesTransformees() const {
  TForm1& f = fenetre_;
  return f.final()->lignes([&f] { f.laisserPasserEvenements(); });
}

const arbolys::TParametresActions& ContexteFenetrePrincipale::parametres() const {
  return fenetre_.etatActions().parametres;
}

CouleursOptions ContexteFenetrePrincipale::couleurs() const { return fenetre_.couleurs(); }

void ContexteFenetrePrincipale::selectionnerLigneTransformee(std::size_t ligne) {
  EditeurCle* final = fenetre_.final();
  final->montrerLigne(static_cast<int>(ligne), LignesSuivantes, LongueurSelection);
  final->setFocus();
}

}  // namespace arbolys::ui
