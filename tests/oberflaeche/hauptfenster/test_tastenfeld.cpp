// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad of the main window: its calculate buttons and equation keys follow the mode in any
// order of modes, and Enter may press the first calculate button only while it can be pressed.
#include <QPushButton>
#include <QtTest>

#include "finden.h"
#include "oberflaeche/hauptfenster/tastenfeld.h"

using namespace molvena;

class test_tastenfeld : public QObject {
    Q_OBJECT

private slots:
    // Every mode after every other: the captions of both calculate buttons, which of them and of
    // the equation keys "+" and the arrow are shown, and what each key hands on.
    void modi_in_jeder_folge() {
        QWidget bereich;
        auto* tasten = new ttastenfeld(&bereich);
        QStringList gereicht;
        tasten->folgen_setzen({.zeichen = [&gereicht](const QString& z) { gereicht << z; },
                               .zuruecknehmen = [&gereicht] { gereicht << QStringLiteral("CE"); },
                               .loeschen = [&gereicht] { gereicht << QStringLiteral("C"); },
                               .berechnen = [&gereicht] { gereicht << QStringLiteral("1"); },
                               .gesucht_berechnen = [&gereicht] { gereicht << QStringLiteral("2"); }});
        const auto knopf = [&bereich](const char* name) {
            return test::finden<QPushButton>(bereich, QString::fromLatin1(name));
        };
        struct tstand {
            QString berechnen, gesucht;
            bool gesucht_da, gleichungstasten;
        };
        const tstand erwartet[] = {
            {QStringLiteral("Berechnen"), QString(), false, false},
            {QStringLiteral("Berechnen (Verbindung 1)"), QStringLiteral("Berechnen (Verbindung 2)"), true,
             false},
            {QStringLiteral("Übernehmen"), QString(), false, true},
        };
        for (int von = 0; von < 3; ++von)
            for (int nach = 0; nach < 3; ++nach) {
                tasten->modus_zeigen(static_cast<trechenmodus>(von));
                tasten->modus_zeigen(static_cast<trechenmodus>(nach));
                const tstand& e = erwartet[nach];
                const QString fall = QStringLiteral("%1 -> %2").arg(von).arg(nach);
                QVERIFY2(knopf("BitBtn1")->text() == e.berechnen, qPrintable(fall));
                QVERIFY2(knopf("BitBtn4")->isHidden() != e.gesucht_da, qPrintable(fall));
                if (e.gesucht_da) QVERIFY2(knopf("BitBtn4")->text() == e.gesucht, qPrintable(fall));
                for (const char* name : {"Button138", "Button139"})
                    QVERIFY2(knopf(name)->isHidden() != e.gleichungstasten,
                             qPrintable(fall + QLatin1Char(' ') + name));
            }

        for (const char* name : {"Button125", "Button138", "Button139", "Button137", "Button133", "Button135",
                                 "BitBtn1", "BitBtn4"})
            knopf(name)->click();
        QCOMPARE(gereicht, (QStringList{"1", " + ", " \u2192 ", "}", "CE", "C", "1", "2"}));
    }

    // Enter presses the first calculate button only while it is shown and enabled.
    void berechnen_bereit() {
        QWidget bereich;
        auto* tasten = new ttastenfeld(&bereich);
        QVERIFY(!tasten->berechnen_bereit());
        bereich.show();
        QVERIFY(QTest::qWaitForWindowActive(&bereich));
        QVERIFY(tasten->berechnen_bereit());
        auto* berechnen = test::finden<QPushButton>(bereich, QStringLiteral("BitBtn1"));
        berechnen->setEnabled(false);
        QVERIFY(!tasten->berechnen_bereit());
        berechnen->setEnabled(true);
        tasten->berechnen_fokussieren();
        QCOMPARE(QApplication::focusWidget(), berechnen);
    }
};

QTEST_MAIN(test_tastenfeld)
#include "test_tastenfeld.moc"
