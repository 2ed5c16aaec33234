// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/zusammensetzung.h"

#include <algorithm>
#include <cmath>

namespace molvena {

namespace {
// a / b when the quotient is a finite number; nullopt for b = 0 or an infinite or invalid result.
std::optional<double> quotient(double a, double b) {
    if (b == 0.0) return std::nullopt;
    double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

std::string zelle(const std::optional<double>& wert, int dezimalen, int breite, ttrenner trenner) {
    return wert ? zahl_formatieren(*wert, dezimalen, breite, trenner) : std::string();
}
} // namespace

tzusammensetzung zusammensetzung_berechnen(const telementtabelle& tabelle,
                                           const telementauswahl_liste& auswahl, ttrenner trenner) {
    tzusammensetzung ergebnis;
    std::vector<double> massen;
    std::int32_t n = std::max<std::int32_t>(0, std::min<std::int32_t>(auswahl.anzahl, auswahl_max));
    ergebnis.zeilen.reserve(static_cast<std::size_t>(n));
    massen.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const telementauswahl& e = auswahl.eintrag[static_cast<std::size_t>(i)];
        tzusammensetzungszeile zeile;
        zeile.symbol = e.symbol;
        zeile.atome = e.anzahl;
        double atomgewicht = 0.0;
        if (int nummer = tabelle.element_suchen(e.symbol); nummer != 0) {
            zeile.elementname = tabelle.eintrag(nummer).elementname;
            atomgewicht = tabelle.eintrag(nummer).atomgewicht;
        }
        std::string anzahl = std::to_string(e.anzahl);
        zeile.anzahl = std::string(anzahl.size() < 10 ? 10 - anzahl.size() : 0, ' ') + anzahl;
        double m = e.anzahl * atomgewicht;
        ergebnis.molmasse += m;
        massen.push_back(m);
        ergebnis.zeilen.push_back(std::move(zeile));
    }
    const double gesamt = ergebnis.molmasse;
    for (std::size_t i = 0; i < ergebnis.zeilen.size(); ++i) {
        tzusammensetzungszeile& zeile = ergebnis.zeilen[i];
        std::optional<double> anteil = quotient(massen[i], gesamt);
        if (anteil && std::isfinite(*anteil * 100.0)) zeile.anteil_prozent = *anteil * 100.0;
        zeile.faktor_verbindung_zu_element = anteil;
        if (anteil) zeile.faktor_element_zu_verbindung = quotient(gesamt, massen[i]);
        zeile.anteil = zelle(zeile.anteil_prozent, 3, 12, trenner);
        zeile.element_zu_verbindung = zelle(zeile.faktor_element_zu_verbindung, 5, 20, trenner);
        zeile.verbindung_zu_element = zelle(zeile.faktor_verbindung_zu_element, 5, 20, trenner);
    }
    return ergebnis;
}

} // namespace molvena
