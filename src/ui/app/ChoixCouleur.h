// A colour chooser offering the named colours, each with its swatch and its name.
#pragma once

#include <QColor>
#include <QComboBox>

namespace arbolys::ui {

class ChoixCouleur final : public QComboBox {
  Q_OBJECT
 public:
  explicit ChoixCouleur(const QString& nomInitial, QWidget* parent = nullptr);

  QColor couleur() const;
  // Selects the named colour `nom`; false when no such name is offered.
  bool choisir(const QString& nom);
  QString nomCouleur() const { return currentText(); }
};

}  // namespace arbolys::ui
