// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gemeinsam/mitgelieferte_tabelle.h"
#include "kern/darstellung.h"
#include "kern/gleichung.h"
#include "kern/umsatz.h"

namespace molvena {
namespace {

using enum tmengeneinheit;

// A compound as the factor overview holds it, with the amount typed for it.
tumsatzstoff stoff(std::string formel, std::int32_t koeffizient, std::optional<double> molmasse, tseite seite,
                   std::string menge = {}, tmengeneinheit einheit = gramm) {
    return {std::move(formel), koeffizient, molmasse, seite, zahleingabe(std::move(menge)), einheit};
}

// 2 H2 + O2 -> 2 H2O with the given amounts of hydrogen and oxygen.
tumsatzeingabe knallgas(std::string h2, std::string o2, tmengeneinheit einheit_o2 = gramm) {
    tumsatzeingabe e;
    e.stoffe = {stoff("H2", 2, 2.0159, tseite::links, std::move(h2)),
                stoff("O2", 1, 31.9988, tseite::links, std::move(o2), einheit_o2),
                stoff("H2O", 2, 18.0153, tseite::rechts)};
    return e;
}

// The cells of a row under umsatztabelle_kopfzeile, every figure with a comma.
std::vector<std::string> zellen(const tumsatzzeile& zeile) {
    return umsatz_zellen(zeile, einheitlich(trenner_komma));
}
enum tspalte : std::size_t {
    menge = umsatzspalte_menge,
    mol = umsatzspalte_mol,
    je_koeffizient,
    verbraucht,
    ueberschuss,
    theoretisch,
    hinweis
};

// A figure as the table writes it: 5 decimals, comma.
std::string text(const std::optional<double>& wert) {
    return wert ? zahl_text(*wert, format_menge.dezimalen, trenner_komma) : std::string();
}

// The expected figures of one row as the table shows them.
struct terwartet {
    std::string mol, je_koeffizient, verbraucht, ueberschuss, theoretisch;
    bool begrenzend = false;
};

void pruefen(const tumsatzergebnis& r, const std::vector<terwartet>& erwartet) {
    ASSERT_TRUE(r.gelungen()) << r.fehler;
    ASSERT_EQ(r.zeilen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(r.zeilen[i].formel);
        const std::vector<std::string> z = zellen(r.zeilen[i]);
        EXPECT_EQ(z[mol], erwartet[i].mol);
        EXPECT_EQ(z[je_koeffizient], erwartet[i].je_koeffizient);
        EXPECT_EQ(z[verbraucht], erwartet[i].verbraucht);
        EXPECT_EQ(z[ueberschuss], erwartet[i].ueberschuss);
        EXPECT_EQ(z[theoretisch], erwartet[i].theoretisch);
        EXPECT_EQ(r.zeilen[i].begrenzend, erwartet[i].begrenzend);
    }
}

// Hand computations: n = m / M; the extent ξ is the smallest n / ν; consumed ν ξ M; excess m - ν ξ M.
TEST(Umsatz, WasserstoffUndSauerstoff) {
    // 4 g H2: n = 4 / 2.0159 = 1.98423 mol, n / 2 = 0.99211; 40 g O2: 1.25005 mol. H2 runs out:
    // O2 consumed 0.99211 * 31.9988 = 31.74642 g, left 8.25358 g; water 2 * 0.99211 * 18.0153 =
    // 35.74642 g, and 4 g + 40 g = 35.74642 g + 8.25358 g.
    tumsatzeingabe e = knallgas("4", "40");
    e.ausbeute_stoff = 2;
    e.ausbeute_menge = zahleingabe("30");
    const tumsatzergebnis r = umsatz_berechnen(e);
    pruefen(r, {{"1,98423", "0,99211", "4,00000", "0,00000", "", true},
                {"1,25005", "1,25005", "31,74642", "8,25358", "", false},
                {"", "", "", "", "35,74642", false}});
    EXPECT_EQ(zellen(r.zeilen[0])[menge], "4,00000");
    EXPECT_EQ(text(r.zeilen[2].theoretisch_mol), "1,98423");
    // 30 g / 35.74642 g
    ASSERT_TRUE(r.ausbeute);
    EXPECT_EQ(ausbeute_text(*r.ausbeute, trenner_komma), "83,92");
    EXPECT_FALSE(r.ueber_100);
    EXPECT_EQ(r.ausbeute_fehler, "");
}

TEST(Umsatz, FaellungMitDreiAusgangsstoffen) {
    // MgCl2 + NH3 + Na2HPO4 -> MgNH4PO4 + 2 NaCl: 9.5211 g MgCl2 = 0.1 mol, 2 g NH3 = 0.11744 mol,
    // 12 g Na2HPO4 = 0.08453 mol, the smallest: ξ = 0.0845314. MgCl2 consumed 8.04834 g (left
    // 1.47276 g), NH3 1.43961 g (left 0.56039 g); MgNH4PO4 11.60743 g, NaCl 2 ξ 58.4428 = 9.88052 g.
    tumsatzeingabe e;
    e.stoffe = {stoff("MgCl2", 1, 95.211, tseite::links, "9,5211"),
                stoff("NH3", 1, 17.0305, tseite::links, "2"),
                stoff("Na2HPO4", 1, 141.9588, tseite::links, "12"),
                stoff("MgNH4PO4", 1, 137.3147, tseite::rechts), stoff("NaCl", 2, 58.4428, tseite::rechts)};
    pruefen(umsatz_berechnen(e), {{"0,10000", "0,10000", "8,04834", "1,47276", "", false},
                                  {"0,11744", "0,11744", "1,43961", "0,56039", "", false},
                                  {"0,08453", "0,08453", "12,00000", "0,00000", "", true},
                                  {"", "", "", "", "11,60743", false},
                                  {"", "", "", "", "9,88052", false}});
}

TEST(Umsatz, GasInLiternBeiEigenenBedingungen) {
    // 5 L O2 at 298.15 K and 1013.25 hPa: 5 * (1013.25 * 0.26957809 / 298.15) / 22.41383 = 0.20437 mol;
    // 1 g H2 = 0.49606 mol, n / 2 = 0.24803: oxygen runs out. H2 consumed 2 * 0.20437 * 2.0159 =
    // 0.82398 g, left 0.17602 g; water 7.36363 g, or as a gas at the same conditions exactly twice
    // the oxygen's volume.
    tumsatzeingabe e = knallgas("1", "5", liter_gas);
    e.bedingungen = {true, 298.15, ttemperatureinheit::kelvin, 1013.25, tdruckeinheit::hektopascal};
    pruefen(umsatz_berechnen(e), {{"0,49606", "0,24803", "0,82398", "0,17602", "", false},
                                  {"0,20437", "0,20437", "5,00000", "0,00000", "", true},
                                  {"", "", "", "", "7,36363", false}});
    e.stoffe[2].einheit = liter_gas;
    EXPECT_EQ(text(umsatz_berechnen(e).zeilen[2].theoretisch), "10,00000");
    // At normal conditions 22.41383 L are one mole, whatever the condition fields hold.
    e.bedingungen.benutzerdefiniert = false;
    e.stoffe[1].menge = zahleingabe("22,41383");
    EXPECT_EQ(text(umsatz_berechnen(e).zeilen[1].mol), "1,00000");
}

TEST(Umsatz, GleichstandMarkiertJedeBegrenzendeZeile) {
    // 4.0318 g H2 and 31.9988 g O2 are exactly 2 : 1; nothing is left, 36.0306 g water form.
    const tumsatzergebnis r = umsatz_berechnen(knallgas("4,0318", "31,9988"));
    pruefen(r, {{"2,00000", "1,00000", "4,03180", "0,00000", "", true},
                {"1,00000", "1,00000", "31,99880", "0,00000", "", true},
                {"", "", "", "", "36,03060", false}});
}

TEST(Umsatz, AusgangsstoffOhneMengeZeigtDenBedarf) {
    // Only 4 g H2 given: O2 counts as in excess and shows the 31.74642 g it needs.
    const tumsatzergebnis r = umsatz_berechnen(knallgas("4", ""));
    pruefen(r, {{"1,98423", "0,99211", "4,00000", "0,00000", "", true},
                {"", "", "31,74642", "", "", false},
                {"", "", "", "", "35,74642", false}});
    EXPECT_EQ(r.zeilen[1].menge, std::nullopt);
    EXPECT_EQ(zellen(r.zeilen[1])[menge], "");
}

TEST(Umsatz, AusbeuteUeber100ProzentBleibtMitHinweis) {
    tumsatzeingabe e = knallgas("4", "40");
    e.ausbeute_stoff = 2;
    // 40 g / 35.74642 g; in kg the same yield.
    for (const auto& [menge, einheit] : {std::pair{"40", gramm}, std::pair{"0,04", kilogramm}}) {
        e.ausbeute_menge = zahleingabe(menge);
        e.stoffe[2].einheit = einheit;
        const tumsatzergebnis r = umsatz_berechnen(e);
        ASSERT_TRUE(r.ausbeute);
        EXPECT_EQ(ausbeute_text(*r.ausbeute, trenner_komma), "111,90");
        EXPECT_TRUE(r.ueber_100);
    }
    // The separator applies to every figure.
    const tumsatzergebnis r = umsatz_berechnen(e);
    EXPECT_EQ(ausbeute_text(*r.ausbeute, trenner_punkt), "111.90");
    EXPECT_EQ(umsatz_zellen(r.zeilen[1], einheitlich(trenner_punkt))[ueberschuss], "8.25358");
}

TEST(Umsatz, FehlerhafteEingaben) {
    const auto fehler = [](tumsatzeingabe e) { return umsatz_berechnen(e).fehler; };
    EXPECT_EQ(fehler(knallgas("", " ")), meldung_keine_menge);
    EXPECT_EQ(fehler(knallgas("0", "")), "Die Menge von \"H2\" muss größer als null sein.");
    EXPECT_EQ(fehler(knallgas("4", "-1")), "Die Menge von \"O2\" muss größer als null sein.");
    EXPECT_EQ(fehler(knallgas("4g", "")), "Die Menge \"4g\" von \"H2\" ist keine gültige Zahl.");
    EXPECT_EQ(fehler(knallgas("1e999", "")), "Die Menge \"1e999\" von \"H2\" ist keine gültige Zahl.");

    tumsatzeingabe produkt = knallgas("4", "");
    produkt.stoffe[2].menge = zahleingabe("3");
    EXPECT_EQ(fehler(produkt), "\"H2O\" ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben.");

    tumsatzeingabe unausgeglichen = knallgas("4", "");
    unausgeglichen.stoffe[1].koeffizient = 0;
    EXPECT_EQ(fehler(unausgeglichen),
              "Die Gleichung ist nicht ausgeglichen: \"O2\" hat keinen positiven Koeffizienten.");

    // 0 K at user-defined conditions: the division fails with a message, not a crash.
    tumsatzeingabe kalt = knallgas("", "5", liter_gas);
    kalt.bedingungen = {true, 0, ttemperatureinheit::kelvin, 1013.25, tdruckeinheit::hektopascal};
    EXPECT_EQ(fehler(kalt), "Mit diesen Angaben lässt sich nicht rechnen: Gleitkommadivision durch Null.");

    // Huge amounts overflow into a message: 1e308 t, or the oxygen that 1e308 g H2 need.
    EXPECT_EQ(fehler(knallgas("", "1e308", tonne)),
              "Mit diesen Angaben lässt sich nicht rechnen: Gleitkommaüberlauf.");
    EXPECT_EQ(fehler(knallgas("1e308", "")),
              "Mit diesen Angaben lässt sich nicht rechnen: Gleitkommaüberlauf.");
}

TEST(Umsatz, FehlerhafteAusbeute) {
    tumsatzeingabe e = knallgas("4", "40");
    e.ausbeute_stoff = 2;
    for (const auto& [menge, meldung] :
         {std::pair{"0", "Die Menge von \"H2O\" muss größer als null sein."},
          std::pair{"x", "Die Menge \"x\" von \"H2O\" ist keine gültige Zahl."}}) {
        e.ausbeute_menge = zahleingabe(menge);
        const tumsatzergebnis r = umsatz_berechnen(e);
        EXPECT_TRUE(r.gelungen());
        EXPECT_EQ(r.ausbeute, std::nullopt);
        EXPECT_EQ(r.ausbeute_fehler, meldung);
        // The other figures stay.
        EXPECT_EQ(text(r.zeilen[2].theoretisch), "35,74642");
    }
    e.ausbeute_stoff = 0;
    e.ausbeute_menge = zahleingabe("1");
    EXPECT_EQ(umsatz_berechnen(e).ausbeute_fehler, "Die Ausbeute lässt sich nur für ein Produkt angeben.");
}

TEST(Umsatz, VerbindungOhneMolmasse) {
    // Cu^2+ + 2 e^- -> Cu: the electron has no molar mass (none in the factor overview, or 0);
    // its amount cannot be a mass.
    for (const std::optional<double> elektron : {std::optional<double>(), std::optional(0.0)}) {
        SCOPED_TRACE(elektron ? "0" : "keine");
        tumsatzeingabe e;
        e.stoffe = {stoff("Cu^2+", 1, 63.546, tseite::links, "6,3546"),
                    stoff("e^-", 2, elektron, tseite::links), stoff("Cu", 1, 63.546, tseite::rechts)};
        EXPECT_TRUE(menge_angebbar(e.stoffe[0]));
        EXPECT_FALSE(menge_angebbar(e.stoffe[1]));
        EXPECT_FALSE(menge_angebbar(e.stoffe[2]));
        for (const tmengeneinheit einheit : {gramm, liter_gas}) {
            SCOPED_TRACE(einheitenname(einheit));
            e.stoffe[1].einheit = einheit;
            tumsatzergebnis r = umsatz_berechnen(e);
            ASSERT_TRUE(r.gelungen()) << r.fehler;
            // Its need (0.1 mol Cu^2+ take 0.2 mol) shows in mol only, never as "0 g" or as a volume.
            EXPECT_EQ(zellen(r.zeilen[1])[mol], "0,20000");
            EXPECT_EQ(zellen(r.zeilen[1])[verbraucht], "");
            EXPECT_EQ(zellen(r.zeilen[2])[theoretisch], "6,35460");

            // An amount of it can be neither a mass nor a gas volume.
            e.stoffe[1].menge = zahleingabe("1");
            r = umsatz_berechnen(e);
            EXPECT_EQ(r.fehler,
                      "\"e^-\" hat keine molare Masse: Mengen dieser Verbindung lassen sich weder als "
                      "Masse noch als Gasvolumen angeben; ihre Stoffmenge steht in der Spalte "
                      "\"Stoffmenge in mol\".");
            e.stoffe[1].menge = zahleingabe("");
        }
    }
}

// Coefficients kept against the correction give no reaction: elements and charge must balance.
TEST(Umsatz, NurAusgeglicheneGleichungen) {
    const telementtabelle& tabelle = testhilfe::mitgelieferte_tabelle();
    const auto stoffe = [](std::vector<std::pair<std::string, std::int32_t>> links,
                           std::vector<std::pair<std::string, std::int32_t>> rechts) {
        std::vector<tumsatzstoff> s;
        for (auto& [formel, koeffizient] : links)
            s.push_back(stoff(formel, koeffizient, 1.0, tseite::links));
        for (auto& [formel, koeffizient] : rechts)
            s.push_back(stoff(formel, koeffizient, 1.0, tseite::rechts));
        return s;
    };
    const struct {
        std::vector<tumsatzstoff> stoffe;
        bool ausgeglichen;
    } faelle[] = {
        {stoffe({{"H2", 2}, {"O2", 1}}, {{"H2O", 2}}), true},
        {stoffe({{"H2", 4}, {"O2", 2}}, {{"H2O", 4}}), true},
        {stoffe({{"H2", 1}, {"O2", 1}}, {{"H2O", 1}}), false},
        {stoffe({{"CuSO4*5H2O", 1}}, {{"CuSO4", 1}, {"H2O", 5}}), true},
        {stoffe({{"CuSO4*5H2O", 1}}, {{"CuSO4", 1}, {"H2O", 4}}), false},
        {stoffe({{"MnO4^-", 1}, {"Fe^2+", 5}, {"H^+", 8}}, {{"Mn^2+", 1}, {"Fe^3+", 5}, {"H2O", 4}}), true},
        // Atoms balance, the charge does not.
        {stoffe({{"Fe^3+", 1}, {"e^-", 2}}, {{"Fe^2+", 1}}), false},
        {stoffe({{"Fe^3+", 1}, {"e^-", 1}}, {{"Fe^2+", 1}}), true},
        // A formula the table cannot read, and coefficients whose products leave 64 bits.
        {stoffe({{"Xx2", 1}}, {{"Xx2", 1}}), false},
        {stoffe({{"C2147483647", 2147483647}, {"C2147483647", 2147483647}, {"C2147483647", 2147483647}},
                {{"C2147483647", 2147483647}, {"C2147483647", 2147483647}, {"C2147483647", 2147483647}}),
         false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.stoffe.front().formel + " ... " + fall.stoffe.back().formel);
        EXPECT_EQ(stoffe_ausgeglichen(tabelle, fall.stoffe), fall.ausgeglichen);
    }
}

TEST(Umsatz, UmrechnungInUndAusMolIstUmkehrbar) {
    // 25 °C, 1 bar
    const tgasbedingungen eigene{true, 25, ttemperatureinheit::celsius, 1, tdruckeinheit::bar};
    for (const tmengeneinheit einheit : alle_mengeneinheiten) {
        SCOPED_TRACE(einheitenname(einheit));
        const double mol = stoffmenge(2.5, einheit, 18.0153, normalfaktor(eigene));
        EXPECT_NEAR(menge_aus_stoffmenge(mol, einheit, 18.0153, normalfaktor(eigene)), 2.5, 1e-12);
    }
    EXPECT_DOUBLE_EQ(stoffmenge(18.0153, gramm, 18.0153, normalfaktor({})), 1.0);
    EXPECT_DOUBLE_EQ(stoffmenge(1, milliliter_gas, 18.0153, normalfaktor({})), 0.001 / molvolumen);
}

TEST(Umsatz, SeitenDerGleichung) {
    using enum tseite;
    EXPECT_EQ(seiten_lesen("2 H2 + O2 \u2192 2 H2O"), (std::vector<tseite>{links, links, rechts}));
    EXPECT_EQ(seiten_lesen("MgCl2 + NH3 + Na2HPO4 = MgNH4PO4 + 2 NaCl"),
              (std::vector<tseite>{links, links, links, rechts, rechts}));
    EXPECT_EQ(seiten_lesen("H2 + O2"), std::nullopt);
}

// The rows of the factor overview's compounds table with the sides of the equation.
TEST(Umsatz, StoffeAusDerFaktorenuebersicht) {
    tfaktorenuebersicht u;
    u.verbindungen = {{"Cu^2+", 63.546, 1}, {"e^-", std::nullopt, 2}, {"Cu", 63.546, std::nullopt}};
    using enum tseite;
    const auto stoffe = umsatzstoffe_bilden(u, {links, links, rechts});
    ASSERT_TRUE(stoffe);
    ASSERT_EQ(stoffe->size(), 3u);
    EXPECT_EQ((*stoffe)[0].formel, "Cu^2+");
    EXPECT_EQ((*stoffe)[0].molmasse, 63.546);
    EXPECT_EQ((*stoffe)[1].molmasse, std::nullopt);
    EXPECT_EQ((*stoffe)[1].koeffizient, 2);
    EXPECT_EQ((*stoffe)[2].koeffizient, 0); // a row without a coefficient
    EXPECT_EQ((*stoffe)[2].seite, rechts);
    for (const tumsatzstoff& s : *stoffe) {
        EXPECT_EQ(s.einheit, gramm);
        EXPECT_EQ(s.menge.text, "");
    }
    EXPECT_EQ(umsatzstoffe_bilden(u, {links, rechts}), std::nullopt);
}

// The note of a row: the limiting one, the others with an amount, those that only show their need.
TEST(Umsatz, HinweisDerZeile) {
    const struct {
        tseite seite;
        bool begrenzend;
        std::optional<double> menge, verbraucht;
        const char* hinweis;
    } faelle[] = {
        {tseite::links, true, 4.0, 4.0, "begrenzend"},
        {tseite::links, false, 40.0, 31.7, "Überschuss"},
        {tseite::links, false, std::nullopt, 31.7, "Überschuss (Bedarf)"},
        {tseite::links, false, std::nullopt, std::nullopt, ""},
        {tseite::rechts, false, std::nullopt, 5.0, ""},
    };
    for (const auto& f : faelle) {
        tumsatzzeile z;
        z.seite = f.seite;
        z.begrenzend = f.begrenzend;
        z.menge = f.menge;
        z.verbraucht = f.verbraucht;
        EXPECT_EQ(umsatz_hinweis(z), f.hinweis);
        EXPECT_EQ(zellen(z)[hinweis], f.hinweis);
    }
}

} // namespace
} // namespace molvena
