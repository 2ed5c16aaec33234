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

const std::string& faktortext(const tfaktorquelle& quelle, std::size_t von, std::size_t nach) {
    return quelle.faktoren.at(von).at(nach);
}

} // namespace

tfaktorquelle faktorquelle_bilden(const tfaktorenuebersicht& uebersicht) {
    tfaktorquelle quelle;
    const auto& verbindungen = uebersicht.verbindungstabelle;
    const std::size_t n = verbindungen.empty() ? 0 : verbindungen.size() - 1;
    for (std::size_t r = 1; r <= n; ++r)
        quelle.koeffizienten.push_back(verbindungen[r].size() > 2 ? ganzzahl_lesen(verbindungen[r][2]) : 0);
    const auto& tabelle = uebersicht.faktortabelle;
    quelle.faktoren.assign(n, std::vector<std::string>(n));
    for (std::size_t r = 0; r < n && r + 1 < tabelle.size(); ++r)
        for (std::size_t c = 0; c < n && c + 1 < tabelle[r + 1].size(); ++c)
            quelle.faktoren[r][c] = tabelle[r + 1][c + 1];
    return quelle;
}

void G_rechnen(tmengenrechnung& z, const tfaktorquelle& quelle, const tgasbedingungen& bedingungen,
               ttrenner trenner) {
    const std::size_t n = z.zeilen.size();
    if (z.gefunden < 1 || static_cast<std::size_t>(z.gefunden) > n)
        throw std::out_of_range("G_rechnen: gegebene Zeile " + std::to_string(z.gefunden));
    if (quelle.koeffizienten.size() < n || quelle.faktoren.size() < n)
        throw std::out_of_range("G_rechnen: Faktorenübersicht passt nicht zur Tabelle");
    const std::size_t g = static_cast<std::size_t>(z.gefunden - 1);

    for (std::size_t j = 0; j < n; ++j)
        z.zeilen[j].faktor = faktortext(quelle, g, j);
    z.panel3 = z.zeilen[g].formel;
    faktor_setzen(z.gfaktor1, z.zeilen[g].einheit);
    z.panel4 = zahl_anzeigen(zahl_lesen(z.zeilen[g].menge), 5, trenner);
    z.zeilen[g].menge = z.panel4;
    const double r = zahl_lesen(z.panel4);
    z.label3 = z.zeilen[g].einheit;
    if (std::size_t pos = z.label3.find("Gas"); pos != std::string::npos) z.label3.erase(pos, 3);

    const bool gas_g = enthaelt_gas(z.zeilen[g].einheit);
    const double m_g = zahl_lesen(z.zeilen[g].molmasse);
    for (std::size_t j = 0; j < n; ++j) {
        tmengenzeile& zeile = z.zeilen[j];
        faktor_setzen(z.gfaktor2, zeile.einheit);
        const double g1 = z.gfaktor1;
        const double g2 = z.gfaktor2;
        const double v = geteilt(static_cast<double>(quelle.koeffizienten[g]),
                                 static_cast<double>(quelle.koeffizienten[j]));
        const double f = zahl_lesen(faktortext(quelle, g, j));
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
