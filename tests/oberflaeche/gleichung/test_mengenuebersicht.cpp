// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities overview: the opening from the main window's conversion panel, the worked
// figures through the window's own controls (unit selector, amount editing, gas conditions),
// Enter making the given row, a division by zero, the unit switches and paste buttons of the
// conditions, the timer, the copy of everything and the designed controls.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <string>
#include <utility>

#include "finden.h"
#include "gleichungsvorlagen.h"
#include "kern/einheiten.h"
#include "kern/einstellungen.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "testdoppel.h"

using namespace molvena;
using enum tmengeneinheit;

namespace {

// Columns of the grid.
constexpr int spalte_formel = tmengenuebersicht_fenster::spalte_formel;
constexpr int spalte_molmasse = tmengenuebersicht_fenster::spalte_molmasse;
constexpr int spalte_molmasse_einheit = tmengenuebersicht_fenster::spalte_molmasse_einheit;
constexpr int spalte_faktor = tmengenuebersicht_fenster::spalte_faktor;
constexpr int spalte_menge = tmengenuebersicht_fenster::spalte_menge;
constexpr int spalte_einheit = tmengenuebersicht_fenster::spalte_einheit;

// Column c of every compound row.
QStringList spalte(const tkopftabelle* g, int c) {
    QStringList texte;
    for (int r = 1; r < g->zeilen(); ++r)
        texte << g->zelltext(r, c);
    return texte;
}

// Makes a grid cell the current one, as a click or the arrow keys do; a cell's place in the
// grid's viewport.
void zelle_waehlen(tkopftabelle* g, int r, int c) {
    g->setCurrentIndex(g->zellindex(r, c));
}
QRect zellrechteck(const tkopftabelle* g, int r, int c) {
    return g->visualRect(g->zellindex(r, c));
}

// The quantities overview's own controls by role, found by their objectNames (the gas conditions
// are found by name where they are used).
struct tsteuerelemente {
    explicit tsteuerelemente(const QWidget& m)
        : mengen_tabelle(test::finden<tkopftabelle>(m, QStringLiteral("StringGrid1"))),
          einheit_wahl(test::finden<QComboBox>(m, QStringLiteral("ComboBox5"))),
          gleichung_anzeige(test::finden<tpanel>(m, QStringLiteral("Panel1"))),
          verbindung_anzeige(test::finden<tpanel>(m, QStringLiteral("Panel3"))),
          menge_anzeige(test::finden<tpanel>(m, QStringLiteral("Panel4"))),
          einheit_anzeige(test::finden<QLabel>(m, QStringLiteral("Label3"))),
          verbindung_beschriftung(test::finden<QLabel>(m, QStringLiteral("Label1"))),
          menge_beschriftung(test::finden<QLabel>(m, QStringLiteral("Label2"))),
          berechnen_knopf(test::finden<QPushButton>(m, QStringLiteral("BitBtn1"))),
          gasgruppe_takt(test::finden<QTimer>(m, QStringLiteral("Timer1"))),
          schliessen_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton1"))),
          drucken_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton2"))),
          druckereinstellung_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton3"))),
          neu_berechnen_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton4"))),
          kopieren_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton5"))),
          hilfe_knopf(test::finden<QToolButton>(m, QStringLiteral("ToolButton6"))) {}

    tkopftabelle* mengen_tabelle;
    QComboBox* einheit_wahl;
    tpanel *gleichung_anzeige, *verbindung_anzeige, *menge_anzeige;
    QLabel *einheit_anzeige, *verbindung_beschriftung, *menge_beschriftung;
    QPushButton* berechnen_knopf;
    QTimer* gasgruppe_takt;
    QToolButton *schliessen_knopf, *drucken_knopf, *druckereinstellung_knopf, *neu_berechnen_knopf,
        *kopieren_knopf, *hilfe_knopf;
};

// The gas-condition controls beside their radio group: captions, unit lists, fields, paste buttons.
QList<QWidget*> bedingungsangaben(const QWidget& m) {
    return {test::finden<QLabel>(m, QStringLiteral("Label16")),
            test::finden<QLabel>(m, QStringLiteral("Label17")),
            test::finden<QComboBox>(m, QStringLiteral("ComboBox7")),
            test::finden<QComboBox>(m, QStringLiteral("ComboBox8")),
            test::finden<teingabefeld>(m, QStringLiteral("Edit4")),
            test::finden<teingabefeld>(m, QStringLiteral("Edit5")),
            test::finden<QPushButton>(m, QStringLiteral("BitBtn13")),
            test::finden<QPushButton>(m, QStringLiteral("BitBtn14"))};
}

} // namespace

class test_mengenuebersicht : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> h_;
    std::unique_ptr<tmengenuebersicht_fenster> m_;
    // Errors that reached the program-wide handler.
    int abgefangene_fehler_ = 0;
    // What "alle Ergebnisse" hands over for the main window's state.
    tmengenvorgabe vorgabe_;

    // The main window's state that hands over `vorgabe_`, its compound lists those of `vorlage`:
    // the equation mode (its bottom panels made), the input line, the chosen compounds, the found
    // amount (typed as `menge`), the units and the gas conditions.
    void hauptfenster_setzen(const test::tgleichungsvorlage& vorlage, const char* menge) {
        if (sitzung_->modus != trechenmodus::gleichung)
            test::finden<tradiogruppe>(*h_, QStringLiteral("RadioGroup1"))
                ->index_setzen(static_cast<int>(trechenmodus::gleichung));
        test::finden<teingabefeld>(*h_, QStringLiteral("Edit1"))->setText(vorgabe_.gleichung);
        tfaktorstand& f = sitzung_->faktor;
        for (tverbindungsliste* liste : {&f.gefunden, &f.gesucht}) {
            liste->leeren();
            for (const tverbindung& v : vorlage.verbindungen)
                liste->eintraege.push_back({v.formel, v.molmasse, format_molmasse_gleichung});
        }
        f.gefunden.waehlen(vorgabe_.gefunden_index);
        f.gesucht.waehlen(vorgabe_.gesucht_index);
        tumrechnungsstand& u = sitzung_->umrechnungswerte;
        u.menge = zahleingabe(menge);
        u.einheit_gefunden = vorgabe_.einheit_gefunden;
        u.einheit_gesucht = vorgabe_.einheit_gesucht;
        u.gas = vorgabe_.gas;
    }

    // 2 H2 + O2 -> 2 H2O with the molar masses 2.0159, 31.9988 and 18.0153 in the factor
    // overview (factors 7,9366 and 8,9366 from H2), and the main window's conversion panel:
    // found H2 with `menge` in `einheit`, sought O2 in `gesucht`.
    void vorbereiten(const char* menge = "4,0318", tmengeneinheit einheit = gramm,
                     tmengeneinheit gesucht = gramm,
                     std::vector<std::string> koeffizienten = {"2", "1", "2"}) {
        const test::tgleichungsvorlage v =
            test::gleichungsvorlage({"H2", "O2", "H2O"}, {2.0159, 31.9988, 18.0153}, koeffizienten);
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "2*H2 + O2 → 2*H2O");
        vorgabe_ = {QStringLiteral("2*H2 + O2 → 2*H2O"),
                    QStringLiteral("H2"),
                    0,
                    1,
                    zahl_lesen(menge),
                    einheit,
                    gesucht,
                    tgasangaben{}};
        hauptfenster_setzen(v, menge);
    }

    // n compounds V1 ... Vn of molar mass 10 * i and coefficient 1 in the factor overview and the
    // main window's lists; found V1 with 5 g, sought V2.
    void viele_vorbereiten(int n) {
        const test::tgleichungsvorlage v = test::viele_verbindungen(n, 10.0);
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
        vorgabe_ = {QStringLiteral("viele"), QStringLiteral("V1"), 0, 1, 5.0, gramm, gramm, tgasangaben{}};
        hauptfenster_setzen(v, "5");
    }

    // The rows of pixels with ink (darker than mid grey) in a rectangle of an image: first and last.
    static std::pair<int, int> tinte(const QImage& bild, const QRect& ort) {
        int oben = -1, unten = -1;
        for (int y = ort.top(); y <= ort.bottom(); ++y)
            for (int x = ort.left(); x <= ort.right(); ++x)
                if (qGray(bild.pixel(x, y)) < 110) {
                    if (oben < 0) oben = y;
                    unten = y;
                    break;
                }
        return {oben, unten};
    }

    // The window opened as "alle Ergebnisse" does, but shown without a modal loop.
    void oeffnen() {
        m_->fuellen(vorgabe_);
        m_->mengentabelle_berechnen();
        m_->show();
        QVERIFY(QTest::qWaitForWindowActive(m_.get()));
    }

    tsteuerelemente steuerelemente() const { return tsteuerelemente(*m_); }
    tkopftabelle* gitter() const { return steuerelemente().mengen_tabelle; }

    // The user picks a unit for row r through the in-place selector and leaves it.
    void einheit_waehlen(int r, const QString& einheit) {
        QComboBox* einheit_wahl = steuerelemente().einheit_wahl;
        gitter()->setFocus();
        zelle_waehlen(gitter(), r, spalte_einheit);
        QVERIFY(einheit_wahl->isVisible());
        einheit_wahl->hidePopup();
        einheit_wahl->setCurrentIndex(einheit_wahl->findText(einheit));
        gitter()->setFocus();
        QVERIFY(!einheit_wahl->isVisible());
        QCOMPARE(gitter()->zelltext(r, spalte_einheit), einheit);
    }

    // The open in-place editor (closed ones may wait for their deletion).
    QLineEdit* editorfeld() const {
        for (QLineEdit* e : gitter()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    // The user types an amount into row r, with Enter or without.
    void menge_tippen(int r, const QString& text, bool enter) {
        gitter()->setFocus();
        zelle_waehlen(gitter(), r, spalte_menge);
        // The first key opens the editor, which takes the others.
        QTest::keyClicks(gitter(), text.left(1));
        QLineEdit* editor = editorfeld();
        QVERIFY(editor);
        QTest::keyClicks(editor, text.mid(1));
        if (enter) QTest::keyClick(editor, Qt::Key_Return);
    }

    // "alle Ergebnisse" in the main window.
    void alle_ergebnisse() { test::finden<QPushButton>(*h_, QStringLiteral("Button143"))->click(); }

    // The user switches the unit list `name` of the conditions to item i; the field beside it shows.
    QString bedingungseinheit_waehlen(const char* name, int i) {
        auto* liste = test::finden<QComboBox>(*m_, QString::fromLatin1(name));
        liste->setCurrentIndex(i);
        emit liste->activated(i);
        const bool temperatur = QLatin1String(name) == QLatin1String("ComboBox7");
        return test::finden<teingabefeld>(*m_, temperatur ? QStringLiteral("Edit4") : QStringLiteral("Edit5"))
            ->text();
    }

    void benutzerdefiniert(const QString& temperatur) {
        test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->knopf(1)->click();
        QVERIFY(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->isVisible());
        text_setzen(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4")), temperatur);
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        h_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
        // The program-wide error handler, as the program installs it with its windows.
        fehlerbehandlung_installieren([this](const tprogrammfehler&) {
            ++abgefangene_fehler_;
            sitzung_->unbehandelten_fehler_melden();
        });
        m_ = std::make_unique<tmengenuebersicht_fenster>(*sitzung_, *h_);
        h_->ergebnisfenster_setzen(nullptr, nullptr, m_.get());
    }
    void cleanup() {
        fehlerbehandlung_installieren({});
        m_.reset();
        h_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(m_->objectName(), QStringLiteral("Mengenberechnung"));
        QCOMPARE(m_->windowTitle(), QStringLiteral("Molvena -Übersicht - Mengen- und Volumenberechnungen"));
        QVERIFY(m_->isModal());
        QCOMPARE(m_->minimumSize(), m_->maximumSize());
        QCOMPARE(hilfestichwort(m_.get()), QStringLiteral("Übersicht - Massen- und Volumenberechnungen"));
        const tsteuerelemente s = steuerelemente();
        // "Fakor", "indie": the program's own texts.
        QCOMPARE(gitter()->zeilentexte()[0],
                 (QStringList{"Verbindung", "molare Masse", "Einheit", "Fakor", "Menge", "Einheit"}));
        for (int c = 0; c < tmengenuebersicht_fenster::spaltenzahl; ++c)
            QCOMPARE(gitter()->spaltenbreite(c), (QList<int>{150, 86, 47, 73, 90, 68}[c]));
        QCOMPARE(s.verbindung_beschriftung->text(), QStringLiteral("gewählte Verbindung:"));
        QCOMPARE(s.menge_beschriftung->text(), QStringLiteral("Menge:"));
        QCOMPARE(s.berechnen_knopf->text(), QStringLiteral("&Neu berechnen"));
        QCOMPARE(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->title(),
                 QStringLiteral("Druck und Temperaturen bei Gasen"));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->text(), QStringLiteral("273,15"));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("1013,25"));
        QCOMPARE(s.einheit_wahl->count(), 9);
        QCOMPARE(s.einheit_wahl->maxVisibleItems(), 6);
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox8"))->itemText(6),
                 QStringLiteral("mm Hg"));
        QCOMPARE(s.gasgruppe_takt->interval(), 500);
        // No hidden control keeps what was copied.
        QVERIFY(!m_->findChild<QWidget*>(QStringLiteral("Memo1")));
        QCOMPARE(test::finden<QPushButton>(*m_, QStringLiteral("BitBtn13"))->toolTip(),
                 QStringLiteral("Daten aus der Zwischenablage einfügen"));
        const QList<QToolButton*> knoepfe{s.schliessen_knopf,    s.drucken_knopf,  s.druckereinstellung_knopf,
                                          s.neu_berechnen_knopf, s.kopieren_knopf, s.hilfe_knopf};
        const QStringList hinweise{"Fenster schließen", "Drucken", "Druckereinstellungen", "Neu berechnen",
                                   "alles indie Zwischenablage kopieren"};
        for (int i = 0; i < hinweise.size(); ++i)
            QCOMPARE(knoepfe[i]->toolTip(), hinweise[i]);
        s.hilfe_knopf->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{"Übersicht - Massen- und Volumenberechnungen"});
    }

    // The hand-over of the main window, in the order of the opening: the gas group by the
    // units, the conditions and the choice of the main window (which clicks the group when it
    // changes), then the condition controls shown with "benutzerdefiniert", also when the
    // window's choice was already that one.
    void uebernahme() {
        vorbereiten("44.8", liter_gas, kilogramm);
        vorgabe_.gas = {true, zahleingabe("25,00"), ttemperatureinheit::celsius, zahleingabe("1,2"),
                        tdruckeinheit::bar};
        m_->fuellen(vorgabe_);
        const tsteuerelemente s = steuerelemente();
        QCOMPARE(s.gleichung_anzeige->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(s.verbindung_anzeige->text(), QStringLiteral("H2"));
        QCOMPARE(spalte(gitter(), spalte_formel), (QStringList{"H2", "O2", "H2O"}));
        QCOMPARE(spalte(gitter(), spalte_molmasse), (QStringList{"    2,0159", "   31,9988", "   18,0153"}));
        QCOMPARE(spalte(gitter(), spalte_molmasse_einheit), (QStringList{"  g/mol", "  g/mol", "  g/mol"}));
        QCOMPARE(spalte(gitter(), spalte_faktor), (QStringList{"    1,0000", "    7,9366", "    8,9366"}));
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"  44,80000", "1", "1"}));
        QCOMPARE(spalte(gitter(), spalte_einheit), (QStringList{"L Gas", "kg", "g"}));
        // The given row is H2's: a calculation starts from it.
        m_->mengentabelle_berechnen();
        QCOMPARE(s.verbindung_anzeige->text(), QStringLiteral("H2"));
        QCOMPARE(spalte(gitter(), spalte_faktor), (QStringList{"    1,0000", "    7,9366", "    8,9366"}));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->text(), QStringLiteral("25,00"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox7"))->currentText(),
                 QStringLiteral("° C"));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("1,2"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox8"))->currentText(),
                 QStringLiteral("bar"));
        QCOMPARE(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->index(), 1);
        QVERIFY(!test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
        const auto bedingungen_gezeigt = [this] {
            for (const QWidget* w : bedingungsangaben(*m_))
                if (w->isHidden()) return false;
            return true;
        };
        QVERIFY(bedingungen_gezeigt());
        // Opened again on the same choice, which clicks nothing.
        m_->fuellen(vorgabe_);
        QCOMPARE(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->index(), 1);
        QVERIFY(bedingungen_gezeigt());
        // The numbers taken over are in the units taken over: a switch converts from those.
        QCOMPARE(bedingungseinheit_waehlen("ComboBox7", 0), QStringLiteral("    298,15"));
        QCOMPARE(bedingungseinheit_waehlen("ComboBox8", 0), QStringLiteral("   1200,00"));

        // Back on normal conditions with masses only: the click resets the conditions, the group
        // is hidden. The same compound found and sought keeps the sought unit.
        vorgabe_.gesucht_index = 0;
        vorgabe_.einheit_gefunden = gramm;
        vorgabe_.einheit_gesucht = milligramm;
        vorgabe_.gas.benutzerdefiniert = false;
        m_->fuellen(vorgabe_);
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->text(), QStringLiteral("273,15"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox7"))->currentText(),
                 QStringLiteral("K"));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("1013,25"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox8"))->currentText(),
                 QStringLiteral("hPa"));
        QVERIFY(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
        QVERIFY(test::finden<QLabel>(*m_, QStringLiteral("Label16"))->isHidden());
        QCOMPARE(spalte(gitter(), spalte_einheit), (QStringList{"mg", "g", "g"}));
        QCOMPARE(bedingungseinheit_waehlen("ComboBox7", 1), QStringLiteral("      0,00"));
    }

    // The worked figures, each through the window's controls and "Neu berechnen".
    void figuren_data() {
        QTest::addColumn<QString>("menge");
        QTest::addColumn<tmengeneinheit>("einheit");
        QTest::addColumn<QString>("o2_einheit");
        QTest::addColumn<QString>("h2o_einheit");
        QTest::addColumn<QString>("temperatur");
        QTest::addColumn<QStringList>("mengen");
        QTest::newRow("alles in g") << "4,0318" << gramm << "g"
                                    << "g" << QString()
                                    << QStringList{"   4,03180", "  31,99878", "  36,03058"};
        QTest::newRow("O2 als Gas") << "4,0318" << gramm << "L Gas"
                                    << "g" << QString()
                                    << QStringList{"   4,03180", "  22,41383", "  36,03058"};
        QTest::newRow("H2O in kg") << "4,0318" << gramm << "g"
                                   << "kg" << QString()
                                   << QStringList{"   4,03180", "  31,99878", "   0,03603"};
        QTest::newRow("H2 als Gas") << "44,82766" << liter_gas << "g"
                                    << "g" << QString()
                                    << QStringList{"  44,82766", "  31,99880", "  36,03060"};
        QTest::newRow("H2 als Gas bei 298,15 K")
            << "44,82766" << liter_gas << "g"
            << "g"
            << "298,15" << QStringList{"  44,82766", "  29,31569", "  33,00942"};
        QTest::newRow("Gas zu Gas") << "500" << milliliter_gas << "L Gas"
                                    << "g" << QString()
                                    << QStringList{" 500,00000", "   0,25000", "   0,40188"};
    }
    void figuren() {
        QFETCH(QString, menge);
        QFETCH(tmengeneinheit, einheit);
        QFETCH(QString, o2_einheit);
        QFETCH(QString, h2o_einheit);
        QFETCH(QString, temperatur);
        QFETCH(QStringList, mengen);
        vorbereiten(qPrintable(menge), einheit);
        oeffnen();
        einheit_waehlen(2, o2_einheit);
        einheit_waehlen(3, h2o_einheit);
        if (!temperatur.isEmpty()) benutzerdefiniert(temperatur);
        steuerelemente().berechnen_knopf->click();
        QCOMPARE(spalte(gitter(), spalte_menge), mengen);
        QCOMPARE(steuerelemente().menge_anzeige->text(), mengen[0]);
        QCOMPARE(sitzung_->fehlercode(), 0);
    }

    // Enter on the O2 row makes it the given row; nothing is recalculated until "Neu berechnen",
    // which starts from O2 and takes the factors from it. An amount typed without Enter is
    // overwritten.
    void gegebene_zeile() {
        vorbereiten();
        oeffnen();
        const tsteuerelemente s = steuerelemente();
        menge_tippen(2, QStringLiteral("32"), true);
        QCOMPARE(gitter()->zelltext(2, spalte_menge), QStringLiteral("32"));
        QCOMPARE(gitter()->zelltext(3, spalte_menge), QStringLiteral("  36,03058"));
        QCOMPARE(s.verbindung_anzeige->text(), QStringLiteral("H2"));

        menge_tippen(3, QStringLiteral("7"), false);
        s.neu_berechnen_knopf->click();
        QCOMPARE(s.verbindung_anzeige->text(), QStringLiteral("O2"));
        QCOMPARE(s.menge_anzeige->text(), QStringLiteral("  32,00000"));
        QCOMPARE(s.einheit_anzeige->text(), QStringLiteral("g"));
        QCOMPARE(spalte(gitter(), spalte_faktor), (QStringList{"    0,1260", "    1,0000", "    1,1260"}));
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"   4,03200", "  32,00000", "  36,03200"}));

        // Enter on an empty amount changes nothing: O2 stays the given row.
        menge_tippen(1, QStringLiteral("5"), false);
        QTest::keyClick(editorfeld(), Qt::Key_Backspace);
        QTest::keyClick(editorfeld(), Qt::Key_Return);
        QCOMPARE(gitter()->zelltext(1, spalte_menge), QString());
        s.neu_berechnen_knopf->click();
        QCOMPARE(s.verbindung_anzeige->text(), QStringLiteral("O2"));
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"   4,03200", "  32,00000", "  36,03200"}));
    }

    // The amount column takes the number keys only, the display separator for both "." and ",";
    // no other column is edited in place.
    void tastenfilter() {
        vorbereiten();
        oeffnen();
        menge_tippen(2, QStringLiteral("1.5a-,2"), true);
        QCOMPARE(gitter()->zelltext(2, spalte_menge), QStringLiteral("1,5,2"));
        sitzung_->einstellungen().trenner_anzeige = 1;
        menge_tippen(2, QStringLiteral("1.5,2"), true);
        QCOMPARE(gitter()->zelltext(2, spalte_menge), QStringLiteral("1.52"));

        for (int c = 1; c < tmengenuebersicht_fenster::spaltenzahl; ++c)
            QCOMPARE(bool(gitter()->zellindex(1, c).flags() & Qt::ItemIsEditable), c == spalte_menge);
    }

    // The unit selector: over the cell with its unit preselected; Tab writes the choice and moves
    // the grid to the next cell; the gas group follows the units on the timer.
    void einheitenwahl() {
        vorbereiten();
        oeffnen();
        const tsteuerelemente s = steuerelemente();
        QComboBox* einheit_wahl = s.einheit_wahl;
        // One tick of the timer that keeps the gas group in step with the units.
        const auto takt = [&s] { QVERIFY(QMetaObject::invokeMethod(s.gasgruppe_takt, "timeout")); };
        QVERIFY(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
        gitter()->setFocus();
        zelle_waehlen(gitter(), 2, spalte_einheit);
        QVERIFY(einheit_wahl->isVisible());
        QCOMPARE(einheit_wahl->geometry(), zellrechteck(gitter(), 2, spalte_einheit));
        QCOMPARE(einheit_wahl->currentText(), QStringLiteral("g"));
        QVERIFY(einheit_wahl->view()->isVisible());
        einheit_wahl->hidePopup();
        einheit_wahl->setCurrentIndex(7);
        QTest::keyClick(einheit_wahl, Qt::Key_Tab);
        QVERIFY(!einheit_wahl->isVisible());
        QCOMPARE(gitter()->zelltext(2, spalte_einheit), QStringLiteral("µL Gas"));
        QCOMPARE(gitter()->aktuelle_zeile(), 3);
        QCOMPARE(gitter()->aktuelle_spalte(), 1);
        QVERIFY(gitter()->hasFocus());

        takt();
        QVERIFY(!test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
        // The selector keeps its last gas unit while hidden, which keeps the group.
        einheit_waehlen(2, QStringLiteral("g"));
        einheit_wahl->setCurrentIndex(8);
        takt();
        QVERIFY(!test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
        einheit_wahl->setCurrentIndex(0);
        takt();
        QVERIFY(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->isHidden());
    }

    // The conditions of this window: normal conditions reset them, the unit lists convert the
    // numbers with two decimals, the paste buttons paste as the main window's, nothing is
    // recalculated.
    void bedingungen() {
        vorbereiten("1", gramm, liter_gas);
        oeffnen();
        const QStringList mengen = spalte(gitter(), spalte_menge);
        benutzerdefiniert(QStringLiteral("273,15"));
        for (const QWidget* w : bedingungsangaben(*m_))
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(bedingungseinheit_waehlen("ComboBox7", 1), QStringLiteral("      0,00"));
        QCOMPARE(bedingungseinheit_waehlen("ComboBox8", 1), QStringLiteral(" 101325,00"));
        // The next switch converts from the unit switched to.
        QCOMPARE(bedingungseinheit_waehlen("ComboBox7", 2), QStringLiteral("     32,00"));
        QCOMPARE(bedingungseinheit_waehlen("ComboBox8", 4), QStringLiteral("      1,01"));

        dienste_->zwischenablage.inhalt = QStringLiteral("12.5");
        test::finden<QPushButton>(*m_, QStringLiteral("BitBtn13"))->click();
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->text(), QStringLiteral("12,5"));
        dienste_->zwischenablage.inhalt = QStringLiteral("abc");
        test::finden<QPushButton>(*m_, QStringLiteral("BitBtn14"))->click();
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("0"));
        dienste_->zwischenablage.inhalt.reset();
        test::finden<QPushButton>(*m_, QStringLiteral("BitBtn14"))->click();
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("0"));
        QCOMPARE(spalte(gitter(), spalte_menge), mengen);

        test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->knopf(0)->click();
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->text(), QStringLiteral("273,15"));
        QCOMPARE(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))->text(), QStringLiteral("1013,25"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox7"))->currentText(),
                 QStringLiteral("K"));
        QCOMPARE(test::finden<QComboBox>(*m_, QStringLiteral("ComboBox8"))->currentText(),
                 QStringLiteral("hPa"));
        QVERIFY(test::finden<teingabefeld>(*m_, QStringLiteral("Edit4"))->isHidden());
        QCOMPARE(spalte(gitter(), spalte_menge), mengen);
        QCOMPARE(bedingungseinheit_waehlen("ComboBox8", 4), QStringLiteral("      1,01"));
    }

    // A division by zero stops at its row: the rows before keep their new amounts, the others
    // their old ones, code 200 without a message. During the opening the window is not shown.
    void division_durch_null() {
        vorbereiten("4,0318", gramm, gramm, {"2", "1", "0"});
        bool gezeigt = false;
        QTimer::singleShot(0, m_.get(), [this, &gezeigt] {
            gezeigt = m_->isVisible();
            m_->close();
        });
        alle_ergebnisse();
        QTest::qWait(1);
        QVERIFY(!gezeigt);
        QCOMPARE(sitzung_->fehlercode(), 200);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"   4,03180", "  31,99878", "1"}));

        // In the open window: another amount, then "Neu berechnen".
        const int fehler_vorher = abgefangene_fehler_;
        m_->show();
        QVERIFY(QTest::qWaitForWindowActive(m_.get()));
        menge_tippen(1, QStringLiteral("2"), true);
        steuerelemente().berechnen_knopf->click();
        QCOMPARE(abgefangene_fehler_, fehler_vorher + 1);
        QCOMPARE(sitzung_->fehlercode(), 200);
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"   2,00000", "  15,87320", "1"}));
        QVERIFY(m_->isVisible());
    }

    // Numbers are right-aligned by the view, without their aligning blanks, in a face whose digits
    // are equally wide; the copy keeps the texts as they are (alles_kopieren).
    void zahlen_rechtsbuendig() {
        vorbereiten();
        oeffnen();
        for (int c : {spalte_molmasse, spalte_faktor, spalte_menge}) {
            const QModelIndex zelle = gitter()->zellindex(3, c);
            QCOMPARE(zelle.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(zelle.data().toString(), gitter()->zelltext(3, c).trimmed());
            QVERIFY(gitter()->zelltext(3, c).startsWith(u' '));
        }
        QCOMPARE(gitter()->zellindex(3, spalte_einheit).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
        const QFontMetrics masse(gitter()->font());
        for (char ziffer = '1'; ziffer <= '9'; ++ziffer)
            QCOMPARE(masse.horizontalAdvance(QLatin1Char(ziffer)), masse.horizontalAdvance(QLatin1Char('0')));
    }

    // The amount and unit cells (black on white) sit at the height of the row's other cells: the
    // digits of amount, factor and molar mass span the same pixel rows, and so do the "g" of the
    // unit and of "g/mol".
    void zellen_auf_einer_hoehe() {
        vorbereiten();
        oeffnen();
        einheit_waehlen(2, QStringLiteral("mg"));
        gitter()->clearSelection();
        gitter()->setCurrentIndex({});
        const QImage bild = gitter()->viewport()->grab().toImage();
        const auto zelle = [this](int c) { return zellrechteck(gitter(), 2, c).adjusted(1, 1, -2, -2); };
        QCOMPARE(tinte(bild, zelle(spalte_menge)), tinte(bild, zelle(spalte_faktor)));
        QCOMPARE(tinte(bild, zelle(spalte_menge)), tinte(bild, zelle(spalte_molmasse)));
        QCOMPARE(tinte(bild, zelle(spalte_einheit)).second,
                 tinte(bild, zelle(spalte_molmasse_einheit)).second);
        // Black on white, as designed.
        QCOMPARE(QColor(bild.pixel(zelle(spalte_menge).topLeft() + QPoint(1, 1))), QColor(Qt::white));
    }

    // The grid is as high as its rows, up to ten of them; the gas conditions follow right below it
    // and the window ends shortly after them.
    void raster_passt_zu_zeilen() {
        vorbereiten();
        oeffnen();
        QCOMPARE(gitter()->viewport()->height(), 3 * 24);
        QVERIFY(!gitter()->verticalScrollBar()->isVisible());
        const auto unten_im_fenster = [this](const QWidget* w) {
            return w->mapTo(m_.get(), QPoint(0, w->height())).y();
        };
        const auto* gruppe = test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"));
        QCOMPARE(gruppe->mapTo(m_.get(), QPoint(0, 0)).y(), unten_im_fenster(gitter()) + 10);
        const int niedrig = m_->height();
        QVERIFY(m_->height() - unten_im_fenster(test::finden<teingabefeld>(*m_, QStringLiteral("Edit5"))) <
                24);

        m_->hide();
        viele_vorbereiten(12);
        oeffnen();
        QCOMPARE(gitter()->viewport()->height(), 10 * 24);
        QVERIFY(gitter()->verticalScrollBar()->isVisible());
        QCOMPARE(m_->height(), niedrig + 7 * 24);
        QCOMPARE(gruppe->mapTo(m_.get(), QPoint(0, 0)).y(), unten_im_fenster(gitter()) + 10);
    }

    // Copy, print and "Neu berechnen" read the grid after the open unit selector and the amount
    // editor have handed over what they hold.
    void offene_eingaben_zaehlen() {
        vorbereiten();
        oeffnen();
        QComboBox* einheit_wahl = steuerelemente().einheit_wahl;
        gitter()->setFocus();
        zelle_waehlen(gitter(), 2, spalte_einheit);
        QVERIFY(einheit_wahl->isVisible());
        einheit_wahl->hidePopup();
        einheit_wahl->setCurrentIndex(einheit_wahl->findText(QStringLiteral("kg")));
        steuerelemente().kopieren_knopf->click();
        QVERIFY(!einheit_wahl->isVisible());
        QCOMPARE(dienste_->zwischenablage.text().split(QStringLiteral("\r\n"))[5],
                 QStringLiteral("O2\t   31,9988\t  g/mol\t    7,9366\t  31,99878\tkg"));

        menge_tippen(3, QStringLiteral("7"), false);
        QVERIFY(editorfeld());
        steuerelemente().kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text().split(QStringLiteral("\r\n"))[6].section(u'\t', 4, 4),
                 QStringLiteral("7"));

        // The selector open over the H2O row: the printout and the recalculation take its unit.
        const auto offen_waehlen = [&](int r, const QString& einheit) {
            zelle_waehlen(gitter(), 1, spalte_menge);
            gitter()->setFocus();
            zelle_waehlen(gitter(), r, spalte_einheit);
            QVERIFY(einheit_wahl->isVisible());
            einheit_wahl->hidePopup();
            einheit_wahl->setCurrentIndex(einheit_wahl->findText(einheit));
        };
        offen_waehlen(3, QStringLiteral("t"));
        steuerelemente().drucken_knopf->click();
        QCoreApplication::processEvents();
        QVERIFY(!einheit_wahl->isVisible());
        QCOMPARE(dienste_->drucker.auftraege.size(), 1);
        QVERIFY(dienste_->drucker.auftraege[0].texte_mit_ort().contains(QStringLiteral("2906,1070 t")));
        offen_waehlen(3, QStringLiteral("mg"));
        steuerelemente().neu_berechnen_knopf->click();
        QCOMPARE(gitter()->zelltext(3, spalte_einheit), QStringLiteral("mg"));
        QCOMPARE(gitter()->zelltext(3, spalte_menge), QStringLiteral("36030,58388"));
    }

    // "Neu berechnen" by its mnemonic clicks a moment later; closed by then, and the main window on
    // another equation, the window neither recalculates its rows with the new factors (an internal
    // error) nor changes them.
    void verspaeteter_klick_nach_dem_schliessen() {
        vorbereiten();
        oeffnen();
        const QList<QStringList> vorher = gitter()->zeilentexte();
        QTest::keyClick(m_.get(), Qt::Key_N, Qt::AltModifier);
        m_->close();
        viele_vorbereiten(4);
        const int fehler_vorher = abgefangene_fehler_;
        QTest::qWait(300);
        QCOMPARE(abgefangene_fehler_, fehler_vorher);
        QCOMPARE(gitter()->zeilentexte(), vorher);
    }

    // Gas units, "benutzerdefiniert", then back to masses in the main window: the quantities
    // overview hides the conditions together with their group, and shows them with it once a row
    // takes a gas unit.
    void bedingungen_nur_mit_gruppe() {
        vorbereiten("1", liter_gas, gramm);
        vorgabe_.gas.benutzerdefiniert = true;
        vorgabe_.einheit_gefunden = gramm;
        oeffnen();
        const QList<QWidget*> angaben = bedingungsangaben(*m_);
        const auto* gruppe = test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"));
        const auto gezeigt = [&](bool erwartet) {
            QCOMPARE(gruppe->isVisible(), erwartet);
            for (const QWidget* w : angaben)
                QVERIFY2(w->isVisible() == erwartet, qPrintable(w->objectName()));
        };
        QCOMPARE(gruppe->index(), 1);
        gezeigt(false);
        const auto takt = [this] {
            QVERIFY(QMetaObject::invokeMethod(steuerelemente().gasgruppe_takt, "timeout"));
        };
        einheit_waehlen(2, QStringLiteral("L Gas"));
        takt();
        gezeigt(true);
        zelle_waehlen(gitter(), 1, spalte_menge);
        einheit_waehlen(2, QStringLiteral("g"));
        takt();
        gezeigt(false);
        // Clicks that reach the hidden group late (a key's or mnemonic's delayed click) change
        // the choice but show nothing beside it.
        for (QRadioButton* b : gruppe->findChildren<QRadioButton*>()) {
            b->click();
            gezeigt(false);
        }
        QCOMPARE(gruppe->index(), 1);
    }

    // "alle Ergebnisse" reached while the factor overview's tables no longer belong to the main
    // window's lists (the button shown from before) opens nothing and shows no error.
    void oeffnen_nur_zu_passenden_tabellen() {
        vorbereiten();
        const test::tgleichungsvorlage v =
            test::gleichungsvorlage({"H2", "O2"}, {2.0159, 31.9988}, {"2", "1"});
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "H2 + O2");
        sitzung_->faktor.gesucht.waehlen(2);
        bool gezeigt = false;
        QTimer::singleShot(0, m_.get(), [this, &gezeigt] {
            gezeigt = m_->isVisible();
            m_->close();
        });
        const int fehler_vorher = abgefangene_fehler_;
        alle_ergebnisse();
        QTest::qWait(1);
        QVERIFY(!gezeigt);
        QCOMPARE(abgefangene_fehler_, fehler_vorher);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
    }

    // Thousands of compounds: the window opens on them, computes every amount, shows ten rows at
    // a time and copies every row.
    void viele_verbindungen() {
        viele_vorbereiten(3000);
        oeffnen();
        QCOMPARE(gitter()->zeilen(), 3001);
        QCOMPARE(gitter()->viewport()->height(), 10 * 24);
        // 5 g of V1 (10 g/mol) give 0,5 mol of every compound: 5 g of V3000 in g is 15000 g.
        QCOMPARE(gitter()->zelltext(3000, spalte_menge), QStringLiteral("15000,00000"));
        steuerelemente().kopieren_knopf->click();
        const QStringList zeilen = dienste_->zwischenablage.text().split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 3 + 3001);
        QCOMPARE(zeilen.last(), QStringLiteral("V3000\t30000,0000\t  g/mol\t 3000,0000\t15000,00000\tg"));
    }

    // "alle Ergebnisse" fills, computes and shows the window modally.
    void oeffnen_vom_hauptfenster() {
        vorbereiten();
        bool gezeigt = false;
        QTimer::singleShot(0, m_.get(), [this, &gezeigt] {
            gezeigt = QApplication::activeModalWidget() == m_.get();
            steuerelemente().schliessen_knopf->click();
        });
        alle_ergebnisse();
        QVERIFY(gezeigt);
        QVERIFY(!m_->isVisible());
        QCOMPARE(spalte(gitter(), spalte_menge), (QStringList{"   4,03180", "  31,99878", "  36,03058"}));
    }

    // Copy all: three heading lines, then the header and every compound row, six cells each;
    // every cell and the given amount follow the copy choice of the options window.
    void alles_kopieren_data() {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("als Komma") << 0
                                   << "Reaktionsgleichung:\t2*H2 + O2 → 2*H2O\r\n"
                                      "eingesetzte Verbindung:\tH2\r\n"
                                      "eingesetzte Menge:\t   4,03180\tg\r\n"
                                      "Verbindung\tmolare Masse\tEinheit\tFakor\tMenge\tEinheit\r\n"
                                      "H2\t    2,0159\t  g/mol\t    1,0000\t   4,03180\tg\r\n"
                                      "O2\t   31,9988\t  g/mol\t    7,9366\t  31,99878\tg\r\n"
                                      "H2O\t   18,0153\t  g/mol\t    8,9366\t  36,03058\tg";
        QTest::newRow("als Punkt") << 1
                                   << "Reaktionsgleichung:\t2*H2 + O2 → 2*H2O\r\n"
                                      "eingesetzte Verbindung:\tH2\r\n"
                                      "eingesetzte Menge:\t   4.03180\tg\r\n"
                                      "Verbindung\tmolare Masse\tEinheit\tFakor\tMenge\tEinheit\r\n"
                                      "H2\t    2.0159\t  g/mol\t    1.0000\t   4.03180\tg\r\n"
                                      "O2\t   31.9988\t  g/mol\t    7.9366\t  31.99878\tg\r\n"
                                      "H2O\t   18.0153\t  g/mol\t    8.9366\t  36.03058\tg";
    }
    void alles_kopieren() {
        QFETCH(int, auswahl);
        QFETCH(QString, erwartet);
        vorbereiten();
        m_->fuellen(vorgabe_);
        m_->mengentabelle_berechnen();
        sitzung_->kopie_trenner_setzen(static_cast<std::uint8_t>(auswahl));
        steuerelemente().kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), erwartet);
    }

    // Window, equation and tool bar take the colours; the radio buttons the text colour at showing.
    void farben() {
        sitzung_->einstellungen().hintergrundfarbe = 0x00336699;
        sitzung_->einstellungen().textfarbe = 0x000000FF;
        sitzung_->farben_verteilen(tfarbanlass::start);
        QCOMPARE(m_->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
        QCOMPARE(steuerelemente().gleichung_anzeige->palette().color(QPalette::WindowText), QColor(Qt::red));
        sitzung_->einstellungen().textfarbe = 0x0000FF00;
        sitzung_->farben_verteilen(tfarbanlass::textfarbe);
        QCOMPARE(steuerelemente().gleichung_anzeige->palette().color(QPalette::WindowText),
                 QColor(Qt::green));
        vorbereiten();
        oeffnen();
        QCOMPARE(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))
                     ->knopf(1)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(Qt::green));
        QCOMPARE(test::finden<tradiogruppe>(*m_, QStringLiteral("RadioGroup2"))->knopf(0)->cursor().shape(),
                 Qt::PointingHandCursor);
    }
};

QTEST_MAIN(test_mengenuebersicht)
#include "test_mengenuebersicht.moc"
