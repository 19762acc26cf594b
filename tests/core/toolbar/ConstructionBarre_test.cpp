// Entries, the command list of the main window's menu and the buttons built from them.
#include "core/toolbar/ConstructionBarre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Cp1252.h"
#include "core/text/Texte.h"
#include "core/toolbar/EntreeBarre.h"
#include "core/toolbar/ListeCommandes.h"
#include "core/toolbar/ReglagesBarre.h"
#include "core/toolbar/ReglagesInitiaux.h"

namespace arbolys {
namespace {

using cp1252::W;

// The main window's menu as it declares its commands, with separators and a sub-menu heading
// thrown in where the menu has them.
std::vector<CommandeMenu> menuPrincipal() {
  // One declared command: its names from the outer menu down, its hint, its picture index (-1 when
  // none) and its shortcut, empty unless given.
  struct Ligne {
    std::vector<const char*> chemin;
    const char* aide;
    int image;
    const char* raccourci = "";
  };
  // These 33 lines plus the heading inserted below make 34 commands. The list test expects 32
  // records, so the "-" separator and the heading give none.
  const std::vector<Ligne> lignes = {
      {{"Clé d'origine", "Efface tout"}, "Efface tout (les deux clés)", 0},
      {{"Clé d'origine", "-"}, "", -1},
      {{"Clé d'origine", "Ouvre"}, "Efface tout et ouvre une nouvelle clé d'origine", 1},
      {{"Clé d'origine", "Sauve sous ..."}, "", -1},
      {{"Clé d'origine", "Edition", "Copier"}, "Copier depuis la clé d'origine", 2},
      {{"Clé d'origine", "Edition", "Coller"}, "Colle dans la clé d'origine", 3},
      {{"Clé d'origine", "Edition", "Mettre comme commentaire"}, "", 33},
      {{"Clé d'origine", "Edition", "Chercher"}, "", 4},
      {{"Clé d'origine", "Edition", "Remplacer ... par ..."}, "", 5},
      {{"Clé d'origine", "Edition", "Aller à la ligne ..."}, "", 38},
      {{"Clé d'origine", "Visualise"}, "", 6},
      {{"Clé d'origine", "Police"}, "", 35},
      {{"Clé transformée", "Enregistrer sous ..."}, "Sauve la clé transformée", 11},
      {{"Clé transformée", "Edition", "Copier"}, "", 12},
      {{"Clé transformée", "Edition", "Chercher"}, "", 14},
      {{"Clé transformée", "Edition", "Aller à la ligne ..."}, "", 39},
      {{"Clé transformée", "Visualiser"}, "", 13},
      {{"Clé transformée", "Extraire"}, "", 29},
      {{"Clé transformée", "Trier"}, "", 32},
      {{"Clé transformée", "Police"}, "", 36},
      {{"Transformation", "Lancer"}, "Lance les transformations", 20},
      {{"Transformation", "Mode expert"}, "", -1},
      {{"Transformation", "Historique des transformations"}, "", 21},
      {{"Paramètres", "Visualiser paramètrage"}, "", 15},
      {{"Paramètres", "Configuration", "Ouvrir"}, "", 28},
      {{"Paramètres", "Configuration", "Enregistrer"}, "Sauvarge la configuration", 27},
      {{"Paramètres", "Présentation", "Verticale"}, "", 23},
      {{"Paramètres", "Présentation", "Horizontale"}, "", 25},
      {{"Aide", "Aide"}, "Aide sur le programme", 26, "F1"},
      {{"Aide", "A propos ..."}, "", 24},
      {{"Aide", "Paramétrer la barre d'icones"}, "", 17},
      {{"Aide", "Barre d'icones Initiale"}, "", -1},
      {{"Aide", "Ouvrir le fichier \"recherche d'erreurs\""}, "", -1},
  };
  std::vector<CommandeMenu> menu;
  for (const Ligne& l : lignes) {
    CommandeMenu c;
    for (const char* t : l.chemin) c.chemin.push_back(W(t));
    c.aide = W(l.aide);
    c.image = l.image;
    c.raccourci = l.raccourci;
    menu.push_back(c);
  }
  // With gestionnaire false the command has no handler, and it is left out of the records, as the
  // count of 32 shows.
  CommandeMenu heading;  // a sub-menu heading runs nothing
  heading.chemin = {W("Clé d'origine"), "Edition"};
  heading.gestionnaire = false;
  // Index 4 places the heading right before the first Copier, pushing Copier to index 5; the list
  // test reads that index back as its action.
  menu.insert(menu.begin() + 4, heading);
  return menu;
}

ReglagesBarre reglagesInitiaux() {
  ReglagesBarre r;
  const Cle& t = texteInitialBarre();
  // The first four lines are the section header and the Totals, Raccourci and Aide keys, as
  // TexteInitial shows. Every later line is "n=entry", and cutting after the first '=' keeps
  // separator entries whole: in "1== = Séparateur ..." the cut falls at index 1 and leaves "= =
  // Séparateur ...".
  for (std::size_t i = 4; i < t.size(); ++i) r.entrees.push_back(t[i].substr(t[i].find('=') + 1));
  // Matches Aide=1 in the initial text, so the build test's hints carry the help line.
  r.aide = true;
  return r;
}

// --- Entry texts -----------------------------------------------------------------------------

TEST(EntreeBarre, FormsAndParts) {
  // An entry is the menu part, "| ", the shown text, then the command position after ¯ and the
  // picture after ®; composerEntree builds it from the label and those two numbers.
  const std::string e = W("&Clé d'origine =>| Efface tout ¯0®0");
  EXPECT_EQ(composerEntree(W("&Clé d'origine =>| Efface tout"), 0, 0), e);
  EXPECT_EQ(genreEntree(e), GenreEntree::Commande);
  EXPECT_EQ(genreEntree(texteEspace()), GenreEntree::Espace);
  EXPECT_EQ(genreEntree(texteLigneVerticale()), GenreEntree::Ligne);
  std::string presque = texteEspace();
  // Changing only the last character turns a separator into a command, so genreEntree checks the
  // whole separator text, not just its start.
  presque.back() = '-';
  EXPECT_EQ(genreEntree(presque), GenreEntree::Commande);

  // The menu part runs up to the "| " and keeps its accelerator '&'; a separator has none.
  EXPECT_EQ(menuDeLEntree(e), W("&Clé d'origine =>"));
  EXPECT_EQ(menuDeLEntree(texteEspace()), "");
  EXPECT_EQ(texteAffiche(e), "Efface tout");
  EXPECT_EQ(texteAffiche(W("Lancer ¯19®20")), "ancer");
  EXPECT_EQ(changerImage(e, 7), W("&Clé d'origine =>| Efface tout ¯0®7"));
  EXPECT_EQ(changerImage(e, -1), W("&Clé d'origine =>| Efface tout ¯0®-1"));
  // Without a ¯ mark, ®n is simply appended.
  EXPECT_EQ(changerImage("sans marque", 3), W("sans marque®3"));
  // A 300-character text is cut to 254 characters before "®3" is added, which gives 256 bytes in
  // Windows-1252.
  EXPECT_EQ(changerImage(std::string(300, 'x'), 3), std::string(254, 'x') + W("®3"));
}

TEST(EntreeBarre, CommandPositionIsTheWholeNumberBetweenTheMarks) {
  struct Cas {
    const char* entree;
    std::optional<int> position;
  };
  const Cas cas[] = {
      {"a ¯0®0", 0},           {"a ¯31®-1", 31},       {"a ¯-2®1", -2},          {"a ¯x®1", std::nullopt},
      {"a ¯®1", std::nullopt}, {"a ¯3", std::nullopt}, {"Erreur", std::nullopt}, {"a ¯99999999999®1", std::nullopt}};
  // The position is the signed whole number between ¯ and ®. An empty or non-numeric value, a
  // missing ®, a value beyond 32 bits, or the "Erreur" read for a missing key all give no
  // position.
  for (const Cas& c : cas) EXPECT_EQ(positionCommande(W(c.entree)), c.position) << c.entree;
}

TEST(EntreeBarre, ButtonHints) {
  struct Cas {
    const char* label;
    const char* raccourci;
    const char* aide;
    bool avecRaccourci, avecAide;
    const char* bulle;
  };
  const Cas cas[] = {
      {"Clé d'origine =>| Efface tout", "", "Efface tout (les deux clés)", false, true,
       "Efface tout\nEfface tout (les deux clés)"},
      {"Aide =>| Aide", "F1", "Aide sur le programme", true, false, "Aide (F1)"},
      {"Aide =>| Aide", "F1", "Aide sur le programme", true, true, "Aide (F1)\nAide sur le programme"},
      {"Aide =>| A propos ...", "", "", true, true, "A propos ..."},
      {"Lancer", "", "", false, false, "ancer"},
  };
  // The hint is the shown text, then " (shortcut)" when avecRaccourci is set and the shortcut is
  // non-empty, then a newline and the help when avecAide is set and the help is non-empty. The
  // fourth case has both flags set but nothing to add.
  for (const Cas& c : cas)
    EXPECT_EQ(bulleBouton(W(c.label), c.raccourci, W(c.aide), c.avecRaccourci, c.avecAide), W(c.bulle)) << c.label;
  // However long the label, the hint is cut to 255 characters.
  EXPECT_EQ(bulleBouton("a| " + std::string(300, 'x'), "", "", false, false).size(), 255u);
}

// --- The command list ----------------------------------------------------------------------

TEST(ListeCommandes, MainMenuGivesThirtyTwoRecordsWithOnlyTheOuterMenuName) {
  // With the popup flag false, each record's label is the outer menu name, " =>| " and the last
  // name; middle names such as "Edition" are dropped. position counts only kept records (0 to 31),
  // while action is the index in the declared vector, separators and heading included.
  const std::vector<LaListe> liste = preparerCommandes(menuPrincipal(), false);
  ASSERT_EQ(liste.size(), 32u);
  for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i].position, static_cast<int>(i));
  EXPECT_EQ(liste[0].label, W("Clé d'origine =>| Efface tout"));
  EXPECT_EQ(liste[3].label, W("Clé d'origine =>| Copier"));
  EXPECT_EQ(liste[3].image, 2);
  EXPECT_EQ(liste[2].image, -1);
  EXPECT_EQ(liste[23].label, W("Paramètres =>| Ouvrir"));
  EXPECT_EQ(liste[23].image, 28);
  EXPECT_EQ(liste[27].raccourci, "F1");
  EXPECT_EQ(liste[31].label, W("Aide =>| Ouvrir le fichier \"recherche d'erreurs\""));
  EXPECT_EQ(liste[3].action, 5);  // declared after a separator and the heading "Edition"
}

TEST(ListeCommandes, TagPopupAndTopLevelRules) {
  std::vector<CommandeMenu> c(5);
  c[0].chemin = {"Menu", "Exclue"};
  c[0].tag = -1;
  c[1].chemin = {"Seule"};
  c[2].chemin = {"Contexte", "Copier"};
  c[2].popup = true;
  c[3].chemin = {"", "Sans titre au-dessus"};
  c[4].chemin = {"Menu", "", "Sous"};
  // Without the popup flag three records remain: the tag -1 command and the popup one are both
  // dropped.
  EXPECT_EQ(preparerCommandes(c, false).size(), 3u);
  const std::vector<LaListe> l = preparerCommandes(c, true);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].label, "Seule");
  // Popup commands appear only when asked for, and their labels wrap the outer name as "-[name]-".
  EXPECT_EQ(l[1].label, "-[Contexte]-| Copier");
  // An empty name above the last one, outer or middle, leaves the bare last name as the label.
  EXPECT_EQ(l[2].label, "Sans titre au-dessus");
  EXPECT_EQ(l[3].label, "Sous");
}

// --- The build -------------------------------------------------------------------------------

TEST(ConstruireBoutons, InitialTextGivesTwentyNineButtons) {
  // The plan uses the settings built above and the 32 records of the main menu.
  const PlanBarre plan = ConstruireBoutons(reglagesInitiaux(), preparerCommandes(menuPrincipal(), false));
  EXPECT_FALSE(plan.arrete);
  ASSERT_EQ(plan.boutons.size(), 29u);
  EXPECT_EQ(plan.boutons[0].genre, GenreEntree::Commande);
  EXPECT_EQ(plan.boutons[0].commande, 0);
  EXPECT_EQ(plan.boutons[0].image, 0);
  EXPECT_EQ(plan.boutons[0].bulle, W("Efface tout\nEfface tout (les deux clés)"));
  EXPECT_EQ(plan.boutons[1].genre, GenreEntree::Espace);
  EXPECT_EQ(plan.boutons[10].genre, GenreEntree::Ligne);
  EXPECT_EQ(plan.boutons[12].commande, 11);
  // The hint comes from the record at position 11, "Enregistrer sous ...", and not from the
  // entry's own text "Sauve sous ...".
  EXPECT_EQ(plan.boutons[12].bulle, W("Enregistrer sous ...\nSauve la clé transformée"));
  EXPECT_EQ(plan.boutons[28].commande, 26);
  // Both numbers come from the last initial entry, "Horizontal ¯26®25".
  EXPECT_EQ(plan.boutons[28].image, 25);
}

// In every case the build stops at the last bad entry and keeps only the entries after it.
TEST(ConstruireBoutons, StopsAtTheLastEntryNamingNoCommand) {
  const std::vector<LaListe> commandes = preparerCommandes(menuPrincipal(), false);
  struct Cas {
    std::vector<std::string> entrees;
    std::size_t boutons;  // the last ones of the entries
    bool arrete;
  };
  std::string presque = texteEspace();
  presque[0] = '+';
  // Case one: "Erreur" at index 3 is the last bad entry, so entries 4 and 5 remain. Case two:
  // position 32 lies past the last record (31). Case three: a separator with its first character
  // changed reads as a command without a position. Case four: position -1 leaves nothing. Case
  // five holds no bad entry, so nothing stops.
  const Cas cas[] = {
      {{W("a ¯0®0"), "Erreur", W("b ¯1®1"), "Erreur", W("c ¯2®-1"), texteEspace()}, 2, true},
      {{W("a ¯0®0"), W("loin ¯32®1"), W("b ¯31®-1")}, 1, true},
      {{W("a ¯0®0"), presque, W("b ¯1®1")}, 1, true},
      {{W("a ¯0®0"), W("b ¯-1®1")}, 0, true},
      {{texteLigneVerticale(), W("c ¯2®-1")}, 2, false},
  };
  for (const Cas& c : cas) {
    ReglagesBarre r;
    r.entrees = c.entrees;
    const PlanBarre plan = ConstruireBoutons(r, commandes);
    EXPECT_EQ(plan.arrete, c.arrete);
    EXPECT_FALSE(plan.erreur);
    ASSERT_EQ(plan.boutons.size(), c.boutons);
    if (!plan.boutons.empty()) {
      // entree is the index in the settings of the entry a button came from.
      EXPECT_EQ(plan.boutons.back().entree, static_cast<int>(c.entrees.size()) - 1);
    }
  }
}

TEST(ConstruireBoutons, PictureThatIsNotAWholeNumberStopsWithAMessage) {
  ReglagesBarre r;
  r.entrees = {W("a ¯0®0"), W("b ¯1®x1"), W("c ¯2®-1")};
  // The picture "x1" is not a whole number, so the build stops there with a message; the one
  // button kept is "c", whose picture is -1.
  const PlanBarre plan = ConstruireBoutons(r, preparerCommandes(menuPrincipal(), false));
  ASSERT_EQ(plan.boutons.size(), 1u);
  EXPECT_EQ(plan.boutons[0].image, -1);
  ASSERT_TRUE(plan.erreur);
  // The message quotes the bad picture text and is in French Windows-1252.
  EXPECT_EQ(*plan.erreur, W("'x1' n'est pas une valeur entière correcte"));
}

TEST(ConstruireBoutons, ShortcutInTheHintWhenAsked) {
  ReglagesBarre r;
  r.entrees = {W("Aide =>| Aide ¯27®26")};
  r.raccourci = true;
  const PlanBarre plan = ConstruireBoutons(r, preparerCommandes(menuPrincipal(), false));
  ASSERT_EQ(plan.boutons.size(), 1u);
  // The "(F1)" comes from record 27's shortcut; no help line follows.
  EXPECT_EQ(plan.boutons[0].bulle, "Aide (F1)");
}

TEST(VisibleEntries, AcceleratorMarksAreDroppedAndDoubleAmpersandStaysOne) {
  struct Cas {
    const char* texte;
    const char* visible;
  };
  const Cas cas[] = {{"&Clé d'origine =>| Efface tout", "Clé d'origine =>| Efface tout"},
                     {"C&lé transformée", "Clé transformée"},
                     {"Fruits && graines", "Fruits & graines"},
                     {"&&&Aide", "&Aide"},
                     {"fin&", "fin"},
                     {"", ""}};
  // A single '&' is dropped, a trailing one included, while "&&" leaves one '&'; so "&&&Aide"
  // gives "&Aide".
  for (const Cas& c : cas) EXPECT_EQ(texteSansAccelerateurs(W(c.texte)), W(c.visible)) << c.texte;
}

TEST(VisibleEntries, SameCommandWithOrWithoutAcceleratorIsTheSameEntry) {
  // Entries are compared on their visible text, but a differing picture number still makes them
  // different.
  EXPECT_TRUE(memesEntreesVisibles(W("&Clé d'origine =>| Efface tout ¯0®0"), W("Clé d'origine =>| Efface tout ¯0®0")));
  EXPECT_FALSE(memesEntreesVisibles(W("&Clé d'origine =>| Efface tout ¯0®0"), W("Clé d'origine =>| Efface tout ¯0®7")));
}

}  // namespace
}  // namespace arbolys
