#include "kern/faktor.h"

#include <cmath>

#include "kern/fehler.h"
#include "kern/matrix.h"

namespace molvena {

double faktor(double m1, double m2, double r) {
    if (m2 == 0.0) return 0.0;
    return geteilt(geteilt(m2, m1), r);
}

std::optional<std::string> faktor_berechnen(std::string_view molmasse1, std::string_view molmasse2,
                                            std::string_view verhaeltnis, ttrenner trenner) {
    if (molmasse1.empty() || molmasse2.empty()) return std::nullopt;
    double r = zahl_lesen(verhaeltnis);
    double m1 = zahl_lesen(molmasse1);
    double m2 = zahl_lesen(molmasse2);
    return zahl_anzeigen(faktor(m1, m2, r), 4, trenner);
}

tverhaeltnis verhaeltnis_bilden(std::string_view menge1, std::string_view menge2, int geaendert,
                                ttrenner trenner) {
    tverhaeltnis ergebnis;
    std::optional<double> a = zahl_pruefen(menge1);
    std::optional<double> b = zahl_pruefen(menge2);
    if (!(geaendert == 2 ? b : a)) {
        ergebnis.zahlenfehler = true;
        return ergebnis;
    }
    if (!a || !b) return ergebnis;
    ergebnis.edit2 = zahl_anzeigen(geteilt(*a, *b), 5, trenner);
    return ergebnis;
}

namespace {

// The factor of one cell from the values of its two rows; empty where a division gives none.
std::string zelle(double a_r, double a_c, double m_r, double m_c, ttrenner trenner) {
    double f = 0.0;
    if (m_c != 0.0) {
        if (a_r == 0.0 || a_c == 0.0 || m_r == 0.0) return {};
        f = (m_c / m_r) / (a_r / a_c);
        if (!std::isfinite(f)) return {};
    }
    return zahl_anzeigen(f, 4, trenner);
}

} // namespace

std::string faktor_zelle_berechnen(const tfaktorenuebersicht& uebersicht, std::size_t r, std::size_t c,
                                   ttrenner trenner) {
    const auto& zeile_r = uebersicht.verbindungstabelle.at(r);
    const auto& zeile_c = uebersicht.verbindungstabelle.at(c);
    return zelle(ganzzahl_lesen(zeile_r.at(2)), ganzzahl_lesen(zeile_c.at(2)), zahl_lesen(zeile_r.at(1)),
                 zahl_lesen(zeile_c.at(1)), trenner);
}

void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<std::string>& formeln,
                                const std::vector<std::string>& molmasse_texte,
                                const std::vector<std::string>& koeffizienten, std::string_view eingabezeile,
                                ttrenner trenner) {
    const std::size_t n = formeln.size();
    uebersicht.ueberschrift = "Reaktionsgleichung: ";
    uebersicht.ueberschrift += eingabezeile;

    // The factor cells are emptied in the table's current size; its header row and column, and
    // its size, only change once every coefficient has been read.
    auto& faktoren = uebersicht.faktortabelle;
    if (faktoren.empty()) faktoren.emplace_back(1);
    if (faktoren[0].empty()) faktoren[0].emplace_back();
    faktoren[0][0] = faktortabelle_ecke;
    for (std::size_t r = 1; r < faktoren.size(); ++r)
        for (std::size_t c = 1; c < faktoren[r].size(); ++c)
            faktoren[r][c].clear();
    auto& verbindungen = uebersicht.verbindungstabelle;
    verbindungen.assign(n + 1, std::vector<std::string>(3));
    verbindungen[0] = {"Verbindung", "Molmasse", "Anzahl"};
    for (std::size_t i = 0; i < n; ++i) {
        verbindungen[i + 1][0] = formeln[i];
        verbindungen[i + 1][1] = i < molmasse_texte.size() ? molmasse_texte[i] : std::string();
        const std::int32_t anzahl =
            ganzzahl_lesen(i < koeffizienten.size() ? koeffizienten[i] : std::string());
        std::string text = std::to_string(anzahl);
        if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
        verbindungen[i + 1][2] = std::move(text);
    }
    faktoren.assign(n + 1, std::vector<std::string>(n + 1));
    faktoren[0][0] = faktortabelle_ecke;
    for (std::size_t i = 0; i < n; ++i) {
        faktoren[0][i + 1] = formeln[i];
        faktoren[i + 1][0] = formeln[i];
    }
    // The cells as faktor_zelle_berechnen gives them, each row's texts read once.
    std::vector<double> anzahl(n + 1), masse(n + 1);
    for (std::size_t i = 1; i <= n; ++i) {
        anzahl[i] = ganzzahl_lesen(verbindungen[i][2]);
        masse[i] = zahl_lesen(verbindungen[i][1]);
    }
    std::string eins;
    for (std::size_t r = 1; r <= n; ++r)
        for (std::size_t c = 1; c <= n; ++c) {
            const bool diagonal = r == c && masse[c] != 0.0 && masse[r] != 0.0 && anzahl[r] != 0.0;
            if (diagonal && !eins.empty()) {
                faktoren[r][c] = eins;
                continue;
            }
            faktoren[r][c] = zelle(anzahl[r], anzahl[c], masse[r], masse[c], trenner);
            if (diagonal) eins = faktoren[r][c];
        }
}

} // namespace molvena
