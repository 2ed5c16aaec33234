// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner masse FORMEL...: molar mass and element list.
#include <ostream>

#include "kern/darstellung.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// `auswahl` is created once and filled again by molmasse_berechnen for each formula. Each output
// reads only its first `anzahl` entries.
int masse(tkontext& k, const std::vector<std::string>& argumente) {
    telementauswahl_liste auswahl;
    return je_eingabe(k, argumente, [&](const std::string& formel) {
        tmolmasse m = molmasse_berechnen(k.tabelle, formel, auswahl);
        // A formula that is only the electron gets this message, unless the calculation already
        // reported an error of its own.
        if (m.elektron && m.fehler.empty()) m.fehler = meldung_elektron_allein;
        if (k.json) {
            tjsonzeile& j = k.jsonzeile;
            j.objekt().feld("formel", formel).feld("molmasse", m.molmasse).feld("ladung", m.ladung);
            j.schluessel("elemente").liste();
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
                const auto& e = auswahl.eintrag[static_cast<std::size_t>(i)];
                j.objekt().feld("symbol", e.symbol).feld("anzahl", e.anzahl).objekt_ende();
            }
            j.liste_ende();
            j.feld("fehler", m.fehler.empty() ? std::optional<std::string>() : m.fehler).objekt_ende();
            j.schreiben(k.aus);
        } else {
            // Text output shows the normalized formula, the molar mass in g/mol, one line per
            // element with its count, and any error.
            k.aus << formel_normalisieren(formel) << ": " << molmasse_anzeigen(m.molmasse, 0) << " g/mol\n";
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
                const auto& e = auswahl.eintrag[static_cast<std::size_t>(i)];
                k.aus << "  " << e.symbol << ' ' << e.anzahl << '\n';
            }
            if (!m.fehler.empty()) k.aus << "  Fehler: " << m.fehler << '\n';
        }
        // An input succeeds only when no error was recorded, including the electron message set
        // above.
        return m.fehler.empty();
    });
}

tbefehlseintrag eintrag{
    {"masse", "[FORMEL...]", "molare Masse einer Summenformel mit ihren Elementen", "\"CuSO4*5H2O\"", masse}};

} // namespace
} // namespace molvena::rechner
