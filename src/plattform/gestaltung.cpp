// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/gestaltung.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

class tsymbolmaler : public QIconEngine {
public:
    explicit tsymbolmaler(tzeichner z) : z_(std::move(z)) {}

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State) override {
        const int g = std::max(1, std::min(groesse.width(), groesse.height()));
        QPixmap& bild = bilder_[{g, modus}];
        if (bild.isNull()) {
            bild = bild_zeichnen(g, z_);
            if (modus != QIcon::Normal) {
                QStyleOption option;
                option.palette = QApplication::palette();
                bild = QApplication::style()->generatedIconPixmap(modus, bild, &option);
            }
        }
        return bild;
    }
    void paint(QPainter* p, const QRect& ort, QIcon::Mode modus, QIcon::State zustand) override {
        p->drawPixmap(ort, pixmap(ort.size(), modus, zustand));
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int g = std::min(groesse.width(), groesse.height());
        return {g, g};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    QIconEngine* clone() const override { return new tsymbolmaler(z_); }

private:
    tzeichner z_;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> bilder_;
};

// The tool bars' extension button ("more") as two chevrons, drawn when it shows. Fusion loads it
// as an image file, and the first image read makes Qt look through all of its image-format
// plugins, a few milliseconds of every start for a button that a window of fixed size never shows.
QIcon erweiterungssymbol(bool senkrecht) {
    return gezeichnetes_symbol([senkrecht](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (senkrecht) {
            p.translate(32, 0);
            p.rotate(90);
        }
        for (const double x : {8.0, 18.0})
            p.drawPolyline(QPolygonF({QPointF(x, 9), QPointF(x + 7, 16), QPointF(x, 23)}));
    });
}

class tprogrammstil : public QProxyStyle {
public:
    tprogrammstil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override {
        if (art == SP_ToolBarHorizontalExtensionButton || art == SP_ToolBarVerticalExtensionButton)
            return erweiterungssymbol(art == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(art, option, widget);
    }
};

} // namespace

QPixmap bild_zeichnen(int groesse, const tzeichner& z) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 32.0, groesse / 32.0);
    z(p);
    return bild;
}

QIcon gezeichnetes_symbol(tzeichner z) {
    return QIcon(new tsymbolmaler(std::move(z)));
}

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
    schrift.setFamilies(QStringList(pfeilschriftname()) + schrift.families());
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
    // Fusion, the same on every desktop; the program's own look comes from its palettes.
    QApplication::setStyle(new tprogrammstil);
    // Every window is laid out in pixels for this face, whatever font the desktop prefers.
    QApplication::setFont(fensterschrift(12));
    return qt_uebersetzungen_laden();
}

} // namespace molvena
