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

Cle W(std::initializer_list<const char*> lignes) {
  Cle c;
  for (const char* l : lignes) c.push_back(cp1252::W(l));
  return c;
}

Cle sansCommentaires(Cle c) {
  std::erase_if(c, [](const std::string& l) { return l.starts_with("Rem "); });
  return c;
}

Cle allerRetour(const Cle& cle, FormatExport format) {
  OptionsExport o;
  o.format = format;
  const std::string table = cp1252::depuisUtf8(exporter(ModeleCle::construire(cle, reglagesParDefaut()), o));
  const ImportKeyBase r = importerKeyBase(decouperLignes(table), format == FormatExport::KeyBaseCsv, "CS");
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
  const Cas cas[] = {
      {"no heading, three columns", "1\tFeuilles\t2\n1\tTiges\tRosa\n2\tA\tPoa\n2\tB\tCarex\n", false,
       W({"1,2 $ Feuilles", "1,0 $ Tiges $ Rosa", "2,0 $ A $ Poa", "2,0 $ B $ Carex"})},
      {"heading with a fourth column, blanks around fields, CR LF, empty lines",
       "from\tstatement\tto\tshortcut\r\n1\t Lobes 3\t2\t\r\n\r\n1\tLobes 5 "
       "\tViola\tx\r\n2\tA\tPoa\t\r\n2\tB\tCarex\t\r\n",
       false, W({"1,2 $ Lobes 3", "1,0 $ Lobes 5 $ Viola", "2,0 $ A $ Poa", "2,0 $ B $ Carex"})},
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
    const ImportKeyBase r = importerKeyBase(decouperLignes(cp1252::W(c.table)), c.csv, "CS");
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
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerKeyBase(decouperLignes(c.table), false, "CS");
    EXPECT_FALSE(r.reussi) << c.table;
    EXPECT_EQ(r.erreur, cp1252::W(c.raison)) << c.table;
  }
}

}  // namespace
}  // namespace arbolys::exportation
