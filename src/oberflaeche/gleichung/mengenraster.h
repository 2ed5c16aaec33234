// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the quantities overview: the model over the rows of its calculation and the delegate
// that edits the amount column in place and draws the amount and unit cells.
#pragma once

#include <QStyledItemDelegate>

#include "kern/mengen.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"

namespace molvena {

class tsitzung;

// The grid over the rows of the calculation: the header row, the formula as header column, the
// amount column edited in place. Figures are written with the session's display separator.
class tmengenmodell : public tkopfmodell {
public:
    // Both must outlive the model.
    tmengenmodell(tmengenrechnung& zustand, const tsitzung& sitzung) : zustand_(zustand), sitzung_(sitzung) {}

    int gitterzeilen() const override;
    int gitterspalten() const override;
    QString zelltext(int zeile, int spalte) const override;
    bool zahlenspalte(int spalte) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The amount column takes the typed text, the unit column the position of a unit.
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;

private:
    tmengenrechnung& zustand_;
    const tsitzung& sitzung_;
};

// The grid's cells: the amount column is edited in a field with the number fields' key filter,
// Enter there makes the row the given one; amounts and units are drawn black on white, placed in
// their cells like every other cell.
class tmengendelegat : public QStyledItemDelegate {
public:
    // The delegate of `tabelle`, which owns it; `sitzung` must outlive it.
    tmengendelegat(tkopftabelle& tabelle, const tsitzung& sitzung)
        : QStyledItemDelegate(&tabelle), tabelle_(tabelle), sitzung_(sitzung) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    const tkopftabelle& tabelle_;
    const tsitzung& sitzung_;
};

} // namespace molvena
