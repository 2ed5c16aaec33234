// molvena-rechner masse FORMEL...: molar mass and element list.
#include <iostream>

#include "kern/formel.h"
#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

int masse(tkontext& k, const std::vector<std::string>& argumente) {
    telementauswahl_liste auswahl;
    return je_eingabe(k, argumente, [&](const std::string& formel) {
        tmolmasse m = molmasse_berechnen(k.tabelle, formel, auswahl);
        if (k.json) {
            // Written field by field: a batch of 100 000 formulas must not build a tree per line.
            std::string zeile = "{\"formel\":" + json_wert(formel) +
                                ",\"molmasse\":" + json_wert(m.molmasse) + ",\"elemente\":[";
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
                const auto& e = auswahl.eintrag[static_cast<std::size_t>(i)];
                if (i > 0) zeile += ',';
                zeile +=
                    "{\"symbol\":" + json_wert(e.symbol) + ",\"anzahl\":" + std::to_string(e.anzahl) + '}';
            }
            zeile += "],\"fehler\":";
            zeile += m.fehler.empty() ? "null" : json_wert(m.fehler);
            k.aus << zeile << "}\n";
        } else {
            k.aus << formel << ": " << molmasse_anzeigen(m.molmasse, 0) << " g/mol\n";
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
                const auto& e = auswahl.eintrag[static_cast<std::size_t>(i)];
                k.aus << "  " << e.symbol << ' ' << e.anzahl << '\n';
            }
            if (!m.fehler.empty()) k.aus << "  Fehler: " << m.fehler << '\n';
        }
        return m.fehler.empty();
    });
}

befehl_eintrag eintrag{
    {"masse", "[FORMEL...]", "molare Masse einer Summenformel mit ihren Elementen", masse}};

} // namespace
} // namespace molvena::rechner
