// SPDX-License-Identifier: GPL-3.0-or-later
// Explicit change handling of fields, drop-downs, check boxes and radio groups.
//
// A program that sets a field's text goes through text_setzen: the text is compared, set with
// signals blocked, and the field's change handler runs directly (inside the caller, so errors
// travel up to the caller's event entry) when the text really changed. The user's input reaches
// the same handler through Qt's user-only signals (textEdited, activated, clicked), each run
// through the event entry.
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;

namespace molvena {

using thandler = std::function<void()>;

// Edit fields. The handler runs on every user edit (typing, pasting, deleting) and on every
// program change made through text_setzen that alters the text.
void bei_aenderung(QLineEdit* feld, thandler handler);
// Sets the text; runs the change handler when the text differs. Returns whether it changed.
bool text_setzen(QLineEdit* feld, const QString& text);
// Runs the field's change handler as if the text had changed (no-op without a handler).
void aenderung_ausloesen(QLineEdit* feld);

// Drop-downs. The handler runs when the user picks an item (activated) and, for an editable
// drop-down, when the user edits its text. Program selections run nothing.
void bei_aenderung(QComboBox* liste, thandler handler);
// Selects an item (-1: none) without running anything.
void auswahl_setzen(QComboBox* liste, int index);
// Sets the text of an editable drop-down without running anything.
void listentext_setzen(QComboBox* liste, const QString& text);

// Buttons and check boxes: the handler runs on the user's click (clicked).
void bei_klick(QAbstractButton* knopf, thandler handler);
// Sets a check box; when its state changes, its click handler runs. Returns whether it changed.
bool haken_setzen(QCheckBox* box, bool gesetzt);
// Runs a button's click handler directly (as the program clicking it).
void klick_ausloesen(QAbstractButton* knopf);

// The handler registered on a control, or an empty function.
thandler handler_von(const QObject* steuerelement);

} // namespace molvena
