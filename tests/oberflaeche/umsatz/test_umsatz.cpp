// SPDX-License-Identifier: GPL-3.0-or-later
// "Umsatz und Ausbeute": opened from the quantities overview's tool button with its equation, units
// and given amount; the figures as the user types amounts, switches units and conditions and asks
// for the yield, digit for digit those of the calculator; the messages, the copy and the printout.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "finden.h"
#include "gleichungsvorlagen.h"
#include "kern/einheiten.h"
#include "kern/gleichung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/umsatz/umsatz.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "testdoppel.h"

using namespace molvena;

class test_umsatz : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    // The main window the windows are centred on.
    std::unique_ptr<QWidget> bezug_;
    std::unique_ptr<tmengenuebersicht_fenster> m_;
    std::unique_ptr<tumsatz_fenster> w_;
    int umsatzfenster_gemacht_ = 0;

    // The equation evaluated with the shipped element table, as the main window leaves it for
    // "alle Ergebnisse": found the first compound with `menge` g, sought the second; the quantities
    // overview filled from it.
    void mengenuebersicht_fuellen(const char* gleichung, const char* menge) {
        const tgleichungsauswertung e = gleichung_auswerten(sitzung_->elementtabelle(), gleichung);
        QVERIFY(e.faktorenuebersicht);
        sitzung_->faktorenuebersicht_setzen(*e.faktorenuebersicht);
        mengenuebersicht_fuellen(gleichung, QString::fromStdString(e.verbindungen[0].formel), menge);
    }
    // The same for the factor overview's tables as they stand, found `gefunden` (the first compound).
    void mengenuebersicht_fuellen(const char* gleichung, const QString& gefunden, const char* menge) {
        m_->fuellen({QString::fromUtf8(gleichung), gefunden, 0, 1, zahl_lesen(menge), tmengeneinheit::gramm,
                     tmengeneinheit::gramm, tgasangaben{}});
        m_->mengentabelle_berechnen();
    }

    // A click on the overview's tool button; the window it opens modally is closed at once.
    // Returns whether the window opened.
    bool umsatzknopf_klicken() {
        bool geoeffnet = false;
        QTimer schliessen;
        schliessen.setSingleShot(true);
        connect(&schliessen, &QTimer::timeout, this, [this, &geoeffnet] {
            geoeffnet = w_ && w_->isVisible();
            if (w_) w_->close();
        });
        schliessen.start(0);
        test::finden<QToolButton>(*m_, QStringLiteral("umsatz_knopf"))->click();
        return geoeffnet;
    }
    // The window opened from the overview's tool button with what the overview hands over, then
    // shown again without its modal loop for the test to go on.
    void umsatzfenster_zeigen() {
        QVERIFY(umsatzknopf_klicken());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void oeffnen(const char* gleichung, const char* menge) {
        mengenuebersicht_fuellen(gleichung, menge);
        umsatzfenster_zeigen();
    }

    template <typename T = QWidget> T* element(const QString& name) const {
        return test::finden<T>(*w_, name);
    }
    teingabefeld* mengenfeld(int i) const {
        return element<teingabefeld>(QStringLiteral("menge_feld_%1").arg(i));
    }
    QComboBox* einheitenwahl(int i) const {
        return element<QComboBox>(QStringLiteral("einheit_wahl_%1").arg(i));
    }
    QString anzeige(const char* name, int i) const {
        return element<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i))->text();
    }
    QString meldung() const { return element<QLabel>(QStringLiteral("meldung_anzeige"))->text(); }

    // The user replaces a field's text by typing.
    static void tippen(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    // The user picks a unit of row i.
    void einheit_waehlen(int i, int einheit) {
        QComboBox* c = einheitenwahl(i);
        c->setCurrentIndex(einheit);
        emit c->activated(einheit);
    }

    // The calculator's text output for the same input.
    static QString rechner(const QStringList& argumente) {
        QProcess p;
        p.start(QStringLiteral(MOLVENA_RECHNER), argumente);
        if (!p.waitForFinished(30000)) return QStringLiteral("(kein Ende)");
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        sitzung_->elementtabelle_laden(std::string(MOLVENA_DATEN) + "/elemente.dat");
        bezug_ = std::make_unique<QWidget>();
        fehlerbehandlung_installieren(
            [this](const tprogrammfehler&) { sitzung_->unbehandelten_fehler_melden(); });
        m_ = std::make_unique<tmengenuebersicht_fenster>(*sitzung_, *bezug_);
        // Made when the tool button first asks for it.
        umsatzfenster_gemacht_ = 0;
        m_->umsatzfenster_setzen(tfensterquelle<tumsatz_fenster>(
            [this] {
                if (!w_) {
                    w_ = std::make_unique<tumsatz_fenster>(*sitzung_, *bezug_);
                    ++umsatzfenster_gemacht_;
                }
                return w_.get();
            },
            [this] { return w_.get(); }));
    }
    void cleanup() {
        fehlerbehandlung_installieren({});
        w_.reset();
        m_.reset();
        bezug_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void vom_werkzeugknopf_geoeffnet() {
        mengenuebersicht_fuellen("2 H2 + O2 → 2 H2O", "4,032");
        auto* knopf = test::finden<QToolButton>(*m_, QStringLiteral("umsatz_knopf"));
        QCOMPARE(knopf->toolTip(), QStringLiteral("Umsatz und Ausbeute"));
        QVERIFY(!w_);
        // The window opens modally; the test closes it once it shows.
        QTimer::singleShot(0, this, [this] {
            QVERIFY(w_ && w_->isVisible());
            w_->close();
        });
        knopf->click();
        QCOMPARE(umsatzfenster_gemacht_, 1);
        QCOMPARE(w_->objectName(), QStringLiteral("Umsatz"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Molvena - Umsatz und Ausbeute"));
        QVERIFY(w_->isModal());
        QCOMPARE(hilfestichwort(w_.get()), QStringLiteral("Umsatz und Ausbeute"));
        // The overview's given amount stands in H2's row; products have no amount field.
        QCOMPARE(mengenfeld(0)->text(), QStringLiteral("4,03200"));
        QCOMPARE(mengenfeld(1)->text(), QString());
        QVERIFY(!w_->findChild<teingabefeld*>(QStringLiteral("menge_feld_2")));
        QCOMPARE(anzeige("hinweis_anzeige", 0), QStringLiteral("begrenzend"));
        // 4.032 g / 2.016 g/mol = 2 mol H2 take 1 mol O2 and give 2 mol water, exactly (the
        // overview's rounded factors give 31,99795 g and 36,02995 g).
        QCOMPARE(anzeige("verbraucht_anzeige", 1), QStringLiteral("31,99800"));
        QCOMPARE(anzeige("theoretisch_anzeige", 2), QStringLiteral("36,03000"));
        // A second click takes the same window.
        QTimer::singleShot(0, this, [this] { w_->close(); });
        knopf->click();
        QCOMPARE(umsatzfenster_gemacht_, 1);
    }

    void ohne_passende_gleichung_eine_meldung() {
        // Tables whose caption and input line are no equation: nothing to hand over, the window
        // does not open.
        const test::tgleichungsvorlage v = test::viele_verbindungen(2, 10.0);
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
        mengenuebersicht_fuellen("viele", QStringLiteral("V1"), "5");
        QVERIFY(!umsatzknopf_klicken());
        QVERIFY(!w_);
        QCOMPARE(
            dienste_->meldungen.texte(),
            QStringList{QStringLiteral("Die Gleichung passt nicht zu den Verbindungen der Übersicht. Bitte "
                                       "berechnen Sie die Gleichung neu.")});
    }

    void unausgeglichene_gleichung_eine_meldung() {
        // "H2 + O2 → H2O" with its typed coefficients kept: the tables hold 1 : 1 : 1. The overview
        // hands the equation over, the reaction is refused.
        const test::tgleichungsvorlage v =
            test::gleichungsvorlage({"H2", "O2", "H2O"}, {2.016, 31.998, 18.015}, {"1", "1", "1"});
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "H2 + O2 → H2O");
        mengenuebersicht_fuellen("H2 + O2 → H2O", QStringLiteral("H2"), "4");
        QVERIFY(!umsatzknopf_klicken());
        QVERIFY(!w_);
        QCOMPARE(dienste_->meldungen.texte(), QStringList{qtext(meldung_umsatz_nicht_ausgeglichen)});
    }

    // The electron has no molar mass: no amount field; its need stands in mol.
    void elektron_ohne_mengenfeld() {
        oeffnen("Cu^2+ + 2 e^- = Cu", "6,3546");
        QCOMPARE(mengenfeld(0)->text(), QStringLiteral("6,35460"));
        QVERIFY(!w_->findChild<teingabefeld*>(QStringLiteral("menge_feld_1")));
        QCOMPARE(anzeige("mol_anzeige", 1), QStringLiteral("0,20000"));
        QCOMPARE(anzeige("verbraucht_anzeige", 1), QString());
        QCOMPARE(anzeige("theoretisch_anzeige", 2), QStringLiteral("6,35460"));
        QCOMPARE(meldung(), QString());
    }

    // What the overview hands over: the balanced equation its tables belong to, one row per
    // compound with its coefficient, amount fields for the starting materials only, and the given
    // amount in the given compound's row.
    void vorgabe_aus_der_mengenuebersicht() {
        oeffnen("2 H2 + O2 → 2 H2O", "4,032");
        QCOMPARE(element<tpanel>(QStringLiteral("gleichung_anzeige"))->text(),
                 QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(anzeige("formel_anzeige", 2), QStringLiteral("H2O"));
        QVERIFY(!w_->findChild<QLabel*>(QStringLiteral("formel_anzeige_3")));
        QCOMPARE(anzeige("koeffizient_anzeige", 0), QStringLiteral("2"));
        QVERIFY(mengenfeld(1));
        QVERIFY(!w_->findChild<teingabefeld*>(QStringLiteral("menge_feld_2")));
        QCOMPARE(mengenfeld(0)->text(), QStringLiteral("4,03200"));
        // The number behind the text: 4.032 g of H2 are 2 mol.
        QCOMPARE(anzeige("mol_anzeige", 0), QStringLiteral("2,00000"));
        // The given compound on the right: no amount is taken over.
        m_->fuellen({QStringLiteral("2 H2 + O2 → 2 H2O"), QStringLiteral("H2O"), 2, 1, 4.032,
                     tmengeneinheit::gramm, tmengeneinheit::gramm, tgasangaben{}});
        m_->mengentabelle_berechnen();
        umsatzfenster_zeigen();
        for (int i : {0, 1})
            QCOMPARE(mengenfeld(i)->text(), QString());
        QCOMPARE(anzeige("mol_anzeige", 0), QString());
    }

    // Amounts typed into the window; every figure follows at once, and agrees with the calculator.
    void figuren_wie_der_rechner_data() {
        QTest::addColumn<QString>("gleichung");
        QTest::addColumn<QStringList>("mengen");   // per starting material, empty: none
        QTest::addColumn<QList<int>>("einheiten"); // per compound
        QTest::addColumn<QString>("temperatur");   // K under "benutzerdefiniert", empty: normal
        QTest::addColumn<QString>("ausbeute");     // of the first product, in its row's unit
        QTest::addColumn<QStringList>("aufruf");   // the calculator's arguments after the equation
        QTest::newRow("Knallgas") << "2 H2 + O2 → 2 H2O" << QStringList{"4", "40"} << QList<int>{0, 0, 0}
                                  << ""
                                  << "30" << QStringList{"H2", "4",          "g",   "O2", "40",
                                                         "g",  "--ausbeute", "H2O", "30", "g"};
        QTest::newRow("über 100 %") << "2 H2 + O2 → 2 H2O" << QStringList{"4", "40"} << QList<int>{0, 0, 3}
                                    << ""
                                    << "0,04" << QStringList{"H2", "4",          "g",   "O2",   "40",
                                                             "g",  "--ausbeute", "H2O", "0,04", "kg"};
        QTest::newRow("Gas") << "2 H2 + O2 → 2 H2O" << QStringList{"1", "5"} << QList<int>{1, 5, 6}
                             << "298,15"
                             << "" << QStringList{"H2",        "1",      "mg",
                                                  "O2",        "5",      "L",
                                                  "--einheit", "H2O=mL", "--bedingungen",
                                                  "298,15",    "K",      "1013,25",
                                                  "hPa"};
        QTest::newRow("drei Ausgangsstoffe")
            << "MgCl2 + NH3 + Na2HPO4 → MgNH4PO4 + 2 NaCl" << QStringList{"9,5211", "2", "12"}
            << QList<int>{0, 0, 0, 0, 0} << ""
            << "10" << QStringList{"MgCl2", "9,5211", "g",          "NH3",      "2",  "g", "Na2HPO4",
                                   "12",    "g",      "--ausbeute", "MgNH4PO4", "10", "g"};
        QTest::newRow("ohne Menge") << "2 H2 + O2 → 2 H2O" << QStringList{"", "40"} << QList<int>{0, 0, 0}
                                    << ""
                                    << "" << QStringList{"O2", "40", "g"};
    }
    void figuren_wie_der_rechner() {
        QFETCH(QString, gleichung);
        QFETCH(QStringList, mengen);
        QFETCH(QList<int>, einheiten);
        QFETCH(QString, temperatur);
        QFETCH(QString, ausbeute);
        QFETCH(QStringList, aufruf);
        oeffnen(gleichung.toUtf8().constData(), "1");
        for (int i = 0; i < einheiten.size(); ++i)
            einheit_waehlen(i, einheiten[i]);
        for (int i = 0; i < mengen.size(); ++i)
            tippen(mengenfeld(i), mengen[i]);
        if (!temperatur.isEmpty()) {
            test::finden<tradiogruppe>(*w_, QStringLiteral("RadioGroup2"))->knopf(1)->click();
            tippen(test::finden<teingabefeld>(*w_, QStringLiteral("Edit4")), temperatur);
        }
        tippen(element<teingabefeld>(QStringLiteral("ausbeute_menge_feld")), ausbeute);

        const QString aus = rechner(QStringList{QStringLiteral("umsatz"), gleichung} + aufruf);
        const QStringList zeilen = aus.split(QLatin1Char('\n'));
        const QList<QStringList> tabelle = w_->tabellenzeilen();
        QCOMPARE(tabelle.size(), einheiten.size() + 1);
        for (qsizetype r = 1; r < tabelle.size(); ++r) {
            // The calculator's line of the compound: the same cells, blanks between them; the
            // calculator writes the molar mass (column 2) with a point.
            QStringList zellen;
            for (qsizetype c = 0; c < tabelle[r].size(); ++c)
                if (!tabelle[r][c].isEmpty())
                    zellen << (c == 2 ? QString(tabelle[r][c]).replace(u',', u'.') : tabelle[r][c]);
            const QString erwartet = zellen.join(QLatin1Char(' '));
            QString gefunden;
            for (const QString& z : zeilen)
                if (z.simplified().startsWith(tabelle[r][0] + QLatin1Char(' '))) gefunden = z.simplified();
            QCOMPARE(gefunden, erwartet);
        }
        const QString prozent = element<QLabel>(QStringLiteral("ausbeute_anzeige"))->text();
        if (ausbeute.isEmpty()) {
            QCOMPARE(prozent, QString());
        } else {
            QVERIFY(!prozent.isEmpty());
            QVERIFY2(aus.contains(prozent), qPrintable(aus));
        }
        QCOMPARE(meldung().isEmpty(), !aus.contains(QStringLiteral("Hinweis:")));
    }

    void ausbeute_ueber_100_und_meldungen() {
        oeffnen("2 H2 + O2 → 2 H2O", "4");
        tippen(mengenfeld(1), QStringLiteral("40"));
        QCOMPARE(anzeige("hinweis_anzeige", 0), QStringLiteral("begrenzend"));
        QCOMPARE(anzeige("hinweis_anzeige", 1), QStringLiteral("Überschuss"));
        auto* ausbeute = element<teingabefeld>(QStringLiteral("ausbeute_menge_feld"));
        tippen(ausbeute, QStringLiteral("40"));
        const QString prozent = element<QLabel>(QStringLiteral("ausbeute_anzeige"))->text();
        QVERIFY2(prozent.startsWith(QStringLiteral("Ausbeute: 11")), qPrintable(prozent));
        QCOMPARE(meldung(), qtext(hinweis_ueber_100));

        // No amount at all: the message, and no figure of the old amounts stays.
        tippen(mengenfeld(0), QString());
        tippen(mengenfeld(1), QString());
        QCOMPARE(meldung(), QStringLiteral("Bitte geben Sie die Menge mindestens eines Ausgangsstoffs ein."));
        QCOMPARE(anzeige("verbraucht_anzeige", 1), QString());
        QCOMPARE(anzeige("theoretisch_anzeige", 2), QString());
        QCOMPARE(element<QLabel>(QStringLiteral("ausbeute_anzeige"))->text(), QString());
        // Zero; the key filter keeps letters and "-" out.
        tippen(mengenfeld(0), QStringLiteral("0"));
        QCOMPARE(meldung(), QStringLiteral("Die Menge von \"H2\" muss größer als null sein."));
        tippen(mengenfeld(0), QStringLiteral("-x2"));
        QCOMPARE(mengenfeld(0)->text(), QStringLiteral("2"));
        QCOMPARE(anzeige("mol_anzeige", 0), QStringLiteral("0,99206"));
        // 40 g of the 17,87202 g water that 2 g H2 give.
        QCOMPARE(meldung(), qtext(hinweis_ueber_100));
        tippen(ausbeute, QString());
        QCOMPARE(meldung(), QString());
    }

    // Two products of one formula: the yield is that of the product chosen, in its row's unit.
    void ausbeute_des_gewaehlten_produkts() {
        using enum tmengeneinheit;
        tumsatzvorgabe v;
        v.gleichung = QStringLiteral("H2 + Cl2 → HCl + HCl");
        v.stoffe = {{"H2", 1, 2.016, tseite::links, zahleingabe("2,016"), gramm},
                    {"Cl2", 1, 70.906, tseite::links, {}, gramm},
                    {"HCl", 1, 36.461, tseite::rechts, {}, gramm},
                    {"HCl", 1, 36.461, tseite::rechts, {}, kilogramm}};
        w_ = std::make_unique<tumsatz_fenster>(*sitzung_, *bezug_);
        w_->fuellen(v);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        auto* produkt = element<QComboBox>(QStringLiteral("ausbeute_stoff_wahl"));
        QCOMPARE(produkt->count(), 2);
        // 1 mol H2 gives 1 mol, 36,461 g, in each HCl row.
        tippen(element<teingabefeld>(QStringLiteral("ausbeute_menge_feld")), QStringLiteral("18,2305"));
        QCOMPARE(element<QLabel>(QStringLiteral("ausbeute_einheit_anzeige"))->text(), QStringLiteral("g"));
        QCOMPARE(element<QLabel>(QStringLiteral("ausbeute_anzeige"))->text(),
                 QStringLiteral("Ausbeute: 50,00 %"));
        produkt->setCurrentIndex(1);
        emit produkt->activated(1);
        QCOMPARE(element<QLabel>(QStringLiteral("ausbeute_einheit_anzeige"))->text(), QStringLiteral("kg"));
        tippen(element<teingabefeld>(QStringLiteral("ausbeute_menge_feld")), QStringLiteral("0,0182305"));
        QCOMPARE(element<QLabel>(QStringLiteral("ausbeute_anzeige"))->text(),
                 QStringLiteral("Ausbeute: 50,00 %"));
        QCOMPARE(meldung(), QString());
    }

    void bedingungen_aendern_die_figuren() {
        oeffnen("2 H2 + O2 → 2 H2O", "4");
        auto* gruppe = test::finden<tradiogruppe>(*w_, QStringLiteral("RadioGroup2"));
        QVERIFY(!gruppe->isVisible());
        einheit_waehlen(1, einheit_index(tmengeneinheit::liter_gas));
        QVERIFY(gruppe->isVisible());
        // 4 g H2 = 1.98413 mol need 0.99206 mol O2: 22.41383 L per mol at normal conditions.
        const QString normal = anzeige("verbraucht_anzeige", 1);
        QCOMPARE(normal, QStringLiteral("22,23594"));
        gruppe->knopf(1)->click();
        tippen(test::finden<teingabefeld>(*w_, QStringLiteral("Edit4")), QStringLiteral("546,3"));
        // Twice the temperature, twice the volume.
        QCOMPARE(anzeige("verbraucht_anzeige", 1), QStringLiteral("44,47188"));
        gruppe->knopf(0)->click();
        QCOMPARE(anzeige("verbraucht_anzeige", 1), normal);
    }

    void kopieren_und_drucken() {
        oeffnen("2 H2 + O2 → 2 H2O", "4");
        tippen(mengenfeld(1), QStringLiteral("40"));
        tippen(element<teingabefeld>(QStringLiteral("ausbeute_menge_feld")), QStringLiteral("30"));
        // Copied with the copy separator, lines ending in CR LF.
        sitzung_->kopie_trenner_setzen(1);
        element<QToolButton>(QStringLiteral("kopieren_knopf"))->click();
        const QStringList kopie = dienste_->zwischenablage.text().split(QStringLiteral("\r\n"));
        QCOMPARE(kopie.value(0), QStringLiteral("Reaktionsgleichung:\t2*H2 + O2 → 2*H2O"));
        QCOMPARE(kopie.value(1).split(QLatin1Char('\t')), qtexte(umsatztabelle_kopfzeile));
        QVERIFY2(kopie.value(2).startsWith(QStringLiteral("H2\t2\t2.016")), qPrintable(kopie.value(2)));
        QVERIFY(kopie.value(2).endsWith(QStringLiteral("\tbegrenzend")));
        QVERIFY2(kopie.value(5).startsWith(QStringLiteral("Ausbeute an H2O:\t30\tg\t")),
                 qPrintable(kopie.value(5)));
        QVERIFY(!kopie.join(QString()).contains(QLatin1Char(',')));

        element<QToolButton>(QStringLiteral("drucken_knopf"))->click();
        QCOMPARE(dienste_->drucker.auftraege.size(), 1);
        const tdruckjob& job = dienste_->drucker.auftraege[0];
        const QStringList texte = job.texte();
        QVERIFY(texte.contains(QStringLiteral("Umsatz und Ausbeute")));
        QVERIFY(texte.contains(QStringLiteral("2*H2 + O2 → 2*H2O")));
        QVERIFY(texte.contains(QStringLiteral("begrenzend")));
        QVERIFY(texte.contains(w_->tabellenzeilen()[2][7])); // O2 consumed
        QVERIFY(std::any_of(texte.begin(), texte.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("Ausbeute an H2O: 30 g, "));
        }));
        // The table fits the page: no frame beyond its right edge, one page.
        QCOMPARE(job.seiten, 1);
        for (const tdruckschritt& r : job.rechtecke())
            QVERIFY(r.x2 <= job.breite - 50);
    }

    void f1_zeigt_die_hilfe() {
        oeffnen("2 H2 + O2 → 2 H2O", "4");
        w_->activateWindow();
        mengenfeld(0)->setFocus();
        QTest::keyClick(mengenfeld(0), Qt::Key_F1);
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("Umsatz und Ausbeute")});
        element<QToolButton>(QStringLiteral("hilfe_knopf"))->click();
        QCOMPARE(dienste_->hilfe.stichwoerter.size(), 2);
    }
};

QTEST_MAIN(test_umsatz)
#include "test_umsatz.moc"
