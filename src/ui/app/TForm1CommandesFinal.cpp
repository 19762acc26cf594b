// The menu "Clé transformée", and the commands of "Transformation", "Paramètres" and "Aide"
// that are not about the order list.
#include "ui/toolbar/BarreFenetrePrincipale.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>

#include "ui/analysis/TExtraction.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "ui/app/AccesFichiers.h"
#include "ui/app/ControleurLancement.h"
#include "ui/common/Conversion.h"
#include "ui/common/TravailDeFond.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/ListeErreursSyntaxe.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/Tpropos.h"
#include "core/text/FichierLignes.h"
#include "ui/walk/TCleTransformee.h"

namespace arbolys::ui {

// The proposed name comes from the first source that has one: the transformed key's own file, then
// the source key's file with its last extension replaced by ".cle" in the same folder, and finally
// whatever Save_ already holds. For example, a source "/data/plantes.v2.txt" gives
// completeBaseName "plantes.v2", so the proposal is "/data/plantes.v2.cle".
QString TForm1::nomProposePourTransformee() const {
  if (!atelier_.transformee().nomFichier().isEmpty()) return atelier_.transformee().nomFichier();
  const QString source = atelier_.source().nomFichier();
  if (source.isEmpty()) return Save_.nomFichier();
  const QFileInfo info(source);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".cle"));
}

void TForm1::Sauvesous1Click() {
  // The proposal is set on Save_ each time, so the dialog opens on the current key's name rather
  // than the last one typed.
  Save_.fixerNomFichier(nomProposePourTransformee());
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, Save_);
  // An empty path means the dialog was cancelled, so nothing is logged or written.
  if (choix.chemin.isEmpty()) return;
  // The attempt is logged before writing, so the journal also records saves that fail.
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Tente de sauver la clé sous : ")) +
                                     nomSansDossier(choix.chemin));
  if (!ecrireFichier(this, choix.chemin, atelier_.transformee().lignes())) return;
  // The key takes the absolute path as its name only after a successful write. A failed write
  // leaves the earlier name in place, and the title is not changed.
  atelier_.transformee().marquerEnregistre(QFileInfo(choix.chemin).absoluteFilePath());
  titreFinal(tr("sauvé"));
  journal(QStringLiteral("Sauvegarde réussie"));
}

void TForm1::Copier3Click() {
  // Everything is selected first, so the whole key is copied whatever the user had selected. The
  // whole text stays selected afterwards.
  final_->selectAll();
  final_->copy();
}

void TForm1::Chercher1Click() { chercherDans(*final_); }

void TForm1::Allerlaligne1Click() {
  allerALaLigne(*final_, LigneDebutFinal_);
  // The new position is reported, and focus goes back to the editor so typing continues at the
  // chosen line.
  SignalerPositionFinal();
  final_->setFocus();
}

void TForm1::Visualise2Click() {
  TCleTransformee& vue = *fenetres_.cleTransformee;
  // raise and activateWindow bring an already open window to the front as well as showing a hidden
  // one.
  vue.show();
  vue.raise();
  vue.activateWindow();
}

bool TForm1::VerifierEtExtraire() {
  // The check reads the whole key: on a worker thread, the window repainting meanwhile.
  const std::shared_ptr<const arbolys::Cle> lignes = atelier_.transformee().instantane();
  // Rem and Devient are copied into locals, so the worker reads nothing from the window's state.
  const std::string rem = atelier_.etatActions().parametres.Rem;
  const std::string devient = atelier_.etatActions().parametres.Devient;
  std::vector<arbolys::LigneErronee> erreurs;
  executerEnFond([&] { erreurs = arbolys::VerifierSyntaxe(*lignes, rem, devient); });
  // erreurs is read as soon as executerEnFond returns, so this relies on that call waiting for the
  // check to finish.
  return VerifierEtExtraire(erreurs);
}

bool TForm1::VerifierEtExtraire(const std::vector<arbolys::LigneErronee>& erreurs) {
  if (!erreurs.empty()) {
    // The list window is passed through a lambda, so it is only built when the refusal actually
    // needs to show it.
    refuserPourErreursSyntaxe(this, erreurs,
                              tr("Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue"),
                              [this]() -> ListeErreursSyntaxe& { return listeErreursSyntaxe(); });
    return false;
  }
  TExtraction& extraction = *fenetres_.extraction;
  // FormActivate runs before show, so the window's contents are refreshed before it appears. The
  // method returns true only when the extraction window is shown.
  extraction.FormActivate();
  extraction.show();
  extraction.raise();
  // The window comes up with the focus (after "Lancer", "Renuméroter" as after its menu item).
  extraction.activateWindow();
  return true;
}

void TForm1::Extraction1Click() { VerifierEtExtraire(); }

ListeErreursSyntaxe& TForm1::listeErreursSyntaxe() {
  // The list is built on first use and then kept. With this window as parent, it is destroyed
  // along with it.
  if (!listeErreurs_) {
    // A bad line chosen in the list is selected whole in the transformed key.
    listeErreurs_ = new ListeErreursSyntaxe(
        [this](std::size_t ligne) {
          const int i = static_cast<int>(ligne);
          final_->montrerLigne(i, 20, final_->ligne(i).size());
          SignalerPositionFinal();
        },
        this);
  }
  return *listeErreurs_;
}

void TForm1::rier1Click() {
  final_->setVisible(false);
  const std::shared_ptr<const arbolys::Cle> avant = atelier_.transformee().instantane();
  atelier_.trier();
  final_->setVisible(true);
  // A change is detected by snapshot identity. If trier leaves the same snapshot object, as for an
  // already sorted key, the "nothing to sort" message is shown. Otherwise the message gives the
  // line count through %n plurals.
  const bool change = atelier_.transformee().instantane() != avant;
  statusBar()->showMessage(
      change ? tr("Clé triée : %n ligne(s)", nullptr, static_cast<int>(atelier_.transformee().lignes().size()))
             : tr("Clé déjà dans l'ordre : rien à trier"),
      DureeMessage);
}

void TForm1::Police1Click() { changerPolice(*final_); }

void TForm1::MiseEnFormeClick() { lancement_->lancer(); }

void TForm1::Historiquedestransformations1Click() {
  THistorique& historique = *fenetres_.historique;
  // The history pointer is set again before each display, so the window always reads the report's
  // current history.
  historique.fixerHistorique(&atelier_.rapport().historique);
  historique.executer();
}

void TForm1::Visualiserparamtrage1Click() {
  QAction* a = action(QStringLiteral("Visualiserparamtrage1"));
  // The action ticks itself when chosen from the menu; a toolbar button calls this directly.
  if (sender() != a) a->setChecked(!a->isChecked());
  // Panel visibility follows the tick, so the menu and the panel stay in agreement however the
  // command was reached.
  Parametres_->setVisible(a->isChecked());
}

void TForm1::disposer(Qt::Orientation orientation) {
  // Nothing happens when the orientation is unchanged, so the user's current sizes are kept.
  if (Splitter2_->orientation() == orientation) return;
  // The source key's panel keeps its size on the new axis, but never more than half the
  // area, so that neither key disappears behind the other.
  const int taille = orientation == Qt::Horizontal ? panneauCle_->width() : panneauCle_->height();
  Splitter2_->setOrientation(orientation);
  const int total = orientation == Qt::Horizontal ? Splitter2_->width() : Splitter2_->height();
  const int premier = std::min(taille, total / 2);
  Splitter2_->setSizes({premier, std::max(0, total - premier)});
}

// In Qt, a horizontal splitter puts the keys side by side as vertical columns, and a vertical
// splitter stacks them. That is why each menu item passes the other axis.
void TForm1::Vertical1Click() { disposer(Qt::Horizontal); }
void TForm1::Horizontal1Click() { disposer(Qt::Vertical); }

void TForm1::Aide2Click() {
  // When there is no help window, the command does nothing.
  if (fenetres_.aide) fenetres_.aide->ouvrir(1);
}

void TForm1::Apropos1Click() {
  Tpropos& propos = *fenetres_.propos;
  // The version is taken from the version label at each opening.
  propos.fixerVersion(version_->text());
  propos.executer();
}

// The two toolbar commands of the menu: the toolbar itself does the work.
void TForm1::Paramtrerlabarredicone1Click() { barreIcones_->Paramtrerlabarredicone1Click(); }
void TForm1::BarrediconeInitiale1Click() { barreIcones_->BarrediconeInitiale1Click(); }

void TForm1::Ouvrirlefichierrecherchederreur1Click() {
  // The journal is written to the trace path line by line at each click, so the opened file shows
  // the journal as it stands at that moment.
  const QString chemin = cheminTrace();
  const arbolys::EcritureLignes ecrit =
      arbolys::ecrireLignesPar(cheminSysteme(chemin), [this](const std::function<void(std::string_view)>& ajouter) {
        atelier_.rapport().journal.pourChaqueLigne(ajouter);
      });
  // If writing fails, the error is shown and nothing is opened.
  if (!ecrit.reussi) {
    BoiteMessage::erreur(this, versQString(ecrit.erreur));
    return;
  }
  ouvrirDocument(chemin);
}

}  // namespace arbolys::ui
