// The French and English help: the same sections, anchors and examples in both files, and the
// context help (F1) opening the same section in either language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>

#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/FenetreAide.h"

namespace arbolys::ui {
namespace {

QString lire(const QString& chemin) {
  QFile fichier(chemin);
  EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << chemin.toStdString();
  return QString::fromUtf8(fichier.readAll());
}

// The skeleton of a help page, one entry per structural element in the order of the file:
// headings with their level, anchors with their name, and the items of lists, tables and
// definition lists (the examples). Prose is left out: it is the part that is translated.
QStringList squelette(const QString& html) {
  static const QRegularExpression elements(
      QStringLiteral("<(h[1-6]|li|tr|dt|table|ol|ul|dl)[\\s>]|\\b(?:id|name)=\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  for (auto it = elements.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    r.append(m.captured(1).isEmpty() ? QStringLiteral("#") + m.captured(2) : m.captured(1).toLower());
  }
  return r;
}

// The first place where two skeletons part, with a few entries either side, for the message.
std::string difference(const QStringList& a, const QStringList& b) {
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const auto autour = [i](const QStringList& l) { return l.mid(std::max<qsizetype>(0, i - 4), 8).join(u' '); };
  return "entry " + std::to_string(i) + ": [" + autour(a).toStdString() + "] vs [" + autour(b).toStdString() + "]";
}

const QString Source = qEnvironmentVariable("ARBOLYS_SOURCE_DIR");

TEST(Help, FrenchAndEnglishFilesHaveTheSameStructure) {
  const QStringList francais = squelette(lire(Source + QStringLiteral("/help/index.html")));
  const QStringList anglais = squelette(lire(Source + QStringLiteral("/help/en/index.html")));
  ASSERT_GT(francais.size(), 100);
  EXPECT_EQ(francais, anglais) << difference(francais, anglais);
  // The copies built into the program are those of the repository.
  EXPECT_EQ(squelette(lire(QStringLiteral(":/help/index.html"))), francais);
  EXPECT_EQ(squelette(lire(QStringLiteral(":/help/en/index.html"))), anglais);
}

TEST(Help, TheSkeletonSeesAMissingSectionOrExample) {
  const QString page =
      QStringLiteral("<h2><a name=\"a\"></a>1</h2><p>x</p><table><tr><td>1</td></tr></table><h3 id=\"b\">2</h3>");
  const QStringList entier = squelette(page);
  EXPECT_EQ(entier.join(u' '), QStringLiteral("h2 #a table tr h3 #b"));
  QString sansExemple = page;
  sansExemple.remove(QStringLiteral("<tr><td>1</td></tr>"));
  EXPECT_NE(squelette(sansExemple), entier);
  QString autreAncre = page;
  autreAncre.replace(QStringLiteral("id=\"b\""), QStringLiteral("id=\"c\""));
  EXPECT_NE(squelette(autreAncre), entier);
}

// The first line of the help shown at the top of the window: where the context help opened.
QString ligneDuHaut(const QTextBrowser& navigateur) {
  return navigateur.cursorForPosition(QPoint(4, 4)).block().text();
}

// What the line at an anchor names in both languages: the action's number ("P4") or the field
// named in italics ("debut"), the section title otherwise.
QString reperes(const QString& ligne) {
  static const QRegularExpression repere(QStringLiteral("\\bP\\d+\\b|\\bdebut\\b|Arbolys"));
  QStringList r;
  for (auto it = repere.globalMatch(ligne); it.hasNext();) r.append(it.next().captured());
  return r.join(u' ');
}

TEST(Help, EachContextOpensTheSameSectionInBothLanguages) {
  BoiteMessage::activerModeTest(true);
  BoiteMessage::effacer();
  QStringList lignes[2];
  for (const Langue langue : {Langue::Francais, Langue::Anglais}) {
    installerLangue(langue);
    EXPECT_TRUE(FenetreAide::fichierAide().endsWith(langue == Langue::Anglais ? QStringLiteral("/en/index.html")
                                                                              : QStringLiteral("/help/index.html")))
        << FenetreAide::fichierAide().toStdString();
    FenetreAide aide;
    aide.resize(700, 500);
    int avant = -1;
    for (int contexte = 1; contexte <= 8; ++contexte) {
      aide.ouvrir(contexte);
      QApplication::processEvents();
      EXPECT_EQ(aide.navigateur()->source().fragment(), QStringLiteral("contexte-%1").arg(contexte));
      // Each context lies further down than the one before.
      const int hauteur = aide.navigateur()->verticalScrollBar()->value();
      EXPECT_GT(hauteur, avant) << contexte;
      avant = hauteur;
      const QString ligne = ligneDuHaut(*aide.navigateur());
      EXPECT_FALSE(reperes(ligne).isEmpty()) << contexte << ": " << ligne.toStdString();
      lignes[langue == Langue::Anglais].append(reperes(ligne));
    }
  }
  installerLangue(Langue::Francais);
  EXPECT_EQ(lignes[0], lignes[1]);
  EXPECT_EQ(lignes[0].join(u'|'), QStringLiteral("Arbolys|P0|debut|P2|P3|P4|P5|P6"));
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

}  // namespace
}  // namespace arbolys::ui
