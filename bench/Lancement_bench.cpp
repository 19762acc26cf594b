// The run on large generated keys, with the predefined orders (renvois accepted up to 9999),
// and the writing of its log and history. The time must grow linearly with the key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CleMaison.h"
#include "core/actions/EtatActions.h"
#include "core/run/Lancement.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace {

using namespace arbolys;

// Returns the predefined orders with the renvois order raised from 99 to 9999, matched on its
// exact text only; any other spelling stays unchanged. The generated keys need the higher ceiling:
// 100,000 lines give 50,000 couplets spread over 21 keys, so about 2,380 couplets each, far past
// 99.
std::vector<std::string> ordresGrandeCle() {
  std::vector<std::string> ordres = OrdresPredefinis();
  for (auto& o : ordres) {
    if (o == "Les renvois(... ^99^1)") o = "Les renvois(... ^9999^1)";
  }
  return ordres;
}

// The source key is generated once, outside the timed loop. Each iteration builds a fresh
// EtatActions, Rapport and QuestionsScriptees, so no state or history carries over from the
// previous run and every iteration does the same work.
void BM_Lancement(benchmark::State& state) {
  const Cle source = bench::genererCleMaison(static_cast<std::size_t>(state.range(0)));
  const auto ordres = ordresGrandeCle();
  for (auto _ : state) {
    EtatActions actions;
    Rapport rapport;
    QuestionsScriptees questions;
    Lancement lancement(actions, rapport, questions);
    Cle final;
    const ResultatLancement r = lancement.lancer(source, ordres, final);
    // A run that does not come out syntactically correct marks the benchmark as failed, so a
    // timing is never reported for a key that stopped early.
    if (!r.syntaxeCorrecte()) state.SkipWithError("the generated key should come out clean");
    benchmark::DoNotOptimize(final.data());
  }
  // The requested line count is the N that the oN fit uses, so the 10,000 and 100,000 line cases
  // can be compared against linear growth.
  state.SetComplexityN(state.range(0));
  state.counters["lignes"] = static_cast<double>(source.size());
}
BENCHMARK(BM_Lancement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The log and the history of one run written to files, as `arbolys-cli run --log --history` does.
void BM_EcritureJournalHistorique(benchmark::State& state) {
  const Cle source = bench::genererCleMaison(static_cast<std::size_t>(state.range(0)));
  EtatActions actions;
  Rapport rapport;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  // The run happens once, before the loop, only to fill the report's journal and history. The loop
  // then times the writing alone.
  lancement.lancer(source, ordresGrandeCle(), final);
  const std::string journal = "/tmp/arbolys-bench-journal.txt";
  const std::string historique = "/tmp/arbolys-bench-historique.txt";
  for (auto _ : state) {
    // Each iteration rewrites both files from the same report lines. The files are removed only
    // after the loop.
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
BENCHMARK(BM_EcritureJournalHistorique)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
