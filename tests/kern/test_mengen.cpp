// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "kern/darstellung.h"
#include "kern/fehler.h"
#include "kern/mengen.h"

namespace molvena {
namespace {

using enum tmengeneinheit;

// 2 H2 + O2 -> 2 H2O as the factor overview holds it.
tfaktorenuebersicht knallgas(std::vector<std::int32_t> koeffizienten = {2, 1, 2}) {
    // Three compounds in equation order, each carrying only its formula and molar mass.
    std::vector<tverbindung> verbindungen(3);
    std::vector<tkoeffizient> getippt;
    const char* formeln[] = {"H2", "O2", "H2O"};
    const double massen[] = {2.0159, 31.9988, 18.0153};
    for (std::size_t i = 0; i < 3; ++i) {
        verbindungen[i].formel = formeln[i];
        verbindungen[i].molmasse = massen[i];
        // The coefficients go in as typed values, so a case can pass a coefficient of 0.
        getippt.push_back(koeffizient_aus_wert(koeffizienten[i]));
    }
    tfaktorenuebersicht u;
    faktorenuebersicht_fuellen(u, verbindungen, getippt, "2*H2 + O2 → 2*H2O");
    return u;
}

// The table opened with H2 found (in `einheit`) and O2 sought in g.
tmengenrechnung tabelle(const tfaktorenuebersicht& k, tmengeneinheit einheit, double menge) {
    tmengenrechnung z;
    // H2 (index 0) is found and O2 (index 1) is sought in grams. The found unit and amount come
    // from the caller.
    mengentabelle_fuellen(z, k, 0, 1, einheit, gramm, menge);
    return z;
}

tmengenfeld ergebnis(double wert) {
    return tmengenfeld::ergebnis(wert);
}

TEST(Mengen, FuellenBeimOeffnen) {
    const tfaktorenuebersicht k = knallgas();
    tmengenrechnung z;
    // H2 found in litres of gas, H2O sought in kilograms. The row indexes passed in are 0-based.
    mengentabelle_fuellen(z, k, 0, 2, liter_gas, kilogramm, 44.82766);
    ASSERT_EQ(z.zeilen.size(), 3u);
    // gefunden counts from 1: index 0 becomes 1.
    EXPECT_EQ(z.gefunden, 1);
    EXPECT_EQ(z.zeilen[0].einheit, liter_gas);
    EXPECT_EQ(z.zeilen[0].menge, ergebnis(44.82766));
    EXPECT_EQ(z.zeilen[1].einheit, gramm);
    // The row that is neither found nor sought gets grams and the typed text "1".
    EXPECT_EQ(z.zeilen[1].menge, tmengenfeld::eingabe("1"));
    EXPECT_EQ(z.zeilen[2].einheit, kilogramm);
    // Factors are rounded to four decimals, here for 2 mol H2 = 4.0318 g. For O2, 31.9988 / 4.0318
    // = 7.9366. For H2O, 2 * 18.0153 / 4.0318 = 8.9366.
    EXPECT_EQ(z.zeilen[1].faktor, 7.9366);
    EXPECT_EQ(z.zeilen[2].faktor, 8.9366);
    EXPECT_EQ(z.zeilen[2].molmasse, 18.0153);
    EXPECT_EQ(z.zeilen[2].formel, "H2O");
    // The found amount as its field shows it: 5 decimals.
    mengentabelle_fuellen(z, k, 0, 2, gramm, gramm, 4.031849);
    EXPECT_EQ(z.zeilen[0].menge, ergebnis(4.03185));

    // The same compound found and sought: the sought unit stays.
    mengentabelle_fuellen(z, k, 1, 1, gramm, milliliter_gas, 2);
    EXPECT_EQ(z.zeilen[1].einheit, milliliter_gas);
    EXPECT_EQ(z.gefunden, 2);
}

// Given 4.0318 g H2, the gram results are the amount times the rounded factor: 4.0318 * 7.9366 =
// 31.99878 and 4.0318 * 8.9366 = 36.03058. At 298.15 K the expected gas volume grows by about
// 298.15 / 273.15. 44.82766 L is twice 22.41383, and the O2 it yields equals one molar mass,
// 31.9988 g.
TEST(Mengen, GRechnenBeispiele) {
    struct tfall {
        const char* name;
        tmengeneinheit einheit_h2;
        double menge_h2;
        tmengeneinheit einheit_o2;
        tmengeneinheit einheit_h2o;
        bool benutzerdefiniert;
        double o2;
        double h2o;
    } faelle[] = {
        {"alles in g", gramm, 4.0318, gramm, gramm, false, 31.99878, 36.03058},
        {"O2 als Gas", gramm, 4.0318, liter_gas, gramm, false, 22.41383, 36.03058},
        {"O2 als Gas bei 298,15 K", gramm, 4.0318, liter_gas, gramm, true, 24.46525, 36.03058},
        {"H2 als Gas gegeben", liter_gas, 44.82766, gramm, gramm, false, 31.9988, 36.0306},
        {"H2 als Gas bei 298,15 K", liter_gas, 44.82766, gramm, gramm, true, 29.31569, 33.00942},
        {"Gas zu Gas", milliliter_gas, 500, liter_gas, gramm, false, 0.25, 0.40188},
        {"H2O in kg", gramm, 4.0318, gramm, kilogramm, false, 31.99878, 0.03603},
    };
    const tfaktorenuebersicht k = knallgas();
    for (const tfall& f : faelle) {
        tmengenrechnung z = tabelle(k, f.einheit_h2, f.menge_h2);
        // Units are changed after filling, in the same way a row's unit is changed in the table.
        z.zeilen[1].einheit = f.einheit_o2;
        z.zeilen[2].einheit = f.einheit_h2o;
        tgasbedingungen b;
        // The custom temperature is set only for the cases that choose custom conditions. The
        // others keep the default tgasbedingungen.
        b.benutzerdefiniert = f.benutzerdefiniert;
        if (f.benutzerdefiniert) b.temperatur = 298.15;
        mengentabelle_berechnen(z, k, b);
        EXPECT_EQ(z.zeilen[1].menge, ergebnis(f.o2)) << f.name;
        EXPECT_EQ(z.zeilen[2].menge, ergebnis(f.h2o)) << f.name;
        // The given row is rewritten as a result showing gegebene_menge.
        EXPECT_EQ(z.zeilen[0].menge, tmengenfeld::ergebnis(z.gegebene_menge)) << f.name;
        EXPECT_EQ(z.gegebene_formel, "H2") << f.name;
    }
}

TEST(Mengen, GegebeneZeileUndAnzeigen) {
    const tfaktorenuebersicht k = knallgas();
    tmengenrechnung z = tabelle(k, kubikmeter_gas, 0.5);
    mengentabelle_berechnen(z, k, {});
    EXPECT_EQ(z.gegebene_menge, 0.5);
    EXPECT_EQ(z.zeilen[0].menge, ergebnis(0.5));
    // The text has 5 decimals and is padded to width 10, using the point separator.
    EXPECT_EQ(mengenfeld_text(z.zeilen[0].menge, trenner_punkt), "   0.50000");
    EXPECT_EQ(z.gegebene_einheit, kubikmeter_gas);
    // The unit text keeps a trailing space.
    EXPECT_EQ(einheit_ohne_gas(*z.gegebene_einheit), "m\u00b3 ");

    // Another row made the given one: factors from O2, the others follow.
    z = tabelle(k, gramm, 4.0318);
    // Typing into O2 and setting gefunden = 2 makes O2 the given row, so the factors are
    // recomputed relative to O2.
    z.zeilen[1].menge = tmengenfeld::eingabe("16");
    z.gefunden = 2;
    mengentabelle_berechnen(z, k, {});
    EXPECT_EQ(z.gegebene_formel, "O2");
    EXPECT_EQ(z.gegebene_einheit, gramm);
    EXPECT_EQ(z.zeilen[0].faktor, k.faktortabelle.gezeigter_faktor(2, 1));
    // 2 * 2.0159 / 31.9988 = 0.12600, which shows as 0.126.
    EXPECT_EQ(z.zeilen[0].faktor, 0.126);
    EXPECT_EQ(z.zeilen[1].faktor, 1.0);
    EXPECT_EQ(z.zeilen[1].menge, ergebnis(16));
    EXPECT_EQ(z.zeilen[0].menge, ergebnis(2.016)); // 16 * 0,1260
    // The H2O factor is 2 * 18.0153 / 31.9988 = 1.1260, and 16 * 1.1260 = 18.016.
    EXPECT_EQ(z.zeilen[2].menge, ergebnis(18.016));

    // An amount typed into a row that is not the given one is replaced.
    z.zeilen[2].menge = tmengenfeld::eingabe("99");
    mengentabelle_berechnen(z, k, {});
    EXPECT_EQ(z.zeilen[2].menge, ergebnis(18.016));
    // A typed text that is no number counts as 0.
    z.zeilen[1].menge = tmengenfeld::eingabe("x");
    mengentabelle_berechnen(z, k, {});
    EXPECT_EQ(z.gegebene_menge, 0.0);
    EXPECT_EQ(z.zeilen[2].menge, ergebnis(0));
}

TEST(Mengen, ZeilenInMilligramm) {
    const tfaktorenuebersicht k = knallgas();
    tmengenrechnung z = tabelle(k, gramm, 4.0318);
    z.zeilen[1].einheit = milligramm;
    z.zeilen[2].einheit = milligramm;
    mengentabelle_berechnen(z, k, {});
    // Milligrams scale the unrounded product 4.0318 * 7.9366 = 31.99878388 by 1000 before it is
    // shown, so no digits are lost to the 5-decimal rounding.
    EXPECT_EQ(z.zeilen[1].menge, ergebnis(31998.78388));
    EXPECT_EQ(z.zeilen[2].menge, ergebnis(36030.58388));
}

TEST(Mengen, FehlerHaeltBeiDerZeileAn) {
    struct tfall {
        const char* name;
        std::vector<std::int32_t> koeffizienten;
        tmengeneinheit einheit_h2;
        tmengeneinheit einheit_o2;
        double temperatur;
        double druck;
        double molmasse_h2;
        int neu_bis; // rows 1 to neu_bis got new amounts
    } faelle[] = {
        {"Koeffizient 0 bei O2", {2, 0, 2}, gramm, gramm, 273.15, 1013.25, 2.0159, 1},
        {"0 K bei O2 als Gas", {2, 1, 2}, gramm, liter_gas, 0, 1013.25, 2.0159, 1},
        {"Druck 0 bei Masse zu Gas", {2, 1, 2}, gramm, liter_gas, 273.15, 0, 2.0159, 1},
        {"Molmasse 0 bei Masse zu Gas", {2, 1, 2}, gramm, liter_gas, 273.15, 1013.25, 0, 1},
    };
    const tmengenfeld alt = tmengenfeld::eingabe("alt");
    for (const tfall& f : faelle) {
        const tfaktorenuebersicht k = knallgas(f.koeffizienten);
        tmengenrechnung z = tabelle(k, f.einheit_h2, 4.0318);
        // The H2 molar mass is overwritten per case, so the 0 case reaches the mass-to-gas
        // conversion.
        z.zeilen[0].molmasse = f.molmasse_h2;
        z.zeilen[1].einheit = f.einheit_o2;
        for (auto& zeile : z.zeilen)
            zeile.menge = alt;
        // The given amount is typed with a decimal comma. The check after the throw shows it was
        // read as 4.0318 before the pass stopped.
        z.zeilen[0].menge = tmengenfeld::eingabe("4,0318");
        tgasbedingungen b;
        b.temperatur = f.temperatur;
        b.druck = f.druck;
        EXPECT_THROW(mengentabelle_berechnen(z, k, b), trechenfehler) << f.name;
        EXPECT_EQ(z.gegebene_menge, 4.0318) << f.name;
        // With neu_bis = 1 in every case, rows 2 and 3 must still show "alt", so no row is
        // changed.
        for (int j = 1; j < 3; ++j)
            EXPECT_EQ(z.zeilen[static_cast<std::size_t>(j)].menge == alt, j >= f.neu_bis)
                << f.name << " Zeile " << j + 1;
    }
}

// The conditions are evaluated for every row once a gas volume takes part, also when they are not
// chosen: 0 K stops the pass at the given row, the other rows keep what they showed.
TEST(Mengen, GegebenesGasBeiNullKelvinOhneBenutzerdefiniert) {
    const tfaktorenuebersicht k = knallgas();
    tmengenrechnung z = tabelle(k, liter_gas, 4.0318);
    const tmengenfeld alt = tmengenfeld::eingabe("alt");
    // Marks both non-given rows so that any write during the failed pass would show.
    z.zeilen[1].menge = z.zeilen[2].menge = alt;
    tgasbedingungen b;
    b.temperatur = 0;
    EXPECT_THROW(mengentabelle_berechnen(z, k, b), trechenfehler);
    EXPECT_EQ(z.gegebene_menge, 4.0318);
    EXPECT_EQ(z.zeilen[1].menge, alt);
    EXPECT_EQ(z.zeilen[2].menge, alt);
}

TEST(Mengen, GegebeneZeileAusserhalb) {
    const tfaktorenuebersicht k = knallgas();
    tmengenrechnung z = tabelle(k, gramm, 1);
    // gefunden is 1-based over three rows, so 4 and 0 both lie outside and throw
    // std::out_of_range.
    z.gefunden = 4;
    EXPECT_THROW(mengentabelle_berechnen(z, k, {}), std::out_of_range);
    z.gefunden = 0;
    EXPECT_THROW(mengentabelle_berechnen(z, k, {}), std::out_of_range);
}

} // namespace
} // namespace molvena
