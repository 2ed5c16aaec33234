// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/mengen.h"

#include <stdexcept>

#include "kern/darstellung.h"
#include "kern/fehler.h"

namespace molvena {

namespace {

// The factor cell from found compound `von` to sought compound `nach` (both from 0), as shown; empty
// beyond the factor table.
std::optional<double> faktor_aus(const tfaktorenuebersicht& faktoren, std::size_t von, std::size_t nach) {
    // Indices beyond the compound list are a caller error and throw, while indices that fit the
    // list but not the factor table only give an empty cell.
    if (von >= faktoren.verbindungen.size() || nach >= faktoren.verbindungen.size())
        throw std::out_of_range("Faktorenübersicht: Faktor außerhalb der Tabelle");
    const tfaktortabelle& tabelle = faktoren.faktortabelle;
    // The table cells are offset by one from the compound indices: with a table of size 3,
    // compound 1 reads cell 2, and compound 2 gives nullopt.
    if (von + 1 >= tabelle.groesse() || nach + 1 >= tabelle.groesse()) return std::nullopt;
    return tabelle.gezeigter_faktor(von + 1, nach + 1);
}

double koeffizient(const tfaktorenuebersicht& faktoren, std::size_t i) {
    // A compound without a coefficient counts as 0.
    return faktoren.verbindungen[i].anzahl.value_or(0);
}

} // namespace

void mengentabelle_berechnen(tmengenrechnung& z, const tfaktorenuebersicht& faktoren,
                             const tgasbedingungen& bedingungen) {
    const std::size_t n = z.zeilen.size();
    // `gefunden` is a grid row from 1, so 0 or n + 1 is refused before `g` is taken from it.
    if (z.gefunden < 1 || static_cast<std::size_t>(z.gefunden) > n)
        throw std::out_of_range("mengentabelle_berechnen: gegebene Zeile " + std::to_string(z.gefunden));
    if (faktoren.verbindungen.size() < n)
        throw std::out_of_range("mengentabelle_berechnen: Faktorenübersicht passt nicht zur Tabelle");
    const std::size_t g = static_cast<std::size_t>(z.gefunden - 1);

    // Every factor is taken again from the given row before any amount is computed.
    for (std::size_t j = 0; j < n; ++j)
        z.zeilen[j].faktor = faktor_aus(faktoren, g, j);
    tmengenzeile& gegeben = z.zeilen[g];
    z.gegebene_formel = gegeben.formel;
    // The given amount is rounded to the shown precision and written back as a computed result, so
    // its typed text is replaced and `r` is the shown number.
    z.gegebene_menge = gezeigt(gegeben.menge.wert(), format_menge);
    gegeben.menge = tmengenfeld::ergebnis(z.gegebene_menge);
    z.gegebene_einheit = gegeben.einheit;
    const double r = z.gegebene_menge.value_or(0.0);
    const tmengeneinheit einheit_g = gegeben.einheit;
    const std::optional<double> m_g = gegeben.molmasse;

    for (std::size_t j = 0; j < n; ++j) {
        tmengenzeile& zeile = z.zeilen[j];
        // A compound without a molar mass (the electron) has no mass or gas volume, nor gives one.
        if (!m_g || !zeile.molmasse) {
            if (j != g) zeile.menge = tmengenfeld::ergebnis(std::nullopt);
            continue;
        }
        // `v` is only used in the gas case: with coefficients 2 for the given compound and 1 for
        // this one, `v` is 2, so the converted amount is halved.
        const double v = geteilt(koeffizient(faktoren, g), koeffizient(faktoren, j));
        // The mass path needs both units to be non-gas units; one gas unit on either side sends
        // the row through amounts of substance.
        const bool masse = !ist_gas(einheit_g) && !ist_gas(zeile.einheit);
        double x;
        if (masse) {
            // Mass to mass through the factor as the table shows it.
            x = geteilt(endlich(endlich(zeile.faktor.value_or(0.0) * r) * grundfaktor(einheit_g)),
                        grundfaktor(zeile.einheit));
        } else {
            const tgasfaktoren gas = gasfaktoren(einheit_g, zeile.einheit, bedingungen);
            const double mol = stoffmenge(r, einheit_g, *m_g, gas.hin);
            x = geteilt(menge_aus_stoffmenge(mol, zeile.einheit, *zeile.molmasse, gas.her), v);
        }
        // Only the mass case writes the given row itself (its factor is 1 there).
        if (j != g || masse) zeile.menge = tmengenfeld::ergebnis(gezeigt(x, format_menge));
    }
}

void mengentabelle_fuellen(tmengenrechnung& z, const tfaktorenuebersicht& faktoren, int gefunden_index,
                           int gesucht_index, tmengeneinheit gefunden_einheit, tmengeneinheit gesucht_einheit,
                           double gefunden_menge) {
    const std::size_t n = faktoren.verbindungen.size();
    if (gefunden_index < 0 || static_cast<std::size_t>(gefunden_index) >= n || gesucht_index < 0 ||
        static_cast<std::size_t>(gesucht_index) >= n)
        throw std::out_of_range("mengentabelle_fuellen: Verbindung außerhalb der Liste");
    // Old rows are dropped, so every field starts at its default before the found and sought rows
    // are set.
    z.zeilen.assign(n, tmengenzeile{});
    for (tmengenzeile& zeile : z.zeilen)
        zeile.menge = tmengenfeld::eingabe("1");
    tmengenzeile& gefunden = z.zeilen[static_cast<std::size_t>(gefunden_index)];
    gefunden.einheit = gefunden_einheit;
    gefunden.menge = tmengenfeld::ergebnis(gezeigt(gefunden_menge, format_menge));
    // The sought unit is set after the found unit, so when both indices are equal the sought unit
    // wins.
    z.zeilen[static_cast<std::size_t>(gesucht_index)].einheit = gesucht_einheit;
    for (std::size_t j = 0; j < n; ++j) {
        z.zeilen[j].formel = faktoren.verbindungen[j].formel;
        z.zeilen[j].molmasse = faktoren.verbindungen[j].molmasse;
        z.zeilen[j].faktor = faktor_aus(faktoren, static_cast<std::size_t>(gefunden_index), j);
    }
    // Stored from 1, as mengentabelle_berechnen expects.
    z.gefunden = gefunden_index + 1;
}

} // namespace molvena
