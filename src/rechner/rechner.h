// molvena-rechner: the command table and what every command gets.
#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "kern/elemente.h"

namespace molvena::rechner {

struct tkontext {
    const telementtabelle& tabelle;
    bool json = false;
    std::istream& ein;
    std::ostream& aus;
    std::ostream& fehler;
};

// Exit codes: 0 all read without error, 1 some input had an error, 2 usage or data-file error.
inline constexpr int ende_ok = 0;
inline constexpr int ende_eingabefehler = 1;
inline constexpr int ende_aufruf = 2;

struct tbefehl {
    std::string_view name;
    std::string_view aufruf;       // argument synopsis, e.g. "FORMEL..."
    std::string_view beschreibung; // one German line for the usage text
    std::function<int(tkontext&, const std::vector<std::string>&)> ausfuehren;
};

// Registers a command; every befehl_*.cpp holds one static `befehl_eintrag`.
struct befehl_eintrag {
    explicit befehl_eintrag(tbefehl befehl);
};

const std::vector<tbefehl>& befehle();

// A JSON document as one line of text (invalid UTF-8 replaced), as every --json output writes it.
std::string json_zeile(const nlohmann::ordered_json& wert);

// One JSON value as text (strings escaped by the JSON library, invalid UTF-8 replaced).
std::string json_wert(std::string_view text);
std::string json_wert(double zahl);

// Runs `zeile_auswerten` for every argument, or for every line of standard input when there is
// none (a trailing "\r" is dropped). Returns ende_eingabefehler when any call returned false.
int je_eingabe(tkontext& kontext, const std::vector<std::string>& argumente,
               const std::function<bool(const std::string&)>& zeile_auswerten);

} // namespace molvena::rechner
