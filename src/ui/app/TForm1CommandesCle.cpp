// The menu "Clé d'origine", and the find and go-to-line commands both keys share.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <optional>
#include <QProgressBar>

#include "ui/app/AccesFichiers.h"
#include "ui/common/Conversion.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"
#include "ui/app/OffreStyle.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/common/PompeEvenements.h"
#include "ui/dialogs/DialoguePolice.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "core/actions/MettreEnCommentaire.h"
#include "core/text/Recherche.h"
#include "core/text/Texte.h"

namespace arbolys::ui {

// Clears both keys after the unsaved-work question, and resets the title to the bare program name.
void TForm1::Effacetout1Click() {
  // Unsaved work is offered a save first; the clearing itself can be undone.
  if (!enregistrerAvantFermeture()) return;
  setWindowTitle(QStringLiteral("Arbolys"));
  atelier_.effacerTout();
}

namespace {
// Case-insensitive, so "Clef.CLE" counts as a transformed key, while ".txt" or no extension does
// not.
bool estCleTransformee(const QString& chemin) {
  return QFileInfo(chemin).suffix().compare(QStringLiteral("cle"), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool TForm1::ouvrirFichierDonne(const QString& chemin) {
  // Files ending in .cle open in the transformed pane; every other file opens as the source key.
  return estCleTransformee(chemin) ? ouvrirCleTransformee(chemin) : ouvrirCle(chemin);
}

void TForm1::Ouvre1Click() {
  if (!enregistrerAvantFermeture()) return;
  const QString chemin = Open_.executer(this);
  // An empty path means the dialog was cancelled.
  if (chemin.isEmpty()) return;
  if (estCleTransformee(chemin)) {
    // A saved transformed key read as a source key would be mangled by "Lancer".
    switch (BoiteMessage::ouiNonAnnuler(
        this, tr("« %1 » est une clé transformée enregistrée.\n\nOui : l'ouvrir comme clé transformée, pour "
                 "reprendre le travail.\nNon : l'ouvrir comme clé d'origine.")
                  .arg(QFileInfo(chemin).fileName()))) {
      // Oui opens it as a transformed key, Non falls through to opening it as the source key, and
      // Cancel does nothing.
      case BoiteMessage::Oui: ouvrirCleTransformee(chemin); return;
      case BoiteMessage::Non: break;
      default: return;
    }
  }
  ouvrirCle(chemin);
}

bool TForm1::ouvrirCle(const QString& chemin) {
  // The file is read before anything is cleared: a file that cannot be read must not cost
  // the user the keys on screen.
  std::optional<arbolys::Cle> lignes = lireFichier(this, chemin);
  if (!lignes) return false;
  // The same absolute path goes to the dialog, the model and the title.
  const QString complet = QFileInfo(chemin).absoluteFilePath();
  Open_.fixerNomFichier(complet);
  // offreStyle_ is told of the lines before they are moved into the model on the next line.
  if (offreStyle_ != nullptr) offreStyle_->cleOuverte(*lignes);
  atelier_.ouvrirSource(std::move(*lignes), complet);
  setWindowTitle(QStringLiteral("Arbolys [") + complet + QStringLiteral("]"));
  return true;
}

bool TForm1::ouvrirCleTransformee(const QString& chemin) {
  std::optional<arbolys::Cle> lignes = lireFichier(this, chemin);
  if (!lignes) return false;
  const QString complet = QFileInfo(chemin).absoluteFilePath();
  OuvrirFinal_.fixerNomFichier(complet);
  // The save dialog gets the same path, so titreFinal shows this file's name.
  Save_.fixerNomFichier(complet);
  atelier_.ouvrirTransformee(std::move(*lignes), complet);
  titreFinal();
  // Its checks and its extraction are ready, as after a run.
  VerifierEtExtraire();
  return true;
}

void TForm1::Ouvrir2Click() {
  // Only the transformed key is asked about: opening another one leaves the source key as it is.
  if (atelier_.transformee().modifie()) {
    switch (BoiteMessage::ouiNonAnnuler(this, tr("Enregistrer les modifications ?"))) {
      case BoiteMessage::Non: break;
      case BoiteMessage::Oui:
        Sauvesous1Click();
        // Still modified after "save as" means the save was cancelled or failed, so nothing is
        // opened.
        if (atelier_.transformee().modifie()) return;
        break;
      default: return;
    }
  }
  const QString chemin = OuvrirFinal_.executer(this);
  if (chemin.isEmpty()) return;
  ouvrirCleTransformee(chemin);
}

void TForm1::Sauvesous2Click() {
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, SaveTxt_);
  if (choix.chemin.isEmpty()) return;
  // The journal gets only the file name, not the folder.
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Tente de sauver la clé d'origine sous : ")) +
                                     nomSansDossier(choix.chemin));
  // On a failed write the key stays marked as modified, so closing still asks about it.
  if (!ecrireFichier(this, choix.chemin, atelier_.source().lignes())) return;
  atelier_.source().marquerEnregistre(QFileInfo(choix.chemin).absoluteFilePath());
  journal(QStringLiteral("Sauvegarde réussie"));
}

void TForm1::Copier2Click() { cle_->copy(); }

void TForm1::Coller1Click() {
  cle_->paste();
  journal(QStringLiteral("Coller ..."));
}

void TForm1::Mettrecommecommentaire1Click() {
  const std::string& marque = atelier_.etatActions().parametres.Rem;
  const arbolys::Cle& cle = atelier_.source().lignes();
  const int n = static_cast<int>(cle.size());
  // Clamped so the slice is always valid: with 10 lines and a selection starting at 12, debut
  // becomes 10 and fin 9, and the method returns at once.
  const int debut = std::clamp(LigneDebutCle_, 0, n);
  // With an empty key, fin is clamped to -1 and debut is 0, so nothing is done.
  const int fin = std::clamp(LigneFinCle_, debut - 1, n - 1);
  if (fin < debut) return;
  // The engine chooses the lines; the model changes them, one undo step.
  arbolys::Cle plage(cle.begin() + debut, cle.begin() + fin + 1);
  // The returned indices count from the start of plage, not from the start of the key.
  const std::vector<std::size_t> choisies = arbolys::lignesAMettreEnCommentaire(plage, marque);
  if (choisies.empty() || marque.empty()) return;
  // The comment marker is put in front of each chosen line.
  for (const std::size_t i : choisies) plage[i].insert(0, marque);
  atelier_.remplacerLignes(atelier_.source(), debut, fin - debut + 1, std::move(plage), tr("Mettre comme commentaire"));
  // The lines stay selected, whole.
  const QTextBlock premier = cle_->document()->findBlockByNumber(debut);
  const QTextBlock dernier = cle_->document()->findBlockByNumber(fin);
  QTextCursor curseur(cle_->document());
  curseur.setPosition(premier.position());
  // Ends one before the block's end, so the trailing separator of the last line is not selected.
  curseur.setPosition(dernier.position() + dernier.length() - 1, QTextCursor::KeepAnchor);
  cle_->setTextCursor(curseur);
  SignalerPositionCle();
}

void TForm1::chercherDans(EditeurCle& editeur) {
  TBChercher& dialogue = *fenetres_.chercher;
  if (dialogue.executer() != 1) return;
  const std::string a = versCp1252(dialogue.aChercher());
  const int n = editeur.nombreLignes();
  // For a key of 100 lines the bar runs from 0 to 99.
  simple_->setMaximum(std::max(0, n - 1));
  simple_->setValue(0);
  const std::optional<arbolys::Occurrence> trouvee = arbolys::chercherAPartirDe(
      static_cast<std::size_t>(std::max(0, n)), static_cast<std::size_t>(std::max(0, editeur.lignesSelection().debut)),
      a, [&editeur](std::size_t i) { return editeur.ligneCp1252(static_cast<int>(i)); },
      [this](std::size_t i) { simple_->setValue(static_cast<int>(i)); });
  if (!trouvee) return;
  // The editor gets the column as the occurrence's position less one.
  editeur.selectionner(static_cast<int>(trouvee->ligne), static_cast<int>(trouvee->position) - 1,
                       static_cast<long long>(trouvee->longueurSelection));
  editeur.setFocus();
}

void TForm1::Cherhcer1Click() { chercherDans(*cle_); }

void TForm1::Remplacerpar1Click() {
  TRemplacerPar& dialogue = *fenetres_.remplacerPar;
  // Only a dialog result of 1 goes on; the texts are kept so RemplaceClick can run again with
  // them.
  if (dialogue.executer() != 1) return;
  Remplacer_ = dialogue.remplacer();
  Par_ = dialogue.par();
  RemplaceClick();
}

void TForm1::RemplaceClick() {
  const std::string a = versCp1252(Remplacer_);
  const std::string b = versCp1252(Par_);
  const arbolys::Cle& cle = atelier_.source().lignes();
  const int n = static_cast<int>(cle.size());
  simple_->setMaximum(std::max(0, n - 1));
  simple_->setValue(0);
  // An empty search text changes nothing; the bar has already been reset.
  if (a.empty()) return;
  // The lines from the first changed to the last changed, one undo step.
  arbolys::Cle plage;
  int premiere = -1;
  for (int i = 0; i < n; ++i) {
    std::string ligne = cle[static_cast<std::size_t>(i)];
    if (arbolys::texte::remplacerTout(ligne, a, b) == 0) {
      // Unchanged lines are kept only after the first change, so plage stays one unbroken run of
      // lines.
      if (premiere >= 0) plage.push_back(std::move(ligne));
      continue;
    }
    if (premiere < 0) premiere = i;
    plage.push_back(std::move(ligne));
  }
  simple_->setValue(std::max(0, n - 1));
  if (premiere < 0) return;
  // Unchanged lines after the last change are left out of the step.
  int derniere = n - 1;
  while (derniere > premiere && plage.back() == cle[static_cast<std::size_t>(derniere)]) {
    plage.pop_back();
    --derniere;
  }
  atelier_.remplacerLignes(atelier_.source(), premiere, derniere - premiere + 1, std::move(plage),
                           tr("Remplacer ... par ..."));
}

void TForm1::allerALaLigne(EditeurCle& editeur, int depart) {
  TAllerLigne& dialogue = *fenetres_.allerLigne;
  const int n = editeur.nombreLignes();
  // The dialog is given the line count and the line it starts from.
  dialogue.preparer(n, depart);
  if (dialogue.executer() != 1) return;
  // The number after the last line names the end of the text: the caret goes there.
  editeur.selectionner(dialogue.ligne(), 0, 5);
  editeur.ensureCursorVisible();
}

void TForm1::A1Click() {
  // Starts from the first selected line, then refreshes the position label and gives the editor
  // focus.
  allerALaLigne(*cle_, LigneDebutCle_);
  SignalerPositionCle();
  cle_->setFocus();
}

void TForm1::Visualise1Click() {
  TCleBase& vue = *fenetres_.cleBase;
  // The lines are handed over again each time, so the window shows the current source key.
  vue.afficherLignes(atelier_.source().lignes());
  vue.show();
  vue.raise();
  vue.activateWindow();
}

void TForm1::changerPolice(EditeurCle& editeur) {
  // The font of a key comes with its colour: the dialog offers both.
  const QColor couleur = editeur.palette().color(QPalette::Text);
  const std::optional<ChoixPolice> choix = DialoguePolice::choisir(this, police_, couleur);
  if (!choix) return;
  // Kept so the next font dialog starts from this choice.
  police_ = choix->police;
  editeur.setFont(choix->police);
  QPalette palette = editeur.palette();
  // Set for both active and inactive groups, so the colour stays when the window loses focus.
  for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
    palette.setColor(groupe, QPalette::Text, choix->couleur);
  editeur.setPalette(palette);
}

void TForm1::PoliceCleClick() { changerPolice(*cle_); }

}  // namespace arbolys::ui
