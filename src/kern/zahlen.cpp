// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace molvena {

namespace {
bool ist_ziffer(char z) {
    return z >= '0' && z <= '9';
}

// Adds one unit in the last place of a digit string ("0.129" -> "0.130", "9.9" -> "10.0").
void letzte_stelle_erhoehen(std::string& ziffern) {
    for (std::size_t i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] == '.') continue;
        if (ziffern[i] == '9') {
            ziffern[i] = '0';
        } else {
            ++ziffern[i];
            return;
        }
    }
    ziffern.insert(ziffern.begin(), '1');
}

constexpr double zehnerpotenzen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// betrag * 10^dezimalen rounded to a whole number, ties away from zero, for the common case of a
// small number of decimals and a moderate magnitude (nullopt for the others). The product is
// p + e exactly (p the rounded product, e its error by fma), so the distance of the exact
// product from p's floor plus one half decides the rounding without writing any digits.
std::optional<std::uint64_t> skaliert_gerundet(double betrag, int dezimalen) {
    if (dezimalen < 0 || dezimalen >= static_cast<int>(std::size(zehnerpotenzen))) return std::nullopt;
    const double skala = zehnerpotenzen[dezimalen];
    const double p = betrag * skala;
    if (!(p < 0x1p49)) return std::nullopt;
    if (p < 0.25) return 0;
    // Below 2^49 the rounding error of the product is exact and at most 2^-5.
    const double e = std::fma(betrag, skala, -p);
    const double unten = std::floor(p);
    return static_cast<std::uint64_t>(unten) + (p - unten - 0.5 >= -e ? 1 : 0);
}

// The digits of festkomma for the cases skaliert_gerundet takes, written to `aus` (room for 40
// characters); returns their end, or null for the other cases.
char* festkomma_schnell(double betrag, int dezimalen, char* aus) {
    const std::optional<std::uint64_t> n = skaliert_gerundet(betrag, dezimalen);
    if (!n) return nullptr;
    const auto skala = static_cast<std::uint64_t>(zehnerpotenzen[dezimalen]);
    char* ende = std::to_chars(aus, aus + 20, *n / skala).ptr;
    if (dezimalen > 0) {
        *ende++ = '.';
        std::uint64_t rest = *n % skala;
        for (int i = dezimalen; i-- > 0; rest /= 10)
            ende[i] = static_cast<char>('0' + rest % 10);
        ende += dezimalen;
    }
    return ende;
}

// Fixed-point digits of |wert| with exactly `dezimalen` decimals, ties rounded away from zero.
std::string festkomma(double betrag, int dezimalen) {
    char puffer[1200];
    auto schreiben = [&](int stellen) {
        auto [ende, fehler] =
            std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::fixed, stellen);
        return fehler == std::errc() ? std::string(puffer, ende) : std::string();
    };
    std::string gerundet = schreiben(dezimalen);
    // A tie needs the digit after the last place to be 5 followed by zeros only; check exactly.
    std::string genauer = schreiben(dezimalen + 20);
    if (genauer.size() < 21) return gerundet; // more decimals than the buffer holds: no tie check
    std::size_t nach = genauer.size() - 20;
    if (genauer[nach] != '5' || genauer.find_first_not_of('0', nach + 1) != std::string::npos)
        return gerundet;
    std::string exakt = schreiben(1100);
    if (exakt.empty()) return gerundet;
    std::size_t rest = exakt.find('.') + static_cast<std::size_t>(dezimalen) + 1;
    if (exakt.find_first_not_of('0', rest + 1) != std::string::npos) return gerundet;
    std::string abgeschnitten = exakt.substr(0, dezimalen == 0 ? rest - 1 : rest);
    letzte_stelle_erhoehen(abgeschnitten);
    return abgeschnitten;
}

// For a number that does not fit a double: whether it is too large (rather than too small).
// Decided by the decimal exponent of its first significant digit.
bool zu_gross(std::string_view zahl) {
    std::size_t e = zahl.find_first_of("eE");
    std::string_view mantisse = zahl.substr(0, e);
    std::size_t punkt = mantisse.find('.');
    std::size_t erste = mantisse.find_first_not_of("0.");
    if (erste == std::string_view::npos) return false; // zero
    if (punkt == std::string_view::npos) punkt = mantisse.size();
    // Decimal exponent of the first significant digit, plus one.
    std::int64_t stelle = erste < punkt ? static_cast<std::int64_t>(punkt - erste)
                                        : -static_cast<std::int64_t>(erste - punkt - 1);
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        bool negativ = j < zahl.size() && zahl[j] == '-';
        if (j < zahl.size() && (zahl[j] == '+' || zahl[j] == '-')) ++j;
        for (; j < zahl.size() && exponent < 1'000'000'000'000'000; ++j)
            exponent = exponent * 10 + (zahl[j] - '0');
        if (negativ) exponent = -exponent;
    }
    return stelle + exponent > 0;
}
} // namespace

std::optional<double> zahl_pruefen(std::string_view eingabe) {
    std::string text(eingabe);
    for (char& z : text)
        if (z == ',') z = '.';
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    std::size_t anfang = i;
    int ziffern = 0;
    bool punkt = false;
    for (; i < text.size(); ++i) {
        if (ist_ziffer(text[i])) {
            ++ziffern;
        } else if (text[i] == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (ziffern == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent_anfang = i;
        while (i < text.size() && ist_ziffer(text[i]))
            ++i;
        if (i == exponent_anfang) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    std::string zahl = text.substr(anfang, i - anfang);
    if (zahl.front() == '.') zahl.insert(zahl.begin(), '0');
    double wert = 0.0;
    auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        if (zu_gross(zahl)) return std::nullopt; // too large for a double
        wert = 0.0;                              // too small: zero
    } else if (fehler != std::errc() || ende != zahl.data() + zahl.size()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

double zahl_lesen(std::string_view text) {
    return zahl_pruefen(text).value_or(0.0);
}

std::string zahl_formatieren(double wert, int dezimalen, int breite, ttrenner trenner) {
    char puffer[48];
    if (std::isfinite(wert)) {
        char* anfang = puffer + 1;
        if (char* ende = festkomma_schnell(std::fabs(wert), dezimalen, anfang)) {
            // As below, in one piece.
            if (std::signbit(wert) && std::find_if(anfang, ende, [](char z) { return z > '0'; }) != ende)
                *--anfang = '-';
            if (trenner == 0) std::replace(anfang, ende, '.', ',');
            const auto laenge = static_cast<std::size_t>(ende - anfang);
            const std::size_t fuellung =
                breite > 0 ? std::max(laenge, static_cast<std::size_t>(breite)) - laenge : 0;
            std::string text(fuellung + laenge, ' ');
            std::copy(anfang, ende, text.begin() + static_cast<std::ptrdiff_t>(fuellung));
            return text;
        }
    }
    std::string text;
    if (std::isnan(wert)) {
        text = "NAN";
    } else if (std::isinf(wert)) {
        text = wert < 0 ? "-INF" : "INF";
    } else {
        text = festkomma(std::fabs(wert), dezimalen);
        // A value that rounds to zero shows no minus sign.
        if (std::signbit(wert) && text.find_first_not_of("0.") != std::string::npos)
            text.insert(text.begin(), '-');
    }
    if (static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    if (trenner == 0)
        for (char& z : text)
            if (z == '.') z = ',';
    return text;
}

std::optional<double> zahl_gerundet(double wert, int dezimalen) {
    if (std::isfinite(wert))
        if (const std::optional<std::uint64_t> n = skaliert_gerundet(std::fabs(wert), dezimalen)) {
            // Both exact: the division gives the double nearest to the decimal text, as reading does.
            const double betrag = static_cast<double>(*n) / zehnerpotenzen[dezimalen];
            return std::signbit(wert) && *n != 0 ? -betrag : betrag;
        }
    return zahl_pruefen(zahl_formatieren(wert, dezimalen, 0, 1));
}

std::string zahl_anzeigen(double wert, int dezimalen, ttrenner trenner) {
    return zahl_formatieren(wert, dezimalen, 10, trenner);
}

std::string molmasse_anzeigen(double wert, ttrenner trenner) {
    return zahl_formatieren(wert, 5, 12, trenner);
}

std::string trenner_wandeln(std::string_view text, ttrenner trenner) {
    std::string ergebnis(text);
    for (char& z : ergebnis) {
        if (trenner == 0 && z == '.')
            z = ',';
        else if (trenner == 1 && z == ',')
            z = '.';
    }
    return ergebnis;
}

std::string_view beschnitten(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

} // namespace molvena
