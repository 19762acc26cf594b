// "A propos": the program's name, its version and a picture of a key's branching tree.
#pragma once

#include <QDialog>

#include "ui/dialogs/ReponsesDeTest.h"

class QLabel;
class QPushButton;

namespace arbolys::ui {

class Tpropos : public QDialog, public AvecReponsesDeTest<Tpropos> {
  Q_OBJECT
 public:
  explicit Tpropos(QWidget* parent = nullptr);

  // The version text of the main window; shown each time the box becomes active.
  void fixerVersion(const QString& version);
  // 1 for "OK", 2 for the close box.
  int executer();

  QLabel* laVersion() const { return LaVersion_; }
  QLabel* etiquetteMobile() const { return etiquette_; }
  QLabel* image() const { return ProgramIcon_; }

  // The word of the picture's tooltip and of the label that follows the pointer.
  static QString motImage();

 public slots:
  void FormActivate();
  void ProgramIconMouseMove(int x, int y);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  bool event(QEvent* evenement) override;

 private:
  QString version_;
  QLabel* ProgramIcon_ = nullptr;
  QLabel* ProductName_ = nullptr;
  QLabel* LaVersion_ = nullptr;
  QLabel* etiquette_ = nullptr;
  QPushButton* OKButton_ = nullptr;
};

}  // namespace arbolys::ui
