// Fuzz target: any text as a sum formula.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/formel.h"

namespace {
const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static molvena::telementauswahl_liste auswahl;
    std::string_view formel(reinterpret_cast<const char*>(daten), groesse);
    molvena::tmolmasse m = molvena::molmasse_berechnen(tabelle(), formel, auswahl);
    if (m.fehler.empty() && auswahl.anzahl > molvena::elementanzahl) __builtin_trap();
    return 0;
}
