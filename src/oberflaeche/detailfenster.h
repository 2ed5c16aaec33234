// The composition window: for the formula of the last molar mass, each element's count, mass
// share and the two mass factors between element and compound. It does not block the main window
// and reads the main window's results each time it is shown. A click on a copy picture copies one
// factor; "&Kopieren" copies the whole table.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "oberflaeche/ergebnisfenster.h"
#include "oberflaeche/gemeinsam.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QPushButton;

namespace molvena {

class THauptfenster;

class Tdetailfenster : public QDialog {
    Q_OBJECT
public:
    // Designed client area, row height of the table and its columns.
    static constexpr int fensterbreite = 820;
    static constexpr int fensterhoehe = 408;
    static constexpr int zeilenhoehe = 24;
    static constexpr int spalte_bild1 = 5;
    static constexpr int spalte_bild2 = 7;
    // The table's background and header row.
    static inline const QColor tabellenfarbe{166, 202, 240};
    static inline const QColor kopffarbe{0, 0, 255};

    explicit Tdetailfenster(THauptfenster& hauptfenster);

    // "Details ...": shows the window without blocking; when it is already open, it is filled
    // anew from the main window and brought to the front.
    void zeigen();
    // Fills the table from the last formula, the element table and the main window's input line
    // and molar-mass display; hides the picked factor.
    void fuellen();

    // A click on a cell of a data row: the copy pictures pick the factor beside them, display it
    // and copy it as daten_kopieren does; other columns do nothing.
    void zelle_angeklickt(int zeile, int spalte);
    // "&Kopieren": the compound, the molar mass and the table as lines of tab-separated cells.
    void BitBtn5Click();
    // "&Drucken": the compound, the molar mass and the table.
    void BitBtn3Click();

    // What the copy and the printout read: the compound, the molar mass text, and every table row
    // from the header row with the columns 0, 1, 2, 3, 4 and 6 (the pictures left out).
    QString verbindung() const;
    QString molmasse() const;
    QList<QStringList> tabellenzeilen() const;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Image1;
    tpanel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;
    tkopfgitter* StringGrid1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufbauen();
    void auswahl_zeigen(bool sichtbar);
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    THauptfenster& hauptfenster_;
    bool gezeigt_ = false;
};

} // namespace molvena
