// Factor, equation and conversion in the main window, with the equation overview beside it:
// the road of an equation, refused and unsolvable equations, amount errors, the conversion
// figures, the unit switches of the condition fields and the visibility rules of the panel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

#include "kern/einstellungen.h"
#include "kern/gleichung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/aenderung.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

QStringList eintraege(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

QStringList eintraege(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// The user picks item i of a drop-down list.
void waehlen(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The user replaces the text of an editable drop-down or field by typing.
void tippen(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
}

std::string zeile(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& s : z)
        t += "|" + s;
    return t;
}

} // namespace

class test_gleichung_fenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> f_;
    std::unique_ptr<TUebersicht> u_;

    QStringList meldungen() const { return dienste_->meldungen.texte(); }

    void gleichung(const QString& text) {
        RadioGroup1(2);
        text_setzen(f_->Edit1, text);
        f_->BitBtn1->click();
    }
    void RadioGroup1(int modus) {
        if (f_->modus() != modus) f_->RadioGroup1->index_setzen(modus);
        QCOMPARE(f_->modus(), modus);
    }
    // The factor panel filled by hand: compound 1 and 2 with their molar-mass texts, ratio 1.
    void faktorpanel(const char* m1, const char* m2) {
        RadioGroup1(1);
        for (auto [formel, masse, text] :
             {std::tuple{f_->ComboBox3, f_->ComboBox9, m1}, std::tuple{f_->ComboBox4, f_->ComboBox10, m2}}) {
            formel->clear();
            formel->addItem(QStringLiteral("X"));
            formel->setCurrentIndex(0);
            masse->clear();
            masse->addItem(QString::fromLatin1(text));
            masse->setCurrentIndex(0);
        }
        f_->faktor_berechnen();
    }
    void panel_oeffnen() {
        if (!f_->CheckBox1->isChecked()) f_->CheckBox1->click();
        QVERIFY(!f_->umrechnungspanel->isHidden());
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        dienste_ = std::make_unique<ttestdienste>();
        f_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        u_ = std::make_unique<TUebersicht>();
        f_->uebersicht_setzen(u_.get());
    }
    void cleanup() {
        u_.reset();
        f_.reset();
        dienste_.reset();
    }

    // The road of a typical request: H2 + O2 -> H2O, code 10, the correction accepted.
    void gleichung_mit_korrektur() {
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(meldungen(), QStringList{qtext(std::string(meldung_korrektur_frage))});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::frage);
        QCOMPARE(dienste_->meldungen.gezeigt[0].knoepfe, tknoepfe::ja_nein);
        QCOMPARE(f_->Edit1->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(eintraege(f_->ComboBox3), QStringList({"H2", "O2", "H2O"}));
        QCOMPARE(eintraege(f_->ComboBox4), eintraege(f_->ComboBox3));
        QCOMPARE(eintraege(f_->ComboBox9), QStringList({"    2.0160", "   31.9980", "   18.0150"}));
        QCOMPARE(eintraege(f_->ComboBox10), eintraege(f_->ComboBox9));
        QCOMPARE(eintraege(f_->ListBox1), QStringList({"2", "1", "2"}));
        QCOMPARE(eintraege(f_->ListBox2), QStringList({"+", "+", "-"}));
        QCOMPARE(f_->ComboBox3->currentIndex(), 0);
        QCOMPARE(f_->ComboBox4->currentIndex(), 1);
        QCOMPARE(f_->ComboBox10->currentText(), QStringLiteral("   31.9980"));
        QCOMPARE(f_->ComboBox1->currentText(), QStringLiteral("2"));
        QCOMPARE(f_->ComboBox2->currentText(), QStringLiteral("1"));
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   2,00000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    7,9360"));
        QCOMPARE(f_->Panel3->text(), QStringLiteral("H2"));
        QCOMPARE(f_->Panel4->text(), QStringLiteral("O2"));
        QCOMPARE(f_->fehlercode, 10);
        QCOMPARE(u_->fehlercode, 10);
        QCOMPARE(u_->Memo2->toPlainText(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QVERIFY(!f_->Button141->isHidden());
        QVERIFY(!f_->Button142->isHidden());

        // The factor overview holds the accepted coefficients and the corrected equation.
        const auto& t = f_->faktorenuebersicht;
        QCOMPARE(t.ueberschrift(), std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QCOMPARE(zeile(t.verbindungstabelle()[1]), std::string("|H2|    2.0160|         2"));
        QCOMPARE(t.faktortabelle()[1][3], std::string("    8,9360"));
        QCOMPARE(t.faktortabelle()[2][2], std::string("    1,0000"));
        const tfaktorquelle quelle = t.faktorquelle();
        QCOMPARE(quelle.koeffizienten, (std::vector<std::int32_t>{2, 1, 2}));
        QCOMPARE(quelle.faktoren[0][2], std::string("    8,9360"));

        // Another compound 2 takes its molar mass and coefficient.
        waehlen(f_->ComboBox4, 2);
        QCOMPARE(f_->ComboBox10->currentIndex(), 2);
        QCOMPARE(f_->ComboBox2->currentText(), QStringLiteral("2"));
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   1,00000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    8,9360"));
        QCOMPARE(f_->Panel4->text(), QStringLiteral("H2O"));
    }

    void gleichung_ohne_korrektur() {
        dienste_->meldungen.antworten = {tantwort::nein};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(f_->Edit1->text(), QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(eintraege(f_->ListBox1), QStringList({"1", "1", "1"}));
        QCOMPARE(f_->ComboBox1->currentText(), QStringLiteral("1"));
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   1,00000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("   15,8720"));
        QCOMPARE(f_->fehlercode, 10);
        QCOMPARE(f_->faktorenuebersicht.ueberschrift(), std::string("Reaktionsgleichung: H2 + O2 → H2O"));
        QCOMPARE(zeile(f_->faktorenuebersicht.verbindungstabelle()[3]),
                 std::string("|H2O|   18.0150|         1"));
    }

    // The blank rule of the input line and an equation without correction: no box, code 0.
    void gleichung_ohne_fehler() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(meldungen().isEmpty());
        QCOMPARE(f_->Edit1->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(f_->fehlercode, 0);
        u_->show();
        QCOMPARE(u_->Panel1->text(), QStringLiteral("0"));
    }

    // A refused equation: the message, empty lists apart from the first side, the factor overview
    // of the evaluation before.
    void abgelehnte_gleichung() {
        gleichung(QStringLiteral("H2 + O2 → H2O")); // answered No
        gleichung(QStringLiteral("H2 + O2 -> H2O"));
        QCOMPARE(meldungen().last(), qtext(std::string(meldung_zeichen_fehlt)));
        QCOMPARE(dienste_->meldungen.gezeigt.last().art, tmeldungsart::fehler);
        QCOMPARE(f_->ComboBox3->count(), 0);
        QCOMPARE(f_->ComboBox10->count(), 0);
        QCOMPARE(f_->ListBox1->count(), 0);
        QCOMPARE(eintraege(f_->ListBox2), QStringList{"+"});
        QCOMPARE(f_->fehlercode, 0);
        QCOMPARE(f_->faktorenuebersicht.ueberschrift(), std::string("Reaktionsgleichung: H2 + O2 → H2O"));
        // The digit-blank rule has put a "*" before the "->".
        QCOMPARE(u_->Memo1->toPlainText(), QStringLiteral("H2 + O2*-> H2O"));
        QCOMPARE(f_->Edit1->text(), QStringLiteral("H2 + O2*-> H2O"));
        QCOMPARE(u_->StringGrid1->rowCount(), 1);
        QVERIFY(!f_->Button141->isHidden());
    }

    // Proportional compounds: the solver fails, code 200 and the box without a correction.
    void loeser_fehler() {
        gleichung(QStringLiteral("CO + C2O2 → CO2"));
        QCOMPARE(meldungen(), QStringList{qtext(std::string(meldung_keine_korrektur))});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::frage);
        QCOMPARE(dienste_->meldungen.gezeigt[0].knoepfe, tknoepfe::ok);
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(u_->fehlercode, 200);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("200"));
        QCOMPARE(f_->Edit1->text(), QStringLiteral("CO + C2O2 → CO2"));
        QCOMPARE(eintraege(f_->ListBox1), QStringList({"1", "1", "1"}));
        QVERIFY(!f_->Button142->isHidden());

        // An unknown symbol: its message first, then the box of the failed check; the sought
        // compound's molar mass is 0 and so is the factor.
        dienste_->meldungen.gezeigt.clear();
        gleichung(QStringLiteral("H2 + Qq → H2O"));
        QCOMPARE(meldungen(), QStringList({QStringLiteral("Qq bezeichnet kein gültiges Element!"),
                                           qtext(std::string(meldung_keine_korrektur))}));
        QCOMPARE(f_->ComboBox10->currentText(), QStringLiteral("    0.0000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    0,0000"));
        QCOMPARE(f_->fehlercode, 200);
    }

    // A typed coefficient beyond 32 bits still gets the question. Yes takes the computed
    // coefficients; No leaves the typed one, whose factor tables fail after the box: code 200
    // without a message, no "alle Faktoren".
    void koeffizient_zu_gross() {
        const QString gleichung_text = QStringLiteral("99999999999 H2 + O2 → H2O");
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(gleichung_text);
        QCOMPARE(meldungen(), QStringList{qtext(std::string(meldung_korrektur_frage))});
        QCOMPARE(f_->Edit1->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(f_->fehlercode, 10);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("10"));
        QCOMPARE(f_->faktorenuebersicht.ueberschrift(), std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    7,9360"));
        QVERIFY(!f_->Button142->isHidden());

        dienste_->meldungen.gezeigt.clear();
        RadioGroup1(1);
        dienste_->meldungen.antworten = {tantwort::nein};
        gleichung(gleichung_text);
        QCOMPARE(meldungen(), QStringList{qtext(std::string(meldung_korrektur_frage))});
        QCOMPARE(f_->Edit1->text(), QStringLiteral("99999999999*H2 + O2 → H2O"));
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(u_->fehlercode, 200);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("200"));
        QVERIFY(f_->Button142->isHidden());

        // Without a correction to offer, the failed check's box comes before the failure.
        dienste_->meldungen.gezeigt.clear();
        RadioGroup1(1);
        gleichung(QStringLiteral("99999999999 H2O + H2 → O2"));
        QCOMPARE(meldungen(), QStringList{qtext(std::string(meldung_keine_korrektur))});
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("200"));
        QVERIFY(f_->Button142->isHidden());
    }

    // Factor mode: an unreadable amount is answered and reset; a zero amount ends the handler
    // silently with code 200 and leaves ratio and factor as they were.
    void faktor_mengenfehler() {
        RadioGroup1(1);
        text_setzen(f_->Edit1, QStringLiteral("H2"));
        f_->BitBtn1->click();
        text_setzen(f_->Edit1, QStringLiteral("O2"));
        f_->BitBtn4->click();
        QCOMPARE(f_->ComboBox9->currentText(), QStringLiteral("     2.01600"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("   15,8720"));
        QCOMPARE(f_->Panel4->text(), QStringLiteral("O2"));

        tippen(f_->ComboBox1->lineEdit(), QStringLiteral("3"));
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   3,00000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    5,2907"));

        for (const QString& falsch : {QStringLiteral("x"), QString()}) {
            tippen(f_->ComboBox1->lineEdit(), falsch);
            QCOMPARE(meldungen().last(), QStringLiteral("Bitte nur Zahlen eingeben"));
            QCOMPARE(f_->ComboBox1->currentText(), QStringLiteral("1"));
            QCOMPARE(f_->Edit2->text(), QStringLiteral("   3,00000"));
            QCOMPARE(f_->Panel7->text(), QStringLiteral("    5,2907"));
        }
        const int gezeigt = meldungen().size();

        tippen(f_->ComboBox2->lineEdit(), QStringLiteral("0"));
        QCOMPARE(meldungen().size(), gezeigt);
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   3,00000"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    5,2907"));
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(u_->fehlercode, 200);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("200"));

        // An empty ratio field fails the same way; the conversion names keep their texts.
        f_->Panel3->setText(QStringLiteral("alt"));
        tippen(f_->Edit2, QString());
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    5,2907"));
        QCOMPARE(f_->Panel3->text(), QStringLiteral("alt"));
        QCOMPARE(meldungen().size(), gezeigt);

        // Copy button of the factor.
        tippen(f_->Edit2, QStringLiteral("2"));
        f_->BitBtn6->click();
        QCOMPARE(dienste_->zwischenablage.inhalt.value_or(QString()).trimmed(), QStringLiteral("7,9360"));
    }

    void umrechnung_data() {
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<int>("einheit1");
        QTest::addColumn<int>("einheit2");
        QTest::addColumn<QString>("temperatur"); // empty: normal conditions
        QTest::addColumn<QString>("panel6");     // empty: not checked
        QTest::addColumn<QString>("panel9");
        QTest::addColumn<QString>("panel10");
        QTest::newRow("g -> g") << "18.0153"
                                << "2.0159"
                                << "10" << 0 << 0 << ""
                                << "     0,555"
                                << "   1,11900"
                                << "     0,555";
        QTest::newRow("mg -> g") << "18.0153"
                                 << "2.0159"
                                 << "10000" << 1 << 0 << ""
                                 << "     0,555"
                                 << "   1,11900"
                                 << "     0,555";
        QTest::newRow("mg -> kg") << "18.0153"
                                  << "2.0159"
                                  << "10000" << 1 << 3 << ""
                                  << "     0,555"
                                  << "   0,00112"
                                  << "     0,555";
        QTest::newRow("L -> g") << "18.0153"
                                << "2.0159"
                                << "22,41383" << 5 << 0 << ""
                                << ""
                                << "   2,01590"
                                << "";
        QTest::newRow("L -> g 298 K") << "18.0153"
                                      << "2.0159"
                                      << "22,41383" << 5 << 0 << "298,15"
                                      << ""
                                      << "   1,84687"
                                      << "";
        QTest::newRow("g -> L") << "2.0159"
                                << "2.0159"
                                << "2.0159" << 0 << 5 << ""
                                << "   1,00000"
                                << "  22,41383"
                                << "     1,000";
        QTest::newRow("g -> L 298 K") << "2.0159"
                                      << "2.0159"
                                      << "2.0159" << 0 << 5 << "298,15"
                                      << "   1,00000"
                                      << "  24,46525"
                                      << "     1,000";
        QTest::newRow("mL -> L") << "18.0153"
                                 << "2.0159"
                                 << "500" << 6 << 5 << ""
                                 << ""
                                 << "   0,50000"
                                 << "";
        QTest::newRow("leer") << "18.0153"
                              << "2.0159"
                              << "" << 0 << 0 << ""
                              << "     0,000"
                              << "   0,00000"
                              << "     0,000";
    }

    // The figures of the conversion, read from the panels.
    void umrechnung() {
        QFETCH(QString, m1);
        QFETCH(QString, m2);
        QFETCH(QString, menge);
        QFETCH(int, einheit1);
        QFETCH(int, einheit2);
        QFETCH(QString, temperatur);
        QFETCH(QString, panel6);
        QFETCH(QString, panel9);
        QFETCH(QString, panel10);

        faktorpanel(m1.toLatin1().constData(), m2.toLatin1().constData());
        panel_oeffnen();
        waehlen(f_->ComboBox5, einheit1);
        waehlen(f_->ComboBox6, einheit2);
        if (!temperatur.isEmpty()) {
            QVERIFY(f_->RadioGroup2->index_setzen(1));
            text_setzen(f_->Edit4, temperatur);
        }
        f_->Panel9->setText(QStringLiteral("alt"));
        text_setzen(f_->Edit3, QStringLiteral("alt"));
        text_setzen(f_->Edit3, menge);
        if (!panel6.isEmpty()) QCOMPARE(f_->Panel6->text(), panel6);
        QCOMPARE(f_->Panel9->text(), panel9);
        if (!panel10.isEmpty()) QCOMPARE(f_->Panel10->text(), panel10);
        QCOMPARE(f_->Panel3->text(), QStringLiteral("X"));
        QCOMPARE(f_->fehlercode, 0);
        QVERIFY(f_->Button143->isHidden()); // only in the equation mode
    }

    // A zero ratio with a gas unit ends the conversion silently; Panel9 keeps its text.
    void umrechnung_division_durch_null() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(f_->ComboBox5, 5);
        text_setzen(f_->Edit3, QStringLiteral("5"));
        const QString vorher = f_->Panel9->text();
        tippen(f_->Edit2, QString());
        QCOMPARE(f_->Panel9->text(), vorher);
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(u_->Panel1->text(), QStringLiteral("200"));
        QVERIFY(meldungen().isEmpty());
    }

    // The paste button of the temperature field recomputes the conversion.
    void bedingung_einfuegen() {
        faktorpanel("2.0159", "2.0159");
        panel_oeffnen();
        waehlen(f_->ComboBox6, 5);
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        text_setzen(f_->Edit3, QStringLiteral("2.0159"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("  22,41383"));
        dienste_->zwischenablage.inhalt = QStringLiteral("298,15");
        f_->BitBtn13->click();
        QCOMPARE(f_->Edit4->text(), QStringLiteral("298,15"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("  24,46525"));
    }

    // Temperature and pressure fields follow their unit selectors.
    void einheitenwechsel() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(f_->ComboBox6, 5);
        QVERIFY(f_->RadioGroup2->index_setzen(1));

        waehlen(f_->ComboBox7, 1);
        QCOMPARE(f_->Edit4->text(), QStringLiteral("      0,00"));
        waehlen(f_->ComboBox7, 2);
        QCOMPARE(f_->Edit4->text(), QStringLiteral("     32,00"));
        QCOMPARE(f_->t_alt, 2);
        waehlen(f_->ComboBox7, 2); // the remembered unit: nothing converted
        QCOMPARE(f_->Edit4->text(), QStringLiteral("     32,00"));

        QVERIFY(f_->RadioGroup2->index_setzen(0));
        QCOMPARE(f_->Edit4->text(), QStringLiteral("273.15"));
        QCOMPARE(f_->ComboBox7->currentText(), QStringLiteral("K"));
        QCOMPARE(f_->t_alt, 0);
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        waehlen(f_->ComboBox7, 2);
        QCOMPARE(f_->Edit4->text(), QStringLiteral("     32,27"));

        waehlen(f_->ComboBox8, 1);
        QCOMPARE(f_->Edit5->text(), QStringLiteral(" 101325,00"));
        waehlen(f_->ComboBox8, 3);
        QCOMPARE(f_->Edit5->text(), QStringLiteral("     14,70"));
        waehlen(f_->ComboBox8, 5);
        QCOMPARE(f_->Edit5->text(), QStringLiteral("   1013,53"));
        QCOMPARE(f_->d_alt, 5);

        // The result follows the converted fields: 32,27 °F and 1013,53 mbar.
        text_setzen(f_->Edit3, QStringLiteral("2.0159"));
        QCOMPARE(
            f_->Panel9->text(),
            qtext(zahl_anzeigen(2.0159 / 18.0153 * 22.41383 / bedingungsfaktor(32.27, 2, 1013.53, 5), 5, 0)));
        QCOMPARE(f_->fehlercode, 0);
    }

    // The group of the conditions shows while a unit is a gas; its fields follow its choice.
    void sichtbarkeit() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        auto* r = f_->RadioGroup2;
        const QList<QWidget*> felder{f_->Label16, f_->Label17,  f_->ComboBox7, f_->ComboBox8, f_->Edit4,
                                     f_->Edit5,   f_->BitBtn13, f_->BitBtn14,  f_->BitBtn17,  f_->BitBtn18};
        auto felder_sichtbar = [&](bool sichtbar) {
            for (QWidget* w : felder)
                QVERIFY2(w->isHidden() != sichtbar, qPrintable(w->objectName()));
        };
        QVERIFY(r->isHidden());
        felder_sichtbar(false);
        QCOMPARE(f_->ComboBox6->currentText(), QStringLiteral("g"));

        waehlen(f_->ComboBox5, 6);
        QVERIFY(!r->isHidden());
        QCOMPARE(f_->gfaktor1, 0.001);
        r->index_setzen(1);
        felder_sichtbar(true);
        waehlen(f_->ComboBox5, 4);
        QVERIFY(r->isHidden());
        felder_sichtbar(true); // only the group follows the units
        QCOMPARE(f_->gfaktor1, 1000000.0);

        // Another compound puts both units on "g".
        waehlen(f_->ComboBox6, 8);
        QVERIFY(!r->isHidden());
        waehlen(f_->ComboBox3, 0);
        QCOMPARE(f_->ComboBox5->currentIndex(), 0);
        QCOMPARE(f_->ComboBox6->currentIndex(), 0);
        QCOMPARE(f_->gfaktor1, 1.0);
        QCOMPARE(f_->gfaktor2, 1.0);
        QVERIFY(r->isHidden());

        // Opening the panel again: normal conditions, fields hidden.
        f_->CheckBox1->click();
        QVERIFY(f_->umrechnungspanel->isHidden());
        panel_oeffnen();
        QCOMPARE(r->index(), 0);
        felder_sichtbar(false);
    }

    // Opening the panel puts the units on "g" before the conditions are reset, so a gas case that
    // cannot be computed (no ratio) does not stop the opening.
    void oeffnen_ohne_verhaeltnis() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(f_->ComboBox6, 5);
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        f_->CheckBox1->click();
        f_->Edit2->setText(QString());
        panel_oeffnen();
        QCOMPARE(f_->ComboBox6->currentIndex(), 0);
        QCOMPARE(f_->RadioGroup2->index(), 0);
        QVERIFY(f_->RadioGroup2->isHidden());
        QVERIFY(f_->Edit4->isHidden());
        QCOMPARE(f_->Panel9->text(), QStringLiteral("   0,11190"));
        QCOMPARE(f_->fehlercode, 0);
    }

    // A reset of the conditions that cannot be computed (molar mass 0 of the sought compound) ends
    // the opening, but the condition group is hidden beside the two "g" units all the same.
    void oeffnen_mit_rechenfehler() {
        faktorpanel("18.0153", "0");
        panel_oeffnen();
        waehlen(f_->ComboBox5, 5);
        QVERIFY(!f_->RadioGroup2->isHidden());
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        f_->CheckBox1->click();
        f_->fehlercode = 0;
        panel_oeffnen();
        QCOMPARE(f_->fehlercode, 200);
        QCOMPARE(f_->ComboBox5->currentIndex(), 0);
        QCOMPARE(f_->RadioGroup2->index(), 0);
        QVERIFY(f_->RadioGroup2->isHidden());
        QVERIFY(f_->Edit4->isHidden());
    }

    // In the equation mode the conversion runs after the evaluation and shows "alle Ergebnisse".
    void gleichung_mit_umrechnung() {
        RadioGroup1(2);
        panel_oeffnen();
        QVERIFY(f_->Button143->isHidden());
        text_setzen(f_->Edit3, QStringLiteral("4"));
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QCOMPARE(f_->Panel3->text(), QStringLiteral("H2"));
        QCOMPARE(f_->Panel4->text(), QStringLiteral("O2"));
        // 4 g H2 with the factor 7,9360 give 31,744 g O2.
        QCOMPARE(f_->Panel9->text(), QStringLiteral("  31,74400"));
        QVERIFY(!f_->Button143->isHidden());
        RadioGroup1(1);
        QVERIFY(f_->Button142->isHidden());
        QVERIFY(f_->Button143->isHidden());
    }

    // "alle Ergebnisse" belongs to the conversion of compounds whose factor tables are filled. "C"
    // and a refused equation clear the compounds; an equation stopped after its compounds were
    // read (a coefficient beyond 32 bits, answer No) leaves the tables of the one before. In
    // neither case does a new conversion (another unit) bring the button back.
    void alle_ergebnisse_ohne_tabellen_data() {
        QTest::addColumn<QString>("gleichung");
        QTest::newRow("C") << QString();
        QTest::newRow("abgelehnt") << QStringLiteral("H2 O2");
        QTest::newRow("abgebrochen") << QStringLiteral("99999999999 CH4 + O2 → CO2 + H2O");
    }
    void alle_ergebnisse_ohne_tabellen() {
        QFETCH(QString, gleichung);
        RadioGroup1(2);
        panel_oeffnen();
        text_setzen(f_->Edit3, QStringLiteral("4"));
        this->gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(!f_->Button143->isHidden());
        dienste_->meldungen.antworten = {tantwort::nein};
        if (gleichung.isEmpty())
            f_->Button135->click();
        else
            this->gleichung(gleichung);
        QVERIFY(f_->Button143->isHidden());
        waehlen(f_->ComboBox5, 5);
        QVERIFY(f_->Button143->isHidden());
        this->gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(!f_->Button143->isHidden());
    }

    // While the conversion panel is shown, every new factor converts again: after the ratio
    // 1 : 3 the factor 0,3357 stands beside 2,5 g × 0,3357 = 0,83925 g, never beside 0,27975 g of
    // the old factor 0,1119. The same for a typed ratio and the mode switch's ratio 1.
    void umrechnung_nach_faktor() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        tippen(f_->Edit3, QStringLiteral("2,5"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    0,1119"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("   0,27975"));

        tippen(f_->ComboBox2->lineEdit(), QStringLiteral("3"));
        QCOMPARE(f_->Edit2->text(), QStringLiteral("   0,33333"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    0,3357"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("   0,83925"));

        tippen(f_->Edit2, QStringLiteral("2"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    0,0559"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("   0,13975"));

        RadioGroup1(2);
        QCOMPARE(f_->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(f_->Panel7->text(), QStringLiteral("    0,1119"));
        QCOMPARE(f_->Panel9->text(), QStringLiteral("   0,27975"));
        QCOMPARE(f_->fehlercode, 0);
    }

    // Inside an evaluation the factor changes without converting; the one conversion after it
    // fails (0 K with a gas unit) only once the correction is taken and the tables are filled.
    void gleichung_mit_fehlerhafter_umrechnung() {
        RadioGroup1(2);
        panel_oeffnen();
        waehlen(f_->ComboBox5, 5);
        QVERIFY(f_->RadioGroup2->index_setzen(1));
        tippen(f_->Edit4, QString());
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(f_->Edit1->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(f_->faktorenuebersicht.ueberschrift(), std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QVERIFY(!f_->Button142->isHidden());
        QCOMPARE(f_->fehlercode, 200);
        QVERIFY(meldungen().size() == 1);
    }

    // "C" in the equation mode clears both panels completely.
    void leeren_nach_gleichung() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        f_->Button135->click();
        QCOMPARE(f_->ComboBox9->count(), 0);
        QCOMPARE(f_->Panel7->text(), QString());
        QCOMPARE(f_->Edit2->text(), QString());
        QCOMPARE(f_->Edit5->text(), QStringLiteral("1013,25"));
    }

    // The overview opens from the main window with the code of the last evaluation.
    void uebersicht_oeffnen() {
        gleichung(QStringLiteral("CH4 + O2 → CO2 + H2O"));
        QTimer::singleShot(0, u_.get(), [this] {
            QVERIFY(u_->isVisible());
            QCOMPARE(u_->Panel1->text(), QStringLiteral("10"));
            u_->BitBtn1->click();
        });
        f_->Button141->click();
        QVERIFY(!u_->isVisible());
    }
};

QTEST_MAIN(test_gleichung_fenster)
#include "test_gleichung_fenster.moc"
