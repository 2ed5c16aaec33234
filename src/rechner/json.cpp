#include "rechner/json.h"

#include <charconv>
#include <cmath>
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
        int n = sequenz(text, i);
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

char* json_zahl(double wert, char* puffer) {
    char* aus = puffer;
    if (std::signbit(wert)) *aus++ = '-';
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

tjsonzeile::tjsonzeile() : schreiber_(puffer_) {}

tjsonzeile& tjsonzeile::objekt() {
    schreiber_.StartObject();
    return *this;
}

tjsonzeile& tjsonzeile::objekt_ende() {
    schreiber_.EndObject();
    return *this;
}

tjsonzeile& tjsonzeile::liste() {
    schreiber_.StartArray();
    return *this;
}

tjsonzeile& tjsonzeile::liste_ende() {
    schreiber_.EndArray();
    return *this;
}

tjsonzeile& tjsonzeile::schluessel(std::string_view name) {
    std::string_view gueltig = utf8_ersetzen(name, ersatz_);
    schreiber_.Key(gueltig.data(), static_cast<rapidjson::SizeType>(gueltig.size()), true);
    return *this;
}

tjsonzeile& tjsonzeile::text(std::string_view wert) {
    std::string_view gueltig = utf8_ersetzen(wert, ersatz_);
    schreiber_.String(gueltig.data(), static_cast<rapidjson::SizeType>(gueltig.size()), true);
    return *this;
}

tjsonzeile& tjsonzeile::text(const std::optional<std::string>& wert) {
    return wert ? text(std::string_view(*wert)) : null();
}

tjsonzeile& tjsonzeile::zahl(double wert) {
    if (!std::isfinite(wert)) return null();
    char text[32];
    char* ende = json_zahl(wert, text);
    schreiber_.RawValue(text, static_cast<std::size_t>(ende - text), rapidjson::kNumberType);
    return *this;
}

tjsonzeile& tjsonzeile::zahl(const std::optional<double>& wert) {
    return wert ? zahl(*wert) : null();
}

tjsonzeile& tjsonzeile::ganzzahl(std::int64_t wert) {
    schreiber_.Int64(wert);
    return *this;
}

tjsonzeile& tjsonzeile::natuerlich(std::uint64_t wert) {
    schreiber_.Uint64(wert);
    return *this;
}

tjsonzeile& tjsonzeile::wahrheit(bool wert) {
    schreiber_.Bool(wert);
    return *this;
}

tjsonzeile& tjsonzeile::null() {
    schreiber_.Null();
    return *this;
}

tjsonzeile& tjsonzeile::texte(const std::vector<std::string>& werte) {
    liste();
    for (const std::string& w : werte)
        text(std::string_view(w));
    return liste_ende();
}

tjsonzeile& tjsonzeile::tabelle(const std::vector<std::vector<std::string>>& zeilen) {
    liste();
    for (const auto& zeile : zeilen)
        texte(zeile);
    return liste_ende();
}

void tjsonzeile::schreiben(std::ostream& aus) {
    puffer_.Put('\n');
    aus.write(puffer_.GetString(), static_cast<std::streamsize>(puffer_.GetSize()));
    puffer_.Clear();
    schreiber_.Reset(puffer_);
}

} // namespace molvena::rechner
