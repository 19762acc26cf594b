/*
 * Holds the names list as plain strings and colours each item by what its text contains. genre
 * picks the kind, fond and encre map that kind to colours, and data asks them for each item it
 * shows. fixerNoms replaces the list in one reset, and modifierNom changes one item and signals
 * only that row.
 */
#include "ui/analysis/ModeleNoms.h"

#include <QBrush>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "core/analysis/Extraction.h"
#include "core/text/Texte.h"

namespace arbolys::ui {

ModeleNoms::ModeleNoms(QObject* parent) : QAbstractListModel(parent) {}

void ModeleNoms::fixerNoms(std::vector<std::string> noms) {
  beginResetModel();
  noms_ = std::move(noms);
  endResetModel();
}

void ModeleNoms::modifierNom(int rang, std::string nom) {
  // A row out of range is ignored and emits no signal.
  if (rang < 0 || rang >= rowCount()) return;
  noms_[static_cast<std::size_t>(rang)] = std::move(nom);
  emit dataChanged(index(rang), index(rang));
}

ModeleNoms::Genre ModeleNoms::genre(std::string_view nom) {
  // The error test comes first, so a name that holds both "ERREUR" and the sub-key mark is drawn
  // as an error.
  if (texte::contient(nom, "ERREUR")) return Genre::Erreur;
  if (texte::contient(nom, arbolys::Extraction::MarqueSousCle)) return Genre::SousCle;
  return Genre::Ordinaire;
}

QColor ModeleNoms::fond(Genre genre) {
  switch (genre) {
    case Genre::Erreur: return QColor(255, 0, 0);
    case Genre::SousCle: return QColor(255, 255, 0);
    case Genre::Ordinaire: break;
  }
  return QColor(255, 255, 255);
}

QColor ModeleNoms::encre(Genre genre) {
  switch (genre) {
    case Genre::Erreur: return QColor(255, 255, 0);
    case Genre::SousCle: return QColor(0, 0, 255);
    case Genre::Ordinaire: break;
  }
  return QColor(0, 0, 0);
}

int ModeleNoms::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(noms_.size());
}

QVariant ModeleNoms::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const std::string& n = nom(index.row());
  switch (role) {
    case Qt::DisplayRole: return ligneAffichee(n);  // a name of megabytes shown cut
    case Qt::BackgroundRole: return QBrush(fond(genre(n)));
    case Qt::ForegroundRole: return QBrush(encre(genre(n)));
    default: return {};
  }
}

}  // namespace arbolys::ui
