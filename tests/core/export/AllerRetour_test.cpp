// Every two-way exchange format gives the key back: each name is reached by the same path (the
// lead texts from the start of the key) before and after export then import, and the check
// finds the same structural faults. Comments are left out: no exchange format carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../analysis/GenerateurCles.h"
#include "DonneesExport.h"
#include "core/analysis/AnalyseCle.h"
#include "core/export/Exportation.h"
#include "core/export/ImportKeyBase.h"
#include "core/export/ImportXml.h"
#include "core/export/Nommage.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {
namespace {

using test::reglagesParDefaut;

// "name <- lead text / lead text / ...", one entry per way a name is reached from the start
// of the key, sub-keys followed; a walk stops at a couplet already on its path.
std::multiset<std::string> chemins(const Cle& cle) {
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  std::multiset<std::string> r;
  struct Pas {
    std::size_t section, couplet;
  };
  std::vector<Pas> chemin;
  std::vector<std::string> textes;
  std::size_t budget = 200000;  // a reticulate key has many paths: enough to compare
  const auto marcher = [&](auto&& soi, std::size_t k, std::size_t c) -> void {
    const Section& s = m.sections[k];
    if (c >= s.couplets.size() || budget == 0) return;
    for (const Pas& p : chemin)
      if (p.section == k && p.couplet == c) return;
    chemin.push_back({k, c});
    for (const Branche& b : s.couplets[c].branches) {
      if (--budget == 0) break;
      textes.push_back(b.texte);
      switch (b.cible) {
        case Cible::Nom: {
          std::string e = b.nom + " <-";
          for (const std::string& t : textes) e += " / " + t;
          r.insert(e);
          break;
        }
        case Cible::Couplet:
          if (b.couplet != Aucun) soi(soi, k, b.couplet);
          break;
        case Cible::SousCle:
          if (b.sousCle != Aucun) soi(soi, b.sousCle, 0);
          break;
        case Cible::Vide: break;
      }
      textes.pop_back();
    }
    chemin.pop_back();
  };
  for (std::size_t k = 0; k < m.sections.size(); ++k)
    if (!m.sections[k].couplets.empty()) {
      marcher(marcher, k, 0);
      break;
    }
  return r;
}

// The structural faults as kinds and couplets (their lines move when comments go).
std::multiset<std::string> anomalies(const Cle& cle) {
  std::multiset<std::string> r;
  for (const Anomalie& a : analyserCle(cle, reglagesParDefaut()).anomalies) {
    std::string e(nomGenre(a.genre));
    for (const std::string& c : a.couplets) e += " " + c;
    r.insert(e);
  }
  return r;
}

// The key with its couplet numbers written without leading zeros, as every exchange format
// writes them ("033" is couplet 33): the faults to find again are this key's.
Cle sansZerosDeTete(Cle cle) {
  for (std::string& l : cle) {
    if (l.starts_with("Rem ") || l.starts_with("CS")) continue;
    const std::size_t virgule = l.find(',');
    const std::size_t blanc = l.find(" $");
    if (virgule == std::string::npos || blanc == std::string::npos || blanc < virgule) continue;
    const std::string indice = normaliserNumero(l.substr(0, virgule));
    std::string renvoi = l.substr(virgule + 1, blanc - virgule - 1);
    if (renvoi.find("CS") == std::string::npos && !renvoi.empty()) renvoi = normaliserNumero(renvoi);
    l = indice + "," + renvoi + l.substr(blanc);
  }
  return cle;
}

Cle allerRetour(const Cle& cle, FormatExport format) {
  OptionsExport o;
  o.format = format;
  const std::string texte = exporter(ModeleCle::construire(cle, reglagesParDefaut()), o);
  ImportKeyBase r;
  switch (format) {
    case FormatExport::TaxPub: r = importerTaxPub(texte, "CS"); break;
    case FormatExport::Sdd: r = importerSdd(texte, "CS"); break;
    default: r = importerKeyBase(texte, format == FormatExport::KeyBaseCsv, "CS"); break;
  }
  EXPECT_TRUE(r.reussi) << r.erreur;
  return r.cle;
}

struct CleDEssai {
  std::string nom;
  Cle cle;
  bool rompue = false;  // couplets written in several places, numbers with leading zeros
};

std::vector<CleDEssai> clesDEssai() {
  std::vector<CleDEssai> cles;
  for (const char* nom : {"petite-cle.cle", "cle-exemple.cle", "petite-cle.renumerotee.cle"})
    cles.push_back({nom, test::lireCleDonnees(nom)});
  for (std::uint32_t graine = 1; graine <= 12; ++graine) {
    test::OptionsGeneration o;
    o.graine = graine;
    o.couplets = 40;
    o.sousCles = graine % 4;
    o.commentaires = graine % 2 == 0;
    o.rompus = graine % 3 == 0;
    o.fractions = graine % 5 == 0;
    o.arbre = graine % 6 == 1;
    cles.push_back({"generated key " + std::to_string(graine), test::genererCle(o), o.rompus});
  }
  for (std::uint32_t graine = 13; graine <= 16; ++graine) {  // sound keys, sub-keys and comments
    test::OptionsGeneration o;
    o.graine = graine;
    o.couplets = 60;
    o.sousCles = graine % 3;
    o.commentaires = true;
    o.arbre = true;
    cles.push_back({"sound generated key " + std::to_string(graine), test::genererCle(o), false});
  }
  return cles;
}

// True when every couplet but the first of each key is reached by exactly one lead: SDD gives
// a lead one parent, so only such keys come back whole from it.
bool arborescente(const Cle& cle) {
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  for (const Section& s : m.sections) {
    std::vector<int> atteint(s.couplets.size(), 0);
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches)
        if (b.cible == Cible::Couplet && b.couplet != Aucun) ++atteint[b.couplet];
    for (std::size_t c = 1; c < atteint.size(); ++c)
      if (atteint[c] != 1) return false;
    if (!atteint.empty() && atteint[0] != 0) return false;
  }
  return true;
}

// True when every name is bare and no text holds emphasis marks: what a KeyBase table carries
// whole (it writes the bare name and plain text).
bool nomsNus(const Cle& cle) {
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  for (const Section& s : m.sections)
    for (const Couplet& c : s.couplets)
      for (const Branche& b : c.branches) {
        if (sansEmphase(b.texte) != b.texte) return false;
        if (b.cible == Cible::Nom && decouperNom(b.nom).nom != b.nom) return false;
      }
  return true;
}

class AllerRetour : public testing::TestWithParam<FormatExport> {};

TEST_P(AllerRetour, EveryNameKeepsItsPathAndEveryFaultComesBack) {
  std::size_t essayees = 0;
  for (const auto& [nom, cle, rompue] : clesDEssai()) {
    if (GetParam() == FormatExport::Sdd && !arborescente(cle)) continue;
    const bool tableau = GetParam() == FormatExport::KeyBase || GetParam() == FormatExport::KeyBaseCsv;
    if (tableau && !nomsNus(cle)) continue;
    ++essayees;
    const Cle retour = allerRetour(cle, GetParam());
    {
      const auto a = chemins(retour), b = chemins(cle);
      std::vector<std::string> d1, d2;
      std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d1));
      std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(d2));
      EXPECT_EQ(d1, d2) << nom;
    }
    // A table groups the leads of a couplet written in several places, and writes numbers
    // without their leading zeros: the faults that come of these are not carried.
    if (!rompue) {
      const auto a = anomalies(retour), b = anomalies(sansZerosDeTete(cle));
      std::vector<std::string> d1, d2;
      std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d1));
      std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(d2));
      EXPECT_EQ(d1, d2) << nom;
    }
  }
  EXPECT_GE(essayees, 3u);
}

INSTANTIATE_TEST_SUITE_P(FormatsDEchange, AllerRetour,
                         testing::Values(FormatExport::KeyBase, FormatExport::KeyBaseCsv, FormatExport::TaxPub,
                                         FormatExport::Sdd),
                         [](const testing::TestParamInfo<FormatExport>& i) {
                           return std::string(i.param == FormatExport::KeyBase      ? "KeyBase"
                                              : i.param == FormatExport::KeyBaseCsv ? "KeyBaseCsv"
                                              : i.param == FormatExport::TaxPub     ? "TaxPub"
                                                                                    : "Sdd");
                         });

}  // namespace
}  // namespace arbolys::exportation
