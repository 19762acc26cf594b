/*
 * Holds the anomalies as a flat list: fixer replaces them all in one model reset, and data derives
 * each row's text, colours and tooltip from the stored anomaly when asked.
 */
#include "ui/analysis/ModeleAnomalies.h"

#include <QBrush>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

namespace arbolys::ui {

ModeleAnomalies::ModeleAnomalies(QObject* parent) : QAbstractListModel(parent) {}

void ModeleAnomalies::fixer(std::vector<arbolys::Anomalie> anomalies) {
  beginResetModel();
  anomalies_ = std::move(anomalies);
  endResetModel();
}

QColor ModeleAnomalies::encre(arbolys::Gravite gravite) {
  // Any severity other than Erreur takes the warning colours, here and in fond.
  return gravite == arbolys::Gravite::Erreur ? QColor(176, 0, 0) : QColor(128, 80, 0);
}

QColor ModeleAnomalies::fond(arbolys::Gravite gravite) {
  return gravite == arbolys::Gravite::Erreur ? QColor(255, 224, 224) : QColor(255, 244, 208);
}

int ModeleAnomalies::rowCount(const QModelIndex& parent) const {
  // A valid parent has no children, which keeps the model a flat list.
  return parent.isValid() ? 0 : static_cast<int>(anomalies_.size());
}

QVariant ModeleAnomalies::data(const QModelIndex& index, int role) const {
  // A row past the end yields an empty value instead of reading beyond the vector.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const arbolys::Anomalie& a = anomalie(index.row());
  switch (role) {
    case Qt::DisplayRole: return ligneAffichee(arbolys::messageDansLaLangue(a));
    case Qt::ForegroundRole: return QBrush(encre(a.gravite));
    case Qt::BackgroundRole: return QBrush(fond(a.gravite));
    case Qt::ToolTipRole: {
      const QString gravite = a.gravite == arbolys::Gravite::Erreur ? tr("erreur") : tr("avertissement");
      // The whole tooltip is HTML-escaped, so characters such as < or & in the message or the
      // sub-key label show as text.
      return (ligneAffichee(arbolys::messageDansLaLangue(a)) + QLatin1Char('\n') + gravite + QStringLiteral(" · ") +
              versQString(arbolys::nomGenre(a.genre)) + QStringLiteral(" · ") + ligneAffichee(a.libelleSousCle))
          .toHtmlEscaped();
    }
    default: return {};
  }
}

}  // namespace arbolys::ui
