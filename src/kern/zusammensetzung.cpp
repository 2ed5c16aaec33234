// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/zusammensetzung.h"

#include <algorithm>
#include <cmath>

namespace molvena {

namespace {
// a / b when the quotient is a finite number; nullopt for b = 0 or an infinite or invalid result.
std::optional<double> quotient(double a, double b) {
    // Also refuses an overflowing quotient: 1 / 1e-310 is infinite and gives nullopt.
    if (b == 0.0) return std::nullopt;
    double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

} // namespace

tzusammensetzung zusammensetzung_berechnen(const telementtabelle& tabelle,
                                           const telementauswahl_liste& auswahl) {
    tzusammensetzung ergebnis;
    std::vector<double> massen;
    // Clamping to between 0 and auswahl_max keeps the loop inside the entry array for a negative
    // or too large count.
    std::int32_t n = std::max<std::int32_t>(0, std::min<std::int32_t>(auswahl.anzahl, auswahl_max));
    ergebnis.zeilen.reserve(static_cast<std::size_t>(n));
    massen.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const telementauswahl& e = auswahl.eintrag[static_cast<std::size_t>(i)];
        tzusammensetzungszeile zeile;
        zeile.symbol = e.symbol;
        zeile.atome = e.anzahl;
        double atomgewicht = 0.0;
        // Number 0 marks a symbol the table does not know; its row keeps weight 0 and an empty
        // name.
        if (int nummer = tabelle.element_suchen(e.symbol); nummer != 0) {
            zeile.elementname = tabelle.eintrag(nummer).elementname;
            atomgewicht = tabelle.eintrag(nummer).atomgewicht;
        }
        // For H2O, hydrogen gives 2 × 1.008 = 2.016.
        double m = e.anzahl * atomgewicht;
        ergebnis.molmasse += m;
        massen.push_back(m);
        ergebnis.zeilen.push_back(std::move(zeile));
    }
    const double gesamt = ergebnis.molmasse;
    // A second pass, because each share needs the completed total M.
    for (std::size_t i = 0; i < ergebnis.zeilen.size(); ++i) {
        tzusammensetzungszeile& zeile = ergebnis.zeilen[i];
        std::optional<double> anteil = quotient(massen[i], gesamt);
        // For hydrogen in H2O: 2.016 / 18.015 ≈ 0.1119, which gives 11.19 %.
        if (anteil && std::isfinite(*anteil * 100.0)) zeile.anteil_prozent = *anteil * 100.0;
        zeile.faktor_verbindung_zu_element = anteil;
        // A mass of 0 gives a share of 0 but no reverse factor, and M = 0 gives neither.
        if (anteil) zeile.faktor_element_zu_verbindung = quotient(gesamt, massen[i]);
    }
    return ergebnis;
}

} // namespace molvena
