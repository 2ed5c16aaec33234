// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ausgabe.h"
#include "kern/verbindung.h"

namespace molvena {
namespace {

TEST(Koeffizient, ZiffernWertUndZahl) {
    const std::string gross(400, '9'); // beyond double
    // Each case holds the typed digits, the int32 value expected only when it fits, and the double
    // expected only when it is finite.
    struct tfall {
        std::string ziffern;
        std::optional<std::int32_t> wert;
        std::optional<double> zahl;
    };
    // The cases straddle both limits: "2147483648" is one above INT32_MAX, so it keeps a number
    // but no value, and a 1 followed by 309 zeros exceeds the largest double (about 1.8e308), so
    // both are empty.
    const tfall faelle[] = {
        {"1", 1, 1.0},
        {"0", 0, 0.0},
        {"02", 2, 2.0},
        {"0000000000002147483647", INT32_MAX, 2147483647.0}, // leading zeros do not count
        {"2147483647", INT32_MAX, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"4294967298", std::nullopt, 4294967298.0}, // not 2 after wrapping
        {"99999999999", std::nullopt, 99999999999.0},
        {"1" + std::string(308, '0'), std::nullopt, 1e308},
        {"1" + std::string(309, '0'), std::nullopt, std::nullopt},
        {gross, std::nullopt, std::nullopt},
    };
    // The digits are kept as typed even when neither value fits.
    for (const tfall& f : faelle) {
        const tkoeffizient k = koeffizient_aus_ziffern(f.ziffern);
        EXPECT_EQ(k.ziffern, f.ziffern);
        EXPECT_EQ(k.wert, f.wert) << f.ziffern;
        EXPECT_EQ(k.zahl, f.zahl) << f.ziffern;
    }
    // None typed, and a computed one, are written as the program writes them.
    EXPECT_EQ(tkoeffizient{}, koeffizient_aus_ziffern("1"));
    // A computed coefficient must yield the same digits as its plain decimal spelling, so the two
    // compare equal.
    EXPECT_EQ(koeffizient_aus_wert(12), koeffizient_aus_ziffern("12"));
    EXPECT_EQ(koeffizient_aus_wert(INT32_MAX), koeffizient_aus_ziffern("2147483647"));
}

// A typed coefficient agrees with a computed one only when written as the program writes it.
TEST(Koeffizient, WieBerechnet) {
    struct tfall {
        const char* getippt;
        std::optional<std::int32_t> berechnet;
        bool gleich;
    };
    // Matching values are not enough: leading zeros fail, and "4294967298" and "99999999999" have
    // no int32 value, so they match neither 2 nor INT32_MAX.
    const tfall faelle[] = {
        {"2", 2, true},
        {"1", 1, true},
        {"0", 0, true},
        {"2147483647", INT32_MAX, true},
        {"02", 2, false},
        {"00", 0, false},
        {"01", 1, false},
        {"2", 3, false},
        {"12", 2, false},
        {"2", std::nullopt, false},
        {"1", std::nullopt, false},
        {"2147483648", std::nullopt, false},
        {"4294967298", 2, false},
        {"99999999999", INT32_MAX, false},
    };
    for (const tfall& f : faelle)
        EXPECT_EQ(koeffizient_wie_berechnet(koeffizient_aus_ziffern(f.getippt), f.berechnet), f.gleich)
            << f.getippt << " : " << (f.berechnet ? std::to_string(*f.berechnet) : "keiner");
    // No coefficient typed is 1.
    EXPECT_TRUE(koeffizient_wie_berechnet(tkoeffizient{}, 1));
    // An empty coefficient counts as 1, so a computed 2 differs.
    EXPECT_FALSE(koeffizient_wie_berechnet(tkoeffizient{}, 2));
    EXPECT_TRUE(koeffizient_wie_berechnet(koeffizient_aus_wert(5), 5));
}

} // namespace
} // namespace molvena
