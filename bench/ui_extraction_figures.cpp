// Figures of the extraction and walk windows on a large transformed key, offscreen:
//   ui_extraction_figures KEY.cle [--maxi N] [--grab DIR]
// prints how long the extraction window takes to be filled and usable after "Extraire" (the
// main window's call and then the activation of the shown window), a click on a name, a click
// on a sub-key, and the filling of the walk window. With --grab, saves pictures of both
// windows in DIR.
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/analysis/ContexteCle.h"
#include "core/actions/TParametresActions.h"
#include "core/analysis/Extraction.h"
#include "ui/analysis/ModeleEntreesSorties.h"
#include "ui/analysis/ModeleNoms.h"
#include "ui/analysis/TExtraction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/dialogs/BoiteMessage.h"
#include "core/text/FichierLignes.h"
#include "ui/walk/TCleTransformee.h"

namespace {

using arbolys::ui::ContexteCle;
using arbolys::ui::CouleursOptions;

// A key context that serves the lines read from the file. Each call to lignesTransformees returns
// a new copy and adds one to lectures, which main reports as the number of extractions the
// "Extraire" path triggered.
class ContexteFichier final : public ContexteCle {
 public:
  std::vector<std::string> lignes;
  arbolys::TParametresActions params;
  // Mutable because the counting happens inside a const override.
  mutable int lectures = 0;
  std::vector<std::string> lignesTransformees() const override {
    ++lectures;
    return lignes;
  }
  const arbolys::TParametresActions& parametres() const override { return params; }
  // Default colours. Selecting a transformed line does nothing, since no main window is present.
  CouleursOptions couleurs() const override { return {}; }
  void selectionnerLigneTransformee(std::size_t) override {}
};

// Runs three rounds of events, then grabs the widget, which forces a full paint into a pixmap. A
// timing that ends here therefore includes the repaint.
void laisserPeindre(QWidget& w) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  w.grab();  // a full paint of what shows
}

// Elapsed time as fractional milliseconds, taken from nanoseconds: 2,500,000 ns gives 2.5 ms.
double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s KEY.cle [--maxi N] [--grab DIR]\n", argv[0]);
    return 2;
  }
  ContexteFichier contexte;
  std::string dossierImages;
  // Options are read in pairs starting at argv[2]. A trailing option with no value is ignored, and
  // so is an unknown option together with its value. --maxi goes through atoi, so text that is not
  // a number gives 0.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--maxi") contexte.params.Maxi = std::atoi(argv[i + 1]);
    if (option == "--grab") dossierImages = argv[i + 1];
  }
  const arbolys::LectureLignes lecture = arbolys::lireLignes(argv[1]);
  if (!lecture.reussi) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  contexte.lignes = lecture.lignes;
  // Message boxes answer themselves, so a failing check cannot block the timed steps.
  arbolys::ui::BoiteMessage::activerModeTest(true);

  arbolys::ui::TExtraction extraction;
  extraction.fixerContexte(&contexte);
  QElapsedTimer t;
  t.start();
  // One timer covers two figures. premiere is FormActivate alone. utilisable keeps counting
  // through show, activation and paint.
  extraction.FormActivate();
  const double premiere = ms(t);
  extraction.show();
  extraction.activateWindow();
  laisserPeindre(extraction);  // the activation of the shown window extracts once more
  const double utilisable = ms(t);
  // With no extraction, the tool reports a failed syntax check and stops before any click is
  // timed.
  if (!extraction.extraction()) {
    std::fprintf(stderr, "the key fails the syntax check\n");
    return 1;
  }
  const auto& ex = *extraction.extraction();
  // Read after the activation and paint, so the count covers the call, the activation and anything
  // the paint caused.
  const int extractions = contexte.lectures;
  int marques = 0;
  // A name counts as marked when it contains "ERREUR".
  for (const std::string& n : ex.lesfins()) marques += n.find("ERREUR") != std::string::npos ? 1 : 0;

  // The middle row of the names list is selected before the timer restarts, so only the
  // double-click handling and the repaint are measured.
  const int noms = extraction.modeleNoms()->rowCount();
  extraction.lesfins()->setCurrentIndex(extraction.modeleNoms()->index(noms / 2));
  t.restart();
  extraction.lesfinsDblClick();
  laisserPeindre(extraction);
  const double clicNom = ms(t);

  // The second sub-key row is selected, then its click handling and repaint are timed.
  extraction.sousCles()->setCurrentIndex(extraction.sousCles()->model()->index(1, 0));
  t.restart();
  extraction.sousClesClick();
  laisserPeindre(extraction);
  const double clicSousCle = ms(t);

  // The walk window is sized, shown and painted before the timer starts, so remplissageParcours
  // covers only FormActivate and the repaint that follows.
  arbolys::ui::TCleTransformee parcours;
  parcours.fixerContexte(&contexte);
  parcours.resize(640, 520);
  parcours.show();
  laisserPeindre(parcours);
  t.restart();
  parcours.FormActivate();
  laisserPeindre(parcours);
  const double remplissageParcours = ms(t);

  std::printf("key: %zu lines, %d names, %zu sub-keys, %d marked; table %d columns x %zu rows\n",
              contexte.lignes.size(), noms, ex.sousCles().size(), marques,
              extraction.modeleEntreesSorties()->columnCount(),
              extraction.modeleEntreesSorties()->nombreLignesGrille());
  std::printf("extraction, one FormActivate:                    %8.1f ms\n", premiere);
  std::printf("extraction filled and usable after \"Extraire\":  %8.1f ms (%d extractions: call, activation; paint)\n",
              utilisable, extractions);
  std::printf("click on a name (chronology, repaint):           %8.1f ms\n", clicNom);
  std::printf("click on a sub-key (tree, extract, repaint):     %8.1f ms\n", clicSousCle);
  std::printf("walk window filled:                              %8.1f ms\n", remplissageParcours);

  // The pictures are taken only after every figure is printed, so the extra activations and clicks
  // do not change any measured time.
  if (!dossierImages.empty()) {
    extraction.FormActivate();
    extraction.PageControl1()->setCurrentIndex(2);
    laisserPeindre(extraction);
    extraction.grab().save(QString::fromStdString(dossierImages + "/extraction.png"));
    laisserPeindre(extraction);
    extraction.grab().save(QString::fromStdString(dossierImages + "/extraction-table.png"));
    extraction.lesfins()->setCurrentIndex(extraction.modeleNoms()->index(0));
    extraction.lesfinsDblClick();
    laisserPeindre(extraction);
    extraction.grab().save(QString::fromStdString(dossierImages + "/extraction-chronologie.png"));
    extraction.sousCles()->setCurrentIndex(extraction.sousCles()->model()->index(0, 0));
    extraction.sousClesClick();
    extraction.PageControlBas()->setCurrentIndex(1);
    laisserPeindre(extraction);
    extraction.grab().save(QString::fromStdString(dossierImages + "/extraction-arbre.png"));
    // Row 3 of the walk key is clicked so the saved picture shows the window after a selection.
    parcours.cle()->setCurrentIndex(parcours.cle()->modele()->index(3));
    parcours.cleClick();
    laisserPeindre(parcours);
    parcours.grab().save(QString::fromStdString(dossierImages + "/parcours.png"));
  }
  return 0;
}
