// SPDX-License-Identifier: GPL-3.0-or-later
// The factor panel of the main window over a session of its own: the panel as made, what an
// equation evaluation hands to the window and when, and a molar mass typed over the chosen one.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "bedienen.h"
#include "finden.h"
#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/faktorpanel.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;
using test::tippen;
using test::waehlen;

namespace {} // namespace

class test_faktorpanel : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<tzahlenablage> ablage_;
    std::unique_ptr<QWidget> fenster_;
    tfaktorpanel* panel_ = nullptr;
    // The input line the panel reads and writes, and what the panel handed on, in order; a step
    // inside an evaluation is marked with "*".
    QString eingabe_;
    QStringList folgen_;

    template <typename T = QWidget> T* element(const char* name) const {
        return test::finden<T>(*fenster_, QString::fromLatin1(name));
    }
    void folge(const QString& was) {
        folgen_ << (panel_->auswertung_laeuft() ? QStringLiteral("*") : QString()) + was;
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        sitzung_->elementtabelle_laden(std::filesystem::path(MOLVENA_DATEN) / "elemente.dat");
        ablage_ = std::make_unique<tzahlenablage>(*sitzung_);
        fenster_ = std::make_unique<QWidget>();
        panel_ = new tfaktorpanel(fenster_.get(), *sitzung_, *ablage_);
        eingabe_.clear();
        folgen_.clear();
        panel_->folgen_setzen({
            .eingabe = [this] { return eingabe_; },
            .eingabe_setzen =
                [this](const QString& text) {
                    eingabe_ = text;
                    folge(QStringLiteral("Eingabe ") + text);
                },
            .faktor_berechnet = [this] { folge(QStringLiteral("Faktor")); },
            .verbindung_gewaehlt = [this] { folge(QStringLiteral("Wahl")); },
            .verbindungen_geleert = [this] { folge(QStringLiteral("geleert")); },
            .umrechnung_benannt = [this] { folge(QStringLiteral("benannt")); },
            .alle_faktoren = [this] { folge(QStringLiteral("alle Faktoren")); },
        });
    }
    void cleanup() {
        fenster_.reset();
        ablage_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // As made (before any mode puts the ratio terms on their first item): hidden, the terms 1 to
    // 100 with "1" in both boxes and the session's ratio in its field, no factor.
    void wie_angelegt() {
        QVERIFY(panel_->isHidden());
        for (const char* name : {"ComboBox1", "ComboBox2"}) {
            auto* glied = element<QComboBox>(name);
            QCOMPARE(glied->count(), 100);
            QCOMPARE(glied->itemText(0), QStringLiteral("  1"));
            QCOMPARE(glied->itemText(99), QStringLiteral("100"));
            QCOMPARE(glied->currentText(), QStringLiteral("1"));
        }
        QCOMPARE(element<teingabefeld>("Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(element<tpanel>("Panel7")->text(), QString());
        QVERIFY(element("Button142")->isHidden());
        QVERIFY(folgen_.isEmpty());
    }

    // An evaluation empties the lists first, writes the line it read and later the corrected
    // equation, names the conversion's compounds, and computes every factor inside itself (the
    // window converts once after it); "alle Faktoren" shows at its end.
    void auswertung() {
        sitzung_->modus = trechenmodus::gleichung;
        dienste_->meldungen.antworten = {tantwort::ja};
        panel_->gleichung_auswerten(QStringLiteral("H2 + O2 \u2192 H2O"));
        QVERIFY(!panel_->auswertung_laeuft());
        // The correction sets the ratio field (its change handling computes) and the ratio.
        QCOMPARE(folgen_, (QStringList{"*geleert", "*Eingabe H2 + O2 \u2192 H2O", "*benannt", "*Faktor",
                                       "*Faktor", "*Eingabe 2*H2 + O2 \u2192 2*H2O", "*Faktor"}));
        QCOMPARE(sitzung_->umrechnungswerte.gefunden_name, std::string("H2"));
        QCOMPARE(sitzung_->umrechnungswerte.gesucht_name, std::string("O2"));
        QCOMPARE(faktorenuebersicht_ueberschrift(sitzung_->faktorenuebersicht()),
                 std::string("Reaktionsgleichung: 2*H2 + O2 \u2192 2*H2O"));
        QCOMPARE(element<tpanel>("Panel7")->text(), QStringLiteral("    7,9360"));
        QVERIFY(!element("Button142")->isHidden());

        // A failure after the check (the factor tables of a typed coefficient beyond 32 bits) ends
        // the evaluation before its factor, and the evaluation is over all the same.
        folgen_.clear();
        dienste_->meldungen.antworten = {tantwort::nein};
        QVERIFY_THROWS_EXCEPTION(
            trechenfehler, panel_->gleichung_auswerten(QStringLiteral("99999999999 H2 + O2 \u2192 H2O")));
        QVERIFY(!panel_->auswertung_laeuft());
        QCOMPARE(folgen_, (QStringList{"*geleert", "*Eingabe 99999999999*H2 + O2 \u2192 H2O", "*benannt"}));
    }

    // A molar mass typed over the chosen one computes the factor until another compound is
    // chosen, which takes its own; the choice reaches the window before its factor.
    void getippte_molmasse() {
        sitzung_->modus = trechenmodus::faktor;
        tfaktorstand& f = sitzung_->faktor;
        f.gefunden.eintraege = {{"A", 10.0, format_molmasse}, {"B", 5.0, format_molmasse}};
        f.gesucht.eintraege = {{"C", 20.0, format_molmasse}};
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(0);
        panel_->zeigen();
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
        auto* faktor = element<tpanel>("Panel7");
        auto* masse = element<QComboBox>("ComboBox9");
        auto* verhaeltnis = element<teingabefeld>("Edit2");
        tippen(verhaeltnis, QStringLiteral("2"));
        QCOMPARE(faktor->text(), QStringLiteral("    1,0000"));

        tippen(masse->lineEdit(), QStringLiteral("40"));
        tippen(verhaeltnis, QStringLiteral("1"));
        QCOMPARE(faktor->text(), QStringLiteral("    0,5000"));
        QCOMPARE(masse->currentText(), QStringLiteral("40"));

        folgen_.clear();
        waehlen(element<QComboBox>("ComboBox3"), 1);
        QCOMPARE(folgen_, (QStringList{"Wahl", "Faktor"}));
        QCOMPARE(faktor->text(), QStringLiteral("    4,0000"));
        QCOMPARE(masse->currentText(), QStringLiteral("     5,00000"));
        waehlen(element<QComboBox>("ComboBox3"), 0);
        QCOMPARE(faktor->text(), QStringLiteral("    2,0000"));
        QCOMPARE(sitzung_->umrechnungswerte.gefunden_name, std::string("A"));
    }
};

QTEST_MAIN(test_faktorpanel)
#include "test_faktorpanel.moc"
