// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon for the installation: ZIEL/scalable/apps/NAME.svg and
// ZIEL/<n>x<n>/apps/NAME.png for each size, all drawn by the same code as the window icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

#include "oberflaeche/gemeinsam/symbole.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("Aufruf: molvena-symbole-erzeugen ZIELORDNER NAME\n", stderr);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString svg = ziel.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    ziel.mkpath(QStringLiteral("scalable/apps"));
    QSvgGenerator vektor;
    vektor.setFileName(svg);
    vektor.setSize(QSize(32, 32));
    vektor.setViewBox(QRect(0, 0, 32, 32));
    vektor.setTitle(QStringLiteral("Molvena"));
    {
        QPainter p(&vektor);
        p.setRenderHint(QPainter::Antialiasing);
        molvena::programmsymbol_zeichnen(p);
    }
    // A missing or empty SVG file counts as failure.
    bool gut = QFileInfo(svg).size() > 0;

    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString ordner = QStringLiteral("%1x%1/apps").arg(groesse);
        ziel.mkpath(ordner);
        // The save comes before "&& gut", so every size is still written after an earlier failure.
        gut = molvena::programmbild(groesse).toImage().save(
                  ziel.filePath(ordner + QLatin1Char('/') + name + ".png")) &&
              gut;
    }
    if (!gut) std::fputs("molvena-symbole-erzeugen: Symbole konnten nicht geschrieben werden.\n", stderr);
    // Returns 1 if any file failed, 2 for a wrong call, and 0 otherwise.
    return gut ? 0 : 1;
}
