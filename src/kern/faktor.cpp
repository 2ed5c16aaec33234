// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/faktor.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    ergebnis.verhaeltnistext = zahl_anzeigen(geteilt(*a, *b), 5, trenner);
    return ergebnis;
}

namespace {

// The molar mass of a row of the compounds table; NaN where the row has none (the electron).
double zeilenmasse(std::string_view text) {
    return text.empty() ? std::numeric_limits<double>::quiet_NaN() : zahl_lesen(text);
}

// The factor of one cell from the values of its two rows; nullopt where a division gives none or
// a row has no molar mass.
std::optional<double> zellenfaktor(double a_r, double a_c, double m_r, double m_c) {
    if (std::isnan(m_r) || std::isnan(m_c)) return std::nullopt;
    if (m_c == 0.0) return 0.0;
    if (a_r == 0.0 || a_c == 0.0 || m_r == 0.0) return std::nullopt;
    const double f = (m_c / m_r) / (a_r / a_c);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::string faktortext(std::optional<double> f, ttrenner trenner) {
    return f ? zahl_anzeigen(*f, 4, trenner) : std::string();
}

} // namespace

std::string faktor_zelle_berechnen(const tfaktorenuebersicht& uebersicht, std::size_t r, std::size_t c,
                                   ttrenner trenner) {
    const auto& zeile_r = uebersicht.verbindungstabelle.at(r);
    const auto& zeile_c = uebersicht.verbindungstabelle.at(c);
    return faktortext(zellenfaktor(ganzzahl_lesen(zeile_r.at(2)), ganzzahl_lesen(zeile_c.at(2)),
                                   zeilenmasse(zeile_r.at(1)), zeilenmasse(zeile_c.at(1))),
                      trenner);
}

// --- Factor table ----------------------------------------------------------------------------

std::optional<double> tfaktortabelle::faktor(std::size_t r, std::size_t c) const {
    const std::size_t n = formeln_.size();
    if (geleert_ || r < 1 || c < 1 || r > n || c > n) return std::nullopt;
    return zellenfaktor(anzahl_[r - 1], anzahl_[c - 1], masse_[r - 1], masse_[c - 1]);
}

std::optional<double> tfaktortabelle::gezeigter_faktor(std::size_t r, std::size_t c) const {
    const std::optional<double> f = faktor(r, c);
    return f ? zahl_gerundet(*f, 4) : std::nullopt;
}

std::string tfaktortabelle::zelle(std::size_t r, std::size_t c) const {
    if (r == 0 && c == 0) return ecke_;
    if (r == 0) return c <= formeln_.size() ? formeln_[c - 1] : std::string();
    if (c == 0) return r <= formeln_.size() ? formeln_[r - 1] : std::string();
    return faktortext(faktor(r, c), trenner_);
}

void tfaktortabelle::zeile(std::size_t r, std::vector<std::string>& zellen) const {
    zellen.resize(groesse());
    for (std::size_t c = 0; c < zellen.size(); ++c)
        zellen[c] = zelle(r, c);
}

std::size_t tfaktortabelle::laengster_faktor(std::size_t c) const {
    // The text of a factor grows with its magnitude; a negative one has its sign besides.
    std::optional<double> positiv, negativ;
    for (std::size_t r = 1; r <= formeln_.size(); ++r) {
        const std::optional<double> f = faktor(r, c);
        if (!f) continue;
        std::optional<double>& groesster = std::signbit(*f) ? negativ : positiv;
        if (!groesster || std::fabs(*f) > std::fabs(*groesster)) groesster = *f;
    }
    std::size_t laenge = 0;
    for (const std::optional<double>& f : {positiv, negativ})
        if (f) {
            const std::string text = zahl_anzeigen(*f, 4, trenner_);
            laenge = std::max(laenge, text.size() - std::min(text.size(), text.find_first_not_of(' ')));
        }
    return laenge;
}

std::vector<std::vector<std::string>> tfaktortabelle::texte() const {
    std::vector<std::vector<std::string>> zeilen(groesse());
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        zeile(r, zeilen[r]);
    return zeilen;
}

void tfaktortabelle::zellen_leeren() {
    ecke_ = faktortabelle_ecke;
    geleert_ = true;
}

void tfaktortabelle::fuellen(std::vector<std::string> formeln, std::vector<double> anzahl,
                             std::vector<double> masse, ttrenner trenner) {
    formeln_ = std::move(formeln);
    anzahl_ = std::move(anzahl);
    masse_ = std::move(masse);
    anzahl_.resize(formeln_.size());
    masse_.resize(formeln_.size());
    ecke_ = faktortabelle_ecke;
    geleert_ = false;
    trenner_ = trenner;
}

// --- Overview --------------------------------------------------------------------------------

void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<std::string>& formeln,
                                const std::vector<std::string>& molmasse_texte,
                                const std::vector<std::string>& koeffizienten, std::string_view eingabezeile,
                                ttrenner trenner) {
    const std::size_t n = formeln.size();
    uebersicht.ueberschrift = "Reaktionsgleichung: ";
    uebersicht.ueberschrift += eingabezeile;

    // The factor cells are emptied in the table's current size; its header row and column, and
    // its size, only change once every coefficient has been read.
    uebersicht.faktortabelle.zellen_leeren();
    auto& verbindungen = uebersicht.verbindungstabelle;
    verbindungen.assign(n + 1, std::vector<std::string>(3));
    verbindungen[0] = {"Verbindung", "Molmasse", "Anzahl"};
    std::vector<double> anzahl(n), masse(n);
    for (std::size_t i = 0; i < n; ++i) {
        verbindungen[i + 1][0] = formeln[i];
        verbindungen[i + 1][1] = i < molmasse_texte.size() ? molmasse_texte[i] : std::string();
        const std::int32_t a = ganzzahl_lesen(i < koeffizienten.size() ? koeffizienten[i] : std::string());
        std::string text = std::to_string(a);
        if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
        verbindungen[i + 1][2] = std::move(text);
        // The cells read the rows as faktor_zelle_berechnen does: the coefficient text gives a back.
        anzahl[i] = a;
        masse[i] = zeilenmasse(verbindungen[i + 1][1]);
    }
    uebersicht.faktortabelle.fuellen(formeln, std::move(anzahl), std::move(masse), trenner);
}

} // namespace molvena
