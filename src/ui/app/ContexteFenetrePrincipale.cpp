#include "core/actions/TParametresActions.h"
#include "ui/app/ContexteFenetrePrincipale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <memory>

#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"

namespace arbolys::ui {

namespace {
constexpr int LignesSuivantes = 20;
constexpr int LongueurSelection = 10;
constexpr qint64 IntervalleEvenementsMs = 30;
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
  // input waits, so the key cannot change meanwhile); a snapshot of 100,000 lines taken in one
  // go would hold the window longer. The events also run before the first piece: the caller
  // may have held them for a while already.
  QElapsedTimer depuis;  // not started: the first piece lets the events run
  auto lignes = std::make_shared<arbolys::Cle>(final.lignes([&depuis] {
    if (depuis.isValid() && depuis.elapsed() < IntervalleEvenementsMs) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    depuis.start();
  }));
  return [lignes] { return std::move(*lignes); };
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
