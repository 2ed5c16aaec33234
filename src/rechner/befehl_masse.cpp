// molvena-rechner masse FORMEL...: molar mass and element list.
#include <iostream>
#include <nlohmann/json.hpp>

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
            nlohmann::ordered_json o;
            o["formel"] = formel;
            o["molmasse"] = m.molmasse;
            nlohmann::ordered_json elemente = nlohmann::ordered_json::array();
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
                const auto& e = auswahl.eintrag[static_cast<std::size_t>(i)];
                elemente.push_back({{"symbol", e.symbol}, {"anzahl", e.anzahl}});
            }
            o["elemente"] = std::move(elemente);
            o["fehler"] =
                m.fehler.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(m.fehler);
            k.aus << o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
