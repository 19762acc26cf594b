// A read-only coloured view of key lines, one row per line, without wrapping, scrolling both
// ways. The row under the caret is the current row: a click or the arrow keys move it.
#pragma once

#include <QListView>
#include <cstddef>
#include <memory>
#include <vector>

#include "ui/analysis/ModeleLignesCouleur.h"

namespace arbolys::ui {

class VueCleCouleur final : public QListView {
  Q_OBJECT
 public:
  explicit VueCleCouleur(QWidget* parent = nullptr);

  // Replaces the lines shown. The current row and the scroll position stay where they were
  // when the new lines still reach them.
  void remplir(std::shared_ptr<const arbolys::Cle> cle, std::vector<std::size_t> lignes,
               std::vector<arbolys::GenreLigne> genres, const CouleursOptions& couleurs);
  void vider();

  ModeleLignesCouleur* modele() const { return modele_; }
  // The row of the caret, -1 when there is none.
  int ligneDuCurseur() const;

 signals:
  // The caret may have moved: a mouse button was pressed in the view, or a key was typed.
  void curseurPlace();

 protected:
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void ajusterTailleLignes();

  ModeleLignesCouleur* modele_;
};

}  // namespace arbolys::ui
