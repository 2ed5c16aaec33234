// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any short text as a chemical equation, and accepting its correction (long ones:
// lang.cpp).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pruefungen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    molvena::fuzz::gleichung_pruefen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    return 0;
}
