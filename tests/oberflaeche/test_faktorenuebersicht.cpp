// The factor overview: its designed controls, the tables of an evaluated equation, a compound of
// molar mass 0, a refused equation, the arrangement of small and large tables, the copy of
// everything with both copy separators, the colours and the opening from the main window.
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "kern/einstellungen.h"
#include "oberflaeche/faktorenuebersicht.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/testdoppel.h"

using namespace molvena;

// The window under test is built over the main window's factor data and registered as its only
// result window; it is shown only in the tests that measure or open it.
class test_faktorenuebersicht : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> h_;
    std::unique_ptr<TFaktorenuebersicht> f_;

    void gleichung(const QString& text) {
        // Switches to the equation mode only when needed, types the text and computes; the result
        // reaches the overview through the main window's factor data.
        if (h_->modus() != 2) h_->RadioGroup1->index_setzen(2);
        text_setzen(h_->Edit1, text);
        h_->BitBtn1->click();
    }

    // n compounds V1 ... Vn of molar mass 10 * i and coefficient 1, straight into the tables.
    void viele_verbindungen(int n) {
        std::vector<std::string> formeln, massen, koeffizienten;
        for (int i = 1; i <= n; ++i) {
            formeln.push_back("V" + std::to_string(i));
            massen.push_back(std::to_string(10 * i) + ".0000");
            koeffizienten.push_back("1");
        }
        // For n = 30: formulas V1 to V30, masses "10.0000" to "300.0000" with a point, each
        // coefficient "1", caption "viele".
        h_->faktorenuebersicht.faktorenuebersicht_fuellen(formeln, massen, koeffizienten, "viele", 0);
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        kopie_trenner_auswahl() = 0;
        dienste_ = std::make_unique<ttestdienste>();
        h_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        f_ = std::make_unique<TFaktorenuebersicht>(h_->faktorenuebersicht);
        h_->ergebnisfenster_setzen(nullptr, f_.get(), nullptr);
    }
    // The window is released before the main window whose factor data it was built from.
    void cleanup() {
        f_.reset();
        h_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(f_->objectName(), QStringLiteral("Faktorenuebersicht"));
        QCOMPARE(f_->windowTitle(), QStringLiteral("Übersicht - stöchiometrische Faktoren"));
        QCOMPARE(f_->size(), QSize(1071, 682));
        QVERIFY(f_->isModal());
        QCOMPARE(hilfestichwort(f_.get()), QStringLiteral("Übersicht Stöchiometrische Faktoren"));
        QCOMPARE(f_->font().pixelSize(), 14);
        // Heights are read only after showing, when the layout has been applied.
        f_->show();
        QCOMPARE(f_->ToolBar1->height(), 35);
        QCOMPARE(f_->Panel1->height(), 324);
        QCOMPARE(f_->Panel3->height(), 44);
        QCOMPARE(f_->Panel3->text(), QStringLiteral("Molvena 1.1"));
        QCOMPARE(f_->Panel4->height(), 44);
        QVERIFY(f_->Panel4->font().bold());
        QCOMPARE(f_->Panel4->font().pixelSize(), 15);
        QCOMPARE(f_->Label1->text(), QStringLiteral("Übersicht über die Verbindungen"));
        QCOMPARE(f_->Label2->text(), QStringLiteral("Übersicht der Faktoren"));
        QCOMPARE(f_->StringGrid1->zeilentexte(), (QList<QStringList>{{"Verbindung", "Molmasse", "Anzahl"}}));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(f_->StringGrid1->spaltenbreite(c), (QList<int>{207, 142, 104}[c]));
        QCOMPARE(f_->StringGrid2->standardspaltenbreite(), 150);

        const QList<QToolButton*> knoepfe{f_->ToolButton1, f_->ToolButton2, f_->ToolButton3, f_->ToolButton4,
                                          f_->ToolButton5};
        const QStringList hinweise{"Fenster schließen", "Drucken", "Druckereinstellungen",
                                   "alles in die Zwischenablage kopieren", "Hilfe"};
        for (int i = 0; i < knoepfe.size(); ++i) {
            QCOMPARE(knoepfe[i]->toolTip(), hinweise[i]);
            QCOMPARE(knoepfe[i]->width(), 39);
            QVERIFY(!knoepfe[i]->icon().isNull());
        }
        // The help button passes the window's keyword to the help double; the first button closes
        // the window.
        f_->ToolButton5->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{"Übersicht Stöchiometrische Faktoren"});
        f_->ToolButton1->click();
        QVERIFY(!f_->isVisible());
    }

    // 2*H2 + O2 -> 2*H2O: H2 to H2O is (2 * 18.015) / (2 * 2.016), O2 to H2O (2 * 18.015) / 31.998,
    // the diagonal 1. The window follows every filling, with the display separator of the time.
    void faktoren_einer_gleichung() {
        // The queued "ja" accepts the correction, so the caption shows the balanced equation.
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(f_->ueberschrift(), QStringLiteral("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        // The compound table keeps a point and four decimals even with the comma display separator
        // that the factor table uses below.
        QCOMPARE(f_->verbindungszeilen(), (QList<QStringList>{{"Verbindung", "Molmasse", "Anzahl"},
                                                              {"H2", "    2.0160", "         2"},
                                                              {"O2", "   31.9980", "         1"},
                                                              {"H2O", "   18.0150", "         2"}}));
        // Rows are the found, columns the sought compound: row O2 to H2 is (2 * 2.016) / 31.998 =
        // 0.1260, row H2O to O2 is 31.998 / (2 * 18.015) = 0.8881.
        QCOMPARE(f_->faktorzeilen(), (QList<QStringList>{{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"},
                                                         {"H2", "    1,0000", "    7,9360", "    8,9360"},
                                                         {"O2", "    0,1260", "    1,0000", "    1,1260"},
                                                         {"H2O", "    0,1119", "    0,8881", "    1,0000"}}));

        einstellungen().trenner_anzeige = 1;
        // A new calculation refills the window, picking up the point separator now set.
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QCOMPARE(f_->faktorzeilen()[1], (QStringList{"H2", "    1.0000", "    7.9360", "    8.9360"}));
    }

    // A sought compound of molar mass 0 has the factor 0 in every row; a found one of molar
    // mass 0 gives no factor towards a compound with a mass.
    void molmasse_null() {
        h_->faktorenuebersicht.faktorenuebersicht_fuellen({"A", "B", "C"}, {"2.0000", "0.0000", "4.0000"},
                                                          {"1", "2", "1"}, "A + 2 B → C", 0);
        // A to C is (1 * 4) / (1 * 2) = 2 and C to A is 2 / 4 = 0.5; even B to B gives 0,0000, not
        // 1.
        QCOMPARE(f_->faktorzeilen(), (QList<QStringList>{{"gefunden ↓ gesucht → ", "A", "B", "C"},
                                                         {"A", "    1,0000", "    0,0000", "    2,0000"},
                                                         {"B", "", "    0,0000", ""},
                                                         {"C", "    0,5000", "    0,0000", "    1,0000"}}));
    }

    // A refused equation leaves both tables and the caption of the evaluation before.
    void abgelehnte_gleichung() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        const QString vorher_ueberschrift = f_->ueberschrift();
        const auto vorher_verbindungen = f_->verbindungszeilen();
        const auto vorher_faktoren = f_->faktorzeilen();
        gleichung(QStringLiteral("CH4 + O2 -> CO2 + H2O"));
        // A message must have been shown, so the equation was really refused before the tables are
        // compared.
        QVERIFY(!dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(f_->ueberschrift(), vorher_ueberschrift);
        QCOMPARE(f_->verbindungszeilen(), vorher_verbindungen);
        QCOMPARE(f_->faktorzeilen(), vorher_faktoren);
    }

    // Small tables are as large as their cells and centred; large ones stay inside their panels
    // and scroll, so that the last cell can be reached.
    void tabellen_anordnen() {
        // Shown so the tables get their real geometry.
        f_->show();
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        // Four rows of 24 plus 20 give 116 high; centred at x = (1071 - 519) / 2 = 276.
        QCOMPARE(f_->StringGrid1->geometry(), QRect((1071 - 519) / 2, 67, 519, 24 * 4 + 20));
        // Four columns of 150 plus 20 give 620 wide, at x = 225.
        QCOMPARE(f_->StringGrid2->geometry(), QRect((1071 - 620) / 2, 23, 150 * 4 + 20, 24 * 4 + 20));
        // A table that fits has no horizontal scroll range.
        QCOMPARE(f_->StringGrid2->horizontalScrollBar()->maximum(), 0);

        f_->resize(900, 682);
        // Resizing re-centres both tables: x 190 and 140.
        QCOMPARE(f_->StringGrid1->x(), (900 - 519) / 2);
        QCOMPARE(f_->StringGrid2->x(), (900 - 620) / 2);

        f_->resize(1071, 682);
        viele_verbindungen(30);
        // 30 compounds plus the header make 31 rows here and 31 columns in the factor table.
        QCOMPARE(f_->StringGrid1->zeilen(), 31);
        QCOMPARE(f_->StringGrid2->spalten(), 31);
        for (const QWidget* g :
             {static_cast<QWidget*>(f_->StringGrid1), static_cast<QWidget*>(f_->StringGrid2)}) {
            const QWidget* panel = g->parentWidget();
            // Each large table must lie fully inside its parent panel rather than spill over it.
            QVERIFY2(panel->rect().contains(g->geometry()), qPrintable(g->objectName()));
        }
        // A table too wide to centre is placed at the panel's left edge.
        QCOMPARE(f_->StringGrid2->x(), 1);
        QVERIFY(f_->StringGrid1->verticalScrollBar()->maximum() > 0);
        QVERIFY(f_->StringGrid2->verticalScrollBar()->maximum() > 0);
        QVERIFY(f_->StringGrid2->horizontalScrollBar()->maximum() > 0);
        QTableWidgetItem* letzte = f_->StringGrid2->zelle(30, 30);
        // Cell (30, 30) is on the diagonal, V30 to V30, hence 1,0000.
        QCOMPARE(letzte->text(), QStringLiteral("    1,0000"));
        f_->StringGrid2->scrollToItem(letzte);
        // After scrolling, the last cell must lie wholly in the viewport.
        QVERIFY(f_->StringGrid2->viewport()->rect().contains(f_->StringGrid2->visualItemRect(letzte)));
    }

    // Copy all: the caption, both titles and every row as tab-separated cells, CR LF between the
    // lines; each cell follows the copy choice of the options window.
    void alles_kopieren_data() {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("erwartet");
        const QString kopf = QStringLiteral("Reaktionsgleichung: 2*H2 + O2 → 2*H2O\r\n\r\n"
                                            "Übersicht über die Verbindungen\r\n\r\n"
                                            "Verbindung\tMolmasse\tAnzahl\r\n");
        // The rows differ only in the separator: comma for choice 0, point for choice 1.
        QTest::newRow("als Komma") << 0
                                   << kopf + "H2\t    2,0160\t         2\r\n"
                                             "O2\t   31,9980\t         1\r\n"
                                             "H2O\t   18,0150\t         2\r\n\r\n"
                                             "Übersicht der Faktoren\r\n\r\n"
                                             "gefunden ↓ gesucht → \tH2\tO2\tH2O\r\n"
                                             "H2\t    1,0000\t    7,9360\t    8,9360\r\n"
                                             "O2\t    0,1260\t    1,0000\t    1,1260\r\n"
                                             "H2O\t    0,1119\t    0,8881\t    1,0000";
        QTest::newRow("als Punkt") << 1
                                   << kopf + "H2\t    2.0160\t         2\r\n"
                                             "O2\t   31.9980\t         1\r\n"
                                             "H2O\t   18.0150\t         2\r\n\r\n"
                                             "Übersicht der Faktoren\r\n\r\n"
                                             "gefunden ↓ gesucht → \tH2\tO2\tH2O\r\n"
                                             "H2\t    1.0000\t    7.9360\t    8.9360\r\n"
                                             "O2\t    0.1260\t    1.0000\t    1.1260\r\n"
                                             "H2O\t    0.1119\t    0.8881\t    1.0000";
    }
    void alles_kopieren() {
        QFETCH(int, auswahl);
        QFETCH(QString, erwartet);
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        // The choice of the options window counts, not the stored setting.
        einstellungen().trenner_kopie = static_cast<std::uint8_t>(1 - auswahl);
        kopie_trenner_auswahl() = static_cast<std::uint8_t>(auswahl);
        f_->ToolButton4->click();
        QCOMPARE(dienste_->zwischenablage.text(), erwartet);
    }

    // Background for the window and the tool bar's gradient, text for the window and the caption;
    // an invalid colour brings back the designed one.
    void farben() {
        // The value is laid out as blue, green, red from the high byte down.
        einstellungen().hintergrundfarbe = 0x00336699; // red 0x99, green 0x66, blue 0x33
        einstellungen().textfarbe = 0x000000FF;        // red
        farben_verteilen(tfarbanlass::start);
        const QColor hintergrund(0x99, 0x66, 0x33);
        QCOMPARE(f_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(f_->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(f_->Panel4->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Yields the last stop of the tool bar's gradient, or an invalid colour when its brush has
        // no gradient, so that any comparison fails.
        const auto verlaufsende = [this] {
            const QBrush b = f_->ToolBar1->palette().brush(QPalette::Window);
            return b.gradient() ? b.gradient()->stops().last().second : QColor();
        };
        QCOMPARE(verlaufsende(), hintergrund);

        einstellungen().textfarbe = 0x0000FF00; // green
        farben_verteilen(tfarbanlass::textfarbe);
        QCOMPARE(f_->Panel4->palette().color(QPalette::WindowText), QColor(Qt::green));
        // A text colour change leaves the window's background as it was.
        QCOMPARE(f_->palette().color(QPalette::Window), hintergrund);

        einstellungen().hintergrundfarbe = 0xFF000005; // a system colour
        farben_verteilen(tfarbanlass::hintergrundfarbe);
        // The tool bar's gradient falls back to its designed colour.
        QCOMPARE(verlaufsende(), TFaktorenuebersicht::werkzeugleistenfarbe);
    }

    // "alle Faktoren" shows the window modally.
    void oeffnen() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        bool gezeigt = false;
        // The zero-delay timer fires once the event loop turns, which happens while the window is
        // open modally; it checks the window and closes it, so the click below returns.
        QTimer::singleShot(0, f_.get(), [this, &gezeigt] {
            gezeigt = f_->isVisible() && QApplication::activeModalWidget() == f_.get();
            f_->ToolButton1->click();
        });
        h_->Button142->click();
        QVERIFY(gezeigt);
        QVERIFY(!f_->isVisible());
    }
};

QTEST_MAIN(test_faktorenuebersicht)
#include "test_faktorenuebersicht.moc"
