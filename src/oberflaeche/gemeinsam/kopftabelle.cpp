// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/kopftabelle.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace molvena {

// --- Model -----------------------------------------------------------------------------------

QString ohne_randblanks(const QString& text) {
    // Only the space character is trimmed, not tabs or other whitespace, and an all-blank text
    // gives an empty string. Example: "  12,5 " (7 characters) ends with anfang 2 and ende 6,
    // giving mid(2, 4) = "12,5".
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text[anfang] == u' ')
        ++anfang;
    while (ende > anfang && text[ende - 1] == u' ')
        --ende;
    return text.mid(anfang, ende - anfang);
}

// Starts at grid column 0, so a body row's first cell is its header-column text.
// tkopftabelle::zeilentexte builds its lists from this.
QStringList tkopfmodell::zeile(int zeile) const {
    QStringList zellen;
    for (int c = 0; c < gitterspalten(); ++c)
        zellen << zelltext(zeile, c);
    return zellen;
}

// The reset is empty between begin and end, so the subclass must already hold its new data. The
// reset makes every attached view ask again for sizes, cells and headers.
void tkopfmodell::neu_anzeigen() {
    beginResetModel();
    endResetModel();
}

// von and bis are grid rows, both inclusive. They are clamped to 1 .. gitterzeilen()-1 because
// grid row 0 is the horizontal header and not a model row. Example: with 5 grid rows, (0, 9)
// becomes 1..4 and signals model rows 0..3.
void tkopfmodell::zeilen_anzeigen(int von, int bis) {
    von = std::max(von, 1);
    bis = std::min(bis, gitterzeilen() - 1);
    // A range that clamping leaves empty, or a table without data columns, sends no signal, since
    // index() would give invalid indexes for it.
    if (von > bis || columnCount() == 0) return;
    emit dataChanged(index(von - 1, 0), index(bis - 1, columnCount() - 1));
    // Grid column 0 of these rows is drawn by the vertical header, so its sections must be
    // refreshed as well.
    emit headerDataChanged(Qt::Vertical, von - 1, bis - 1);
}

// The model has the grid's rows minus the header row, never fewer than 0. It is a flat table, so a
// valid parent has no children.
int tkopfmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : std::max(0, gitterzeilen() - 1);
}

int tkopfmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : std::max(0, gitterspalten() - 1);
}

// Model index (r, c) is grid cell (r+1, c+1), because the model starts below and right of the
// headers.
QVariant tkopfmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const int spalte = index.column() + 1;
    switch (rolle) {
    case Qt::DisplayRole: {
        const QString text = zelltext(index.row() + 1, spalte);
        // Only the shown text of number columns is trimmed. EditRole below keeps the text with its
        // aligning blanks, as the window copies and prints it.
        return zahlenspalte(spalte) ? ohne_randblanks(text) : text;
    }
    case Qt::EditRole:
        return zelltext(index.row() + 1, spalte);
    // Number columns are right-aligned, which restores the alignment that the removed blanks gave
    // them.
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment((zahlenspalte(spalte) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant tkopfmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (rolle != Qt::DisplayRole) return {};
    // Horizontal section s is grid cell (0, s+1) and vertical section s is grid cell (s+1, 0). The
    // corner cell (0, 0) is no section; eventFilter paints it.
    return richtung == Qt::Horizontal ? zelltext(0, abschnitt + 1) : zelltext(abschnitt + 1, 0);
}

Qt::ItemFlags tkopfmodell::flags(const QModelIndex& index) const {
    // No ItemIsEditable here, in line with the NoEditTriggers that kopfgitter_einrichten sets.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// --- View ------------------------------------------------------------------------------------

QAbstractButton* kopfgitter_einrichten(QTableView& tabelle, int zeilenhoehe, int spaltenbreite) {
    for (QHeaderView* kopf : {tabelle.horizontalHeader(), tabelle.verticalHeader()}) {
        // A minimum of 10 pixels lets spaltenbreite_setzen make sections that narrow. Fixed
        // sections cannot be resized by dragging, and header clicks neither select nor sort.
        kopf->setMinimumSectionSize(10);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        kopf->setHighlightSections(false);
        kopf->setSectionsClickable(false);
    }
    // The header column is one column wide and the header row one row high, so the corner button
    // has the size of a cell.
    tabelle.horizontalHeader()->setDefaultSectionSize(spaltenbreite);
    tabelle.horizontalHeader()->setFixedHeight(zeilenhoehe);
    tabelle.verticalHeader()->setDefaultSectionSize(zeilenhoehe);
    tabelle.verticalHeader()->setFixedWidth(spaltenbreite);
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setSelectionMode(QAbstractItemView::ContiguousSelection);
    tabelle.setSelectionBehavior(QAbstractItemView::SelectItems);
    // Vertical scrolling goes by whole rows, matching groesse_in, which sizes the table in whole
    // rows.
    tabelle.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tabelle.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabelle.setWordWrap(false);
    tabelle.setCornerButtonEnabled(false);
    tabelle.setTextElideMode(Qt::ElideNone);
    // The first QAbstractButton child is taken as the corner button. Its paint events then go to
    // the table's eventFilter.
    auto* eckknopf = tabelle.findChild<QAbstractButton*>();
    if (eckknopf) eckknopf->installEventFilter(&tabelle);
    return eckknopf;
}

void ecke_malen(QTableView& tabelle, QAbstractButton& eckknopf, const QString& text) {
    QPainter p(&eckknopf);
    QStyleOptionHeader option;
    option.initFrom(&eckknopf);
    // setCornerButtonEnabled(false) disables the button, so initFrom gives no enabled state.
    // Without this flag the corner would be drawn greyed.
    option.state |= QStyle::State_Enabled;
    option.rect = eckknopf.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = text;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The palette and font are the horizontal header's, so the corner looks like the header
    // sections beside it.
    option.palette = tabelle.horizontalHeader()->palette();
    p.setFont(tabelle.horizontalHeader()->font());
    tabelle.style()->drawControl(QStyle::CE_Header, &option, &p, &eckknopf);
}

tkopftabelle::tkopftabelle(QWidget* eltern, int zeilenhoehe, int spaltenbreite)
    : QTableView(eltern), zeilenhoehe_(zeilenhoehe), spaltenbreite_(spaltenbreite) {
    // After this, the corner button is painted by this table's eventFilter.
    eckknopf_ = kopfgitter_einrichten(*this, zeilenhoehe, spaltenbreite);
}

void tkopftabelle::modell_setzen(tkopfmodell* modell) {
    // The model may be null. The corner is repainted at once, and again after every model reset,
    // because its text is the model's cell (0, 0).
    modell_ = modell;
    setModel(modell);
    if (eckknopf_) eckknopf_->update();
    if (modell_) {
        connect(modell_, &QAbstractItemModel::modelReset, this, [this] {
            if (eckknopf_) eckknopf_->update();
        });
    }
}

int tkopftabelle::zeilen() const {
    // Without a model the grid is the corner cell alone, and its text is empty.
    return modell_ ? modell_->gitterzeilen() : 1;
}

int tkopftabelle::spalten() const {
    return modell_ ? modell_->gitterspalten() : 1;
}

QString tkopftabelle::zelltext(int zeile, int spalte) const {
    // Coordinates outside the grid, or a missing model, give an empty text without asking the
    // model.
    if (!modell_ || zeile < 0 || spalte < 0 || zeile >= zeilen() || spalte >= spalten()) return {};
    return modell_->zelltext(zeile, spalte);
}

QList<QStringList> tkopftabelle::zeilentexte() const {
    QList<QStringList> texte;
    for (int r = 0; r < zeilen(); ++r)
        texte << (modell_ ? modell_->zeile(r) : QStringList{QString()});
    return texte;
}

void tkopftabelle::spaltenbreite_setzen(int spalte, int breite) {
    // Grid column 0 is the vertical header, so its width is the header's fixed width. Every other
    // column maps to model column spalte-1.
    if (spalte == 0)
        verticalHeader()->setFixedWidth(breite);
    else
        setColumnWidth(spalte - 1, breite);
}

int tkopftabelle::spaltenbreite(int spalte) const {
    if (spalte == 0) return verticalHeader()->width();
    return columnWidth(spalte - 1);
}

QModelIndex tkopftabelle::zellindex(int zeile, int spalte) const {
    // Header cells have no model index. Coordinates past the model's end also come back invalid
    // from index().
    if (!modell_ || zeile < 1 || spalte < 1) return {};
    return modell_->index(zeile - 1, spalte - 1);
}

int tkopftabelle::aktuelle_zeile() const {
    return currentIndex().isValid() ? gitterzeile(currentIndex().row()) : -1;
}

int tkopftabelle::aktuelle_spalte() const {
    return currentIndex().isValid() ? gitterspalte(currentIndex().column()) : -1;
}

void tkopftabelle::bearbeitung_beenden() {
    if (state() != QAbstractItemView::EditingState) return;
    // commitData writes the editor's text into the model before closeEditor drops the editor.
    // Without it, the edit would be lost.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QSize tkopftabelle::groesse_in(const QSize& platz) const {
    const int rahmen = 2 * frameWidth();
    const int kopf = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int inhaltsbreite =
        (verticalHeader()->isHidden() ? 0 : verticalHeader()->width()) + horizontalHeader()->length();
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int zeilen = model() ? model()->rowCount() : 0;
    const auto noetig = [](Qt::ScrollBarPolicy art, bool ueberlauf) {
        return art == Qt::ScrollBarAlwaysOn || (art == Qt::ScrollBarAsNeeded && ueberlauf);
    };
    // Each scroll bar takes room from the other direction: settle them in turn.
    bool senkrecht = noetig(verticalScrollBarPolicy(), false);
    bool waagerecht = false;
    int sichtbar = zeilen;
    // Each round decides the horizontal bar from the current vertical one, then the visible rows,
    // then the vertical bar. Example: platz 300x200, rahmen 2, kopf 20, leiste 15, row height 20,
    // 10 rows, content width 290. Round 1 needs no horizontal bar (292 ≤ 300) and shows 8 rows, so
    // a vertical bar is needed. Round 2 then needs a horizontal bar (307 > 300), and 163 free
    // pixels still show 8 rows. The result is 300x197.
    for (int runde = 0; runde < 3; ++runde) {
        waagerecht = noetig(horizontalScrollBarPolicy(),
                            rahmen + inhaltsbreite + (senkrecht ? leiste : 0) > platz.width());
        const int frei = platz.height() - rahmen - kopf - (waagerecht ? leiste : 0);
        // At least one row is shown when there are rows, none for an empty model. Because of that
        // single row, the height can exceed platz.
        sichtbar = std::clamp(frei / zeilenhoehe_, std::min(1, zeilen), zeilen);
        senkrecht = noetig(verticalScrollBarPolicy(), sichtbar < zeilen);
    }
    // The width is capped at platz; the height is not.
    return {std::min(platz.width(), rahmen + inhaltsbreite + (senkrecht ? leiste : 0)),
            rahmen + kopf + sichtbar * zeilenhoehe_ + (waagerecht ? leiste : 0)};
}

bool tkopftabelle::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The corner cell: a header section with the corner text.
    if (objekt == eckknopf_ && ereignis->type() == QEvent::Paint) {
        ecke_malen(*this, *eckknopf_, zelltext(0, 0));
        // Returning true keeps the button from painting itself over the header look.
        return true;
    }
    return QTableView::eventFilter(objekt, ereignis);
}

} // namespace molvena
