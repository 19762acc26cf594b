// The fixture of the tests that drive the main window: the program's windows made afresh for
// each test (every seam on, see PrincipalUi.cpp), the message boxes' record emptied, and a
// scratch folder for the files a test writes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui::test {

class FenetrePrincipaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    ASSERT_TRUE(dossier.isValid());
  }
  void TearDown() override { fenetres_.reset(); }

  const FenetresSecondaires& sec() const { return fenetres_->secondaires(); }

  // Writes `octets` to `nom` in the scratch folder; gives its path.
  QString ecrire(const QString& nom, const QByteArray& octets) {
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly)) fichier.write(octets);
    return chemin;
  }
  static QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
  }

  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
  QTemporaryDir dossier;
};

}  // namespace arbolys::ui::test
