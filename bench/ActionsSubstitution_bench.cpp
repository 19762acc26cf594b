// Substitution actions on one line of 1 MB holding 100,000 occurrences of the searched
// text: each must stay linear in the line length.
#include <benchmark/benchmark.h>

#include <string>

#include "core/actions/EtatActions.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"

using namespace arbolys;

namespace {

constexpr int Occurrences = 100000;

// 100,000 pieces of 10 characters. "##" becomes a run of two tabs for P2, the worst case of
// its tab rule: every tab but the last one goes.
std::string grandeLigne() {
  std::string ligne;
  ligne.reserve(Occurrences * 10);
  for (int i = 0; i < Occurrences; ++i) ligne += "abcdefg##x";
  return ligne;
}

void appliquer(benchmark::State& state, const std::string& ordre) {
  const std::string ligne = grandeLigne();
  EtatActions etat;
  etat.analyser(ordre);
  QuestionsScriptees questions;
  for (auto _ : state) {
    Cle cle{ligne};
    Rapport rapport;  // fresh each time, so the history does not grow across iterations
    etat.RealiseClick(cle, rapport, questions);
    benchmark::DoNotOptimize(cle.front().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ligne.size()));
}

void RemplacementSimple(benchmark::State& state) { appliquer(state, "Remplacement simple(#^<->)"); }

// The restart rule at its dearest: "b" x N then "a" x N with "ba" by "ab" ends after N x N
// replacements, each moving one "a" one place to the left.
void RemplacementRedemarre(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string ligne = std::string(n, 'b') + std::string(n, 'a');
  EtatActions etat;
  etat.analyser("Remplacement simple(ba^ab)");
  QuestionsScriptees questions;
  for (auto _ : state) {
    Cle cle{ligne};
    Rapport rapport;
    etat.RealiseClick(cle, rapport, questions);
    benchmark::DoNotOptimize(cle.front().data());
  }
  state.counters["remplacements"] = static_cast<double>(n * n);
}
void Supprimer(benchmark::State& state) { appliquer(state, "Supprimer(#)"); }
void TransformeEnTabulation(benchmark::State& state) { appliquer(state, "Transforme en tabulation(#)"); }

}  // namespace

BENCHMARK(RemplacementSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(RemplacementRedemarre)->Arg(334)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Supprimer)->Unit(benchmark::kMillisecond);
BENCHMARK(TransformeEnTabulation)->Unit(benchmark::kMillisecond);
