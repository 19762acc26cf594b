#include "core/actions/TParametresActions.h"
#include "ui/app/ContexteFenetrePrincipale.h"

#include <memory>

#include "core/actions/EtatActions.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/PompeEvenements.h"

namespace arbolys::ui {

namespace {
constexpr int LignesSuivantes = 20;
}  // namespace

std::vector<std::string> ContexteFenetrePrincipale::lignesTransformees() const {
  TForm1& f = fenetre_;
  return f.final()->lignes([&f] { f.laisserPasserEvenements(); });
}

std::function<arbolys::Cle()> ContexteFenetrePrincipale::instantaneTransformee() const {
  const EditeurCle& final = *fenetre_.final();
  if (final.nombreLignesCoupees() > 0) {
    // A line of many megabytes is shared with the view, and copied by the worker only.
    auto instantane = std::make_shared<const EditeurCle::Instantane>(final.instantane());
    return [instantane] { return instantane->enCle(); };
  }
  // Short lines only: read here in pieces with the paint events run between them (the user's
  // input waits, so the key cannot change meanwhile), and before the first one: the caller
  // may have held them for a while already. (A snapshot converted by the worker holds the
  // window longer on 100,000 lines: measured.)
  PompeEvenements pompe(Saisies::Differees);
  pompe.maintenant();
  auto lignes = std::make_shared<arbolys::Cle>(final.lignes([&pompe] { pompe.peutEtre(); }));
  return [lignes] { return std::move(*lignes); };
}

const arbolys::TParametresActions& ContexteFenetrePrincipale::parametres() const {
  return fenetre_.etatActions().parametres;
}

CouleursOptions ContexteFenetrePrincipale::couleurs() const { return fenetre_.couleurs(); }

void ContexteFenetrePrincipale::selectionnerLigneTransformee(std::size_t ligne) {
  EditeurCle* final = fenetre_.final();
  const int i = static_cast<int>(ligne);
  final->montrerLigne(i, LignesSuivantes, static_cast<long long>(final->ligne(i).size()));
  final->setFocus();
}

void ContexteFenetrePrincipale::fixerMaximumRenvois(int maxi) {
  fenetre_.etatActions().parametres.fixerMaxi(maxi);
  fenetre_.fixerOrdres(versQStringList(arbolys::ordresAvecMaxi(versLignesCp1252(fenetre_.ordres()), maxi)));
}

}  // namespace arbolys::ui
