// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts, masses and gas volumes: units, conditions and the conversion between two compounds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/zahlen.h"

namespace molvena {

// Molar volume of an ideal gas at 273.15 K and 1013.25 hPa, in L/mol.
inline constexpr double molvolumen = 22.41383;
// 273.15 / 1013.25 in K/hPa, as the conversion has always used it.
inline constexpr double korrekturkonstante = 0.26957809;

// Items of the amount unit selectors; index 5 and above are gas volumes.
inline constexpr std::array<std::string_view, 9> mengeneinheiten = {
    "g", "mg", "\u00b5g", "kg", "t", "L Gas", "mL Gas", "\u00b5L Gas", "m\u00b3 Gas"};
inline constexpr std::array<std::string_view, 4> temperatureinheiten = {"K", "\u00b0 C", "\u00b0 F",
                                                                        "\u00b0 R"};
inline constexpr std::array<std::string_view, 8> druckeinheiten = {"hPa", "Pa",   "Torr",  "psi",
                                                                   "bar", "mbar", "mm Hg", "m WS"};

inline constexpr int einheit_g = 0;
inline constexpr int einheit_liter_gas = 5;
inline constexpr int einheit_kelvin = 0;
inline constexpr int einheit_hpa = 0;

// Texts of the condition fields at normal conditions.
inline constexpr std::string_view normaltemperatur_text = "273,15";
inline constexpr std::string_view normaldruck_text = "1013,25";
// Choosing "Normalbedingungen" writes the temperature with a point, whatever the separator.
inline constexpr std::string_view normaltemperatur_zuruecksetzen_text = "273.15";

// What an amount unit measures. A unit index names a gas volume exactly when it is 5 or more; no
// selection (-1) is a mass.
enum class teinheitenart { masse, gasvolumen };
constexpr teinheitenart einheitenart(int einheit) {
    return einheit >= einheit_liter_gas ? teinheitenart::gasvolumen : teinheitenart::masse;
}
constexpr bool ist_gaseinheit(int einheit) {
    return einheitenart(einheit) == teinheitenart::gasvolumen;
}

// Index of an amount unit text among the nine (exact comparison); -1 when none matches.
int einheit_suchen(std::string_view text);

// Factor to grams (mass) or litres (gas) of an amount unit; no selection (-1) counts as "g".
// Raises std::out_of_range for any other index.
double einheitenfaktor(int einheit);

// Temperature in kelvin, pressure in hPa; the units are the selector indexes above.
double in_kelvin(double wert, int einheit);
double in_hpa(double wert, int einheit);

// A = in_hpa(p) * 0.26957809 / in_kelvin(T): turns a gas volume at the given conditions into the
// volume at normal conditions. A temperature of 0 K raises rechenfehler.
double bedingungsfaktor(double temperatur, int temperatureinheit, double druck, int druckeinheit);

// The number of a condition field rewritten for another unit, with the rounded constants of the
// unit selectors (459.4, 0.556, 0.7528, ...), which are not exact inverses of each other.
double temperatur_wechseln(double wert, int von, int nach);
double druck_wechseln(double wert, int von, int nach);

// Unit change of a condition field: when `neu` differs from the remembered unit, the field's number
// converted and written with 2 decimals, and the remembered unit updated; nullopt when nothing changes.
std::optional<std::string> temperaturfeld_wechseln(std::string_view feld, int& einheit_vorher, int neu,
                                                   ttrenner trenner);
std::optional<std::string> druckfeld_wechseln(std::string_view feld, int& einheit_vorher, int neu,
                                              ttrenner trenner);

// Gas conditions as the fields hold them.
struct tgasbedingungen {
    std::string temperatur{normaltemperatur_text}; // the temperature field's text
    int temperatureinheit = einheit_kelvin;        // index among temperatureinheiten
    std::string druck{normaldruck_text};           // the pressure field's text
    int druckeinheit = einheit_hpa;                // index among druckeinheiten
    bool benutzerdefiniert = false;                // "benutzerdefiniert" chosen, not normal conditions
};

// bedingungsfaktor of the field texts.
double bedingungsfaktor(const tgasbedingungen& bedingungen);

// What mengen_umrechnen reads: the texts of the factor panel and the conversion panel.
struct tumrechnung_eingabe {
    std::string formel1;      // found compound
    std::string formel2;      // sought compound
    std::string molmasse1;    // molar-mass text of the found compound
    std::string molmasse2;    // molar-mass text of the sought compound
    std::string verhaeltnis;  // the ratio field
    std::string faktor;       // the factor as displayed
    std::string menge;        // the found amount
    int einheit1 = einheit_g; // unit of the found amount, index among mengeneinheiten
    int einheit2 = einheit_g; // unit of the sought amount (-1 counts as "g")
    tgasbedingungen bedingungen;
    ttrenner trenner = 0; // trenner_anzeige
};

// The display fields of the conversion panel.
enum class tumrechnungsfeld { gefundene_formel, gesuchte_formel, mol_gefunden, menge_gesucht, mol_gesucht };

// What mengen_umrechnen wrote: a field left as nullopt keeps its old text.
struct tumrechnung_ausgabe {
    std::optional<std::string> gefundene_formel; // found formula
    std::optional<std::string> gesuchte_formel;  // sought formula
    std::optional<std::string> mol_gefunden;     // mol of the found compound
    std::optional<std::string> menge_gesucht;    // sought amount
    std::optional<std::string> mol_gesucht;      // mol of the sought compound
    std::vector<tumrechnungsfeld> reihenfolge;   // fields in the order they were written
    bool vollstaendig = false; // the case ran to its end (the window then shows "alle Ergebnisse")
};

// Converts the found amount into the sought one. Nothing is read or written while a molar-mass text
// is empty, except for the electron (e^-), which has none: every mass or gas volume to or from it
// is written empty, and an electron sought gets its amount in mol. The results are written into `ausgabe` as
// they are computed; a division by zero or an invalid operation raises rechenfehler at that step, and
// `ausgabe` then holds the fields written before it, so the window copies them and lets the error go on to
// the program-wide handler. When the found amount is a gas, mol_gefunden gets N1 = a' * g1 / 22.41383 (5
// decimals, before the sought amount) and mol_gesucht N2 = N1 / v (3 decimals, after it), a' being the amount
// corrected to normal conditions under "benutzerdefiniert".
void mengen_umrechnen(const tumrechnung_eingabe& eingabe, tumrechnung_ausgabe& ausgabe);

} // namespace molvena
