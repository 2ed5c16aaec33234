// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/faktor.h"

#include <cmath>

#include "kern/darstellung.h"
#include "kern/fehler.h"

namespace molvena {

double faktor(double m1, double m2, double r) {
    // A zero m2 returns 0 before any division, even if m1 or r is also zero.
    if (m2 == 0.0) return 0.0;
    // Computes (m2/m1)/r through geteilt; for example, m1=18, m2=36, r=2 gives (36/18)/2 = 1.
    return geteilt(geteilt(m2, m1), r);
}

std::optional<double> faktor_berechnen(std::optional<double> molmasse1, std::optional<double> molmasse2,
                                       double verhaeltnis) {
    if (!molmasse1 || !molmasse2) return std::nullopt;
    return faktor(*molmasse1, *molmasse2, verhaeltnis);
}

tverhaeltnis verhaeltnis_bilden(std::optional<double> a, std::optional<double> b, int geaendert) {
    tverhaeltnis ergebnis;
    // geaendert chooses which input the user changed. If that input is missing, the result is a
    // number error; if only the other input is missing, the result is empty without an error. For
    // example, geaendert=2 with a missing b is an error.
    if (!(geaendert == 2 ? b : a)) {
        ergebnis.zahlenfehler = true;
        return ergebnis;
    }
    if (!a || !b) return ergebnis;
    // The quotient is stored as it is shown, in format_verhaeltnis.
    ergebnis.verhaeltnis = gezeigt(geteilt(*a, *b), format_verhaeltnis);
    return ergebnis;
}

std::optional<double> zellenfaktor(const tfaktorverbindung& zeile, const tfaktorverbindung& spalte) {
    if (!zeile.molmasse || !spalte.molmasse) return std::nullopt;
    const double m_r = *zeile.molmasse, m_c = *spalte.molmasse;
    const double a_r = zeile.anzahl.value_or(0), a_c = spalte.anzahl.value_or(0);
    // A zero column mass gives 0 before the counts are looked at. A missing count is taken as 0,
    // so the cell then has no factor.
    if (m_c == 0.0) return 0.0;
    if (a_r == 0.0 || a_c == 0.0 || m_r == 0.0) return std::nullopt;
    // For a row with mass 18 and count 2 and a column with mass 32 and count 1: (32/18)/(2/1) ≈
    // 0.889.
    const double f = (m_c / m_r) / (a_r / a_c);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// --- Factor table ----------------------------------------------------------------------------

std::optional<double> tfaktortabelle::faktor(std::size_t r, std::size_t c) const {
    const std::size_t n = verbindungen_.size();
    // Indexes start at 1. After zellen_leeren, every cell reports no factor until fuellen runs.
    if (geleert_ || r < 1 || c < 1 || r > n || c > n) return std::nullopt;
    return zellenfaktor(verbindungen_[r - 1], verbindungen_[c - 1]);
}

std::optional<double> tfaktortabelle::gezeigter_faktor(std::size_t r, std::size_t c) const {
    const std::optional<double> f = faktor(r, c);
    // Rounds the factor to format_faktor, the value the cell shows.
    return f ? gezeigt(*f, format_faktor) : std::nullopt;
}

void tfaktortabelle::zellen_leeren() {
    // verbindungen_ is kept; only the factors stop being answered.
    beschriftet_ = true;
    geleert_ = true;
}

void tfaktortabelle::fuellen(std::vector<tfaktorverbindung> verbindungen) {
    verbindungen_ = std::move(verbindungen);
    beschriftet_ = true;
    geleert_ = false;
}

// --- Overview --------------------------------------------------------------------------------

namespace {
// The filling, with the coefficient of compound i from `koeffizient(i)`.
template <typename F>
void uebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<tverbindung>& verbindungen,
                        F koeffizient, std::string_view eingabezeile) {
    const std::size_t n = verbindungen.size();
    uebersicht.gleichung = std::string(eingabezeile);
    // The factor cells are emptied in the table's current size; its header row and column, and
    // its size, only change once every coefficient has been read.
    uebersicht.faktortabelle.zellen_leeren();
    auto& zeilen = uebersicht.verbindungen;
    // The rows are rebuilt from scratch. A throw below leaves them partly filled while the table
    // keeps the old compounds with emptied cells.
    zeilen.assign(n, tfaktorverbindung{});
    for (std::size_t i = 0; i < n; ++i) {
        zeilen[i].formel = verbindungen[i].formel;
        zeilen[i].ladung = verbindungen[i].ladung;
        if (verbindungen[i].molmasse)
            zeilen[i].molmasse = gezeigt(*verbindungen[i].molmasse, format_molmasse_gleichung);
        // A coefficient beyond 32 bits stops the filling.
        const std::optional<std::int32_t> a = koeffizient(i);
        if (!a) throw trechenfehler("Integerüberlauf");
        zeilen[i].anzahl = *a;
    }
    // zeilen is an lvalue, so the table receives a copy of the rows and the overview keeps its
    // own.
    uebersicht.faktortabelle.fuellen(zeilen);
}
} // namespace

void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<tverbindung>& verbindungen,
                                const std::vector<tkoeffizient>& koeffizienten,
                                std::string_view eingabezeile) {
    // A coefficient the list does not reach reads as 0.
    uebersicht_fuellen(
        uebersicht, verbindungen,
        [&](std::size_t i) {
            return i < koeffizienten.size() ? koeffizienten[i].wert : std::optional<std::int32_t>(0);
        },
        eingabezeile);
}

void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<tverbindung>& verbindungen,
                                std::string_view eingabezeile) {
    // Here each coefficient comes from the compound itself, so no list position can be out of
    // reach.
    uebersicht_fuellen(
        uebersicht, verbindungen, [&](std::size_t i) { return verbindungen[i].koeffizient.wert; },
        eingabezeile);
}

} // namespace molvena
