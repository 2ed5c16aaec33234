// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ausgabe.h"
#include "kern/darstellung.h"
#include "kern/eingabe.h"
#include "kern/formel.h"
#include "kern/gleichung.h"
#include "kern/ladung.h"
#include "kern/mengen.h"
#include "kern/oxidation.h"
#include "kern/umrechnung.h"
#include "tabelle_fixture.h"

namespace molvena {
namespace {

using tliste = std::vector<std::string>;
using tberechnet = std::vector<std::optional<std::int32_t>>;

// Same pattern as the Gleichung fixture: the small table with Cr at 52 and Mn at 55 added.
class Ladung : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tabelle_ = new telementtabelle(testhilfe::kleine_tabelle());
        tabelle_->eintrag(24).symbol = "Cr";
        tabelle_->eintrag(24).atomgewicht = 52.0;
        tabelle_->eintrag(25).symbol = "Mn";
        tabelle_->eintrag(25).atomgewicht = 55.0;
        tabelle_->index_erneuern();
    }
    static void TearDownTestSuite() { delete tabelle_; }

    // The element list is discarded; only mass, charge, message and the electron flag are checked.
    static tmolmasse molmasse(std::string_view formel) {
        telementauswahl_liste auswahl;
        return molmasse_berechnen(*tabelle_, formel, auswahl);
    }
    static tgleichungsauswertung auswerten(std::string_view text) {
        return gleichung_auswerten(*tabelle_, text);
    }

    static inline telementtabelle* tabelle_ = nullptr;
};

// Every notation of a charge gives the same ion; the mass is that of the atoms alone.
TEST_F(Ladung, ReadsEveryNotationOfACharge) {
    // One case: the formula, the mass of its atoms alone, the charge and whether the formula is
    // the electron.
    struct tfall {
        const char* formel;
        double masse;
        std::int32_t ladung;
        bool elektron;
    };
    // The charge follows a caret, with the number before or after the sign, or is written as
    // Unicode superscripts in either order; subscript digits count as plain digits. A missing
    // number means 1, a trailing blank is ignored, and charges up to 99 pass. MnO4^- weighs 55 +
    // 4*16 = 119 and [Co(NH3)6]^3+ weighs 59 + 6*17 = 161. The electron has mass 0 and charge -1.
    const tfall faelle[] = {
        {"Fe^3+", 56, 3, false},
        {"Fe^+3", 56, 3, false},
        {"Fe^2+ ", 56, 2, false},
        {"SO4^2-", 96, -2, false},
        {"MnO4^-", 119, -1, false},
        {"NH4^+", 18, 1, false},
        {"[Co(NH3)6]^3+", 161, 3, false},
        {"Cr2O7^12-", 216, -12, false},
        {"Fe^99+", 56, 99, false},
        {"Fe\u00b3\u207a", 56, 3, false},                       // Fe³⁺
        {"SO\u2084\u00b2\u207b", 96, -2, false},                // SO₄²⁻
        {"Fe\u207a\u00b3", 56, 3, false},                       // Fe⁺³
        {"Cr\u2082O\u2087\u00b9\u00b2\u207b", 216, -12, false}, // Cr₂O₇¹²⁻
        {"H\u2082O", 18, 0, false},                             // H₂O
        {"CuSO\u2084*5H\u2082O", 249.5, 0, false},              // subscripts in a hydrate
        {"e^-", 0, -1, true},
        {"e\u207b", 0, -1, true}, // e⁻
    };
    for (const tfall& f : faelle) {
        const tmolmasse m = molmasse(f.formel);
        EXPECT_EQ(m.fehler, "") << f.formel;
        EXPECT_DOUBLE_EQ(m.molmasse, f.masse) << f.formel;
        EXPECT_EQ(m.ladung, f.ladung) << f.formel;
        EXPECT_EQ(m.elektron, f.elektron) << f.formel;
    }
}

TEST_F(Ladung, RefusesBadChargesWithAMessage) {
    struct tfall {
        const char* formel;
        std::string_view meldung;
    };
    // The charge must end the formula and appear once. It needs a caret and a sign and must lie
    // between 1 and 99, and it is refused anywhere in a hydrate. The electron takes only "^-". A
    // refused formula has mass 0.
    const tfall faelle[] = {
        {"Fe^2+O", meldung_ladung_in_formel},
        {"Fe^3+^2+", meldung_ladung_in_formel},
        {"Fe^+3O", meldung_ladung_in_formel},
        {"Fe3+", meldung_ladung_ohne_dach},
        {"SO4 2-", meldung_ladung_ohne_dach},
        {"Fe-O", meldung_ladung_ohne_dach},
        {"Fe^", meldung_ladung_ohne_vorzeichen},
        {"Fe^3", meldung_ladung_ohne_vorzeichen},
        {"Fe^ 3+", meldung_ladung_ohne_vorzeichen},
        {"Fe^0+", meldung_ladung_bereich},
        {"Fe^-0", meldung_ladung_bereich},
        {"Fe^100+", meldung_ladung_bereich},
        {"Fe^99999999999999999999+", meldung_ladung_bereich},
        {"CuSO4*5H2O^2+", meldung_ladung_hydrat},
        {"CuSO4^2+*5H2O", meldung_ladung_hydrat},
        {"e^2-", meldung_elektron_ladung},
        {"e^+", meldung_elektron_ladung},
    };
    for (const tfall& f : faelle) {
        const tmolmasse m = molmasse(f.formel);
        EXPECT_EQ(m.fehler, f.meldung) << f.formel;
        EXPECT_EQ(m.molmasse, 0.0) << f.formel;
    }
}

TEST_F(Ladung, WritesChargesInOneNotation) {
    // In the normal form the number comes before the sign, a 1 is dropped, and superscripts and
    // subscripts become ASCII.
    EXPECT_EQ(formel_normalisieren("Fe^+3"), "Fe^3+");
    EXPECT_EQ(formel_normalisieren("Fe^1+"), "Fe^+");
    EXPECT_EQ(formel_normalisieren("SO\u2084\u00b2\u207b"), "SO4^2-");
    EXPECT_EQ(formel_normalisieren("e\u207b"), "e^-");
    EXPECT_EQ(formel_normalisieren("H2O"), "H2O");
    EXPECT_EQ(formel_normalisieren("Fe^2+O"), "Fe^2+O"); // left for the formula reader to refuse
}

// Charges in an equation are never separators; the charge row follows the elements.
TEST_F(Ladung, SplitsEquationsAroundCharges) {
    struct tfall {
        const char* eingabe;
        tliste formeln;
        tliste koeffizienten;
    };
    // A "+" right after a charge sign is a separator again, so "Fe^3++e^-" splits after "Fe^3+". A
    // leading number is split off as the coefficient in "2H^+". Every formula is stored in normal
    // form.
    const tfall faelle[] = {
        {"Fe^3+ + e^- = Fe^2+", {"Fe^3+", "e^-", "Fe^2+"}, {"1", "1", "1"}},
        {"Fe^3++e^-=Fe^2+", {"Fe^3+", "e^-", "Fe^2+"}, {"1", "1", "1"}},
        {"Fe^+3 + e^- \u2192 Fe^+2", {"Fe^3+", "e^-", "Fe^2+"}, {"1", "1", "1"}},
        {"Fe^+3+e^-=Fe^+2", {"Fe^3+", "e^-", "Fe^2+"}, {"1", "1", "1"}},
        {"Na^++Cl^-=NaCl", {"Na^+", "Cl^-", "NaCl"}, {"1", "1", "1"}},
        {"2H^++O^2-=H2O", {"H^+", "O^2-", "H2O"}, {"2", "1", "1"}},
        {"Fe\u00b3\u207a + e\u207b = Fe\u00b2\u207a", {"Fe^3+", "e^-", "Fe^2+"}, {"1", "1", "1"}},
        {"Cu^2+ + 2 e^- = Cu", {"Cu^2+", "e^-", "Cu"}, {"1", "2", "1"}},
        {"Cu^2+ + 2*e^- = Cu", {"Cu^2+", "e^-", "Cu"}, {"1", "2", "1"}},
        {"H^+ + OH^- = H2O", {"H^+", "OH^-", "H2O"}, {"1", "1", "1"}},
    };
    for (const tfall& f : faelle) {
        const tgleichungsauswertung e = auswerten(f.eingabe);
        ASSERT_EQ(e.stand, tauswertungsstand::vollstaendig) << f.eingabe;
        tliste formeln, koeffizienten;
        for (const tverbindung& v : e.verbindungen) {
            formeln.push_back(v.formel);
            koeffizienten.push_back(v.koeffizient.ziffern);
        }
        EXPECT_EQ(formeln, f.formeln) << f.eingabe;
        EXPECT_EQ(koeffizienten, f.koeffizienten) << f.eingabe;
        // The charge row comes after every element row.
        EXPECT_EQ(e.gleichungselemente.back(), ladung_zeilenname) << f.eingabe;
        EXPECT_TRUE(e.meldungen.empty()) << f.eingabe;
    }
    // The input line gets the charges in the program's notation.
    EXPECT_EQ(auswerten("Fe^+3 + e^- = Fe^+2").ausgangsgleichung, "Fe^3+ + e^- = Fe^2+");
    EXPECT_EQ(auswerten("Fe^1+ + Cl^1- = FeCl").ausgangsgleichung, "Fe^+ + Cl^- = FeCl");
    EXPECT_EQ(auswerten("Fe\u00b3\u207a + e\u207b = Fe\u00b2\u207a").ausgangsgleichung,
              "Fe^3+ + e^- = Fe^2+");
    // A charge out of range is left as typed.
    EXPECT_EQ(auswerten("Fe^0+ + e^- = Fe").ausgangsgleichung, "Fe^0+ + e^- = Fe");
    // formelladung gives the charge, or 0 when there is none or it is misplaced.
    EXPECT_EQ(formelladung("SO\u2084\u00b2\u207b"), -2);
    EXPECT_EQ(formelladung("H2O"), 0);
    EXPECT_EQ(formelladung("Fe^2+O"), 0);
    // Only separators count for the sign check.
    for (const char* text : {"Fe^3+ = Fe^2+", "Fe^2+ + e^-", "Fe^3+ + e^- =", "Fe^3+ + = Fe^2+"}) {
        // The "+" of a charge does not satisfy the sign check.
        const tgleichungsauswertung e = auswerten(text);
        EXPECT_EQ(e.stand, tauswertungsstand::abgelehnt) << text;
    }
}

TEST_F(Ladung, BalancesIonicAndRedoxEquations) {
    struct tfall {
        const char* eingabe;
        tberechnet berechnet;
    };
    // Each balance must keep charge too. For permanganate, the left side gives -1 + 5*2 + 8 = 17
    // and the right side gives 2 + 5*3 = 17.
    const tfall faelle[] = {
        // Permanganate and iron(II) in acid.
        {"MnO4^- + Fe^2+ + H^+ = Mn^2+ + Fe^3+ + H2O", {1, 5, 8, 1, 5, 4}},
        // Dichromate and iron(II).
        {"Cr2O7^2- + Fe^2+ + H^+ = Cr^3+ + Fe^3+ + H2O", {1, 6, 14, 2, 6, 7}},
        // Copper with nitrate in acid.
        {"Cu + NO3^- + H^+ = Cu^2+ + NO + H2O", {3, 2, 8, 3, 2, 4}},
        // Half-reactions with electrons on either side.
        {"MnO4^- + H^+ + e^- = Mn^2+ + H2O", {1, 8, 5, 1, 4}},
        {"Fe^2+ = Fe^3+ + e^-", {1, 1, 1}},
        {"Cr2O7^2- + H^+ + e^- = Cr^3+ + H2O", {1, 14, 6, 2, 7}},
        // Disproportionation of chlorine in base, cold and hot.
        {"Cl2 + OH^- = Cl^- + ClO^- + H2O", {1, 2, 1, 1, 1}},
        {"Cl2 + OH^- = Cl^- + ClO3^- + H2O", {3, 6, 5, 1, 3}},
        // Pasted from a document.
        {"MnO\u2084\u207b + Fe\u00b2\u207a + H\u207a \u2192 Mn\u00b2\u207a + Fe\u00b3\u207a + H\u2082O",
         {1, 5, 8, 1, 5, 4}},
    };
    for (const tfall& f : faelle) {
        const tgleichungsauswertung e = auswerten(f.eingabe);
        ASSERT_EQ(e.stand, tauswertungsstand::vollstaendig) << f.eingabe;
        EXPECT_EQ(e.berechnete_koeffizienten, f.berechnet) << f.eingabe;
        // Below 100 the computed coefficients are valid, and summen3 includes the charge row.
        EXPECT_LT(e.fehlercode(), 100) << f.eingabe;
        ASSERT_EQ(e.gleichungselemente.back(), ladung_zeilenname) << f.eingabe;
        for (std::int32_t s : e.summen3) {
            EXPECT_EQ(s, 0) << f.eingabe;
        }
    }
}

TEST_F(Ladung, ChargeRowChecksTheTypedCoefficients) {
    // Atoms balance, charges do not: the question, and the charge row is the faulty one.
    const tgleichungsauswertung falsch = auswerten("Fe^3+ + Cu = Fe^2+ + Cu^2+");
    // With all coefficients 1 the atoms balance, but the charges give 3 on the left and 4 on the
    // right; with 2, 1, 2, 1 each side gives 6. The corrected line writes "→" although "=" was
    // typed.
    EXPECT_EQ(falsch.fehlercode(), 10);
    EXPECT_EQ(falsch.berechnete_koeffizienten, (tberechnet{2, 1, 2, 1}));
    ASSERT_EQ(falsch.meldungen.size(), 1u);
    EXPECT_EQ(falsch.meldungen[0].art, tmeldungstyp::frage);
    EXPECT_EQ(falsch.korrigierte_gleichung, "2*Fe^3+ + Cu \u2192 2*Fe^2+ + Cu^2+");
    const tgleichungsauswertung richtig = auswerten("2 Fe^3+ + Cu = 2 Fe^2+ + Cu^2+");
    EXPECT_EQ(richtig.fehlercode(), 0);
    EXPECT_TRUE(richtig.meldungen.empty());
    // The charge row holds the charges, negated on the right as the element rows are.
    ASSERT_EQ(richtig.gleichungselemente, (tliste{"Fe", "Cu", "Ladung"}));
    const auto ladungszeile = richtig.matrix1.back();
    EXPECT_EQ(std::vector<std::int32_t>(ladungszeile.begin(), ladungszeile.end()),
              (std::vector<std::int32_t>{3, 0, -2, -2}));
}

TEST_F(Ladung, ChargesThatCannotBalanceGetTheVerdictOfElementsThatCannot) {
    // Every element balances only with all coefficients zero once the charge counts.
    const tgleichungsauswertung ion = auswerten("Fe^3+ + Cl^- = Fe^2+ + Cl^-");
    const tgleichungsauswertung element = auswerten("CO + C2O2 = CO2");
    // The ion gets what CO + C2O2 = CO2 gets: a code of at least 100 and the no-correction
    // message.
    EXPECT_GE(ion.fehlercode(), 100);
    ASSERT_EQ(ion.meldungen.size(), 1u);
    EXPECT_EQ(ion.meldungen[0].art, tmeldungstyp::frage_ok);
    EXPECT_EQ(ion.meldungen[0].text, meldung_keine_korrektur);
    EXPECT_EQ(element.meldungen[0].text, meldung_keine_korrektur);
}

TEST_F(Ladung, MolecularEquationsStayWithoutAChargeRow) {
    // Without any charge, no Ladung row is added.
    const tgleichungsauswertung e = auswerten("CH4 + O2 = CO2 + H2O");
    EXPECT_EQ(e.gleichungselemente, (tliste{"C", "H", "O"}));
}

TEST_F(Ladung, TheElectronHasNoFactors) {
    // The electron has no molar mass, so every factor in its row or column 2 is empty, while pairs
    // of other compounds keep their factors.
    const tgleichungsauswertung e = auswerten("Fe^3+ + e^- = Fe^2+");
    ASSERT_TRUE(e.faktorenuebersicht);
    const auto& tabelle = e.faktorenuebersicht->faktortabelle;
    EXPECT_EQ(e.verbindungen[1].molmasse, std::nullopt);
    EXPECT_EQ(e.faktorenuebersicht->verbindungen[1].molmasse, std::nullopt);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(tabelle.faktor(2, k), std::nullopt) << k;
        EXPECT_EQ(tabelle.faktor(k, 2), std::nullopt) << k;
    }
    EXPECT_NE(tabelle.faktor(1, 3), std::nullopt);
    EXPECT_EQ(zellenfaktor(e.faktorenuebersicht->verbindungen[0], e.faktorenuebersicht->verbindungen[1]),
              std::nullopt);
}

// Cu^2+ + 2 e^- -> Cu: the electron has no mass, but its amount in mol follows from the copper's.
TEST_F(Ladung, ConversionToTheElectronGivesOnlyItsAmountInMol) {
    // One case: the given and the sought compound, both units, and the expected amounts in mol as
    // shown with a decimal comma.
    struct tfall {
        const char* gefunden;
        const char* gesucht;
        tmengeneinheit einheit1;
        tmengeneinheit einheit2;
        const char* mol_gefunden;
        const char* mol_gesucht;
    };
    using enum tmengeneinheit;
    // With Cu at 63.5, 6.35 g is 0.100 mol, and at Cu : e = 1 : 2 the electron gets 0.200 mol.
    // 2.241383 L of Cl2 gives 0.10000 mol. When the electron is the given compound, nothing is
    // written.
    const tfall faelle[] = {
        {"Cu^2+", "e^-", gramm, gramm, "0,100", "0,200"},
        {"Cu^2+", "e\u207b", gramm, liter_gas, "0,100", "0,200"},
        {"Cl2", "e^-", liter_gas, gramm, "0,10000", "0,200"}, // 2,241383 L at normal conditions
        {"e^-", "Cu^2+", gramm, gramm, "", ""},
        {"e^-", "Cu^2+", liter_gas, gramm, "", ""},
    };
    // The compound as the factor panel holds it: the electron without a molar mass.
    const auto stoff = [](std::string formel) {
        // Cu formulas get 63.5 and Cl2 gets 71; anything else, here the electron, gets no mass.
        const std::optional<double> molmasse = formel.starts_with("Cu") ? std::optional(63.5)
                                               : formel == "Cl2"        ? std::optional(71.0)
                                                                        : std::nullopt;
        return tumrechnungsstoff{std::move(formel), molmasse};
    };
    for (const tfall& f : faelle) {
        tumrechnung_eingabe e;
        e.gefunden = stoff(f.gefunden);
        e.gesucht = stoff(f.gesucht);
        // The sought amount in mol is the given amount divided by this ratio: 0.100 / 0.5 = 0.200.
        e.verhaeltnis = std::string(f.gefunden).starts_with("e") ? 2.0 : 0.5;
        e.menge = f.einheit1 == gramm ? 6.35 : 2.241383;
        e.einheit1 = f.einheit1;
        e.einheit2 = f.einheit2;
        tumrechnung_ausgabe a;
        ASSERT_NO_THROW(mengen_umrechnen(e, a)) << f.gefunden << " " << f.gesucht;
        // A field as shown without its blanks; "?" where nothing was written.
        const auto ohne_blanks = [](const std::optional<tfeldwert>& feld) {
            // "?" marks a field never written and "" a field written without a value; the cases
            // expect "", so the fields exist but stay empty.
            if (!feld) return std::string("?");
            return feld->wert
                       ? std::string(beschnitten(zahl_formatieren(*feld->wert, feld->format, trenner_komma)))
                       : std::string();
        };
        EXPECT_TRUE(a.formeln);
        EXPECT_EQ(ohne_blanks(a.mol_gefunden), f.mol_gefunden) << f.gefunden << " " << f.gesucht;
        // The sought quantity in units stays empty in every case: the electron has no mass, and
        // nothing follows from the electron.
        EXPECT_EQ(ohne_blanks(a.menge_gesucht), "") << f.gefunden << " " << f.gesucht;
        EXPECT_EQ(ohne_blanks(a.mol_gesucht), f.mol_gesucht) << f.gefunden << " " << f.gesucht;
        EXPECT_TRUE(a.vollstaendig);
    }
}

// The quantities of Cu^2+ + 2 e^- -> Cu: the electron row stays empty, never a division by zero.
TEST_F(Ladung, QuantitiesLeaveTheElectronEmpty) {
    // The rows follow the compounds: 0 is Cu^2+, 1 the electron, 2 Cu.
    const tgleichungsauswertung e = auswerten("Cu^2+ + 2 e^- = Cu");
    ASSERT_TRUE(e.faktorenuebersicht);
    const tfaktorenuebersicht& faktoren = *e.faktorenuebersicht;
    const tmengenfeld leer;
    for (const tmengeneinheit einheit : {tmengeneinheit::gramm, tmengeneinheit::liter_gas}) {
        SCOPED_TRACE(einheitenname(einheit));
        tmengenrechnung z;
        mengentabelle_fuellen(z, faktoren, 0, 2, einheit, einheit, 6.35);
        // The electron row gets the same unit, so both the gram path and the gas-volume path reach
        // it.
        z.zeilen[1].einheit = einheit;
        ASSERT_NO_THROW(mengentabelle_berechnen(z, faktoren, {}));
        // The electron row's amount and factor stay empty, while the Cu row gets a value.
        EXPECT_EQ(z.zeilen[1].menge, leer);
        EXPECT_EQ(z.zeilen[1].faktor, std::nullopt);
        EXPECT_NE(z.zeilen[2].menge, leer);
        // The electron as the given compound: nothing follows from it.
        z.gefunden = 2;
        // After this recalculation, the other rows stay empty too.
        ASSERT_NO_THROW(mengentabelle_berechnen(z, faktoren, {}));
        EXPECT_EQ(z.zeilen[0].menge, leer);
        EXPECT_EQ(z.zeilen[2].menge, leer);
    }
}

// Pasted arrows: the "-" of a charge is no part of them.
TEST_F(Ladung, PastedArrowsLeaveChargesAlone) {
    struct tfall {
        const char* ein;
        const char* aus;
    };
    // "-->" and "->" become "→" and the surrounding blanks are kept. A dash right after "^" stays
    // the charge sign, and of "---" after a charge, one dash stays with the charge.
    const tfall faelle[] = {
        {"Cu^2+ + 2 e^- --> Cu", "Cu^2+ + 2 e^- \u2192 Cu"},
        {"Cu^2+ + 2e^-->Cu", "Cu^2+ + 2e^-\u2192Cu"},
        {"Fe^3+ + e^- -> Fe^2+", "Fe^3+ + e^- \u2192 Fe^2+"},
        {"Fe^3+ + e^-->Fe^2+", "Fe^3+ + e^-\u2192Fe^2+"},
        {"SO4^2-->S", "SO4^2-\u2192S"},
        {"SO4^2--->S", "SO4^2-\u2192S"},
    };
    for (const tfall& f : faelle)
        EXPECT_EQ(pfeil_normalisieren(f.ein), f.aus) << f.ein;
    // The converted line balances with code 0.
    const tgleichungsauswertung e = auswerten(pfeil_normalisieren("Cu^2+ + 2e^-->Cu"));
    EXPECT_EQ(e.fehlercode(), 0);
}

// The formula check takes the total charge from the formula and searches the atoms alone.
TEST_F(Ladung, FormulaCheckReadsTheTotalCharge) {
    // elementgruppen_lesen fills gefunden with S and O; the subscript ₄ gives O the count 4.
    tgefundene_elemente gefunden;
    const tanalyse sulfat = elementgruppen_lesen(*tabelle_, "SO\u2084\u00b2\u207b", gefunden);
    ASSERT_TRUE(sulfat.ok());
    EXPECT_EQ(sulfat.ladung, -2);
    ASSERT_EQ(gefunden.anzahl, 2);
    EXPECT_EQ(gefunden.liste[1].symbol, "O");
    EXPECT_EQ(gefunden.liste[1].anzahl, 4);
    // Exactly one combination fits the total -2: S +6 and O -2, since 6 + 4*(-2) = -2.
    const tpassende passende = passende_suchen(kombinationen_bilden(gefunden, {}), "-2");
    ASSERT_EQ(passende.anzahl(), 1u);
    EXPECT_EQ(passende.oxidationszahlen(1), (std::vector<std::int32_t>{6, -2}));

    // A formula without a charge gives nullopt, not 0 as formelladung does.
    EXPECT_EQ(elementgruppen_lesen(*tabelle_, "H2O", gefunden).ladung, std::nullopt);
    EXPECT_EQ(elementgruppen_lesen(*tabelle_, "Fe^2+O", gefunden).fehler, meldung_ladung_in_formel);
    // The electron alone is refused here.
    EXPECT_EQ(elementgruppen_lesen(*tabelle_, "e^-", gefunden).fehler, meldung_elektron_allein);
    EXPECT_EQ(gefunden.anzahl, 2); // refused formulas leave the groups alone
}

} // namespace
} // namespace molvena
