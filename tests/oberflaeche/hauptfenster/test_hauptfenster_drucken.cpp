// SPDX-License-Identifier: GPL-3.0-or-later
// The printed result report of the main window: "Drucken" prints what the window shows in each
// mode, one job per copy; "Druckereinstellung" opens the page set-up; a printer error ends the
// event silently with code 200.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

#include "bedienen.h"
#include "finden.h"
#include "hauptfenster_elemente.h"
#include "kern/einstellungen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/ereignis.h"
#include "testdoppel.h"

using namespace molvena;
using test::waehlen;

namespace {} // namespace

class test_hauptfenster_drucken : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> f_;
    // Its controls, found by objectName.
    std::optional<test::thauptfenster_elemente> h_;
    std::unique_ptr<tgleichungsuebersicht_fenster> u_;

    tdrucker_doppel& drucker() { return dienste_->drucker; }
    void drucken_klicken() { QTest::mouseClick(h_->drucken_knopf, Qt::LeftButton); }
    QStringList gedruckt() {
        if (drucker().auftraege.size() != 1) qFatal("%d Auftraege", int(drucker().auftraege.size()));
        return drucker().auftraege.front().texte_mit_ort();
    }
    void modus(int m) {
        if (sitzung_->modus != static_cast<trechenmodus>(m)) h_->modus_gruppe->index_setzen(m);
        // The bottom panels may have been made now.
        h_.emplace(*f_);
    }
    // The error code the equation overview shows.
    QString uebersicht_fehlercode() const {
        return test::finden<tpanel>(*u_, QStringLiteral("Panel1"))->text();
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        f_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
        h_.emplace(*f_);
        u_ = std::make_unique<tgleichungsuebersicht_fenster>(*sitzung_);
        f_->uebersicht_setzen(u_.get());
        // The program-wide error handler, as the program installs it with its windows.
        fehlerbehandlung_installieren(
            [this](const tprogrammfehler&) { sitzung_->unbehandelten_fehler_melden(); });
        f_->show();
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    }
    void cleanup() {
        fehlerbehandlung_installieren({});
        u_.reset();
        h_.reset();
        f_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // Molar mass: the formula and the molar-mass display; the print dialog proposes the report's file.
    void molmasse() {
        text_setzen(h_->formel_feld, QStringLiteral("H2O"));
        h_->berechnen_knopf->click();
        const QString masse = h_->molmasse_anzeige->text();
        QVERIFY(!masse.trimmed().isEmpty());
        drucken_klicken();
        QCOMPARE(drucker().auftraege.front().titel,
                 QStringLiteral("Berechnung von Molmassen und stöchiometrischen Faktoren"));
        QCOMPARE(drucker().dateinamen, QStringList{QStringLiteral("Molvena-Ergebnis")});
        QCOMPARE(gedruckt(),
                 QStringList({"200,200 Berechnung von Molmassen und stöchiometrischen Faktoren",
                              "200,500 Berechnungsart:", "1100,500 molare Masse",
                              "200,800 Ergebnis der Berechnung", "210,1050 Summenformel:", "1000,1050 H2O",
                              "210,1200 molare Masse:", "1000,1200 " + masse + " g/mol"}));
    }

    // Equation with the correction accepted and a conversion to a gas volume at user-defined
    // conditions; the amount typed after the calculation is printed as it now stands.
    void gleichung_mit_umrechnung() {
        modus(2);
        dienste_->meldungen.antworten = {tantwort::ja};
        text_setzen(h_->formel_feld, QStringLiteral("H2 + O2 → H2O"));
        h_->berechnen_knopf->click();
        QCOMPARE(sitzung_->fehlercode(), 10);
        h_->umrechnung_haken->click();
        waehlen(h_->einheit_gesucht_wahl, 6);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        text_setzen(h_->temperatur_feld, QStringLiteral("298,15"));
        text_setzen(h_->menge_feld, QStringLiteral("2.5"));
        drucken_klicken();
        const QStringList t = gedruckt();
        QCOMPARE(t.mid(0, 3),
                 QStringList({"200,200 Berechnung von Molmassen und stöchiometrischen Faktoren",
                              "200,500 Berechnungsart:",
                              "1100,500 chemische Gleichung mit Gewichts- und Volumenberechnung"}));
        for (const QString& zeile :
             {QStringLiteral("1100,1000 H2 + O2 → H2O"), QStringLiteral("1100,1100 2*H2 + O2 → 2*H2O"),
              QStringLiteral("1100,1305 Fehler/Abweichungen gefunden - Gleichung ersetzt"),
              "1100,1800 " + h_->gefunden_wahl->currentText(),
              "1100,1900 " + h_->molmasse_gefunden_wahl->currentText() + " g/mol",
              "1100,2000 " + h_->gesucht_wahl->currentText(),
              "1100,2100 " + h_->molmasse_gesucht_wahl->currentText() + " g/mol",
              "1100,2200 " + h_->verhaeltnis_gefunden_wahl->currentText() + " : " +
                  h_->verhaeltnis_gesucht_wahl->currentText(),
              "1100,2405 " + h_->faktor_anzeige->text(), "1100,2900 " + h_->gefunden_anzeige->text(),
              QStringLiteral("1100,3000    2,50000 g"), "1100,3205 " + h_->gesucht_anzeige->text(),
              "1100,3300 " + h_->menge_gesucht_anzeige->text() + " mL Gas",
              QStringLiteral("200,3600 Auswahl:    \t\tbenutzerdefiniert"),
              QStringLiteral("200,3700 Temperatur: \t\t298,15 K"),
              "200,3800 Druck:      \t\t" + h_->druck_feld->text() + " hPa"})
            QVERIFY2(t.contains(zeile), qPrintable(zeile));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    7,9360"));
        QCOMPARE(h_->menge_gesucht_anzeige->text().trimmed().isEmpty(), false);
    }

    // Copies: one job each; cancelled: nothing. "Druckereinstellung" opens the page set-up.
    void kopien_und_einrichtung() {
        drucker().kopien = {2, 0, 3};
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 2);
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 2);
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 5);
        QCOMPARE(drucker().druckdialoge, 3);
        QCOMPARE(drucker().seiteneinrichtungen, 0);
        QTest::mouseClick(h_->druckereinstellung_knopf, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
        QCOMPARE(drucker().druckdialoge, 3);
    }

    // A printer that fails: no message, code 200 in both fields.
    void druckerfehler() {
        drucker().fehler_beim_beginnen = true;
        drucken_klicken();
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));
    }
};

QTEST_MAIN(test_hauptfenster_drucken)
#include "test_hauptfenster_drucken.moc"
