// The element list editor: entries 1 to 118 of the element table as an editable grid, checked
// row by row on "Speichern", written through the engine and reloaded; the shipped list can be
// put back.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace molvena {

class THauptfenster;

class TListe_der_Elemente : public QDialog {
    Q_OBJECT
public:
    // Saving and restoring work on the main window's data folder and reload through its
    // daten_laden, which also relabels the element buttons.
    explicit TListe_der_Elemente(THauptfenster& hauptfenster, QWidget* eltern = nullptr);

    // Grid width in pixels of columns 0 to 5.
    static constexpr int spaltenbreiten[6] = {100, 339, 120, 133, 248, 496};

    // Cells in the grid's own numbering: row 0 the headers, column 0 the atomic numbers, rows
    // 1 to 118 the elements.
    QString zelle(int zeile, int spalte) const;
    // Sets a cell from the program; runs no change handling.
    void zelle_setzen(int zeile, int spalte, const QString& text);

    // The change handling of a cell (the user's edit of row 1 to 118, column 1 to 5).
    void zelle_geaendert(int zeile, int spalte);
    // "Speichern".
    void BitBtn1Click();
    // "&Originalliste wiederherstellen".
    void BitBtn3Click();

    QTableWidget* StringGrid1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    QLabel* StatusBar1;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufbauen();
    // Rows 1 to 118 from the element table.
    void tabelle_fuellen();
    void status_zeigen();
    // Check pass 1 of a save: names, symbols, atomic weights; false when any message was shown.
    bool namen_pruefen();
    // Check pass 2: the characters of the oxidation numbers.
    bool oxidationszahlen_pruefen();

    THauptfenster& hauptfenster_;
};

} // namespace molvena
