#include "ui/app/ControleurLancement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <new>

#include "ui/actions/TRetourLigne.h"
#include "ui/common/Conversion.h"
#include "ui/common/TravailDeFond.h"
#include "ui/common/PompeEvenements.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/ObservateurProgression.h"
#include "ui/app/QuestionsDialogues.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/THistorique.h"
#include "core/run/Lancement.h"

namespace arbolys::ui {

namespace {
// The view shows the suspicious line with about this many lines after it.
constexpr int LignesSuivantes = 20;
// Characters selected at the start of the suspicious line.
constexpr int LongueurSelection = 10;

// Marks the run as in progress for as long as it lasts, whatever way it ends.
class EnCours {
 public:
  EnCours(bool& drapeau, TForm1& f) : drapeau_(drapeau), f_(f) {
    drapeau_ = true;
    f_.bloquerPendantLancement(true);
  }
  ~EnCours() {
    drapeau_ = false;
    f_.bloquerPendantLancement(false);
  }
  EnCours(const EnCours&) = delete;
  EnCours& operator=(const EnCours&) = delete;

 private:
  bool& drapeau_;
  TForm1& f_;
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
    fenetre_.final()->setVisible(true);
    fenetre_.panel2()->setVisible(false);
    BoiteMessage::erreur(
        &fenetre_, QCoreApplication::translate("ControleurLancement",
                                               "Mémoire insuffisante pour ce lancement : il a été abandonné. "
                                               "Les clés sont restées telles quelles et peuvent être enregistrées."));
  }
}

void ControleurLancement::executer() {
  TForm1& f = fenetre_;
  const FenetresSecondaires& fen = f.fenetres();
  EnCours garde(enCours_, f);

  f.panel2()->setVisible(true);
  f.setWindowTitle(QStringLiteral("Arbolys [") + QFileInfo(f.dialogueSave().nomFichier()).fileName() +
                   QStringLiteral("]"));
  if (fen.retourLigne) fen.retourLigne->decocherConserver();
  f.final()->setVisible(false);
  f.label21()->clear();
  QCoreApplication::processEvents();

  // The run works on a thread of its own, on its own copies: the key's snapshot, the orders,
  // the actions' state and a report of its own, joined to the window's log and history at the
  // end. The window's thread meanwhile shows the progress by the clock and answers the run's
  // questions; the commands that could change what the run reads are blocked (EnCours).
  // The source view is read-only from here on; while it is read, the window repaints and the
  // user's input waits.
  PompeEvenements pompe(Saisies::Differees);
  const EditeurCle::Instantane instantane = f.cle()->instantane([&pompe] { pompe.peutEtre(); });
  const std::vector<std::string> ordres = versLignesCp1252(f.ordres());
  arbolys::EtatActions etat = f.etatActions();
  arbolys::Rapport rapport;
  rapport.historiqueActif = f.rapport().historiqueActif;
  ProgressionRelevee progression(rapport);
  rapport.fixerObservateur(&progression);
  final_.clear();
  vueAJour_ = false;

  QuestionsDialogues::Vue vue;
  vue.montrer = [this](std::size_t c) { montrerLigneSuspecte(c); };
  vue.corrigee = [this](std::size_t c, const std::string& phrase) { ligneCorrigee(c, phrase); };
  QuestionsDialogues questions(&f, *fen.retourLigne, *fen.erreur, vue);
  QuestionsRelayees relais(questions);

  QTimer horloge;
  horloge.setInterval(ObservateurProgression::IntervalleMs);
  QObject::connect(&horloge, &QTimer::timeout, [&] { progression.montrer(f.simple(), f.total(), f.label21()); });
  horloge.start();

  arbolys::ResultatLancement resultat;
  const auto joindre = [&] {
    enFond_ = false;
    horloge.stop();
    progression.montrer(f.simple(), f.total(), f.label21());
    f.etatActions() = std::move(etat);
    arbolys::Rapport& r = f.rapport();
    r.journal.ajouter(std::move(rapport.journal));
    r.historique = std::move(rapport.historique);
    r.simplePosition = rapport.simplePosition;
    r.simpleMaximum = rapport.simpleMaximum;
    r.totalPosition = rapport.totalPosition;
    r.totalMaximum = rapport.totalMaximum;
  };
  enFond_ = true;
  try {
    executerEnFond(
        [&] {
          arbolys::Lancement lancement(etat, rapport, relais);
          resultat = lancement.lancer(instantane.enCle(), ordres, final_);
        },
        Saisies::Traitees);
  } catch (...) {
    joindre();
    throw;
  }
  joindre();

  afficherFinal();
  f.final()->setVisible(true);
  // The key shows before the checks that follow start.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The history window reads the new snapshots when it is opened (it is modal, so never open
  // during a run); scanning 1.8 million lines here would only freeze the window.

  if (!resultat.termine) {
    // The key keeps the changes made up to the faulty order; the panel goes away as after
    // any run, so the window is not left looking busy.
    BoiteMessage::erreur(&f, versQString(resultat.erreur));
    f.panel2()->setVisible(false);
    return;
  }
  f.VerifierEtExtraire(resultat.erreursSyntaxe);
  f.panel2()->setVisible(false);
}

void ControleurLancement::afficherFinal() {
  if (!vueAJour_) {
    // After the run the view takes the key's bytes; during it (a suspicious line to show)
    // the run goes on with its key, so the view gets a copy.
    if (enFond_) fenetre_.final()->fixerLignes(final_, [this] { fenetre_.laisserPasserEvenements(); });
    else fenetre_.final()->fixerLignes(std::move(final_), [this] { fenetre_.laisserPasserEvenements(); });
    fenetre_.final()->document()->setModified(true);
  }
  vueAJour_ = true;
  if (!enFond_) arbolys::Cle().swap(final_);
}

void ControleurLancement::montrerLigneSuspecte(std::size_t c) {
  TForm1& f = fenetre_;
  afficherFinal();
  const int ligne = static_cast<int>(c);
  f.final()->setReadOnly(true);
  f.final()->setVisible(true);
  f.final()->montrerLigne(ligne, LignesSuivantes, LongueurSelection);
  f.final()->viewport()->update();
  f.cle()->montrerLigne(ligne, LignesSuivantes, LongueurSelection);
  f.cle()->viewport()->update();
  QCoreApplication::processEvents();
}

void ControleurLancement::ligneCorrigee(std::size_t c, const std::string& phrase) {
  if (vueAJour_) fenetre_.final()->remplacerLigne(static_cast<int>(c), phrase);
}

}  // namespace arbolys::ui
