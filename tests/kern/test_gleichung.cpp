// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "kern/darstellung.h"
#include "kern/gleichung.h"
#include "tabelle_fixture.h"

namespace molvena {
namespace {

using tliste = std::vector<std::string>;
using tberechnet = std::vector<std::optional<std::int32_t>>;
// Marks a coefficient the solver found no value for.
constexpr std::nullopt_t keiner = std::nullopt;

// One element table serves the whole suite. It is created in SetUpTestSuite, reached by every test
// through auswerten and deleted in TearDownTestSuite.
class Gleichung : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tabelle_ = new telementtabelle(testhilfe::kleine_tabelle());
        // These elements are absent from the small table. Each gets twice its atomic number as
        // weight (Pb 164, for example), and index_erneuern runs only after all of them are set.
        const std::pair<int, const char*> weitere[] = {
            {24, "Cr"}, {25, "Mn"}, {53, "I"}, {56, "Ba"}, {82, "Pb"}};
        for (const auto& [nummer, symbol] : weitere) {
            tabelle_->eintrag(nummer).symbol = symbol;
            tabelle_->eintrag(nummer).atomgewicht = 2.0 * nummer;
        }
        tabelle_->index_erneuern();
    }
    static void TearDownTestSuite() { delete tabelle_; }

    // Every test evaluates against the patched table through this one call.
    static tgleichungsauswertung auswerten(std::string_view text) {
        return gleichung_auswerten(*tabelle_, text);
    }

    static tliste formeln(const tgleichungsauswertung& e) {
        tliste l;
        for (const auto& v : e.verbindungen)
            l.push_back(v.formel);
        return l;
    }
    // The coefficient digits exactly as typed, so "02" stays "02" and a missing coefficient reads
    // "1".
    static tliste koeffizienten(const tgleichungsauswertung& e) {
        tliste l;
        for (const auto& v : e.verbindungen)
            l.push_back(v.koeffizient.ziffern);
        return l;
    }
    // "+" for a compound left of the arrow, "-" for one right of it.
    static std::string seiten(const tgleichungsauswertung& e) {
        std::string s;
        for (const auto& v : e.verbindungen)
            s += v.seite == tseite::links ? '+' : '-';
        return s;
    }

    // Set in SetUpTestSuite and deleted in TearDownTestSuite; tests only read through it.
    static inline telementtabelle* tabelle_ = nullptr;
};

TEST_F(Gleichung, ReadsCompoundsCoefficientsAndSides) {
    // One case: the input, the cleaned input line, the formulas, the typed coefficient digits and
    // one side sign per compound.
    struct tfall {
        const char* eingabe;
        const char* bereinigt;
        tliste formeln;
        tliste koeffizienten;
        const char* seiten;
    };
    // A blank after a leading number becomes "*" ("2 H2" gives "2*H2"), so does a blank inside a
    // compound ("CuSO4 5H2O"), and trailing blanks go. A leading number becomes the coefficient,
    // except before a formula holding a "*": "2CuSO4*5H2O" keeps its 2 with coefficient 1, while
    // "2*CuSO4*5H2O" gets coefficient 2.
    const tfall faelle[] = {
        {"2 H2 + O2 → 2 H2O", "2*H2 + O2 → 2*H2O", {"H2", "O2", "H2O"}, {"2", "1", "2"}, "++-"},
        {"H2 + O2 = H2O", "H2 + O2 = H2O", {"H2", "O2", "H2O"}, {"1", "1", "1"}, "++-"},
        {"H2 + O2 → H2O   ", "H2 + O2 → H2O", {"H2", "O2", "H2O"}, {"1", "1", "1"}, "++-"},
        {"2H2O → 2H2 + O2", "2H2O → 2H2 + O2", {"H2O", "H2", "O2"}, {"2", "2", "1"}, "+--"},
        {"CuSO4 5H2O → CuSO4 + 5 H2O",
         "CuSO4*5H2O → CuSO4 + 5*H2O",
         {"CuSO4*5H2O", "CuSO4", "H2O"},
         {"1", "1", "5"},
         "+--"},
        {"2CuSO4*5H2O + H2 → Cu",
         "2CuSO4*5H2O + H2 → Cu",
         {"2CuSO4*5H2O", "H2", "Cu"},
         {"1", "1", "1"},
         "++-"},
        {"2*CuSO4*5H2O + H2 → Cu",
         "2*CuSO4*5H2O + H2 → Cu",
         {"CuSO4*5H2O", "H2", "Cu"},
         {"2", "1", "1"},
         "++-"},
        {"02 H2 + O2 → 2 H2O", "02*H2 + O2 → 2*H2O", {"H2", "O2", "H2O"}, {"02", "1", "2"}, "++-"},
        {"12CO2 + H2O → C + O2",
         "12CO2 + H2O → C + O2",
         {"CO2", "H2O", "C", "O2"},
         {"12", "1", "1", "1"},
         "++--"},
        {"2 (NH4)2SO4 + O2 → N2", "2*(NH4)2SO4 + O2 → N2", {"(NH4)2SO4", "O2", "N2"}, {"2", "1", "1"}, "++-"},
        // Every arrow switches to the right side.
        {"Na + Cl2 → NaCl → NaCl",
         "Na + Cl2 → NaCl → NaCl",
         {"Na", "Cl2", "NaCl", "NaCl"},
         {"1", "1", "1", "1"},
         "++--"},
        // "-" and ">" belong to the compound texts once an arrow is there.
        {"A->B + C → D", "A->B + C → D", {"A->B", "C", "D"}, {"1", "1", "1"}, "++-"},
        // Inside a compound too; a blank between a digit and "+", "=", "→" or a blank stays.
        {"H2 2 + O2  → H2O", "H2*2 + O2  → H2O", {"H2*2", "O2", "H2O"}, {"1", "1", "1"}, "++-"},
    };
    for (const tfall& f : faelle) {
        const tgleichungsauswertung e = auswerten(f.eingabe);
        EXPECT_EQ(e.ausgangsgleichung, f.bereinigt) << f.eingabe;
        EXPECT_EQ(formeln(e), f.formeln) << f.eingabe;
        EXPECT_EQ(koeffizienten(e), f.koeffizienten) << f.eingabe;
        EXPECT_EQ(seiten(e), f.seiten) << f.eingabe;
    }
}

TEST_F(Gleichung, RefusesMissingOrMisplacedSigns) {
    // Each text lacks a sign or has one in the wrong place. "O3 → O2" and "A → B → C" show that an
    // arrow without any "+" is refused too. A refused text gets exactly one error message and none
    // of the later results, and fehlercode stays 0.
    for (const char* text :
         {"H2 + O2 -> H2O", "O3 → O2", "H2 + O2 →", "H2 + O2 →   ", "H2 + O2 =", "H2 → O2 +", "", "   ",
          "A → B → C", "+H2 → H2O", "H2 ++ O2 → H2O", "H2 + → O2", "H2 + O2 → → H2O"}) {
        const tgleichungsauswertung e = auswerten(text);
        EXPECT_EQ(e.stand, tauswertungsstand::abgelehnt) << text;
        ASSERT_EQ(e.meldungen.size(), 1u) << text;
        EXPECT_EQ(e.meldungen[0].art, tmeldungstyp::fehler);
        EXPECT_EQ(e.meldungen[0].text, meldung_zeichen_fehlt);
        EXPECT_TRUE(e.verbindungen.empty()) << text;
        EXPECT_TRUE(e.matrix1.empty()) << text;
        EXPECT_FALSE(e.korrigierte_gleichung) << text;
        EXPECT_FALSE(e.faktorenuebersicht) << text;
        EXPECT_EQ(e.fehlercode(), 0) << text;
    }
    // Even a refused line is stored trimmed.
    EXPECT_EQ(auswerten("H2 + O2 →   ").ausgangsgleichung, "H2 + O2 →");
}

TEST_F(Gleichung, BuildsTheMatricesOfTheWorkedExample) {
    // Columns are compounds and rows are elements in first appearance, with right-side entries
    // negated: H gives 2, 0, -2 and O gives 0, 2, -1. summen1 adds each row without coefficients,
    // giving 0 and 1. Matrix 2 takes absolute values. Matrix 3 multiplies each column by its
    // computed coefficient 2, 1, 2: H gives 4, 0, -4 and O gives 0, 2, -2, and both sum to 0.
    const tgleichungsauswertung e = auswerten("2 H2 + O2 → 2 H2O");
    EXPECT_EQ(e.stand, tauswertungsstand::vollstaendig);
    EXPECT_EQ(e.gleichungselemente, (tliste{"H", "O"}));
    EXPECT_EQ(e.matrix1, (tganzzahlmatrix{{2, 0, -2}, {0, 2, -1}}));
    EXPECT_EQ(e.summen1, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(e.matrix2, (tganzzahlmatrix{{2, 0, 2}, {0, 2, 1}}));
    EXPECT_EQ(e.berechnete_koeffizienten, (tberechnet{2, 1, 2}));
    EXPECT_EQ(e.matrix3, (tganzzahlmatrix{{4, 0, -4}, {0, 2, -2}}));
    EXPECT_EQ(e.summen3, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(e.korrigierte_gleichung, "2*H2 + O2 → 2*H2O");
    EXPECT_EQ(e.fehlercode(), 0);
    EXPECT_FALSE(e.exakt_ausgeglichen);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_EQ(e.verbindungen[2].molmasse, 18.0);
    // Molar masses in the equation are written ten characters wide, with four decimals and a
    // point.
    EXPECT_EQ(zahl_formatieren(*e.verbindungen[2].molmasse, format_molmasse_gleichung, trenner_punkt),
              "   18.0000");
}

TEST_F(Gleichung, ElementRowsFollowFirstAppearanceAndLateRowsAreFilledWithZero) {
    // Four element rows in first appearance order: Na, O, H, Cl. The Cl row starts in the second
    // column, since HCl brings Cl.
    const tgleichungsauswertung e = auswerten("NaOH + HCl → NaCl + H2O");
    EXPECT_EQ(e.gleichungselemente, (tliste{"Na", "O", "H", "Cl"}));
    EXPECT_EQ(e.matrix1, (tganzzahlmatrix{{1, 0, -1, 0}, {1, 0, 0, -1}, {1, 1, 0, -2}, {0, 1, -1, 0}}));
    EXPECT_EQ(e.matrix2.back().back(), 0);
    // The Cl row is left out of the system but checked in Matrix 3.
    EXPECT_EQ(e.summen3, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(e.fehlercode(), 0);
    EXPECT_FALSE(e.exakt_ausgeglichen);
}

TEST_F(Gleichung, BalancesAndChecks) {
    // One case: the input, the computed coefficients (keiner where none was found), fehlercode,
    // the corrected line and whether the exact balance was used.
    struct tfall {
        const char* eingabe;
        tberechnet berechnet;
        std::int32_t code;
        const char* korrigiert;
        bool exakt;
    };
    // fehlercode is 0 when the typed coefficients balance, 10 when a correction is offered, 200
    // when the solver finds none, and 1000 or more when Matrix 3 does not sum to zero. Where the
    // solver fails after the first compound, the corrected line writes "*" without a number, as in
    // "CO + *C2O2 → *CO2".
    const tfall faelle[] = {
        {"2 H2 + O2 → 2 H2O", {2, 1, 2}, 0, "2*H2 + O2 → 2*H2O", false},
        {"H2 + O2 → H2O", {2, 1, 2}, 10, "2*H2 + O2 → 2*H2O", false},
        {"02 H2 + O2 → 2 H2O", {2, 1, 2}, 10, "2*H2 + O2 → 2*H2O", false},
        {"CH4 + O2 → CO2 + H2O", {1, 2, 1, 2}, 10, "CH4 + 2*O2 → CO2 + 2*H2O", false},
        {"NaOH + HCl → NaCl + H2O", {1, 1, 1, 1}, 0, "NaOH + HCl → NaCl + H2O", false},
        {"KMnO4 + HCl → KCl + MnCl2 + Cl2 + H2O",
         {2, 16, 2, 2, 5, 8},
         10,
         "2*KMnO4 + 16*HCl → 2*KCl + 2*MnCl2 + 5*Cl2 + 8*H2O",
         false},
        // A compound on the wrong side: absolute values, the H row does not sum to zero.
        {"H2O + H2 → O2", {2, 2, 1}, 1000, "2*H2O + 2*H2 → O2", false},
        // Proportional compounds: the solver fails and no single balance exists.
        {"CO + C2O2 → CO2", {1, keiner, keiner}, 200, "CO + *C2O2 → *CO2", false},
        {"C + O2 → CO + CO2", {1, keiner, keiner, keiner}, 200, "C + *O2 → *CO + *CO2", false},
        // More elements than compounds, or two proportional rows: the exact balance steps in.
        {"NaCl + AgNO3 → AgCl + NaNO3", {1, 1, 1, 1}, 0, "NaCl + AgNO3 → AgCl + NaNO3", true},
        {"BaCl2 + Na2SO4 → BaSO4 + 2 NaCl", {1, 1, 1, 2}, 0, "BaCl2 + Na2SO4 → BaSO4 + 2*NaCl", true},
        {"Pb(NO3)2 + KI → PbI2 + KNO3", {1, 2, 1, 2}, 10, "Pb(NO3)2 + 2*KI → PbI2 + 2*KNO3", true},
        {"2 KClO3 → 2 KCl + 3 O2", {2, 2, 3}, 0, "2*KClO3 → 2*KCl + 3*O2", true},
        // Atom counts near the 32-bit limit: the solver's rounding passed the fraction walk, and
        // "1,00000000000018" was offered; only whole coefficients are.
        {"HO556 O1111111052 5OFe6H2 + Cl → O1111111052 5OFe6H2 + ClHClClClClO455O2 + O",
         {1, 5, 1, 1, 99},
         10,
         "HO556*O1111111052*5OFe6H2 + 5*Cl → O1111111052*5OFe6H2 + ClHClClClClO455O2 + 99*O",
         true},
        // Coefficients beyond the reach of the fraction walk.
        {"[Cr(N2H4CO)6]4[Cr(CN)6]3 + KMnO4 + H2SO4 → K2Cr2O7 + MnSO4 + CO2 + KNO3 + K2SO4 + H2O",
         {10, 1176, 1399, 35, 1176, 420, 660, 223, 1879},
         10,
         "10*[Cr(N2H4CO)6]4[Cr(CN)6]3 + 1176*KMnO4 + 1399*H2SO4 → 35*K2Cr2O7 + 1176*MnSO4 + 420*CO2 + "
         "660*KNO3 + 223*K2SO4 + 1879*H2O",
         true},
    };
    for (const tfall& f : faelle) {
        const tgleichungsauswertung e = auswerten(f.eingabe);
        EXPECT_EQ(e.stand, tauswertungsstand::vollstaendig) << f.eingabe;
        EXPECT_EQ(e.berechnete_koeffizienten, f.berechnet) << f.eingabe;
        EXPECT_EQ(e.fehlercode(), f.code) << f.eingabe;
        EXPECT_EQ(e.korrigierte_gleichung, f.korrigiert) << f.eingabe;
        EXPECT_EQ(e.exakt_ausgeglichen, f.exakt) << f.eingabe;
        // Matrix 3 verifies every element row, and a balance that was found sums to zero.
        ASSERT_EQ(e.summen3.size(), e.gleichungselemente.size()) << f.eingabe;
        // Codes 200 and 1000 come with sums that need not be zero, so only codes below 100 are
        // checked here.
        if (f.code < 100) {
            for (std::int32_t s : e.summen3)
                EXPECT_EQ(s, 0) << f.eingabe;
        }
        // The box of the code.
        if (f.code == 0) {
            EXPECT_TRUE(e.meldungen.empty()) << f.eingabe;
        } else {
            ASSERT_EQ(e.meldungen.size(), 1u) << f.eingabe;
            const tmeldung& m = e.meldungen[0];
            // Code 10 asks whether to take the correction: Yes takes it, No does nothing.
            if (f.code == 10) {
                EXPECT_EQ(m.art, tmeldungstyp::frage);
                EXPECT_EQ(m.text, meldung_korrektur_frage);
                EXPECT_EQ(m.bei_ja, tfolge::korrektur_uebernehmen);
                EXPECT_EQ(m.bei_nein, tfolge::nichts);
            } else {
                // Every other nonzero code only informs that no correction can be offered.
                EXPECT_EQ(m.art, tmeldungstyp::frage_ok);
                EXPECT_EQ(m.text, meldung_keine_korrektur);
            }
        }
    }
}

TEST_F(Gleichung, SumsOfMatrix3NameTheLastFaultyRow) {
    // H2O + H2 → O2 with the solution 2, 2, 1: H sums to 8, O to 0.
    const tgleichungsauswertung e = auswerten("H2O + H2 → O2");
    // Matrix 3 applies 2, 2, 1: the H row is 2*2, 2*2, 0 and the O row is 1*2, 0, -2*1. fehlercode
    // is 1000 plus the index of the faulty row.
    EXPECT_EQ(e.matrix3, (tganzzahlmatrix{{4, 4, 0}, {2, 0, -2}}));
    EXPECT_EQ(e.summen3, (std::vector<std::int32_t>{8, 0}));
    EXPECT_EQ(e.pruefung, (tpruefung{tpruefergebnis::summe_ungleich_null, 0}));
    EXPECT_EQ(e.fehlercode(), 1000);
    // The H row of H2O + O2 → H2 with 2, 1, 2 sums to 0, the O row to 4: the code names row 1.
    const tgleichungsauswertung o = auswerten("H2O + O2 → H2");
    EXPECT_EQ(o.summen3, (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(o.fehlercode(), 1001);
}

TEST_F(Gleichung, SetsTheRatioOfTheFirstTwoCompounds) {
    // The ratio is the first typed coefficient over the second: 3 / 2 = 1.5.
    const tgleichungsauswertung e = auswerten("3 H2 + 2 O2 → H2O");
    EXPECT_EQ(e.verhaeltnis_gefunden, koeffizient_aus_ziffern("3"));
    EXPECT_EQ(e.verhaeltnis_gesucht, koeffizient_aus_ziffern("2"));
    EXPECT_EQ(e.verhaeltnis, 1.5);
    // The ratio as its field shows it, and the typed digits as the amount boxes show them.
    EXPECT_EQ(auswerten("1 H2 + 3 O2 → H2O").verhaeltnis, 0.33333);
    EXPECT_EQ(auswerten("02 H2 + O2 → H2O").verhaeltnis_gefunden->ziffern, "02");
}

TEST_F(Gleichung, ZeroAmountOfTheSecondCompoundEndsTheEvaluation) {
    // A typed 0 for the second compound leaves the ratio undefined, so the evaluation stops there
    // with code 200.
    const tgleichungsauswertung e = auswerten("H2 + 0*O2 → H2O");
    EXPECT_EQ(e.stand, tauswertungsstand::abgebrochen);
    EXPECT_FALSE(e.abbruch.empty());
    EXPECT_EQ(e.fehlercode(), 200);
    EXPECT_EQ(e.verhaeltnis_gesucht, koeffizient_aus_ziffern("0"));
    EXPECT_FALSE(e.verhaeltnis);
    // What came before the ratio stays; what comes after it never ran.
    EXPECT_EQ(e.verbindungen.size(), 3u);
    EXPECT_EQ(e.matrix1.size(), 2u);
    EXPECT_TRUE(e.summen1.empty());
    EXPECT_FALSE(e.korrigierte_gleichung);
    EXPECT_FALSE(e.faktorenuebersicht);
    EXPECT_TRUE(e.meldungen.empty());
}

TEST_F(Gleichung, TypedCoefficientBeyond32BitsFailsOnlyWhereTheTableNeedsIt) {
    // After the question only the answer No fills the table with the typed coefficient.
    const tgleichungsauswertung e = auswerten("99999999999 H2 + O2 → H2O");
    // The evaluation completes, because a coefficient beyond 32 bits matters only to the factor
    // table. abbruch_bei_nein holds the stop that No would cause, while Yes replaces the
    // coefficient with the computed 2.
    EXPECT_EQ(e.stand, tauswertungsstand::vollstaendig);
    EXPECT_TRUE(e.abbruch.empty());
    EXPECT_FALSE(e.abbruch_bei_nein.empty());
    EXPECT_EQ(e.fehlercode(), 10);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].art, tmeldungstyp::frage);
    const tkorrektur k = korrektur_uebernehmen(e);
    EXPECT_TRUE(k.abbruch.empty());
    EXPECT_EQ(k.faktorenuebersicht.verbindungen[0].anzahl, 2);
    // Without a question the table is the last step: the error box comes first, then the end.
    const tgleichungsauswertung f = auswerten("99999999999 CO + C2O2 → CO2");
    // Here no question is asked, so the stop happens at once.
    EXPECT_EQ(f.stand, tauswertungsstand::abgebrochen);
    EXPECT_FALSE(f.abbruch.empty());
    EXPECT_TRUE(f.abbruch_bei_nein.empty());
    EXPECT_EQ(f.fehlercode(), 200);
    ASSERT_EQ(f.meldungen.size(), 1u);
    EXPECT_EQ(f.meldungen[0].art, tmeldungstyp::frage_ok);
    // Ordinary input sets no pending stop.
    EXPECT_TRUE(auswerten("H2 + O2 → H2O").abbruch_bei_nein.empty());
}

TEST_F(Gleichung, FormulaMessagesComeFirstAndTheReadingGoesOn) {
    // Each unknown element gets its own message in reading order, followed by the box of the code.
    // Xx counts as mass 0 and adds no element row, so the O row shows 0 under it. "H2O*Yy" keeps
    // the 18 of H2O.
    const tgleichungsauswertung e = auswerten("H2 + Xx → H2O*Yy");
    ASSERT_EQ(e.meldungen.size(), 3u);
    EXPECT_EQ(e.meldungen[0].text, "Xx bezeichnet kein gültiges Element!");
    EXPECT_EQ(e.meldungen[1].text, "Yy bezeichnet kein gültiges Element!");
    EXPECT_EQ(e.meldungen[2].art, tmeldungstyp::frage_ok);
    EXPECT_EQ(e.verbindungen[1].molmasse, 0.0);
    EXPECT_EQ(e.verbindungen[2].molmasse, 18.0);
    EXPECT_EQ(e.gleichungselemente, (tliste{"H", "O"}));
    EXPECT_EQ(e.matrix1, (tganzzahlmatrix{{2, 0, -2}, {0, 0, -1}}));
}

TEST_F(Gleichung, FactorOverviewUsesTheTypedCoefficientsAndTheInputLine) {
    // The overview uses the typed line and coefficients while the correction is only offered: H2
    // with mass 2.0 and count 1.
    const tgleichungsauswertung e = auswerten("H2 + O2 → H2O");
    ASSERT_TRUE(e.faktorenuebersicht);
    EXPECT_EQ(e.faktorenuebersicht->gleichung, "H2 + O2 → H2O");
    // In the factor table compounds are numbered from 1, so (1, 3) is H2 to H2O.
    EXPECT_EQ(e.faktorenuebersicht->verbindungen[0], (tfaktorverbindung{"H2", 2.0, 1}));
    // H2 -> H2O with 1 : 1.
    EXPECT_EQ(e.faktorenuebersicht->faktortabelle.gezeigter_faktor(1, 3), 9.0);
}

TEST_F(Gleichung, AcceptingTheCorrection) {
    // Accepting takes the computed coefficients and rebuilds the ratio as 2 / 1 = 2. It rewrites
    // the input line and builds the overview on it.
    const tgleichungsauswertung e = auswerten("H2 + O2 → H2O");
    ASSERT_EQ(e.fehlercode(), 10);
    const tkorrektur k = korrektur_uebernehmen(e);
    EXPECT_TRUE(k.abbruch.empty());
    EXPECT_EQ(k.koeffizienten, (std::vector<tkoeffizient>{koeffizient_aus_wert(2), koeffizient_aus_wert(1),
                                                          koeffizient_aus_wert(2)}));
    EXPECT_EQ(k.verhaeltnis_gefunden, koeffizient_aus_ziffern("2"));
    EXPECT_EQ(k.verhaeltnis_gesucht, koeffizient_aus_ziffern("1"));
    EXPECT_FALSE(k.verhaeltnis.zahlenfehler);
    EXPECT_EQ(k.verhaeltnis.verhaeltnis, 2.0);
    EXPECT_EQ(k.eingabezeile, "2*H2 + O2 → 2*H2O");
    EXPECT_EQ(k.faktorenuebersicht.gleichung, "2*H2 + O2 → 2*H2O");
    EXPECT_EQ(k.faktorenuebersicht.verbindungen[2].anzahl, 2);
    // H2 -> H2O with 2 : 2: 18 / 2; O2 -> H2O with 1 : 2: 2 * 18 / 32.
    EXPECT_EQ(k.faktorenuebersicht.faktortabelle.gezeigter_faktor(1, 3), 9.0);
    EXPECT_EQ(k.faktorenuebersicht.faktortabelle.gezeigter_faktor(2, 3), 1.125);
}

TEST_F(Gleichung, AnyInputEndsQuickly) {
    // Entries that would make the fraction walk or the 32-bit product run away.
    for (const char* text : {"H2 + O99999 → H2O", "H2 + O1999999999 → H2O7", "H3 + O7 → H2147483647O",
                             "H2147483647 + H2147483647 → H2", "H0 + O0 → H0O0", "2* + O2 → H2O",
                             "C12345H6789 + O2 → CO2 + H2O", "99999999999*H2 + O2 → H2O"}) {
        // Each text must finish with one of the known codes rather than be refused.
        const tgleichungsauswertung e = auswerten(text);
        EXPECT_NE(e.stand, tauswertungsstand::abgelehnt) << text;
        EXPECT_TRUE(e.fehlercode() == 0 || e.fehlercode() == 10 || e.fehlercode() == 200 ||
                    e.fehlercode() >= 1000)
            << text;
    }
    // 99999 O atoms on the left force 99999 for both H2 and H2O.
    EXPECT_EQ(auswerten("H2 + O99999 → H2O").berechnete_koeffizienten, (tberechnet{99999, 1, 99999}));
    // C: 4*12345 = 49380. H: 4*6789 = 27156 = 2*13578. O: 2*56169 = 112338 = 2*49380 + 13578.
    EXPECT_EQ(auswerten("C12345H6789 + O2 → CO2 + H2O").berechnete_koeffizienten,
              (tberechnet{4, 56169, 49380, 13578}));
}

TEST(GleichungDaten, BalancesWithTheShippedTable) {
    // Uses the full table from the data directory instead of the small fixture.
    telementtabelle tabelle;
    elementtabelle_laden(MOLVENA_DATEN "/elemente.dat", tabelle);
    const tgleichungsauswertung e = gleichung_auswerten(tabelle, "NaCl + AgNO3 → AgCl + NaNO3");
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_EQ(e.fehlercode(), 0);
    EXPECT_EQ(e.berechnete_koeffizienten, (tberechnet{1, 1, 1, 1}));
}

} // namespace
} // namespace molvena
