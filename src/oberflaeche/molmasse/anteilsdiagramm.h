// SPDX-License-Identifier: GPL-3.0-or-later
// The mass shares of the composition window as a pie chart: one segment per element in the table's
// order, clockwise from twelve o'clock, each labelled with its symbol and the share as the table
// shows it. Labels stand in two columns beside the circle, led out to their segments, so that small
// shares never overlap. Segments differ by colour and by hatching, so that they stay apart without
// colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

#include "kern/darstellung.h"
#include "kern/zusammensetzung.h"

class QPainter;

namespace molvena {

// One segment: the element's symbol, its share as the table's cell shows it (blanks trimmed) and
// as a number in percent.
struct tanteil {
    QString symbol;
    QString anteil;
    double prozent = 0.0;
};

// The shares of a composition in table order, written with `trenner` as the table writes them; rows
// with a count of 0 or without a positive share are left out.
std::vector<tanteil> anteile_aus(const tzusammensetzung& zusammensetzung, ttrenner trenner);

// The label of a segment: "Cu 25,450 %".
QString anteil_beschriftung(const tanteil& anteil);

// A segment in degrees, clockwise from twelve o'clock.
struct tsegment {
    double anfang = 0.0;
    double spanne = 0.0;
};

// Where a label stands: its box, the point on the circle it leads out from, the bend of the line
// just outside the circle, and the whole lead line from the circle to the box, which never
// crosses the circle.
struct tbeschriftungsort {
    QRectF feld;
    QPointF am_kreis;
    QPointF knick;
    QPolygonF linie;
    bool rechts = true;
};

struct tdiagrammlage {
    QRectF kreis;
    std::vector<tsegment> segmente;
    std::vector<tbeschriftungsort> beschriftungen;
    // False when the labels need more height or width than the area has (they then overlap).
    bool passt = true;
};

// The geometry of the chart in `flaeche`: the segments' angles from `prozente` (scaled to a full
// circle), the circle, and one label per segment of the given width and height `zeilenhoehe`.
tdiagrammlage diagramm_anordnen(const std::vector<double>& prozente, const std::vector<double>& breiten,
                                const QRectF& flaeche, double zeilenhoehe);

// The fill of segment `index`: its colour and the hatching over it.
QColor segmentfarbe(std::size_t index);
Qt::BrushStyle segmentmuster(std::size_t index);

// Draws the chart into `flaeche` on the ground `hintergrund` (none when invalid), labels in `text`,
// their font at most `schriftpixel` high and made smaller while the labels do not fit.
void diagramm_zeichnen(QPainter& maler, const QRectF& flaeche, const std::vector<tanteil>& anteile,
                       const QColor& hintergrund, const QColor& text, double schriftpixel);

// The chart as a control: it scales with its size and takes its colours from its palette
// (Window, WindowText).
class tanteilsdiagramm : public QWidget {
    Q_OBJECT
public:
    explicit tanteilsdiagramm(QWidget* eltern);
    void anteile_setzen(std::vector<tanteil> anteile);
    const std::vector<tanteil>& anteile() const { return anteile_; }
    // The chart as shown, on its ground.
    QImage bild() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::vector<tanteil> anteile_;
};

} // namespace molvena
