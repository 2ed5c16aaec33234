// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and showing numbers the way every field of the program does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace molvena {

// Decimal separator setting: 0 comma, 1 point (any other value keeps the point).
using ttrenner = std::uint8_t;

// Reads a number: "," counts as "."; leading blanks, optional sign, digits with at most one ".",
// optional exponent; nothing may follow. Unreadable (or out of range) gives nullopt.
std::optional<double> zahl_pruefen(std::string_view text);

// As zahl_pruefen, but an empty or unreadable text gives 0.
double zahl_lesen(std::string_view text);

// Fixed-point with `dezimalen` decimals, right-aligned in `breite` characters (never cut);
// with trenner 0 every "." becomes ",".
std::string zahl_formatieren(double wert, int dezimalen, int breite, ttrenner trenner);

// The number that the text of zahl_formatieren reads back as (zahl_pruefen): the value rounded to
// `dezimalen` decimals as shown; nullopt where the text is no number ("NAN", "INF").
std::optional<double> zahl_gerundet(double wert, int dezimalen);

// zahl_formatieren in a field of 10 characters.
std::string zahl_anzeigen(double wert, int dezimalen, ttrenner trenner);

// A text without the blanks before and after it, as a number field's text reads without its padding.
std::string_view beschnitten(std::string_view text);

// A molar mass of the molar-mass mode: 5 decimals in at least 12 characters.
std::string molmasse_anzeigen(double wert, ttrenner trenner);

// Every "." becomes "," (trenner 0) or every "," becomes "." (trenner 1); other values keep the text.
std::string trenner_wandeln(std::string_view text, ttrenner trenner);

} // namespace molvena
