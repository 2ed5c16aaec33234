// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged element files for the tests of the engine's check, the start-up and the restore: each case
// damages a good element file in place (or removes it) and names the fault the program reports.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kern/elemente.h"

namespace molvena::testhilfe {

// One case: a test name, the damage done to the file at the given path, and the expected report.
struct telementdatei_schaden {
    std::string name;
    std::function<void(const std::filesystem::path&)> anrichten;
    // The fault as reported, whole or (for random bytes) its beginning.
    std::string fehler;
};

// Goes through the engine's own loader and writer, so only the changed field differs from what the
// engine writes.
inline void eintrag_aendern(const std::filesystem::path& datei,
                            const std::function<void(telementtabelle&)>& aenderung) {
    telementtabelle t;
    elementtabelle_laden(datei, t);
    aenderung(t);
    elementtabelle_schreiben(datei, t);
}

// Truncates, so the file holds exactly these bytes afterwards.
inline void bytes_schreiben(const std::filesystem::path& datei, const std::vector<std::uint8_t>& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline const std::vector<telementdatei_schaden>& elementdatei_schaeden() {
    namespace fs = std::filesystem;
    // Built once and shared by every test that iterates the cases.
    static const std::vector<telementdatei_schaden> faelle = {
        {"fehlt", [](const fs::path& d) { fs::remove(d); }, "Datei nicht gefunden"},
        {"leer", [](const fs::path& d) { fs::resize_file(d, 0); }, "Die Datei ist leer"},
        {"kurz", [](const fs::path& d) { fs::resize_file(d, 100); },
         "Die Datei ist zu kurz (100 statt 40800 Bytes)"},
        {"Zufallsbytes",
         [](const fs::path& d) {
             // The fixed seed gives the same bytes on every run, so the expected beginning of the
             // report stays stable; the file has the full table size, so the length check passes
             // and the fault is reported in the first entry.
             std::mt19937 zufall(1);
             std::vector<std::uint8_t> bytes(tabellengroesse);
             for (auto& b : bytes)
                 b = static_cast<std::uint8_t>(zufall());
             bytes_schreiben(d, bytes);
         },
         "Ordnungszahl 1: ungültiges Symbol"},
        {"Atomgewicht 0",
         [](const fs::path& d) { eintrag_aendern(d, [](auto& t) { t.eintrag(1).atomgewicht = 0; }); },
         "Ordnungszahl 1 (H): das Atomgewicht 0,00000 ist nicht positiv"},
        {"Atomgewicht NaN",
         [](const fs::path& d) {
             // A NaN is reported as "keine Zahl" rather than through the comparison with zero used
             // for 0 and -15.999.
             eintrag_aendern(
                 d, [](auto& t) { t.eintrag(26).atomgewicht = std::numeric_limits<double>::quiet_NaN(); });
         },
         "Ordnungszahl 26 (Fe): das Atomgewicht ist keine Zahl"},
        {"Atomgewicht negativ",
         [](const fs::path& d) { eintrag_aendern(d, [](auto& t) { t.eintrag(8).atomgewicht = -15.999; }); },
         "Ordnungszahl 8 (O): das Atomgewicht -15,99900 ist nicht positiv"},
        {"Symbol 1a",
         [](const fs::path& d) { eintrag_aendern(d, [](auto& t) { t.eintrag(3).symbol = "1a"; }); },
         "Ordnungszahl 3: ungültiges Symbol \"1a\""},
    };
    return faelle;
}

} // namespace molvena::testhilfe
