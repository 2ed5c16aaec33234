// SPDX-License-Identifier: GPL-3.0-or-later
// Chemical equations: reading, balancing, checking and the correction offered to the user.
//
// A window uses it like this: e = gleichung_auswerten(tabelle, input line); write
// e.ausgangsgleichung back into the input line; fill the compound lists from e.verbindungen and
// the amount boxes and ratio field from verhaeltnis_gefunden/verhaeltnis_gesucht/verhaeltnistext; show
// e.meldungen in order. For a question, Yes (bei_ja == korrektur_uebernehmen) applies
// korrektur_uebernehmen(e) and takes its factor overview; otherwise e.faktorenuebersicht (or, with
// `abbruch_bei_nein`, the program-wide error handling). A non-empty `abbruch` goes to the program-wide error
// handling after the fields filled so far have been copied and the boxes in e.meldungen have been shown. When
// `stand` is vollstaendig the window shows "alle Faktoren" and recomputes the factor of the panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/elemente.h"
#include "kern/faktor.h"
#include "kern/zahlen.h"

namespace molvena {

// The messages of the evaluation. These are the program's own texts and are kept as they are,
// "gegenenfalls" included.
inline constexpr std::string_view meldung_zeichen_fehlt =
    "\"+\"- oder \"\u2192\"- bzw. \"=\"-Zeichen fehlt in der Gleichung oder steht am Ende der Gleichung.";
inline constexpr std::string_view meldung_korrektur_frage =
    "Bei der Überprüfung abweichende oder fehlende Koeffizienten gefunden.\n"
    "Berechnete Koeffizienten übernehmen?";
inline constexpr std::string_view meldung_keine_korrektur =
    "Fehler bei der Überprüfung der Gleichung\n- keine Korrektur durch das Programm möglich!\n"
    "Bitte überprüfen Sie Ihre Gleichung und ändern Sie gegenenfalls Ihre Eingabe.";

// The eight lines of the error-code legend.
inline constexpr std::string_view fehlercode_legende[] = {
    " Fehlercodes:",
    "",
    "       0  = keine Fehler gefunden",
    "      10  = abweichende oder fehlende Koeffizienten",
    "    100  = unterschiedliche Koeffizientenanzahl",
    "    200  = Fehler bei der Berechnung nach Gauß-Jordan",
    ">1000 = Eine der Summen ist nach der Berechnung ungleich ",
    "Null. ",
};

// The meaning of one code in one line ("" for codes without one).
std::string_view fehlercode_text(std::int32_t fehlercode);

enum class tmeldungstyp : std::uint8_t {
    fehler,      // error icon, OK
    frage,       // question icon, Yes and No
    frage_ok,    // question icon, OK only
    warnung,     // warning icon, OK
    information, // information icon, OK
};

// What an answer to a question makes the window do.
enum class tfolge : std::uint8_t {
    nichts,
    korrektur_uebernehmen, // call korrektur_uebernehmen and apply its result
};

struct tmeldung {
    tmeldungstyp art = tmeldungstyp::fehler;
    std::string text;
    tfolge bei_ja = tfolge::nichts; // questions only
    tfolge bei_nein = tfolge::nichts;
};

struct tverbindung {
    std::string formel;      // the compound without its leading coefficient
    std::string koeffizient; // digits as typed ("02" stays "02"), "1" when none
    std::string seite;       // "+" left of the first arrow, "-" right of it
    double molmasse = 0.0;
    std::string molmasse_text; // 4 decimals, decimal point, at least 10 characters
    std::int32_t ladung = 0;   // charge of an ion, 0 without one
    bool elektron = false;     // e^-: no atoms and no molar mass
};

// Name of the charge row after the element rows of the matrices.
inline constexpr std::string_view ladung_zeilenname = "Ladung";

enum class tauswertungsstand : std::uint8_t {
    abgelehnt,   // the sign check refused the text: only `ausgangsgleichung` and the message
    abgebrochen, // a calculation error ended the evaluation (`abbruch`); fields filled before it stay
    vollstaendig,
};

struct tgleichungsoptionen {
    ttrenner trenner_anzeige = 0; // separator of shown numbers (ratio field, factor table)
    char dezimaltrenner = ',';    // regional decimal separator of the computed coefficient texts
};

// Everything one evaluation produces. Matrices are [element row][compound column] of cell texts.
struct tgleichungsauswertung {
    tauswertungsstand stand = tauswertungsstand::abgelehnt;
    // Non-empty when a calculation error stopped the evaluation. The window hands it to the
    // program-wide error handling: both error codes become 200, nothing is shown, the event ends.
    std::string abbruch;

    // The cleaned text; the window writes it back into the input line (an ordinary change).
    std::string ausgangsgleichung;
    std::vector<tverbindung> verbindungen;
    std::vector<std::string> gleichungselemente;
    std::vector<std::vector<std::string>> matrix1;
    std::vector<std::string> summen1;
    std::vector<std::vector<std::string>> matrix2;
    std::vector<std::string> eingabe_koeffizienten;
    std::vector<std::string> berechnete_koeffizienten;
    std::vector<std::vector<std::string>> matrix3;
    std::vector<std::string> summen3;
    // nullopt when the balancing did not run: the previous corrected equation stays.
    std::optional<std::string> korrigierte_gleichung;
    std::int32_t fehlercode = 0; // main window and overview alike
    // The solver's path failed and the exact element balance gave the coefficients.
    bool exakt_ausgeglichen = false;

    // Factor panel after the compounds were read: the two amount boxes and the ratio field
    // (nullopt: not reached or left unchanged). The conversion panel's names follow the
    // first two compounds once `verhaeltnis_gesucht` is set.
    std::optional<std::string> verhaeltnis_gefunden;
    std::optional<std::string> verhaeltnis_gesucht;
    std::optional<std::string> verhaeltnistext;

    // Every message box, in the order the user sees them.
    std::vector<tmeldung> meldungen;

    // The factor overview for the coefficients as typed (the answer No, or no question). When
    // the user answers Yes, korrektur_uebernehmen gives the tables for the accepted ones.
    std::optional<tfaktorenuebersicht> faktorenuebersicht;
    // After the question: the calculation error that filling this overview raised (a typed
    // coefficient beyond 32 bits). Only the answer No meets it; it then goes to the program-wide
    // error handling as `abbruch` does. `stand` stays vollstaendig and the code the balancing's.
    std::string abbruch_bei_nein;
};

// Reads, balances and checks the equation text (the input line) and fills the factor overview.
// Never throws for any input: calculation errors end up in `abbruch`.
tgleichungsauswertung gleichung_auswerten(const telementtabelle& tabelle, std::string_view eingabe,
                                          const tgleichungsoptionen& optionen = {});

// The answer Yes to the question of the evaluation.
struct tkorrektur {
    std::vector<std::string> koeffizienten; // new `koeffizient` of every compound (the hidden list)
    std::string verhaeltnis_gefunden;       // coefficient of compound 0
    std::string verhaeltnis_gesucht;        // coefficient of compound 1
    tverhaeltnis verhaeltnis;               // the change handling of the first amount box
    std::string eingabezeile;               // the corrected equation for the input line
    tfaktorenuebersicht faktorenuebersicht; // the factor overview for the accepted coefficients
    std::string abbruch;                    // as in tgleichungsauswertung; later fields unset
};

tkorrektur korrektur_uebernehmen(const tgleichungsauswertung& auswertung,
                                 const tgleichungsoptionen& optionen = {});

// Pieces of the evaluation, usable alone.

// A real number in general format: at most 15 significant digits, whole numbers without decimals.
std::string zahl_allgemein(long double wert, char dezimaltrenner);

// Balancing of an equation already read: fills berechnete_koeffizienten, matrix3, summen3,
// korrigierte_gleichung, fehlercode and exakt_ausgeglichen. Raises rechenfehler on a 32-bit
// overflow of Matrix 3 or its sums that the exact balance cannot avoid.
void gleichung_ausgleichen(tgleichungsauswertung& auswertung, const tgleichungsoptionen& optionen);

// For every compound of an input line, in order, whether it stands right of the arrow (a product);
// nullopt when the sign check refuses the text.
std::optional<std::vector<bool>> produktseiten(std::string_view eingabe);

// The equation from the compound names and the given coefficient texts.
std::string gleichung_zusammensetzen(const std::vector<tverbindung>& verbindungen,
                                     const std::vector<std::string>& koeffizienten);

} // namespace molvena
