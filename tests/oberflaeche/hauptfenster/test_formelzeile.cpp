// SPDX-License-Identifier: GPL-3.0-or-later
// The input strip of the main window: the molar mass it computes reaches the session with the
// formula's elements, its copy button copies that molar mass, and each of its buttons hands on
// what it stands for.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "finden.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

const std::filesystem::path daten = MOLVENA_DATEN;

// The elements of the formula computed last as "symbol count" entries.
QStringList auswahl(const tsitzung& sitzung) {
    QStringList t;
    const telementauswahl_liste& a = sitzung.elementauswahl();
    for (int i = 0; i < a.anzahl; ++i)
        t << QStringLiteral("%1 %2")
                 .arg(QString::fromStdString(a.eintrag[static_cast<std::size_t>(i)].symbol))
                 .arg(a.eintrag[static_cast<std::size_t>(i)].anzahl);
    return t;
}

} // namespace

class test_formelzeile : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<tzahlenablage> ablage_;
    std::unique_ptr<QWidget> fenster_;
    tformelzeile* zeile_ = nullptr;
    // The hooks the strip ran, in order.
    QStringList folgen_;

    template <typename T = QWidget> T* element(const char* name) const {
        return test::finden<T>(*fenster_, QString::fromLatin1(name));
    }
    void berechnen(const QString& formel) {
        zeile_->text_setzen(formel);
        zeile_->molmasse_berechnen();
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        sitzung_->elementtabelle_laden(daten / "elemente.dat");
        ablage_ = std::make_unique<tzahlenablage>(*sitzung_);
        fenster_ = std::make_unique<QWidget>();
        zeile_ = new tformelzeile(fenster_.get(), 1019, *sitzung_, *ablage_);
        folgen_.clear();
        zeile_->folgen_setzen({.eingabetaste = [this] { folgen_ << QStringLiteral("Eingabetaste"); },
                               .details = [this] { folgen_ << QStringLiteral("Details"); },
                               .uebersicht = [this] { folgen_ << QStringLiteral("Übersicht"); },
                               .formelcheck = [this] { folgen_ << QStringLiteral("Formelcheck"); }});
    }
    void cleanup() {
        fenster_.reset();
        ablage_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // The molar mass of the line goes to the session with the elements of its formula (which the
    // composition window reads); an ion shows its charge. A formula error is shown, the mass of
    // what was read before it kept.
    void molmasse_in_der_sitzung_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<double>("molmasse");
        QTest::addColumn<QStringList>("elemente");
        QTest::addColumn<QString>("ladung"); // empty: hidden
        QTest::addColumn<int>("meldungen");
        QTest::newRow("Wasser") << "H2O" << 18.015 << QStringList{"H 2", "O 1"} << "" << 0;
        QTest::newRow("Sulfation") << "SO4^2-" << 96.056 << QStringList{"S 1", "O 4"} << "Ion, Ladung: 2-"
                                   << 0;
        QTest::newRow("leer") << "" << 0.0 << QStringList{} << "" << 0;
        QTest::newRow("unbekannt") << "H2O*Xx" << 18.015 << QStringList{"H 2", "O 1"} << "" << 1;
    }
    void molmasse_in_der_sitzung() {
        QFETCH(QString, formel);
        QFETCH(double, molmasse);
        QFETCH(QStringList, elemente);
        QFETCH(QString, ladung);
        QFETCH(int, meldungen);
        berechnen(formel);
        QVERIFY(sitzung_->molmasse.has_value());
        QVERIFY2(std::abs(*sitzung_->molmasse - molmasse) < 1e-9,
                 qPrintable(QString::number(*sitzung_->molmasse)));
        if (!formel.isEmpty()) QCOMPARE(auswahl(*sitzung_), elemente);
        QCOMPARE(element<tpanel>("Panel2")->text(),
                 QString::fromStdString(molmasse_anzeigen(molmasse, trenner_komma)));
        auto* ladung_anzeige = element<QLabel>("ladung_anzeige");
        QCOMPARE(!ladung_anzeige->isHidden(), !ladung.isEmpty());
        if (!ladung.isEmpty()) QCOMPARE(ladung_anzeige->text(), ladung);
        QCOMPARE(element<QPushButton>("Button140")->isHidden(), molmasse == 0.0);
        QCOMPARE(dienste_->meldungen.gezeigt.size(), meldungen);
    }

    // "Details ..." gets the molar mass with the separator it is shown with, also after the
    // setting changed; the next calculation shows and hands on the new one.
    void molmassenangabe_wie_gezeigt() {
        berechnen(QStringLiteral("H2O"));
        sitzung_->einstellungen().trenner_anzeige = 1;
        tmolmassenangabe angabe = zeile_->molmassenangabe();
        QCOMPARE(angabe.formel, QStringLiteral("H2O"));
        QCOMPARE(angabe.molmasse, sitzung_->molmasse);
        QCOMPARE(QString::fromStdString(molmasse_anzeigen(*angabe.molmasse, angabe.trenner)),
                 element<tpanel>("Panel2")->text());
        QCOMPARE(element<tpanel>("Panel2")->text(), QStringLiteral("    18,01500"));
        berechnen(QStringLiteral("H2O"));
        angabe = zeile_->molmassenangabe();
        QCOMPARE(QString::fromStdString(molmasse_anzeigen(*angabe.molmasse, angabe.trenner)),
                 QStringLiteral("    18.01500"));
    }

    // The copy button copies the session's molar mass as shown, with the saved copy separator;
    // after "C" it copies nothing.
    void molmasse_kopieren() {
        sitzung_->einstellungen().trenner_kopie = 1;
        berechnen(QStringLiteral("H2O"));
        QCOMPARE(element<tpanel>("Panel2")->text(), QStringLiteral("    18,01500"));
        auto* kopieren = element<QPushButton>("BitBtn9");
        QVERIFY(!kopieren->isHidden());
        kopieren->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("    18.01500"));

        dienste_->zwischenablage.inhalt = QStringLiteral("alt");
        zeile_->loeschen();
        QVERIFY(!sitzung_->molmasse);
        QCOMPARE(element<tpanel>("Panel2")->text(), QString());
        QCOMPARE(zeile_->text(), QString());
        QCOMPARE(zeile_->verlauf().anzahl(), 1); // the emptied line, after the history started anew
        kopieren->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("alt"));
    }

    // Each button and Enter hand on their own request, nothing else.
    void knoepfe_reichen_weiter() {
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        berechnen(QStringLiteral("H2O"));
        zeile_->uebersicht_anbieten();
        auto* feld = element<teingabefeld>("Edit1");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
        for (const char* name : {"Button140", "Button145", "Button141"}) {
            auto* k = element<QPushButton>(name);
            QVERIFY2(k->isVisible(), name);
            QTest::mouseClick(k, Qt::LeftButton);
        }
        QCOMPARE(folgen_, (QStringList{"Eingabetaste", "Details", "Formelcheck", "Übersicht"}));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
    }
};

QTEST_MAIN(test_formelzeile)
#include "test_formelzeile.moc"
