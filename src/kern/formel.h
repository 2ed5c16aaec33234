// SPDX-License-Identifier: GPL-3.0-or-later
// Sum formulas: expansion into element groups and the molar mass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kern/elemente.h"

namespace molvena {

// Messages of the formula reader.
inline constexpr std::string_view meldung_klammeranzahl =
    "Fehler in der Formel: ungleiche Anzahl von Klammer \"auf\" und \"zu\".";
inline constexpr std::string_view meldung_zeichen = "Fehler in der Formel: ungültiges Zeichen.";
inline constexpr std::string_view meldung_klammer_zu = "Klammerausdruck: fehlende abschließende Klammer!";
inline constexpr std::string_view meldung_kein_element = " bezeichnet kein gültiges Element!";
inline constexpr std::string_view meldung_zahl_zu_gross =
    "Fehler in der Formel: Zahl zu groß (höchstens 2147483647 Atome).";

// One symbol-count pair of an expanded part, in the order of the part; repeated symbols are kept.
struct tgruppe {
    std::string symbol;
    std::int32_t anzahl = 0;
};

// One part of a formula (the text between two "*") after expansion.
struct tteil {
    std::int32_t multiplikator = 1;
    std::vector<tgruppe> gruppen; // counts of the part itself, not yet times the multiplier
    std::string fehler;           // first error of the expansion; empty when none
    // A count of the group scan that is too large ends `gruppen` with its group (count 0); the
    // groups before it are complete.
};

// Splits a formula at every "*"; the text before the first, between two and after the last "*"
// each form a part (possibly empty).
std::vector<std::string_view> formel_teile(std::string_view formel);

// Multiplier, bracket balance, characters, normal form, explicit counts, innermost-first group
// expansion, group scan. Symbols are not looked up here. The result is written into `teil`
// (whose storage is reused).
void teil_expandieren(std::string_view text, tteil& teil);

// Walks a formula part by part: expands each part and looks up the symbol of each group.
// `teil_anfang()` runs before each part is expanded and `teil_ende(teil)` after its groups;
// `gruppe(gruppe, nummer, teil)` gets each group with its atomic number. `gruppe` and `teil_ende`
// return an error message or an empty text. The walk stops
// at the first error (of the expansion, an unknown symbol, or a hook) and returns its message; the
// result is empty when the whole formula was read.
template <typename Anfang, typename Gruppe, typename Ende>
std::string formel_durchlaufen(const telementtabelle& tabelle, std::string_view formel, Anfang teil_anfang,
                               Gruppe gruppe, Ende teil_ende) {
    // The storage of the expanded parts is kept from one formula to the next.
    thread_local tteil teil;
    for (std::size_t anfang = 0;;) {
        const std::size_t stern = formel.find('*', anfang);
        const std::string_view text =
            formel.substr(anfang, stern == std::string_view::npos ? stern : stern - anfang);
        teil_anfang();
        teil_expandieren(text, teil);
        for (const tgruppe& g : teil.gruppen) {
            int nummer = tabelle.element_suchen(g.symbol);
            if (nummer == 0) return g.symbol + std::string(meldung_kein_element);
            if (!teil.fehler.empty() && &g == &teil.gruppen.back()) break; // its count is too large
            if (std::string fehler = gruppe(g, nummer, teil); !fehler.empty()) return fehler;
        }
        if (!teil.fehler.empty()) return teil.fehler;
        if (std::string fehler = teil_ende(teil); !fehler.empty()) return fehler;
        if (stern == std::string_view::npos) return {};
        anfang = stern + 1;
    }
}

// One distinct element of the formula evaluated last.
struct telementauswahl {
    std::string symbol;
    std::int32_t anzahl = 0;  // atoms in the whole formula
    std::int32_t anzahl1 = 0; // atoms in the part evaluated last
};

inline constexpr int auswahl_max = 150;

// `elementauswahl` with `elementauswahl_anzahl`: entries 0 to anzahl-1 in order of first appearance.
struct telementauswahl_liste {
    std::array<telementauswahl, auswahl_max> eintrag;
    std::int32_t anzahl = 0;
};

struct tmolmasse {
    double molmasse = 0.0;   // mass of the parts completed before the first error
    std::string fehler;      // message of the first error, empty when none
    std::int32_t ladung = 0; // charge of an ion (kern/ladung.h), 0 without one
    bool elektron = false;   // e^-: no atoms, mass 0, `auswahl` empty
};

// The molar mass in g/mol; rebuilds `auswahl`. A charge at the end of the formula (Fe^3+, Fe³⁺)
// is read into `ladung`; the electrons' mass is not counted.
tmolmasse molmasse_berechnen(const telementtabelle& tabelle, std::string_view formel,
                             telementauswahl_liste& auswahl);

} // namespace molvena
