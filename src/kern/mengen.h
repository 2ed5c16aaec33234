// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities of every compound of an equation from one given amount.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/einheiten.h"
#include "kern/faktor.h"
#include "kern/zahlen.h"

namespace molvena {

// Text of the unit column beside the molar masses of the quantities table.
inline constexpr std::string_view molmasse_einheit_text = "  g/mol";

// The header row of the quantities table, in the window and in the calculator's output. These are
// the program's own texts and are kept as they are, "Fakor" included.
inline constexpr std::array<std::string_view, 6> mengentabelle_kopfzeile = {
    "Verbindung", "molare Masse", "Einheit", "Fakor", "Menge", "Einheit"};

// An amount cell of the quantities table: what the user typed into it (shown as typed), or a
// computed amount (shown with 5 decimals), or nothing.
struct tmengenfeld {
    std::optional<tzahleingabe> getippt;
    std::optional<double> berechnet; // as shown; nullopt with no text: an empty cell

    static tmengenfeld eingabe(std::string text) { return {zahleingabe(std::move(text)), std::nullopt}; }
    static tmengenfeld ergebnis(std::optional<double> wert) { return {std::nullopt, wert}; }
    // The number the cell stands for: a typed text as every field reads it (0 when it is none), else
    // the computed amount; 0 for an empty cell.
    double wert() const { return getippt ? getippt->zahl.value_or(0.0) : berechnet.value_or(0.0); }

    bool operator==(const tmengenfeld&) const = default;
};

// One compound row of the quantities table.
struct tmengenzeile {
    std::string formel;
    std::optional<double> molmasse; // as the factor overview shows it; nullopt: none (the electron)
    std::optional<double> faktor;   // from the given compound to this one, as shown; nullopt: empty
    tmengenfeld menge;
    tmengeneinheit einheit = tmengeneinheit::gramm;
};

// The quantities table and its given compound.
struct tmengenrechnung {
    std::vector<tmengenzeile> zeilen;               // grid rows 1 to N
    int gefunden = 1;                               // grid row of the given compound, 1 to N
    std::string gegebene_formel;                    // formula of the given compound
    std::optional<double> gegebene_menge;           // the given amount as shown (5 decimals), once computed
    std::optional<tmengeneinheit> gegebene_einheit; // its unit, once computed
};

// Recomputes the factors and the amounts from the given row with the factor overview's tables (the
// coefficients of its compounds table, the factors of its factor table). A row without a molar mass
// (the electron) gets an empty amount, and a given row without one leaves every other row empty.
// Everything is written into `zustand` as it is computed; a division by zero stops the pass with
// trechenfehler at the failing row: rows before keep their new amounts, later ones their old ones.
// Raises std::out_of_range when `gefunden` or the tables do not fit the rows.
void mengentabelle_berechnen(tmengenrechnung& zustand, const tfaktorenuebersicht& faktoren,
                             const tgasbedingungen& bedingungen);

// Filling on opening (before mengentabelle_berechnen): one row per compound of the tables, every
// amount "1" and every unit "g"; the found row gets the found unit and the found amount with 5
// decimals, then the sought row the sought unit; formulas, molar masses and the factors from the
// found compound. `gefunden_index` and `gesucht_index` are positions in the compound list (0-based);
// `gefunden` becomes gefunden_index + 1.
void mengentabelle_fuellen(tmengenrechnung& zustand, const tfaktorenuebersicht& faktoren, int gefunden_index,
                           int gesucht_index, tmengeneinheit gefunden_einheit, tmengeneinheit gesucht_einheit,
                           double gefunden_menge);

} // namespace molvena
