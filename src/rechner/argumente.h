// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the arguments of the calculator's commands: units, numbers, gas conditions, ratios.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/einheiten.h"
#include "rechner/json.h"

namespace molvena::rechner {

// A unit as typed: the selector's own text, or a short form without blanks, "Gas" or special
// signs ("L", "mL", "uL", "m3"; "C", "F", "R"; "mmHg", "mWS"). nullopt when unknown.
std::optional<tmengeneinheit> mengeneinheit_lesen(std::string_view text);
std::optional<ttemperatureinheit> temperatureinheit_lesen(std::string_view text);
std::optional<tdruckeinheit> druckeinheit_lesen(std::string_view text);

// What the unit arguments accept, for messages.
inline constexpr std::string_view mengeneinheiten_text = "g, mg, \u00b5g, kg, t, L, mL, \u00b5L, m\u00b3";
inline constexpr std::string_view temperatureinheiten_text = "K, C, F, R";
inline constexpr std::string_view druckeinheiten_text = "hPa, Pa, Torr, psi, bar, mbar, mmHg, mWS";

// The message of an argument that cannot be read: `name` is the argument's name in the synopsis.
std::string argumentfehler(std::string_view name, std::string_view wert, std::string_view erwartet);

// Whether the text is a number as the fields read it (comma or point, optional exponent).
bool ist_zahl(std::string_view text);

// Gas conditions as given: their values and the temperature and pressure as typed, which the text
// output repeats.
struct tbedingungsangabe {
    tgasbedingungen werte;
    std::string temperatur, druck;
};

// Gas conditions from T T-EINHEIT P P-EINHEIT ("benutzerdefiniert"); the message when one of them
// cannot be read.
std::optional<std::string> bedingungen_lesen(std::string_view temperatur, std::string_view temperatureinheit,
                                             std::string_view druck, std::string_view druckeinheit,
                                             tbedingungsangabe& bedingungen);

// The option "--bedingungen T T-EINHEIT P P-EINHEIT" at argumente[i]: reads its four values and moves
// i to the last of them; the message when they are missing or cannot be read.
std::optional<std::string> bedingungen_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                    tbedingungsangabe& bedingungen);

// Checks an amount argument MENGE and its unit EINHEIT; the message when one cannot be read.
std::optional<std::string> mengenangabe_pruefen(const std::string& menge, const std::string& einheit);

// A unit chosen for one compound: "--einheit VERBINDUNG=EINHEIT".
struct teinheitvorgabe {
    std::string verbindung;
    tmengeneinheit einheit = tmengeneinheit::gramm;
};

// Reads the value of --einheit at argumente[i + 1] (i moves to it); the message when it is missing
// or cannot be read.
std::optional<std::string> einheit_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                teinheitvorgabe& vorgabe);

// The options of the commands that compute amounts of an equation's compounds.
struct tmengenoptionen {
    std::vector<teinheitvorgabe> einheiten; // "--einheit VERBINDUNG=EINHEIT", in order
    tbedingungsangabe bedingungen;          // "--bedingungen T T-EINHEIT P P-EINHEIT"
};

// Reads the arguments of such a command: --einheit and --bedingungen into `optionen`, every other
// argument through `weiteres(i)`, which may move i to the last value it reads and returns the
// message of an argument it cannot read. The message of the first argument that cannot be read.
std::optional<std::string>
mengenargumente_lesen(const std::vector<std::string>& argumente, tmengenoptionen& optionen,
                      const std::function<std::optional<std::string>(std::size_t& i)>& weiteres);

// The conditions as output: "Normalbedingungen" or "298,15 K, 1013,25 hPa" as typed; in JSON null
// or an object of temperature and pressure (numbers) and their units.
std::string bedingungen_text(const tbedingungsangabe& bedingungen);
void bedingungen_schreiben(tjsonzeile& j, const tgasbedingungen& bedingungen);

// A ratio argument: a plain number, or "A:B" or "A/B" with two numbers (the two amounts), as typed.
struct tverhaeltnisargument {
    std::optional<std::string> zahl; // the plain number
    std::string menge1, menge2;      // A and B otherwise
};
std::optional<tverhaeltnisargument> verhaeltnis_lesen(std::string_view text);

} // namespace molvena::rechner
