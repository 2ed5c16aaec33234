// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion panel: a found amount of one compound as the sought amount of another.
#pragma once

#include <optional>
#include <string>

#include "kern/darstellung.h"
#include "kern/einheiten.h"

namespace molvena {

// Unit change of a condition field: its number in the new unit as the field then shows it (2
// decimals). Raises trechenfehler where the new unit cannot hold the number.
double temperatur_umstellen(double wert, ttemperatureinheit von, ttemperatureinheit nach);
double druck_umstellen(double wert, tdruckeinheit von, tdruckeinheit nach);

// A compound of the conversion: its formula and its molar mass as the factor panel shows it.
struct tumrechnungsstoff {
    std::string formel;
    std::optional<double> molmasse; // nullopt: the electron, which has none
};

// What mengen_umrechnen reads: the compounds, ratio and factor of the factor panel and the amount,
// units and conditions of the conversion panel.
struct tumrechnung_eingabe {
    std::optional<tumrechnungsstoff> gefunden; // nullopt: no compound chosen
    std::optional<tumrechnungsstoff> gesucht;
    double verhaeltnis = 0.0; // the ratio field's number
    double faktor = 0.0;      // the factor as shown (0 without one)
    double menge = 0.0;       // the found amount
    tmengeneinheit einheit1 = tmengeneinheit::gramm;
    tmengeneinheit einheit2 = tmengeneinheit::gramm;
    tgasbedingungen bedingungen;
};

// A display field that the conversion wrote: a figure shown in its format, or an empty field.
struct tfeldwert {
    std::optional<double> wert;
    tzahlformat format{};
};

// What mengen_umrechnen wrote; a field left as nullopt keeps what it showed.
struct tumrechnung_ausgabe {
    bool formeln = false; // the names of the found and the sought compound
    std::optional<tfeldwert> mol_gefunden, menge_gesucht, mol_gesucht;
    bool vollstaendig = false; // the case ran to its end (the window then shows "alle Ergebnisse")
};

// Converts the found amount into the sought one. Nothing is read or written while a compound is
// missing, except for the electron, which has no molar mass: every mass or gas volume to or from it
// is written empty, and an electron sought gets its amount in mol. Mass to mass goes through the
// factor; any other case through the amount of substance, with gas volumes at the given conditions.
// The results are written into `ausgabe` as they are computed; a division by zero or an invalid
// operation raises trechenfehler at that step, and `ausgabe` then holds the fields written before it,
// so the window shows them and lets the error go on to the program-wide handler.
void mengen_umrechnen(const tumrechnung_eingabe& eingabe, tumrechnung_ausgabe& ausgabe);

} // namespace molvena
