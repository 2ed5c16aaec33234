// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/zahlen.h"

namespace molvena {
namespace {

using tliste = std::vector<std::string>;

TEST(Faktor, DividesM2ByM1ThenByTheRatio) {
    EXPECT_EQ(faktor(2.0, 18.0, 1.0), 9.0);
    EXPECT_EQ(faktor(2.0, 18.0, 2.0), 4.5);
    EXPECT_EQ(faktor(2.0, 18.0, 1.5), (18.0 / 2.0) / 1.5);
    // M2 = 0 is no failure, whatever M1 and r are.
    EXPECT_EQ(faktor(0.0, 0.0, 0.0), 0.0);
    EXPECT_EQ(faktor(2.0, 0.0, 1.0), 0.0);
    EXPECT_THROW(faktor(0.0, 18.0, 1.0), trechenfehler);
    EXPECT_THROW(faktor(2.0, 18.0, 0.0), trechenfehler);
}

TEST(Faktor, PanelFactor) {
    // The molar masses and the ratio as the panel shows them; the factor as its display shows it.
    struct tfall {
        std::optional<double> m1, m2;
        double r;
        std::optional<double> gezeigt;
    };
    const tfall faelle[] = {
        {2.016, 18.015, 1.0, 8.936},
        {2.016, 18.015, 2.0, 4.468},
        {2.016, 18.015, 1.5, 5.9573},
        {2.016, std::nullopt, 1.0, std::nullopt},
        {std::nullopt, 18.015, 1.0, std::nullopt},
        {2.016, 0.0, 1.0, 0.0},
    };
    for (const tfall& f : faelle) {
        const std::optional<double> faktor = faktor_berechnen(f.m1, f.m2, f.r);
        EXPECT_EQ(faktor ? gezeigt(*faktor, format_faktor) : std::nullopt, f.gezeigt) << f.r;
    }
    EXPECT_EQ(zahl_formatieren(*faktor_berechnen(2.016, 18.015, 1.0), format_faktor, trenner_komma),
              "    8,9360");
    // An emptied ratio field reads as 0 and makes the division fail, as does a molar mass of 0.
    EXPECT_THROW(faktor_berechnen(2.016, 18.015, 0.0), trechenfehler);
    EXPECT_THROW(faktor_berechnen(0.0, 18.015, 1.0), trechenfehler);
}

TEST(Faktor, RatioRuleOfTheAmountBoxes) {
    // The boxes' texts as the panel reads them.
    struct tfall {
        const char* a;
        const char* b;
        int geaendert;
        bool zahlenfehler;
        std::optional<double> verhaeltnis;
    };
    const tfall faelle[] = {
        {"1", "1", 1, false, 1.0},
        {"3", "2", 1, false, 1.5},
        {"3", "2", 2, false, 1.5},
        {"  1", "  2", 1, false, 0.5},
        {"1,5", "1", 1, false, 1.5},
        {"x", "2", 1, true, std::nullopt},
        {"", "2", 1, true, std::nullopt},
        {"2", "x", 1, false, std::nullopt},
        {"2", "x", 2, true, std::nullopt},
        {"x", "2", 2, false, std::nullopt},
        {"2 ", "1", 1, true, std::nullopt},
        // The ratio as the field shows it: 5 decimals.
        {"1", "3", 1, false, 0.33333},
        {"2", "3", 2, false, 0.66667},
    };
    for (const tfall& f : faelle) {
        tverhaeltnis v = verhaeltnis_bilden(zahl_pruefen(f.a), zahl_pruefen(f.b), f.geaendert);
        EXPECT_EQ(v.zahlenfehler, f.zahlenfehler) << f.a << ':' << f.b;
        EXPECT_EQ(v.verhaeltnis, f.verhaeltnis) << f.a << ':' << f.b;
    }
    EXPECT_EQ(
        zahl_formatieren(*verhaeltnis_bilden(3.0, 2.0, 1).verhaeltnis, format_verhaeltnis, trenner_komma),
        "   1,50000");
    EXPECT_THROW(verhaeltnis_bilden(1.0, 0.0, 1), trechenfehler);
    EXPECT_THROW(verhaeltnis_bilden(1.0, 0.0, 2), trechenfehler);
}

// Every cell of a factor table as the window shows it.
std::vector<tliste> texte(const tfaktortabelle& t, ttrenner trenner = trenner_komma) {
    std::vector<tliste> zeilen(t.groesse(), tliste(t.groesse()));
    for (std::size_t r = 0; r < t.groesse(); ++r)
        for (std::size_t c = 0; c < t.groesse(); ++c)
            zeilen[r][c] = faktortabelle_zelle(t, r, c, trenner);
    return zeilen;
}

std::vector<tverbindung> verbindungen(const tliste& formeln,
                                      const std::vector<std::optional<double>>& massen) {
    std::vector<tverbindung> v(formeln.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i].formel = formeln[i];
        v[i].molmasse = massen[i];
    }
    return v;
}

std::vector<tkoeffizient> getippt(const tliste& ziffern) {
    std::vector<tkoeffizient> k;
    for (const std::string& z : ziffern)
        k.push_back(koeffizient_aus_ziffern(z));
    return k;
}

class Faktorentabelle : public ::testing::Test {
protected:
    tfaktorenuebersicht fuellen(const tliste& koeffizienten,
                                const std::vector<std::optional<double>>& massen = {2.0, 32.0, 18.0}) {
        tfaktorenuebersicht u;
        faktorenuebersicht_fuellen(u, verbindungen({"H2", "O2", "H2O"}, massen), getippt(koeffizienten),
                                   "2*H2 + O2 → 2*H2O");
        return u;
    }
};

TEST_F(Faktorentabelle, HoldsCompoundsAndAllFactors) {
    const tfaktorenuebersicht u = fuellen({"2", "1", "2"});
    EXPECT_EQ(u.gleichung, "2*H2 + O2 → 2*H2O");
    EXPECT_EQ(faktorenuebersicht_ueberschrift(u), "Reaktionsgleichung: 2*H2 + O2 → 2*H2O");
    EXPECT_EQ(verbindungstabelle_kopfzeile(), (tliste{"Verbindung", "Molmasse", "Anzahl"}));
    EXPECT_EQ(u.verbindungen,
              (std::vector<tfaktorverbindung>{{"H2", 2.0, 2}, {"O2", 32.0, 1}, {"H2O", 18.0, 2}}));
    const tfaktortabelle& t = u.faktortabelle;
    EXPECT_EQ(texte(t)[0], (tliste{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"}));
    EXPECT_EQ(faktortabelle_zelle(t, 3, 0, trenner_komma), "H2O");
    // (a_c * M_c) / (a_r * M_r): H2 -> H2O 36 / 4, O2 -> H2O 36 / 32, H2O -> O2 32 / 36.
    EXPECT_EQ(t.gezeigter_faktor(1, 3), 9.0);
    EXPECT_EQ(t.gezeigter_faktor(2, 3), 1.125);
    EXPECT_EQ(t.gezeigter_faktor(3, 2), 0.8889);
    EXPECT_EQ(faktortabelle_zelle(t, 3, 2, trenner_komma), "    0,8889");
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(t.gezeigter_faktor(i, i), 1.0);
    EXPECT_EQ(zellenfaktor(u.verbindungen[0], u.verbindungen[1]), 8.0);
    // The molar masses as the compounds table shows them: 4 decimals.
    tfaktorenuebersicht gerundet;
    faktorenuebersicht_fuellen(gerundet, verbindungen({"H2O"}, {18.01528}), getippt({"1"}), "H2O");
    EXPECT_EQ(gerundet.verbindungen[0].molmasse, 18.0153);
}

TEST_F(Faktorentabelle, UndefinedFactorsStayEmpty) {
    // A sought compound of molar mass 0 gets 0 in every row; a found one of mass 0 has no factor.
    tfaktorenuebersicht u = fuellen({"2", "1", "2"}, {2.0, 0.0, 18.0});
    for (std::size_t r = 1; r <= 3; ++r)
        EXPECT_EQ(u.faktortabelle.faktor(r, 2), 0.0);
    EXPECT_EQ(u.faktortabelle.faktor(2, 1), std::nullopt);
    EXPECT_EQ(u.faktortabelle.faktor(2, 3), std::nullopt);
    EXPECT_EQ(faktortabelle_zelle(u.faktortabelle, 2, 3, trenner_komma), "");
    // A coefficient 0 leaves its row and column without factors, except where M_c is 0.
    u = fuellen({"0", "1", "2"});
    EXPECT_EQ(u.faktortabelle.faktor(1, 1), std::nullopt);
    EXPECT_EQ(u.faktortabelle.faktor(1, 2), std::nullopt);
    EXPECT_EQ(u.faktortabelle.faktor(2, 1), std::nullopt);
    EXPECT_EQ(u.faktortabelle.gezeigter_faktor(2, 3), 1.125);
}

TEST_F(Faktorentabelle, CoefficientBeyond32BitsStopsTheFilling) {
    // The factor cells of the previous equation are emptied before the coefficients are read;
    // its compound names and the table's size stay when a coefficient fails.
    tfaktorenuebersicht u = fuellen({"2", "1", "2"});
    EXPECT_THROW(faktorenuebersicht_fuellen(u, verbindungen({"CO", "O2"}, {28.0, 32.0}),
                                            getippt({"1", "99999999999"}), "x"),
                 trechenfehler);
    EXPECT_EQ(faktorenuebersicht_ueberschrift(u), "Reaktionsgleichung: x");
    EXPECT_EQ(u.verbindungen, (std::vector<tfaktorverbindung>{{"CO", 28.0, 1}, {"O2", 32.0, std::nullopt}}));
    EXPECT_EQ(texte(u.faktortabelle), (std::vector<tliste>{{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"},
                                                           {"H2", "", "", ""},
                                                           {"O2", "", "", ""},
                                                           {"H2O", "", "", ""}}));
    // A table that was never filled has no caption in its corner; the first filling gives it one.
    tfaktorenuebersicht leer;
    EXPECT_EQ(texte(leer.faktortabelle), (std::vector<tliste>{{""}}));
    EXPECT_EQ(faktorenuebersicht_ueberschrift(leer), "");
    EXPECT_THROW(faktorenuebersicht_fuellen(leer, verbindungen({"H2"}, {2.0}), getippt({"99999999999"}), "x"),
                 trechenfehler);
    EXPECT_EQ(texte(leer.faktortabelle), (std::vector<tliste>{{"gefunden ↓ gesucht → "}}));
}

// What the table computes per cell agrees with zellenfaktor over the compounds table, row by
// row; the longest factor and the shown numbers agree with the texts of every cell. Masses and
// coefficients of both signs, zeros and magnitudes across the digit counts of a column.
TEST_F(Faktorentabelle, CellsOnDemandAgreeWithTheTexts) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 40; ++runde) {
        const std::size_t n = 1 + zufall() % 12;
        std::vector<tverbindung> stoffe(n);
        std::vector<tkoeffizient> koeffizienten;
        for (std::size_t i = 0; i < n; ++i) {
            stoffe[i].formel = "V" + std::to_string(i);
            const int art = static_cast<int>(zufall() % 6);
            const double masse =
                art == 0 ? 0.0
                         : std::ldexp(1.0 + zufall() % 1000 / 100.0, static_cast<int>(zufall() % 30) - 10);
            stoffe[i].molmasse = art == 1 ? -masse : masse;
            koeffizienten.push_back(koeffizient_aus_wert(static_cast<int>(zufall() % 9) - 2));
        }
        tfaktorenuebersicht u;
        faktorenuebersicht_fuellen(u, stoffe, koeffizienten, "zufall");
        const auto trenner = static_cast<ttrenner>(runde % 2);
        const tfaktortabelle& t = u.faktortabelle;
        ASSERT_EQ(t.groesse(), n + 1);
        const std::vector<tliste> zellen = texte(t, trenner);
        for (std::size_t r = 1; r <= n; ++r) {
            EXPECT_EQ(zellen[r][0], stoffe[r - 1].formel);
            for (std::size_t c = 1; c <= n; ++c) {
                EXPECT_EQ(zellen[r][c],
                          zahl_oder_leer(zellenfaktor(u.verbindungen[r - 1], u.verbindungen[c - 1]),
                                         format_faktor, trenner));
                EXPECT_EQ(t.gezeigter_faktor(r, c),
                          zellen[r][c].empty() ? std::nullopt : zahl_pruefen(zellen[r][c]));
            }
        }
        for (std::size_t c = 1; c <= n; ++c) {
            std::size_t laengste = 0;
            for (std::size_t r = 1; r <= n; ++r)
                laengste = std::max(laengste, beschnitten(zellen[r][c]).size());
            EXPECT_EQ(laengster_faktor(t, c), laengste) << "Spalte " << c;
        }
    }
}

} // namespace
} // namespace molvena
