// A list model over the history of a run. The history of a large key holds millions of
// lines; the view asks only for the rows it paints, each converted from Windows-1252 when
// asked, so opening the window costs the same whatever the size of the history.
#pragma once

#include <QAbstractListModel>
#include <QSize>

namespace arbolys {
class Historique;
}

namespace arbolys::ui {

class ModeleHistorique : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModeleHistorique(QObject* parent = nullptr);

  void fixerHistorique(const arbolys::Historique* historique);
  // The history grows behind the model's back during a run: this takes its new size.
  void rafraichir();

  // The row with the most bytes (0 when empty): the view sizes every row on its width.
  int ligneLaPlusLongue() const { return plusLongue_; }
  // The size of every row. The view uses uniform item sizes and takes that of the first row;
  // this gives it the width of the widest line, so the horizontal scroll bar reaches it.
  void fixerTailleLigne(const QSize& taille);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const arbolys::Historique* historique_ = nullptr;
  int lignes_ = 0;  // the row count known to the view, taken at the last reset
  int plusLongue_ = 0;
  QSize tailleLigne_;
};

}  // namespace arbolys::ui
