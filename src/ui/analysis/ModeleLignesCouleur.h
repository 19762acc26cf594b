// Lines of a key, each in the colour of its kind, for the coloured views of the key (the full
// key and the extract of the extraction window, the walk window). The view asks only for the
// rows it paints, each converted from Windows-1252 when asked, so a key of 100,000 lines costs
// no more to show than a short one.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QSize>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "core/analysis/TLigneCle.h"
#include "ui/common/CouleursOptions.h"
#include "core/text/Texte.h"

namespace arbolys::ui {

class ModeleLignesCouleur final : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModeleLignesCouleur(QObject* parent = nullptr);

  // Shows lines `lignes` of `cle` (indices into it, in the order shown), row r in the colour
  // of `genres[r]`.
  void fixer(std::shared_ptr<const arbolys::Cle> cle, std::vector<std::size_t> lignes,
             std::vector<arbolys::GenreLigne> genres, const CouleursOptions& couleurs);
  void vider();

  std::string_view ligne(int rang) const;
  std::size_t numeroLigne(int rang) const { return lignes_[static_cast<std::size_t>(rang)]; }
  arbolys::GenreLigne genre(int rang) const { return genres_[static_cast<std::size_t>(rang)]; }
  // The rows with the most bytes, longest first (at most `combien`): the view measures them
  // to size every row on the widest.
  std::vector<int> rangsLesPlusLongs(std::size_t combien) const;
  // The size of every row. The view uses uniform item sizes and takes that of the first row.
  void fixerTailleLigne(const QSize& taille);

  static QColor couleurDuGenre(arbolys::GenreLigne genre, const CouleursOptions& couleurs);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const arbolys::Cle> cle_;
  std::vector<std::size_t> lignes_;
  std::vector<arbolys::GenreLigne> genres_;
  CouleursOptions couleurs_;
  QSize tailleLigne_;
};

}  // namespace arbolys::ui
