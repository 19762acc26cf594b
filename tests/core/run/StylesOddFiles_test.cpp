// The library of house styles against odd folders: named pipes among the files, and thousands
// of styles ranked with a bounded number of threads and a bounded memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "commun/DossierTemporaire.h"
#include "commun/SansAttente.h"
#include "core/run/Styles.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;

// One order line ending in CRLF, used as the content of every ".cfg" written below.
const char* const Ordres = "Remplacement simple(x^y)\r\n";

// Two named pipes with no writer and one folder sit among the style files, and the loading is run
// through test::sansAttente with the pipe paths.
TEST(StylesOddFiles, NamedPipesAmongTheStylesAreRefusedAtOnce) {
  test::DossierTemporaire d("arbolys-styles");
  d.ecrire("01-un.cfg", Ordres);
  d.ecrire("01-un.style", "nom=Un\ndescription=Premier\n");
  d.ecrire("02-deux.cfg", Ordres);
  d.ecrire("03-trois.cfg", Ordres);
  const std::string tubeCfg = d.chemin("04-tube.cfg"), tubeStyle = d.chemin("02-deux.style");
  ASSERT_EQ(::mkfifo(tubeCfg.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(tubeStyle.c_str(), 0600), 0);
  fs::create_directory(d.chemin("05-dossier.cfg"));
  const BibliothequeStyles b =
      test::sansAttente([&] { return chargerStyles(d.chemin().string()); }, {tubeCfg, tubeStyle});
  // Three styles are kept. "deux" keeps its identifier from the file name because its ".style" is
  // a pipe, and the three errors follow file-name order: 02-deux.style, 04-tube.cfg, then
  // 05-dossier.cfg.
  ASSERT_EQ(b.styles.size(), 3u);
  EXPECT_EQ(b.styles[0].nom, "Un");
  EXPECT_EQ(b.styles[1].identifiant, "deux");
  EXPECT_EQ(b.styles[2].identifiant, "trois");
  ASSERT_EQ(b.erreurs.size(), 3u);
  EXPECT_NE(b.erreurs[0].find("02-deux.style \xBB : ce n'est pas un fichier ordinaire"), std::string::npos)
      << b.erreurs[0];
  EXPECT_NE(b.erreurs[1].find("04-tube.cfg"), std::string::npos) << b.erreurs[1];
  EXPECT_NE(b.erreurs[1].find("ce n'est pas un fichier ordinaire"), std::string::npos) << b.erreurs[1];
  EXPECT_NE(b.erreurs[2].find("c'est un dossier"), std::string::npos) << b.erreurs[2];
}

// The threads of this process, as the system counts them.
std::size_t filsDuProcessus() {
  // Reads the "Threads:" line of the Linux status file. It returns 0 when that line is absent,
  // which the caller refuses with ASSERT_GT.
  std::ifstream etat("/proc/self/status");
  std::string ligne;
  while (std::getline(etat, ligne))
    if (ligne.rfind("Threads:", 0) == 0) return std::stoul(ligne.substr(8));
  return 0;
}

// All styles carry the same order, so their scores tie. The expected ranking then keeps index
// order: first 0, last n-1.
std::vector<Style> stylesIdentiques(std::size_t nombre) {
  std::vector<Style> styles(nombre);
  for (std::size_t k = 0; k < nombre; ++k) {
    styles[k].identifiant = "s" + std::to_string(k);
    styles[k].ordres = {"Couplets en texte(0^0)"};
  }
  return styles;
}

Cle petiteCle() {
  return {"1. Feuilles ..... 2", "1'. Tiges ..... Quercus", "2. Fleurs ..... Acer", "2'. Racines ..... Fagus"};
}

TEST(StylesOddFiles, ThousandsOfStylesRunOnAFewThreads) {
  const std::vector<Style> styles = stylesIdentiques(2000);
  const std::size_t avant = filsDuProcessus();
  ASSERT_GT(avant, 0u);
  std::atomic<bool> fini{false};
  std::atomic<std::size_t> plus{0};
  // Samples the thread count every millisecond while the ranking runs and keeps the highest value
  // seen.
  std::thread releve([&] {
    while (!fini) {
      const std::size_t n = filsDuProcessus();
      if (n > plus) plus = n;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const std::vector<EvaluationStyle> classement = classerStyles(petiteCle(), styles, false);
  fini = true;
  releve.join();
  ASSERT_EQ(classement.size(), styles.size());
  EXPECT_EQ(classement.front().style, 0u);
  EXPECT_EQ(classement.back().style, styles.size() - 1);
  EXPECT_EQ(classement.front().noms, 3u);
  // The thread that samples, the calling thread and at most MaximumFils - 1 workers.
  EXPECT_LE(plus.load(), avant + MaximumFils) << "threads at most: " << plus.load();
}

// With lignesGardees at 2, each kept key holds only its first two lines, while `noms` is still
// counted on the whole key.
TEST(StylesOddFiles, KeptKeysAreBoundedAndARankingCanBeStopped) {
  const std::vector<Style> styles = stylesIdentiques(50);
  ReglagesClassement r;
  r.lignesGardees = 2;
  const std::vector<EvaluationStyle> classement = classerStyles(petiteCle(), styles, true, r);
  ASSERT_EQ(classement.size(), styles.size());
  for (const EvaluationStyle& e : classement) {
    EXPECT_EQ(e.cle, (Cle{"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus"}));
    EXPECT_EQ(e.noms, 3u);  // counted on the whole key
  }
  // The stop flag is already set before the call, so the ranking gives back an empty list.
  const std::atomic<bool> arret{true};
  r.arret = &arret;
  EXPECT_TRUE(classerStyles(petiteCle(), styles, true, r).empty());
}

}  // namespace
}  // namespace arbolys
