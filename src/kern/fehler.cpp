// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/fehler.h"

#include <cmath>
#include <limits>

namespace molvena {

namespace {
template <typename T> T teilen(T zaehler, T nenner) {
    if (nenner == 0) {
        if (zaehler == 0 || std::isnan(zaehler)) throw rechenfehler("Ungültige Gleitkommaoperation");
        throw rechenfehler("Gleitkommadivision durch Null");
    }
    if (std::isnan(zaehler) || std::isnan(nenner)) throw rechenfehler("Ungültige Gleitkommaoperation");
    T ergebnis = zaehler / nenner;
    if (std::isnan(ergebnis)) throw rechenfehler("Ungültige Gleitkommaoperation"); // infinity / infinity
    if (std::isinf(ergebnis) && !std::isinf(zaehler)) throw rechenfehler("Gleitkommaüberlauf");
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
    if (std::isnan(wert)) throw rechenfehler("Ungültige Gleitkommaoperation");
    if (std::isinf(wert)) throw rechenfehler("Gleitkommaüberlauf");
    return wert;
}

std::int32_t addiert32(std::int32_t a, std::int32_t b) {
    std::int32_t ergebnis;
    if (__builtin_add_overflow(a, b, &ergebnis)) throw rechenfehler("Integerüberlauf");
    return ergebnis;
}

std::int32_t multipliziert32(std::int32_t a, std::int32_t b) {
    std::int32_t ergebnis;
    if (__builtin_mul_overflow(a, b, &ergebnis)) throw rechenfehler("Integerüberlauf");
    return ergebnis;
}

} // namespace molvena
