// The indexed analysis of the extraction window (names and their marks, table, every tree)
// against the literal line-by-line reference of the tests, on generated keys of about 20,000
// lines: one main key, and a main key with 20 sub-keys.
//
// Whole process, measured with /usr/bin/time on a key of the test generator (seed 7, 20
// sub-keys of 2,300 couplets, comments: 107,918 lines), `arbolys-cli check --json --maxi 9999`:
// 0.15 s, 55 MB.
// Measured here (RelWithDebInfo, on a loaded machine: compare the ratios): indexed 13.6 ms
// against literal 36.5 s on one main key (about 2,700 times faster); 9.9 ms against 1.68 s with
// 20 sub-keys, where the literal searches stay within each sub-key (about 170 times). The key is
// shared with the extraction; handing it over as a copy adds about 1.5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/analysis/AnalyseReference.h"
#include "../tests/core/analysis/GenerateurCles.h"
#include "core/actions/TParametresActions.h"
#include "core/analysis/Anomalies.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/Extraction.h"

namespace {

using namespace arbolys;

// About 20,000 lines either way: couplets x (sub-keys + 1) x 2.1 lines.
Cle cleDeVingtMilleLignes(int sousCles) {
  test::OptionsGeneration o;
  o.graine = 7;
  o.sousCles = sousCles;
  o.couplets = 9400 / (sousCles + 1);
  o.commentaires = true;
  return test::genererCle(o);
}

TParametresActions parametres() {
  TParametresActions p;
  p.fixerMaxi(9999);
  return p;
}

void BM_AnalyseIndexee(benchmark::State& state) {
  // Shared as the analysis receives it from a window that hands its key over: not copied.
  const auto cle = std::make_shared<const Cle>(cleDeVingtMilleLignes(static_cast<int>(state.range(0))));
  const TParametresActions p = parametres();
  for (auto _ : state) {
    Extraction e = Extraction::partagee(cle, p);
    e.FormActivate();
    auto table = EntreesSorties::RemplirEntreesSorties(e.cle(), e.sousCles(), p);
    benchmark::DoNotOptimize(table);
    for (std::size_t i = 0; i < e.sousCles().size(); ++i) {
      auto a = ArbreSousCle::construire(e.cle(), e.sousCles(), i, p, false, e.index());
      benchmark::DoNotOptimize(a);
    }
  }
  state.counters["lignes"] = static_cast<double>(cle->size());
}

void BM_AnalyseLitterale(benchmark::State& state) {
  const Cle cle = cleDeVingtMilleLignes(static_cast<int>(state.range(0)));
  const TParametresActions p = parametres();
  for (auto _ : state) {
    auto listes = reference::extraire(cle, p);
    auto table = reference::tableau(cle, listes.sousCles, p);
    benchmark::DoNotOptimize(table);
    for (std::size_t i = 0; i < listes.sousCles.size(); ++i) {
      auto a = reference::arbre(cle, listes.sousCles, i, p, false);
      benchmark::DoNotOptimize(a);
    }
  }
  state.counters["lignes"] = static_cast<double>(cle.size());
}

// The structural checks alone, after the extraction, on sound keys of 20 sub-keys with comments
// of about 10,000 and 100,000 lines (the time should grow with the lines, not faster), and on
// a chain of 200,000 couplets closed into one loop.
void BM_Anomalies(benchmark::State& state) {
  test::OptionsGeneration o;
  o.graine = 7;
  o.sousCles = 20;
  o.couplets = static_cast<int>(state.range(0)) / (21 * 2);
  o.commentaires = true;
  o.arbre = true;
  const auto cle = std::make_shared<const Cle>(test::genererCle(o));
  const TParametresActions p = parametres();
  Extraction e = Extraction::partagee(cle, p);
  e.FormActivate();
  for (auto _ : state) {
    auto anomalies = ChercherAnomalies(e, p);
    benchmark::DoNotOptimize(anomalies);
  }
  state.counters["lignes"] = static_cast<double>(cle->size());
}

void BM_AnomaliesBoucle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto cle = std::make_shared<Cle>();
  for (int j = 1; j <= n; ++j) {
    cle->push_back(std::to_string(j) + "," + std::to_string(j < n ? j + 1 : 1) + " $ a");
    cle->push_back(std::to_string(j) + ",0 $ b $ N" + std::to_string(j));
  }
  const TParametresActions p = parametres();
  Extraction e = Extraction::partagee(cle, p);
  e.FormActivate();
  for (auto _ : state) {
    auto anomalies = ChercherAnomalies(e, p);
    benchmark::DoNotOptimize(anomalies);
  }
  state.counters["lignes"] = static_cast<double>(cle->size());
}

BENCHMARK(BM_AnalyseIndexee)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anomalies)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnomaliesBoucle)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseLitterale)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
