// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner umsatz GLEICHUNG VERBINDUNG MENGE EINHEIT...: the limiting reactant, what is
// consumed and left over, the theoretical amounts of the products and the yield.
#include <algorithm>
#include <ostream>
#include <sstream>

#include "kern/darstellung.h"
#include "kern/fehler.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "kern/umsatz.h"
#include "kern/zahlen.h"
#include "rechner/argumente.h"
#include "rechner/ausgleich.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// Runs one reaction calculation: an equation is balanced, its compounds are turned into the input
// for umsatz_berechnen, and the result is printed as a text table or one JSON object. rechnen
// fills a tergebnis step by step and stops at the first error, so later fields stay empty. The
// options in `o` are parsed once and apply to every calculation. Given on the command line, the
// equation and its triples make one calculation; with no positional arguments, each tab-separated
// input line is its own calculation. ausgeben prints each result and reports whether it was free
// of errors.
inline constexpr std::string_view meldung_nicht_ausgeglichen =
    "Die Gleichung lässt sich nicht ausgleichen: Umsatz und Ausbeute lassen sich nicht berechnen.";

// A compound with an amount and its unit, as typed.
struct tangabe {
    std::string verbindung;
    std::string menge;
    tmengeneinheit einheit = tmengeneinheit::gramm;
};

// What applies to every input: the units of the rows without an amount, the gas conditions and the
// yield.
struct toptionen : tmengenoptionen {
    // Set only by --ausbeute: the compound and the amount actually obtained. Its unit also becomes
    // that compound's unit in the calculation.
    std::optional<tangabe> ausbeute;
};

// One calculation's state. ausgleich is empty only when rechnen was never called (a malformed
// input line). umsatz is empty when rechnen stopped before calculating.
struct tergebnis {
    std::string eingabe;
    std::optional<tausgleich> ausgleich;
    std::optional<tumsatzergebnis> umsatz;
    std::string fehler;
    bool aufruffehler = false; // an amount for a product: a usage error on the command line
};

// Only when some row uses a gas unit does the text output print the gas conditions.
bool gasbeteiligt(const tumsatzergebnis& u) {
    return std::any_of(u.zeilen.begin(), u.zeilen.end(),
                       [](const tumsatzzeile& z) { return ist_gas(z.einheit); });
}

void rechnen(tergebnis& r, const telementtabelle& tabelle, const std::string& gleichung,
             const std::vector<tangabe>& angaben, const toptionen& o) {
    // The balance is stored before it is checked, so the output can still show the equation header
    // when balancing fails.
    r.ausgleich = ausgleichen(tabelle, gleichung);
    const tausgleich& a = *r.ausgleich;
    // Both a successful balance and its tables are needed; if either is missing, the same message
    // is given as for an equation that cannot be balanced.
    if (!a.gelungen() || !a.tabellen) {
        r.fehler = meldung_nicht_ausgeglichen;
        return;
    }
    // The sides are collected in the order of the evaluation's compounds and passed with the
    // tables to umsatzstoffe_bilden.
    std::vector<tseite> seiten;
    for (const tverbindung& v : a.auswertung.verbindungen)
        seiten.push_back(v.seite);
    tumsatzeingabe e;
    // A calculation error while building the substances becomes this result's message instead of
    // leaving rechnen as an exception.
    try {
        auto stoffe = umsatzstoffe_bilden(*a.tabellen, seiten);
        if (!stoffe) {
            r.fehler = meldung_nicht_ausgeglichen;
            return;
        }
        e.stoffe = std::move(*stoffe);
    } catch (const trechenfehler& f) {
        r.fehler = f.what();
        return;
    }
    // A compound as typed (Cu^+2, Cu²⁺) is found under its formula in the equation (Cu^2+).
    const auto position = [&](const std::string& formel) -> std::optional<std::size_t> {
        const std::string gesucht = formel_normalisieren(formel);
        for (std::size_t i = 0; i < e.stoffe.size(); ++i)
            if (e.stoffe[i].formel == gesucht) return i;
        return std::nullopt;
    };
    // Sets the message and returns void, so a caller can write `return fehlt(...)` to end rechnen
    // in one statement.
    const auto fehlt = [&](const std::string& formel) {
        r.fehler = "Die Verbindung \"" + formel + "\" kommt in der Gleichung nicht vor.";
    };
    // Unit presets are applied first, so a triple or --ausbeute that names the same compound later
    // overrides them.
    for (const teinheitvorgabe& v : o.einheiten) {
        const auto i = position(v.verbindung);
        if (!i) return fehlt(v.verbindung);
        e.stoffe[*i].einheit = v.einheit;
    }
    for (const tangabe& g : angaben) {
        const auto i = position(g.verbindung);
        if (!i) return fehlt(g.verbindung);
        // Amounts are accepted only for reactants. On the command line this becomes a usage error
        // on stderr; in line mode it is an ordinary error in that line's result.
        if (e.stoffe[*i].produkt()) {
            r.fehler = "\"" + g.verbindung +
                       "\" ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben; die Ausbeute "
                       "steht in --ausbeute.";
            r.aufruffehler = true;
            return;
        }
        // If a compound is named in two triples, the second amount and unit overwrite the first.
        e.stoffe[*i].menge = zahleingabe(g.menge);
        e.stoffe[*i].einheit = g.einheit;
    }
    if (o.ausbeute) {
        const auto i = position(o.ausbeute->verbindung);
        if (!i) return fehlt(o.ausbeute->verbindung);
        // The yield compound is referred to by its index in e.stoffe. Its given unit replaces any
        // earlier unit for that compound.
        e.ausbeute_stoff = *i;
        e.ausbeute_menge = zahleingabe(o.ausbeute->menge);
        e.stoffe[*i].einheit = o.ausbeute->einheit;
    }
    e.bedingungen = o.bedingungen.werte;
    // If both messages are present, the general calculation error wins over the yield error; only
    // one is kept.
    r.umsatz = umsatz_berechnen(e);
    if (!r.umsatz->fehler.empty())
        r.fehler = r.umsatz->fehler;
    else if (!r.umsatz->ausbeute_fehler.empty())
        r.fehler = r.umsatz->ausbeute_fehler;
}

// Prints the header, or the raw input when there is no balance, then any error. The table and
// yield follow only when the calculation succeeded, so an error message and a table can appear
// together.
void als_text(std::ostream& aus, const tergebnis& r, const toptionen& o) {
    if (r.ausgleich)
        kopf_schreiben(aus, *r.ausgleich);
    else
        aus << r.eingabe << '\n';
    if (!r.fehler.empty()) aus << "  Fehler: " << r.fehler << '\n';
    if (!r.umsatz || !r.umsatz->gelungen()) return;
    const tumsatzergebnis& u = *r.umsatz;
    if (gasbeteiligt(u)) aus << "  Bedingungen: " << bedingungen_text(o.bedingungen) << '\n';
    // The header row is copied into strings so that it has the same cell type as the data rows.
    const std::vector<std::string> kopf(umsatztabelle_kopfzeile.begin(), umsatztabelle_kopfzeile.end());
    std::vector<std::vector<std::string>> zeilen{kopf};
    for (const tumsatzzeile& z : u.zeilen)
        zeilen.push_back(umsatz_zellen(z, rechner_trenner));
    aus << '\n';
    // Rows whose last cells are empty end without blanks.
    std::ostringstream tabelle;
    tabelle_schreiben(tabelle, zeilen, "lrrrlrrrrrl", "  ");
    // Each line is cut after its last non-blank character. For an all-blank line, find_last_not_of
    // gives npos, and npos + 1 wraps to 0, leaving an empty line.
    std::istringstream gelesen(tabelle.str());
    for (std::string zeile; std::getline(gelesen, zeile);)
        aus << zeile.substr(0, zeile.find_last_not_of(' ') + 1) << '\n';
    if (u.ausbeute) {
        aus << "\n  Ausbeute: " << ausbeute_text(*u.ausbeute, rechner_trenner.zahlen) << " %\n";
        if (u.ueber_100) aus << "  Hinweis: " << hinweis_ueber_100 << '\n';
    }
}

// Writes an object with the same keys whether or not a balance exists. Without one, the header
// fields become null, false or an empty list, so readers always see the same shape.
void als_json(tjsonzeile& j, const tergebnis& r, const toptionen& o) {
    j.objekt();
    if (r.ausgleich) {
        kopf_schreiben(j, r.eingabe, *r.ausgleich);
    } else {
        j.feld("eingabe", r.eingabe).feld_null("gleichung").feld("korrigiert", false).feld_null("fehlercode");
        j.schluessel("meldungen").liste().liste_ende().feld_null("abbruch");
    }
    j.schluessel("bedingungen");
    bedingungen_schreiben(j, o.bedingungen.werte);
    // zeilen, ausbeute and hinweis are filled only after a successful calculation; otherwise they
    // are null and fehler carries the message.
    const bool gelungen = r.umsatz && r.umsatz->gelungen();
    j.schluessel("zeilen");
    if (gelungen) {
        j.liste();
        // The figures as the table shows them (5 decimals).
        const auto zahl = [](const std::optional<double>& wert) {
            return wert ? gezeigt(*wert, format_menge) : std::nullopt;
        };
        for (const tumsatzzeile& z : r.umsatz->zeilen) {
            j.objekt()
                .feld("formel", z.formel)
                .feld("koeffizient", z.koeffizient)
                .feld("molmasse", z.molmasse)
                .feld("seite", z.produkt() ? "Produkt" : "Ausgangsstoff")
                .feld("einheit", einheitenname(z.einheit))
                .feld("menge", zahl(z.menge))
                .feld("mol", zahl(z.mol))
                .feld("mol_je_koeffizient", zahl(z.mol_je_koeffizient))
                .feld("begrenzend", z.begrenzend)
                .feld("verbraucht", zahl(z.verbraucht))
                .feld("ueberschuss", zahl(z.ueberschuss))
                .feld("theoretisch", zahl(z.theoretisch))
                .feld("theoretisch_mol", zahl(z.theoretisch_mol))
                .feld("ladung", formelladung(z.formel))
                .objekt_ende();
        }
        j.liste_ende();
    } else {
        j.null();
    }
    if (gelungen && r.umsatz->ausbeute)
        j.feld("ausbeute", gezeigt(*r.umsatz->ausbeute, format_ausbeute));
    else
        j.feld_null("ausbeute");
    const bool hinweis = gelungen && r.umsatz->ueber_100;
    j.feld("hinweis", hinweis ? std::optional<std::string>(hinweis_ueber_100) : std::nullopt);
    j.feld("fehler", r.fehler.empty() ? std::optional<std::string>() : r.fehler).objekt_ende();
}

// Reads VERBINDUNG MENGE EINHEIT triples; the message when one cannot be read.
std::optional<std::string> angaben_lesen(const std::vector<std::string>& felder, std::size_t ab,
                                         std::vector<tangabe>& angaben) {
    // Reads triples starting at index ab, only while a whole triple remains. For example, 7 fields
    // read from index 1 give triples at 1 and 4. Leftover fields would be skipped, so callers
    // check the count first.
    for (std::size_t i = ab; i + 2 < felder.size(); i += 3) {
        if (auto f = mengenangabe_pruefen(felder[i + 1], felder[i + 2])) return f;
        // The unit is read only after mengenangabe_pruefen has accepted the amount and unit, and
        // its result is used without a further check.
        angaben.push_back({felder[i], felder[i + 1], *mengeneinheit_lesen(felder[i + 2])});
    }
    return std::nullopt;
}

constexpr std::string_view aufruf_text =
    "GLEICHUNG VERBINDUNG MENGE EINHEIT [VERBINDUNG MENGE EINHEIT]... [--einheit VERBINDUNG=EINHEIT]... "
    "[--ausbeute VERBINDUNG MENGE EINHEIT] [--bedingungen T T-EINHEIT P P-EINHEIT]";

// Returns ende_aufruf for usage errors, ende_eingabefehler when any printed result carries an
// error, and ende_ok otherwise.
int umsatz(tkontext& k, const std::vector<std::string>& argumente) {
    const auto aufruffehler = [&](const std::string& text) {
        k.fehler << "molvena-rechner umsatz: " << text << '\n';
        return ende_aufruf;
    };
    toptionen o;
    std::vector<std::string> positionen;
    // Used by mengenargumente_lesen for arguments it does not take itself. --ausbeute consumes the
    // next three arguments; anything else is kept as a positional argument. i is left on the last
    // consumed argument.
    const auto ausbeute_oder_position = [&](std::size_t& i) -> std::optional<std::string> {
        if (argumente[i] != "--ausbeute") {
            positionen.push_back(argumente[i]);
            return std::nullopt;
        }
        // Example: --ausbeute at index 5 of 8 arguments gives 5 + 3 = 8, which is not below 8, so
        // only two values follow.
        if (i + 3 >= argumente.size()) return "--ausbeute braucht VERBINDUNG MENGE EINHEIT.";
        std::vector<tangabe> ausbeute;
        // The triple goes through angaben_lesen, so it gets the same checks as a positional
        // amount.
        if (auto f = angaben_lesen({argumente[i + 1], argumente[i + 2], argumente[i + 3]}, 0, ausbeute))
            return "--ausbeute: " + *f;
        o.ausbeute = ausbeute.front();
        i += 3;
        return std::nullopt;
    };
    if (auto f = mengenargumente_lesen(argumente, o, ausbeute_oder_position)) return aufruffehler(*f);

    bool erste = true;
    // In text mode, results are separated by a blank line; erste suppresses it before the first
    // result.
    const auto ausgeben = [&](const tergebnis& r) {
        if (k.json) {
            als_json(k.jsonzeile, r, o);
            k.jsonzeile.schreiben(k.aus);
        } else {
            if (!erste) k.aus << '\n';
            als_text(k.aus, r, o);
        }
        erste = false;
        return r.fehler.empty();
    };

    if (!positionen.empty()) {
        // The count must be 1 + 3n with n at least 1: 4, 7 and 10 pass, while 5 or 6 fail.
        if (positionen.size() < 4 || (positionen.size() - 1) % 3 != 0)
            return aufruffehler(std::string(aufruf_text) + " angeben.");
        std::vector<tangabe> angaben;
        if (auto f = angaben_lesen(positionen, 1, angaben)) return aufruffehler(*f);
        tergebnis r;
        r.eingabe = positionen[0];
        rechnen(r, k.tabelle, positionen[0], angaben, o);
        // A usage error from rechnen is reported on stderr, and no result is printed.
        if (r.aufruffehler) return aufruffehler(r.fehler);
        return ausgeben(r) ? ende_ok : ende_eingabefehler;
    }
    // One calculation per line: GLEICHUNG, then VERBINDUNG, MENGE and EINHEIT for every given
    // amount, separated by tabs.
    bool alle_gut = true;
    je_zeile(k.ein, k.aus, [&](const std::string& zeile) {
        const std::vector<std::string> felder = tabfelder(zeile);
        tergebnis r;
        r.eingabe = zeile;
        std::vector<tangabe> angaben;
        if (felder.size() < 4 || (felder.size() - 1) % 3 != 0)
            r.fehler = "Die Zeile braucht GLEICHUNG und je Ausgangsstoff VERBINDUNG, MENGE und EINHEIT, "
                       "durch Tabulatoren getrennt.";
        else if (auto f = angaben_lesen(felder, 1, angaben))
            r.fehler = *f;
        else
            rechnen(r, k.tabelle, felder[0], angaben, o);
        // ausgeben is evaluated first, so every line is printed even after an earlier line failed.
        alle_gut = ausgeben(r) && alle_gut;
    });
    return alle_gut ? ende_ok : ende_eingabefehler;
}

tbefehlseintrag eintrag{
    {"umsatz", aufruf_text,
     "Begrenzender Ausgangsstoff, Verbrauch, Überschuss, theoretische Mengen der Produkte und die Ausbeute "
     "zu gegebenen Mengen der Ausgangsstoffe; ohne Argumente eine Rechnung je Zeile, die Angaben durch "
     "Tabulatoren getrennt",
     "\"2 H2 + O2 -> 2 H2O\" H2 4 g O2 40 g --ausbeute H2O 30 g", umsatz}};

} // namespace
} // namespace molvena::rechner
