// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner faktoren GLEICHUNG...: the compounds and all factors of a balanced equation.
#include <algorithm>
#include <ostream>

#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// Opens one JSON object and writes the head of the balancing result into it. The compound list and
// the factor overview follow only when the balancing produced tables.
void als_json(tjsonzeile& j, std::ostream& aus, std::string_view eingabe, const tausgleich& a) {
    j.objekt();
    kopf_schreiben(j, eingabe, a);
    // Without tables the object still gets both keys, each with a null value, and is closed here.
    if (!a.tabellen) {
        j.feld_null("verbindungen").feld_null("faktoren").objekt_ende();
        return;
    }
    // faktorenuebersicht_schreiben also receives the output stream and returns the same line
    // writer, so the object is closed on its result.
    faktorenuebersicht_schreiben(j, aus, *a.tabellen).objekt_ende();
}

// The tables are written row by row as the factors are computed: no table of all factors is held.
void als_text(std::ostream& aus, const tausgleich& a) {
    kopf_schreiben(aus, a);
    if (!a.tabellen) return;
    aus << "\nÜbersicht über die Verbindungen\n";
    // The first row is the header. Each compound then adds one row. The format "lrr" aligns the
    // first column left and the next two right.
    std::vector<std::vector<std::string>> verbindungen{verbindungstabelle_kopfzeile()};
    for (const tfaktorverbindung& v : a.tabellen->verbindungen)
        verbindungen.push_back(verbindungstabelle_zeile(v, rechner_trenner));
    tabelle_schreiben(aus, verbindungen, "lrr", "  ");
    aus << "\nÜbersicht der Faktoren\n";
    const tfaktortabelle& faktoren = a.tabellen->faktortabelle;
    const std::size_t groesse = faktoren.groesse();
    // Fills `zeile` with the groesse cells of row r. Callers pass the same vector each time so its
    // storage is reused.
    const auto zeile_von = [&](std::size_t r, std::vector<std::string>& zeile) {
        zeile.resize(groesse);
        for (std::size_t c = 0; c < groesse; ++c)
            zeile[c] = faktortabelle_zelle(faktoren, r, c, rechner_trenner.zahlen);
    };
    // The widths: the header row, the formulas of column 0, the longest factor of every column.
    std::vector<std::string> zeile;
    // The header row sets the starting widths. The loops below widen column 0 by every row's
    // formula cell, and every other column by its longest factor, without formatting each factor
    // cell.
    zeile_von(0, zeile);
    std::vector<std::size_t> breiten;
    breiten_erweitern(breiten, zeile);
    for (std::size_t r = 1; r < groesse; ++r)
        breiten[0] =
            std::max(breiten[0], zellenbreite(faktortabelle_zelle(faktoren, r, 0, rechner_trenner.zahlen)));
    for (std::size_t c = 1; c < groesse; ++c)
        breiten[c] = std::max(breiten[c], laengster_faktor(faktoren, c));
    // Second pass: each row is formatted again and written at once with the widths found above, so
    // only one row is held at a time.
    for (std::size_t r = 0; r < groesse; ++r) {
        zeile_von(r, zeile);
        zeile_schreiben(aus, zeile, breiten, "l", "  ");
    }
}

// Balances each input given by je_eingabe. JSON output writes one line per input; text output
// writes one block per input. Each input's success is ausgleichen's gelungen().
int faktoren(tkontext& k, const std::vector<std::string>& argumente) {
    bool erste = true;
    return je_eingabe(k, argumente, [&](const std::string& eingabe) {
        const tausgleich a = ausgleichen(k.tabelle, eingabe);
        if (k.json) {
            als_json(k.jsonzeile, k.aus, eingabe, a);
            k.jsonzeile.schreiben(k.aus);
        } else {
            // A blank line goes between text blocks, never before the first one.
            if (!erste) k.aus << '\n';
            als_text(k.aus, a);
        }
        erste = false;
        return a.gelungen();
    });
}

tbefehlseintrag eintrag{
    {"faktoren", "[GLEICHUNG...]",
     "alle stöchiometrischen Faktoren einer Gleichung mit den berechneten Koeffizienten "
     "(Verbindungen mit Molmasse und Anzahl, Faktor von jeder gefundenen zu jeder gesuchten "
     "Verbindung)",
     "\"H2 + O2 -> H2O\"", faktoren}};

} // namespace
} // namespace molvena::rechner
