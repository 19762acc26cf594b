// "Exporter la clé transformée": the format (bracketed, indented, Markdown, HTML page, LaTeX,
// KeyBase tables), how leads are marked, back-references, the document's title, the language of
// the words written around the key (the key's own, French or English) and the width of the
// text forms.
#pragma once

#include <QDialog>

#include "core/export/Exportation.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace arbolys::ui {

class TExporter : public QDialog {
  Q_OBJECT
 public:
  explicit TExporter(QWidget* parent = nullptr);

  // 1 for "Exporter" (also Enter), 2 for "Annuler" or the close box.
  int executer();
  exportation::OptionsExport options() const;
  // The save dialog's filter for the chosen format ("Page HTML|*.html") and its extension.
  QString filtre() const;
  QString extension() const;

  static void ajouterReponse(int resultat);
  static void activerModeTest(bool actif);

 private:
  void mettreAJour();

  QComboBox* format_ = nullptr;
  QComboBox* branches_ = nullptr;
  QCheckBox* renvois_ = nullptr;
  QLineEdit* titre_ = nullptr;
  QComboBox* langue_ = nullptr;
  QSpinBox* largeur_ = nullptr;
};

}  // namespace arbolys::ui
