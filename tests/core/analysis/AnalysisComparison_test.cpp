// The indexed analysis against the literal one, on random keys of several shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyseReference.h"
#include "GenerateurCles.h"
#include "core/actions/TParametresActions.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/Extraction.h"

namespace arbolys {
namespace {

using test::OptionsGeneration;

// Writes a node and its subtree as nested '(texte|line|image...)' in child order, so two forests
// match only with the same shape, order and contents; one overload per tree type lets decrireForet
// serve both.
std::string decrire(const ArbreSousCle& a, std::size_t k) {
  const NoeudArbre& n = a.noeuds[k];
  std::string t = "(" + n.texte + "|" + std::to_string(n.ligne) + "|" + std::to_string(n.image);
  for (std::size_t e : n.enfants) t += decrire(a, e);
  return t + ")";
}

std::string decrire(const reference::Arbre& a, std::size_t k) {
  const reference::Noeud& n = a.noeuds[k];
  std::string t = "(" + n.texte + "|" + std::to_string(n.ligne) + "|" + std::to_string(n.image);
  for (std::size_t e : n.enfants) t += decrire(a, e);
  return t + ")";
}

template <class A>
std::string decrireForet(const A& a) {
  std::string t;
  for (std::size_t r : a.racines) t += decrire(a, r);
  return t;
}

// Builds the same sub-key tree with the engine and with the literal reference, then compares
// extract, label, message, comment count and forest; each extract line's kind must also agree with
// genreLigne.
void comparerArbre(const Cle& cle, const std::vector<std::string>& sousCles, std::size_t i, const TParametresActions& p,
                   bool titreComplet, const IndexRenvois& index) {
  SCOPED_TRACE("sous-cle " + sousCles[i] + (titreComplet ? " titre complet" : ""));
  const auto a = ArbreSousCle::construire(cle, sousCles, i, p, titreComplet, index);
  const auto r = reference::arbre(cle, sousCles, i, p, titreComplet);
  std::vector<std::size_t> extrait;
  for (const auto& l : a.extrait) {
    extrait.push_back(l.ligne);
    EXPECT_EQ(l.genre, genreLigne(cle[l.ligne], p.Rem, p.Devient));
  }
  EXPECT_EQ(extrait, r.extrait);
  EXPECT_EQ(a.libelleExtrait, r.libelle);
  EXPECT_EQ(a.message, r.message);
  EXPECT_EQ(a.commentaires, r.commentaires);
  EXPECT_EQ(a.noeuds.size(), r.noeuds.size());
  EXPECT_EQ(decrireForet(a), decrireForet(r));
  // The engine's nodes also carry back-links the reference lacks: each node's rang must be its
  // position among its parent's children, or among the roots when it has no parent.
  for (std::size_t k = 0; k < a.noeuds.size(); ++k) {
    const auto& n = a.noeuds[k];
    const auto& freres = n.parent == NoeudArbre::SansParent ? a.racines : a.noeuds[n.parent].enfants;
    ASSERT_LT(n.rang, freres.size());
    EXPECT_EQ(freres[n.rang], k);
  }
}

// Compares the engine's table with the reference grid: failure, row count, and each column's
// title, header, count, values and red flags.
void comparerTableau(const Cle& cle, const std::vector<std::string>& sousCles, const TParametresActions& p) {
  const auto t = EntreesSorties::RemplirEntreesSorties(cle, sousCles, p);
  const auto r = reference::tableau(cle, sousCles, p);
  EXPECT_EQ(t.echec, r.echec);
  EXPECT_EQ(t.nombreLignes, r.lignes);
  ASSERT_EQ(t.colonnes.size(), r.cellules.size());
  for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
    SCOPED_TRACE("colonne " + std::to_string(c));
    const auto& col = t.colonnes[c];
    EXPECT_EQ(col.titre, r.cellules[c][0]);
    EXPECT_EQ(col.entete, r.cellules[c][1]);
    EXPECT_EQ(col.compte, r.comptes[c]);
    std::vector<std::string> valeurs;
    // The reference values are the cells from row 3 up to the first blank one.
    for (std::size_t l = 3; l < r.cellules[c].size() && !r.cellules[c][l].empty(); ++l)
      valeurs.push_back(r.cellules[c][l]);
    EXPECT_EQ(col.valeurs, valeurs);
    // Red flags exist only for columns that got a count, and only as many as there are values are
    // compared.
    if (r.comptes[c]) {
      std::vector<bool> rouges(r.rouges[c].begin(), r.rouges[c].begin() + static_cast<long>(valeurs.size()));
      EXPECT_EQ(col.erreurs, rouges);
    }
  }
}

struct Cas {
  OptionsGeneration options;
  int maxi;
};

// Builds the test name from the seed, sizes, flags and Maxi; seed and size differ between cases,
// so names stay distinct and use only letters, digits and underscores.
std::string nommer(const testing::TestParamInfo<Cas>& info) {
  const auto& o = info.param.options;
  return "seed" + std::to_string(o.graine) + "_c" + std::to_string(o.couplets) + "_s" + std::to_string(o.sousCles) +
         (o.commentaires ? "_rem" : "") + (o.rompus ? "_broken" : "") + (o.fractions ? "_fractions" : "") + "_maxi" +
         std::to_string(info.param.maxi);
}

class AnalyseComparaison : public testing::TestWithParam<Cas> {};

TEST_P(AnalyseComparaison, ResultatsEgauxALaLectureLitterale) {
  const Cle cle = test::genererCle(GetParam().options);
  TParametresActions p;
  p.fixerMaxi(GetParam().maxi);
  // The lists, error count and last determination are compared right after extraction, before any
  // per-entry walk.
  Extraction e(cle, p);
  ASSERT_TRUE(e.FormActivate());
  auto r = reference::extraire(cle, p);
  EXPECT_EQ(e.lesfins(), r.lesfins);
  EXPECT_EQ(e.sousCles(), r.sousCles);
  EXPECT_EQ(e.erreurs(), r.erreurs);
  EXPECT_EQ(e.Determination(), r.determination);
  for (std::size_t q = 0; q < e.lesfins().size(); ++q) {
    // lesfinsDblClick reruns the walk for one entry; the reference count is reset first because
    // the engine's count after a click must equal that of a walk started from zero, where marks
    // already present are not counted again.
    e.lesfinsDblClick(q);
    r.erreurs = 0;
    reference::chercherChronologie(cle, r, q, p.Devient);
    ASSERT_EQ(e.Determination(), r.determination) << e.lesfins()[q];
    ASSERT_EQ(e.erreurs(), r.erreurs);
  }
  // Marks added during the clicks must match as well.
  EXPECT_EQ(e.lesfins(), r.lesfins);
  for (std::size_t i = 0; i < e.sousCles().size(); ++i) {
    comparerArbre(cle, e.sousCles(), i, p, false, e.index());
    comparerArbre(cle, e.sousCles(), i, p, true, e.index());
  }
  comparerTableau(cle, e.sousCles(), p);
}

// Five seeds times four sizes times four variants give 80 cases; the seed offsets of 100, 200 and
// 300 give each variant its own keys, and Maxi values of 99 and 20 let couplet numbers exceed the
// maximum.
std::vector<Cas> cas() {
  std::vector<Cas> liste;
  const int tailles[] = {1, 6, 40, 150};
  for (std::uint32_t graine = 1; graine <= 5; ++graine) {
    for (int taille : tailles) {
      const int sousCles = static_cast<int>(graine % 4);
      liste.push_back({{graine, taille, sousCles, graine % 2 == 0, false, false}, 9999});
      liste.push_back({{graine + 100, taille, sousCles + 1, true, true, false}, 99});
      liste.push_back({{graine + 200, taille, sousCles, true, true, true}, 9999});
      liste.push_back({{graine + 300, taille, 2, true, true, false}, 20});
    }
  }
  return liste;
}

INSTANTIATE_TEST_SUITE_P(ClesGenerees, AnalyseComparaison, testing::ValuesIn(cas()), nommer);

// The comparison above is only as good as the keys: each trap must occur in them.
TEST(GenerateurCles, TheKeysHoldEveryTrap) {
  // Sums over the same 80 cases how often each trap the comparison relies on appears: marked
  // names, trees refused for Maxi, failed trees, failed tables, many nodes, and trees with more
  // than two roots.
  int marques = 0, arbresRefuses = 0, arbresEnEchec = 0, tablesEnEchec = 0, noeuds = 0, racinesMultiples = 0;
  for (const Cas& c : cas()) {
    const Cle cle = test::genererCle(c.options);
    TParametresActions p;
    p.fixerMaxi(c.maxi);
    Extraction e(cle, p);
    ASSERT_TRUE(e.FormActivate());
    marques += e.erreurs();
    for (std::size_t i = 0; i < e.sousCles().size(); ++i) {
      const auto a = ArbreSousCle::construire(cle, e.sousCles(), i, p, false, e.index());
      if (a.message == ArbreSousCle::MessageMaxi()) ++arbresRefuses;
      if (a.echec) ++arbresEnEchec;
      noeuds += static_cast<int>(a.noeuds.size());
      if (a.racines.size() > 2) ++racinesMultiples;
    }
    if (EntreesSorties::RemplirEntreesSorties(cle, e.sousCles(), p).echec) ++tablesEnEchec;
  }
  EXPECT_GT(marques, 0);
  EXPECT_GT(arbresRefuses, 0);
  EXPECT_GT(arbresEnEchec, 0);
  EXPECT_GT(tablesEnEchec, 0);
  EXPECT_GT(noeuds, 1000);
  EXPECT_GT(racinesMultiples, 0);
}

}  // namespace
}  // namespace arbolys
