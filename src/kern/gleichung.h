// SPDX-License-Identifier: GPL-3.0-or-later
// Chemical equations: reading, balancing, checking and the correction offered to the user.
//
// A window uses it like this: e = gleichung_auswerten(tabelle, input line); write
// e.ausgangsgleichung back into the input line; take the compounds from e.verbindungen and the
// ratio terms from verhaeltnis_gefunden/verhaeltnis_gesucht/verhaeltnis; show e.meldungen in order.
// For a question, Yes (bei_ja == korrektur_uebernehmen) applies korrektur_uebernehmen(e) and takes
// its factor overview; otherwise e.faktorenuebersicht (or, with `abbruch_bei_nein`, the
// program-wide error handling). A non-empty `abbruch` goes to the program-wide error handling after
// the results so far have been taken and the boxes in e.meldungen have been shown. When `stand` is
// vollstaendig the window shows "alle Faktoren" and recomputes the factor of the panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/elemente.h"
#include "kern/faktor.h"
#include "kern/matrix.h"
#include "kern/verbindung.h"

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

// The outcome of checking an equation, and the error code that the windows, the printout and the
// calculator show for it (made in one place, fehlercode()).
enum class tpruefergebnis : std::uint8_t {
    fehlerfrei,         // 0: balanced as typed
    abweichend,         // 10: balanced, but a coefficient differs from the typed one or is missing
    berechnungsfehler,  // 200: no whole coefficients, or an error ended the evaluation
    summe_ungleich_null // 1000 + row: a row of Matrix 3 does not sum to zero
};

struct tpruefung {
    tpruefergebnis ergebnis = tpruefergebnis::fehlerfrei;
    std::int32_t zeile = 0; // the last row whose sum is not zero (summe_ungleich_null)

    bool operator==(const tpruefung&) const = default;
};

// 0, 10, 200 or 1000 + row. (100, "unterschiedliche Koeffizientenanzahl", never arises: the
// balancing always gives one coefficient per compound.)
std::int32_t fehlercode(const tpruefung& pruefung);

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

// Name of the charge row after the element rows of the matrices.
inline constexpr std::string_view ladung_zeilenname = "Ladung";

enum class tauswertungsstand : std::uint8_t {
    abgelehnt,   // the sign check refused the text: only `ausgangsgleichung` and the message
    abgebrochen, // a calculation error ended the evaluation (`abbruch`); fields filled before it stay
    vollstaendig,
};

// Everything one evaluation produces.
struct tgleichungsauswertung {
    tauswertungsstand stand = tauswertungsstand::abgelehnt;
    // Non-empty when a calculation error stopped the evaluation. The window hands it to the
    // program-wide error handling: the error code becomes 200, nothing is shown, the event ends.
    std::string abbruch;

    // The cleaned text; the window writes it back into the input line (an ordinary change).
    std::string ausgangsgleichung;
    std::vector<tverbindung> verbindungen;
    // The element symbols (then "Ladung" when a compound carries a charge): the rows of the matrices.
    std::vector<std::string> gleichungselemente;
    // Atoms of each element (rows) in each compound (columns), negative on the right side.
    tganzzahlmatrix matrix1;
    std::vector<std::int32_t> summen1;
    // Matrix 1 with the last column negated: the system of the balancing.
    tganzzahlmatrix matrix2;
    // One per compound once the balancing ran (empty before); nullopt where the solver gave none.
    std::vector<std::optional<std::int32_t>> berechnete_koeffizienten;
    // Matrix 1 times the computed coefficients, and its row sums.
    tganzzahlmatrix matrix3;
    std::vector<std::int32_t> summen3;
    // nullopt when the balancing did not get this far: the previous corrected equation stays.
    std::optional<std::string> korrigierte_gleichung;
    tpruefung pruefung;
    // The solver's path failed and the exact element balance gave the coefficients.
    bool exakt_ausgeglichen = false;

    // The factor panel after the compounds were read: the two ratio terms and the ratio (nullopt:
    // not reached or left unchanged). The conversion panel's names follow the first two compounds
    // once `verhaeltnis_gesucht` is set.
    std::optional<tkoeffizient> verhaeltnis_gefunden;
    std::optional<tkoeffizient> verhaeltnis_gesucht;
    std::optional<double> verhaeltnis;

    // Every message box, in the order the user sees them.
    std::vector<tmeldung> meldungen;

    // The factor overview for the coefficients as typed (the answer No, or no question). When
    // the user answers Yes, korrektur_uebernehmen gives the tables for the accepted ones.
    std::optional<tfaktorenuebersicht> faktorenuebersicht;
    // After the question: the calculation error that filling this overview raised (a typed
    // coefficient beyond 32 bits). Only the answer No meets it; it then goes to the program-wide
    // error handling as `abbruch` does. `stand` stays vollstaendig and the code the balancing's.
    std::string abbruch_bei_nein;

    std::int32_t fehlercode() const { return molvena::fehlercode(pruefung); }
};

// Reads, balances and checks the equation text (the input line) and fills the factor overview.
// Never throws for any input: calculation errors end up in `abbruch`.
tgleichungsauswertung gleichung_auswerten(const telementtabelle& tabelle, std::string_view eingabe);

// The answer Yes to the question of the evaluation.
struct tkorrektur {
    std::vector<tkoeffizient> koeffizienten; // the new coefficient of every compound
    tkoeffizient verhaeltnis_gefunden;       // coefficient of compound 0
    tkoeffizient verhaeltnis_gesucht;        // coefficient of compound 1
    tverhaeltnis verhaeltnis;                // the change handling of the first ratio term
    std::string eingabezeile;                // the corrected equation for the input line
    tfaktorenuebersicht faktorenuebersicht;  // the factor overview for the accepted coefficients
    std::string abbruch;                     // as in tgleichungsauswertung; later fields unset
};

tkorrektur korrektur_uebernehmen(const tgleichungsauswertung& auswertung);

// Pieces of the evaluation, usable alone.

// Balancing of an equation already read: fills berechnete_koeffizienten, matrix3, summen3,
// korrigierte_gleichung, pruefung and exakt_ausgeglichen. Raises trechenfehler on a 32-bit
// overflow of Matrix 3 or its sums that the exact balance cannot avoid.
void gleichung_ausgleichen(tgleichungsauswertung& auswertung);

// For every compound of an input line, in order, its side; nullopt when the sign check refuses the
// text.
std::optional<std::vector<tseite>> seiten_lesen(std::string_view eingabe);

// The equation from the compound names and the given coefficients: "k*" before a name, nothing for
// 1, and a lone "*" where a coefficient is missing.
std::string gleichung_zusammensetzen(const std::vector<tverbindung>& verbindungen,
                                     const std::vector<std::optional<std::int32_t>>& koeffizienten);

} // namespace molvena
