// The bad lines of a failed syntax check. Their messages come one by one, each with a way out,
// "Voir toutes les erreurs", which ends them and opens one list of every bad line (its number,
// counted from 0 as the caret label counts, and its text); choosing an entry selects that line
// in the transformed key. The list is a model over the check's result: a key with thousands of
// bad lines opens at once.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/analysis/VerifierSyntaxe.h"

class QLabel;
class QTableView;

namespace arbolys::ui {

class ModeleErreursSyntaxe final : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void fixer(std::vector<arbolys::LigneErronee> erreurs);
  const arbolys::LigneErronee& erreur(int rang) const { return erreurs_[static_cast<std::size_t>(rang)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<arbolys::LigneErronee> erreurs_;
};

class ListeErreursSyntaxe final : public QWidget {
  Q_OBJECT
 public:
  // `selectionner` selects a line (its index) in the transformed key.
  ListeErreursSyntaxe(std::function<void(std::size_t)> selectionner, QWidget* parent = nullptr);

  // Shows the list of `erreurs`, in front, headed by `refus` (why the command stopped) when
  // it is not empty.
  void montrer(std::vector<arbolys::LigneErronee> erreurs, const QString& refus = {});

  QTableView* vue() const { return vue_; }
  ModeleErreursSyntaxe* modele() const { return modele_; }

 private:
  void choisir(const QModelIndex& index);
  void placer();

  std::function<void(std::size_t)> selectionner_;
  QLabel* refus_ = nullptr;
  QLabel* nombre_ = nullptr;
  QTableView* vue_ = nullptr;
  ModeleErreursSyntaxe* modele_ = nullptr;
  bool place_ = false;
};

// The messages of a failed check, "erreur de syntaxe : " and the line, one per bad line, until
// the user answers "Voir toutes les erreurs": the messages stop there and the result is true.
bool signalerErreursSyntaxe(QWidget* parent, const std::vector<arbolys::LigneErronee>& erreurs);

// A command refused for the syntax errors `erreurs`: their messages (signalerErreursSyntaxe),
// then the refusal `refus` in a message box; or, when the user chose "Voir toutes les
// erreurs", the list given by `liste` at once, with the refusal at its head and no box.
void refuserPourErreursSyntaxe(QWidget* parent, const std::vector<arbolys::LigneErronee>& erreurs, const QString& refus,
                               const std::function<ListeErreursSyntaxe&()>& liste);

}  // namespace arbolys::ui
