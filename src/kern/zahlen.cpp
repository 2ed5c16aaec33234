// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/zahlen.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace molvena {

namespace {
bool ist_ziffer(char z) {
    return z >= '0' && z <= '9';
}

// For a number that does not fit a double: whether it is too large (rather than too small).
// Decided by the decimal exponent of its first significant digit.
bool zu_gross(std::string_view zahl) {
    // Position of the first significant digit plus the exponent. "12.5e400" gives 2 + 400 > 0,
    // which is too large. "0.005e-400" gives −2 − 400, which is too small.
    std::size_t e = zahl.find_first_of("eE");
    std::string_view mantisse = zahl.substr(0, e);
    std::size_t punkt = mantisse.find('.');
    std::size_t erste = mantisse.find_first_not_of("0.");
    // Only zeros and points means the value is 0, so it is not too large.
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
        // The cap keeps the exponent inside int64 however many digits follow.
        for (; j < zahl.size() && exponent < 1'000'000'000'000'000; ++j)
            exponent = exponent * 10 + (zahl[j] - '0');
        if (negativ) exponent = -exponent;
    }
    return stelle + exponent > 0;
}
} // namespace

// Only spaces are skipped before the sign; anything after the number, trailing spaces included,
// gives nullopt.
std::optional<double> zahl_pruefen(std::string_view eingabe) {
    std::string text(eingabe);
    // "1,5" reads as 1.5. "1,5.2" stops at the second point and fails the end check.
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
    // At least one digit: ".", "-" or "" give nullopt.
    if (ziffern == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent_anfang = i;
        while (i < text.size() && ist_ziffer(text[i]))
            ++i;
        if (i == exponent_anfang) return std::nullopt;
    }
    // Text left after the mantissa and any exponent makes the input unreadable.
    if (i != text.size()) return std::nullopt;

    std::string zahl = text.substr(anfang, i - anfang);
    // A leading point gets a 0 in front, so ".5" is read as "0.5".
    if (zahl.front() == '.') zahl.insert(zahl.begin(), '0');
    double wert = 0.0;
    auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // An out-of-range result gives nullopt when it is too large and 0 when it is too small;
    // "1e-400" reads as 0.
    if (fehler == std::errc::result_out_of_range) {
        if (zu_gross(zahl)) return std::nullopt; // too large for a double
        wert = 0.0;                              // too small: zero
    } else if (fehler != std::errc() || ende != zahl.data() + zahl.size()) {
        return std::nullopt;
    }
    // The sign was cut off before from_chars and is applied here.
    return negativ ? -wert : wert;
}

double zahl_lesen(std::string_view text) {
    return zahl_pruefen(text).value_or(0.0);
}

// Keeps the text exactly as typed for display and quoting, beside what it reads as.
tzahleingabe zahleingabe(std::string text) {
    std::optional<double> zahl = zahl_pruefen(text);
    return {std::move(text), zahl};
}

} // namespace molvena
