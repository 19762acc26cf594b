// The run on large generated keys, with the predefined orders (renvois accepted up to 9999),
// and the writing of its log and history. The time must grow linearly with the key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/actions/EtatActions.h"
#include "core/run/Lancement.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace {

using namespace arbolys;

std::vector<std::string> ordresGrandeCle() {
  std::vector<std::string> ordres = OrdresPredefinis();
  for (auto& o : ordres) {
    if (o == "Les renvois(... ^99^1)") o = "Les renvois(... ^9999^1)";
  }
  return ordres;
}

// A key in the house style of the authors: "N text<TAB>pointer" couplets numbered downwards,
// some leads ending on a name, sub-keys headed "Clé N° s", a comment line now and then.
// About two lines per couplet.
Cle genererCle(std::size_t lignesVoulues) {
  static const char* const mots[] = {"Feuilles", "Fleurs", "Tiges", "Pétales", "Sépales", "Étamines", "Fruits"};
  static const char* const adjectifs[] = {"opposées", "alternes", "velues", "glabres", "dentées", "entières"};
  static const char* const genres[] = {"Rosa", "Viola", "Salvia", "Mentha", "Carex", "Poa", "Galium"};
  const std::size_t sousCles = 20;
  const std::size_t couplets = lignesVoulues / 2;
  const std::size_t parCle = couplets / (sousCles + 1);
  Cle cle;
  cle.reserve(lignesVoulues + sousCles + couplets / 30);
  std::size_t graine = 1;
  const auto texte = [&](std::size_t k) {
    graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::string(mots[(graine >> 33) % 7]) + " " + adjectifs[(graine >> 40) % 6] + " " + mots[k % 7] + " " +
           adjectifs[(k / 7) % 6];
  };
  std::size_t nom = 0;
  for (std::size_t s = 1; s <= sousCles + 1; ++s) {
    if (s > 1) cle.push_back("Clé N° " + std::to_string(s) + " " + texte(s));
    for (std::size_t c = 1; c <= parCle; ++c) {
      for (std::size_t cote = 0; cote < 2; ++cote) {
        const std::size_t suivant = 2 * c + cote;
        std::string pointeur;
        if (suivant <= parCle) pointeur = std::to_string(suivant);
        else if (s == 1 && c == parCle && cote == 1) pointeur = "Clé N° 2";
        else pointeur = std::string(genres[nom % 7]) + " n" + std::to_string(++nom);
        cle.push_back(std::to_string(c) + " " + texte(c * 2 + cote) + "\t" + pointeur);
      }
      if (c % 37 == 0) cle.push_back("-->voir aussi " + std::string(genres[c % 7]));
    }
  }
  for (auto& l : cle) l = cp1252::W(l);
  return cle;
}

void BM_Lancement(benchmark::State& state) {
  const Cle source = genererCle(static_cast<std::size_t>(state.range(0)));
  const auto ordres = ordresGrandeCle();
  for (auto _ : state) {
    EtatActions actions;
    Rapport rapport;
    QuestionsScriptees questions;
    Lancement lancement(actions, rapport, questions);
    Cle final;
    const ResultatLancement r = lancement.lancer(source, ordres, final);
    if (!r.syntaxeCorrecte()) state.SkipWithError("the generated key should come out clean");
    benchmark::DoNotOptimize(final.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["lignes"] = static_cast<double>(source.size());
}
BENCHMARK(BM_Lancement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The log and the history of one run written to files, as `arbolys-cli run --log --history` does.
void BM_EcritureJournalHistorique(benchmark::State& state) {
  const Cle source = genererCle(static_cast<std::size_t>(state.range(0)));
  EtatActions actions;
  Rapport rapport;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  lancement.lancer(source, ordresGrandeCle(), final);
  const std::string journal = "/tmp/arbolys-bench-journal.txt";
  const std::string historique = "/tmp/arbolys-bench-historique.txt";
  for (auto _ : state) {
    const auto a = ecrireLignesPar(journal, [&](const auto& ajouter) {
      rapport.journal.pourChaqueLigne([&](std::string_view l) { ajouter(l); });
    });
    const auto b = ecrireLignesPar(historique, [&](const auto& ajouter) {
      for (std::size_t i = 0; i < rapport.historique.nombreLignes(); ++i) ajouter(rapport.historique.ligne(i));
    });
    if (!a.reussi || !b.reussi) state.SkipWithError("write failed");
  }
  ::unlink(journal.c_str());
  ::unlink(historique.c_str());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EcritureJournalHistorique)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
