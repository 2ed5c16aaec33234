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

// An alkane written group by group: every C has 8 candidates and every H 2, none merged.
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

// Analysis, R, the count of matches and the verdict.
void suche(benchmark::State& state, int kohlenstoffe, const char* ladung, bool regeln_an) {
    const std::string formel = kette(kohlenstoffe);
    const tregeln regeln = regeln_an ? tregeln{} : tregeln{false, false, false};
    std::uint64_t r = 0, passend = 0;
    for (auto _ : state) {
        tgefundene_elemente g;
        if (!string_auswerten(tabelle(), formel, g).ok()) state.SkipWithError("Formel abgelehnt");
        tkombinationen k = string2_fuellen(g, regeln);
        tpassende p = string3_fuellen(k, ladung);
        r = k.anzahl();
        passend = p.anzahl();
        benchmark::DoNotOptimize(p.urteil());
    }
    state.counters["R"] = static_cast<double>(r);
    state.counters["passend"] = static_cast<double>(passend);
    speicher_zaehlen(state);
}
BENCHMARK_CAPTURE(suche, C10_regeln, 10, "0", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C10_ohne_regeln, 10, "0", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C15_ohne_regeln, 15, "0", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(suche, C15_ion, 15, "-3", false)->Unit(benchmark::kMillisecond);

// One row of either table somewhere in the middle, after the search.
void zeile(benchmark::State& state, bool passende_tabelle) {
    tgefundene_elemente g;
    string_auswerten(tabelle(), kette(15), g);
    tkombinationen k = string2_fuellen(g, {false, false, false});
    tpassende p = string3_fuellen(k, "0");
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
BENCHMARK_CAPTURE(zeile, alle_kombinationen_C15, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zeile, passende_C15, true)->Unit(benchmark::kMicrosecond);

// Plain enumeration of every row against the counted matches (C5: 2^20 combinations).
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
    string_auswerten(tabelle(), kette(5), g);
    const tregeln regeln{false, false, false};
    tpassende p = string3_fuellen(string2_fuellen(g, regeln), "0");
    if (aufzaehlen(g, regeln, 0) != p.anzahl()) state.SkipWithError("Zaehlung weicht ab");
    for (auto _ : state) {
        if (gezaehlt)
            benchmark::DoNotOptimize(string3_fuellen(string2_fuellen(g, regeln), "0").anzahl());
        else
            benchmark::DoNotOptimize(aufzaehlen(g, regeln, 0));
    }
    state.counters["R"] = static_cast<double>(p.kombinationen().anzahl());
    state.counters["passend"] = static_cast<double>(p.anzahl());
}
BENCHMARK_CAPTURE(voll_gegen_gezaehlt, aufzaehlung_C5, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voll_gegen_gezaehlt, gezaehlt_C5, true)->Unit(benchmark::kMillisecond);

} // namespace
