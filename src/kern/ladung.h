// SPDX-License-Identifier: GPL-3.0-or-later
// Charges of ions and the electron: the notations users type and paste, and the charge of a formula.
//
// A charge stands at the end of a formula: "^", an optional whole number and a sign, number first or
// sign first (Fe^3+, Fe^+3, MnO4^-). Unicode superscripts (Fe³⁺) mean the same, Unicode subscript
// digits (SO₄) are digits. The electron is e^-: no atoms, charge -1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace molvena {

inline constexpr std::string_view meldung_ladung_in_formel =
    "Fehler in der Formel: eine Ladung steht nur am Ende der Formel (z. B. Fe^3+).";
inline constexpr std::string_view meldung_ladung_ohne_dach =
    "Fehler in der Formel: Vorzeichen ohne \"^\" - eine Ladung wird so geschrieben: Fe^3+.";
inline constexpr std::string_view meldung_ladung_ohne_vorzeichen =
    "Fehler in der Formel: nach \"^\" fehlt das Vorzeichen der Ladung (z. B. Fe^3+).";
inline constexpr std::string_view meldung_ladung_bereich =
    "Fehler in der Formel: die Ladung muss zwischen 1 und 99 liegen.";
inline constexpr std::string_view meldung_ladung_hydrat =
    "Fehler in der Formel: ein Hydratteil (mit \"*\") kann keine Ladung tragen.";
inline constexpr std::string_view meldung_elektron_ladung =
    "Fehler in der Formel: das Elektron hat die Ladung 1- (e^-).";
inline constexpr std::string_view meldung_elektron_allein =
    "Das Elektron e^- hat keine Atome und keine molare Masse: es steht nur in Reaktionsgleichungen.";

inline constexpr int ladung_max = 99;

// Unicode subscript digits become digits; a run of superscript digits and signs becomes "^" with the
// same digits and signs (Fe³⁺ -> Fe^3+). Other text is kept; ASCII text comes back unchanged.
std::string hochtief_normalisieren(std::string_view text);

// Whether the text holds a Unicode superscript or subscript (where hochtief_normalisieren changes
// something).
bool hat_hoch_oder_tief(std::string_view text);

// Whether the formula may carry a charge or superscripts and subscripts: one quick pass for "^",
// "+", "-" and the lead bytes of those characters. Formulas without any read as before.
bool ladung_moeglich(std::string_view formel);

// Number of characters after the "^" at text[dach] that belong to the charge inside an equation
// (blank-free text): digits and a sign, or a sign and the digits that end the compound (before a
// blank, "+", "=", "→" or the end).
std::size_t ladungslaenge_in_gleichung(std::string_view text, std::size_t dach);

struct tgeladene_formel {
    std::string_view atome;  // the formula without its charge
    std::int32_t ladung = 0; // 0: no charge
    bool elektron = false;   // e^-: no atoms
    std::string_view fehler; // empty when the notation is sound
};

// Splits an ASCII formula (after hochtief_normalisieren) into atoms and charge and checks the notation.
tgeladene_formel ladung_abtrennen(std::string_view formel);

// A formula in any notation split into atoms and charge: superscripts and subscripts normalised
// first, into `normalform`, which `atome` may then point into. A formula without "^", signs or such
// characters comes back whole after one quick pass.
tgeladene_formel formel_mit_ladung_lesen(std::string_view formel, std::string& normalform);

// Every charge of an equation text (ASCII) written as Fe^3+; the rest of the text is kept.
std::string ladungen_normalisieren(std::string_view gleichung);

// The charge a formula carries in any notation; 0 without one or for a faulty notation.
std::int32_t formelladung(std::string_view formel);

// Whether the formula is the electron in any notation (e^-, e⁻, " e^- ").
bool ist_elektron(std::string_view formel);

// The charge as a window shows it: "3+", "1-"; "0" for none.
std::string ladung_anzeigen(std::int32_t ladung);

// "^3+", "^-", "^2-"; empty for 0.
std::string ladung_text(std::int32_t ladung);

// The formula in the program's notation: ASCII, charge as Fe^3+. Faulty notations come back as
// ASCII text, to be refused by the formula reader.
std::string formel_normalisieren(std::string_view formel);

} // namespace molvena
