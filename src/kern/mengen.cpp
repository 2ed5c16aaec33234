// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/mengen.h"

#include <stdexcept>

#include "kern/fehler.h"
#include "kern/matrix.h"

namespace molvena {

namespace {

bool enthaelt_gas(std::string_view einheit) {
    return einheit.find("Gas") != std::string_view::npos;
}

// The unit factor of a row's unit text; an unknown text keeps the factor as it was.
void faktor_setzen(double& faktor, std::string_view einheit) {
    int index = einheit_suchen(einheit);
    if (index >= 0) faktor = einheitenfaktor(index);
}

std::string faktortext(const tfaktorquelle& quelle, std::size_t von, std::size_t nach) {
    if (von >= quelle.koeffizienten.size() || nach >= quelle.koeffizienten.size() || !quelle.faktor)
        throw std::out_of_range("Faktorenübersicht: Faktor außerhalb der Tabelle");
    return quelle.faktor(von, nach);
}

} // namespace

tfaktorquelle faktorquelle_bilden(const tfaktorenuebersicht& uebersicht) {
    tfaktorquelle quelle;
    const auto& verbindungen = uebersicht.verbindungstabelle;
    const std::size_t n = verbindungen.empty() ? 0 : verbindungen.size() - 1;
    for (std::size_t r = 1; r <= n; ++r)
        quelle.koeffizienten.push_back(verbindungen[r].size() > 2 ? ganzzahl_lesen(verbindungen[r][2]) : 0);
    quelle.faktor = [tabelle = uebersicht.faktortabelle](std::size_t von, std::size_t nach) {
        return von + 1 < tabelle.groesse() && nach + 1 < tabelle.groesse() ? tabelle.zelle(von + 1, nach + 1)
                                                                           : std::string();
    };
    return quelle;
}

void mengentabelle_berechnen(tmengenrechnung& z, const tfaktorquelle& quelle,
                             const tgasbedingungen& bedingungen, ttrenner trenner) {
    const std::size_t n = z.zeilen.size();
    if (z.gefunden < 1 || static_cast<std::size_t>(z.gefunden) > n)
        throw std::out_of_range("mengentabelle_berechnen: gegebene Zeile " + std::to_string(z.gefunden));
    if (quelle.koeffizienten.size() < n || !quelle.faktor)
        throw std::out_of_range("mengentabelle_berechnen: Faktorenübersicht passt nicht zur Tabelle");
    const std::size_t g = static_cast<std::size_t>(z.gefunden - 1);

    for (std::size_t j = 0; j < n; ++j)
        z.zeilen[j].faktor = faktortext(quelle, g, j);
    z.gegebene_formel = z.zeilen[g].formel;
    faktor_setzen(z.einheitenfaktor_gegeben, z.zeilen[g].einheit);
    z.gegebene_menge = zahl_anzeigen(zahl_lesen(z.zeilen[g].menge), 5, trenner);
    z.zeilen[g].menge = z.gegebene_menge;
    const double r = zahl_lesen(z.gegebene_menge);
    z.gegebene_einheit = z.zeilen[g].einheit;
    if (std::size_t pos = z.gegebene_einheit.find("Gas"); pos != std::string::npos)
        z.gegebene_einheit.erase(pos, 3);

    const bool gas_g = enthaelt_gas(z.zeilen[g].einheit);
    const double m_g = zahl_lesen(z.zeilen[g].molmasse);
    for (std::size_t j = 0; j < n; ++j) {
        tmengenzeile& zeile = z.zeilen[j];
        faktor_setzen(z.einheitenfaktor_zeile, zeile.einheit);
        // A compound without a molar mass (the electron) has no mass or gas volume, nor gives one.
        if (z.zeilen[g].molmasse.empty() || zeile.molmasse.empty()) {
            if (j != g) zeile.menge.clear();
            continue;
        }
        const double g1 = z.einheitenfaktor_gegeben;
        const double g2 = z.einheitenfaktor_zeile;
        const double v = geteilt(static_cast<double>(quelle.koeffizienten[g]),
                                 static_cast<double>(quelle.koeffizienten[j]));
        const double f = zahl_lesen(zeile.faktor); // written above from the source
        const bool gas_j = enthaelt_gas(zeile.einheit);
        double A = 1;
        if (gas_g || gas_j) A = bedingungsfaktor(bedingungen);
        const double m_j = zahl_lesen(zeile.molmasse);

        double x;
        if (gas_g && !gas_j) {
            const double a_korr = bedingungen.benutzerdefiniert ? endlich(r * A) : r;
            x = geteilt(geteilt(geteilt(endlich(endlich(a_korr * g1) * m_j), molvolumen), v), g2);
        } else if (gas_g) {
            x = geteilt(geteilt(endlich(r * g1), v), g2);
        } else if (gas_j) {
            x = geteilt(geteilt(geteilt(endlich(geteilt(endlich(r * g1), m_g) * molvolumen), v), g2), A);
        } else {
            x = geteilt(endlich(endlich(f * r) * g1), g2);
        }
        // Only the mass case writes the given row itself (its factor is 1 there).
        if (j != g || (!gas_g && !gas_j)) zeile.menge = zahl_anzeigen(x, 5, trenner);
    }
}

void mengentabelle_fuellen(tmengenrechnung& z, const std::vector<std::string>& formeln,
                           const std::vector<std::string>& molmassen, const tfaktorquelle& quelle,
                           int gefunden_index, int gesucht_index, std::string_view gefunden_einheit,
                           std::string_view gesucht_einheit, std::string_view gefunden_menge,
                           ttrenner trenner) {
    const std::size_t n = formeln.size();
    if (molmassen.size() != n || gefunden_index < 0 || static_cast<std::size_t>(gefunden_index) >= n ||
        gesucht_index < 0 || static_cast<std::size_t>(gesucht_index) >= n)
        throw std::out_of_range("mengentabelle_fuellen: Verbindung außerhalb der Liste");
    z.zeilen.assign(n, tmengenzeile{});
    for (tmengenzeile& zeile : z.zeilen) {
        zeile.menge = "1";
        zeile.einheit = "g";
    }
    tmengenzeile& gefunden = z.zeilen[static_cast<std::size_t>(gefunden_index)];
    gefunden.einheit = gefunden_einheit;
    gefunden.menge = zahl_anzeigen(zahl_lesen(gefunden_menge), 5, trenner);
    z.zeilen[static_cast<std::size_t>(gesucht_index)].einheit = gesucht_einheit;
    for (std::size_t j = 0; j < n; ++j) {
        z.zeilen[j].formel = formeln[j];
        z.zeilen[j].molmasse = molmassen[j];
        z.zeilen[j].faktor = faktortext(quelle, static_cast<std::size_t>(gefunden_index), j);
    }
    z.gefunden = gefunden_index + 1;
}

} // namespace molvena
