// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers the user typed, the way every field of the program reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace molvena {

// Reads a number: "," counts as "."; leading blanks, optional sign, digits with at most one ".",
// optional exponent; nothing may follow. Unreadable (or out of range) gives nullopt.
std::optional<double> zahl_pruefen(std::string_view text);

// As zahl_pruefen, but an empty or unreadable text gives 0.
double zahl_lesen(std::string_view text);

// A number as the user typed it: the text, shown and quoted as typed, and what it reads as.
struct tzahleingabe {
    std::string text;
    std::optional<double> zahl; // zahl_pruefen of the text

    bool operator==(const tzahleingabe&) const = default;
};
tzahleingabe zahleingabe(std::string text);

} // namespace molvena
