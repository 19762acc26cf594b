// The names list of the extraction window: the names reached and the sub-key headings among
// them, in key order. An item whose text holds "ERREUR" is drawn red with yellow text, a
// sub-key item yellow with blue text, any other white with black text.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys::ui {

class ModeleNoms final : public QAbstractListModel {
  Q_OBJECT
 public:
  enum class Genre { Ordinaire, SousCle, Erreur };

  explicit ModeleNoms(QObject* parent = nullptr);

  void fixerNoms(std::vector<std::string> noms);
  // Item `rang` has changed (a mark was set on it).
  void modifierNom(int rang, std::string nom);
  const std::string& nom(int rang) const { return noms_[static_cast<std::size_t>(rang)]; }

  static Genre genre(std::string_view nom);
  static QColor fond(Genre genre);
  static QColor encre(Genre genre);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> noms_;
};

}  // namespace arbolys::ui
