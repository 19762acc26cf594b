/*
 * Both entry points go through couper. It compares the full length with the cut length, then
 * either converts the whole view or converts a prefix and appends a translated marker that quotes
 * the full length.
 */
#include "ui/common/LigneAffichee.h"

#include <QCoreApplication>

#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {
// Example: a line of 25,000 bytes cut at 10,000 gives its first 10,000 characters, then the marker
// with 25,000. A line of 10,000 or fewer comes back whole.
QString couper(std::string_view cp1252, std::size_t longueur, std::size_t longueurTotale) {
  if (longueurTotale <= longueur) return versQString(cp1252);
  return versQString(cp1252.substr(0, longueur)) +
         QCoreApplication::translate("LigneAffichee", " … (ligne de %L1 caractères coupée à l'affichage)")
             .arg(static_cast<qulonglong>(longueurTotale));
}
}  // namespace

QString ligneAffichee(std::string_view cp1252, std::size_t longueur) { return couper(cp1252, longueur, cp1252.size()); }

QString ligneAfficheeDe(std::string_view debut, std::size_t longueurTotale) {
  return couper(debut, LongueurAffichee, longueurTotale);
}

}  // namespace arbolys::ui
