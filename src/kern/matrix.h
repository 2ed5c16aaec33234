// SPDX-License-Identifier: GPL-3.0-or-later
// Linear solver of the equation balance and the fraction finder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "kern/fehler.h"

namespace molvena {

// 80-bit extended precision on x86-64.
using tvektor = std::vector<long double>;
// Rows are whole objects: swapping two rows exchanges the row vectors.
using tmatrix = std::vector<tvektor>;

// A matrix of whole numbers held in one block, row after row: the element rows by compound
// columns of the balance. Row r is (*this)[r], a span of spalten() numbers.
class tganzzahlmatrix {
public:
    tganzzahlmatrix() = default;
    tganzzahlmatrix(std::size_t zeilen, std::size_t spalten)
        : zeilen_(zeilen), spalten_(spalten), werte_(zeilen * spalten, 0) {}
    // Rows written out; rows of different lengths raise std::invalid_argument.
    tganzzahlmatrix(std::initializer_list<std::initializer_list<std::int32_t>> zeilen);

    std::size_t size() const { return zeilen_; } // the rows
    bool empty() const { return zeilen_ == 0; }
    std::size_t spalten() const { return spalten_; }

    std::span<std::int32_t> operator[](std::size_t r) { return {werte_.data() + r * spalten_, spalten_}; }
    std::span<const std::int32_t> operator[](std::size_t r) const {
        return {werte_.data() + r * spalten_, spalten_};
    }
    std::span<const std::int32_t> back() const { return (*this)[zeilen_ - 1]; }

    // Appends a row of zeros and returns it.
    std::span<std::int32_t> zeile_anfuegen() {
        werte_.resize(werte_.size() + spalten_, 0);
        return (*this)[zeilen_++];
    }
    void zeilen_reservieren(std::size_t zeilen) { werte_.reserve(zeilen * spalten_); }

    // The rows in order.
    class tzeilen {
    public:
        tzeilen(const tganzzahlmatrix& m, std::size_t r) : m_(&m), r_(r) {}
        std::span<const std::int32_t> operator*() const { return (*m_)[r_]; }
        tzeilen& operator++() {
            ++r_;
            return *this;
        }
        bool operator==(const tzeilen&) const = default;

    private:
        const tganzzahlmatrix* m_;
        std::size_t r_;
    };
    tzeilen begin() const { return {*this, 0}; }
    tzeilen end() const { return {*this, zeilen_}; }

    bool operator==(const tganzzahlmatrix&) const = default;

private:
    std::size_t zeilen_ = 0;
    std::size_t spalten_ = 0;
    std::vector<std::int32_t> werte_;
};

// Failure of the solver: wrong shape, pivot below 1e-9, arithmetic error in back substitution.
class tmatrixfehler : public trechenfehler {
public:
    tmatrixfehler() : trechenfehler("Matrix-Fehler") {}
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
// trechenfehler.
tbruch bruch_naehern(double wert, double genauigkeit, std::int64_t& schritte);
tbruch bruch_naehern(double wert, double genauigkeit);

// The element balance over the rationals, exactly: when the null space of the element x compound
// matrix is one-dimensional and spanned by a vector of positive entries, that vector in smallest
// whole numbers. nullopt in every other case, and when a number would leave 32 bits (entries,
// their products with the matrix, the running row sums).
std::optional<std::vector<std::int32_t>> ausgleich_exakt(const tganzzahlmatrix& matrix);

} // namespace molvena
