// SPDX-License-Identifier: GPL-3.0-or-later
// Readability of the windows: the program's look as the program sets it up, the face the test run
// expects, and every visible text that its control cuts off or that runs into a neighbour.
//
// The window tests run twice: with the installed "Liberation Sans" and, under a font
// configuration without it, with the wider fallback face "DejaVu Sans" (MOLVENA_TESTSCHRIFT
// names the face each run expects).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include "plattform/gestaltung.h"
#include "plattform/pfeilschrift.h"

namespace molvena::test {

// The program's style, window font, arrow face and Qt's German texts; the text of what is wrong, or
// empty.
inline QString programm_einrichten() {
    if (!anwendung_einrichten()) return QStringLiteral("Qt-Übersetzungen (qtbase_de.qm) nicht gefunden");
    pfeilschrift(); // as the program has it after the main window's first picture
    const QString erwartet = qEnvironmentVariable("MOLVENA_TESTSCHRIFT");
    const QString wirksam = QFontInfo(textschrift(12)).family();
    if (!erwartet.isEmpty() && wirksam != erwartet)
        return QStringLiteral("Schrift %1 statt %2").arg(wirksam, erwartet);
    return {};
}

namespace lesbar_intern {

inline QString name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

inline QString ohne_kuerzel(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The rectangle a label's text takes, in its parent's coordinates.
inline QRect textflaeche(const QLabel* l) {
    const QSize groesse = l->fontMetrics().size(0, l->text());
    const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), groesse, innen).translated(l->pos());
}

} // namespace lesbar_intern

// Every visible text of the window that does not fit its control, or a label's text that runs
// into a visible neighbour; each as "name: what".
inline QStringList unlesbar(const QWidget* fenster) {
    using namespace lesbar_intern;
    QStringList fehler;
    const auto melden = [&fehler](const QWidget* w, const QString& was) {
        fehler << name(w) + QStringLiteral(": ") + was;
    };
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->size().isEmpty()) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap()) continue;
            const QSize text = fm.size(0, l->text());
            const QRect innen =
                l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (text.width() > innen.width() || fm.height() > innen.height())
                melden(l, QStringLiteral("„%1“ braucht %2 × %3, hat %4 × %5")
                              .arg(l->text())
                              .arg(text.width())
                              .arg(fm.height())
                              .arg(innen.width())
                              .arg(innen.height()));
            const QRect flaeche = textflaeche(l);
            for (const QWidget* n : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (n != l && n->isVisibleTo(fenster) && !n->isWindow() && n->geometry().intersects(flaeche))
                    melden(l, QStringLiteral("„%1“ läuft in %2").arg(l->text(), name(n)));
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            if (w->sizeHint().width() > w->width())
                melden(w, QStringLiteral("braucht %1, hat %2").arg(w->sizeHint().width()).arg(w->width()));
        } else if (const auto* t = qobject_cast<const QToolButton*>(w)) {
            const int breite = fm.horizontalAdvance(ohne_kuerzel(t->text()));
            const int hoehe =
                fm.height() +
                (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? t->iconSize().height() : 0);
            if (breite + 4 > t->width() || hoehe > t->height())
                melden(t, QStringLiteral("„%1“ passt nicht").arg(t->text()));
        } else if (const auto* k = qobject_cast<const QAbstractButton*>(w)) {
            const int breite = fm.horizontalAdvance(ohne_kuerzel(k->text()));
            if (breite + 2 > k->width() || fm.height() > k->height())
                melden(
                    k,
                    QStringLiteral("„%1“ braucht %2, hat %3").arg(k->text()).arg(breite + 2).arg(k->width()));
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            const int rand =
                2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) * e->hasFrame() + 4;
            const int breite = fm.horizontalAdvance(e->text().trimmed());
            if (breite + rand > e->width())
                melden(e, QStringLiteral("„%1“ braucht %2, hat %3")
                              .arg(e->text())
                              .arg(breite + rand)
                              .arg(e->width()));
        } else if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i)
                if (fm.horizontalAdvance(c->itemText(i)) + 26 > c->width())
                    melden(c, QStringLiteral("Eintrag „%1“ passt nicht").arg(c->itemText(i)));
        } else if (const auto* g = qobject_cast<const QTableWidget*>(w)) {
            const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
            for (int r = 0; r < g->rowCount(); ++r)
                for (int s = 0; s < g->columnCount(); ++s)
                    if (const QTableWidgetItem* z = g->item(r, s); z && !z->text().isEmpty()) {
                        const int breite = QFontMetrics(z->font()).horizontalAdvance(z->text());
                        if (breite + rand > g->columnWidth(s) - g->showGrid())
                            melden(g, QStringLiteral("Zelle %1,%2 „%3“ braucht %4, hat %5")
                                          .arg(r)
                                          .arg(s)
                                          .arg(z->text())
                                          .arg(breite + rand)
                                          .arg(g->columnWidth(s)));
                    }
        } else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
            // A memo without a scroll bar shows all of its text.
            if (m->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                m->horizontalScrollBar()->maximum() > 0)
                melden(m, QStringLiteral("Zeilen zu breit"));
            if (m->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                m->verticalScrollBar()->maximum() > 0)
                melden(m, QStringLiteral("zu viele Zeilen"));
        }
    }
    return fehler;
}

} // namespace molvena::test
