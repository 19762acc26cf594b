// The five colours of the "Options" tab, as the extraction and walk windows read them.
#pragma once

#include <QColor>

namespace arbolys::ui {

struct CouleursOptions {
  QColor rem{QStringLiteral("lime")};            // "Commentaire"
  QColor nom{QStringLiteral("blue")};            // "Ligne avec résultat"
  QColor versSousCle{QStringLiteral("purple")};  // "Ligne vers sous clé"
  QColor sousCle{QStringLiteral("red")};         // "Début sous clé"
  QColor ligne{QStringLiteral("black")};         // "Ligne vers autre ligne"
};

}  // namespace arbolys::ui
