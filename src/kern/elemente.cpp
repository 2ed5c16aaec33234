// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/elemente.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

#include "kern/darstellung.h"
#include "kern/dateien.h"
#include "kern/fehler.h"
#include "kern/zahlen.h"

namespace molvena {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the five unassigned bytes map to the
// control characters of the same value so that they survive a round trip.
constexpr char32_t cp1252_80_9f[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Emits one, two or three bytes, which covers code points up to 0xFFFF; for example, 0x20AC gives
// 0xE2, then 0x80|((0x20AC>>6)&0x3F)=0x82, then 0x80|0x2C=0xAC.
void utf8_anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text; an invalid byte is taken as one unmappable character.
char32_t utf8_naechstes(std::string_view text, std::size_t& pos) {
    auto b = static_cast<unsigned char>(text[pos]);
    // Counts the continuation bytes from the lead byte's pattern: 110xxxxx gives 1, 1110xxxx gives
    // 2, 11110xxx gives 3, and any other byte of 0x80 or above gives -1.
    int folge = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // For an ASCII byte the +1 keeps this test from ever holding. For a lead byte it catches a
    // sequence running past the end: a 0xC3 at position 4 of a 5-byte text gives 4+1 >= 5, so the
    // result is 0xFFFD and pos advances one byte.
    if (folge < 0 || pos + static_cast<std::size_t>(folge) >= text.size() + (folge == 0 ? 1 : 0)) {
        if (folge != 0) {
            ++pos;
            return 0xFFFD;
        }
    }
    if (folge == 0) {
        ++pos;
        return b;
    }
    // Keeps only the payload bits of the lead byte (0x1F, 0x0F or 0x07). For the bytes C3 A4 this
    // gives 0x03, then (0x03<<6)|0x24 = 0xE4.
    char32_t c = b & (0x3F >> folge);
    for (int i = 1; i <= folge; ++i) {
        auto f = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        // A byte that is not a continuation byte ends the sequence, but only the lead byte is
        // consumed, so that byte is decoded again as the start of the next character.
        if ((f & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (f & 0x3F);
    }
    pos += static_cast<std::size_t>(folge) + 1;
    return c;
}

// The byte of a character, or none.
int cp1252_byte(char32_t c) {
    // ASCII and 0xA0 to 0xFF have the same value as code point and byte. Only the 0x80 to 0x9F
    // range needs the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (cp1252_80_9f[i] == c) return 0x80 + i;
    return -1;
}

char cp1252_zeichen(char32_t c) {
    const int b = cp1252_byte(c);
    // Any character without a byte, including the 0xFFFD that utf8_naechstes returns for broken
    // input, is written as '?'.
    return b < 0 ? '?' : static_cast<char>(b);
}

// Each text field is a length byte followed by its maximum number of bytes: 0+1+3=4, 4+1+50=55,
// 55+1+50=106. The remark ends at 106+1+150=257; bytes 257 to 263 belong to no field and come back
// through roh. The weight is 264+8=272 bytes, which is eintragsgroesse.
constexpr std::size_t feld_symbol = 0, feld_name = 4, feld_oxi = 55, feld_bemerkung = 106, feld_gewicht = 264;

std::string text_lesen(const std::uint8_t* eintrag, std::size_t offset, std::size_t maximum) {
    // Caps the stored length at the field maximum, so a symbol length byte of 9 reads only 3 bytes
    // and the read stays inside the field.
    std::size_t laenge = std::min<std::size_t>(eintrag[offset], maximum);
    return cp1252_zu_utf8(std::string_view(reinterpret_cast<const char*>(eintrag + offset + 1), laenge));
}

void text_schreiben(std::uint8_t* eintrag, std::size_t offset, std::size_t maximum, const std::string& text) {
    std::string bytes = utf8_zu_cp1252(text);
    // Truncation happens after the conversion, so the limit counts Windows-1252 bytes, one per
    // character.
    if (bytes.size() > maximum) bytes.resize(maximum);
    eintrag[offset] = static_cast<std::uint8_t>(bytes.size());
    // Bytes after the new text keep whatever the entry held before; als_bytes has filled it from
    // roh.
    std::memcpy(eintrag + offset + 1, bytes.data(), bytes.size());
}

void eintrag_lesen(const std::uint8_t* quelle, telement& e) {
    static_assert(std::endian::native == std::endian::little, "the file stores little-endian doubles");
    // The whole entry is copied into roh so that als_bytes can start each entry from the bytes
    // that were read.
    std::memcpy(e.roh.data(), quelle, eintragsgroesse);
    e.symbol = text_lesen(quelle, feld_symbol, symbol_max);
    e.elementname = text_lesen(quelle, feld_name, elementname_max);
    e.oxidationszahlen = text_lesen(quelle, feld_oxi, oxidationszahlen_max);
    e.bemerkung = text_lesen(quelle, feld_bemerkung, bemerkung_max);
    std::memcpy(&e.atomgewicht, quelle + feld_gewicht, sizeof(double));
}

} // namespace

std::string cp1252_zu_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char z : bytes) {
        auto b = static_cast<unsigned char>(z);
        utf8_anhaengen(text, b >= 0x80 && b < 0xA0 ? cp1252_80_9f[b - 0x80] : char32_t{b});
    }
    return text;
}

bool cp1252_darstellbar(char32_t zeichen) {
    return cp1252_byte(zeichen) >= 0;
}

std::string utf8_zu_cp1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        bytes += cp1252_zeichen(utf8_naechstes(text, pos));
    return bytes;
}

telementtabelle::telementtabelle() {
    // On a fresh table every symbol is empty, so all buckets are empty and element_suchen returns
    // 0 for any non-empty text.
    index_erneuern();
}

void telementtabelle::aus_bytes(const ttabellenbytes& bytes) {
    for (std::size_t i = 0; i < eintraege_.size(); ++i)
        eintrag_lesen(bytes.data() + i * eintragsgroesse, eintraege_[i]);
    index_erneuern();
}

ttabellenbytes telementtabelle::als_bytes() const {
    ttabellenbytes bytes{};
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const telement& e = eintraege_[i];
        std::uint8_t* ziel = bytes.data() + i * eintragsgroesse;
        // Starting from roh keeps the reserved bytes and the bytes behind each text.
        std::memcpy(ziel, e.roh.data(), eintragsgroesse);
        if (i >= static_cast<std::size_t>(elementanzahl)) {
            // A spare entry goes back byte for byte, length bytes beyond their field included,
            // unless its fields were changed since it was read.
            telement gelesen;
            // Decodes roh again and compares it with the current fields. The weight is compared by
            // its bits, so an unchanged NaN also counts as unchanged, where == would report a
            // change.
            eintrag_lesen(e.roh.data(), gelesen);
            if (gelesen.symbol == e.symbol && gelesen.elementname == e.elementname &&
                gelesen.oxidationszahlen == e.oxidationszahlen && gelesen.bemerkung == e.bemerkung &&
                std::memcmp(&gelesen.atomgewicht, &e.atomgewicht, sizeof(double)) == 0)
                continue;
        }
        // Entries 1 to 118, and changed spare entries, have every field encoded again, including
        // fields that did not change.
        text_schreiben(ziel, feld_symbol, symbol_max, e.symbol);
        text_schreiben(ziel, feld_name, elementname_max, e.elementname);
        text_schreiben(ziel, feld_oxi, oxidationszahlen_max, e.oxidationszahlen);
        text_schreiben(ziel, feld_bemerkung, bemerkung_max, e.bemerkung);
        std::memcpy(ziel + feld_gewicht, &e.atomgewicht, sizeof(double));
    }
    return bytes;
}

void telementtabelle::index_erneuern() {
    for (auto& liste : index_)
        liste.clear();
    // The const view makes eintrag call the const overload. The other overload would clear
    // index_gueltig_ while the index is being built.
    const telementtabelle& tabelle = *this;
    for (int n = 1; n <= elementanzahl; ++n) {
        const std::string& s = tabelle.eintrag(n).symbol;
        if (!s.empty())
            index_[static_cast<unsigned char>(s[0]) & 0x7F].push_back(static_cast<std::int16_t>(n));
    }
    index_gueltig_ = true;
}

int telementtabelle::element_suchen(std::string_view symbol) const {
    if (index_gueltig_ && !symbol.empty()) {
        // Each bucket lists atomic numbers in ascending order, so the first match is the lowest
        // one, the same result as the linear search below.
        for (std::int16_t n : index_[static_cast<unsigned char>(symbol[0]) & 0x7F])
            if (eintrag(n).symbol == symbol) return n;
        return 0;
    }
    // An empty text, or entries changed since the index was built: search them all.
    for (int n = 1; n <= elementanzahl; ++n)
        if (eintrag(n).symbol == symbol) return n;
    return 0;
}

namespace {
// Walks a list: each token is a digit or a minus sign with the character after it. `wert` is
// called for every readable value; returns false at the first unreadable token.
template <typename F> bool oxiliste_lesen(std::string_view liste, F wert) {
    // Every number is a single digit: "2,-3,4" yields 2, -3, 4, and "12" yields 1 and 2. Commas
    // are skipped wherever they appear, so an empty list is well formed.
    for (std::size_t i = 0; i < liste.size();) {
        char z = liste[i];
        if (z == ',') {
            ++i;
            continue;
        }
        // A '-' at the end has no character after it; it falls through to the digit test below and
        // fails, as "+2" does.
        if (z == '-' && i + 1 < liste.size()) {
            char ziffer = liste[i + 1];
            if (ziffer < '0' || ziffer > '9') return false;
            wert(-(ziffer - '0'));
            i += 2;
            continue;
        }
        if (z < '0' || z > '9') return false;
        wert(z - '0');
        ++i;
    }
    return true;
}
} // namespace

bool oxiliste_gueltig(std::string_view liste) {
    return oxiliste_lesen(liste, [](int) {});
}

std::vector<int> oxidationszahlen_lesen(std::string_view liste) {
    std::vector<int> werte;
    // The return value is not used, so the values before the first bad token are kept: "2,x,3"
    // gives {2}.
    oxiliste_lesen(liste, [&](int w) { werte.push_back(w); });
    return werte;
}

bool oxiliste_fuellen(const telementtabelle& tabelle) {
    bool alle_gut = true;
    // Goes on after a bad list so that every entry is checked; the result is only true or false.
    for (int n = 1; n <= elementanzahl; ++n)
        if (!oxiliste_gueltig(tabelle.eintrag(n).oxidationszahlen)) alle_gut = false;
    return alle_gut;
}

namespace {

bool grossbuchstabe(char z) {
    return z >= 'A' && z <= 'Z';
}
bool kleinbuchstabe(char z) {
    return z >= 'a' && z <= 'z';
}

// As the element list checks a symbol: an upper-case letter, then at most two lower-case letters.
bool symbol_gueltig(std::string_view symbol) {
    // Only ASCII letters pass, and the size is counted in bytes: "Fe" and "Uuo" are valid, "fe",
    // "FE" and "Feee" are not.
    return !symbol.empty() && symbol.size() <= symbol_max && grossbuchstabe(symbol[0]) &&
           std::all_of(symbol.begin() + 1, symbol.end(), kleinbuchstabe);
}

// A text of the file in a message: control characters (C0 and C1) shown as "?".
std::string lesbar(std::string_view text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // In UTF-8 a C1 control is the byte 0xC2 followed by 0x80 to 0x9F. Both bytes are consumed
        // and replaced by a single '?'.
        const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (c1) ++i;
        ergebnis += b < 0x20 || b == 0x7F || c1 ? '?' : text[i];
    }
    return ergebnis;
}

// What is wrong with one entry; empty when it serves.
std::string eintrag_fehler(int n, const telement& e) {
    const std::string ort = "Ordnungszahl " + std::to_string(n);
    if (!symbol_gueltig(e.symbol))
        return e.symbol.empty() ? ort + ": das Symbol fehlt"
                                : ort + ": ungültiges Symbol \"" + lesbar(e.symbol) + '"';
    // A finite positive weight means the symbol and the weight both pass; the rest of the function
    // only builds the message.
    if (std::isfinite(e.atomgewicht) && e.atomgewicht > 0) return {};
    const std::string bei = ort + " (" + e.symbol + "): ";
    if (!std::isfinite(e.atomgewicht)) return bei + "das Atomgewicht ist keine Zahl";
    std::string wert = zahl_anzeigen(e.atomgewicht, 5, 0);
    // Removes any leading spaces the formatted number has, so the value sits directly in the
    // sentence.
    wert.erase(0, wert.find_first_not_of(' '));
    return bei + "das Atomgewicht " + wert + " ist nicht positiv";
}

telementtabelle tabelle_aus_bytes(const std::vector<std::uint8_t>& gelesen) {
    // The 40800-byte buffer is allocated on the heap, not kept on the stack; bytes the file did
    // not supply stay zero.
    auto bytes = std::make_unique<ttabellenbytes>();
    std::copy(gelesen.begin(), gelesen.end(), bytes->begin());
    telementtabelle tabelle;
    tabelle.aus_bytes(*bytes);
    return tabelle;
}

} // namespace

std::string elementtabelle_fehler(const telementtabelle& tabelle) {
    std::string erster;
    int weitere = 0;
    for (int n = 1; n <= elementanzahl; ++n) {
        std::string fehler = eintrag_fehler(n, tabelle.eintrag(n));
        if (fehler.empty()) continue;
        // Keeps the first message and counts the rest: three faulty entries give the first message
        // plus " (und 2 weitere fehlerhafte Einträge)".
        if (erster.empty())
            erster = std::move(fehler);
        else
            ++weitere;
    }
    if (weitere == 1) erster += " (und ein weiterer fehlerhafter Eintrag)";
    if (weitere > 1) erster += " (und " + std::to_string(weitere) + " weitere fehlerhafte Einträge)";
    return erster;
}

namespace {

// Reads the table of an element file into `bytes`; why it cannot serve, empty when it serves (and
// then `tabelle`, when given, holds the table read).
std::string elementdatei_lesen(const std::filesystem::path& datei, std::vector<std::uint8_t>& bytes,
                               telementtabelle* tabelle = nullptr) {
    try {
        // A file error is returned as its text rather than passed on, so callers get a reason
        // instead of an exception.
        bytes = datei_anfang_lesen(datei, tabellengroesse);
    } catch (const tdateifehler& f) {
        return f.what();
    }
    if (bytes.empty()) return "Die Datei ist leer";
    if (bytes.size() < tabellengroesse)
        return "Die Datei ist zu kurz (" + std::to_string(bytes.size()) + " statt " +
               std::to_string(tabellengroesse) + " Bytes)";
    telementtabelle gelesen = tabelle_aus_bytes(bytes);
    std::string grund = elementtabelle_fehler(gelesen);
    // The caller's table is replaced only when every entry passes; on a fault it stays as it was.
    if (grund.empty() && tabelle) *tabelle = std::move(gelesen);
    return grund;
}

} // namespace

std::string elementdatei_fehler(const std::filesystem::path& datei, telementtabelle* tabelle) {
    std::vector<std::uint8_t> bytes;
    return elementdatei_lesen(datei, bytes, tabelle);
}

void elementtabelle_laden(const std::filesystem::path& datei, telementtabelle& tabelle) {
    // datei_lesen raises before the table is touched. The entries are not checked with
    // elementtabelle_fehler here.
    std::vector<std::uint8_t> gelesen = datei_lesen(datei, tabellengroesse);
    auto bytes = std::make_unique<ttabellenbytes>();
    std::copy(gelesen.begin(), gelesen.end(), bytes->begin());
    tabelle.aus_bytes(*bytes);
}

void elementtabelle_schreiben(const std::filesystem::path& datei, const telementtabelle& tabelle) {
    auto bytes = std::make_unique<ttabellenbytes>(tabelle.als_bytes());
    datei_ersetzen(datei, *bytes);
}

bool liste_kopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                    tkopierfehler* fehler) {
    std::vector<std::uint8_t> bytes;
    // The whole source is read and checked before the target is touched. The bytes written are the
    // bytes read, not encoded again.
    if (std::string grund = elementdatei_lesen(quelle, bytes); !grund.empty()) {
        if (fehler) *fehler = {quelle, std::move(grund)};
        return false;
    }
    try {
        datei_ersetzen(ziel, bytes);
        return true;
    } catch (const tdateifehler& f) {
        // A write failure is reported against the target, a read or check failure against the
        // source.
        if (fehler) *fehler = {ziel, f.what()};
        return false;
    }
}

std::filesystem::path aufbewahrungsname(const std::filesystem::path& datei) {
    std::filesystem::path name = datei;
    name += ".defekt";
    std::error_code f;
    // Starts by testing the plain ".defekt" name. symlink_status also counts a dangling link as
    // taken, and the error_code overload keeps a failed query from throwing. If ".defekt" and
    // ".defekt-2" exist, the result is ".defekt-3".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, f)); ++n) {
        name = datei;
        name += ".defekt-" + std::to_string(n);
    }
    return name;
}

std::vector<tkopierfehler> elementdatei_wiederherstellen(const std::filesystem::path& ziel,
                                                         const std::vector<std::filesystem::path>& quellen,
                                                         const std::filesystem::path& aufbewahrung) {
    if (!aufbewahrung.empty()) {
        // The copy keeps the damaged bytes; the restore below replaces `ziel` by a rename.
        std::error_code f;
        // copy_options::none makes the copy fail if the name is already in use. In that case no
        // source is tried and ziel is left untouched.
        std::filesystem::copy_file(ziel, aufbewahrung, std::filesystem::copy_options::none, f);
        if (f) return {{aufbewahrung, ein_ausgabe_fehlertext(f.value())}};
    }
    std::vector<tkopierfehler> fehler;
    for (const auto& quelle : quellen) {
        tkopierfehler f;
        // The first source that copies ends the restore and discards the faults collected so far.
        if (liste_kopieren(quelle, ziel, &f)) return {};
        fehler.push_back(std::move(f));
    }
    // The damaged file is still in its place: the copy is not needed.
    if (!aufbewahrung.empty()) {
        std::error_code f;
        // A failure to remove the copy is ignored; the reported faults are the sources' faults.
        std::filesystem::remove(aufbewahrung, f);
    }
    return fehler;
}

} // namespace molvena
