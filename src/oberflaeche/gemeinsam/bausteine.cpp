// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/bausteine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <utility>

#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// A widget that paints a pixmap made by the callback and keeps it until the widget's size changes.
class tbild_bei_bedarf : public QWidget {
public:
    tbild_bei_bedarf(QWidget* eltern, std::function<QPixmap(QSize)> zeichnen)
        : QWidget(eltern), zeichnen_(std::move(zeichnen)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // The pixmap is redrawn on the first paint and after a resize only; repaints at the same
        // size reuse it.
        if (bild_.isNull() || bild_.size() != size()) bild_ = zeichnen_(size());
        // The temporary painter begins and ends within this one statement.
        QPainter(this).drawPixmap(0, 0, bild_);
    }

private:
    std::function<QPixmap(QSize)> zeichnen_;
    QPixmap bild_;
};

} // namespace

// A font set on the window is inherited by child widgets that set none of their own.
void fenster_einrichten(QWidget& fenster, const QString& name, const QString& titel, int schriftpunkte) {
    fenster.setObjectName(name);
    fenster.setWindowTitle(titel);
    fenster.setWindowIcon(programmsymbol());
    fenster.setFont(fensterschrift(schriftpunkte));
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setAlignment(ausrichtung);
    return l;
}

QLabel* beschriftung_bei(QWidget* eltern, const char* name, const QString& text, QPoint ort) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->move(ort);
    l->adjustSize();
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QString& hinweis) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    k->setAutoDefault(false);
    k->setCursor(Qt::PointingHandCursor);
    if (!hinweis.isEmpty()) k->setToolTip(hinweis);
    return k;
}

QPushButton* knopf_anlegen(QWidget* eltern, const char* name, const QString& text, QRect ort,
                           QStyle::StandardPixmap bild) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    k->setIcon(eltern->style()->standardIcon(bild));
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

QPushButton* bildknopf(QWidget* eltern, const char* name, const QIcon& bild, const QString& hinweis,
                       QRect ort) {
    // Built on knopf, so it gets the hand cursor, no auto-default and the tooltip when one is
    // given; the button shows its icon only, with no text.
    auto* k = knopf(eltern, name, QString(), ort, hinweis);
    k->setIcon(bild);
    k->setIconSize(QSize(20, 20));
    return k;
}

QLabel* bildfeld(QWidget* eltern, const char* name, const QPixmap& bild, QPoint ort) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(bild);
    // The label takes the pixmap's device-independent size, so a high-DPI pixmap keeps its logical
    // size on screen.
    l->setGeometry(QRect(ort, bild.deviceIndependentSize().toSize()));
    return l;
}

QWidget* bild_bei_bedarf(QWidget* eltern, const char* name, QRect ort,
                         std::function<QPixmap(QSize)> zeichnen) {
    auto* bild = new tbild_bei_bedarf(eltern, std::move(zeichnen));
    bild->setObjectName(QString::fromLatin1(name));
    bild->setGeometry(ort);
    return bild;
}

tpanel* panel(QWidget* eltern, const char* name, QRect ort, tpanel::trand rand) {
    auto* p = new tpanel(eltern, rand);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(ort);
    return p;
}

teingabefeld* feld(QWidget* eltern, const char* name, QRect ort) {
    auto* e = new teingabefeld(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(ort);
    return e;
}

QComboBox* liste(QWidget* eltern, const char* name, QRect ort, bool editierbar) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    c->setGeometry(ort);
    // With NoInsert, Enter in an editable list does not add the typed text as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QFont fett(QFont f, int punkte) {
    f.setBold(true);
    // A value of 0 or less keeps the font's own size.
    if (punkte > 0) f.setPointSize(punkte);
    return f;
}

QToolBar* werkzeugleiste(QWidget* fenster, int hoehe, const QColor& ende) {
    auto* leiste = new QToolBar(fenster);
    leiste->setObjectName(QStringLiteral("ToolBar1"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setFixedHeight(hoehe);
    // The zero margins and spacing let the buttons sit flush with the bar's edges and with each
    // other.
    leiste->layout()->setContentsMargins(0, 0, 0, 0);
    leiste->layout()->setSpacing(0);
    werkzeugleiste_faerben(leiste, ende, hoehe);
    return leiste;
}

QToolButton* werkzeugknopf(QToolBar* leiste, const char* name, const QString& hinweis, const QIcon& bild,
                           QSize groesse) {
    auto* k = new QToolButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setIcon(bild);
    // The icon stays 24 by 24 whatever fixed size `groesse` gives the button.
    k->setIconSize(QSize(24, 24));
    k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    k->setAutoRaise(true);
    k->setFixedSize(groesse);
    k->setCursor(Qt::PointingHandCursor);
    // The toolbar takes the button in as one of its actions, in the order of the calls.
    leiste->addWidget(k);
    return k;
}

QCheckBox* haken(QWidget* eltern, const char* name, const QString& text, QRect ort) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(ort);
    return c;
}

} // namespace molvena
