// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechner/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace molvena::rechner {

namespace {
constexpr std::string_view ersatzzeichen = "\xEF\xBF\xBD"; // U+FFFD

// Length of the well-formed sequence at text[i], or the length of its maximal invalid part
// (at least 1) as a negative number.
int sequenz(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return 1;
    int laenge = 0;
    unsigned char unten = 0x80, oben = 0xBF; // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        laenge = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        laenge = 3;
        if (b == 0xE0) unten = 0xA0;
        if (b == 0xED) oben = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        laenge = 4;
        if (b == 0xF0) unten = 0x90;
        if (b == 0xF4) oben = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k < laenge; ++k) {
        if (i + static_cast<std::size_t>(k) >= text.size()) return -k;
        const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if (k == 1 ? (f < unten || f > oben) : (f < 0x80 || f > 0xBF)) return -k;
    }
    return laenge;
}
} // namespace

std::string_view utf8_ersetzen(std::string_view text, std::string& ersatz) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII, eight bytes at a time, is the common case, also between other characters.
        for (std::uint64_t acht; i + 8 <= text.size(); i += 8) {
            std::memcpy(&acht, text.data() + i, 8);
            if (acht & 0x8080808080808080u) break;
        }
        if (i == text.size()) break;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = sequenz(text, i);
        if (n < 0) break;
        i += static_cast<std::size_t>(n);
    }
    if (i == text.size()) return text;
    ersatz.assign(text.substr(0, i));
    while (i < text.size()) {
        int n = sequenz(text, i);
        if (n > 0) {
            ersatz.append(text.substr(i, static_cast<std::size_t>(n)));
            i += static_cast<std::size_t>(n);
        } else {
            ersatz.append(ersatzzeichen);
            i += static_cast<std::size_t>(-n);
        }
    }
    return ersatz;
}

namespace {
constexpr std::uint64_t zehnerpotenz[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};
constexpr int dezimalen_max = 6;

// A decimal of `einheiten` units of 10^-dezimalen (at most six decimals): the whole part, a point
// and the decimals without trailing zeros ("0" for none).
char* einheiten_schreiben(std::uint64_t einheiten, int dezimalen, char* aus) {
    aus = std::to_chars(aus, aus + 20, einheiten / zehnerpotenz[dezimalen]).ptr;
    *aus++ = '.';
    std::uint64_t bruch = einheiten % zehnerpotenz[dezimalen] * zehnerpotenz[dezimalen_max - dezimalen];
    if (bruch == 0) {
        *aus++ = '0';
        return aus;
    }
    // The six decimals two at a time.
    static constexpr auto paare = [] {
        std::array<char, 200> p{};
        for (int i = 0; i < 100; ++i) {
            p[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            p[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return p;
    }();
    char ziffern[dezimalen_max];
    for (int i = dezimalen_max; i > 0; i -= 2, bruch /= 100)
        std::memcpy(ziffern + i - 2, paare.data() + 2 * (bruch % 100), 2);
    int k = dezimalen_max;
    while (ziffern[k - 1] == '0')
        --k;
    std::memcpy(aus, ziffern, static_cast<std::size_t>(k));
    return aus + k;
}

// Whether a decimal lies where the shortest digits of its double are its own (see below): 0, or
// from 0.0001 to below 10^9 with at most six decimals.
bool im_dezimalbereich(std::uint64_t einheiten, int dezimalen) {
    return dezimalen <= dezimalen_max &&
           (einheiten == 0 || (einheiten * zehnerpotenz[4] >= zehnerpotenz[dezimalen] &&
                               einheiten / zehnerpotenz[dezimalen] < 1'000'000'000));
}

// The common figures, those with at most six decimals from 0.0001 to below 10^9: the decimal
// N / 10^6 that reads back as the same double, without its trailing zeros. It has at most 15
// significant digits, so no other digits of at most 15 read back as this double; these are the
// shortest, and what the general way below writes. nullptr for any other number.
char* dezimal_schreiben(double betrag, char* aus) {
    const auto skala = static_cast<double>(zehnerpotenz[dezimalen_max]);
    if (!(betrag == 0.0 || (betrag >= 1e-4 && betrag < 1e9))) return nullptr;
    // Rounded to the nearest whole number: a product near a half never passes the check.
    const auto n = static_cast<std::uint64_t>(betrag * skala + 0.5);
    if (static_cast<double>(n) / skala != betrag) return nullptr;
    return einheiten_schreiben(n, dezimalen_max, aus);
}
} // namespace

char* json_zahl(double wert, char* puffer) {
    char* aus = puffer;
    if (std::signbit(wert)) *aus++ = '-';
    if (char* ende = dezimal_schreiben(std::fabs(wert), aus)) return ende;
    // Shortest round-trip digits in scientific form: "d[.ddd]e±xx".
    char wissenschaftlich[32];
    auto [ende, fehler] = std::to_chars(wissenschaftlich, wissenschaftlich + sizeof wissenschaftlich,
                                        std::fabs(wert), std::chars_format::scientific);
    (void)fehler;
    char ziffern[24];
    int k = 0;
    const char* z = wissenschaftlich;
    for (; z != ende && *z != 'e'; ++z)
        if (*z != '.') ziffern[k++] = *z;
    int exponent = 0;
    std::from_chars(z + 1 + (z[1] == '+'), ende, exponent);
    const int n = exponent + 1; // position of the decimal point after the first digit
    constexpr int min_exp = -4, max_exp = 15;
    if (k <= n && n <= max_exp) { // digits[000].0
        std::memcpy(aus, ziffern, static_cast<std::size_t>(k));
        std::memset(aus + k, '0', static_cast<std::size_t>(n - k));
        aus += n;
        *aus++ = '.';
        *aus++ = '0';
        return aus;
    }
    if (0 < n && n <= max_exp) { // dig.its
        std::memcpy(aus, ziffern, static_cast<std::size_t>(n));
        aus[n] = '.';
        std::memcpy(aus + n + 1, ziffern + n, static_cast<std::size_t>(k - n));
        return aus + k + 1;
    }
    if (min_exp < n && n <= 0) { // 0.[000]digits
        *aus++ = '0';
        *aus++ = '.';
        std::memset(aus, '0', static_cast<std::size_t>(-n));
        aus += -n;
        std::memcpy(aus, ziffern, static_cast<std::size_t>(k));
        return aus + k;
    }
    *aus++ = ziffern[0]; // d[.igits]e±xx with at least two exponent digits
    if (k > 1) {
        *aus++ = '.';
        std::memcpy(aus, ziffern + 1, static_cast<std::size_t>(k - 1));
        aus += k - 1;
    }
    *aus++ = 'e';
    int e = n - 1;
    *aus++ = e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    if (e < 10) *aus++ = '0';
    return std::to_chars(aus, aus + 4, e).ptr;
}

namespace {
template <typename T> T laden(const char* quelle) {
    T wert;
    std::memcpy(&wert, quelle, sizeof wert);
    return wert;
}

template <typename T> void speichern(char* ziel, T wert) {
    std::memcpy(ziel, &wert, sizeof wert);
}

constexpr std::uint64_t einsen = 0x0101010101010101u, hoch = 0x8080808080808080u;

std::uint64_t null_byte(std::uint64_t x) {
    return (x - einsen) & ~x & hoch;
}

// Some byte of the word is from 0x80.
std::uint64_t nicht_ascii(std::uint64_t x) {
    return x & hoch;
}

// Some byte of the word is below 0x20, '"' or '\\'.
std::uint64_t zu_maskieren(std::uint64_t x) {
    return ((x - 0x20 * einsen) & ~x & hoch) | null_byte(x ^ ('"' * einsen)) | null_byte(x ^ ('\\' * einsen));
}

// Texts are read eight bytes at a time, the last eight overlapping the ones before; a shorter
// text as one word of two overlapping halves, or padded with 'a'.
std::uint64_t kurzwort(const char* z, std::size_t n) {
    if (n >= 4) return laden<std::uint32_t>(z) | std::uint64_t{laden<std::uint32_t>(z + n - 4)} << 32;
    std::uint64_t x = 'a' * einsen;
    for (std::size_t i = 0; i < n; ++i)
        x = (x << 8) | static_cast<unsigned char>(z[i]);
    return x;
}

// What a text holds besides printable ASCII: bytes from 0x80 (to be checked as UTF-8) and
// characters that JSON escapes (below 0x20, '"', '\\').
struct tzeichenart {
    bool nicht_ascii = false;
    bool zu_maskieren = false;
};

tzeichenart zeichenart(std::string_view text) {
    std::uint64_t hoch_ = 0, maske = 0;
    const auto pruefen = [&](std::uint64_t x) {
        hoch_ |= nicht_ascii(x);
        maske |= zu_maskieren(x);
    };
    const char* z = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            pruefen(laden<std::uint64_t>(z + i));
        pruefen(laden<std::uint64_t>(z + n - 8));
    } else {
        pruefen(kurzwort(z, n));
    }
    return {hoch_ != 0, maske != 0};
}

// A text of at most 16 characters is printable ASCII without '"' and '\\'.
bool ist_ascii(const char* z, std::size_t n) {
    std::uint64_t a, b;
    if (n >= 8) {
        a = laden<std::uint64_t>(z);
        b = laden<std::uint64_t>(z + n - 8);
    } else {
        a = b = kurzwort(z, n);
    }
    return (nicht_ascii(a | b) | zu_maskieren(a) | zu_maskieren(b)) == 0;
}

// Short texts, the usual table cells, by two overlapping moves of fixed size.
void kopieren(char* ziel, const char* z, std::size_t n) {
    if (n > 16) {
        std::memcpy(ziel, z, n);
    } else if (n >= 8) {
        speichern(ziel, laden<std::uint64_t>(z));
        speichern(ziel + n - 8, laden<std::uint64_t>(z + n - 8));
    } else if (n >= 4) {
        speichern(ziel, laden<std::uint32_t>(z));
        speichern(ziel + n - 4, laden<std::uint32_t>(z + n - 4));
    } else {
        for (std::size_t i = 0; i < n; ++i)
            ziel[i] = z[i];
    }
}
} // namespace

void tjsonzeile::wachsen(std::size_t n) {
    puffer_.resize(std::max(2 * puffer_.size(), laenge_ + n));
}

void tjsonzeile::anfuegen(std::string_view text) {
    char* ziel = platz(text.size());
    kopieren(ziel, text.data(), text.size());
    laenge_ += text.size();
}

void tjsonzeile::text_maskiert(std::string_view text) {
    // At most six characters for one: "\u001F".
    char* ziel = platz(text.size() * 6 + 2);
    *ziel++ = '"';
    const char* z = text.data();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // Runs without a character to escape, eight bytes at a time.
        if (i + 8 <= n && !zu_maskieren(laden<std::uint64_t>(z + i))) {
            speichern(ziel, laden<std::uint64_t>(z + i));
            ziel += 8;
            i += 8;
            continue;
        }
        const char c = z[i++];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && c != '"' && c != '\\') {
            *ziel++ = c;
            continue;
        }
        *ziel++ = '\\';
        switch (c) {
        case '"':
            *ziel++ = '"';
            break;
        case '\\':
            *ziel++ = '\\';
            break;
        case '\b':
            *ziel++ = 'b';
            break;
        case '\f':
            *ziel++ = 'f';
            break;
        case '\n':
            *ziel++ = 'n';
            break;
        case '\r':
            *ziel++ = 'r';
            break;
        case '\t':
            *ziel++ = 't';
            break;
        default:
            constexpr char hex[] = "0123456789ABCDEF";
            std::memcpy(ziel, "u00", 3);
            ziel[3] = hex[b >> 4];
            ziel[4] = hex[b & 0xF];
            ziel += 5;
        }
    }
    *ziel++ = '"';
    fertig(ziel);
}

tjsonzeile::tjsonzeile() : puffer_(1024, '\0') {}

tjsonzeile& tjsonzeile::objekt() {
    trennen();
    zeichen('{');
    komma_ = false;
    return *this;
}

tjsonzeile& tjsonzeile::objekt_ende() {
    zeichen('}');
    komma_ = true;
    return *this;
}

tjsonzeile& tjsonzeile::liste() {
    trennen();
    zeichen('[');
    komma_ = false;
    return *this;
}

tjsonzeile& tjsonzeile::liste_ende() {
    zeichen(']');
    komma_ = true;
    return *this;
}

void tjsonzeile::text_schlicht(std::string_view text) {
    char* ziel = platz(text.size() + 2);
    *ziel++ = '"';
    kopieren(ziel, text.data(), text.size());
    ziel[text.size()] = '"';
    fertig(ziel + text.size() + 1);
}

tjsonzeile& tjsonzeile::text(std::string_view wert) {
    trennen();
    // Short texts, the usual table cells, are checked in two words.
    const tzeichenart art =
        wert.size() <= 16 && ist_ascii(wert.data(), wert.size()) ? tzeichenart{} : zeichenart(wert);
    const std::string_view gueltig = art.nicht_ascii ? utf8_ersetzen(wert, ersatz_) : wert;
    if (art.zu_maskieren)
        text_maskiert(gueltig);
    else
        text_schlicht(gueltig);
    return *this;
}

tjsonzeile& tjsonzeile::text(const std::optional<std::string>& wert) {
    return wert ? text(std::string_view(*wert)) : null();
}

tjsonzeile& tjsonzeile::zahl(double wert) {
    if (!std::isfinite(wert)) return null();
    trennen();
    fertig(json_zahl(wert, platz(32)));
    return *this;
}

tjsonzeile& tjsonzeile::zahl(const std::optional<double>& wert) {
    return wert ? zahl(*wert) : null();
}

tjsonzeile& tjsonzeile::zahl(const std::optional<double>& wert, tzahlformat wie_gezeigt) {
    if (!wert) return null();
    // The shown figure's units give its digits directly; they are those of zahl_gerundet's double.
    const std::optional<tgerundete_zahl> z = zahl_in_einheiten(*wert, wie_gezeigt.dezimalen);
    if (!z || !im_dezimalbereich(z->einheiten, z->dezimalen))
        return zahl(zahl_gerundet(*wert, wie_gezeigt.dezimalen));
    trennen();
    char* ziel = platz(32);
    if (z->negativ) *ziel++ = '-';
    fertig(einheiten_schreiben(z->einheiten, z->dezimalen, ziel));
    return *this;
}

tjsonzeile& tjsonzeile::ganzzahl(std::int64_t wert) {
    trennen();
    char* ziel = platz(20);
    fertig(std::to_chars(ziel, ziel + 20, wert).ptr);
    return *this;
}

tjsonzeile& tjsonzeile::natuerlich(std::uint64_t wert) {
    trennen();
    char* ziel = platz(20);
    fertig(std::to_chars(ziel, ziel + 20, wert).ptr);
    return *this;
}

tjsonzeile& tjsonzeile::wahrheit(bool wert) {
    trennen();
    anfuegen(wert ? "true" : "false");
    return *this;
}

tjsonzeile& tjsonzeile::null() {
    trennen();
    anfuegen("null");
    return *this;
}

tjsonzeile& tjsonzeile::texte(const std::vector<std::string>& werte) {
    liste();
    for (const std::string& w : werte)
        text(std::string_view(w));
    return liste_ende();
}

tjsonzeile& tjsonzeile::ganzzahl(const std::optional<std::int32_t>& wert) {
    return wert ? ganzzahl(std::int64_t{*wert}) : null();
}

tjsonzeile& tjsonzeile::ganzzahlen(std::span<const std::int32_t> werte) {
    // At most 11 characters and a comma a number, and the brackets.
    trennen();
    char* ziel = platz(werte.size() * 12 + 2);
    *ziel++ = '[';
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0) *ziel++ = ',';
        ziel = std::to_chars(ziel, ziel + 11, werte[i]).ptr;
    }
    *ziel++ = ']';
    fertig(ziel);
    return *this;
}

tjsonzeile& tjsonzeile::ganzzahlen(const std::vector<std::optional<std::int32_t>>& werte) {
    liste();
    for (const std::optional<std::int32_t>& w : werte)
        ganzzahl(w);
    return liste_ende();
}

tjsonzeile& tjsonzeile::matrix(const tganzzahlmatrix& zeilen) {
    liste();
    for (const auto zeile : zeilen)
        ganzzahlen(zeile);
    return liste_ende();
}

tjsonzeile& tjsonzeile::ziffern(std::string_view ziffern) {
    const std::size_t erste = ziffern.find_first_not_of('0');
    trennen();
    anfuegen(erste == std::string_view::npos ? std::string_view("0") : ziffern.substr(erste));
    return *this;
}

tjsonzeile& tjsonzeile::weiterreichen(std::ostream& aus) {
    constexpr std::size_t block = 1 << 16;
    if (laenge_ < block) return *this;
    aus.write(puffer_.data(), static_cast<std::streamsize>(laenge_));
    // The writer keeps its place in the document; only the written text goes.
    laenge_ = 0;
    return *this;
}

void tjsonzeile::schreiben(std::ostream& aus) {
    zeichen('\n');
    aus.write(puffer_.data(), static_cast<std::streamsize>(laenge_));
    laenge_ = 0;
    komma_ = false;
}

} // namespace molvena::rechner
