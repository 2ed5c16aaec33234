// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner: global options, data file, dispatch to the registered command; shared helpers.
#include "rechner/rechner.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>

#include "kern/datenorte.h"
#include "kern/fehler.h"

#ifndef MOLVENA_VERSION
// Only the --version output uses this name, so a build that does not define it still compiles and
// prints this text.
#define MOLVENA_VERSION "unbekannt"
#endif

namespace molvena::rechner {

namespace {
// A function-local static is built on first use, so it exists before any static tbefehlseintrag in
// another translation unit pushes into it; a namespace-scope vector could be constructed after
// those registrations.
std::vector<tbefehl>& tabelle_der_befehle() {
    static std::vector<tbefehl> liste;
    return liste;
}

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t zeichenzahl(std::string_view text) {
    // Counts every byte whose top two bits are not 10, i.e. ASCII and lead bytes: "Größe" is 7
    // bytes but 5 characters.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char z) { return (static_cast<unsigned char>(z) & 0xC0) != 0x80; }));
}
} // namespace

// Runs during static initialisation, so the table's order is the order in which these objects are
// constructed; aufruf_zeigen sorts for that reason.
tbefehlseintrag::tbefehlseintrag(tbefehl befehl) {
    tabelle_der_befehle().push_back(std::move(befehl));
}

const std::vector<tbefehl>& befehle() {
    return tabelle_der_befehle();
}

// Linear search; with duplicate names the first registered wins, and an unknown name gives
// nullptr.
const tbefehl* befehl_suchen(std::string_view name) {
    const auto& liste = befehle();
    auto b = std::find_if(liste.begin(), liste.end(), [&](const tbefehl& e) { return e.name == name; });
    return b == liste.end() ? nullptr : &*b;
}

void aufruf_zeigen(std::ostream& aus) {
    aus << "Aufruf: molvena-rechner [--json] [--daten PFAD] BEFEHL ARGUMENTE...\n"
           "Ohne Argumente liest ein Befehl eine Eingabe je Zeile von der Standardeingabe.\n\n"
           "Befehle:\n";
    // A copy, so sorting for the usage text leaves the registered order untouched.
    std::vector<tbefehl> sortiert = befehle();
    std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const tbefehl& b : sortiert) {
        aus << "  " << b.name << ' ' << b.aufruf << "\n      " << b.beschreibung << '\n';
        if (!b.beispiel.empty())
            aus << "      Beispiel: molvena-rechner " << b.name << ' ' << b.beispiel << '\n';
    }
    aus << "\nOptionen:\n"
           "  --json         ein JSON-Objekt je Eingabe, eine Zeile je Objekt\n"
           "  --daten PFAD   Elementdatei statt Data/elemente.dat neben dem Programm oder, beim\n"
           "                 installierten Programm, ~/.local/share/molvena/Data/elemente.dat\n"
           "  --version      Version zeigen\n"
           "  --hilfe        diese Hilfe zeigen\n\n"
           "Rückgabewerte: 0 alles fehlerfrei, 1 eine Eingabe war fehlerhaft, "
           "2 Aufruffehler oder Elementdatei nicht lesbar oder fehlerhaft.\n";
}

int rechner_ausfuehren(const std::vector<std::string>& eingabe, std::istream& ein, std::ostream& aus,
                       std::ostream& fehler) {
    bool json = false;
    std::filesystem::path daten;
    std::vector<std::string> argumente;
    // Options may stand anywhere, even after the command name; every other argument, the command
    // name included, is kept in order. --hilfe and --version return at once, so later arguments
    // are never looked at, and --daten takes the next argument even when it starts with "--".
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        const std::string& a = eingabe[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--daten") {
            if (i + 1 >= eingabe.size()) {
                fehler << "molvena-rechner: --daten braucht einen Pfad.\n";
                return ende_aufruf;
            }
            daten = eingabe[++i];
        } else if (a == "--hilfe" || a == "-h" || a == "--help") {
            aufruf_zeigen(aus);
            return ende_ok;
        } else if (a == "--version") {
            aus << "molvena-rechner " << MOLVENA_VERSION << '\n';
            return ende_ok;
        } else {
            argumente.push_back(a);
        }
    }
    // Only options and no command: the usage goes to the error stream with exit code 2, not to
    // `aus` as with --hilfe.
    if (argumente.empty()) {
        aufruf_zeigen(fehler);
        return ende_aufruf;
    }
    const tbefehl* befehl = befehl_suchen(argumente[0]);
    if (befehl == nullptr) {
        fehler << "molvena-rechner: unbekannter Befehl \"" << argumente[0] << "\".\n\n";
        aufruf_zeigen(fehler);
        return ende_aufruf;
    }

    // One object for the whole process, which elementdatei_fehler fills again on each successful
    // call.
    static telementtabelle tabelle;
    if (daten.empty())
        daten = lesedatei(datenorte_bestimmen(programmordner(), benutzerdatenordner_aus_umgebung()),
                          "elemente.dat");
    // A missing, short or implausible file is refused before any input is read; one that serves
    // is loaded by the same reading.
    if (const std::string grund = elementdatei_fehler(daten, &tabelle); !grund.empty()) {
        fehler << "molvena-rechner: Elementdatei " << daten.string() << ": " << grund << '\n';
        return ende_aufruf;
    }
    // The context holds references to the table and the streams; it is built only after the data
    // file passed its check.
    tkontext kontext{tabelle, json, ein, aus, fehler};
    // A tprogrammfehler from a command ends the run with exit code 1; `aus` is flushed first so
    // that what was already written comes before the message. Other exception types are not caught
    // here.
    try {
        int ergebnis = befehl->ausfuehren(kontext, {argumente.begin() + 1, argumente.end()});
        aus.flush();
        return ergebnis;
    } catch (const tprogrammfehler& f) {
        aus.flush();
        fehler << "molvena-rechner: " << f.what() << '\n';
        return ende_eingabefehler;
    }
}

// The call comes before "&& alle_gut" so that every input is still evaluated after one has failed;
// the other order would short-circuit and skip the rest.
int je_eingabe(tkontext& kontext, const std::vector<std::string>& argumente,
               const std::function<bool(const std::string&)>& zeile_auswerten) {
    bool alle_gut = true;
    if (!argumente.empty()) {
        for (const std::string& a : argumente)
            alle_gut = zeile_auswerten(a) && alle_gut;
    } else {
        je_zeile(kontext.ein, kontext.aus,
                 [&](const std::string& zeile) { alle_gut = zeile_auswerten(zeile) && alle_gut; });
    }
    return alle_gut ? ende_ok : ende_eingabefehler;
}

// With no further tab, find gives npos and substr takes the rest of the line: "a\t\tb" gives "a",
// "", "b" and "x\t" gives "x", "".
std::vector<std::string> tabfelder(const std::string& zeile) {
    std::vector<std::string> felder;
    for (std::size_t anfang = 0;;) {
        const std::size_t tab = zeile.find('\t', anfang);
        felder.push_back(zeile.substr(anfang, tab - anfang));
        if (tab == std::string::npos) return felder;
        anfang = tab + 1;
    }
}

void je_zeile(std::istream& ein, std::ostream& aus,
              const std::function<void(const std::string&)>& zeile_auswerten) {
    std::string zeile;
    for (;;) {
        // When nothing more is buffered, the next getline may wait for input, so the answers so
        // far are written out first.
        if (ein.rdbuf()->in_avail() <= 0) aus.flush();
        if (!std::getline(ein, zeile)) break;
        // Lines ending in CRLF would otherwise keep the "\r" in their last field.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeile_auswerten(zeile);
    }
}

std::size_t zellenbreite(std::string_view zelle) {
    return zeichenzahl(beschnitten(zelle));
}

void breiten_erweitern(std::vector<std::size_t>& breiten, const std::vector<std::string>& zeile) {
    // Widths only ever grow; a row with fewer cells leaves the widths of later columns as they
    // are.
    if (breiten.size() < zeile.size()) breiten.resize(zeile.size(), 0);
    for (std::size_t c = 0; c < zeile.size(); ++c)
        breiten[c] = std::max(breiten[c], zellenbreite(zeile[c]));
}

void zeile_schreiben(std::ostream& aus, const std::vector<std::string>& zeile,
                     const std::vector<std::size_t>& breiten, std::string_view ausrichtung,
                     std::string_view einzug) {
    std::string text(einzug);
    for (std::size_t c = 0; c < zeile.size(); ++c) {
        std::string_view zelle = beschnitten(zeile[c]);
        const std::size_t breite = c < breiten.size() ? breiten[c] : 0;
        // The max keeps the subtraction from wrapping when a cell is wider than its column, e.g.
        // with widths gathered from other rows; width 5 and cell "ab" give 3 blanks, width 2 and
        // cell "abc" give 0.
        const std::size_t fuellung = std::max(breite, zeichenzahl(zelle)) - zeichenzahl(zelle);
        if (c > 0) text += "  ";
        // Columns beyond the end of `ausrichtung` are right-aligned.
        bool links = c < ausrichtung.size() && ausrichtung[c] == 'l';
        if (links) {
            text += zelle;
            if (c + 1 < zeile.size()) text.append(fuellung, ' '); // no trailing blanks
        } else {
            text.append(fuellung, ' ');
            text += zelle;
        }
    }
    text += '\n';
    aus << text;
}

// Two passes: every row's widths are gathered before the first row is written, so all rows share
// them.
void tabelle_schreiben(std::ostream& aus, const std::vector<std::vector<std::string>>& zeilen,
                       std::string_view ausrichtung, std::string_view einzug) {
    std::vector<std::size_t> breiten;
    for (const auto& zeile : zeilen)
        breiten_erweitern(breiten, zeile);
    for (const auto& zeile : zeilen)
        zeile_schreiben(aus, zeile, breiten, ausrichtung, einzug);
}

} // namespace molvena::rechner
