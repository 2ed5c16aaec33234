// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion panel and the quantities overview: one recalculation each.
#include <benchmark/benchmark.h>

#include "kern/mengen.h"
#include "kern/umrechnung.h"
#include "kern/umsatz.h"

namespace {

using namespace molvena;

tumrechnung_eingabe eingabe(int einheit1, int einheit2, bool benutzerdefiniert) {
    tumrechnung_eingabe e;
    e.formel1 = "H2O";
    e.formel2 = "H2";
    e.molmasse1 = "    18.01528";
    e.molmasse2 = "     2.01588";
    e.verhaeltnis = "   1,00000";
    e.faktor = "    0,1119";
    e.menge = "10";
    e.einheit1 = einheit1;
    e.einheit2 = einheit2;
    e.bedingungen.benutzerdefiniert = benutzerdefiniert;
    e.bedingungen.temperatur = "25,00";
    e.bedingungen.temperatureinheit = 1;
    e.bedingungen.druck = "14,70";
    e.bedingungen.druckeinheit = 3;
    return e;
}

void mengen_umrechnen_fall(benchmark::State& state, int einheit1, int einheit2) {
    const tumrechnung_eingabe e = eingabe(einheit1, einheit2, true);
    for (auto _ : state) {
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK_CAPTURE(mengen_umrechnen_fall, masse_zu_masse, 0, 1);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, gas_zu_masse, 6, 3);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, masse_zu_gas, 0, 8);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, gas_zu_gas, 5, 7);

// Seven compounds, mixed units, user-defined conditions: every row computes its own correction.
void mengentabelle_sieben_verbindungen(benchmark::State& state) {
    const std::vector<std::string> formeln{"C3H8", "O2", "CO2", "H2O", "N2", "Ar", "CO"};
    const std::vector<double> massen{44.097, 31.998, 44.009, 18.015, 28.014, 39.948, 28.010};
    const std::vector<std::int32_t> koeffizienten{1, 5, 3, 4, 2, 1, 1};
    const char* einheiten[] = {"g", "L Gas", "kg", "mL Gas", "m\u00b3 Gas", "mg", "t"};
    tfaktorquelle quelle;
    quelle.koeffizienten = koeffizienten;
    quelle.faktor = [&](std::size_t r, std::size_t c) {
        return zahl_anzeigen((massen[c] / massen[r]) / (double(koeffizienten[r]) / koeffizienten[c]), 4, 0);
    };
    std::vector<std::string> molmassen;
    for (std::size_t r = 0; r < 7; ++r)
        molmassen.push_back(zahl_anzeigen(massen[r], 4, 1));
    tmengenrechnung vorlage;
    mengentabelle_fuellen(vorlage, formeln, molmassen, quelle, 0, 1, "g", "L Gas", "44,097", 0);
    for (std::size_t j = 0; j < 7; ++j)
        vorlage.zeilen[j].einheit = einheiten[j];
    tgasbedingungen b;
    b.benutzerdefiniert = true;
    b.temperatur = "298,15";
    tmengenrechnung z = vorlage;
    for (auto _ : state) {
        mengentabelle_berechnen(z, quelle, b, 0);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(mengentabelle_sieben_verbindungen);

// "Umsatz und Ausbeute" recomputes everything at every key: amounts for three of four starting
// materials in mixed units (one a gas at user-defined conditions), three products, a yield.
void umsatz_sieben_verbindungen(benchmark::State& state) {
    tumsatzeingabe e;
    e.stoffe = {{"C3H8", 1, "44.0970", false, "44,097", 0}, {"O2", 5, "31.9980", false, "120", 5},
                {"N2", 2, "28.0140", false, "", 8},         {"Ar", 1, "39.9480", false, "3", 1},
                {"CO2", 3, "44.0090", true, "", 3},         {"H2O", 4, "18.0150", true, "", 6},
                {"CO", 1, "28.0100", true, "", 4}};
    e.bedingungen.benutzerdefiniert = true;
    e.bedingungen.temperatur = "298,15";
    e.ausbeute_stoff = 4;
    e.ausbeute_menge = "0,1";
    for (auto _ : state) {
        tumsatzergebnis r = umsatz_berechnen(e);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(umsatz_sieben_verbindungen);

} // namespace
