// The menu "Clé d'origine", and the find and go-to-line commands both keys share.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <optional>
#include <QProgressBar>

#include "ui/app/AccesFichiers.h"
#include "ui/common/Conversion.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"
#include "ui/app/OffreStyle.h"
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

void TForm1::Effacetout1Click() {
  setWindowTitle(QStringLiteral("Arbolys"));
  cle_->fixerLignes({});
  final_->fixerLignes({});
  rapport_.journal.vider();
  journal(QStringLiteral("Je viens de tout effacer"));
}

void TForm1::Ouvre1Click() {
  const QString chemin = Open_.executer(this);
  if (chemin.isEmpty()) return;
  ouvrirCle(chemin);
}

bool TForm1::ouvrirCle(const QString& chemin) {
  // The file is read before anything is cleared: a file that cannot be read must not cost
  // the user the keys on screen.
  std::optional<arbolys::Cle> lignes = lireFichier(this, chemin);
  if (!lignes) return false;
  const QString complet = QFileInfo(chemin).absoluteFilePath();
  Open_.fixerNomFichier(complet);
  final_->fixerLignes({});
  if (offreStyle_ != nullptr) offreStyle_->cleOuverte(*lignes);
  // A large key goes into the view by pieces; the window repaints between them, the user's
  // input waits for the whole key.
  PompeEvenements pompe(Saisies::Differees);
  cle_->fixerLignes(std::move(*lignes), [&pompe] { pompe.peutEtre(); });
  setWindowTitle(QStringLiteral("Arbolys [") + complet + QStringLiteral("]"));
  rapport_.journal.vider();
  journal(QStringLiteral("Tout est effacé"));
  journal(QStringLiteral("Charge le fichier : ") + complet);
  return true;
}

void TForm1::Sauvesous2Click() {
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, SaveTxt_);
  if (choix.chemin.isEmpty()) return;
  rapport_.journal.ajouter(versCp1252(QStringLiteral("Tente de sauver la clé d'origine sous : ")) +
                           nomSansDossier(choix.chemin));
  if (!ecrireFichier(this, choix.chemin, cle_->lignes())) return;
  cle_->document()->setModified(false);
  journal(QStringLiteral("Sauvegarde réussie"));
}

void TForm1::Copier2Click() { cle_->copy(); }

void TForm1::Coller1Click() {
  cle_->paste();
  journal(QStringLiteral("Coller ..."));
}

void TForm1::Mettrecommecommentaire1Click() {
  const std::string& marque = etat_.parametres.Rem;
  // The engine chooses the lines; the view only inserts the marker in front of them.
  std::vector<int> choisies;
  for (const std::size_t i : arbolys::lignesAMettreEnCommentaire(cle_->lignes(LigneDebutCle_, LigneFinCle_), marque))
    choisies.push_back(LigneDebutCle_ + static_cast<int>(i));
  cle_->prefixerLignes(choisies, versQString(marque));
}

void TForm1::chercherDans(EditeurCle& editeur) {
  TBChercher& dialogue = *fenetres_.chercher;
  if (dialogue.executer() != 1) return;
  const std::string a = versCp1252(dialogue.aChercher());
  const int n = editeur.nombreLignes();
  simple_->setMaximum(std::max(0, n - 1));
  simple_->setValue(0);
  const std::optional<arbolys::Occurrence> trouvee = arbolys::chercherAPartirDe(
      static_cast<std::size_t>(std::max(0, n)), static_cast<std::size_t>(std::max(0, editeur.lignesSelection().debut)),
      a, [&editeur](std::size_t i) { return editeur.ligneCp1252(static_cast<int>(i)); },
      [this](std::size_t i) { simple_->setValue(static_cast<int>(i)); });
  if (!trouvee) return;
  editeur.selectionner(static_cast<int>(trouvee->ligne), static_cast<int>(trouvee->position) - 1,
                       static_cast<long long>(trouvee->longueurSelection));
  editeur.setFocus();
}

void TForm1::Cherhcer1Click() { chercherDans(*cle_); }

void TForm1::Remplacerpar1Click() {
  TRemplacerPar& dialogue = *fenetres_.remplacerPar;
  if (dialogue.executer() != 1) return;
  Remplacer_ = dialogue.remplacer();
  Par_ = dialogue.par();
  RemplaceClick();
}

void TForm1::RemplaceClick() {
  const std::string a = versCp1252(Remplacer_);
  const std::string b = versCp1252(Par_);
  const int n = cle_->nombreLignes();
  simple_->setMaximum(std::max(0, n - 1));
  simple_->setValue(0);
  if (a.empty()) return;
  std::vector<std::pair<int, QString>> changees;
  for (int i = 0; i < n; ++i) {
    std::string ligne = cle_->ligneCp1252(i);
    if (arbolys::texte::remplacerTout(ligne, a, b) > 0) changees.emplace_back(i, versQString(ligne));
  }
  simple_->setValue(std::max(0, n - 1));
  cle_->remplacerLignes(changees);
}

void TForm1::allerALaLigne(EditeurCle& editeur, int depart) {
  TAllerLigne& dialogue = *fenetres_.allerLigne;
  const int n = editeur.nombreLignes();
  dialogue.preparer(n, depart);
  if (dialogue.executer() != 1) return;
  // The number after the last line names the end of the text: the caret goes there.
  editeur.selectionner(dialogue.ligne(), 0, 5);
  editeur.ensureCursorVisible();
}

void TForm1::A1Click() {
  allerALaLigne(*cle_, LigneDebutCle_);
  SignalerPositionCle();
  cle_->setFocus();
}

void TForm1::Visualise1Click() {
  TCleBase& vue = *fenetres_.cleBase;
  vue.afficherLignes(cle_->lignes());
  vue.show();
  vue.raise();
  vue.activateWindow();
}

void TForm1::changerPolice(EditeurCle& editeur) {
  // The font of a key comes with its colour: the dialog offers both.
  const QColor couleur = editeur.palette().color(QPalette::Text);
  const std::optional<ChoixPolice> choix = DialoguePolice::choisir(this, police_, couleur);
  if (!choix) return;
  police_ = choix->police;
  editeur.setFont(choix->police);
  QPalette palette = editeur.palette();
  for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
    palette.setColor(groupe, QPalette::Text, choix->couleur);
  editeur.setPalette(palette);
}

void TForm1::PoliceCleClick() { changerPolice(*cle_); }

}  // namespace arbolys::ui
