// SPDX-License-Identifier: GPL-3.0-or-later
// The equation overview: every intermediate result of the last equation evaluation (compounds,
// elements, the three matrices with their sums, typed and computed coefficients, the input and the
// corrected equation, the error code with its legend), as the session holds it.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

#include "plattform/steuerelemente.h"

namespace molvena {

class tsitzung;

class tgleichungsuebersicht_fenster : public QDialog {
    Q_OBJECT
public:
    // Size of the window and of its scrolling content.
    static constexpr int fensterbreite = 1084;
    static constexpr int fensterhoehe = 800;
    static constexpr int inhaltbreite = 1064;
    static constexpr int inhalthoehe = 790;
    // Default row height and column widths of the grids; a column grows where its texts need it.
    static constexpr int zeilenhoehe = 24;
    static constexpr int spaltenbreite = 64;
    static constexpr int elementspaltenbreite = 35;
    static constexpr int matrix2_spaltenbreite = 33;

    // Creates the window hidden, showing the last evaluation of `sitzung`, which must outlive it,
    // and following it: when an evaluation starts, all grids lose their texts and go back to one
    // row and one column (the element grids two columns) and the input-equation memo is emptied;
    // then everything the evaluation produced is shown: the grids, the input equation and, when
    // the balancing ran, the computed coefficients. The corrected equation is the last one an
    // evaluation produced; the code field shows the session's error code.
    explicit tgleichungsuebersicht_fenster(tsitzung& sitzung, QWidget* eltern = nullptr);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufbauen();
    // The grids and memos from the session's evaluation.
    void auswertung_anzeigen();
    void zuruecksetzen();
    void fehlercode_anzeigen();
    void schliessen();
    void hilfe_oeffnen();
    // Columns as wide as their texts need, and the scroll bars and sizes that keep each element
    // grid in line with its matrix and the grids of the compounds' columns in line with Matrix 1.
    void spalten_einpassen();
    // The grids whose columns are the compounds: names, Matrix 1, Matrix 3, both coefficients.
    std::vector<QTableWidget*> verbindungsspalten() const;
    // The legend memo wide enough for its longest line (else its lines wrap) and high enough for
    // all of them; at creation and, with the lines as laid out on screen, at every showing.
    void legende_einpassen();

    tsitzung& sitzung_;

    QWidget* inhalt_;
    // The compounds in a row, with grid lines; the compound columns of every grid below follow
    // its column widths.
    QTableWidget* verbindungen_tabelle_;
    // The element symbols with the row sums of matrix 1 and of matrix 3, each beside its matrix.
    QTableWidget *summen1_tabelle_, *summen3_tabelle_;
    QTableWidget *matrix1_tabelle_, *matrix2_tabelle_, *matrix3_tabelle_;
    // The coefficients as typed and as computed.
    QTableWidget *eingabe_koeffizienten_tabelle_, *berechnete_koeffizienten_tabelle_;
    QPlainTextEdit *ausgangsgleichung_text_, *korrigierte_gleichung_text_, *legende_text_;
    tpanel* fehlercode_anzeige_;
    QPushButton* schliessen_knopf_;
};

} // namespace molvena
