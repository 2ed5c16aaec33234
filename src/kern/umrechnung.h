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

// A unit index names a gas volume exactly when it is 5 or more; no selection (-1) is a mass.
constexpr bool ist_gaseinheit(int einheit) {
    return einheit >= einheit_liter_gas;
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
std::optional<std::string> temperaturfeld_wechseln(std::string_view feld, int& t_alt, int neu,
                                                   ttrenner trenner);
std::optional<std::string> druckfeld_wechseln(std::string_view feld, int& d_alt, int neu, ttrenner trenner);

// Gas conditions as the fields hold them.
struct tgasbedingungen {
    std::string temperatur{normaltemperatur_text}; // Edit4
    int temperatureinheit = einheit_kelvin;        // ComboBox7
    std::string druck{normaldruck_text};           // Edit5
    int druckeinheit = einheit_hpa;                // ComboBox8
    bool benutzerdefiniert = false;                // RadioGroup2 on "benutzerdefiniert"
};

// bedingungsfaktor of the field texts.
double bedingungsfaktor(const tgasbedingungen& bedingungen);

// What mengen_umrechnen reads: the texts of the factor panel and the conversion panel.
struct tumrechnung_eingabe {
    std::string formel1;      // ComboBox3, found compound
    std::string formel2;      // ComboBox4, sought compound
    std::string molmasse1;    // ComboBox9
    std::string molmasse2;    // ComboBox10
    std::string verhaeltnis;  // Edit2
    std::string faktor;       // Panel7, the factor as displayed
    std::string menge;        // Edit3
    int einheit1 = einheit_g; // ComboBox5 index; its factor is gfaktor1
    int einheit2 = einheit_g; // ComboBox6 index (-1 counts as "g"); its factor is gfaktor2
    tgasbedingungen bedingungen;
    ttrenner trenner = 0; // trenner_anzeige
};

// The display fields of the conversion panel.
enum class tumrechnungsfeld { panel3, panel4, panel6, panel9, panel10 };

// What mengen_umrechnen wrote: a field left as nullopt keeps its old text.
struct tumrechnung_ausgabe {
    std::optional<std::string> panel3;         // found formula
    std::optional<std::string> panel4;         // sought formula
    std::optional<std::string> panel6;         // mol of the found compound
    std::optional<std::string> panel9;         // sought amount
    std::optional<std::string> panel10;        // mol of the sought compound
    std::vector<tumrechnungsfeld> reihenfolge; // fields in the order they were written
    bool vollstaendig = false; // the case ran to its end (the window then shows "alle Ergebnisse")
};

// Converts the found amount into the sought one. Nothing is read or written while a molar-mass text
// is empty. The results are written into `ausgabe` as they are computed; a division by zero or an
// invalid operation raises rechenfehler at that step, and `ausgabe` then holds the fields written
// before it, so the window copies them and lets the error go on to the program-wide handler.
// When the found amount is a gas, Panel6 gets N1 = a' * g1 / 22.41383 (5 decimals, before the
// sought amount) and Panel10 N2 = N1 / v (3 decimals, after it), a' being the amount corrected to
// normal conditions under "benutzerdefiniert".
void mengen_umrechnen(const tumrechnung_eingabe& eingabe, tumrechnung_ausgabe& ausgabe);

} // namespace molvena
