// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "kern/formel.h"
#include "kern/oxidation.h"

namespace molvena {
namespace {

// Candidate lists chosen for the cases below; Xe has more than 16, Ne none.
telementtabelle oxitabelle() {
    // Each entry holds an atomic number, a symbol and its candidate oxidation numbers as
    // comma-separated text.
    static const struct {
        int nummer;
        const char* symbol;
        const char* liste;
    } vorgaben[] = {
        {1, "H", "-1,1"},
        {3, "Li", "1"},
        {6, "C", "-4,-3,-2,-1,1,2,3,4"},
        {7, "N", "-3,3,5"},
        {8, "O", "-2,-1,2"},
        {10, "Ne", ""},
        {11, "Na", "-1,1"},
        {16, "S", "-2,2,4,6"},
        {17, "Cl", "-1,1,5,7"},
        {19, "K", "1,2"},
        {26, "Fe", "2,3"},
        {27, "Co", "2,3"},
        {29, "Cu", "1,2"},
        {54, "Xe", "0,1,2,3,4,5,6,7,8,9,-1,-2,-3,-4,-5,-6,-7,-8"},
        {25, "Mn", "2,2,3"}, // a duplicate candidate counts twice
    };
    telementtabelle tabelle;
    for (const auto& v : vorgaben) {
        // Entries are addressed by atomic number. index_erneuern runs once, after all symbols are
        // set.
        tabelle.eintrag(v.nummer).symbol = v.symbol;
        tabelle.eintrag(v.nummer).oxidationszahlen = v.liste;
    }
    tabelle.index_erneuern();
    return tabelle;
}

// Each group is written as symbol plus count followed by a space, so the expected texts end in a
// space.
std::string gruppen_text(const tgefundene_elemente& g) {
    std::string text;
    for (const auto& e : g.liste)
        text += e.symbol + std::to_string(e.anzahl) + " ";
    return text;
}

TEST(Oxidation, GruppenUndFehler) {
    const telementtabelle tabelle = oxitabelle();
    struct tfall {
        const char* formel;
        const char* gruppen; // or the error message
    } faelle[] = {
        {"H2O", "H2 O1 "},
        {"CH3COOH", "C1 H3 C1 O1 O1 H1 "},
        {"CuSO4*5H2O", "Cu1 S1 O4 H10 O5 "},
        {"K4[Fe(CN)6]", "K4 Fe1 C6 N6 "},
        {"2H2O*H2O", "H4 O2 H2 O1 "},
        {"H2O**", "H2 O1 "}, // empty parts add nothing
        {"", ""},
        {"CuSO4*5", "5 bezeichnet kein g\u00fcltiges Element!"},
        {"co", "co bezeichnet kein g\u00fcltiges Element!"},
        {"H2O*Zz", "Zz bezeichnet kein g\u00fcltiges Element!"},
        {"H2(O", "Fehler in der Formel: ungleiche Anzahl von Klammer \"auf\" und \"zu\"."},
        {"H2O!", "Fehler in der Formel: ung\u00fcltiges Zeichen."},
        {")H2O(", "Klammerausdruck: fehlende abschlie\u00dfende Klammer!"},
        {"3C1000000000", "Fehler in der Formel: Zahl zu gro\u00df (h\u00f6chstens 2147483647 Atome)."},
    };
    for (const tfall& f : faelle) {
        tgefundene_elemente g;
        tanalyse a = elementgruppen_lesen(tabelle, f.formel, g);
        // A successful read is compared by its group text, a failed one by its error message.
        EXPECT_EQ(a.ok() ? gruppen_text(g) : a.fehler, f.gruppen) << f.formel;
        if (a.ok()) {
            // The group count has to agree with the length of the group list.
            EXPECT_EQ(g.anzahl, static_cast<std::int32_t>(g.liste.size()));
        }
    }
}

TEST(Oxidation, FehlerLaesstGruppenStehen) {
    const telementtabelle tabelle = oxitabelle();
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, "NaCl", g).ok());
    // A failed read leaves the groups of the previous successful read in place.
    EXPECT_FALSE(elementgruppen_lesen(tabelle, "H2O*Qq", g).ok());
    EXPECT_EQ(gruppen_text(g), "Na1 Cl1 ");

    std::string lang;
    for (int i = 0; i < 150; ++i)
        lang += "Li";
    // 150 groups are accepted. A 151st is refused with meldung_zu_viele_gruppen and the count
    // stays at 150.
    ASSERT_TRUE(elementgruppen_lesen(tabelle, lang, g).ok());
    EXPECT_EQ(g.anzahl, 150);
    tanalyse a = elementgruppen_lesen(tabelle, lang + "Li", g);
    EXPECT_EQ(a.fehler, meldung_zu_viele_gruppen);
    EXPECT_EQ(g.anzahl, 150);

    // 8^22 * 2^22 combinations do not fit into 64 bits.
    std::string gross;
    for (int i = 0; i < 22; ++i)
        gross += "CH";
    EXPECT_EQ(elementgruppen_lesen(tabelle, gross, g).fehler, meldung_zu_viele_kombinationen);
    // ... unless a group without candidates makes them 0.
    EXPECT_TRUE(elementgruppen_lesen(tabelle, gross + "Ne", g).ok());
    EXPECT_EQ(kombinationen_bilden(g, {}).anzahl(), 0u);
}

TEST(Oxidation, KandidatenUndElementtabelle) {
    const telementtabelle tabelle = oxitabelle();
    tgefundene_elemente g;
    tanalyse a = elementgruppen_lesen(tabelle, "XeO3Xe", g);
    ASSERT_TRUE(a.ok());
    ASSERT_EQ(g.anzahl, 3);
    // The 18 Xe candidates are cut to the first 16, ending at index 15 with -6, and the group is
    // marked as shortened.
    EXPECT_EQ(g.liste[0].oxi_anzahl, 16);
    EXPECT_TRUE(g.liste[0].gekuerzt);
    EXPECT_EQ(g.liste[0].oxizahlen[15], -6);
    EXPECT_EQ(g.liste[1].oxi_anzahl, 3);
    EXPECT_FALSE(g.liste[1].gekuerzt);
    // Xe occurs twice, but the note appears once.
    ASSERT_EQ(a.hinweise.size(), 1u); // once per symbol
    EXPECT_EQ(a.hinweise[0], "Xe: nur die ersten 16 Oxidationszahlen werden verwendet.");

    // Row 0 is the header and row r shows group r - 1. Column 1 is the count. Row 4 lies beyond
    // the three groups and gives an empty text.
    EXPECT_EQ(elementzelle(g, 0, 0), "Element");
    EXPECT_EQ(elementzelle(g, 0, 1), "\u03a3");
    EXPECT_EQ(elementzelle(g, 0, 2), "Oxidationszahlen");
    EXPECT_EQ(elementzelle(g, 2, 0), "O");
    EXPECT_EQ(elementzelle(g, 2, 1), "3");
    EXPECT_EQ(elementzelle(g, 2, 2), "-2,-1,2");
    // The candidate cell shows the full list from the table, including the candidates that were
    // cut.
    EXPECT_EQ(elementzelle(g, 1, 2), "0,1,2,3,4,5,6,7,8,9,-1,-2,-3,-4,-5,-6,-7,-8");
    EXPECT_EQ(elementzelle(g, 4, 0), "");
}

TEST(Oxidation, WasserZeileFuerZeile) {
    const telementtabelle tabelle = oxitabelle();
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, "H2O", g).ok());
    tkombinationen k = kombinationen_bilden(g, {});
    // H2O has 2 * 3 = 6 combinations and 7 rows with the header. There are 11 columns: one leading
    // column, four per group (symbol, OXZ, count, product), then the result and the rule cell. The
    // last group changes fastest.
    EXPECT_EQ(k.anzahl(), 6u);
    EXPECT_EQ(k.durchsucht(), 6u);
    EXPECT_EQ(k.zeilen(), 7u);
    ASSERT_EQ(k.spalten(), 11);
    const std::vector<std::vector<std::string>> soll = {
        {"", "", "OXZ", "\u03a3", "Produkt", "", "OXZ", "\u03a3", "Produkt", "Ergebnis", "Regelversto\u00df"},
        {"", "H", "-1", "2", "-2", "O", "-2", "1", "-2", "-4", "H"},
        {"", "H", "-1", "2", "-2", "O", "-1", "1", "-1", "-3", "H"},
        {"", "H", "-1", "2", "-2", "O", "2", "1", "2", "0", "H,O"},
        {"", "H", "1", "2", "2", "O", "-2", "1", "-2", "0", "OK"},
        {"", "H", "1", "2", "2", "O", "-1", "1", "-1", "1", "OK"},
        {"", "H", "1", "2", "2", "O", "2", "1", "2", "4", "O"},
    };
    for (std::uint64_t r = 0; r < soll.size(); ++r)
        for (int c = 0; c < k.spalten(); ++c)
            EXPECT_EQ(k.zelle(r, c), soll[r][static_cast<std::size_t>(c)]) << r << ',' << c;
    // Cells outside the table read as empty text instead of throwing.
    EXPECT_EQ(k.zelle(7, 1), "");
    EXPECT_EQ(k.zelle(1, 11), "");
    for (std::uint64_t zeile : {std::uint64_t{0}, std::uint64_t{7}}) {
        // Combination rows run from 1 to 6, so 0 and 7 are refused.
        EXPECT_THROW(k.kandidat(zeile, 0), std::out_of_range) << zeile;
        EXPECT_THROW(k.ergebnis(zeile), std::out_of_range) << zeile;
        EXPECT_THROW(k.regelverstoss(zeile), std::out_of_range) << zeile;
    }
    EXPECT_THROW(k.kandidat(1, 2), std::out_of_range);
    // Index 3 exceeds O's three candidates. {1, 2} gives 1 * 3 + 2 + 1 = 6.
    EXPECT_THROW(k.zeile_von({1, 3}), std::out_of_range);
    EXPECT_EQ(k.zeile_von({1, 2}), 6u);

    // Charge 0 matches only row 4. Row 3 also sums to 0 but breaks the H and O rules.
    tpassende p = passende_suchen(k, "0");
    EXPECT_EQ(p.anzahl(), 1u);
    EXPECT_EQ(p.urteil(), "ja");
    EXPECT_EQ(p.kombinationszeile(1), 4u);
    // The match view drops the leading column and the rule column, leaving 9.
    ASSERT_EQ(p.spalten(), 9);
    EXPECT_EQ(p.zeilen(), 2u);
    const std::vector<std::string> kopf{"",    "OXZ",    "\u03a3",  "Produkt", "",
                                        "OXZ", "\u03a3", "Produkt", "Ergebnis"};
    const std::vector<std::string> zeile{"H", "1", "2", "2", "O", "-2", "1", "-2", "0"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(p.zelle(0, c), kopf[static_cast<std::size_t>(c)]);
        EXPECT_EQ(p.zelle(1, c), zeile[static_cast<std::size_t>(c)]);
    }
    // Match 1 yields its oxidation numbers in group order.
    EXPECT_EQ(p.oxidationszahlen(1), (std::vector<std::int32_t>{1, -2}));
}

TEST(Oxidation, LadungRegelnUndUrteil) {
    const telementtabelle tabelle = oxitabelle();
    struct tfall {
        const char* formel;
        const char* ladung;
        tregeln regeln;
        std::uint64_t passend;
        const char* erste_verletzung; // rule cell of row 1
    } faelle[] = {
        {"H2O", "0", {}, 1, "H"},
        {"H2O", "02", {}, 0, "H"},
        {"H2O", "-0", {}, 0, "H"},
        {"H2O", "+1", {}, 0, "H"},
        {"H2O", " 1", {}, 0, "H"},
        {"H2O", "", {}, 0, "H"},
        {"H2O", "-", {}, 0, "H"},
        {"H2O", "1", {}, 1, "H"},
        {"H2O", "-4", {}, 0, "H"},
        {"H2O", "-4", {false, false, false}, 1, "OK"},
        {"H2O", "0", {false, false, false}, 2, "OK"},
        {"H2O", "0", {true, false, true}, 1, "H"},
        {"H2O", "0", {false, true, false}, 1, "OK"},
        {"HOH", "0", {}, 1, "H,H"},
        {"NaOH", "0", {}, 1, "Na,H"},
        {"NaOH", "0", {false, false, false}, 2, "OK"},
        {"Li2O", "0", {}, 1, "OK"},
        {"K2O", "0", {}, 1, "OK"},
        {"CH3COOH", "0", {}, 25, "H,H"},
        {"MnO", "0", {}, 2, "OK"}, // Mn 2 twice in the list
        {"NeO", "0", {}, 0, ""},   // no candidates for Ne
        {"", "0", {}, 1, "OK"},
        {"", "1", {}, 0, "OK"},
    };
    for (const tfall& f : faelle) {
        tgefundene_elemente g;
        ASSERT_TRUE(elementgruppen_lesen(tabelle, f.formel, g).ok()) << f.formel;
        tkombinationen k = kombinationen_bilden(g, f.regeln);
        tpassende p = passende_suchen(k, f.ladung);
        EXPECT_EQ(p.anzahl(), f.passend) << f.formel << " / " << f.ladung;
        EXPECT_EQ(p.urteil(), f.passend > 0 ? "ja" : "nein") << f.formel;
        // With no match there is still one empty row after the header.
        EXPECT_EQ(p.zeilen(), std::max<std::uint64_t>(f.passend, 1) + 1) << f.formel;
        EXPECT_EQ(k.zelle(1, k.spalten() - 1), f.erste_verletzung) << f.formel;
        // This runs only when nothing matched, and checks that the placeholder row is empty.
        for (int c = 0; f.passend == 0 && c < p.spalten(); ++c)
            EXPECT_EQ(p.zelle(1, c), "");
    }
}

TEST(Oxidation, RegelnJeSymbol) {
    const tregeln alle{}, ohne_alkali{true, true, false};
    for (const char* alkali : {"Li", "Na", "K", "Rb", "Cs", "Fr"}) {
        // The alkali rule requires +1 for these exact symbols. Other spellings and other metals
        // are not checked.
        EXPECT_FALSE(regel_verletzt(alkali, 1, alle)) << alkali;
        EXPECT_TRUE(regel_verletzt(alkali, 2, alle)) << alkali;
        EXPECT_FALSE(regel_verletzt(alkali, 2, ohne_alkali)) << alkali;
    }
    for (const char* andere : {"Be", "Ca", "Ag", "k", "NA"})
        EXPECT_FALSE(regel_verletzt(andere, 2, alle)) << andere;
    EXPECT_TRUE(regel_verletzt("H", -1, alle));
    // Each rule can be switched off on its own, so H at -1 passes when only the hydrogen rule is
    // off.
    EXPECT_FALSE(regel_verletzt("H", -1, {false, true, true}));
    EXPECT_FALSE(regel_verletzt("O", -1, alle));
    EXPECT_TRUE(regel_verletzt("O", 2, alle));
    EXPECT_FALSE(regel_verletzt("O", 2, {true, false, true}));
}

TEST(Oxidation, LeereListeUndKeineGruppen) {
    const telementtabelle tabelle = oxitabelle();
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, "NeO", g).ok());
    tkombinationen k = kombinationen_bilden(g, {});
    EXPECT_EQ(k.anzahl(), 0u);
    EXPECT_EQ(k.durchsucht(), 0u);
    // Without combinations only the header row remains.
    EXPECT_EQ(k.zeilen(), 1u);
    EXPECT_EQ(k.zelle(0, 2), "OXZ");
    EXPECT_EQ(k.zelle(1, 1), "");
    // Rows asked of the table all the same are refused, never divided by an empty list.
    EXPECT_THROW(k.kandidat(1, 0), std::out_of_range);
    EXPECT_THROW(k.oxidationszahl(1, 1), std::out_of_range);
    EXPECT_THROW(k.ergebnis(1), std::out_of_range);
    EXPECT_THROW(k.regelverstoss(1), std::out_of_range);
    EXPECT_THROW(k.zeile_von({0, 0}), std::out_of_range);

    ASSERT_TRUE(elementgruppen_lesen(tabelle, "", g).ok());
    k = kombinationen_bilden(g, {});
    // The empty formula has one combination with sum 0, which breaks no rule.
    EXPECT_EQ(k.anzahl(), 1u);     // one empty combination ...
    EXPECT_EQ(k.durchsucht(), 0u); // ... but the counter stays at 0
    EXPECT_EQ(k.spalten(), 3);
    EXPECT_EQ(k.zelle(0, 1), "Ergebnis");
    EXPECT_EQ(k.zelle(1, 1), "0");
    EXPECT_EQ(k.zelle(1, 2), "OK");
    tpassende p = passende_suchen(k, "0");
    EXPECT_EQ(p.spalten(), 1);
    EXPECT_EQ(p.zelle(0, 0), "Ergebnis");
    EXPECT_EQ(p.zelle(1, 0), "0");
}

// Only plain decimal text within std::int64_t is read. One past INT64_MAX gives nullopt.
TEST(Oxidation, LadungLesen) {
    const std::pair<const char*, std::optional<std::int64_t>> faelle[] = {
        {"0", 0},
        {"12", 12},
        {"-3", -3},
        {"02", std::nullopt},
        {"-0", std::nullopt},
        {"0x", std::nullopt},
        {"+1", std::nullopt},
        {"1 ", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(ladung_lesen(text), wert) << text;
}

// An independent enumeration: every combination in counter order with its sum and verdict.
struct tvoll {
    // The 1-based rows that match, then the sum and the rule cell for every row.
    std::vector<std::uint64_t> passende_zeilen;
    std::vector<std::int64_t> summen;
    std::vector<std::string> regeln;
};

tvoll aufzaehlen(const tgefundene_elemente& g, const tregeln& regeln, std::string_view ladung) {
    tvoll v;
    std::vector<int> idx(g.liste.size(), 0);
    // A group without candidates leaves no combination at all.
    for (const auto& e : g.liste)
        if (e.oxi_anzahl == 0) return v;
    for (std::uint64_t zeile = 1;; ++zeile) {
        std::int64_t summe = 0;
        std::string verstoss;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const auto& e = g.liste[i];
            int oxz = e.oxizahlen[static_cast<std::size_t>(idx[i])];
            summe += std::int64_t{oxz} * e.anzahl;
            // The rules written out: H must be +1, O must be -1 or -2, and Na, K and Li must be
            // +1. No other alkali metal occurs in oxitabelle.
            bool verletzt = (regeln.wasserstoff && e.symbol == "H" && oxz != 1) ||
                            (regeln.sauerstoff && e.symbol == "O" && oxz != -1 && oxz != -2) ||
                            (regeln.alkalimetalle &&
                             (e.symbol == "Na" || e.symbol == "K" || e.symbol == "Li") && oxz != 1);
            // Offending symbols are joined with commas in group order, so HOH gives "H,H".
            if (verletzt) verstoss += (verstoss.empty() ? "" : ",") + e.symbol;
        }
        if (verstoss.empty()) verstoss = "OK";
        v.summen.push_back(summe);
        v.regeln.push_back(verstoss);
        // The sum's decimal text is compared with the charge text, so only charges written in
        // plain decimal can match.
        if (std::to_string(summe) == ladung && verstoss == "OK") v.passende_zeilen.push_back(zeile);
        std::size_t i = idx.size();
        // Odometer step: the last index goes up and carries to the left on wrapping. Once every
        // index has wrapped, i is 0 and the enumeration ends. For H2O, (1, 2) goes to (0, 0) after
        // row 6. With no groups it ends after one empty row with sum 0.
        while (i > 0 && ++idx[i - 1] == g.liste[i - 1].oxi_anzahl)
            idx[--i] = 0;
        if (i == 0) return v;
    }
}

TEST(Oxidation, BedarfsrechnungGleichVollerAufzaehlung) {
    const telementtabelle tabelle = oxitabelle();
    const char* formeln[] = {"H2O",        "CH3COOH",   "CuSO4*5H2O", "NaClO4", "K4[Fe(CN)6]",
                             "NH4NO3",     "Fe2(SO4)3", "C2H5OH",     "MnO4",   "Na2S2O3*5H2O",
                             "CoCl2*6H2O", "HOOCCOOH",  "XeO3",       "SCN"};
    const tregeln regelsaetze[] = {{}, {false, false, false}, {true, false, false}, {false, true, true}};
    std::mt19937 zufall(7);
    for (const char* formel : formeln) {
        tgefundene_elemente g;
        ASSERT_TRUE(elementgruppen_lesen(tabelle, formel, g).ok()) << formel;
        for (const tregeln& regeln : regelsaetze) {
            tkombinationen k = kombinationen_bilden(g, regeln);
            for (const char* ladung : {"0", "-1", "2", "-3", "1"}) {
                tvoll v = aufzaehlen(g, regeln, ladung);
                ASSERT_EQ(k.anzahl(), v.summen.size()) << formel;
                tpassende p = passende_suchen(k, ladung);
                ASSERT_EQ(p.anzahl(), v.passende_zeilen.size()) << formel << " / " << ladung;
                for (std::uint64_t i = 0; i < v.passende_zeilen.size(); ++i)
                    ASSERT_EQ(p.kombinationszeile(i + 1), v.passende_zeilen[i])
                        << formel << " Treffer " << i + 1;
                // Rows of the all-combinations view against the enumeration.
                std::uniform_int_distribution<std::uint64_t> zeile(1, k.anzahl());
                for (int n = 0; n < 20; ++n) {
                    std::uint64_t r = zeile(zufall);
                    ASSERT_EQ(k.ergebnis(r), v.summen[r - 1]) << formel << " Zeile " << r;
                    ASSERT_EQ(k.regelverstoss(r), v.regeln[r - 1]) << formel << " Zeile " << r;
                }
            }
        }
    }
}

// The sums of groups `von` to `bis` - 1 with their numbers of allowed combinations, in a map.
std::map<std::int64_t, std::uint64_t> summen_von(const tgefundene_elemente& g, const tregeln& regeln,
                                                 std::size_t von, std::size_t bis) {
    // Starts with one way of making sum 0. Each group then adds every allowed candidate times its
    // count, so only rule-abiding combinations are counted.
    std::map<std::int64_t, std::uint64_t> summen{{0, 1}};
    for (std::size_t i = von; i < bis; ++i) {
        const auto& e = g.liste[i];
        std::map<std::int64_t, std::uint64_t> neu;
        for (const auto& [s, n] : summen)
            for (int k = 0; k < e.oxi_anzahl; ++k)
                if (!regel_verletzt(e.symbol, e.oxizahlen[static_cast<std::size_t>(k)], regeln))
                    neu[s + std::int64_t{e.oxizahlen[static_cast<std::size_t>(k)]} * e.anzahl] += n;
        summen.swap(neu);
    }
    return summen;
}

// Matches counted independently through a map of sums, for formulas far beyond enumeration.
std::uint64_t summen_zaehlen(const tgefundene_elemente& g, const tregeln& regeln, std::int64_t ziel) {
    // operator[] on the map gives 0 for a charge that no combination makes.
    return summen_von(g, regeln, 0, g.liste.size())[ziel];
}

TEST(Oxidation, GrosseFormelOhneAufzaehlung) {
    const telementtabelle tabelle = oxitabelle();
    // CH3, eight CH2 and CH3 make 10 carbon and 10 hydrogen groups, each with its own count.
    std::string dekan = "CH3";
    for (int i = 0; i < 8; ++i)
        dekan += "CH2";
    dekan += "CH3";
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, dekan, g).ok());
    ASSERT_EQ(g.anzahl, 20);
    for (const tregeln& regeln : {tregeln{}, tregeln{false, false, false}}) {
        tkombinationen k = kombinationen_bilden(g, regeln);
        EXPECT_EQ(k.anzahl(), std::uint64_t{1} << 40); // 8^10 * 2^10, exact
        tpassende p = passende_suchen(k, "0");
        EXPECT_EQ(p.anzahl(), summen_zaehlen(g, regeln, 0));
        ASSERT_GT(p.anzahl(), 1000u);
        // Matches come in the order of the all-combinations rows, and each is one.
        std::uint64_t vorher = 0;
        for (std::uint64_t i : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, p.anzahl() / 2,
                                p.anzahl() - 1, p.anzahl()}) {
            std::uint64_t r = p.kombinationszeile(i);
            EXPECT_GT(r, vorher);
            vorher = r;
            EXPECT_EQ(k.ergebnis(r), 0);
            EXPECT_EQ(k.regelverstoss(r), "OK");
            EXPECT_EQ(p.zelle(i, p.spalten() - 1), "0");
        }
        // Column 2 is the first group's candidate, and C's last candidate is 4.
        EXPECT_EQ(k.zelle(k.anzahl(), 2), "4"); // the last row: every group on its last candidate
        EXPECT_EQ(k.zelle(k.anzahl(), k.spalten() - 2), "62"); // 10 * 4 + 22 * 1
        EXPECT_THROW(p.kombinationszeile(p.anzahl() + 1), std::out_of_range);
    }
}

// Matches counted independently by meeting in the middle: the sums of the first and of the
// second half of the groups, paired to the charge.
std::uint64_t mitte_zaehlen(const tgefundene_elemente& g, const tregeln& regeln, std::int64_t ziel) {
    const std::size_t haelfte = g.liste.size() / 2;
    // The groups are split into two halves, and the sums of each half are counted separately.
    const auto vorn = summen_von(g, regeln, 0, haelfte),
               hinten = summen_von(g, regeln, haelfte, g.liste.size());
    std::uint64_t treffer = 0;
    for (const auto& [summe, n] : hinten)
        if (auto it = vorn.find(ziel - summe); it != vorn.end()) treffer += n * it->second;
    return treffer;
}

// Counts grow as powers of basis: kette("Xe", 3, 16, false) gives "Xe1Xe16Xe256". absteigend lists
// the largest first.
std::string kette(const char* symbol, int gruppen, std::int64_t basis, bool absteigend) {
    std::vector<std::string> teile;
    for (std::int64_t anzahl = 1; gruppen-- > 0; anzahl *= basis)
        teile.push_back(symbol + std::to_string(anzahl));
    if (absteigend) std::reverse(teile.begin(), teile.end());
    std::string f;
    for (const std::string& t : teile)
        f += t;
    return f;
}

// Up to 10^9 combinations are never refused, whatever the order of the groups: Xe has the 16
// candidates -6 to 9, so with counts 16^k every sum in the range is made in exactly one way
// (16^7 combinations), and the one row that matches is known digit by digit.
TEST(Oxidation, KeineAblehnungBisEineMilliarde) {
    const telementtabelle tabelle = oxitabelle();
    const tregeln ohne{false, false, false};
    for (bool absteigend : {false, true}) {
        // Seven Xe groups with counts 16^0 to 16^6 give 16^7 = 2^28 combinations.
        const std::string formel = kette("Xe", 7, 16, absteigend);
        tgefundene_elemente g;
        ASSERT_TRUE(elementgruppen_lesen(tabelle, formel, g).ok());
        tkombinationen k = kombinationen_bilden(g, ohne);
        ASSERT_EQ(k.anzahl(), std::uint64_t{1} << 28);
        // Candidate indexes of the list 0..9, -1..-6: 5 -> 5, -3 -> 12, 0 -> 0, 9 -> 9.
        const std::vector<std::pair<int, int>> ziffern = {{5, 5},   {-3, 12}, {0, 0},  {9, 9},
                                                          {-6, 15}, {1, 1},   {-1, 10}};
        std::int64_t ladung = 0, stelle = 1;
        std::vector<int> indizes(7);
        // The charge is built as seven base-16 digits between -6 and 9. In descending order the
        // groups are reversed, so the candidate indexes are as well.
        for (std::size_t i = 0; i < 7; ++i, stelle *= 16) {
            ladung += ziffern[i].first * stelle;
            indizes[absteigend ? 6 - i : i] = ziffern[i].second;
        }
        tpassende p = passende_suchen(k, std::to_string(ladung));
        EXPECT_TRUE(p.fehler().empty()) << formel;
        ASSERT_EQ(p.anzahl(), 1u) << formel;
        EXPECT_EQ(p.kombinationszeile(1), k.zeile_von(indizes)) << formel;
        EXPECT_EQ(k.ergebnis(p.kombinationszeile(1)), ladung);
        // -1e11 lies far below the smallest sum, -6 * (16^7 - 1) / 15, so nothing matches.
        EXPECT_EQ(passende_suchen(k, "-100000000000").anzahl(), 0u);
    }

    // Carbon and nitrogen with counts 10^k, smallest first, and small groups whose sums overlap:
    // 8^6 * 3^5 * 2 combinations, many sums made in several ways. The count against the
    // independent one for charges taken from rows of the table, and the matches in row order.
    const tregeln regelsaetze[] = {ohne, tregeln{}};
    for (const char* formel : {"C1N10C100N1000C10000N100000C1000000N10000000C3N3H7",
                               "N10000000C1000000N100000C10000N1000C100N10C1C3N3H7"}) {
        tgefundene_elemente g;
        ASSERT_TRUE(elementgruppen_lesen(tabelle, formel, g).ok());
        for (const tregeln& regeln : regelsaetze) {
            tkombinationen k = kombinationen_bilden(g, regeln);
            // Charges are taken from existing rows, so without rules at least one combination
            // makes each of them.
            for (std::uint64_t zeile : {k.anzahl() / 3, k.anzahl() / 2 + 12345, k.anzahl() - 777}) {
                const std::int64_t ladung = k.ergebnis(zeile);
                tpassende p = passende_suchen(k, std::to_string(ladung));
                ASSERT_TRUE(p.fehler().empty());
                ASSERT_EQ(p.anzahl(), mitte_zaehlen(g, regeln, ladung)) << formel << " / " << ladung;
                // With the hydrogen rule on, the source row may itself break a rule, so a match is
                // not guaranteed.
                if (regeln.wasserstoff) continue;
                ASSERT_GE(p.anzahl(), 1u) << formel << " / " << ladung;
                std::uint64_t vorher = 0;
                // About 50 matches, spread over the list, are checked for row order and sum.
                for (std::uint64_t i = 1; i <= p.anzahl(); i += 1 + p.anzahl() / 50) {
                    std::uint64_t r = p.kombinationszeile(i);
                    EXPECT_GT(r, vorher);
                    EXPECT_EQ(k.ergebnis(r), ladung);
                    vorher = r;
                }
            }
        }
    }
}

// Far beyond 10^9 combinations with sums that hardly ever coincide, the search is refused
// instead of growing without bound: 16^12 combinations of Xe groups with scattered counts.
TEST(Oxidation, ZuVieleTeilsummenWerdenAbgelehnt) {
    const telementtabelle tabelle = oxitabelle();
    std::string formel;
    std::uint64_t x = 5;
    for (int i = 0; i < 12; ++i) {
        // A fixed 64-bit linear congruential step makes the counts reproducible. Each count falls
        // between 1000000 and 99999999.
        x = x * 6364136223846793005u + 1442695040888963407u;
        formel += "Xe" + std::to_string(1000000 + (x >> 33) % 99000000);
    }
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, formel, g).ok());
    tkombinationen k = kombinationen_bilden(g, {false, false, false});
    // A charge in the middle of the range, where the fewest sums can be ruled out: all groups +1.
    tpassende p = passende_suchen(k, std::to_string(k.ergebnis(k.zeile_von(std::vector<int>(12, 1)))));
    EXPECT_EQ(p.fehler(), meldung_suche_zu_umfangreich);
    EXPECT_EQ(p.anzahl(), 0u);
    // After the refusal the view keeps its header and one empty row.
    EXPECT_EQ(p.zeilen(), 2u);
    EXPECT_EQ(p.zelle(1, 0), "");
}

// The shipped lists hold 0 and the rarer states: elements, molecules, carbonyls and the usual
// oxidising agents find their oxidation numbers.
TEST(Oxidation, MitgelieferteListen) {
    telementtabelle tabelle;
    // Uses the candidate lists from the data directory instead of oxitabelle.
    elementtabelle_laden(MOLVENA_DATEN "/elemente.dat", tabelle);
    const tregeln ohne{false, false, false};
    const struct {
        const char* formel;
        const char* ladung;
        tregeln regeln;
        std::vector<std::int32_t> gesucht; // one of the matches
    } faelle[] = {
        {"O2", "0", ohne, {0}},
        {"H2", "0", ohne, {0}},
        {"Cl2", "0", ohne, {0}},
        {"Fe", "0", ohne, {0}},
        {"C", "0", ohne, {0}},
        {"CH2O", "0", ohne, {0, 1, -2}},
        {"CH2O", "0", {}, {0, 1, -2}},
        {"Fe(CO)5", "0", ohne, {0, 2, -2}},
        {"KMnO4", "0", ohne, {1, 7, -2}},
        {"KMnO4", "0", {}, {1, 7, -2}},
        {"K2Cr2O7", "0", ohne, {1, 6, -2}},
        {"SO4", "-2", ohne, {6, -2}},
        {"K2FeO4", "0", {}, {1, 6, -2}},
        {"OsO4", "0", {}, {8, -2}},
    };
    for (const auto& f : faelle) {
        tgefundene_elemente g;
        ASSERT_TRUE(elementgruppen_lesen(tabelle, f.formel, g).ok()) << f.formel;
        tkombinationen k = kombinationen_bilden(g, f.regeln);
        tpassende p = passende_suchen(k, f.ladung);
        EXPECT_EQ(p.urteil(), "ja") << f.formel;
        bool dabei = false;
        // It is enough for the wanted oxidation numbers to be one of the matches.
        for (std::uint64_t i = 1; i <= p.anzahl() && !dabei; ++i)
            dabei = p.oxidationszahlen(i) == f.gesucht;
        EXPECT_TRUE(dabei) << f.formel;
    }
}

TEST(Oxidation, GrosseAnzahlenBleibenExakt) {
    const telementtabelle tabelle = oxitabelle();
    tgefundene_elemente g;
    ASSERT_TRUE(elementgruppen_lesen(tabelle, "C2147483647H2147483647O2147483647", g).ok());
    tkombinationen k = kombinationen_bilden(g, {false, false, false});
    // Column 4 is the first group's product, and C's last candidate 4 gives 4 * 2147483647.
    EXPECT_EQ(k.zelle(k.anzahl(), 4), "8589934588"); // 4 * 2147483647, beyond 32 bits
    // Row 1 takes every group's first candidate: C -4, H -1, O -2.
    EXPECT_EQ(k.ergebnis(1), (-4 - 1 - 2) * std::int64_t{2147483647});
    tpassende p = passende_suchen(k, std::to_string(std::int64_t{2147483647} * 7));
    // All counts are equal, so the charge needs candidates summing to 7, which only the largest
    // ones, C 4, H 1 and O 2, reach.
    EXPECT_EQ(p.anzahl(), 1u); // C 4, H 1, O 2
}

} // namespace
} // namespace molvena
