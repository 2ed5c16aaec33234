// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's factor and conversion panels hold, as values: the compounds to choose
// from, the ratio, the factor, the amounts with their units and the gas conditions. The panels
// show it; they compute from it, never from the texts they show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kern/darstellung.h"
#include "kern/einheiten.h"
#include "kern/umrechnung.h"
#include "kern/verbindung.h"
#include "kern/zahlen.h"

namespace molvena {

// The calculation modes of the main window, in the order of its mode group.
enum class trechenmodus { molmasse, faktor, gleichung };

// A field whose text the user may type and the program may write: the text it shows and the
// number it stands for. The program writes both (its own text is never read back); what the user
// types is read once.
using tfeldinhalt = tzahleingabe;
// The field showing `wert` in `format`.
tfeldinhalt feldinhalt(double wert, tzahlformat format, ttrenner trenner);

// A compound of the factor panel's lists with its molar mass as the panel shows it (5 decimals in
// the factor mode, 4 in the equation mode).
struct tpanelverbindung {
    std::string formel;
    std::optional<double> molmasse; // nullopt: none (the electron)
    tzahlformat format = format_molmasse;
};

// One compound list of the factor panel, its choice and the molar mass beside it, which the user
// may type over until another compound is chosen.
struct tverbindungsliste {
    std::vector<tpanelverbindung> eintraege;
    int gewaehlt = -1;
    std::optional<tfeldinhalt> molmasse_getippt;

    const tpanelverbindung* gewaehlte() const;
    // The chosen compound's formula ("" without one).
    std::string formel() const;
    // The molar mass the factor is computed with: the typed one (none for an empty text, 0 for one
    // that is no number), else the chosen compound's; nullopt without a compound.
    std::optional<double> molmasse() const;
    // The text of the molar-mass field.
    std::string molmassentext(ttrenner trenner) const;
    void waehlen(int index);
    void leeren();
};

// The factor panel.
struct tfaktorstand {
    tverbindungsliste gefunden, gesucht;
    // Equation mode: the coefficient of every compound of the lists, as typed or as accepted.
    std::vector<tkoeffizient> koeffizienten;
    // The two terms of the ratio, the ratio field and the factor shown (nullopt: an empty display).
    tfeldinhalt glied_gefunden{"1", 1.0}, glied_gesucht{"1", 1.0};
    tfeldinhalt verhaeltnis{"1", 1.0};
    std::optional<double> faktor;
};

// The gas conditions as their fields and selectors hold them. The units are those the numbers of
// the fields are in.
struct tgasangaben {
    bool benutzerdefiniert = false;
    tfeldinhalt temperatur{"273,15", normaltemperatur};
    ttemperatureinheit temperatureinheit = ttemperatureinheit::kelvin;
    tfeldinhalt druck{"1013,25", normaldruck};
    tdruckeinheit druckeinheit = tdruckeinheit::hektopascal;

    // The conditions the conversions compute with (an empty field counts as 0).
    tgasbedingungen werte() const;
    bool operator==(const tgasangaben&) const = default;
};

// The conversion panel: the compounds' names, the found amount and both units, the gas conditions
// and the three results (an empty field where wert is nullopt).
struct tumrechnungsstand {
    std::string gefunden_name, gesucht_name;
    tfeldinhalt menge{"1", 1.0};
    tmengeneinheit einheit_gefunden = tmengeneinheit::gramm;
    tmengeneinheit einheit_gesucht = tmengeneinheit::gramm;
    tgasangaben gas;
    tfeldwert mol_gefunden, menge_gesucht, mol_gesucht;
};

// The text of a display field the conversion wrote ("" for an empty one).
std::string feldtext(const tfeldwert& feld, ttrenner trenner);

} // namespace molvena
