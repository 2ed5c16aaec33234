// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace molvena {

namespace {

const QColor dunkel(40, 52, 70);
const QColor blau(30, 100, 170);
const QColor hellblau(120, 175, 225);

// A white sheet with ruled lines every 4 units, from 5 below the top to 3 above the bottom. For
// example, r = (9, 3, 14, 12) runs from top 3 to bottom 15: y = 8 is drawn, and y = 12 fails 12 <
// 12, so there is one line.
void blatt(QPainter& p, QRectF r, const QColor& rand = dunkel) {
    p.setPen(QPen(rand, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(QPen(QColor(150, 160, 175), 1.2));
    for (double y = r.top() + 5; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3.5, y), QPointF(r.right() - 3.5, y));
}

void drucker(QPainter& p) {
    // The sheet is drawn first so that the printer body covers its lower half.
    blatt(p, QRectF(9, 3, 14, 12));
    p.setPen(QPen(dunkel, 1.8));
    p.setBrush(QColor(200, 208, 220));
    p.drawRoundedRect(QRectF(3, 13, 26, 11), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 21, 16, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 80));
    p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
}

// Sixteen points lie π/8 apart. Even i sits on the tooth radius r, odd i on the gap radius 0.74 r.
// Each point becomes two vertices 0.22 rad on either side, which flattens tooth tips and gap
// bottoms. For r = 13: teeth at 13, gaps at 9.62, hole radius 3.9.
void zahnrad(QPainter& p, QPointF m, double r, const QColor& farbe) {
    QPainterPath rad;
    const int zaehne = 8;
    for (int i = 0; i < zaehne * 2; ++i) {
        const double w = i * 3.14159265358979 / zaehne;
        const double ra = (i % 2 == 0) ? r : r * 0.74;
        const double w1 = w - 0.22, w2 = w + 0.22;
        const QPointF a(m.x() + ra * std::cos(w1), m.y() + ra * std::sin(w1));
        const QPointF b(m.x() + ra * std::cos(w2), m.y() + ra * std::sin(w2));
        if (i == 0)
            rad.moveTo(a);
        else
            rad.lineTo(a);
        rad.lineTo(b);
    }
    // The outline is closed before the hole is added, so the hole forms a separate subpath.
    rad.closeSubpath();
    rad.addEllipse(m, r * 0.3, r * 0.3);
    // With odd-even filling the inner circle stays unfilled and shows as a hole.
    rad.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(dunkel, 1.2));
    p.setBrush(farbe);
    p.drawPath(rad);
}

// A disc with a white sign on it, the sign drawn as lines (no font is loaded for it).
void kreis_mit_zeichen(QPainter& p, const QPainterPath& zeichen, const QColor& farbe) {
    p.setPen(QPen(farbe.darker(140), 1.5));
    p.setBrush(farbe);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The sign is filled with no pen, so it must be an area such as a stroke outline, not a bare
    // line.
    p.drawPath(zeichen);
}

// A lower-case "i": its dot and its stem with a foot.
QPainterPath zeichen_info() {
    QPainterPath i;
    i.addEllipse(QPointF(16, 9.5), 2.4, 2.4);
    i.addRoundedRect(QRectF(14, 13.5, 4, 10.5), 1, 1);
    i.addRoundedRect(QRectF(12, 22, 8, 2.5), 1, 1);
    // A short bar at the top left of the stem, forming the i's serif.
    i.addRoundedRect(QRectF(12.5, 13.5, 5.5, 2.2), 1, 1);
    return i;
}

// A question mark: the hook as a thick stroke, then its dot.
QPainterPath zeichen_frage() {
    QPainterPath bogen;
    bogen.moveTo(11.2, 12.2);
    // Two curves: the arch over the top, then the descent to (16, 19.2), which leaves a gap above
    // the dot at 23.6.
    bogen.cubicTo(11.2, 6.8, 20.8, 6.6, 20.8, 11.8);
    bogen.cubicTo(20.8, 15.4, 16, 15.6, 16, 19.2);
    QPainterPathStroker strich;
    strich.setWidth(3.6);
    strich.setCapStyle(Qt::RoundCap);
    strich.setJoinStyle(Qt::RoundJoin);
    // createStroke turns the curve into a 3.6-wide area with round ends, so the brush can fill it
    // like the i.
    QPainterPath zeichen = strich.createStroke(bogen);
    zeichen.addEllipse(QPointF(16, 23.6), 2.3, 2.3);
    zeichen.setFillRule(Qt::WindingFill);
    // Winding fill plus simplification merges the stroke and the dot into one outline, so
    // overlapping parts leave no holes.
    return zeichen.simplified();
}

void kolben(QPainter& p) {
    QPainterPath glas;
    glas.moveTo(12.5, 3);
    glas.lineTo(19.5, 3);
    glas.lineTo(19.5, 11);
    glas.lineTo(28, 27);
    glas.quadTo(29, 29.5, 26, 29.5);
    glas.lineTo(6, 29.5);
    glas.quadTo(3, 29.5, 4, 27);
    glas.lineTo(12.5, 11);
    glas.closeSubpath();
    QPainterPath fluessig;
    // The liquid's top at y = 19 starts just inside both walls (the walls reach x ≈ 8.25 and 23.75
    // there). Its bottom repeats the glass's, so the liquid fills the lower bowl.
    fluessig.moveTo(8.6, 19);
    fluessig.lineTo(23.4, 19);
    fluessig.lineTo(28, 27);
    fluessig.quadTo(29, 29.5, 26, 29.5);
    fluessig.lineTo(6, 29.5);
    fluessig.quadTo(3, 29.5, 4, 27);
    fluessig.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 244, 252));
    p.drawPath(glas);
    p.setBrush(QColor(40, 120, 200));
    p.drawPath(fluessig);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(12, 24), 1.6, 1.6);
    p.drawEllipse(QPointF(17, 21.5), 1.1, 1.1);
    // The outline is drawn last so that it covers the edges of the glass and liquid fills.
    p.setPen(QPen(dunkel, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glas);
    // The rim line runs from 11 to 21, past the neck walls at 12.5 and 19.5, forming a lip.
    p.drawLine(QPointF(11, 3), QPointF(21, 3));
}

} // namespace

QIcon symbol_ende() {
    return gezeichnetes_symbol([](QPainter& p) {
        p.setPen(QPen(dunkel, 1.8));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(5, 3, 14, 26));
        p.setBrush(QColor(230, 200, 120));
        p.drawEllipse(QPointF(16, 16), 1.4, 1.4);
        // A red arrow from the door knob out to the right: a shaft and two barbs meeting at (28.5,
        // 16).
        p.setPen(QPen(QColor(200, 40, 40), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(23.5, 11), QPointF(28.5, 16));
        p.drawLine(QPointF(23.5, 21), QPointF(28.5, 16));
    });
}

QIcon symbol_drucken() {
    return gezeichnetes_symbol(drucker);
}

QIcon symbol_elemente() {
    return gezeichnetes_symbol([](QPainter& p) {
        p.setPen(QPen(dunkel, 0.9));
        // Cells are 3.5 wide and 4.2 high from (2, 6). Eight columns therefore span x = 2 to 30.
        auto feld = [&](int spalte, int zeile, const QColor& f) {
            p.setBrush(f);
            p.drawRect(QRectF(2 + spalte * 3.5, 6 + zeile * 4.2, 3.5, 4.2));
        };
        const QColor s(110, 170, 230), d(240, 190, 90), p_(140, 200, 120);
        feld(0, 0, s);
        feld(7, 0, p_);
        // Rows 1 to 4 fill all eight columns. In rows 3 and 4, columns 2 and 3 take the colour d.
        for (int z = 1; z < 5; ++z) {
            feld(0, z, s);
            feld(1, z, s);
            for (int sp = 2; sp < 8; ++sp)
                if (z >= 3 || sp >= 2) feld(sp, z, z >= 3 && sp < 4 ? d : p_);
        }
    });
}

QIcon symbol_druckereinstellung() {
    return gezeichnetes_symbol([](QPainter& p) {
        p.save();
        // The shift moves only the printer up and left; restore keeps the gear in the lower right
        // at its own place.
        p.translate(-2, -1);
        drucker(p);
        p.restore();
        zahnrad(p, QPointF(24, 24), 7, QColor(240, 190, 60));
    });
}

QIcon symbol_einstellungen() {
    return gezeichnetes_symbol([](QPainter& p) { zahnrad(p, QPointF(16, 16), 13, QColor(150, 165, 185)); });
}

QIcon symbol_info() {
    return gezeichnetes_symbol([](QPainter& p) { kreis_mit_zeichen(p, zeichen_info(), blau); });
}

QIcon symbol_hilfe() {
    return gezeichnetes_symbol(
        [](QPainter& p) { kreis_mit_zeichen(p, zeichen_frage(), QColor(40, 150, 90)); });
}

QIcon symbol_einfuegen() {
    return gezeichnetes_symbol([](QPainter& p) {
        p.setPen(QPen(dunkel, 1.6));
        p.setBrush(QColor(200, 150, 90));
        p.drawRoundedRect(QRectF(4, 5, 19, 24), 2, 2);
        p.setBrush(QColor(180, 185, 195));
        p.drawRoundedRect(QRectF(9, 2.5, 9, 5), 1.5, 1.5);
        blatt(p, QRectF(13, 12, 16, 18), blau);
    });
}

QIcon symbol_kopieren() {
    return gezeichnetes_symbol([](QPainter& p) {
        blatt(p, QRectF(4, 3, 16, 19));
        blatt(p, QRectF(12, 10, 16, 19), blau);
    });
}

QIcon symbol_tastatur() {
    return gezeichnetes_symbol([](QPainter& p) {
        p.setPen(QPen(dunkel, 1.4));
        p.setBrush(QColor(215, 222, 232));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
        p.setBrush(Qt::white);
        // A 3×3 grid of keys, 5 units wide at a 7-unit pitch, starting 6.5 in.
        for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 3; ++s)
                p.drawRect(QRectF(6.5 + s * 7, 6.5 + z * 7, 5, 5));
    });
}

QIcon programmsymbol() {
    return gezeichnetes_symbol(kolben);
}

QPixmap programmbild(int groesse) {
    return bild_zeichnen(groesse, kolben);
}

void programmsymbol_zeichnen(QPainter& p) {
    kolben(p);
}

QPixmap bild_molekuel(int breite, int hoehe) {
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The design spans about ±50 units around the centre and is scaled to the shorter side. For
    // example, 200 × 120 gives s = 1.2, so 100 units fill the 120-pixel height.
    const double s = std::min(breite, hoehe) / 100.0;
    p.translate(breite / 2.0, hoehe / 2.0);
    p.scale(s, s);
    struct tatom {
        QPointF ort;
        double r;
        QColor farbe;
    };
    // A water-like centre with two neighbours and two small atoms.
    const tatom atome[] = {
        {{0, 0}, 17, QColor(215, 50, 45)},      {{-30, 24}, 11, QColor(245, 245, 245)},
        {{30, 24}, 11, QColor(245, 245, 245)},  {{0, -34}, 14, QColor(60, 60, 70)},
        {{-30, -44}, 9, QColor(245, 245, 245)}, {{30, -44}, 9, QColor(245, 245, 245)},
    };
    // Index pairs into atome: atom 0 binds 1, 2 and 3; atom 3 binds 4 and 5.
    const int bindungen[][2] = {{0, 1}, {0, 2}, {0, 3}, {3, 4}, {3, 5}};
    p.setPen(QPen(QColor(120, 125, 135), 5, Qt::SolidLine, Qt::RoundCap));
    // Bonds are drawn first so that the atoms cover their ends.
    for (const auto& b : bindungen)
        p.drawLine(atome[b[0]].ort, atome[b[1]].ort);
    for (const auto& a : atome) {
        // The gradient's centre is offset up and to the left by r/3, giving a highlight. Its
        // radius of 1.3 r ends in the darker colour at the rim.
        QRadialGradient verlauf(a.ort - QPointF(a.r / 3, a.r / 3), a.r * 1.3);
        verlauf.setColorAt(0, a.farbe.lighter(170));
        verlauf.setColorAt(1, a.farbe.darker(130));
        p.setPen(QPen(a.farbe.darker(200), 0.8));
        p.setBrush(verlauf);
        p.drawEllipse(a.ort, a.r, a.r);
    }
    return bild;
}

} // namespace molvena
