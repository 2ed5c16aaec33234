// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner: the command table and what every command gets.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/darstellung.h"
#include "kern/elemente.h"
#include "rechner/json.h"

namespace molvena::rechner {

struct tkontext {
    const telementtabelle& tabelle;
    bool json = false;
    std::istream& ein;
    std::ostream& aus;
    std::ostream& fehler;
    tjsonzeile jsonzeile{}; // the writer of every --json line
};

// The separators of the text output: molar masses with a point, every other figure with a comma.
inline constexpr ttrennerwahl rechner_trenner{trenner_punkt, trenner_komma};

// Exit codes: 0 all read without error, 1 some input had an error, 2 usage or data-file error.
inline constexpr int ende_ok = 0;
inline constexpr int ende_eingabefehler = 1;
inline constexpr int ende_aufruf = 2;

struct tbefehl {
    std::string_view name;
    std::string_view aufruf;       // argument synopsis, e.g. "FORMEL..."
    std::string_view beschreibung; // one German line for the usage text
    std::string_view beispiel;     // one example call (the arguments after the command name)
    std::function<int(tkontext&, const std::vector<std::string>&)> ausfuehren;
};

// Registers a command; every befehl_*.cpp holds one static `tbefehlseintrag`.
struct tbefehlseintrag {
    explicit tbefehlseintrag(tbefehl befehl);
};

const std::vector<tbefehl>& befehle();
const tbefehl* befehl_suchen(std::string_view name);

// The usage text: options, every command with its synopsis, description and example.
void aufruf_zeigen(std::ostream& aus);

// The whole program without loading the data file: global options, then the command. `tabelle`
// is loaded from --daten or the default file when a command runs.
int rechner_ausfuehren(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
                       std::ostream& fehler);

// Runs `zeile_auswerten` for every argument, or for every line of standard input when there is
// none (a trailing "\r" is dropped). Returns ende_eingabefehler when any call returned false.
int je_eingabe(tkontext& kontext, const std::vector<std::string>& argumente,
               const std::function<bool(const std::string&)>& zeile_auswerten);

// Every line of `ein`, a trailing "\r" dropped. `aus` is flushed whenever `ein` has nothing more
// waiting, so that a line typed at a terminal gets its answer at once and a batch is written in blocks.
void je_zeile(std::istream& ein, std::ostream& aus,
              const std::function<void(const std::string&)>& zeile_auswerten);

// The fields of a batch line, separated by tabs (an empty line is one empty field).
std::vector<std::string> tabfelder(const std::string& zeile);

// Cells as aligned columns: each cell trimmed, column c left-aligned when ausrichtung[c] is 'l',
// right-aligned otherwise; widths counted in characters; two blanks between columns; every line
// starts with `einzug`.
void tabelle_schreiben(std::ostream& aus, const std::vector<std::vector<std::string>>& zeilen,
                       std::string_view ausrichtung, std::string_view einzug = "");

// The same table written row by row, for tables that are never held whole: the width of a column
// is the largest zellenbreite of its cells, gathered by the caller (breiten_erweitern for rows
// at hand); zeile_schreiben writes one row with the widths of the whole table.
std::size_t zellenbreite(std::string_view zelle); // characters without the blanks around
void breiten_erweitern(std::vector<std::size_t>& breiten, const std::vector<std::string>& zeile);
void zeile_schreiben(std::ostream& aus, const std::vector<std::string>& zeile,
                     const std::vector<std::size_t>& breiten, std::string_view ausrichtung,
                     std::string_view einzug = "");

} // namespace molvena::rechner
