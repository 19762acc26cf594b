/*
 * Keeps an EditeurCle and a DocumentCle in step both ways. A document change is copied into the
 * view as a line range, or as a full refill when it covers the whole key. A user edit is turned
 * into a line range and sent to the Atelier as a hand edit. depuisModele_ is set while the view is
 * written from the document, and depuisVue_ while the document is written from the view. These
 * stop each side echoing the other's change back. suspendu_ blocks both ways until reprendre
 * refills the view.
 */
#include "ui/app/VueDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "ui/app/Atelier.h"
#include "ui/app/EditeurCle.h"
#include "ui/common/PompeEvenements.h"

namespace arbolys::ui {

VueDocument::VueDocument(Atelier& atelier, DocumentCle& document, EditeurCle& editeur, QObject* parent)
    : QObject(parent), atelier_(atelier), document_(document), editeur_(editeur) {
  connect(&document_, &DocumentCle::lignesChangees, this, &VueDocument::documentChange);
  connect(&document_, &DocumentCle::etatChange, this, &VueDocument::montrerEtat);
  connect(editeur_.document(), &QTextDocument::contentsChange, this, &VueDocument::vueChange);
  connect(&editeur_, &EditeurCle::lignesFixees, this, &VueDocument::vueRemplie);
}

void VueDocument::montrerEtat() {
  if (!suspendu_) editeur_.document()->setModified(document_.modifie());
}

void VueDocument::vueRemplie() {
  if (depuisModele_ || suspendu_) return;
  depuisVue_ = true;
  atelier_.remplacerCle(document_, editeur_.lignes(), tr("Modification"));
  // A whole key loaded into the view counts as unmodified, so the document is marked saved under
  // its own file name.
  document_.marquerEnregistre(document_.nomFichier());
  depuisVue_ = false;
}

void VueDocument::suspendre() { suspendu_ = true; }

void VueDocument::reprendre() {
  if (!suspendu_) return;
  suspendu_ = false;
  montrerTout();
}

void VueDocument::montrerTout() {
  depuisModele_ = true;
  // fixerLignes calls the pump between pieces so the window can repaint. depuisModele_ stays set
  // throughout, so the contentsChange signals of the fill are ignored.
  PompeEvenements pompe(Saisies::Differees);
  editeur_.fixerLignes(document_.lignes(), [&pompe] { pompe.peutEtre(); });
  depuisModele_ = false;
  // The modified flag is set after the fill, so it shows the document's state rather than the
  // fill's.
  montrerEtat();
}

void VueDocument::documentChange(int debut, int retirees, int ajoutees) {
  if (depuisVue_ || suspendu_) return;
  if (debut == 0 && static_cast<std::size_t>(ajoutees) == document_.nombreLignes()) {
    montrerTout();
    return;
  }
  depuisModele_ = true;
  editeur_.remplacerPlage(debut, retirees, document_.lignes(), static_cast<std::size_t>(debut),
                          static_cast<std::size_t>(ajoutees));
  depuisModele_ = false;
  // If the line counts still differ after the range replacement, the whole view is refilled.
  if (editeur_.nombreLignes() != static_cast<int>(document_.nombreLignes())) montrerTout();
  montrerEtat();
}

void VueDocument::vueChange(int position, int /*retires*/, int ajoutes) {
  if (depuisModele_ || suspendu_ || editeur_.enRemplissage()) return;
  // The lines before the block of `position` and after the block of the end of the new text
  // are those of the document; the lines between them replace the document's.
  const QTextDocument* doc = editeur_.document();
  const int avant = static_cast<int>(document_.nombreLignes());
  const int apres = editeur_.nombreLignes();
  const int premier = std::min(doc->findBlock(position).blockNumber(), apres);
  const int dernier = std::min(doc->findBlock(position + ajoutes).blockNumber(), apres - 1);
  int suite = std::max(0, apres - dernier - 1);
  suite = std::min(suite, avant - premier);
  const int retirees = avant - premier - suite;
  const int nouvelles = apres - premier - suite;
  depuisVue_ = true;
  // Counts that come out negative send the view's whole content as one replacement.
  if (retirees < 0 || nouvelles < 0) {
    atelier_.modifierALaMain(document_, 0, avant, editeur_.lignes());
    depuisVue_ = false;
    return;
  }
  atelier_.modifierALaMain(document_, premier, retirees, editeur_.lignes(premier, premier + nouvelles - 1));
  depuisVue_ = false;
  if (editeur_.nombreLignes() != static_cast<int>(document_.nombreLignes())) {
    // Never expected: the document takes the view's lines whole rather than drift from it.
    depuisVue_ = true;
    atelier_.modifierALaMain(document_, 0, static_cast<int>(document_.nombreLignes()), editeur_.lignes());
    depuisVue_ = false;
  }
}

}  // namespace arbolys::ui
