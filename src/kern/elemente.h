// SPDX-License-Identifier: GPL-3.0-or-later
// The element table: 150 entries of 272 bytes, entry n holding the element of atomic number n.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace molvena {

inline constexpr int elementanzahl = 118;     // entries that hold elements
inline constexpr int tabelleneintraege = 150; // entries in the file
inline constexpr std::size_t eintragsgroesse = 272;
inline constexpr std::size_t tabellengroesse = tabelleneintraege * eintragsgroesse; // 40800

// Field limits in characters (Windows-1252 bytes).
inline constexpr std::size_t symbol_max = 3;
inline constexpr std::size_t elementname_max = 50;
inline constexpr std::size_t oxidationszahlen_max = 50;
inline constexpr std::size_t bemerkung_max = 150;

// One entry. The texts are UTF-8; `roh` keeps the bytes as read (reserved bytes, bytes after
// each text) so that a save writes them back unchanged.
struct telement {
    std::string symbol;
    std::string elementname;
    std::string oxidationszahlen;
    std::string bemerkung;
    double atomgewicht = 0.0;
    std::array<std::uint8_t, eintragsgroesse> roh{};
};

using ttabellenbytes = std::array<std::uint8_t, tabellengroesse>;

class telementtabelle {
public:
    telementtabelle();

    // Entry of atomic number n, 1 to 150. Changing access leaves the symbol index unused until
    // index_erneuern.
    telement& eintrag(int n) {
        index_gueltig_ = false;
        return eintraege_.at(static_cast<std::size_t>(n - 1));
    }
    const telement& eintrag(int n) const { return eintraege_.at(static_cast<std::size_t>(n - 1)); }

    // Decodes a whole record; a length byte above its field's maximum is cut to the maximum.
    void aus_bytes(const ttabellenbytes& bytes);
    // Encodes the table; texts longer than their field are cut, other bytes come from `roh`. The
    // spare entries 119 to 150 are written as read, byte for byte, unless their fields changed.
    ttabellenbytes als_bytes() const;

    // First entry among 1 to 118 whose symbol equals the text exactly; 0 when none.
    int element_suchen(std::string_view symbol) const;

    // Rebuilds the symbol index; called by aus_bytes.
    void index_erneuern();

private:
    std::array<telement, tabelleneintraege> eintraege_;
    // Symbols of entries 1 to 118 by first byte (ASCII letters), atomic numbers ascending.
    std::array<std::vector<std::int16_t>, 128> index_;
    bool index_gueltig_ = false;
};

// Whether the oxidation-number lists of entries 1 to 118 are all well formed.
bool oxiliste_fuellen(const telementtabelle& tabelle);
// Whether one list is well formed: digits with an optional minus, commas as separators.
bool oxiliste_gueltig(std::string_view liste);
// The candidates of a list, read up to the first token that is no number.
std::vector<int> oxidationszahlen_lesen(std::string_view liste);

// Why a table cannot serve the program: the first entry among 1 to 118 whose symbol the element
// list refuses (empty, more than 3 characters, not an upper-case letter followed by lower-case
// letters) or whose atomic weight is no positive finite number, and how many entries more are
// faulty. Empty when every entry serves.
std::string elementtabelle_fehler(const telementtabelle& tabelle);
// Why the element file cannot serve: missing or unreadable (the platform's German text), shorter
// than a table, or faulty entries as elementtabelle_fehler says. Empty when it serves; `tabelle`,
// when given, then holds the table read, so that the file is read once for the check and the load.
std::string elementdatei_fehler(const std::filesystem::path& datei, telementtabelle* tabelle = nullptr);

// Reads the first 40800 bytes of the file into the table. The table is replaced only after a
// complete read; a missing, unreadable or short file raises tdateifehler with the German text.
void elementtabelle_laden(const std::filesystem::path& datei, telementtabelle& tabelle);
// Writes the whole table: a temporary file in the same folder, renamed over the old one.
void elementtabelle_schreiben(const std::filesystem::path& datei, const telementtabelle& tabelle);
// Where and why a copy failed: the file and the platform's German text.
struct tkopierfehler {
    std::filesystem::path datei;
    std::string grund;
};
// Copies the shipped list over the data file (through a temporary file); false when it failed,
// with the failing file and the reason in `fehler` when given. A list that cannot serve
// (elementtabelle_fehler) is not copied.
bool liste_kopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                    tkopierfehler* fehler = nullptr);

// A name beside `datei` that nothing has yet, for keeping a damaged file: "elemente.dat.defekt",
// else "elemente.dat.defekt-2", "-3" and so on.
std::filesystem::path aufbewahrungsname(const std::filesystem::path& datei);
// Restores the element file `ziel` from the first of `quellen` that serves. A damaged `ziel` is first
// copied to `aufbewahrung` (when given); a failure there stops the restore. Returns what failed,
// every source tried with its fault; empty when the restore succeeded. After a failure `ziel` is as
// it was and no copy is left.
std::vector<tkopierfehler> elementdatei_wiederherstellen(const std::filesystem::path& ziel,
                                                         const std::vector<std::filesystem::path>& quellen,
                                                         const std::filesystem::path& aufbewahrung);

// Windows-1252 <-> UTF-8. Unmappable characters become "?" on the way back.
std::string cp1252_zu_utf8(std::string_view bytes);
std::string utf8_zu_cp1252(std::string_view text);
// Whether a character has a byte in Windows-1252, so that the file's texts can hold it.
bool cp1252_darstellbar(char32_t zeichen);

} // namespace molvena
