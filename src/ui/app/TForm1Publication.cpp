// "Clé transformée › Renuméroter", "Exporter ..." and "Ouvrir dans le navigateur": the engine's
// renumbering and exports on the transformed key.
#include <QAction>
#include <QDir>
#include <QStatusBar>

#include "core/analysis/ParcoursCle.h"
#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/export/ArbreCle.h"
#include "core/export/Exportation.h"
#include "core/export/ModeleCle.h"
#include "core/export/Renumerotation.h"
#include "ui/app/AccesFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/ListeErreursSyntaxe.h"
#include "ui/dialogs/TExporter.h"

namespace arbolys::ui {

void TForm1::Renumeroter1Click() {
  final_->setVisible(false);
  // The editor is hidden while the model renumbers and is shown again before any message.
  const std::vector<arbolys::LigneErronee> erreurs = atelier_.renumeroter();
  final_->setVisible(true);
  if (erreurs.empty()) {
    // Couplets are counted by reading the new snapshot with the current Rem and Devient, so the
    // status message reflects the renumbered key.
    const arbolys::ParcoursCle lecture(atelier_.transformee().instantane(), atelier_.etatActions().parametres.Rem,
                                       atelier_.etatActions().parametres.Devient);
    statusBar()->showMessage(tr("%n couplet(s) renuméroté(s)", nullptr, static_cast<int>(lecture.nombreCouplets())),
                             DureeMessage);
  }
  // When renumbering succeeds, the error list is empty, so the extraction window always opens
  // after the count is shown.
  VerifierEtExtraire(erreurs);  // with errors: the messages, and no extraction
}

void TForm1::Exporter1Click() {
  // The reference is taken before checking, and the same lines feed the export model after the
  // dialogs.
  const arbolys::Cle& lignes = atelier_.transformee().lignes();
  const auto erreurs = atelier_.verifier();
  if (!erreurs.empty()) {
    refuserPourErreursSyntaxe(this, erreurs, tr("Corrigez les erreurs de syntaxe avant d'exporter la clé."),
                              [this]() -> ListeErreursSyntaxe& { return listeErreursSyntaxe(); });
    return;
  }
  // The export dialog is created on first use and reused for later exports, with this window as
  // its parent.
  if (exporter_ == nullptr) exporter_ = new TExporter(this);
  if (exporter_->executer() != 1) return;
  const exportation::OptionsExport options = exporter_->options();
  // The save dialog's filter and default extension come from the format just chosen in the export
  // dialog.
  DialogueFichier dialogue(DialogueFichier::Enregistrer, exporter_->filtre(), exporter_->extension());
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, dialogue);
  if (choix.chemin.isEmpty()) return;
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Tente d'exporter la clé sous : ")) +
                                     nomSansDossier(choix.chemin));
  const exportation::ModeleCle modele =
      exportation::ModeleCle::construire(lignes, arbolys::ReglagesAnalyse(atelier_.etatActions().parametres));
  const arbolys::EcritureLignes ecrit =
      exportation::ecrireExport(cheminSysteme(choix.chemin), exportation::exporter(modele, options));
  if (!ecrit.reussi) {
    BoiteMessage::erreur(this, versQString(ecrit.erreur));
    return;
  }
  journal(QStringLiteral("Exportation réussie"));
  statusBar()->showMessage(tr("Clé écrite : %1").arg(QDir::toNativeSeparators(choix.chemin)), DureeMessage);
  // Only HTML exports remember their path, enable "Ouvrir dans le navigateur" and offer to open
  // the page.
  if (options.format != exportation::FormatExport::Html) return;
  derniereExportHtml_ = choix.chemin;
  action(QStringLiteral("OuvrirNavigateur1"))->setEnabled(true);
  if (BoiteMessage::ouiNon(this, tr("La page est écrite. L'ouvrir dans le navigateur ?")) == BoiteMessage::Oui)
    OuvrirNavigateur1Click();
}

void TForm1::ExporterArbre1Click() {
  const arbolys::Cle& lignes = atelier_.transformee().lignes();
  const auto erreurs = atelier_.verifier();
  if (!erreurs.empty()) {
    // Here signalerErreursSyntaxe reports the errors, and the full list opens only when it returns
    // true.
    const bool toutes = signalerErreursSyntaxe(this, erreurs);
    BoiteMessage::information(this, tr("Corrigez les erreurs de syntaxe avant d'exporter la clé."));
    if (toutes) listeErreursSyntaxe().montrer(erreurs);
    return;
  }
  DialogueFichier dialogue(DialogueFichier::Enregistrer, tr("Arbre (SVG, Newick)|*.svg *.nwk"), QStringLiteral("svg"));
  const ChoixEnregistrement choix = choisirFichierAEcrire(this, dialogue);
  if (choix.chemin.isEmpty()) return;
  // The format follows the chosen extension in any letter case: "arbre.NWK" or "arbre.newick"
  // gives Newick, while "arbre.svg" or any other name gives SVG.
  const bool newick = choix.chemin.endsWith(QStringLiteral(".nwk"), Qt::CaseInsensitive) ||
                      choix.chemin.endsWith(QStringLiteral(".newick"), Qt::CaseInsensitive);
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Tente d'exporter l'arbre de la clé sous : ")) +
                                     nomSansDossier(choix.chemin));
  const exportation::ModeleCle modele =
      exportation::ModeleCle::construire(lignes, arbolys::ReglagesAnalyse(atelier_.etatActions().parametres));
  const std::string texte = newick ? exportation::exporterNewick(modele)
                                   : exportation::exporterSvg(modele, langueCourante() == Langue::Anglais);
  const arbolys::EcritureLignes ecrit = exportation::ecrireExport(cheminSysteme(choix.chemin), texte);
  if (!ecrit.reussi) {
    BoiteMessage::erreur(this, versQString(ecrit.erreur));
    return;
  }
  journal(QStringLiteral("Exportation réussie"));
}

void TForm1::OuvrirNavigateur1Click() {
  // With no HTML export written since start, the command does nothing.
  if (derniereExportHtml_.isEmpty()) return;
  ouvrirDocument(derniereExportHtml_);
}

}  // namespace arbolys::ui
