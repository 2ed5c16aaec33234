// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/ladung.h"

#include <algorithm>

namespace molvena {

namespace {

bool ist_ziffer(char z) {
    return z >= '0' && z <= '9';
}

bool ist_vorzeichen(char z) {
    return z == '+' || z == '-';
}

// The ASCII character a Unicode superscript or subscript stands for, and its length in bytes
// (0 when the text at `i` is none of them).
struct thochtief {
    char zeichen = 0;
    // True for superscripts (digits and signs), false for the subscript digits.
    bool hoch = false;
    std::size_t laenge = 0;
};

// Matches the UTF-8 byte sequences of the recognised characters at position i. Each branch checks
// that enough bytes remain before b(1) or b(2) is read. For example, ⁵ is E2 81 B5, which gives
// '4' + (0xB5 - 0xB4) = '5'.
thochtief hochtief_bei(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[i + k]); };
    if (i + 1 < t.size() && b(0) == 0xC2) {
        // ¹ ² ³ (U+00B9, U+00B2, U+00B3)
        if (b(1) == 0xB9) return {'1', true, 2};
        if (b(1) == 0xB2) return {'2', true, 2};
        if (b(1) == 0xB3) return {'3', true, 2};
    }
    if (i + 2 < t.size() && b(0) == 0xE2) {
        if (b(1) == 0x81) {
            // ⁰ (U+2070), ⁴-⁹ (U+2074-2079), ⁺ (U+207A), ⁻ (U+207B)
            if (b(2) == 0xB0) return {'0', true, 3};
            if (b(2) >= 0xB4 && b(2) <= 0xB9) return {static_cast<char>('4' + (b(2) - 0xB4)), true, 3};
            if (b(2) == 0xBA) return {'+', true, 3};
            if (b(2) == 0xBB) return {'-', true, 3};
        }
        // ₀-₉ (U+2080-2089)
        if (b(1) == 0x82 && b(2) >= 0x80 && b(2) <= 0x89)
            return {static_cast<char>('0' + (b(2) - 0x80)), false, 3};
    }
    return {};
}

} // namespace

// Only bytes of 0xC2 or more are tested, since every recognised sequence starts with 0xC2 or 0xE2.
bool hat_hoch_oder_tief(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0xC2 && hochtief_bei(text, i).laenge > 0) return true;
    return false;
}

// Cheap pre-check: any '^', '+', '-' or a byte of at least 0xC2 (a possible superscript) means a
// charge may be present; false lets the caller skip all charge parsing.
bool ladung_moeglich(std::string_view formel) {
    for (char z : formel)
        if (z == '^' || z == '+' || z == '-' || static_cast<unsigned char>(z) >= 0xC2) return true;
    return false;
}

// Superscripts become '^' plus ASCII and subscripts become plain digits; each run of superscripts
// gets one '^'. For example, "SO₄²⁻" becomes "SO4^2-". Other bytes are copied unchanged.
std::string hochtief_normalisieren(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    bool in_hochlauf = false;
    for (std::size_t i = 0; i < text.size();) {
        const thochtief h = hochtief_bei(text, i);
        if (h.laenge == 0) {
            ergebnis += text[i++];
            in_hochlauf = false;
            continue;
        }
        if (h.hoch && !in_hochlauf) ergebnis += '^';
        // A plain character or a subscript ends the run, so a superscript after it starts a new
        // '^'.
        in_hochlauf = h.hoch;
        ergebnis += h.zeichen;
        i += h.laenge;
    }
    return ergebnis;
}

// Counts the characters after the '^' at `dach` that form a charge, or returns 0 when they do not.
// A charge that starts with digits needs a sign after them: "^2+" gives 2 and "^2" gives 0.
std::size_t ladungslaenge_in_gleichung(std::string_view text, std::size_t dach) {
    const std::size_t i = dach + 1;
    std::size_t ziffern = 0;
    while (i + ziffern < text.size() && ist_ziffer(text[i + ziffern]))
        ++ziffern;
    if (ziffern > 0) return i + ziffern < text.size() && ist_vorzeichen(text[i + ziffern]) ? ziffern + 1 : 0;
    if (i >= text.size() || !ist_vorzeichen(text[i])) return 0;
    // Sign first: the digits after it belong to the charge only where the compound ends with them.
    std::size_t j = i + 1;
    while (j < text.size() && ist_ziffer(text[j]))
        ++j;
    // A sign with no digits after it, as in "^+", is a charge of length 1.
    if (j == i + 1) return 1;
    // "Fe^+3 + Cl" gives 2 because a space follows the digits; in "X^+3O" the digits run into the
    // formula, so only the sign counts and the result is 1.
    const bool ende = j == text.size() || text[j] == ' ' || text[j] == '+' || text[j] == '=' ||
                      text.substr(j).starts_with("\u2192");
    return ende ? j - i : 1;
}

// Splits the formula at its first '^'. It accepts a sign followed by digits or digits followed by
// a sign. Without a '^', any sign in the formula is an error.
tgeladene_formel ladung_abtrennen(std::string_view formel) {
    tgeladene_formel g;
    g.atome = formel;
    const std::size_t dach = formel.find('^');
    if (dach == std::string_view::npos) {
        if (formel.find_first_of("+-") != std::string_view::npos) g.fehler = meldung_ladung_ohne_dach;
        return g;
    }
    g.atome = formel.substr(0, dach);
    std::size_t i = dach + 1;
    std::int64_t betrag = -1; // -1: no digits
    char vorzeichen = 0;
    const auto ziffern_lesen = [&] {
        while (i < formel.size() && ist_ziffer(formel[i])) {
            betrag = (betrag < 0 ? 0 : betrag) * 10 + (formel[i] - '0');
            // Capping at ladung_max + 1 keeps long digit runs from overflowing while still marking
            // them as out of range.
            if (betrag > ladung_max) betrag = ladung_max + 1;
            ++i;
        }
    };
    if (i < formel.size() && ist_vorzeichen(formel[i])) {
        vorzeichen = formel[i++];
        ziffern_lesen();
    } else {
        ziffern_lesen();
        if (i < formel.size() && ist_vorzeichen(formel[i])) vorzeichen = formel[i++];
    }
    while (i < formel.size() && formel[i] == ' ')
        ++i;
    // The checks run in a fixed order, so only the first problem is reported: a missing sign, then
    // text after the charge ('*' there means a hydrate), then '*', a sign or a second '^' in the
    // atom part, then the range. A magnitude of 0 counts as out of range.
    if (vorzeichen == 0)
        g.fehler = meldung_ladung_ohne_vorzeichen;
    else if (i < formel.size())
        g.fehler = formel[i] == '*' ? meldung_ladung_hydrat : meldung_ladung_in_formel;
    else if (g.atome.find('*') != std::string_view::npos)
        g.fehler = meldung_ladung_hydrat;
    else if (g.atome.find_first_of("+-^") != std::string_view::npos)
        g.fehler = meldung_ladung_in_formel;
    else if (betrag == 0 || betrag > ladung_max)
        g.fehler = meldung_ladung_bereich;
    if (!g.fehler.empty()) return g;

    // No digits after the '^' means a magnitude of 1.
    const std::int32_t b = betrag < 0 ? 1 : static_cast<std::int32_t>(betrag);
    g.ladung = vorzeichen == '-' ? -b : b;
    std::string_view kern = g.atome;
    while (!kern.empty() && kern.front() == ' ')
        kern.remove_prefix(1);
    while (!kern.empty() && kern.back() == ' ')
        kern.remove_suffix(1);
    // A lone "e" is an electron and is only valid with a charge of exactly -1.
    if (kern == "e") {
        g.elektron = true;
        if (g.ladung != -1) g.fehler = meldung_elektron_ladung;
    }
    return g;
}

// Rewrites each charge in the equation into the form that ladung_text produces, e.g. "^+2" becomes
// "^2+" and "^1+" becomes "^+". Charges that are not valid are copied unchanged; a length of 0
// copies just the '^'.
std::string ladungen_normalisieren(std::string_view gleichung) {
    std::string text;
    text.reserve(gleichung.size());
    for (std::size_t i = 0; i < gleichung.size();) {
        if (gleichung[i] != '^') {
            text += gleichung[i++];
            continue;
        }
        const std::size_t laenge = ladungslaenge_in_gleichung(gleichung, i);
        const std::string_view ladung = gleichung.substr(i + 1, laenge);
        std::int32_t betrag = 0;
        char vorzeichen = '+';
        for (char z : ladung) {
            if (ist_ziffer(z))
                betrag = std::min(betrag * 10 + (z - '0'), ladung_max + 1);
            else
                vorzeichen = z;
        }
        // A single sign means a magnitude of 1. With a length of 0 the condition below fails
        // anyway, so the '^' is kept as it was.
        if (laenge == 0 || ladung.size() == 1) betrag = 1;
        if (laenge > 0 && betrag >= 1 && betrag <= ladung_max)
            text += ladung_text(vorzeichen == '-' ? -betrag : betrag);
        else
            text.append(gleichung, i, laenge + 1);
        i += laenge + 1;
    }
    return text;
}

// When superscripts are converted, the returned `atome` views `normalform`. The caller must keep
// that string alive for as long as it uses the result.
tgeladene_formel formel_mit_ladung_lesen(std::string_view formel, std::string& normalform) {
    if (!ladung_moeglich(formel)) return {.atome = formel, .ladung = 0, .elektron = false, .fehler = {}};
    if (hat_hoch_oder_tief(formel)) {
        normalform = hochtief_normalisieren(formel);
        formel = normalform;
    }
    // After conversion, a formula with no '^' and no sign is neutral, for example one whose only
    // high bytes were subscripts.
    if (formel.find_first_of("^+-") == std::string_view::npos)
        return {.atome = formel, .ladung = 0, .elektron = false, .fehler = {}};
    return ladung_abtrennen(formel);
}

// A malformed charge counts as 0.
std::int32_t formelladung(std::string_view formel) {
    std::string normalform;
    const tgeladene_formel g = formel_mit_ladung_lesen(formel, normalform);
    return g.fehler.empty() ? g.ladung : 0;
}

bool ist_elektron(std::string_view formel) {
    // Quick rejection before any parsing is done.
    if (formel.find('e') == std::string_view::npos) return false;
    std::string normalform;
    const tgeladene_formel g = formel_mit_ladung_lesen(formel, normalform);
    return g.elektron && g.fehler.empty();
}

// Shows the magnitude before the sign, e.g. -2 gives "2-" and 1 gives "1+". The 64-bit negation
// avoids overflow.
std::string ladung_anzeigen(std::int32_t ladung) {
    if (ladung == 0) return "0";
    return std::to_string(ladung < 0 ? -static_cast<std::int64_t>(ladung) : ladung) +
           (ladung < 0 ? '-' : '+');
}

// Gives the text form used inside formulas, which leaves out a magnitude of 1: +1 gives "^+" and
// -3 gives "^3-". A charge of 0 gives the empty string.
std::string ladung_text(std::int32_t ladung) {
    if (ladung == 0) return {};
    std::string text = "^";
    const std::int32_t betrag = ladung < 0 ? -ladung : ladung;
    if (betrag != 1) text += std::to_string(betrag);
    text += ladung < 0 ? '-' : '+';
    return text;
}

// A charge that ladung_abtrennen rejects leaves the converted text as it is; a valid one is
// rewritten as atoms followed by ladung_text.
std::string formel_normalisieren(std::string_view formel) {
    std::string text = hat_hoch_oder_tief(formel) ? hochtief_normalisieren(formel) : std::string(formel);
    if (text.find('^') == std::string::npos) return text;
    const tgeladene_formel g = ladung_abtrennen(text);
    if (!g.fehler.empty()) return text;
    return std::string(g.atome) + ladung_text(g.ladung);
}

} // namespace molvena
