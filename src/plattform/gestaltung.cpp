#include "plattform/gestaltung.h"

#include <QLinearGradient>
#include <QPalette>
#include <QToolBar>

namespace molvena {

QFont fensterschrift(int pixel, bool fett) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                         QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

void werkzeugleiste_faerben(QToolBar* leiste, const QColor& ende, int hoehe) {
    QLinearGradient verlauf(0, 0, 0, hoehe);
    verlauf.setColorAt(0, Qt::white);
    verlauf.setColorAt(1, ende);
    QPalette pal = leiste->palette();
    pal.setBrush(QPalette::Window, QBrush(verlauf));
    pal.setBrush(QPalette::Button, QBrush(verlauf));
    leiste->setPalette(pal);
    leiste->setAutoFillBackground(true);
}

} // namespace molvena
