// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad over a real main window: opening, keys, undo, clear, separator key, receiver.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>

#include "finden.h"
#include "hauptfenster_elemente.h"
#include "lesbarkeit.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"
#include "testdoppel.h"

using namespace molvena;

class test_zahlentastatur : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> haupt_;
    // Its controls, found by objectName.
    std::optional<test::thauptfenster_elemente> h_;
    tzahlentastatur* pad_ = nullptr;

    void taste(const char* name) {
        auto* t = pad_->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(t, name);
        t->click();
    }
    QString trenntaste() const { return pad_->findChild<QPushButton*>(QStringLiteral("BitBtn11"))->text(); }
    // The edit history of a field the pad types into.
    const teingabeverlauf& verlauf(tempfaenger feld) const { return h_->umrechnungspanel->verlauf(feld); }

private slots:
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        haupt_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
        // The factor mode makes the conversion panel with its number fields.
        test::thauptfenster_elemente(*haupt_).modus_gruppe->index_setzen(1);
        h_.emplace(*haupt_);
        pad_ = new tzahlentastatur(*haupt_, *haupt_);
        haupt_->tastatur_setzen(pad_);
    }
    void cleanup() {
        h_.reset();
        haupt_.reset(); // deletes the pad with it
        sitzung_.reset();
        dienste_.reset();
    }

    // The sequence of the found amount: opening records the emptied field, keys record, "CE"
    // steps back to entry 0, after which the next key is not recorded.
    void oeffnen_tasten_und_ruecknahme() {
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("1"));
        h_->menge_tastatur_knopf->click();
        QVERIFY(pad_->isVisible());
        QVERIFY(pad_->empfaenger() == tempfaenger::menge);
        QCOMPARE(h_->menge_feld->text(), QString());
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 1);
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(1), QString());

        taste("BitBtn2");
        taste("BitBtn5");
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("25"));
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 3);
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(2), QStringLiteral("2"));
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(3), QStringLiteral("25"));

        taste("BitBtn15");
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("2"));
        taste("BitBtn15");
        QCOMPARE(h_->menge_feld->text(), QString());
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 1);
        taste("BitBtn15"); // entry 0 is empty too: nothing changes, the take-back still waits
        QCOMPARE(h_->menge_feld->text(), QString());
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 0);

        // The change the take-back waited for is not recorded; the one after it is.
        taste("BitBtn7");
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("7"));
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 0);
        taste("BitBtn8");
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("78"));
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 1);
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(1), QStringLiteral("78"));
    }

    // Every key's caption reads whole, also with the wider fallback face.
    void lesbar() {
        h_->menge_tastatur_knopf->click();
        QVERIFY(pad_->isVisible());
        const QStringList fehler = test::unlesbar(pad_);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Opening an already empty field still runs its change handling once.
    void oeffnen_auf_leeres_feld_merkt_einmal() {
        h_->menge_tastatur_knopf->click();
        pad_->close();
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 1);
        h_->menge_tastatur_knopf->click();
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 2);
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(2), QString());
    }

    // The pad ignores the key filter: "-" and the separator reach every receiver, and each key
    // is recorded once.
    void minus_und_trenner_in_jedes_feld_data() {
        QTest::addColumn<int>("empfaenger");
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Menge, Komma") << 0 << 0 << QStringLiteral("-1,5");
        QTest::newRow("Temperatur, Punkt") << 1 << 1 << QStringLiteral("-1.5");
        QTest::newRow("Druck, Komma") << 2 << 0 << QStringLiteral("-1,5");
    }
    void minus_und_trenner_in_jedes_feld() {
        QFETCH(int, empfaenger);
        QFETCH(int, trenner);
        QFETCH(QString, erwartet);
        sitzung_->einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        QPushButton* oeffnen[] = {h_->menge_tastatur_knopf, h_->temperatur_tastatur_knopf,
                                  h_->druck_tastatur_knopf};
        oeffnen[empfaenger]->click();
        auto* feld = test::finden<QLineEdit>(*haupt_, QStringList{"Edit3", "Edit4", "Edit5"}.at(empfaenger));
        QCOMPARE(feld->text(), QString());
        const teingabeverlauf& v = verlauf(static_cast<tempfaenger>(empfaenger));
        const int vorher = v.anzahl();
        for (const char* t : {"BitBtn12", "BitBtn1", "BitBtn11", "BitBtn5"})
            taste(t);
        QCOMPARE(feld->text(), erwartet);
        QCOMPARE(v.anzahl() - vorher, 4);
    }

    // The separator key follows the display setting each time the pad becomes visible; pressing
    // another pad button while it is visible only moves it and changes the receiver.
    void zweites_oeffnen_waehrend_sichtbar() {
        haupt_->move(100, 50);
        sitzung_->einstellungen().trenner_anzeige = 1;
        h_->menge_tastatur_knopf->click();
        QCOMPARE(trenntaste(), QStringLiteral("."));
        QCOMPARE(pad_->pos(), QPoint(100 + 149, 50 + 570));

        sitzung_->einstellungen().trenner_anzeige = 0;
        h_->druck_tastatur_knopf->click();
        QVERIFY(pad_->empfaenger() == tempfaenger::druck);
        QCOMPARE(pad_->pos(), QPoint(100 + 720, 50 + 570));
        QCOMPARE(trenntaste(), QStringLiteral("."));
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,25"));
        QCOMPARE(verlauf(tempfaenger::druck).anzahl(), 0);
        taste("BitBtn3");
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,253"));

        taste("BitBtn13"); // "Schliessen"
        QVERIFY(!pad_->isVisible());
        QVERIFY(pad_->empfaenger() == tempfaenger::druck);
        h_->temperatur_tastatur_knopf->click();
        QCOMPARE(trenntaste(), QStringLiteral(","));
        QCOMPARE(h_->temperatur_feld->text(), QString());
        QCOMPARE(pad_->pos(), QPoint(100 + 460, 50 + 570));
    }

    // "C" empties the receiver; its change handling runs only when there was text.
    void c_leert_das_feld() {
        h_->temperatur_tastatur_knopf->click();
        taste("BitBtn4");
        const int vorher = verlauf(tempfaenger::temperatur).anzahl();
        taste("BitBtn16");
        QCOMPARE(h_->temperatur_feld->text(), QString());
        QCOMPARE(verlauf(tempfaenger::temperatur).anzahl(), vorher + 1);
        taste("BitBtn16");
        QCOMPARE(verlauf(tempfaenger::temperatur).anzahl(), vorher + 1);
    }

    // Without a receiver the pad is inert.
    void fremder_empfaenger_tut_nichts() {
        pad_->empfaenger_setzen(std::nullopt);
        pad_->show();
        for (const char* t : {"BitBtn1", "BitBtn12", "BitBtn15", "BitBtn16"})
            taste(t);
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("1"));
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("273,15"));
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,25"));
        QCOMPARE(verlauf(tempfaenger::menge).anzahl() + verlauf(tempfaenger::temperatur).anzahl() +
                     verlauf(tempfaenger::druck).anzahl(),
                 0);
    }
};

QTEST_MAIN(test_zahlentastatur)
#include "test_zahlentastatur.moc"
