// SPDX-License-Identifier: GPL-3.0-or-later
// The stoichiometric factor, the ratio of the two amounts and the table of all factors.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/zahlen.h"

namespace molvena {

inline constexpr std::string_view meldung_nur_zahlen = "Bitte nur Zahlen eingeben";

// f = (M2 ÷ M1) ÷ r: M2 is divided by M1 first, the quotient then by r. M2 = 0 gives 0.
// A failing division (M1 = 0 with M2 ≠ 0, r = 0) raises rechenfehler.
double faktor(double m1, double m2, double r);

// The factor display from the panel's texts (molar mass of compound 1 and 2, ratio field): the
// factor with 4 decimals as `zahl_anzeigen` writes it, or nullopt when a molar-mass text is empty
// (the display is then left alone). Unreadable texts count as 0. Raises rechenfehler as `faktor`.
std::optional<std::string> faktor_berechnen(std::string_view molmasse1, std::string_view molmasse2,
                                            std::string_view verhaeltnis, ttrenner trenner);

// What the change of one amount box does before the factor is recomputed.
struct tverhaeltnis {
    // The changed box was unreadable: show meldung_nur_zahlen (error box, OK) and set that box to "1".
    bool zahlenfehler = false;
    // The new text of the ratio field; nullopt leaves it unchanged.
    std::optional<std::string> verhaeltnistext;
};

// The ratio rule of the two amount boxes: `geaendert` is 1 for the first box, 2 for the second.
// The ratio is always amount 1 ÷ amount 2, with 5 decimals. A zero amount 2 raises rechenfehler.
// The caller runs faktor_berechnen afterwards (after setting the ratio field).
tverhaeltnis verhaeltnis_bilden(std::string_view menge1, std::string_view menge2, int geaendert,
                                ttrenner trenner);

inline constexpr std::string_view faktortabelle_ecke = "gefunden \u2193 gesucht \u2192 ";

// The factor table of the overview: (n + 1) x (n + 1) cells, the corner, the formulas as header row
// and header column, and the factor from found compound r - 1 to sought compound c - 1 in cell
// (r, c). It holds what grows with n only; a factor cell is computed when it is asked for.
class tfaktortabelle {
public:
    // Rows and columns, header included (at least 1).
    std::size_t groesse() const { return formeln_.size() + 1; }
    // Cell (r, c) as faktor_zelle_berechnen gives it for the compounds the table was filled with
    // (empty while its cells are emptied); the header cells hold the corner and the formulas.
    std::string zelle(std::size_t r, std::size_t c) const;
    // Row r, cell by cell from column 0.
    void zeile(std::size_t r, std::vector<std::string>& zellen) const;
    // The factor of cell (r, c), both from 1, as a number; nullopt where the cell is empty.
    std::optional<double> faktor(std::size_t r, std::size_t c) const;
    // The number the text of cell (r, c) shows (the factor with 4 decimals), as reading it gives.
    std::optional<double> gezeigter_faktor(std::size_t r, std::size_t c) const;
    // The characters of the longest factor text of column c (from 1) without its blanks, found from
    // the largest factor of either sign instead of writing every cell.
    std::size_t laengster_faktor(std::size_t c) const;
    // Every cell; for small tables.
    std::vector<std::vector<std::string>> texte() const;

    // The corner set, the factor cells emptied; size and formulas stay.
    void zellen_leeren();
    // The compounds (formula, coefficient, molar mass each) whose factors the cells show, written
    // with `trenner`; sizes that differ count the missing ones as 0.
    void fuellen(std::vector<std::string> formeln, std::vector<double> anzahl, std::vector<double> masse,
                 ttrenner trenner);

private:
    std::string ecke_;
    std::vector<std::string> formeln_;
    // Coefficient and molar mass of every compound, as its row of the compounds table reads.
    std::vector<double> anzahl_, masse_;
    bool geleert_ = false; // the factor cells are empty
    ttrenner trenner_ = 0;
};

// The two tables of the factor overview, header row and column included.
struct tfaktorenuebersicht {
    std::string ueberschrift; // "Reaktionsgleichung: " and the input line
    // Row 0 "Verbindung", "Molmasse", "Anzahl"; row i: formula, molar-mass text, coefficient.
    std::vector<std::vector<std::string>> verbindungstabelle;
    tfaktortabelle faktortabelle;
};

// Factor of cell (r, c), both from 1, from rows r and c of the compounds table: coefficient cells
// read as whole numbers, molar-mass cells with zahl_lesen; (M_c ÷ M_r) ÷ (a_r ÷ a_c), 0 when
// M_c = 0, 4 decimals. A factor that a division cannot give (M_r = 0 with M_c ≠ 0, a coefficient 0)
// leaves the cell empty.
std::string faktor_zelle_berechnen(const tfaktorenuebersicht& uebersicht, std::size_t r, std::size_t c,
                                   ttrenner trenner);

// Fills both tables for the compounds of an equation (formulas, molar-mass texts and coefficients
// in compound order) and the input line as it stands; the factor cells are written with `trenner`
// whenever they are asked for. Writes into `uebersicht` as it goes; a coefficient beyond 32 bits
// raises rechenfehler and leaves the rest unfilled: the compounds table holds the rows before it,
// the factor table keeps its size and headers with its cells emptied.
void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<std::string>& formeln,
                                const std::vector<std::string>& molmasse_texte,
                                const std::vector<std::string>& koeffizienten, std::string_view eingabezeile,
                                ttrenner trenner);

} // namespace molvena
