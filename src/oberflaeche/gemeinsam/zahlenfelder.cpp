// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/zahlenfelder.h"

#include <QLineEdit>

#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/steuerelemente.h"

namespace molvena {

namespace {
// The longest text an edit field holds.
constexpr qsizetype feldlaenge_max = 32767;
} // namespace

std::optional<QChar> zahlentaste_pruefen(QChar zeichen, bool minus_erlaubt, ttrenner trenner) {
    const bool komma = trenner == trenner_komma;
    // A point becomes the comma only when the comma is the separator. With the point as separator,
    // a typed comma is rejected, while "." passes.
    if (komma && zeichen == u'.') zeichen = u',';
    const QChar trennzeichen = komma ? u',' : u'.';
    if (zeichen == trennzeichen || (zeichen >= u'0' && zeichen <= u'9') || (zeichen == u'-' && minus_erlaubt))
        return zeichen;
    return std::nullopt;
}

ttrenner tzahlenablage::trenner() const {
    return sitzung_.trenner();
}

QString tzahlenablage::zahltext(const QString& ablagetext) const {
    // Only the first line counts, cut to the field's maximum length, with separators converted to
    // the display one. Any text that is not a number becomes "0".
    const std::string text = trenner_wandeln(utf8(erste_zeile(ablagetext).left(feldlaenge_max)), trenner());
    if (!zahl_pruefen(text)) return QStringLiteral("0");
    return qtext(text);
}

void tzahlenablage::kopieren(const std::optional<double>& wert, tzahlformat format) const {
    // Without a value the clipboard is left untouched.
    if (wert) zwischenablage_setzen(sitzung_.kopiertext(*wert, format));
}

void tzahlenablage::einfuegen(QLineEdit* ziel, const QString& ablagetext) const {
    if (!ablagetext.isEmpty()) text_setzen(ziel, zahltext(ablagetext));
}

void tzahlenablage::aus_ablage_einfuegen(QLineEdit* ziel) const {
    einfuegen(ziel, zwischenablage_text());
}

void feld_lesen(const QLineEdit* feld, tzahleingabe& inhalt) {
    // The field is re-read only when its text differs from the text the program wrote, so the
    // stored number survives unchanged otherwise.
    if (feld->text() != qtext(inhalt.text)) inhalt = zahleingabe(utf8(feld->text()));
}

void zahlenfeld_einrichten(teingabefeld* feld, bool minus_erlaubt, const tzahlenablage& ablage) {
    feld->filter_setzen(
        [minus_erlaubt, &ablage](QChar z) { return zahlentaste_pruefen(z, minus_erlaubt, ablage.trenner()); },
        true);
    feld->einfuegen_setzen([feld, &ablage](const QString& text) { ablage.einfuegen(feld, text); });
}

} // namespace molvena
