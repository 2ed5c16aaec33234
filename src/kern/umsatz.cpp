// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/umsatz.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "kern/darstellung.h"
#include "kern/fehler.h"
#include "kern/formel.h"

namespace molvena {

namespace {

// Amounts whose ratios agree to this relative difference are one limiting amount: 2 mol H2 from
// grams and 1 mol O2 from grams differ in the last bits only.
constexpr double gleichstand = 1e-9;

// Puts the formula in double quotes for the German messages below.
std::string zitiert(std::string_view formel) {
    return "\"" + std::string(formel) + "\"";
}

// The amount typed for `formel`, or the message why it cannot be used.
std::optional<double> menge_pruefen(const tzahleingabe& menge, std::string_view formel, std::string& fehler) {
    // Checks in two steps and writes `fehler` only on failure: an unreadable or non-finite value
    // gets a message quoting the trimmed text as typed, and a readable one must be positive.
    const std::optional<double> wert = menge.zahl;
    if (!wert || !std::isfinite(*wert)) {
        fehler = "Die Menge " + zitiert(beschnitten(menge.text)) + " von " + zitiert(formel) +
                 " ist keine gültige Zahl.";
        return std::nullopt;
    }
    // Zero and negatives are refused, so "0" or "-2" give the message and nullopt.
    if (*wert <= 0) {
        fehler = "Die Menge von " + zitiert(formel) + " muss größer als null sein.";
        return std::nullopt;
    }
    return wert;
}

// True for a missing value and for 0, negatives and NaN, since !(x > 0) holds for each of them.
bool ohne_molmasse(const std::optional<double>& molmasse) {
    return !molmasse || !(*molmasse > 0);
}

std::string meldung_ohne_molmasse(std::string_view formel) {
    return zitiert(formel) +
           " hat keine molare Masse: Mengen dieser Verbindung lassen sich weder als Masse noch als "
           "Gasvolumen angeben; ihre Stoffmenge steht in der Spalte \"Stoffmenge in mol\".";
}

} // namespace

// Pairs table row i with side i, so both lists must be in the same order. The rows keep the
// struct's default unit and an empty amount.
std::optional<std::vector<tumsatzstoff>> umsatzstoffe_bilden(const tfaktorenuebersicht& tabellen,
                                                             const std::vector<tseite>& seiten) {
    const auto& zeilen = tabellen.verbindungen;
    if (zeilen.size() != seiten.size()) return std::nullopt;
    std::vector<tumsatzstoff> stoffe;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        tumsatzstoff s;
        s.formel = zeilen[i].formel;
        s.molmasse = zeilen[i].molmasse;
        // A row without a count gets coefficient 0, which umsatz_berechnen then refuses as not
        // positive.
        s.koeffizient = zeilen[i].anzahl.value_or(0);
        s.seite = seiten[i];
        stoffe.push_back(std::move(s));
    }
    return stoffe;
}

bool menge_angebbar(const tumsatzstoff& stoff) {
    return !stoff.produkt() && !ohne_molmasse(stoff.molmasse);
}

// Sums coefficient × count per element symbol and coefficient × charge, with products counted
// negative, and calls the equation balanced when every sum is 0. For 2 H2 + O2 -> 2 H2O: H gives
// 2·2 − 2·2 = 0 and O gives 1·2 − 2·1 = 0.
bool stoffe_ausgeglichen(const telementtabelle& tabelle, const std::vector<tumsatzstoff>& stoffe) {
    std::map<std::string, std::int64_t> atome;
    std::int64_t ladung = 0;
    bool uebergelaufen = false;
    // The overflow flag sticks once set; after that the builtins are not evaluated, and the result
    // is false whatever the sums hold.
    const auto addieren = [&uebergelaufen](std::int64_t& summe, std::int64_t faktor, std::int64_t anzahl) {
        std::int64_t produkt = 0;
        uebergelaufen = uebergelaufen || __builtin_mul_overflow(faktor, anzahl, &produkt) ||
                        __builtin_add_overflow(summe, produkt, &summe);
    };
    // The list given to molmasse_berechnen for each formula; its entries are read after each call.
    telementauswahl_liste auswahl;
    for (const tumsatzstoff& s : stoffe) {
        const tmolmasse m = molmasse_berechnen(tabelle, s.formel, auswahl);
        if (!m.fehler.empty()) return false;
        // Products subtract, so an element found on one side only leaves a non-zero sum.
        const std::int64_t faktor = s.produkt() ? -std::int64_t{s.koeffizient} : std::int64_t{s.koeffizient};
        for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
            addieren(atome[auswahl.eintrag[static_cast<std::size_t>(i)].symbol], faktor,
                     auswahl.eintrag[static_cast<std::size_t>(i)].anzahl);
        addieren(ladung, faktor, m.ladung);
    }
    return !uebergelaufen && ladung == 0 &&
           std::all_of(atome.begin(), atome.end(), [](const auto& element) { return element.second == 0; });
}

// A starting material without a consumed figure gets no note. This covers one without a molar
// mass, since its verbraucht stays nullopt. A consumed row with a given amount shows only the
// excess note; one without adds " (Bedarf)".
std::string umsatz_hinweis(const tumsatzzeile& z) {
    if (z.begrenzend) return std::string(text_begrenzend);
    if (z.produkt() || !z.verbraucht) return {};
    return z.menge ? std::string(text_ueberschuss) : std::string(text_ueberschuss) + " (Bedarf)";
}

// Every row is copied first and the amounts read, stopping at the first message. The extent is the
// smallest mol per coefficient among the given rows, and each row's need is extent × coefficient.
// The yield comes last; its errors go to ausbeute_fehler and leave the other figures in place.
tumsatzergebnis umsatz_berechnen(const tumsatzeingabe& e) {
    tumsatzergebnis r;
    const std::size_t n = e.stoffe.size();
    std::vector<double> mol(n, 0.0);
    std::vector<bool> gegeben(n, false);
    // Gas volumes are converted at the conditions, which are read where a gas volume needs them.
    const auto faktor_fuer = [&e](tmengeneinheit einheit) {
        return ist_gas(einheit) ? normalfaktor(e.bedingungen) : 1.0;
    };
    // Yields 0 without a molar mass; it is only used after ohne_molmasse has ruled that case out.
    const auto molmasse = [&e](std::size_t i) { return e.stoffe[i].molmasse.value_or(0.0); };

    // The rows as given, and every given amount read.
    for (std::size_t i = 0; i < n; ++i) {
        const tumsatzstoff& s = e.stoffe[i];
        tumsatzzeile z;
        z.formel = s.formel;
        z.koeffizient = s.koeffizient;
        z.molmasse = s.molmasse;
        z.seite = s.seite;
        z.einheit = s.einheit;
        r.zeilen.push_back(std::move(z));
    }
    // The loop ends at the first message. The coefficient is checked before the blank amount, so a
    // coefficient of 0 stops even a row with nothing typed.
    for (std::size_t i = 0; i < n && r.fehler.empty(); ++i) {
        const tumsatzstoff& s = e.stoffe[i];
        if (s.koeffizient <= 0) {
            r.fehler = "Die Gleichung ist nicht ausgeglichen: " + zitiert(s.formel) +
                       " hat keinen positiven Koeffizienten.";
        } else if (beschnitten(s.menge.text).empty()) {
            continue;
        } else if (s.produkt()) {
            r.fehler =
                zitiert(s.formel) + " ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben.";
        } else if (const auto wert = menge_pruefen(s.menge, s.formel, r.fehler)) {
            if (ohne_molmasse(s.molmasse)) {
                r.fehler = meldung_ohne_molmasse(s.formel);
                break;
            }
            gegeben[i] = true;
            r.zeilen[i].menge = *wert;
            // A trechenfehler from the conversion becomes the message. The row keeps its amount
            // and the result returns right after the loop.
            try {
                mol[i] = stoffmenge(*wert, s.einheit, molmasse(i), faktor_fuer(s.einheit));
            } catch (const trechenfehler& f) {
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
            // The coefficient is positive here, as the first loop refused anything else. For
            // example, 4 mol H2 with coefficient 2 gives 2, and 1.5 mol O2 with coefficient 1
            // gives 1.5, so the extent is 1.5.
            const double je = geteilt(mol[i], static_cast<double>(e.stoffe[i].koeffizient));
            r.zeilen[i].mol = mol[i];
            r.zeilen[i].mol_je_koeffizient = je;
            // The first given row sets the minimum; later rows can only lower it.
            if (erster || je < umsatz) umsatz = je;
            erster = false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const tumsatzstoff& s = e.stoffe[i];
            tumsatzzeile& z = r.zeilen[i];
            // Computed for every row, given or not. With the extent 1.5, H2 needs 3 mol and H2O
            // comes to 3 mol.
            const double noetig = endlich(umsatz * static_cast<double>(s.koeffizient));
            // A compound without a molar mass (the electron) has neither mass nor gas volume: its
            // figure is its amount in mol.
            const bool mit_einheit = !ohne_molmasse(s.molmasse);
            // Without a molar mass the mol column holds the need or theoretical amount. in_einheit
            // then returns nullopt, so the mass or volume columns stay empty.
            if (!mit_einheit) z.mol = noetig;
            const auto in_einheit = [&](double m) -> std::optional<double> {
                if (!mit_einheit) return std::nullopt;
                return menge_aus_stoffmenge(m, s.einheit, molmasse(i), faktor_fuer(s.einheit));
            };
            // Products get only theoretical figures; continue skips the consumption and excess
            // columns.
            if (s.produkt()) {
                z.theoretisch = in_einheit(noetig);
                z.theoretisch_mol = noetig;
                continue;
            }
            // A starting material without a given amount still gets its need here, which
            // umsatz_hinweis marks "(Bedarf)".
            z.verbraucht = in_einheit(noetig);
            if (!gegeben[i]) continue;
            const double je = geteilt(mol[i], static_cast<double>(s.koeffizient));
            // Relative tolerance: the row that set the minimum gives a difference of 0. H2 with 2
            // mol per coefficient against 1.5 gives 0.5 > 1.5e-9, so it is not limiting.
            z.begrenzend = je - umsatz <= gleichstand * umsatz;
            // What is left in the given unit: the given amount less the consumed one.
            const double rest = z.begrenzend ? 0.0 : endlich(mol[i] - noetig);
            z.ueberschuss = in_einheit(rest);
        }
    } catch (const trechenfehler& f) {
        r.fehler = "Mit diesen Angaben lässt sich nicht rechnen: " + std::string(f.what()) + ".";
        return r;
    }

    // The yield is only computed when a product is chosen and an amount is typed; otherwise the
    // result returns unchanged.
    if (!e.ausbeute_stoff || beschnitten(e.ausbeute_menge.text).empty()) return r;
    const std::size_t p = *e.ausbeute_stoff;
    // The index must lie inside stoffe and point at a product.
    if (p >= n || !e.stoffe[p].produkt()) {
        r.ausbeute_fehler = "Die Ausbeute lässt sich nur für ein Produkt angeben.";
        return r;
    }
    const tumsatzstoff& produkt = e.stoffe[p];
    const auto erhalten = menge_pruefen(e.ausbeute_menge, produkt.formel, r.ausbeute_fehler);
    if (!erhalten) return r;
    if (ohne_molmasse(produkt.molmasse)) {
        r.ausbeute_fehler = meldung_ohne_molmasse(produkt.formel);
        return r;
    }
    try {
        // Obtained mol over theoretical mol: for example, 2.7 mol against 3 mol gives 90 %. Any
        // trechenfehler here fills only ausbeute_fehler.
        const double soll = endlich(umsatz * static_cast<double>(produkt.koeffizient));
        const double ist = stoffmenge(*erhalten, produkt.einheit, molmasse(p), faktor_fuer(produkt.einheit));
        const double prozent = endlich(geteilt(ist, soll) * 100.0);
        r.ausbeute = prozent;
        // A percentage that the display rounds to 100 gets no note, even when it is slightly above
        // 100.
        r.ueber_100 = prozent > 100.0 && gezeigt(prozent, format_ausbeute) != 100.0;
    } catch (const trechenfehler& f) {
        r.ausbeute_fehler = "Mit diesen Angaben lässt sich nicht rechnen: " + std::string(f.what()) + ".";
    }
    return r;
}

} // namespace molvena
