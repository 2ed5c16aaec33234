// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/eingabe.h"

namespace molvena {

namespace {

// Whether the "-" at `pos` is the sign of a charge: right after "^" or after "^" and digits.
bool ladungszeichen_bei(std::string_view text, std::size_t pos) {
    std::size_t i = pos;
    while (i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9')
        --i;
    return i > 0 && text[i - 1] == '^';
}

} // namespace

std::string pfeil_normalisieren(std::string_view text) {
    std::string ergebnis(text);
    for (std::string_view muster :
         {std::string_view("-->"), std::string_view("->"), std::string_view(">"), std::string_view("=")}) {
        std::size_t pos = ergebnis.find(muster);
        while (pos != std::string::npos && muster.front() == '-' && ladungszeichen_bei(ergebnis, pos))
            pos = ergebnis.find(muster, pos + 1);
        if (pos != std::string::npos) ergebnis.replace(pos, muster.size(), pfeil);
    }
    return ergebnis;
}

} // namespace molvena
