// SPDX-License-Identifier: GPL-3.0-or-later
// Linear solver of the equation balance and the fraction finder.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kern/fehler.h"

namespace molvena {

// 80-bit extended precision on x86-64.
using TVector = std::vector<long double>;
// Rows are whole objects: swapping two rows exchanges the row vectors.
using TMatrix = std::vector<TVector>;

// Failure of the solver: wrong shape, pivot below 1e-9, arithmetic error in back substitution.
class matrixfehler : public rechenfehler {
public:
    matrixfehler() : rechenfehler("Matrix-Fehler") {}
};

// Upper triangular form in place, partial pivoting (among equal magnitudes the upper row wins).
void matrix_eliminieren(TMatrix& a);

// Solves the augmented n x (n + 1) system in place; returns the n solutions.
TVector gleichungssystem_loesen(TMatrix& a);

struct TFraction {
    std::int32_t Numerator = 0;
    std::int32_t Denominator = 1; // always at least 1
};

// Steps the fraction walk may take before it gives up; bounds the time of every evaluation.
inline constexpr std::int64_t bruchschritte_max = 20000;

// The walk towards `Decimal` in steps of one until the fraction lies within `Accuracy`.
// A value that is not finite, or a walk longer than the remaining `schritte` budget (which is
// decremented), raises rechenfehler.
TFraction Dec2Frac(double Decimal, double Accuracy, std::int64_t& schritte);
TFraction Dec2Frac(double Decimal, double Accuracy);

// Whole-number reading of matrix cells and coefficient texts: leading blanks, an optional sign and
// a run of digits; reading stops at the first other character; an empty text reads as 0. A value
// beyond 32 bits raises rechenfehler.
std::int32_t ganzzahl_lesen(std::string_view text);

// The element balance over the rationals, exactly: when the null space of the element x compound
// matrix is one-dimensional and spanned by a vector of positive entries, that vector in smallest
// whole numbers. nullopt in every other case, and when a number would leave 32 bits (entries,
// their products with the matrix, the running row sums).
std::optional<std::vector<std::int32_t>> ausgleich_exakt(const std::vector<std::vector<std::int32_t>>& matrix,
                                                         std::size_t spalten);

} // namespace molvena
