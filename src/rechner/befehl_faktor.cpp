// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner faktor F1 F2 [A B]: the stoichiometric factor between two compounds.
#include <ostream>

#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// One term of the ratio as typed, and the number it reads as.
struct tglied {
    std::string text{"1"};
    std::optional<double> zahl{1.0};
};

int faktor_befehl(tkontext& k, const std::vector<std::string>& argumente) {
    if (argumente.size() != 2 && argumente.size() != 4) {
        k.fehler << "molvena-rechner faktor: zwei Formeln und wahlweise die Mengen A und B angeben.\n";
        return ende_aufruf;
    }
    telementauswahl_liste auswahl;
    std::vector<std::string> meldungen;
    // The molar masses as the panel shows them; the electron has none, and so no factor.
    std::optional<double> molmasse[2];
    std::int32_t ladung[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        tmolmasse m = molmasse_berechnen(k.tabelle, argumente[static_cast<std::size_t>(i)], auswahl);
        if (!m.fehler.empty()) meldungen.push_back(std::move(m.fehler));
        if (!m.elektron) molmasse[i] = gezeigt(m.molmasse, format_molmasse);
        ladung[i] = m.ladung;
    }
    // As in the panel: both compounds computed with the ratio 1, then the amounts typed into the
    // two boxes one after the other. Each step is its own user event: a failing division stops
    // only that step, and the panel keeps the ratio and factor shown before it.
    tglied menge1, menge2;
    std::optional<double> verhaeltnis; // as the ratio field shows it; "1" until a ratio is formed
    std::optional<double> faktor;
    std::string abbruch;
    const auto ereignis = [&](const auto& schritt) {
        try {
            schritt();
        } catch (const trechenfehler& f) {
            if (abbruch.empty()) abbruch = f.what();
        }
    };
    const auto faktor_zeigen = [&] {
        if (auto f = faktor_berechnen(molmasse[0], molmasse[1], verhaeltnis.value_or(1.0)))
            faktor = gezeigt(*f, format_faktor);
    };
    ereignis(faktor_zeigen);
    for (int box = 1; box <= 2 && argumente.size() == 4; ++box) {
        ereignis([&] {
            tglied& glied = box == 1 ? menge1 : menge2;
            glied.text = argumente[static_cast<std::size_t>(box + 1)];
            glied.zahl = zahl_pruefen(glied.text);
            const tverhaeltnis v = verhaeltnis_bilden(menge1.zahl, menge2.zahl, box);
            if (v.zahlenfehler) {
                meldungen.emplace_back(meldung_nur_zahlen);
                glied = tglied{};
            }
            if (v.verhaeltnis) verhaeltnis = v.verhaeltnis;
            faktor_zeigen();
        });
    }
    const ttrennerwahl t = rechner_trenner;
    if (k.json) {
        tjsonzeile& j = k.jsonzeile;
        j.objekt()
            .feld("formel1", argumente[0])
            .feld("formel2", argumente[1])
            .feld("ladung1", ladung[0])
            .feld("ladung2", ladung[1])
            .feld("molmasse1", molmasse[0])
            .feld("molmasse2", molmasse[1])
            .feld("menge1", menge1.zahl)
            .feld("menge2", menge2.zahl)
            .feld("verhaeltnis", verhaeltnis.value_or(1.0))
            .feld("faktor", faktor)
            .feld("meldungen", meldungen)
            .feld("abbruch", abbruch.empty() ? std::optional<std::string>() : abbruch)
            .objekt_ende();
        j.schreiben(k.aus);
    } else {
        for (int i = 0; i < 2; ++i)
            k.aus << (i == 0 ? "Verbindung 1 (gefunden): " : "Verbindung 2 (gesucht):  ")
                  << formel_normalisieren(argumente[static_cast<std::size_t>(i)])
                  << "  molare Masse: " << zahl_oder_leer(molmasse[i], format_molmasse, t.molmassen) << '\n';
        k.aus << "Verhältnis: " << menge1.text << " : " << menge2.text << " = "
              << (verhaeltnis ? zahl_formatieren(*verhaeltnis, format_verhaeltnis, t.zahlen) : "1") << '\n';
        if (faktor)
            k.aus << "stöchiometrischer Faktor: " << zahl_formatieren(*faktor, format_faktor, t.zahlen)
                  << '\n';
        for (const std::string& m : meldungen)
            k.aus << "  Meldung: " << m << '\n';
        if (!abbruch.empty()) k.aus << "  Abbruch: " << abbruch << '\n';
    }
    return meldungen.empty() && abbruch.empty() ? ende_ok : ende_eingabefehler;
}

tbefehlseintrag eintrag{{"faktor", "FORMEL1 FORMEL2 [A B]",
                         "stöchiometrischer Faktor von Verbindung 1 (gefunden) zu Verbindung 2 (gesucht), "
                         "Verhältnis A : B",
                         "H2 H2O 2 1", faktor_befehl}};

} // namespace
} // namespace molvena::rechner
