// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion panel and the quantities overview: one recalculation each.
#include <benchmark/benchmark.h>

#include "kern/mengen.h"
#include "kern/umrechnung.h"
#include "kern/umsatz.h"

namespace {

using namespace molvena;

// Only the two units and the user-defined flag vary. The rest is one fixed case: 10 of H2O found,
// H2 sought, at 25 °C and 14.70 psi. The factor 0.1119 matches 2.01588 / 18.01528 ≈ 0.11190 with
// the ratio 1.0.
tumrechnung_eingabe eingabe(tmengeneinheit einheit1, tmengeneinheit einheit2, bool benutzerdefiniert) {
    tumrechnung_eingabe e;
    e.gefunden = tumrechnungsstoff{"H2O", 18.01528};
    e.gesucht = tumrechnungsstoff{"H2", 2.01588};
    e.verhaeltnis = 1.0;
    e.faktor = 0.1119;
    e.menge = 10.0;
    e.einheit1 = einheit1;
    e.einheit2 = einheit2;
    e.bedingungen.benutzerdefiniert = benutzerdefiniert;
    e.bedingungen.temperatur = 25.0;
    e.bedingungen.temperatureinheit = ttemperatureinheit::celsius;
    e.bedingungen.druck = 14.70;
    e.bedingungen.druckeinheit = tdruckeinheit::psi;
    return e;
}

void mengen_umrechnen_fall(benchmark::State& state, tmengeneinheit einheit1, tmengeneinheit einheit2) {
    // The input is built once outside the loop, and a fresh output object is made each pass, so
    // only mengen_umrechnen is timed.
    const tumrechnung_eingabe e = eingabe(einheit1, einheit2, true);
    for (auto _ : state) {
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        benchmark::DoNotOptimize(a);
    }
}
// The four cases pair mass and gas units in each direction: mass to mass, gas to mass, mass to gas
// and gas to gas.
BENCHMARK_CAPTURE(mengen_umrechnen_fall, masse_zu_masse, tmengeneinheit::gramm, tmengeneinheit::milligramm);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, gas_zu_masse, tmengeneinheit::milliliter_gas,
                  tmengeneinheit::kilogramm);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, masse_zu_gas, tmengeneinheit::gramm, tmengeneinheit::kubikmeter_gas);
BENCHMARK_CAPTURE(mengen_umrechnen_fall, gas_zu_gas, tmengeneinheit::liter_gas,
                  tmengeneinheit::mikroliter_gas);

// Seven compounds, mixed units, user-defined conditions: every row computes its own correction.
void mengentabelle_sieben_verbindungen(benchmark::State& state) {
    tfaktorenuebersicht uebersicht;
    uebersicht.verbindungen = {{"C3H8", 44.097, 1}, {"O2", 31.998, 5}, {"CO2", 44.009, 3}, {"H2O", 18.015, 4},
                               {"N2", 28.014, 2},   {"Ar", 39.948, 1}, {"CO", 28.010, 1}};
    // The factor table is filled from the seven compounds before the quantity table is built from
    // the overview.
    uebersicht.faktortabelle.fuellen(uebersicht.verbindungen);
    const tmengeneinheit einheiten[] = {tmengeneinheit::gramm,          tmengeneinheit::liter_gas,
                                        tmengeneinheit::kilogramm,      tmengeneinheit::milliliter_gas,
                                        tmengeneinheit::kubikmeter_gas, tmengeneinheit::milligramm,
                                        tmengeneinheit::tonne};
    tmengenrechnung vorlage;
    mengentabelle_fuellen(vorlage, uebersicht, 0, 1, tmengeneinheit::gramm, tmengeneinheit::liter_gas,
                          44.097);
    // Row j gets einheiten[j], so vorlage must hold at least seven rows after
    // mengentabelle_fuellen.
    for (std::size_t j = 0; j < 7; ++j)
        vorlage.zeilen[j].einheit = einheiten[j];
    tgasbedingungen b;
    b.benutzerdefiniert = true;
    b.temperatur = 298.15;
    // The copy is made once. Each iteration recalculates z in place, starting from the previous
    // pass's result rather than from the template.
    tmengenrechnung z = vorlage;
    for (auto _ : state) {
        mengentabelle_berechnen(z, uebersicht, b);
        benchmark::DoNotOptimize(z);
    }
}
// No Unit is set, so the library reports this one in its default unit, nanoseconds.
BENCHMARK(mengentabelle_sieben_verbindungen);

// "Umsatz und Ausbeute" recomputes everything at every key: amounts for three of four starting
// materials in mixed units (one a gas at user-defined conditions), three products, a yield.
void umsatz_sieben_verbindungen(benchmark::State& state) {
    using enum tmengeneinheit;
    // Amounts are passed as text, as typed, with a decimal comma such as "44,097", and converted
    // by zahleingabe.
    const auto stoff = [](const char* formel, std::int32_t koeffizient, double molmasse, tseite seite,
                          const char* menge, tmengeneinheit einheit) {
        return tumsatzstoff{formel, koeffizient, molmasse, seite, zahleingabe(menge), einheit};
    };
    tumsatzeingabe e;
    e.stoffe = {stoff("C3H8", 1, 44.0970, tseite::links, "44,097", gramm),
                stoff("O2", 5, 31.9980, tseite::links, "120", liter_gas),
                stoff("N2", 2, 28.0140, tseite::links, "", kubikmeter_gas),
                stoff("Ar", 1, 39.9480, tseite::links, "3", milligramm),
                stoff("CO2", 3, 44.0090, tseite::rechts, "", kilogramm),
                stoff("H2O", 4, 18.0150, tseite::rechts, "", milliliter_gas),
                stoff("CO", 1, 28.0100, tseite::rechts, "", tonne)};
    e.bedingungen.benutzerdefiniert = true;
    e.bedingungen.temperatur = 298.15;
    e.ausbeute_stoff = 4;
    e.ausbeute_menge = zahleingabe("0,1");
    // The input stays fixed, and each pass builds a complete new result from it.
    for (auto _ : state) {
        tumsatzergebnis r = umsatz_berechnen(e);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(umsatz_sieben_verbindungen);

} // namespace
