// Line and step reports: the log lines, the history snapshots and the step indicator.
#include "core/report/Rapport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/actions/BancActions.h"

using namespace arbolys;
using arbolys::test::BancActions;
using arbolys::test::lisible;

namespace {

std::vector<std::string> lisiblesLignes(const std::vector<std::string>& utf8) {
  std::vector<std::string> v;
  for (const auto& l : utf8) v.push_back(lisible(l));
  return v;
}

const std::string tirets(27, '-');

TEST(SignalerLigne, MovesTheLineIndicatorAndLogsTheLine) {
  Rapport rapport;
  rapport.SignalerLigne(7);
  EXPECT_EQ(rapport.simplePosition, 7);
  EXPECT_EQ(rapport.journal.lignes(), lisiblesLignes({"Ligne 7 à traiter"}));
}

TEST(SignalerLigne, TheLineIndicatorMaximumNeverGoesBelowZero) {
  Rapport rapport;
  rapport.fixerMaximumSimple(-1);
  EXPECT_EQ(rapport.simpleMaximum, 0);
  rapport.fixerMaximumSimple(41);
  EXPECT_EQ(rapport.simpleMaximum, 41);
}

TEST(SignalerEtape, LogsTheStepAndSnapshotsTheKey) {
  Rapport rapport;
  const Cle cle = {"1,2 $ a", "1,0 $ b $ Nom"};
  rapport.SignalerEtape(lisible("supprime le tabulation en début de ligne"), cle);
  rapport.SignalerEtape("supprime le texte", cle);

  EXPECT_EQ(rapport.journal.lignes(),
            lisiblesLignes({"\"supprime le tabulation en début de ligne\", réalisé dans les lignes plus haut",
                            "Ligne 0 à traiter", "Ligne 1 à traiter",
                            "\"supprime le texte\", réalisé dans les lignes plus haut", "Ligne 0 à traiter",
                            "Ligne 1 à traiter"}));
  EXPECT_EQ(rapport.historique.lignes(),
            lisiblesLignes({"", tirets + "Etape faite : supprime le tabulation en début de ligne n°0" + tirets, "",
                            "1,2 $ a", "1,0 $ b $ Nom", "", tirets + "Etape faite : supprime le texte n°1" + tirets, "",
                            "1,2 $ a", "1,0 $ b $ Nom"}));
  EXPECT_EQ(rapport.simplePosition, 1);
}

TEST(SignalerEtape, AnEmptyKeyGivesOnlyTheSeparator) {
  Rapport rapport;
  rapport.SignalerEtape("supprime les lignes vides", Cle{});
  EXPECT_EQ(rapport.historique.lignes(),
            lisiblesLignes({"", tirets + "Etape faite : supprime les lignes vides n°0" + tirets, ""}));
  EXPECT_EQ(rapport.journal.lignes(),
            lisiblesLignes({"\"supprime les lignes vides\", réalisé dans les lignes plus haut"}));
}

struct CasTotal {
  int position, maximum;  // before the step
  int positionApres, maximumApres;
};

class Total : public ::testing::TestWithParam<CasTotal> {};

TEST_P(Total, AdvancesByOneAndRaisesItsMaximumWhenFull) {
  Rapport rapport;
  rapport.totalPosition = GetParam().position;
  rapport.totalMaximum = GetParam().maximum;
  rapport.SignalerEtape("x", Cle{"a"});
  EXPECT_EQ(rapport.totalPosition, GetParam().positionApres);
  EXPECT_EQ(rapport.totalMaximum, GetParam().maximumApres);
  // The separator carries the position read before the step.
  EXPECT_EQ(std::string(rapport.historique.ligne(1)),
            tirets + "Etape faite : x n" + lisible("°") + std::to_string(GetParam().position) + tirets);
}

INSTANTIATE_TEST_SUITE_P(Positions, Total,
                         ::testing::Values(CasTotal{0, 23, 1, 23}, CasTotal{22, 23, 23, 23}, CasTotal{23, 23, 24, 24},
                                           CasTotal{0, 0, 1, 1}));

TEST(Total, StartsAtZeroOfTwentyThree) {
  const Rapport rapport;
  EXPECT_EQ(rapport.totalPosition, 0);
  EXPECT_EQ(rapport.totalMaximum, 23);
}

// Runs of "Ligne N à traiter", up or down, mixed with other lines, read back one by one and
// all at once.
TEST(Journal, LinesReadBackInOrderWhateverTheRuns) {
  Journal journal;
  const std::vector<long long> suite = {0, 1, 2, 2, 1, 0, 5, 7, 6, 6};
  std::vector<std::string> attendues;
  for (long long n : suite) {
    journal.ajouterLigneATraiter(n);
    attendues.push_back(lisible("Ligne " + std::to_string(n) + " à traiter"));
  }
  journal.ajouter("Sauvegarde");
  attendues.push_back("Sauvegarde");
  journal.ajouterLigneATraiter(8);
  attendues.push_back(lisible("Ligne 8 à traiter"));

  EXPECT_EQ(journal.lignes(), attendues);
  ASSERT_EQ(journal.nombreLignes(), attendues.size());
  for (std::size_t i = 0; i < attendues.size(); ++i) EXPECT_EQ(journal.ligne(i), attendues[i]) << i;
  journal.vider();
  EXPECT_EQ(journal.nombreLignes(), 0u);
}

// A log kept apart (a run on its own thread) joined to the window's log: every line of both,
// in order, runs of "Ligne N à traiter" included; the joined log is left empty.
TEST(Journal, AnotherLogJoinedKeepsEveryLineInOrder) {
  Journal fenetre;
  fenetre.ajouter("Charge le fichier");
  fenetre.ajouterLigneATraiter(3);
  Journal lancement;
  for (long long n : {0, 1, 2, 3, 9}) lancement.ajouterLigneATraiter(n);
  lancement.ajouter("Etape faite");
  lancement.ajouterLigneATraiter(4);

  std::vector<std::string> attendues = fenetre.lignes();
  for (const std::string& l : lancement.lignes()) attendues.push_back(l);
  fenetre.ajouter(std::move(lancement));

  EXPECT_EQ(fenetre.lignes(), attendues);
  ASSERT_EQ(fenetre.nombreLignes(), 9u);
  for (std::size_t i = 0; i < attendues.size(); ++i) EXPECT_EQ(fenetre.ligne(i), attendues[i]) << i;
  EXPECT_EQ(lancement.nombreLignes(), 0u);  // emptied by the join
  fenetre.ajouterLigneATraiter(5);
  EXPECT_EQ(fenetre.ligne(9), lisible("Ligne 5 à traiter"));
}

TEST(SignalerEtape, TheSnapshotIsTheKeyAfterTheAction) {
  BancActions banc;
  banc.appliquer("Remplacement simple(a^A)", {"1 a", "", "2 aa"});
  EXPECT_EQ(banc.rapport.historique.lignes(),
            lisiblesLignes({"", tirets + "Etape faite : remplace ... par ... n°0" + tirets, "", "1 A", "", "2 AA"}));
  EXPECT_EQ(banc.rapport.journal.ligne(3), lisible("\"remplace ... par ...\", réalisé dans les lignes plus haut"));
  EXPECT_EQ(banc.rapport.journal.nombreLignes(), 7u);  // pass, step line, snapshot
}

}  // namespace

TEST(SignalerEtape, WithoutHistoryTheLogAndTotalAreTheSame) {
  const Cle cle = {"1 a", "2 b"};
  Rapport avec;
  Rapport sans;
  sans.historiqueActif = false;
  for (Rapport* r : {&avec, &sans}) {
    r->SignalerEtape("supprime le texte", cle);
    r->SignalerEtape("supprime le texte", cle);
  }
  EXPECT_EQ(sans.journal.lignes(), avec.journal.lignes());
  EXPECT_EQ(sans.totalPosition, avec.totalPosition);
  EXPECT_EQ(sans.historique.nombreLignes(), 0u);
  EXPECT_EQ(avec.historique.nombreLignes(), 10u);
}

TEST(Historique, UnchangedLinesOfASnapshotShareTheBytesOfThePreviousOne) {
  const std::string longue(1 << 20, 'x');
  Rapport rapport;
  const std::vector<Cle> etapes = {
      {longue, "1,2 $ a", "2,0 $ b"},
      {longue, "1,2 $ a change", "2,0 $ b"},
      {"0,1 $ en tete", longue, "2,0 $ b"},  // shifted: compared by rank, so copied
      {"0,1 $ en tete", longue},
      {"0,1 $ en tete", longue, "3,0 $ c"},
  };
  Cle attendu;
  for (std::size_t k = 0; k < etapes.size(); ++k) {
    rapport.SignalerEtape("supprime le texte", etapes[k]);
    attendu.push_back("");
    attendu.push_back(lisible(tirets + "Etape faite : supprime le texte n°" + std::to_string(k) + tirets));
    attendu.push_back("");
    attendu.insert(attendu.end(), etapes[k].begin(), etapes[k].end());
  }
  EXPECT_EQ(rapport.historique.lignes(), attendu);
  // The long line is held twice (first step, then after it moved), not five times.
  EXPECT_LT(rapport.historique.tailleOctets(), 2 * longue.size() + 1000);
  EXPECT_GT(rapport.historique.tailleOctets(), 2 * longue.size());
}

// A long line that an order changed in places shares what is left of it with the line before
// it: every reading gives back exactly the new line, and the history holds little more than
// the first version. A line with nothing in common is held whole.
struct CasModification {
  const char* nom;
  std::string (*modifier)(const std::string&);
  bool partagee;
};

class LigneLongueModifiee : public testing::TestWithParam<CasModification> {};

// 256 KiB of letters that do not repeat with a short period.
std::string lignePseudoAleatoire(unsigned graine) {
  std::string t(256 << 10, ' ');
  for (char& c : t) {
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>('a' + (graine >> 16) % 26);
  }
  return t;
}

void verifierLecture(const Historique& h, std::size_t i, const std::string& attendue) {
  EXPECT_EQ(h.longueur(i), attendue.size());
  EXPECT_TRUE(h.ligne(i) == attendue);
  EXPECT_TRUE(h.egale(i, attendue));
  EXPECT_FALSE(h.egale(i, attendue + "z"));
  EXPECT_EQ(h.debutLigne(i, 100), attendue.substr(0, 100));
  std::string tampon = "ancien contenu";
  h.copierLigne(i, tampon);
  EXPECT_TRUE(tampon == attendue);
  std::string morceaux;
  h.pourChaqueMorceau(i, [&](std::string_view m) { morceaux.append(m); });
  EXPECT_TRUE(morceaux == attendue);
}

TEST_P(LigneLongueModifiee, IsReadBackExactlyAndSharesWhatIsLeft) {
  const std::string avant = "1,0 $ " + lignePseudoAleatoire(7) + " $ Rosa";
  const std::string apres = GetParam().modifier(avant);
  Historique h;
  h.commencerInstantane();
  h.ajouterLigneCle("1,2 $ court");
  h.ajouterLigneCle(avant);
  h.commencerInstantane();
  h.ajouterLigneCle("1,2 $ court");
  h.ajouterLigneCle(apres);
  // A third version, changed again from the second, possibly held as pieces itself.
  const std::string encore = GetParam().modifier(apres);
  h.commencerInstantane();
  h.ajouterLigneCle("1,2 $ court");
  h.ajouterLigneCle(encore);

  ASSERT_EQ(h.nombreLignes(), 6u);
  verifierLecture(h, 1, avant);
  verifierLecture(h, 3, apres);
  verifierLecture(h, 5, encore);
  EXPECT_EQ(h.lignes(), (std::vector<std::string>{"1,2 $ court", avant, "1,2 $ court", apres, "1,2 $ court", encore}));
  if (GetParam().partagee) {
    EXPECT_LT(h.tailleOctets(), avant.size() + avant.size() / 10);
  } else {
    EXPECT_GE(h.tailleOctets(), avant.size() + apres.size() + encore.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modifications, LigneLongueModifiee,
    testing::Values(
        CasModification{"StartChanged", [](const std::string& l) { return "12,3 $" + l.substr(5); }, true},
        CasModification{"EndChanged", [](const std::string& l) { return l.substr(0, l.size() - 4) + "Viola"; }, true},
        CasModification{"BothEndsChangedMiddleShifted",
                        [](const std::string& l) { return "1.0 :: " + l.substr(6, l.size() - 12) + " :: Rosa!"; },
                        true},
        CasModification{"OneByteChangedInTheMiddle",
                        [](const std::string& l) {
                          std::string m = l;
                          m[m.size() / 2] = '#';
                          return m;
                        },
                        true},
        CasModification{"FirstHalfDropped", [](const std::string& l) { return l.substr(l.size() / 2); }, true},
        CasModification{
            "NothingInCommon",
            [](const std::string& l) { return "2,0 $ " + lignePseudoAleatoire(static_cast<unsigned>(l.size())); },
            false}),
    [](const testing::TestParamInfo<CasModification>& i) { return std::string(i.param.nom); });

// Lines are read back whole whatever their size: lines that fill blocks up to their last
// byte, a line longer than a block, empty lines between them; and a line read early stays
// readable after more lines are added (the blocks never move).
TEST(Historique, LinesOfEverySizeAreReadBackWholeAcrossBlocks) {
  Historique h;
  std::vector<std::string> attendu;
  const auto ajouter = [&](std::string ligne) {
    h.ajouter(ligne);
    attendu.push_back(std::move(ligne));
  };
  const std::size_t bloc = Historique::TailleBloc;
  ajouter(std::string(bloc - 10, 'a'));
  ajouter("");
  ajouter(std::string(10, 'b'));  // ends the first block exactly
  ajouter(std::string(11, 'c'));  // does not fit: next block
  std::string_view lue;           // the bytes in their block, which must not move
  h.pourChaqueMorceau(3, [&](std::string_view morceau) { lue = morceau; });
  ajouter(std::string(bloc + 1, 'd'));  // a block of its own
  ajouter("");
  ajouter("e");
  for (int i = 0; i < 3; ++i) ajouter(std::string(bloc / 2 + 1, static_cast<char>('f' + i)));
  EXPECT_EQ(h.lignes(), attendu);
  EXPECT_EQ(lue, std::string(11, 'c'));
  std::size_t octets = 0;
  for (const std::string& l : attendu) octets += l.size();
  EXPECT_EQ(h.tailleOctets(), octets);
}
