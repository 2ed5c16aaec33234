// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's batches: a hundred real equations (and their compounds) through gleichung,
// faktoren and masse, as text and as --json, to compare what the JSON output costs; and one
// equation of thousands of compounds through faktoren and gleichung, with the memory it takes.
#include <benchmark/benchmark.h>

#include <ctime>
#include <sstream>
#include <streambuf>
#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "gemeinsam/speicher.h"
#include "lehrbuchgleichungen.h"
#include "rechner/rechner.h"

namespace {

using molvena::bench::gleichungen;
using molvena::bench::lehrbuchformeln;

// One equation per line.
std::string gleichungsstapel() {
    std::string text;
    for (const char* g : gleichungen)
        text += std::string(g) + '\n';
    return text;
}

// Every distinct compound of the equations, one per line.
std::string formelstapel() {
    std::string text;
    for (const std::string& f : lehrbuchformeln())
        text += f + '\n';
    return text;
}

// Output that goes nowhere, so that only the formatting is measured.
class tnullpuffer : public std::streambuf {
protected:
    int overflow(int zeichen) override { return zeichen; }
    std::streamsize xsputn(const char*, std::streamsize anzahl) override { return anzahl; }
};

// The same, counting the characters.
class tzaehlpuffer : public std::streambuf {
public:
    std::int64_t anzahl = 0;

protected:
    int overflow(int zeichen) override {
        ++anzahl;
        return zeichen;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        anzahl += n;
        return n;
    }
};

void stapel(benchmark::State& state, const char* befehl, bool json, const std::string& eingabe) {
    const molvena::rechner::tbefehl* b = molvena::rechner::befehl_suchen(befehl);
    if (b == nullptr) {
        state.SkipWithError("Befehl fehlt");
        return;
    }
    tnullpuffer puffer;
    std::ostream aus(&puffer);
    std::ostringstream fehler;
    std::int64_t zeilen = 0;
    for (char z : eingabe)
        zeilen += z == '\n';
    for (auto _ : state) {
        std::istringstream ein(eingabe);
        molvena::rechner::tkontext k{molvena::testhilfe::mitgelieferte_tabelle(), json, ein, aus, fehler};
        benchmark::DoNotOptimize(b->ausfuehren(k, {}));
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
    // Time per input line.
    state.counters["je_zeile"] =
        benchmark::Counter(static_cast<double>(state.iterations() * zeilen),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Text and JSON batch in turn within each iteration, so that both meet the same load of the
// machine; the counter "verhaeltnis" is the CPU time of the JSON batches over that of the text ones.
void verhaeltnis(benchmark::State& state, const char* befehl, const std::string& eingabe) {
    const molvena::rechner::tbefehl* b = molvena::rechner::befehl_suchen(befehl);
    tnullpuffer puffer;
    std::ostream aus(&puffer);
    std::ostringstream fehler;
    double zeit[2] = {0.0, 0.0};
    for (auto _ : state) {
        for (int json = 0; json < 2; ++json) {
            std::istringstream ein(eingabe);
            molvena::rechner::tkontext k{molvena::testhilfe::mitgelieferte_tabelle(), json == 1, ein, aus,
                                         fehler};
            const double anfang = cpu_sekunden();
            benchmark::DoNotOptimize(b->ausfuehren(k, {}));
            zeit[json] += cpu_sekunden() - anfang;
        }
    }
    state.counters["verhaeltnis"] = zeit[0] > 0 ? zeit[1] / zeit[0] : 0.0;
}

// One equation of `n` compounds: the alkanes C1H4 to C(n-2)H(2n-2) burnt to CO2 and H2O.
std::string grosse_gleichung(int n) {
    std::string text;
    for (int i = 1; i <= n - 2; ++i)
        text += "C" + std::to_string(i) + "H" + std::to_string(2 * i + 2) + " + ";
    return text + "O2 -> CO2 + H2O\n";
}

// A command on an equation of state.range(0) compounds; "spitze_mb" is the growth of the peak
// resident memory during the run, "ausgabe_mb" the size of what was written.
void gross(benchmark::State& state, const char* befehl, bool json) {
    const molvena::rechner::tbefehl* b = molvena::rechner::befehl_suchen(befehl);
    const std::string eingabe = grosse_gleichung(static_cast<int>(state.range(0)));
    tzaehlpuffer puffer;
    std::ostream aus(&puffer);
    std::ostringstream fehler;
    molvena::testhilfe::mitgelieferte_tabelle();
    const std::int64_t vorher = molvena::testhilfe::speicher_belegt();
    molvena::testhilfe::speicherspitze_zuruecksetzen();
    for (auto _ : state) {
        std::istringstream ein(eingabe);
        molvena::rechner::tkontext k{molvena::testhilfe::mitgelieferte_tabelle(), json, ein, aus, fehler};
        benchmark::DoNotOptimize(b->ausfuehren(k, {}));
    }
    state.counters["spitze_mb"] = static_cast<double>(molvena::testhilfe::speicherspitze() - vorher) / 1e6;
    state.counters["ausgabe_mb"] =
        static_cast<double>(puffer.anzahl) / 1e6 / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(verhaeltnis, gleichung, "gleichung", gleichungsstapel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(verhaeltnis, faktoren, "faktoren", gleichungsstapel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(verhaeltnis, masse, "masse", formelstapel())->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(stapel, gleichung_text, "gleichung", false, gleichungsstapel())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stapel, gleichung_json, "gleichung", true, gleichungsstapel())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stapel, faktoren_text, "faktoren", false, gleichungsstapel())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stapel, faktoren_json, "faktoren", true, gleichungsstapel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stapel, masse_text, "masse", false, formelstapel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stapel, masse_json, "masse", true, formelstapel())->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(gross, faktoren_text, "faktoren", false)
    ->Arg(1000)
    ->Arg(4950)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gross, faktoren_json, "faktoren", true)
    ->Arg(1000)
    ->Arg(4950)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gross, gleichung_json, "gleichung", true)
    ->Arg(1000)
    ->Arg(4950)
    ->Unit(benchmark::kMillisecond);

} // namespace
