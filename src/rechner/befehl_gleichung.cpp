// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner gleichung GLEICHUNG...: reading, balancing and checking an equation.
#include <ostream>

#include "kern/darstellung.h"
#include "kern/eingabe.h"
#include "kern/gleichung.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// Writes every stage of the evaluation as one JSON object: the input, the state, the compounds,
// the matrices and sums, the computed coefficients, the corrected equation, the error code, the
// ratio, the messages and the factor overview.
void als_json(tjsonzeile& j, std::ostream& aus, std::string_view eingabe, const tgleichungsauswertung& e) {
    const bool abgelehnt = e.stand == tauswertungsstand::abgelehnt;
    j.objekt();
    j.feld("eingabe", eingabe).feld("stand", stand_name(e.stand));
    // An empty abort reason is written as null, not as an empty string.
    j.feld("abbruch", e.abbruch.empty() ? std::optional<std::string>() : e.abbruch);
    j.feld("ausgangsgleichung", e.ausgangsgleichung);
    j.schluessel("verbindungen").liste();
    for (const tverbindung& v : e.verbindungen) {
        // The coefficient is written through ziffern from its stored digits, not as a converted
        // number.
        j.objekt().feld("formel", v.formel).schluessel("koeffizient").ziffern(v.koeffizient.ziffern);
        j.feld("seite", seite_name(v.seite))
            .feld("molmasse", v.molmasse)
            .feld("ladung", v.ladung)
            .objekt_ende();
    }
    j.liste_ende();
    j.feld("gleichungselemente", e.gleichungselemente);
    j.feld("matrix1", e.matrix1).feld("summen1", e.summen1).feld("matrix2", e.matrix2);
    j.feld("berechnete_koeffizienten", e.berechnete_koeffizienten);
    j.feld("matrix3", e.matrix3).feld("summen3", e.summen3);
    j.feld("korrigierte_gleichung", e.korrigierte_gleichung);
    // A refused equation was never balanced: it has no code.
    if (abgelehnt)
        j.feld_null("fehlercode").feld_null("fehlercode_text");
    else
        j.feld("fehlercode", e.fehlercode()).feld("fehlercode_text", fehlercode_text(e.fehlercode()));
    j.feld("exakt_ausgeglichen", e.exakt_ausgeglichen);
    // Writes an optional amount as its number or as null. It returns the line writer so the next
    // key can be chained onto it.
    const auto glied = [&j](const std::optional<tkoeffizient>& k) -> tjsonzeile& {
        return k ? j.zahl(k->zahl) : j.null();
    };
    // menge1 holds the found compound's amount and menge2 the sought compound's amount, followed
    // by the ratio they give.
    j.schluessel("verhaeltnis").objekt().schluessel("menge1");
    glied(e.verhaeltnis_gefunden).schluessel("menge2");
    glied(e.verhaeltnis_gesucht).feld("verhaeltnis", e.verhaeltnis).objekt_ende();
    j.schluessel("meldungen");
    meldungen_schreiben(j, e.meldungen);
    j.schluessel("faktorenuebersicht");
    // The overview is written as an object with its heading, or as null when the evaluation has
    // none.
    if (e.faktorenuebersicht) {
        j.objekt().feld("ueberschrift", faktorenuebersicht_ueberschrift(*e.faktorenuebersicht));
        faktorenuebersicht_schreiben(j, aus, *e.faktorenuebersicht).objekt_ende();
    } else {
        j.null();
    }
    j.feld("abbruch_bei_nein",
           e.abbruch_bei_nein.empty() ? std::optional<std::string>() : e.abbruch_bei_nein);
    j.objekt_ende();
}

// Builds the whole text for one evaluation in a string and writes it with a single call.
void text_schreiben(std::ostream& aus, const tgleichungsauswertung& e) {
    thread_local std::string text; // one piece per evaluation, its storage kept
    // assign replaces what the previous evaluation left in the thread_local string, so no old text
    // carries over while its capacity is kept.
    text.assign(e.ausgangsgleichung).push_back('\n');
    meldungszeilen_anfuegen(text, e.meldungen);
    if (!e.abbruch.empty()) text.append("  Abbruch: ").append(e.abbruch).push_back('\n');
    if (!e.abbruch_bei_nein.empty())
        text.append("  Abbruch bei Nein: ").append(e.abbruch_bei_nein).push_back('\n');
    // A refused equation shows only the input, the messages and the abort reasons: no correction,
    // no code and no coefficients.
    if (e.stand != tauswertungsstand::abgelehnt) {
        if (e.korrigierte_gleichung)
            text.append("  korrigiert: ").append(*e.korrigierte_gleichung).push_back('\n');
        fehlercode_anfuegen(text, e.fehlercode());
        text += '\n';
        if (!e.berechnete_koeffizienten.empty()) {
            text += "  Koeffizienten:";
            // A coefficient without a value is shown as "-".
            for (const std::optional<std::int32_t>& koeffizient : e.berechnete_koeffizienten)
                text.append(" ").append(koeffizient ? koeffizient_text(koeffizient) : "-");
            text += '\n';
        }
    }
    aus.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Evaluates each input after pfeil_normalisieren has applied the arrow spellings named in the help
// text. The JSON still echoes the input as typed.
int gleichung(tkontext& k, const std::vector<std::string>& argumente) {
    return je_eingabe(k, argumente, [&](const std::string& eingabe) {
        const tgleichungsauswertung e = gleichung_auswerten(k.tabelle, pfeil_normalisieren(eingabe));
        const tpruefergebnis ergebnis = e.pruefung.ergebnis;
        // An input counts as good only when it was fully evaluated, its check ended fehlerfrei or
        // abweichend, and it has no reason to abort on a no.
        bool gut = e.stand == tauswertungsstand::vollstaendig &&
                   (ergebnis == tpruefergebnis::fehlerfrei || ergebnis == tpruefergebnis::abweichend) &&
                   e.abbruch_bei_nein.empty();
        // Any message of type fehler also fails the input, even when the check itself passed.
        for (const tmeldung& m : e.meldungen)
            gut = gut && m.art != tmeldungstyp::fehler;
        if (k.json) {
            als_json(k.jsonzeile, k.aus, eingabe, e);
            k.jsonzeile.schreiben(k.aus);
            return gut;
        }
        text_schreiben(k.aus, e);
        return gut;
    });
}

tbefehlseintrag eintrag{{"gleichung", "[GLEICHUNG...]",
                         "chemische Gleichung ausgleichen und prüfen (->, -->, > und = gelten als Pfeil)",
                         "\"H2 + O2 -> H2O\"", gleichung}};

} // namespace
} // namespace molvena::rechner
