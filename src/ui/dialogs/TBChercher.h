// "BChercher": the text to find. The field keeps its text between uses.
#pragma once

#include <QDialog>

#include "ui/dialogs/ReponsesDeTest.h"

class QLineEdit;
class QPushButton;

namespace arbolys::ui {

class TBChercher : public QDialog, public AvecReponsesDeTest<TBChercher> {
  Q_OBJECT
 public:
  explicit TBChercher(QWidget* parent = nullptr);

  QString aChercher() const;
  void fixerAChercher(const QString& texte);
  // 1 for "Ok" (also Enter), 2 for "Annuler" or the close box.
  int executer();

  QLineEdit* champ() const { return AChercher_; }
  QPushButton* boutonOk() const { return boutonOk_; }

 private:
  QLineEdit* AChercher_ = nullptr;
  QPushButton* boutonOk_ = nullptr;
  QPushButton* boutonAnnuler_ = nullptr;
};

}  // namespace arbolys::ui
