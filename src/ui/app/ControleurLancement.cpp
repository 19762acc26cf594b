#include "ui/app/ControleurLancement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <new>

#include "core/run/Lancement.h"
#include "ui/actions/TRetourLigne.h"
#include "ui/app/Atelier.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/ObservateurProgression.h"
#include "ui/app/QuestionsDialogues.h"
#include "ui/app/VueDocument.h"
#include "ui/common/Conversion.h"
#include "ui/common/TravailDeFond.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui {

namespace {
// The view shows the suspicious line with about this many lines after it.
constexpr int LignesSuivantes = 20;
// Characters selected at the start of the suspicious line.
constexpr int LongueurSelection = 10;

// Marks the run as in progress for as long as it lasts, whatever way it ends; the transformed
// key's view shows its document again at the end.
class EnCours {
 public:
  EnCours(bool& drapeau, VueLancement& vue) : drapeau_(drapeau), vue_(vue) {
    drapeau_ = true;
    vue_.bloquerPendantLancement(true);
    vue_.lienTransformee().suspendre();
  }
  ~EnCours() {
    drapeau_ = false;
    vue_.lienTransformee().reprendre();
    vue_.vueTransformee().setVisible(true);
    vue_.bloquerPendantLancement(false);
  }
  EnCours(const EnCours&) = delete;
  EnCours& operator=(const EnCours&) = delete;

 private:
  bool& drapeau_;
  VueLancement& vue_;
};
}  // namespace

void ControleurLancement::lancer() {
  if (enCours_) return;
  try {
    executer();
  } catch (const std::bad_alloc&) {
    // Out of memory outside the orders (which stop by themselves): the run is given up, the
    // keys stay as they are and can be saved.
    final_.clear();
    final_.shrink_to_fit();
    vue_.montrerPanneauProgression(false);
    BoiteMessage::erreur(
        vue_.fenetreLancement(),
        QCoreApplication::translate("ControleurLancement",
                                    "Mémoire insuffisante pour ce lancement : il a été abandonné. "
                                    "Les clés sont restées telles quelles et peuvent être enregistrées."));
  }
}

void ControleurLancement::executer() {
  EnCours garde(enCours_, vue_);

  vue_.montrerPanneauProgression(true);
  vue_.dialogueRetourLigne().decocherConserver();
  vue_.vueTransformee().setVisible(false);
  vue_.ordreEnCours()->clear();
  QCoreApplication::processEvents();

  // The run works on a thread of its own, on its own copies: the source key's snapshot (shared
  // with the model, never copied here), the orders, the actions' state and a report of its
  // own, all joined to the model at the end. The window's thread meanwhile shows the progress
  // by the clock and answers the run's questions; the commands that could change what the run
  // reads are blocked (EnCours).
  PreparationLancement p = atelier_.preparerLancement();
  arbolys::Rapport rapport;
  rapport.historiqueActif = p.historiqueActif;
  ProgressionRelevee progression(rapport);
  rapport.fixerObservateur(&progression);
  final_.clear();
  apercu_ = false;
  derniereSuspecte_ = -1;

  QuestionsDialogues::Vue vue;
  vue.montrer = [this](std::size_t c) { montrerLigneSuspecte(c); };
  vue.corrigee = [this](std::size_t c, const std::string& phrase) { ligneCorrigee(c, phrase); };
  QuestionsDialogues questions(vue_.fenetreLancement(), vue_.dialogueRetourLigne(), vue_.dialogueErreur(), vue);
  QuestionsRelayees relais(questions);

  QTimer horloge;
  horloge.setInterval(ObservateurProgression::IntervalleMs);
  const auto montrer = [&] {
    progression.montrer(vue_.progressionLigne(), vue_.progressionTotale(), vue_.ordreEnCours());
  };
  QObject::connect(&horloge, &QTimer::timeout, montrer);
  horloge.start();

  arbolys::ResultatLancement resultat;
  const auto finir = [&] {
    horloge.stop();
    montrer();
    rapport.fixerObservateur(nullptr);
  };
  try {
    executerEnFond(
        [&] {
          arbolys::Lancement lancement(p.etat, rapport, relais);
          resultat = lancement.lancer(arbolys::Cle(*p.source), p.ordres, final_);
        },
        Saisies::Traitees);
  } catch (...) {
    finir();
    throw;
  }
  finir();
  p.source.reset();
  apercu_ = false;
  // The model takes the key's lines; the view shows them when the run ends (EnCours).
  atelier_.terminerLancement(std::move(final_), std::move(p.etat), std::move(rapport));
  arbolys::Cle().swap(final_);
  vue_.lienTransformee().reprendre();
  vue_.vueTransformee().setVisible(true);
  if (derniereSuspecte_ >= 0) vue_.vueTransformee().montrerLigne(derniereSuspecte_, LignesSuivantes, LongueurSelection);
  // The key shows before the checks that follow start.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The history window reads the new snapshots when it is opened (it is modal, so never open
  // during a run); scanning 1.8 million lines here would only freeze the window.

  if (!resultat.termine) {
    // The key keeps the changes made up to the faulty order; the panel goes away as after
    // any run, so the window is not left looking busy.
    BoiteMessage::erreur(vue_.fenetreLancement(), versQString(resultat.erreur));
    vue_.montrerPanneauProgression(false);
    return;
  }
  vue_.verifierEtExtraire(resultat.erreursSyntaxe);
  vue_.montrerPanneauProgression(false);
}

void ControleurLancement::montrerLigneSuspecte(std::size_t c) {
  // The run goes on with its key: the view shows a copy of it, not the model's document.
  if (!apercu_) {
    vue_.vueTransformee().fixerLignes(final_, [this] { vue_.laisserPasserEvenements(); });
    apercu_ = true;
  }
  const int ligne = static_cast<int>(c);
  derniereSuspecte_ = ligne;
  EditeurCle& final = vue_.vueTransformee();
  final.setReadOnly(true);
  final.setVisible(true);
  final.montrerLigne(ligne, LignesSuivantes, LongueurSelection);
  final.viewport()->update();
  vue_.vueSource().montrerLigne(ligne, LignesSuivantes, LongueurSelection);
  vue_.vueSource().viewport()->update();
  QCoreApplication::processEvents();
}

void ControleurLancement::ligneCorrigee(std::size_t c, const std::string& phrase) {
  if (apercu_) vue_.vueTransformee().remplacerLigne(static_cast<int>(c), phrase);
}

}  // namespace arbolys::ui
