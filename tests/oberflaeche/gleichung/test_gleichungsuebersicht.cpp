// SPDX-License-Identifier: GPL-3.0-or-later
// The equation overview: its designed controls, the display of an evaluation, the reset by a
// refused equation, the program-wide error handler, the aligned element grid and a window that
// reads whole with long names, large sums and many elements.
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <string>
#include <utility>

#include "finden.h"
#include "kern/elemente.h"
#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "lesbarkeit.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/programmfenster.h"
#include "plattform/ereignis.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

QStringList zeile(const QTableWidget* g, int r) {
    QStringList texte;
    for (int c = 0; c < g->columnCount(); ++c)
        texte << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return texte;
}

QStringList spalte(const QTableWidget* g, int c) {
    QStringList texte;
    for (int r = 0; r < g->rowCount(); ++r)
        texte << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return texte;
}

// The overview's controls by role, found by their objectNames.
struct tsteuerelemente {
    explicit tsteuerelemente(const QWidget& f)
        : inhalt(test::finden(f, QStringLiteral("inhalt"))),
          verbindungen_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid6"))),
          summen1_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid3"))),
          matrix1_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid1"))),
          matrix2_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid5"))),
          summen3_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid7"))),
          matrix3_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid8"))),
          eingabe_koeffizienten_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid9"))),
          berechnete_koeffizienten_tabelle(test::finden<QTableWidget>(f, QStringLiteral("StringGrid4"))),
          ausgangsgleichung_text(test::finden<QPlainTextEdit>(f, QStringLiteral("Memo1"))),
          korrigierte_gleichung_text(test::finden<QPlainTextEdit>(f, QStringLiteral("Memo2"))),
          legende_text(test::finden<QPlainTextEdit>(f, QStringLiteral("Memo3"))),
          fehlercode_anzeige(test::finden<tpanel>(f, QStringLiteral("Panel1"))),
          schliessen_knopf(test::finden<QPushButton>(f, QStringLiteral("BitBtn1"))),
          hilfe_knopf(test::finden<QPushButton>(f, QStringLiteral("BitBtn2"))) {}

    QWidget* inhalt;
    QTableWidget *verbindungen_tabelle, *summen1_tabelle, *matrix1_tabelle, *matrix2_tabelle,
        *summen3_tabelle, *matrix3_tabelle, *eingabe_koeffizienten_tabelle, *berechnete_koeffizienten_tabelle;
    QPlainTextEdit *ausgangsgleichung_text, *korrigierte_gleichung_text, *legende_text;
    tpanel* fehlercode_anzeige;
    QPushButton *schliessen_knopf, *hilfe_knopf;
};

} // namespace

class test_gleichungsuebersicht : public QObject {
    Q_OBJECT

    telementtabelle tabelle_;
    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<tgleichungsuebersicht_fenster> fenster_;

    // An evaluation as the main window runs it: started, then its results into the session.
    void auswerten(const char* gleichung) {
        sitzung_->auswertung_beginnen();
        sitzung_->auswertung_setzen(gleichung_auswerten(tabelle_, gleichung));
    }

private slots:
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        elementtabelle_laden(std::string(MOLVENA_DATEN) + "/elemente.dat", tabelle_);
    }

    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        fenster_ = std::make_unique<tgleichungsuebersicht_fenster>(*sitzung_);
    }
    void cleanup() {
        fenster_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(fenster_->objectName(), QStringLiteral("Uebersicht"));
        QCOMPARE(fenster_->windowTitle(),
                 QStringLiteral("Molvena - Uebersicht der Koeffizientenberechnung und - Überprüfung"));
        QCOMPARE(fenster_->size(), QSize(1084, 800));
        QVERIFY(fenster_->isModal());
        QCOMPARE(sitzung_->fehlercode(), 0);
        QCOMPARE(tsteuerelemente(*fenster_).fehlercode_anzeige->text(), QStringLiteral("0"));
        QCOMPARE(hilfestichwort(fenster_.get()), QStringLiteral("chemische Gleichung"));

        const struct {
            const char* name;
            QRect ort;
        } orte[] = {
            {"StringGrid6", {137, 34, 499, 60}},   {"StringGrid3", {9, 121, 121, 216}},
            {"StringGrid1", {137, 121, 499, 216}}, {"StringGrid5", {643, 118, 319, 220}},
            {"StringGrid7", {9, 364, 121, 216}},   {"StringGrid8", {137, 364, 499, 216}},
            {"StringGrid9", {137, 641, 499, 46}},  {"StringGrid4", {137, 714, 499, 46}},
            {"Panel1", {844, 624, 78, 32}},        {"BitBtn1", {9, 620, 104, 102}},
            {"BitBtn2", {9, 728, 104, 27}},
        };
        for (const auto& o : orte) {
            auto* w = fenster_->findChild<QWidget*>(QLatin1String(o.name));
            QVERIFY2(w, o.name);
            QCOMPARE(w->geometry(), o.ort);
        }
        // Every control lies inside the scrolling content.
        const tsteuerelemente s(*fenster_);
        const QRect inhalt = s.inhalt->rect();
        for (const QWidget* w : s.inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(inhalt.contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(inhalt.height() > 781);

        // "negitive", "Ausgangangsgleichung": the program's own texts.
        const struct {
            const char* name;
            const char* text;
        } texte[] = {
            {"Label1", "Verbindungen"},
            {"Label5", "Matrix 1 - vor der Berechnung (ohne Koeffizienten)"},
            {"Label8", "Matrix 2 - für Gauß-Jordan-Algorithmus"},
            {"Label9", "Matrix 3 zur Überprüfung der Berechnung (mit Koeffizienten)"},
            {"Label2", "(negitive Werte: Verbindungen auf der rechten Seite  der Gleichung)"},
            {"Label7", " Koeffizienten in der Ausgangangsgleichung"},
            {"Label6", "berechnete Koeffizienten"},
            {"Label10", "Ausgangsgleichung"},
            {"Label11", "korrigierte Gleichung"},
            {"Label12", "Fehlercode"},
        };
        for (const auto& t : texte) {
            auto* l = fenster_->findChild<QLabel*>(QLatin1String(t.name));
            QVERIFY2(l, t.name);
            QCOMPARE(l->text(), QString::fromUtf8(t.text));
            QVERIFY2(l->width() >= l->sizeHint().width(), t.name); // nothing cut off
        }
        QCOMPARE(s.schliessen_knopf->text(), QStringLiteral("&Schließen"));
        QVERIFY(s.korrigierte_gleichung_text->isReadOnly());
        // No hidden control holds a result: the session has them.
        QVERIFY(!fenster_->findChild<QWidget*>(QStringLiteral("StringGrid2")));
        QVERIFY(!fenster_->findChild<QWidget*>(QStringLiteral("ListBox1")));
        QVERIFY(s.verbindungen_tabelle->showGrid());
        QVERIFY(!s.matrix1_tabelle->showGrid());

        QCOMPARE(s.legende_text->toPlainText().split(QLatin1Char('\n')),
                 QStringList({QStringLiteral(" Fehlercodes:"), QString(),
                              QStringLiteral("       0  = keine Fehler gefunden"),
                              QStringLiteral("      10  = abweichende oder fehlende Koeffizienten"),
                              QStringLiteral("    100  = unterschiedliche Koeffizientenanzahl"),
                              QStringLiteral("    200  = Fehler bei der Berechnung nach Gauß-Jordan"),
                              QStringLiteral(">1000 = Eine der Summen ist nach der Berechnung ungleich "),
                              QStringLiteral("Null. ")}));
        // The legend is readable whole; where the face needs more room it grows to the left,
        // beside the coefficient grid.
        const QPlainTextEdit* legende = s.legende_text;
        QCOMPARE(legende->y(), 672);
        QCOMPARE(legende->geometry().right(), 689 + 366 - 1);
        QVERIFY(legende->x() <= 689);
        QVERIFY(legende->x() > s.berechnete_koeffizienten_tabelle->geometry().right());
        QVERIFY(legende->height() >= 109);
        QVERIFY(legende->height() >= 8 * legende->fontMetrics().lineSpacing());
        for (const QString& z : legende->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(legende->fontMetrics().horizontalAdvance(z) < legende->width() - 4, qPrintable(z));
    }

    // CH4 + O2 -> CO2 + H2O: code 10, one pass with multiplier 2.
    void auswertung_anzeigen() {
        auswerten("CH4 + O2 → CO2 + H2O");
        auto* f = fenster_.get();
        const tsteuerelemente s(*f);
        const QStringList namen{"CH4", "O2", "CO2", "H2O"};
        QCOMPARE(zeile(s.verbindungen_tabelle, 0), namen);
        std::vector<tseite> seiten;
        for (const tverbindung& v : sitzung_->auswertung()->verbindungen)
            seiten.push_back(v.seite);
        QCOMPARE(seiten, (std::vector<tseite>{tseite::links, tseite::links, tseite::rechts, tseite::rechts}));
        QCOMPARE(spalte(s.summen1_tabelle, 0), QStringList({"C", "H", "O"}));
        QCOMPARE(spalte(s.summen1_tabelle, 1), QStringList({"    0", "    2", "   -1"}));
        QCOMPARE(s.matrix1_tabelle->rowCount(), 3);
        QCOMPARE(zeile(s.matrix1_tabelle, 0), QStringList({"1", "0", "-1", "0"}));
        QCOMPARE(zeile(s.matrix1_tabelle, 1), QStringList({"4", "0", "0", "-2"}));
        QCOMPARE(zeile(s.matrix1_tabelle, 2), QStringList({"0", "2", "-2", "-1"}));
        QCOMPARE(spalte(s.matrix2_tabelle, 3), QStringList({"    0", "    2", "    1"}));
        QCOMPARE(zeile(s.eingabe_koeffizienten_tabelle, 0), QStringList({"1", "1", "1", "1"}));
        QCOMPARE(zeile(s.berechnete_koeffizienten_tabelle, 0), QStringList({"1", "2", "1", "2"}));
        QCOMPARE(zeile(s.matrix3_tabelle, 1), QStringList({"4", "0", "0", "-4"}));
        QCOMPARE(spalte(s.summen3_tabelle, 0), QStringList({"C", "H", "O"}));
        QCOMPARE(spalte(s.summen3_tabelle, 1), QStringList({"    0", "    0", "    0"}));
        QCOMPARE(s.ausgangsgleichung_text->toPlainText(), QStringLiteral("CH4 + O2 → CO2 + H2O"));
        QCOMPARE(s.korrigierte_gleichung_text->toPlainText(), QStringLiteral("CH4 + 2*O2 → CO2 + 2*H2O"));
        QCOMPARE(sitzung_->auswertung()->berechnete_koeffizienten,
                 (std::vector<std::optional<std::int32_t>>{1, 2, 1, 2}));
        QCOMPARE(sitzung_->fehlercode(), 10);
        QCOMPARE(s.fehlercode_anzeige->text(), QStringLiteral("10"));
    }

    // A refused equation resets the grids and fills the input memo; the corrected equation of the
    // evaluation before stays. Showing then gives the code 0.
    void abgelehnte_gleichung() {
        auswerten("H2 + O2 → H2O");
        auswerten("O3 → O2");
        auto* f = fenster_.get();
        const tsteuerelemente s(*f);
        for (QTableWidget* g :
             {s.verbindungen_tabelle, s.matrix1_tabelle, s.matrix2_tabelle, s.matrix3_tabelle,
              s.eingabe_koeffizienten_tabelle, s.berechnete_koeffizienten_tabelle}) {
            QCOMPARE(g->rowCount(), 1);
            QCOMPARE(g->columnCount(), 1);
            QVERIFY(!g->item(0, 0) || g->item(0, 0)->text().isEmpty());
        }
        QCOMPARE(s.summen1_tabelle->columnCount(), 2);
        QCOMPARE(s.summen3_tabelle->columnCount(), 2);
        QCOMPARE(s.summen1_tabelle->rowCount(), 1);
        QCOMPARE(s.ausgangsgleichung_text->toPlainText(), QStringLiteral("O3 → O2"));
        QCOMPARE(s.korrigierte_gleichung_text->toPlainText(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(sitzung_->korrigierte_gleichung(), std::optional<std::string>("2*H2 + O2 → 2*H2O"));
        f->show();
        QCOMPARE(s.fehlercode_anzeige->text(), QStringLiteral("0"));
        QCOMPARE(f->focusWidget(), s.schliessen_knopf);
    }

    // The code on showing: the evaluation's code, or 200 once an unhandled error ended an event.
    void code_beim_zeigen() {
        auswerten("H2O + H2 → O2"); // a compound on the wrong side: the H row sums to 8
        const tsteuerelemente s(*fenster_);
        QCOMPARE(sitzung_->fehlercode(), 1000);
        s.fehlercode_anzeige->clear();
        fenster_->show();
        QCOMPARE(s.fehlercode_anzeige->text(), QStringLiteral("1000"));
        s.schliessen_knopf->click();
        QVERIFY(!fenster_->isVisible());
        sitzung_->unbehandelten_fehler_melden();
        s.fehlercode_anzeige->clear();
        fenster_->show();
        QCOMPARE(s.fehlercode_anzeige->text(), QStringLiteral("200"));
    }

    // While the program's windows exist, every error that no code handles sets the session's code
    // to 200 and the equation overview shows "200", without a message; the event stops where the
    // error happened.
    void fehler_abfangen() {
        auto programm = std::make_unique<tprogrammfenster>(tdatenorte{MOLVENA_DATEN, MOLVENA_DATEN});
        tgleichungsuebersicht_fenster& uebersicht = programm->gleichungsuebersicht();
        programm->sitzung.auswertung_beginnen();
        programm->sitzung.auswertung_setzen(gleichung_auswerten(tabelle_, "H2 + O2 → H2O"));
        QCOMPARE(tsteuerelemente(uebersicht).fehlercode_anzeige->text(), QStringLiteral("10"));
        QVERIFY(fehlerbehandlung_installiert());
        bool weiter = false;
        ereignis([&] {
            geteilt(1.0, 0.0);
            weiter = true;
        });
        QVERIFY(!weiter);
        QCOMPARE(programm->sitzung.fehlercode(), 200);
        QCOMPARE(tsteuerelemente(uebersicht).fehlercode_anzeige->text(), QStringLiteral("200"));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());

        // Without the program's windows the error is shown again.
        programm.reset();
        ereignis([] { throw tdateifehler("Datei nicht gefunden"); });
        QCOMPARE(dienste_->meldungen.texte(), QStringList{QStringLiteral("Datei nicht gefunden")});
    }

    // Moving through a long element list with the keys keeps Matrix 1 on the same top row.
    void elementgitter_ausgerichtet() {
        tgleichungsauswertung a;
        a.stand = tauswertungsstand::vollstaendig;
        a.matrix1 = tganzzahlmatrix(0, 3);
        for (int i = 0; i < 20; ++i) {
            a.gleichungselemente.push_back("E" + std::to_string(i));
            a.summen1.push_back(0);
            const auto zeile = a.matrix1.zeile_anfuegen();
            zeile[0] = i;
            zeile[2] = -i;
        }
        a.verbindungen.resize(3);
        sitzung_->auswertung_setzen(a);
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        const tsteuerelemente s(*fenster_);
        auto* elemente = s.summen1_tabelle;
        auto* matrix = s.matrix1_tabelle;
        QCOMPARE(elemente->rowCount(), 20);
        QCOMPARE(matrix->rowCount(), 20);
        elemente->setFocus();
        elemente->setCurrentCell(0, 0);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(elemente, Qt::Key_Down);
        QVERIFY(elemente->verticalScrollBar()->value() > 0);
        QCOMPARE(matrix->verticalScrollBar()->value(), elemente->verticalScrollBar()->value());

        // Matrix 1 scrolled by its own bar takes the element grid along.
        matrix->verticalScrollBar()->setValue(0);
        QCOMPARE(elemente->verticalScrollBar()->value(), 0);
        QTest::keyClick(elemente, Qt::Key_Right);
        QCOMPARE(matrix->verticalScrollBar()->value(), elemente->verticalScrollBar()->value());
        QVERIFY(matrix->rowAt(0) == elemente->rowAt(0));
    }

    // Twelve elements, long compound names, four-digit sums and coefficients: no cell, label or
    // legend line is cut, the compound columns stay one above the other, and each element grid
    // shows the rows of its matrix at every scroll position, down to the last (only the matrix
    // used to have a horizontal scroll bar, so it showed one row less).
    void viele_elemente_data() {
        QTest::addColumn<QString>("gleichung");
        QTest::addColumn<QString>("langer_text"); // a cell text that must show whole
        QTest::newRow("nicht lösbar")
            << QStringLiteral("C2000H4002 + CuSO4*5H2O + K4[Fe(CN)6] + Fe2(SO4)3 + NaCl → MgBr2 + H2O")
            << QStringLiteral(" 2006");
        QTest::newRow("lösbar") << QStringLiteral(
                                       "C2000H2Cu2Zn2Na2K2Mg2Ca2Cl2Br2I2F2 → C + H2 + Cu + Zn + Na + "
                                       "K + Mg + Ca + Cl2 + Br2 + I2 + F2")
                                << QStringLiteral(" 1999");
    }
    void viele_elemente() {
        QFETCH(QString, gleichung);
        QFETCH(QString, langer_text);
        auswerten(gleichung.toStdString().c_str());
        auto* f = fenster_.get();
        const tsteuerelemente s(*f);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(s.summen1_tabelle->rowCount(), 12);
        QVERIFY(spalte(s.summen1_tabelle, 1).contains(langer_text));
        const QStringList fehler = test::unlesbar(f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        for (int c = 0; c < s.verbindungen_tabelle->columnCount(); ++c)
            for (const QTableWidget* g :
                 {s.matrix1_tabelle, s.matrix3_tabelle, s.eingabe_koeffizienten_tabelle,
                  s.berechnete_koeffizienten_tabelle})
                QCOMPARE(g->columnWidth(c), s.verbindungen_tabelle->columnWidth(c));

        for (const auto& [elemente, matrix] : {std::pair{s.summen1_tabelle, s.matrix1_tabelle},
                                               std::pair{s.summen3_tabelle, s.matrix3_tabelle}}) {
            QCOMPARE(elemente->rowCount(), 12);
            QCOMPARE(matrix->rowCount(), 12);
            QVERIFY(matrix->horizontalScrollBar()->isVisible());
            QCOMPARE(elemente->viewport()->height(), matrix->viewport()->height());
            for (QTableWidget* gerollt : {matrix, elemente}) {
                QScrollBar* leiste = gerollt->verticalScrollBar();
                QVERIFY(leiste->maximum() > 0);
                for (int v = leiste->minimum(); v <= leiste->maximum(); ++v) {
                    leiste->setValue(v);
                    const int unten = matrix->viewport()->height() - 1;
                    QCOMPARE(elemente->rowAt(0), matrix->rowAt(0));
                    QCOMPARE(elemente->rowAt(unten), matrix->rowAt(unten));
                }
                QCOMPARE(elemente->rowAt(elemente->viewport()->height() - 1), 11);
            }
        }
    }

    // Ten compounds: the grids of the compounds' columns (names, Matrix 1, Matrix 3, both
    // coefficient rows) scroll together, whichever of them is scrolled, and show the same columns
    // at the same places at every position, down to the last column.
    void spalten_laufen_mit() {
        auswerten("K3Na[Fe(CN)6] + KMnO4 + H2SO4 = KHSO4 + NaHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O");
        auto* f = fenster_.get();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const tsteuerelemente s(*f);
        const QList<QTableWidget*> gitter{s.verbindungen_tabelle, s.matrix1_tabelle, s.matrix3_tabelle,
                                          s.eingabe_koeffizienten_tabelle,
                                          s.berechnete_koeffizienten_tabelle};
        for (const QTableWidget* g : gitter) {
            QCOMPARE(g->columnCount(), 10);
            QCOMPARE(g->viewport()->width(), s.matrix1_tabelle->viewport()->width());
        }
        QCOMPARE(s.verbindungen_tabelle->item(0, 9)->text(), QStringLiteral("H2O"));
        for (QTableWidget* gerollt : gitter) {
            QScrollBar* leiste = gerollt->horizontalScrollBar();
            QVERIFY(leiste->maximum() > 0);
            for (const int wert :
                 {leiste->maximum(), leiste->minimum(), leiste->maximum() / 2, leiste->maximum()}) {
                leiste->setValue(wert);
                for (const QTableWidget* g : gitter) {
                    QCOMPARE(g->horizontalScrollBar()->value(), wert);
                    for (int c = 0; c < 10; ++c)
                        QCOMPARE(g->columnViewportPosition(c), s.matrix1_tabelle->columnViewportPosition(c));
                }
            }
            // At the end the names stand above the last column of the matrices.
            QCOMPARE(s.verbindungen_tabelle->columnAt(s.verbindungen_tabelle->viewport()->width() - 1), 9);
            QCOMPARE(s.matrix1_tabelle->columnAt(s.matrix1_tabelle->viewport()->width() - 1), 9);
        }

        // A grid whose columns are not laid out yet has no range when Matrix 1 moves; once laid
        // out, it stands at Matrix 1's column too.
        s.matrix1_tabelle->horizontalScrollBar()->setValue(0);
        s.verbindungen_tabelle->horizontalScrollBar()->setRange(0, 0);
        QScrollBar* matrixleiste = s.matrix1_tabelle->horizontalScrollBar();
        matrixleiste->setValue(matrixleiste->maximum());
        QCOMPARE(s.verbindungen_tabelle->horizontalScrollBar()->value(), 0);
        s.verbindungen_tabelle->doItemsLayout();
        for (const QTableWidget* g : gitter)
            QCOMPARE(g->horizontalScrollBar()->value(), matrixleiste->maximum());
    }

    // The narrow element grids carry no scroll bars: the sums column has the grid's whole width
    // beyond the symbols and shows every sum whole; the grid ends where its matrix's rows end.
    void elementgitter_ohne_leisten() {
        auswerten("K3Na[Fe(CN)6] + KMnO4 + H2SO4 = KHSO4 + NaHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O");
        auto* f = fenster_.get();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const tsteuerelemente s(*f);
        for (const auto& [elemente, matrix] : {std::pair{s.summen1_tabelle, s.matrix1_tabelle},
                                               std::pair{s.summen3_tabelle, s.matrix3_tabelle}}) {
            QVERIFY(!elemente->horizontalScrollBar()->isVisible());
            QVERIFY(!elemente->verticalScrollBar()->isVisible());
            QCOMPARE(elemente->columnViewportPosition(1) + elemente->columnWidth(1),
                     elemente->viewport()->width());
            QVERIFY(elemente->columnWidth(1) >=
                    static_cast<const QAbstractItemView*>(elemente)->sizeHintForColumn(1));
            QVERIFY(matrix->verticalScrollBar()->isVisible());
            QCOMPARE(elemente->viewport()->height(), matrix->viewport()->height());
            QCOMPARE(elemente->y(), matrix->y());
        }
    }

    // Return on the focused "&Schließen" closes the window.
    void eingabetaste_schliesst() {
        const tsteuerelemente s(*fenster_);
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
        QCOMPARE(fenster_->focusWidget(), s.schliessen_knopf);
        QTest::keyClick(s.schliessen_knopf, Qt::Key_Return);
        QVERIFY(!fenster_->isVisible());
    }

    void hilfe_und_schliessen() {
        const tsteuerelemente s(*fenster_);
        fenster_->show();
        s.hilfe_knopf->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("chemische Gleichung")});
        QVERIFY(fenster_->isVisible());
        s.schliessen_knopf->click();
        QVERIFY(!fenster_->isVisible());
    }
};

QTEST_MAIN(test_gleichungsuebersicht)
#include "test_gleichungsuebersicht.moc"
