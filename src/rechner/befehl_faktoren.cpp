// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner faktoren GLEICHUNG...: the compounds and all factors of a balanced equation.
#include <algorithm>
#include <ostream>

#include "kern/faktor.h"
#include "kern/ladung.h"
#include "kern/mengen.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// The tables are written row by row as the factors are computed: no table of all factors is held.
void als_json(tjsonzeile& j, std::ostream& aus, std::string_view eingabe, const tausgleich& a) {
    j.objekt();
    kopf_schreiben(j, eingabe, a);
    if (!a.tabellen) {
        j.feld_null("verbindungen").feld_null("faktoren").objekt_ende();
        return;
    }
    // Coefficients and factor cells as the quantities overview reads them.
    const tfaktorquelle quelle = faktorquelle_bilden(*a.tabellen);
    const auto& verbindungen = a.tabellen->verbindungstabelle;
    const std::size_t n = quelle.koeffizienten.size();
    j.schluessel("verbindungen").liste();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& zeile = verbindungen[i + 1];
        j.objekt()
            .feld("formel", zeile.at(0))
            .feld("molmasse", zellenzahl(zeile.at(1)))
            .feld("anzahl", quelle.koeffizienten[i])
            .feld("ladung", formelladung(zeile.at(0)))
            .objekt_ende();
    }
    j.liste_ende();
    // The numbers the factor cells show; the cells the table does not reach are empty.
    const tfaktortabelle& tabelle = a.tabellen->faktortabelle;
    j.schluessel("faktoren").liste();
    for (std::size_t r = 1; r <= n; ++r) {
        j.liste();
        for (std::size_t c = 1; c <= n; ++c)
            j.zahl(r < tabelle.groesse() && c < tabelle.groesse() ? tabelle.gezeigter_faktor(r, c)
                                                                  : std::nullopt);
        j.liste_ende();
        j.weiterreichen(aus);
    }
    j.liste_ende().objekt_ende();
}

void als_text(std::ostream& aus, const tausgleich& a) {
    kopf_schreiben(aus, a);
    if (!a.tabellen) return;
    aus << "\nÜbersicht über die Verbindungen\n";
    tabelle_schreiben(aus, a.tabellen->verbindungstabelle, "lrr", "  ");
    aus << "\nÜbersicht der Faktoren\n";
    const tfaktortabelle& faktoren = a.tabellen->faktortabelle;
    const std::size_t groesse = faktoren.groesse();
    // The widths: the header row, the formulas of column 0, the longest factor of every column.
    std::vector<std::string> zeile;
    faktoren.zeile(0, zeile);
    std::vector<std::size_t> breiten;
    breiten_erweitern(breiten, zeile);
    for (std::size_t r = 1; r < groesse; ++r)
        breiten[0] = std::max(breiten[0], zellenbreite(faktoren.zelle(r, 0)));
    for (std::size_t c = 1; c < groesse; ++c)
        breiten[c] = std::max(breiten[c], faktoren.laengster_faktor(c));
    for (std::size_t r = 0; r < groesse; ++r) {
        faktoren.zeile(r, zeile);
        zeile_schreiben(aus, zeile, breiten, "l", "  ");
    }
}

int faktoren(tkontext& k, const std::vector<std::string>& argumente) {
    bool erste = true;
    return je_eingabe(k, argumente, [&](const std::string& eingabe) {
        const tausgleich a = ausgleichen(k.tabelle, eingabe);
        if (k.json) {
            als_json(k.jsonzeile, k.aus, eingabe, a);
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
