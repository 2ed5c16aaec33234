// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner umrechnen: a found amount of one compound as the sought amount of another.
#include <ostream>

#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "rechner/argumente.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

constexpr ttrenner trenner = 0;

std::optional<std::string> feldwert(const std::optional<std::string>& feld) {
    if (!feld) return std::nullopt;
    return std::string(beschnitten(*feld));
}

int umrechnen(tkontext& k, const std::vector<std::string>& argumente) {
    const auto aufruffehler = [&](const std::string& text) {
        k.fehler << "molvena-rechner umrechnen: " << text << '\n';
        return ende_aufruf;
    };
    if (argumente.size() != 6 && argumente.size() != 10)
        return aufruffehler("GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT "
                            "[TEMPERATUR T-EINHEIT DRUCK D-EINHEIT] angeben.");
    tumrechnung_eingabe e;
    e.formel1 = argumente[0];
    e.formel2 = argumente[1];
    e.menge = argumente[3];
    e.einheit1 = mengeneinheit_lesen(argumente[4]);
    e.einheit2 = mengeneinheit_lesen(argumente[5]);
    e.trenner = trenner;
    const std::optional<tverhaeltnisargument> verhaeltnis = verhaeltnis_lesen(argumente[2]);
    if (!verhaeltnis)
        return aufruffehler(argumentfehler("VERHAELTNIS", argumente[2], "eine Zahl oder A:B bzw. A/B"));
    if (!ist_zahl(e.menge)) return aufruffehler(argumentfehler("MENGE", e.menge, "eine Zahl"));
    for (int i : {4, 5})
        if (mengeneinheit_lesen(argumente[static_cast<std::size_t>(i)]) < 0)
            return aufruffehler(argumentfehler(i == 4 ? "EINHEIT" : "ZIELEINHEIT",
                                               argumente[static_cast<std::size_t>(i)],
                                               std::string(mengeneinheiten_text)));
    if (argumente.size() == 10)
        if (auto fehler =
                bedingungen_lesen(argumente[6], argumente[7], argumente[8], argumente[9], e.bedingungen))
            return aufruffehler(*fehler);

    std::vector<std::string> meldungen;
    telementauswahl_liste auswahl;
    std::int32_t ladung[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        tmolmasse m = molmasse_berechnen(k.tabelle, argumente[static_cast<std::size_t>(i)], auswahl);
        if (!m.fehler.empty()) meldungen.push_back(std::move(m.fehler));
        // The electron has no molar mass: its text stays empty, and so do its factor and masses.
        if (!m.elektron) (i == 0 ? e.molmasse1 : e.molmasse2) = zahl_formatieren(m.molmasse, 5, 12, 1);
        ladung[i] = m.ladung;
    }
    tumrechnung_ausgabe aus;
    std::string abbruch;
    try {
        // "A:B" fills the two amount boxes, whose rule writes the ratio field; a number is the field.
        if (verhaeltnis->zahl) {
            e.verhaeltnis = *verhaeltnis->zahl;
        } else {
            tverhaeltnis v = verhaeltnis_bilden(verhaeltnis->menge1, verhaeltnis->menge2, 1, trenner);
            e.verhaeltnis = std::string(beschnitten(v.verhaeltnistext.value_or("1")));
        }
        e.faktor = faktor_berechnen(e.molmasse1, e.molmasse2, e.verhaeltnis, trenner).value_or("");
        mengen_umrechnen(e, aus);
    } catch (const rechenfehler& f) {
        abbruch = f.what();
    }

    const bool gas = ist_gaseinheit(e.einheit1) || ist_gaseinheit(e.einheit2);
    const std::string_view einheit1 = mengeneinheiten[static_cast<std::size_t>(e.einheit1)];
    const std::string_view einheit2 = mengeneinheiten[static_cast<std::size_t>(e.einheit2)];
    if (k.json) {
        tjsonzeile& j = k.jsonzeile;
        j.objekt()
            .feld("gefunden", e.formel1)
            .feld("gesucht", e.formel2)
            .feld("ladung1", ladung[0])
            .feld("ladung2", ladung[1])
            .feld("molmasse1", beschnitten(e.molmasse1))
            .feld("molmasse2", beschnitten(e.molmasse2))
            .feld("verhaeltnis", e.verhaeltnis)
            .feld("faktor", beschnitten(e.faktor))
            .feld("menge", e.menge)
            .feld("einheit", einheit1)
            .feld("zieleinheit", einheit2);
        j.schluessel("bedingungen");
        bedingungen_schreiben(j, e.bedingungen);
        j.feld("mol_gefunden", feldwert(aus.mol_gefunden))
            .feld("menge_gesucht", feldwert(aus.menge_gesucht))
            .feld("mol_gesucht", feldwert(aus.mol_gesucht))
            .feld("meldungen", meldungen)
            .feld("abbruch", abbruch.empty() ? std::optional<std::string>() : abbruch)
            .objekt_ende();
        j.schreiben(k.aus);
    } else {
        auto feld = [](const std::optional<std::string>& f) {
            return f ? std::string(beschnitten(*f)) : std::string("?");
        };
        k.aus << "gefundene Verbindung: " << formel_normalisieren(e.formel1)
              << "  molare Masse: " << e.molmasse1 << '\n';
        k.aus << "gesuchte Verbindung:  " << formel_normalisieren(e.formel2)
              << "  molare Masse: " << e.molmasse2 << '\n';
        k.aus << "Verh\u00e4ltnis: ";
        if (verhaeltnis->zahl)
            k.aus << e.verhaeltnis;
        else
            k.aus << verhaeltnis->menge1 << " : " << verhaeltnis->menge2
                  << (e.verhaeltnis.empty() ? "" : " = " + e.verhaeltnis);
        k.aus << "  st\u00f6chiometrischer Faktor: " << e.faktor << '\n';
        if (gas) k.aus << "Bedingungen: " << bedingungen_text(e.bedingungen) << '\n';
        k.aus << "Menge: " << e.menge << ' ' << einheit1 << " \u2192 " << feld(aus.mol_gefunden) << " mol\n";
        k.aus << "Menge: " << feld(aus.mol_gesucht) << " mol \u2192 " << feld(aus.menge_gesucht) << ' '
              << einheit2 << '\n';
        for (const std::string& m : meldungen)
            k.aus << "  Meldung: " << m << '\n';
        if (!abbruch.empty()) k.aus << "  Abbruch: " << abbruch << '\n';
    }
    return meldungen.empty() && abbruch.empty() ? ende_ok : ende_eingabefehler;
}

befehl_eintrag eintrag{{"umrechnen",
                        "GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT [T T-EINHEIT P P-EINHEIT]",
                        "Menge (Masse oder Gasvolumen) der gefundenen Verbindung in die Menge der gesuchten "
                        "umrechnen, Verhältnis als Zahl oder A:B, wahlweise bei Temperatur und Druck",
                        "H2 O2 2:1 4,032 g g", umrechnen}};

} // namespace
} // namespace molvena::rechner
