// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities of every compound of an equation from one given amount.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/faktor.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"

namespace molvena {

// Texts of the unit column of the quantities table.
inline constexpr std::string_view molmasse_einheit_text = "  g/mol";

// The header row of the quantities table, in the window and in the calculator's output. These are
// the program's own texts and are kept as they are, "Fakor" included.
inline constexpr std::array<std::string_view, 6> mengentabelle_kopfzeile = {
    "Verbindung", "molare Masse", "Einheit", "Fakor", "Menge", "Einheit"};

// One compound row of the quantities table (columns 0, 1, 3, 4, 5; column 2 always holds "  g/mol").
struct tmengenzeile {
    std::string formel;   // column 0 "Verbindung"
    std::string molmasse; // column 1 "molare Masse"
    std::string faktor;   // column 3, factor from the given compound to this one
    std::string menge;    // column 4 "Menge"
    std::string einheit;  // column 5, one of the nine amount unit texts
};

// What the quantities overview reads of the factor overview, compound i being row i + 1 of its
// compounds table: the whole-number coefficients and the factor texts, one row of them at a time.
struct tfaktorquelle {
    std::vector<std::int32_t> koeffizienten;
    // The factor text from found compound `von` to sought compound `nach` (both from 0, below the
    // number of coefficients).
    std::function<std::string(std::size_t von, std::size_t nach)> faktor;
};

// The factor source from the factor overview's tables: coefficient cells read as whole numbers, the
// factor cells below the header row and right of the header column (empty beyond the factor
// table). It holds a copy of the tables' rows, not of their cells. Raises rechenfehler for a
// coefficient beyond 32 bits.
tfaktorquelle faktorquelle_bilden(const tfaktorenuebersicht& uebersicht);

// The window's state that mengentabelle_berechnen reads and rewrites.
struct tmengenrechnung {
    std::vector<tmengenzeile> zeilen;     // grid rows 1 to N
    int gefunden = 1;                     // grid row of the given compound, 1 to N
    double einheitenfaktor_gegeben = 0.0; // unit factor of the given row (kept when its unit text is unknown)
    double einheitenfaktor_zeile = 0.0;   // unit factor of the row computed last
    std::string gegebene_formel;          // formula of the given compound
    std::string gegebene_menge;           // the given amount
    std::string gegebene_einheit;         // its unit without "Gas"
};

// Recomputes the factors and the amounts from the given row. A row without a molar-mass text (the
// electron) gets an empty amount, and a given row without one leaves every other row empty. Everything is
// written into `zustand` as it is computed; a division by zero stops the pass with rechenfehler at the
// failing row, so the window copies `zustand` back into its controls and lets the error go on: rows before
// keep their new amounts, later ones their old ones. Raises std::out_of_range when `gefunden` or the factor
// source does not fit the rows.
void mengentabelle_berechnen(tmengenrechnung& zustand, const tfaktorquelle& quelle,
                             const tgasbedingungen& bedingungen, ttrenner trenner);

// Filling on opening (before mengentabelle_berechnen): every row "1", "  g/mol" and "g"; the found row gets
// the found unit and the found amount with 5 decimals, then the sought row the sought unit; formulas,
// molar-mass texts and the factors from the found compound. `gefunden_index` and `gesucht_index`
// are positions in the compound list (0-based); `gefunden` becomes gefunden_index + 1.
void mengentabelle_fuellen(tmengenrechnung& zustand, const std::vector<std::string>& formeln,
                           const std::vector<std::string>& molmassen, const tfaktorquelle& quelle,
                           int gefunden_index, int gesucht_index, std::string_view gefunden_einheit,
                           std::string_view gesucht_einheit, std::string_view gefunden_menge,
                           ttrenner trenner);

} // namespace molvena
