// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/umsatz.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/matrix.h"

namespace molvena {

namespace {

// Amounts whose ratios agree to this relative difference are one limiting amount: 2 mol H2 from
// grams and 1 mol O2 from grams differ in the last bits only.
constexpr double gleichstand = 1e-9;

std::string menge_text(double wert, ttrenner trenner) {
    return std::string(beschnitten(zahl_anzeigen(wert, 5, trenner)));
}

std::string zitiert(std::string_view formel) {
    return "\"" + std::string(formel) + "\"";
}

// The amount typed for `formel`, or the message why it cannot be used.
std::optional<double> menge_pruefen(const std::string& menge, std::string_view formel, std::string& fehler) {
    const std::optional<double> wert = zahl_pruefen(menge);
    if (!wert || !std::isfinite(*wert)) {
        fehler = "Die Menge " + zitiert(beschnitten(menge)) + " von " + zitiert(formel) +
                 " ist keine gültige Zahl.";
        return std::nullopt;
    }
    if (*wert <= 0) {
        fehler = "Die Menge von " + zitiert(formel) + " muss größer als null sein.";
        return std::nullopt;
    }
    return wert;
}

bool ohne_molmasse(double molmasse) {
    return !(molmasse > 0);
}

std::string meldung_ohne_molmasse(std::string_view formel) {
    return zitiert(formel) +
           " hat keine molare Masse: Mengen dieser Verbindung lassen sich weder als Masse noch als "
           "Gasvolumen angeben; ihre Stoffmenge steht in der Spalte \"Stoffmenge in mol\".";
}

} // namespace

double in_mol(double menge, int einheit, double molmasse, const tgasbedingungen& bedingungen) {
    const double basis = endlich(menge * einheitenfaktor(einheit));
    if (!ist_gaseinheit(einheit)) return geteilt(basis, molmasse);
    const double normal =
        bedingungen.benutzerdefiniert ? endlich(basis * bedingungsfaktor(bedingungen)) : basis;
    return geteilt(normal, molvolumen);
}

double aus_mol(double mol, int einheit, double molmasse, const tgasbedingungen& bedingungen) {
    if (!ist_gaseinheit(einheit)) return geteilt(endlich(mol * molmasse), einheitenfaktor(einheit));
    double normal = endlich(mol * molvolumen);
    if (bedingungen.benutzerdefiniert) normal = geteilt(normal, bedingungsfaktor(bedingungen));
    return geteilt(normal, einheitenfaktor(einheit));
}

std::optional<std::vector<tumsatzstoff>> umsatzstoffe_bilden(const tfaktorenuebersicht& tabellen,
                                                             const std::vector<bool>& produkt) {
    const auto& zeilen = tabellen.verbindungstabelle;
    if (zeilen.empty() || zeilen.size() - 1 != produkt.size()) return std::nullopt;
    std::vector<tumsatzstoff> stoffe;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].size() < 3) return std::nullopt;
        tumsatzstoff s;
        s.formel = zeilen[i][0];
        s.molmasse = zeilen[i][1];
        s.koeffizient = ganzzahl_lesen(zeilen[i][2]);
        s.produkt = produkt[i - 1];
        stoffe.push_back(std::move(s));
    }
    return stoffe;
}

bool menge_angebbar(const tumsatzstoff& stoff) {
    return !stoff.produkt && !ohne_molmasse(zahl_lesen(stoff.molmasse));
}

bool stoffe_ausgeglichen(const telementtabelle& tabelle, const std::vector<tumsatzstoff>& stoffe) {
    std::map<std::string, std::int64_t> atome;
    std::int64_t ladung = 0;
    bool uebergelaufen = false;
    const auto addieren = [&uebergelaufen](std::int64_t& summe, std::int64_t faktor, std::int64_t anzahl) {
        std::int64_t produkt = 0;
        uebergelaufen = uebergelaufen || __builtin_mul_overflow(faktor, anzahl, &produkt) ||
                        __builtin_add_overflow(summe, produkt, &summe);
    };
    telementauswahl_liste auswahl;
    for (const tumsatzstoff& s : stoffe) {
        const tmolmasse m = molmasse_berechnen(tabelle, s.formel, auswahl);
        if (!m.fehler.empty()) return false;
        const std::int64_t faktor = s.produkt ? -std::int64_t{s.koeffizient} : std::int64_t{s.koeffizient};
        for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
            addieren(atome[auswahl.eintrag[static_cast<std::size_t>(i)].symbol], faktor,
                     auswahl.eintrag[static_cast<std::size_t>(i)].anzahl);
        addieren(ladung, faktor, m.ladung);
    }
    return !uebergelaufen && ladung == 0 &&
           std::all_of(atome.begin(), atome.end(), [](const auto& element) { return element.second == 0; });
}

std::vector<std::string> umsatz_zellen(const tumsatzzeile& z) {
    std::string hinweis;
    if (z.begrenzend)
        hinweis = text_begrenzend;
    else if (!z.produkt && !z.verbraucht.empty())
        hinweis =
            z.menge.empty() ? std::string(text_ueberschuss) + " (Bedarf)" : std::string(text_ueberschuss);
    return {z.formel,      z.koeffizient, z.molmasse,           z.menge,
            z.einheit,     z.mol,         z.mol_je_koeffizient, z.verbraucht,
            z.ueberschuss, z.theoretisch, std::move(hinweis)};
}

tumsatzergebnis umsatz_berechnen(const tumsatzeingabe& e) {
    tumsatzergebnis r;
    const ttrenner t = e.trenner;
    const std::size_t n = e.stoffe.size();
    std::vector<double> molmassen(n), mol(n, 0.0);
    std::vector<bool> gegeben(n, false);

    // The rows as given, and every given amount read.
    for (std::size_t i = 0; i < n; ++i) {
        const tumsatzstoff& s = e.stoffe[i];
        tumsatzzeile z;
        z.formel = s.formel;
        z.koeffizient = std::to_string(s.koeffizient);
        z.molmasse = beschnitten(s.molmasse);
        z.produkt = s.produkt;
        z.einheit = s.einheit >= 0 && static_cast<std::size_t>(s.einheit) < mengeneinheiten.size()
                        ? std::string(mengeneinheiten[static_cast<std::size_t>(s.einheit)])
                        : std::string();
        r.zeilen.push_back(std::move(z));
        molmassen[i] = zahl_lesen(s.molmasse);
    }
    const tgasbedingungen& b = e.bedingungen;
    if (b.temperatureinheit < 0 ||
        static_cast<std::size_t>(b.temperatureinheit) >= temperatureinheiten.size() || b.druckeinheit < 0 ||
        static_cast<std::size_t>(b.druckeinheit) >= druckeinheiten.size())
        r.fehler = "Unbekannte Einheit der Gasbedingungen.";
    for (std::size_t i = 0; i < n && r.fehler.empty(); ++i) {
        const tumsatzstoff& s = e.stoffe[i];
        if (r.zeilen[i].einheit.empty()) {
            r.fehler = "Unbekannte Einheit für " + zitiert(s.formel) + ".";
        } else if (s.koeffizient <= 0) {
            r.fehler = "Die Gleichung ist nicht ausgeglichen: " + zitiert(s.formel) +
                       " hat keinen positiven Koeffizienten.";
        } else if (beschnitten(s.menge).empty()) {
            continue;
        } else if (s.produkt) {
            r.fehler =
                zitiert(s.formel) + " ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben.";
        } else if (const auto wert = menge_pruefen(s.menge, s.formel, r.fehler)) {
            if (ohne_molmasse(molmassen[i])) {
                r.fehler = meldung_ohne_molmasse(s.formel);
                break;
            }
            gegeben[i] = true;
            r.zeilen[i].menge = menge_text(*wert, t);
            try {
                mol[i] = in_mol(*wert, s.einheit, molmassen[i], e.bedingungen);
            } catch (const rechenfehler& f) {
                r.fehler = "Mit diesen Angaben lässt sich nicht rechnen: " + std::string(f.what()) + ".";
            }
        }
    }
    if (!r.fehler.empty()) return r;
    if (std::none_of(gegeben.begin(), gegeben.end(), [](bool g) { return g; })) {
        r.fehler = meldung_keine_menge;
        return r;
    }

    // The extent of reaction: the smallest amount per coefficient among the given ones.
    double umsatz = 0;
    try {
        bool erster = true;
        for (std::size_t i = 0; i < n; ++i) {
            if (!gegeben[i]) continue;
            const double je = geteilt(mol[i], static_cast<double>(e.stoffe[i].koeffizient));
            r.zeilen[i].mol = menge_text(mol[i], t);
            r.zeilen[i].mol_je_koeffizient = menge_text(je, t);
            if (erster || je < umsatz) umsatz = je;
            erster = false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const tumsatzstoff& s = e.stoffe[i];
            tumsatzzeile& z = r.zeilen[i];
            const double noetig = endlich(umsatz * static_cast<double>(s.koeffizient));
            // A compound without a molar mass (the electron) has neither mass nor gas volume: its
            // figure is its amount in mol.
            const bool mit_einheit = !ohne_molmasse(molmassen[i]);
            if (!mit_einheit) z.mol = menge_text(noetig, t);
            const auto in_einheit = [&](double m) {
                return mit_einheit ? menge_text(aus_mol(m, s.einheit, molmassen[i], e.bedingungen), t)
                                   : std::string();
            };
            if (s.produkt) {
                z.theoretisch = in_einheit(noetig);
                z.theoretisch_mol = menge_text(noetig, t);
                continue;
            }
            z.verbraucht = in_einheit(noetig);
            if (!gegeben[i]) continue;
            const double je = geteilt(mol[i], static_cast<double>(s.koeffizient));
            z.begrenzend = je - umsatz <= gleichstand * umsatz;
            // What is left in the given unit: the given amount less the consumed one.
            const double rest = z.begrenzend ? 0.0 : endlich(mol[i] - noetig);
            z.ueberschuss = in_einheit(rest);
        }
    } catch (const rechenfehler& f) {
        r.fehler = "Mit diesen Angaben lässt sich nicht rechnen: " + std::string(f.what()) + ".";
        return r;
    }

    if (!e.ausbeute_stoff || beschnitten(e.ausbeute_menge).empty()) return r;
    const std::size_t p = *e.ausbeute_stoff;
    if (p >= n || !e.stoffe[p].produkt) {
        r.ausbeute_fehler = "Die Ausbeute lässt sich nur für ein Produkt angeben.";
        return r;
    }
    const tumsatzstoff& produkt = e.stoffe[p];
    const auto erhalten = menge_pruefen(e.ausbeute_menge, produkt.formel, r.ausbeute_fehler);
    if (!erhalten) return r;
    if (ohne_molmasse(molmassen[p])) {
        r.ausbeute_fehler = meldung_ohne_molmasse(produkt.formel);
        return r;
    }
    try {
        const double soll = endlich(umsatz * static_cast<double>(produkt.koeffizient));
        const double prozent =
            endlich(geteilt(in_mol(*erhalten, produkt.einheit, molmassen[p], e.bedingungen), soll) * 100.0);
        r.ausbeute = beschnitten(zahl_anzeigen(prozent, 2, t));
        if (prozent > 100.0 && r.ausbeute != beschnitten(zahl_anzeigen(100.0, 2, t)))
            r.ausbeute_hinweis = hinweis_ueber_100;
    } catch (const rechenfehler& f) {
        r.ausbeute_fehler = "Mit diesen Angaben lässt sich nicht rechnen: " + std::string(f.what()) + ".";
    }
    return r;
}

} // namespace molvena
