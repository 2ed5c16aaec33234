// SPDX-License-Identifier: GPL-3.0-or-later
// Factor, equation and conversion in the main window, with the equation overview beside it:
// the road of an equation, refused and unsolvable equations, amount errors, the conversion
// figures, the unit switches of the condition fields and the visibility rules of the panel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>

#include "bedienen.h"
#include "finden.h"
#include "hauptfenster_elemente.h"
#include "kern/einstellungen.h"
#include "kern/gleichung.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/ereignis.h"
#include "testdoppel.h"

using namespace molvena;
using test::tippen;
using test::waehlen;

namespace {

QStringList eintraege(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// The coefficients of the compound lists as the session holds them (typed or accepted).
QStringList koeffizienten(const tsitzung& sitzung) {
    QStringList t;
    for (const tkoeffizient& k : sitzung.faktor.koeffizienten)
        t << QString::fromStdString(k.ziffern);
    return t;
}

// The sides of the compounds of the last evaluation: "+" left, "-" right.
QStringList seiten(const tsitzung& sitzung) {
    QStringList t;
    if (sitzung.auswertung())
        for (const tverbindung& v : sitzung.auswertung()->verbindungen)
            t << (v.seite == tseite::links ? QStringLiteral("+") : QStringLiteral("-"));
    return t;
}

// The units of the gas conditions as their selectors count them.
int temperatureinheit(const tsitzung& sitzung) {
    return einheit_index(sitzung.umrechnungswerte.gas.temperatureinheit);
}
int druckeinheit(const tsitzung& sitzung) {
    return einheit_index(sitzung.umrechnungswerte.gas.druckeinheit);
}

std::string zeile(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& s : z)
        t += "|" + s;
    return t;
}

} // namespace

class test_hauptfenster_rechnen : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> f_;
    // Its controls, found by objectName.
    std::optional<test::thauptfenster_elemente> h_;
    // The error code the equation overview shows.
    QString uebersicht_fehlercode() const {
        return test::finden<tpanel>(*u_, QStringLiteral("Panel1"))->text();
    }
    // Errors that reached the program-wide handler.
    int abgefangene_fehler_ = 0;
    std::unique_ptr<tgleichungsuebersicht_fenster> u_;

    QStringList meldungen() const { return dienste_->meldungen.texte(); }

    void gleichung(const QString& text) {
        modus_waehlen(2);
        text_setzen(h_->formel_feld, text);
        h_->berechnen_knopf->click();
    }
    void modus_waehlen(int modus) {
        if (sitzung_->modus != static_cast<trechenmodus>(modus)) h_->modus_gruppe->index_setzen(modus);
        QCOMPARE(sitzung_->modus, static_cast<trechenmodus>(modus));
        // The bottom panels may have been made now.
        h_.emplace(*f_);
    }
    // The factor panel filled through the session: compound 1 and 2 ("X") with their molar
    // masses, ratio 1, and the factor computed.
    void faktorpanel(const char* m1, const char* m2) {
        modus_waehlen(1);
        for (auto [liste, masse] :
             {std::pair{&sitzung_->faktor.gefunden, m1}, std::pair{&sitzung_->faktor.gesucht, m2}}) {
            liste->eintraege = {{"X", QString::fromLatin1(masse).toDouble(), format_molmasse}};
            liste->waehlen(0);
        }
        h_->faktorpanel->zeigen();
        h_->faktorpanel->faktor_berechnen();
    }
    void panel_oeffnen() {
        if (!h_->umrechnung_haken->isChecked()) h_->umrechnung_haken->click();
        QVERIFY(!h_->umrechnungsbereich->isHidden());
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
        fehlerbehandlung_installieren([this](const tprogrammfehler&) {
            ++abgefangene_fehler_;
            sitzung_->unbehandelten_fehler_melden();
        });
    }
    void cleanup() {
        fehlerbehandlung_installieren({});
        u_.reset();
        h_.reset();
        f_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // The road of a typical request: H2 + O2 -> H2O, code 10, the correction accepted.
    void gleichung_mit_korrektur() {
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(meldungen(), QStringList{qtext(meldung_korrektur_frage)});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::frage);
        QCOMPARE(dienste_->meldungen.gezeigt[0].knoepfe, tknoepfe::ja_nein);
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(eintraege(h_->gefunden_wahl), QStringList({"H2", "O2", "H2O"}));
        QCOMPARE(eintraege(h_->gesucht_wahl), eintraege(h_->gefunden_wahl));
        QCOMPARE(eintraege(h_->molmasse_gefunden_wahl),
                 QStringList({"    2,0160", "   31,9980", "   18,0150"}));
        QCOMPARE(eintraege(h_->molmasse_gesucht_wahl), eintraege(h_->molmasse_gefunden_wahl));
        QCOMPARE(koeffizienten(*sitzung_), QStringList({"2", "1", "2"}));
        QCOMPARE(seiten(*sitzung_), QStringList({"+", "+", "-"}));
        QCOMPARE(h_->gefunden_wahl->currentIndex(), 0);
        QCOMPARE(h_->gesucht_wahl->currentIndex(), 1);
        QCOMPARE(h_->molmasse_gesucht_wahl->currentText(), QStringLiteral("   31,9980"));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentText(), QStringLiteral("2"));
        QCOMPARE(h_->verhaeltnis_gesucht_wahl->currentText(), QStringLiteral("1"));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   2,00000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    7,9360"));
        QCOMPARE(h_->gefunden_anzeige->text(), QStringLiteral("H2"));
        QCOMPARE(h_->gesucht_anzeige->text(), QStringLiteral("O2"));
        QCOMPARE(sitzung_->fehlercode(), 10);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("10"));
        QCOMPARE(test::finden<QPlainTextEdit>(*u_, QStringLiteral("Memo2"))->toPlainText(),
                 QStringLiteral("2*H2 + O2 → 2*H2O"));
        QVERIFY(!h_->gleichungsuebersicht_knopf->isHidden());
        QVERIFY(!h_->alle_faktoren_knopf->isHidden());

        // The factor overview holds the accepted coefficients and the corrected equation.
        const tfaktorenuebersicht& t = sitzung_->faktorenuebersicht();
        QCOMPARE(faktorenuebersicht_ueberschrift(t), std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QCOMPARE(zeile(verbindungstabelle_zeile(t.verbindungen[0], einheitlich(trenner_komma))),
                 std::string("|H2|    2,0160|         2"));
        QCOMPARE(faktortabelle_zelle(t.faktortabelle, 1, 3, trenner_komma), std::string("    8,9360"));
        QCOMPARE(faktortabelle_zelle(t.faktortabelle, 2, 2, trenner_komma), std::string("    1,0000"));
        std::vector<std::optional<std::int32_t>> anzahlen;
        for (const tfaktorverbindung& v : t.faktortabelle.verbindungen())
            anzahlen.push_back(v.anzahl);
        QCOMPARE(anzahlen, (std::vector<std::optional<std::int32_t>>{2, 1, 2}));

        // Another compound 2 takes its molar mass and coefficient.
        waehlen(h_->gesucht_wahl, 2);
        QCOMPARE(h_->molmasse_gesucht_wahl->currentIndex(), 2);
        QCOMPARE(h_->verhaeltnis_gesucht_wahl->currentText(), QStringLiteral("2"));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   1,00000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    8,9360"));
        QCOMPARE(h_->gesucht_anzeige->text(), QStringLiteral("H2O"));
    }

    void gleichung_ohne_korrektur() {
        dienste_->meldungen.antworten = {tantwort::nein};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(koeffizienten(*sitzung_), QStringList({"1", "1", "1"}));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentText(), QStringLiteral("1"));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   1,00000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("   15,8720"));
        QCOMPARE(sitzung_->fehlercode(), 10);
        QCOMPARE(faktorenuebersicht_ueberschrift(sitzung_->faktorenuebersicht()),
                 std::string("Reaktionsgleichung: H2 + O2 → H2O"));
        QCOMPARE(zeile(verbindungstabelle_zeile(sitzung_->faktorenuebersicht().verbindungen[2],
                                                einheitlich(trenner_komma))),
                 std::string("|H2O|   18,0150|         1"));
    }

    // The blank rule of the input line and an equation without correction: no box, code 0.
    void gleichung_ohne_fehler() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(meldungen().isEmpty());
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(sitzung_->fehlercode(), 0);
        u_->show();
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("0"));
    }

    // A refused equation: the message, empty lists and no compounds read, the factor overview of
    // the evaluation before.
    void abgelehnte_gleichung() {
        gleichung(QStringLiteral("H2 + O2 → H2O")); // answered No
        gleichung(QStringLiteral("H2 + O2 -> H2O"));
        QCOMPARE(meldungen().last(), qtext(meldung_zeichen_fehlt));
        QCOMPARE(dienste_->meldungen.gezeigt.last().art, tmeldungsart::fehler);
        QCOMPARE(h_->gefunden_wahl->count(), 0);
        QCOMPARE(h_->molmasse_gesucht_wahl->count(), 0);
        QCOMPARE(koeffizienten(*sitzung_), QStringList{});
        QCOMPARE(seiten(*sitzung_), QStringList{});
        QCOMPARE(sitzung_->fehlercode(), 0);
        QCOMPARE(faktorenuebersicht_ueberschrift(sitzung_->faktorenuebersicht()),
                 std::string("Reaktionsgleichung: H2 + O2 → H2O"));
        // The digit-blank rule has put a "*" before the "->".
        QCOMPARE(test::finden<QPlainTextEdit>(*u_, QStringLiteral("Memo1"))->toPlainText(),
                 QStringLiteral("H2 + O2*-> H2O"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H2 + O2*-> H2O"));
        QCOMPARE(test::finden<QTableWidget>(*u_, QStringLiteral("StringGrid1"))->rowCount(), 1);
        QVERIFY(!h_->gleichungsuebersicht_knopf->isHidden());
    }

    // Proportional compounds: the solver fails, code 200 and the box without a correction.
    void loeser_fehler() {
        gleichung(QStringLiteral("CO + C2O2 → CO2"));
        QCOMPARE(meldungen(), QStringList{qtext(meldung_keine_korrektur)});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::warnung);
        QCOMPARE(dienste_->meldungen.gezeigt[0].knoepfe, tknoepfe::ok);
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("CO + C2O2 → CO2"));
        QCOMPARE(koeffizienten(*sitzung_), QStringList({"1", "1", "1"}));
        QVERIFY(!h_->alle_faktoren_knopf->isHidden());

        // An unknown symbol: its message first, then the box of the failed check; the sought
        // compound's molar mass is 0 and so is the factor.
        dienste_->meldungen.gezeigt.clear();
        gleichung(QStringLiteral("H2 + Qq → H2O"));
        QCOMPARE(meldungen(), QStringList({QStringLiteral("Qq bezeichnet kein gültiges Element!"),
                                           qtext(meldung_keine_korrektur)}));
        QCOMPARE(h_->molmasse_gesucht_wahl->currentText(), QStringLiteral("    0,0000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    0,0000"));
        QCOMPARE(sitzung_->fehlercode(), 200);
    }

    // A typed coefficient beyond 32 bits still gets the question. Yes takes the computed
    // coefficients; No leaves the typed one, whose factor tables fail after the box: code 200
    // without a message, no "alle Faktoren".
    void koeffizient_zu_gross() {
        const QString gleichung_text = QStringLiteral("99999999999 H2 + O2 → H2O");
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(gleichung_text);
        QCOMPARE(meldungen(), QStringList{qtext(meldung_korrektur_frage)});
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(sitzung_->fehlercode(), 10);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("10"));
        QCOMPARE(faktorenuebersicht_ueberschrift(sitzung_->faktorenuebersicht()),
                 std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    7,9360"));
        QVERIFY(!h_->alle_faktoren_knopf->isHidden());

        dienste_->meldungen.gezeigt.clear();
        modus_waehlen(1);
        dienste_->meldungen.antworten = {tantwort::nein};
        gleichung(gleichung_text);
        QCOMPARE(meldungen(), QStringList{qtext(meldung_korrektur_frage)});
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("99999999999*H2 + O2 → H2O"));
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));
        QVERIFY(h_->alle_faktoren_knopf->isHidden());

        // Without a correction to offer, the failed check's box comes before the failure.
        dienste_->meldungen.gezeigt.clear();
        modus_waehlen(1);
        gleichung(QStringLiteral("99999999999 H2O + H2 → O2"));
        QCOMPARE(meldungen(), QStringList{qtext(meldung_keine_korrektur)});
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));
        QVERIFY(h_->alle_faktoren_knopf->isHidden());
    }

    // Factor mode: an unreadable amount is answered and reset; a zero amount ends the handler
    // silently with code 200 and leaves ratio and factor as they were.
    void faktor_mengenfehler() {
        modus_waehlen(1);
        text_setzen(h_->formel_feld, QStringLiteral("H2"));
        h_->berechnen_knopf->click();
        text_setzen(h_->formel_feld, QStringLiteral("O2"));
        h_->gesucht_berechnen_knopf->click();
        QCOMPARE(h_->molmasse_gefunden_wahl->currentText(), QStringLiteral("     2,01600"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("   15,8720"));
        QCOMPARE(h_->gesucht_anzeige->text(), QStringLiteral("O2"));

        tippen(h_->verhaeltnis_gefunden_wahl->lineEdit(), QStringLiteral("3"));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   3,00000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    5,2907"));

        for (const QString& falsch : {QStringLiteral("x"), QString()}) {
            tippen(h_->verhaeltnis_gefunden_wahl->lineEdit(), falsch);
            QCOMPARE(meldungen().last(), QStringLiteral("Bitte nur Zahlen eingeben"));
            QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentText(), QStringLiteral("1"));
            QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   3,00000"));
            QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    5,2907"));
        }
        const int gezeigt = meldungen().size();

        tippen(h_->verhaeltnis_gesucht_wahl->lineEdit(), QStringLiteral("0"));
        QCOMPARE(meldungen().size(), gezeigt);
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   3,00000"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    5,2907"));
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));

        // An empty ratio field fails the same way; the conversion names keep their texts.
        h_->gefunden_anzeige->setText(QStringLiteral("alt"));
        tippen(h_->verhaeltnis_feld, QString());
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    5,2907"));
        QCOMPARE(h_->gefunden_anzeige->text(), QStringLiteral("alt"));
        QCOMPARE(meldungen().size(), gezeigt);

        // Copy button of the factor.
        tippen(h_->verhaeltnis_feld, QStringLiteral("2"));
        h_->faktor_kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.inhalt.value_or(QString()).trimmed(), QStringLiteral("7,9360"));
    }

    void umrechnung_data() {
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<int>("einheit1");
        QTest::addColumn<int>("einheit2");
        QTest::addColumn<QString>("temperatur");   // empty: normal conditions
        QTest::addColumn<QString>("mol_gefunden"); // empty: not checked
        QTest::addColumn<QString>("menge_gesucht");
        QTest::addColumn<QString>("mol_gesucht");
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
        QFETCH(QString, mol_gefunden);
        QFETCH(QString, menge_gesucht);
        QFETCH(QString, mol_gesucht);

        faktorpanel(m1.toLatin1().constData(), m2.toLatin1().constData());
        panel_oeffnen();
        waehlen(h_->einheit_gefunden_wahl, einheit1);
        waehlen(h_->einheit_gesucht_wahl, einheit2);
        if (!temperatur.isEmpty()) {
            QVERIFY(h_->gas_gruppe->index_setzen(1));
            text_setzen(h_->temperatur_feld, temperatur);
        }
        h_->menge_gesucht_anzeige->setText(QStringLiteral("alt"));
        text_setzen(h_->menge_feld, QStringLiteral("alt"));
        text_setzen(h_->menge_feld, menge);
        if (!mol_gefunden.isEmpty()) QCOMPARE(h_->mol_gefunden_anzeige->text(), mol_gefunden);
        QCOMPARE(h_->menge_gesucht_anzeige->text(), menge_gesucht);
        if (!mol_gesucht.isEmpty()) QCOMPARE(h_->mol_gesucht_anzeige->text(), mol_gesucht);
        QCOMPARE(h_->gefunden_anzeige->text(), QStringLiteral("X"));
        QCOMPARE(sitzung_->fehlercode(), 0);
        QVERIFY(h_->alle_ergebnisse_knopf->isHidden()); // only in the equation mode
    }

    // A zero ratio with a gas unit ends the conversion silently; the sought amount keeps its text.
    void umrechnung_division_durch_null() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(h_->einheit_gefunden_wahl, 5);
        text_setzen(h_->menge_feld, QStringLiteral("5"));
        const QString vorher = h_->menge_gesucht_anzeige->text();
        tippen(h_->verhaeltnis_feld, QString());
        QCOMPARE(h_->menge_gesucht_anzeige->text(), vorher);
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(uebersicht_fehlercode(), QStringLiteral("200"));
        QVERIFY(meldungen().isEmpty());
    }

    // The paste button of the temperature field recomputes the conversion.
    void bedingung_einfuegen() {
        faktorpanel("2.0159", "2.0159");
        panel_oeffnen();
        waehlen(h_->einheit_gesucht_wahl, 5);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        text_setzen(h_->menge_feld, QStringLiteral("2.0159"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("  22,41383"));
        dienste_->zwischenablage.inhalt = QStringLiteral("298,15");
        h_->temperatur_einfuegen_knopf->click();
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("298,15"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("  24,46525"));
    }

    // Temperature and pressure fields follow their unit selectors.
    void einheitenwechsel() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(h_->einheit_gesucht_wahl, 5);
        QVERIFY(h_->gas_gruppe->index_setzen(1));

        waehlen(h_->temperatureinheit_wahl, 1);
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("      0,00"));
        waehlen(h_->temperatureinheit_wahl, 2);
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("     32,00"));
        QCOMPARE(temperatureinheit(*sitzung_), 2);
        waehlen(h_->temperatureinheit_wahl,
                2); // the remembered unit: nothing converted
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("     32,00"));

        QVERIFY(h_->gas_gruppe->index_setzen(0));
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("273,15"));
        QCOMPARE(h_->temperatureinheit_wahl->currentText(), QStringLiteral("K"));
        QCOMPARE(temperatureinheit(*sitzung_), 0);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        waehlen(h_->temperatureinheit_wahl, 2);
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("     32,27"));

        waehlen(h_->druckeinheit_wahl, 1);
        QCOMPARE(h_->druck_feld->text(), QStringLiteral(" 101325,00"));
        waehlen(h_->druckeinheit_wahl, 3);
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("     14,70"));
        waehlen(h_->druckeinheit_wahl, 5);
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("   1013,53"));
        QCOMPARE(druckeinheit(*sitzung_), 5);

        // The result follows the converted fields: 32,27 °F and 1013,53 mbar.
        text_setzen(h_->menge_feld, QStringLiteral("2.0159"));
        const tgasbedingungen bedingungen{true, 32.27, *temperatureinheit_an(2), 1013.53,
                                          *druckeinheit_an(5)};
        QCOMPARE(h_->menge_gesucht_anzeige->text(),
                 qtext(zahl_anzeigen(2.0159 / 18.0153 * 22.41383 / bedingungsfaktor(bedingungen), 5, 0)));
        QCOMPARE(sitzung_->fehlercode(), 0);
    }

    // A number that the new unit cannot hold: the error is reported, the field keeps its number and
    // the selector goes back to that number's unit, so that nothing computes with a mixed unit.
    void einheitenwechsel_mit_ueberlauf() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(h_->einheit_gesucht_wahl, 5);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        const struct {
            QComboBox* wahl;
            QLineEdit* feld;
            int neue_einheit;
            int (*einheit)(const tsitzung&);
        } faelle[] = {
            {h_->druckeinheit_wahl, h_->druck_feld, 1, &druckeinheit},
            {h_->temperatureinheit_wahl, h_->temperatur_feld, 2, &temperatureinheit},
        };
        for (const auto& fall : faelle) {
            text_setzen(fall.feld, QStringLiteral("1e308"));
            const int fehler_vorher = abgefangene_fehler_;
            waehlen(fall.wahl, fall.neue_einheit);
            QCOMPARE(abgefangene_fehler_, fehler_vorher + 1);
            QCOMPARE(fall.feld->text(), QStringLiteral("1e308"));
            QCOMPARE(fall.wahl->currentIndex(), 0);
            QCOMPARE(fall.einheit(*sitzung_), 0);
        }
    }

    // The group of the conditions shows while a unit is a gas; its fields follow its choice.
    void sichtbarkeit() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        auto* r = h_->gas_gruppe;
        const QList<QWidget*> felder{
            h_->temperatur_beschriftung,    h_->druck_beschriftung,    h_->temperatureinheit_wahl,
            h_->druckeinheit_wahl,          h_->temperatur_feld,       h_->druck_feld,
            h_->temperatur_einfuegen_knopf, h_->druck_einfuegen_knopf, h_->temperatur_tastatur_knopf,
            h_->druck_tastatur_knopf};
        auto felder_sichtbar = [&](bool sichtbar) {
            for (QWidget* w : felder)
                QVERIFY2(w->isHidden() != sichtbar, qPrintable(w->objectName()));
        };
        QVERIFY(r->isHidden());
        felder_sichtbar(false);
        QCOMPARE(h_->einheit_gesucht_wahl->currentText(), QStringLiteral("g"));

        waehlen(h_->einheit_gefunden_wahl, 6);
        QVERIFY(!r->isHidden());
        QCOMPARE(grundfaktor(sitzung_->umrechnungswerte.einheit_gefunden), 0.001);
        r->index_setzen(1);
        felder_sichtbar(true);
        waehlen(h_->einheit_gefunden_wahl, 4);
        QVERIFY(r->isHidden());
        felder_sichtbar(true); // only the group follows the units
        QCOMPARE(grundfaktor(sitzung_->umrechnungswerte.einheit_gefunden), 1000000.0);

        // Another compound puts both units on "g".
        waehlen(h_->einheit_gesucht_wahl, 8);
        QVERIFY(!r->isHidden());
        waehlen(h_->gefunden_wahl, 0);
        QCOMPARE(h_->einheit_gefunden_wahl->currentIndex(), 0);
        QCOMPARE(h_->einheit_gesucht_wahl->currentIndex(), 0);
        QCOMPARE(grundfaktor(sitzung_->umrechnungswerte.einheit_gefunden), 1.0);
        QCOMPARE(grundfaktor(sitzung_->umrechnungswerte.einheit_gesucht), 1.0);
        QVERIFY(r->isHidden());

        // Opening the panel again: normal conditions, fields hidden.
        h_->umrechnung_haken->click();
        QVERIFY(h_->umrechnungsbereich->isHidden());
        panel_oeffnen();
        QCOMPARE(r->index(), 0);
        felder_sichtbar(false);
    }

    // Opening the panel puts the units on "g" before the conditions are reset, so a gas case that
    // cannot be computed (no ratio) does not stop the opening.
    void oeffnen_ohne_verhaeltnis() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        waehlen(h_->einheit_gesucht_wahl, 5);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        h_->umrechnung_haken->click();
        h_->verhaeltnis_feld->setText(QString());
        panel_oeffnen();
        QCOMPARE(h_->einheit_gesucht_wahl->currentIndex(), 0);
        QCOMPARE(h_->gas_gruppe->index(), 0);
        QVERIFY(h_->gas_gruppe->isHidden());
        QVERIFY(h_->temperatur_feld->isHidden());
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("   0,11190"));
        QCOMPARE(sitzung_->fehlercode(), 0);
    }

    // A reset of the conditions that cannot be computed (molar mass 0 of the sought compound) ends
    // the opening, but the condition group is hidden beside the two "g" units all the same.
    void oeffnen_mit_rechenfehler() {
        faktorpanel("18.0153", "0");
        panel_oeffnen();
        waehlen(h_->einheit_gefunden_wahl, 5);
        QVERIFY(!h_->gas_gruppe->isHidden());
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        h_->umrechnung_haken->click();
        const int fehler_vorher = abgefangene_fehler_;
        panel_oeffnen();
        QCOMPARE(abgefangene_fehler_, fehler_vorher + 1);
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(h_->einheit_gefunden_wahl->currentIndex(), 0);
        QCOMPARE(h_->gas_gruppe->index(), 0);
        QVERIFY(h_->gas_gruppe->isHidden());
        QVERIFY(h_->temperatur_feld->isHidden());
    }

    // In the equation mode the conversion runs after the evaluation and shows "alle Ergebnisse".
    void gleichung_mit_umrechnung() {
        modus_waehlen(2);
        panel_oeffnen();
        QVERIFY(h_->alle_ergebnisse_knopf->isHidden());
        text_setzen(h_->menge_feld, QStringLiteral("4"));
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QCOMPARE(h_->gefunden_anzeige->text(), QStringLiteral("H2"));
        QCOMPARE(h_->gesucht_anzeige->text(), QStringLiteral("O2"));
        // 4 g H2 with the factor 7,9360 give 31,744 g O2.
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("  31,74400"));
        QVERIFY(!h_->alle_ergebnisse_knopf->isHidden());
        modus_waehlen(1);
        QVERIFY(h_->alle_faktoren_knopf->isHidden());
        QVERIFY(h_->alle_ergebnisse_knopf->isHidden());
    }

    // "alle Ergebnisse" opens the quantities overview for the input line and the found compound
    // with its amount and unit.
    void alle_ergebnisse_oeffnen() {
        tmengenuebersicht_fenster mengen(*sitzung_, *f_);
        f_->ergebnisfenster_setzen(nullptr, nullptr, &mengen);
        modus_waehlen(2);
        panel_oeffnen();
        text_setzen(h_->menge_feld, QStringLiteral("4"));
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QStringList gezeigt;
        QTimer::singleShot(0, &mengen, [&] {
            gezeigt << mengen.gleichung() << mengen.verbindung() << mengen.menge() << mengen.einheit();
            mengen.reject();
        });
        h_->alle_ergebnisse_knopf->click();
        QCOMPARE(gezeigt, (QStringList{"2*H2 + O2 → 2*H2O", "H2", "   4,00000", "g"}));
    }

    // Cu^2+ + 2 e^- -> Cu: the electron has no molar mass, so no factor and no mass, but its mol;
    // nothing reaches the error handler.
    void gleichung_mit_elektron() {
        const int fehler_vorher = abgefangene_fehler_;
        modus_waehlen(2);
        panel_oeffnen();
        text_setzen(h_->menge_feld, QStringLiteral("6,3546"));
        gleichung(QStringLiteral("Cu\u00b2\u207a + 2 e\u207b = Cu"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("Cu^2+ + 2*e^- = Cu"));
        QCOMPARE(meldungen(), QStringList{});
        QCOMPARE(abgefangene_fehler_, fehler_vorher);
        waehlen(h_->gesucht_wahl, 1);
        QCOMPARE(h_->gesucht_anzeige->text(), QStringLiteral("e^-"));
        QCOMPARE(h_->molmasse_gesucht_wahl->currentText(), QString());
        QCOMPARE(h_->faktor_anzeige->text().trimmed(), QString());
        QCOMPARE(h_->mol_gefunden_anzeige->text().trimmed(), QStringLiteral("0,100"));
        QCOMPARE(h_->mol_gesucht_anzeige->text().trimmed(), QStringLiteral("0,200"));
        QCOMPARE(h_->menge_gesucht_anzeige->text().trimmed(), QString());
        // The electron found: nothing follows from a mass of it.
        waehlen(h_->gefunden_wahl, 1);
        waehlen(h_->gesucht_wahl, 2);
        QCOMPARE(h_->mol_gefunden_anzeige->text().trimmed(), QString());
        QCOMPARE(h_->mol_gesucht_anzeige->text().trimmed(), QString());
        QCOMPARE(abgefangene_fehler_, fehler_vorher);
        QCOMPARE(meldungen(), QStringList{});
    }

    // Molar-mass and factor mode: an ion's mass with its charge beside it; the electron alone is
    // refused with a message, and as sought compound leaves the factor empty.
    void ionen_einzeln() {
        const int fehler_vorher = abgefangene_fehler_;
        auto* ladung = test::finden<QLabel>(*f_, QStringLiteral("ladung_anzeige"));
        modus_waehlen(0);
        text_setzen(h_->formel_feld, QStringLiteral("SO4^2-"));
        h_->berechnen_knopf->click();
        QCOMPARE(h_->molmasse_anzeige->text().trimmed(), QStringLiteral("96,05600"));
        QVERIFY(!ladung->isHidden());
        QCOMPARE(ladung->text(), QStringLiteral("Ion, Ladung: 2-"));
        // The composition window and its printout name the ion with its charge.
        text_setzen(h_->formel_feld, QStringLiteral("SO\u2084\u00b2\u207b"));
        QCOMPARE(h_->formelzeile->molmassenangabe().formel, QStringLiteral("SO4^2-  (Ladung 2-)"));
        text_setzen(h_->formel_feld, QStringLiteral("H2O"));
        h_->berechnen_knopf->click();
        QVERIFY(ladung->isHidden());
        text_setzen(h_->formel_feld, QStringLiteral("e^-"));
        h_->berechnen_knopf->click();
        QCOMPARE(meldungen(), QStringList{QString::fromUtf8(meldung_elektron_allein)});
        QVERIFY(ladung->isHidden());
        text_setzen(h_->formel_feld, QStringLiteral("Fe^2+O"));
        h_->berechnen_knopf->click();
        QCOMPARE(meldungen().last(), QString::fromUtf8(meldung_ladung_in_formel));

        modus_waehlen(1);
        text_setzen(h_->formel_feld, QStringLiteral("Fe^3+"));
        h_->berechnen_knopf->click();
        text_setzen(h_->formel_feld, QStringLiteral("Fe^+2"));
        h_->gesucht_berechnen_knopf->click();
        QCOMPARE(h_->faktor_anzeige->text().trimmed(), QStringLiteral("1,0000"));
        text_setzen(h_->formel_feld, QStringLiteral("e^-"));
        h_->gesucht_berechnen_knopf->click();
        QCOMPARE(h_->faktor_anzeige->text().trimmed(), QString());
        QCOMPARE(abgefangene_fehler_, fehler_vorher);
        QCOMPARE(meldungen().size(), 2);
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
        modus_waehlen(2);
        panel_oeffnen();
        text_setzen(h_->menge_feld, QStringLiteral("4"));
        this->gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(!h_->alle_ergebnisse_knopf->isHidden());
        dienste_->meldungen.antworten = {tantwort::nein};
        if (gleichung.isEmpty())
            h_->formel_loeschen_knopf->click();
        else
            this->gleichung(gleichung);
        QVERIFY(h_->alle_ergebnisse_knopf->isHidden());
        waehlen(h_->einheit_gefunden_wahl, 5);
        QVERIFY(h_->alle_ergebnisse_knopf->isHidden());
        this->gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QVERIFY(!h_->alle_ergebnisse_knopf->isHidden());
    }

    // While the conversion panel is shown, every new factor converts again: after the ratio
    // 1 : 3 the factor 0,3357 stands beside 2,5 g × 0,3357 = 0,83925 g, never beside 0,27975 g of
    // the old factor 0,1119. The same for a typed ratio and the mode switch's ratio 1.
    void umrechnung_nach_faktor() {
        faktorpanel("18.0153", "2.0159");
        panel_oeffnen();
        tippen(h_->menge_feld, QStringLiteral("2,5"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    0,1119"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("   0,27975"));

        tippen(h_->verhaeltnis_gesucht_wahl->lineEdit(), QStringLiteral("3"));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("   0,33333"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    0,3357"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("   0,83925"));

        tippen(h_->verhaeltnis_feld, QStringLiteral("2"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    0,0559"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("   0,13975"));

        modus_waehlen(2);
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("1"));
        QCOMPARE(h_->faktor_anzeige->text(), QStringLiteral("    0,1119"));
        QCOMPARE(h_->menge_gesucht_anzeige->text(), QStringLiteral("   0,27975"));
        QCOMPARE(sitzung_->fehlercode(), 0);
    }

    // Inside an evaluation the factor changes without converting; the one conversion after it
    // fails (0 K with a gas unit) only once the correction is taken and the tables are filled.
    void gleichung_mit_fehlerhafter_umrechnung() {
        modus_waehlen(2);
        panel_oeffnen();
        waehlen(h_->einheit_gefunden_wahl, 5);
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        tippen(h_->temperatur_feld, QString());
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(faktorenuebersicht_ueberschrift(sitzung_->faktorenuebersicht()),
                 std::string("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QVERIFY(!h_->alle_faktoren_knopf->isHidden());
        QCOMPARE(sitzung_->fehlercode(), 200);
        QVERIFY(meldungen().size() == 1);
    }

    // "C" in the equation mode clears both panels completely.
    void leeren_nach_gleichung() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        h_->formel_loeschen_knopf->click();
        QCOMPARE(h_->molmasse_gefunden_wahl->count(), 0);
        QCOMPARE(h_->faktor_anzeige->text(), QString());
        QCOMPARE(h_->verhaeltnis_feld->text(), QString());
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,25"));
    }

    // The overview opens from the main window with the code of the last evaluation.
    void uebersicht_oeffnen() {
        gleichung(QStringLiteral("CH4 + O2 → CO2 + H2O"));
        QTimer::singleShot(0, u_.get(), [this] {
            QVERIFY(u_->isVisible());
            QCOMPARE(uebersicht_fehlercode(), QStringLiteral("10"));
            test::finden<QPushButton>(*u_, QStringLiteral("BitBtn1"))->click();
        });
        h_->gleichungsuebersicht_knopf->click();
        QVERIFY(!u_->isVisible());
    }
};

QTEST_MAIN(test_hauptfenster_rechnen)
#include "test_hauptfenster_rechnen.moc"
