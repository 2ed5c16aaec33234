// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kern/darstellung.h"
#include "kern/formel.h"
#include "kern/zusammensetzung.h"
#include "tabelle_fixture.h"

namespace molvena {
namespace {

// Each test gets a fresh copy of the small test table in which entries 1 and 8 carry the weights
// 1.008 and 15.999; every expected number below is derived from these two weights.
class Zusammensetzung : public ::testing::Test {
protected:
    // The cells of a row as the table shows them: symbol, element, count, share, both factors.
    enum tspalte : std::size_t { anzahl = 2, anteil, element_zu_verbindung, verbindung_zu_element };
    // Formats a row with the comma as decimal mark, the form most expected texts use; the enum
    // above indexes the cells it returns.
    static std::vector<std::string> zellen(const tzusammensetzungszeile& zeile) {
        return zusammensetzung_zellen(zeile, trenner_komma);
    }

    Zusammensetzung() : tabelle(testhilfe::kleine_tabelle()) {
        tabelle.eintrag(1).atomgewicht = 1.008;
        tabelle.eintrag(8).atomgewicht = 15.999;
        // Refreshed after every weight edit, as the zero-weight case further down does again.
        tabelle.index_erneuern();
    }
    // Parses the formula into auswahl and fails the test, naming the formula, on any parse error;
    // the composition is then built from that list and the current table.
    tzusammensetzung berechnen(const char* formel) {
        EXPECT_EQ(molmasse_berechnen(tabelle, formel, auswahl).fehler, "") << formel;
        return zusammensetzung_berechnen(tabelle, auswahl);
    }
    telementtabelle tabelle;
    telementauswahl_liste auswahl;
};

TEST_F(Zusammensetzung, WaterRowsAsShown) {
    tzusammensetzung z = berechnen("H2O");
    // M = 2 · 1.008 + 15.999 = 18.015.
    EXPECT_DOUBLE_EQ(z.molmasse, 18.015);
    ASSERT_EQ(z.zeilen.size(), 2u);
    const tzusammensetzungszeile& h = z.zeilen[0];
    const tzusammensetzungszeile& o = z.zeilen[1];
    using tliste = std::vector<std::string>;
    // Counts are right-aligned in 10 characters, shares in 12 with three decimals, factors in 20
    // with five. H's share 2.016 / 18.015 = 11.1907 % shows as 11,191; its factors 18.015 / 2.016
    // = 8.93601 and 2.016 / 18.015 = 0.11191.
    EXPECT_EQ(zellen(h), (tliste{"H", "Wasserstoff", "         2", "      11,191", "             8,93601",
                                 "             0,11191"}));
    EXPECT_EQ(zellen(o), (tliste{"O", "Sauerstoff", "         1", "      88,809", "             1,12601",
                                 "             0,88809"}));
    // The numbers behind the texts.
    EXPECT_EQ(h.atome, 2);
    EXPECT_DOUBLE_EQ(*h.anteil_prozent, 2.016 / 18.015 * 100.0);
    EXPECT_DOUBLE_EQ(*h.faktor_element_zu_verbindung, 18.015 / 2.016);
    EXPECT_DOUBLE_EQ(*h.faktor_verbindung_zu_element, 2.016 / 18.015);

    // The same cells with a point as separator; only the decimal mark changes.
    EXPECT_EQ(zusammensetzung_zellen(o, trenner_punkt)[anteil], "      88.809");
    EXPECT_EQ(zusammensetzung_zellen(h, trenner_punkt)[element_zu_verbindung], "             8.93601");
}

TEST_F(Zusammensetzung, ElementsInOrderOfFirstAppearanceWithTotalCounts) {
    tzusammensetzung z = berechnen("CuSO4*5H2O");
    ASSERT_EQ(z.zeilen.size(), 4u);
    const char* symbole[] = {"Cu", "S", "O", "H"};
    // O counts 4 in the sulfate plus 5 from the water, and H counts 2 · 5. Each element gets one
    // row, at its first appearance.
    const std::int32_t atome[] = {1, 1, 9, 10};
    double summe = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(z.zeilen[i].symbol, symbole[i]);
        EXPECT_EQ(z.zeilen[i].atome, atome[i]);
        summe += *z.zeilen[i].faktor_verbindung_zu_element;
    }
    EXPECT_DOUBLE_EQ(z.molmasse, 63.5 + 32.0 + 9 * 15.999 + 10 * 1.008);
    // The compound-to-element factors are the mass shares as fractions, so they add up to 1 up to
    // rounding.
    EXPECT_NEAR(summe, 1.0, 1e-12);
}

TEST_F(Zusammensetzung, ZeroCountOrZeroMassNeverDivides) {
    // H0O: H has no mass, so only its element-to-compound factor is missing.
    tzusammensetzung z = berechnen("H0O");
    // A zero count gives H a mass of 0. M / 0 would divide by zero, so that factor is left empty,
    // while 0 / M = 0 still exists. O makes up all of M, hence its factor 1.
    ASSERT_EQ(z.zeilen.size(), 2u);
    EXPECT_EQ(zellen(z.zeilen[0])[anzahl], "         0");
    EXPECT_EQ(zellen(z.zeilen[0])[anteil], "       0,000");
    EXPECT_EQ(zellen(z.zeilen[0])[element_zu_verbindung], "");
    EXPECT_FALSE(z.zeilen[0].faktor_element_zu_verbindung);
    EXPECT_EQ(zellen(z.zeilen[0])[verbindung_zu_element], "             0,00000");
    EXPECT_EQ(zellen(z.zeilen[1])[element_zu_verbindung], "             1,00000");

    // H0: M is 0, so neither share nor factor exists.
    z = berechnen("H0");
    // With M = 0 every value divides by M, so all three cells stay empty and the optional share is
    // unset; the count still shows.
    ASSERT_EQ(z.zeilen.size(), 1u);
    EXPECT_EQ(z.molmasse, 0.0);
    EXPECT_EQ(zellen(z.zeilen[0])[anzahl], "         0");
    EXPECT_EQ(zellen(z.zeilen[0])[anteil], "");
    EXPECT_EQ(zellen(z.zeilen[0])[element_zu_verbindung], "");
    EXPECT_EQ(zellen(z.zeilen[0])[verbindung_zu_element], "");
    EXPECT_FALSE(z.zeilen[0].anteil_prozent);

    // An element whose weight was edited to 0 behaves like a count of 0.
    tabelle.eintrag(8).atomgewicht = 0.0;
    // Now M = 2.016, all of it from H. H's factor becomes 1, O's share becomes 0, and O's
    // element-to-compound factor is missing.
    tabelle.index_erneuern();
    z = berechnen("H2O");
    EXPECT_EQ(zellen(z.zeilen[0])[element_zu_verbindung], "             1,00000");
    EXPECT_EQ(zellen(z.zeilen[1])[anteil], "       0,000");
    EXPECT_EQ(zellen(z.zeilen[1])[element_zu_verbindung], "");
}

TEST_F(Zusammensetzung, EmptyListAndUnknownSymbol) {
    telementauswahl_liste leer;
    // An empty list gives no rows and M = 0.
    tzusammensetzung z = zusammensetzung_berechnen(tabelle, leer);
    EXPECT_TRUE(z.zeilen.empty());
    EXPECT_EQ(z.molmasse, 0.0);

    // A list that no longer matches the table (element removed after the calculation).
    telementauswahl_liste fremd;
    // A symbol missing from the table gets an empty element name and adds no mass, but its count
    // still shows. O then holds all of M, so its share is 100 %.
    fremd.eintrag[0] = {"Xx", 3, 0};
    fremd.eintrag[1] = {"O", 1, 0};
    fremd.anzahl = 2;
    z = zusammensetzung_berechnen(tabelle, fremd);
    ASSERT_EQ(z.zeilen.size(), 2u);
    EXPECT_EQ(z.zeilen[0].elementname, "");
    EXPECT_EQ(zellen(z.zeilen[0])[anzahl], "         3");
    EXPECT_EQ(zellen(z.zeilen[0])[element_zu_verbindung], "");
    EXPECT_EQ(zellen(z.zeilen[1])[anteil], "     100,000");
}

} // namespace
} // namespace molvena
