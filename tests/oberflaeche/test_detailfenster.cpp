// The composition window: its designed controls, the table of H2O with the display separator,
// a count of 0 and an empty element list, picking a factor by its copy picture, the copy of
// everything with both copy separators, the refilling on "Details ..." and the colours.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "kern/einstellungen.h"
#include "oberflaeche/detailfenster.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/testdoppel.h"

using namespace molvena;

class test_detailfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<THauptfenster> h_;
    std::unique_ptr<Tdetailfenster> d_;

    // The molar mass of a formula in the main window, then "Details ...".
    void details(const QString& formel) {
        text_setzen(h_->Edit1, formel);
        h_->BitBtn1->click();
        QVERIFY(!h_->Button140->isHidden());
        h_->Button140->click();
        QVERIFY(d_->isVisible());
    }

    // A click on a cell of the table (grid row and column).
    void klicken(int zeile, int spalte) {
        QTableWidgetItem* zelle = d_->StringGrid1->zelle(zeile, spalte);
        QVERIFY(zelle);
        QTest::mouseClick(d_->StringGrid1->viewport(), Qt::LeftButton, {},
                          d_->StringGrid1->visualItemRect(zelle).center());
    }

    bool auswahl_sichtbar() const {
        for (const QWidget* w : std::initializer_list<const QWidget*>{d_->Label3, d_->Panel3, d_->Label4,
                                                                      d_->Panel4, d_->Label5, d_->Panel5})
            if (w->isHidden()) return false;
        return true;
    }

private slots:
    void init() {
        einstellungen() = teinstellungen{};
        kopie_trenner_auswahl() = 0;
        dienste_ = std::make_unique<ttestdienste>();
        h_ = std::make_unique<THauptfenster>(MOLVENA_DATEN);
        d_ = std::make_unique<Tdetailfenster>(*h_);
        h_->ergebnisfenster_setzen(d_.get(), nullptr, nullptr);
        h_->show();
    }
    void cleanup() {
        d_.reset();
        h_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(d_->objectName(), QStringLiteral("detailfenster"));
        QCOMPARE(d_->windowTitle(), QStringLiteral("Detailausgabe"));
        QCOMPARE(d_->size(), QSize(820, 408));
        QVERIFY(!d_->isModal());
        QVERIFY(d_->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(hilfestichwort(d_.get()),
                 QStringLiteral("Detailfenster bei der Berechnung der molaren Masse"));
        QCOMPARE(d_->StringGrid1->zeilentexte(),
                 (QList<QStringList>{{"Symbol", "Element", "Anzahl", "%-Anteil", "Element → Verbindung", "",
                                      "Verbindung → Element", ""}}));
        for (int c = 0; c < 8; ++c)
            QCOMPARE(d_->StringGrid1->spaltenbreite(c), (QList<int>{51, 139, 54, 64, 150, 33, 146, 33}[c]));
        QCOMPARE(d_->StringGrid1->palette().color(QPalette::Base), Tdetailfenster::tabellenfarbe);
        for (tpanel* p : {d_->Panel1, d_->Panel2, d_->Panel3, d_->Panel4, d_->Panel5}) {
            QVERIFY(p->font().bold());
            QCOMPARE(p->font().pixelSize(), 15);
        }
        const QList<std::pair<QWidget*, const char*>> texte{
            {d_->Label1, "Verbindung:"},
            {d_->Label2, "Molmasse:"},
            {d_->Label3, "Umrechnungsfaktor ausgewählt und kopiert:"},
            {d_->Label4, "→"},
            {d_->Label5, "Wert:"},
            {d_->BitBtn1, "&Schließen"},
            {d_->BitBtn5, "&Kopieren"},
            {d_->BitBtn3, "&Drucken"},
            {d_->BitBtn4, "Drucker&einstellung"},
        };
        for (const auto& [w, text] : texte) {
            const QString ist = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                         : qobject_cast<QPushButton*>(w)->text();
            QCOMPARE(ist, QString::fromUtf8(text));
            QVERIFY2(w->width() >= w->sizeHint().width(), text);
        }
        QCOMPARE(d_->Image1->size(), QSize(44, 44));
        QVERIFY(d_->Image1->isHidden());
        d_->BitBtn2->click();
        QCOMPARE(dienste_->hilfe.stichwoerter,
                 QStringList{"Detailfenster bei der Berechnung der molaren Masse"});
    }

    // H2O with H 1,008 and O 15,999: M = 18,015; the window does not block the main window.
    void zusammensetzung() {
        details(QStringLiteral("H2O"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(d_->verbindung(), QStringLiteral("H2O"));
        QCOMPARE(d_->molmasse(), h_->Panel2->text());
        QCOMPARE(d_->tabellenzeilen().mid(1),
                 (QList<QStringList>{{"H", "Wasserstoff", "         2", "      11,191",
                                      "             8,93601", "             0,11191"},
                                     {"O", "Sauerstoff", "         1", "      88,809", "             1,12601",
                                      "             0,88809"}}));
        QVERIFY(!auswahl_sichtbar());

        einstellungen().trenner_anzeige = 1;
        details(QStringLiteral("H2O"));
        QCOMPARE(d_->tabellenzeilen()[1][3], QStringLiteral("      11.191"));
    }

    // A count of 0 has no element-to-compound factor; an empty element list leaves the header row.
    void sonderfaelle() {
        details(QStringLiteral("H0O"));
        QCOMPARE(d_->tabellenzeilen()[1],
                 (QStringList{"H", "Wasserstoff", "         0", "       0,000", "", "             0,00000"}));
        klicken(1, Tdetailfenster::spalte_bild1);
        QCOMPARE(d_->Panel5->text(), QString());
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        elementauswahl().anzahl = 0;
        d_->fuellen();
        QCOMPARE(d_->StringGrid1->zeilen(), 1);
    }

    // The picture beside a factor shows its direction and value and copies it with the copy
    // separator; other cells do nothing; the next showing hides the display again.
    void faktor_waehlen() {
        einstellungen().trenner_kopie = 1;
        details(QStringLiteral("H2O"));
        klicken(2, Tdetailfenster::spalte_bild2);
        QVERIFY(auswahl_sichtbar());
        QCOMPARE(d_->Panel3->text(), QStringLiteral("H2O"));
        QCOMPARE(d_->Panel4->text(), QStringLiteral("O"));
        QCOMPARE(d_->Panel5->text(), QStringLiteral("             0,88809"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             0.88809"));

        klicken(1, Tdetailfenster::spalte_bild1);
        QCOMPARE(d_->Panel3->text(), QStringLiteral("H"));
        QCOMPARE(d_->Panel4->text(), QStringLiteral("H2O"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             8.93601"));

        klicken(2, 4);
        QCOMPARE(d_->Panel3->text(), QStringLiteral("H"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             8.93601"));

        d_->hide();
        h_->Button140->click();
        QVERIFY(!auswahl_sichtbar());
        QCOMPARE(d_->Panel5->text(), QString());
    }

    // The table keeps the formula of its showing while the main window computes others; "Details
    // ..." fills it anew even when it is open.
    void neu_fuellen() {
        details(QStringLiteral("H2O"));
        text_setzen(h_->Edit1, QStringLiteral("NaCl"));
        h_->BitBtn1->click();
        QCOMPARE(d_->verbindung(), QStringLiteral("H2O"));
        h_->Button140->click();
        QCOMPARE(d_->verbindung(), QStringLiteral("NaCl"));
        QCOMPARE(d_->tabellenzeilen()[1][0], QStringLiteral("Na"));
    }

    // "&Kopieren": compound, molar mass, title and the six text columns of every row; the molar
    // mass and every cell follow the copy choice of the options window.
    void kopieren_data() {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("erwartet");
        const QString kopf = QStringLiteral("Symbol\tElement\tAnzahl\t%-Anteil\tElement → Verbindung\t"
                                            "Verbindung → Element\r\n");
        QTest::newRow("als Komma")
            << 0
            << "Verbindung:\tH2O\r\nMolmasse:\t%1\r\n\r\nZusammensetzung und Faktoren\r\n\r\n" + kopf +
                   "H\tWasserstoff\t         2\t      11,191\t             8,93601\t"
                   "             0,11191\r\n"
                   "O\tSauerstoff\t         1\t      88,809\t             1,12601\t"
                   "             0,88809";
        QTest::newRow("als Punkt")
            << 1
            << "Verbindung:\tH2O\r\nMolmasse:\t%1\r\n\r\nZusammensetzung und Faktoren\r\n\r\n" + kopf +
                   "H\tWasserstoff\t         2\t      11.191\t             8.93601\t"
                   "             0.11191\r\n"
                   "O\tSauerstoff\t         1\t      88.809\t             1.12601\t"
                   "             0.88809";
    }
    void kopieren() {
        QFETCH(int, auswahl);
        QFETCH(QString, erwartet);
        details(QStringLiteral("H2O"));
        kopie_trenner_auswahl() = static_cast<std::uint8_t>(auswahl);
        d_->BitBtn5->click();
        QCOMPARE(d_->molmasse().trimmed(), QStringLiteral("18,01500"));
        const QString molmasse = auswahl == 0 ? d_->molmasse() : QString(d_->molmasse()).replace(',', '.');
        QCOMPARE(dienste_->zwischenablage.text(), erwartet.arg(molmasse));
    }

    // At start the window and its panels take both colours; later changes reach the panels and
    // the labels of the picked factor, not the window itself.
    void farben() {
        einstellungen().hintergrundfarbe = 0x00336699;
        einstellungen().textfarbe = 0x000000FF;
        farben_verteilen(tfarbanlass::start);
        const QColor hintergrund(0x99, 0x66, 0x33);
        QCOMPARE(d_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(d_->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(d_->Panel3->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(d_->Label5->palette().color(QPalette::WindowText), QColor(Qt::red));

        einstellungen().textfarbe = 0x0000FF00;
        einstellungen().hintergrundfarbe = 0x00000000;
        farben_verteilen(tfarbanlass::textfarbe);
        farben_verteilen(tfarbanlass::hintergrundfarbe);
        QCOMPARE(d_->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(d_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(d_->Panel1->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(d_->Panel1->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(d_->Label3->palette().color(QPalette::WindowText), QColor(Qt::green));
    }
};

QTEST_MAIN(test_detailfenster)
#include "test_detailfenster.moc"
