// SPDX-License-Identifier: GPL-3.0-or-later
// Number fields: the keys they take, and the way numbers travel to and from the clipboard.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

class QLineEdit;

namespace molvena {

class teingabefeld;

// Key filter of the number fields: digits and the display separator pass (a typed point becomes
// the comma when the comma is the separator), "-" only where a negative number may stand.
std::optional<QChar> zahlentaste_pruefen(QChar zeichen, bool minus_erlaubt);

// Numbers reach the clipboard and come from it through a hidden one-line field, which cuts a text
// as every field does.
class tzahlenablage {
public:
    explicit tzahlenablage(QLineEdit* feld) : feld_(feld) {}

    // A pasted or dropped text as a number field takes it: its first line with the display
    // separator, or "0" when that is no number.
    QString zahltext(const QString& ablagetext) const;
    // The same for the clipboard's text.
    QString zahltext_aus_ablage() const;
    // Puts a number text on the clipboard with the copy separator; an empty text leaves the
    // clipboard as it was.
    void kopieren(const QString& zahltext) const;

    // A pasted or dropped text into a number field: nothing for an empty text, else the field
    // takes zahltext of it through text_setzen, so that its change handling runs.
    void einfuegen(QLineEdit* ziel, const QString& ablagetext) const;
    // The same with the clipboard's text (a paste button).
    void aus_ablage_einfuegen(QLineEdit* ziel) const;

private:
    QLineEdit* feld_;
};

// Makes an edit field a number field: typed keys pass zahlentaste_pruefen and the clipboard
// shortcuts are blocked; a pasted or dropped text goes through `ablage.einfuegen`. `ablage` must
// outlive the field.
void zahlenfeld_einrichten(teingabefeld* feld, bool minus_erlaubt, const tzahlenablage& ablage);

} // namespace molvena
