// Fuzz target: any text as a chemical equation (up to a megabyte long, vervielfacht.h), and
// accepting its correction.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/gleichung.h"
#include "vervielfacht.h"

namespace {
const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text =
        molvena::fuzz::vervielfacht(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    // The factor overview holds a cell for every pair of compounds, its size grows with their
    // square; reading alone is meant to be linear, so long texts keep to few compounds here.
    std::size_t trenner = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        trenner += text[i] == '+' || text[i] == '=' || text.compare(i, 3, "\u2192") == 0;
    if (trenner > 300) return 0;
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
