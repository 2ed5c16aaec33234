// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion panel of the main window over a session of its own: the panel as made, the
// conversion when the sought unit's selector is left, and "alle Ergebnisse" only for compound
// lists that the factor overview's tables belong to.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "finden.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/umrechnungspanel.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// A compound list of the given formulas (molar mass 10 each), the one at `gewaehlt` chosen.
tverbindungsliste liste(const std::vector<std::string>& formeln, int gewaehlt) {
    tverbindungsliste l;
    for (const std::string& f : formeln)
        l.eintraege.push_back({f, 10.0, format_molmasse_gleichung});
    l.waehlen(gewaehlt);
    return l;
}

} // namespace

class test_umrechnungspanel : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<tzahlenablage> ablage_;
    std::unique_ptr<QWidget> fenster_;
    tumrechnungspanel* panel_ = nullptr;

    template <typename T = QWidget> T* element(const char* name) const {
        return test::finden<T>(*fenster_, QString::fromLatin1(name));
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        ablage_ = std::make_unique<tzahlenablage>(*sitzung_);
        fenster_ = std::make_unique<QWidget>();
        panel_ = new tumrechnungspanel(fenster_.get(), *sitzung_, *ablage_);
    }
    void cleanup() {
        fenster_.reset();
        ablage_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // As made: hidden, the session's amount and normal conditions in the fields with empty
    // histories, the found unit on "g", the sought one on none.
    void wie_angelegt() {
        QVERIFY(panel_->isHidden());
        QCOMPARE(element<teingabefeld>("Edit3")->text(), QStringLiteral("1"));
        QCOMPARE(element<teingabefeld>("Edit4")->text(), QStringLiteral("273,15"));
        QCOMPARE(element<teingabefeld>("Edit5")->text(), QStringLiteral("1013,25"));
        for (tempfaenger feld : {tempfaenger::menge, tempfaenger::temperatur, tempfaenger::druck})
            QCOMPARE(panel_->verlauf(feld).anzahl(), 0);
        QCOMPARE(element<QComboBox>("ComboBox5")->currentIndex(), 0);
        QCOMPARE(element<QComboBox>("ComboBox6")->currentIndex(), -1);
        QVERIFY(element("Button143")->isHidden());
    }

    // Leaving the sought unit's selector converts with the unit it shows, as choosing it does.
    void einheit_beim_verlassen() {
        tfaktorstand& f = sitzung_->faktor;
        f.gefunden.eintraege = {{"X", 18.0153, format_molmasse}};
        f.gesucht.eintraege = {{"Y", 2.0159, format_molmasse}};
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(0);
        f.faktor = 0.1119;
        fenster_->show();
        panel_->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
        text_setzen(element<teingabefeld>("Edit3"), QStringLiteral("10"));
        auto* gesucht = element<tpanel>("Panel9");
        QCOMPARE(gesucht->text(), QStringLiteral("   1,11900"));

        auto* einheit = element<QComboBox>("ComboBox6");
        einheit->setFocus();
        auswahl_setzen(einheit, 1); // mg, as a key in the closed selector may leave it
        QCOMPARE(gesucht->text(), QStringLiteral("   1,11900"));
        element("Edit3")->setFocus();
        QTRY_COMPARE(gesucht->text(), QStringLiteral("1119,00000"));
        QCOMPARE(sitzung_->umrechnungswerte.einheit_gesucht, tmengeneinheit::milligramm);
    }

    // "alle Ergebnisse" shows after a conversion in the equation mode and opens the quantities
    // overview only while both compounds are chosen from lists whose formulas are those of the
    // factor overview's tables, however it is clicked.
    void alle_ergebnisse_data() {
        QTest::addColumn<std::vector<std::string>>("gefunden");
        QTest::addColumn<int>("gefunden_gewaehlt");
        QTest::addColumn<std::vector<std::string>>("gesucht");
        QTest::addColumn<bool>("moeglich");
        const std::vector<std::string> gleichung{"H2", "O2", "H2O"};
        QTest::newRow("Listen der Tabellen") << gleichung << 0 << gleichung << true;
        QTest::newRow("nichts gewählt") << gleichung << -1 << gleichung << false;
        QTest::newRow("andere Liste")
            << gleichung << 0 << std::vector<std::string>{"H2", "O2", "H2O2"} << false;
        QTest::newRow("längere Liste")
            << std::vector<std::string>{"H2", "O2", "H2O", "N2"} << 0 << gleichung << false;
        QTest::newRow("Listen des Faktormodus")
            << std::vector<std::string>{"H2"} << 0 << std::vector<std::string>{"O2"} << false;
    }
    void alle_ergebnisse() {
        QFETCH(std::vector<std::string>, gefunden);
        QFETCH(int, gefunden_gewaehlt);
        QFETCH(std::vector<std::string>, gesucht);
        QFETCH(bool, moeglich);
        tfaktorenuebersicht tabellen;
        for (const char* formel : {"H2", "O2", "H2O"})
            tabellen.verbindungen.push_back({formel, 10.0, 1});
        sitzung_->faktorenuebersicht_setzen(tabellen);
        sitzung_->faktor.gefunden = liste(gefunden, gefunden_gewaehlt);
        sitzung_->faktor.gesucht = liste(gesucht, gesucht.size() > 1 ? 1 : 0);
        sitzung_->faktor.faktor = 1.0;
        sitzung_->modus = trechenmodus::gleichung;
        int geoeffnet = 0;
        panel_->folgen_setzen({.tastatur = {}, .alle_ergebnisse = [&geoeffnet] { ++geoeffnet; }});
        fenster_->show();
        panel_->show();
        text_setzen(element<teingabefeld>("Edit3"), QStringLiteral("10"));
        QCOMPARE(element<QPushButton>("Button143")->isVisible(), moeglich);
        element<QPushButton>("Button143")->click();
        QCOMPARE(geoeffnet, moeglich ? 1 : 0);
    }
};

QTEST_MAIN(test_umrechnungspanel)
#include "test_umrechnungspanel.moc"
