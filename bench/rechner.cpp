// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's batches: a hundred real equations (and their compounds) through gleichung,
// faktoren and masse, as text and as --json, to compare what the JSON output costs; and one
// equation of thousands of compounds through faktoren and gleichung, with the memory it takes.
#include <benchmark/benchmark.h>

#include <ctime>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "gemeinsam/speicher.h"
#include "rechner/rechner.h"

namespace {

const char* const gleichungen[] = {
    "H2 + O2 -> H2O",
    "CH4 + O2 -> CO2 + H2O",
    "C2H6 + O2 -> CO2 + H2O",
    "C3H8 + O2 -> CO2 + H2O",
    "C4H10 + O2 -> CO2 + H2O",
    "C6H12O6 + O2 -> CO2 + H2O",
    "C2H5OH + O2 -> CO2 + H2O",
    "CH3OH + O2 -> CO2 + H2O",
    "C8H18 + O2 -> CO2 + H2O",
    "C2H2 + O2 -> CO2 + H2O",
    "N2 + H2 -> NH3",
    "NH3 + O2 -> NO + H2O",
    "NO + O2 -> NO2",
    "NO2 + H2O -> HNO3 + NO",
    "SO2 + O2 -> SO3",
    "SO3 + H2O -> H2SO4",
    "Fe + O2 -> Fe2O3",
    "Fe2O3 + CO -> Fe + CO2",
    "Fe2O3 + C -> Fe + CO2",
    "Al + O2 -> Al2O3",
    "Al + Fe2O3 -> Al2O3 + Fe",
    "Mg + O2 -> MgO",
    "Na + Cl2 -> NaCl",
    "Na + H2O -> NaOH + H2",
    "K + H2O -> KOH + H2",
    "Ca + H2O -> Ca(OH)2 + H2",
    "Zn + HCl -> ZnCl2 + H2",
    "Mg + HCl -> MgCl2 + H2",
    "Fe + HCl -> FeCl2 + H2",
    "Al + HCl -> AlCl3 + H2",
    "CaCO3 -> CaO + CO2",
    "NaHCO3 -> Na2CO3 + H2O + CO2",
    "KClO3 -> KCl + O2",
    "H2O2 -> H2O + O2",
    "HgO -> Hg + O2",
    "NaCl + AgNO3 -> AgCl + NaNO3",
    "BaCl2 + Na2SO4 -> BaSO4 + NaCl",
    "Pb(NO3)2 + KI -> PbI2 + KNO3",
    "NaOH + HCl -> NaCl + H2O",
    "H2SO4 + NaOH -> Na2SO4 + H2O",
    "H3PO4 + NaOH -> Na3PO4 + H2O",
    "Ca(OH)2 + HCl -> CaCl2 + H2O",
    "Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O",
    "Al(OH)3 + H2SO4 -> Al2(SO4)3 + H2O",
    "CaCO3 + HCl -> CaCl2 + H2O + CO2",
    "Na2CO3 + HCl -> NaCl + H2O + CO2",
    "NH4Cl + NaOH -> NaCl + NH3 + H2O",
    "Cu + HNO3 -> Cu(NO3)2 + NO + H2O",
    "Cu + H2SO4 -> CuSO4 + SO2 + H2O",
    "KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O",
    "K2Cr2O7 + HCl -> KCl + CrCl3 + Cl2 + H2O",
    "MnO2 + HCl -> MnCl2 + Cl2 + H2O",
    "Cl2 + NaOH -> NaCl + NaClO3 + H2O",
    "P4 + O2 -> P4O10",
    "P4O10 + H2O -> H3PO4",
    "Ca3(PO4)2 + H2SO4 -> CaSO4 + H3PO4",
    "FeS2 + O2 -> Fe2O3 + SO2",
    "ZnS + O2 -> ZnO + SO2",
    "Cu2S + O2 -> Cu2O + SO2",
    "PbS + O2 -> PbO + SO2",
    "C + O2 -> CO2",
    "C + O2 -> CO",
    "CO + O2 -> CO2",
    "CO2 + H2O -> C6H12O6 + O2",
    "C6H12O6 -> C2H5OH + CO2",
    "N2H4 + O2 -> N2 + H2O",
    "N2H4 + N2O4 -> N2 + H2O",
    "NH4NO3 -> N2O + H2O",
    "NH4NO2 -> N2 + H2O",
    "(NH4)2Cr2O7 -> Cr2O3 + N2 + H2O",
    "Fe + Cl2 -> FeCl3",
    "Cu + AgNO3 -> Cu(NO3)2 + Ag",
    "Zn + CuSO4 -> ZnSO4 + Cu",
    "Fe + CuSO4 -> FeSO4 + Cu",
    "Mg + CO2 -> MgO + C",
    "Si + O2 -> SiO2",
    "SiO2 + C -> Si + CO",
    "SiCl4 + H2O -> SiO2 + HCl",
    "Li + N2 -> Li3N",
    "Mg3N2 + H2O -> Mg(OH)2 + NH3",
    "CaC2 + H2O -> Ca(OH)2 + C2H2",
    "Al4C3 + H2O -> Al(OH)3 + CH4",
    "NaN3 -> Na + N2",
    "Na2O2 + CO2 -> Na2CO3 + O2",
    "KO2 + CO2 -> K2CO3 + O2",
    "H2S + O2 -> SO2 + H2O",
    "H2S + SO2 -> S + H2O",
    "Fe2O3 + H2 -> Fe + H2O",
    "CuO + H2 -> Cu + H2O",
    "WO3 + H2 -> W + H2O",
    "Cr2O3 + Al -> Al2O3 + Cr",
    "TiCl4 + Mg -> Ti + MgCl2",
    "C3H5(NO3)3 -> CO2 + N2 + H2O + O2",
    "C7H5N3O6 + O2 -> CO2 + H2O + N2",
    "C12H22O11 + O2 -> CO2 + H2O",
    "C6H6 + O2 -> CO2 + H2O",
    "C2H4 + O2 -> CO2 + H2O",
    "CH3COOH + NaOH -> CH3COONa + H2O",
    "Fe3O4 + CO -> Fe + CO2",
    "KNO3 -> KNO2 + O2",
};

// One equation per line.
std::string gleichungsstapel() {
    std::string text;
    for (const char* g : gleichungen)
        text += std::string(g) + '\n';
    return text;
}

// Every distinct compound of the equations, one per line.
std::string formelstapel() {
    std::set<std::string> formeln;
    for (const char* g : gleichungen) {
        std::istringstream woerter(g);
        for (std::string wort; woerter >> wort;)
            if (wort != "+" && wort != "->") formeln.insert(wort);
    }
    std::string text;
    for (const std::string& f : formeln)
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
