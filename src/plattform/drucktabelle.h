// SPDX-License-Identifier: GPL-3.0-or-later
// Printed tables: the cells asked for cell by cell, the column bands of wide tables and their drawing;
// included through plattform/drucken.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "plattform/druckseiten.h"

namespace molvena {

// The cells of a printed table, for tables that are never held whole asked for cell by cell: the
// rows (the header row included), the columns, and the text of cell (r, c). A whole list is one too.
struct tdruckzellen {
    qsizetype zeilen = 0;
    qsizetype spalten = 0;
    std::function<QString(qsizetype zeile, qsizetype spalte)> zelle;

    tdruckzellen() = default;
    tdruckzellen(qsizetype zeilen, qsizetype spalten, std::function<QString(qsizetype, qsizetype)> zelle);
    // Over a list, as wide as its widest row; shorter rows have empty cells.
    tdruckzellen(const QList<QStringList>& texte); // NOLINT(google-explicit-constructor): a list is a table
};

// A table of framed cells: row r at top y + 90 r, cells 100 high (neighbouring rows overlap by 10),
// filled silver in the header row (row 0) and, when asked, in column 0, white elsewhere, the cell
// text at (+6, +10) on a clear brush. The current font is used.
struct tdrucktabelle {
    tdruckzellen zeilen;
    std::vector<int> spaltenbreiten; // the printed columns, from `links` on
    int links = 200;
    bool erste_spalte_silber = false;
};

// Thrown by a printout that the user stopped; the print job is then cancelled (see drucken).
struct tdruckabbruch {};
// Told after every printed row how many rows are printed and how many there are in all; false
// stops the printout with tdruckabbruch.
using tzeilenfortschritt = std::function<bool(qsizetype getan, qsizetype gesamt)>;

// The printed columns of each band: the first band from column 0 as far as `rechts`, every further
// band column 0 (the row names) and the columns that follow, as many as fit.
std::vector<std::vector<std::size_t>> spaltenbaender(const std::vector<int>& breiten, int links, int rechts);
inline constexpr int tabellenschritt = 90;
inline constexpr int tabellenzellenhoehe = 100;

// Draws the table with row 0 at top y, each cell asked for when it is drawn. A row that would reach
// into the footer continues on a new page, under the header row drawn again. Columns that would run
// past the right edge (W - 50) follow in further bands below the table, each beside column 0 again.
// Returns the top of the last row (y - 90 for a table without rows).
int tabelle_drucken(tdruckseiten& seiten, const tdrucktabelle& tabelle, int y,
                    const tzeilenfortschritt& fortschritt = {});

} // namespace molvena
