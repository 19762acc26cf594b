// Makes an EditeurCle the view of a DocumentCle: the document's changes (a command, undo, redo)
// are shown in the view, and the user's edits in the view go into the document as hand edits,
// one undo step each (typing inside one line makes one step).
#pragma once

#include <QObject>

namespace arbolys::ui {

class Atelier;
class DocumentCle;
class EditeurCle;

class VueDocument final : public QObject {
  Q_OBJECT
 public:
  // A large key fills the view by pieces, the window repainting between them; the user's
  // input waits for the whole key.
  VueDocument(Atelier& atelier, DocumentCle& document, EditeurCle& editeur, QObject* parent = nullptr);

  // While suspended (a run shows its key in progress), the view shows something else than the
  // document: edits are not taken and the document's changes wait; `reprendre` shows the
  // document again.
  void suspendre();
  void reprendre();

 private:
  void documentChange(int debut, int retirees, int ajoutees);
  void vueChange(int position, int retires, int ajoutes);
  // The view was given a whole key by other means than the document (fixerLignes): the
  // document takes it, "as on disk" as fixerLignes says.
  void vueRemplie();
  void montrerEtat();
  void montrerTout();

  Atelier& atelier_;
  DocumentCle& document_;
  EditeurCle& editeur_;
  bool depuisModele_ = false;
  bool depuisVue_ = false;
  bool suspendu_ = false;
};

}  // namespace arbolys::ui
