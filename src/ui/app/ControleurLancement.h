// "Lancer": the run of the order list, seen from the window. The engine does the run, on a
// worker thread so the window stays responsive on any key; it reads the document model
// (Atelier) and gives its result back to it. The window, through `VueLancement`, shows the
// progress panel, keeps the transformed key out of sight while thousands of lines change,
// brings each suspicious line into view in both keys for the dialog, and ends with the syntax
// check and the extraction window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/analysis/VerifierSyntaxe.h"
#include "core/text/Texte.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace arbolys::ui {

class Atelier;
class EditeurCle;
class TErreur;
class TRetourLigne;
class VueDocument;

// What the run needs of the window that starts it.
class VueLancement {
 public:
  virtual ~VueLancement() = default;
  // The parent of the run's messages and dialogs.
  virtual QWidget* fenetreLancement() = 0;
  // While a run is in progress, commands that change the keys or the order list are off.
  virtual void bloquerPendantLancement(bool bloquer) = 0;
  // The progress panel: the order under way, the two bars.
  virtual void montrerPanneauProgression(bool visible) = 0;
  virtual QLabel* ordreEnCours() = 0;
  virtual QProgressBar* progressionTotale() = 0;
  virtual QProgressBar* progressionLigne() = 0;
  // The two key views and the link of the transformed one to its document.
  virtual EditeurCle& vueSource() = 0;
  virtual EditeurCle& vueTransformee() = 0;
  virtual VueDocument& lienTransformee() = 0;
  // The dialogs of the run's questions.
  virtual TRetourLigne& dialogueRetourLigne() = 0;
  virtual TErreur& dialogueErreur() = 0;
  // After a run that finished: the syntax messages, or the extraction window.
  virtual void verifierEtExtraire(const std::vector<arbolys::LigneErronee>& erreurs) = 0;
  virtual void laisserPasserEvenements() = 0;
};

class ControleurLancement final {
 public:
  ControleurLancement(Atelier& atelier, VueLancement& vue) : atelier_(atelier), vue_(vue) {}

  void lancer();
  bool enCours() const { return enCours_; }

 private:
  void executer();
  void montrerLigneSuspecte(std::size_t c);
  void ligneCorrigee(std::size_t c, const std::string& phrase);

  Atelier& atelier_;
  VueLancement& vue_;
  bool enCours_ = false;
  arbolys::Cle final_;
  // The transformed key's view shows `final_` while the run goes on (set at the first
  // suspicious line, then kept in step with each correction).
  bool apercu_ = false;
  int derniereSuspecte_ = -1;  // shown again once the view shows the model's key
};

}  // namespace arbolys::ui
