// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/zahlentastatur.h"

#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <string_view>

#include "plattform/aenderung.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

tzahlentastatur::tzahlentastatur(QWidget& hauptfenster, tzahlenziel& ziel)
    : QWidget(&hauptfenster, Qt::Tool | Qt::FramelessWindowHint), ziel_(ziel) {
    setObjectName(QStringLiteral("Tastatur"));
    setFont(fensterschrift(12));
    // The size fits the keys: digit columns at x 2, 20 and 38 of width 18 end at 56; CE and C at
    // 58 end at 76; the close key at y 79, 18 high, ends at 97.
    setFixedSize(78, 101);

    struct ttaste {
        const char* name;
        const char* beschriftung;
        int x, y;
    };
    constexpr int groesse = 18;
    const ttaste zeichentasten[] = {
        {"BitBtn7", "7", 2, 0},   {"BitBtn8", "8", 20, 0},   {"BitBtn9", "9", 38, 0},
        {"BitBtn4", "4", 2, 20},  {"BitBtn5", "5", 20, 20},  {"BitBtn6", "6", 38, 20},
        {"BitBtn1", "1", 2, 40},  {"BitBtn2", "2", 20, 40},  {"BitBtn3", "3", 38, 40},
        {"BitBtn10", "0", 2, 60}, {"BitBtn11", ",", 20, 60}, {"BitBtn12", "-", 38, 60},
    };
    // The twelve character keys all append their caption through the same handler.
    for (const ttaste& z : zeichentasten) {
        QPushButton* t = taste(z.name, QString::fromLatin1(z.beschriftung), z.x, z.y, groesse, groesse);
        bei_klick(t, [this, t] { zeichen_anhaengen(t); });
        // The comma key is kept so its caption can follow the display separator when the pad
        // shows.
        if (z.beschriftung == std::string_view(",")) trenntaste_ = t;
    }
    // CE and C are 38 high, each spanning two key rows.
    bei_klick(taste("BitBtn15", QStringLiteral("CE"), 58, 0, 18, 38),
              [this] { letzte_eingabe_zuruecknehmen(); });
    bei_klick(taste("BitBtn16", QStringLiteral("C"), 58, 40, 18, 38), [this] { leeren(); });
    bei_klick(taste("BitBtn13", QStringLiteral("Schliessen"), 2, 79, 74, 18), [this] { close(); });
}

QPushButton* tzahlentastatur::taste(const char* name, const QString& beschriftung, int x, int y, int breite,
                                    int hoehe) {
    auto* t = new QPushButton(beschriftung, this);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(x, y, breite, hoehe);
    // Keys this small show their caption only without the style's padding.
    t->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; font-size: 8pt; font-weight: bold; }"));
    t->setCursor(Qt::PointingHandCursor);
    return t;
}

void tzahlentastatur::paintEvent(QPaintEvent*) {
    // A thin edge, since the window has no border of its own.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void tzahlentastatur::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only shows made by the program (not spontaneous ones from the window system) reset the pad.
    // The work goes through ereignis instead of running inside the show event.
    if (!e->spontaneous()) ereignis([this] { sichtbar_geworden(); });
}

void tzahlentastatur::sichtbar_geworden() {
    trenntaste_->setText(ziel_.anzeigetrenner() == trenner_punkt ? QStringLiteral(".") : QStringLiteral(","));
    // The receiver's field is emptied, and its change handling runs once through
    // zahltext_eingeben.
    if (empfaenger_) ziel_.zahltext_eingeben(*empfaenger_, QString());
}

void tzahlentastatur::zeichen_anhaengen(const QPushButton* taste) {
    // The caption is appended to the receiver's current text. For example, "12" and the comma key
    // give "12,", and the field's change handling then runs.
    if (empfaenger_) ziel_.zahltext_eingeben(*empfaenger_, ziel_.zahltext(*empfaenger_) + taste->text());
}

void tzahlentastatur::letzte_eingabe_zuruecknehmen() {
    if (empfaenger_) ziel_.eingabe_zuruecknehmen(*empfaenger_);
}

void tzahlentastatur::leeren() {
    // An already empty field is left alone, so no change handling runs for nothing.
    if (!empfaenger_ || ziel_.zahltext(*empfaenger_).isEmpty()) return;
    ziel_.zahltext_eingeben(*empfaenger_, QString());
}

} // namespace molvena
