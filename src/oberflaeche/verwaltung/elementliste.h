// SPDX-License-Identifier: GPL-3.0-or-later
// The element list editor: entries 1 to 118 of the element table as an editable grid, checked
// row by row on "Speichern", written through the engine and reloaded; the shipped list can be
// put back.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

#include "kern/datenorte.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace molvena {

class tsitzung;

class telementliste_fenster : public QDialog {
    Q_OBJECT
public:
    // Saving and restoring work on the data places `orte`; afterwards `neu_laden` loads the element
    // table again (the main window's load, which also relabels the element buttons; it raises
    // tdateifehler).
    telementliste_fenster(tsitzung& sitzung, const tdatenorte& orte, std::function<void()> neu_laden,
                          QWidget* eltern = nullptr);

    // Grid width in pixels of columns 0 to 5.
    static constexpr int spaltenbreiten[6] = {100, 339, 120, 133, 248, 496};

    // The grid's columns in its own numbering.
    enum tspalte : int {
        spalte_ordnungszahl, // the fixed column
        spalte_name,
        spalte_symbol,
        spalte_atomgewicht,
        spalte_oxidationszahlen,
        spalte_bemerkung
    };

    // Cells in the grid's own numbering: row 0 the headers, column 0 the atomic numbers, rows
    // 1 to 118 the elements.
    QString zelle(int zeile, int spalte) const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // Sets a cell from the program; runs no change handling.
    void zelle_setzen(int zeile, int spalte, const QString& text);
    void aufbauen();
    // Rows 1 to 118 from the element table.
    void tabelle_fuellen();
    void status_zeigen();
    // The change handling of a cell (the user's edit of row 1 to 118, column 1 to 5).
    void zelle_geaendert(int zeile, int spalte);
    // "Speichern".
    void speichern();
    // "&Originalliste wiederherstellen".
    void originalliste_wiederherstellen();
    // Check pass 1 of a save: names, symbols, atomic weights, and characters of names and
    // remarks that the file cannot hold; false when any message was shown.
    bool namen_pruefen();
    // Check pass 2: the characters of the oxidation numbers.
    bool oxidationszahlen_pruefen();

    tsitzung& sitzung_;
    tdatenorte orte_;
    std::function<void()> neu_laden_;
    QTableWidget* elemente_tabelle_;
    QPushButton* speichern_knopf_;
    QLabel* datensatz_anzeige_;
};

} // namespace molvena
