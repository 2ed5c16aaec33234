// SPDX-License-Identifier: GPL-3.0-or-later
// The composition window: its designed controls, the table of H2O with the display separator,
// a count of 0 and an empty element list, picking a factor by its copy picture, the copy of
// everything with both copy separators, the refilling on "Details ...", the chart of the mass
// shares (its angles, labels, size, copied picture and printout) and the colours.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#include "finden.h"
#include "kern/einstellungen.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "pdf.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

// Whether a pixel of the picture has the colour, each channel within `abstand`.
bool enthaelt(const QImage& bild, const QColor& farbe, int abstand = 0) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor p = b.pixelColor(x, y);
            if (std::abs(p.red() - farbe.red()) <= abstand &&
                std::abs(p.green() - farbe.green()) <= abstand &&
                std::abs(p.blue() - farbe.blue()) <= abstand)
                return true;
        }
    return false;
}

// The distance of the point p from the segment a-b.
double abstand_zur_strecke(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

using test::ausfuehren;
using test::tpdfdrucker;

} // namespace

class test_zusammensetzung : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> h_;
    std::unique_ptr<tzusammensetzung_fenster> d_;

    // Controls of the main window.
    teingabefeld* formel_feld() const { return test::finden<teingabefeld>(*h_, QStringLiteral("Edit1")); }
    QPushButton* berechnen_knopf() const { return test::finden<QPushButton>(*h_, QStringLiteral("BitBtn1")); }
    QPushButton* details_knopf() const { return test::finden<QPushButton>(*h_, QStringLiteral("Button140")); }
    tpanel* haupt_molmasse_anzeige() const { return test::finden<tpanel>(*h_, QStringLiteral("Panel2")); }

    // Controls of the composition window.
    template <typename T = QLabel> T* im_fenster(const char* name) const {
        return test::finden<T>(*d_, QString::fromLatin1(name));
    }
    tkopfgitter* tabelle() const { return im_fenster<tkopfgitter>("StringGrid1"); }
    tpanel* verbindung_anzeige() const { return im_fenster<tpanel>("Panel1"); }
    tpanel* faktor_von_anzeige() const { return im_fenster<tpanel>("Panel3"); }
    tpanel* faktor_nach_anzeige() const { return im_fenster<tpanel>("Panel4"); }
    tpanel* faktor_anzeige() const { return im_fenster<tpanel>("Panel5"); }
    tpanel* molmasse_anzeige() const { return im_fenster<tpanel>("Panel2"); }
    QLabel* auswahl_beschriftung() const { return im_fenster("Label3"); }
    QLabel* pfeil_beschriftung() const { return im_fenster("Label4"); }
    QLabel* wert_beschriftung() const { return im_fenster("Label5"); }
    QPushButton* kopieren_knopf() const { return im_fenster<QPushButton>("BitBtn5"); }
    QPushButton* bild_kopieren_knopf() const { return im_fenster<QPushButton>("bild_kopieren_knopf"); }
    tanteilsdiagramm* diagramm() const { return im_fenster<tanteilsdiagramm>("anteil_diagramm"); }

    // The molar mass of a formula in the main window, then "Details ...".
    void details(const QString& formel) {
        text_setzen(formel_feld(), formel);
        berechnen_knopf()->click();
        QVERIFY(!details_knopf()->isHidden());
        details_knopf()->click();
        QVERIFY(d_->isVisible());
    }

    // A click on a cell of the table (grid row and column).
    void klicken(int zeile, int spalte) {
        QTableWidgetItem* zelle = tabelle()->zelle(zeile, spalte);
        QVERIFY(zelle);
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualItemRect(zelle).center());
    }

    bool auswahl_sichtbar() const {
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 auswahl_beschriftung(), faktor_von_anzeige(), pfeil_beschriftung(), faktor_nach_anzeige(),
                 wert_beschriftung(), faktor_anzeige()})
            if (w->isHidden()) return false;
        return true;
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        h_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
        d_ = std::make_unique<tzusammensetzung_fenster>(*sitzung_, *h_);
        h_->ergebnisfenster_setzen(d_.get(), nullptr, nullptr);
        h_->show();
    }
    void cleanup() {
        d_.reset();
        h_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(d_->objectName(), QStringLiteral("detailfenster"));
        QCOMPARE(d_->windowTitle(), QStringLiteral("Detailausgabe"));
        QCOMPARE(d_->size(), QSize(820, 668));
        QVERIFY(!d_->isModal());
        QVERIFY(d_->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(hilfestichwort(d_.get()),
                 QStringLiteral("Detailfenster bei der Berechnung der molaren Masse"));
        QCOMPARE(tabelle()->zeilentexte(),
                 (QList<QStringList>{{"Symbol", "Element", "Anzahl", "%-Anteil", "Element → Verbindung", "",
                                      "Verbindung → Element", ""}}));
        // The designed widths; the element column takes the room the table has beyond them.
        for (int c = 0; c < 8; ++c)
            if (c != 1)
                QCOMPARE(tabelle()->spaltenbreite(c), (QList<int>{51, 139, 54, 64, 150, 33, 146, 33}[c]));
        QVERIFY(tabelle()->spaltenbreite(1) >= 139);
        QCOMPARE(tabelle()->horizontalHeader()->length() + tabelle()->verticalScrollBar()->width() +
                     2 * tabelle()->frameWidth(),
                 tabelle()->width());
        // Right edges in line: the boxes ending each line, the table and the last button.
        for (QWidget* w : std::initializer_list<QWidget*>{molmasse_anzeige(), faktor_anzeige(),
                                                          im_fenster<QPushButton>("BitBtn1")})
            QCOMPARE(w->geometry().right(), tabelle()->geometry().right());
        QCOMPARE(d_->width() - 1 - tabelle()->geometry().right(), tabelle()->x());
        QCOMPARE(tabelle()->palette().color(QPalette::Base), tzusammensetzung_fenster::tabellenfarbe);
        for (tpanel* p : {verbindung_anzeige(), molmasse_anzeige(), faktor_von_anzeige(),
                          faktor_nach_anzeige(), faktor_anzeige()}) {
            QVERIFY(p->font().bold());
            QCOMPARE(p->font().pixelSize(), 15);
        }
        const QList<std::pair<QWidget*, const char*>> texte{
            {im_fenster("Label1"), "Verbindung:"},
            {im_fenster("Label2"), "Molmasse:"},
            {auswahl_beschriftung(), "Umrechnungsfaktor ausgewählt und kopiert:"},
            {pfeil_beschriftung(), "→"},
            {wert_beschriftung(), "Wert:"},
            {im_fenster<QPushButton>("BitBtn1"), "&Schließen"},
            {kopieren_knopf(), "&Kopieren"},
            {im_fenster<QPushButton>("BitBtn3"), "&Drucken"},
            {im_fenster<QPushButton>("BitBtn4"), "Drucker&einstellung"},
            {bild_kopieren_knopf(), "&Bild kopieren"},
        };
        for (const auto& [w, text] : texte) {
            const QString ist = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                         : qobject_cast<QPushButton*>(w)->text();
            QCOMPARE(ist, QString::fromUtf8(text));
            QVERIFY2(w->width() >= w->sizeHint().width(), text);
        }
        const QLabel* kopier_bild = im_fenster("Image1");
        QCOMPARE(kopier_bild->size(), QSize(44, 44));
        QVERIFY(kopier_bild->isHidden());
        auto* hilfe_knopf = im_fenster<QPushButton>("BitBtn2");
        hilfe_knopf->click();
        QCOMPARE(dienste_->hilfe.stichwoerter,
                 QStringList{"Detailfenster bei der Berechnung der molaren Masse"});
    }

    // H2O with H 1,008 and O 15,999: M = 18,015; the window does not block the main window.
    void zusammensetzung() {
        details(QStringLiteral("H2O"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(d_->verbindung(), QStringLiteral("H2O"));
        QCOMPARE(d_->molmasse(), haupt_molmasse_anzeige()->text());
        QCOMPARE(d_->tabellenzeilen().mid(1),
                 (QList<QStringList>{{"H", "Wasserstoff", "         2", "      11,191",
                                      "             8,93601", "             0,11191"},
                                     {"O", "Sauerstoff", "         1", "      88,809", "             1,12601",
                                      "             0,88809"}}));
        QVERIFY(!auswahl_sichtbar());

        sitzung_->einstellungen().trenner_anzeige = 1;
        details(QStringLiteral("H2O"));
        QCOMPARE(d_->tabellenzeilen()[1][3], QStringLiteral("      11.191"));
    }

    // Numbers stand right-aligned in their cells, their digits of one width, so that decimal
    // separators line up; the texts keep their leading blanks (the copy and the printout read them).
    void zahlen_rechtsbuendig() {
        details(QStringLiteral("CuSO4*5H2O"));
        const QFontMetrics masse(tabelle()->font());
        for (QChar z = u'1'; z <= u'9'; z = QChar(z.unicode() + 1))
            QCOMPARE(masse.horizontalAdvance(z), masse.horizontalAdvance(u'0'));
        QCOMPARE(masse.horizontalAdvance(u','), masse.horizontalAdvance(u'.'));
        for (int r = 1; r < tabelle()->zeilen(); ++r) {
            for (int c : {2, 3, 4, 6}) {
                const QTableWidgetItem* zelle = tabelle()->zelle(r, c);
                QCOMPARE(Qt::Alignment(zelle->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
                QVERIFY2(zelle->text().startsWith(u' '), qPrintable(zelle->text()));
            }
            for (int c : {0, 1})
                QVERIFY(!(Qt::Alignment(tabelle()->zelle(r, c)->textAlignment()) & Qt::AlignRight));
        }
    }

    // A formula too long for its box ends in a visible ellipsis and stands whole in the hint and
    // in what the window copies; a short one shows whole, without a hint.
    void lange_formel() {
        const QString lang = QStringLiteral("K3Na[Fe(CN)6]*2H2O*6H2O*C6H5OH*CuSO4*5H2O");
        details(lang);
        QCOMPARE(verbindung_anzeige()->text(), lang);
        QCOMPARE(verbindung_anzeige()->toolTip(), lang);
        const QString sichtbar = verbindung_anzeige()->sichtbarer_text();
        QVERIFY2(sichtbar.endsWith(QStringLiteral("…")), qPrintable(sichtbar));
        QVERIFY(lang.startsWith(sichtbar.chopped(1)));
        QVERIFY(verbindung_anzeige()->fontMetrics().horizontalAdvance(sichtbar) <=
                verbindung_anzeige()->contentsRect().width());
        QCOMPARE(d_->verbindung(), lang);
        kopieren_knopf()->click();
        QVERIFY(dienste_->zwischenablage.text().startsWith(QStringLiteral("Verbindung:\t") + lang + "\r\n"));

        details(QStringLiteral("H2O"));
        QCOMPARE(verbindung_anzeige()->sichtbarer_text(), QStringLiteral("H2O"));
        QVERIFY(verbindung_anzeige()->toolTip().isEmpty());
    }

    // At opening no cell is current or selected and the table has not the focus, so nothing in
    // it looks picked; a click on a cell then picks it.
    void nichts_ausgewaehlt() {
        details(QStringLiteral("H2O"));
        QVERIFY(QTest::qWaitForWindowActive(d_.get()));
        QVERIFY(!tabelle()->currentIndex().isValid());
        QVERIFY(tabelle()->selectedItems().isEmpty());
        QVERIFY(!tabelle()->hasFocus());
        QCOMPARE(d_->focusWidget(), im_fenster<QPushButton>("BitBtn1"));
        klicken(2, 1);
        QCOMPARE(tabelle()->aktuelle_zeile(), 2);
        d_->hide();
        details_knopf()->click();
        QVERIFY(!tabelle()->currentIndex().isValid());
        QVERIFY(tabelle()->selectedItems().isEmpty());
    }

    // A count of 0 has no element-to-compound factor; an empty element list leaves the header row.
    void sonderfaelle() {
        details(QStringLiteral("H0O"));
        QCOMPARE(d_->tabellenzeilen()[1],
                 (QStringList{"H", "Wasserstoff", "         0", "       0,000", "", "             0,00000"}));
        klicken(1, tzusammensetzung_fenster::spalte_bild1);
        QCOMPARE(faktor_anzeige()->text(), QString());
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        sitzung_->elementauswahl().anzahl = 0;
        d_->fuellen();
        QCOMPARE(tabelle()->zeilen(), 1);
    }

    // The picture beside a factor shows its direction and value and copies it with the copy
    // separator; other cells do nothing; the next showing hides the display again.
    void faktor_waehlen() {
        sitzung_->einstellungen().trenner_kopie = 1;
        details(QStringLiteral("H2O"));
        klicken(2, tzusammensetzung_fenster::spalte_bild2);
        QVERIFY(auswahl_sichtbar());
        QCOMPARE(faktor_von_anzeige()->text(), QStringLiteral("H2O"));
        QCOMPARE(faktor_nach_anzeige()->text(), QStringLiteral("O"));
        QCOMPARE(faktor_anzeige()->text(), QStringLiteral("             0,88809"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             0.88809"));

        klicken(1, tzusammensetzung_fenster::spalte_bild1);
        QCOMPARE(faktor_von_anzeige()->text(), QStringLiteral("H"));
        QCOMPARE(faktor_nach_anzeige()->text(), QStringLiteral("H2O"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             8.93601"));

        klicken(2, 4);
        QCOMPARE(faktor_von_anzeige()->text(), QStringLiteral("H"));
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("             8.93601"));

        d_->hide();
        details_knopf()->click();
        QVERIFY(!auswahl_sichtbar());
        QCOMPARE(faktor_anzeige()->text(), QString());
    }

    // The table keeps the formula of its showing while the main window computes others; "Details
    // ..." fills it anew even when it is open.
    void neu_fuellen() {
        details(QStringLiteral("H2O"));
        text_setzen(formel_feld(), QStringLiteral("NaCl"));
        berechnen_knopf()->click();
        QCOMPARE(d_->verbindung(), QStringLiteral("H2O"));
        details_knopf()->click();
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
        sitzung_->kopie_trenner_setzen(static_cast<std::uint8_t>(auswahl));
        kopieren_knopf()->click();
        QCOMPARE(d_->molmasse().trimmed(), QStringLiteral("18,01500"));
        const QString molmasse = auswahl == 0 ? d_->molmasse() : QString(d_->molmasse()).replace(',', '.');
        QCOMPARE(dienste_->zwischenablage.text(), erwartet.arg(molmasse));
    }

    // The segments in table order from twelve o'clock, each 3,6 degrees per percent of the
    // table's share; a count of 0 leaves its element out, one element is a full circle.
    void winkel_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QStringList>("symbole");
        QTest::addColumn<QList<double>>("winkel");
        QTest::newRow("H2O") << "H2O" << QStringList{"H", "O"} << QList<double>{40.288, 319.712};
        QTest::newRow("CuSO4*5H2O") << "CuSO4*5H2O" << QStringList{"Cu", "S", "O", "H"}
                                    << QList<double>{91.624, 46.228, 207.616, 14.533};
        QTest::newRow("O2") << "O2" << QStringList{"O"} << QList<double>{360.0};
        QTest::newRow("Anzahl 0") << "H0O" << QStringList{"O"} << QList<double>{360.0};
        QTest::newRow("Spur") << "(C6H12O6)50Li" << QStringList{"C", "H", "O", "Li"}
                              << QList<double>{143.896, 24.152, 191.674, 0.277};
    }
    void winkel() {
        QFETCH(QString, formel);
        QFETCH(QStringList, symbole);
        QFETCH(QList<double>, winkel);
        details(formel);
        const std::vector<tanteil>& anteile = diagramm()->anteile();
        QStringList gezeigt;
        std::vector<double> prozente;
        for (const tanteil& a : anteile) {
            gezeigt << a.symbol;
            prozente.push_back(a.prozent);
        }
        QCOMPARE(gezeigt, symbole);
        const tdiagrammlage lage = diagramm_anordnen(prozente, std::vector<double>(prozente.size(), 60.0),
                                                     QRectF(0, 0, 600, 250), 16);
        QCOMPARE(lage.segmente.size(), static_cast<std::size_t>(winkel.size()));
        double anfang = 0.0;
        for (qsizetype i = 0; i < winkel.size(); ++i) {
            const tsegment& s = lage.segmente[static_cast<std::size_t>(i)];
            QVERIFY2(std::abs(s.anfang - anfang) < 1e-9, qPrintable(symbole[i]));
            QVERIFY2(std::abs(s.spanne - winkel[i]) < 0.002,
                     qPrintable(QStringLiteral("%1: %2 Grad").arg(symbole[i]).arg(s.spanne)));
            anfang += s.spanne;
        }
        QCOMPARE(anfang, 360.0);
    }

    // The labels show the table's share texts, with the display separator the table uses.
    void beschriftung_wie_tabelle_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("kupfer");
        QTest::newRow("Komma") << 0 << "Cu 25,451 %";
        QTest::newRow("Punkt") << 1 << "Cu 25.451 %";
    }
    void beschriftung_wie_tabelle() {
        QFETCH(int, trenner);
        QFETCH(QString, kupfer);
        sitzung_->einstellungen().trenner_anzeige = static_cast<ttrenner>(trenner);
        details(QStringLiteral("CuSO4*5H2O"));
        const std::vector<tanteil>& anteile = diagramm()->anteile();
        QCOMPARE(anteil_beschriftung(anteile.front()), kupfer);
        const QList<QStringList> zeilen = d_->tabellenzeilen().mid(1);
        QCOMPARE(static_cast<qsizetype>(anteile.size()), zeilen.size());
        for (std::size_t i = 0; i < anteile.size(); ++i)
            QCOMPARE(anteile[i].anteil, zeilen[static_cast<qsizetype>(i)][3].trimmed());
    }

    // Labels in the window's font never overlap one another or the circle and stay inside the
    // chart, their lead lines pass round the circle, tiny shares and many elements included; an area too
    // small for them says so, and the drawing then takes a smaller font.
    void beschriftungen_getrennt_data() {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<bool>("passt");
        const QString zehn = QStringLiteral("NaKMgCaFeCuZnAl(SiO4)3PCl");
        QTest::newRow("Spuren") << "(C6H12O6)50LiB" << QSize(634, 250) << true;
        QTest::newRow("Spuren klein") << "(C6H12O6)50LiB" << QSize(634, 142) << true;
        QTest::newRow("zwölf Elemente") << zehn << QSize(634, 250) << true;
        QTest::newRow("zwölf Elemente klein") << zehn << QSize(634, 142) << true;
        // Twenty traces side by side at the end of the circle: more than one side holds.
        const QString spuren = QStringLiteral("C1000LiBeBNaMgAlSiPSClKCaScTiVCrMnFeCoNi");
        QTest::newRow("zwanzig Spuren") << spuren << QSize(634, 250) << true;
        QTest::newRow("zu klein") << zehn << QSize(300, 60) << false;
    }
    void beschriftungen_getrennt() {
        QFETCH(QString, formel);
        QFETCH(QSize, flaeche);
        QFETCH(bool, passt);
        details(formel);
        const std::vector<tanteil>& anteile = diagramm()->anteile();
        const QFontMetricsF masse(diagramm()->font());
        std::vector<double> prozente, breiten;
        for (const tanteil& a : anteile) {
            prozente.push_back(a.prozent);
            breiten.push_back(masse.horizontalAdvance(anteil_beschriftung(a)));
        }
        const QRectF bereich(QPointF(0, 0), QSizeF(flaeche));
        const tdiagrammlage lage = diagramm_anordnen(prozente, breiten, bereich, masse.height());
        QCOMPARE(lage.passt, passt);
        QCOMPARE(lage.beschriftungen.size(), anteile.size());
        if (!passt) return;
        const double r = lage.kreis.width() / 2;
        QVERIFY(r > masse.height());
        for (std::size_t i = 0; i < anteile.size(); ++i) {
            const tbeschriftungsort& a = lage.beschriftungen[i];
            QVERIFY2(bereich.contains(a.feld), qPrintable(anteile[i].symbol));
            QVERIFY2(!a.feld.intersects(lage.kreis), qPrintable(anteile[i].symbol));
            QVERIFY(QLineF(lage.kreis.center(), a.knick).length() > r);
            // The lead line runs from the circle to the box and never through the circle.
            QCOMPARE(a.linie.front(), a.am_kreis);
            QCOMPARE(a.linie.back(), QPointF(a.rechts ? a.feld.left() : a.feld.right(), a.feld.center().y()));
            for (qsizetype k = 1; k < a.linie.size(); ++k)
                QVERIFY2(abstand_zur_strecke(lage.kreis.center(), a.linie[k - 1], a.linie[k]) >= r - 1e-6,
                         qPrintable(anteile[i].symbol));
            for (std::size_t k = i + 1; k < anteile.size(); ++k)
                QVERIFY2(!a.feld.intersects(lage.beschriftungen[k].feld),
                         qPrintable(anteile[i].symbol + QStringLiteral(" auf ") + anteile[k].symbol));
        }
    }

    // The chart grows with the window's height, the buttons stay at the bottom, the width stays.
    void groesse() {
        details(QStringLiteral("CuSO4*5H2O"));
        const int vorher = diagramm()->height();
        d_->resize(1200, 900);
        QCOMPARE(d_->size(), QSize(820, 900));
        QCOMPARE(diagramm()->height(), vorher + 900 - 668);
        QCOMPARE(im_fenster<QPushButton>("BitBtn1")->geometry().bottom(), 900 - 11);
        QVERIFY(diagramm()->geometry().bottom() < kopieren_knopf()->y());
        QVERIFY(diagramm()->geometry().right() < bild_kopieren_knopf()->x());
        d_->resize(820, 100);
        QCOMPARE(d_->height(), tzusammensetzung_fenster::kleinste_hoehe);
        QVERIFY(tabelle()->geometry().bottom() < diagramm()->y());
    }

    // "&Bild kopieren" and the chart's context menu put the chart on the clipboard as a picture:
    // each segment in its own colour, no colour beyond the segments, following the formula shown.
    void bild_kopieren() {
        details(QStringLiteral("CuSO4*5H2O"));
        bild_kopieren_knopf()->click();
        const QImage bild = dienste_->zwischenablage.bild;
        QCOMPARE(bild.size(), diagramm()->size());
        QCOMPARE(bild, diagramm()->grab().toImage().convertToFormat(bild.format()));
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(enthaelt(bild, segmentfarbe(i)), qPrintable(QString::number(i)));
        QVERIFY(!enthaelt(bild, segmentfarbe(4)));

        details(QStringLiteral("O2"));
        auto* aktion = diagramm()->findChild<QAction*>(QStringLiteral("bild_kopieren_aktion"));
        QVERIFY(aktion);
        QVERIFY(diagramm()->actions().contains(aktion));
        QCOMPARE(aktion->text(), QStringLiteral("Bild kopieren"));
        aktion->trigger();
        QVERIFY(dienste_->zwischenablage.bild != bild);
        QVERIFY(enthaelt(dienste_->zwischenablage.bild, segmentfarbe(0)));
        QVERIFY(!enthaelt(dienste_->zwischenablage.bild, segmentfarbe(1)));
    }

    // The printout shows the chart below the table, inside the page and above the footer; where
    // the rest of the page is too short, the chart goes whole onto the next page. Without shares
    // there is no chart.
    void druck_data() {
        QTest::addColumn<int>("seitenhoehe");
        QTest::addColumn<int>("seite");
        QTest::newRow("A4") << 6800 << 1;
        QTest::newRow("kurze Seite") << 2600 << 2;
    }
    void druck() {
        QFETCH(int, seitenhoehe);
        QFETCH(int, seite);
        dienste_->drucker.hoehe = seitenhoehe;
        details(QStringLiteral("CuSO4*5H2O"));
        im_fenster<QPushButton>("BitBtn3")->click();
        QCOMPARE(dienste_->drucker.auftraege.size(), 1);
        const tdruckjob& job = dienste_->drucker.auftraege.front();
        QCOMPARE(job.seiten, seite);
        const QList<tdruckschritt> bilder = job.zeichnungen();
        QCOMPARE(bilder.size(), 1);
        const tdruckschritt& b = bilder.front();
        QCOMPARE(b.seite, seite);
        QVERIFY(b.x >= 0 && b.x2 <= job.breite - 50);
        QVERIFY(b.y2 <= job.hoehe - 150);
        QVERIFY(b.y2 - b.y >= 1000);
        const tdruckschritt* letzte_zeile = job.text_suchen(QStringLiteral("H"));
        QVERIFY(letzte_zeile);
        if (seite == 1) QVERIFY(b.y > letzte_zeile->y + 100);
        const tdruckschritt* ueberschrift = job.text_suchen(QStringLiteral("Massenanteile"));
        QVERIFY(ueberschrift);
        QCOMPARE(ueberschrift->seite, seite);
        QVERIFY(ueberschrift->y < b.y);
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(enthaelt(b.bild, segmentfarbe(i)), qPrintable(QString::number(i)));
        // Without shares the printout has no chart and no caption for one.
        sitzung_->elementauswahl().anzahl = 0;
        d_->fuellen();
        im_fenster<QPushButton>("BitBtn3")->click();
        QCOMPARE(dienste_->drucker.auftraege.size(), 2);
        QVERIFY(dienste_->drucker.auftraege.back().zeichnungen().isEmpty());
        QVERIFY(!dienste_->drucker.auftraege.back().text_suchen(QStringLiteral("Massenanteile")));
    }

    // The chart on a PDF page: its caption and labels as text, its segments in their colours.
    void druck_pdf() {
        // MOLVENA_DRUCKPROBEN names a folder that keeps the files for a look.
        QTemporaryDir tmp;
        const QDir ordner(qEnvironmentVariableIsSet("MOLVENA_DRUCKPROBEN")
                              ? qEnvironmentVariable("MOLVENA_DRUCKPROBEN")
                              : tmp.path());
        const QString datei = ordner.filePath(QStringLiteral("zusammensetzung.pdf"));
        QFile::remove(datei);
        tpdfdrucker pdf(datei);
        drucker_setzen(&pdf);
        details(QStringLiteral("CuSO4*5H2O"));
        im_fenster<QPushButton>("BitBtn3")->click();
        drucker_setzen(&dienste_->drucker);
        QVERIFY(QFile::exists(datei));
        const QString text = ausfuehren(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
        for (const char* wort : {"Massenanteile", "Cu 25,451 %", "S 12,841 %", "O 57,671 %", "H 4,037 %"})
            QVERIFY2(text.contains(QString::fromUtf8(wort)), wort);
        ausfuehren(QStringLiteral("pdftoppm"),
                   {"-r", "50", "-png", "-singlefile", datei, ordner.filePath("seite")});
        const QImage seite(ordner.filePath(QStringLiteral("seite.png")));
        QVERIFY(!seite.isNull());
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(enthaelt(seite, segmentfarbe(i), 6), qPrintable(QString::number(i)));
    }

    // At start the window and its panels take both colours; later changes reach the panels and
    // the labels of the picked factor, not the window itself.
    void farben() {
        sitzung_->einstellungen().hintergrundfarbe = 0x00336699;
        sitzung_->einstellungen().textfarbe = 0x000000FF;
        sitzung_->farben_verteilen(tfarbanlass::start);
        const QColor hintergrund(0x99, 0x66, 0x33);
        QCOMPARE(d_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(d_->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(faktor_von_anzeige()->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(wert_beschriftung()->palette().color(QPalette::WindowText), QColor(Qt::red));

        sitzung_->einstellungen().textfarbe = 0x0000FF00;
        sitzung_->einstellungen().hintergrundfarbe = 0x00000000;
        sitzung_->farben_verteilen(tfarbanlass::textfarbe);
        sitzung_->farben_verteilen(tfarbanlass::hintergrundfarbe);
        QCOMPARE(d_->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(d_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(verbindung_anzeige()->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(verbindung_anzeige()->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(auswahl_beschriftung()->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(diagramm()->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(diagramm()->palette().color(QPalette::Window), QColor(Qt::black));
    }
};

QTEST_MAIN(test_zusammensetzung)
#include "test_zusammensetzung.moc"
