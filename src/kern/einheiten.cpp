// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/einheiten.h"

#include "kern/fehler.h"

namespace molvena {

namespace {

// One row per tmengeneinheit, looked up by the enumerator's value, so the rows must follow the
// enum's order.
struct tmengeneinheit_daten {
    std::string_view name;
    tmessgroesse groesse;
    double faktor; // grams or litres per unit
};

// A value times its factor gives the base unit: 250 mg gives 250 * 0.001 = 0.25 g, 2 m³ Gas gives
// 2000 L.
constexpr tmengeneinheit_daten mengeneinheit_daten[] = {
    {"g", tmessgroesse::masse, 1},
    {"mg", tmessgroesse::masse, 0.001},
    {"\u00b5g", tmessgroesse::masse, 0.000001},
    {"kg", tmessgroesse::masse, 1000},
    {"t", tmessgroesse::masse, 1000000},
    {"L Gas", tmessgroesse::gasvolumen, 1},
    {"mL Gas", tmessgroesse::gasvolumen, 0.001},
    {"\u00b5L Gas", tmessgroesse::gasvolumen, 0.000001},
    {"m\u00b3 Gas", tmessgroesse::gasvolumen, 1000},
};
// This checks only the count of rows, not that their order matches alle_mengeneinheiten.
static_assert(std::size(mengeneinheit_daten) == alle_mengeneinheiten.size());

// Indexed by the enumerator's value, like mengeneinheit_daten; the pressure names give the row and
// column order of druckwechsel: hPa, Pa, Torr, psi, bar, mbar, mm Hg, m WS.
constexpr std::string_view temperatureinheit_namen[] = {"K", "\u00b0 C", "\u00b0 F", "\u00b0 R"};
constexpr std::string_view druckeinheit_namen[] = {"hPa", "Pa",   "Torr",  "psi",
                                                   "bar", "mbar", "mm Hg", "m WS"};

// Turns a list position into a unit: positions 0 to N-1 give alle[index]; -1 or N give nullopt.
template <typename E, std::size_t N> std::optional<E> an(int index, const std::array<E, N>& alle) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return alle[static_cast<std::size_t>(index)];
}

// No range check here; the enum value must be below the table's size.
const tmengeneinheit_daten& daten(tmengeneinheit e) {
    return mengeneinheit_daten[static_cast<std::size_t>(e)];
}

// One step of a unit change: x, x * k1, x / k1, or x * k1 then * k2 or / k2.
enum class tart : unsigned char { gleich, mal, durch, mal_mal, mal_durch };
// k1 and k2 default to 0 and are read only by the kinds that use them.
struct tschritt {
    tart art;
    double k1 = 0.0;
    double k2 = 0.0;
};

// Each product passes through endlich and each quotient through geteilt; mal_durch multiplies by
// k1 before dividing by k2.
double anwenden(const tschritt& s, double x) {
    switch (s.art) {
    case tart::gleich:
        return x;
    case tart::mal:
        return endlich(x * s.k1);
    case tart::durch:
        return geteilt(x, s.k1);
    case tart::mal_mal:
        return endlich(endlich(x * s.k1) * s.k2);
    case tart::mal_durch:
        return geteilt(endlich(x * s.k1), s.k2);
    }
    // Reached only for an art outside the enumerators; the value then comes back unchanged.
    return x;
}

constexpr tschritt gl{tart::gleich};
constexpr tschritt mal(double k) {
    return {tart::mal, k};
}
constexpr tschritt durch(double k) {
    return {tart::durch, k};
}

// Rows: the unit the field was written in; columns: the new unit. hPa = mbar and Torr = mm Hg.
constexpr tschritt hpa_zeile[8] = {gl,          mal(100), mal(0.7528), mal(0.0145038),
                                   durch(1000), gl,       mal(0.7528), mal(0.01022)};
// Torr goes through hPa for Pa and bar: 1 Torr * 1.33322 = 1.33322 hPa, then * 100 = 133.322 Pa or
// / 1000 = 0.00133322 bar.
constexpr tschritt torr_zeile[8] = {mal(1.33322),
                                    {tart::mal_mal, 1.33322, 100},
                                    gl,
                                    mal(0.0193368),
                                    {tart::mal_durch, 1.33322, 1000},
                                    mal(1.33322),
                                    gl,
                                    mal(0.01362)};
// Rows for hPa and mbar share hpa_zeile, and rows for Torr and mm Hg share torr_zeile; for
// example, 2 bar to psi is 2 * 14.5038 = 29.0076.
constexpr tschritt druckwechsel[8][8] = {
    {hpa_zeile[0], hpa_zeile[1], hpa_zeile[2], hpa_zeile[3], hpa_zeile[4], hpa_zeile[5], hpa_zeile[6],
     hpa_zeile[7]},
    {durch(100), gl, mal(0.007528), mal(0.000145038), durch(100000), durch(100), mal(0.007528),
     mal(0.0001022)},
    {torr_zeile[0], torr_zeile[1], torr_zeile[2], torr_zeile[3], torr_zeile[4], torr_zeile[5], torr_zeile[6],
     torr_zeile[7]},
    {mal(68.9476), mal(6894.76), mal(51.7149), gl, mal(0.0689476), mal(68.9476), mal(51.7149), mal(0.70307)},
    {mal(1000), mal(100000), mal(752.8), mal(14.5038), gl, mal(1000), mal(752.8), mal(10.22)},
    {hpa_zeile[0], hpa_zeile[1], hpa_zeile[2], hpa_zeile[3], hpa_zeile[4], hpa_zeile[5], hpa_zeile[6],
     hpa_zeile[7]},
    {torr_zeile[0], torr_zeile[1], torr_zeile[2], torr_zeile[3], torr_zeile[4], torr_zeile[5], torr_zeile[6],
     torr_zeile[7]},
    {mal(97.9781), mal(9797.81), mal(73.4896), mal(1.42105), mal(0.0979781), mal(97.9781), mal(73.4896), gl},
};

} // namespace

std::optional<tmengeneinheit> mengeneinheit_an(int index) {
    return an(index, alle_mengeneinheiten);
}

std::optional<ttemperatureinheit> temperatureinheit_an(int index) {
    return an(index, alle_temperatureinheiten);
}

std::optional<tdruckeinheit> druckeinheit_an(int index) {
    return an(index, alle_druckeinheiten);
}

std::string_view einheitenname(tmengeneinheit einheit) {
    return daten(einheit).name;
}

std::string_view einheitenname(ttemperatureinheit einheit) {
    return temperatureinheit_namen[static_cast<std::size_t>(einheit)];
}

std::string_view einheitenname(tdruckeinheit einheit) {
    return druckeinheit_namen[static_cast<std::size_t>(einheit)];
}

// Linear search with exact text comparison, so "L" finds nothing; only "L Gas" matches.
std::optional<tmengeneinheit> mengeneinheit_namens(std::string_view name) {
    for (tmengeneinheit e : alle_mengeneinheiten)
        if (einheitenname(e) == name) return e;
    return std::nullopt;
}

tmessgroesse messgroesse(tmengeneinheit einheit) {
    return daten(einheit).groesse;
}

double grundfaktor(tmengeneinheit einheit) {
    return daten(einheit).faktor;
}

// 32 °F gives 32 * 0.556 + 255.3 = 273.092 K; Rankine is divided by 1.8.
double in_kelvin(double wert, ttemperatureinheit einheit) {
    switch (einheit) {
    case ttemperatureinheit::celsius:
        return endlich(wert + 273.15);
    case ttemperatureinheit::fahrenheit:
        return endlich(endlich(wert * 0.556) + 255.3);
    case ttemperatureinheit::rankine:
        return geteilt(wert, 1.8);
    case ttemperatureinheit::kelvin:
        break;
    }
    return wert;
}

// 760 Torr / 0.7528 gives about 1009.56 hPa; hPa and mbar come back unchanged.
double in_hpa(double wert, tdruckeinheit einheit) {
    switch (einheit) {
    case tdruckeinheit::pascal:
        return geteilt(wert, 100.0);
    case tdruckeinheit::torr:
    case tdruckeinheit::millimeter_hg:
        return geteilt(wert, 0.7528);
    case tdruckeinheit::psi:
        return geteilt(wert, 0.0145038);
    case tdruckeinheit::bar:
        return endlich(wert * 1000);
    case tdruckeinheit::meter_ws:
        return geteilt(wert, 0.01022);
    case tdruckeinheit::hektopascal:
    case tdruckeinheit::millibar:
        break;
    }
    return wert;
}

double temperatur_wechseln(double x, ttemperatureinheit von, ttemperatureinheit nach) {
    auto lin = [x](double k, double d) { return endlich(endlich(x * k) + d); };
    using enum ttemperatureinheit;
    // The key combines both units into one case label; equal units reach default and return x
    // unchanged. For example, 100 °C to °F is 100 * 1.8 + 32 = 212.
    switch (einheit_index(von) * 4 + einheit_index(nach)) {
    case einheit_index(kelvin) * 4 + einheit_index(celsius):
        return endlich(x - 273.15);
    case einheit_index(kelvin) * 4 + einheit_index(fahrenheit):
        return lin(1.8, -459.4);
    case einheit_index(kelvin) * 4 + einheit_index(rankine):
        return endlich(x * 1.8);
    case einheit_index(celsius) * 4 + einheit_index(kelvin):
        return endlich(x + 273.15);
    case einheit_index(celsius) * 4 + einheit_index(fahrenheit):
        return lin(1.8, 32);
    case einheit_index(celsius) * 4 + einheit_index(rankine):
        return lin(1.8, 491.4);
    case einheit_index(fahrenheit) * 4 + einheit_index(kelvin):
        return lin(0.556, 255.3);
    case einheit_index(fahrenheit) * 4 + einheit_index(celsius):
        return lin(0.556, -17.8);
    case einheit_index(fahrenheit) * 4 + einheit_index(rankine):
        return endlich(x + 459.4);
    case einheit_index(rankine) * 4 + einheit_index(kelvin):
        return endlich(x * 0.556);
    case einheit_index(rankine) * 4 + einheit_index(celsius):
        return lin(0.556, -273.1);
    case einheit_index(rankine) * 4 + einheit_index(fahrenheit):
        return endlich(x - 459.4);
    default:
        return x;
    }
}

double druck_wechseln(double x, tdruckeinheit von, tdruckeinheit nach) {
    return anwenden(druckwechsel[einheit_index(von)][einheit_index(nach)], x);
}

// Pressure is converted to hPa and multiplied by korrekturkonstante before the division by the
// temperature in kelvin.
double bedingungsfaktor(const tgasbedingungen& b) {
    return geteilt(endlich(in_hpa(b.druck, b.druckeinheit) * korrekturkonstante),
                   in_kelvin(b.temperatur, b.temperatureinheit));
}

// Without user-defined conditions the factor is 1.0, leaving gas volumes unscaled.
double normalfaktor(const tgasbedingungen& b) {
    return b.benutzerdefiniert ? bedingungsfaktor(b) : 1.0;
}

// Without a gas unit on either side the result keeps its defaults. gefunden is set only for a gas
// found amount under user-defined conditions; hin and her are set only when exactly one side is a
// gas.
tgasfaktoren gasfaktoren(tmengeneinheit gefunden, tmengeneinheit gesucht, const tgasbedingungen& b) {
    tgasfaktoren f;
    if (!ist_gas(gefunden) && !ist_gas(gesucht)) return f;
    const double a = bedingungsfaktor(b);
    if (ist_gas(gefunden) && b.benutzerdefiniert) f.gefunden = a;
    if (ist_gas(gefunden) != ist_gas(gesucht)) {
        f.hin = f.gefunden;
        if (ist_gas(gesucht)) f.her = a;
    }
    return f;
}

// For a mass, 500 mg at 100 g/mol is 0.5 g / 100 = 0.005 mol; for a gas, litres are scaled by
// normalfaktor and then divided by molvolumen.
double stoffmenge(double menge, tmengeneinheit einheit, double molmasse, double normalfaktor) {
    const double basis = endlich(menge * grundfaktor(einheit));
    if (!ist_gas(einheit)) return geteilt(basis, molmasse);
    return geteilt(endlich(basis * normalfaktor), molvolumen);
}

// The inverse of stoffmenge: for a gas it divides by normalfaktor, undoing that multiplication,
// before converting to the requested unit.
double menge_aus_stoffmenge(double mol, tmengeneinheit einheit, double molmasse, double normalfaktor) {
    if (!ist_gas(einheit)) return geteilt(endlich(mol * molmasse), grundfaktor(einheit));
    return geteilt(geteilt(endlich(mol * molvolumen), normalfaktor), grundfaktor(einheit));
}

} // namespace molvena
