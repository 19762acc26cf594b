// arbolys-cli --lang en|fr: French by default (its report texts are a contract), English on
// request; the data (keys, JSON) is the same in both.
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using Langue = ExecutionCli;

// A transformed key with one sub-key, correct.
std::string cleCorrecte() {
  return fichierCrLf({"1,2 $ Feuilles", "1,3 $ Fleurs", "2,0 $ Quercus", "2,0 $ Fagus", "3,0 $ Rosa", "3,0 $ Malus"});
}

TEST_F(Langue, FrenchByDefaultEnglishOnRequest) {
  ecrire("cle.txt", cleCorrecte());
  const ResultatCli francais = lancer({"check", "cle.txt"});
  const ResultatCli explicite = lancer({"--lang", "fr", "check", "cle.txt"});
  const ResultatCli anglais = lancer({"--lang", "en", "check", "cle.txt"});
  EXPECT_EQ(francais.code, 0) << francais.erreur;
  EXPECT_EQ(anglais.code, francais.code);
  EXPECT_EQ(explicite.sortie, francais.sortie);
  EXPECT_NE(francais.sortie.find("Syntaxe correcte."), std::string::npos) << francais.sortie;
  EXPECT_NE(anglais.sortie.find("Syntax correct."), std::string::npos) << anglais.sortie;
  EXPECT_NE(anglais.sortie.find("List of names (4):"), std::string::npos) << anglais.sortie;
  // The names are data: the same bytes in both languages.
  EXPECT_NE(anglais.sortie.find("  Quercus"), std::string::npos);
  for (const char* francaisSeul : {"Syntaxe", "Liste des noms", "erreurs", "Commentaires", "Lignes prises"})
    EXPECT_EQ(anglais.sortie.find(francaisSeul), std::string::npos) << francaisSeul << "\n" << anglais.sortie;
}

TEST_F(Langue, JsonIsTheSameInBothLanguages) {
  ecrire("cle.txt", cleCorrecte());
  ecrire("faute.txt", fichierCrLf({"1,2 $ Feuilles", "1. Fleurs"}));
  for (const char* fichier : {"cle.txt", "faute.txt"}) {
    const ResultatCli francais = lancer({"check", "--json", fichier});
    const ResultatCli anglais = lancer({"--lang", "en", "check", "--json", fichier});
    EXPECT_EQ(anglais.sortie, francais.sortie) << fichier;
    EXPECT_EQ(anglais.code, francais.code) << fichier;
  }
}

TEST_F(Langue, ErrorsInEnglish) {
  const ResultatCli absent = lancer({"--lang", "en", "check", "absent.txt"});
  EXPECT_NE(absent.code, 0);
  EXPECT_NE(absent.erreur.find("Cannot read the file \""), std::string::npos) << absent.erreur;
  EXPECT_NE(absent.erreur.find("no such file or folder"), std::string::npos) << absent.erreur;
  const ResultatCli francais = lancer({"check", "absent.txt"});
  EXPECT_NE(francais.erreur.find("Impossible de lire le fichier"), std::string::npos) << francais.erreur;

  ecrire("faute.txt", fichierCrLf({"1,2 $ Feuilles", "1. Fleurs"}));
  const ResultatCli syntaxe = lancer({"--lang", "en", "check", "faute.txt"});
  EXPECT_NE(syntaxe.sortie.find("Syntax errors: 1"), std::string::npos) << syntaxe.sortie;
  EXPECT_NE(syntaxe.sortie.find("  line 1: 1. Fleurs"), std::string::npos) << syntaxe.sortie;

  const ResultatCli option = lancer({"--lang", "en", "check", "--inconnue", "faute.txt"});
  EXPECT_EQ(option.code, 2);
  EXPECT_NE(option.erreur.find("see arbolys-cli --help"), std::string::npos) << option.erreur;
}

TEST_F(Langue, OnlyFrenchOrEnglish) {
  ecrire("cle.txt", cleCorrecte());
  const ResultatCli r = lancer({"--lang", "de", "check", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, "");
}

}  // namespace
}  // namespace arbolys::test
