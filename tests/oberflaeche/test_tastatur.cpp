// The number pad over a real main window: opening, keys, undo, clear, separator key, receiver.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

#include "lesbarkeit.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/tastatur.h"
#include "plattform/testdoppel.h"

using namespace molvena;

class test_tastatur : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> haupt_;
    TTastatur* pad_ = nullptr;

    void taste(const char* name) {
        auto* t = pad_->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(t, name);
        t->click();
    }
    QString trenntaste() const { return pad_->findChild<QPushButton*>(QStringLiteral("BitBtn11"))->text(); }

private slots:
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void init() {
        einstellungen() = teinstellungen{};
        dienste_ = std::make_unique<ttestdienste>();
        haupt_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        pad_ = new TTastatur(*haupt_);
        haupt_->tastatur_setzen(pad_);
    }
    void cleanup() {
        haupt_.reset(); // deletes the pad with it
        dienste_.reset();
    }

    // The sequence of the found amount: opening records the emptied field, keys record, "CE"
    // steps back to entry 0, after which the next key is not recorded.
    void oeffnen_tasten_und_ruecknahme() {
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("1"));
        haupt_->BitBtn16->click();
        QVERIFY(pad_->isVisible());
        QCOMPARE(pad_->empfaenger, 0);
        QCOMPARE(haupt_->Edit3->text(), QString());
        QCOMPARE(haupt_->edit3_zaehler, 1);
        QCOMPARE(haupt_->edit3_alterstring_array[1], QString());

        taste("BitBtn2");
        taste("BitBtn5");
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("25"));
        QCOMPARE(haupt_->edit3_zaehler, 3);
        QCOMPARE(haupt_->edit3_alterstring_array[2], QStringLiteral("2"));
        QCOMPARE(haupt_->edit3_alterstring_array[3], QStringLiteral("25"));

        taste("BitBtn15");
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("2"));
        taste("BitBtn15");
        QCOMPARE(haupt_->Edit3->text(), QString());
        QCOMPARE(haupt_->edit3_zaehler, 1);
        taste("BitBtn15"); // entry 0 is empty too: nothing changes, the flag stays set
        QCOMPARE(haupt_->Edit3->text(), QString());
        QCOMPARE(haupt_->edit3_zaehler, 0);
        QVERIFY(haupt_->undo3);

        taste("BitBtn7");
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("7"));
        QCOMPARE(haupt_->edit3_zaehler, 0);
        QVERIFY(!haupt_->undo3);
        taste("BitBtn8");
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("78"));
        QCOMPARE(haupt_->edit3_zaehler, 1);
        QCOMPARE(haupt_->edit3_alterstring_array[1], QStringLiteral("78"));
    }

    // Every key's caption reads whole, also with the wider fallback face.
    void lesbar() {
        haupt_->BitBtn16->click();
        QVERIFY(pad_->isVisible());
        const QStringList fehler = test::unlesbar(pad_);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Opening an already empty field still runs its change handling once.
    void oeffnen_auf_leeres_feld_merkt_einmal() {
        haupt_->BitBtn16->click();
        pad_->close();
        QCOMPARE(haupt_->edit3_zaehler, 1);
        haupt_->BitBtn16->click();
        QCOMPARE(haupt_->edit3_zaehler, 2);
        QCOMPARE(haupt_->edit3_alterstring_array[2], QString());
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
        einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        QPushButton* oeffnen[] = {haupt_->BitBtn16, haupt_->BitBtn17, haupt_->BitBtn18};
        oeffnen[empfaenger]->click();
        QLineEdit* feld = haupt_->empfaengerfeld(empfaenger);
        QCOMPARE(feld->text(), QString());
        const int vorher =
            *std::array{&haupt_->edit3_zaehler, &haupt_->edit4_zaehler, &haupt_->edit5_zaehler}[empfaenger];
        for (const char* t : {"BitBtn12", "BitBtn1", "BitBtn11", "BitBtn5"})
            taste(t);
        QCOMPARE(feld->text(), erwartet);
        const int nachher =
            *std::array{&haupt_->edit3_zaehler, &haupt_->edit4_zaehler, &haupt_->edit5_zaehler}[empfaenger];
        QCOMPARE(nachher - vorher, 4);
    }

    // The separator key follows the display setting each time the pad becomes visible; pressing
    // another pad button while it is visible only moves it and changes the receiver.
    void zweites_oeffnen_waehrend_sichtbar() {
        haupt_->move(100, 50);
        einstellungen().trenner_anzeige = 1;
        haupt_->BitBtn16->click();
        QCOMPARE(trenntaste(), QStringLiteral("."));
        QCOMPARE(pad_->pos(), QPoint(100 + 149, 50 + 570));

        einstellungen().trenner_anzeige = 0;
        haupt_->BitBtn18->click();
        QCOMPARE(pad_->empfaenger, 2);
        QCOMPARE(pad_->pos(), QPoint(100 + 720, 50 + 570));
        QCOMPARE(trenntaste(), QStringLiteral("."));
        QCOMPARE(haupt_->Edit5->text(), QStringLiteral("1013,25"));
        QCOMPARE(haupt_->edit5_zaehler, 0);
        taste("BitBtn3");
        QCOMPARE(haupt_->Edit5->text(), QStringLiteral("1013,253"));

        taste("BitBtn13"); // "Schliessen"
        QVERIFY(!pad_->isVisible());
        QCOMPARE(pad_->empfaenger, 2);
        haupt_->BitBtn17->click();
        QCOMPARE(trenntaste(), QStringLiteral(","));
        QCOMPARE(haupt_->Edit4->text(), QString());
        QCOMPARE(pad_->pos(), QPoint(100 + 460, 50 + 570));
    }

    // "C" empties the receiver; its change handling runs only when there was text.
    void c_leert_das_feld() {
        haupt_->BitBtn17->click();
        taste("BitBtn4");
        const int vorher = haupt_->edit4_zaehler;
        taste("BitBtn16");
        QCOMPARE(haupt_->Edit4->text(), QString());
        QCOMPARE(haupt_->edit4_zaehler, vorher + 1);
        taste("BitBtn16");
        QCOMPARE(haupt_->edit4_zaehler, vorher + 1);
    }

    // Receiver codes other than 0 to 2 make the pad inert.
    void fremder_empfaenger_tut_nichts() {
        pad_->empfaenger = 7;
        pad_->show();
        for (const char* t : {"BitBtn1", "BitBtn12", "BitBtn15", "BitBtn16"})
            taste(t);
        QCOMPARE(haupt_->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(haupt_->Edit4->text(), QStringLiteral("273,15"));
        QCOMPARE(haupt_->Edit5->text(), QStringLiteral("1013,25"));
        QCOMPARE(haupt_->edit3_zaehler + haupt_->edit4_zaehler + haupt_->edit5_zaehler, 0);
    }
};

QTEST_MAIN(test_tastatur)
#include "test_tastatur.moc"
