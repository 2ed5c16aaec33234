// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner mengen GLEICHUNG VERBINDUNG MENGE EINHEIT: the quantities of every compound of a
// balanced equation for one given amount.
#include <algorithm>
#include <ostream>

#include "kern/darstellung.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/mengen.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "rechner/argumente.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// The outcome of one calculation, filled step by step. An empty optional marks a step that was not
// reached: no balancing for a rejected line, or no table after a missing compound or a calculation
// error. `fehler` holds the reason shown to the user.
struct tergebnis {
    std::string eingabe;
    std::optional<tausgleich> ausgleich;
    std::string verbindung;
    std::optional<tmengeneinheit> einheit;
    std::optional<tmengenrechnung> zustand; // the table after the recalculation
    std::string fehler;
};

// Balances the equation, finds the chosen compound and every --einheit compound among the balanced
// compounds, fills the quantity table from the given amount, applies the per-compound units, and
// then calculates. Any failure leaves `zustand` empty.
void rechnen(tergebnis& r, const telementtabelle& tabelle, const std::string& gleichung, double menge,
             const tmengenoptionen& o) {
    r.ausgleich = ausgleichen(tabelle, gleichung);
    tausgleich& a = *r.ausgleich;
    // Without tables there are no compounds to look up. The balancing head alone reports the
    // problem.
    if (!a.tabellen) return;
    const std::vector<tfaktorverbindung>& verbindungen = a.tabellen->verbindungen;
    // Returns the index of a formula in the compound list, or -1 when it is absent, by comparing
    // against the normalized form.
    const auto position = [&](const std::string& formel) -> int {
        // A charge may be written in any notation (Fe^+3 finds Fe^3+).
        const std::string gesucht = formel_normalisieren(formel);
        for (std::size_t i = 0; i < verbindungen.size(); ++i)
            if (verbindungen[i].formel == gesucht) return static_cast<int>(i);
        return -1;
    };
    const auto fehlt = [&](const std::string& formel) {
        r.fehler = "Die Verbindung \"" + formel + "\" kommt in der Gleichung nicht vor.";
    };
    const int gefunden = position(r.verbindung);
    // fehlt returns void, so this records the error and leaves rechnen in one step.
    if (gefunden < 0) return fehlt(r.verbindung);
    for (const teinheitvorgabe& v : o.einheiten) {
        if (position(v.verbindung) < 0) return fehlt(v.verbindung);
        // The chosen compound's unit comes from EINHEIT, so an --einheit entry for that same
        // compound is refused rather than silently overriding it.
        if (position(v.verbindung) == gefunden) {
            r.fehler = "Die Einheit der gewählten Verbindung \"" + v.verbindung +
                       "\" steht in EINHEIT, nicht in --einheit.";
            return;
        }
    }
    try {
        tmengenrechnung z;
        mengentabelle_fuellen(z, *a.tabellen, gefunden, gefunden, *r.einheit, *r.einheit, menge);
        // The units from --einheit are set after filling and before calculating, so the
        // calculation already uses them. Each position here was checked to be non-negative above.
        for (const teinheitvorgabe& v : o.einheiten)
            z.zeilen[static_cast<std::size_t>(position(v.verbindung))].einheit = v.einheit;
        // The temperature and pressure values from the options are passed to the calculation with
        // the table.
        mengentabelle_berechnen(z, *a.tabellen, o.bedingungen.werte);
        r.zustand = std::move(z);
    } catch (const trechenfehler& f) {
        // As in the window, which is then not shown: no table.
        a.abbruch = f.what();
    }
}

// True when any row uses a gas unit. Only then does the text output print the conditions.
bool gasbeteiligt(const tmengenrechnung& z) {
    return std::any_of(z.zeilen.begin(), z.zeilen.end(),
                       [](const tmengenzeile& m) { return ist_gas(m.einheit); });
}

void als_text(std::ostream& aus, const tergebnis& r, const tmengenoptionen& o) {
    // Without a balancing result, only the raw input line is repeated as the head.
    if (r.ausgleich)
        kopf_schreiben(aus, *r.ausgleich);
    else
        aus << r.eingabe << '\n';
    if (!r.fehler.empty()) aus << "  Fehler: " << r.fehler << '\n';
    if (!r.zustand) return;
    const tmengenrechnung& z = *r.zustand;
    aus << "  gewählte Verbindung: " << z.gegebene_formel << '\n';
    // The given amount and unit are trimmed by beschnitten, and the gas marker is left out of the
    // unit.
    aus << "  Menge: " << beschnitten(zahl_oder_leer(z.gegebene_menge, format_menge, rechner_trenner.zahlen))
        << ' ' << beschnitten(z.gegebene_einheit ? einheit_ohne_gas(*z.gegebene_einheit) : std::string())
        << '\n';
    if (gasbeteiligt(z)) aus << "  Bedingungen: " << bedingungen_text(o.bedingungen) << '\n';
    const std::vector<std::string> kopf(mengentabelle_kopfzeile.begin(), mengentabelle_kopfzeile.end());
    std::vector<std::vector<std::string>> zeilen{kopf};
    for (const tmengenzeile& m : z.zeilen)
        zeilen.push_back(mengentabelle_zeile(m, rechner_trenner));
    aus << '\n';
    // The format "lrlrrl" sets the alignment of each of the six columns, with the header row
    // first.
    tabelle_schreiben(aus, zeilen, "lrlrrl", "  ");
}

void als_json(tjsonzeile& j, std::ostream& aus, const tergebnis& r, const tmengenoptionen& o) {
    j.objekt();
    if (r.ausgleich) {
        kopf_schreiben(j, r.eingabe, *r.ausgleich);
    } else {
        // When no balancing happened, placeholders keep the head keys of a balanced result: a null
        // equation, korrigiert false, an empty message list and a null abort.
        j.feld("eingabe", r.eingabe).feld_null("gleichung").feld("korrigiert", false).feld_null("fehlercode");
        j.schluessel("meldungen").liste().liste_ende().feld_null("abbruch");
    }
    if (r.verbindung.empty())
        j.feld_null("verbindung");
    else
        j.feld("verbindung", r.verbindung);
    // The amount is taken from the table, so it is null whenever no table was calculated.
    j.feld("menge", r.zustand ? r.zustand->gegebene_menge : std::nullopt);
    if (r.einheit)
        j.feld("einheit", einheitenname(*r.einheit));
    else
        j.feld_null("einheit");
    j.schluessel("bedingungen");
    bedingungen_schreiben(j, o.bedingungen.werte);
    j.schluessel("zeilen");
    if (r.zustand) {
        j.liste();
        for (const tmengenzeile& m : r.zustand->zeilen)
            j.objekt()
                .feld("formel", m.formel)
                .feld("molmasse", m.molmasse)
                .feld("faktor", m.faktor)
                .feld("menge", m.menge.getippt ? m.menge.getippt->zahl : m.menge.berechnet)
                .feld("einheit", einheitenname(m.einheit))
                .feld("ladung", formelladung(m.formel))
                .objekt_ende()
                .weiterreichen(aus);
        j.liste_ende();
    } else {
        j.null();
    }
    j.feld("fehler", r.fehler.empty() ? std::optional<std::string>() : r.fehler).objekt_ende();
}

// Reads the options and collects the positional arguments. With four positional arguments it runs
// one calculation. With none it reads one tab-separated calculation per input line.
int mengen(tkontext& k, const std::vector<std::string>& argumente) {
    const auto aufruffehler = [&](const std::string& text) {
        k.fehler << "molvena-rechner mengen: " << text << '\n';
        return ende_aufruf;
    };
    tmengenoptionen o;
    std::vector<std::string> positionen;
    // Collects every argument the option reader does not handle as a positional one, and reports
    // no error for it.
    const auto position = [&](std::size_t& i) -> std::optional<std::string> {
        positionen.push_back(argumente[i]);
        return std::nullopt;
    };
    if (auto f = mengenargumente_lesen(argumente, o, position)) return aufruffehler(*f);

    bool erste = true;
    const auto ausgeben = [&](const tergebnis& r) {
        if (k.json) {
            als_json(k.jsonzeile, k.aus, r, o);
            k.jsonzeile.schreiben(k.aus);
        } else {
            if (!erste) k.aus << '\n';
            als_text(k.aus, r, o);
        }
        erste = false;
        // A result is good only with no error, a successful balancing, and a calculated table.
        return r.fehler.empty() && r.ausgleich && r.ausgleich->gelungen() && r.zustand;
    };
    const auto auswerten = [&](const std::string& eingabe, const std::vector<std::string>& felder) {
        tergebnis r;
        r.eingabe = eingabe;
        r.verbindung = felder[1];
        r.einheit = mengeneinheit_lesen(felder[3]);
        rechnen(r, k.tabelle, felder[0], zahl_lesen(felder[2]), o);
        return ausgeben(r);
    };

    if (!positionen.empty()) {
        // Any positional arguments at all must be exactly four. Otherwise the call is refused
        // before any calculation.
        if (positionen.size() != 4)
            return aufruffehler("GLEICHUNG VERBINDUNG MENGE EINHEIT [--einheit VERBINDUNG=EINHEIT]... "
                                "[--bedingungen T T-EINHEIT P P-EINHEIT] angeben.");
        if (auto f = mengenangabe_pruefen(positionen[2], positionen[3])) return aufruffehler(*f);
        // positionen[0] serves as the echoed input, and all four positional arguments serve as the
        // fields.
        return auswerten(positionen[0], positionen) ? ende_ok : ende_eingabefehler;
    }
    // One calculation per line: GLEICHUNG, VERBINDUNG, MENGE and EINHEIT separated by tabs.
    bool alle_gut = true;
    je_zeile(k.ein, k.aus, [&](const std::string& zeile) {
        const std::vector<std::string> felder = tabfelder(zeile);
        std::optional<std::string> f;
        // A line with the wrong number of fields, or with a bad amount or unit, is still output as
        // a result carrying its error. The whole run then fails, but the following lines are still
        // processed.
        if (felder.size() != 4)
            f = "Die Zeile braucht GLEICHUNG, VERBINDUNG, MENGE und EINHEIT, durch Tabulatoren getrennt.";
        else
            f = mengenangabe_pruefen(felder[2], felder[3]);
        if (f) {
            tergebnis r;
            r.eingabe = zeile;
            r.fehler = *f;
            // The compound is echoed only when the line had all four fields.
            if (felder.size() == 4) r.verbindung = felder[1];
            ausgeben(r);
            alle_gut = false;
            return;
        }
        // auswerten runs before the && so that lines after a failed one are still evaluated.
        alle_gut = auswerten(felder[0], felder) && alle_gut;
    });
    return alle_gut ? ende_ok : ende_eingabefehler;
}

tbefehlseintrag eintrag{
    {"mengen",
     "GLEICHUNG VERBINDUNG MENGE EINHEIT [--einheit VERBINDUNG=EINHEIT]... "
     "[--bedingungen T T-EINHEIT P P-EINHEIT]",
     "Mengen aller Verbindungen einer Gleichung zu einer gegebenen Menge einer Verbindung "
     "(Massen oder Gasvolumina); ohne Argumente eine Rechnung je Zeile, die vier Angaben durch "
     "Tabulatoren getrennt",
     "\"2 H2 + O2 -> 2 H2O\" H2 4,0318 g --einheit O2=L", mengen}};

} // namespace
} // namespace molvena::rechner
