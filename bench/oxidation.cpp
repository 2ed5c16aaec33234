// SPDX-License-Identifier: GPL-3.0-or-later
// The oxidation-number search on formulas far beyond enumeration, and a plain enumeration of a
// million combinations against the counted matches.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/oxidation.h"

namespace {

using namespace molvena;

const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}

// An alkane written group by group: every C has 9 candidates and every H 3, none merged.
std::string kette(int kohlenstoffe) {
    std::string f = "CH3";
    for (int i = 2; i < kohlenstoffe; ++i)
        f += "CH2";
    return f + "CH3";
}

void speicher_zaehlen(benchmark::State& state) {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    state.counters["max_rss_MB"] = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

// Analysis, R, the count of matches and the verdict (and whether the search was refused).
void suche(benchmark::State& state, std::string formel, std::string ladung, bool regeln_an) {
    const tregeln regeln = regeln_an ? tregeln{} : tregeln{false, false, false};
    std::uint64_t r = 0, passend = 0;
    bool abgelehnt = false;
    for (auto _ : state) {
        tgefundene_elemente g;
        if (!elementgruppen_lesen(tabelle(), formel, g).ok()) state.SkipWithError("Formel abgelehnt");
        tkombinationen k = kombinationen_bilden(g, regeln);
        tpassende p = passende_suchen(k, ladung);
        r = k.anzahl();
        passend = p.anzahl();
        abgelehnt = !p.fehler().empty();
        benchmark::DoNotOptimize(p.urteil());
    }
    state.counters["R"] = static_cast<double>(r);
    state.counters["passend"] = static_cast<double>(passend);
    state.counters["abgelehnt"] = abgelehnt ? 1 : 0;
    speicher_zaehlen(state);
}
BENCHMARK_CAPTURE(suche, C10_regeln, kette(10), "0", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C10_ohne_regeln, kette(10), "0", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C13_ohne_regeln, kette(13), "0", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C13_ion, kette(13), "-3", false)->Unit(benchmark::kMillisecond);

// Formulas whose partial sums are all different, in the order that makes them most numerous
// first: R, the count and the verdict must come in milliseconds whatever the order of the groups.
std::string potenzkette(const char* a, const char* b, int gruppen, std::int64_t basis) {
    std::string f;
    std::int64_t anzahl = 1;
    for (int i = 0; i < gruppen; ++i, anzahl *= basis)
        f += std::string(i % 2 == 0 ? a : b) + std::to_string(anzahl);
    return f;
}

void feindlich(benchmark::State& state, std::string formel, std::string ladung) {
    suche(state, std::move(formel), std::move(ladung), false);
}
// 9^8 combinations, smallest counts first, and the same reversed.
BENCHMARK_CAPTURE(feindlich, CN_aufsteigend, potenzkette("C", "N", 8, 10), "0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, CN_absteigend, "N10000000C1000000N100000C10000N1000C100N10C1", "0")
    ->Unit(benchmark::kMillisecond);
// One more group: 9^9 combinations.
BENCHMARK_CAPTURE(feindlich, CN9_aufsteigend, potenzkette("C", "N", 9, 10), "0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, CN9_ion, potenzkette("C", "N", 9, 10), "-123456789")
    ->Unit(benchmark::kMillisecond);
// Balanced ternary: 18 hydrogen groups with counts 3^k, 3^18 different sums.
BENCHMARK_CAPTURE(feindlich, H18_ternaer, potenzkette("H", "H", 18, 3), "0")->Unit(benchmark::kMillisecond);
// Iridium and osmium, twelve candidates each, counts 13^k: 12^8 different sums.
BENCHMARK_CAPTURE(feindlich, IrOs8, potenzkette("Ir", "Os", 8, 13), "0")->Unit(benchmark::kMillisecond);

// Counts between 10^6 and 10^8 from a fixed sequence: nearly all partial sums differ and the
// ranges overlap, so no bound prunes them. The charge is that of C +1 and N -1 throughout.
std::pair<std::string, std::string> streuung(int gruppen) {
    std::string f;
    std::int64_t ladung = 0;
    std::uint64_t x = 12345;
    for (int i = 0; i < gruppen; ++i) {
        x = x * 6364136223846793005u + 1442695040888963407u;
        const std::int64_t anzahl = 1000000 + static_cast<std::int64_t>((x >> 33) % 99000000);
        f += (i % 2 == 0 ? "C" : "N") + std::to_string(anzahl);
        ladung += i % 2 == 0 ? anzahl : -anzahl;
    }
    return {f, std::to_string(ladung)};
}
BENCHMARK_CAPTURE(feindlich, streuung8, streuung(8).first, streuung(8).second)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, streuung9, streuung(9).first, streuung(9).second)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, streuung10, streuung(10).first, streuung(10).second)
    ->Unit(benchmark::kMillisecond);

// One row of either table somewhere in the middle, after the search.
void zeile(benchmark::State& state, bool passende_tabelle) {
    tgefundene_elemente g;
    elementgruppen_lesen(tabelle(), kette(13), g);
    tkombinationen k = kombinationen_bilden(g, {false, false, false});
    tpassende p = passende_suchen(k, "0");
    std::uint64_t n = passende_tabelle ? p.anzahl() : k.anzahl();
    std::uint64_t i = n / 3;
    for (auto _ : state) {
        i = i % n + 1;
        int spalten = passende_tabelle ? p.spalten() : k.spalten();
        for (int c = 0; c < spalten; ++c)
            benchmark::DoNotOptimize(passende_tabelle ? p.zelle(i, c) : k.zelle(i, c));
        i += n / 7;
    }
    speicher_zaehlen(state);
}
BENCHMARK_CAPTURE(zeile, alle_kombinationen_C13, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zeile, passende_C13, true)->Unit(benchmark::kMicrosecond);

// Plain enumeration of every row against the counted matches (C4: 27^4 combinations).
std::uint64_t aufzaehlen(const tgefundene_elemente& g, const tregeln& regeln, std::int64_t ziel) {
    std::vector<int> idx(g.liste.size(), 0);
    std::uint64_t treffer = 0;
    for (;;) {
        std::int64_t summe = 0;
        bool ok = true;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            int oxz = g.liste[i].oxizahlen[static_cast<std::size_t>(idx[i])];
            summe += std::int64_t{oxz} * g.liste[i].anzahl;
            ok = ok && !regel_verletzt(g.liste[i].symbol, oxz, regeln);
        }
        if (ok && summe == ziel) ++treffer;
        std::size_t i = idx.size();
        while (i > 0 && ++idx[i - 1] == g.liste[i - 1].oxi_anzahl)
            idx[--i] = 0;
        if (i == 0) return treffer;
    }
}

void voll_gegen_gezaehlt(benchmark::State& state, bool gezaehlt) {
    tgefundene_elemente g;
    elementgruppen_lesen(tabelle(), kette(4), g);
    const tregeln regeln{false, false, false};
    tpassende p = passende_suchen(kombinationen_bilden(g, regeln), "0");
    if (aufzaehlen(g, regeln, 0) != p.anzahl()) state.SkipWithError("Zaehlung weicht ab");
    for (auto _ : state) {
        if (gezaehlt)
            benchmark::DoNotOptimize(passende_suchen(kombinationen_bilden(g, regeln), "0").anzahl());
        else
            benchmark::DoNotOptimize(aufzaehlen(g, regeln, 0));
    }
    state.counters["R"] = static_cast<double>(p.kombinationen().anzahl());
    state.counters["passend"] = static_cast<double>(p.anzahl());
}
BENCHMARK_CAPTURE(voll_gegen_gezaehlt, aufzaehlung_C4, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voll_gegen_gezaehlt, gezaehlt_C4, true)->Unit(benchmark::kMillisecond);

} // namespace
