// "Remplacer ... par ...": the two texts of a replace command. The fields keep their texts
// between uses.
#pragma once

#include <QDialog>

#include "ui/dialogs/ReponsesDeTest.h"

class QLineEdit;
class QPushButton;

namespace arbolys::ui {

class TRemplacerPar : public QDialog, public AvecReponsesDeTest<TRemplacerPar> {
  Q_OBJECT
 public:
  explicit TRemplacerPar(QWidget* parent = nullptr);

  QString remplacer() const;
  QString par() const;
  void fixerTextes(const QString& remplacer, const QString& par);
  // 1 for "Remplace", 2 for "Annuler" or the close box.
  int executer();

  QPushButton* boutonRemplace() const { return boutonRemplace_; }
  QPushButton* boutonAnnuler() const { return boutonAnnuler_; }

 private:
  QLineEdit* Remplacer_ = nullptr;
  QLineEdit* Par_ = nullptr;
  QPushButton* boutonRemplace_ = nullptr;
  QPushButton* boutonAnnuler_ = nullptr;
};

}  // namespace arbolys::ui
