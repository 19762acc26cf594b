// The "Statistiques" tab of the extraction window: the figures of the main key and of each
// sub-key (the engine's calculerStatistiques) as text in the interface's language, the
// histogram of the steps to the end-points drawn, and the coverage of a list of names chosen
// with "Liste de noms ..." (the engine's comparerNoms against the names the key reaches).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "core/export/Statistiques.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace arbolys::ui {

// Bars of the number of paths that reach an end-point in 0, 1, 2 ... steps.
class HistogrammeEtapes final : public QWidget {
  Q_OBJECT
 public:
  explicit HistogrammeEtapes(QWidget* parent = nullptr);
  void fixer(std::vector<std::uint64_t> valeurs);
  const std::vector<std::uint64_t>& valeurs() const { return valeurs_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<std::uint64_t> valeurs_;
};

class PageStatistiques final : public QWidget {
  Q_OBJECT
 public:
  explicit PageStatistiques(QWidget* parent = nullptr);

  // The figures of a key and the names it reaches (the key's text encoding), shown at once.
  void afficher(exportation::StatistiquesCle statistiques, std::vector<std::string> nomsAtteints);
  // Compares the names reached with the list in file `chemin` and shows the result; false
  // (with its message in the page) when the file cannot be read.
  bool comparerListe(const QString& chemin);

 private:
  void choisirListe();
  void montrerSection(int index);

  exportation::StatistiquesCle statistiques_;
  std::vector<std::string> noms_;
  QComboBox* sections_ = nullptr;
  QPlainTextEdit* texte_ = nullptr;
  HistogrammeEtapes* histogramme_ = nullptr;
  QPushButton* liste_ = nullptr;
  QPlainTextEdit* couverture_ = nullptr;
};

}  // namespace arbolys::ui
