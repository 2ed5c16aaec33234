// SPDX-License-Identifier: GPL-3.0-or-later
// The footer every printout shares.
#include "plattform/fusszeile.h"

#include <QDateTime>

#include "plattform/drucker.h"

namespace molvena {

QString fusszeilentext(const QDateTime& zeitpunkt) {
    // Digits only, so that no locale's names or order enter the German text.
    return QStringLiteral("Molvena  -  Programm für stöchiometrische Berechnungen  -  © Molvena-Entwickler"
                          "  -  erstellt am ") +
           zeitpunkt.date().toString(u"dd.MM.yyyy") + QStringLiteral(" um ") +
           zeitpunkt.time().toString(u"HH:mm:ss");
}

void fusszeile_drucken(tdruckauftrag& auftrag) {
    const int w = auftrag.seitenbreite();
    const int h = auftrag.seitenhoehe();
    auftrag.schrift_setzen({QStringLiteral("Arial"), 6, false, false});
    auftrag.pinsel_setzen({true, Qt::white});
    auftrag.rechteck(200, h - 150, w - 50, h - 90);
    auftrag.text(220, h - 150, fusszeilentext(QDateTime::currentDateTime()));
}

} // namespace molvena
