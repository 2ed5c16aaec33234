// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/aenderung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "plattform/ereignis.h"

namespace molvena {

namespace {

// Holds a control's handler as a child object, so it lives and dies with the control.
class thandlerhalter : public QObject {
public:
    // halter finds the holder by this fixed object name, and parenting it to the control deletes
    // it together with the control.
    thandlerhalter(QObject* eltern, thandler h) : QObject(eltern), handler(std::move(h)) {
        setObjectName(QStringLiteral("molvena_handler"));
    }
    thandler handler;
};

thandlerhalter* halter(const QObject* o) {
    // Only direct children are searched, so a child widget's holder, such as one on a combo box's
    // own line edit, is never taken for the control's.
    return o->findChild<thandlerhalter*>(QStringLiteral("molvena_handler"), Qt::FindDirectChildrenOnly);
}

void handler_merken(QObject* o, thandler h) {
    // A second registration replaces the function inside the existing holder instead of adding a
    // holder beside it.
    if (auto* alt = halter(o))
        alt->handler = std::move(h);
    else
        new thandlerhalter(o, std::move(h));
}

void ausfuehren(const QObject* o) {
    if (auto* h = halter(o); h && h->handler) {
        // Calling a copy keeps the callable alive even if it calls handler_merken on its own
        // control and so overwrites h->handler mid-call.
        auto kopie = h->handler; // the handler may replace itself
        kopie();
    }
}

} // namespace

thandler handler_von(const QObject* steuerelement) {
    auto* h = halter(steuerelement);
    return h ? h->handler : thandler();
}

void bei_aenderung(QLineEdit* feld, thandler handler) {
    // The signal is connected only on the first registration; later calls just swap the stored
    // function, so one user edit runs exactly one handler once.
    const bool neu = halter(feld) == nullptr;
    handler_merken(feld, std::move(handler));
    if (neu) verbinden(feld, &QLineEdit::textEdited, feld, [feld] { ausfuehren(feld); });
}

bool text_setzen(QLineEdit* feld, const QString& text) {
    if (feld->text() == text) return false;
    {
        // The blocker stops the field's other signals, such as textChanged, during setText; the
        // handler then runs exactly once, directly.
        const QSignalBlocker sperre(feld);
        feld->setText(text);
    }
    ausfuehren(feld);
    return true;
}

void aenderung_ausloesen(QLineEdit* feld) {
    ausfuehren(feld);
}

void bei_aenderung(QComboBox* liste, thandler handler) {
    const bool neu = halter(liste) == nullptr;
    handler_merken(liste, std::move(handler));
    if (!neu) return;
    verbinden(liste, &QComboBox::activated, liste, [liste] { ausfuehren(liste); });
    // An editable drop-down's typed text is routed to the same handler, through the line edit's
    // user-only textEdited.
    if (liste->lineEdit())
        verbinden(liste->lineEdit(), &QLineEdit::textEdited, liste, [liste] { ausfuehren(liste); });
}

void auswahl_setzen(QComboBox* liste, int index) {
    // The blocker keeps currentIndexChanged and similar signals from reaching any other connected
    // slot.
    const QSignalBlocker sperre(liste);
    liste->setCurrentIndex(index);
}

void listentext_setzen(QComboBox* liste, const QString& text) {
    const QSignalBlocker sperre(liste);
    liste->setEditText(text);
}

void bei_klick(QAbstractButton* knopf, thandler handler) {
    const bool neu = halter(knopf) == nullptr;
    handler_merken(knopf, std::move(handler));
    if (neu) verbinden(knopf, &QAbstractButton::clicked, knopf, [knopf] { ausfuehren(knopf); });
}

bool haken_setzen(QCheckBox* box, bool gesetzt) {
    if (box->isChecked() == gesetzt) return false;
    {
        const QSignalBlocker sperre(box);
        box->setChecked(gesetzt);
    }
    ausfuehren(box);
    return true;
}

void klick_ausloesen(QAbstractButton* knopf) {
    ausfuehren(knopf);
}

} // namespace molvena
