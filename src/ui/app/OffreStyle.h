// After a key is opened: its house style is detected on a worker thread and, when it is not
// the style of the current order list and reads the key better than that list does (the list
// is run on the same lines: fewer syntax errors, more names, fewer faults), offered once in the
// status area (a message, a button
// "Utiliser ce style" and a button that dismisses it), without any modal box. The offer is a
// lasting widget of the status bar, not a passing message: the status tips of the menus hide it
// for a moment and never remove it. It goes when it is used or dismissed, or when another key
// is opened.
#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "core/run/Styles.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class QTimer;

namespace arbolys::ui {

class OffreStyle : public QObject {
  Q_OBJECT
 public:
  // `ordresActuels` gives the order list as it stands; `utiliser` puts a style's orders in it.
  OffreStyle(QStatusBar* barre, std::function<QStringList()> ordresActuels,
             std::function<void(const std::vector<std::string>&, const QString&)> utiliser, QObject* parent = nullptr);
  ~OffreStyle() override;

  // Ranks the styles on the key's first lines (up to 8 MB) in the background; the offer shows when
  // a style other than the current orders reads them best.
  void cleOuverte(const arbolys::Cle& source);
  // True while a ranking runs in the background.
  bool enCours() const { return enCours_.valid(); }
  // Takes the offer away (a style was chosen another way).
  void retirer();

 private:
  void verifier();

  QStatusBar* barre_;
  std::function<QStringList()> ordresActuels_;
  std::function<void(const std::vector<std::string>&, const QString&)> utiliser_;
  // What the worker gives back: the library it read and its ranking.
  struct Classement {
    arbolys::BibliothequeStyles bibliotheque;
    std::vector<arbolys::EvaluationStyle> evaluations;
    arbolys::EvaluationStyle actuels;  // the current order list on the same lines
  };
  // Stops the ranking under way, if any, and waits for the styles already started.
  void arreter();

  std::future<Classement> enCours_;
  std::shared_ptr<std::atomic<bool>> arret_ = std::make_shared<std::atomic<bool>>(false);
  arbolys::BibliothequeStyles bibliotheque_;
  const arbolys::Style* propose_ = nullptr;
  QTimer* horloge_;
  QWidget* offre_;
  QLabel* message_;
  QPushButton* bouton_;
};

}  // namespace arbolys::ui
