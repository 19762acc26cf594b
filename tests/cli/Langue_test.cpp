// arbolys-cli --lang en|fr: French by default (its report texts are a contract), English on
// request; the data (keys, JSON) is the same in both.
#include <string>
#include <vector>

#include "cli/ExecutionCli.h"
#include "cli/LigneDeCommande.h"

namespace arbolys::test {
namespace {

using Langue = ExecutionCli;

// A transformed key with one sub-key, correct.
std::string cleCorrecte() {
  return fichierCrLf({"1,2 $ Feuilles", "1,3 $ Fleurs", "2,0 $ Quercus", "2,0 $ Fagus", "3,0 $ Rosa", "3,0 $ Malus"});
}

// The same clean key is checked three ways: with no --lang, with --lang fr and with --lang en.
// Only the English run is allowed to differ, and only in its report texts.
TEST_F(Langue, FrenchByDefaultEnglishOnRequest) {
  ecrire("cle.txt", cleCorrecte());
  const ResultatCli francais = lancer({"check", "cle.txt"});
  const ResultatCli explicite = lancer({"--lang", "fr", "check", "cle.txt"});
  const ResultatCli anglais = lancer({"--lang", "en", "check", "cle.txt"});
  EXPECT_EQ(francais.code, 0) << francais.erreur;
  // The exit status does not depend on the language, so scripts can test it whatever --lang says.
  EXPECT_EQ(anglais.code, francais.code);
  // Having no --lang must give output identical, byte for byte, to an explicit --lang fr.
  EXPECT_EQ(explicite.sortie, francais.sortie);
  EXPECT_NE(francais.sortie.find("Syntaxe correcte."), std::string::npos) << francais.sortie;
  EXPECT_NE(anglais.sortie.find("Syntax correct."), std::string::npos) << anglais.sortie;
  EXPECT_NE(anglais.sortie.find("List of names (4):"), std::string::npos) << anglais.sortie;
  // The names are data: the same bytes in both languages.
  EXPECT_NE(anglais.sortie.find("  Quercus"), std::string::npos);
  // These are fragments of the French report. If any of them shows up in the English output, a
  // text was left untranslated.
  for (const char* francaisSeul : {"Syntaxe", "Liste des noms", "erreurs", "Commentaires", "Lignes prises"})
    EXPECT_EQ(anglais.sortie.find(francaisSeul), std::string::npos) << francaisSeul << "\n" << anglais.sortie;
}

// Three kinds of input are checked: a clean key, a key with a syntax error and a key with
// anomalies. Their JSON and exit status must match across languages.
TEST_F(Langue, JsonIsTheSameInBothLanguages) {
  ecrire("cle.txt", cleCorrecte());
  // The second line, "1. Fleurs", is not a valid couplet, so this file yields a syntax error. The
  // same file is used again in ErrorsInEnglish.
  ecrire("faute.txt", fichierCrLf({"1,2 $ Feuilles", "1. Fleurs"}));
  // A key with anomalies (a loop, a couplet of one lead, a sub-key nothing leads to) and names.
  ecrire("anomalies.txt", fichierCrLf({"1,2 $ Feuilles", "1,0 $ Fleurs $ Rosa", "2,3 $ Tige", "2,0 $ Poils $ Malus",
                                       "3,2 $ Épines", "4,0 $ Seul $ Fagus", "CS5,0 $ Clé des Poa", "1,0 $ a $ Poa"}));
  // Both runs pass --json after the sub-command. The English run also puts --lang before it, which
  // is the only difference between the two command lines.
  for (const char* fichier : {"cle.txt", "faute.txt", "anomalies.txt"}) {
    const ResultatCli francais = lancer({"check", "--json", fichier});
    const ResultatCli anglais = lancer({"--lang", "en", "check", "--json", fichier});
    EXPECT_EQ(anglais.sortie, francais.sortie) << fichier;
    EXPECT_EQ(anglais.code, francais.code) << fichier;
  }
  // The readable report's anomaly section is headed in the language asked for.
  EXPECT_NE(lancer({"--lang", "en", "check", "anomalies.txt"}).sortie.find("\nAnomalies (7):\n"), std::string::npos);
  // The French heading differs from the English one only by the space before the colon. That is
  // why each string is searched with its own punctuation.
  EXPECT_NE(lancer({"check", "anomalies.txt"}).sortie.find("\nAnomalies (7) :\n"), std::string::npos);
  // Its sentences too; the JSON above keeps the French ones.
  EXPECT_NE(lancer({"--lang", "en", "check", "anomalies.txt"})
                .sortie.find("Loop: 2 leads to 3 and 3 leads to 2 (lines 2 and 4); following the renvois"),
            std::string::npos);
}

// Error texts follow --lang as well. This covers a missing file, a syntax report and an unknown
// option.
TEST_F(Langue, ErrorsInEnglish) {
  const ResultatCli absent = lancer({"--lang", "en", "check", "absent.txt"});
  EXPECT_NE(absent.code, 0);
  EXPECT_NE(absent.erreur.find("Cannot read the file \""), std::string::npos) << absent.erreur;
  // The reason for the failure is translated too, not only the message that wraps it.
  EXPECT_NE(absent.erreur.find("no such file or folder"), std::string::npos) << absent.erreur;
  const ResultatCli francais = lancer({"check", "absent.txt"});
  EXPECT_NE(francais.erreur.find("Impossible de lire le fichier"), std::string::npos) << francais.erreur;

  ecrire("faute.txt", fichierCrLf({"1,2 $ Feuilles", "1. Fleurs"}));
  const ResultatCli syntaxe = lancer({"--lang", "en", "check", "faute.txt"});
  EXPECT_NE(syntaxe.sortie.find("Syntax errors: 1"), std::string::npos) << syntaxe.sortie;
  EXPECT_NE(syntaxe.sortie.find("  line 1: 1. Fleurs"), std::string::npos) << syntaxe.sortie;

  const ResultatCli option = lancer({"--lang", "en", "check", "--inconnue", "faute.txt"});
  // An unknown option is a usage error. It exits 2 and points to the help in English.
  EXPECT_EQ(option.code, 2);
  EXPECT_NE(option.erreur.find("see arbolys-cli --help"), std::string::npos) << option.erreur;
}

TEST_F(Langue, OnlyFrenchOrEnglish) {
  ecrire("cle.txt", cleCorrecte());
  // Any value other than fr or en is refused with status 2. Because standard output stays empty,
  // the check itself never ran.
  const ResultatCli r = lancer({"--lang", "de", "check", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, "");
}

// Every description of a command line and of its sub-commands.
void descriptions(const CLI::App& app, std::vector<std::string>& textes) {
  // The app's own description is collected first, then its options' descriptions, then each
  // sub-command's recursively. The always-true filter keeps every sub-command. Both language
  // builds are walked in the same order, which lets EveryDescriptionHasItsEnglish pair the texts
  // by index.
  if (!app.get_description().empty()) textes.push_back(app.get_description());
  for (const CLI::Option* o : app.get_options())
    if (!o->get_description().empty()) textes.push_back(o->get_description());
  for (const CLI::App* c : app.get_subcommands([](const CLI::App*) { return true; })) descriptions(*c, textes);
}

// The sub-command names are read from a French build. HelpFollowsTheLanguage also runs these names
// under --lang en, so the names are the same in both languages.
std::vector<std::string> nomsDesCommandes() {
  CLI::App app;
  int code = 0;
  cli::construireApplication(app, code, traduction::Langue::Francais);
  std::vector<std::string> noms;
  for (const CLI::App* c : app.get_subcommands([](const CLI::App*) { return true; })) noms.push_back(c->get_name());
  return noms;
}

TEST(LangueAide, EveryDescriptionHasItsEnglish) {
  CLI::App app;
  int code = 0;
  cli::construireApplication(app, code, traduction::Langue::Francais);
  // For the app as built, descriptionsSansAnglais finds no description lacking its English.
  EXPECT_EQ(cli::descriptionsSansAnglais(app), std::vector<std::string>{});
  std::vector<std::string> francais;
  descriptions(app, francais);
  // Requiring more than 30 texts stops the comparison below from passing on an empty or truncated
  // list.
  EXPECT_GT(francais.size(), 30u);
  // Built in English, no French description is left.
  CLI::App anglais;
  cli::construireApplication(anglais, code, traduction::Langue::Anglais);
  std::vector<std::string> textes;
  descriptions(anglais, textes);
  // ASSERT rather than EXPECT, because the index loop below would read past the end of textes if
  // the sizes differed.
  ASSERT_EQ(textes.size(), francais.size());
  for (std::size_t i = 0; i < textes.size(); ++i) EXPECT_NE(textes[i], francais[i]) << francais[i];
  // A description added without its English is found.
  app.add_subcommand("nouvelle", "Une commande sans anglais");
  // A sub-command added after construction is reported, with exactly its own text. This shows the
  // detector is not always empty.
  EXPECT_EQ(cli::descriptionsSansAnglais(app), std::vector<std::string>{"Une commande sans anglais"});
}

// The help of the tool and of each sub-command, in French by default and in English on request,
// CLI11's own words included.
TEST_F(Langue, HelpFollowsTheLanguage) {
  CLI::App app;
  int code = 0;
  cli::construireApplication(app, code, traduction::Langue::Francais);
  std::vector<std::string> francais;
  descriptions(app, francais);
  // The top-level --help comes first, then each sub-command's --help.
  std::vector<std::vector<std::string>> lignes = {{"--help"}};
  for (const std::string& commande : nomsDesCommandes()) lignes.push_back({commande, "--help"});
  for (const auto& ligne : lignes) {
    const std::string quoi = ligne.front();
    const ResultatCli fr = lancer(ligne);
    EXPECT_EQ(fr.code, 0) << quoi;
    EXPECT_NE(fr.sortie.find("Utilisation : arbolys-cli"), std::string::npos) << fr.sortie;
    EXPECT_NE(fr.sortie.find("Affiche cette aide et quitte"), std::string::npos) << fr.sortie;
    // These are CLI11's own English words. "TEXT " keeps its trailing space so that it does not
    // match inside the French "TEXTE".
    for (const char* mot : {"Usage", "Print this help", "Positionals", "REQUIRED", "TEXT ", "Subcommands"})
      EXPECT_EQ(fr.sortie.find(mot), std::string::npos) << mot << "\n" << fr.sortie;

    std::vector<std::string> ligneAnglaise = {"--lang", "en"};
    // "--lang en" is put in front of the same arguments, so each English run mirrors its French
    // one.
    ligneAnglaise.insert(ligneAnglaise.end(), ligne.begin(), ligne.end());
    const ResultatCli en = lancer(ligneAnglaise);
    EXPECT_EQ(en.code, 0) << quoi;
    EXPECT_NE(en.sortie.find("Usage: arbolys-cli"), std::string::npos) << en.sortie;
    EXPECT_NE(en.sortie.find("Print this help message and exit"), std::string::npos) << en.sortie;
    // None of the French descriptions gathered above may appear in the English help.
    for (const std::string& texte : francais)
      EXPECT_EQ(en.sortie.find(texte), std::string::npos) << texte << "\n" << en.sortie;
    for (const char* mot : {"Utilisation", "OBLIGATOIRE", "TEXTE", "Commandes"})
      EXPECT_EQ(en.sortie.find(mot), std::string::npos) << mot << "\n" << en.sortie;
  }
  // --lang after the sub-command too.
  EXPECT_NE(lancer({"check", "--lang", "en", "--help"}).sortie.find("Usage: arbolys-cli check"), std::string::npos);
}

// nom becomes the test name through the lambda at the end of the instantiation. message must be
// the start of standard error.
struct CasCommande {
  const char* nom;
  std::vector<std::string> arguments;
  const char* message;
};

class CommandeEtLangue : public ExecutionCli, public testing::WithParamInterface<CasCommande> {};

// The value of --lang is never taken for a command; the message is in the language asked for.
TEST_P(CommandeEtLangue, MissingOrUnknownCommandIsToldInTheLanguage) {
  const ResultatCli r = lancer(GetParam().arguments);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, "");
  // rfind with position 0 only matches at the start, so this line checks that the error begins
  // with message.
  EXPECT_EQ(r.erreur.rfind(GetParam().message, 0), 0u) << r.erreur;
  // The only newline is the last character, so the error is exactly one line.
  EXPECT_EQ(r.erreur.find("\n"), r.erreur.size() - 1) << r.erreur;
}

// The first two cases give only --lang, in spaced and in "=" form. If "en" were taken as the
// command they would report an unknown command instead of a missing one.
INSTANTIATE_TEST_SUITE_P(
    Lignes, CommandeEtLangue,
    testing::Values(
        CasCommande{"EnglishAlone", {"--lang", "en"}, "arbolys-cli: missing command (commands: "},
        CasCommande{"EnglishWithEquals", {"--lang=en"}, "arbolys-cli: missing command (commands: "},
        CasCommande{"FrenchAlone", {"--lang", "fr"}, "arbolys-cli : commande manquante (commandes : "},
        CasCommande{"EnglishUnknown", {"--lang", "en", "lancer"}, "arbolys-cli: unknown command \"lancer\""},
        CasCommande{"FrenchUnknown", {"--lang", "fr", "lancer"}, "arbolys-cli : commande inconnue « lancer »"},
        CasCommande{"EnglishMissingFile", {"--lang", "en", "check"}, "arbolys-cli: FILE is required; see"}),
    [](const testing::TestParamInfo<CasCommande>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace arbolys::test
