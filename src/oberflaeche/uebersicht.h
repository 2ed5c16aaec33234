// The equation overview: every intermediate result of the last equation evaluation (compounds,
// elements, the three matrices with their sums, typed and computed coefficients, the input and the
// corrected equation, the error code with its legend). Creating it installs the program-wide
// handler of unhandled errors, which turns them into the error code 200.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "plattform/steuerelemente.h"

class QLabel;

namespace molvena {

class TUebersicht : public QDialog {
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

    // Creates the window hidden, sets `fehlercode` to 0 and installs fehler_abfangen as the
    // program-wide error handler for the rest of the run.
    explicit TUebersicht(QWidget* eltern = nullptr);
    ~TUebersicht() override;

    // The main window's error code, which fehler_abfangen sets as well and the showing reads.
    // Null: only the overview's own code is used.
    void hauptfehlercode_setzen(std::int32_t* feld) { hauptfehlercode_ = feld; }

    // The program-wide handler: both error codes 200, "200" in the code field, no message.
    void fehler_abfangen(const programmfehler& fehler);

    // The reset at the start of an evaluation: all grids lose their texts and go back to one row
    // and one column (the names-and-sides grid keeps two rows, the element grids two columns),
    // the input-equation memo is emptied, `fehlercode` becomes 0. The corrected equation and the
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
    std::int32_t fehlercode = 0;

    QScrollArea* rollbereich;
    QWidget* inhalt;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12;
    QTableWidget *StringGrid1, *StringGrid2, *StringGrid3, *StringGrid4, *StringGrid5, *StringGrid6,
        *StringGrid7, *StringGrid8, *StringGrid9;
    QPlainTextEdit *Memo1, *Memo2, *Memo3;
    tpanel* Panel1;
    QPushButton *BitBtn1, *BitBtn2;
    QListWidget* ListBox1;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void BitBtn1Click();
    void BitBtn2Click();
    // Matrix 1 takes the element grid's top row.
    void matrix1_angleichen();
    // Columns as wide as their texts need, and the scroll bars that keep each element grid in
    // line with its matrix.
    void spalten_einpassen();
    // The legend memo wide enough for its longest line (else its lines wrap) and high enough for
    // all of them; at creation and, with the lines as laid out on screen, at every showing.
    void legende_einpassen();

    std::int32_t* hauptfehlercode_ = nullptr;
};

} // namespace molvena
