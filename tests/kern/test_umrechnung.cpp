// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kern/fehler.h"
#include "kern/umrechnung.h"

namespace molvena {
namespace {

// A display field: right-aligned in 10 characters.
std::string feld(std::string text) {
    return std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text;
}

TEST(Einheiten, FaktorenUndGas) {
    const double erwartet[] = {1, 0.001, 0.000001, 1000, 1000000, 1, 0.001, 0.000001, 1000};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(einheitenfaktor(i), erwartet[i]) << i;
        EXPECT_EQ(ist_gaseinheit(i), i >= 5) << i;
        EXPECT_EQ(einheit_suchen(mengeneinheiten[static_cast<std::size_t>(i)]), i);
    }
    EXPECT_EQ(einheitenfaktor(-1), 1);
    EXPECT_FALSE(ist_gaseinheit(-1));
    EXPECT_THROW(einheitenfaktor(9), std::out_of_range);
    EXPECT_EQ(einheit_suchen("L"), -1);
    EXPECT_EQ(einheit_suchen("g "), -1);
}

TEST(Einheiten, KelvinHpaUndBedingungsfaktor) {
    EXPECT_DOUBLE_EQ(in_kelvin(25, 1), 298.15);
    EXPECT_DOUBLE_EQ(in_kelvin(32, 2), 32 * 0.556 + 255.3);
    EXPECT_DOUBLE_EQ(in_kelvin(491.67, 3), 491.67 / 1.8); // not * 0.556
    EXPECT_DOUBLE_EQ(in_hpa(101325, 1), 1013.25);
    EXPECT_DOUBLE_EQ(in_hpa(760, 2), 760 / 0.7528);
    EXPECT_DOUBLE_EQ(in_hpa(760, 6), 760 / 0.7528);
    EXPECT_DOUBLE_EQ(in_hpa(14.7, 3), 14.7 / 0.0145038);
    EXPECT_DOUBLE_EQ(in_hpa(1.01325, 4), 1013.25);
    EXPECT_DOUBLE_EQ(in_hpa(10.33, 7), 10.33 / 0.01022);
    EXPECT_NEAR(bedingungsfaktor(273.15, 0, 1013.25, 0), 0.999999998874, 1e-12);
    EXPECT_NEAR(bedingungsfaktor(0, 1, 1013.25, 5), 0.999999998874, 1e-12);
    EXPECT_EQ(bedingungsfaktor(273.15, 0, 0, 0), 0);
    EXPECT_THROW(bedingungsfaktor(0, 0, 1013.25, 0), rechenfehler);
    EXPECT_THROW(bedingungsfaktor(0, 0, 0, 0), rechenfehler); // 0 / 0
}

// The field text after a chain of unit changes, each written back with 2 decimals.
TEST(Einheiten, FeldwechselMitGerundetenKonstanten) {
    struct tfall {
        const char* name;
        bool temperatur;
        std::string start;
        std::vector<int> einheiten; // the first is the remembered unit
        std::string erwartet;
    } faelle[] = {
        {"K nach C", true, "273,15", {0, 1}, "0,00"},
        {"K nach C nach F", true, "273,15", {0, 1, 2}, "32,00"},
        {"K direkt nach F", true, "273,15", {0, 2}, "32,27"},
        {"K nach R", true, "273,15", {0, 3}, "491,67"},
        {"R nach C mit 273,1", true, "491,67", {3, 1}, "0,27"},
        {"F nach R", true, "32", {2, 3}, "491,40"},
        {"C nach R", true, "0", {1, 3}, "491,40"},
        {"C nach K", true, "25", {1, 0}, "298,15"},
        {"F nach K mit 255,3", true, "32", {2, 0}, "273,09"},
        {"F nach C mit 17,8", true, "32", {2, 1}, "-0,01"},
        {"R nach K mit 0,556", true, "491,67", {3, 0}, "273,37"},
        {"R nach F", true, "491,67", {3, 2}, "32,27"},
        {"hPa nach Pa", false, "1013,25", {0, 1}, "101325,00"},
        {"hPa nach Pa nach psi", false, "1013,25", {0, 1, 3}, "14,70"},
        {"hPa nach Pa nach psi nach mbar", false, "1013,25", {0, 1, 3, 5}, "1013,53"},
        {"hPa nach Torr", false, "1013,25", {0, 2}, "762,77"},
        {"Torr nach Pa", false, "760", {2, 1}, "101324,72"},
        {"m WS nach hPa", false, "10", {7, 0}, "979,78"},
        {"bar nach mm Hg", false, "1", {4, 6}, "752,80"},
        {"Pa nach bar", false, "100000", {1, 4}, "1,00"},
        {"hPa nach m WS", false, "1013,25", {0, 7}, "10,36"},
        {"psi nach Torr", false, "14,7", {3, 2}, "760,21"},
        {"m WS nach psi", false, "10", {7, 3}, "14,21"},
        {"Torr nach bar", false, "760", {2, 4}, "1,01"},
    };
    for (const tfall& f : faelle) {
        std::string text = f.start;
        int alt = f.einheiten.front();
        for (std::size_t i = 1; i < f.einheiten.size(); ++i) {
            auto neu = f.temperatur ? temperaturfeld_wechseln(text, alt, f.einheiten[i], 0)
                                    : druckfeld_wechseln(text, alt, f.einheiten[i], 0);
            ASSERT_TRUE(neu) << f.name;
            text = *neu;
            EXPECT_EQ(alt, f.einheiten[i]) << f.name;
        }
        EXPECT_EQ(text, feld(f.erwartet)) << f.name;
    }
    int alt = 1;
    EXPECT_FALSE(temperaturfeld_wechseln("12", alt, 1, 0)); // the remembered unit converts nothing
    EXPECT_EQ(alt, 1);
    EXPECT_EQ(*druckfeld_wechseln("1013,25", alt = 0, 1, 1), " 101325.00");
}

TEST(Einheiten, TabellenDiagonaleUndGleicheZeilen) {
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(temperatur_wechseln(12.5, i, i), 12.5);
    for (int von = 0; von < 8; ++von) {
        EXPECT_EQ(druck_wechseln(12.5, von, von), 12.5);
        for (int nach = 0; nach < 8; ++nach) {
            // mbar behaves as hPa, mm Hg as Torr
            int v2 = von == 5 ? 0 : von == 6 ? 2 : von;
            EXPECT_EQ(druck_wechseln(3.7, von, nach), druck_wechseln(3.7, v2, nach)) << von << ' ' << nach;
        }
    }
    EXPECT_EQ(druck_wechseln(1, 2, 6), 1);                   // Torr -> mm Hg
    EXPECT_EQ(druck_wechseln(1, 0, 5), 1);                   // hPa -> mbar
    EXPECT_DOUBLE_EQ(druck_wechseln(1, 7, 0), 97.9781);      // not the inverse of 0.01022
    EXPECT_THROW(druck_wechseln(1e306, 4, 1), rechenfehler); // overflow, not infinity
    EXPECT_THROW(temperatur_wechseln(1e308, 0, 3), rechenfehler);
}

tumrechnung_eingabe wasser_zu_wasserstoff() {
    tumrechnung_eingabe e;
    e.formel1 = "H2O";
    e.formel2 = "H2";
    e.molmasse1 = "18.0153";
    e.molmasse2 = "2.0159";
    e.verhaeltnis = "1";
    e.faktor = "    0,1119";
    e.menge = "10";
    e.einheit1 = 0;
    e.einheit2 = 0;
    return e;
}

struct tergebnis {
    const char* mol_gefunden;
    const char* menge_gesucht;
    const char* mol_gesucht;
};

void pruefen(const tumrechnung_ausgabe& a, const tergebnis& soll, const char* name) {
    auto vergleich = [&](const std::optional<std::string>& ist, const char* s, const char* feldname) {
        if (s == nullptr)
            EXPECT_FALSE(ist) << name << ' ' << feldname;
        else
            EXPECT_EQ(ist.value_or("<ungeschrieben>"), feld(s)) << name << ' ' << feldname;
    };
    vergleich(a.mol_gefunden, soll.mol_gefunden, "mol_gefunden");
    vergleich(a.menge_gesucht, soll.menge_gesucht, "menge_gesucht");
    vergleich(a.mol_gesucht, soll.mol_gesucht, "mol_gesucht");
}

TEST(MengenUmrechnen, DieVierFaelle) {
    struct tfall {
        const char* name;
        void (*aendern)(tumrechnung_eingabe&);
        tergebnis soll;
    } faelle[] = {
        {"Masse zu Masse mit angezeigtem Faktor", [](tumrechnung_eingabe&) {}, {"0,555", "1,11900", "0,555"}},
        {"mg gefunden",
         [](tumrechnung_eingabe& e) { e.menge = "10000", e.einheit1 = 1; },
         {"0,555", "1,11900", "0,555"}},
        {"kg gesucht", [](tumrechnung_eingabe& e) { e.einheit2 = 3; }, {"0,555", "0,00112", "0,555"}},
        {"keine Auswahl zaehlt als g",
         [](tumrechnung_eingabe& e) { e.einheit2 = -1; },
         {"0,555", "1,11900", "0,555"}},
        {"leere Menge", [](tumrechnung_eingabe& e) { e.menge.clear(); }, {"0,000", "0,00000", "0,000"}},
        {"Gas zu Masse, Normalbedingungen",
         [](tumrechnung_eingabe& e) { e.menge = "22,41383", e.einheit1 = 5; },
         {"1,00000", "2,01590", "1,000"}},
        {"Gas zu Masse, benutzerdefiniert 298,15 K",
         [](tumrechnung_eingabe& e) {
             e.menge = "22,41383", e.einheit1 = 5;
             e.bedingungen.benutzerdefiniert = true;
             e.bedingungen.temperatur = "298,15";
         },
         {"0,91615", "1,84687", "0,916"}},
        {"Gas zu Masse, Bedingungen ohne benutzerdefiniert wirken nicht",
         [](tumrechnung_eingabe& e) {
             e.menge = "22,41383", e.einheit1 = 5;
             e.bedingungen.temperatur = "298,15";
         },
         {"1,00000", "2,01590", "1,000"}},
        {"Masse zu Gas",
         [](tumrechnung_eingabe& e) { e.menge = "2.0159", e.molmasse1 = "2.0159", e.einheit2 = 5; },
         {"1,00000", "22,41383", "1,000"}},
        {"Masse zu Gas bei 298,15 K",
         [](tumrechnung_eingabe& e) {
             e.menge = "2.0159", e.molmasse1 = "2.0159", e.einheit2 = 5;
             e.bedingungen.benutzerdefiniert = true;
             e.bedingungen.temperatur = "298,15";
         },
         {"1,00000", "24,46525", "1,000"}},
        {"Masse zu Gas in 25 Grad C, A wirkt immer",
         [](tumrechnung_eingabe& e) {
             e.menge = "2.0159", e.molmasse1 = "2.0159", e.einheit2 = 6;
             e.bedingungen.temperatur = "25";
             e.bedingungen.temperatureinheit = 1;
         },
         {"1,00000", "24465,25141", "1,000"}},
        {"Gas zu Gas",
         [](tumrechnung_eingabe& e) { e.menge = "500", e.einheit1 = 6, e.einheit2 = 5; },
         {"0,02231", "0,50000", "0,022"}},
        {"Gas zu Gas mit Verhaeltnis 2",
         [](tumrechnung_eingabe& e) { e.menge = "1", e.einheit1 = 8, e.einheit2 = 6, e.verhaeltnis = "2"; },
         {"44,61531", "500000,00000", "22,308"}},
    };
    for (const tfall& f : faelle) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        f.aendern(e);
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        EXPECT_TRUE(a.vollstaendig) << f.name;
        EXPECT_EQ(a.gefundene_formel, "H2O") << f.name;
        EXPECT_EQ(a.gesuchte_formel, "H2") << f.name;
        pruefen(a, f.soll, f.name);
        using enum tumrechnungsfeld;
        std::vector<tumrechnungsfeld> reihenfolge{gefundene_formel, gesuchte_formel, mol_gefunden,
                                                  menge_gesucht, mol_gesucht};
        EXPECT_EQ(a.reihenfolge, reihenfolge) << f.name;
    }
}

TEST(MengenUmrechnen, PunktAlsTrenner) {
    tumrechnung_eingabe e = wasser_zu_wasserstoff();
    e.trenner = 1;
    tumrechnung_ausgabe a;
    mengen_umrechnen(e, a);
    pruefen(a, {"0.555", "1.11900", "0.555"}, "Punkt");
}

TEST(MengenUmrechnen, OhneMolmasseGeschiehtNichts) {
    for (int welche = 0; welche < 2; ++welche) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        (welche == 0 ? e.molmasse1 : e.molmasse2).clear();
        e.verhaeltnis.clear(); // would fail if anything were computed
        e.einheit1 = 5;
        tumrechnung_ausgabe a;
        mengen_umrechnen(e, a);
        EXPECT_TRUE(a.reihenfolge.empty());
        EXPECT_FALSE(a.gefundene_formel || a.gesuchte_formel || a.mol_gefunden || a.menge_gesucht ||
                     a.mol_gesucht);
        EXPECT_FALSE(a.vollstaendig);
    }
}

// A failing division stops the recalculation: what was written stays, the rest is untouched.
TEST(MengenUmrechnen, DivisionDurchNullHaeltAn) {
    struct tfall {
        const char* name;
        void (*aendern)(tumrechnung_eingabe&);
        tergebnis soll;
    } faelle[] = {
        {"Gas, leeres Verhaeltnis",
         [](tumrechnung_eingabe& e) { e.verhaeltnis.clear(), e.einheit1 = 5; },
         {"0,44615", nullptr, nullptr}},
        {"Masse zu Gas, Verhaeltnis 0",
         [](tumrechnung_eingabe& e) { e.verhaeltnis = "0", e.einheit2 = 5; },
         {"0,55508", nullptr, nullptr}},
        {"Masse zu Masse, M1 0",
         [](tumrechnung_eingabe& e) { e.molmasse1 = "0"; },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Masse, M1 0 und Menge 0",
         [](tumrechnung_eingabe& e) { e.molmasse1 = "0", e.menge = "0"; },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Masse, M2 0",
         [](tumrechnung_eingabe& e) { e.molmasse2 = "x"; },
         {"0,555", "1,11900", nullptr}},
        {"Masse zu Gas, M1 0",
         [](tumrechnung_eingabe& e) { e.molmasse1 = "0", e.einheit2 = 5; },
         {nullptr, nullptr, nullptr}},
        {"Gas, 0 K",
         [](tumrechnung_eingabe& e) { e.bedingungen.temperatur.clear(), e.einheit2 = 7; },
         {nullptr, nullptr, nullptr}},
        {"Gas, -273,15 Grad C",
         [](tumrechnung_eingabe& e) {
             e.bedingungen.temperatur = "-273,15", e.bedingungen.temperatureinheit = 1, e.einheit1 = 7;
         },
         {nullptr, nullptr, nullptr}},
        {"Masse zu Gas, Druck 0",
         [](tumrechnung_eingabe& e) { e.bedingungen.druck = "0", e.einheit2 = 5; },
         {"0,55508", nullptr, nullptr}},
    };
    for (const tfall& f : faelle) {
        tumrechnung_eingabe e = wasser_zu_wasserstoff();
        f.aendern(e);
        tumrechnung_ausgabe a;
        EXPECT_THROW(mengen_umrechnen(e, a), rechenfehler) << f.name;
        EXPECT_FALSE(a.vollstaendig) << f.name;
        EXPECT_EQ(a.gefundene_formel, "H2O") << f.name;
        EXPECT_EQ(a.gesuchte_formel, "H2") << f.name;
        pruefen(a, f.soll, f.name);
    }
}

TEST(MengenUmrechnen, DruckNullBeiGasZuMasseIstKeinFehler) {
    tumrechnung_eingabe e = wasser_zu_wasserstoff();
    e.einheit1 = 5;
    e.bedingungen.druck = "0";
    e.bedingungen.benutzerdefiniert = true;
    tumrechnung_ausgabe a;
    mengen_umrechnen(e, a);
    pruefen(a, {"0,00000", "0,00000", "0,000"}, "Druck 0");
}

} // namespace
} // namespace molvena
