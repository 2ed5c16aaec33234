// SPDX-License-Identifier: GPL-3.0-or-later
// Molar mass of typical formulas, long and deeply nested formulas, and loading the element table.
#include <benchmark/benchmark.h>

#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/formel.h"
#include "lange_texte.h"

namespace {

const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}

void molmasse(benchmark::State& state, const char* formel) {
    molvena::telementauswahl_liste auswahl;
    for (auto _ : state) {
        auto m = molvena::molmasse_berechnen(tabelle(), formel, auswahl);
        benchmark::DoNotOptimize(m.molmasse);
    }
}
BENCHMARK_CAPTURE(molmasse, hydrat, "CuSO4*5H2O");
BENCHMARK_CAPTURE(molmasse, komplex, "K4[Fe(CN)6]");
BENCHMARK_CAPTURE(molmasse, verschachtelt, "{[(CH3)2]N}2");
BENCHMARK_CAPTURE(molmasse, chlorophyll, "C55H72MgN4O5");

using molvena::bench::geschachtelt;
using molvena::bench::wiederholt;

// Long inputs: the time must grow linearly with the length (bytes per second stay the same).
void lang(benchmark::State& state, std::string formel) {
    molvena::telementauswahl_liste auswahl;
    for (auto _ : state) {
        auto m = molvena::molmasse_berechnen(tabelle(), formel, auswahl);
        if (!m.fehler.empty()) state.SkipWithError(m.fehler.c_str());
        benchmark::DoNotOptimize(m.molmasse);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formel.size()));
    state.counters["zeichen"] = static_cast<double>(formel.size());
}
BENCHMARK_CAPTURE(lang, gruppen_100000, wiederholt("(H)", 300000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, gruppen_1MB, wiederholt("(H)", 1 << 20))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, komplex_1MB, wiederholt("K4[Fe(CN)6]", 1 << 20))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, hydrat_1MB, wiederholt("CuSO4*5H2O*", 1 << 20) + "H2O")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, tiefe_20000, geschachtelt(20000, "H"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, tiefe_1MB, geschachtelt(1 << 19, "H"))->Unit(benchmark::kMillisecond);

void tabelle_laden(benchmark::State& state) {
    molvena::telementtabelle t;
    for (auto _ : state) {
        molvena::elementtabelle_laden(MOLVENA_DATEN "/elemente.dat", t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(tabelle_laden);

// The check at start (the program's and the calculator's) reads and decodes the file once more.
void elementdatei_pruefen(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(molvena::elementdatei_fehler(MOLVENA_DATEN "/elemente.dat"));
}
BENCHMARK(elementdatei_pruefen);

} // namespace
