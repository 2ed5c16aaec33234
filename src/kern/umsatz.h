// SPDX-License-Identifier: GPL-3.0-or-later
// Limiting reactant, excess and yield of a balanced equation from the given amounts of its
// starting materials.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/einheiten.h"
#include "kern/elemente.h"
#include "kern/faktor.h"
#include "kern/zahlen.h"

namespace molvena {

inline constexpr std::string_view meldung_keine_menge =
    "Bitte geben Sie die Menge mindestens eines Ausgangsstoffs ein.";
inline constexpr std::string_view text_begrenzend = "begrenzend";
inline constexpr std::string_view text_ueberschuss = "Überschuss";

// One compound of the equation with what the user gave for it.
struct tumsatzstoff {
    std::string formel;
    std::int32_t koeffizient = 1;
    std::optional<double> molmasse; // as the factor overview shows it; nullopt: none (the electron)
    tseite seite = tseite::links;
    tzahleingabe menge; // the given amount as typed; a blank text: none (products never have one)
    tmengeneinheit einheit = tmengeneinheit::gramm; // every figure of the row is in it

    bool produkt() const { return seite == tseite::rechts; }
};

struct tumsatzeingabe {
    std::vector<tumsatzstoff> stoffe;
    tgasbedingungen bedingungen;
    // The yield: the product (index into stoffe) and the amount obtained in its row's unit, as typed.
    std::optional<std::size_t> ausbeute_stoff;
    tzahleingabe ausbeute_menge;
};

// The figures of one row; nullopt where a figure does not apply to the row.
struct tumsatzzeile {
    std::string formel;
    std::int32_t koeffizient = 0;
    std::optional<double> molmasse;
    tseite seite = tseite::links;
    tmengeneinheit einheit = tmengeneinheit::gramm;
    std::optional<double> menge; // the given amount (starting materials with an amount)
    std::optional<double> mol; // the given amount in mol; without a molar mass the need or theoretical amount
    std::optional<double> mol_je_koeffizient;
    bool begrenzend = false;
    std::optional<double>
        verbraucht; // starting materials: consumed amount (needed amount when none was given)
    std::optional<double> ueberschuss; // starting materials with an amount: what is left over
    std::optional<double> theoretisch; // products: the theoretical amount
    std::optional<double> theoretisch_mol;

    bool produkt() const { return seite == tseite::rechts; }
};

struct tumsatzergebnis {
    std::vector<tumsatzzeile> zeilen;
    // A German message when the input cannot be computed; the rows then hold what was read.
    std::string fehler;
    std::optional<double> ausbeute; // yield in percent; nullopt without a yield amount
    bool ueber_100 = false;         // the yield shows above 100,00 %: hinweis_ueber_100 belongs to it
    // The message of a yield amount that cannot be read (the other figures stay).
    std::string ausbeute_fehler;
    bool gelungen() const { return fehler.empty(); }
};

// The compounds of the factor overview's compounds table (formula, molar mass, coefficient), with
// the sides of the equation, every unit "g" and no amounts; nullopt when the sides do not fit the
// table. Raises trechenfehler for a coefficient beyond 32 bits.
std::optional<std::vector<tumsatzstoff>> umsatzstoffe_bilden(const tfaktorenuebersicht& tabellen,
                                                             const std::vector<tseite>& seiten);

inline constexpr std::string_view meldung_umsatz_nicht_ausgeglichen =
    "Die Gleichung ist nicht ausgeglichen: Umsatz und Ausbeute lassen sich nur für eine ausgeglichene "
    "Gleichung berechnen. Bitte übernehmen Sie die berechneten Koeffizienten oder ändern Sie Ihre Eingabe.";

// Whether an amount can be given for the compound: a starting material with a molar mass (the
// electron has none).
bool menge_angebbar(const tumsatzstoff& stoff);

// Whether the coefficients conserve every element and the charge: the atoms of the starting
// materials are those of the products. False for a formula the table cannot read.
bool stoffe_ausgeglichen(const telementtabelle& tabelle, const std::vector<tumsatzstoff>& stoffe);

// The columns of the reaction table, in the window, its copy and printout and the calculator.
inline constexpr std::array<std::string_view, 11> umsatztabelle_kopfzeile = {"Verbindung",
                                                                             "Koeffizient",
                                                                             "molare Masse",
                                                                             "Menge",
                                                                             "Einheit",
                                                                             "Stoffmenge in mol",
                                                                             "mol \u00f7 Koeffizient",
                                                                             "verbraucht",
                                                                             "\u00dcberschuss",
                                                                             "theoretisch",
                                                                             "Hinweis"};
// Columns of that table.
inline constexpr std::size_t umsatzspalte_menge = 3;
inline constexpr std::size_t umsatzspalte_einheit = 4;
inline constexpr std::size_t umsatzspalte_mol = 5;

// The note of a row under that header: "begrenzend", "Überschuss" or "Überschuss (Bedarf)" (starting
// materials only), else empty.
std::string umsatz_hinweis(const tumsatzzeile& zeile);

// The note shown beside a yield above 100 %.
inline constexpr std::string_view hinweis_ueber_100 =
    "Die Ausbeute liegt über 100 %: Das Produkt ist wahrscheinlich verunreinigt oder feucht.";

// Every figure of the reaction. Never throws for any input: what cannot be computed becomes a
// German message in `fehler`.
tumsatzergebnis umsatz_berechnen(const tumsatzeingabe& eingabe);

} // namespace molvena
