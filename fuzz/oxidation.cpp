// Fuzz target: a formula (up to a megabyte long, vervielfacht.h), a total charge and the rules. The counted
// matches must agree with a plain enumeration whenever the combinations are few, and every reported match
// must be one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/oxidation.h"
#include "vervielfacht.h"

namespace {
const molvena::telementtabelle& tabelle() {
    return molvena::testhilfe::mitgelieferte_tabelle();
}

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace molvena;
    if (groesse == 0) return 0;
    const tregeln regeln{(daten[0] & 1) != 0, (daten[0] & 2) != 0, (daten[0] & 4) != 0};
    const std::string eingabe =
        molvena::fuzz::vervielfacht(std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    std::string_view text(eingabe);
    std::size_t trenner = text.find('\n');
    std::string_view formel = text.substr(0, trenner);
    std::string_view ladung =
        trenner == std::string_view::npos ? std::string_view("0") : text.substr(trenner + 1);

    tgefundene_elemente g;
    if (!string_auswerten(tabelle(), formel, g).ok()) return 0;
    pruefen(g.anzahl <= gruppen_max);
    tkombinationen k = string2_fuellen(g, regeln);
    tpassende p = string3_fuellen(k, ladung);
    if (!p.fehler().empty()) return 0;
    pruefen(p.anzahl() <= k.anzahl());

    const std::string ladungstext(ladung);
    auto passt = [&](std::uint64_t zeile) {
        return std::to_string(k.ergebnis(zeile)) == ladungstext && k.regelverstoss(zeile) == "OK";
    };
    if (k.anzahl() <= 4096) {
        std::uint64_t treffer = 0;
        for (std::uint64_t z = 1; z <= k.anzahl(); ++z) {
            if (!passt(z)) continue;
            ++treffer;
            pruefen(p.kombinationszeile(treffer) == z);
        }
        pruefen(treffer == p.anzahl());
    } else if (p.anzahl() > 0) {
        for (std::uint64_t i : {std::uint64_t{1}, (p.anzahl() + 1) / 2, p.anzahl()})
            pruefen(passt(p.kombinationszeile(i)));
    }
    for (int c = -1; c <= k.spalten(); ++c)
        (void)k.zelle(k.anzahl(), c);
    for (int c = -1; c <= p.spalten(); ++c)
        (void)p.zelle(p.zeilen() - 1, c);
    return 0;
}
