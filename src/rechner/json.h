// SPDX-License-Identifier: GPL-3.0-or-later
// JSON output of molvena-rechner: every document is written value by value into one buffer and
// ends as one line; no tree is built.
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kern/darstellung.h"
#include "kern/matrix.h"

namespace molvena::rechner {

// Invalid UTF-8 in `text` replaced by U+FFFD, one for each maximal invalid part; `ersatz` holds the
// result when something had to be replaced, otherwise the text itself is returned.
std::string_view utf8_ersetzen(std::string_view text, std::string& ersatz);

// A finite number as JSON text into `puffer` (at least 32 characters): the shortest digits that
// read back as the same double, written as "18.015", "0.0", "1e+16" or "1e-05". Returns the end.
char* json_zahl(double wert, char* puffer);

// A JSON document being written. Keys and values are written in the order they are called; the
// writer sets the commas and colons and does not check the structure.
class tjsonzeile {
public:
    tjsonzeile();

    tjsonzeile& objekt();
    tjsonzeile& objekt_ende();
    tjsonzeile& liste();
    tjsonzeile& liste_ende();
    // A key: one of the program's plain names, written as it is. Inline, so that a name given as a
    // literal is copied as a block of known size.
    tjsonzeile& schluessel(std::string_view name) {
        trennen();
        char* ziel = platz(name.size() + 3);
        ziel[0] = '"';
        std::memcpy(ziel + 1, name.data(), name.size());
        ziel[name.size() + 1] = '"';
        ziel[name.size() + 2] = ':';
        laenge_ += name.size() + 3;
        komma_ = false;
        return *this;
    }

    // Values. Numbers that are not finite are written as null.
    tjsonzeile& text(std::string_view wert);
    tjsonzeile& text(const std::optional<std::string>& wert); // null for nullopt
    tjsonzeile& zahl(double wert);
    tjsonzeile& zahl(const std::optional<double>& wert); // null for nullopt
    // The figure as shown in `wie_gezeigt` (its value rounded as the text rounds it).
    tjsonzeile& zahl(const std::optional<double>& wert, tzahlformat wie_gezeigt);
    tjsonzeile& ganzzahl(std::int64_t wert);
    tjsonzeile& natuerlich(std::uint64_t wert);
    tjsonzeile& wahrheit(bool wert);
    tjsonzeile& null();
    tjsonzeile& ganzzahl(const std::optional<std::int32_t>& wert);                 // null for nullopt
    tjsonzeile& texte(const std::vector<std::string>& werte);                      // ["a", ...]
    tjsonzeile& ganzzahlen(std::span<const std::int32_t> werte);                   // [1, ...]
    tjsonzeile& ganzzahlen(const std::vector<std::optional<std::int32_t>>& werte); // [1, null, ...]
    tjsonzeile& matrix(const tganzzahlmatrix& zeilen);                             // [[1, ...], ...]
    // A number given by its decimal digits (leading zeros left out), as long as it may be.
    tjsonzeile& ziffern(std::string_view ziffern);

    // A member: key and value.
    template <typename T> tjsonzeile& feld(std::string_view name, const T& wert) {
        schluessel(name);
        return wert_schreiben(wert);
    }
    tjsonzeile& feld_null(std::string_view name) { return schluessel(name).null(); }

    // Writes the finished document and a line break, then starts the next document.
    void schreiben(std::ostream& aus);
    // Writes what the unfinished document holds once that is more than a block: a long document
    // (a table of many rows) goes out as it is written, never held whole.
    tjsonzeile& weiterreichen(std::ostream& aus);

private:
    tjsonzeile& wert_schreiben(std::string_view w) { return text(w); }
    tjsonzeile& wert_schreiben(const std::string& w) { return text(std::string_view(w)); }
    tjsonzeile& wert_schreiben(const char* w) { return text(std::string_view(w)); }
    tjsonzeile& wert_schreiben(const std::optional<std::string>& w) { return text(w); }
    tjsonzeile& wert_schreiben(double w) { return zahl(w); }
    tjsonzeile& wert_schreiben(const std::optional<double>& w) { return zahl(w); }
    tjsonzeile& wert_schreiben(std::int32_t w) { return ganzzahl(w); }
    tjsonzeile& wert_schreiben(std::int64_t w) { return ganzzahl(w); }
    tjsonzeile& wert_schreiben(std::uint64_t w) { return natuerlich(w); }
    tjsonzeile& wert_schreiben(bool w) { return wahrheit(w); }
    tjsonzeile& wert_schreiben(const std::optional<std::int32_t>& w) { return ganzzahl(w); }
    tjsonzeile& wert_schreiben(const std::optional<std::int64_t>& w) { return w ? ganzzahl(*w) : null(); }
    tjsonzeile& wert_schreiben(const std::vector<std::string>& w) { return texte(w); }
    tjsonzeile& wert_schreiben(const std::vector<std::int32_t>& w) { return ganzzahlen(w); }
    tjsonzeile& wert_schreiben(const std::vector<std::optional<std::int32_t>>& w) { return ganzzahlen(w); }
    tjsonzeile& wert_schreiben(const tganzzahlmatrix& w) { return matrix(w); }

    // Room for `n` more characters at the end of the text; `fertig` sets the end after writing.
    char* platz(std::size_t n) {
        if (laenge_ + n > puffer_.size()) wachsen(n);
        return puffer_.data() + laenge_;
    }
    void wachsen(std::size_t n);
    void fertig(char* ende) { laenge_ = static_cast<std::size_t>(ende - puffer_.data()); }
    // The comma before a value or key that follows another one.
    void trennen() {
        if (komma_) zeichen(',');
        komma_ = true;
    }
    void zeichen(char z) { *platz(1) = z, ++laenge_; }
    void anfuegen(std::string_view text);
    void text_schlicht(std::string_view text); // valid UTF-8 that needs no escaping
    void text_maskiert(std::string_view text); // escapes '"', '\\' and control characters

    std::string puffer_; // the text in its first laenge_ characters
    std::size_t laenge_ = 0;
    bool komma_ = false; // a value or member was written at this level
    std::string ersatz_;
};

} // namespace molvena::rechner
