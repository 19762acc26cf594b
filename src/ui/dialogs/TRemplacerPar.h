// "Remplacer ... par ...": the two texts of a replace command. The fields keep their texts
// between uses.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace arbolys::ui {

class TRemplacerPar : public QDialog {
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

  static void ajouterReponse(int resultat);
  static void activerModeTest(bool actif);

 private:
  QLineEdit* Remplacer_ = nullptr;
  QLineEdit* Par_ = nullptr;
  QPushButton* boutonRemplace_ = nullptr;
  QPushButton* boutonAnnuler_ = nullptr;
};

}  // namespace arbolys::ui
