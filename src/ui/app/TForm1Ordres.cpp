// The order list: expert mode, its three buttons, the correction of one order, and the
// configuration files.
#include <QAction>
#include <QListWidget>

#include "ui/actions/Tactions.h"
#include "ui/app/AccesFichiers.h"
#include "ui/common/Conversion.h"
#include "ui/app/TForm1.h"
#include "core/run/Lancement.h"

namespace arbolys::ui {

void TForm1::Modeexpert1Click() {
  // Same toggle pattern as the parameters panel: a call from the toolbar flips the tick itself,
  // and a call from the menu action finds it already flipped.
  QAction* a = action(QStringLiteral("Modeexpert1"));
  if (sender() != a) a->setChecked(!a->isChecked());
  PanelExpert_->setVisible(a->isChecked());
  // Leaving expert mode replaces the order list with the predefined orders, so a custom list is
  // dropped.
  if (!a->isChecked()) NonExpertClick();
}

void TForm1::AjouteClick() {
  Tactions& actions = *fenetres_.actions;
  actions.fixerMode(Tactions::Mode::Ajout);
  // The dialog receives the current list and the selected row, which is -1 when nothing is
  // selected.
  actions.fixerListePrincipale(ordres(), Liste_ordres_->currentRow());
  // The list is replaced only when the dialog returns 1 with a non-empty result.
  if (actions.executer() == 1 && !actions.resultat().isEmpty()) fixerOrdres(actions.ordres());
}

void TForm1::EffacetoutClick() { atelier_.fixerOrdres({}); }

void TForm1::NonExpertClick() { fixerOrdres(versQStringList(arbolys::OrdresPredefinis())); }

void TForm1::Liste_ordresDblClick() {
  // A double click is ignored during a launch or when no row is selected.
  if (lancementEnCours()) return;
  const int i = Liste_ordres_->currentRow();
  if (i < 0) return;
  Tactions& actions = *fenetres_.actions;
  actions.fixerACorriger(atelier_.ordres().at(i));
  // When a_corrigerClick refuses the order, the dialog is never shown.
  if (!actions.a_corrigerClick()) return;
  actions.fixerMode(Tactions::Mode::Correction);
  actions.fixerListePrincipale(ordres(), i);
  if (actions.executer() != 1 || actions.resultat().isEmpty()) return;
  // The order is written from the fields as they stand when the dialog closed.
  actions.V_parametresClick();
  // Only the order at the clicked row is replaced, through the model.
  atelier_.remplacerOrdre(i, actions.ordreCompose());
}

void TForm1::Sauver1Click() {
  // The list is taken again at each attempt (after Retry too).
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, Saveini_);
  if (choix.chemin.isEmpty()) return;
  const arbolys::Cle Memo2 = versLignesCp1252(ordres());
  // Writing to a new file is not logged. Only the overwriting of an existing file is recorded in
  // the journal.
  if (!choix.remplace) {
    ecrireFichier(this, choix.chemin, Memo2);
    return;
  }
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Sauve la config. : ")) + nomSansDossier(choix.chemin));
  if (!ecrireFichier(this, choix.chemin, Memo2)) return;
  journal(QStringLiteral("Sauvegarde réussit"));
}

void TForm1::Charger1Click() {
  const QString chemin = Openini_.executer(this);
  if (chemin.isEmpty()) return;
  // The loaded file also becomes the default name for the next configuration save.
  Saveini_.fixerNomFichier(chemin);
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Charge la config. :")) + nomSansDossier(chemin));
  const std::optional<arbolys::Cle> Memo2 = lireFichier(this, chemin);
  // When reading fails, the current orders stay unchanged.
  if (!Memo2) return;
  fixerOrdres(versQStringList(*Memo2));
  journal(QStringLiteral("Chargement réussit"));
}

}  // namespace arbolys::ui
