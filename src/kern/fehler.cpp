// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/fehler.h"

#include <cmath>
#include <limits>

namespace molvena {

namespace {
// The zero divisor is checked before the NaN operands, so NaN ÷ 0 and 0 ÷ 0 report an invalid
// operation while any other value ÷ 0 reports division by zero.
template <typename T> T teilen(T zaehler, T nenner) {
    if (nenner == 0) {
        if (zaehler == 0 || std::isnan(zaehler)) throw trechenfehler("Ungültige Gleitkommaoperation");
        throw trechenfehler("Gleitkommadivision durch Null");
    }
    if (std::isnan(zaehler) || std::isnan(nenner)) throw trechenfehler("Ungültige Gleitkommaoperation");
    T ergebnis = zaehler / nenner;
    if (std::isnan(ergebnis)) throw trechenfehler("Ungültige Gleitkommaoperation"); // infinity / infinity
    // Only a finite dividend counts as overflow: 1e308 ÷ 1e-10 gives infinity and raises, but
    // infinity ÷ 2 is returned unchanged.
    if (std::isinf(ergebnis) && !std::isinf(zaehler)) throw trechenfehler("Gleitkommaüberlauf");
    return ergebnis;
}
} // namespace

double geteilt(double zaehler, double nenner) {
    return teilen(zaehler, nenner);
}
long double geteilt(long double zaehler, long double nenner) {
    return teilen(zaehler, nenner);
}

double endlich(double wert) {
    if (std::isnan(wert)) throw trechenfehler("Ungültige Gleitkommaoperation");
    if (std::isinf(wert)) throw trechenfehler("Gleitkommaüberlauf");
    return wert;
}

std::int32_t addiert32(std::int32_t a, std::int32_t b) {
    std::int32_t ergebnis;
    // The builtin reports whether the exact sum leaves the 32-bit range, so 2147483647 + 1 raises
    // instead of wrapping.
    if (__builtin_add_overflow(a, b, &ergebnis)) throw trechenfehler("Integerüberlauf");
    return ergebnis;
}

std::int32_t multipliziert32(std::int32_t a, std::int32_t b) {
    std::int32_t ergebnis;
    if (__builtin_mul_overflow(a, b, &ergebnis)) throw trechenfehler("Integerüberlauf");
    return ergebnis;
}

} // namespace molvena
