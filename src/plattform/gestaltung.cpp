// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/gestaltung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLinearGradient>
#include <QPalette>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <cmath>

#include "plattform/pfeilschrift.h"

namespace molvena {

namespace {

QColor mischen(const QColor& a, const QColor& b, double anteil_b) {
    const auto kanal = [anteil_b](int x, int y) { return static_cast<int>(x + (y - x) * anteil_b + 0.5); };
    return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()));
}

// Relative luminance (0 black to 1 white) as contrast ratios are computed from it.
double leuchtdichte(const QColor& c) {
    const auto linear = [](double k) {
        return k <= 0.03928 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

QFont textschrift(int pixel, bool fett) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                         QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

QFont fensterschrift(int pixel, bool fett) {
    QFont schrift = textschrift(pixel, fett);
    if (const QString pfeil = pfeilschrift(); !pfeil.isEmpty())
        schrift.setFamilies(QStringList(pfeil) + schrift.families());
    return schrift;
}

void werkzeugleiste_faerben(QToolBar* leiste, const QColor& ende, int hoehe) {
    QLinearGradient verlauf(0, 0, 0, hoehe);
    verlauf.setColorAt(0, Qt::white);
    verlauf.setColorAt(1, ende);
    // The style fills a hovered or pressed button with the plain button colour (a gradient there
    // counts as black): the gradient's colour behind the captions, which sit in its lower half.
    const QColor knopf = mischen(Qt::white, ende, 0.75);
    const double l = leuchtdichte(knopf);
    const QColor schrift = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    QPalette pal = leiste->palette();
    pal.setBrush(QPalette::Window, QBrush(verlauf));
    pal.setColor(QPalette::Button, knopf);
    pal.setColor(QPalette::ButtonText, schrift);
    pal.setColor(QPalette::WindowText, schrift);
    leiste->setPalette(pal);
    // A tool bar fills its background with the button colour unless told otherwise.
    leiste->setBackgroundRole(QPalette::Window);
    leiste->setAutoFillBackground(true);
    // The buttons take the plain colour as their window colour too: the style draws the frame of a
    // hovered button a shade darker than that (with the gradient, black).
    for (QToolButton* k : leiste->findChildren<QToolButton*>()) {
        QPalette p = k->palette();
        p.setColor(QPalette::Window, knopf);
        p.setColor(QPalette::Button, knopf);
        p.setColor(QPalette::ButtonText, schrift);
        p.setColor(QPalette::WindowText, schrift);
        k->setPalette(p);
    }
}

bool qt_uebersetzungen_laden() {
    // Owned by the application object, so it lives as long as the texts are needed.
    static QPointer<QTranslator> uebersetzung;
    if (uebersetzung) return true;
    auto* neu = new QTranslator(QCoreApplication::instance());
    if (!neu->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete neu;
        return false;
    }
    QCoreApplication::installTranslator(neu);
    uebersetzung = neu;
    return true;
}

bool anwendung_einrichten() {
    // The style of the window system; the program's own look comes from its palettes.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Every window is laid out in pixels for this face, whatever font the desktop prefers.
    QApplication::setFont(fensterschrift(12));
    return qt_uebersetzungen_laden();
}

} // namespace molvena
