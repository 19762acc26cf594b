// "BChercher": the text to find. The field keeps its text between uses.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace arbolys::ui {

class TBChercher : public QDialog {
  Q_OBJECT
 public:
  explicit TBChercher(QWidget* parent = nullptr);

  QString aChercher() const;
  void fixerAChercher(const QString& texte);
  // 1 for "Ok" (also Enter), 2 for "Annuler" or the close box.
  int executer();

  QLineEdit* champ() const { return AChercher_; }
  QPushButton* boutonOk() const { return boutonOk_; }

  static void ajouterReponse(int resultat);
  static void activerModeTest(bool actif);

 private:
  QLineEdit* AChercher_ = nullptr;
  QPushButton* boutonOk_ = nullptr;
  QPushButton* boutonAnnuler_ = nullptr;
};

}  // namespace arbolys::ui
