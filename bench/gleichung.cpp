// SPDX-License-Identifier: GPL-3.0-or-later
// Whole evaluations of typical equations, the solver and the fraction walk.
#include <benchmark/benchmark.h>

#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/gleichung.h"
#include "kern/matrix.h"
#include "lange_texte.h"

namespace {

const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}

void auswerten(benchmark::State& state, const char* gleichung) {
    for (auto _ : state) {
        auto e = molvena::gleichung_auswerten(tabelle(), gleichung);
        benchmark::DoNotOptimize(e.fehlercode());
    }
}
BENCHMARK_CAPTURE(auswerten, wasser, "2 H2 + O2 → 2 H2O");
BENCHMARK_CAPTURE(auswerten, methan, "CH4 + O2 → CO2 + H2O");
BENCHMARK_CAPTURE(auswerten, permanganat, "KMnO4 + HCl → KCl + MnCl2 + Cl2 + H2O");
// The solver fails; the exact balance gives the coefficients.
BENCHMARK_CAPTURE(auswerten, doppelte_umsetzung, "NaCl + AgNO3 → AgCl + NaNO3");
// The fraction walk runs out of steps before the exact balance takes over.
BENCHMARK_CAPTURE(auswerten, grosse_koeffizienten,
                  "[Cr(N2H4CO)6]4[Cr(CN)6]3 + KMnO4 + H2SO4 → K2Cr2O7 + MnSO4 + CO2 + KNO3 + K2SO4 + H2O");
// Worst cases for the bounds: walks that use up the whole step budget.
BENCHMARK_CAPTURE(auswerten, laufender_bruch, "C12345H6789 + O2 → CO2 + H2O");
BENCHMARK_CAPTURE(auswerten, abgelehnt, "O3 → O2");

using molvena::bench::geschachtelt;
using molvena::bench::wiederholt;

// Long equations: three compounds, one of them about a megabyte long.
void lang(benchmark::State& state, std::string gleichung) {
    for (auto _ : state) {
        auto e = molvena::gleichung_auswerten(tabelle(), gleichung);
        if (e.stand != molvena::tauswertungsstand::vollstaendig) state.SkipWithError("nicht ausgewertet");
        benchmark::DoNotOptimize(e.fehlercode());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gleichung.size()));
    state.counters["zeichen"] = static_cast<double>(gleichung.size());
}
BENCHMARK_CAPTURE(lang, gruppen_1MB, "H2 + O2 \u2192 " + wiederholt("(H2O)", 1 << 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lang, tiefe_1MB, "H2 + O2 \u2192 " + geschachtelt(1 << 19, "H2O"))
    ->Unit(benchmark::kMillisecond);
// Digit-blank rule and hydrate parts over a megabyte.
BENCHMARK_CAPTURE(lang, hydrat_1MB, "H2 + O2 \u2192 H2O" + wiederholt(" 1 H2O", 1 << 20))
    ->Unit(benchmark::kMillisecond);

void bruchnaeherung(benchmark::State& state, double wert) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(molvena::bruch_naehern(wert, 0.0001));
        } catch (const molvena::trechenfehler&) {
        }
    }
}
BENCHMARK_CAPTURE(bruchnaeherung, halb, 0.5);
BENCHMARK_CAPTURE(bruchnaeherung, drittel, 1.0 / 3);
BENCHMARK_CAPTURE(bruchnaeherung, budget_erschoepft, 12345.678);

} // namespace
