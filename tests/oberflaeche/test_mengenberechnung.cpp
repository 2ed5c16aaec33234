// The quantities overview: the opening from the main window's conversion panel, the worked
// figures through the window's own controls (unit selector, amount editing, gas conditions),
// Enter making the given row, a division by zero, the unit switches and paste buttons of the
// conditions, the timer, the copy of everything and the designed controls.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <string>

#include "kern/einstellungen.h"
#include "kern/umrechnung.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/mengenberechnung.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

// Column c of every compound row.
QStringList spalte(const tkopfgitter* g, int c) {
    QStringList texte;
    for (int r = 1; r < g->zeilen(); ++r)
        texte << g->zelltext(r, c);
    return texte;
}

} // namespace

class test_mengenberechnung : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> h_;
    std::unique_ptr<TUebersicht> u_;
    std::unique_ptr<TMengenberechnung> m_;

    // 2 H2 + O2 -> 2 H2O with the molar masses 2.0159, 31.9988 and 18.0153 in the factor
    // overview (factors 7,9366 and 8,9366 from H2), and the main window's conversion panel:
    // found H2 with `menge` in `einheit`, sought O2 in `gesucht`.
    void vorbereiten(const char* menge = "4,0318", int einheit = einheit_g, int gesucht = einheit_g,
                     std::vector<std::string> koeffizienten = {"2", "1", "2"}) {
        h_->faktorenuebersicht.faktorenuebersicht_fuellen({"H2", "O2", "H2O"},
                                                          {"    2.0159", "   31.9988", "   18.0153"},
                                                          koeffizienten, "2*H2 + O2 → 2*H2O", 0);
        h_->Edit1->setText(QStringLiteral("2*H2 + O2 → 2*H2O"));
        for (QComboBox* c : {h_->ComboBox3, h_->ComboBox4}) {
            c->clear();
            c->addItems({"H2", "O2", "H2O"});
        }
        auswahl_setzen(h_->ComboBox3, 0);
        auswahl_setzen(h_->ComboBox4, 1);
        auswahl_setzen(h_->ComboBox5, einheit);
        auswahl_setzen(h_->ComboBox6, gesucht);
        h_->Edit3->setText(QString::fromUtf8(menge));
    }

    // The window opened as "alle Ergebnisse" does, but shown without a modal loop.
    void oeffnen() {
        m_->fuellen();
        m_->G_rechnen();
        m_->show();
        QVERIFY(QTest::qWaitForWindowActive(m_.get()));
    }

    tkopfgitter* gitter() const { return m_->StringGrid1; }

    // The user picks a unit for row r through the in-place selector and leaves it.
    void einheit_waehlen(int r, const QString& einheit) {
        gitter()->setFocus();
        gitter()->setCurrentCell(r - 1, TMengenberechnung::spalte_einheit - 1);
        QVERIFY(m_->ComboBox5->isVisible());
        m_->ComboBox5->hidePopup();
        m_->ComboBox5->setCurrentIndex(m_->ComboBox5->findText(einheit));
        gitter()->setFocus();
        QVERIFY(!m_->ComboBox5->isVisible());
        QCOMPARE(gitter()->zelltext(r, TMengenberechnung::spalte_einheit), einheit);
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
        gitter()->setCurrentCell(r - 1, TMengenberechnung::spalte_menge - 1);
        // The first key opens the editor, which takes the others.
        QTest::keyClicks(gitter(), text.left(1));
        QLineEdit* editor = editorfeld();
        QVERIFY(editor);
        QTest::keyClicks(editor, text.mid(1));
        if (enter) QTest::keyClick(editor, Qt::Key_Return);
    }

    void benutzerdefiniert(const QString& temperatur) {
        m_->RadioGroup2->knopf(1)->click();
        QVERIFY(m_->Edit4->isVisible());
        m_->Edit4->setText(temperatur);
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        kopie_trenner_auswahl() = 0;
        dienste_ = std::make_unique<ttestdienste>();
        h_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        u_ = std::make_unique<TUebersicht>();
        h_->uebersicht_setzen(u_.get());
        m_ = std::make_unique<TMengenberechnung>(*h_);
        h_->ergebnisfenster_setzen(nullptr, nullptr, m_.get());
    }
    void cleanup() {
        m_.reset();
        u_.reset();
        h_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(m_->objectName(), QStringLiteral("Mengenberechnung"));
        QCOMPARE(m_->windowTitle(), QStringLiteral("Molvena -Übersicht - Mengen- und Volumenberechnungen"));
        QVERIFY(m_->isModal());
        QCOMPARE(m_->minimumSize(), m_->maximumSize());
        QCOMPARE(hilfestichwort(m_.get()), QStringLiteral("Übersicht - Massen- und Volumenberechnungen"));
        QCOMPARE(gitter()->zeilentexte()[0],
                 (QStringList{"Verbindung", "molare Masse", "Einheit", "Fakor", "Menge", "Einheit"}));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(gitter()->spaltenbreite(c), (QList<int>{150, 86, 47, 73, 90, 68}[c]));
        QCOMPARE(m_->Label1->text(), QStringLiteral("gewählte Verbindung:"));
        QCOMPARE(m_->Label2->text(), QStringLiteral("Menge:"));
        QCOMPARE(m_->BitBtn1->text(), QStringLiteral("&Neu berechnen"));
        QCOMPARE(m_->RadioGroup2->title(), QStringLiteral("Druck und Temperaturen bei Gasen"));
        QCOMPARE(m_->Edit4->text(), QStringLiteral("273,15"));
        QCOMPARE(m_->Edit5->text(), QStringLiteral("1013,25"));
        QCOMPARE(m_->ComboBox5->count(), 9);
        QCOMPARE(m_->ComboBox5->maxVisibleItems(), 6);
        QCOMPARE(m_->ComboBox8->itemText(6), QStringLiteral("mm Hg"));
        QCOMPARE(m_->Timer1->interval(), 500);
        QCOMPARE(m_->BitBtn13->toolTip(), QStringLiteral("Daten aus der Zwischenablage einfügen"));
        const QList<QToolButton*> knoepfe{m_->ToolButton1, m_->ToolButton2, m_->ToolButton3,
                                          m_->ToolButton4, m_->ToolButton5, m_->ToolButton6};
        const QStringList hinweise{"Fenster schließen", "Drucken", "Druckereinstellungen", "Neu berechnen",
                                   "alles indie Zwischenablage kopieren"};
        for (int i = 0; i < hinweise.size(); ++i)
            QCOMPARE(knoepfe[i]->toolTip(), hinweise[i]);
        m_->ToolButton6->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{"Übersicht - Massen- und Volumenberechnungen"});
    }

    // The hand-over of the main window, in the order of the opening: the gas group by the
    // units, the conditions and the choice of the main window (which clicks the group when it
    // changes), then the condition controls shown with "benutzerdefiniert", also when the
    // window's choice was already that one.
    void uebernahme() {
        vorbereiten("44.8", einheit_liter_gas, 3 /* kg */);
        h_->RadioGroup2->index_setzen(1);
        auswahl_setzen(h_->ComboBox7, 1);
        h_->Edit4->setText(QStringLiteral("25,00"));
        auswahl_setzen(h_->ComboBox8, 4);
        h_->Edit5->setText(QStringLiteral("1,2"));
        m_->fuellen();
        QCOMPARE(m_->Panel1->text(), QStringLiteral("2*H2 + O2 → 2*H2O"));
        QCOMPARE(m_->Panel3->text(), QStringLiteral("H2"));
        QCOMPARE(m_->gefunden, 1);
        QCOMPARE(spalte(gitter(), 0), (QStringList{"H2", "O2", "H2O"}));
        QCOMPARE(spalte(gitter(), 1), (QStringList{"    2.0159", "   31.9988", "   18.0153"}));
        QCOMPARE(spalte(gitter(), 2), (QStringList{"  g/mol", "  g/mol", "  g/mol"}));
        QCOMPARE(spalte(gitter(), 3), (QStringList{"    1,0000", "    7,9366", "    8,9366"}));
        QCOMPARE(spalte(gitter(), 4), (QStringList{"  44,80000", "1", "1"}));
        QCOMPARE(spalte(gitter(), 5), (QStringList{"L Gas", "kg", "g"}));
        QCOMPARE(m_->Edit4->text(), QStringLiteral("25,00"));
        QCOMPARE(m_->ComboBox7->currentText(), QStringLiteral("° C"));
        QCOMPARE(m_->Edit5->text(), QStringLiteral("1,2"));
        QCOMPARE(m_->ComboBox8->currentText(), QStringLiteral("bar"));
        QCOMPARE(m_->t_alt, 1);
        QCOMPARE(m_->d_alt, 4);
        QCOMPARE(m_->RadioGroup2->index(), 1);
        QVERIFY(!m_->RadioGroup2->isHidden());
        const auto bedingungen_gezeigt = [this] {
            for (const QWidget* w :
                 std::initializer_list<const QWidget*>{m_->Label16, m_->Label17, m_->ComboBox7, m_->ComboBox8,
                                                       m_->Edit4, m_->Edit5, m_->BitBtn13, m_->BitBtn14})
                if (w->isHidden()) return false;
            return true;
        };
        QVERIFY(bedingungen_gezeigt());
        // Opened again on the same choice, which clicks nothing.
        m_->fuellen();
        QCOMPARE(m_->RadioGroup2->index(), 1);
        QVERIFY(bedingungen_gezeigt());

        // Back on normal conditions with masses only: the click resets the conditions, the group
        // is hidden. The same compound found and sought keeps the sought unit.
        h_->RadioGroup2->index_setzen(0);
        auswahl_setzen(h_->ComboBox4, 0);
        auswahl_setzen(h_->ComboBox5, 0);
        auswahl_setzen(h_->ComboBox6, 1);
        m_->fuellen();
        QCOMPARE(m_->Edit4->text(), QStringLiteral("273.15"));
        QCOMPARE(m_->ComboBox7->currentText(), QStringLiteral("K"));
        QCOMPARE(m_->t_alt, 0);
        QVERIFY(m_->RadioGroup2->isHidden());
        QVERIFY(m_->Label16->isHidden());
        QCOMPARE(spalte(gitter(), 5), (QStringList{"mg", "g", "g"}));
    }

    // The worked figures, each through the window's controls and "Neu berechnen".
    void figuren_data() {
        QTest::addColumn<QString>("menge");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QString>("o2_einheit");
        QTest::addColumn<QString>("h2o_einheit");
        QTest::addColumn<QString>("temperatur");
        QTest::addColumn<QStringList>("mengen");
        QTest::newRow("alles in g") << "4,0318" << einheit_g << "g"
                                    << "g" << QString()
                                    << QStringList{"   4,03180", "  31,99878", "  36,03058"};
        QTest::newRow("O2 als Gas") << "4,0318" << einheit_g << "L Gas"
                                    << "g" << QString()
                                    << QStringList{"   4,03180", "  22,41383", "  36,03058"};
        QTest::newRow("H2O in kg") << "4,0318" << einheit_g << "g"
                                   << "kg" << QString()
                                   << QStringList{"   4,03180", "  31,99878", "   0,03603"};
        QTest::newRow("H2 als Gas") << "44,82766" << einheit_liter_gas << "g"
                                    << "g" << QString()
                                    << QStringList{"  44,82766", "  31,99880", "  36,03060"};
        QTest::newRow("H2 als Gas bei 298,15 K")
            << "44,82766" << einheit_liter_gas << "g"
            << "g"
            << "298,15" << QStringList{"  44,82766", "  29,31569", "  33,00942"};
        QTest::newRow("Gas zu Gas") << "500" << 6 /* mL Gas */ << "L Gas"
                                    << "g" << QString()
                                    << QStringList{" 500,00000", "   0,25000", "   0,40188"};
    }
    void figuren() {
        QFETCH(QString, menge);
        QFETCH(int, einheit);
        QFETCH(QString, o2_einheit);
        QFETCH(QString, h2o_einheit);
        QFETCH(QString, temperatur);
        QFETCH(QStringList, mengen);
        vorbereiten(qPrintable(menge), einheit);
        oeffnen();
        einheit_waehlen(2, o2_einheit);
        einheit_waehlen(3, h2o_einheit);
        if (!temperatur.isEmpty()) benutzerdefiniert(temperatur);
        m_->BitBtn1->click();
        QCOMPARE(spalte(gitter(), TMengenberechnung::spalte_menge), mengen);
        QCOMPARE(m_->Panel4->text(), mengen[0]);
        QCOMPARE(h_->fehlercode, 0);
    }

    // Enter on the O2 row makes it the given row; nothing is recalculated until "Neu berechnen",
    // which takes the factors from O2. An amount typed without Enter is overwritten.
    void gegebene_zeile() {
        vorbereiten();
        oeffnen();
        menge_tippen(2, QStringLiteral("32"), true);
        QCOMPARE(m_->gefunden, 2);
        QCOMPARE(gitter()->zelltext(2, 4), QStringLiteral("32"));
        QCOMPARE(gitter()->zelltext(3, 4), QStringLiteral("  36,03058"));
        QCOMPARE(m_->Panel3->text(), QStringLiteral("H2"));

        menge_tippen(3, QStringLiteral("7"), false);
        m_->ToolButton4->click();
        QCOMPARE(m_->Panel3->text(), QStringLiteral("O2"));
        QCOMPARE(m_->Panel4->text(), QStringLiteral("  32,00000"));
        QCOMPARE(m_->Label3->text(), QStringLiteral("g"));
        QCOMPARE(spalte(gitter(), 3), (QStringList{"    0,1260", "    1,0000", "    1,1260"}));
        QCOMPARE(spalte(gitter(), 4), (QStringList{"   4,03200", "  32,00000", "  36,03200"}));

        // Enter on an empty amount changes nothing.
        menge_tippen(1, QStringLiteral("5"), false);
        QTest::keyClick(editorfeld(), Qt::Key_Backspace);
        QTest::keyClick(editorfeld(), Qt::Key_Return);
        QCOMPARE(gitter()->zelltext(1, 4), QString());
        QCOMPARE(m_->gefunden, 2);
    }

    // The amount column takes the number keys only, the display separator for both "." and ",";
    // no other column is edited in place.
    void tastenfilter() {
        vorbereiten();
        oeffnen();
        menge_tippen(2, QStringLiteral("1.5a-,2"), true);
        QCOMPARE(gitter()->zelltext(2, 4), QStringLiteral("1,5,2"));
        einstellungen().trenner_anzeige = 1;
        menge_tippen(2, QStringLiteral("1.5,2"), true);
        QCOMPARE(gitter()->zelltext(2, 4), QStringLiteral("1.52"));

        for (int c = 1; c < 6; ++c)
            QCOMPARE(bool(gitter()->zelle(1, c)->flags() & Qt::ItemIsEditable), c == 4);
    }

    // The unit selector: over the cell with its unit preselected; Tab writes the choice and moves
    // the grid to the next cell; the gas group follows the units on the timer.
    void einheitenwahl() {
        vorbereiten();
        oeffnen();
        QVERIFY(m_->RadioGroup2->isHidden());
        gitter()->setFocus();
        gitter()->setCurrentCell(1, 4);
        QVERIFY(m_->ComboBox5->isVisible());
        QCOMPARE(m_->ComboBox5->geometry(), gitter()->visualItemRect(gitter()->zelle(2, 5)));
        QCOMPARE(m_->ComboBox5->currentText(), QStringLiteral("g"));
        QVERIFY(m_->ComboBox5->view()->isVisible());
        m_->ComboBox5->hidePopup();
        m_->ComboBox5->setCurrentIndex(7);
        QTest::keyClick(m_->ComboBox5, Qt::Key_Tab);
        QVERIFY(!m_->ComboBox5->isVisible());
        QCOMPARE(gitter()->zelltext(2, 5), QStringLiteral("µL Gas"));
        QCOMPARE(gitter()->aktuelle_zeile(), 3);
        QCOMPARE(gitter()->aktuelle_spalte(), 1);
        QVERIFY(gitter()->hasFocus());

        m_->Timer1Timer();
        QVERIFY(!m_->RadioGroup2->isHidden());
        // The selector keeps its last gas unit while hidden, which keeps the group.
        einheit_waehlen(2, QStringLiteral("g"));
        m_->ComboBox5->setCurrentIndex(8);
        m_->Timer1Timer();
        QVERIFY(!m_->RadioGroup2->isHidden());
        m_->ComboBox5->setCurrentIndex(0);
        m_->Timer1Timer();
        QVERIFY(m_->RadioGroup2->isHidden());
    }

    // The conditions of this window: normal conditions reset them, the unit lists convert the
    // numbers with two decimals, the paste buttons paste as the main window's, nothing is
    // recalculated.
    void bedingungen() {
        vorbereiten("1", einheit_g, einheit_liter_gas);
        oeffnen();
        const QStringList mengen = spalte(gitter(), 4);
        benutzerdefiniert(QStringLiteral("273,15"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_->Label16, m_->Label17, m_->ComboBox7, m_->ComboBox8,
                                             m_->Edit4, m_->Edit5, m_->BitBtn13, m_->BitBtn14})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        m_->ComboBox7->setCurrentIndex(1);
        emit m_->ComboBox7->activated(1);
        QCOMPARE(m_->Edit4->text(), QStringLiteral("      0,00"));
        m_->ComboBox8->setCurrentIndex(1);
        emit m_->ComboBox8->activated(1);
        QCOMPARE(m_->Edit5->text(), QStringLiteral(" 101325,00"));
        QCOMPARE(m_->t_alt, 1);
        QCOMPARE(m_->d_alt, 1);

        dienste_->zwischenablage.inhalt = QStringLiteral("12.5");
        m_->BitBtn13->click();
        QCOMPARE(m_->Edit4->text(), QStringLiteral("12,5"));
        dienste_->zwischenablage.inhalt = QStringLiteral("abc");
        m_->BitBtn14->click();
        QCOMPARE(m_->Edit5->text(), QStringLiteral("0"));
        dienste_->zwischenablage.inhalt.reset();
        m_->BitBtn14->click();
        QCOMPARE(m_->Edit5->text(), QStringLiteral("0"));
        QCOMPARE(spalte(gitter(), 4), mengen);

        m_->RadioGroup2->knopf(0)->click();
        QCOMPARE(m_->Edit4->text(), QStringLiteral("273.15"));
        QCOMPARE(m_->Edit5->text(), QStringLiteral("1013,25"));
        QCOMPARE(m_->ComboBox7->currentText(), QStringLiteral("K"));
        QCOMPARE(m_->ComboBox8->currentText(), QStringLiteral("hPa"));
        QCOMPARE(m_->t_alt, 0);
        QCOMPARE(m_->d_alt, 0);
        QVERIFY(m_->Edit4->isHidden());
        QCOMPARE(spalte(gitter(), 4), mengen);
    }

    // A division by zero stops at its row: the rows before keep their new amounts, the others
    // their old ones, code 200 without a message. During the opening the window is not shown.
    void division_durch_null() {
        vorbereiten("4,0318", einheit_g, einheit_g, {"2", "1", "0"});
        bool gezeigt = false;
        QTimer::singleShot(0, m_.get(), [this, &gezeigt] {
            gezeigt = m_->isVisible();
            m_->close();
        });
        h_->Button143->click();
        QTest::qWait(1);
        QVERIFY(!gezeigt);
        QCOMPARE(h_->fehlercode, 200);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(spalte(gitter(), 4), (QStringList{"   4,03180", "  31,99878", "1"}));

        // In the open window: another amount, then "Neu berechnen".
        h_->fehlercode = 0;
        m_->show();
        QVERIFY(QTest::qWaitForWindowActive(m_.get()));
        menge_tippen(1, QStringLiteral("2"), true);
        m_->BitBtn1->click();
        QCOMPARE(h_->fehlercode, 200);
        QCOMPARE(spalte(gitter(), 4), (QStringList{"   2,00000", "  15,87320", "1"}));
        QVERIFY(m_->isVisible());
    }

    // "alle Ergebnisse" fills, computes and shows the window modally.
    void oeffnen_vom_hauptfenster() {
        vorbereiten();
        bool gezeigt = false;
        QTimer::singleShot(0, m_.get(), [this, &gezeigt] {
            gezeigt = QApplication::activeModalWidget() == m_.get();
            m_->ToolButton1->click();
        });
        h_->Button143->click();
        QVERIFY(gezeigt);
        QVERIFY(!m_->isVisible());
        QCOMPARE(spalte(gitter(), 4), (QStringList{"   4,03180", "  31,99878", "  36,03058"}));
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
        m_->fuellen();
        m_->G_rechnen();
        kopie_trenner_auswahl() = static_cast<std::uint8_t>(auswahl);
        m_->ToolButton5->click();
        QCOMPARE(dienste_->zwischenablage.text(), erwartet);
    }

    // Window, Panel1 and tool bar take the colours; the radio buttons the text colour at showing.
    void farben() {
        einstellungen().hintergrundfarbe = 0x00336699;
        einstellungen().textfarbe = 0x000000FF;
        farben_verteilen(tfarbanlass::start);
        QCOMPARE(m_->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
        QCOMPARE(m_->Panel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        einstellungen().textfarbe = 0x0000FF00;
        farben_verteilen(tfarbanlass::textfarbe);
        QCOMPARE(m_->Panel1->palette().color(QPalette::WindowText), QColor(Qt::green));
        vorbereiten();
        oeffnen();
        QCOMPARE(m_->RadioGroup2->knopf(1)->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(m_->RadioGroup2->knopf(0)->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(test_mengenberechnung)
#include "test_mengenberechnung.moc"
