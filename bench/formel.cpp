// Molar mass of typical formulas and loading the element table.
#include <benchmark/benchmark.h>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/formel.h"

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

void tabelle_laden(benchmark::State& state) {
    molvena::telementtabelle t;
    for (auto _ : state) {
        molvena::elementtabelle_laden(MOLVENA_DATEN "/elemente.dat", t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(tabelle_laden);

} // namespace
