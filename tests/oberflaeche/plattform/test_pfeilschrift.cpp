// SPDX-License-Identifier: GPL-3.0-or-later
// The reaction arrow at the size of the text around it: in the windows' fonts and on a printed
// page it stands at the height of "+" and is at least as wide, while the letters, the line
// metrics and the widths of every other text stay those of the text face.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include "lesbarkeit.h"
#include "pdf.h"
#include "plattform/drucken.h"
#include "plattform/gestaltung.h"
#include "plattform/pfeilschrift.h"

using namespace molvena;

namespace {

const QString pfeil = QStringLiteral("→");

// The face that draws each character of a text in a font.
QStringList gesichter(const QFont& schrift, const QString& text) {
    QStringList namen;
    for (const QChar z : text) {
        QTextLayout satz(QString(z), schrift);
        satz.beginLayout();
        satz.createLine();
        satz.endLayout();
        const QList<QGlyphRun> laeufe = satz.glyphRuns();
        namen << (laeufe.isEmpty() ? QString() : laeufe.front().rawFont().familyName());
    }
    return namen;
}

// The ink of one character drawn in a font, in pixels from the baseline (y down).
QRect tinte(const QFont& schrift, const QString& zeichen) {
    const QFontMetrics masse(schrift);
    QImage bild(masse.horizontalAdvance(zeichen) + 20, masse.height() + 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(10, 10 + masse.ascent(), zeichen);
    p.end();
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    return r.translated(-10, -10 - masse.ascent());
}

using test::ausfuehren;
using test::tpdfdrucker;

// Rows with ink inside a rectangle of an image.
std::pair<int, int> tintenzeilen(const QImage& bild, const QRect& r) {
    int oben = -1, unten = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                if (oben < 0) oben = y;
                unten = y;
            }
    return {oben, unten};
}

} // namespace

class test_pfeilschrift : public QObject {
    Q_OBJECT

private slots:
    // The program registers the arrow face after the main window's first picture. A window font
    // made and used before draws the arrow with the text face, and with the arrow face once it is
    // registered.
    void initTestCase() {
        QVERIFY(anwendung_einrichten());
        const QFont schrift = fensterschrift(12);
        const QString gleichung = QStringLiteral("H2 → H2");
        const QString textgesicht = QRawFont::fromFont(textschrift(12)).familyName();
        QCOMPARE(gesichter(schrift, gleichung).value(3), textgesicht);

        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(pfeilschrift(), QStringLiteral("Molvena Pfeil"));
        QCOMPARE(gesichter(schrift, gleichung).value(3), pfeilschrift());
    }

    // In the windows' fonts, regular and bold: the arrow comes from the arrow face, centred on the
    // height of "+" and wider than it; every other character from the text face, in the text face's
    // bold where the font is bold; line metrics and text widths as in the text face alone.
    void fenster_data() {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        for (const int pixel : {12, 13, 15, 18})
            for (const bool fett : {false, true})
                QTest::addRow("%d px%s", pixel, fett ? " fett" : "") << pixel << fett;
    }
    void fenster() {
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        const QFont schrift = fensterschrift(pixel, fett);
        const QFont text = textschrift(pixel, fett);
        const QString gleichung = QStringLiteral("H2 + O2 → H2O");
        const QStringList namen = gesichter(schrift, gleichung);
        const QString textgesicht = QRawFont::fromFont(text).familyName();
        for (qsizetype i = 0; i < gleichung.size(); ++i)
            if (gleichung[i] != u' ') QCOMPARE(namen[i], gleichung[i] == u'→' ? pfeilschrift() : textgesicht);

        const QFontMetrics mit(schrift), ohne(text);
        QCOMPARE(mit.ascent(), ohne.ascent());
        QCOMPARE(mit.descent(), ohne.descent());
        QCOMPARE(mit.height(), ohne.height());
        QCOMPARE(mit.lineSpacing(), ohne.lineSpacing());
        QVERIFY(std::abs(mit.xHeight() - ohne.xHeight()) <=
                1); // measured from "x" where the face has no value
        QCOMPARE(mit.averageCharWidth(), ohne.averageCharWidth());
        QCOMPARE(mit.horizontalAdvance(QStringLiteral("Verbindung: KMnO4 + HCl")),
                 ohne.horizontalAdvance(QStringLiteral("Verbindung: KMnO4 + HCl")));

        const QRect plus = tinte(schrift, QStringLiteral("+"));
        const QRect p = tinte(schrift, pfeil);
        QVERIFY2(std::abs(p.center().y() - plus.center().y()) <= 1,
                 qPrintable(QStringLiteral("Pfeil %1..%2, Plus %3..%4")
                                .arg(p.top())
                                .arg(p.bottom())
                                .arg(plus.top())
                                .arg(plus.bottom())));
        QVERIFY2(p.height() * 2 >= plus.height(),
                 qPrintable(QStringLiteral("Pfeil %1 hoch, Plus %2").arg(p.height()).arg(plus.height())));
        QVERIFY(p.width() >= plus.width());
        QVERIFY(mit.horizontalAdvance(pfeil) >= mit.horizontalAdvance(QStringLiteral("H")));
    }

    // The face's file: one arrow glyph, the text face's metrics; a text face without outlines
    // gives no file.
    void datei() {
        const QByteArray daten = pfeilschrift_daten(QRawFont::fromFont(textschrift(64)));
        QVERIFY(!daten.isEmpty());
        QRawFont geladen(daten, 64);
        QVERIFY(geladen.isValid());
        QCOMPARE(geladen.familyName(), QStringLiteral("Molvena Pfeil"));
        QVERIFY(geladen.supportsCharacter(U'→'));
        QVERIFY(!geladen.supportsCharacter(u'H'));
        const QRawFont text = QRawFont::fromFont(textschrift(64));
        QCOMPARE(geladen.ascent(), text.ascent());
        QCOMPARE(geladen.descent(), text.descent());
        QVERIFY(pfeilschrift_daten(QRawFont()).isEmpty());
    }

    // On a printed page (a PDF file at 600 dpi) the arrow face is embedded and the arrow's ink
    // stands between the ink top and bottom of the "+" beside it.
    void druck() {
        QTemporaryDir ordner;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("pfeil.pdf"));
        tpdfdrucker pdf(datei);
        drucker_setzen(&pdf);
        drucken(QStringLiteral("Pfeil"), [](tdruckauftrag& a) {
            a.schrift_setzen({QStringLiteral("Arial"), 10, true, false});
            a.text(200, 200, QStringLiteral("H2 + O2 → H2O"));
        });
        drucker_setzen(nullptr);
        QVERIFY(ausfuehren(QStringLiteral("pdffonts"), {datei}).contains(QStringLiteral("MolvenaPfeil")));

        QRectF plus, p;
        for (const test::tpdfwort& w : test::pdf_woerter(datei)) {
            if (w.seite != 1) continue;
            if (w.text == u"+") plus = w.kasten;
            if (w.text == pfeil) p = w.kasten;
        }
        QVERIFY(plus.isValid());
        QVERIFY(p.isValid());
        const int aufloesung = 300;
        const QString bild = QDir(ordner.path()).filePath(QStringLiteral("seite"));
        ausfuehren(QStringLiteral("pdftoppm"),
                   {"-r", QString::number(aufloesung), "-f", "1", "-l", "1", "-png", datei, bild});
        const QImage seite(bild + QStringLiteral("-1.png"));
        QVERIFY(!seite.isNull());
        const auto pixel = [aufloesung](const QRectF& r) {
            const double s = aufloesung / 72.0;
            return QRect(QPoint(int(r.left() * s), int(r.top() * s)),
                         QPoint(int(r.right() * s), int(r.bottom() * s)));
        };
        const auto [plus_oben, plus_unten] = tintenzeilen(seite, pixel(plus));
        const auto [pfeil_oben, pfeil_unten] = tintenzeilen(seite, pixel(p));
        QVERIFY(plus_oben >= 0);
        QVERIFY(pfeil_oben >= 0);
        QVERIFY2(std::abs((pfeil_oben + pfeil_unten) - (plus_oben + plus_unten)) <= 4,
                 qPrintable(QStringLiteral("Pfeil %1..%2, Plus %3..%4")
                                .arg(pfeil_oben)
                                .arg(pfeil_unten)
                                .arg(plus_oben)
                                .arg(plus_unten)));
        QVERIFY((pfeil_unten - pfeil_oben) * 2 >= plus_unten - plus_oben);
    }
};

QTEST_MAIN(test_pfeilschrift)
#include "test_pfeilschrift.moc"
