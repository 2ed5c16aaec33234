// SPDX-License-Identifier: GPL-3.0-or-later
// The element buttons of the main window: the table's rows leave room for other controls, which
// get their clicks, and a click on an element hands on the symbol its button shows.
#include <QPushButton>
#include <QtTest>

#include <filesystem>

#include "finden.h"
#include "kern/elemente.h"
#include "oberflaeche/hauptfenster/periodensystem.h"

using namespace molvena;

class test_periodensystem : public QObject {
    Q_OBJECT

private slots:
    // The table lies over the whole input area, above the controls made before it (the input
    // strip) and below those made after it (keypad, mode box): only its buttons take clicks. The
    // points are those of the main window's controls between and above its rows.
    void nur_knoepfe_nehmen_klicks() {
        QWidget bereich;
        bereich.resize(1019, 402);
        auto* davor = new QPushButton(&bereich); // made before the table, as the strip's buttons
        davor->setGeometry(584, 12, 28, 28);
        auto* tabelle = new tperiodensystem(&bereich);
        auto* danach = new QPushButton(&bereich); // made after it, as the keypad
        danach->setGeometry(124, 94, 217, 170);
        QCOMPARE(tabelle->pos(), QPoint(0, 0));

        QCOMPARE(bereich.childAt(598, 26), davor);
        QCOMPARE(bereich.childAt(130, 100), danach);
        QCOMPARE(bereich.childAt(42, 181), test::finden<QPushButton>(bereich, QStringLiteral("Button1")));
        QCOMPARE(bereich.childAt(976, 366), test::finden<QPushButton>(bereich, QStringLiteral("Button118")));
        // Between the rows of periods 1 to 3 and beside the lanthanides' row: nothing of the table.
        for (const QPoint p : {QPoint(600, 180), QPoint(450, 240), QPoint(200, 270), QPoint(130, 300)})
            QVERIFY2(!bereich.childAt(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // A click hands on what the button shows: the design caption, then the loaded table's symbol.
    void klick_reicht_symbol_weiter() {
        QWidget bereich;
        auto* tabelle = new tperiodensystem(&bereich);
        QStringList symbole;
        tabelle->bei_klick([&symbole](const QString& s) { symbole << s; });
        auto* jod = test::finden<QPushButton>(bereich, QStringLiteral("Button53"));
        jod->click();
        telementtabelle t;
        elementtabelle_laden(std::filesystem::path(MOLVENA_DATEN) / "elemente.dat", t);
        t.eintrag(53).symbol = "Jo";
        t.eintrag(53).elementname = "Jodum";
        tabelle->beschriften(t);
        jod->click();
        test::finden<QPushButton>(bereich, QStringLiteral("Button1"))->click();
        QCOMPARE(symbole, (QStringList{"J", "Jo", "H"}));
        QCOMPARE(jod->toolTip(), QStringLiteral("Jodum"));
    }
};

QTEST_MAIN(test_periodensystem)
#include "test_periodensystem.moc"
