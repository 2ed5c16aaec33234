// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: texts up to a megabyte long for all three checks. The first byte chooses the check
// (its value modulo 3: formula, equation, oxidation; the quotient holds the rules of the
// oxidation check); the rest is expanded by `vervielfacht`.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pruefungen.h"
#include "vervielfacht.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const std::string text = molvena::fuzz::vervielfacht(eingabe.substr(1));
    switch (daten[0] % 3) {
    case 0:
        molvena::fuzz::formel_pruefen(text);
        break;
    case 1:
        molvena::fuzz::gleichung_pruefen(text);
        break;
    default:
        molvena::fuzz::oxidation_pruefen(molvena::fuzz::regeln_aus(static_cast<unsigned char>(daten[0] / 3)),
                                         text);
        break;
    }
    return 0;
}
