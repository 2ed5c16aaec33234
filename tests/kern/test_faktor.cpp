#include <gtest/gtest.h>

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
        std::optional<std::string> edit2;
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
        EXPECT_EQ(v.edit2, f.edit2) << f.a << ':' << f.b;
    }
    EXPECT_EQ(verhaeltnis_bilden("3", "2", 1, 1).edit2, "   1.50000");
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
    EXPECT_EQ(u.faktortabelle[0], (tliste{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"}));
    EXPECT_EQ(u.faktortabelle[3][0], "H2O");
    // (a_c * M_c) / (a_r * M_r): H2 -> H2O 36 / 4, O2 -> H2O 36 / 32, H2O -> O2 32 / 36.
    EXPECT_EQ(u.faktortabelle[1][3], "    9,0000");
    EXPECT_EQ(u.faktortabelle[2][3], "    1,1250");
    EXPECT_EQ(u.faktortabelle[3][2], "    0,8889");
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(u.faktortabelle[i][i], "    1,0000");
    EXPECT_EQ(faktor_zelle_berechnen(u, 1, 2, 1), "    8.0000");
}

TEST_F(Faktorentabelle, UndefinedFactorsStayEmpty) {
    // A sought compound of molar mass 0 gets 0 in every row; a found one of mass 0 has no factor.
    tfaktorenuebersicht u = fuellen({"2", "1", "2"}, {"    2.0000", "    0.0000", "   18.0000"});
    for (std::size_t r = 1; r <= 3; ++r)
        EXPECT_EQ(u.faktortabelle[r][2], "    0,0000");
    EXPECT_EQ(u.faktortabelle[2][1], "");
    EXPECT_EQ(u.faktortabelle[2][3], "");
    // A coefficient 0 leaves its row and column without factors, except where M_c is 0.
    u = fuellen({"0", "1", "2"});
    EXPECT_EQ(u.faktortabelle[1][1], "");
    EXPECT_EQ(u.faktortabelle[1][2], "");
    EXPECT_EQ(u.faktortabelle[2][1], "");
    EXPECT_EQ(u.faktortabelle[2][3], "    1,1250");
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
    EXPECT_EQ(u.faktortabelle, (std::vector<tliste>{{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"},
                                                    {"H2", "", "", ""},
                                                    {"O2", "", "", ""},
                                                    {"H2O", "", "", ""}}));
    // A table that was never filled gets its corner.
    tfaktorenuebersicht leer;
    EXPECT_THROW(faktorenuebersicht_fuellen(leer, {"H2"}, {"    2.0000"}, {"99999999999"}, "x", 0),
                 rechenfehler);
    EXPECT_EQ(leer.faktortabelle, (std::vector<tliste>{{"gefunden ↓ gesucht → "}}));
}

} // namespace
} // namespace molvena
