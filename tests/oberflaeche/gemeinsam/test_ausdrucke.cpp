// SPDX-License-Identifier: GPL-3.0-or-later
// The print buttons of the result windows: each prints what its window shows, one job per copy,
// and each printer set-up button opens the shared page set-up.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "finden.h"
#include "gleichungsvorlagen.h"
#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/faktorenuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "plattform/aenderung.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;

// Each test function gets fresh service doubles, a fresh session and a fresh main window from
// init. The printer double records every job as drawing steps instead of printing, so the tests
// compare the recorded texts, positions and counters.
class test_ausdrucke : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    // The main window holds a reference to this session, so cleanup resets h_ before sitzung_.
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> h_;

    // This is the double that ttestdienste installs as the program's printer, so every job a
    // window starts ends up in its auftraege.
    tdrucker_doppel& drucker() { return dienste_->drucker; }

    // Controls of the main window.
    template <typename T> T* im_hauptfenster(const char* name) const {
        return test::finden<T>(*h_, QString::fromLatin1(name));
    }
    teingabefeld* formel_feld() const { return im_hauptfenster<teingabefeld>("Edit1"); }

    // Every text of every job is one of `erwartet`'s, each of them printed in every job.
    void gedruckt(const QString& titel, int kopien, const QStringList& erwartet) {
        // Each copy is its own job, so the number of recorded jobs must equal the copies the print
        // dialog answered.
        QCOMPARE(drucker().auftraege.size(), kopien);
        for (const tdruckjob& job : drucker().auftraege) {
            QCOMPARE(job.titel, titel);
            // texte_mit_ort yields "x,y text" without footers, so each expected string checks
            // position and text together. Extra texts in a job are allowed; only the expected ones
            // must all be present.
            const QStringList texte = job.texte_mit_ort();
            for (const QString& t : erwartet)
                QVERIFY2(texte.contains(t), qPrintable(t));
        }
    }

    // 2 H2 + O2 -> 2 H2O in the factor overview's tables (factors 7,9366 and 8,9366 from H2).
    void gleichung_eintragen() {
        // The factors follow from these masses and coefficients: O2 per H2 is 31,9988 / (2 ·
        // 2,0159) = 7,9366, and H2O per H2 is 2 · 18,0153 / (2 · 2,0159) = 8,9366.
        const test::tgleichungsvorlage v =
            test::gleichungsvorlage({"H2", "O2", "H2O"}, {2.0159, 31.9988, 18.0153}, {"2", "1", "2"});
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "2*H2 + O2 → 2*H2O");
    }

private slots:
    // dienste_ comes first so the doubles are already installed when the windows are built. Every
    // test starts with no jobs and with all counters at zero.
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        h_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
    }
    // The order is the reverse of init: the window goes before the session it refers to, and the
    // doubles go last, which restores the previous services.
    void cleanup() {
        h_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // Factor overview: caption and both tables; "Druckereinstellungen" opens the page set-up.
    void faktorenuebersicht() {
        tfaktorenuebersicht_fenster f(*sitzung_);
        gleichung_eintragen();
        f.show();
        auto* drucken_knopf = test::finden<QToolButton>(f, QStringLiteral("ToolButton2"));
        auto* druckereinstellung_knopf = test::finden<QToolButton>(f, QStringLiteral("ToolButton3"));
        // The scripted dialog answers 2, so two identical jobs are expected.
        drucker().kopien = {2};
        QTest::mouseClick(drucken_knopf, Qt::LeftButton);
        // The table columns start 540 apart (206, 746, 1286, 1826), and the rows are 90 apart
        // (1160, 1250).
        gedruckt("Auswertung der chemischen Gleichung", 2,
                 {"200,200 Reaktionsgleichung: 2*H2 + O2 → 2*H2O", "206,500 Verbindung", "206,590 H2",
                  "746,590     2,0159", "1286,590          2", "200,1060 Übersicht der Faktoren",
                  "206,1160 gefunden ↓ gesucht → ", "1826,1160 H2O", "1286,1250     7,9366",
                  "1826,1250     8,9366"});
        // Printing itself must not count as a page set-up. Only the set-up button increments the
        // counter, and it opens no second print dialog.
        QCOMPARE(drucker().seiteneinrichtungen, 0);
        QTest::mouseClick(druckereinstellung_knopf, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
        QCOMPARE(drucker().druckdialoge, 1);
    }

    // Quantities overview: an amount still being typed is printed as it stands; a gas row brings the
    // window's conditions.
    void mengenuebersicht() {
        gleichung_eintragen();
        tmengenuebersicht_fenster m(*sitzung_, *h_);
        // Found 4,0318 g H2, sought O2 in "L Gas".
        m.fuellen({QStringLiteral("2*H2 + O2 → 2*H2O"), QStringLiteral("H2"), 0, 1, 4.0318,
                   tmengeneinheit::gramm, tmengeneinheit::liter_gas, tgasangaben{}});
        m.mengentabelle_berechnen();
        m.show();
        // The window must be active, or the focus and the key click below do not reach the table.
        QVERIFY(QTest::qWaitForWindowActive(&m));

        // "7" typed into the H2O row's amount, the editor still open.
        auto* mengen_tabelle = test::finden<tkopftabelle>(m, QStringLiteral("StringGrid1"));
        // The current cell is the H2O row's amount column. Typing "7" there opens an editor, and
        // the print is pressed without committing it, so "2366,1070 7" checks that the uncommitted
        // text is printed.
        mengen_tabelle->setFocus();
        mengen_tabelle->setCurrentIndex(
            mengen_tabelle->zellindex(3, tmengenuebersicht_fenster::spalte_menge));
        QTest::keyClicks(mengen_tabelle, QStringLiteral("7"));
        auto* drucken_knopf = test::finden<QToolButton>(m, QStringLiteral("ToolButton2"));
        auto* druckereinstellung_knopf = test::finden<QToolButton>(m, QStringLiteral("ToolButton3"));
        QTest::mouseClick(drucken_knopf, Qt::LeftButton);
        gedruckt("Auswertung der chemischen Gleichung", 1,
                 {"200,200 2*H2 + O2 → 2*H2O", "200,500 gewählte Ausgangsverbindung: \tH2",
                  "200,600 gewählte Ausgangsmenge:      \t   4,03180 g", "206,800 Verbindung",
                  "1826,800 Fakor", "2366,890    4,03180", "2906,980 L Gas", "2366,980   22,41383",
                  "2366,1070 7", "200,1360 Definierte Bedingungen bei Gasen",
                  "200,1460 Auswahl:    \tNormalbedingen", "200,1560 Temperatur: \t\t273,15 K",
                  "200,1660 Druck:      \t\t1013,25 hPa"});
        // The print click above left the page set-up count at 0, so one click makes it 1.
        QTest::mouseClick(druckereinstellung_knopf, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
    }

    // Composition window: compound, molar mass and the table; three copies, three jobs.
    void detailfenster() {
        tzusammensetzung_fenster d(*sitzung_, *h_);
        // This hands d to the main window with nullptr for the other two arguments. The isVisible
        // check below confirms that the details button then shows d.
        h_->ergebnisfenster_setzen(&d, nullptr, nullptr);
        h_->show();
        auto* berechnen_knopf = im_hauptfenster<QPushButton>("BitBtn1");
        auto* details_knopf = im_hauptfenster<QPushButton>("Button140");
        auto* molmasse_anzeige = im_hauptfenster<tpanel>("Panel2");
        auto* tabelle = test::finden<tkopfgitter>(d, QStringLiteral("StringGrid1"));
        auto* drucken_knopf = test::finden<QPushButton>(d, QStringLiteral("BitBtn3"));
        auto* druckereinstellung_knopf = test::finden<QPushButton>(d, QStringLiteral("BitBtn4"));
        text_setzen(formel_feld(), QStringLiteral("H2O"));
        berechnen_knopf->click();
        details_knopf->click();
        QVERIFY(d.isVisible());
        drucker().kopien = {3};
        QTest::mouseClick(drucken_knopf, Qt::LeftButton);
        // The molar mass and the last cell of the oxygen row are taken from the window itself
        // rather than written out. The next line pins the cell down separately.
        gedruckt("Bestimmung der Molmasse mit Faktoren", 3,
                 {"200,400 Verbindung:", "1000,400 H2O", "1000,550 " + molmasse_anzeige->text(),
                  "2276,1100 Verbindung → Element", "106,1190 H", "356,1190 Wasserstoff",
                  "956,1190          2", "106,1280 O", "2276,1280 " + tabelle->zelltext(2, 6)});
        QVERIFY(tabelle->zelltext(2, 6).contains(QStringLiteral("0,88")));
        QTest::mouseClick(druckereinstellung_knopf, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
    }

    // A table handed over cell by cell prints exactly as the page layer prints the whole list:
    // every text, frame and fill at the same place on the same page, in bands of columns and over
    // page breaks with the header row again; the progress counts every printed row.
    void zeilenweise_wie_ganze_tabelle_data() {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<bool>("silber");
        // One row, 150 rows that run over page breaks, and 20 columns that run over column bands;
        // the silver first column is switched on in two of the three rows.
        QTest::newRow("eine Zeile") << 1 << 3 << true;
        QTest::newRow("schmal und lang") << 150 << 3 << false;
        QTest::newRow("breit und lang") << 90 << 20 << true;
    }
    void zeilenweise_wie_ganze_tabelle() {
        QFETCH(int, zeilen);
        QFETCH(int, spalten);
        QFETCH(bool, silber);
        // A cell's text is "row/column", for example "0/2", so every text in the print is unique.
        const auto zelle = [](qsizetype r, qsizetype c) { return QStringLiteral("%1/%2").arg(r).arg(c); };
        QList<QStringList> liste;
        for (int r = 0; r < zeilen; ++r) {
            QStringList zeile;
            for (int c = 0; c < spalten; ++c)
                zeile << zelle(r, c);
            liste << zeile;
        }
        tdrucktabelle ganz;
        ganz.zeilen = liste;
        // Starting at x = 200 on the 4800-wide page, 8 columns of 540 reach 4520 and a ninth would
        // not fit. This matches the 3 bands (8 + 8 + 4) the test expects for 20 columns.
        ganz.spaltenbreiten.assign(static_cast<std::size_t>(spalten), 540);
        ganz.links = 200;
        ganz.erste_spalte_silber = silber;
        // Both jobs first print "davor" at (200, 300), so the table starts below existing content.
        // Each job is begun, drawn, finished with abschliessen and then ended, in that order.
        const auto drucken = [&](const std::function<void(tdruckseiten&)>& tabelle) {
            const auto job = drucker().auftrag(QStringLiteral("Tabelle"));
            job->beginnen();
            tdruckseiten s(*job);
            s.text(200, 300, QStringLiteral("davor"));
            tabelle(s);
            s.abschliessen();
            job->beenden();
        };
        drucken([&](tdruckseiten& s) { tabelle_drucken(s, ganz, 400); });
        QList<qsizetype> gezaehlt;
        // The same cells, this time produced by the zelle generator. Each progress call appends a
        // pair of numbers and returns true.
        drucken([&](tdruckseiten& s) {
            tdrucktabelle einzeln = ganz;
            einzeln.zeilen = tdruckzellen(zeilen, spalten, zelle);
            tabelle_drucken(s, einzeln, 400, [&](qsizetype getan, qsizetype gesamt) {
                gezaehlt << getan << gesamt;
                return true;
            });
        });
        // auftraege[0] and auftraege[1] are the two drucken calls, in the order they ran.
        const tdruckjob& erwartet = drucker().auftraege[0];
        const tdruckjob& gedruckt = drucker().auftraege[1];
        QCOMPARE(gedruckt.seiten, erwartet.seiten);
        QCOMPARE(gedruckt.texte_mit_ort(), erwartet.texte_mit_ort());
        // Each rectangle is reduced to its page, its corners and its fill, so that frames and
        // fills can be compared as strings.
        const auto rechtecke = [](const tdruckjob& j) {
            QStringList r;
            for (const tdruckschritt& s : j.rechtecke())
                r << QStringLiteral("%1: %2,%3-%4,%5 %6 %7")
                         .arg(s.seite)
                         .arg(s.x)
                         .arg(s.y)
                         .arg(s.x2)
                         .arg(s.y2)
                         .arg(s.pinsel.klar)
                         .arg(s.pinsel.farbe.name());
            return r;
        };
        QCOMPARE(rechtecke(gedruckt), rechtecke(erwartet));
        // Each progress call adds two numbers, and there is one call per printed row in each band.
        // For 90 rows and 3 bands that is 270 calls, 540 numbers and a final pair of 270, 270.
        const qsizetype baender = spalten > 8 ? 3 : 1;
        QCOMPARE(gezaehlt.size(), 2 * zeilen * baender);
        QCOMPARE(gezaehlt.last(), zeilen * baender);
        QCOMPARE(gezaehlt[gezaehlt.size() - 2], zeilen * baender);
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init before each test
// function and cleanup after it.
QTEST_MAIN(test_ausdrucke)
#include "test_ausdrucke.moc"
