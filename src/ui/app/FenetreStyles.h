// "Style de la clé ...": the house styles of the library and the reading that the reader of
// printed keys finds (core/run/LectureAuto, said in words with its confidence, and where it
// breaks when it is not coherent) ranked for the open source key, each
// with its counts and the first twenty lines of the key before and after it. "Utiliser ce
// style" puts the chosen style's orders in the order list. The library is read and ranked in
// the engine on a worker thread; the window polls it by the clock and never waits for it. Of
// each style's transformed key the window keeps the lines it shows, whatever the library's size.
#pragma once

#include <QDialog>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "core/lecture/LecteurCle.h"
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
  // What the worker gives back: the library it read and its ranking.
  struct Classement {
    arbolys::BibliothequeStyles bibliotheque;
    std::vector<arbolys::EvaluationStyle> evaluations;
    arbolys::lecture::Lecture lecture;  // the reader's reading, the library's last style
  };
  // What the reader read, in words, for the reader's style.
  QString texteLecture() const;
  arbolys::lecture::Lecture lecture_;
  // Stops the ranking under way, if any, and waits for the styles already started.
  void arreter();

  std::future<Classement> enCours_;
  std::shared_ptr<std::atomic<bool>> arret_ = std::make_shared<std::atomic<bool>>(false);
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
