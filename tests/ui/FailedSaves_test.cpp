// Every save of the desktop program on a full disk (a file-size limit stands in for it): the
// previous file stays whole, the message gives the system's reason, no success line is logged.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>

#include "AffichageQt.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/toolbar/BarreFenetrePrincipale.h"

namespace arbolys::ui {
namespace {

// Files may not grow past a few bytes while it lives; the signal that would kill the process
// is ignored, so the write fails with "file too large" as on a full disk.
class DisquePresquePlein {
 public:
  // The current limits are saved first so the destructor can put them back. SIGXFSZ is ignored
  // because its default action ends the process. Only the soft limit changes, to 4 bytes, which
  // leaves the hard limit and lets it be raised again.
  DisquePresquePlein() {
    getrlimit(RLIMIT_FSIZE, &avant_);
    ancien_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant_;
    limite.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  // Both settings are restored, so later writes in the process see the normal limit and the normal
  // signal handling.
  ~DisquePresquePlein() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, ancien_);
  }
  // Copying is forbidden so that only one object ever restores the saved state.
  DisquePresquePlein(const DisquePresquePlein&) = delete;
  DisquePresquePlein& operator=(const DisquePresquePlein&) = delete;

 private:
  rlimit avant_{};
  void (*ancien_)(int) = SIG_DFL;
};

// These 17 bytes are more than the 4-byte limit. They are always written before the limit applies.
const QByteArray Ancien = "contenu d'avant\r\n";

constexpr auto contenu = &test::lireOctets;
constexpr auto ecrire = &test::ecrireOctets;

class EnregistrementEchoue : public ::testing::Test {
 protected:
  // Both keys are filled so that each save has lines to write.
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    f->cle()->fixerLignes({"1 Feuilles opposées\t2", "1 Feuilles alternes\tRosa"});
    f->final()->fixerLignes({"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Rosa"});
  }
  void TearDown() override { fenetres_.reset(); }

  // Saves over an existing file (answering Yes to the overwrite question) under the limit.
  void enregistrerSurExistant(const QString& nom, const std::function<void()>& commande) {
    cible = dossier.filePath(nom);
    // The old file is written before the limit exists. The limit lives only until this function
    // returns, so only the command runs under it.
    ecrire(cible, Ancien);
    DialogueFichier::ajouterReponse(cible);
    BoiteMessage::ajouterReponse(BoiteMessage::Oui);
    DisquePresquePlein plein;
    commande();
  }
  // The journal lines, converted to a QStringList so they can be compared directly.
  QStringList journal() const { return versQStringList(f->rapport().journal.lignes()); }
  void verifierEchec() const {
    EXPECT_EQ(contenu(cible), Ancien);
    const QStringList textes = BoiteMessage::textesMontres();
    ASSERT_FALSE(textes.isEmpty());
    // The last message must carry the system's reason, in French, for the failed write.
    EXPECT_TRUE(textes.last().contains(QStringLiteral("le fichier est trop grand"))) << textes.last().toStdString();
    // Counting files with and without hidden ones: a temporary dot-file left by the save would
    // appear only in the first count.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(),
              QDir(dossier.path()).entryList(QDir::Files).size())
        << "a temporary file was left behind";
  }

  QTemporaryDir dossier;
  QString cible;
  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
};

TEST_F(EnregistrementEchoue, OriginalKey) {
  enregistrerSurExistant("cle.txt", [this] { f->Sauvesous2Click(); });
  verifierEchec();
  // Only the attempt is logged; no success line follows it.
  EXPECT_EQ(journal(), QStringList{"Tente de sauver la clé d'origine sous : cle.txt"});
}

TEST_F(EnregistrementEchoue, TransformedKey) {
  enregistrerSurExistant("cle.cle", [this] { f->Sauvesous1Click(); });
  verifierEchec();
  EXPECT_EQ(journal(), QStringList{"Tente de sauver la clé sous : cle.cle"});
  // The window title must not show that the key was saved.
  EXPECT_FALSE(f->windowTitle().endsWith(QStringLiteral("sauvé")));
}

TEST_F(EnregistrementEchoue, Configuration) {
  enregistrerSurExistant("ordres.cfg", [this] { f->Sauver1Click(); });
  verifierEchec();
  EXPECT_EQ(journal(), QStringList{"Sauve la config. : ordres.cfg"});
}

TEST_F(EnregistrementEchoue, TraceFile) {
  QStringList ouverts;
  // The document opener is replaced so that no file is really opened; the lambda only records the
  // paths it is given.
  f->fixerOuvreurDocuments([&ouverts](const QString& chemin) {
    ouverts << chemin;
    return true;
  });
  // The journal line gives the trace something to write.
  f->rapport().journal.ajouter("Je vais trier");
  cible = f->cheminTrace();
  ecrire(cible, Ancien);
  {
    DisquePresquePlein plein;
    f->Ouvrirlefichierrecherchederreur1Click();
  }
  EXPECT_EQ(contenu(cible), Ancien);
  ASSERT_FALSE(BoiteMessage::textesMontres().isEmpty());
  EXPECT_TRUE(BoiteMessage::textesMontres().last().contains(QStringLiteral("le fichier est trop grand")));
  EXPECT_TRUE(ouverts.isEmpty()) << "a trace file that could not be written is not opened";
  QFile::remove(cible);
}

TEST_F(EnregistrementEchoue, ToolbarSettings) {
  // The program file is written so the bar has an existing program to point to.
  const QString programme = dossier.filePath("arbolys");
  ecrire(programme, "programme");
  BarreFenetrePrincipale* barre = f->barreIcones();
  ASSERT_NE(barre, nullptr);
  barre->fixerProgramme(programme);
  cible = barre->cheminFichierIni();
  ecrire(cible, Ancien);
  // The journal is emptied so that the check below sees only what the failed save logged.
  f->rapport().journal.vider();
  {
    DisquePresquePlein plein;
    barre->BarrediconeInitiale1Click();
  }
  verifierEchec();
  EXPECT_FALSE(journal().contains(QStringLiteral("Ouverture réussie")));
}

}  // namespace
}  // namespace arbolys::ui
