// The equation overview: its designed controls, the display of an evaluation, the reset by a
// refused equation, the program-wide error handler, the aligned element grid and a window that
// reads whole with long names, large sums and many elements.
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <string>
#include <utility>

#include "kern/elemente.h"
#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "lesbarkeit.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/ereignis.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

// Collects the texts of row r across every column; a cell without an item counts as an empty
// string, so a grid that was reset or only partly filled still compares as a plain list.
QStringList zeile(const QTableWidget* g, int r) {
    QStringList texte;
    for (int c = 0; c < g->columnCount(); ++c)
        texte << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return texte;
}

// Same as zeile, but down column c over every row, with empty strings where no item exists.
QStringList spalte(const QTableWidget* g, int c) {
    QStringList texte;
    for (int r = 0; r < g->rowCount(); ++r)
        texte << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return texte;
}

} // namespace

// Each test gets a fresh overview window and fresh test services from init, while the element
// table is loaded once for the whole run in initTestCase.
class test_uebersicht : public QObject {
    Q_OBJECT

    telementtabelle tabelle_;
    // Created before the window and destroyed after it; the tests read the recorded help keywords
    // and shown messages from it.
    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<TUebersicht> fenster_;
    // Plays the main window's error code: the window receives its address, so a code the window
    // writes shows up here, and a test can set 200 here to see the window report it.
    std::int32_t hauptcode_ = 0;

    // Evaluates the equation with the loaded element table, copies the resulting code into
    // hauptcode_ as the main window would, and only then hands the evaluation to the window to
    // display.
    void auswerten(const char* gleichung) {
        const tgleichungsauswertung a = gleichung_auswerten(tabelle_, gleichung);
        hauptcode_ = a.fehlercode;
        fenster_->auswertung_anzeigen(a);
    }

private slots:
    // Runs once: the program setup must succeed, and its error text is shown if it does not; then
    // the element data file from the data directory fills tabelle_ for every test.
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        elementtabelle_laden(std::string(MOLVENA_DATEN) + "/elemente.dat", tabelle_);
    }

    // hauptcode_ is zeroed and the window is given its address right after creation, so no test
    // starts with a code left over from a previous one.
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        hauptcode_ = 0;
        fenster_ = std::make_unique<TUebersicht>();
        fenster_->hauptfehlercode_setzen(&hauptcode_);
    }
    // Tears down in reverse order of init: the window first, then the services it may still reach
    // while closing.
    void cleanup() {
        fenster_.reset();
        dienste_.reset();
    }

    // Checks the designed window: name, title, fixed size, modality, initial code 0 and help
    // keyword, then the placement and texts of its controls.
    void entwurf() {
        QCOMPARE(fenster_->objectName(), QStringLiteral("Uebersicht"));
        QCOMPARE(fenster_->windowTitle(),
                 QStringLiteral("Molvena - Uebersicht der Koeffizientenberechnung und - Überprüfung"));
        QCOMPARE(fenster_->size(), QSize(1084, 800));
        QVERIFY(fenster_->isModal());
        QCOMPARE(fenster_->fehlercode, 0);
        QCOMPARE(hilfestichwort(fenster_.get()), QStringLiteral("chemische Gleichung"));

        // Each control is looked up by object name, so a missing or renamed control fails with its
        // name instead of crashing on a null pointer.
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
        const QRect inhalt = fenster_->inhalt->rect();
        for (const QWidget* w : fenster_->inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(inhalt.contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(inhalt.height() > 781);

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
            // A label narrower than its size hint would cut its text off.
            QVERIFY2(l->width() >= l->sizeHint().width(), t.name); // nothing cut off
        }
        QCOMPARE(fenster_->BitBtn1->text(), QStringLiteral("&Schließen"));
        QVERIFY(fenster_->Memo2->isReadOnly());
        // isVisibleTo checks visibility relative to the window, so these hidden controls can be
        // checked before the window is shown; StringGrid2 is still filled by an evaluation.
        QVERIFY(!fenster_->StringGrid2->isVisibleTo(fenster_.get()));
        QVERIFY(!fenster_->ListBox1->isVisibleTo(fenster_.get()));
        QVERIFY(fenster_->StringGrid6->showGrid());
        QVERIFY(!fenster_->StringGrid1->showGrid());

        // The legend splits on newlines into eight lines; the last, "Null. ", continues the line
        // before it.
        QCOMPARE(fenster_->Memo3->toPlainText().split(QLatin1Char('\n')),
                 QStringList({QStringLiteral(" Fehlercodes:"), QString(),
                              QStringLiteral("       0  = keine Fehler gefunden"),
                              QStringLiteral("      10  = abweichende oder fehlende Koeffizienten"),
                              QStringLiteral("    100  = unterschiedliche Koeffizientenanzahl"),
                              QStringLiteral("    200  = Fehler bei der Berechnung nach Gauß-Jordan"),
                              QStringLiteral(">1000 = Eine der Summen ist nach der Berechnung ungleich "),
                              QStringLiteral("Null. ")}));
        // The legend is readable whole; where the face needs more room it grows to the left,
        // beside the coefficient grid.
        const QPlainTextEdit* legende = fenster_->Memo3;
        // The right edge stays fixed: QRect::right() is x + width - 1, so 689 + 366 - 1. The left
        // edge may move left of 689, but never over the coefficient grid StringGrid4.
        QCOMPARE(legende->y(), 672);
        QCOMPARE(legende->geometry().right(), 689 + 366 - 1);
        QVERIFY(legende->x() <= 689);
        QVERIFY(legende->x() > fenster_->StringGrid4->geometry().right());
        QVERIFY(legende->height() >= 109);
        QVERIFY(legende->height() >= 8 * legende->fontMetrics().lineSpacing());
        // Every legend line must be narrower than the memo minus a small margin, in the memo's own
        // font.
        for (const QString& z : legende->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(legende->fontMetrics().horizontalAdvance(z) < legende->width() - 4, qPrintable(z));
    }

    // CH4 + O2 -> CO2 + H2O: code 10, one pass with multiplier 2.
    void auswertung_anzeigen() {
        // Worked figures: Matrix 1 rows are C {1,0,-1,0}, H {4,0,0,-2}, O {0,2,-2,-1}, so the
        // unweighted sums are C 1-1=0, H 4-2=2, O 2-2-1=-1.
        auswerten("CH4 + O2 → CO2 + H2O");
        auto* f = fenster_.get();
        const QStringList namen{"CH4", "O2", "CO2", "H2O"};
        QCOMPARE(zeile(f->StringGrid6, 0), namen);
        QCOMPARE(zeile(f->StringGrid2, 0), namen);
        // The sign row marks the left-hand compounds with "+" and the right-hand ones with "-".
        QCOMPARE(zeile(f->StringGrid2, 1), QStringList({"+", "+", "-", "-"}));
        QCOMPARE(spalte(f->StringGrid3, 0), QStringList({"C", "H", "O"}));
        QCOMPARE(spalte(f->StringGrid3, 1), QStringList({"    0", "    2", "   -1"}));
        QCOMPARE(f->StringGrid1->rowCount(), 3);
        QCOMPARE(zeile(f->StringGrid1, 0), QStringList({"1", "0", "-1", "0"}));
        QCOMPARE(zeile(f->StringGrid1, 1), QStringList({"4", "0", "0", "-2"}));
        QCOMPARE(zeile(f->StringGrid1, 2), QStringList({"0", "2", "-2", "-1"}));
        QCOMPARE(spalte(f->StringGrid5, 3), QStringList({"    0", "    2", "    1"}));
        // The input equation carries no coefficients, so all are 1; the calculated ones are
        // 1,2,1,2, and the mismatch gives code 10.
        QCOMPARE(zeile(f->StringGrid9, 0), QStringList({"1", "1", "1", "1"}));
        QCOMPARE(zeile(f->StringGrid4, 0), QStringList({"1", "2", "1", "2"}));
        // Matrix 3 with coefficients, H row: 4*1, 0, 0, -2*2 = -4, so every weighted sum in
        // StringGrid7 is 0.
        QCOMPARE(zeile(f->StringGrid8, 1), QStringList({"4", "0", "0", "-4"}));
        QCOMPARE(spalte(f->StringGrid7, 0), QStringList({"C", "H", "O"}));
        QCOMPARE(spalte(f->StringGrid7, 1), QStringList({"    0", "    0", "    0"}));
        QCOMPARE(f->Memo1->toPlainText(), QStringLiteral("CH4 + O2 → CO2 + H2O"));
        QCOMPARE(f->Memo2->toPlainText(), QStringLiteral("CH4 + 2*O2 → CO2 + 2*H2O"));
        QCOMPARE(f->berechnete_koeffizienten(), (std::vector<std::string>{"1", "2", "1", "2"}));
        QCOMPARE(f->fehlercode, 10);
        QCOMPARE(f->Panel1->text(), QStringLiteral("10"));
    }

    // A refused equation resets the grids and fills the input memo; the corrected equation and the
    // hidden coefficient list of the evaluation before stay. Showing then gives the code 0.
    void abgelehnte_gleichung() {
        // A valid evaluation comes first, so the test can tell what the refused one resets and
        // what it leaves.
        auswerten("H2 + O2 → H2O");
        auswerten("O3 → O2");
        auto* f = fenster_.get();
        for (QTableWidget* g : {f->StringGrid6, f->StringGrid1, f->StringGrid5, f->StringGrid8,
                                f->StringGrid9, f->StringGrid4}) {
            QCOMPARE(g->rowCount(), 1);
            QCOMPARE(g->columnCount(), 1);
            QVERIFY(!g->item(0, 0) || g->item(0, 0)->text().isEmpty());
        }
        // The sign grid keeps its two rows, and both element grids keep two columns with a single
        // row; all other grids shrink to one empty cell.
        QCOMPARE(f->StringGrid2->rowCount(), 2);
        QCOMPARE(f->StringGrid3->columnCount(), 2);
        QCOMPARE(f->StringGrid7->columnCount(), 2);
        QCOMPARE(f->StringGrid3->rowCount(), 1);
        QCOMPARE(f->Memo1->toPlainText(), QStringLiteral("O3 → O2"));
        QCOMPARE(f->Memo2->toPlainText(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(f->berechnete_koeffizienten(), (std::vector<std::string>{"2", "1", "2"}));
        // Showing writes the code into Panel1 and puts the focus on the close button.
        f->show();
        QCOMPARE(f->Panel1->text(), QStringLiteral("0"));
        QCOMPARE(f->focusWidget(), f->BitBtn1);
    }

    // The code on showing: the overview's own code, or 200 when the main window's is 200.
    void code_beim_zeigen() {
        auswerten("H2O + H2 → O2"); // a compound on the wrong side: the H row sums to 8
        QCOMPARE(fenster_->fehlercode, 1000);
        // Panel1 is cleared first, so the text checked below must come from showing the window.
        fenster_->Panel1->clear();
        fenster_->show();
        QCOMPARE(fenster_->Panel1->text(), QStringLiteral("1000"));
        fenster_->BitBtn1->click();
        QVERIFY(!fenster_->isVisible());
        // A main-window code of 200 takes precedence over the overview's own 1000 on the next
        // showing.
        hauptcode_ = 200;
        fenster_->show();
        QCOMPARE(fenster_->Panel1->text(), QStringLiteral("200"));
    }

    // Creating the window installs the handler: an error in any event sets both codes to 200 and
    // shows "200", without a message; the event stops where the error happened.
    void fehler_abfangen() {
        // An evaluation first, so the handler replaces a real code with 200.
        auswerten("H2 + O2 → H2O");
        QVERIFY(fehlerbehandlung_installiert());
        bool weiter = false;
        // The division by zero inside the event raises the error; weiter stays false because the
        // rest of the event never runs.
        ereignis([&] {
            geteilt(1.0, 0.0);
            weiter = true;
        });
        QVERIFY(!weiter);
        QCOMPARE(fenster_->fehlercode, 200);
        QCOMPARE(hauptcode_, 200);
        QCOMPARE(fenster_->Panel1->text(), QStringLiteral("200"));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());

        // Without the window the error is shown again.
        fenster_.reset();
        // With the window gone, a file error in an event reaches the message service with its
        // text.
        ereignis([] { throw dateifehler("Datei nicht gefunden"); });
        QCOMPARE(dienste_->meldungen.texte(), QStringList{QStringLiteral("Datei nicht gefunden")});
    }

    // Moving through a long element list with the keys keeps Matrix 1 on the same top row.
    void elementgitter_ausgerichtet() {
        // A hand-built complete evaluation: 20 elements with zero sums and three compounds, so
        // each Matrix 1 row has three cells.
        tgleichungsauswertung a;
        a.stand = tauswertungsstand::vollstaendig;
        for (int i = 0; i < 20; ++i) {
            a.gleichungselemente.push_back("E" + std::to_string(i));
            a.summen1.push_back("    0");
            a.matrix1.push_back({std::to_string(i), "0", "-" + std::to_string(i)});
        }
        a.verbindungen.resize(3);
        fenster_->auswertung_anzeigen(a);
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        auto* elemente = fenster_->StringGrid3;
        auto* matrix = fenster_->StringGrid1;
        QCOMPARE(elemente->rowCount(), 20);
        QCOMPARE(matrix->rowCount(), 20);
        elemente->setFocus();
        elemente->setCurrentCell(0, 0);
        // Fifteen steps down move past the visible rows, forcing the element grid to scroll.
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
        // Both equations give twelve elements; the long text is a four-digit sum that must show
        // whole in the element grid.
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
        // The temporary std::string lives until the end of this statement, so the C string stays
        // valid for the call.
        auswerten(gleichung.toStdString().c_str());
        auto* f = fenster_.get();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->StringGrid3->rowCount(), 12);
        QVERIFY(spalte(f->StringGrid3, 1).contains(langer_text));
        const QStringList fehler = test::unlesbar(f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        // Every compound column of the four lower grids must be exactly as wide as its column in
        // the name grid StringGrid6, so the compounds line up.
        for (int c = 0; c < f->StringGrid6->columnCount(); ++c)
            for (const QTableWidget* g : {f->StringGrid1, f->StringGrid8, f->StringGrid9, f->StringGrid4})
                QCOMPARE(g->columnWidth(c), f->StringGrid6->columnWidth(c));

        for (const auto& [elemente, matrix] :
             {std::pair{f->StringGrid3, f->StringGrid1}, std::pair{f->StringGrid7, f->StringGrid8}}) {
            QCOMPARE(elemente->rowCount(), 12);
            QCOMPARE(matrix->rowCount(), 12);
            // The matrix has a horizontal scroll bar, yet its viewport must be as tall as the
            // element grid's, or the element grid would show one row more.
            QVERIFY(matrix->horizontalScrollBar()->isVisible());
            QCOMPARE(elemente->viewport()->height(), matrix->viewport()->height());
            for (QTableWidget* gerollt : {matrix, elemente}) {
                QScrollBar* leiste = gerollt->verticalScrollBar();
                QVERIFY(leiste->maximum() > 0);
                // At every position of either bar, the top and bottom pixel rows of both viewports
                // must show the same rows.
                for (int v = leiste->minimum(); v <= leiste->maximum(); ++v) {
                    leiste->setValue(v);
                    const int unten = matrix->viewport()->height() - 1;
                    QCOMPARE(elemente->rowAt(0), matrix->rowAt(0));
                    QCOMPARE(elemente->rowAt(unten), matrix->rowAt(unten));
                }
                // After scrolling to the end, the last element row (index 11) is visible at the
                // bottom.
                QCOMPARE(elemente->rowAt(elemente->viewport()->height() - 1), 11);
            }
        }
    }

    // Return on the focused "&Schließen" closes the window.
    void eingabetaste_schliesst() {
        // The window must be active before the key is sent, and showing puts the focus on the
        // close button, so Return acts on it.
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
        QCOMPARE(fenster_->focusWidget(), fenster_->BitBtn1);
        QTest::keyClick(fenster_->BitBtn1, Qt::Key_Return);
        QVERIFY(!fenster_->isVisible());
    }

    // Help reports the window's keyword and leaves the window open; only "&Schließen" hides it.
    void hilfe_und_schliessen() {
        fenster_->show();
        fenster_->BitBtn2->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("chemische Gleichung")});
        QVERIFY(fenster_->isVisible());
        fenster_->BitBtn1->click();
        QVERIFY(!fenster_->isVisible());
    }
};

// Creates the application and runs every private slot of the class as a test, with init and
// cleanup around each.
QTEST_MAIN(test_uebersicht)
#include "test_uebersicht.moc"
