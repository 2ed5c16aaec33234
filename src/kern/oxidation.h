// SPDX-License-Identifier: GPL-3.0-or-later
// Oxidation-number search: element groups of a formula, all combinations of their candidate
// oxidation numbers, the rules, and the combinations that give a total charge.
//
// The combination tables are views computed on demand: a row is decoded from its number in O(n)
// for n groups (a single group's cell in O(1)), and the matches are counted and found through the
// partial sums of the allowed candidates, so nothing grows with the number of combinations. The
// partial sums are gathered from both ends of the group list towards the middle, so that up to
// 10^9 combinations they stay few (about the square root of their number) in any group order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/elemente.h"

namespace molvena {

inline constexpr int gruppen_max = 150;
inline constexpr int kandidaten_max = 16;

inline constexpr std::string_view meldung_zu_viele_gruppen =
    "Fehler in der Formel: mehr als 150 Elementgruppen.";
inline constexpr std::string_view meldung_zu_viele_kombinationen =
    "Zu viele Kombinationen: mehr als 18446744073709551615.";
inline constexpr std::string_view meldung_suche_zu_umfangreich =
    "Die Suche ist zu umfangreich: zu viele verschiedene Teilsummen.";
// Appended to a symbol when its list holds more than 16 candidates.
inline constexpr std::string_view hinweis_gekuerzt = ": nur die ersten 16 Oxidationszahlen werden verwendet.";

// One element group: a symbol-count pair of the expanded formula (repeated symbols are not merged).
struct tgruppeneintrag {
    std::string symbol;
    std::int32_t anzahl = 0;     // atoms of the group in the whole formula (count times part multiplier)
    std::int32_t oxi_anzahl = 0; // number of candidates, 0 to 16
    std::array<std::int32_t, kandidaten_max> oxizahlen{}; // candidates in list order
    std::string oxidationszahlen;                         // the element's list text as stored in the table
    bool gekuerzt = false;                                // the list held more than 16 candidates
};

struct tgefundene_elemente {
    std::int32_t anzahl = 0;
    std::vector<tgruppeneintrag> liste; // entries 0 to anzahl - 1
};

struct tanalyse {
    std::string fehler;                 // message of a formula error; the group list is then unchanged
    std::vector<std::string> hinweise;  // notes on lists cut to 16 candidates
    std::optional<std::int32_t> ladung; // the total charge the formula carries (Fe^3+), if it has one
    bool ok() const { return fehler.empty(); }
};

// Splits the formula into groups (parts at "*", each expanded with its brackets, groups unmerged,
// counts times the part multiplier) and reads each group's candidates. On an error the message is
// returned and `gefunden` is left as it was. A charge at the end of the formula is read into
// `ladung`; the electron alone is refused. Empty parts contribute nothing. More than 150 groups,
// and more combinations than 64 bits count, are refused as errors.
tanalyse elementgruppen_lesen(const telementtabelle& tabelle, std::string_view formel,
                              tgefundene_elemente& gefunden);

// Found-elements table: row 0 "Element", "Σ", "Oxidationszahlen", then one row per group.
inline constexpr int elementtabelle_spalten = 3;
std::string elementzelle(const tgefundene_elemente& gefunden, int zeile, int spalte);

// The note shown when the typed total charge differs from the charge the formula carries (the
// formula's then counts); empty when they agree.
std::string ladungsabweichung(std::int32_t formelladung, std::string_view eingegeben);

// The three rules of the check boxes; the window starts with all three on.
struct tregeln {
    bool wasserstoff = true;   // R1 "H: nur +1"
    bool sauerstoff = true;    // R2 "O: nur -2,-1"
    bool alkalimetalle = true; // R3 "Alkalimetalle: nur +1"
};

// Whether the oxidation number of a group with this symbol breaks one of the switched-on rules.
bool regel_verletzt(std::string_view symbol, int oxidationszahl, const tregeln& regeln);

// The total-charge text as the number it matches: only the plain decimal text of a sum ("-3", "0",
// "12") matches; "02", "-0", "+1", " 1" and the like match nothing and give nullopt.
std::optional<std::int64_t> ladung_lesen(std::string_view text);

// Whether a typed total charge is taken at all: empty, a lone "-", or digits after an optional
// "-". Of these only what ladung_lesen reads can match a combination.
bool ladung_zulaessig(std::string_view text);

// The all-combinations table. Columns: 0 status (no text), then per group g at 1 + 4g the symbol,
// "OXZ", "Σ" and "Produkt", then "Ergebnis" and "Regelverstoß": 4n + 3 columns. Row 0 is the
// header, rows 1 to R the combinations in counter order (the last group changes fastest).
class tkombinationen {
public:
    tkombinationen() = default; // no groups
    tkombinationen(const tgefundene_elemente& gefunden, const tregeln& regeln);

    std::size_t gruppen() const { return gruppen_.size(); }
    const tregeln& regeln() const { return regeln_; }
    std::uint64_t anzahl() const { return anzahl_; }     // R
    std::uint64_t durchsucht() const;                    // shown as searched: R, or 0 without groups
    std::uint64_t zeilen() const { return anzahl_ + 1; } // header included
    int spalten() const { return 4 * static_cast<int>(gruppen_.size()) + 3; }

    // Cell text; a row beyond R or a column beyond the last gives "".
    std::string zelle(std::uint64_t zeile, int spalte) const;

    // Row r, 1 to R: the 0-based candidate index of one group (O(1)), and the whole row (O(n)).
    // Any other row (there is none when a group has no candidates) raises std::out_of_range.
    int kandidat(std::uint64_t zeile, std::size_t gruppe) const;
    std::int32_t oxidationszahl(std::uint64_t zeile, std::size_t gruppe) const;
    std::int64_t ergebnis(std::uint64_t zeile) const;
    std::string regelverstoss(std::uint64_t zeile) const;

    // Row number of a choice of candidate indexes, one per group; an index beyond its group's
    // candidates raises std::out_of_range.
    std::uint64_t zeile_von(const std::vector<int>& indizes) const;

    // Group data for the search.
    struct tgruppe {
        std::string symbol;
        std::int32_t anzahl = 0;
        std::vector<std::int32_t> kandidaten;
        std::uint64_t periode = 1; // rows for which the group keeps its candidate
    };
    const std::vector<tgruppe>& gruppenliste() const { return gruppen_; }

private:
    std::vector<tgruppe> gruppen_;
    tregeln regeln_{};
    std::uint64_t anzahl_ = 1;
};

// The matching table and the verdict. Columns: per group g at 4g the symbol, "OXZ", "Σ",
// "Produkt", then "Ergebnis": 4n + 1 columns. Row 0 is the header; rows 1 to the number of matches
// hold the matches in the order of the all-combinations table; without a match one empty row.
// Rows are found on demand; the last one found is remembered (not safe for concurrent use).
class tpassende {
public:
    tpassende() = default;
    tpassende(const tkombinationen& kombinationen, std::string_view ladung);

    std::uint64_t anzahl() const { return anzahl_; } // number of matches
    bool gefunden() const { return anzahl_ > 0; }
    std::string_view urteil() const { return anzahl_ > 0 ? "ja" : "nein"; }
    // Non-empty when the search had to be refused (too many different partial sums, which takes
    // more than 10^9 combinations); the count is then 0 and the verdict must not be shown as "nein".
    const std::string& fehler() const { return fehler_; }

    std::uint64_t zeilen() const { return (anzahl_ > 0 ? anzahl_ : 1) + 1; }
    int spalten() const { return 4 * static_cast<int>(kombinationen_.gruppen()) + 1; }
    std::string zelle(std::uint64_t zeile, int spalte) const;

    // Row of the all-combinations table of the k-th match, k from 1 to anzahl().
    std::uint64_t kombinationszeile(std::uint64_t k) const;
    // Chosen oxidation numbers of the k-th match.
    std::vector<std::int32_t> oxidationszahlen(std::uint64_t k) const;

    const tkombinationen& kombinationen() const { return kombinationen_; }

private:
    std::uint64_t zaehlen(std::size_t stufe, std::int64_t rest) const;

    tkombinationen kombinationen_;
    std::uint64_t anzahl_ = 0;
    std::string fehler_;
    std::int64_t ziel_ = 0;
    // Allowed candidate indexes per group.
    std::vector<std::vector<int>> erlaubt_;
    // Level g (0 to n) answers how many allowed completions groups g to n - 1 have for a sum
    // they still have to make up: the sums x + verschiebung for x in its set, each with faktor
    // times the set's count. A group with a single allowed product lets two levels share a set.
    struct tsatz {
        std::vector<std::int64_t> werte; // sorted
        std::vector<std::uint64_t> wege;
    };
    struct tstufe {
        std::size_t satz = 0;
        std::int64_t verschiebung = 0;
        std::uint64_t faktor = 1;
    };
    std::vector<tsatz> saetze_;
    std::vector<tstufe> stufen_;
    mutable std::uint64_t letztes_k_ = 0;
    mutable std::uint64_t letzte_zeile_ = 0;
};

// The search steps in the window's order.
tkombinationen kombinationen_bilden(const tgefundene_elemente& gefunden, const tregeln& regeln);
tpassende passende_suchen(const tkombinationen& kombinationen, std::string_view ladung);

} // namespace molvena
