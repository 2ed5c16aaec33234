// SPDX-License-Identifier: GPL-3.0-or-later
// The stoichiometric factor, the ratio of the two amounts and the tables of all factors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/verbindung.h"

namespace molvena {

inline constexpr std::string_view meldung_nur_zahlen = "Bitte nur Zahlen eingeben";

// f = (M2 ÷ M1) ÷ r: M2 is divided by M1 first, the quotient then by r. M2 = 0 gives 0.
// A failing division (M1 = 0 with M2 ≠ 0, r = 0) raises trechenfehler.
double faktor(double m1, double m2, double r);

// The factor of the panel from its molar masses and its ratio, each as the panel shows it; nullopt
// when a molar mass is missing (the display is then left alone). Raises trechenfehler as `faktor`.
std::optional<double> faktor_berechnen(std::optional<double> molmasse1, std::optional<double> molmasse2,
                                       double verhaeltnis);

// What the change of one ratio term does before the factor is recomputed.
struct tverhaeltnis {
    // The changed term was no number: show meldung_nur_zahlen (error box, OK) and set that term to "1".
    bool zahlenfehler = false;
    // The new ratio, as the ratio field shows it (5 decimals); nullopt leaves the field unchanged.
    std::optional<double> verhaeltnis;
};

// The ratio rule of the two terms (each a number, or nullopt where its text is none): `geaendert`
// is 1 for the first term, 2 for the second. The ratio is always term 1 ÷ term 2. A zero term 2
// raises trechenfehler. The caller runs faktor_berechnen afterwards (after setting the ratio field).
tverhaeltnis verhaeltnis_bilden(std::optional<double> menge1, std::optional<double> menge2, int geaendert);

// One row of the compounds table of the factor overview. A row that the filling did not reach is
// empty; the row where it stopped has no coefficient.
struct tfaktorverbindung {
    std::string formel;
    std::optional<double> molmasse;     // as the table shows it (4 decimals); nullopt: none (the electron)
    std::optional<std::int32_t> anzahl; // the coefficient
    std::int32_t ladung = 0;            // the charge of the formula

    bool operator==(const tfaktorverbindung&) const = default;
};

// The factor table of the overview: (n + 1) x (n + 1) cells, the corner, the formulas as header row
// and header column, and the factor from found compound r - 1 to sought compound c - 1 in cell
// (r, c). It holds what grows with n only; a factor is computed when it is asked for.
class tfaktortabelle {
public:
    // Rows and columns, header included (at least 1).
    std::size_t groesse() const { return verbindungen_.size() + 1; }
    // The compounds of the header row and column.
    const std::vector<tfaktorverbindung>& verbindungen() const { return verbindungen_; }
    // Whether the corner shows its caption: from the first filling on.
    bool beschriftet() const { return beschriftet_; }
    // The factor of cell (r, c), both from 1; nullopt where the cell is empty: while the cells are
    // emptied, where a division gives none (M_r = 0 with M_c ≠ 0, a coefficient 0) and where a row has
    // no molar mass.
    std::optional<double> faktor(std::size_t r, std::size_t c) const;
    // The factor as the cell shows it (4 decimals).
    std::optional<double> gezeigter_faktor(std::size_t r, std::size_t c) const;

    // The corner captioned, the factor cells emptied; size and formulas stay.
    void zellen_leeren();
    // The compounds whose factors the cells show.
    void fuellen(std::vector<tfaktorverbindung> verbindungen);

private:
    std::vector<tfaktorverbindung> verbindungen_;
    bool beschriftet_ = false;
    bool geleert_ = false;
};

// The two tables of the factor overview.
struct tfaktorenuebersicht {
    // The input line the tables were filled for; nullopt before the first filling.
    std::optional<std::string> gleichung;
    // The compounds table below its header row.
    std::vector<tfaktorverbindung> verbindungen;
    tfaktortabelle faktortabelle;
};

// The factor of cell (r, c) from the rows of the compounds table (both from 1): (M_c ÷ M_r) ÷
// (a_r ÷ a_c), 0 when M_c = 0; nullopt where a division gives none or a row lacks a value.
std::optional<double> zellenfaktor(const tfaktorverbindung& zeile, const tfaktorverbindung& spalte);

// Fills both tables for the compounds of an equation (their formulas and molar masses) with the given
// coefficients and the input line as it stands. Writes into `uebersicht` as it goes: a coefficient
// beyond 32 bits raises trechenfehler and leaves the rest unfilled: the compounds table holds the rows
// before it, the factor table keeps its size and headers with its cells emptied.
void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<tverbindung>& verbindungen,
                                const std::vector<tkoeffizient>& koeffizienten,
                                std::string_view eingabezeile);
// The same with the coefficients the compounds carry (as typed).
void faktorenuebersicht_fuellen(tfaktorenuebersicht& uebersicht, const std::vector<tverbindung>& verbindungen,
                                std::string_view eingabezeile);

} // namespace molvena
