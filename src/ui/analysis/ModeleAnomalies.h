// The list of the "Anomalies" tab of the extraction window: one row per structural fault of the
// key, its sentence coloured by its severity (dark red for an error, brown for a warning); the
// tooltip gives the sentence again with its kind and sub-key.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <vector>

#include "core/analysis/Anomalies.h"

namespace arbolys::ui {

class ModeleAnomalies final : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModeleAnomalies(QObject* parent = nullptr);

  void fixer(std::vector<arbolys::Anomalie> anomalies);
  const std::vector<arbolys::Anomalie>& anomalies() const { return anomalies_; }
  const arbolys::Anomalie& anomalie(int rang) const { return anomalies_[static_cast<std::size_t>(rang)]; }

  static QColor encre(arbolys::Gravite gravite);
  static QColor fond(arbolys::Gravite gravite);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<arbolys::Anomalie> anomalies_;
};

}  // namespace arbolys::ui
