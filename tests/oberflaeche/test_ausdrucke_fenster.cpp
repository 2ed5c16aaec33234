// The print buttons of the result windows: each prints what its window shows, one job per copy,
// and each printer set-up button opens the shared page set-up.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "kern/einstellungen.h"
#include "oberflaeche/detailfenster.h"
#include "oberflaeche/faktorenuebersicht.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/mengenberechnung.h"
#include "plattform/aenderung.h"
#include "plattform/testdoppel.h"

using namespace molvena;

class test_ausdrucke_fenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> h_;

    tdrucker_doppel& drucker() { return dienste_->drucker; }

    // Every text of every job is one of `erwartet`'s, each of them printed in every job.
    void gedruckt(const QString& titel, int kopien, const QStringList& erwartet) {
        QCOMPARE(drucker().auftraege.size(), kopien);
        for (const tdruckjob& job : drucker().auftraege) {
            QCOMPARE(job.titel, titel);
            const QStringList texte = job.texte_mit_ort();
            for (const QString& t : erwartet)
                QVERIFY2(texte.contains(t), qPrintable(t));
        }
    }

    // 2 H2 + O2 -> 2 H2O in the factor overview's tables (factors 7,9366 and 8,9366 from H2).
    void gleichung_eintragen() {
        h_->faktorenuebersicht.faktorenuebersicht_fuellen({"H2", "O2", "H2O"},
                                                          {"    2.0159", "   31.9988", "   18.0153"},
                                                          {"2", "1", "2"}, "2*H2 + O2 → 2*H2O", 0);
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        dienste_ = std::make_unique<ttestdienste>();
        h_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
    }
    void cleanup() {
        h_.reset();
        dienste_.reset();
    }

    // Factor overview: caption and both tables; "Druckereinstellungen" opens the page set-up.
    void faktorenuebersicht() {
        TFaktorenuebersicht f(h_->faktorenuebersicht);
        gleichung_eintragen();
        f.show();
        drucker().kopien = {2};
        QTest::mouseClick(f.ToolButton2, Qt::LeftButton);
        gedruckt("Auswertung der chemischen Gleichung", 2,
                 {"200,200 Reaktionsgleichung: 2*H2 + O2 → 2*H2O", "206,500 Verbindung", "206,590 H2",
                  "746,590     2.0159", "1286,590          2", "200,1060 Übersicht der Faktoren",
                  "206,1160 gefunden ↓ gesucht → ", "1826,1160 H2O", "1286,1250     7,9366",
                  "1826,1250     8,9366"});
        QCOMPARE(drucker().seiteneinrichtungen, 0);
        QTest::mouseClick(f.ToolButton3, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
        QCOMPARE(drucker().druckdialoge, 1);
    }

    // Quantities overview: an amount still being typed is printed as it stands; a gas row brings the
    // window's conditions.
    void mengenuebersicht() {
        gleichung_eintragen();
        h_->Edit1->setText(QStringLiteral("2*H2 + O2 → 2*H2O"));
        for (QComboBox* c : {h_->ComboBox3, h_->ComboBox4}) {
            c->clear();
            c->addItems({"H2", "O2", "H2O"});
        }
        auswahl_setzen(h_->ComboBox3, 0);
        auswahl_setzen(h_->ComboBox4, 1);
        auswahl_setzen(h_->ComboBox6, 5); // O2 in "L Gas"
        h_->Edit3->setText(QStringLiteral("4,0318"));
        TMengenberechnung m(*h_);
        m.fuellen();
        m.G_rechnen();
        m.show();
        QVERIFY(QTest::qWaitForWindowActive(&m));

        // "7" typed into the H2O row's amount, the editor still open.
        tkopfgitter* g = m.StringGrid1;
        g->setFocus();
        g->setCurrentCell(2, TMengenberechnung::spalte_menge - 1);
        QTest::keyClicks(g, QStringLiteral("7"));
        QTest::mouseClick(m.ToolButton2, Qt::LeftButton);
        gedruckt("Auswertung der chemischen Gleichung", 1,
                 {"200,200 2*H2 + O2 → 2*H2O", "200,500 gewählte Ausgangsverbindung: \tH2",
                  "200,600 gewählte Ausgangsmenge:      \t   4,03180 g", "206,800 Verbindung",
                  "1826,800 Fakor", "2366,890    4,03180", "2906,980 L Gas", "2366,980   22,41383",
                  "2366,1070 7", "200,1360 Definierte Bedingungen bei Gasen",
                  "200,1460 Auswahl:    \tNormalbedingen", "200,1560 Temperatur: \t\t273,15 K",
                  "200,1660 Druck:      \t\t1013,25 hPa"});
        QTest::mouseClick(m.ToolButton3, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
    }

    // Composition window: compound, molar mass and the table; three copies, three jobs.
    void detailfenster() {
        Tdetailfenster d(*h_);
        h_->ergebnisfenster_setzen(&d, nullptr, nullptr);
        h_->show();
        text_setzen(h_->Edit1, QStringLiteral("H2O"));
        h_->BitBtn1->click();
        h_->Button140->click();
        QVERIFY(d.isVisible());
        drucker().kopien = {3};
        QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
        gedruckt("Bestimmung der Molmasse mit Faktoren", 3,
                 {"200,400 Verbindung:", "1000,400 H2O", "1000,550 " + h_->Panel2->text(),
                  "2276,1100 Verbindung → Element", "106,1190 H", "356,1190 Wasserstoff",
                  "956,1190          2", "106,1280 O", "2276,1280 " + d.StringGrid1->zelltext(2, 6)});
        QVERIFY(d.StringGrid1->zelltext(2, 6).contains(QStringLiteral("0,88")));
        QTest::mouseClick(d.BitBtn4, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
    }
};

QTEST_MAIN(test_ausdrucke_fenster)
#include "test_ausdrucke_fenster.moc"
