// SPDX-License-Identifier: GPL-3.0-or-later
// Number fields: the keys they take, and the way numbers travel to and from the clipboard.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "kern/darstellung.h"
#include "kern/zahlen.h"

class QLineEdit;

namespace molvena {

class teingabefeld;
class tsitzung;

// Key filter of the number fields: digits and the display separator `trenner` pass (a typed point
// becomes the comma when the comma is the separator), "-" only where a negative number may stand.
std::optional<QChar> zahlentaste_pruefen(QChar zeichen, bool minus_erlaubt, ttrenner trenner);

// Numbers to and from the clipboard, with the separators of the session's settings.
class tzahlenablage {
public:
    explicit tzahlenablage(const tsitzung& sitzung) : sitzung_(sitzung) {}

    // A pasted or dropped text as a number field takes it: its first line, cut as a field cuts
    // it, with the display separator; "0" when that is no number.
    QString zahltext(const QString& ablagetext) const;
    // A shown figure onto the clipboard as shown, with the copy separator; nothing for none (the
    // clipboard stays as it was).
    void kopieren(const std::optional<double>& wert, tzahlformat format) const;

    // A pasted or dropped text into a number field: nothing for an empty text, else the field
    // takes zahltext of it through text_setzen, so that its change handling runs.
    void einfuegen(QLineEdit* ziel, const QString& ablagetext) const;
    // The same with the clipboard's text (a paste button).
    void aus_ablage_einfuegen(QLineEdit* ziel) const;

    ttrenner trenner() const;

private:
    const tsitzung& sitzung_;
};

// A field's text after the user changed it: read once into `inhalt`; the content stays when the
// field shows the text the program wrote there.
void feld_lesen(const QLineEdit* feld, tzahleingabe& inhalt);

// Makes an edit field a number field: typed keys pass zahlentaste_pruefen and the clipboard
// shortcuts are blocked; a pasted or dropped text goes through `ablage.einfuegen`. `ablage` must
// outlive the field.
void zahlenfeld_einrichten(teingabefeld* feld, bool minus_erlaubt, const tzahlenablage& ablage);

} // namespace molvena
