// Fuzz target: any text as a chemical equation, and accepting its correction.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/gleichung.h"

namespace {
const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const molvena::tgleichungsauswertung e = molvena::gleichung_auswerten(tabelle(), text);
    if (e.stand == molvena::tauswertungsstand::vollstaendig) {
        // One coefficient per compound, and a found balance really balances.
        if (e.berechnete_koeffizienten.size() != e.verbindungen.size()) __builtin_trap();
        if (e.fehlercode == 0 || e.fehlercode == 10) {
            for (const std::string& summe : e.summen3)
                if (summe != "    0") __builtin_trap();
            molvena::tkorrektur k = molvena::korrektur_uebernehmen(e);
            if (k.koeffizienten != e.berechnete_koeffizienten) __builtin_trap();
        }
    }
    return 0;
}
