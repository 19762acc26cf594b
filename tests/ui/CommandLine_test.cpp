// The desktop program's command line: --help, --version and --lang answered by the program
// itself, without a display; words it does not understand refused with status 2.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>

#include "ui/common/ArgumentsProgramme.h"

using arbolys::ui::ArgumentsProgramme;
using arbolys::ui::Langue;
using arbolys::ui::lireArguments;

namespace {

// One command line, without the program's name, and what lireArguments must make of it; nom names
// the test case.
struct CasArguments {
  const char* nom;
  std::vector<std::string> mots;
  bool aide;
  bool version;
  std::optional<Langue> langue;
  std::string fichier;
  std::string erreur;
};

class LectureArguments : public ::testing::TestWithParam<CasArguments> {};

// Every field is compared, so a case also shows that reading an error leaves the other fields as
// stated.
TEST_P(LectureArguments, ReadsTheLine) {
  const CasArguments& c = GetParam();
  const ArgumentsProgramme a = lireArguments(c.mots);
  EXPECT_EQ(a.aide, c.aide);
  EXPECT_EQ(a.version, c.version);
  EXPECT_EQ(a.langue, c.langue);
  EXPECT_EQ(a.fichier, c.fichier);
  EXPECT_EQ(a.erreur, c.erreur);
}

// An unknown language or a missing value puts the option's words into erreur; help is still seen
// beside an unknown word; "--" makes "-cle.txt" a file; a second file is the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, LectureArguments,
    ::testing::Values(
        CasArguments{"Nothing", {}, false, false, {}, "", ""},
        CasArguments{"AFile", {"cle.txt"}, false, false, {}, "cle.txt", ""},
        CasArguments{"Help", {"--help"}, true, false, {}, "", ""},
        CasArguments{"ShortHelp", {"-h"}, true, false, {}, "", ""},
        CasArguments{"Version", {"--version"}, false, true, {}, "", ""},
        CasArguments{"LangThenFile", {"--lang", "en", "cle.txt"}, false, false, Langue::Anglais, "cle.txt", ""},
        CasArguments{"LangWithEquals", {"--lang=fr"}, false, false, Langue::Francais, "", ""},
        CasArguments{"LangUnknown", {"--lang", "de"}, false, false, {}, "", "--lang de"},
        CasArguments{"LangWithoutValue", {"--lang"}, false, false, {}, "", "--lang"},
        CasArguments{"UnknownOption", {"--aide"}, false, false, {}, "", "--aide"},
        CasArguments{"HelpSeenBesideAnUnknownWord", {"-platform", "--help"}, true, false, {}, "", "-platform"},
        CasArguments{"DashDashEndsTheOptions", {"--", "-cle.txt"}, false, false, {}, "-cle.txt", ""},
        CasArguments{"TwoFiles", {"a.txt", "b.txt"}, false, false, {}, "a.txt", "b.txt"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Left at code -1 with empty texts when the program could not be run or did not finish.
struct Sortie {
  int code = -1;
  QString sortie;
  QString erreur;
};

// Runs the desktop program with `mots`, without a display and in a French system language.
Sortie executer(const QStringList& mots) {
  // Unset or empty, nothing is run and the default Sortie fails the expectations; the fixture only
  // skips the unset case.
  const char* programme = std::getenv("ARBOLYS_PROGRAMME");
  if (programme == nullptr || *programme == '\0') return {};
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With no display and no platform chosen, help, version and refusals must come without any
  // window.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // A French system language, so help without --lang is expected in French.
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
  // A configuration folder that does not exist, so no stored user settings can change the answers.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent-arbolys-test"));
  p.setProcessEnvironment(env);
  p.start(QString::fromLocal8Bit(programme), mots);
  // Waits up to 30 seconds; a program that has not finished by then gives the default Sortie.
  if (!p.waitForFinished(30000)) return {};
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

class ProgrammeBureau : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("ARBOLYS_PROGRAMME") == nullptr) GTEST_SKIP() << "ARBOLYS_PROGRAMME is not set";
  }
};

// The French usage line puts a space before the colon; the English one does not.
TEST_F(ProgrammeBureau, AnswersHelpWithoutADisplayInTheLanguageAsked) {
  const Sortie fr = executer({QStringLiteral("--help")});
  EXPECT_EQ(fr.code, 0);
  EXPECT_TRUE(fr.sortie.startsWith(QStringLiteral("Usage : arbolys"))) << fr.sortie.toStdString();
  EXPECT_TRUE(fr.sortie.contains(QStringLiteral("--lang fr|en"))) << fr.sortie.toStdString();
  const Sortie en = executer({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
  EXPECT_EQ(en.code, 0);
  EXPECT_TRUE(en.sortie.startsWith(QStringLiteral("Usage: arbolys [--lang fr|en] [FILE]"))) << en.sortie.toStdString();
}

TEST_F(ProgrammeBureau, AnswersItsVersion) {
  const Sortie s = executer({QStringLiteral("--version")});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.sortie.startsWith(QStringLiteral("arbolys "))) << s.sortie.toStdString();
}

TEST_F(ProgrammeBureau, RefusesAWordItDoesNotUnderstand) {
  // Qt's own "-platform offscreen" is taken out by the application, as on any command line.
  const Sortie s = executer({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--aide")});
  // Status 2 with the message on standard error and nothing on standard output.
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.erreur.contains(QStringLiteral("« --aide » n'est pas compris"))) << s.erreur.toStdString();
  EXPECT_TRUE(s.sortie.isEmpty());
}

}  // namespace
