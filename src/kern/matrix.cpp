// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/matrix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace molvena {

tganzzahlmatrix::tganzzahlmatrix(std::initializer_list<std::initializer_list<std::int32_t>> zeilen)
    : zeilen_(zeilen.size()), spalten_(zeilen.size() == 0 ? 0 : zeilen.begin()->size()) {
    werte_.reserve(zeilen_ * spalten_);
    for (const auto& zeile : zeilen) {
        if (zeile.size() != spalten_) throw std::invalid_argument("Zeilen verschiedener Länge");
        werte_.insert(werte_.end(), zeile.begin(), zeile.end());
    }
}

namespace {

constexpr long double pivot_min = 1e-9L;

// The elimination; false where the solver fails (wrong shape, a pivot below 1e-9, a result that is
// not finite).
bool eliminiert(tmatrix& a) {
    const std::size_t n = a.size();
    for (const tvektor& zeile : a)
        if (zeile.size() < n || zeile.size() != a[0].size()) return false;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t zeile = k;
        long double groesste = std::fabs(a[k][k]);
        for (std::size_t i = k + 1; i < n; ++i) {
            long double betrag = std::fabs(a[i][k]);
            if (betrag > groesste) {
                groesste = betrag;
                zeile = i;
            }
        }
        // NaN fails here as well: the comparison below would let it pass.
        if (!(groesste >= pivot_min) || !std::isfinite(groesste)) return false;
        if (zeile != k) std::swap(a[zeile], a[k]);
        const tvektor& pivotzeile = a[k];
        const long double pivot = pivotzeile[k];
        for (std::size_t i = k + 1; i < n; ++i) {
            tvektor& ziel = a[i];
            const long double f = ziel[k] / pivot;
            if (!std::isfinite(f)) return false;
            for (std::size_t j = k + 1; j < ziel.size(); ++j) {
                ziel[j] -= f * pivotzeile[j];
                if (!std::isfinite(ziel[j])) return false;
            }
        }
    }
    return true;
}

} // namespace

void matrix_eliminieren(tmatrix& a) {
    if (!eliminiert(a)) throw tmatrixfehler();
}

std::optional<tvektor> geloest(tmatrix& a) {
    const std::size_t n = a.size();
    for (const tvektor& zeile : a)
        if (zeile.size() != n + 1) return std::nullopt;
    if (!eliminiert(a)) return std::nullopt;
    tvektor x(n, 0.0L);
    for (std::size_t i = n; i-- > 0;) {
        const tvektor& zeile = a[i];
        const long double diagonale = zeile[i];
        if (diagonale == 0.0L) return std::nullopt;
        long double s = 0.0L;
        for (std::size_t j = i + 1; j < n; ++j) {
            const long double produkt = x[j] * zeile[j];
            if (!std::isfinite(produkt)) return std::nullopt;
            const long double summand = produkt / diagonale;
            if (!std::isfinite(summand)) return std::nullopt;
            s += summand;
            if (!std::isfinite(s)) return std::nullopt;
        }
        const long double quotient = zeile[n] / diagonale;
        if (!std::isfinite(quotient)) return std::nullopt;
        x[i] = quotient - s;
        if (!std::isfinite(x[i])) return std::nullopt;
    }
    return x;
}

tvektor gleichungssystem_loesen(tmatrix& a) {
    std::optional<tvektor> x = geloest(a);
    if (!x) throw tmatrixfehler();
    return std::move(*x);
}

tbruch bruch_naehern(double wert, double genauigkeit, std::int64_t& schritte) {
    if (!std::isfinite(wert) || !(genauigkeit >= 0.0)) throw trechenfehler("Ungültige Gleitkommaoperation");
    const std::int32_t schritt = wert < 0 ? -1 : 1;
    const long double ziel = wert;
    const long double betrag_ziel = std::fabs(ziel);
    const long double grenze = genauigkeit;
    // The value of a fraction as the walk computes it: differences and quotients in extended
    // precision, the value kept as a double; no division while the denominator is 1.
    const auto wert_von = [](std::int64_t zaehler, std::int64_t nenner) -> double {
        return nenner == 1 ? static_cast<double>(zaehler)
                           : static_cast<double>(static_cast<long double>(zaehler) / nenner);
    };
    const auto am_ziel = [&](double v) { return !(std::fabs(static_cast<long double>(v) - ziel) > grenze); };
    const auto darueber = [&](double v) { return std::fabs(static_cast<long double>(v)) > betrag_ziel; };

    // The walk moves the numerator while the fraction is not beyond the value, else the
    // denominator, one step at a time. Within one run of numerator (or denominator) steps the
    // fraction moves monotonically, so the step at which the run ends (the target reached or the
    // value crossed) is found by a search; the result and the budget are those of the single steps.
    tbruch bruch;
    double v = 0.0;
    while (!am_ziel(v)) {
        const bool nenner_laeuft = darueber(v);
        const auto nach = [&](std::int64_t j) {
            return nenner_laeuft ? wert_von(bruch.zaehler, bruch.nenner + j)
                                 : wert_von(bruch.zaehler + j * schritt, bruch.nenner);
        };
        double w = v; // the value at the step `endet` looked at last
        const auto endet = [&](std::int64_t j) {
            w = nach(j);
            return am_ziel(w) || darueber(w) != nenner_laeuft;
        };
        // The first j from 1 to `schritte` at which the run ends. Most runs are a step or two
        // long and are taken one step at a time; a longer one is searched by doubling, then halving.
        constexpr std::int64_t einzelschritte = 4;
        std::int64_t unten = 0, oben = 0; // the run goes on at `unten`; it ends at `oben` once found
        while (oben == 0 && unten < einzelschritte && unten < schritte) {
            if (endet(unten + 1))
                oben = unten + 1;
            else
                ++unten;
        }
        const bool einzeln = oben != 0; // then `w` is the value at `oben`
        if (oben == 0) {
            std::int64_t sprung = 1;
            oben = unten + sprung;
            while (oben <= schritte && !endet(oben)) {
                unten = oben;
                sprung *= 2;
                oben = unten + sprung;
            }
            if (oben > schritte) {
                if (unten == schritte || !endet(schritte)) {
                    schritte = -1;
                    throw trechenfehler("Bruchsuche ohne Ergebnis");
                }
                oben = schritte;
            }
            while (oben - unten > 1) {
                const std::int64_t mitte = unten + (oben - unten) / 2;
                (endet(mitte) ? oben : unten) = mitte;
            }
        }
        schritte -= oben;
        v = einzeln ? w : nach(oben);
        if (nenner_laeuft)
            bruch.nenner += static_cast<std::int32_t>(oben);
        else
            bruch.zaehler += static_cast<std::int32_t>(oben * schritt);
    }
    return bruch;
}

tbruch bruch_naehern(double wert, double genauigkeit) {
    std::int64_t schritte = bruchschritte_max;
    return bruch_naehern(wert, genauigkeit, schritte);
}

namespace {

struct tueberlauf {};

std::int64_t mal(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw tueberlauf{};
    return r;
}

std::int64_t minus(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw tueberlauf{};
    return r;
}

std::int64_t betrag(std::int64_t a) {
    if (a == INT64_MIN) throw tueberlauf{};
    return a < 0 ? -a : a;
}

std::int64_t ggt(std::int64_t a, std::int64_t b) {
    a = betrag(a);
    b = betrag(b);
    while (b != 0) {
        std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void kuerzen(std::span<std::int64_t> zeile) {
    std::int64_t g = 0;
    for (std::int64_t w : zeile)
        g = ggt(g, w);
    if (g > 1)
        for (std::int64_t& w : zeile)
            w /= g;
}

} // namespace

std::optional<std::vector<std::int32_t>> ausgleich_exakt(const tganzzahlmatrix& matrix) {
    const std::size_t spalten = matrix.spalten();
    try {
        // The rows in 64 bits, in one block; working storage kept from one balance to the next.
        thread_local std::vector<std::int64_t> werte;
        thread_local std::vector<std::size_t> pivotspalten;
        const std::size_t zeilen = matrix.size();
        werte.clear();
        pivotspalten.clear();
        for (const auto zeile : matrix)
            werte.insert(werte.end(), zeile.begin(), zeile.end());
        const auto a = [&](std::size_t i) {
            return std::span<std::int64_t>(werte.data() + i * spalten, spalten);
        };
        // Reduced row echelon form in whole numbers, each row kept divided by its gcd.
        std::size_t rang = 0;
        std::size_t frei = spalten;
        for (std::size_t s = 0; s < spalten; ++s) {
            std::size_t p = rang;
            while (p < zeilen && a(p)[s] == 0)
                ++p;
            if (p == zeilen) {
                if (frei != spalten) return std::nullopt; // a second free column
                frei = s;
                continue;
            }
            if (p != rang) std::swap_ranges(a(p).begin(), a(p).end(), a(rang).begin());
            const std::span<std::int64_t> pz = a(rang);
            if (pz[s] < 0)
                for (std::int64_t& w : pz)
                    w = -w;
            kuerzen(pz);
            for (std::size_t i = 0; i < zeilen; ++i) {
                const std::span<std::int64_t> zi = a(i);
                if (i == rang || zi[s] == 0) continue;
                std::int64_t g = ggt(pz[s], zi[s]);
                std::int64_t fp = pz[s] / g, fi = zi[s] / g;
                for (std::size_t j = 0; j < spalten; ++j)
                    zi[j] = minus(mal(zi[j], fp), mal(pz[j], fi));
                kuerzen(zi);
            }
            pivotspalten.push_back(s);
            ++rang;
        }
        if (frei == spalten || rang + 1 != spalten) return std::nullopt;

        // x_frei = lcm of the pivots; every pivot row then gives its pivot variable exactly.
        std::int64_t t = 1;
        for (std::size_t k = 0; k < rang; ++k) {
            std::int64_t p = a(k)[pivotspalten[k]];
            t = mal(t / ggt(t, p), p);
        }
        std::vector<std::int64_t> x(spalten, 0);
        x[frei] = t;
        for (std::size_t k = 0; k < rang; ++k) {
            std::int64_t p = a(k)[pivotspalten[k]];
            x[pivotspalten[k]] = -mal(a(k)[frei], t / p);
        }
        kuerzen(x);
        if (x[0] < 0)
            for (std::int64_t& w : x)
                w = -w;
        std::vector<std::int32_t> ergebnis;
        ergebnis.reserve(spalten);
        for (std::int64_t w : x) {
            if (w <= 0 || w > INT32_MAX) return std::nullopt;
            ergebnis.push_back(static_cast<std::int32_t>(w));
        }
        for (const auto zeile : matrix) {
            std::int64_t summe = 0;
            for (std::size_t j = 0; j < spalten; ++j) {
                std::int64_t produkt = std::int64_t{zeile[j]} * ergebnis[j];
                summe += produkt;
                if (produkt > INT32_MAX || produkt < INT32_MIN || summe > INT32_MAX || summe < INT32_MIN)
                    return std::nullopt;
            }
        }
        return ergebnis;
    } catch (const tueberlauf&) {
        return std::nullopt;
    }
}

} // namespace molvena
