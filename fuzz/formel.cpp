// Fuzz target: any text as a sum formula, up to a megabyte long (vervielfacht.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/formel.h"
#include "vervielfacht.h"

namespace {
const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Static, so the element list is reused from run to run and is not rebuilt for every input.
    static molvena::telementauswahl_liste auswahl;
    const std::string formel =
        molvena::fuzz::vervielfacht(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    molvena::tmolmasse m = molvena::molmasse_berechnen(tabelle(), formel, auswahl);
    // Traps when a formula read without error reports more distinct elements than the table has.
    if (m.fehler.empty() && auswahl.anzahl > molvena::elementanzahl) __builtin_trap();
    return 0;
}
