#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kern/formel.h"
#include "tabelle_fixture.h"

using namespace molvena;

namespace {

struct tfall {
    const char* formel;
    double masse;
    std::vector<std::pair<std::string, int>> elemente; // symbol, anzahl in order
    std::string fehler;                                // expected message, empty for none
};

void PrintTo(const tfall& f, std::ostream* aus) {
    *aus << '"' << f.formel << '"';
}

std::string kein_element(const char* symbol) {
    return std::string(symbol) + std::string(meldung_kein_element);
}

class Formel : public ::testing::TestWithParam<tfall> {};

TEST_P(Formel, MasseElementeUndMeldung) {
    const tfall& f = GetParam();
    static const telementtabelle tabelle = testhilfe::kleine_tabelle();
    telementauswahl_liste auswahl;
    tmolmasse m = molmasse_berechnen(tabelle, f.formel, auswahl);
    EXPECT_DOUBLE_EQ(m.molmasse, f.masse);
    EXPECT_EQ(m.fehler, f.fehler);
    ASSERT_EQ(auswahl.anzahl, static_cast<int>(f.elemente.size()));
    for (std::size_t i = 0; i < f.elemente.size(); ++i) {
        EXPECT_EQ(auswahl.eintrag[i].symbol, f.elemente[i].first) << "Eintrag " << i;
        EXPECT_EQ(auswahl.eintrag[i].anzahl, f.elemente[i].second) << "Eintrag " << i;
    }
    for (std::size_t i = f.elemente.size(); i < auswahl.eintrag.size(); ++i) {
        EXPECT_TRUE(auswahl.eintrag[i].symbol.empty());
        EXPECT_EQ(auswahl.eintrag[i].anzahl, 0);
    }
}

const std::string zu_gross(meldung_zahl_zu_gross);

INSTANTIATE_TEST_SUITE_P(
    Faelle, Formel,
    ::testing::Values(
        tfall{"H2O", 18, {{"H", 2}, {"O", 1}}, ""}, tfall{"Ca(OH)2", 74, {{"Ca", 1}, {"O", 2}, {"H", 2}}, ""},
        tfall{"Fe2(SO4)3", 400, {{"Fe", 2}, {"S", 3}, {"O", 12}}, ""},
        tfall{"{[(CH3)2]N}2", 88, {{"C", 4}, {"H", 12}, {"N", 2}}, ""},
        tfall{"K4[Fe(CN)6]", 368, {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}, ""},
        tfall{"CuSO4*5H2O", 249.5, {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}, ""},
        tfall{"2H2O", 36, {{"H", 4}, {"O", 2}}, ""}, tfall{"2 H2O", 36, {{"H", 4}, {"O", 2}}, ""},
        tfall{" 2H2O", 0, {}, kein_element("2H")}, tfall{"H2 2O", 38, {{"H", 22}, {"O", 1}}, ""},
        tfall{"NaCl", 58.5, {{"Na", 1}, {"Cl", 1}}, ""}, tfall{"nacl", 0, {}, kein_element("nacl")},
        tfall{"CO", 28, {{"C", 1}, {"O", 1}}, ""}, tfall{"Co", 59, {{"Co", 1}}, ""},
        tfall{"SO4 2-", 0, {}, std::string(meldung_zeichen)},
        tfall{"H2O\u2192H2", 0, {}, std::string(meldung_zeichen)},
        tfall{"(OH", 0, {}, std::string(meldung_klammeranzahl)},
        tfall{"H)2(O", 0, {}, std::string(meldung_klammer_zu)}, tfall{"[(])", 0, {}, ""},
        tfall{"(OH)a", 0, {{"O", 0}, {"H", 0}}, kein_element("a")},
        tfall{"H2O*Xx", 18, {{"H", 2}, {"O", 1}}, kein_element("Xx")},
        tfall{"H2O*   ", 18, {{"H", 2}, {"O", 1}}, ""}, tfall{"H0", 0, {{"H", 0}}, ""},
        tfall{"H02", 2, {{"H", 2}}, ""}, tfall{"", 0, {}, ""}, tfall{"*H2**O*", 18, {{"H", 2}, {"O", 1}}, ""},
        tfall{"CuSO4*5", 159.5, {{"Cu", 1}, {"S", 1}, {"O", 4}}, kein_element("5")},
        tfall{"(2)", 0, {}, kein_element("2")}, tfall{"(OH)2x", 0, {{"O", 0}, {"H", 0}}, kein_element("x")},
        tfall{"2147483647H", 2147483647.0, {{"H", 2147483647}}, ""}, tfall{"H99999999999", 0, {}, zu_gross},
        tfall{"99999999999H", 0, {}, zu_gross}, tfall{"((((((((((H9)9)9)9)9)9)9)9)9)9)9", 0, {}, zu_gross},
        tfall{"H2147483647H1", 0, {{"H", 0}}, zu_gross},
        tfall{"H2147483647*H1", 2147483647.0, {{"H", 2147483647}}, zu_gross},
        tfall{"3H1000000000", 0, {{"H", 0}}, zu_gross},
        // A too large count is read after its symbol has been looked up.
        tfall{"Xx99999999999", 0, {}, kein_element("Xx")},
        tfall{"H2O*CH99999999999", 18, {{"H", 2}, {"O", 1}, {"C", 0}}, zu_gross}));

TEST(Formel, Anzahl1HaeltDenLetztenTeil) {
    telementtabelle tabelle = testhilfe::kleine_tabelle();
    telementauswahl_liste auswahl;
    molmasse_berechnen(tabelle, "CuSO4*5H2O", auswahl);
    std::vector<int> anzahl1;
    for (int i = 0; i < auswahl.anzahl; ++i)
        anzahl1.push_back(auswahl.eintrag[static_cast<std::size_t>(i)].anzahl1);
    EXPECT_EQ(anzahl1, (std::vector<int>{0, 0, 1, 2}));

    // A second evaluation starts from a clean list.
    molmasse_berechnen(tabelle, "Na", auswahl);
    EXPECT_EQ(auswahl.anzahl, 1);
    EXPECT_TRUE(auswahl.eintrag[1].symbol.empty());
    EXPECT_EQ(auswahl.eintrag[2].anzahl1, 0);
}

TEST(Formel, GruppenBleibenUngemischt) {
    tteil teil;
    teil_expandieren("5CH3COOH", teil);
    EXPECT_EQ(teil.multiplikator, 5);
    std::vector<std::pair<std::string, int>> gruppen;
    for (const auto& g : teil.gruppen)
        gruppen.emplace_back(g.symbol, g.anzahl);
    EXPECT_EQ(gruppen, (std::vector<std::pair<std::string, int>>{
                           {"C", 1}, {"H", 3}, {"C", 1}, {"O", 1}, {"O", 1}, {"H", 1}}));
    EXPECT_TRUE(teil.fehler.empty());

    teil_expandieren("K4[Fe(CN)6]", teil);
    ASSERT_EQ(teil.gruppen.size(), 4u);
    EXPECT_EQ(teil.gruppen[2].symbol, "C");
    EXPECT_EQ(teil.gruppen[2].anzahl, 6);
}

TEST(Formel, TeileAmStern) {
    auto teile = formel_teile("*a**b*");
    EXPECT_EQ(teile, (std::vector<std::string_view>{"", "a", "", "b", ""}));
    EXPECT_EQ(formel_teile(""), (std::vector<std::string_view>{""}));
}

} // namespace
