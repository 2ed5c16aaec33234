// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/pfeilschrift.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString familienname = QStringLiteral("Molvena Pfeil");
constexpr char32_t pfeil = 0x2192;

// --- Writing the tables of a TrueType file -----------------------------------------------------------

void u16(QByteArray& b, int wert) {
    const auto w = static_cast<std::uint16_t>(wert);
    b.append(static_cast<char>(w >> 8)).append(static_cast<char>(w & 0xFF));
}

void u32(QByteArray& b, std::uint32_t w) {
    u16(b, static_cast<int>(w >> 16));
    u16(b, static_cast<int>(w & 0xFFFF));
}

void u16_setzen(QByteArray& b, int ort, int wert) {
    if (ort + 2 > b.size()) return;
    qToBigEndian(static_cast<std::uint16_t>(wert), b.data() + ort);
}

std::int16_t i16_lesen(const QByteArray& b, int ort, std::int16_t ersatz = 0) {
    if (ort + 2 > b.size()) return ersatz;
    return qFromBigEndian<std::int16_t>(b.constData() + ort);
}

std::uint32_t pruefsumme(const QByteArray& b) {
    std::uint32_t summe = 0;
    for (qsizetype i = 0; i < b.size(); i += 4) {
        std::uint32_t wort = 0;
        for (qsizetype j = 0; j < 4; ++j)
            wort = (wort << 8) | static_cast<std::uint8_t>(i + j < b.size() ? b[i + j] : 0);
        summe += wort;
    }
    return summe;
}

struct ttabelle {
    const char* kennung;
    QByteArray daten;
};

// The file: the table directory, the tables in the order of their tags, each padded to four
// bytes, and the whole file's checksum in the head table.
QByteArray datei(std::vector<ttabelle> tabellen) {
    std::sort(tabellen.begin(), tabellen.end(),
              [](const ttabelle& a, const ttabelle& b) { return qstrcmp(a.kennung, b.kennung) < 0; });
    const int anzahl = static_cast<int>(tabellen.size());
    int stufe = 0;
    while ((2 << stufe) <= anzahl)
        ++stufe;
    QByteArray b;
    u32(b, 0x00010000);
    u16(b, anzahl);
    u16(b, 16 << stufe);
    u16(b, stufe);
    u16(b, anzahl * 16 - (16 << stufe));
    std::uint32_t ort = 12 + 16 * static_cast<std::uint32_t>(anzahl);
    int kopf_ort = -1;
    for (const ttabelle& t : tabellen) {
        b.append(t.kennung, 4);
        u32(b, pruefsumme(t.daten));
        u32(b, ort);
        u32(b, static_cast<std::uint32_t>(t.daten.size()));
        ort += (static_cast<std::uint32_t>(t.daten.size()) + 3) & ~3u;
    }
    for (const ttabelle& t : tabellen) {
        if (qstrcmp(t.kennung, "head") == 0) kopf_ort = static_cast<int>(b.size());
        b.append(t.daten);
        while (b.size() % 4 != 0)
            b.append('\0');
    }
    if (kopf_ort >= 0) qToBigEndian(0xB1B0AFBAu - pruefsumme(b), b.data() + kopf_ort + 8);
    return b;
}

QByteArray namenstabelle(bool fett) {
    const QString stil = fett ? QStringLiteral("Bold") : QStringLiteral("Regular");
    const struct {
        int nummer;
        QString text;
    } namen[] = {{1, familienname},
                 {2, stil},
                 {3, familienname + QLatin1Char(' ') + stil},
                 {4, familienname + QLatin1Char(' ') + stil},
                 {6, QStringLiteral("MolvenaPfeil-") + stil}};
    QByteArray texte;
    QByteArray b;
    const int anzahl = static_cast<int>(std::size(namen));
    u16(b, 0);
    u16(b, anzahl);
    u16(b, 6 + 12 * anzahl);
    for (const auto& n : namen) {
        QByteArray utf16;
        for (const QChar z : n.text)
            u16(utf16, z.unicode());
        u16(b, 3);      // Windows
        u16(b, 1);      // Unicode BMP
        u16(b, 0x0409); // English
        u16(b, n.nummer);
        u16(b, static_cast<int>(utf16.size()));
        u16(b, static_cast<int>(texte.size()));
        texte.append(utf16);
    }
    return b + texte;
}

// One format-4 subtable: the arrow to glyph 1, everything else to glyph 0.
QByteArray zeichentabelle() {
    QByteArray b;
    u16(b, 0);
    u16(b, 1);
    u16(b, 3); // Windows
    u16(b, 1); // Unicode BMP
    u32(b, 12);
    u16(b, 4);
    u16(b, 32);
    u16(b, 0);
    u16(b, 4); // two segments
    u16(b, 4);
    u16(b, 1);
    u16(b, 0);
    u16(b, static_cast<int>(pfeil));
    u16(b, 0xFFFF);
    u16(b, 0);
    u16(b, static_cast<int>(pfeil));
    u16(b, 0xFFFF);
    u16(b, static_cast<int>(1 - pfeil));
    u16(b, 1);
    u16(b, 0);
    u16(b, 0);
    return b;
}

// The arrow as one closed outline of straight edges, clockwise, in font units above the baseline.
struct tpfeil {
    std::vector<QPoint> punkte;
    int breite = 0;
};

tpfeil pfeil_zeichnen(const QRawFont& text, int einheiten) {
    // Height and stroke of the text face's "+" and "-": the arrow's shaft is nearly as thick as
    // the hyphen and runs through the middle of the plus sign, its head is most of the plus high.
    const QList<quint32> zeichen = text.glyphIndexesForString(QStringLiteral("+-"));
    const QRectF plus = zeichen.size() == 2 ? text.pathForGlyph(zeichen[0]).boundingRect() : QRectF();
    const QRectF strich = zeichen.size() == 2 ? text.pathForGlyph(zeichen[1]).boundingRect() : QRectF();
    const double em = einheiten;
    const double plushoehe = plus.isValid() ? plus.height() : 0.58 * em;
    const double mitte = plus.isValid() ? -plus.center().y() : 0.33 * em;
    const double staerke =
        std::clamp(0.8 * (strich.isValid() ? strich.height() : 0.08 * em), 0.05 * em, 0.12 * em);
    const double rand = 0.09 * em;
    const double laenge = 0.76 * em;
    const double spitze_laenge = 0.58 * plushoehe;
    const double spitze_hoehe = 0.44 * plushoehe;
    // The back of the head is cut in a little, as in a drawn arrow.
    const double kerbe = 0.05 * em;
    const double links = rand, rechts = rand + laenge;
    const double hinten = rechts - spitze_laenge;
    const auto p = [](double x, double y) {
        return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    tpfeil f;
    f.punkte = {p(links, mitte - staerke / 2),
                p(links, mitte + staerke / 2),
                p(hinten + kerbe, mitte + staerke / 2),
                p(hinten, mitte + spitze_hoehe),
                p(rechts, mitte),
                p(hinten, mitte - spitze_hoehe),
                p(hinten + kerbe, mitte - staerke / 2)};
    f.breite = static_cast<int>(std::lround(laenge + 2 * rand));
    return f;
}

QByteArray glyphe(const tpfeil& f, QRect& grenzen) {
    int xmin = f.punkte[0].x(), xmax = xmin, ymin = f.punkte[0].y(), ymax = ymin;
    for (const QPoint& q : f.punkte) {
        xmin = std::min(xmin, q.x());
        xmax = std::max(xmax, q.x());
        ymin = std::min(ymin, q.y());
        ymax = std::max(ymax, q.y());
    }
    grenzen = QRect(QPoint(xmin, ymin), QPoint(xmax, ymax));
    QByteArray b;
    u16(b, 1); // one contour
    u16(b, xmin);
    u16(b, ymin);
    u16(b, xmax);
    u16(b, ymax);
    u16(b, static_cast<int>(f.punkte.size()) - 1);
    u16(b, 0); // no instructions
    for (std::size_t i = 0; i < f.punkte.size(); ++i)
        b.append('\x01'); // on the curve, coordinates as 16-bit steps
    QPoint vorher(0, 0);
    for (const QPoint& q : f.punkte) {
        u16(b, q.x() - vorher.x());
        vorher.setX(q.x());
    }
    for (const QPoint& q : f.punkte) {
        u16(b, q.y() - vorher.y());
        vorher.setY(q.y());
    }
    if (b.size() % 2 != 0) b.append('\0');
    return b;
}

} // namespace

QByteArray pfeilschrift_daten(const QRawFont& textschrift) {
    if (!textschrift.isValid()) return {};
    const int einheiten = static_cast<int>(std::lround(textschrift.unitsPerEm()));
    if (einheiten < 16 || einheiten > 16384) return {};
    QRawFont text = textschrift;
    text.setPixelSize(einheiten); // outlines in font units
    const tpfeil f = pfeil_zeichnen(text, einheiten);
    QRect grenzen;
    const QByteArray glyf = glyphe(f, grenzen);

    // Line metrics as in the text face: its hhea, OS/2 and post tables with this face's glyphs.
    QByteArray hhea = text.fontTable("hhea");
    if (hhea.size() < 36) return {};
    hhea.truncate(36);
    u16_setzen(hhea, 34, 2); // advance widths of both glyphs
    const int breiteste = std::max<int>(i16_lesen(hhea, 10), f.breite);
    u16_setzen(hhea, 10, breiteste);

    // A bold text face gets a bold arrow face, so that bold text finds its own bold face after it.
    // The x-height and cap height stand in the table (version 2), since this face has no "x" or "H"
    // to measure them by.
    QByteArray os2 = text.fontTable("OS/2");
    if (os2.size() < 78) return {};
    const bool fett = i16_lesen(os2, 4) >= 600 || textschrift.weight() >= QFont::DemiBold;
    if (os2.size() < 96) os2.append(QByteArray(96 - os2.size(), '\0'));
    if (i16_lesen(os2, 0) < 2) u16_setzen(os2, 0, 2);
    u16_setzen(os2, 4, fett ? 700 : 400);
    const auto hoehe = [&text](QChar zeichen) {
        const QList<quint32> g = text.glyphIndexesForString(QString(zeichen));
        return g.isEmpty() ? 0 : static_cast<int>(std::lround(-text.pathForGlyph(g[0]).boundingRect().top()));
    };
    if (i16_lesen(os2, 86) <= 0) u16_setzen(os2, 86, hoehe(u'x'));
    if (i16_lesen(os2, 88) <= 0) u16_setzen(os2, 88, hoehe(u'H'));
    u16_setzen(os2, 62, fett ? 0x20 : 0x40); // fsSelection: bold or regular
    u16_setzen(os2, 64, static_cast<int>(pfeil));
    u16_setzen(os2, 66, static_cast<int>(pfeil));
    QByteArray post;
    u32(post, 0x00030000); // no glyph names
    u32(post, 0);
    const QByteArray text_post = text.fontTable("post");
    u16(post, i16_lesen(text_post, 8, static_cast<std::int16_t>(-einheiten / 10)));
    u16(post, i16_lesen(text_post, 10, static_cast<std::int16_t>(einheiten / 14)));
    for (int i = 0; i < 5; ++i)
        u32(post, 0);

    QByteArray head;
    u32(head, 0x00010000);
    u32(head, 0x00010000);
    u32(head, 0); // checksum adjustment, set with the whole file
    u32(head, 0x5F0F3CF5);
    u16(head, 0x000B);
    u16(head, einheiten);
    for (int i = 0; i < 4; ++i)
        u32(head, 0); // dates
    u16(head, grenzen.left());
    u16(head, grenzen.top());
    u16(head, grenzen.right());
    u16(head, grenzen.bottom());
    u16(head, fett ? 1 : 0);
    u16(head, 8);
    u16(head, 2);
    u16(head, 0); // short offsets in loca
    u16(head, 0);

    QByteArray maxp;
    u32(maxp, 0x00010000);
    u16(maxp, 2);
    u16(maxp, static_cast<int>(f.punkte.size()));
    u16(maxp, 1);
    u16(maxp, 0);
    u16(maxp, 0);
    u16(maxp, 2);
    for (int i = 0; i < 9; ++i)
        u16(maxp, 0);

    QByteArray hmtx;
    u16(hmtx, einheiten / 2);
    u16(hmtx, 0);
    u16(hmtx, f.breite);
    u16(hmtx, grenzen.left());

    QByteArray loca;
    u16(loca, 0);
    u16(loca, 0);
    u16(loca, static_cast<int>(glyf.size() / 2));

    std::vector<ttabelle> tabellen = {{"cmap", zeichentabelle()},
                                      {"glyf", glyf},
                                      {"head", head},
                                      {"hhea", hhea},
                                      {"hmtx", hmtx},
                                      {"loca", loca},
                                      {"maxp", maxp},
                                      {"name", namenstabelle(fett)},
                                      {"post", post},
                                      {"OS/2", os2}};
    return datei(std::move(tabellen));
}

QString pfeilschriftname() {
    return familienname;
}

QString pfeilschrift() {
    // Registered once; without an application object there is no font database yet.
    static bool versucht = false;
    static QString familie;
    if (versucht || !QGuiApplication::instance()) return familie;
    versucht = true;
    for (const bool fett : {false, true}) {
        const QByteArray daten = pfeilschrift_daten(QRawFont::fromFont(textschrift(64, fett)));
        const int nummer = daten.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(daten);
        if (!QFontDatabase::applicationFontFamilies(nummer).contains(familienname)) return familie;
    }
    familie = familienname;
    return familie;
}

} // namespace molvena
