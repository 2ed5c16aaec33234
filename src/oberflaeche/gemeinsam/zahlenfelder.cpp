// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/zahlenfelder.h"

#include <QLineEdit>

#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/programmdaten.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/steuerelemente.h"

namespace molvena {

std::optional<QChar> zahlentaste_pruefen(QChar zeichen, bool minus_erlaubt) {
    const bool komma = einstellungen().trenner_anzeige == 0;
    if (komma && zeichen == u'.') zeichen = u',';
    const QChar trenner = komma ? u',' : u'.';
    if (zeichen == trenner || (zeichen >= u'0' && zeichen <= u'9') || (zeichen == u'-' && minus_erlaubt))
        return zeichen;
    return std::nullopt;
}

QString tzahlenablage::zahltext(const QString& ablagetext) const {
    feld_->clear();
    feld_->setText(erste_zeile(ablagetext));
    const std::string text = trenner_wandeln(utf8(feld_->text()), einstellungen().trenner_anzeige);
    if (!zahl_pruefen(text)) return QStringLiteral("0");
    return qtext(text);
}

QString tzahlenablage::zahltext_aus_ablage() const {
    return zahltext(zwischenablage_text());
}

void tzahlenablage::kopieren(const QString& zahltext) const {
    feld_->setText(qtext(trenner_wandeln(utf8(zahltext), einstellungen().trenner_kopie)));
    feld_->selectAll();
    // Copying an empty selection leaves the clipboard as it was.
    if (feld_->hasSelectedText()) zwischenablage_setzen(feld_->selectedText());
}

void tzahlenablage::einfuegen(QLineEdit* ziel, const QString& ablagetext) const {
    if (!ablagetext.isEmpty()) text_setzen(ziel, zahltext(ablagetext));
}

void tzahlenablage::aus_ablage_einfuegen(QLineEdit* ziel) const {
    einfuegen(ziel, zwischenablage_text());
}

void zahlenfeld_einrichten(teingabefeld* feld, bool minus_erlaubt, const tzahlenablage& ablage) {
    feld->filter_setzen([minus_erlaubt](QChar z) { return zahlentaste_pruefen(z, minus_erlaubt); }, true);
    feld->einfuegen_setzen([feld, &ablage](const QString& text) { ablage.einfuegen(feld, text); });
}

} // namespace molvena
