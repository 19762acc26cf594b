// A list model over the history of a run. The history of a large key holds millions of
// lines; the view asks only for the rows it paints, each converted from Windows-1252 when
// asked, so opening the window costs the same whatever the size of the history.
#pragma once

#include <QAbstractListModel>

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

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const arbolys::Historique* historique_ = nullptr;
  int lignes_ = 0;  // the row count known to the view, taken at the last reset
};

}  // namespace arbolys::ui
