// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped element table of the build, loaded once, for benchmarks and fuzz targets.
#pragma once

#include "kern/elemente.h"

namespace molvena::testhilfe {

inline const telementtabelle& mitgelieferte_tabelle() {
    static const telementtabelle tabelle = [] {
        telementtabelle geladen;
        elementtabelle_laden(MOLVENA_DATEN "/elemente.dat", geladen);
        return geladen;
    }();
    return tabelle;
}

} // namespace molvena::testhilfe
