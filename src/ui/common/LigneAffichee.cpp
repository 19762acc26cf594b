#include "ui/common/LigneAffichee.h"

#include <QCoreApplication>

#include "ui/common/Conversion.h"

namespace arbolys::ui {

QString ligneAffichee(std::string_view cp1252, std::size_t longueur) {
  if (cp1252.size() <= longueur) return versQString(cp1252);
  return versQString(cp1252.substr(0, longueur)) +
         QCoreApplication::translate("LigneAffichee", " … (ligne de %L1 caractères coupée à l'affichage)")
             .arg(static_cast<qulonglong>(cp1252.size()));
}

}  // namespace arbolys::ui
