// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "kern/formel.h"
#include "kern/zusammensetzung.h"
#include "tabelle_fixture.h"

namespace molvena {
namespace {

class Zusammensetzung : public ::testing::Test {
protected:
    Zusammensetzung() : tabelle(testhilfe::kleine_tabelle()) {
        tabelle.eintrag(1).atomgewicht = 1.008;
        tabelle.eintrag(8).atomgewicht = 15.999;
        tabelle.index_erneuern();
    }
    tzusammensetzung berechnen(const char* formel, ttrenner trenner = 0) {
        EXPECT_EQ(molmasse_berechnen(tabelle, formel, auswahl).fehler, "") << formel;
        return zusammensetzung_berechnen(tabelle, auswahl, trenner);
    }
    telementtabelle tabelle;
    telementauswahl_liste auswahl;
};

TEST_F(Zusammensetzung, WaterRowsAsShown) {
    tzusammensetzung z = berechnen("H2O");
    EXPECT_DOUBLE_EQ(z.molmasse, 18.015);
    ASSERT_EQ(z.zeilen.size(), 2u);
    const tzusammensetzungszeile& h = z.zeilen[0];
    EXPECT_EQ(h.symbol, "H");
    EXPECT_EQ(h.elementname, "Wasserstoff");
    EXPECT_EQ(h.anzahl, "         2");
    EXPECT_EQ(h.anteil, "      11,191");
    EXPECT_EQ(h.element_zu_verbindung, "             8,93601");
    EXPECT_EQ(h.verbindung_zu_element, "             0,11191");
    const tzusammensetzungszeile& o = z.zeilen[1];
    EXPECT_EQ(o.symbol, "O");
    EXPECT_EQ(o.elementname, "Sauerstoff");
    EXPECT_EQ(o.anzahl, "         1");
    EXPECT_EQ(o.anteil, "      88,809");
    EXPECT_EQ(o.element_zu_verbindung, "             1,12601");
    EXPECT_EQ(o.verbindung_zu_element, "             0,88809");
    // The numbers behind the texts.
    EXPECT_EQ(h.atome, 2);
    EXPECT_DOUBLE_EQ(*h.anteil_prozent, 2.016 / 18.015 * 100.0);
    EXPECT_DOUBLE_EQ(*h.faktor_element_zu_verbindung, 18.015 / 2.016);
    EXPECT_DOUBLE_EQ(*h.faktor_verbindung_zu_element, 2.016 / 18.015);

    tzusammensetzung punkt = berechnen("H2O", 1);
    EXPECT_EQ(punkt.zeilen[1].anteil, "      88.809");
    EXPECT_EQ(punkt.zeilen[0].element_zu_verbindung, "             8.93601");
}

TEST_F(Zusammensetzung, ElementsInOrderOfFirstAppearanceWithTotalCounts) {
    tzusammensetzung z = berechnen("CuSO4*5H2O");
    ASSERT_EQ(z.zeilen.size(), 4u);
    const char* symbole[] = {"Cu", "S", "O", "H"};
    const std::int32_t atome[] = {1, 1, 9, 10};
    double summe = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(z.zeilen[i].symbol, symbole[i]);
        EXPECT_EQ(z.zeilen[i].atome, atome[i]);
        summe += *z.zeilen[i].faktor_verbindung_zu_element;
    }
    EXPECT_DOUBLE_EQ(z.molmasse, 63.5 + 32.0 + 9 * 15.999 + 10 * 1.008);
    EXPECT_NEAR(summe, 1.0, 1e-12);
}

TEST_F(Zusammensetzung, ZeroCountOrZeroMassNeverDivides) {
    // H0O: H has no mass, so only its element-to-compound factor is missing.
    tzusammensetzung z = berechnen("H0O");
    ASSERT_EQ(z.zeilen.size(), 2u);
    EXPECT_EQ(z.zeilen[0].anzahl, "         0");
    EXPECT_EQ(z.zeilen[0].anteil, "       0,000");
    EXPECT_EQ(z.zeilen[0].element_zu_verbindung, "");
    EXPECT_FALSE(z.zeilen[0].faktor_element_zu_verbindung);
    EXPECT_EQ(z.zeilen[0].verbindung_zu_element, "             0,00000");
    EXPECT_EQ(z.zeilen[1].element_zu_verbindung, "             1,00000");

    // H0: M is 0, so neither share nor factor exists.
    z = berechnen("H0");
    ASSERT_EQ(z.zeilen.size(), 1u);
    EXPECT_EQ(z.molmasse, 0.0);
    EXPECT_EQ(z.zeilen[0].anzahl, "         0");
    EXPECT_EQ(z.zeilen[0].anteil, "");
    EXPECT_EQ(z.zeilen[0].element_zu_verbindung, "");
    EXPECT_EQ(z.zeilen[0].verbindung_zu_element, "");
    EXPECT_FALSE(z.zeilen[0].anteil_prozent);

    // An element whose weight was edited to 0 behaves like a count of 0.
    tabelle.eintrag(8).atomgewicht = 0.0;
    tabelle.index_erneuern();
    z = berechnen("H2O");
    EXPECT_EQ(z.zeilen[0].element_zu_verbindung, "             1,00000");
    EXPECT_EQ(z.zeilen[1].anteil, "       0,000");
    EXPECT_EQ(z.zeilen[1].element_zu_verbindung, "");
}

TEST_F(Zusammensetzung, EmptyListAndUnknownSymbol) {
    telementauswahl_liste leer;
    tzusammensetzung z = zusammensetzung_berechnen(tabelle, leer, 0);
    EXPECT_TRUE(z.zeilen.empty());
    EXPECT_EQ(z.molmasse, 0.0);

    // A list that no longer matches the table (element removed after the calculation).
    telementauswahl_liste fremd;
    fremd.eintrag[0] = {"Xx", 3, 0};
    fremd.eintrag[1] = {"O", 1, 0};
    fremd.anzahl = 2;
    z = zusammensetzung_berechnen(tabelle, fremd, 0);
    ASSERT_EQ(z.zeilen.size(), 2u);
    EXPECT_EQ(z.zeilen[0].elementname, "");
    EXPECT_EQ(z.zeilen[0].anzahl, "         3");
    EXPECT_EQ(z.zeilen[0].element_zu_verbindung, "");
    EXPECT_EQ(z.zeilen[1].anteil, "     100,000");
}

} // namespace
} // namespace molvena
