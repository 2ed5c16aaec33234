// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the result windows over a table model: the grid's header row and header column are
// the view's headers, and its cells are asked of the model when the view shows them, so that a
// table of thousands of rows and columns costs no more than the part on screen. Number cells are
// aligned by the view; the texts that the windows copy and print are the cells' own.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QTableView>

class QAbstractButton;

namespace molvena {

// A table as a grid addressed as the windows see it: row 0 is the header row, column 0 the header
// column. Subclasses give the grid's size and its cells' texts; the model's rows and columns are
// those below and right of the headers.
class tkopfmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The grid's rows and columns, header row and column included (at least 1 each).
    virtual int gitterzeilen() const = 0;
    virtual int gitterspalten() const = 0;
    // The text of grid cell (r, c) as the window holds it, copies and prints it.
    virtual QString zelltext(int zeile, int spalte) const = 0;
    // Whether the cells of grid column c below the header row are numbers: the view shows them
    // without the blanks that align them in the texts, right-aligned.
    virtual bool zahlenspalte(int spalte) const = 0;

    // Grid row r, every cell from column 0.
    QStringList zeile(int zeile) const;
    // Everything shown again after the table changed as a whole (a model reset).
    void neu_anzeigen();
    // Grid rows von to bis shown again after their cells changed.
    void zeilen_anzeigen(int von, int bis);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

// A text without the blanks before and after it, as a number cell shows it.
QString ohne_randblanks(const QString& text);

// Gives a table the look of the result windows' grids (fixed header sections of the given size,
// left-aligned headers, read-only, no word wrap) and hands its corner button to the table's event
// filter, which paints it with ecke_malen. Returns the corner button (null if Qt has none).
QAbstractButton* kopfgitter_einrichten(QTableView& tabelle, int zeilenhoehe, int spaltenbreite);
// Paints the corner button as a header section holding text.
void ecke_malen(QTableView& tabelle, QAbstractButton& eckknopf, const QString& text);

// The view of a tkopfmodell with the look of the result windows' grids: fixed row height and
// column widths, the corner cell painted on the corner button, read-only unless the model says
// otherwise. Cells are addressed as in the whole grid.
class tkopftabelle : public QTableView {
    Q_OBJECT
public:
    tkopftabelle(QWidget* eltern, int zeilenhoehe, int spaltenbreite);

    void modell_setzen(tkopfmodell* modell);
    tkopfmodell* modell() const { return modell_; }

    int standardzeilenhoehe() const { return zeilenhoehe_; }
    int standardspaltenbreite() const { return spaltenbreite_; }
    // Rows and columns of the whole grid, header row and header column included.
    int zeilen() const;
    int spalten() const;
    QString zelltext(int zeile, int spalte) const;
    // Every row from the header row, each from column 0; for small tables.
    QList<QStringList> zeilentexte() const;

    void spaltenbreite_setzen(int spalte, int breite);
    int spaltenbreite(int spalte) const;

    // The model index of a cell below the header row and right of the header column (else invalid).
    QModelIndex zellindex(int zeile, int spalte) const;
    // The current cell as grid row and column (-1 when there is none).
    int aktuelle_zeile() const;
    int aktuelle_spalte() const;
    int gitterzeile(int modellzeile) const { return modellzeile + 1; }
    int gitterspalte(int modellspalte) const { return modellspalte + 1; }

    // Ends an in-place edit, keeping the edited text in its cell.
    void bearbeitung_beenden();

    // The size the table takes within `platz`: as wide as its columns and as high as its rows
    // (whole rows only), header, frame and the scroll bars it then needs included, never larger
    // than `platz` and never lower than the header with one row.
    QSize groesse_in(const QSize& platz) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    tkopfmodell* modell_ = nullptr;
    int zeilenhoehe_;
    int spaltenbreite_;
    QAbstractButton* eckknopf_ = nullptr;
};

} // namespace molvena
