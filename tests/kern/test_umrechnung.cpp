// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kern/darstellung.h"
#include "kern/fehler.h"
#include "kern/umrechnung.h"

namespace molvena {
namespace {

using enum tmengeneinheit;

// A display field: right-aligned in 10 characters.
std::string feld(std::string text) {
    // Pads on the left with spaces up to 10 characters, so "0,555" gets five spaces; text of 10 or
    // more characters comes back unchanged.
    return std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text;
}

// The field after a chain of unit changes, each written back with 2 decimals.
TEST(Einheiten, FeldwechselMitGerundetenKonstanten) {
    using enum ttemperatureinheit;
    using enum tdruckeinheit;
    // A case fills only one of the two unit lists; a list with fewer than two entries makes no
    // step, so that kind of unit is left alone.
    struct tfall {
        const char* name;
        double start;
        std::vector<ttemperatureinheit> temperatur; // the first is the unit the field was written in
        std::vector<tdruckeinheit> druck;
        double erwartet;
    } faelle[] = {
        {"K nach C", 273.15, {kelvin, celsius}, {}, 0.0},
        {"K nach C nach F", 273.15, {kelvin, celsius, fahrenheit}, {}, 32.0},
        {"K direkt nach F", 273.15, {kelvin, fahrenheit}, {}, 32.27},
        {"K nach R", 273.15, {kelvin, rankine}, {}, 491.67},
        {"R nach C mit 273,1", 491.67, {rankine, celsius}, {}, 0.27},
        {"F nach R", 32, {fahrenheit, rankine}, {}, 491.4},
        {"C nach R", 0, {celsius, rankine}, {}, 491.4},
        {"C nach K", 25, {celsius, kelvin}, {}, 298.15},
        {"F nach K mit 255,3", 32, {fahrenheit, kelvin}, {}, 273.09},
        {"F nach C mit 17,8", 32, {fahrenheit, celsius}, {}, -0.01},
        {"R nach K mit 0,556", 491.67, {rankine, kelvin}, {}, 273.37},
        {"R nach F", 491.67, {rankine, fahrenheit}, {}, 32.27},
        {"gleiche Einheit", 12, {celsius, celsius}, {}, 12.0},
        {"hPa nach Pa", 1013.25, {}, {hektopascal, pascal}, 101325.0},
        {"hPa nach Pa nach psi", 1013.25, {}, {hektopascal, pascal, psi}, 14.7},
        {"hPa nach Pa nach psi nach mbar", 1013.25, {}, {hektopascal, pascal, psi, millibar}, 1013.53},
        {"hPa nach Torr", 1013.25, {}, {hektopascal, torr}, 762.77},
        {"Torr nach Pa", 760, {}, {torr, pascal}, 101324.72},
        {"m WS nach hPa", 10, {}, {meter_ws, hektopascal}, 979.78},
        {"bar nach mm Hg", 1, {}, {bar, millimeter_hg}, 752.8},
        {"Pa nach bar", 100000, {}, {pascal, bar}, 1.0},
        {"hPa nach m WS", 1013.25, {}, {hektopascal, meter_ws}, 10.36},
        {"psi nach Torr", 14.7, {}, {psi, torr}, 760.21},
        {"m WS nach psi", 10, {}, {meter_ws, psi}, 14.21},
        {"Torr nach bar", 760, {}, {torr, bar}, 1.01},
    };
    // Each step writes its result back rounded to 2 decimals, so a chain can end elsewhere than a
    // direct change: K to C to F gives 32.0, K straight to F gives 32.27.
    for (const tfall& f : faelle) {
        double wert = f.start;
        // Each pair of neighbouring entries is one change, from the unit at i - 1 to the unit at
        // i, fed with the previous step's result.
        for (std::size_t i = 1; i < f.temperatur.size(); ++i)
            wert = temperatur_umstellen(wert, f.temperatur[i - 1], f.temperatur[i]);
        for (std::size_t i = 1; i < f.druck.size(); ++i)
            wert = druck_umstellen(wert, f.druck[i - 1], f.druck[i]);
        // The comparison is exact, so each expected figure must be the very double the rounding
        // yields.
        EXPECT_EQ(wert, f.erwartet) << f.name;
    }
    // A number the new unit cannot hold.
    EXPECT_THROW(druck_umstellen(1e306, bar, pascal), trechenfehler);
    EXPECT_THROW(temperatur_umstellen(1e308, kelvin, rankine), trechenfehler);
}

tumrechnung_eingabe wasser_zu_wasserstoff() {
    tumrechnung_eingabe e;
    e.gefunden = tumrechnungsstoff{"H2O", 18.0153};
    e.gesucht = tumrechnungsstoff{"H2", 2.0159};
    e.verhaeltnis = 1;
    e.faktor = 0.1119;
    e.menge = 10;
    return e;
}

// 298.15 K at "benutzerdefiniert".
tgasbedingungen bei_25_grad() {
    // Only the flag and the temperature are set; pressure and temperature unit keep their
    // defaults.
    tgasbedingungen b;
    b.benutzerdefiniert = true;
    b.temperatur = 298.15;
    return b;
}

// Expected display text per output field; nullptr means the field must stay unwritten.
struct tergebnis {
    const char* mol_gefunden;
    const char* menge_gesucht;
    const char* mol_gesucht;
};

// The fields as the panel shows them (the figure in its format); nullptr: not written.
void pruefen(const tumrechnung_ausgabe& a, const tergebnis& soll, const char* name,
             ttrenner trenner = trenner_komma) {
    // ASSERT_TRUE leaves only this lambda, so a missing field still lets the other two fields be
    // checked.
    auto vergleich = [&](const std::optional<tfeldwert>& ist, const char* s, const char* feldname) {
        if (s == nullptr) {
            EXPECT_FALSE(ist) << name << ' ' << feldname;
        } else {
            ASSERT_TRUE(ist && ist->wert) << name << ' ' << feldname;
            // Each field carries its own number format, so the same amount can show 3 or 5
            // decimals depending on which field and which case wrote it.
            EXPECT_EQ(zahl_formatieren(*ist->wert, ist->format, trenner), feld(s)) << name << ' ' << feldname;
        }
    };
    vergleich(a.mol_gefunden, soll.mol_gefunden, "mol_gefunden");
    vergleich(a.menge_gesucht, soll.menge_gesucht, "menge_gesucht");
    vergleich(a.mol_gesucht, soll.mol_gesucht, "mol_gesucht");
}

// Each case changes the base input and expects a complete result with formulas; the expected
// figures trace the scaling, e.g. 22.41383 L is 1 mol, at 298.15 K it is 273.15 / 298.15 = 0,91615
// mol, and ratio 2 halves 44,61531 mol to 22,308 and 1 m³ to 500000 mL.
TEST(MengenUmrechnen, DieVierFaelle) {
    struct tfall {
        const char* name;
        void (*aendern)(tumrechnung_eingabe&);
        tergebnis soll;
    } faelle[] = {
        {"Masse zu Masse mit angezeigtem Faktor", [](tumrechnung_eingabe&) {}, {"0,555", "1,11900", "0,555"}},
        {"mg gefunden",
         [](tumrechnung_eingabe& e) { e.menge = 10000, e.einheit1 = milligramm; },
         {"0,555", "1,11900", "0,555"}},
        {"kg gesucht", [](tumrechnung_eingabe& e) { e.einheit2 = kilogramm; }, {"0,555", "0,00112", "0,555"}},
        {"leere Menge", [](tumrechnung_eingabe& e) { e.menge = 0; }, {"0,000", "0,00000", "0,000"}},
        {"Gas zu Masse, Normalbedingungen",
         [](tumrechnung_eingabe& e) { e.menge = 22.41383, e.einheit1 = liter_gas; },
         {"1,00000", "2,01590", "1,000"}},
        {"Gas zu Masse, benutzerdefiniert 298,15 K",
         [](tumrechnung_eingabe& e) {
             // With the flag set, a found gas volume is read at 298.15 K, which lowers the moles.
             e.menge = 22.41383, e.einheit1 = liter_gas, e.bedingungen = bei_25_grad();
         },
         {"0,91615", "1,84687", "0,916"}},
        {"Gas zu Masse, Bedingungen ohne benutzerdefiniert wirken nicht",
         [](tumrechnung_eingabe& e) {
             // Setting the temperature without the flag leaves a found gas volume at normal
             // conditions, so the result matches the plain gas case.
             e.menge = 22.41383, e.einheit1 = liter_gas;
             e.bedingungen.temperatur = 298.15;
         },
         {"1,00000", "2,01590", "1,000"}},
        {"Masse zu Gas",
         [](tumrechnung_eingabe& e) {
             // Setting M1 equal to the mass makes exactly 1 mol, so the searched volume is the
             // molar volume itself.
             e.menge = 2.0159, e.gefunden->molmasse = 2.0159, e.einheit2 = liter_gas;
         },
         {"1,00000", "22,41383", "1,000"}},
        {"Masse zu Gas bei 298,15 K",
         [](tumrechnung_eingabe& e) {
             e.menge = 2.0159, e.gefunden->molmasse = 2.0159, e.einheit2 = liter_gas;
             e.bedingungen = bei_25_grad();
         },
         {"1,00000", "24,46525", "1,000"}},
        {"Masse zu Gas in 25 Grad C, A wirkt immer",
         [](tumrechnung_eingabe& e) {
             // No flag is set here, yet the searched volume still follows 25 °C: 24465,25 mL
             // equals the 24,46525 L of the flagged case.
             e.menge = 2.0159, e.gefunden->molmasse = 2.0159, e.einheit2 = milliliter_gas;
             e.bedingungen.temperatur = 25;
             e.bedingungen.temperatureinheit = ttemperatureinheit::celsius;
         },
         {"1,00000", "24465,25141", "1,000"}},
        {"Gas zu Gas",
         [](tumrechnung_eingabe& e) { e.menge = 500, e.einheit1 = milliliter_gas, e.einheit2 = liter_gas; },
         {"0,02231", "0,50000", "0,022"}},
        {"Gas zu Gas mit Verhaeltnis 2",
         [](tumrechnung_eingabe& e) {
             // The volume is divided by the ratio: 1 m³ becomes 0.5 m³, shown as 500000 mL.
             e.menge = 1, e.einheit1 = kubikmeter_gas, e.einheit2 = milliliter_gas, e.verhaeltnis = 2;
         },
         {"44,61531", "500000,00000", "22,308"}},
    };
    for (const tfall& f : faelle) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        f.aendern(e);
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        EXPECT_TRUE(a.vollstaendig) << f.name;
        EXPECT_TRUE(a.formeln) << f.name;
        pruefen(a, f.soll, f.name);
    }
}

// Only the separator differs from the base case; the digits stay the same.
TEST(MengenUmrechnen, PunktAlsTrenner) {
    tumrechnung_eingabe e = wasser_zu_wasserstoff();
    tumrechnung_ausgabe a;
    mengen_umrechnen(e, a);
    pruefen(a, {"0.555", "1.11900", "0.555"}, "Punkt", trenner_punkt);
}

// Runs once without the found compound and once without the searched one.
TEST(MengenUmrechnen, OhneVerbindungGeschiehtNichts) {
    for (int welche = 0; welche < 2; ++welche) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        (welche == 0 ? e.gefunden : e.gesucht).reset();
        e.verhaeltnis = 0; // would fail if anything were computed
        e.einheit1 = liter_gas;
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        // Not even the formulas are written when either compound is missing.
        EXPECT_FALSE(a.formeln || a.mol_gefunden || a.menge_gesucht || a.mol_gesucht);
        EXPECT_FALSE(a.vollstaendig);
    }
}

// A failing division stops the recalculation: what was written stays, the rest is untouched.
TEST(MengenUmrechnen, DivisionDurchNullHaeltAn) {
    // Each case writes what it can before the failing division, so the fields name the step that
    // failed: M2 = 0 still yields 0,555 mol and 1,11900 from the factor, while M1 = 0 or 0 K
    // writes nothing.
    struct tfall {
        const char* name;
        void (*aendern)(tumrechnung_eingabe&);
        tergebnis soll;
    } faelle[] = {
        {"Gas, leeres Verhaeltnis",
         [](tumrechnung_eingabe& e) { e.verhaeltnis = 0, e.einheit1 = liter_gas; },
         {"0,44615", nullptr, nullptr}},
        {"Masse zu Gas, Verhaeltnis 0",
         [](tumrechnung_eingabe& e) { e.verhaeltnis = 0, e.einheit2 = liter_gas; },
         {"0,55508", nullptr, nullptr}},
        {"Masse zu Masse, M1 0",
         [](tumrechnung_eingabe& e) { e.gefunden->molmasse = 0; },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Masse, M1 0 und Menge 0",
         [](tumrechnung_eingabe& e) { e.gefunden->molmasse = 0, e.menge = 0; },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Masse, M2 0",
         [](tumrechnung_eingabe& e) { e.gesucht->molmasse = 0; },
         {"0,555", "1,11900", nullptr}},
        {"Masse zu Gas, M1 0",
         [](tumrechnung_eingabe& e) { e.gefunden->molmasse = 0, e.einheit2 = liter_gas; },
         {nullptr, nullptr, nullptr}},
        {"Gas, 0 K",
         [](tumrechnung_eingabe& e) { e.bedingungen.temperatur = 0, e.einheit2 = mikroliter_gas; },
         {nullptr, nullptr, nullptr}},
        {"Gas, -273,15 Grad C benutzerdefiniert",
         [](tumrechnung_eingabe& e) {
             // −273.15 °C is 0 K, so this fails like the Kelvin case before any field is written.
             e.bedingungen = {true, -273.15, ttemperatureinheit::celsius}, e.einheit1 = mikroliter_gas;
         },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Gas, Druck 0",
         [](tumrechnung_eingabe& e) { e.bedingungen.druck = 0, e.einheit2 = liter_gas; },
         {"0,55508", nullptr, nullptr}},
    };
    for (const tfall& f : faelle) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        f.aendern(e);
        tumrechnung_ausgabe a;
        // Formulas are present even when the run throws, while vollstaendig stays false.
        EXPECT_THROW(mengen_umrechnen(e, a), trechenfehler) << f.name;
        EXPECT_FALSE(a.vollstaendig) << f.name;
        EXPECT_TRUE(a.formeln) << f.name;
        pruefen(a, f.soll, f.name);
    }
}

// The conditions are evaluated once a gas volume takes part, also when they are not chosen: a found
// gas volume at 0 K stops the conversion before anything is written.
TEST(MengenUmrechnen, GefundenesGasBeiNullKelvinOhneBenutzerdefiniert) {
    // Unlike the case at 298.15 K without the flag, which changed nothing, 0 K here still throws,
    // so the conditions are computed even when they go unused.
    tumrechnung_eingabe e = wasser_zu_wasserstoff();
    e.bedingungen.temperatur = -273.15;
    e.bedingungen.temperatureinheit = ttemperatureinheit::celsius;
    e.einheit1 = mikroliter_gas;
    tumrechnung_ausgabe a;
    EXPECT_THROW(mengen_umrechnen(e, a), trechenfehler);
    EXPECT_FALSE(a.vollstaendig);
    pruefen(a, {nullptr, nullptr, nullptr}, "-273,15 Grad C");
}

// Zero pressure gives 0 mol from a found gas volume instead of a failing division.
TEST(MengenUmrechnen, DruckNullBeiGasZuMasseIstKeinFehler) {
    tumrechnung_eingabe e = wasser_zu_wasserstoff();
    e.einheit1 = liter_gas;
    e.bedingungen.druck = 0;
    e.bedingungen.benutzerdefiniert = true;
    tumrechnung_ausgabe a;
    mengen_umrechnen(e, a);
    pruefen(a, {"0,00000", "0,00000", "0,000"}, "Druck 0");
    // From one gas volume to another the conditions cancel: the volume follows the ratio alone.
    e.einheit2 = milliliter_gas;
    // 10 L becomes 10000 mL even though the moles read 0, because the conditions cancel between
    // two gas volumes.
    e.menge = 10;
    tumrechnung_ausgabe gas;
    mengen_umrechnen(e, gas);
    pruefen(gas, {"0,00000", "10000,00000", "0,000"}, "Gas zu Gas, Druck 0");
}

} // namespace
} // namespace molvena
