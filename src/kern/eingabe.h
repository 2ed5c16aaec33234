// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules of the input line.
#pragma once

#include <string>
#include <string_view>

namespace molvena {

// The arrow between the two sides of an equation (U+2192).
inline constexpr std::string_view pfeil = "\u2192";

// After pasting: the first "-->", then the first "->", then the first ">", then the first "="
// that remains becomes the arrow. The "-" of a charge (e^-, SO4^2-) never starts an arrow.
std::string pfeil_normalisieren(std::string_view text);

} // namespace molvena
