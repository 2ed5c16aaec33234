// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/verbindung.h"

#include <limits>

#include "kern/zahlen.h"

namespace molvena {

// Accumulates in 64 bits and stops once past the 32-bit maximum, so no overflow can occur.
// "3000000000" gives wert nullopt but zahl 3e9.
tkoeffizient koeffizient_aus_ziffern(std::string_view ziffern) {
    tkoeffizient k;
    k.ziffern = ziffern;
    std::int64_t wert = 0;
    for (char z : ziffern) {
        wert = wert * 10 + (z - '0');
        if (wert > std::numeric_limits<std::int32_t>::max()) break;
    }
    k.wert = wert > std::numeric_limits<std::int32_t>::max() ? std::nullopt
                                                             : std::optional(static_cast<std::int32_t>(wert));
    k.zahl = zahl_pruefen(ziffern);
    return k;
}

tkoeffizient koeffizient_aus_wert(std::int32_t wert) {
    // std::to_string writes no leading zero, so such a coefficient always agrees with its own
    // value.
    return {std::to_string(wert), wert, static_cast<double>(wert)};
}

bool koeffizient_wie_berechnet(const tkoeffizient& getippt, std::optional<std::int32_t> berechnet) {
    // "02" counts as having a leading zero, "0" alone does not.
    const bool fuehrende_null = getippt.ziffern.size() > 1 && getippt.ziffern.front() == '0';
    return berechnet && !getippt.ziffern.empty() && getippt.wert == berechnet && !fuehrende_null;
}

} // namespace molvena
