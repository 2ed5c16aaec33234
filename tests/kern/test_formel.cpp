// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <random>
#include <string>
#include <vector>

#include "kern/formel.h"
#include "kern/ladung.h"
#include "tabelle_fixture.h"

using namespace molvena;

namespace {

// One parameter case: the formula, the molar mass expected from the small test table, the elements
// in order of first appearance with their summed counts, and the expected message. A case may
// expect both a mass and a message, as "H2O*Xx" keeps the 18 of its readable part.
struct tfall {
    const char* formel;
    double masse;
    std::vector<std::pair<std::string, int>> elemente; // symbol, anzahl in order
    std::string fehler;                                // expected message, empty for none
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter, so a
// failing case shows only its formula in quotes instead of a byte dump of the struct.
void PrintTo(const tfall& f, std::ostream* aus) {
    *aus << '"' << f.formel << '"';
}

// The expected unknown-element message is the offending text followed by meldung_kein_element, so
// "Xx" gives "Xx bezeichnet kein gültiges Element!" as the equation tests spell it out.
std::string kein_element(const char* symbol) {
    return std::string(symbol) + std::string(meldung_kein_element);
}

class Formel : public ::testing::TestWithParam<tfall> {};

TEST_P(Formel, MasseElementeUndMeldung) {
    const tfall& f = GetParam();
    // Static, so the table is built once and shared by every parameter case.
    static const telementtabelle tabelle = testhilfe::kleine_tabelle();
    telementauswahl_liste auswahl;
    tmolmasse m = molmasse_berechnen(tabelle, f.formel, auswahl);
    EXPECT_DOUBLE_EQ(m.molmasse, f.masse);
    EXPECT_EQ(m.fehler, f.fehler);
    // ASSERT rather than EXPECT: with a wrong count the loop below would compare entries the case
    // does not describe.
    ASSERT_EQ(auswahl.anzahl, static_cast<int>(f.elemente.size()));
    for (std::size_t i = 0; i < f.elemente.size(); ++i) {
        EXPECT_EQ(auswahl.eintrag[i].symbol, f.elemente[i].first) << "Eintrag " << i;
        EXPECT_EQ(auswahl.eintrag[i].anzahl, f.elemente[i].second) << "Eintrag " << i;
    }
    // Every slot past the used ones must stay blank with count 0, so nothing is left over in the
    // fixed list.
    for (std::size_t i = f.elemente.size(); i < auswahl.eintrag.size(); ++i) {
        EXPECT_TRUE(auswahl.eintrag[i].symbol.empty());
        EXPECT_EQ(auswahl.eintrag[i].anzahl, 0);
    }
}

// Built once, so the cases below can share the overflow message as a std::string.
const std::string zu_gross(meldung_zahl_zu_gross);

// A leading number multiplies the whole part ("2H2O" gives 36), but only at the very start, so "
// 2H2O" fails on "2H". A blank inside a part just vanishes, joining "H2 2O" into H22. "[(])"
// passes with no error and no elements, "(OH)a" lists O and H with count 0, and empty parts
// between stars are skipped. Counts up to 2147483647 are kept, while any sum or product above it
// gives zu_gross.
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
        tfall{"SO4 2-", 0, {}, std::string(meldung_ladung_ohne_dach)},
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
    // anzahl1 holds each element's count in the last star-separated part alone, before that part's
    // multiplier. In "CuSO4*5H2O", Cu and S get 0, O gets 1 and H gets 2, not 5 and 10.
    std::vector<int> anzahl1;
    for (int i = 0; i < auswahl.anzahl; ++i)
        anzahl1.push_back(auswahl.eintrag[static_cast<std::size_t>(i)].anzahl1);
    EXPECT_EQ(anzahl1, (std::vector<int>{0, 0, 1, 2}));

    // A second evaluation starts from a clean list.
    molmasse_berechnen(tabelle, "Na", auswahl);
    // "Na" uses one slot. Slot 1, S before, must be blank, and slot 2 must drop the anzahl1 of 1
    // that O had, so the list is reset rather than partly overwritten.
    EXPECT_EQ(auswahl.anzahl, 1);
    EXPECT_TRUE(auswahl.eintrag[1].symbol.empty());
    EXPECT_EQ(auswahl.eintrag[2].anzahl1, 0);
}

// teil_expandieren keeps one group per symbol occurrence in text order, without merging repeats.
// It holds the leading 5 apart as multiplier instead of multiplying the counts by it.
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

    // The same teil is reused, and the second call must replace the first call's six groups.
    // Bracket factors do reach the counts: [Fe(CN)6] yields C 6 and N 6.
    teil_expandieren("K4[Fe(CN)6]", teil);
    ASSERT_EQ(teil.gruppen.size(), 4u);
    EXPECT_EQ(teil.gruppen[2].symbol, "C");
    EXPECT_EQ(teil.gruppen[2].anzahl, 6);
}

// The expansion rule taken literally: the last "(" and the first ")" after it, the run after that
// ")" as multiplier, every run inside multiplied and the text rewritten; then the group scan.
// Quadratic, for short texts only. Texts here hold only letters, digits and brackets.
tteil wortgetreu_expandieren(std::string text) {
    // The 32-bit signed limit; any count above it is too large.
    constexpr long long grenze = 2147483647;
    tteil teil;
    // Reads the digit run at i and moves i past it. Once the value passes grenze, it is flagged
    // and restarted from 0 so the long long never overflows on long runs. A flagged run returns
    // -1.
    auto lesen = [&](const std::string& t, std::size_t& i) {
        long long wert = 0;
        bool zu_gross = false;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
            if ((wert = wert * 10 + (t[i] - '0')) > grenze) zu_gross = true, wert = 0;
        return zu_gross ? -1 : wert;
    };
    std::size_t m = 0;
    // The leading multiplier is the digit run at the start, but the last character is never taken.
    // "22" gives multiplier 2 and text "2", and a one-digit text has no multiplier.
    while (m + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[m])))
        ++m;
    if (m > 0) {
        std::size_t i = 0;
        long long wert = lesen(text.substr(0, m), i);
        if (wert < 0) return teil.fehler = meldung_zahl_zu_gross, teil;
        teil.multiplikator = static_cast<int>(wert);
        text.erase(0, m);
    }
    // Each bracket kind is counted on its own before the kinds are merged, so "(]" fails here
    // while "[(])" passes.
    for (const char* paar : {"[]", "{}", "()"})
        if (std::count(text.begin(), text.end(), paar[0]) != std::count(text.begin(), text.end(), paar[1]))
            return teil.fehler = meldung_klammeranzahl, teil;
    std::string a;
    // Square and curly brackets become round ones. An explicit "1" is written after a letter or
    // ")" when the next character is an uppercase letter or a bracket, and the end of the text
    // acts as an uppercase "A". So "OH" becomes "O1H1" while "Cl" stays whole.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char z = text[i] == '[' || text[i] == '{' ? '(' : text[i] == ']' || text[i] == '}' ? ')' : text[i];
        a += z;
        char n = i + 1 < text.size() ? text[i + 1] : 'A';
        if ((std::isalpha(static_cast<unsigned char>(z)) || z == ')') &&
            (std::isupper(static_cast<unsigned char>(n)) || n == '(' || n == ')' || n == '[' || n == ']' ||
             n == '{' || n == '}'))
            a += '1';
    }
    // The innermost group comes first: the last "(" and the first ")" after it. No ")" there means
    // a "(" with nothing to close it.
    for (std::size_t o; (o = a.rfind('(')) != std::string::npos;) {
        std::size_t c = a.find(')', o);
        if (c == std::string::npos) return teil.fehler = meldung_klammer_zu, teil;
        std::size_t ende = c + 1;
        // The factor is the digit run right after ")", else 1. "(OH)2" is now "(O1H1)2" and
        // becomes "O2H2".
        long long faktor =
            ende < a.size() && std::isdigit(static_cast<unsigned char>(a[ende])) ? lesen(a, ende) : 1;
        if (faktor < 0) return teil.fehler = meldung_zahl_zu_gross, teil;
        std::string innen;
        for (std::size_t i = o + 1; i < c;) {
            if (!std::isdigit(static_cast<unsigned char>(a[i]))) {
                innen += a[i++];
                continue;
            }
            long long wert = lesen(a, i);
            // Each product is checked against grenze before it is written back, so no rewritten
            // count exceeds 32 bits.
            if (wert < 0 || wert * faktor > grenze) return teil.fehler = meldung_zahl_zu_gross, teil;
            innen += std::to_string(wert * faktor);
        }
        // The group and its factor are replaced by the multiplied inside; the loop ends when no
        // "(" is left.
        a = a.substr(0, o) + innen + a.substr(ende);
    }
    // In the group scan, a symbol is one character plus all non-digits after it. Its count is the
    // digit run that follows, or 1 when there is none.
    for (std::size_t i = 0; i < a.size();) {
        tgruppe g;
        g.symbol += a[i++];
        while (i < a.size() && !std::isdigit(static_cast<unsigned char>(a[i])))
            g.symbol += a[i++];
        std::size_t ende = i;
        long long anzahl = lesen(a, ende);
        // The group is appended before the overflow check, so a too large count leaves its group
        // in the result; the comparison with teil_expandieren checks this too.
        teil.gruppen.push_back(g);
        if (anzahl < 0) return teil.fehler = meldung_zahl_zu_gross, teil;
        teil.gruppen.back().anzahl = ende == i ? 1 : static_cast<std::int32_t>(anzahl);
        i = ende;
    }
    return teil;
}

// All of a teil goes into one string (multiplier, symbol:count pairs, message), so a single EXPECT
// shows every difference.
std::string beschreiben(const tteil& teil) {
    std::string text = std::to_string(teil.multiplikator) + " |";
    for (const tgruppe& g : teil.gruppen)
        text += ' ' + g.symbol + ':' + std::to_string(g.anzahl);
    return text + " | " + teil.fehler;
}

// The one-pass expansion gives what the literal rule gives, errors and odd cases included: digits
// right after "(" that join the run before the group, a group's multiplier lengthened by the
// group after it, multipliers 0, numbers beyond 32 bits, unmatched brackets.
TEST(Formel, ExpansionWieDieRegelWoertlich) {
    // Hand-picked texts for each odd case named above.
    const char* faelle[] = {
        "K4[Fe(CN)6]",
        "H(2)3",
        "(H)(2)",
        "(1(2)3)",
        "((2)3)",
        "(2)H",
        "H2147483647(1)",
        "(H2(3)4)5",
        "((H)0)99999",
        "((H9999)9999)0",
        "(H)(99999999999)",
        ")H(",
        "(H)2)(",
        "(H99999999999)2)(",
        "(()2H)",
        "H()a",
        "(OH)a",
        "((OH)a)2",
        "H01(2)",
        "2(3)",
        "(((H)2)(3))4",
        "()",
    };
    for (const char* f : faelle) {
        tteil teil;
        teil_expandieren(f, teil);
        EXPECT_EQ(beschreiben(teil), beschreiben(wortgetreu_expandieren(f))) << f;
    }

    // The fixed seed 11 makes every run draw the same 100000 texts, so a failure can be repeated.
    std::mt19937 zufall(11);
    // Brackets appear twice so they are drawn more often. The number pieces range from 0 to beyond
    // the 32-bit limit.
    const std::string bausteine[] = {"(", ")",     "(",     ")",          "[",          "]", "H",
                                     "O", "Cl",    "a",     "0",          "1",          "2", "7",
                                     "9", "46341", "65536", "2147483647", "99999999999"};
    std::uniform_int_distribution<std::size_t> baustein(0, std::size(bausteine) - 1), laenge(0, 14);
    for (int n = 0; n < 100000; ++n) {
        std::string f;
        for (std::size_t k = laenge(zufall); k > 0; --k)
            f += bausteine[baustein(zufall)];
        tteil teil;
        teil_expandieren(f, teil);
        // ASSERT stops at the first differing text instead of reporting thousands.
        ASSERT_EQ(beschreiben(teil), beschreiben(wortgetreu_expandieren(f))) << f;
    }
}

TEST(Formel, TeileAmStern) {
    // Every "*" splits and empty pieces are kept: a leading, a doubled and a trailing star each
    // give an empty piece, and the empty text gives one empty piece.
    auto teile = formel_teile("*a**b*");
    EXPECT_EQ(teile, (std::vector<std::string_view>{"", "a", "", "b", ""}));
    EXPECT_EQ(formel_teile(""), (std::vector<std::string_view>{""}));
}

} // namespace
