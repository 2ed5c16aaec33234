// SPDX-License-Identifier: GPL-3.0-or-later
// Units of amounts, temperatures and pressures, the gas conditions, and the one conversion between
// an amount (mass or gas volume) and its amount of substance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace molvena {

// Molar volume of an ideal gas at 273.15 K and 1013.25 hPa, in L/mol.
inline constexpr double molvolumen = 22.41383;
// 273.15 / 1013.25 in K/hPa, as the conversion has always used it.
inline constexpr double korrekturkonstante = 0.26957809;

// What an amount unit measures.
enum class tmessgroesse : std::uint8_t { masse, gasvolumen };

// The amount units, in the order of every unit selector.
enum class tmengeneinheit : std::uint8_t {
    gramm,
    milligramm,
    mikrogramm,
    kilogramm,
    tonne,
    liter_gas,
    milliliter_gas,
    mikroliter_gas,
    kubikmeter_gas,
};
inline constexpr std::array alle_mengeneinheiten = {
    tmengeneinheit::gramm,          tmengeneinheit::milligramm,     tmengeneinheit::mikrogramm,
    tmengeneinheit::kilogramm,      tmengeneinheit::tonne,          tmengeneinheit::liter_gas,
    tmengeneinheit::milliliter_gas, tmengeneinheit::mikroliter_gas, tmengeneinheit::kubikmeter_gas};

enum class ttemperatureinheit : std::uint8_t { kelvin, celsius, fahrenheit, rankine };
inline constexpr std::array alle_temperatureinheiten = {
    ttemperatureinheit::kelvin, ttemperatureinheit::celsius, ttemperatureinheit::fahrenheit,
    ttemperatureinheit::rankine};

enum class tdruckeinheit : std::uint8_t {
    hektopascal,
    pascal,
    torr,
    psi,
    bar,
    millibar,
    millimeter_hg,
    meter_ws
};
inline constexpr std::array alle_druckeinheiten = {tdruckeinheit::hektopascal,   tdruckeinheit::pascal,
                                                   tdruckeinheit::torr,          tdruckeinheit::psi,
                                                   tdruckeinheit::bar,           tdruckeinheit::millibar,
                                                   tdruckeinheit::millimeter_hg, tdruckeinheit::meter_ws};

// The position of a unit in its selector, and the unit at a position (nullopt beyond the list).
template <typename E> constexpr int einheit_index(E einheit) {
    return static_cast<int>(einheit);
}
std::optional<tmengeneinheit> mengeneinheit_an(int index);
std::optional<ttemperatureinheit> temperatureinheit_an(int index);
std::optional<tdruckeinheit> druckeinheit_an(int index);

// The name of a unit as its selector shows it: "g", "L Gas", "° C", "mm Hg".
std::string_view einheitenname(tmengeneinheit einheit);
std::string_view einheitenname(ttemperatureinheit einheit);
std::string_view einheitenname(tdruckeinheit einheit);
// The unit of a selector's name (exact comparison); nullopt for any other text.
std::optional<tmengeneinheit> mengeneinheit_namens(std::string_view name);

tmessgroesse messgroesse(tmengeneinheit einheit);
inline bool ist_gas(tmengeneinheit einheit) {
    return messgroesse(einheit) == tmessgroesse::gasvolumen;
}
// Grams (mass) or litres (gas volume) in one of the unit.
double grundfaktor(tmengeneinheit einheit);

// Normal conditions, as the condition fields show them at start.
inline constexpr double normaltemperatur = 273.15; // K
inline constexpr double normaldruck = 1013.25;     // hPa

// Temperature in kelvin, pressure in hPa.
double in_kelvin(double wert, ttemperatureinheit einheit);
double in_hpa(double wert, tdruckeinheit einheit);

// The number of a condition field rewritten for another unit, with the rounded constants of the
// unit selectors (459.4, 0.556, 0.7528, ...), which are not exact inverses of each other.
double temperatur_wechseln(double wert, ttemperatureinheit von, ttemperatureinheit nach);
double druck_wechseln(double wert, tdruckeinheit von, tdruckeinheit nach);

// The gas conditions of a conversion: normal conditions, or a temperature and a pressure that the
// user gave ("benutzerdefiniert").
struct tgasbedingungen {
    bool benutzerdefiniert = false;
    double temperatur = normaltemperatur;
    ttemperatureinheit temperatureinheit = ttemperatureinheit::kelvin;
    double druck = normaldruck;
    tdruckeinheit druckeinheit = tdruckeinheit::hektopascal;

    bool operator==(const tgasbedingungen&) const = default;
};

// A = in_hpa(p) * 0.26957809 / in_kelvin(T): turns a gas volume at the conditions into the volume at
// normal conditions. A temperature of 0 K raises trechenfehler.
double bedingungsfaktor(const tgasbedingungen& bedingungen);
// The factor a conversion applies to gas volumes: A under "benutzerdefiniert", 1 at normal conditions.
double normalfaktor(const tgasbedingungen& bedingungen);

// The factors with which a conversion from a found amount to a sought one treats gas volumes, as the
// conversion has always applied them. The conditions' factor A is computed whenever a gas volume
// takes part (a temperature of 0 K fails there). A found gas volume counts at normal conditions
// (`gefunden`: A under "benutzerdefiniert", else 1). On the way to the sought amount a gas volume
// enters the amount of substance with that factor (`hin`) and a sought gas volume made from a mass
// leaves it with A (`her`), also at normal conditions, where the rounded constants make A
// 0.9999999989; from one gas volume to another the conditions cancel and both are 1. Masses take 1.
struct tgasfaktoren {
    double gefunden = 1.0;
    double hin = 1.0;
    double her = 1.0;
};
tgasfaktoren gasfaktoren(tmengeneinheit gefunden, tmengeneinheit gesucht, const tgasbedingungen& bedingungen);

// The amount of substance in mol of `menge` in `einheit` of a compound of molar mass `molmasse`: a
// mass over the molar mass, a gas volume times `normalfaktor` over the molar volume. The inverse
// gives the amount in `einheit` of `mol`. A failing division raises trechenfehler.
double stoffmenge(double menge, tmengeneinheit einheit, double molmasse, double normalfaktor);
double menge_aus_stoffmenge(double mol, tmengeneinheit einheit, double molmasse, double normalfaktor);

} // namespace molvena
