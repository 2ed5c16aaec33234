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

#include "kern/einstellungen.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/aenderung.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

// The user picks item i of a drop-down list.
void waehlen(QComboBox* c, int i) {
    // Setting the index alone emits only currentIndexChanged, not activated, so the signal is
    // emitted by hand to run the handlers that react to a user's pick.
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace

// Each test gets a fresh services double, main window and overview from init; cleanup releases
// them in the reverse order of their creation.
class test_ergebnisausgabe : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> f_;
    std::unique_ptr<TUebersicht> u_;

    // The printer double records the jobs, the print dialogs and page set-ups opened, and hands
    // out the copy count that each print dialog answers.
    tdrucker_doppel& drucker() { return dienste_->drucker; }
    // A real mouse click on the print tool button, so the press goes through the widget's event
    // handling.
    void drucken_klicken() { QTest::mouseClick(f_->ToolButton6, Qt::LeftButton); }
    QStringList gedruckt() {
        // QCOMPARE cannot be used in a function that returns a value, so any count but one ends
        // the whole run with qFatal.
        if (drucker().auftraege.size() != 1) qFatal("%d Auftraege", int(drucker().auftraege.size()));
        // Each text comes as "x,y text", e.g. "200,500 Berechnungsart:".
        return drucker().auftraege.front().texte_mit_ort();
    }
    void modus(int m) {
        // index_setzen is only called when the mode differs, so a test already in the wanted mode
        // leaves the window untouched.
        if (f_->modus() != m) f_->RadioGroup1->index_setzen(m);
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        // The services double is created before the window, and the settings are reset to their
        // defaults, so no test sees another's leftovers.
        dienste_ = std::make_unique<ttestdienste>();
        f_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        u_ = std::make_unique<TUebersicht>();
        f_->uebersicht_setzen(u_.get());
        f_->show();
        // The mouse clicks of the tests only land once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    }
    void cleanup() {
        u_.reset();
        f_.reset();
        dienste_.reset();
    }

    // Molar mass: the formula and the molar-mass display.
    void molmasse() {
        text_setzen(f_->Edit1, QStringLiteral("H2O"));
        f_->BitBtn1->click();
        // The display is read back rather than hard-coded, so the check holds for whatever the
        // window shows.
        const QString masse = f_->Panel2->text();
        QVERIFY(!masse.trimmed().isEmpty());
        drucken_klicken();
        QCOMPARE(drucker().auftraege.front().titel,
                 QStringLiteral("Berechnung von Molmassen und stöchiometrischen Faktoren"));
        // Headings sit at x 200, labels at 210 and values at 1000; y grows down the page from 200
        // to 1200.
        QCOMPARE(gedruckt(),
                 QStringList({"200,200 Berechnung von Molmassen und stöchiometrischen Faktoren",
                              "200,500 Berechnungsart:", "1100,500 molare Masse",
                              "200,800 Ergebnis der Berechnung", "210,1050 Summenformel:", "1000,1050 H2O",
                              "210,1200 molare Masse:", "1000,1200 " + masse + " g/mol"}));
    }

    // Equation with the correction accepted and a conversion to a gas volume at user-defined
    // conditions; the amount typed after the calculation is printed as it now stands.
    void gleichung_mit_umrechnung() {
        // Mode 2 is the equation mode, the same index the factor tests switch to.
        modus(2);
        // The queued answer "ja" accepts the corrected equation 2*H2 + O2 → 2*H2O when the window
        // asks.
        dienste_->meldungen.antworten = {tantwort::ja};
        text_setzen(f_->Edit1, QStringLiteral("H2 + O2 → H2O"));
        f_->BitBtn1->click();
        QCOMPARE(f_->fehlercode, 10);
        f_->CheckBox1->click();
        waehlen(f_->ComboBox6, 6);
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        text_setzen(f_->Edit4, QStringLiteral("298,15"));
        // Typed after the calculation with a point, "2.5" is printed as "   2,50000 g": the comma
        // of the display and five decimals.
        text_setzen(f_->Edit3, QStringLiteral("2.5"));
        drucken_klicken();
        const QStringList t = gedruckt();
        QCOMPARE(t.mid(0, 3),
                 QStringList({"200,200 Berechnung von Molmassen und stöchiometrischen Faktoren",
                              "200,500 Berechnungsart:",
                              "1100,500 chemische Gleichung mit Gewichts- und Volumenberechnung"}));
        // Only membership is checked, and most expected lines are built from the window's current
        // texts, so they follow its formatting instead of fixing numbers.
        for (const QString& zeile :
             {QStringLiteral("1100,1000 H2 + O2 → H2O"), QStringLiteral("1100,1100 2*H2 + O2 → 2*H2O"),
              QStringLiteral("1100,1305 Fehler/Abweichungen gefunden - Gleichung ersetzt"),
              "1100,1800 " + f_->ComboBox3->currentText(),
              "1100,1900 " + f_->ComboBox9->currentText() + " g/mol",
              "1100,2000 " + f_->ComboBox4->currentText(),
              "1100,2100 " + f_->ComboBox10->currentText() + " g/mol",
              "1100,2200 " + f_->ComboBox1->currentText() + " : " + f_->ComboBox2->currentText(),
              "1100,2405 " + f_->Panel7->text(), "1100,2900 " + f_->Panel3->text(),
              QStringLiteral("1100,3000    2,50000 g"), "1100,3205 " + f_->Panel4->text(),
              "1100,3300 " + f_->Panel9->text() + " mL Gas",
              QStringLiteral("200,3600 Auswahl:    \t\tbenutzerdefiniert"),
              QStringLiteral("200,3700 Temperatur: \t\t298,15 K"),
              "200,3800 Druck:      \t\t" + f_->Edit5->text() + " hPa"})
            QVERIFY2(t.contains(zeile), qPrintable(zeile));
        // 31.998 / (2 * 2.016) = 7.9360, the same H2-to-O2 factor the overview's table shows.
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    7,9360"));
        QCOMPARE(f_->Panel9->text().trimmed().isEmpty(), false);
    }

    // Copies: one job each; cancelled: nothing. "Druckereinstellung" opens the page set-up.
    void kopien_und_einrichtung() {
        // Answers of the three print dialogs in turn: 2 copies give two jobs, 0 means cancelled
        // and adds none, 3 adds three, 5 in all.
        drucker().kopien = {2, 0, 3};
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 2);
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 2);
        drucken_klicken();
        QCOMPARE(drucker().auftraege.size(), 5);
        QCOMPARE(drucker().druckdialoge, 3);
        QCOMPARE(drucker().seiteneinrichtungen, 0);
        // The page set-up button opens no print dialog, so that count stays at 3.
        QTest::mouseClick(f_->ToolButton7, Qt::LeftButton);
        QCOMPARE(drucker().seiteneinrichtungen, 1);
        QCOMPARE(drucker().druckdialoge, 3);
    }

    // A printer that fails: no message, code 200 in both fields.
    void druckerfehler() {
        // The double fails when a job is started.
        drucker().fehler_beim_beginnen = true;
        drucken_klicken();
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(f_->fehlercode, 200);
        // The code reaches the overview as well as the main window.
        QCOMPARE(u_->fehlercode, 200);
    }
};

QTEST_MAIN(test_ergebnisausgabe)
#include "test_ergebnisausgabe.moc"
