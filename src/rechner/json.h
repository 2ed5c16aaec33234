// SPDX-License-Identifier: GPL-3.0-or-later
// JSON output of molvena-rechner: every document is written value by value through a streaming
// writer and ends as one line; no tree is built.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <string_view>
#include <vector>

namespace molvena::rechner {

// Invalid UTF-8 in `text` replaced by U+FFFD, one for each maximal invalid part; `ersatz` holds the
// result when something had to be replaced, otherwise the text itself is returned.
std::string_view utf8_ersetzen(std::string_view text, std::string& ersatz);

// A finite number as JSON text into `puffer` (at least 32 characters): the shortest digits that
// read back as the same double, written as "18.015", "0.0", "1e+16" or "1e-05". Returns the end.
char* json_zahl(double wert, char* puffer);

// rapidjson's writer with additions for speed: a string, or a list of strings, that needs no
// escaping is copied as a whole instead of character by character, and a list of whole numbers is
// written in one piece.
class tschreiber : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using rapidjson::Writer<rapidjson::StringBuffer>::Writer;
    // A string value or a key of valid UTF-8 that needs no escaping, copied as it stands.
    bool schlicht(const char* text, std::size_t laenge);
    // A string value when it is printable ASCII without '"' and '\\'; false (nothing written)
    // otherwise.
    bool ascii(const char* text, std::size_t laenge);
    // A list of such strings as one piece; false (nothing written) when one of them is not.
    bool ascii_liste(const std::vector<std::string>& texte);
    // A list of whole numbers as one piece.
    bool ganzzahl_liste(const std::vector<std::int32_t>& werte);
};

class tjsonzeile {
public:
    tjsonzeile();

    tjsonzeile& objekt();
    tjsonzeile& objekt_ende();
    tjsonzeile& liste();
    tjsonzeile& liste_ende();
    tjsonzeile& schluessel(std::string_view name); // a key: ASCII, written as it is

    // Values. Numbers that are not finite are written as null.
    tjsonzeile& text(std::string_view wert);
    tjsonzeile& text(const std::optional<std::string>& wert); // null for nullopt
    tjsonzeile& zahl(double wert);
    tjsonzeile& zahl(const std::optional<double>& wert); // null for nullopt
    tjsonzeile& ganzzahl(std::int64_t wert);
    tjsonzeile& natuerlich(std::uint64_t wert);
    tjsonzeile& wahrheit(bool wert);
    tjsonzeile& null();
    tjsonzeile& ganzzahl(const std::optional<std::int32_t>& wert);                 // null for nullopt
    tjsonzeile& texte(const std::vector<std::string>& werte);                      // ["a", ...]
    tjsonzeile& ganzzahlen(const std::vector<std::int32_t>& werte);                // [1, ...]
    tjsonzeile& ganzzahlen(const std::vector<std::optional<std::int32_t>>& werte); // [1, null, ...]
    tjsonzeile& matrix(const std::vector<std::vector<std::int32_t>>& zeilen);      // [[1, ...], ...]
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
    tjsonzeile& wert_schreiben(const std::vector<std::string>& w) { return texte(w); }
    tjsonzeile& wert_schreiben(const std::vector<std::int32_t>& w) { return ganzzahlen(w); }
    tjsonzeile& wert_schreiben(const std::vector<std::optional<std::int32_t>>& w) { return ganzzahlen(w); }
    tjsonzeile& wert_schreiben(const std::vector<std::vector<std::int32_t>>& w) { return matrix(w); }

    rapidjson::StringBuffer puffer_;
    tschreiber schreiber_;
    std::string ersatz_;
};

} // namespace molvena::rechner
