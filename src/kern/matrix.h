// SPDX-License-Identifier: GPL-3.0-or-later
// Linear solver of the equation balance and the fraction finder.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kern/fehler.h"

namespace molvena {

// 80-bit extended precision on x86-64.
using tvektor = std::vector<long double>;
// Rows are whole objects: swapping two rows exchanges the row vectors.
using tmatrix = std::vector<tvektor>;

// Failure of the solver: wrong shape, pivot below 1e-9, arithmetic error in back substitution.
class matrixfehler : public rechenfehler {
public:
    matrixfehler() : rechenfehler("Matrix-Fehler") {}
};

// Upper triangular form in place, partial pivoting (among equal magnitudes the upper row wins).
void matrix_eliminieren(tmatrix& a);

// Solves the augmented n x (n + 1) system in place; returns the n solutions.
tvektor gleichungssystem_loesen(tmatrix& a);
// The same without the error: nullopt where the solver fails.
std::optional<tvektor> geloest(tmatrix& a);

struct tbruch {
    std::int32_t zaehler = 0;
    std::int32_t nenner = 1; // always at least 1
};

// Steps the fraction walk may take before it gives up; bounds the time of every evaluation.
inline constexpr std::int64_t bruchschritte_max = 20000;

// The walk towards `wert` in steps of one until the fraction lies within `genauigkeit`: the
// numerator moves while the fraction is not beyond the value, else the denominator. A value that is
// not finite, or a walk longer than the remaining `schritte` budget (which is decremented), raises
// rechenfehler.
tbruch bruch_naehern(double wert, double genauigkeit, std::int64_t& schritte);
tbruch bruch_naehern(double wert, double genauigkeit);

// The element balance over the rationals, exactly: when the null space of the element x compound
// matrix is one-dimensional and spanned by a vector of positive entries, that vector in smallest
// whole numbers. nullopt in every other case, and when a number would leave 32 bits (entries,
// their products with the matrix, the running row sums).
std::optional<std::vector<std::int32_t>> ausgleich_exakt(const std::vector<std::vector<std::int32_t>>& matrix,
                                                         std::size_t spalten);

} // namespace molvena
