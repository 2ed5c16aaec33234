// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a rules byte, a short formula and a total charge after a line break (long ones:
// lang.cpp).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pruefungen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    molvena::fuzz::oxidation_pruefen(molvena::fuzz::regeln_aus(daten[0]),
                                     std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    return 0;
}
