// SPDX-License-Identifier: GPL-3.0-or-later
// A compound of an equation: its formula, the coefficient typed in front of it, its side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace molvena {

// The side of a compound: left of the first arrow (a starting material) or right of it (a product).
enum class tseite : std::uint8_t { links, rechts };

// A coefficient as the user typed it in front of a compound: a run of digits. Its value is what
// every calculation uses. The digits themselves are shown wherever the typed equation is shown, and
// they decide the comparison with a computed coefficient (koeffizient_wie_berechnet).
struct tkoeffizient {
    std::string ziffern{"1"};            // as typed ("02" stays "02"); "1" when none was typed
    std::optional<std::int32_t> wert{1}; // nullopt beyond 32 bits
    std::optional<double> zahl{1.0};     // read as a real number (the ratio's terms); nullopt beyond double

    bool operator==(const tkoeffizient&) const = default;
};

// The typed digits (a non-empty run of 0 to 9).
tkoeffizient koeffizient_aus_ziffern(std::string_view ziffern);
// A computed coefficient.
tkoeffizient koeffizient_aus_wert(std::int32_t wert);

// The rule of the check: a typed coefficient agrees with a computed one only when it is written as
// the program writes that number, so "02" differs from 2 and a missing computed coefficient differs
// from everything.
bool koeffizient_wie_berechnet(const tkoeffizient& getippt, std::optional<std::int32_t> berechnet);

struct tverbindung {
    std::string formel; // the compound without its leading coefficient
    tkoeffizient koeffizient;
    tseite seite = tseite::links;
    std::optional<double> molmasse; // nullopt for the electron, which has none
    std::int32_t ladung = 0;        // charge of an ion, 0 without one
};

} // namespace molvena
