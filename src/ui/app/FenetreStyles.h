// "Style de la clé ...": the house styles of the library ranked for the open source key, each
// with its counts and the first twenty lines of the key before and after it. "Utiliser ce
// style" puts the chosen style's orders in the order list. The ranking runs in the engine on
// a worker thread; the window polls it by the clock and never waits for it.
#pragma once

#include <QDialog>
#include <future>
#include <vector>

#include "core/run/Styles.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace arbolys::ui {

class FenetreStyles : public QDialog {
  Q_OBJECT
 public:
  explicit FenetreStyles(QWidget* parent = nullptr);
  ~FenetreStyles() override;

  // Ranks the library's styles for `source` (Windows-1252 lines).
  void analyser(const arbolys::Cle& source);
  // Where the library is: beside the help of an installed program, else beside the program.
  static QString dossierStyles();

 signals:
  // The orders of the style the user chose (Windows-1252 order texts) and its name.
  void styleChoisi(const std::vector<std::string>& ordres, const QString& nom);

 private:
  void verifier();
  void montrerClassement();
  void montrerStyle(int rang);

  arbolys::BibliothequeStyles bibliotheque_;
  arbolys::Cle debutSource_;
  std::vector<arbolys::EvaluationStyle> classement_;
  std::future<std::vector<arbolys::EvaluationStyle>> enCours_;
  bool surLeDebut_ = false;  // the ranking under way runs on the first lines of a large key only
  QTimer* horloge_ = nullptr;
  QLabel* etat_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* description_ = nullptr;
  QPlainTextEdit* avant_ = nullptr;
  QPlainTextEdit* apres_ = nullptr;
  QPushButton* utiliser_ = nullptr;
};

}  // namespace arbolys::ui
