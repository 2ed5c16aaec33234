// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner zusammensetzung FORMEL...: count, mass share and both factors of every element.
#include <ostream>

#include "kern/darstellung.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/zusammensetzung.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// For each formula, from the arguments or the input, computes the molar mass and, only when there
// is no error, the element composition. The result is written either as one JSON object or as a
// text block with a table. molmasse_berechnen fills auswahl and zusammensetzung_berechnen then
// reads it, so these two calls must stay in this order. trenner is passed to the number formatting
// of the text output.
constexpr ttrenner trenner = 0;

int zusammensetzung(tkontext& k, const std::vector<std::string>& argumente) {
    telementauswahl_liste auswahl;
    bool erste = true;
    return je_eingabe(k, argumente, [&](const std::string& formel) {
        tmolmasse m = molmasse_berechnen(k.tabelle, formel, auswahl);
        // A formula that is only an electron counts as an error, unless an earlier error has
        // already set a message.
        if (m.elektron && m.fehler.empty()) m.fehler = meldung_elektron_allein;
        std::optional<tzusammensetzung> z;
        if (m.fehler.empty()) z = zusammensetzung_berechnen(k.tabelle, auswahl);
        if (k.json) {
            tjsonzeile& j = k.jsonzeile;
            j.objekt().feld("formel", formel).feld("ladung", m.ladung);
            j.schluessel("molmasse");
            // molmasse is written as null whenever there is no composition, even if a mass was
            // computed.
            if (z)
                j.zahl(m.molmasse);
            else
                j.null();
            j.schluessel("elemente");
            if (z) {
                j.liste();
                for (const tzusammensetzungszeile& e : z->zeilen)
                    j.objekt()
                        .feld("symbol", e.symbol)
                        .feld("element", e.elementname)
                        .feld("anzahl", e.atome)
                        .feld("anteil", e.anteil_prozent)
                        .feld("element_zu_verbindung", e.faktor_element_zu_verbindung)
                        .feld("verbindung_zu_element", e.faktor_verbindung_zu_element)
                        .objekt_ende();
                j.liste_ende();
            } else {
                j.null();
            }
            j.feld("fehler", m.fehler.empty() ? std::optional<std::string>() : m.fehler).objekt_ende();
            j.schreiben(k.aus);
        } else {
            // Every text block after the first is preceded by a blank line.
            if (!erste) k.aus << '\n';
            k.aus << "Verbindung: " << formel_normalisieren(formel) << '\n';
            if (!z) {
                k.aus << "  Fehler: " << m.fehler << '\n';
            } else {
                k.aus << "Molmasse: " << beschnitten(molmasse_anzeigen(m.molmasse, trenner)) << " g/mol\n\n";
                std::vector<std::vector<std::string>> zellen{{"Symbol", "Element", "Anzahl", "%-Anteil",
                                                              "Element \u2192 Verbindung",
                                                              "Verbindung \u2192 Element"}};
                for (const tzusammensetzungszeile& e : z->zeilen)
                    zellen.push_back(zusammensetzung_zellen(e, trenner));
                tabelle_schreiben(k.aus, zellen, "llrrrr", "  ");
            }
        }
        erste = false;
        // The callback's result tells je_eingabe whether this formula succeeded.
        return m.fehler.empty();
    });
}

tbefehlseintrag eintrag{
    {"zusammensetzung", "[FORMEL...]",
     "Zusammensetzung einer Summenformel: Anzahl, Massenanteil in % und die Umrechnungsfaktoren "
     "Element \u2192 Verbindung und Verbindung \u2192 Element",
     "\"CuSO4*5H2O\"", zusammensetzung}};

} // namespace
} // namespace molvena::rechner
