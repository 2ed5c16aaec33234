// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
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
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), wert) << text;
    ASSERT_EQ(signifikante_ziffern(text), kuerzeste_ziffern(wert)) << text;
}

TEST(JsonZahl, ShortestTextThatReadsBack) {
    std::mt19937_64 zufall(36);
    std::uniform_int_distribution<std::int64_t> ganz(0, 999'999'999'999);
    std::uniform_int_distribution<int> dezimalen(0, 9);
    for (int i = 0; i < 200'000; ++i) {
        const double zehnerpotenz = std::pow(10.0, dezimalen(zufall));
        const double dezimal = static_cast<double>(ganz(zufall) >> dezimalen(zufall)) / zehnerpotenz;
        pruefen(dezimal);
        pruefen(-dezimal);
        pruefen(dezimal * 1.000000001); // sums and products of shown figures
        const double bits = std::bit_cast<double>(zufall());
        if (std::isfinite(bits)) pruefen(bits);
    }
}

} // namespace
} // namespace molvena::rechner
