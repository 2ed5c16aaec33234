// SPDX-License-Identifier: GPL-3.0-or-later
// A small element table for engine tests, with round atomic weights that make sums easy to check.
#pragma once

#include <span>
#include <string>

#include "kern/elemente.h"

namespace molvena::testhilfe {

struct telementvorgabe {
    int nummer;
    const char* symbol;
    const char* name;
    const char* oxidationszahlen;
    double atomgewicht;
};

// A table holding only the given elements.
inline telementtabelle tabelle_aus(std::span<const telementvorgabe> vorgaben) {
    telementtabelle tabelle;
    for (const auto& v : vorgaben) {
        telement& e = tabelle.eintrag(v.nummer);
        e.symbol = v.symbol;
        e.elementname = v.name;
        e.oxidationszahlen = v.oxidationszahlen;
        e.atomgewicht = v.atomgewicht;
    }
    tabelle.index_erneuern();
    return tabelle;
}

inline telementtabelle kleine_tabelle() {
    static const telementvorgabe vorgaben[] = {
        {1, "H", "Wasserstoff", "-1,1", 1.0},   {6, "C", "Kohlenstoff", "-4,2,4", 12.0},
        {7, "N", "Stickstoff", "-3,3,5", 14.0}, {8, "O", "Sauerstoff", "-2,-1", 16.0},
        {11, "Na", "Natrium", "1", 23.0},       {16, "S", "Schwefel", "-2,4,6", 32.0},
        {17, "Cl", "Chlor", "-1,1,5,7", 35.5},  {19, "K", "Kalium", "1", 39.0},
        {20, "Ca", "Calcium", "2", 40.0},       {26, "Fe", "Eisen", "2,3", 56.0},
        {27, "Co", "Cobalt", "2,3", 59.0},      {29, "Cu", "Kupfer", "1,2", 63.5},
        {47, "Ag", "Silber", "1", 108.0},
    };
    return tabelle_aus(vorgaben);
}

} // namespace molvena::testhilfe
