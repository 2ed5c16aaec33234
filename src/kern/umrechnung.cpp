// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/umrechnung.h"

#include <stdexcept>

#include "kern/fehler.h"
#include "kern/ladung.h"

namespace molvena {

namespace {

void einheit_pruefen(int einheit, std::size_t anzahl, const char* was) {
    if (einheit < 0 || static_cast<std::size_t>(einheit) >= anzahl)
        throw std::out_of_range(std::string("unbekannte ") + was + "einheit " + std::to_string(einheit));
}

// One cell of a unit change table: x, x * k1, x / k1, or x * k1 then * k2 or / k2.
enum class tart : unsigned char { gleich, mal, durch, mal_mal, mal_durch };
struct tschritt {
    tart art;
    double k1 = 0.0;
    double k2 = 0.0;
};

double anwenden(const tschritt& s, double x) {
    switch (s.art) {
    case tart::gleich:
        return x;
    case tart::mal:
        return endlich(x * s.k1);
    case tart::durch:
        return geteilt(x, s.k1);
    case tart::mal_mal:
        return endlich(endlich(x * s.k1) * s.k2);
    case tart::mal_durch:
        return geteilt(endlich(x * s.k1), s.k2);
    }
    return x;
}

constexpr tschritt gl{tart::gleich};
constexpr tschritt mal(double k) {
    return {tart::mal, k};
}
constexpr tschritt durch(double k) {
    return {tart::durch, k};
}

// Rows: remembered unit; columns: new unit. hPa = mbar and Torr = mm Hg.
constexpr tschritt hpa_zeile[8] = {gl,          mal(100), mal(0.7528), mal(0.0145038),
                                   durch(1000), gl,       mal(0.7528), mal(0.01022)};
constexpr tschritt torr_zeile[8] = {mal(1.33322),
                                    {tart::mal_mal, 1.33322, 100},
                                    gl,
                                    mal(0.0193368),
                                    {tart::mal_durch, 1.33322, 1000},
                                    mal(1.33322),
                                    gl,
                                    mal(0.01362)};
constexpr tschritt druckwechsel[8][8] = {
    {hpa_zeile[0], hpa_zeile[1], hpa_zeile[2], hpa_zeile[3], hpa_zeile[4], hpa_zeile[5], hpa_zeile[6],
     hpa_zeile[7]},
    {durch(100), gl, mal(0.007528), mal(0.000145038), durch(100000), durch(100), mal(0.007528),
     mal(0.0001022)},
    {torr_zeile[0], torr_zeile[1], torr_zeile[2], torr_zeile[3], torr_zeile[4], torr_zeile[5], torr_zeile[6],
     torr_zeile[7]},
    {mal(68.9476), mal(6894.76), mal(51.7149), gl, mal(0.0689476), mal(68.9476), mal(51.7149), mal(0.70307)},
    {mal(1000), mal(100000), mal(752.8), mal(14.5038), gl, mal(1000), mal(752.8), mal(10.22)},
    {hpa_zeile[0], hpa_zeile[1], hpa_zeile[2], hpa_zeile[3], hpa_zeile[4], hpa_zeile[5], hpa_zeile[6],
     hpa_zeile[7]},
    {torr_zeile[0], torr_zeile[1], torr_zeile[2], torr_zeile[3], torr_zeile[4], torr_zeile[5], torr_zeile[6],
     torr_zeile[7]},
    {mal(97.9781), mal(9797.81), mal(73.4896), mal(1.42105), mal(0.0979781), mal(97.9781), mal(73.4896), gl},
};

void schreiben(tumrechnung_ausgabe& aus, tumrechnungsfeld feld, std::string text) {
    std::optional<std::string>* ziel = nullptr;
    switch (feld) {
    case tumrechnungsfeld::gefundene_formel:
        ziel = &aus.gefundene_formel;
        break;
    case tumrechnungsfeld::gesuchte_formel:
        ziel = &aus.gesuchte_formel;
        break;
    case tumrechnungsfeld::mol_gefunden:
        ziel = &aus.mol_gefunden;
        break;
    case tumrechnungsfeld::menge_gesucht:
        ziel = &aus.menge_gesucht;
        break;
    case tumrechnungsfeld::mol_gesucht:
        ziel = &aus.mol_gesucht;
        break;
    }
    *ziel = std::move(text);
    aus.reihenfolge.push_back(feld);
}

} // namespace

int einheit_suchen(std::string_view text) {
    for (std::size_t i = 0; i < mengeneinheiten.size(); ++i)
        if (mengeneinheiten[i] == text) return static_cast<int>(i);
    return -1;
}

double einheitenfaktor(int einheit) {
    static constexpr double faktoren[9] = {1, 0.001, 0.000001, 1000, 1000000, 1, 0.001, 0.000001, 1000};
    if (einheit == -1) return 1;
    einheit_pruefen(einheit, 9, "Mengen");
    return faktoren[einheit];
}

double in_kelvin(double wert, int einheit) {
    einheit_pruefen(einheit, temperatureinheiten.size(), "Temperatur");
    switch (einheit) {
    case 1:
        return endlich(wert + 273.15);
    case 2:
        return endlich(endlich(wert * 0.556) + 255.3);
    case 3:
        return geteilt(wert, 1.8);
    default:
        return wert;
    }
}

double in_hpa(double wert, int einheit) {
    einheit_pruefen(einheit, druckeinheiten.size(), "Druck");
    switch (einheit) {
    case 1:
        return geteilt(wert, 100.0);
    case 2:
    case 6:
        return geteilt(wert, 0.7528);
    case 3:
        return geteilt(wert, 0.0145038);
    case 4:
        return endlich(wert * 1000);
    case 7:
        return geteilt(wert, 0.01022);
    default:
        return wert;
    }
}

double bedingungsfaktor(double temperatur, int temperatureinheit, double druck, int druckeinheit) {
    return geteilt(endlich(in_hpa(druck, druckeinheit) * korrekturkonstante),
                   in_kelvin(temperatur, temperatureinheit));
}

double bedingungsfaktor(const tgasbedingungen& b) {
    return bedingungsfaktor(zahl_lesen(b.temperatur), b.temperatureinheit, zahl_lesen(b.druck),
                            b.druckeinheit);
}

double temperatur_wechseln(double x, int von, int nach) {
    einheit_pruefen(von, temperatureinheiten.size(), "Temperatur");
    einheit_pruefen(nach, temperatureinheiten.size(), "Temperatur");
    auto lin = [x](double k, double d) { return endlich(endlich(x * k) + d); };
    switch (von * 4 + nach) {
    case 0 * 4 + 1:
        return endlich(x - 273.15);
    case 0 * 4 + 2:
        return lin(1.8, -459.4);
    case 0 * 4 + 3:
        return endlich(x * 1.8);
    case 1 * 4 + 0:
        return endlich(x + 273.15);
    case 1 * 4 + 2:
        return lin(1.8, 32);
    case 1 * 4 + 3:
        return lin(1.8, 491.4);
    case 2 * 4 + 0:
        return lin(0.556, 255.3);
    case 2 * 4 + 1:
        return lin(0.556, -17.8);
    case 2 * 4 + 3:
        return endlich(x + 459.4);
    case 3 * 4 + 0:
        return endlich(x * 0.556);
    case 3 * 4 + 1:
        return lin(0.556, -273.1);
    case 3 * 4 + 2:
        return endlich(x - 459.4);
    default:
        return x;
    }
}

double druck_wechseln(double x, int von, int nach) {
    einheit_pruefen(von, druckeinheiten.size(), "Druck");
    einheit_pruefen(nach, druckeinheiten.size(), "Druck");
    return anwenden(druckwechsel[von][nach], x);
}

std::optional<std::string> temperaturfeld_wechseln(std::string_view feld, int& einheit_vorher, int neu,
                                                   ttrenner trenner) {
    if (neu == einheit_vorher) return std::nullopt;
    std::string text = zahl_anzeigen(temperatur_wechseln(zahl_lesen(feld), einheit_vorher, neu), 2, trenner);
    einheit_vorher = neu;
    return text;
}

std::optional<std::string> druckfeld_wechseln(std::string_view feld, int& einheit_vorher, int neu,
                                              ttrenner trenner) {
    if (neu == einheit_vorher) return std::nullopt;
    std::string text = zahl_anzeigen(druck_wechseln(zahl_lesen(feld), einheit_vorher, neu), 2, trenner);
    einheit_vorher = neu;
    return text;
}

namespace {

// A conversion to or from the electron, which has no molar mass: no mass or gas volume of it, and
// none from it; only the sought electrons' amount in mol, from the found compound's.
void elektron_umrechnen(const tumrechnung_eingabe& e, bool elektron_gefunden, tumrechnung_ausgabe& aus) {
    schreiben(aus, tumrechnungsfeld::gefundene_formel, e.formel1);
    schreiben(aus, tumrechnungsfeld::gesuchte_formel, e.formel2);
    if (elektron_gefunden) {
        schreiben(aus, tumrechnungsfeld::mol_gefunden, "");
        schreiben(aus, tumrechnungsfeld::menge_gesucht, "");
        schreiben(aus, tumrechnungsfeld::mol_gesucht, "");
        aus.vollstaendig = true;
        return;
    }
    const double v = zahl_lesen(e.verhaeltnis);
    const double a = zahl_lesen(e.menge);
    const double g1 = einheitenfaktor(e.einheit1);
    const ttrenner t = e.trenner;
    double n1;
    if (ist_gaseinheit(e.einheit1)) {
        const double a_korr =
            e.bedingungen.benutzerdefiniert ? endlich(a * bedingungsfaktor(e.bedingungen)) : a;
        n1 = geteilt(endlich(a_korr * g1), molvolumen);
    } else {
        if (e.molmasse1.empty()) return;
        n1 = geteilt(endlich(a * g1), zahl_lesen(e.molmasse1));
    }
    schreiben(aus, tumrechnungsfeld::mol_gefunden, zahl_anzeigen(n1, ist_gaseinheit(e.einheit1) ? 5 : 3, t));
    schreiben(aus, tumrechnungsfeld::menge_gesucht, "");
    schreiben(aus, tumrechnungsfeld::mol_gesucht, zahl_anzeigen(geteilt(n1, v), 3, t));
    aus.vollstaendig = true;
}

} // namespace

void mengen_umrechnen(const tumrechnung_eingabe& e, tumrechnung_ausgabe& aus) {
    const bool elektron1 = ist_elektron(e.formel1);
    if (elektron1 || ist_elektron(e.formel2)) {
        elektron_umrechnen(e, elektron1, aus);
        return;
    }
    if (e.molmasse1.empty() || e.molmasse2.empty()) return;

    const double v = zahl_lesen(e.verhaeltnis);
    const double a = zahl_lesen(e.menge);
    const double f = zahl_lesen(e.faktor);
    schreiben(aus, tumrechnungsfeld::gefundene_formel, e.formel1);
    schreiben(aus, tumrechnungsfeld::gesuchte_formel, e.formel2);

    const bool gas1 = ist_gaseinheit(e.einheit1);
    const bool gas2 = ist_gaseinheit(e.einheit2);
    const double g1 = einheitenfaktor(e.einheit1);
    const double g2 = einheitenfaktor(e.einheit2);
    const double m1 = zahl_lesen(e.molmasse1);
    const double m2 = zahl_lesen(e.molmasse2);
    double A = 1;
    if (gas1 || gas2) A = bedingungsfaktor(e.bedingungen);
    const ttrenner t = e.trenner;

    if (!gas1 && !gas2) {
        const double s = geteilt(endlich(endlich(f * a) * g1), g2);
        const double n1 = geteilt(endlich(a * g1), m1);
        schreiben(aus, tumrechnungsfeld::mol_gefunden, zahl_anzeigen(n1, 3, t));
        schreiben(aus, tumrechnungsfeld::menge_gesucht, zahl_anzeigen(s, 5, t));
        const double n2 = geteilt(endlich(s * g2), m2);
        schreiben(aus, tumrechnungsfeld::mol_gesucht, zahl_anzeigen(n2, 3, t));
    } else if (!gas1) {
        const double n1 = geteilt(endlich(a * g1), m1);
        schreiben(aus, tumrechnungsfeld::mol_gefunden, zahl_anzeigen(n1, 5, t));
        const double s = geteilt(geteilt(geteilt(endlich(molvolumen * n1), v), g2), A);
        schreiben(aus, tumrechnungsfeld::menge_gesucht, zahl_anzeigen(s, 5, t));
        const double n2 = geteilt(endlich(endlich(s * g2) * A), molvolumen);
        schreiben(aus, tumrechnungsfeld::mol_gesucht, zahl_anzeigen(n2, 3, t));
    } else {
        // The found amount is a gas volume: its amount of substance at normal conditions.
        const double a_korr = e.bedingungen.benutzerdefiniert ? endlich(a * A) : a;
        const double n1 = geteilt(endlich(a_korr * g1), molvolumen);
        schreiben(aus, tumrechnungsfeld::mol_gefunden, zahl_anzeigen(n1, 5, t));
        double s;
        if (!gas2)
            s = geteilt(geteilt(geteilt(endlich(endlich(a_korr * g1) * m2), molvolumen), v), g2);
        else
            s = geteilt(geteilt(endlich(a * g1), v), g2);
        schreiben(aus, tumrechnungsfeld::menge_gesucht, zahl_anzeigen(s, 5, t));
        schreiben(aus, tumrechnungsfeld::mol_gesucht, zahl_anzeigen(geteilt(n1, v), 3, t));
    }
    aus.vollstaendig = true;
}

} // namespace molvena
