// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gleichung/faktorenuebersicht_daten.h"

#include <utility>

namespace molvena {

// Only the header row is set, so anzahl starts at 0 and formeln and molmassen start empty.
tfaktorenuebersicht_daten::tfaktorenuebersicht_daten() {
    tabellen_.verbindungstabelle = {{"Verbindung", "Molmasse", "Anzahl"}};
}

void tfaktorenuebersicht_daten::faktorenuebersicht_fuellen(const std::vector<std::string>& formeln,
                                                           const std::vector<std::string>& molmasse_texte,
                                                           const std::vector<std::string>& koeffizienten,
                                                           std::string_view eingabezeile, ttrenner trenner) {
    // The change is reported on both paths. If the fill throws, the observer still sees what was
    // written before the error, and the error then goes on to the caller.
    try {
        molvena::faktorenuebersicht_fuellen(tabellen_, formeln, molmasse_texte, koeffizienten, eingabezeile,
                                            trenner);
    } catch (...) {
        melden();
        throw;
    }
    melden();
}

// Replaces both tables in one assignment and reports once.
void tfaktorenuebersicht_daten::uebernehmen(const tfaktorenuebersicht& tabellen) {
    tabellen_ = tabellen;
    melden();
}

std::size_t tfaktorenuebersicht_daten::anzahl() const {
    // The header row is not a compound. An empty table yields 0 instead of wrapping the unsigned
    // count below zero.
    return tabellen_.verbindungstabelle.empty() ? 0 : tabellen_.verbindungstabelle.size() - 1;
}

// Column c of every compound row, skipping the header. A row too short for c gives an empty text,
// so the result always has anzahl() entries.
std::vector<std::string> tfaktorenuebersicht_daten::spalte(std::size_t c) const {
    std::vector<std::string> werte;
    for (std::size_t r = 1; r < tabellen_.verbindungstabelle.size(); ++r) {
        const auto& zeile = tabellen_.verbindungstabelle[r];
        werte.push_back(c < zeile.size() ? zeile[c] : std::string());
    }
    return werte;
}

std::vector<std::string> tfaktorenuebersicht_daten::formeln() const {
    return spalte(0);
}

std::vector<std::string> tfaktorenuebersicht_daten::molmassen() const {
    return spalte(1);
}

tfaktorquelle tfaktorenuebersicht_daten::faktorquelle() const {
    return faktorquelle_bilden(tabellen_);
}

// When bei_aenderung has set no handler, nothing happens.
void tfaktorenuebersicht_daten::melden() const {
    if (geaendert_) geaendert_();
}

} // namespace molvena
