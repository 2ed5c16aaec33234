// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces the result windows share: the grid with fixed header row and column, the tool bar
// buttons, the copy of several lines to the clipboard.
#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTableWidget>

#include "oberflaeche/gemeinsam/farben.h"
#include "plattform/steuerelemente.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace molvena {

// The colours of the two overviews: the window takes the background and the text colour, the
// tool bar's gradient ends in the background colour, `panel` (the equation) takes the text
// colour; each at start and when it changes. An invalid colour restores the designed one.
void uebersichtsfarben(QWidget* fenster, QToolBar* leiste, int hoehe, const QColor& leistenfarbe,
                       QWidget* panel, tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

// Sets a panel's caption. A caption wider than the panel is shown from its start up to an
// ellipsis "…", whole in the panel's hint; the panel's text stays the whole caption.
void panel_beschriften(tpanel* panel, const QString& text);

// The lines, separated by carriage return and line feed, as plain text on the clipboard.
void zeilen_kopieren(const QStringList& zeilen);
class tsitzung;

// One line of cells: each passed through the session's kopiertext_wandeln, joined by tabs.
QString kopierzeile(const tsitzung& sitzung, const QStringList& zellen);

// Centres a top-level window on a rectangle (the desktop or another window), kept on the screen.
void zentrieren(QWidget* fenster, const QRect& flaeche);

// The grid of the result windows: its fixed first row (and, when it has one, its fixed first
// column) are the view's header row and header column, so they stay in place while the rest
// scrolls. Cells are addressed as in the whole grid: row 0 is the header row, column 0 the
// header column when there is one; the corner cell is painted on the view's corner button.

class tkopfgitter : public QTableWidget {
    Q_OBJECT
public:
    // A grid of one header row (and one header column with `kopfspalte`), read-only, without
    // word wrap, with the given default row height and column width.
    tkopfgitter(QWidget* eltern, bool kopfspalte, int zeilenhoehe, int spaltenbreite);

    bool hat_kopfspalte() const { return kopfspalte_; }
    int standardzeilenhoehe() const { return zeilenhoehe_; }
    int standardspaltenbreite() const { return spaltenbreite_; }

    // Rows and columns of the whole grid, header row and header column included (at least 1).
    // Cells that stay inside the new size keep their texts.
    void groesse_setzen(int zeilen, int spalten);
    int zeilen() const { return rowCount() + 1; }
    int spalten() const { return columnCount() + (kopfspalte_ ? 1 : 0); }

    void zelltext_setzen(int zeile, int spalte, const QString& text);
    QString zelltext(int zeile, int spalte) const;
    // The item of a cell below the header row and right of the header column, else null.
    QTableWidgetItem* zelle(int zeile, int spalte) const;

    void spaltenbreite_setzen(int spalte, int breite);
    int spaltenbreite(int spalte) const;

    // Ends an in-place edit, keeping the edited text in its cell.
    void bearbeitung_beenden();

    // Every row from the header row, each from column 0.
    QList<QStringList> zeilentexte() const;

    // Grid row and column of a cell of the view below the headers.
    int gitterzeile(int modellzeile) const { return modellzeile + 1; }
    int gitterspalte(int modellspalte) const { return modellspalte + (kopfspalte_ ? 1 : 0); }
    // The current cell as grid row and column (-1 when there is none).
    int aktuelle_zeile() const;
    int aktuelle_spalte() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int modellspalte(int spalte) const { return spalte - (kopfspalte_ ? 1 : 0); }

    bool kopfspalte_;
    int zeilenhoehe_;
    int spaltenbreite_;
    QString ecke_;
    QAbstractButton* eckknopf_ = nullptr;
};

} // namespace molvena
