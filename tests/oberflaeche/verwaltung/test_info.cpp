// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: its texts and the three link labels with their build-time targets.
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

#include "finden.h"
#include "lesbarkeit.h"
#include "oberflaeche/verwaltung/info.h"
#include "testdoppel.h"

using namespace molvena;

class test_info : public QObject {
    Q_OBJECT

    static QLabel* label(const tinfo_fenster& info, const char* name) {
        return test::finden<QLabel>(info, QString::fromLatin1(name));
    }
    // The link labels: first and second web link, mail.
    static QLabel* web1_anzeige(const tinfo_fenster& info) { return label(info, "Label5"); }
    static QLabel* web2_anzeige(const tinfo_fenster& info) { return label(info, "Label6"); }
    static QLabel* mail_anzeige(const tinfo_fenster& info) { return label(info, "Label7"); }
    static void klicken(QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center()); }

private slots:
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void fenster() {
        tinfo_fenster info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(info.objectName(), QStringLiteral("info_fenster"));
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QCOMPARE(info.palette().color(QPalette::Window), QColor(Qt::white));
        const QLabel* programm_bild = label(info, "Image1");
        const QLabel* molekuel_bild = label(info, "Image2");
        QVERIFY(!programm_bild->pixmap().isNull());
        QVERIFY(!molekuel_bild->pixmap().isNull());
        QCOMPARE(label(info, "Label2")->text(), QStringLiteral("Version " MOLVENA_VERSION));
    }

    // Without build settings the web links open the help's start page and licence page beside
    // the program, and the mail link stays hidden.
    void standardziele() {
        ttestdienste d;
        tinfo_fenster info(nullptr, tinfo_verweise{});
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        klicken(web1_anzeige(info));
        klicken(web2_anzeige(info));
        QCOMPARE(d.verweise.ziele.size(), 2);
        const QUrl start = d.verweise.ziele[0], lizenz = d.verweise.ziele[1];
        QVERIFY(start.isLocalFile());
        QCOMPARE(QFileInfo(start.toLocalFile()).fileName(), QStringLiteral("start.html"));
        QCOMPARE(QFileInfo(lizenz.toLocalFile()).fileName(), QStringLiteral("lizenz.html"));
        QVERIFY2(QFileInfo::exists(start.toLocalFile()), qPrintable(start.toLocalFile()));
        QVERIFY2(QFileInfo::exists(lizenz.toLocalFile()), qPrintable(lizenz.toLocalFile()));
        // No mail target: the label, hidden, names none in its tooltip.
        QVERIFY(!mail_anzeige(info)->isVisible());
        QVERIFY(mail_anzeige(info)->toolTip().isEmpty());
    }

    // Configured targets open as given; the mail label shows the address and opens mailto:.
    void gesetzte_ziele() {
        ttestdienste d;
        tinfo_verweise v;
        v.web1 = QUrl(QStringLiteral("https://molvena.example/"));
        v.web2 = QUrl(QStringLiteral("https://molvena.example/lizenz.html"));
        v.mail = QStringLiteral(" autor@molvena.example ");
        tinfo_fenster info(nullptr, v);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QLabel* mail = mail_anzeige(info);
        QVERIFY(mail->isVisible());
        QCOMPARE(mail->text(), QStringLiteral("autor@molvena.example"));
        QCOMPARE(web1_anzeige(info)->text(), QStringLiteral("molvena.example"));
        for (QLabel* l : {web1_anzeige(info), web2_anzeige(info), mail}) {
            QVERIFY(l->font().bold() && l->font().underline());
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
            klicken(l);
        }
        const QList<QUrl> erwartet{v.web1, v.web2, QUrl(QStringLiteral("mailto:autor@molvena.example"))};
        QCOMPARE(d.verweise.ziele, erwartet);
        // Every text reads whole, also with the wider fallback face.
        const QStringList fehler = test::unlesbar(&info);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // A click that ends outside the label (dragged away) opens nothing.
    void weggezogener_klick_oeffnet_nichts() {
        ttestdienste d;
        tinfo_fenster info(nullptr, tinfo_verweise{});
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QLabel* l = web1_anzeige(info);
        QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center());
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(d.verweise.ziele.isEmpty());
    }
};

QTEST_MAIN(test_info)
#include "test_info.moc"
