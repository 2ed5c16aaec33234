// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer and the help pages beside the program: every keyword the windows use leads to
// its own page, unknown keywords to the start page, links resolve, navigation works.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "plattform/hilfeanzeige.h"
#include "testdoppel.h"

using namespace molvena;

// Test class for the help viewer. The help folder is looked up once in initTestCase, and every
// test then reads it from ordner_.
class test_hilfe : public QObject {
    Q_OBJECT

    QString ordner_;

    static QString datei(const QUrl& url) { return QFileInfo(url.toLocalFile()).fileName(); }

private slots:
    void initTestCase() {
        // If initTestCase fails, QtTest runs none of the other tests, so a missing folder shows up
        // as this one failure.
        ordner_ = hilfeordner_suchen();
        QVERIFY2(!ordner_.isEmpty(), "no Hilfe folder beside the test program");
    }

    // Each row pairs a keyword that a window passes to the help with the page file it must open;
    // the row name labels that caller.
    void stichwoerter_der_fenster_data() {
        QTest::addColumn<QString>("stichwort");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Hilfe-Knopf") << QStringLiteral("Übersicht") << QStringLiteral("hauptfenster.html");
        QTest::newRow("Modus 0") << QStringLiteral("Molmasse") << QStringLiteral("molmasse.html");
        QTest::newRow("Modus 1") << QStringLiteral("Stöchiometrischer Faktor")
                                 << QStringLiteral("faktor.html");
        QTest::newRow("Modus 2") << QStringLiteral("chemische Gleichung") << QStringLiteral("gleichung.html");
        QTest::newRow("Umrechnung") << QStringLiteral("Gewichts- und Volumenberechnungen")
                                    << QStringLiteral("umrechnung.html");
        QTest::newRow("Formelcheck") << QStringLiteral("Formelcheck") << QStringLiteral("formelcheck.html");
        QTest::newRow("Elementliste")
            << QStringLiteral("Liste der Elemente") << QStringLiteral("elementliste.html");
        QTest::newRow("Optionen") << QStringLiteral("Programmeinstellungen")
                                  << QStringLiteral("optionen.html");
        QTest::newRow("Mengenuebersicht") << QStringLiteral("Übersicht - Massen- und Volumenberechnungen")
                                          << QStringLiteral("mengenuebersicht.html");
        QTest::newRow("Umsatz") << QStringLiteral("Umsatz und Ausbeute") << QStringLiteral("umsatz.html");
        QTest::newRow("Faktorenuebersicht") << QStringLiteral("Übersicht Stöchiometrische Faktoren")
                                            << QStringLiteral("faktorenuebersicht.html");
        QTest::newRow("Detailfenster") << QStringLiteral("Detailfenster bei der Berechnung der molaren Masse")
                                       << QStringLiteral("zusammensetzung.html");
    }
    void stichwoerter_der_fenster() {
        QFETCH(QString, stichwort);
        QFETCH(QString, seite);
        thilfeanzeige hilfe(ordner_);
        // The lookup through seite and the display through stichwort_zeigen are both checked, so
        // the two paths cannot disagree about the page.
        const QUrl url = hilfe.seite(stichwort);
        QCOMPARE(datei(url), seite);
        hilfe.stichwort_zeigen(stichwort);
        QCOMPARE(datei(hilfe.aktuelle_seite()), seite);
        // Text in the browser shows that the page was actually loaded, not only that its URL was
        // chosen.
        QVERIFY(!hilfe.browser()->toPlainText().trimmed().isEmpty());
        QVERIFY(hilfe.windowTitle().startsWith(QStringLiteral("Molvena - Hilfe: ")));
    }

    void unbekannt_leer_und_vereinfacht() {
        thilfeanzeige hilfe(ordner_);
        // Unknown and empty keywords both fall back to the start page.
        QCOMPARE(datei(hilfe.seite(QStringLiteral("gibt es nicht"))), QStringLiteral("start.html"));
        QCOMPARE(datei(hilfe.seite(QString())), QStringLiteral("start.html"));
        // Matching ignores case and repeated or outer spaces. This spelling reaches the same page
        // as the row "Übersicht Stöchiometrische Faktoren".
        QCOMPARE(datei(hilfe.seite(QStringLiteral("  übersicht   stöchiometrische faktoren "))),
                 QStringLiteral("faktorenuebersicht.html"));
        // Some keywords lead to an anchor inside a page rather than to a page of their own; only
        // the fragment is compared here.
        QCOMPARE(hilfe.seite(QStringLiteral("Zahlentastatur")).fragment(), QStringLiteral("zahlentastatur"));
    }

    // Every page and every index entry exists, and every link of every page leads to an existing
    // page (and anchor).
    void seiten_und_verweise() {
        const QDir dir(ordner_);
        // The index maps keywords to link targets. Its values are checked below with the same
        // rules as the links inside the pages.
        const auto index = hilfeindex_lesen(dir.filePath(QStringLiteral("index.txt")));
        QVERIFY(index.size() >= 11);
        QMap<QString, QString> inhalte;
        // Pages are stored under their bare file names, so a link target can be looked up in the
        // map directly.
        for (const QString& name : dir.entryList({QStringLiteral("*.html")})) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            inhalte.insert(name, QString::fromUtf8(f.readAll()));
            QVERIFY2(inhalte[name].contains(QStringLiteral("<title>")), qPrintable(name));
        }
        // Splits a target at the first '#'. An empty page part means the linking page itself, and
        // an anchor part must appear as name="..." in the target page. For example,
        // "faktor.html#x" needs faktor.html to contain name="x", and "#oben" from start.html
        // checks start.html.
        auto pruefen = [&](const QString& quelle, const QString& ziel) {
            const qsizetype raute = ziel.indexOf(QLatin1Char('#'));
            const QString name = raute < 0 ? ziel : ziel.left(raute);
            const QString seite = name.isEmpty() ? quelle : name;
            QVERIFY2(inhalte.contains(seite), qPrintable(quelle + QStringLiteral(" -> ") + ziel));
            if (raute >= 0)
                QVERIFY2(inhalte[seite].contains(QStringLiteral("name=\"%1\"").arg(ziel.mid(raute + 1))),
                         qPrintable(quelle + QStringLiteral(" -> ") + ziel));
        };
        for (auto it = index.cbegin(); it != index.cend(); ++it)
            pruefen(QStringLiteral("index.txt"), it.value());
        // Every double-quoted href is checked. Stylesheet links are skipped because only .html
        // files were loaded into the map.
        const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = inhalte.cbegin(); it != inhalte.cend(); ++it)
            for (const auto& treffer : href.globalMatch(it.value()))
                if (!treffer.captured(1).endsWith(QLatin1String(".css")))
                    pruefen(it.key(), treffer.captured(1));
    }

    // Following a link, back and contents; links outside the folder go to the platform.
    void navigation() {
        // While d exists, link targets handed to the platform are recorded in d.verweise.ziele,
        // which the web link check at the end reads.
        ttestdienste d;
        thilfeanzeige hilfe(ordner_);
        hilfe.stichwort_zeigen(QStringLiteral("Molmasse"));
        // Emitting anchorClicked directly stands in for a click on the relative link in the shown
        // page.
        emit hilfe.browser()->anchorClicked(QUrl(QStringLiteral("zusammensetzung.html")));
        QCOMPARE(datei(hilfe.aktuelle_seite()), QStringLiteral("zusammensetzung.html"));
        // The back and contents actions are found by object name, so renaming "Zurueck" or
        // "Inhalt" breaks this test.
        auto* zurueck = hilfe.findChild<QAction*>(QStringLiteral("Zurueck"));
        QVERIFY(zurueck->isEnabled());
        zurueck->trigger();
        QCOMPARE(datei(hilfe.aktuelle_seite()), QStringLiteral("molmasse.html"));
        hilfe.findChild<QAction*>(QStringLiteral("Inhalt"))->trigger();
        QCOMPARE(datei(hilfe.aktuelle_seite()), QStringLiteral("start.html"));

        // A link outside the help folder goes to the platform, and the viewer stays on its current
        // page.
        const QUrl web(QStringLiteral("https://example.org/seite"));
        emit hilfe.browser()->anchorClicked(web);
        QCOMPARE(d.verweise.ziele, QList<QUrl>{web});
        QCOMPARE(datei(hilfe.aktuelle_seite()), QStringLiteral("start.html"));
    }

    // Without pages the viewer still opens and says where they belong.
    void ohne_seiten() {
        QTemporaryDir leer;
        // An empty temporary folder gives a viewer with no pages at all.
        thilfeanzeige hilfe(leer.path());
        QVERIFY(!hilfe.vorhanden());
        hilfe.stichwort_zeigen(QStringLiteral("Übersicht"));
        QVERIFY(hilfe.isVisible());
        QVERIFY(hilfe.browser()->toPlainText().contains(QStringLiteral("nicht gefunden")));
    }

    // The service keeps one window; opened from a modal window it becomes that window's child,
    // so that it is not blocked, and returns to the top level afterwards.
    void dienst_und_modale_fenster() {
        // The service creates its window on the first zeigen, as a top-level window without a
        // parent.
        thilfe_fenster dienst(ordner_);
        dienst.zeigen(QStringLiteral("Übersicht"));
        thilfeanzeige* fenster = dienst.fenster();
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(fenster->parentWidget(), nullptr);

        QDialog modal;
        // An application-modal dialog blocks input to other top-level windows. Help opened while
        // it is shown must therefore hang below it.
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        dienst.zeigen(QStringLiteral("Programmeinstellungen"));
        // The service reuses its one window instead of opening a second one.
        QCOMPARE(dienst.fenster(), fenster);
        QCOMPARE(fenster->parentWidget(), &modal);
        // After reparenting, the viewer is still a separate window, not a widget embedded in the
        // dialog.
        QVERIFY(fenster->isWindow() && fenster->isVisible());
        QCOMPARE(datei(fenster->aktuelle_seite()), QStringLiteral("optionen.html"));

        modal.hide();
        // Once no modal window is active, the next zeigen moves the viewer back to the top level.
        dienst.zeigen(QStringLiteral("Molmasse"));
        QCOMPARE(fenster->parentWidget(), nullptr);
        QVERIFY(fenster->isVisible());
    }
};

// The Q_OBJECT class lives in this .cpp file, so the generated moc file has to be included here.
QTEST_MAIN(test_hilfe)
#include "test_hilfe.moc"
