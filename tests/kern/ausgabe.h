// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failure messages for the engine's value types.
#pragma once

#include <ostream>

#include "kern/faktor.h"
#include "kern/matrix.h"
#include "kern/mengen.h"
#include "kern/verbindung.h"

namespace molvena {

// GoogleTest finds these PrintTo overloads by argument-dependent lookup in namespace molvena and
// uses them when a check on these types fails; the digits are printed in quotes, then the value in
// parentheses, which stay empty when there is no value.
inline void PrintTo(const tkoeffizient& k, std::ostream* os) {
    *os << '"' << k.ziffern << "\" (";
    if (k.wert) *os << *k.wert;
    *os << ")";
}

// Fields are separated by ", "; a missing molar mass or count leaves its slot empty, so a formula
// e^- with neither prints as {e^-, , }.
inline void PrintTo(const tfaktorverbindung& v, std::ostream* os) {
    *os << '{' << v.formel << ", ";
    if (v.molmasse) *os << *v.molmasse;
    *os << ", ";
    if (v.anzahl) *os << *v.anzahl;
    *os << '}';
}

// A typed entry is printed before a computed one is looked at, and a field with neither prints as
// leer.
inline void PrintTo(const tmengenfeld& f, std::ostream* os) {
    if (f.getippt)
        *os << "getippt \"" << f.getippt->text << '"';
    else if (f.berechnet)
        *os << "berechnet " << *f.berechnet;
    else
        *os << "leer";
}

// Rows come from size() and columns from spalten(); a 2×2 matrix with rows 1 2 and 3 4 prints as
// {{1, 2}, {3, 4}}, each row after the first opened by ", {".
inline void PrintTo(const tganzzahlmatrix& m, std::ostream* os) {
    *os << '{';
    for (std::size_t r = 0; r < m.size(); ++r) {
        *os << (r > 0 ? ", {" : "{");
        for (std::size_t c = 0; c < m.spalten(); ++c)
            *os << (c > 0 ? ", " : "") << m[r][c];
        *os << '}';
    }
    *os << '}';
}

} // namespace molvena
