// SPDX-License-Identifier: GPL-3.0-or-later
// The element list editor over a real main window and a copy of the data folder: the grid,
// the check while typing, the three passes of a save, restoring the shipped list, cancelling,
// and files that cannot be written or read.
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "../../gemeinsam/elementdatei_schaeden.h"
#include "finden.h"
#include "kern/elemente.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/verwaltung/elementliste.h"
#include "testdoppel.h"

using namespace molvena;
namespace fs = std::filesystem;

namespace {

const fs::path daten = MOLVENA_DATEN;

std::vector<char> bytes_lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(ein), {});
}

// The row label of the messages: the atomic number right-aligned in 15 characters.
QString zeile(int r) {
    return QStringLiteral("%1").arg(r, 15);
}

} // namespace

class test_elementliste : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path ordner_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> haupt_;
    std::unique_ptr<telementliste_fenster> liste_;

    // Changes the data file of the copy before the main window loads it.
    template <typename F> void datei_aendern(F aenderung) {
        telementtabelle t;
        elementtabelle_laden(ordner_ / "elemente.dat", t);
        aenderung(t);
        elementtabelle_schreiben(ordner_ / "elemente.dat", t);
    }
    void starten() {
        liste_.reset();
        haupt_ = std::make_unique<thauptfenster>(*sitzung_, ordner_);
        liste_ = std::make_unique<telementliste_fenster>(*sitzung_, tdatenorte{ordner_, ordner_},
                                                         [this] { haupt_->daten_laden(); });
        haupt_->elementliste_setzen(liste_.get());
    }
    void zeigen() {
        liste_->show();
        QVERIFY(QTest::qWaitForWindowExposed(liste_.get()));
    }
    // Types into a cell as the user does: the in-place editor opens with the text selected.
    QLineEdit* tippen(int r, int c, const QString& text) {
        QTableWidget* tabelle = elemente_tabelle();
        tabelle->setCurrentCell(r - 1, c - 1);
        tabelle->editItem(tabelle->item(r - 1, c - 1));
        auto* feld = qobject_cast<QLineEdit*>(tabelle->indexWidget(tabelle->model()->index(r - 1, c - 1)));
        if (!feld) qFatal("kein Editor in Zeile %d, Spalte %d", r, c);
        feld->selectAll();
        if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Backspace);
        for (const QChar z : text) {
            if (z.unicode() < 128)
                QTest::keyClick(feld, z.toLatin1());
            else
                feld->insert(z); // as the input method delivers it
        }
        return feld;
    }
    QStringList meldungen() const { return dienste_->meldungen.texte(); }
    void speichern() {
        QVERIFY(speichern_knopf()->isVisible());
        speichern_knopf()->click();
    }

    // The controls of the element list editor.
    QTableWidget* elemente_tabelle() const {
        return test::finden<QTableWidget>(*liste_, QStringLiteral("StringGrid1"));
    }
    QPushButton* speichern_knopf() const {
        return test::finden<QPushButton>(*liste_, QStringLiteral("BitBtn1"));
    }
    QPushButton* abbrechen_knopf() const {
        return test::finden<QPushButton>(*liste_, QStringLiteral("BitBtn2"));
    }
    QPushButton* wiederherstellen_knopf() const {
        return test::finden<QPushButton>(*liste_, QStringLiteral("BitBtn3"));
    }
    QPushButton* hilfe_knopf() const { return test::finden<QPushButton>(*liste_, QStringLiteral("BitBtn4")); }
    QLabel* datensatz_anzeige() const { return test::finden<QLabel>(*liste_, QStringLiteral("StatusBar1")); }
    // The main window's button of an element.
    QPushButton* elementknopf(int ordnungszahl) const {
        return test::finden<QPushButton>(*haupt_, QStringLiteral("Button%1").arg(ordnungszahl));
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        sitzung_->einstellungen() = tsitzung::eingebaute_einstellungen();
        dir_ = std::make_unique<QTemporaryDir>();
        ordner_ = dir_->path().toStdString();
        for (const char* name : {"elemente.dat", "elemente.sav", "molvena.conf", "molvena.sav"})
            fs::copy_file(daten / name, ordner_ / name);
    }
    void cleanup() {
        liste_.reset();
        haupt_.reset();
        sitzung_.reset();
        dir_.reset();
        dienste_.reset();
    }

    // The grid and its fixed row and column, the status line, opening through "Elemente",
    // help and the window's colours.
    void aufbau() {
        starten();
        telementliste_fenster& l = *liste_;
        QCOMPARE(l.objectName(), QStringLiteral("Liste_der_Elemente"));
        QCOMPARE(l.windowTitle(), QStringLiteral("Liste der Elemente"));
        QCOMPARE(l.size(), QSize(1590, 635));
        QTableWidget* tabelle = elemente_tabelle();
        QCOMPARE(tabelle->rowCount(), 118);
        QCOMPARE(tabelle->columnCount(), 5);
        const QStringList kopf{"Ordnungszahl", "Elementname",      "Symbol",
                               "Atomgewicht",  "Oxidationszahlen", "Bemerkung"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(l.zelle(0, c), kopf[c]);
        QCOMPARE(tabelle->verticalHeader()->width(), 100);
        const int breiten[] = {339, 120, 133, 248, 496};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(tabelle->columnWidth(c), breiten[c]);

        sitzung_->einstellungen().trenner_anzeige = 1;
        zeigen();
        QCOMPARE(l.zelle(26, 0), QStringLiteral("             26"));
        QCOMPARE(l.zelle(26, 1), QStringLiteral("Eisen"));
        QCOMPARE(l.zelle(26, 2), QStringLiteral("Fe"));
        QCOMPARE(l.zelle(26, 3), QStringLiteral("  55.84500"));
        QCOMPARE(l.zelle(26, 4), QStringLiteral("-4,-2,-1,0,1,2,3,4,5,6,7"));
        QCOMPARE(l.zelle(26, 5), QStringLiteral("Übergangsmetall"));
        QCOMPARE(l.zelle(118, 2), QString::fromStdString(sitzung_->elementtabelle().eintrag(118).symbol));
        QVERIFY(!speichern_knopf()->isVisible());
        QCOMPARE(datensatz_anzeige()->text(), QStringLiteral("Datensatz:   1 von 118"));
        QTableWidgetItem* fe = tabelle->item(25, 2);
        tabelle->scrollToItem(fe);
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualItemRect(fe).center());
        QCOMPARE(datensatz_anzeige()->text(), QStringLiteral("Datensatz:  26 von 118"));
        // The fixed cells: bold blue on sky blue.
        const QImage bild = tabelle->verticalHeader()->grab().toImage();
        QCOMPARE(bild.pixelColor(4, 4), QColor(135, 206, 235));

        // The green question mark of every other window's help button.
        QCOMPARE(hilfe_knopf()->icon().pixmap(16).toImage(), symbol_hilfe().pixmap(16).toImage());
        hilfe_knopf()->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("Liste der Elemente")});

        // Colour target: background and text at start, each alone on its change.
        sitzung_->einstellungen().hintergrundfarbe = farbe_rgb(1, 2, 3);
        sitzung_->einstellungen().textfarbe = farbe_rgb(4, 5, 6);
        sitzung_->farben_verteilen(tfarbanlass::start);
        QCOMPARE(l.palette().color(QPalette::Window), QColor(1, 2, 3));
        QCOMPARE(l.palette().color(QPalette::WindowText), QColor(4, 5, 6));
        sitzung_->einstellungen().hintergrundfarbe = farbe_rgb(7, 8, 9);
        sitzung_->einstellungen().textfarbe = farbe_rgb(10, 11, 12);
        sitzung_->farben_verteilen(tfarbanlass::textfarbe);
        QCOMPARE(l.palette().color(QPalette::Window), QColor(1, 2, 3));
        QCOMPARE(l.palette().color(QPalette::WindowText), QColor(10, 11, 12));

        // "Elemente" opens the window modally, filled afresh.
        l.hide();
        elemente_tabelle()->item(25, 1)->setText(QStringLiteral("Xy"));
        bool offen = false;
        QTimer::singleShot(0, &l, [&] {
            offen = l.isVisible() && l.isModal();
            QCOMPARE(l.zelle(26, 2), QStringLiteral("Fe"));
            abbrechen_knopf()->click();
        });
        auto* elemente_knopf = test::finden<QToolButton>(*haupt_, QStringLiteral("ToolButton2"));
        QTest::mouseClick(elemente_knopf, Qt::LeftButton);
        QVERIFY(offen);
        QVERIFY(!l.isVisible());
        QVERIFY(meldungen().isEmpty());
    }

    // The atomic weight is checked at every change while typing: a text that is no number
    // brings its message at once and the cell becomes 0; a later save sets it back.
    void atomgewicht_tippen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung"); // empty: accepted
        QTest::newRow("1a") << "1a"
                            << "\"1a\"ist kein Zahlenwert!\"";
        QTest::newRow("Komma") << "1,5"
                               << "";
        QTest::newRow("Punkt") << "1.5"
                               << "";
        QTest::newRow("folgendes Leerzeichen") << "7 "
                                               << "\"7 \"ist kein Zahlenwert!\"";
        QTest::newRow("Buchstabe") << "x"
                                   << "\"x\"ist kein Zahlenwert!\"";
    }
    void atomgewicht_tippen() {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        starten();
        zeigen();
        QLineEdit* feld = tippen(1, 3, text);
        QVERIFY(speichern_knopf()->isVisible());
        if (meldung.isEmpty()) {
            QVERIFY(meldungen().isEmpty());
            QCOMPARE(liste_->zelle(1, 3), text);
            speichern();
            QVERIFY(meldungen().isEmpty());
            QCOMPARE(sitzung_->elementtabelle().eintrag(1).atomgewicht, zahl_lesen(text.toStdString()));
            QVERIFY(!liste_->isVisible());
            return;
        }
        QCOMPARE(meldungen(), QStringList{meldung});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::fehler);
        QCOMPARE(liste_->zelle(1, 3), QStringLiteral("0"));
        QCOMPARE(feld->text(), QStringLiteral("0"));
        dienste_->meldungen.gezeigt.clear();
        speichern();
        QCOMPARE(meldungen(),
                 QStringList{QStringLiteral("Eingabe für das Atomgewicht in Zeile ") + zeile(1) +
                             QStringLiteral(" ist keine Zahl oder der Wert ist kleiner als eins.")});
        QCOMPARE(liste_->zelle(1, 3), QStringLiteral("   1,00800"));
        QCOMPARE(sitzung_->elementtabelle().eintrag(1).atomgewicht, 1.008);
    }

    // The message of the check is a real modal box that takes the focus from the in-place
    // editor: the editor survives it, stays open and shows the 0.
    void meldung_waehrend_der_eingabe() {
        struct tmodale_meldungen : tmeldungen {
            int gezeigt = 0;
            tantwort zeigen(tmeldungsart, const QString&, tknoepfe) override {
                ++gezeigt;
                QDialog box;
                QTimer::singleShot(50, &box, &QDialog::accept);
                box.exec();
                return tantwort::ok;
            }
        } modal;
        dienste().meldungen = &modal;
        starten();
        zeigen();
        QVERIFY(QTest::qWaitForWindowActive(liste_.get()));
        QLineEdit* feld = tippen(1, 3, QStringLiteral("1a"));
        QCOMPARE(modal.gezeigt, 1);
        QTest::qWait(50);
        QVERIFY(feld->isVisible());
        QCOMPARE(feld->text(), QStringLiteral("0"));
        QTest::keyClicks(feld, "2");
        QCOMPARE(liste_->zelle(1, 3), QStringLiteral("02"));
        QCOMPARE(modal.gezeigt, 1);
    }

    // Pass 1: names, symbols and atomic weights; every fault has its message and its cell set
    // back; nothing is saved.
    void namen_symbole_gewichte_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("zurueck");
        const QString z11 = zeile(11);
        const QString erstes = "Symbol in Zeile " + z11 + " muß mit einem Großbuchsten beginnen.";
        const QString zweites =
            "Bei dem Symbol in Zeile " + z11 + " muß  das zweite Zeichen ein Kleinbuchstabe sein.";
        const QString drittes =
            "Bei dem Symbol in Zeile " + z11 + " muß  das dritte Zeichen ein Kleinbuchstabe sein.";
        const QString laenge =
            "Symbol in Zeile " + z11 + " darf nicht leer sein oder mehr als 3 Buchstabe besitzen.";
        QTest::newRow("na") << 11 << 2 << "na" << QStringList{erstes} << "Na";
        QTest::newRow("NA") << 11 << 2 << "NA" << QStringList{zweites} << "Na";
        QTest::newRow("NaC") << 11 << 2 << "NaC" << QStringList{drittes} << "Na";
        QTest::newRow("nA: beide aus einer Lesung")
            << 11 << 2 << "nA" << QStringList{erstes, zweites} << "Na";
        QTest::newRow("Umlaut") << 11 << 2 << "Äa" << QStringList{erstes} << "Na";
        QTest::newRow("leer") << 11 << 2 << "" << QStringList{laenge} << "Na";
        QTest::newRow("vier Buchstaben") << 11 << 2 << "Abcd" << QStringList{laenge} << "Na";
        QTest::newRow("Name leer") << 80 << 1 << ""
                                   << QStringList{"Name in Zeile " + zeile(80) + " darf nicht leer sein."}
                                   << "Quecksilber";
        const QString gewicht = "Eingabe für das Atomgewicht in Zeile " + zeile(80) +
                                " ist keine Zahl oder der Wert ist kleiner als eins.";
        QTest::newRow("Gewicht unter eins") << 80 << 3 << "0,5" << QStringList{gewicht} << " 200,59000";
        QTest::newRow("Gewicht leer") << 80 << 3 << "" << QStringList{gewicht} << " 200,59000";
    }
    void namen_symbole_gewichte() {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, zurueck);
        starten();
        zeigen();
        const auto vorher = bytes_lesen(ordner_ / "elemente.dat");
        tippen(r, c, text);
        tippen(53, 5, QStringLiteral("geändert"));
        speichern();
        QCOMPARE(meldungen(), erwartet);
        for (const auto& m : dienste_->meldungen.gezeigt)
            QCOMPARE(m.art, tmeldungsart::fehler);
        QCOMPARE(liste_->zelle(r, c), zurueck);
        QCOMPARE(liste_->zelle(53, 5), QStringLiteral("geändert"));
        QVERIFY(liste_->isVisible());
        QCOMPARE(bytes_lesen(ordner_ / "elemente.dat"), vorher);
        QCOMPARE(sitzung_->elementtabelle().eintrag(53).bemerkung, std::string("Halogen"));
    }

    // Pass 2 and the oxidation-number lists: a message for every character that is no digit,
    // minus or comma; a list of the wrong form is saved with its message before the write
    // (the reload reports it once more); an empty cell saves an empty list.
    void oxidationszahlen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("gespeichert");
        const QString zeichen = "Nur Ziffern, Minuszeicher und Kommern erlaubt! Fehler in Zeile " + zeile(8);
        QTest::newRow("+1") << "+1" << QStringList{zeichen} << false;
        QTest::newRow("Leerzeichen und Buchstabe") << "1 a" << QStringList{zeichen, zeichen} << false;
        QTest::newRow("1-") << "1-"
                            << QStringList{"Fehlerhafte Eingabe bei den Oxidationszahlen!",
                                           "Fehlerhafte Daten bei den Oxidationszahlen!"}
                            << true;
        QTest::newRow("geleert") << "" << QStringList{} << true;
        QTest::newRow("Liste") << "-2,2,4,6" << QStringList{} << true;
    }
    void oxidationszahlen() {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        QFETCH(bool, gespeichert);
        starten();
        zeigen();
        const auto vorher = bytes_lesen(ordner_ / "elemente.dat");
        tippen(8, 4, text);
        speichern();
        QCOMPARE(meldungen(), erwartet);
        QCOMPARE(!liste_->isVisible(), gespeichert);
        telementtabelle datei;
        elementtabelle_laden(ordner_ / "elemente.dat", datei);
        if (!gespeichert) {
            QCOMPARE(bytes_lesen(ordner_ / "elemente.dat"), vorher);
            QCOMPARE(liste_->zelle(8, 4), text);
            return;
        }
        QCOMPARE(QString::fromStdString(datei.eintrag(8).oxidationszahlen), text);
        QCOMPARE(QString::fromStdString(sitzung_->elementtabelle().eintrag(8).oxidationszahlen), text);
    }

    // After a refused save, "Speichern" again without corrections: the same messages, except
    // for the cells that were set back.
    void zweites_speichern() {
        starten();
        zeigen();
        tippen(11, 2, QStringLiteral("na"));
        tippen(12, 1, QString());
        tippen(8, 4, QStringLiteral("+1"));
        speichern();
        const QStringList erste{"Symbol in Zeile " + zeile(11) + " muß mit einem Großbuchsten beginnen.",
                                "Name in Zeile " + zeile(12) + " darf nicht leer sein."};
        QCOMPARE(meldungen(), erste);
        dienste_->meldungen.gezeigt.clear();
        speichern();
        const QStringList zweite{"Nur Ziffern, Minuszeicher und Kommern erlaubt! Fehler in Zeile " +
                                 zeile(8)};
        QCOMPARE(meldungen(), zweite);
        dienste_->meldungen.gezeigt.clear();
        speichern();
        QCOMPARE(meldungen(), zweite);
        QVERIFY(liste_->isVisible());
    }

    // A save writes every row, cut to the field lengths, keeps the spare entries, reloads the
    // table, relabels the element buttons and closes the window; the next showing starts from
    // the saved table.
    void speichern_erfolgreich() {
        datei_aendern([](telementtabelle& t) { t.eintrag(120).elementname = "Reserve"; });
        starten();
        zeigen();
        tippen(53, 2, QStringLiteral("Jo"));
        tippen(53, 1, QStringLiteral("Jod"));
        tippen(53, 3, QStringLiteral("126,9"));
        tippen(53, 5, QString(160, u'ö'));
        speichern();
        QVERIFY(meldungen().isEmpty());
        QVERIFY(!liste_->isVisible());
        QCOMPARE(liste_->result(), int(QDialog::Accepted));
        const telement& e = sitzung_->elementtabelle().eintrag(53);
        QCOMPARE(e.symbol, std::string("Jo"));
        QCOMPARE(e.elementname, std::string("Jod"));
        QCOMPARE(e.atomgewicht, 126.9);
        QCOMPARE(QString::fromStdString(e.bemerkung), QString(150, u'ö'));
        QCOMPARE(sitzung_->elementtabelle().element_suchen("Jo"), 53);
        QCOMPARE(elementknopf(53)->text(), QStringLiteral("Jo"));
        telementtabelle datei;
        elementtabelle_laden(ordner_ / "elemente.dat", datei);
        QCOMPARE(datei.eintrag(53).symbol, std::string("Jo"));
        QCOMPARE(datei.eintrag(120).elementname, std::string("Reserve"));
        QCOMPARE(datei.eintrag(52).symbol, std::string("Te"));

        zeigen();
        QCOMPARE(liste_->zelle(53, 2), QStringLiteral("Jo"));
        QCOMPARE(liste_->zelle(53, 3), QStringLiteral(" 126,90000"));
        QVERIFY(!speichern_knopf()->isVisible());
    }

    // A data file that cannot be written: an error box names the file and the reason; the table
    // in memory, the buttons and the file stay as they were; the edits stay in the window.
    void speichern_fehlschlag() {
        starten();
        zeigen();
        fs::remove(ordner_ / "elemente.dat");
        fs::create_directory(ordner_ / "elemente.dat");
        tippen(53, 2, QStringLiteral("Jo"));
        speichern();
        const QStringList texte = meldungen();
        QCOMPARE(texte.size(), 1);
        QVERIFY2(
            texte[0].startsWith(QStringLiteral("Die Liste der Elemente konnte nicht gespeichert werden.")),
            qPrintable(texte[0]));
        QVERIFY(texte[0].contains(QString::fromStdString((ordner_ / "elemente.dat").string())));
        QVERIFY(texte[0].contains(QStringLiteral("Grund: ")));
        QCOMPARE(sitzung_->elementtabelle().eintrag(53).symbol, std::string("I"));
        QCOMPARE(elementknopf(53)->text(), QStringLiteral("I"));
        QVERIFY(liste_->isVisible());
        QVERIFY(speichern_knopf()->isVisible());
        QCOMPARE(liste_->zelle(53, 2), QStringLiteral("Jo"));
    }

    // "&Originalliste wiederherstellen": the warning question; on Yes the shipped list replaces
    // the data file and the table, and the window closes; on No nothing happens; a shipped list
    // that is missing or damaged is reported with its file and fault and changes nothing.
    void wiederherstellen_data() {
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QString>("schaden");
        QTest::newRow("Ja") << true << QString();
        QTest::newRow("Nein") << false << QString();
        for (const auto& schaden : testhilfe::elementdatei_schaeden())
            QTest::newRow(qPrintable("Ja, gelieferte Liste: " + QString::fromStdString(schaden.name)))
                << true << QString::fromStdString(schaden.name);
    }
    void wiederherstellen() {
        QFETCH(bool, ja);
        QFETCH(QString, schaden);
        datei_aendern([](telementtabelle& t) { t.eintrag(53).symbol = "Jo"; });
        const auto& faelle = testhilfe::elementdatei_schaeden();
        const auto fall = std::find_if(faelle.begin(), faelle.end(), [&](const auto& f) {
            return QString::fromStdString(f.name) == schaden;
        });
        if (fall != faelle.end()) fall->anrichten(ordner_ / "elemente.sav");
        const bool sav_gut = fall == faelle.end();
        starten();
        zeigen();
        tippen(1, 1, QStringLiteral("Wasser"));
        const auto vorher = bytes_lesen(ordner_ / "elemente.dat");
        dienste_->meldungen.antworten = {ja ? tantwort::ja : tantwort::nein};
        wiederherstellen_knopf()->click();

        const auto& gezeigt = dienste_->meldungen.gezeigt;
        QVERIFY(!gezeigt.isEmpty());
        QCOMPARE(gezeigt[0].art, tmeldungsart::warnung);
        QCOMPARE(gezeigt[0].knoepfe, tknoepfe::ja_nein);
        QCOMPARE(gezeigt[0].text,
                 QStringLiteral("Wollen Sie die ursprüngliche Liste zur Zeit der Auslieferung "
                                "wiederherstellen?\nAlle Änderungen gehen dabei verloren!"));
        const bool hergestellt = ja && sav_gut;
        QCOMPARE(gezeigt.size(), ja && !sav_gut ? 2 : 1);
        if (ja && !sav_gut) {
            const QString erwartet =
                QStringLiteral(
                    "Die ursprüngliche Liste der Elemente konnte nicht wiederhergestellt werden.\n\n"
                    "Datei: ") +
                QString::fromStdString((ordner_ / "elemente.sav").string()) + QStringLiteral("\nGrund: ") +
                QString::fromStdString(fall->fehler);
            QVERIFY2(gezeigt[1].text.startsWith(erwartet), qPrintable(gezeigt[1].text));
            QCOMPARE(gezeigt[1].art, tmeldungsart::fehler);
        }
        QCOMPARE(liste_->isVisible(), !hergestellt);
        QCOMPARE(QString::fromStdString(sitzung_->elementtabelle().eintrag(53).symbol),
                 hergestellt ? "I" : "Jo");
        QCOMPARE(elementknopf(53)->text(), hergestellt ? "I" : "Jo");
        if (hergestellt) {
            QCOMPARE(bytes_lesen(ordner_ / "elemente.dat"), bytes_lesen(ordner_ / "elemente.sav"));
            QCOMPARE(liste_->zelle(1, 1), QStringLiteral("Wasserstoff"));
            QVERIFY(!speichern_knopf()->isVisible());
        } else {
            QCOMPARE(bytes_lesen(ordner_ / "elemente.dat"), vorher);
            QCOMPARE(liste_->zelle(1, 1), QStringLiteral("Wasser"));
        }
    }

    // The atomic weights stand right-aligned in their cells and in the editor, the atomic numbers
    // right-aligned in the fixed column, so that digits and decimal separators line up; the texts
    // keep their leading blanks.
    void zahlen_rechtsbuendig() {
        starten();
        zeigen();
        QTableWidget* tabelle = elemente_tabelle();
        for (int r = 0; r < 118; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(Qt::Alignment(tabelle->item(r, c)->textAlignment()) & Qt::AlignHorizontal_Mask,
                         c + 1 == telementliste_fenster::spalte_atomgewicht ? Qt::AlignRight : Qt::AlignLeft);
        QCOMPARE(liste_->zelle(1, 3), QStringLiteral("   1,00800"));
        const QFontMetrics masse(tabelle->font());
        for (QChar z = u'1'; z <= u'9'; z = QChar(z.unicode() + 1))
            QCOMPARE(masse.horizontalAdvance(z), masse.horizontalAdvance(u'0'));
        QLineEdit* feld = tippen(1, 3, QStringLiteral("2"));
        QCOMPARE(feld->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        // The ink of the atomic numbers 1 and 10 ends at one place near the right edge.
        QHeaderView* links = tabelle->verticalHeader();
        tabelle->scrollToTop();
        const QImage bild = links->grab().toImage();
        const auto rechter_rand = [&](int zeile) {
            const int y0 = links->sectionViewportPosition(zeile);
            int rechts = -1;
            for (int y = y0; y < y0 + links->sectionSize(zeile); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (bild.pixelColor(x, y).blue() > 200 && bild.pixelColor(x, y).red() < 100)
                        rechts = std::max(rechts, x);
            return rechts;
        };
        const int eins = rechter_rand(0);
        QVERIFY(eins > bild.width() - 8);
        QCOMPARE(rechter_rand(9), eins);
    }

    // A name or remark with characters the file cannot hold is refused, naming each character and
    // the cell, which keeps its text for the correction; nothing is saved. Corrected, the texts
    // are saved in the file's code page.
    void fremde_zeichen_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Name mit tiefgestellten Ziffern")
            << 1 << QStringLiteral("Fe₂O₃")
            << "Name in Zeile " + zeile(26) +
                   " enthält die Zeichen \"₂\" und \"₃\", die in der Liste der Elemente nicht gespeichert "
                   "werden können.";
        QTest::newRow("Bemerkung mit ungefähr")
            << 5 << QStringLiteral("≈ 55,8 u")
            << "Bemerkung in Zeile " + zeile(26) +
                   " enthält das Zeichen \"≈\", das in der Liste der Elemente nicht gespeichert werden kann.";
        QTest::newRow("Zeichen außerhalb der Grundebene")
            << 5 << QStringLiteral("Rost 😀")
            << "Bemerkung in Zeile " + zeile(26) +
                   " enthält das Zeichen \"😀\", das in der Liste der Elemente nicht gespeichert werden kann.";
    }
    void fremde_zeichen() {
        QFETCH(int, c);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        starten();
        zeigen();
        const auto vorher = bytes_lesen(ordner_ / "elemente.dat");
        tippen(26, c, text);
        speichern();
        QCOMPARE(meldungen(), QStringList{meldung});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::fehler);
        QCOMPARE(liste_->zelle(26, c), text);
        QVERIFY(liste_->isVisible());
        QCOMPARE(bytes_lesen(ordner_ / "elemente.dat"), vorher);

        // Corrected with characters of the code page: saved byte for byte in it.
        dienste_->meldungen.gezeigt.clear();
        tippen(26, c, QStringLiteral("Eisen – 5 €"));
        speichern();
        QVERIFY(meldungen().isEmpty());
        QVERIFY(!liste_->isVisible());
        const auto nachher = bytes_lesen(ordner_ / "elemente.dat");
        const std::size_t feld = c == 1 ? 4 : 106;
        const char* eintrag = nachher.data() + 25 * eintragsgroesse + feld;
        QCOMPARE(QByteArray(eintrag + 1, static_cast<unsigned char>(eintrag[0])),
                 QByteArray("Eisen \x96 5 \x80"));
    }

    // Every opening shows the cell, selection and scroll position the window had when it closed,
    // as a window that was only hidden does; the contents come afresh from the table.
    void stelle_bleibt() {
        starten();
        zeigen();
        QTableWidget* tabelle = elemente_tabelle();
        QTableWidgetItem* zelle = tabelle->item(79, 3);
        tabelle->scrollToItem(zelle);
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualItemRect(zelle).center());
        tabelle->verticalScrollBar()->setValue(tabelle->verticalScrollBar()->value() + 3);
        const int senkrecht = tabelle->verticalScrollBar()->value();
        QVERIFY(senkrecht > 0);
        tippen(80, 5, QStringLiteral("verworfen"));
        abbrechen_knopf()->click();
        QVERIFY(!liste_->isVisible());

        zeigen();
        QCOMPARE(liste_->zelle(80, 5),
                 QString::fromStdString(sitzung_->elementtabelle().eintrag(80).bemerkung));
        QCOMPARE(tabelle->currentRow(), 79);
        QCOMPARE(tabelle->currentColumn(), 4);
        QCOMPARE(tabelle->selectedItems(), QList<QTableWidgetItem*>{tabelle->item(79, 4)});
        QCOMPARE(tabelle->verticalScrollBar()->value(), senkrecht);
        QCOMPARE(datensatz_anzeige()->text(), QStringLiteral("Datensatz:  80 von 118"));
        QVERIFY(!speichern_knopf()->isVisible());
    }

    // "Abbrechen" drops the edits: the next showing fills the grid from the table again.
    void abbrechen() {
        starten();
        zeigen();
        QLineEdit* feld = tippen(26, 2, QStringLiteral("Ei"));
        Q_UNUSED(feld);
        abbrechen_knopf()->click();
        QVERIFY(!liste_->isVisible());
        QCOMPARE(sitzung_->elementtabelle().eintrag(26).symbol, std::string("Fe"));
        zeigen();
        QCOMPARE(liste_->zelle(26, 2), QStringLiteral("Fe"));
        QVERIFY(!speichern_knopf()->isVisible());
        QVERIFY(meldungen().isEmpty());
    }
};

QTEST_MAIN(test_elementliste)
#include "test_elementliste.moc"
