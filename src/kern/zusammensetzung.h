// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of the formula evaluated last: count, mass share and the two mass factors per element.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kern/elemente.h"
#include "kern/formel.h"

namespace molvena {

// One row of the composition table. A factor or share that no finite quotient gives (a count of 0,
// M = 0) is nullopt.
struct tzusammensetzungszeile {
    std::string symbol, elementname;
    std::int32_t atome = 0;
    std::optional<double> anteil_prozent;               // m / M x 100
    std::optional<double> faktor_element_zu_verbindung; // M / m
    std::optional<double> faktor_verbindung_zu_element; // m / M
};

struct tzusammensetzung {
    double molmasse = 0.0; // M, the sum of count x atomic weight over all entries
    std::vector<tzusammensetzungszeile> zeilen;
};

// The table for the entries of `auswahl` in list order, names and atomic weights from `tabelle`
// (a symbol the table does not know counts with weight 0 and an empty name). Never divides by zero.
tzusammensetzung zusammensetzung_berechnen(const telementtabelle& tabelle,
                                           const telementauswahl_liste& auswahl);

} // namespace molvena
