// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the program shows them: every figure of the windows, printouts and the calculator's text
// output is written here, with its decimals, its width and the decimal separator. The engine computes
// with a figure as shown only through `gezeigt`, never by reading a text back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace molvena {

// Decimal separator setting: 0 comma, 1 point (any other value keeps the point).
using ttrenner = std::uint8_t;
inline constexpr ttrenner trenner_komma = 0;
inline constexpr ttrenner trenner_punkt = 1;

// How a kind of figure is shown: fixed-point with `dezimalen` decimals, right-aligned in at least
// `breite` characters (never cut; 0 for none).
struct tzahlformat {
    int dezimalen;
    int breite;
};

inline constexpr tzahlformat format_molmasse{5, 12};           // molar-mass mode, factor mode
inline constexpr tzahlformat format_molmasse_gleichung{4, 10}; // compounds of an equation
inline constexpr tzahlformat format_faktor{4, 10};
inline constexpr tzahlformat format_verhaeltnis{5, 10};
inline constexpr tzahlformat format_menge{5, 10};
inline constexpr tzahlformat format_mol{3, 10};     // amount of substance of a mass
inline constexpr tzahlformat format_mol_gas{5, 10}; // amount of substance of a gas volume
inline constexpr tzahlformat format_bedingung{2, 10};
inline constexpr tzahlformat format_ausbeute{2, 0};
inline constexpr tzahlformat format_anteil{3, 12};
inline constexpr tzahlformat format_elementfaktor{5, 20};

// Fixed-point with `dezimalen` decimals, right-aligned in `breite` characters (never cut); with
// trenner 0 every "." becomes ",". Ties are rounded away from zero; a value that rounds to zero
// shows no minus sign; NaN and infinities show as "NAN", "INF", "-INF".
std::string zahl_formatieren(double wert, int dezimalen, int breite, ttrenner trenner);
std::string zahl_formatieren(double wert, tzahlformat format, ttrenner trenner);
// Without the padding.
std::string zahl_text(double wert, int dezimalen, ttrenner trenner);
// zahl_formatieren in a field of 10 characters.
std::string zahl_anzeigen(double wert, int dezimalen, ttrenner trenner);
// A molar mass of the molar-mass mode: 5 decimals in at least 12 characters.
std::string molmasse_anzeigen(double wert, ttrenner trenner);

// The value a shown figure stands for: `wert` rounded to `dezimalen` decimals exactly as the text
// of zahl_formatieren shows it (the double nearest to that decimal); nullopt for NaN and infinities.
std::optional<double> zahl_gerundet(double wert, int dezimalen);

// The same figure as whole units of its last place: zahl_gerundet(wert, dezimalen) is
// (negativ ? -1 : 1) * einheiten / 10^dezimalen. nullopt for NaN, infinities and figures beyond
// 2^49 units, for which only zahl_gerundet gives the value.
struct tgerundete_zahl {
    bool negativ = false; // never for 0 units
    std::uint64_t einheiten = 0;
    int dezimalen = 0;
};
std::optional<tgerundete_zahl> zahl_in_einheiten(double wert, int dezimalen);
inline std::optional<double> gezeigt(double wert, tzahlformat format) {
    return zahl_gerundet(wert, format.dezimalen);
}

// A whole number right-aligned in at least `breite` characters.
std::string ganzzahl_anzeigen(std::int64_t wert, int breite);

// A text without the blanks before and after it, as a number field's text reads without its padding.
std::string_view beschnitten(std::string_view text);

// Every "." becomes "," (trenner 0) or every "," becomes "." (trenner 1); other values keep the text.
std::string trenner_wandeln(std::string_view text, ttrenner trenner);

// The separators of a text: that of the molar masses and that of every other figure. The windows
// show both with the display separator; the calculator's text output writes molar masses with a
// point.
struct ttrennerwahl {
    ttrenner molmassen;
    ttrenner zahlen;
};
inline constexpr ttrennerwahl einheitlich(ttrenner trenner) {
    return {trenner, trenner};
}

// A figure in its format, or the empty text for none.
std::string zahl_oder_leer(const std::optional<double>& wert, tzahlformat format, ttrenner trenner);

// --- The texts of the result tables, in the windows, their copies and printouts and the calculator.

class tfaktortabelle;
struct tfaktorenuebersicht;
struct tfaktorverbindung;
struct tmengenfeld;
struct tmengenzeile;
struct tumsatzzeile;
struct tzusammensetzungszeile;
enum class tmengeneinheit : std::uint8_t;

// A computed coefficient ("" for none).
std::string koeffizient_text(const std::optional<std::int32_t>& koeffizient);

// Factor overview: the caption ("Reaktionsgleichung: " and the equation; empty before the first
// filling), the compounds table (header row "Verbindung", "Molmasse", "Anzahl", then formula,
// molar mass and coefficient) and the cells of the factor table (corner, formulas, factors).
std::string faktorenuebersicht_ueberschrift(const tfaktorenuebersicht& uebersicht);
inline constexpr std::size_t verbindungstabelle_spalten = 3;
std::vector<std::string> verbindungstabelle_kopfzeile();
std::vector<std::string> verbindungstabelle_zeile(const tfaktorverbindung& verbindung, ttrennerwahl trenner);
inline constexpr std::string_view faktortabelle_ecke = "gefunden \u2193 gesucht \u2192 ";
std::string faktortabelle_zelle(const tfaktortabelle& tabelle, std::size_t r, std::size_t c,
                                ttrenner trenner);
// The characters of the longest factor of column c (from 1) without its blanks, found from the
// largest factor of either sign instead of writing every cell.
std::size_t laengster_faktor(const tfaktortabelle& tabelle, std::size_t c);

// Quantities overview: a row's cells under mengentabelle_kopfzeile, the given amount, and a unit
// as the given amount's label shows it (without "Gas").
std::string mengenfeld_text(const tmengenfeld& feld, ttrenner trenner);
std::vector<std::string> mengentabelle_zeile(const tmengenzeile& zeile, ttrennerwahl trenner);
std::string einheit_ohne_gas(tmengeneinheit einheit);

// Reaction table: a row's cells under umsatztabelle_kopfzeile (figures with 5 decimals, without
// blanks around), and the yield in percent (2 decimals).
std::vector<std::string> umsatz_zellen(const tumsatzzeile& zeile, ttrennerwahl trenner);
std::string ausbeute_text(double prozent, ttrenner trenner);

// Composition table: symbol, element, count (10 characters), share in percent (3 decimals in 12),
// both factors (5 decimals in 20).
std::vector<std::string> zusammensetzung_zellen(const tzusammensetzungszeile& zeile, ttrenner trenner);

} // namespace molvena
