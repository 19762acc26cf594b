// The three fixed rows of the table of entries and exits, drawn as its horizontal header:
// one black heading with white text over each pair of columns (the sub-key), "Lien" or
// "Vers", and the error count of the column (green when 0, "N erreurs" in yellow on red
// otherwise). It reads them from ModeleEntreesSorties.
#pragma once

#include <QHeaderView>

namespace arbolys::ui {

class EnteteEntreesSorties final : public QHeaderView {
  Q_OBJECT
 public:
  static constexpr int HauteurLigne = 16;

  explicit EnteteEntreesSorties(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* peintre, const QRect& rect, int section) const override;

 private:
  QRect rectanglePaire(const QRect& rect, int section) const;
  void peindreTitre(QPainter* peintre, const QRect& rect, int section) const;
  void peindreEntete(QPainter* peintre, const QRect& rect, int section) const;
  void peindreCompte(QPainter* peintre, const QRect& rect, int section) const;
};

}  // namespace arbolys::ui
