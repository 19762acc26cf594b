// Readable test failures for Qt's strings (GoogleTest finds PrintTo in QString's namespace), and
// the bytes of a file read or written whole by a test.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << "{";
  for (const QString& s : l) *os << " \"" << s.toStdString() << "\"";
  *os << " }";
}
QT_END_NAMESPACE

namespace arbolys::ui::test {

// The whole file, empty when it cannot be read.
inline QByteArray lireOctets(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `octets` as the whole file; a file that cannot be opened fails the test.
inline void ecrireOctets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

}  // namespace arbolys::ui::test
