// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "rechner/json.h"

namespace molvena::rechner {
namespace {

std::string geschrieben(double wert) {
    char puffer[32];
    return {puffer, json_zahl(wert, puffer)};
}

// Significant digits of the shortest text that reads back as `wert`.
int kuerzeste_ziffern(double wert) {
    char text[32];
    char* ende = std::to_chars(text, text + sizeof text, std::fabs(wert), std::chars_format::scientific).ptr;
    int ziffern = 0;
    for (const char* z = text; z != ende && *z != 'e'; ++z)
        ziffern += *z >= '0' && *z <= '9';
    return ziffern;
}

// Collects the digits before any exponent and drops leading zeros. Trailing zeros are dropped only
// in fixed form, so "1000000000.0" counts as 1 digit and "0.000123" as 3. A text with only zeros
// counts as 1, matching to_chars's "0e+00".
int signifikante_ziffern(const std::string& json) {
    std::string ziffern;
    for (char c : json) {
        if (c == 'e') break;
        if (c >= '0' && c <= '9') ziffern += c;
    }
    const auto erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) return 1;
    const auto letzte =
        json.find('e') == std::string::npos ? ziffern.find_last_not_of('0') : ziffern.size() - 1;
    return static_cast<int>(letzte - erste + 1);
}

// The table pins the layout. Fixed form always keeps at least one decimal, as in "1.0" and
// "1000000000.0". Exponent form writes a sign and at least two exponent digits, as in "1e-05" and
// "1e+15".
TEST(JsonZahl, LayoutOfTypicalFigures) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {18.015, "18.015"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {-3.0, "-3.0"},
        {0.1754, "0.1754"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.000123, "0.000123"},
        {1e9, "1000000000.0"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {123456.78901, "123456.78901"},
        {12.0 + 16.0 * 1.0 + 0.009999999999999787, "28.009999999999998"},
        {2.5e-7, "2.5e-07"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(geschrieben(fall.wert), fall.text) << fall.wert;
}

// Every text reads back as the same double with the fewest significant digits that can.
void pruefen(double wert) {
    const std::string text = geschrieben(wert);
    // A text that reads back to the same double is not enough on its own; the next check also
    // demands the fewest digits.
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), wert) << text;
    ASSERT_EQ(signifikante_ziffern(text), kuerzeste_ziffern(wert)) << text;
}

TEST(JsonZahl, ShortestTextThatReadsBack) {
    // The fixed seed makes every run test the same values.
    std::mt19937_64 zufall(36);
    std::uniform_int_distribution<std::int64_t> ganz(0, 999'999'999'999);
    std::uniform_int_distribution<int> dezimalen(0, 9);
    for (int i = 0; i < 200'000; ++i) {
        const double zehnerpotenz = std::pow(10.0, dezimalen(zufall));
        // Integers of up to 12 digits are shifted right and divided by a power of ten. This gives
        // values that look like typed decimals.
        const double dezimal = static_cast<double>(ganz(zufall) >> dezimalen(zufall)) / zehnerpotenz;
        pruefen(dezimal);
        pruefen(-dezimal);
        // A small relative factor turns short decimals into doubles that need many digits.
        pruefen(dezimal * 1.000000001); // sums and products of shown figures
        // Random bit patterns reach subnormals and extreme exponents. Infinities and NaNs are
        // skipped because they have no number text.
        const double bits = std::bit_cast<double>(zufall());
        if (std::isfinite(bits)) pruefen(bits);
    }
}

// A figure written as shown is the shown figure's double written.
TEST(JsonZahl, AsShownIsTheRoundedValue) {
    std::mt19937_64 zufall(2);
    // These values lie on or next to the halfway point of the fourth decimal, where rounding
    // direction matters.
    std::vector<double> werte{0.0, -0.0, 0.00004, 0.00005, -0.00005, 0.99995, 999999999.99995,
                              1e9, 1e15, 1e300};
    for (int i = 0; i < 100'000; ++i) {
        werte.push_back(std::ldexp(std::uniform_real_distribution<double>(-10.0, 10.0)(zufall),
                                   std::uniform_int_distribution<int>(-20, 40)(zufall)));
        // Rounding to 4 decimals and then adding 0.00005 puts the value near a tie for 4 decimals.
        werte.push_back(std::round(werte.back() * 1e4) / 1e4 + 0.00005);
    }
    for (const double w : werte)
        for (const int dezimalen : {0, 2, 3, 4, 5, 6, 8}) {
            tjsonzeile gezeigt, gerundet;
            std::ostringstream a, b;
            // The number written with a display format must come out exactly as the value that
            // zahl_gerundet returns for the same decimals.
            gezeigt.zahl(std::optional<double>(w), tzahlformat{dezimalen, 10}).schreiben(a);
            gerundet.zahl(zahl_gerundet(w, dezimalen)).schreiben(b);
            ASSERT_EQ(a.str(), b.str()) << w << " mit " << dezimalen << " Dezimalen";
        }
}

std::string als_text(std::string_view wert) {
    tjsonzeile j;
    std::ostringstream aus;
    // schreiben ends the line, so each expected text below gets a "\n".
    j.text(wert).schreiben(aus);
    return aus.str();
}

// Texts are written as valid UTF-8 with the JSON escapes, whatever their length and wherever the
// characters to escape stand.
TEST(JsonText, EscapesAndReplacesInvalidUtf8) {
    const std::string lang(20, 'x');
    const struct {
        std::string wert;
        std::string json;
    } faelle[] = {
        {"", "\"\""},
        {"H2O", "\"H2O\""},
        {"2 H2 + O2 \u2192 2 H2O", "\"2 H2 + O2 \u2192 2 H2O\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"Zeile 1\nZeile 2\tTab\r\b\f", "\"Zeile 1\\nZeile 2\\tTab\\r\\b\\f\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001F\""},
        {lang + "\n" + lang + "\"", "\"" + lang + "\\n" + lang + "\\\"\""},
        {"Gr\xC3\xBC\xC3", "\"Gr\xC3\xBC\xEF\xBF\xBD\""},
        {lang + "\xFF" + lang + "\x80\n", "\"" + lang + "\xEF\xBF\xBD" + lang + "\xEF\xBF\xBD\\n\""},
        {std::string("\0", 1), "\"\\u0000\""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(als_text(fall.wert), fall.json + "\n") << fall.wert;
}

TEST(JsonZeile, CommasAndColonsBetweenMembersAndValues) {
    tjsonzeile j;
    std::ostringstream aus;
    // Commas and colons come from the builder's state: schluessel is followed by a colon, and
    // every further member or element is preceded by a comma.
    j.objekt().feld("a", 1).schluessel("b").liste().zahl(0.5).null().liste().liste_ende().liste_ende();
    j.feld("c", std::vector<std::int32_t>{1, -2}).feld("d", tganzzahlmatrix{{1, 2}, {3, 4}});
    j.feld("e", std::optional<double>()).schluessel("f").objekt().objekt_ende().objekt_ende().schreiben(aus);
    // The same line object is reused after schreiben, and the new line starts with no comma.
    // ziffern drops leading zeros, so "007" becomes 7 and "000" becomes 0.
    j.liste().wahrheit(true).ziffern("007").ziffern("000").liste_ende().schreiben(aus);
    EXPECT_EQ(aus.str(),
              "{\"a\":1,\"b\":[0.5,null,[]],\"c\":[1,-2],\"d\":[[1,2],[3,4]],\"e\":null,\"f\":{}}\n"
              "[true,7,0]\n");
}

} // namespace
} // namespace molvena::rechner
