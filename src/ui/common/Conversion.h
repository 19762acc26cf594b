// The edge between the engine's Windows-1252 bytes and Qt's strings. A real code page table:
// 0x80..0x9F hold €, œ, Œ, ’... which Latin-1 would get wrong.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys::ui {

QString versQString(std::string_view cp1252);
// Characters without a Windows-1252 form become "?".
std::string versCp1252(const QString& texte);
QStringList versQStringList(const std::vector<std::string>& lignes);
std::vector<std::string> versLignesCp1252(const QStringList& lignes);

}  // namespace arbolys::ui
