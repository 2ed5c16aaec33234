// SPDX-License-Identifier: GPL-3.0-or-later
// What the equation commands share: an equation evaluated with its correction accepted, and the
// messages in text and JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kern/gleichung.h"
#include "rechner/json.h"

namespace molvena::rechner {

std::string_view art_name(tmeldungstyp art);
std::string_view folge_name(tfolge folge);
std::string_view stand_name(tauswertungsstand stand);
std::string_view seite_name(tseite seite);

// Lines of the text output: "  Meldung: " with each message on one line (its line breaks become
// blanks), and "  Fehlercode: " with the code and its text (without the line break).
void meldungszeilen_anfuegen(std::string& text, const std::vector<tmeldung>& meldungen);
void fehlercode_anfuegen(std::string& text, std::int32_t code);

// The messages as a JSON list of {"art", "text"} (questions with "bei_ja" and "bei_nein").
void meldungen_schreiben(tjsonzeile& j, const std::vector<tmeldung>& meldungen);

// An equation as the main window leaves it when the user answers Yes to the correction question.
struct tausgleich {
    tgleichungsauswertung auswertung;
    std::string gleichung; // the input line afterwards: the corrected equation when accepted
    bool korrigiert = false;
    std::optional<tfaktorenuebersicht> tabellen; // the factor overview; nullopt when not reached
    std::string abbruch;                         // of the evaluation or of the correction
    std::vector<tmeldung> meldungen;             // every message but the answered question
    // Read, balanced and checked without error: code 0 or 10, no error message, no calculation error.
    bool gelungen() const;
};

tausgleich ausgleichen(const telementtabelle& tabelle, std::string_view eingabe);

// The lines every equation command starts its text output with: the equation, its messages, a
// calculation error, and the error code unless the equation was refused.
void kopf_schreiben(std::ostream& aus, const tausgleich& a);

// The members "eingabe", "gleichung", "korrigiert", "fehlercode" (null when refused), "meldungen"
// and "abbruch".
void kopf_schreiben(tjsonzeile& j, std::string_view eingabe, const tausgleich& a);

// The members "verbindungen" (formula, molar mass and coefficient as the compounds table shows
// them, and the charge) and "faktoren" (every factor as its cell shows it, row by row from the found
// compound, null for an empty cell) of a factor overview; long tables leave as they are written.
tjsonzeile& faktorenuebersicht_schreiben(tjsonzeile& j, std::ostream& aus, const tfaktorenuebersicht& u);

} // namespace molvena::rechner
