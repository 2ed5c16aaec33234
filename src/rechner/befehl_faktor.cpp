// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner faktor F1 F2 [A B]: the stoichiometric factor between two compounds.
#include <ostream>

#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

constexpr ttrenner trenner = 0;

int faktor_befehl(tkontext& k, const std::vector<std::string>& argumente) {
    if (argumente.size() != 2 && argumente.size() != 4) {
        k.fehler << "molvena-rechner faktor: zwei Formeln und wahlweise die Mengen A und B angeben.\n";
        return ende_aufruf;
    }
    telementauswahl_liste auswahl;
    std::vector<std::string> meldungen;
    std::string molmasse[2];
    std::int32_t ladung[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        tmolmasse m = molmasse_berechnen(k.tabelle, argumente[static_cast<std::size_t>(i)], auswahl);
        if (!m.fehler.empty()) meldungen.push_back(std::move(m.fehler));
        // The electron has no molar mass: its text stays empty, and so does the factor.
        if (!m.elektron) molmasse[i] = zahl_formatieren(m.molmasse, 5, 12, 1);
        ladung[i] = m.ladung;
    }
    // As in the panel: both compounds computed with the ratio 1, then the amounts typed into the
    // two boxes one after the other. Each step is its own user event: a failing division stops
    // only that step, and the panel keeps the ratio and factor shown before it.
    std::string menge1 = "1", menge2 = "1", verhaeltnis = "1";
    std::optional<std::string> faktor_text;
    std::string abbruch;
    const auto ereignis = [&](const auto& schritt) {
        try {
            schritt();
        } catch (const rechenfehler& f) {
            if (abbruch.empty()) abbruch = f.what();
        }
    };
    const auto faktor_zeigen = [&] {
        if (auto text = faktor_berechnen(molmasse[0], molmasse[1], verhaeltnis, trenner)) faktor_text = text;
    };
    ereignis(faktor_zeigen);
    for (int box = 1; box <= 2 && argumente.size() == 4; ++box) {
        ereignis([&] {
            (box == 1 ? menge1 : menge2) = argumente[static_cast<std::size_t>(box + 1)];
            tverhaeltnis v = verhaeltnis_bilden(menge1, menge2, box, trenner);
            if (v.zahlenfehler) {
                meldungen.emplace_back(meldung_nur_zahlen);
                (box == 1 ? menge1 : menge2) = "1";
            }
            if (v.verhaeltnistext) verhaeltnis = *v.verhaeltnistext;
            faktor_zeigen();
        });
    }
    if (k.json) {
        tjsonzeile& j = k.jsonzeile;
        j.objekt()
            .feld("formel1", argumente[0])
            .feld("formel2", argumente[1])
            .feld("ladung1", ladung[0])
            .feld("ladung2", ladung[1])
            .feld("molmasse1", molmasse[0])
            .feld("molmasse2", molmasse[1])
            .feld("menge1", menge1)
            .feld("menge2", menge2)
            .feld("verhaeltnis", verhaeltnis)
            .feld("faktor", faktor_text)
            .feld("meldungen", meldungen)
            .feld("abbruch", abbruch.empty() ? std::optional<std::string>() : abbruch)
            .objekt_ende();
        j.schreiben(k.aus);
    } else {
        k.aus << "Verbindung 1 (gefunden): " << formel_normalisieren(argumente[0])
              << "  molare Masse: " << molmasse[0] << '\n';
        k.aus << "Verbindung 2 (gesucht):  " << formel_normalisieren(argumente[1])
              << "  molare Masse: " << molmasse[1] << '\n';
        k.aus << "Verhältnis: " << menge1 << " : " << menge2 << " = " << verhaeltnis << '\n';
        if (faktor_text) k.aus << "stöchiometrischer Faktor: " << *faktor_text << '\n';
        for (const std::string& m : meldungen)
            k.aus << "  Meldung: " << m << '\n';
        if (!abbruch.empty()) k.aus << "  Abbruch: " << abbruch << '\n';
    }
    return meldungen.empty() && abbruch.empty() ? ende_ok : ende_eingabefehler;
}

befehl_eintrag eintrag{{"faktor", "FORMEL1 FORMEL2 [A B]",
                        "stöchiometrischer Faktor von Verbindung 1 (gefunden) zu Verbindung 2 (gesucht), "
                        "Verhältnis A : B",
                        "H2 H2O 2 1", faktor_befehl}};

} // namespace
} // namespace molvena::rechner
