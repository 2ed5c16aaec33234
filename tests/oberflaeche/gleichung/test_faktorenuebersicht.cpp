// SPDX-License-Identifier: GPL-3.0-or-later
// The factor overview: its designed controls, the tables of an evaluated equation, a compound of
// molar mass 0, a refused equation, the arrangement of small and large tables, the copy of
// everything with both copy separators, the colours and the opening from the main window.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "finden.h"
#include "gleichungsvorlagen.h"
#include "kern/einstellungen.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/faktorenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

// The window's controls by role, found by their objectNames.
struct tsteuerelemente {
    explicit tsteuerelemente(const QWidget& f)
        : werkzeugleiste(test::finden<QToolBar>(f, QStringLiteral("ToolBar1"))),
          oberer_bereich(test::finden(f, QStringLiteral("Panel1"))),
          fussbereich(test::finden<tpanel>(f, QStringLiteral("Panel3"))),
          ueberschrift_anzeige(test::finden<tpanel>(f, QStringLiteral("Panel4"))),
          verbindungen_beschriftung(test::finden<QLabel>(f, QStringLiteral("Label1"))),
          faktoren_beschriftung(test::finden<QLabel>(f, QStringLiteral("Label2"))),
          verbindungen_tabelle(test::finden<tkopftabelle>(f, QStringLiteral("StringGrid1"))),
          faktoren_tabelle(test::finden<tkopftabelle>(f, QStringLiteral("StringGrid2"))),
          schliessen_knopf(test::finden<QToolButton>(f, QStringLiteral("ToolButton1"))),
          drucken_knopf(test::finden<QToolButton>(f, QStringLiteral("ToolButton2"))),
          druckereinstellung_knopf(test::finden<QToolButton>(f, QStringLiteral("ToolButton3"))),
          kopieren_knopf(test::finden<QToolButton>(f, QStringLiteral("ToolButton4"))),
          hilfe_knopf(test::finden<QToolButton>(f, QStringLiteral("ToolButton5"))) {}

    QToolBar* werkzeugleiste;
    QWidget* oberer_bereich;
    tpanel *fussbereich, *ueberschrift_anzeige;
    QLabel *verbindungen_beschriftung, *faktoren_beschriftung;
    tkopftabelle *verbindungen_tabelle, *faktoren_tabelle;
    QToolButton *schliessen_knopf, *drucken_knopf, *druckereinstellung_knopf, *kopieren_knopf, *hilfe_knopf;
};

// Progress displays that record what they are told and cancel when told to.
struct tanzeigen {
    int erzeugt = 0;
    QString titel;
    QList<int> werte;
    int abbrechen_nach = -1; // cancelled once this many values were shown (-1: never)

    class tanzeige : public tfortschrittsanzeige {
    public:
        explicit tanzeige(tanzeigen& protokoll) : protokoll_(protokoll) {}
        void setzen(int promille) override { protokoll_.werte << promille; }
        bool abgebrochen() const override {
            return protokoll_.abbrechen_nach >= 0 && protokoll_.werte.size() >= protokoll_.abbrechen_nach;
        }

    private:
        tanzeigen& protokoll_;
    };

    // Shown at once, told every step.
    tfortschrittsart art() {
        return {[this](QWidget*, const QString& t, const QString&) -> std::unique_ptr<tfortschrittsanzeige> {
                    ++erzeugt;
                    titel = t;
                    return std::make_unique<tanzeige>(*this);
                },
                std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    }
};

} // namespace

class test_faktorenuebersicht : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> h_;
    std::unique_ptr<tfaktorenuebersicht_fenster> f_;

    // The main window evaluates the equation as after a click on its calculate button.
    void gleichung(const QString& text) {
        if (sitzung_->modus != trechenmodus::gleichung)
            test::finden<tradiogruppe>(*h_, QStringLiteral("RadioGroup1"))
                ->index_setzen(static_cast<int>(trechenmodus::gleichung));
        text_setzen(test::finden<teingabefeld>(*h_, QStringLiteral("Edit1")), text);
        test::finden<QPushButton>(*h_, QStringLiteral("BitBtn1"))->click();
    }

    // Both tables as the window shows them: every row from the header row, each from column 0.
    QList<QStringList> verbindungszeilen() const {
        return tsteuerelemente(*f_).verbindungen_tabelle->zeilentexte();
    }
    QList<QStringList> faktorzeilen() const { return tsteuerelemente(*f_).faktoren_tabelle->zeilentexte(); }

    // n compounds V1 ... Vn of molar mass 10 * i and coefficient 1, straight into the tables.
    void viele_verbindungen(int n) {
        const test::tgleichungsvorlage v = test::viele_verbindungen(n, 10.0);
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        h_ = std::make_unique<thauptfenster>(*sitzung_, MOLVENA_DATEN);
        f_ = std::make_unique<tfaktorenuebersicht_fenster>(*sitzung_);
        h_->ergebnisfenster_setzen(nullptr, f_.get(), nullptr);
    }
    void cleanup() {
        f_.reset();
        h_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void entwurf() {
        QCOMPARE(f_->objectName(), QStringLiteral("Faktorenuebersicht"));
        QCOMPARE(f_->windowTitle(), QStringLiteral("Übersicht - stöchiometrische Faktoren"));
        QCOMPARE(f_->size(), QSize(1071, 682));
        QVERIFY(f_->isModal());
        QCOMPARE(hilfestichwort(f_.get()), QStringLiteral("Übersicht Stöchiometrische Faktoren"));
        QCOMPARE(f_->font().pixelSize(), 14);
        f_->show();
        const tsteuerelemente s(*f_);
        QCOMPARE(s.werkzeugleiste->height(), 35);
        QCOMPARE(s.oberer_bereich->height(), 324);
        QCOMPARE(s.fussbereich->height(), 44);
        QCOMPARE(s.fussbereich->text(), QStringLiteral("Molvena 1.1"));
        QCOMPARE(s.ueberschrift_anzeige->height(), 44);
        QVERIFY(s.ueberschrift_anzeige->font().bold());
        QCOMPARE(s.ueberschrift_anzeige->font().pixelSize(), 15);
        QCOMPARE(s.verbindungen_beschriftung->text(), QStringLiteral("Übersicht über die Verbindungen"));
        QCOMPARE(s.faktoren_beschriftung->text(), QStringLiteral("Übersicht der Faktoren"));
        QCOMPARE(s.verbindungen_tabelle->zeilentexte(),
                 (QList<QStringList>{{"Verbindung", "Molmasse", "Anzahl"}}));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(s.verbindungen_tabelle->spaltenbreite(c), (QList<int>{207, 142, 104}[c]));
        QCOMPARE(s.faktoren_tabelle->standardspaltenbreite(), 150);

        const QList<QToolButton*> knoepfe{s.schliessen_knopf, s.drucken_knopf, s.druckereinstellung_knopf,
                                          s.kopieren_knopf, s.hilfe_knopf};
        const QStringList hinweise{"Fenster schließen", "Drucken", "Druckereinstellungen",
                                   "alles in die Zwischenablage kopieren", "Hilfe"};
        for (int i = 0; i < knoepfe.size(); ++i) {
            QCOMPARE(knoepfe[i]->toolTip(), hinweise[i]);
            QCOMPARE(knoepfe[i]->width(), 39);
            QVERIFY(!knoepfe[i]->icon().isNull());
        }
        s.hilfe_knopf->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{"Übersicht Stöchiometrische Faktoren"});
        s.schliessen_knopf->click();
        QVERIFY(!f_->isVisible());
    }

    // 2*H2 + O2 -> 2*H2O: H2 to H2O is (2 * 18.015) / (2 * 2.016), O2 to H2O (2 * 18.015) / 31.998,
    // the diagonal 1. The window follows every filling, with the display separator of its time.
    void faktoren_einer_gleichung() {
        dienste_->meldungen.antworten = {tantwort::ja};
        gleichung(QStringLiteral("H2 + O2 → H2O"));
        QCOMPARE(f_->ueberschrift(), QStringLiteral("Reaktionsgleichung: 2*H2 + O2 → 2*H2O"));
        QCOMPARE(verbindungszeilen(), (QList<QStringList>{{"Verbindung", "Molmasse", "Anzahl"},
                                                          {"H2", "    2,0160", "         2"},
                                                          {"O2", "   31,9980", "         1"},
                                                          {"H2O", "   18,0150", "         2"}}));
        QCOMPARE(faktorzeilen(), (QList<QStringList>{{"gefunden ↓ gesucht → ", "H2", "O2", "H2O"},
                                                     {"H2", "    1,0000", "    7,9360", "    8,9360"},
                                                     {"O2", "    0,1260", "    1,0000", "    1,1260"},
                                                     {"H2O", "    0,1119", "    0,8881", "    1,0000"}}));

        // Another display separator: the tables keep theirs until the next filling.
        sitzung_->einstellungen().trenner_anzeige = 1;
        f_->show();
        QCOMPARE(verbindungszeilen()[1], (QStringList{"H2", "    2,0160", "         2"}));
        QCOMPARE(faktorzeilen()[1], (QStringList{"H2", "    1,0000", "    7,9360", "    8,9360"}));
        f_->hide();
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        QCOMPARE(verbindungszeilen()[1], (QStringList{"H2", "    2.0160", "         2"}));
        QCOMPARE(faktorzeilen()[1], (QStringList{"H2", "    1.0000", "    7.9360", "    8.9360"}));
    }

    // A sought compound of molar mass 0 has the factor 0 in every row; a found one of molar
    // mass 0 gives no factor towards a compound with a mass.
    void molmasse_null() {
        const test::tgleichungsvorlage v =
            test::gleichungsvorlage({"A", "B", "C"}, {2.0, 0.0, 4.0}, {"1", "2", "1"});
        sitzung_->faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "A + 2 B → C");
        QCOMPARE(faktorzeilen(), (QList<QStringList>{{"gefunden ↓ gesucht → ", "A", "B", "C"},
                                                     {"A", "    1,0000", "    0,0000", "    2,0000"},
                                                     {"B", "", "    0,0000", ""},
                                                     {"C", "    0,5000", "    0,0000", "    1,0000"}}));
    }

    // A refused equation leaves both tables and the caption of the evaluation before.
    void abgelehnte_gleichung() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        const QString vorher_ueberschrift = f_->ueberschrift();
        const auto vorher_verbindungen = verbindungszeilen();
        const auto vorher_faktoren = faktorzeilen();
        gleichung(QStringLiteral("CH4 + O2 -> CO2 + H2O"));
        QVERIFY(!dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(f_->ueberschrift(), vorher_ueberschrift);
        QCOMPARE(verbindungszeilen(), vorher_verbindungen);
        QCOMPARE(faktorzeilen(), vorher_faktoren);
    }

    // Small tables are as large as their cells (whole rows, no empty strip) and centred; large ones
    // stay inside their areas and scroll, so that the last cell can be reached.
    void tabellen_anordnen() {
        f_->show();
        const tsteuerelemente s(*f_);
        tkopftabelle* verbindungen = s.verbindungen_tabelle;
        tkopftabelle* faktoren = s.faktoren_tabelle;
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        const int rahmen = 2 * verbindungen->frameWidth();
        const int breite_verbindungen = rahmen + 207 + 142 + 104;
        QCOMPARE(verbindungen->geometry(),
                 QRect((1071 - breite_verbindungen) / 2, 67, breite_verbindungen, rahmen + 24 * 4));
        QCOMPARE(faktoren->geometry(),
                 QRect((1071 - (rahmen + 150 * 4)) / 2, 23, rahmen + 150 * 4, rahmen + 24 * 4));
        QCOMPARE(verbindungen->viewport()->height(), 24 * 3);
        QCOMPARE(faktoren->horizontalScrollBar()->maximum(), 0);

        f_->resize(900, 682);
        QCOMPARE(verbindungen->x(), (900 - breite_verbindungen) / 2);
        QCOMPARE(faktoren->x(), (900 - (rahmen + 150 * 4)) / 2);

        f_->resize(1071, 682);
        viele_verbindungen(30);
        QCOMPARE(verbindungen->zeilen(), 31);
        QCOMPARE(faktoren->spalten(), 31);
        for (const QWidget* g : {static_cast<QWidget*>(verbindungen), static_cast<QWidget*>(faktoren)}) {
            const QWidget* bereich = g->parentWidget();
            QVERIFY2(bereich->rect().contains(g->geometry()), qPrintable(g->objectName()));
        }
        QCOMPARE(faktoren->x(), 1);
        QVERIFY(verbindungen->verticalScrollBar()->maximum() > 0);
        QVERIFY(faktoren->verticalScrollBar()->maximum() > 0);
        QVERIFY(faktoren->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(faktoren->zelltext(30, 30), QStringLiteral("    1,0000"));
        faktoren->scrollTo(faktoren->zellindex(30, 30));
        QVERIFY(faktoren->viewport()->rect().contains(faktoren->visualRect(faktoren->zellindex(30, 30))));
    }

    // Ten compounds: the compounds table shows whole rows only, its last row whole once scrolled
    // there; a taller window gives it the room for all of them.
    void ganze_zeilen() {
        f_->show();
        const tsteuerelemente s(*f_);
        tkopftabelle* verbindungen = s.verbindungen_tabelle;
        viele_verbindungen(10);
        const auto ganze_zeilen = [](const tkopftabelle* t) {
            return t->viewport()->height() % t->standardzeilenhoehe() == 0;
        };
        QVERIFY(ganze_zeilen(verbindungen));
        QVERIFY(ganze_zeilen(s.faktoren_tabelle));
        verbindungen->scrollTo(verbindungen->zellindex(10, 1));
        QVERIFY(verbindungen->viewport()->rect().contains(
            verbindungen->visualRect(verbindungen->zellindex(10, 1))));
        const int vorher = verbindungen->height();
        QVERIFY(verbindungen->verticalScrollBar()->maximum() > 0);

        f_->resize(1071, 900);
        QVERIFY(verbindungen->height() > vorher);
        QCOMPARE(verbindungen->viewport()->height(), 24 * 10);
        QCOMPARE(verbindungen->verticalScrollBar()->maximum(), 0);
        QVERIFY(ganze_zeilen(s.faktoren_tabelle));
        for (const QWidget* g :
             {static_cast<QWidget*>(verbindungen), static_cast<QWidget*>(s.faktoren_tabelle)})
            QVERIFY2(g->parentWidget()->rect().contains(g->geometry()), qPrintable(g->objectName()));
    }

    // Numbers are aligned by the view: right-aligned, without the blanks of their texts, in a face
    // whose digits are equally wide; the headers and formulas stay left-aligned.
    void zahlen_rechtsbuendig() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        const tsteuerelemente s(*f_);
        for (const tkopftabelle* t : {s.verbindungen_tabelle, s.faktoren_tabelle}) {
            const QModelIndex zelle = t->zellindex(2, 1);
            QCOMPARE(zelle.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(zelle.data(Qt::DisplayRole).toString(), t->zelltext(2, 1).trimmed());
            QVERIFY(t->zelltext(2, 1).startsWith(u' '));
            QCOMPARE(t->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignLeft | Qt::AlignVCenter);
            const QFontMetrics masse(t->font());
            for (char ziffer = '1'; ziffer <= '9'; ++ziffer)
                QCOMPARE(masse.horizontalAdvance(QLatin1Char(ziffer)),
                         masse.horizontalAdvance(QLatin1Char('0')));
        }
        QCOMPARE(s.faktoren_tabelle->zellindex(2, 3).data().toString(), QStringLiteral("1,1260"));
    }

    // Copy all: the caption, both titles and every row as tab-separated cells, CR LF between the
    // lines; each cell follows the copy choice of the options window.
    void alles_kopieren_data() {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("erwartet");
        const QString kopf = QStringLiteral("Reaktionsgleichung: 2*H2 + O2 → 2*H2O\r\n\r\n"
                                            "Übersicht über die Verbindungen\r\n\r\n"
                                            "Verbindung\tMolmasse\tAnzahl\r\n");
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
        sitzung_->einstellungen().trenner_kopie = static_cast<std::uint8_t>(1 - auswahl);
        sitzung_->kopie_trenner_setzen(static_cast<std::uint8_t>(auswahl));
        tsteuerelemente(*f_).kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), erwartet);
    }

    // A long copy shows its progress from the start (as set here) and can be cancelled, leaving the
    // clipboard as it was; run to its end it holds every row, computed as it is copied. A text
    // beyond what the clipboard takes is refused with a message.
    void lange_kopie() {
        viele_verbindungen(400);
        tanzeigen anzeigen;
        f_->fortschritt_setzen(anzeigen.art());
        anzeigen.abbrechen_nach = 3;
        tsteuerelemente(*f_).kopieren_knopf->click();
        QCOMPARE(anzeigen.erzeugt, 1);
        QCOMPARE(anzeigen.titel, QStringLiteral("Übersicht - stöchiometrische Faktoren"));
        QVERIFY(!dienste_->zwischenablage.inhalt);

        anzeigen.abbrechen_nach = -1;
        anzeigen.werte.clear();
        tsteuerelemente(*f_).kopieren_knopf->click();
        QVERIFY(std::is_sorted(anzeigen.werte.begin(), anzeigen.werte.end()));
        QVERIFY(anzeigen.werte.back() < 1000 && anzeigen.werte.back() > 900);
        const QStringList zeilen = dienste_->zwischenablage.text().split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 4 + 401 + 3 + 401);
        QCOMPARE(zeilen[4 + 400], QStringLiteral("V400\t 4000,0000\t         1"));
        QCOMPARE(zeilen.last().split(u'\t').size(), 401);
        QCOMPARE(zeilen.last().split(u'\t')[1], QStringLiteral("    0,0025"));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());

        dienste_->zwischenablage.inhalt.reset();
        viele_verbindungen(7000);
        tsteuerelemente(*f_).kopieren_knopf->click();
        QVERIFY(!dienste_->zwischenablage.inhalt);
        QCOMPARE(dienste_->meldungen.texte().size(), 1);
        const QString meldung = dienste_->meldungen.texte()[0];
        QVERIFY2(
            meldung.startsWith(QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: 14.009 Zeilen "
                                              "(etwa 5")) &&
                meldung.endsWith(QStringLiteral(" MB). Kopiert werden höchstens 500 MB.")),
            qPrintable(meldung));
    }

    // A long printout shows its progress; cancelled, its job ends unfinished and without a message.
    void langer_druck() {
        viele_verbindungen(60);
        tanzeigen anzeigen;
        f_->fortschritt_setzen(anzeigen.art());
        anzeigen.abbrechen_nach = 2;
        tsteuerelemente(*f_).drucken_knopf->click();
        QCOMPARE(anzeigen.erzeugt, 1);
        QCOMPARE(dienste_->drucker.auftraege.size(), 1);
        QVERIFY(dienste_->drucker.auftraege[0].begonnen);
        QVERIFY(!dienste_->drucker.auftraege[0].beendet);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());

        anzeigen.abbrechen_nach = -1;
        tsteuerelemente(*f_).drucken_knopf->click();
        QCOMPARE(dienste_->drucker.auftraege.size(), 2);
        QVERIFY(dienste_->drucker.auftraege[1].beendet);
        QVERIFY(dienste_->drucker.auftraege[1].seiten > 1);
        QVERIFY(dienste_->drucker.auftraege[1].text_suchen(QStringLiteral("V60")));
    }

    // Background for the window and the tool bar's gradient, text for the window and the caption;
    // an invalid colour brings back the designed one.
    void farben() {
        sitzung_->einstellungen().hintergrundfarbe = 0x00336699; // red 0x99, green 0x66, blue 0x33
        sitzung_->einstellungen().textfarbe = 0x000000FF;        // red
        sitzung_->farben_verteilen(tfarbanlass::start);
        const QColor hintergrund(0x99, 0x66, 0x33);
        QCOMPARE(f_->palette().color(QPalette::Window), hintergrund);
        QCOMPARE(f_->palette().color(QPalette::WindowText), QColor(Qt::red));
        const tsteuerelemente s(*f_);
        QCOMPARE(s.ueberschrift_anzeige->palette().color(QPalette::WindowText), QColor(Qt::red));
        const auto verlaufsende = [&s] {
            const QBrush b = s.werkzeugleiste->palette().brush(QPalette::Window);
            return b.gradient() ? b.gradient()->stops().last().second : QColor();
        };
        QCOMPARE(verlaufsende(), hintergrund);

        sitzung_->einstellungen().textfarbe = 0x0000FF00; // green
        sitzung_->farben_verteilen(tfarbanlass::textfarbe);
        QCOMPARE(s.ueberschrift_anzeige->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(f_->palette().color(QPalette::Window), hintergrund);

        sitzung_->einstellungen().hintergrundfarbe = 0xFF000005; // a system colour
        sitzung_->farben_verteilen(tfarbanlass::hintergrundfarbe);
        QCOMPARE(verlaufsende(), tfaktorenuebersicht_fenster::werkzeugleistenfarbe);
    }

    // "alle Faktoren" shows the window modally.
    void oeffnen() {
        gleichung(QStringLiteral("2 H2 + O2 → 2 H2O"));
        bool gezeigt = false;
        QTimer::singleShot(0, f_.get(), [this, &gezeigt] {
            gezeigt = f_->isVisible() && QApplication::activeModalWidget() == f_.get();
            tsteuerelemente(*f_).schliessen_knopf->click();
        });
        test::finden<QPushButton>(*h_, QStringLiteral("Button142"))->click(); // "alle Faktoren"
        QVERIFY(gezeigt);
        QVERIFY(!f_->isVisible());
    }
};

QTEST_MAIN(test_faktorenuebersicht)
#include "test_faktorenuebersicht.moc"
