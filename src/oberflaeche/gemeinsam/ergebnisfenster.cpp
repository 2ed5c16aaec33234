// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "plattform/dienste.h"
#include "plattform/gestaltung.h"

namespace molvena {

// On start both branches run, otherwise only the one for the colour that changed. An invalid
// background falls back to the application palette's Window colour for the window, and the tool
// bar's gradient then ends in `leistenfarbe` instead.
void uebersichtsfarben(QWidget* fenster, QToolBar* leiste, int hoehe, const QColor& leistenfarbe,
                       QWidget* panel, tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    if (start || anlass == tfarbanlass::hintergrundfarbe) {
        QPalette pal = fenster->palette();
        pal.setColor(QPalette::Window,
                     hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window));
        fenster->setPalette(pal);
        werkzeugleiste_faerben(leiste, hintergrund.isValid() ? hintergrund : leistenfarbe, hoehe);
    }
    if (start || anlass == tfarbanlass::textfarbe) {
        const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
        // The window and the panel get the same text colour; an invalid `text` restores the
        // application palette's WindowText colour on both.
        for (QWidget* w : {fenster, panel}) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText, t);
            w->setPalette(pal);
        }
    }
}

void panel_beschriften(tpanel* panel, const QString& text) {
    panel->setText(text);
    // The room left for the caption is the contents width less both margins and 4 more pixels.
    // With a contents width of 200 and a margin of 3, that is 190: a caption 195 px wide is
    // left-aligned and gets the whole text as its hint, while one of 150 px is centred and its
    // hint is cleared.
    const int frei = panel->contentsRect().width() - 2 * panel->margin() - 4;
    const bool passt = panel->fontMetrics().horizontalAdvance(text) <= frei;
    panel->setAlignment((passt ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    panel->setToolTip(passt ? QString() : text);
    panel->auslassen_setzen(true);
}

void zeilen_kopieren(const QStringList& zeilen) {
    zwischenablage_setzen(zeilen.join(QStringLiteral("\r\n")));
}

// Each cell is converted on its own before the join, so tabs come only from the join. Three cells
// give two tabs, and an empty list gives an empty line.
QString kopierzeile(const tsitzung& sitzung, const QStringList& zellen) {
    QStringList gewandelt;
    for (const QString& z : zellen)
        gewandelt << sitzung.kopiertext_wandeln(z);
    return gewandelt.join(QLatin1Char('\t'));
}

void zentrieren(QWidget* fenster, const QRect& flaeche) {
    // The frame geometry includes the window's decoration, so the whole frame is centred and
    // clamped. Without any screen the centred place is used unclamped.
    QRect ort = fenster->frameGeometry();
    ort.moveCenter(flaeche.center());
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (schirm) {
        const QRect frei = schirm->availableGeometry();
        // Clamped so the frame stays inside the screen's free area. On a free area 1920 wide
        // starting at 0, an 800-wide frame centred at x 1900 would start at 1500; min(1500, 1919 −
        // 800) moves it to 1119.
        ort.moveLeft(std::max(frei.left(), std::min(ort.left(), frei.right() - ort.width())));
        ort.moveTop(std::max(frei.top(), std::min(ort.top(), frei.bottom() - ort.height())));
    }
    fenster->move(ort.topLeft());
}

// The model starts with no rows and, without `kopfspalte`, one column, so the whole grid is 1 × 1
// either way: only the header row, plus the corner when there is a header column. The button
// returned by kopfgitter_einrichten is kept so eventFilter can paint the corner on it.
tkopfgitter::tkopfgitter(QWidget* eltern, bool kopfspalte, int zeilenhoehe, int spaltenbreite)
    : QTableWidget(0, kopfspalte ? 0 : 1, eltern), kopfspalte_(kopfspalte), zeilenhoehe_(zeilenhoehe),
      spaltenbreite_(spaltenbreite) {
    eckknopf_ = kopfgitter_einrichten(*this, zeilenhoehe, spaltenbreite);
    verticalHeader()->setVisible(kopfspalte);
}

void tkopfgitter::groesse_setzen(int zeilen, int spalten) {
    // Grid size to model size: with a header column, 5 × 4 becomes 4 model rows and 3 model
    // columns. Values below 1 count as 1.
    setRowCount(std::max(zeilen, 1) - 1);
    setColumnCount(std::max(spalten, 1) - (kopfspalte_ ? 1 : 0));
}

void tkopfgitter::zelltext_setzen(int zeile, int spalte, const QString& text) {
    if (zeile < 0 || spalte < 0) return;
    // Writing beyond the grid grows it: first the rows, keeping the columns, then the columns,
    // keeping the rows.
    if (zeile >= zeilen()) groesse_setzen(zeile + 1, spalten());
    if (spalte >= spalten()) groesse_setzen(zeilen(), spalte + 1);
    if (zeile == 0 && kopfspalte_ && spalte == 0) {
        ecke_ = text;
        if (eckknopf_) eckknopf_->update();
        return;
    }
    if (zeile == 0) {
        // Without a header column, grid column 0 is model column 0 here, so the header row has no
        // corner.
        setHorizontalHeaderItem(modellspalte(spalte), new QTableWidgetItem(text));
        return;
    }
    if (kopfspalte_ && spalte == 0) {
        setVerticalHeaderItem(zeile - 1, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem* z = item(zeile - 1, modellspalte(spalte))) {
        z->setText(text);
        return;
    }
    // New body cells are enabled and selectable but not editable, which keeps the grid read-only.
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(zeile - 1, modellspalte(spalte), z);
}

QString tkopfgitter::zelltext(int zeile, int spalte) const {
    // Cells outside the grid, and cells that were never written, read as empty text.
    if (zeile < 0 || spalte < 0 || zeile >= zeilen() || spalte >= spalten()) return {};
    if (zeile == 0 && kopfspalte_ && spalte == 0) return ecke_;
    const QTableWidgetItem* z = nullptr;
    if (zeile == 0)
        z = horizontalHeaderItem(modellspalte(spalte));
    else if (kopfspalte_ && spalte == 0)
        z = verticalHeaderItem(zeile - 1);
    else
        z = item(zeile - 1, modellspalte(spalte));
    return z ? z->text() : QString();
}

QTableWidgetItem* tkopfgitter::zelle(int zeile, int spalte) const {
    if (zeile < 1 || spalte < (kopfspalte_ ? 1 : 0)) return nullptr;
    return item(zeile - 1, modellspalte(spalte));
}

void tkopfgitter::spaltenbreite_setzen(int spalte, int breite) {
    if (kopfspalte_ && spalte == 0)
        verticalHeader()->setFixedWidth(breite);
    else
        setColumnWidth(modellspalte(spalte), breite);
}

int tkopfgitter::spaltenbreite(int spalte) const {
    if (kopfspalte_ && spalte == 0) return verticalHeader()->width();
    return columnWidth(modellspalte(spalte));
}

void tkopfgitter::bearbeitung_beenden() {
    if (state() != QAbstractItemView::EditingState) return;
    // commitData runs before closeEditor so the edited text reaches the cell; closing first would
    // drop it.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QList<QStringList> tkopfgitter::zeilentexte() const {
    QList<QStringList> texte;
    // A grid of 3 rows and 2 columns gives three lists of two texts each; the first list is the
    // header row, and with a header column the first entry of that list is the corner text.
    for (int r = 0; r < zeilen(); ++r) {
        QStringList zeile;
        for (int c = 0; c < spalten(); ++c)
            zeile << zelltext(r, c);
        texte << zeile;
    }
    return texte;
}

int tkopfgitter::aktuelle_zeile() const {
    // Model row 0 is grid row 1, the first row below the header row.
    return currentRow() < 0 ? -1 : gitterzeile(currentRow());
}

int tkopfgitter::aktuelle_spalte() const {
    return currentColumn() < 0 ? -1 : gitterspalte(currentColumn());
}

bool tkopfgitter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The corner cell: a header section with the corner text.
    if (objekt == eckknopf_ && ereignis->type() == QEvent::Paint) {
        ecke_malen(*this, *eckknopf_, ecke_);
        // Returning true keeps the button's own painting from running after the corner text is
        // drawn; every other event goes to the base class.
        return true;
    }
    return QTableWidget::eventFilter(objekt, ereignis);
}

} // namespace molvena
