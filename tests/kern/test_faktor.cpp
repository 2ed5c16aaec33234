// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kern/faktor.h"
#include "kern/fehler.h"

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
    EXPECT_THROW(faktor(0.0, 18.0, 1.0), rechenfehler);
    EXPECT_THROW(faktor(2.0, 18.0, 0.0), rechenfehler);
}

TEST(Faktor, PanelTexts) {
    struct tfall {
        const char* m1;
        const char* m2;
        const char* r;
        ttrenner trenner;
        std::optional<std::string> anzeige;
    };
    const tfall faelle[] = {
        {"     2.01600", "    18.01500", "1", 0, "    8,9360"},
        {"     2.01600", "    18.01500", "   2,00000", 1, "    4.4680"},
        {"     2.01600", "    18.01500", "   1,50000", 1, "    5.9573"},
        {"     2.01600", "", "1", 0, std::nullopt},
        {"", "    18.01500", "1", 0, std::nullopt},
        {"     2.01600", "    0.00000", "1", 0, "    0,0000"},
        {"     2.01600", "x", "1", 0, "    0,0000"},
    };
    for (const tfall& f : faelle)
        EXPECT_EQ(faktor_berechnen(f.m1, f.m2, f.r, f.trenner), f.anzeige) << f.r;
    // An emptied ratio field reads as 0 and makes the division fail.
    EXPECT_THROW(faktor_berechnen("     2.01600", "    18.01500", "", 0), rechenfehler);
    EXPECT_THROW(faktor_berechnen("x", "    18.01500", "1", 0), rechenfehler);
}

TEST(Faktor, RatioRuleOfTheAmountBoxes) {
    struct tfall {
        const char* a;
        const char* b;
        int geaendert;
        bool zahlenfehler;
        std::optional<std::string> verhaeltnistext;
    };
    const tfall faelle[] = {
        {"1", "1", 1, false, "   1,00000"},   {"3", "2", 1, false, "   1,50000"},
        {"3", "2", 2, false, "   1,50000"},   {"  1", "  2", 1, false, "   0,50000"},
        {"1,5", "1", 1, false, "   1,50000"}, {"x", "2", 1, true, std::nullopt},
        {"", "2", 1, true, std::nullopt},     {"2", "x", 1, false, std::nullopt},
        {"2", "x", 2, true, std::nullopt},    {"x", "2", 2, false, std::nullopt},
        {"2 ", "1", 1, true, std::nullopt},
    };
    for (const tfall& f : faelle) {
        tverhaeltnis v = verhaeltnis_bilden(f.a, f.b, f.geaendert, 0);
        EXPECT_EQ(v.zahlenfehler, f.zahlenfehler) << f.a << ':' << f.b;
        EXPECT_EQ(v.verhaeltnistext, f.verhaeltnistext) << f.a << ':' << f.b;
    }
    EXPECT_EQ(verhaeltnis_bilden("3", "2", 1, 1).verhaeltnistext, "   1.50000");
    EXPECT_THROW(verhaeltnis_bilden("1", "0", 1, 0), rechenfehler);
    EXPECT_THROW(verhaeltnis_bilden("1", "0", 2, 0), rechenfehler);
}

class Faktorentabelle : public ::testing::Test {
protected:
    tfaktorenuebersicht fuellen(const tliste& koeffizienten,
                                const tliste& massen = {"    2.0000", "   32.0000", "   18.0000"}) {
        tfaktorenuebersicht u;
        faktorenuebersicht_fuellen(u, {"H2", "O2", "H2O"}, massen, koeffizienten, "2*H2 + O2 → 2*H2O", 0);
        return u;
    }
};

TEST_F(Faktorentabelle, HoldsCompoundsAndAllFactors) {
    const tfaktorenuebersicht u = fuellen({"2", "1", "2"});
    EXPECT_EQ(u.ueberschrift, "Reaktionsgleichung: 2*H2 + O2 → 2*H2O");
    EXPECT_EQ(u.verbindungstabelle, (std::vector<tliste>{{"Verbindung", "Molmasse", "Anzahl"},
                                                         {"H2", "    2.0000", "         2"},
                                                         {"O2", "   32.0000", "         1"},
                                                         {"H2O", "   18.0000", "         2"}}));
    EXPECT_EQ(u.faktortabelle.texte()[0], (tliste{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"}));
    EXPECT_EQ(u.faktortabelle.zelle(3, 0), "H2O");
    // (a_c * M_c) / (a_r * M_r): H2 -> H2O 36 / 4, O2 -> H2O 36 / 32, H2O -> O2 32 / 36.
    EXPECT_EQ(u.faktortabelle.zelle(1, 3), "    9,0000");
    EXPECT_EQ(u.faktortabelle.zelle(2, 3), "    1,1250");
    EXPECT_EQ(u.faktortabelle.zelle(3, 2), "    0,8889");
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(u.faktortabelle.zelle(i, i), "    1,0000");
    EXPECT_EQ(faktor_zelle_berechnen(u, 1, 2, 1), "    8.0000");
}

TEST_F(Faktorentabelle, UndefinedFactorsStayEmpty) {
    // A sought compound of molar mass 0 gets 0 in every row; a found one of mass 0 has no factor.
    tfaktorenuebersicht u = fuellen({"2", "1", "2"}, {"    2.0000", "    0.0000", "   18.0000"});
    for (std::size_t r = 1; r <= 3; ++r)
        EXPECT_EQ(u.faktortabelle.zelle(r, 2), "    0,0000");
    EXPECT_EQ(u.faktortabelle.zelle(2, 1), "");
    EXPECT_EQ(u.faktortabelle.zelle(2, 3), "");
    // A coefficient 0 leaves its row and column without factors, except where M_c is 0.
    u = fuellen({"0", "1", "2"});
    EXPECT_EQ(u.faktortabelle.zelle(1, 1), "");
    EXPECT_EQ(u.faktortabelle.zelle(1, 2), "");
    EXPECT_EQ(u.faktortabelle.zelle(2, 1), "");
    EXPECT_EQ(u.faktortabelle.zelle(2, 3), "    1,1250");
}

TEST_F(Faktorentabelle, CoefficientBeyond32BitsStopsTheFilling) {
    // The factor cells of the previous equation are emptied before the coefficients are read;
    // its compound names and the table's size stay when a coefficient fails.
    tfaktorenuebersicht u = fuellen({"2", "1", "2"});
    EXPECT_THROW(faktorenuebersicht_fuellen(u, {"CO", "O2"}, {"   28.0000", "   32.0000"},
                                            {"1", "99999999999"}, "x", 0),
                 rechenfehler);
    EXPECT_EQ(u.ueberschrift, "Reaktionsgleichung: x");
    EXPECT_EQ(u.verbindungstabelle, (std::vector<tliste>{{"Verbindung", "Molmasse", "Anzahl"},
                                                         {"CO", "   28.0000", "         1"},
                                                         {"O2", "   32.0000", ""}}));
    EXPECT_EQ(u.faktortabelle.texte(), (std::vector<tliste>{{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"},
                                                            {"H2", "", "", ""},
                                                            {"O2", "", "", ""},
                                                            {"H2O", "", "", ""}}));
    // A table that was never filled gets its corner.
    tfaktorenuebersicht leer;
    EXPECT_THROW(faktorenuebersicht_fuellen(leer, {"H2"}, {"    2.0000"}, {"99999999999"}, "x", 0),
                 rechenfehler);
    EXPECT_EQ(leer.faktortabelle.texte(), (std::vector<tliste>{{"gefunden ↓ gesucht → "}}));
}

// What the table computes per cell agrees with faktor_zelle_berechnen over the compounds table,
// row by row; the longest factor and the shown numbers agree with the texts of every cell. Masses
// and coefficients of both signs, zeros and magnitudes across the digit counts of a column.
TEST_F(Faktorentabelle, CellsOnDemandAgreeWithTheTexts) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 40; ++runde) {
        const std::size_t n = 1 + zufall() % 12;
        tliste formeln, massen, koeffizienten;
        for (std::size_t i = 0; i < n; ++i) {
            formeln.push_back("V" + std::to_string(i));
            const int art = static_cast<int>(zufall() % 6);
            const double masse =
                art == 0 ? 0.0
                         : std::ldexp(1.0 + zufall() % 1000 / 100.0, static_cast<int>(zufall() % 30) - 10);
            massen.push_back(zahl_anzeigen(art == 1 ? -masse : masse, 4, 1));
            koeffizienten.push_back(std::to_string(static_cast<int>(zufall() % 9) - 2));
        }
        tfaktorenuebersicht u;
        faktorenuebersicht_fuellen(u, formeln, massen, koeffizienten, "zufall",
                                   static_cast<ttrenner>(runde % 2));
        const tfaktortabelle& t = u.faktortabelle;
        ASSERT_EQ(t.groesse(), n + 1);
        std::vector<std::string> zeile;
        for (std::size_t r = 1; r <= n; ++r) {
            t.zeile(r, zeile);
            ASSERT_EQ(zeile.size(), n + 1);
            EXPECT_EQ(zeile[0], formeln[r - 1]);
            for (std::size_t c = 1; c <= n; ++c) {
                EXPECT_EQ(zeile[c], faktor_zelle_berechnen(u, r, c, static_cast<ttrenner>(runde % 2)));
                EXPECT_EQ(t.gezeigter_faktor(r, c), zeile[c].empty() ? std::nullopt : zahl_pruefen(zeile[c]));
            }
        }
        for (std::size_t c = 1; c <= n; ++c) {
            std::size_t laengste = 0;
            for (std::size_t r = 1; r <= n; ++r) {
                const std::string text = t.zelle(r, c);
                laengste =
                    std::max(laengste, text.size() - std::min(text.size(), text.find_first_not_of(' ')));
            }
            EXPECT_EQ(t.laengster_faktor(c), laengste) << "Spalte " << c;
        }
    }
}

} // namespace
} // namespace molvena
