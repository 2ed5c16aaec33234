// molvena-rechner umrechnen: a found amount of one compound as the sought amount of another.
#include <iostream>
#include <nlohmann/json.hpp>

#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

using json = nlohmann::ordered_json;

constexpr ttrenner trenner = 0;

// A unit as typed: the selector's own text, or a short form without blanks, "Gas" or special signs.
template <std::size_t N>
int einheit_lesen(const std::array<std::string_view, N>& einheiten,
                  std::initializer_list<std::pair<std::string_view, int>> kurz, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (einheiten[i] == text) return static_cast<int>(i);
    for (const auto& [name, index] : kurz)
        if (name == text) return index;
    return -1;
}

int mengeneinheit_lesen(std::string_view text) {
    return einheit_lesen(
        mengeneinheiten,
        {{"ug", 2}, {"L", 5}, {"mL", 6}, {"\u00b5L", 7}, {"uL", 7}, {"m\u00b3", 8}, {"m3", 8}}, text);
}

int temperatureinheit_lesen(std::string_view text) {
    return einheit_lesen(temperatureinheiten,
                         {{"C", 1}, {"\u00b0C", 1}, {"F", 2}, {"\u00b0F", 2}, {"R", 3}, {"\u00b0R", 3}},
                         text);
}

int druckeinheit_lesen(std::string_view text) {
    return einheit_lesen(druckeinheiten, {{"mmHg", 6}, {"mWS", 7}}, text);
}

std::string ohne_fuehrende_leerzeichen(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    return pos == std::string_view::npos ? std::string() : std::string(text.substr(pos));
}

json feldwert(const std::optional<std::string>& feld) {
    return feld ? json(ohne_fuehrende_leerzeichen(*feld)) : json(nullptr);
}

int umrechnen(tkontext& k, const std::vector<std::string>& argumente) {
    if (argumente.size() != 6 && argumente.size() != 10) {
        k.fehler << "molvena-rechner umrechnen: GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT "
                    "[TEMPERATUR T-EINHEIT DRUCK D-EINHEIT] angeben.\n";
        return ende_aufruf;
    }
    tumrechnung_eingabe e;
    e.formel1 = argumente[0];
    e.formel2 = argumente[1];
    e.verhaeltnis = argumente[2];
    e.menge = argumente[3];
    e.einheit1 = mengeneinheit_lesen(argumente[4]);
    e.einheit2 = mengeneinheit_lesen(argumente[5]);
    e.trenner = trenner;
    if (e.einheit1 < 0 || e.einheit2 < 0) {
        k.fehler << "molvena-rechner umrechnen: Einheit \"" << argumente[e.einheit1 < 0 ? 4 : 5]
                 << "\" unbekannt (g, mg, \u00b5g, kg, t, L, mL, \u00b5L, m\u00b3).\n";
        return ende_aufruf;
    }
    if (argumente.size() == 10) {
        e.bedingungen.benutzerdefiniert = true;
        e.bedingungen.temperatur = argumente[6];
        e.bedingungen.temperatureinheit = temperatureinheit_lesen(argumente[7]);
        e.bedingungen.druck = argumente[8];
        e.bedingungen.druckeinheit = druckeinheit_lesen(argumente[9]);
        if (e.bedingungen.temperatureinheit < 0 || e.bedingungen.druckeinheit < 0) {
            k.fehler << "molvena-rechner umrechnen: Einheit \""
                     << argumente[e.bedingungen.temperatureinheit < 0 ? 7 : 9]
                     << "\" unbekannt (K, C, F, R; hPa, Pa, Torr, psi, bar, mbar, mmHg, mWS).\n";
            return ende_aufruf;
        }
    }

    std::vector<std::string> meldungen;
    telementauswahl_liste auswahl;
    for (int i = 0; i < 2; ++i) {
        tmolmasse m = molmasse_berechnen(k.tabelle, argumente[static_cast<std::size_t>(i)], auswahl);
        if (!m.fehler.empty()) meldungen.push_back(std::move(m.fehler));
        (i == 0 ? e.molmasse1 : e.molmasse2) = zahl_formatieren(m.molmasse, 5, 12, 1);
    }
    tumrechnung_ausgabe aus;
    std::string abbruch;
    try {
        e.faktor = faktor_berechnen(e.molmasse1, e.molmasse2, e.verhaeltnis, trenner).value_or("");
        mengen_umrechnen(e, aus);
    } catch (const rechenfehler& f) {
        abbruch = f.what();
    }

    const bool gas = ist_gaseinheit(e.einheit1) || ist_gaseinheit(e.einheit2);
    const std::string_view einheit1 = mengeneinheiten[static_cast<std::size_t>(e.einheit1)];
    const std::string_view einheit2 = mengeneinheiten[static_cast<std::size_t>(e.einheit2)];
    if (k.json) {
        json o;
        o["gefunden"] = e.formel1;
        o["gesucht"] = e.formel2;
        o["molmasse1"] = ohne_fuehrende_leerzeichen(e.molmasse1);
        o["molmasse2"] = ohne_fuehrende_leerzeichen(e.molmasse2);
        o["verhaeltnis"] = e.verhaeltnis;
        o["faktor"] = ohne_fuehrende_leerzeichen(e.faktor);
        o["menge"] = e.menge;
        o["einheit"] = einheit1;
        o["zieleinheit"] = einheit2;
        if (e.bedingungen.benutzerdefiniert)
            o["bedingungen"] = {
                {"temperatur", e.bedingungen.temperatur},
                {"temperatureinheit",
                 temperatureinheiten[static_cast<std::size_t>(e.bedingungen.temperatureinheit)]},
                {"druck", e.bedingungen.druck},
                {"druckeinheit", druckeinheiten[static_cast<std::size_t>(e.bedingungen.druckeinheit)]}};
        else
            o["bedingungen"] = nullptr;
        o["mol_gefunden"] = feldwert(aus.panel6);
        o["menge_gesucht"] = feldwert(aus.panel9);
        o["mol_gesucht"] = feldwert(aus.panel10);
        o["meldungen"] = meldungen;
        o["abbruch"] = abbruch.empty() ? json(nullptr) : json(abbruch);
        k.aus << json_zeile(o) << '\n';
    } else {
        auto feld = [](const std::optional<std::string>& f) {
            return f ? ohne_fuehrende_leerzeichen(*f) : "?";
        };
        k.aus << "gefundene Verbindung: " << e.formel1 << "  molare Masse: " << e.molmasse1 << '\n';
        k.aus << "gesuchte Verbindung:  " << e.formel2 << "  molare Masse: " << e.molmasse2 << '\n';
        k.aus << "Verh\u00e4ltnis: " << e.verhaeltnis << "  st\u00f6chiometrischer Faktor: " << e.faktor
              << '\n';
        if (gas) {
            k.aus << "Bedingungen: ";
            if (e.bedingungen.benutzerdefiniert)
                k.aus << e.bedingungen.temperatur << ' '
                      << temperatureinheiten[static_cast<std::size_t>(e.bedingungen.temperatureinheit)]
                      << ", " << e.bedingungen.druck << ' '
                      << druckeinheiten[static_cast<std::size_t>(e.bedingungen.druckeinheit)] << '\n';
            else
                k.aus << "Normalbedingungen\n";
        }
        k.aus << "Menge: " << e.menge << ' ' << einheit1 << " \u2192 " << feld(aus.panel6) << " mol\n";
        k.aus << "Menge: " << feld(aus.panel10) << " mol \u2192 " << feld(aus.panel9) << ' ' << einheit2
              << '\n';
        for (const std::string& m : meldungen)
            k.aus << "  Meldung: " << m << '\n';
        if (!abbruch.empty()) k.aus << "  Abbruch: " << abbruch << '\n';
    }
    return meldungen.empty() && abbruch.empty() ? ende_ok : ende_eingabefehler;
}

befehl_eintrag eintrag{{"umrechnen",
                        "GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT [T T-EINHEIT P P-EINHEIT]",
                        "Menge (Masse oder Gasvolumen) der gefundenen Verbindung in die Menge der gesuchten "
                        "umrechnen, wahlweise bei Temperatur und Druck",
                        umrechnen}};

} // namespace
} // namespace molvena::rechner
