/*
 * Builds the pad's keys and writes each keystroke into the main window field selected by
 * empfaenger. That field is fetched from hauptfenster_.empfaengerfeld on every key, so changing
 * empfaenger between shows redirects the keys. Each edit sets the text with the field's signals
 * blocked and then calls hauptfenster_.changeedit(empfaenger) itself, so the change handling runs
 * once per key. A non-spontaneous show hands sichtbar_geworden to ereignis.
 */
#include "oberflaeche/tastatur.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <string_view>

#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Sets the field's text without its change handling; the pad then runs that handling once
// through the main window.
void still_setzen(QLineEdit* feld, const QString& text) {
    // The blocker stops the field's signals only until this function returns.
    const QSignalBlocker sperre(feld);
    feld->setText(text);
}

} // namespace

TTastatur::TTastatur(THauptfenster& hauptfenster)
    : QWidget(&hauptfenster, Qt::Tool | Qt::FramelessWindowHint), hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("Tastatur"));
    setFont(fensterschrift(12));
    setFixedSize(78, 101);

    // The keys are 18 pixels wide on a 20-pixel pitch (x 2, 20, 38), leaving 2-pixel gaps. CE and
    // C are 18×38 and each covers two rows. The close key at y 79 is 74 wide, so it ends at 76
    // inside the 78-pixel window.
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
    for (const ttaste& z : zeichentasten) {
        QPushButton* t = taste(z.name, QString::fromLatin1(z.beschriftung), z.x, z.y, groesse, groesse);
        // t is captured so the key's current caption is appended. For the separator key this is
        // "," or ".", depending on the last show.
        bei_klick(t, [this, t] { zeichen_anhaengen(t); });
        // string_view compares the table text by content, not the pointer, and finds the separator
        // key before its caption can change.
        if (z.beschriftung == std::string_view(",")) trenntaste_ = t;
    }
    bei_klick(taste("BitBtn15", QStringLiteral("CE"), 58, 0, 18, 38), [this] { ce(); });
    bei_klick(taste("BitBtn16", QStringLiteral("C"), 58, 40, 18, 38), [this] { c(); });
    bei_klick(taste("BitBtn13", QStringLiteral("Schliessen"), 2, 79, 74, 18), [this] { close(); });
}

QPushButton* TTastatur::taste(const char* name, const QString& beschriftung, int x, int y, int breite,
                              int hoehe) {
    auto* t = new QPushButton(beschriftung, this);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(x, y, breite, hoehe);
    // Keys this small show their caption only without the style's padding.
    t->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; font-size: 8pt; font-weight: bold; }"));
    t->setCursor(Qt::PointingHandCursor);
    return t;
}

QLineEdit* TTastatur::feld() const {
    // A null result is what the header's "keys do nothing" rests on: every caller checks for null
    // before editing.
    return hauptfenster_.empfaengerfeld(empfaenger);
}

void TTastatur::paintEvent(QPaintEvent*) {
    // A thin edge, since the window has no border of its own.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TTastatur::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) ereignis([this] { sichtbar_geworden(); });
}

void TTastatur::sichtbar_geworden() {
    // trenner_anzeige 1 gives ".", and any other value gives ",".
    trenntaste_->setText(einstellungen().trenner_anzeige == 1 ? QStringLiteral(".") : QStringLiteral(","));
    if (QLineEdit* f = feld()) {
        still_setzen(f, QString());
        hauptfenster_.changeedit(empfaenger);
    }
}

void TTastatur::zeichen_anhaengen(const QPushButton* taste) {
    if (QLineEdit* f = feld()) {
        still_setzen(f, f->text() + taste->text());
        hauptfenster_.changeedit(empfaenger);
    }
}

void TTastatur::ce() {
    // CE leaves the change handling to verlauf_zurueck and calls no changeedit here.
    if (QLineEdit* f = feld()) hauptfenster_.verlauf_zurueck(f);
}

void TTastatur::c() {
    QLineEdit* f = feld();
    // On an already empty field, C returns early, so no change handling runs for a text that did
    // not change. A show, by contrast, always runs it.
    if (!f || f->text().isEmpty()) return;
    still_setzen(f, QString());
    hauptfenster_.changeedit(empfaenger);
}

} // namespace molvena
