// SPDX-License-Identifier: GPL-3.0-or-later
// The equation overview: every intermediate result of the last equation evaluation (compounds,
// elements, the three matrices with their sums, typed and computed coefficients, the input and the
// corrected equation, the error code with its legend). Its fehler_abfangen is the program-wide
// handler of unhandled errors, which turns them into the error code 200.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "plattform/steuerelemente.h"

namespace molvena {

class TGleichungsuebersicht : public QDialog {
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

    // Creates the window hidden with the error code 0.
    explicit TGleichungsuebersicht(QWidget* eltern = nullptr);

    // The main window's error code, which fehler_abfangen sets as well and the showing reads.
    // Null: only the overview's own code is used.
    void hauptfehlercode_setzen(std::int32_t* feld) { hauptfehlercode_ = feld; }

    // The program-wide handler: both error codes 200, "200" in the code field, no message.
    void fehler_abfangen(const programmfehler& fehler);

    // The reset at the start of an evaluation: all grids lose their texts and go back to one row
    // and one column (the names-and-sides grid keeps two rows, the element grids two columns),
    // the input-equation memo is emptied, the error code becomes 0. The corrected equation and the
    // hidden list of computed coefficients stay.
    void zuruecksetzen();

    // The reset, then everything the evaluation produced: the grids, the input equation and, when
    // the balancing ran, the computed coefficients, the corrected equation and the error code.
    void auswertung_anzeigen(const tgleichungsauswertung& auswertung);

    // The code field as the showing writes it: "200" when the main window's code is 200, else
    // the overview's code.
    void fehlercode_anzeigen();

    // The computed coefficients of the hidden list (the main window takes them on Yes).
    std::vector<std::string> berechnete_koeffizienten() const;

    // Error code of the last equation check (0, 10, 200, 1000 + r).
    std::int32_t fehlercode() const { return fehlercode_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufbauen();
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

    std::int32_t fehlercode_ = 0;
    std::int32_t* hauptfehlercode_ = nullptr;

    QWidget* inhalt_;
    // The compounds in a row, with grid lines; the compound columns of every grid below follow
    // its column widths.
    QTableWidget* verbindungen_tabelle_;
    // The element symbols with the row sums of matrix 1 and of matrix 3, each beside its matrix.
    QTableWidget *summen1_tabelle_, *summen3_tabelle_;
    QTableWidget *matrix1_tabelle_, *matrix2_tabelle_, *matrix3_tabelle_;
    // The coefficients as typed and as computed.
    QTableWidget *eingabe_koeffizienten_tabelle_, *berechnete_koeffizienten_tabelle_;
    // Hidden: the compounds with their sides ("+" left, "-" right).
    QTableWidget* seiten_tabelle_;
    QPlainTextEdit *ausgangsgleichung_text_, *korrigierte_gleichung_text_, *legende_text_;
    tpanel* fehlercode_anzeige_;
    QPushButton* schliessen_knopf_;
    // Hidden: the computed coefficients of the last balancing.
    QListWidget* koeffizienten_liste_;
};

} // namespace molvena
