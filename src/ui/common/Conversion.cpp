/*
 * Converts Windows-1252 bytes to Qt strings and back, one byte per UTF-16 unit, through the code
 * page table. The list functions apply the same conversion to each line in order.
 */
#include "ui/common/Conversion.h"

#include "core/text/Cp1252.h"

namespace arbolys::ui {

QString versQString(std::string_view cp1252) {
  QString s;
  s.reserve(static_cast<qsizetype>(cp1252.size()));
  // Each byte gives exactly one QChar, so the string has as many characters as the input has
  // bytes.
  for (char c : cp1252) s.append(QChar(static_cast<char16_t>(cp1252::versUnicode(static_cast<unsigned char>(c)))));
  return s;
}

std::string versCp1252(const QString& texte) {
  std::string s;
  s.reserve(static_cast<std::size_t>(texte.size()));
  for (QChar c : texte) {
    unsigned char octet = '?';
    // Each UTF-16 unit gives one byte; a unit with no Windows-1252 form becomes '?'.
    if (!cp1252::depuisUnicode(c.unicode(), octet)) octet = '?';
    s.push_back(static_cast<char>(octet));
  }
  return s;
}

QStringList versQStringList(const std::vector<std::string>& lignes) {
  QStringList l;
  l.reserve(static_cast<qsizetype>(lignes.size()));
  for (const auto& ligne : lignes) l.append(versQString(ligne));
  return l;
}

std::vector<std::string> versLignesCp1252(const QStringList& lignes) {
  std::vector<std::string> v;
  v.reserve(static_cast<std::size_t>(lignes.size()));
  for (const auto& l : lignes) v.push_back(versCp1252(l));
  return v;
}

}  // namespace arbolys::ui
