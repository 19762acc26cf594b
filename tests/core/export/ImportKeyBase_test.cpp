/*
 * Checks importerKeyBase, which turns a KeyBase table, tab-separated or CSV, back into key lines,
 * and the KeyBase forms that exporter writes. Round trips export a built key and import the text
 * with the same separator and the "CS" sub-key prefix. The lines that come back must equal the
 * original, less its Rem comments where the table cannot hold them. Other tests feed tables
 * written by hand, tables refused with their French reason, and Unicode tables marked by a byte
 * order mark. Still others cover spreadsheet formulas and the shortcut column.
 */
#include "core/export/ImportKeyBase.h"

#include <gtest/gtest.h>

#include "DonneesExport.h"
#include "core/export/Exportation.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace arbolys::exportation {
namespace {

using test::lireCleDonnees;
using test::reglagesParDefaut;

// Converts each literal with cp1252::W, so accented expected lines compare with what the import
// returns.
Cle W(std::initializer_list<const char*> lignes) {
  Cle c;
  for (const char* l : lignes) c.push_back(cp1252::W(l));
  return c;
}

// Drops the Rem lines, which a table cannot hold, giving what a round trip returns.
Cle sansCommentaires(Cle c) {
  std::erase_if(c, [](const std::string& l) { return l.starts_with("Rem "); });
  return c;
}

Cle allerRetour(const Cle& cle, FormatExport format) {
  OptionsExport o;
  o.format = format;
  const std::string table = exporter(ModeleCle::construire(cle, reglagesParDefaut()), o);
  // The CSV flag follows the format, and "CS" is the prefix given to sub-key labels, as in CS2.
  const ImportKeyBase r = importerKeyBase(table, format == FormatExport::KeyBaseCsv, "CS");
  EXPECT_TRUE(r.reussi) << r.erreur;
  return r.cle;
}

// A table has no room for comments; everything else comes back as it was.
TEST(KeyBaseImport, ExportThenImportGivesTheSameKey) {
  for (const char* nom : {"petite-cle.cle", "cle-exemple.cle", "petite-cle.renumerotee.cle"}) {
    const Cle cle = lireCleDonnees(nom);
    EXPECT_EQ(allerRetour(cle, FormatExport::KeyBase), sansCommentaires(cle)) << nom;
    EXPECT_EQ(allerRetour(cle, FormatExport::KeyBaseCsv), sansCommentaires(cle)) << nom;
  }
}

TEST(KeyBaseImport, TablesAsPeopleWriteThem) {
  struct Cas {
    const char* nom;
    std::string table;
    bool csv;
    Cle attendu;
  };
  // Sub-keys become CS2, CS3 in order of first mention, each headed by its title line. A $ inside
  // a text is dropped, leaving two blanks, since $ separates key fields. Labels like a and c are
  // numbered 1 and 2 in order, and a shortcut cell becomes a Rem shortcut line before its lead.
  const Cas cas[] = {
      {"no heading, three columns", "1\tFeuilles\t2\n1\tTiges\tRosa\n2\tA\tPoa\n2\tB\tCarex\n", false,
       W({"1,2 $ Feuilles", "1,0 $ Tiges $ Rosa", "2,0 $ A $ Poa", "2,0 $ B $ Carex"})},
      {"heading with a fourth column, blanks around fields, CR LF, empty lines",
       "from\tstatement\tto\tshortcut\r\n1\t Lobes 3\t2\t\r\n\r\n1\tLobes 5 "
       "\tViola\tx\r\n2\tA\tPoa\t\r\n2\tB\tCarex\t\r\n",
       false, W({"1,2 $ Lobes 3", "Rem shortcut: x", "1,0 $ Lobes 5 $ Viola", "2,0 $ A $ Poa", "2,0 $ B $ Carex"})},
      {"sub-keys named in the first column, main key pointing to them, quoted tab and quotes",
       "subkey\tfrom\tstatement\tto\n\t1\t\"Bark, smooth\tand white\"\tGroup A\n\t1\tBark rough\t\"Group \"\"B\"\"\"\n"
       "Group A\t1\tLeaves \"broad\"\tE. alba\nGroup A\t1\tLeaves narrow\tE. nigra\n"
       "\"Group \"\"B\"\"\"\t1\tFruit $ large\tE. magna\n\"Group \"\"B\"\"\"\t1\tFruit small\tE. parva\n",
       false,
       W({"1,CS2 $ Bark, smooth and white", "1,CS3 $ Bark rough", "CS2,0 $ Group A", "1,0 $ Leaves \"broad\" $ E. alba",
          "1,0 $ Leaves narrow $ E. nigra", "CS3,0 $ Group \"B\"", "1,0 $ Fruit  large $ E. magna",
          "1,0 $ Fruit small $ E. parva"})},
      {"labels that are not numbers are numbered in order, a line break inside quotes",
       "from,statement,to\na,\"Épis\nlongs\",c\na,Épis courts,Poa\nc,Glumes,Bromus\nc,Arêtes,Avena\n", true,
       W({"1,2 $ Épis longs", "1,0 $ Épis courts $ Poa", "2,0 $ Glumes $ Bromus", "2,0 $ Arêtes $ Avena"})},
      {"a renvoi to a couplet that the table lacks, an empty statement, an empty target",
       "1\t\tRosa\n1\tx\t7\n2\ty\t\n", false, W({"1,0 $ Rosa", "1,7 $ x", "2, $ y"})},
      {"the main key after its sub-key in the table", "S\t1\ta\tX\nS\t1\tb\tY\n\t1\tc\tS\n\t1\td\tZ\n", false,
       W({"1,CS2 $ c", "1,0 $ d $ Z", "CS2,0 $ S", "1,0 $ a $ X", "1,0 $ b $ Y"})},
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerKeyBase(c.table, c.csv, "CS");
    EXPECT_TRUE(r.reussi) << c.nom << " : " << r.erreur;
    EXPECT_EQ(r.cle, c.attendu) << c.nom;
  }
}

TEST(KeyBaseImport, TablesThatCannotBeReadAreRefusedWithTheReason) {
  struct Cas {
    std::string table;
    const char* raison;
  };
  const Cas cas[] = {
      {"", "le tableau ne contient aucune ligne de clé"},
      {"from\tstatement\tto\n", "le tableau ne contient aucune ligne de clé"},
      {"from\tlead text\n1\ta\n", "en-tête sans colonne « statement » ou « to »"},
      {"1\ta\t2\n\tb\tRosa\n", "ligne 2 : pas de numéro de couplet (colonne « from »)"},
      // A quote that never closes would swallow every row after it.
      {"1\ta\t2\n1\tb\tRosa\n2\t\"c\tPoa\n2\td\tIris\n3\te\tX\n3\tf\tY\n4\tg\tZ\n",
       "ligne 3 : un guillemet ouvre un champ et n'est jamais fermé ; rien n'est importé"},
      {"from\tstatement\tto\n1\ta\t2\n1\t\"b\nsur deux lignes\"\"\n",
       "ligne 3 : un guillemet ouvre un champ et n'est jamais "
       "fermé ; rien n'est importé"},
      {std::string("1\ta\tRosa\n1\tb\x00\tPoa\n", 19),
       "ligne 2 : caractère nul ; ce n'est pas un tableau de texte (UTF-16 ou UTF-32 sans marque d'ordre des octets "
       "?)"},
      {"\xFF\xFE"
       "1\0",
       "le fichier n'est pas un texte UTF-16 valide (octet 3)"},
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerKeyBase(c.table, false, "CS");
    EXPECT_FALSE(r.reussi) << c.table;
    // The reasons are French text, compared after the same Windows-1252 conversion as the key
    // lines.
    EXPECT_EQ(r.erreur, cp1252::W(c.raison)) << c.table;
  }
}

// UTF-16 and UTF-32 as spreadsheets write "Unicode text": code units after a byte order mark.
std::string enUnites(std::u32string_view texte, std::size_t taille, bool petitBout) {
  std::string r;
  const auto unite = [&](char32_t v) {
    for (std::size_t k = 0; k < taille; ++k) {
      // Byte k holds bits 8k up, lowest byte first when petitBout holds: with taille 2, 0xFEFF
      // little-endian gives FF then FE.
      const std::size_t decalage = 8 * (petitBout ? k : taille - 1 - k);
      r += static_cast<char>((v >> decalage) & 0xFF);
    }
  };
  // The mark goes first in every output; a caller may put a second one at the start of its text.
  unite(0xFEFF);
  for (const char32_t p : texte) {
    if (taille == 2 && p >= 0x10000) {
      // For 😀, U+1F600, subtracting 0x10000 gives 0xF600. Its top ten bits, 0x3D, make 0xD83D, and
      // its low ten bits, 0x200, make 0xDE00.
      unite(0xD800 + ((p - 0x10000) >> 10));
      unite(0xDC00 + ((p - 0x10000) & 0x3FF));
    } else {
      unite(p);
    }
  }
  return r;
}

TEST(KeyBaseImport, UnicodeTablesAreReadByTheirByteOrderMarks) {
  const std::u32string table = U"from\tstatement\tto\n1\tÉpis longs\t2\n1\tÉpis courts\tPoa 😀\n2\tx\tA\n2\ty\tB\n";
  // The emoji has no Windows-1252 form, so it comes back as '?'; "Épis" is compared in
  // Windows-1252.
  const Cle attendu = {"1,2 $ " + cp1252::W("Épis longs"), "1,0 $ " + cp1252::W("Épis courts") + " $ Poa ?",
                       "2,0 $ x $ A", "2,0 $ y $ B"};
  const std::string bom = "\xEF\xBB\xBF";
  struct Cas {
    const char* nom;
    std::string octets;
  };
  const Cas cas[] = {
      {"UTF-16 LE", enUnites(table, 2, true)},
      {"UTF-16 BE", enUnites(table, 2, false)},
      {"UTF-32 LE", enUnites(table, 4, true)},
      {"UTF-32 BE", enUnites(table, 4, false)},
      {"UTF-16 LE, mark twice", enUnites(U"\uFEFF" + table, 2, true)},
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerKeyBase(c.octets, false, "CS");
    ASSERT_TRUE(r.reussi) << c.nom << " : " << r.erreur;
    EXPECT_EQ(r.cle, attendu) << c.nom;
    EXPECT_EQ(r.remplaces, 1u) << c.nom;  // the emoji has no Windows-1252 form
  }
  // A doubled UTF-8 mark leaves the heading a heading.
  const ImportKeyBase r = importerKeyBase(bom + bom + "from\tstatement\tto\n1\ta\tRosa\n1\tb\tPoa\n", false, "CS");
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(r.cle, (Cle{"1,0 $ a $ Rosa", "1,0 $ b $ Poa"}));
}

// What a spreadsheet would run as a formula is written with a quote before it, and the quote
// comes off on import.
TEST(KeyBaseExport, FormulasAreNeutralisedAndComeBackAsText) {
  // Each text begins with a sign a spreadsheet reads as a formula, or with one or two quotes
  // already.
  const Cle cle = {"1,2 $ =HYPERLINK(\"http://evil/\",\"click\")",
                   "1,3 $ +2 mm",
                   "2,0 $ -5 % $ =2*21",
                   "2,0 $ @SUM(A1) $ '=quoted",
                   "3,0 $ 'already quoted $ Rosa",
                   "3,0 $ ''=two $ +Poa"};
  for (const FormatExport f : {FormatExport::KeyBase, FormatExport::KeyBaseCsv}) {
    OptionsExport o;
    o.format = f;
    const std::string table = exporter(ModeleCle::construire(cle, reglagesParDefaut()), o);
    // One quote is added before =, +, - and @, and one more before a text already starting with a
    // quote, so removing one quote on import restores every text.
    for (const char* cellule :
         {"'=HYPERLINK", "'+2 mm", "'-5 %", "'=2*21", "'@SUM(A1)", "''=quoted", "'''=two", "'+Poa"})
      EXPECT_NE(table.find(cellule), std::string::npos) << cellule << "\n" << table;
    // No field may begin with a formula sign, whether at line start, after a tab, after a comma or
    // after a CSV opening quote.
    for (const char* debut : {"\n=", "\n+", "\n-", "\n@", "\t=", "\t+", "\t-", "\t@", ",=", ",+", ",-", ",@",
                              ",\"=", ",\"+", ",\"-", ",\"@"})
      EXPECT_EQ(table.find(debut), std::string::npos) << debut << "\n" << table;
    EXPECT_EQ(allerRetour(cle, f), cle);
  }
}

// Every case below used to come back with another meaning.
TEST(KeyBaseImport, ExportThenImportKeepsWhatTablesUsedToLose) {
  struct Cas {
    const char* nom;
    std::vector<std::string> cle;
  };
  // The lines are compared whole, so here the Rem shortcut line must come back too. Names like 42,
  // CS7 or 1 must stay names, not targets.
  const Cas cas[] = {
      {"a name equal to a sub-key's title",
       {"1,CS2 $ a", "1,0 $ b $ Poa", "CS2,0 $ Poa", "1,0 $ c $ X", "1,0 $ d $ Y"}},
      {"a lead ending without a name", {"1,2 $ a", "1,0 $ b $", "2,0 $ c $ X", "2,0 $ d $ Y"}},
      {"labels that are not all digits, a missing target", {"1,2/1 $ a", "1,7 $ b", "2/1,0 $ c $ X", "2/1,0 $ d $ Y"}},
      {"a broken sub-key link", {"1,CS3 $ a", "1,0 $ b $ X"}},
      {"names that are numbers or look like targets",
       {"1,2 $ a", "1,0 $ b $ 42", "2,0 $ c $ CS7", "2,0 $ d $ 1", "2,0 $ e $ Rosa {canina}", "2,0 $ f $ 'x"}},
      {"a $ and a tab inside a name", {"1,0 $ a $ Rosa $ canina", "1,0 $ b $ Poa\tannua"}},
      {"a key that starts with a sub-key heading", {"CS2,0 $ Titre", "1,0 $ a $ X", "1,0 $ b $ Y"}},
      {"sub-keys without titles or with one title twice",
       {"1,CS2 $ a", "1,CS3 $ b", "CS2,0 $", "1,0 $ c $ X", "1,0 $ d $ Y", "CS3,0 $ Clé 2", "1,0 $ e $ Z",
        "1,0 $ f $ W"}},
      {"a shortcut", {"1,0 $ a $ Acacia", "Rem shortcut: Acacia dealbata", "1,0 $ b $ Senegalia"}},
  };
  for (const Cas& c : cas) {
    Cle cle;
    for (const std::string& l : c.cle) cle.push_back(cp1252::W(l));
    for (const FormatExport f : {FormatExport::KeyBase, FormatExport::KeyBaseCsv})
      EXPECT_EQ(allerRetour(cle, f), cle) << c.nom;
  }
}

TEST(KeyBaseImport, ShortcutsFromTheirColumnOrInBraces) {
  const std::string table =
      "from\tstatement\tto\tshortcut\n1\ta\tMullerochloa\tMullerochloa moreheadiana\n"
      "1\tb\tDennstaedtiaceae {Pteridium aquilinum var. pubescens}\t\n";
  const ImportKeyBase r = importerKeyBase(table, false, "CS");
  ASSERT_TRUE(r.reussi) << r.erreur;
  // The fourth-column shortcut and the one in braces after the target both become a Rem shortcut
  // line before their lead, and the braces leave the name.
  EXPECT_EQ(r.cle, (Cle{"Rem shortcut: Mullerochloa moreheadiana", "1,0 $ a $ Mullerochloa",
                        "Rem shortcut: Pteridium aquilinum var. pubescens", "1,0 $ b $ Dennstaedtiaceae"}));
  OptionsExport o;
  o.format = FormatExport::KeyBase;
  // Exported again, both shortcuts go to the shortcut column, which adds the fourth heading.
  EXPECT_EQ(exporter(ModeleCle::construire(r.cle, reglagesParDefaut()), o),
            "from\tstatement\tto\tshortcut\n1\ta\tMullerochloa\tMullerochloa moreheadiana\n"
            "1\tb\tDennstaedtiaceae\tPteridium aquilinum var. pubescens\n");
}

TEST(KeyBaseExport, WithoutHeadingAsKeyBaseWritesItsFiles) {
  const Cle cle = {"1,2 $ a", "Rem un commentaire", "1,0 $ b $ Rosa", "2,0 $ c $ X", "Rem autre", "2,0 $ d $ Y"};
  OptionsExport o;
  o.format = FormatExport::KeyBase;
  o.sansEntete = true;
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  // sansEntete drops the heading row, and neither comment is written.
  EXPECT_EQ(exporter(m, o), "1\ta\t2\n1\tb\tRosa\n2\tc\tX\n2\td\tY\n");
  EXPECT_EQ(
      pertesExport(m, o),
      std::vector<std::string>{cp1252::W("le tableau ne peut pas garder les commentaires : 2 lignes non écrites")});
  const ImportKeyBase r = importerKeyBase(exporter(m, o), false, "CS");
  // Without a heading the import still reads three columns and returns the key minus its comments.
  EXPECT_EQ(r.cle, sansCommentaires(cle));
}

}  // namespace
}  // namespace arbolys::exportation
