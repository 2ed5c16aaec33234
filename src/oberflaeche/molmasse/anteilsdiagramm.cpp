// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/molmasse/anteilsdiagramm.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "kern/darstellung.h"
#include "plattform/dienste.h"

namespace molvena {

std::vector<tanteil> anteile_aus(const tzusammensetzung& zusammensetzung, ttrenner trenner) {
    std::vector<tanteil> anteile;
    for (const tzusammensetzungszeile& zeile : zusammensetzung.zeilen)
        if (zeile.atome > 0 && zeile.anteil_prozent && *zeile.anteil_prozent > 0.0)
            anteile.push_back({qtext(zeile.symbol),
                               qtext(zahl_text(*zeile.anteil_prozent, format_anteil.dezimalen, trenner)),
                               *zeile.anteil_prozent});
    return anteile;
}

QString anteil_beschriftung(const tanteil& anteil) {
    return anteil.symbol + QLatin1Char(' ') + anteil.anteil + QStringLiteral(" %");
}

namespace {

// Stacks the labels of one side from top to bottom, each as near its wanted centre as the others
// allow and never closer than `hoehe` to the next; false when they do not fit between oben and unten.
bool stapeln(std::vector<std::pair<double, std::size_t>>& seite, double hoehe, double oben, double unten) {
    std::sort(seite.begin(), seite.end());
    const double erste = oben + hoehe / 2;
    const double letzte = unten - hoehe / 2;
    for (std::size_t k = 0; k < seite.size(); ++k)
        seite[k].first = std::max({seite[k].first, erste, k > 0 ? seite[k - 1].first + hoehe : erste});
    for (std::size_t k = seite.size(); k-- > 0;)
        seite[k].first =
            std::min({seite[k].first, letzte, k + 1 < seite.size() ? seite[k + 1].first - hoehe : letzte});
    bool passt = true;
    for (std::size_t k = 0; k < seite.size(); ++k) {
        if (seite[k].first < erste - 1e-9) passt = false;
        if (k > 0 && seite[k].first - seite[k - 1].first < hoehe - 1e-9) passt = false;
    }
    return passt;
}

// The distance of the point p from the segment a-b.
double abstand_zur_strecke(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double laenge2 = QPointF::dotProduct(ab, ab);
    const double t = laenge2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / laenge2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// The lead line of a placed label: straight from the bend to the box where that passes the
// circle, else round it: out to a rail beside the circle on the box's side (first clear of the
// circle above or below when the bend lies on the other side), along the rail and across.
QPolygonF fuehrung(const tbeschriftungsort& ort, const QPointF& mitte, double r, double ausleitung) {
    const QPointF ende(ort.rechts ? ort.feld.left() : ort.feld.right(), ort.feld.center().y());
    if (abstand_zur_strecke(mitte, ort.knick, ende) >= r) return QPolygonF({ort.am_kreis, ort.knick, ende});
    const double schiene = mitte.x() + (ort.rechts ? 1 : -1) * (r + 0.7 * ausleitung);
    QPolygonF linie({ort.am_kreis, ort.knick});
    double y = ort.knick.y();
    const bool andere_seite = (ort.knick.x() < mitte.x()) == ort.rechts;
    if (andere_seite && std::abs(y - mitte.y()) < r) {
        y = mitte.y() + (y < mitte.y() ? -1 : 1) * (r + 0.4 * ausleitung);
        linie << QPointF(ort.knick.x(), y);
    }
    linie << QPointF(schiene, y) << QPointF(schiene, ende.y()) << ende;
    return linie;
}

} // namespace

tdiagrammlage diagramm_anordnen(const std::vector<double>& prozente, const std::vector<double>& breiten,
                                const QRectF& flaeche, double zeilenhoehe) {
    tdiagrammlage lage;
    const double summe = std::accumulate(prozente.begin(), prozente.end(), 0.0);
    if (prozente.empty() || !(summe > 0.0) || !std::isfinite(summe)) return lage;

    double anfang = 0.0;
    for (double p : prozente) {
        const double spanne = std::max(0.0, p) / summe * 360.0;
        lage.segmente.push_back({anfang, spanne});
        anfang += spanne;
    }
    // The circle closes exactly, whatever the rounding of the sum.
    lage.segmente.back().spanne = 360.0 - lage.segmente.back().anfang;

    const double h = zeilenhoehe;
    const double breitest = breiten.empty() ? 0.0 : *std::max_element(breiten.begin(), breiten.end());
    const double ausleitung = 1.5 * h;
    const double rand = 0.5 * h;
    double r = std::min(flaeche.height() / 2 - rand, flaeche.width() / 2 - breitest - ausleitung - rand);
    if (r < h) {
        lage.passt = false;
        r = std::max(r, std::min(flaeche.width(), flaeche.height()) / 4);
    }
    const QPointF mitte = flaeche.center();
    lage.kreis = QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r);

    std::vector<std::pair<double, std::size_t>> links, rechts;
    lage.beschriftungen.resize(prozente.size());
    for (std::size_t i = 0; i < lage.segmente.size(); ++i) {
        const tsegment& s = lage.segmente[i];
        // A full circle leads out at three o'clock.
        const double winkel =
            (lage.segmente.size() == 1 ? 90.0 : s.anfang + s.spanne / 2) * std::numbers::pi / 180;
        const QPointF richtung(std::sin(winkel), -std::cos(winkel));
        tbeschriftungsort& ort = lage.beschriftungen[i];
        ort.am_kreis = mitte + r * richtung;
        ort.knick = mitte + (r + 0.4 * ausleitung) * richtung;
        ort.rechts = richtung.x() >= -1e-9;
        (ort.rechts ? rechts : links).emplace_back(ort.knick.y(), i);
    }
    // A side with more labels than its height holds hands those nearest the top or the bottom of
    // the circle to the other side while that has room (many small shares lie side by side).
    const auto fassung = static_cast<std::size_t>(std::max(0.0, std::floor(flaeche.height() / h + 1e-9)));
    const auto ausgleichen = [&](std::vector<std::pair<double, std::size_t>>& voll,
                                 std::vector<std::pair<double, std::size_t>>& andere) {
        while (voll.size() > fassung && andere.size() < fassung) {
            const auto naechster =
                std::min_element(voll.begin(), voll.end(), [&](const auto& a, const auto& b) {
                    return std::abs(lage.beschriftungen[a.second].knick.x() - mitte.x()) <
                           std::abs(lage.beschriftungen[b.second].knick.x() - mitte.x());
                });
            tbeschriftungsort& ort = lage.beschriftungen[naechster->second];
            ort.rechts = !ort.rechts;
            andere.push_back(*naechster);
            voll.erase(naechster);
        }
    };
    ausgleichen(links, rechts);
    ausgleichen(rechts, links);
    for (auto* seite : {&links, &rechts}) {
        if (!stapeln(*seite, h, flaeche.top(), flaeche.bottom())) lage.passt = false;
        for (const auto& [y, i] : *seite) {
            tbeschriftungsort& ort = lage.beschriftungen[i];
            const double breite = i < breiten.size() ? breiten[i] : 0.0;
            const double x = ort.rechts ? mitte.x() + r + ausleitung : mitte.x() - r - ausleitung - breite;
            ort.feld = QRectF(x, y - h / 2, breite, h);
            ort.linie = fuehrung(ort, mitte, r, ausleitung);
            if (ort.feld.left() < flaeche.left() - 1e-9 || ort.feld.right() > flaeche.right() + 1e-9)
                lage.passt = false;
        }
    }
    return lage;
}

namespace {

// Twelve colours that stay apart for the common colour vision deficiencies, light enough for the
// hatching and black outlines to show on them.
const std::array<QColor, 12> farben = {QColor(230, 159, 0),   QColor(86, 180, 233),  QColor(0, 158, 115),
                                       QColor(240, 228, 66),  QColor(0, 114, 178),   QColor(213, 94, 0),
                                       QColor(204, 121, 167), QColor(153, 153, 153), QColor(255, 204, 153),
                                       QColor(170, 221, 255), QColor(153, 221, 170), QColor(221, 204, 238)};
// Hatchings in a cycle that is prime to the colours', so that neighbours differ in both.
const std::array<Qt::BrushStyle, 7> muster = {Qt::NoBrush,         Qt::BDiagPattern, Qt::HorPattern,
                                              Qt::FDiagPattern,    Qt::CrossPattern, Qt::VerPattern,
                                              Qt::DiagCrossPattern};

// Hatches a segment of the circle with lines as the pattern names them, spaced by the circle's
// size, so that the hatching looks alike on screen, in pictures and on paper. Each line is cut to
// the segment by computation (no clipping, which costs far more): to the circle, and to the
// wedge, split into pieces of at most 180 degrees that each lie between two half-planes.
void schraffieren(QPainter& maler, const QRectF& kreis, const tsegment& segment, Qt::BrushStyle art,
                  const QPen& stift) {
    std::vector<double> winkel;
    switch (art) {
    case Qt::HorPattern:
        winkel = {0};
        break;
    case Qt::VerPattern:
        winkel = {90};
        break;
    case Qt::BDiagPattern:
        winkel = {-45};
        break;
    case Qt::FDiagPattern:
        winkel = {45};
        break;
    case Qt::CrossPattern:
        winkel = {0, 90};
        break;
    case Qt::DiagCrossPattern:
        winkel = {45, -45};
        break;
    default:
        return;
    }
    const double r = kreis.width() / 2;
    const double abstand = std::max(4.0, kreis.width() / 24);
    const QPointF mitte = kreis.center();
    const auto richtung_bei = [](double grad) {
        const double b = grad * std::numbers::pi / 180;
        return QPointF(std::sin(b), -std::cos(b));
    };
    const auto punkt = [](const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); };
    // The wedge in pieces of at most 180 degrees, each as the two normals pointing into it.
    std::vector<std::pair<QPointF, QPointF>> stuecke;
    const int teile = segment.spanne > 180.0 ? 2 : 1;
    for (int k = 0; k < teile; ++k) {
        const double anfang = segment.anfang + k * segment.spanne / teile;
        const double ende = anfang + segment.spanne / teile;
        stuecke.emplace_back(richtung_bei(anfang + 90), richtung_bei(ende - 90));
    }
    std::vector<QLineF> linien;
    for (double w : winkel) {
        const double b = w * std::numbers::pi / 180;
        const QPointF u(std::cos(b), std::sin(b));
        const QPointF quer(-u.y(), u.x());
        for (double abstand_mitte = -r + abstand / 2; abstand_mitte < r; abstand_mitte += abstand) {
            // The chord of the circle: t from -halb to halb along u from its middle.
            const QPointF w0 = abstand_mitte * quer;
            const double halb = std::sqrt(std::max(0.0, r * r - abstand_mitte * abstand_mitte));
            for (const auto& normalen : stuecke) {
                double von = -halb, bis = halb;
                for (const QPointF& n : {normalen.first, normalen.second}) {
                    const double un = punkt(u, n), wn = punkt(w0, n);
                    if (std::abs(un) < 1e-12) {
                        if (wn < 0) von = bis;
                    } else if (un > 0) {
                        von = std::max(von, -wn / un);
                    } else {
                        bis = std::min(bis, -wn / un);
                    }
                }
                if (bis > von) linien.emplace_back(mitte + w0 + von * u, mitte + w0 + bis * u);
            }
        }
    }
    maler.setPen(stift);
    maler.drawLines(linien.data(), static_cast<int>(linien.size()));
}

} // namespace

QColor segmentfarbe(std::size_t index) {
    return farben[index % farben.size()];
}

Qt::BrushStyle segmentmuster(std::size_t index) {
    return muster[index % muster.size()];
}

void diagramm_zeichnen(QPainter& maler, const QRectF& flaeche, const std::vector<tanteil>& anteile,
                       const QColor& hintergrund, const QColor& text, double schriftpixel) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    if (hintergrund.isValid()) maler.fillRect(flaeche, hintergrund);
    // The painter's face, plain, whatever the printout set last.
    QFont schrift = maler.font();
    schrift.setBold(false);
    schrift.setUnderline(false);
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(schriftpixel))));
    maler.setFont(schrift);
    maler.setPen(text);
    if (anteile.empty()) {
        maler.drawText(flaeche, Qt::AlignCenter, QStringLiteral("Keine Massenanteile"));
        maler.restore();
        return;
    }

    std::vector<double> prozente;
    QStringList texte;
    for (const tanteil& a : anteile) {
        prozente.push_back(a.prozent);
        texte << anteil_beschriftung(a);
    }
    // The largest font up to schriftpixel at which the labels fit, down to half of it.
    tdiagrammlage lage;
    for (double pixel = schriftpixel;; pixel *= 0.9) {
        schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
        const QFontMetricsF masse(schrift, maler.device());
        std::vector<double> breiten;
        for (const QString& t : texte)
            breiten.push_back(masse.horizontalAdvance(t) + 2);
        lage = diagramm_anordnen(prozente, breiten, flaeche, masse.height() * 1.1);
        if (lage.passt || pixel * 0.9 < schriftpixel / 2 || pixel * 0.9 < 1) break;
    }
    maler.setFont(schrift);

    const double strich = std::max(1.0, lage.kreis.width() / 250);
    const QColor umriss(30, 30, 30);
    const QColor schraffur(0, 0, 0, 150);
    for (std::size_t i = 0; i < lage.segmente.size(); ++i) {
        QPainterPath stueck;
        if (lage.segmente.size() == 1) {
            stueck.addEllipse(lage.kreis);
        } else {
            const tsegment& s = lage.segmente[i];
            stueck.moveTo(lage.kreis.center());
            stueck.arcTo(lage.kreis, 90.0 - s.anfang, -s.spanne);
            stueck.closeSubpath();
        }
        maler.fillPath(stueck, segmentfarbe(i));
        schraffieren(maler, lage.kreis, lage.segmente[i], segmentmuster(i), QPen(schraffur, strich * 0.8));
        maler.strokePath(stueck, QPen(umriss, strich));
    }

    maler.setPen(QPen(text, strich));
    for (std::size_t i = 0; i < lage.beschriftungen.size(); ++i) {
        const tbeschriftungsort& ort = lage.beschriftungen[i];
        maler.drawPolyline(ort.linie);
        maler.drawText(ort.feld, (ort.rechts ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       texte[static_cast<qsizetype>(i)]);
    }
    maler.restore();
}

tanteilsdiagramm::tanteilsdiagramm(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(200, 120);
}

void tanteilsdiagramm::anteile_setzen(std::vector<tanteil> anteile) {
    anteile_ = std::move(anteile);
    update();
}

QImage tanteilsdiagramm::bild() const {
    QImage bild(size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(palette().color(QPalette::Window));
    QPainter maler(&bild);
    maler.setFont(font());
    diagramm_zeichnen(maler, QRectF(bild.rect()), anteile_, palette().color(QPalette::Window),
                      palette().color(QPalette::WindowText),
                      font().pixelSize() > 0 ? font().pixelSize() : 13);
    return bild;
}

void tanteilsdiagramm::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    diagramm_zeichnen(maler, QRectF(rect()), anteile_, palette().color(QPalette::Window),
                      palette().color(QPalette::WindowText),
                      font().pixelSize() > 0 ? font().pixelSize() : 13);
}

} // namespace molvena
