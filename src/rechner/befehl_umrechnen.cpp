// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner umrechnen: a found amount of one compound as the sought amount of another.
#include <ostream>

#include "kern/darstellung.h"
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

// Checks the arguments, computes the molar masses of both compounds, turns VERHAELTNIS into the
// ratio field, derives the stoichiometric factor, and converts the amount through moles into the
// target unit. It prints the result as JSON or text.
int umrechnen(tkontext& k, const std::vector<std::string>& argumente) {
    const auto aufruffehler = [&](const std::string& text) {
        k.fehler << "molvena-rechner umrechnen: " << text << '\n';
        return ende_aufruf;
    };
    // Six arguments mean no conditions. Ten add temperature, its unit, pressure and its unit.
    if (argumente.size() != 6 && argumente.size() != 10)
        return aufruffehler("GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT "
                            "[TEMPERATUR T-EINHEIT DRUCK D-EINHEIT] angeben.");
    const std::string& menge = argumente[3];
    const std::optional<tverhaeltnisargument> verhaeltnis = verhaeltnis_lesen(argumente[2]);
    if (!verhaeltnis)
        return aufruffehler(argumentfehler("VERHAELTNIS", argumente[2], "eine Zahl oder A:B bzw. A/B"));
    if (!ist_zahl(menge)) return aufruffehler(argumentfehler("MENGE", menge, "eine Zahl"));
    std::optional<tmengeneinheit> einheiten[2];
    // Arguments 4 and 5 fill einheiten[0] and einheiten[1].
    for (int i : {4, 5}) {
        const std::string& text = argumente[static_cast<std::size_t>(i)];
        einheiten[i - 4] = mengeneinheit_lesen(text);
        if (!einheiten[i - 4])
            return aufruffehler(
                argumentfehler(i == 4 ? "EINHEIT" : "ZIELEINHEIT", text, std::string(mengeneinheiten_text)));
    }
    tbedingungsangabe bedingungen;
    // Without the four condition arguments, `bedingungen` keeps its default values.
    if (argumente.size() == 10)
        if (auto fehler =
                bedingungen_lesen(argumente[6], argumente[7], argumente[8], argumente[9], bedingungen))
            return aufruffehler(*fehler);

    tumrechnung_eingabe e;
    e.menge = zahl_lesen(menge);
    e.einheit1 = *einheiten[0];
    e.einheit2 = *einheiten[1];
    e.bedingungen = bedingungen.werte;
    std::vector<std::string> meldungen;
    telementauswahl_liste auswahl;
    std::int32_t ladung[2] = {0, 0};
    // A molar mass error becomes a message and fails the command, but the conversion is still
    // attempted. `auswahl` is reused for both formulas and not read afterwards.
    for (int i = 0; i < 2; ++i) {
        const std::string& formel = argumente[static_cast<std::size_t>(i)];
        tmolmasse m = molmasse_berechnen(k.tabelle, formel, auswahl);
        if (!m.fehler.empty()) meldungen.push_back(std::move(m.fehler));
        // The electron has no molar mass: no factor and no masses either.
        tumrechnungsstoff stoff{formel, m.elektron ? std::nullopt : gezeigt(m.molmasse, format_molmasse)};
        (i == 0 ? e.gefunden : e.gesucht) = std::move(stoff);
        ladung[i] = m.ladung;
    }
    tumrechnung_ausgabe aus;
    std::optional<double> verhaeltnisfeld; // nullopt when the boxes' rule failed
    std::optional<double> faktor;
    std::string abbruch;
    try {
        // "A:B" fills the two amount boxes, whose rule writes the ratio field; a number is the field.
        if (verhaeltnis->zahl)
            verhaeltnisfeld = zahl_lesen(*verhaeltnis->zahl);
        else
            verhaeltnisfeld =
                verhaeltnis_bilden(zahl_pruefen(verhaeltnis->menge1), zahl_pruefen(verhaeltnis->menge2), 1)
                    .verhaeltnis.value_or(1.0);
        // Both branches above set the ratio field before this line. A throw from them leaves it
        // empty.
        e.verhaeltnis = *verhaeltnisfeld;
        // When faktor_berechnen gives no factor, for example because one compound has no molar
        // mass, the factor is shown as empty and 0.0 is used in the conversion. Otherwise the
        // factor is rounded by gezeigt to its displayed form before it is used.
        if (const auto f = faktor_berechnen(e.gefunden->molmasse, e.gesucht->molmasse, e.verhaeltnis))
            faktor = gezeigt(*f, format_faktor);
        e.faktor = faktor.value_or(0.0);
        // mengen_umrechnen fills `aus`. A trechenfehler from any step above becomes the abort
        // text, and the fields reached so far are still printed.
        mengen_umrechnen(e, aus);
    } catch (const trechenfehler& f) {
        abbruch = f.what();
    }

    const ttrennerwahl t = rechner_trenner;
    // Conditions are printed only when either unit is a gas unit.
    const bool gas = ist_gas(e.einheit1) || ist_gas(e.einheit2);
    const std::string_view einheit1 = einheitenname(e.einheit1);
    const std::string_view einheit2 = einheitenname(e.einheit2);
    if (k.json) {
        // The figures as the panel shows them.
        const auto feld = [](const std::optional<tfeldwert>& f) -> std::optional<double> {
            if (!f || !f->wert) return std::nullopt;
            return gezeigt(*f->wert, f->format);
        };
        tjsonzeile& j = k.jsonzeile;
        j.objekt()
            .feld("gefunden", argumente[0])
            .feld("gesucht", argumente[1])
            .feld("ladung1", ladung[0])
            .feld("ladung2", ladung[1])
            .feld("molmasse1", e.gefunden->molmasse)
            .feld("molmasse2", e.gesucht->molmasse)
            .feld("verhaeltnis", verhaeltnisfeld)
            .feld("faktor", faktor)
            .feld("menge", e.menge)
            .feld("einheit", einheit1)
            .feld("zieleinheit", einheit2);
        j.schluessel("bedingungen");
        bedingungen_schreiben(j, e.bedingungen);
        j.feld("mol_gefunden", feld(aus.mol_gefunden))
            .feld("menge_gesucht", feld(aus.menge_gesucht))
            .feld("mol_gesucht", feld(aus.mol_gesucht))
            .feld("meldungen", meldungen)
            .feld("abbruch", abbruch.empty() ? std::optional<std::string>() : abbruch)
            .objekt_ende();
        j.schreiben(k.aus);
    } else {
        // A missing field is shown as "?". A field without a value is shown empty.
        const auto feld = [&t](const std::optional<tfeldwert>& f) {
            if (!f) return std::string("?");
            return std::string(beschnitten(zahl_oder_leer(f->wert, f->format, t.zahlen)));
        };
        for (int i = 0; i < 2; ++i)
            k.aus << (i == 0 ? "gefundene Verbindung: " : "gesuchte Verbindung:  ")
                  << formel_normalisieren(argumente[static_cast<std::size_t>(i)]) << "  molare Masse: "
                  << zahl_oder_leer((i == 0 ? e.gefunden : e.gesucht)->molmasse, format_molmasse, t.molmassen)
                  << '\n';
        // A ratio as typed, or the two amounts and the ratio field as their rule wrote it.
        k.aus << "Verh\u00e4ltnis: ";
        // A number ratio is printed as typed. A pair is printed as "A : B", followed by " = " and
        // the ratio field when it was set.
        if (verhaeltnis->zahl)
            k.aus << *verhaeltnis->zahl;
        else
            k.aus << verhaeltnis->menge1 << " : " << verhaeltnis->menge2
                  << (verhaeltnisfeld ? " = " + std::string(beschnitten(zahl_formatieren(
                                                    *verhaeltnisfeld, format_verhaeltnis, t.zahlen)))
                                      : std::string());
        k.aus << "  st\u00f6chiometrischer Faktor: " << zahl_oder_leer(faktor, format_faktor, t.zahlen)
              << '\n';
        if (gas) k.aus << "Bedingungen: " << bedingungen_text(bedingungen) << '\n';
        k.aus << "Menge: " << menge << ' ' << einheit1 << " \u2192 " << feld(aus.mol_gefunden) << " mol\n";
        k.aus << "Menge: " << feld(aus.mol_gesucht) << " mol \u2192 " << feld(aus.menge_gesucht) << ' '
              << einheit2 << '\n';
        for (const std::string& m : meldungen)
            k.aus << "  Meldung: " << m << '\n';
        if (!abbruch.empty()) k.aus << "  Abbruch: " << abbruch << '\n';
    }
    // The command succeeds only when there are no molar mass messages and no abort.
    return meldungen.empty() && abbruch.empty() ? ende_ok : ende_eingabefehler;
}

tbefehlseintrag eintrag{{"umrechnen",
                         "GEFUNDEN GESUCHT VERHAELTNIS MENGE EINHEIT ZIELEINHEIT [T T-EINHEIT P P-EINHEIT]",
                         "Menge (Masse oder Gasvolumen) der gefundenen Verbindung in die Menge der gesuchten "
                         "umrechnen, Verhältnis als Zahl oder A:B, wahlweise bei Temperatur und Druck",
                         "H2 O2 2:1 4,032 g g", umrechnen}};

} // namespace
} // namespace molvena::rechner
