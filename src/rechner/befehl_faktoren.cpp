// molvena-rechner faktoren GLEICHUNG...: the compounds and all factors of a balanced equation.
#include <ostream>

#include "kern/faktor.h"
#include "kern/mengen.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

void als_json(tjsonzeile& j, std::string_view eingabe, const tausgleich& a) {
    j.objekt();
    kopf_schreiben(j, eingabe, a);
    if (!a.tabellen) {
        j.feld_null("verbindungen").feld_null("faktoren").objekt_ende();
        return;
    }
    // Coefficients and factor cells as the quantities overview reads them.
    const tfaktorquelle quelle = faktorquelle_bilden(*a.tabellen);
    const auto& verbindungen = a.tabellen->verbindungstabelle;
    j.schluessel("verbindungen").liste();
    for (std::size_t i = 0; i < quelle.koeffizienten.size(); ++i) {
        const auto& zeile = verbindungen[i + 1];
        j.objekt()
            .feld("formel", zeile.at(0))
            .feld("molmasse", zellenzahl(zeile.at(1)))
            .feld("anzahl", quelle.koeffizienten[i])
            .objekt_ende();
    }
    j.liste_ende();
    j.schluessel("faktoren").liste();
    for (const auto& zeile : quelle.faktoren) {
        j.liste();
        for (const std::string& zelle : zeile)
            j.zahl(zellenzahl(zelle));
        j.liste_ende();
    }
    j.liste_ende().objekt_ende();
}

void als_text(std::ostream& aus, const tausgleich& a) {
    kopf_schreiben(aus, a);
    if (!a.tabellen) return;
    aus << "\nÜbersicht über die Verbindungen\n";
    tabelle_schreiben(aus, a.tabellen->verbindungstabelle, "lrr", "  ");
    aus << "\nÜbersicht der Faktoren\n";
    tabelle_schreiben(aus, a.tabellen->faktortabelle, "l", "  ");
}

int faktoren(tkontext& k, const std::vector<std::string>& argumente) {
    bool erste = true;
    return je_eingabe(k, argumente, [&](const std::string& eingabe) {
        const tausgleich a = ausgleichen(k.tabelle, eingabe);
        if (k.json) {
            als_json(k.jsonzeile, eingabe, a);
            k.jsonzeile.schreiben(k.aus);
        } else {
            if (!erste) k.aus << '\n';
            als_text(k.aus, a);
        }
        erste = false;
        return a.gelungen();
    });
}

befehl_eintrag eintrag{
    {"faktoren", "[GLEICHUNG...]",
     "alle stöchiometrischen Faktoren einer Gleichung mit den berechneten Koeffizienten "
     "(Verbindungen mit Molmasse und Anzahl, Faktor von jeder gefundenen zu jeder gesuchten "
     "Verbindung)",
     "\"H2 + O2 -> H2O\"", faktoren}};

} // namespace
} // namespace molvena::rechner
