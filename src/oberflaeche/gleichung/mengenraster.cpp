// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gleichung/mengenraster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <optional>

#include "kern/darstellung.h"
#include "kern/einheiten.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "plattform/dienste.h"
#include "plattform/steuerelemente.h"

namespace molvena {

// --- Model -----------------------------------------------------------------------------------

int tmengenmodell::gitterzeilen() const {
    // The header row is grid row 0, so the grid has one row more than the calculation: three
    // compounds give four grid rows, and an empty calculation gives the header row alone.
    return static_cast<int>(zustand_.zeilen.size()) + 1;
}

// The column count is fixed by the window and does not depend on the rows.
int tmengenmodell::gitterspalten() const {
    return tmengenuebersicht_fenster::spaltenzahl;
}

// Any cell outside the grid yields an empty text. Grid row r shows calculation row r - 1, with the
// session's separator: grid row 1 is `zeilen[0]`.
QString tmengenmodell::zelltext(int zeile, int spalte) const {
    if (spalte < 0 || spalte >= tmengenuebersicht_fenster::spaltenzahl) return {};
    if (zeile == 0) return qtexte(mengentabelle_kopfzeile)[spalte];
    if (zeile < 1 || zeile >= gitterzeilen()) return {};
    const tmengenzeile& z = zustand_.zeilen[static_cast<std::size_t>(zeile - 1)];
    return qtext(mengentabelle_zeile(z, einheitlich(sitzung_.trenner()))[static_cast<std::size_t>(spalte)]);
}

// Only the molar mass, factor and amount columns count as number columns.
bool tmengenmodell::zahlenspalte(int spalte) const {
    return spalte == tmengenuebersicht_fenster::spalte_molmasse ||
           spalte == tmengenuebersicht_fenster::spalte_faktor ||
           spalte == tmengenuebersicht_fenster::spalte_menge;
}

// Model column c is grid column c + 1, because the formula column is the header column. Only the
// amount column gains the editable flag.
Qt::ItemFlags tmengenmodell::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = tkopfmodell::flags(index);
    if (index.isValid() && index.column() + 1 == tmengenuebersicht_fenster::spalte_menge)
        f |= Qt::ItemIsEditable;
    return f;
}

bool tmengenmodell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    // The model row indexes `zustand_.zeilen` directly, since the header row is not a model row.
    // Rows past `rowCount()` and roles other than EditRole are refused.
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= rowCount()) return false;
    tmengenzeile& z = zustand_.zeilen[static_cast<std::size_t>(index.row())];
    if (index.column() + 1 == tmengenuebersicht_fenster::spalte_menge) {
        // The amount is kept as the text typed, through the amount field's input conversion.
        z.menge = tmengenfeld::eingabe(utf8(wert.toString()));
    } else if (index.column() + 1 == tmengenuebersicht_fenster::spalte_einheit) {
        // A position that names no unit returns false, so the unit stays unchanged and no change
        // is signalled.
        const std::optional<tmengeneinheit> einheit = mengeneinheit_an(wert.toInt());
        if (!einheit) return false;
        z.einheit = *einheit;
    } else {
        return false;
    }
    // Only the edited cell is reported as changed.
    emit dataChanged(index, index);
    return true;
}

// --- Delegate --------------------------------------------------------------------------------

QWidget* tmengendelegat::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    // The editor has no frame, so it fills the cell like its text.
    auto* feld = new teingabefeld(eltern);
    feld->setFrame(false);
    // Text reaches the cell through the filter only, typed or pasted with the middle button;
    // there is no paste menu and no dropping.
    feld->setContextMenuPolicy(Qt::NoContextMenu);
    feld->setAcceptDrops(false);
    // The filter of the number fields that take no "-".
    feld->filter_setzen([this](QChar z) { return zahlentaste_pruefen(z, false, sitzung_.trenner()); }, true);
    return feld;
}

void tmengendelegat::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The view column is converted to the grid column before the amount and unit columns are
    // compared.
    const int spalte = tabelle_.gitterspalte(index.column());
    if (spalte != tmengenuebersicht_fenster::spalte_menge &&
        spalte != tmengenuebersicht_fenster::spalte_einheit) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // Selection and focus are removed, so amount and unit cells never show the highlight. They are
    // still drawn through the style's item drawing, so their text sits like that of every other
    // cell.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = QBrush(Qt::white);
    o.palette.setColor(QPalette::Text, Qt::black);
    const QWidget* ansicht = option.widget;
    // Without a view widget, the application style draws the cell.
    QStyle* stil = ansicht ? ansicht->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, p, ansicht);
}

bool tmengendelegat::eventFilter(QObject* objekt, QEvent* e) {
    // Enter commits the edit at once, so that the grid, which gets the key next, sees the typed
    // amount.
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (auto* editor = qobject_cast<QWidget*>(objekt);
            editor && (taste == Qt::Key_Return || taste == Qt::Key_Enter))
            emit commitData(editor);
    }
    // The key always goes on to the base filter as well, which handles it as usual after the
    // commit.
    return QStyledItemDelegate::eventFilter(objekt, e);
}

} // namespace molvena
