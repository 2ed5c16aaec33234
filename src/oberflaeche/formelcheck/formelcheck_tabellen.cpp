// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/formelcheck/formelcheck_tabellen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/dienste.h"

namespace molvena {

tstatus kombinationsstatus(const tkombinationen& kombinationen, std::uint64_t zeile,
                           const std::string& ladung) {
    // The comparison is between texts: the result is formatted with std::to_string, so a total
    // charge of -2 matches only the text "-2", and a text such as "+2" or " -2" counts as a
    // different sum.
    if (std::to_string(kombinationen.ergebnis(zeile)) != ladung) return tstatus::summe_weicht_ab;
    // The sum is checked first, so a row whose sum differs and that also breaks a rule shows the
    // red cross, not the warning triangle.
    if (kombinationen.regelverstoss(zeile) != "OK") return tstatus::regelverstoss;
    return tstatus::passt;
}

// --- Pictures --------------------------------------------------------------------------------

namespace {

// A picture drawn on a 24 x 24 canvas.
QPixmap bild(int groesse, const tzeichner& zeichnen) {
    return bild_zeichnen(groesse, [&zeichnen](QPainter& p) {
        p.scale(32.0 / 24.0, 32.0 / 24.0);
        zeichnen(p);
    });
}

// The circle is inset by 1.5 on the 24-unit canvas so that its 1.2-wide outline, drawn in a darker
// shade of the fill, is not cut off at the edge.
void kreis(QPainter& p, const QColor& farbe) {
    p.setPen(QPen(farbe.darker(140), 1.2));
    p.setBrush(farbe);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
}

// Drawn over kreis, whose fill brush is still set on the painter; the brush is cleared so that the
// open tick path is stroked, not filled.
void haken(QPainter& p) {
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath h;
    h.moveTo(6.5, 12.5);
    h.lineTo(10.5, 16.5);
    h.lineTo(17.5, 8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
}

// Lines ignore the brush, so the fill left by kreis does no harm here.
void kreuz(QPainter& p) {
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

// Shared by statusbild and urteilsbild, so a passing row and a positive verdict use the same green
// and red.
const QColor gruen(40, 160, 70);
const QColor rot(205, 45, 40);
const QColor gelb(245, 180, 20);

} // namespace

// passt gives a green circle with a tick, summe_weicht_ab a red circle with a cross, and
// regelverstoss a yellow triangle with an exclamation mark.
QPixmap statusbild(tstatus status) {
    return bild(22, [status](QPainter& p) {
        switch (status) {
        case tstatus::passt:
            kreis(p, gruen);
            haken(p);
            break;
        case tstatus::summe_weicht_ab:
            kreis(p, rot);
            kreuz(p);
            break;
        // The triangle fills nearly the whole canvas instead of using kreis, so it stands apart
        // from the two round pictures.
        case tstatus::regelverstoss: {
            QPainterPath dreieck;
            dreieck.moveTo(12, 2);
            dreieck.lineTo(22.5, 21.5);
            dreieck.lineTo(1.5, 21.5);
            dreieck.closeSubpath();
            p.setPen(QPen(gelb.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(gelb);
            p.drawPath(dreieck);
            p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 8.5), QPointF(12, 14.5));
            p.drawPoint(QPointF(12, 18.5));
            break;
        }
        }
    });
}

// Same shapes as the status column (green tick or red cross), drawn at 24 instead of 22.
QPixmap urteilsbild(bool ja) {
    return bild(24, [ja](QPainter& p) {
        kreis(p, ja ? gruen : rot);
        if (ja)
            haken(p);
        else
            kreuz(p);
    });
}

// --- Table contents ------------------------------------------------------------------------------

ttabelleninhalt elementinhalt(const tgefundene_elemente& gefunden) {
    // The copy is owned by the cell function, so the table stays valid after the caller's object
    // is gone, and copies of the ttabelleninhalt share it.
    auto gruppen = std::make_shared<const tgefundene_elemente>(gefunden);
    ttabelleninhalt t;
    // One row more for the header; the cell function receives row 0 for the header and 1 to anzahl
    // for the elements, cast to int.
    t.zeilen = static_cast<std::uint64_t>(gefunden.anzahl) + 1;
    t.spalten = elementtabelle_spalten;
    t.zelle = [gruppen](std::uint64_t zeile, int spalte) {
        return elementzelle(*gruppen, static_cast<int>(zeile), spalte);
    };
    return t;
}

ttabelleninhalt kombinationsinhalt(std::shared_ptr<const tkombinationen> kombinationen,
                                   std::function<std::string()> ladung) {
    ttabelleninhalt t;
    // The engine's row count is taken as the full count, header row included, as ttabelleninhalt
    // expects.
    t.zeilen = kombinationen->zeilen();
    t.spalten = kombinationen->spalten();
    t.zelle = [kombinationen](std::uint64_t zeile, int spalte) {
        return kombinationen->zelle(zeile, spalte);
    };
    // The charge text is fetched on each status request, so a repaint shows the status against the
    // current text rather than the text the table was built with.
    t.status = [kombinationen, ladung = std::move(ladung)](std::uint64_t zeile) {
        return kombinationsstatus(*kombinationen, zeile, ladung());
    };
    // Column 0 holds the status picture, so copies start at column 1.
    t.erste_kopierspalte = 1;
    return t;
}

// No status function is set, so this table shows no pictures.
ttabelleninhalt passendinhalt(std::shared_ptr<const tpassende> passende) {
    ttabelleninhalt t;
    t.zeilen = passende->zeilen();
    t.spalten = passende->spalten();
    t.zelle = [passende](std::uint64_t zeile, int spalte) { return passende->zelle(zeile, spalte); };
    return t;
}

// --- Model -----------------------------------------------------------------------------------------

namespace {

// Keeps the defaults of two rows and one column: one empty header cell and one empty data row,
// with no status function.
ttabelleninhalt leere_tabelle() {
    ttabelleninhalt t;
    t.zelle = [](std::uint64_t, int) { return std::string(); };
    return t;
}

} // namespace

// Starting from the empty table means inhalt_.zelle is never an empty function when a view asks
// for data.
toxitabellenmodell::toxitabellenmodell(QObject* eltern)
    : QAbstractTableModel(eltern), inhalt_(leere_tabelle()) {}

void toxitabellenmodell::setzen(ttabelleninhalt inhalt) {
    // The reset must enclose the swap, so that views drop their indexes and cached rows before the
    // old table goes away.
    beginResetModel();
    inhalt_ = std::move(inhalt);
    endResetModel();
}

void toxitabellenmodell::leeren() {
    setzen(leere_tabelle());
}

// A flat table: a valid parent has no children. Example: 3,000,000,000 data rows give
// 2,147,483,647 model rows.
int toxitabellenmodell::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid()) return 0;
    return static_cast<int>(std::min(datenzeilen(), ansicht_zeilen_max));
}

int toxitabellenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : inhalt_.spalten;
}

QVariant toxitabellenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    // Model row r is table row r + 1, because table row 0 is the header.
    const std::uint64_t zeile = static_cast<std::uint64_t>(index.row()) + 1;
    switch (rolle) {
    case Qt::DisplayRole:
        return qtext(inhalt_.zelle(zeile, index.column()));
    case statusrolle:
        // Only column 0 carries the status, and only for tables that have a status function;
        // elsewhere an invalid QVariant tells the delegate to draw nothing.
        if (index.column() == 0 && inhalt_.status) return static_cast<int>(inhalt_.status(zeile));
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

// Column headers come from table row 0; there is no vertical header text.
QVariant toxitabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal) return {};
    if (rolle == Qt::DisplayRole) return qtext(inhalt_.zelle(0, abschnitt));
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

// Cells can be selected and copied but never edited.
Qt::ItemFlags toxitabellenmodell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// --- Delegate ----------------------------------------------------------------------------------------

void tstatusdelegat::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The base class paints the background, selection and text first; the picture then covers the
    // cell's top left corner.
    QStyledItemDelegate::paint(p, option, index);
    const QVariant status = index.data(toxitabellenmodell::statusrolle);
    // Invalid for every column but 0 and for tables without a status function.
    if (!status.isValid()) return;
    p->save();
    // The clip keeps the 22-pixel picture inside a column or row that is narrower than it.
    p->setClipRect(option.rect);
    p->drawPixmap(option.rect.topLeft(), statusbild(static_cast<tstatus>(status.toInt())));
    p->restore();
}

// --- View ----------------------------------------------------------------------------------------------

tzeilenansicht::tzeilenansicht(QWidget* eltern)
    : QAbstractItemView(eltern), kopf_(new QHeaderView(Qt::Horizontal, this)) {
    kopf_->setObjectName(QStringLiteral("kopfzeile"));
    // A minimum of 0 lets a column be hidden by giving it width 0; naechste_spalte and paintEvent
    // skip such columns.
    kopf_->setMinimumSectionSize(0);
    kopf_->setDefaultSectionSize(spaltenbreite);
    kopf_->setFixedHeight(zeilenhoehe);
    kopf_->setSectionsClickable(false);
    kopf_->setHighlightSections(false);
    kopf_->setStretchLastSection(false);
    kopf_->setSectionResizeMode(QHeaderView::Interactive);
    // A changed width moves the cells after it and changes the horizontal scroll range, so
    // geometry and picture are both renewed.
    connect(kopf_, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(false);
    setAutoScroll(true);
    // The top margin is the room in which updateGeometries places the header, above the viewport.
    setViewportMargins(0, zeilenhoehe, 0, 0);
}

void tzeilenansicht::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    // The header reads its sections and labels from the same model, through headerData.
    kopf_->setModel(model);
    updateGeometries();
}

int tzeilenansicht::oberste_zeile() const {
    // The vertical scroll bar counts rows, so its value is the index of the top row.
    return verticalScrollBar()->value();
}

int tzeilenansicht::ganze_zeilen() const {
    // Only fully visible rows count, but at least one, so paging always moves. Example: a viewport
    // 100 pixels high holds 4 rows.
    return std::max(1, viewport()->height() / zeilenhoehe);
}

int tzeilenansicht::zeile_bei(int y) const {
    if (!model() || y < 0) return -1;
    // y is relative to the viewport and has no pixel offset. Example: top row 1000, y = 50 gives
    // row 1002; qint64 keeps the sum from overflowing near the largest int.
    const qint64 zeile = static_cast<qint64>(oberste_zeile()) + y / zeilenhoehe;
    return zeile < model()->rowCount() ? static_cast<int>(zeile) : -1;
}

int tzeilenansicht::spalte_bei(int x) const {
    // Takes viewport x, allows for the header offset, and returns -1 beyond the columns.
    return kopf_->logicalIndexAt(x);
}

QModelIndex tzeilenansicht::indexAt(const QPoint& punkt) const {
    const int zeile = zeile_bei(punkt.y());
    const int spalte = spalte_bei(punkt.x());
    if (zeile < 0 || spalte < 0) return {};
    return model()->index(zeile, spalte, rootIndex());
}

QRect tzeilenansicht::visualRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const qint64 abstand = static_cast<qint64>(index.row()) - oberste_zeile();
    // Rows far off screen have no place in the viewport's coordinates.
    if (abstand < -1 || abstand > ganze_zeilen() + 1) return {};
    // x comes from the header, which already includes the horizontal scroll; y is the row distance
    // from the top row times the row height.
    return QRect(kopf_->sectionViewportPosition(index.column()), static_cast<int>(abstand) * zeilenhoehe,
                 kopf_->sectionSize(index.column()), zeilenhoehe);
}

// Vertical scrolling works in rows, horizontal scrolling in pixels.
void tzeilenansicht::scrollTo(const QModelIndex& index, ScrollHint hinweis) {
    if (!index.isValid()) return;
    const int zeile = index.row();
    const int sichtbar = ganze_zeilen();
    const int oben = oberste_zeile();
    QScrollBar* senkrecht = verticalScrollBar();
    switch (hinweis) {
    case PositionAtTop:
        senkrecht->setValue(zeile);
        break;
    case PositionAtBottom:
        // Example: row 100 with 10 visible rows sets the top row to 91, so row 100 is the last
        // full row.
        senkrecht->setValue(std::max(0, zeile - sichtbar + 1));
        break;
    case PositionAtCenter:
        senkrecht->setValue(std::max(0, zeile - sichtbar / 2));
        break;
    // Moves only when the row lies above the top row or beyond the last fully visible row.
    case EnsureVisible:
        if (zeile < oben)
            senkrecht->setValue(zeile);
        else if (zeile - oben >= sichtbar)
            senkrecht->setValue(zeile - sichtbar + 1);
        break;
    }
    // sectionPosition is a content position, so it is compared with the scroll value, not with
    // viewport coordinates.
    const int links = kopf_->sectionPosition(index.column());
    const int rechts = links + kopf_->sectionSize(index.column());
    QScrollBar* waagerecht = horizontalScrollBar();
    if (links < waagerecht->value())
        waagerecht->setValue(links);
    else if (rechts > waagerecht->value() + viewport()->width())
        waagerecht->setValue(std::min(links, rechts - viewport()->width()));
}

// c may be -1 or count() as a starting point outside the columns. Example: widths 30, 0, 30 from
// column 0 rightwards give 2; with no visible column, c comes back unchanged.
int tzeilenansicht::naechste_spalte(int c, int richtung) const {
    for (int s = c + richtung; s >= 0 && s < kopf_->count(); s += richtung)
        if (kopf_->sectionSize(s) > 0) return s;
    return c;
}

QModelIndex tzeilenansicht::moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) {
    if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) return {};
    const int zeilen = model()->rowCount();
    const QModelIndex aktuell = currentIndex();
    // With no current cell, the first row and first visible column; if every column has width 0,
    // naechste_spalte returns -1 and the index is invalid.
    if (!aktuell.isValid()) return model()->index(0, naechste_spalte(-1, 1), rootIndex());
    // qint64 so that a page step near the last int row cannot overflow before the clamp.
    qint64 zeile = aktuell.row();
    int spalte = aktuell.column();
    const bool strg = tasten & Qt::ControlModifier;
    switch (aktion) {
    case MoveUp:
        --zeile;
        break;
    case MoveDown:
        ++zeile;
        break;
    case MoveLeft:
    case MovePrevious:
        spalte = naechste_spalte(spalte, -1);
        break;
    case MoveRight:
    case MoveNext:
        spalte = naechste_spalte(spalte, 1);
        break;
    case MovePageUp:
        zeile -= ganze_zeilen();
        break;
    case MovePageDown:
        zeile += ganze_zeilen();
        break;
    case MoveHome:
        // Ctrl+Home goes to row 0 in the same column; Home alone goes to the first visible column
        // in the same row.
        if (strg)
            zeile = 0;
        else
            spalte = naechste_spalte(-1, 1);
        break;
    case MoveEnd:
        if (strg)
            zeile = zeilen - 1;
        else
            spalte = naechste_spalte(kopf_->count(), -1);
        break;
    }
    // Clamping makes moves past either end stop at the first or last row.
    zeile = std::clamp<qint64>(zeile, 0, zeilen - 1);
    return model()->index(static_cast<int>(zeile), spalte, rootIndex());
}

int tzeilenansicht::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

// The vertical scroll bar counts rows; their pixel offset would not fit an int for long tables.
// A rubber band therefore keeps its start in the viewport while the rows scroll.
int tzeilenansicht::verticalOffset() const {
    return 0;
}

bool tzeilenansicht::isIndexHidden(const QModelIndex&) const {
    return false;
}

// The rectangle is in viewport coordinates, since verticalOffset is 0, so its rows are counted
// from the current top row.
void tzeilenansicht::setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags art) {
    if (!model() || !selectionModel() || model()->rowCount() == 0 || kopf_->count() == 0) return;
    const QRect r = rechteck.normalized();
    const int letzte_zeile = model()->rowCount() - 1;
    auto zeile = [&](int y) {
        // A y above the viewport means the row above the top row. Example: top row 50, y = -5
        // gives row 49; the clamp keeps the result within the table.
        const qint64 z = static_cast<qint64>(oberste_zeile()) + (y < 0 ? -1 : y / zeilenhoehe);
        return static_cast<int>(std::clamp<qint64>(z, 0, letzte_zeile));
    };
    auto spalte = [&](int x) {
        const int s = kopf_->logicalIndexAt(x);
        if (s >= 0) return s;
        // An x left of every column takes the first column, and an x right of every column takes
        // the last.
        return x < 0 ? 0 : kopf_->count() - 1;
    };
    // The selection is always one rectangular range spanned by the two corner cells.
    const QItemSelection auswahl(model()->index(zeile(r.top()), spalte(r.left()), rootIndex()),
                                 model()->index(zeile(r.bottom()), spalte(r.right()), rootIndex()));
    selectionModel()->select(auswahl, art);
}

// Each range is cut to the rows on screen; unten includes the partly visible row below the last
// full one.
QRegion tzeilenansicht::visualRegionForSelection(const QItemSelection& auswahl) const {
    QRegion bereich;
    const qint64 oben = oberste_zeile();
    const qint64 unten = oben + ganze_zeilen();
    for (const QItemSelectionRange& r : auswahl) {
        if (!r.isValid()) continue;
        const qint64 von = std::max<qint64>(r.top(), oben);
        const qint64 bis = std::min<qint64>(r.bottom(), unten);
        if (von > bis) continue;
        const int links = kopf_->sectionViewportPosition(r.left());
        const int rechts = kopf_->sectionViewportPosition(r.right()) + kopf_->sectionSize(r.right());
        // Height: rows von to bis inclusive. Example: von = oben + 2, bis = oben + 4 gives 3 rows,
        // 72 pixels, starting at y 48.
        bereich += QRect(links, static_cast<int>(von - oben) * zeilenhoehe, rechts - links,
                         static_cast<int>(bis - von + 1) * zeilenhoehe);
    }
    return bereich;
}

// Only the selected cells on screen: a selection may span more rows than a list can hold.
QModelIndexList tzeilenansicht::selectedIndexes() const {
    QModelIndexList liste;
    if (!model() || !selectionModel()) return liste;
    const int oben = oberste_zeile();
    // The partly visible bottom row is included, but never beyond the last model row.
    const int unten = std::min(model()->rowCount() - 1, oben + ganze_zeilen());
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        for (int z = std::max(r.top(), oben); z <= std::min(r.bottom(), unten); ++z)
            for (int s = r.left(); s <= r.right(); ++s)
                liste << model()->index(z, s, rootIndex());
    }
    return liste;
}

void tzeilenansicht::keyboardSearch(const QString&) {
    // A search through the rows would run through all of them.
}

void tzeilenansicht::updateGeometries() {
    const QRect innen = viewport()->geometry();
    // The header fills the top margin reserved in the constructor, directly above the viewport.
    kopf_->setGeometry(innen.left(), innen.top() - zeilenhoehe, innen.width(), zeilenhoehe);
    const int zeilen = model() ? model()->rowCount() : 0;
    const int sichtbar = ganze_zeilen();
    QScrollBar* senkrecht = verticalScrollBar();
    senkrecht->setSingleStep(1);
    senkrecht->setPageStep(sichtbar);
    // The highest top row still fills the viewport. Example: 100 rows with 10 visible give the
    // range 0 to 90.
    senkrecht->setRange(0, std::max(0, zeilen - sichtbar));
    QScrollBar* waagerecht = horizontalScrollBar();
    waagerecht->setSingleStep(spaltenbreite);
    waagerecht->setPageStep(std::max(1, viewport()->width()));
    waagerecht->setRange(0, std::max(0, kopf_->length() - viewport()->width()));
    // Keeps the header aligned with the cells after a width or viewport change.
    kopf_->setOffset(waagerecht->value());
    QAbstractItemView::updateGeometries();
}

void tzeilenansicht::scrollContentsBy(int, int) {
    // The scroll distances are ignored: paintEvent reads the top row and header offset directly,
    // so a full repaint is enough.
    kopf_->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

void tzeilenansicht::paintEvent(QPaintEvent* ereignis) {
    if (!model()) return;
    QPainter p(viewport());
    const QRect flaeche = ereignis->rect();
    const int zeilen = model()->rowCount();
    const int oben = oberste_zeile();
    // One row beyond the full ones is drawn for the partial row, but never past the last row.
    // Example: 100 rows, top 95, 10 full rows give 5 rows.
    const int anzahl = std::min<qint64>(static_cast<qint64>(zeilen) - oben, ganze_zeilen() + 1);
    const int spalten = kopf_->count();
    const QColor linie = palette().color(QPalette::Mid);
    const QModelIndex aktuell = currentIndex();
    QStyleOptionViewItem basis;
    initViewItemOption(&basis);
    // Horizontal grid lines stop at the right edge of the last column when the columns are
    // narrower than the viewport.
    const int breite = std::min(viewport()->width(), kopf_->length() - kopf_->offset());
    for (int i = 0; i < anzahl; ++i) {
        const int zeile = oben + i;
        const int y = i * zeilenhoehe;
        // Rows below the area to repaint are not drawn.
        if (y > flaeche.bottom()) break;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            const int w = kopf_->sectionSize(spalte);
            const int x = kopf_->sectionViewportPosition(spalte);
            // Hidden columns (width 0) and columns outside the area to repaint are skipped.
            if (w <= 0 || x > flaeche.right() || x + w < flaeche.left()) continue;
            const QModelIndex index = model()->index(zeile, spalte, rootIndex());
            QStyleOptionViewItem option = basis;
            // The cell is one pixel smaller on the right and bottom, leaving room for the grid
            // lines drawn after it.
            option.rect = QRect(x, y, w - 1, zeilenhoehe - 1);
            if (selectionModel() && selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == aktuell && hasFocus()) option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&p, option, index);
            p.setPen(linie);
            p.drawLine(x + w - 1, y, x + w - 1, y + zeilenhoehe - 1);
        }
        p.setPen(linie);
        p.drawLine(0, y + zeilenhoehe - 1, breite - 1, y + zeilenhoehe - 1);
    }
}

void tzeilenansicht::keyPressEvent(QKeyEvent* ereignis) {
    // Copy takes only the display text of the current cell, and the event is accepted even without
    // a current cell, so the base class never handles it.
    if (ereignis == QKeySequence::Copy) {
        if (currentIndex().isValid()) zwischenablage_setzen(currentIndex().data().toString());
        ereignis->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(ereignis);
}

// --- Copy text ---------------------------------------------------------------------------------------

tkopiertext::tkopiertext(ttabelleninhalt inhalt) : inhalt_(std::move(inhalt)) {
    // The header texts in row 0 decide which columns are dropped; the list is fixed when the
    // object is built.
    for (int s = inhalt_.erste_kopierspalte; s < inhalt_.spalten; ++s)
        if (inhalt_.zelle(0, s) != "Produkt") spalten_.push_back(s);
}

// Tabs go only between cells, so a row has no trailing tab.
void tkopiertext::zeile_anhaengen(std::uint64_t zeile, std::string& aus) const {
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        if (i > 0) aus += '\t';
        aus += inhalt_.zelle(zeile, spalten_[i]);
    }
}

std::uint64_t tkopiertext::geschaetzte_groesse() const {
    std::string zeile;
    zeile_anhaengen(0, zeile);
    const std::uint64_t kopf = zeile.size();
    const std::uint64_t daten = datenzeilen();
    if (daten == 0) return kopf;
    // Samples are spread evenly over the data rows. Example: 5000 rows give 1000 samples at rows
    // 1, 6, 11, ... 4996.
    const std::uint64_t proben = std::min<std::uint64_t>(daten, 1000);
    std::uint64_t summe = 0;
    for (std::uint64_t i = 0; i < proben; ++i) {
        zeile.clear();
        zeile_anhaengen(1 + i * daten / proben, zeile);
        summe += zeile.size() + 2; // with its line break
    }
    const long double je_zeile = static_cast<long double>(summe) / static_cast<long double>(proben);
    // The header is counted without a line break and each data row with one, matching the text
    // that weiter builds.
    return kopf + static_cast<std::uint64_t>(je_zeile * static_cast<long double>(daten));
}

// Resumes from naechste_, so repeated calls build the text in portions; reservieren beforehand can
// avoid growing the string step by step.
bool tkopiertext::weiter(std::chrono::steady_clock::duration zeit) {
    const auto ende = std::chrono::steady_clock::now() + zeit;
    while (!fertig()) {
        // The clock is read once per 256 rows.
        for (int i = 0; i < 256 && !fertig(); ++i) {
            // The separator comes before every row but the first, so the text does not end with a
            // line break.
            if (naechste_ > 0) text_ += "\r\n";
            zeile_anhaengen(naechste_++, text_);
        }
        // At least one batch is appended per call, even with zero time, so each call makes
        // progress.
        if (std::chrono::steady_clock::now() >= ende) break;
    }
    return fertig();
}

int tkopiertext::promille() const {
    // zeilen counts the header row too. Example: 501 of 1001 rows done gives 500.
    if (inhalt_.zeilen == 0) return 1000;
    return static_cast<int>(static_cast<long double>(naechste_) * 1000 /
                            static_cast<long double>(inhalt_.zeilen));
}

} // namespace molvena
