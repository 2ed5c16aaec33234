// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "kern/einheiten.h"
#include "kern/fehler.h"

namespace molvena {
namespace {

// The selectors list the units in this order; settings and the calculator store the positions.
TEST(Einheiten, NamenInDerReihenfolgeDerAuswahl) {
    const std::string_view mengen[] = {"g",     "mg",     "\u00b5g",     "kg",         "t",
                                       "L Gas", "mL Gas", "\u00b5L Gas", "m\u00b3 Gas"};
    const double faktoren[] = {1, 0.001, 0.000001, 1000, 1000000, 1, 0.001, 0.000001, 1000};
    ASSERT_EQ(alle_mengeneinheiten.size(), std::size(mengen));
    for (int i = 0; i < static_cast<int>(std::size(mengen)); ++i) {
        const tmengeneinheit e = alle_mengeneinheiten[static_cast<std::size_t>(i)];
        EXPECT_EQ(einheitenname(e), mengen[i]) << i;
        EXPECT_EQ(einheit_index(e), i);
        EXPECT_EQ(mengeneinheit_an(i), e);
        EXPECT_EQ(mengeneinheit_namens(mengen[i]), e);
        EXPECT_EQ(grundfaktor(e), faktoren[i]) << i;
        EXPECT_EQ(ist_gas(e), i >= 5) << i;
        EXPECT_EQ(messgroesse(e), i >= 5 ? tmessgroesse::gasvolumen : tmessgroesse::masse) << i;
    }
    const std::string_view temperaturen[] = {"K", "\u00b0 C", "\u00b0 F", "\u00b0 R"};
    ASSERT_EQ(alle_temperatureinheiten.size(), std::size(temperaturen));
    for (int i = 0; i < static_cast<int>(std::size(temperaturen)); ++i) {
        const ttemperatureinheit e = alle_temperatureinheiten[static_cast<std::size_t>(i)];
        EXPECT_EQ(einheitenname(e), temperaturen[i]) << i;
        EXPECT_EQ(temperatureinheit_an(i), e);
    }
    const std::string_view druecke[] = {"hPa", "Pa", "Torr", "psi", "bar", "mbar", "mm Hg", "m WS"};
    ASSERT_EQ(alle_druckeinheiten.size(), std::size(druecke));
    for (int i = 0; i < static_cast<int>(std::size(druecke)); ++i) {
        const tdruckeinheit e = alle_druckeinheiten[static_cast<std::size_t>(i)];
        EXPECT_EQ(einheitenname(e), druecke[i]) << i;
        EXPECT_EQ(druckeinheit_an(i), e);
    }
    // Beyond the lists, and names that are no item: exact comparison only.
    for (int i : {-1, 9})
        EXPECT_EQ(mengeneinheit_an(i), std::nullopt) << i;
    EXPECT_EQ(temperatureinheit_an(4), std::nullopt);
    EXPECT_EQ(druckeinheit_an(-1), std::nullopt);
    EXPECT_EQ(druckeinheit_an(8), std::nullopt);
    for (std::string_view name : {"L", "g ", " g", "G", "ug", "m3 Gas", "L gas", "Pfund", ""})
        EXPECT_EQ(mengeneinheit_namens(name), std::nullopt) << '"' << name << '"';
}

TEST(Einheiten, KelvinHpaUndBedingungsfaktor) {
    using enum ttemperatureinheit;
    using enum tdruckeinheit;
    EXPECT_DOUBLE_EQ(in_kelvin(25, celsius), 298.15);
    EXPECT_DOUBLE_EQ(in_kelvin(32, fahrenheit), 32 * 0.556 + 255.3);
    EXPECT_DOUBLE_EQ(in_kelvin(491.67, rankine), 491.67 / 1.8); // not * 0.556
    EXPECT_DOUBLE_EQ(in_hpa(101325, pascal), 1013.25);
    EXPECT_DOUBLE_EQ(in_hpa(760, torr), 760 / 0.7528);
    EXPECT_DOUBLE_EQ(in_hpa(760, millimeter_hg), 760 / 0.7528);
    EXPECT_DOUBLE_EQ(in_hpa(14.7, psi), 14.7 / 0.0145038);
    EXPECT_DOUBLE_EQ(in_hpa(1.01325, bar), 1013.25);
    EXPECT_DOUBLE_EQ(in_hpa(10.33, meter_ws), 10.33 / 0.01022);
    const auto bedingungen = [](double t, ttemperatureinheit te, double p, tdruckeinheit pe) {
        return tgasbedingungen{true, t, te, p, pe};
    };
    EXPECT_NEAR(bedingungsfaktor(bedingungen(273.15, kelvin, 1013.25, hektopascal)), 0.999999998874, 1e-12);
    EXPECT_NEAR(bedingungsfaktor(bedingungen(0, celsius, 1013.25, millibar)), 0.999999998874, 1e-12);
    EXPECT_EQ(bedingungsfaktor(bedingungen(273.15, kelvin, 0, hektopascal)), 0);
    EXPECT_THROW(bedingungsfaktor(bedingungen(0, kelvin, 1013.25, hektopascal)), trechenfehler);
    EXPECT_THROW(bedingungsfaktor(bedingungen(0, kelvin, 0, hektopascal)), trechenfehler); // 0 / 0
}

TEST(Einheiten, TabellenDiagonaleUndGleicheZeilen) {
    for (ttemperatureinheit e : alle_temperatureinheiten)
        EXPECT_EQ(temperatur_wechseln(12.5, e, e), 12.5);
    // mbar behaves as hPa, mm Hg as Torr.
    const auto gleichwertig = [](tdruckeinheit e) {
        return e == tdruckeinheit::millibar        ? tdruckeinheit::hektopascal
               : e == tdruckeinheit::millimeter_hg ? tdruckeinheit::torr
                                                   : e;
    };
    for (tdruckeinheit von : alle_druckeinheiten) {
        EXPECT_EQ(druck_wechseln(12.5, von, von), 12.5);
        for (tdruckeinheit nach : alle_druckeinheiten)
            EXPECT_EQ(druck_wechseln(3.7, von, nach), druck_wechseln(3.7, gleichwertig(von), nach))
                << einheitenname(von) << ' ' << einheitenname(nach);
    }
    using enum tdruckeinheit;
    EXPECT_EQ(druck_wechseln(1, torr, millimeter_hg), 1);
    EXPECT_EQ(druck_wechseln(1, hektopascal, millibar), 1);
    EXPECT_DOUBLE_EQ(druck_wechseln(1, meter_ws, hektopascal), 97.9781); // not the inverse of 0.01022
    EXPECT_THROW(druck_wechseln(1e306, bar, pascal), trechenfehler);     // overflow, not infinity
    EXPECT_THROW(temperatur_wechseln(1e308, ttemperatureinheit::kelvin, ttemperatureinheit::rankine),
                 trechenfehler);
}

// The conditions act on gas volumes only under "benutzerdefiniert"; normal conditions are exact.
TEST(Einheiten, NormalfaktorNurBeiBenutzerdefiniert) {
    tgasbedingungen b;
    EXPECT_EQ(normalfaktor(b), 1.0);
    b.temperatur = 298.15; // fields that do not apply
    b.druck = 0;
    EXPECT_EQ(normalfaktor(b), 1.0);
    b.benutzerdefiniert = true;
    EXPECT_EQ(normalfaktor(b), 0.0);
    b.druck = normaldruck;
    EXPECT_EQ(normalfaktor(b), bedingungsfaktor(b));
    EXPECT_NEAR(normalfaktor(b), 1013.25 * korrekturkonstante / 298.15, 1e-15);
    b.temperatur = 0;
    EXPECT_THROW(normalfaktor(b), trechenfehler);
}

// Which factor a conversion applies to each side: a found gas volume normalfaktor, a sought one the
// found one's factor, or A itself when it comes from a mass (also at normal conditions).
TEST(Einheiten, Gasfaktoren) {
    using enum tmengeneinheit;
    const tgasbedingungen normal;
    tgasbedingungen felder_ohne_auswahl; // condition fields that "Normalbedingungen" ignores
    felder_ohne_auswahl.temperatur = 25;
    felder_ohne_auswahl.temperatureinheit = ttemperatureinheit::celsius;
    tgasbedingungen eigene = felder_ohne_auswahl;
    eigene.benutzerdefiniert = true;
    const double a_normal = bedingungsfaktor(normal), a_25 = bedingungsfaktor(eigene);
    ASSERT_NE(a_normal, 1.0);
    ASSERT_NE(a_25, a_normal);
    struct tfall {
        tmengeneinheit gefunden, gesucht;
        const tgasbedingungen& bedingungen;
        double faktor_gefunden, hin, her;
    };
    const tfall faelle[] = {
        {gramm, kilogramm, eigene, 1.0, 1.0, 1.0},
        {liter_gas, gramm, normal, 1.0, 1.0, 1.0},
        {liter_gas, gramm, felder_ohne_auswahl, 1.0, 1.0, 1.0},
        {liter_gas, gramm, eigene, a_25, a_25, 1.0},
        // From one gas volume to another the conditions cancel on the way.
        {milliliter_gas, kubikmeter_gas, normal, 1.0, 1.0, 1.0},
        {milliliter_gas, kubikmeter_gas, felder_ohne_auswahl, 1.0, 1.0, 1.0},
        {milliliter_gas, kubikmeter_gas, eigene, a_25, 1.0, 1.0},
        // A gas volume from a mass takes A also at normal conditions.
        {gramm, liter_gas, normal, 1.0, 1.0, a_normal},
        {gramm, liter_gas, felder_ohne_auswahl, 1.0, 1.0, a_25},
        {tonne, mikroliter_gas, eigene, 1.0, 1.0, a_25},
    };
    for (const tfall& f : faelle) {
        const tgasfaktoren g = gasfaktoren(f.gefunden, f.gesucht, f.bedingungen);
        const std::string fall =
            std::string(einheitenname(f.gefunden)) + " -> " + std::string(einheitenname(f.gesucht));
        EXPECT_EQ(g.gefunden, f.faktor_gefunden) << fall;
        EXPECT_EQ(g.hin, f.hin) << fall;
        EXPECT_EQ(g.her, f.her) << fall;
    }
    // The conditions are evaluated whenever a gas volume takes part: 0 K fails there, also when
    // they are not chosen.
    tgasbedingungen kalt;
    kalt.temperatur = 0;
    EXPECT_THROW(gasfaktoren(gramm, liter_gas, kalt), trechenfehler);
    EXPECT_THROW(gasfaktoren(liter_gas, gramm, kalt), trechenfehler);
    EXPECT_NO_THROW(gasfaktoren(gramm, kilogramm, kalt));
    kalt.benutzerdefiniert = true;
    EXPECT_THROW(gasfaktoren(liter_gas, liter_gas, kalt), trechenfehler);
    EXPECT_NO_THROW(gasfaktoren(gramm, kilogramm, kalt));
}

TEST(Einheiten, StoffmengeUndUmkehrung) {
    tgasbedingungen eigene{true, 25, ttemperatureinheit::celsius, 1, tdruckeinheit::bar};
    const double a = normalfaktor(eigene);
    ASSERT_NE(a, 1.0);
    // Each conversion undoes the other, for every unit, at normal and at user conditions.
    for (const double faktor : {1.0, a})
        for (tmengeneinheit e : alle_mengeneinheiten) {
            SCOPED_TRACE(einheitenname(e));
            const double mol = stoffmenge(2.5, e, 18.0153, faktor);
            EXPECT_NEAR(menge_aus_stoffmenge(mol, e, 18.0153, faktor), 2.5, 1e-12);
            EXPECT_NEAR(stoffmenge(menge_aus_stoffmenge(0.75, e, 18.0153, faktor), e, 18.0153, faktor), 0.75,
                        1e-12);
        }
    using enum tmengeneinheit;
    struct tfall {
        double menge;
        tmengeneinheit einheit;
        double molmasse, faktor, mol;
    };
    const tfall faelle[] = {
        // A mass over the molar mass; the conditions never act on it.
        {18.0153, gramm, 18.0153, 1.0, 1.0},
        {18.0153, gramm, 18.0153, 0.5, 1.0},
        {18.0153, kilogramm, 18.0153, 1.0, 1000.0},
        {18015.3, milligramm, 18.0153, 1.0, 1.0},
        // A gas volume over exactly 22.41383 L/mol at normal conditions, whatever the molar mass.
        {22.41383, liter_gas, 18.0153, 1.0, 1.0},
        {22.41383, liter_gas, 0.0, 1.0, 1.0},
        {1.0, milliliter_gas, 2.0159, 1.0, 0.001 / molvolumen},
        {22.41383, kubikmeter_gas, 2.0159, 1.0, 1000.0},
        // At user conditions the volume at normal conditions: A times as much.
        {22.41383, liter_gas, 2.0159, 0.5, 0.5},
        {22.41383, liter_gas, 2.0159, 0.0, 0.0},
    };
    for (const tfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.menge << ' ' << einheitenname(f.einheit) << " A=" << f.faktor);
        EXPECT_DOUBLE_EQ(stoffmenge(f.menge, f.einheit, f.molmasse, f.faktor), f.mol);
        if (f.faktor != 0.0 && (f.molmasse != 0.0 || ist_gas(f.einheit))) {
            EXPECT_DOUBLE_EQ(menge_aus_stoffmenge(f.mol, f.einheit, f.molmasse, f.faktor), f.menge);
        }
    }
    // With the factor 1 of normal conditions one mole of gas is the molar volume itself.
    EXPECT_EQ(menge_aus_stoffmenge(1.0, liter_gas, 2.0159, normalfaktor({})), molvolumen);
    EXPECT_EQ(stoffmenge(molvolumen, liter_gas, 2.0159, normalfaktor({})), 1.0);
    // At 298.15 K and 1013.25 hPa the molar volume is larger by 298.15 / 273.15 (rounded constants).
    const tgasbedingungen warm{true, 298.15};
    EXPECT_NEAR(menge_aus_stoffmenge(1.0, liter_gas, 2.0159, normalfaktor(warm)), 24.46525, 5e-6);
    // Failing divisions: no molar mass for a mass, no factor for a gas volume.
    EXPECT_THROW(stoffmenge(1.0, gramm, 0.0, 1.0), trechenfehler);
    EXPECT_THROW(menge_aus_stoffmenge(1.0, liter_gas, 2.0159, 0.0), trechenfehler);
    EXPECT_THROW(stoffmenge(1e308, tonne, 2.0159, 1.0), trechenfehler);
}

} // namespace
} // namespace molvena
