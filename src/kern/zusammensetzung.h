// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of the formula evaluated last: count, mass share and the two mass factors per element.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kern/elemente.h"
#include "kern/formel.h"
#include "kern/zahlen.h"

namespace molvena {

// One row of the composition table. The texts are the cells as shown: the count right-aligned in
// 10 characters, the share in percent with 3 decimals in 12, both factors with 5 decimals in 20.
// A factor or share that no finite quotient gives (a count of 0, M = 0) is an empty text, and its
// number is nullopt.
struct tzusammensetzungszeile {
    std::string symbol, elementname, anzahl, anteil, element_zu_verbindung, verbindung_zu_element;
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
                                           const telementauswahl_liste& auswahl, ttrenner trenner);

} // namespace molvena
