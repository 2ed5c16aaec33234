// The formula check window: total-charge keypad and check, paste, the test with its counters,
// verdict and tables, unfolding, copying (with the question and the cancel of long copies), the
// reset on showing, the colours, and the opening from the main window.
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../gemeinsam/mitgelieferte_tabelle.h"
#include "../kern/tabelle_fixture.h"
#include "kern/elemente.h"
#include "oberflaeche/check_oxi.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

// Expected text of the error the charge field raises for any rejected input, whether typed or
// pasted; ladung_pruefen and einfuegen both compare against it.
const QString meldung_ladung = QStringLiteral(
    "Fehler in der Eingabe! Es sind nur Ziffern und das Minuszeichen für eine ganze Zahl erlaubt.");

// A small element table whose candidate lists the tests choose: Fe 2 candidates, C 8, Xe 16, Ar
// none, Mn more than 16.
telementtabelle kleine_tabelle() {
    // Each entry gives number, symbol, name, comma-separated candidate list and mass. Counted: H
    // 2, O 2, C 8, Fe 2, Na 1, Xe 16 (-7 to 8), Ar 0 (empty list), Mn 17 (1 to 9, then -1 to -8).
    // The 17th Mn value is what formelfehler_und_hinweise uses to trigger the cut.
    static const testhilfe::telementvorgabe vorgaben[] = {
        {1, "H", "Wasserstoff", "-1,1", 1.0},
        {8, "O", "Sauerstoff", "-2,-1", 16.0},
        {6, "C", "Kohlenstoff", "-3,-2,-1,1,2,3,4,5", 12.0},
        {26, "Fe", "Eisen", "2,3", 56.0},
        {11, "Na", "Natrium", "1", 23.0},
        {54, "Xe", "Xenon", "-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8", 131.0},
        {18, "Ar", "Argon", "", 40.0},
        {25, "Mn", "Mangan", "1,2,3,4,5,6,7,8,9,-1,-2,-3,-4,-5,-6,-7,-8", 55.0},
    };
    // init installs this table before every test, so each test sees these lists unless it replaces
    // them with the shipped table.
    return testhilfe::tabelle_aus(vorgaben);
}

// Candidates of an element as its list reads.
std::vector<int> kandidaten(const telementtabelle& t, const char* symbol) {
    // Parses the list with the same oxidationszahlen_lesen the window relies on, so expected
    // counts follow the table rather than numbers typed into the test; for "C" it yields eight
    // values.
    return oxidationszahlen_lesen(t.eintrag(t.element_suchen(symbol)).oxidationszahlen);
}

// Display texts of every column of row r, column 0 first, including zero-width Produkt columns
// that the views hide.
QStringList zeile(const toxitabellenmodell* m, int r) {
    QStringList texte;
    for (int s = 0; s < m->columnCount(); ++s)
        texte << m->index(r, s).data().toString();
    return texte;
}

// Horizontal header texts in column order; empty strings stand for columns whose header is blank.
QStringList kopfzeile(const toxitabellenmodell* m) {
    QStringList texte;
    for (int s = 0; s < m->columnCount(); ++s)
        texte << m->headerData(s, Qt::Horizontal).toString();
    return texte;
}

// A data row of a combination table without its "Produkt" cells.
QStringList ohne_produkt(const toxitabellenmodell* m, int r, int ab = 0) {
    // Starts at column ab and drops every column headed "Produkt". The combination table has one
    // leading column more than the matching table, so milliarden_kombinationen passes ab = 1 to
    // line its cells up with symbol, OXZ, Σ triples.
    QStringList texte;
    for (int s = ab; s < m->columnCount(); ++s)
        if (m->headerData(s, Qt::Horizontal).toString() != QLatin1String("Produkt"))
            texte << m->index(r, s).data().toString();
    return texte;
}

tstatus status(const toxitabellenmodell* m, int r) {
    // The verdict of a row is stored under statusrolle on column 0 as an int and cast back to
    // tstatus.
    return static_cast<tstatus>(m->index(r, 0).data(toxitabellenmodell::statusrolle).toInt());
}

// What the test's progress display saw, and when it cancels.
struct tfortschritt_protokoll {
    // Incremented by the factory in init each time the window asks for a progress display; stays 0
    // for copies that never need one.
    int erzeugt = 0;
    // Caption the window passed when it asked for the display.
    QString text;
    // Every per-mille value handed to setzen, in arrival order.
    std::vector<int> werte;
    // Compared with the size of werte, so 2 makes abbrechen true once the second update has
    // arrived, and 0 would cancel before any update.
    int abbrechen_nach = -1; // cancel after this many updates; -1: never
};

// Progress display handed to the window: it writes into a protocol it holds by reference, so the
// test can read what happened after the window has destroyed the display.
class tfortschritt_doppel : public tfortschritt {
public:
    explicit tfortschritt_doppel(tfortschritt_protokoll& p) : p_(p) {}
    void setzen(int promille) override { p_.werte.push_back(promille); }
    bool abgebrochen() const override {
        // Never true with the default -1; otherwise true from the update that brings the count up
        // to abbrechen_nach and for every later call.
        return p_.abbrechen_nach >= 0 && static_cast<int>(p_.werte.size()) >= p_.abbrechen_nach;
    }

private:
    // The protocol is the fixture's member, reassigned in init but never destroyed during a test,
    // so this reference stays valid for every display created in that test.
    tfortschritt_protokoll& p_;
};

} // namespace

// Each slot starts with fresh service doubles, the small element table, default settings, an empty
// progress protocol and a shown window; cleanup tears them down in reverse order of creation.
class test_check_oxi : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    // Recreated in init for every test, so folding state, counters and models never carry over
    // between slots.
    std::unique_ptr<TCheck_Oxi> f_;
    tfortschritt_protokoll fortschritt_;

    TCheck_Oxi& fenster() { return *f_; }

    // Fails with the button's name when a step reaches for a control the window hides at that
    // moment, instead of clicking something a user could not reach.
    void klick(QPushButton* k) {
        QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    // One full test run: formula into the window, charge into Edit1 through text_setzen, then
    // "Test starten".
    void testen(const QString& formel, const QString& ladung) {
        f_->formel_setzen(formel);
        text_setzen(f_->Edit1, ladung);
        klick(f_->Button1);
    }
    // Texts of all messages shown so far, oldest first; the list keeps growing within a test
    // unless gezeigt is cleared.
    QStringList meldungen() const { return dienste_->meldungen.texte(); }

private slots:
    // Services come first and the table and settings are reset before the window is built, so the
    // window reads the test's state from its first moment.
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        elementtabelle() = kleine_tabelle();
        einstellungen() = {};
        fortschritt_ = {};
        f_ = std::make_unique<TCheck_Oxi>();
        // Replaces the real progress display; the parent widget is ignored and every display
        // returned writes into fortschritt_.
        f_->fortschritt_setzen([this](QWidget*, const QString& text) -> std::unique_ptr<tfortschritt> {
            ++fortschritt_.erzeugt;
            fortschritt_.text = text;
            return std::make_unique<tfortschritt_doppel>(fortschritt_);
        });
        f_->show();
        // Geometry and visibility checks in the slots rely on the window actually being exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    }
    void cleanup() {
        f_.reset();
        dienste_.reset();
    }

    void entwurf() {
        TCheck_Oxi& f = fenster();
        QCOMPARE(f.objectName(), QStringLiteral("Check_Oxi"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Formelcheck"));
        QVERIFY(f.isModal());
        // The folded size; aufklappen, erneut_zeigen and a new test all come back to 1019 × 350 at
        // y 365.
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QCOMPARE(hilfestichwort(&f), QStringLiteral("Formelcheck"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(f.Edit1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(f.Edit1->font().bold());
        for (QCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3})
            QVERIFY(c->isChecked());

        // Design table: name, caption and tooltip; an empty hinweis means no tooltip is expected.
        const struct {
            const char* name;
            const char* text;
            const char* hinweis;
        } steuerelemente[] = {
            {"Label3", "eingegebene Verbindung", ""},
            {"Label8", "Gesamtladung", ""},
            {"Label10", "0 für Moleküle", ""},
            {"Label11", "<>0 für Ionen", ""},
            {"Label9", "Regeln", ""},
            {"Label22", "R1", ""},
            {"Label23", "R2", ""},
            {"Label24", "R3", ""},
            {"CheckBox1", "H: nur +1", ""},
            {"CheckBox2", "O: nur -2,-1", ""},
            {"CheckBox3", "Alkalimetalle: nur +1", ""},
            {"Button1", "Test starten", "Test durch Einsetzen der Oxidationszahlen wird gestartet."},
            {"BitBtn1", "zurück", "zurück zum Hauptfenster"},
            {"BitBtn2", "Hilfe", ""},
            {"BitBtn3", "", "Zahl einfügen"},
            {"Panel2", "", "Gegen Sie die Gesamtladung für die Formel ein!"},
            {"Panel3", "", "Wählen Sie eine der Regeln aus!"},
            {"Label12", "Ergebnis", ""},
            {"Label20", "gefundene Elemente:", ""},
            {"Button17", "Tabelle anzeigen", "Tabelle anzeigen"},
            {"Label13", "Durchsuchte Kombinationen:", ""},
            {"Button15", "Tabelleanzeigen", "Tabelle anzeigen"},
            {"Button14", "Tabelle kopieren", "Tabelle in die Zwischenablage kopieren"},
            {"Label14", "Passende Kombinationen:", ""},
            {"Button16", "Tabelle anzeigen", "Tabelle anzeigen"},
            {"Button18", "Tabelle kopieren", "Tabelle in die Zwischenablage kopieren"},
            {"Label15", "passende Oxidationszahlen gefunden:", ""},
            {"Label1", "gefundene Elemente", ""},
            {"Label4", "passende Kombinationen", ""},
            {"Label19", "alle Kombinationen", ""},
            {"Label5", "Kombination entspricht der vorgebenen Gesamtladung", ""},
            {"Label6", "Regelverstoß", ""},
            {"Label7", "Kombination entspricht nicht der vorgebenen Gesamtladung", ""},
        };
        for (const auto& s : steuerelemente) {
            auto* w = f.findChild<QWidget*>(QLatin1String(s.name));
            QVERIFY2(w, s.name);
            QCOMPARE(w->toolTip(), QString::fromUtf8(s.hinweis));
            // tpanel also passes the QLabel cast, so panels are skipped after their tooltip check
            // and only genuine labels have caption and width compared.
            if (auto* l = qobject_cast<QLabel*>(w)) {
                if (qobject_cast<tpanel*>(w)) continue;
                QCOMPARE(l->text(), QString::fromUtf8(s.text));
                QVERIFY2(l->width() >= l->sizeHint().width(), s.name); // nothing cut off
            } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
                QCOMPARE(k->text(), QString::fromUtf8(s.text));
                // A button must be at least as wide as its text's advance plus 8 pixels of margin
                // for the frame.
                QVERIFY2(k->width() >= k->fontMetrics().horizontalAdvance(k->text()) + 8, s.name);
            }
        }
        // The keypad as a calculator's: 7 8 9 / 4 5 6 / 1 2 3 / - 0 C, the paste key left of the top row.
        const char* reihen[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"-", "0", "C"}};
        // Listed in the same row-major order as reihen, so tasten[3 * r + s] pairs with
        // reihen[r][s]; index 9, for example, is Button12 under "-".
        const QPushButton* tasten[] = {f.Button8, f.Button9, f.Button10, f.Button5,  f.Button6,  f.Button7,
                                       f.Button2, f.Button3, f.Button4,  f.Button12, f.Button11, f.Button13};
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 3; ++s) {
                const QPushButton* t = tasten[3 * r + s];
                QCOMPARE(t->text(), QString::fromLatin1(reihen[r][s]));
                // Keys of one row share the y of that row's first key, keys of one column share
                // the x of the top-row key, and both coordinates strictly increase rightwards and
                // downwards.
                QCOMPARE(t->y(), tasten[3 * r]->y());
                QCOMPARE(t->x(), tasten[s]->x());
                if (s > 0) QVERIFY(t->x() > tasten[3 * r + s - 1]->x());
                if (r > 0) QVERIFY(t->y() > tasten[3 * (r - 1)]->y());
            }
        // The paste key sits on the top row's line, to the left of "7".
        QCOMPARE(f.BitBtn3->y(), f.Button8->y());
        QVERIFY(f.BitBtn3->x() < f.Button8->x());
        // Nothing of a result before a test; every control within the compact window.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f.Button17, f.Button15, f.Button16, f.Button14, f.Button18, f.StringGrid1, f.StringGrid2,
                 f.StringGrid3, f.Image1, f.Image4, f.Image5, f.Label5})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // Only direct children that are currently visible must lie inside the window rectangle;
        // hidden result controls are not constrained here.
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
        // "?" is the verdict before any test and also the value a reshow resets to.
        QCOMPARE(f.Label16->text(), QStringLiteral("?"));

        klick(f.BitBtn2);
        // The help button passes the window's keyword to the help double.
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("Formelcheck")});
        klick(f.BitBtn1);
        QVERIFY(!f.isVisible());
    }

    void tastenfeld() {
        TCheck_Oxi& f = fenster();
        // Starting from "0": "-" on "0" gives "-" alone, a digit after "-" appends, "-" on a
        // number toggles its sign, "C" returns to "0", "0" is ignored on "0" and on a lone "-",
        // and a digit replaces a lone "0" (as in "0" then 9 → "9").
        const struct {
            QPushButton* taste;
            const char* ergebnis;
        } folge[] = {
            {f.Button12, "-"},   {f.Button6, "-5"},    {f.Button12, "5"},   {f.Button13, "0"},
            {f.Button11, "0"},   {f.Button12, "-"},    {f.Button11, "-"},   {f.Button2, "-1"},
            {f.Button11, "-10"}, {f.Button10, "-109"}, {f.Button12, "109"}, {f.Button13, "0"},
            {f.Button10, "9"},   {f.Button12, "-9"},   {f.Button12, "9"},
        };
        for (const auto& s : folge) {
            klick(s.taste);
            QCOMPARE(f.Edit1->text(), QString::fromLatin1(s.ergebnis));
        }
        // No key sequence the keypad can produce triggers the charge error.
        QVERIFY(meldungen().isEmpty());
    }

    void ladung_pruefen_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<bool>("meldung");
        // Rejected input resets the whole field to "0" and shows the error once; "-12" and a lone
        // "-" (the start of a negative number) are accepted unchanged.
        QTest::newRow("1a") << QStringLiteral("1a") << QStringLiteral("0") << true;
        QTest::newRow("1,") << QStringLiteral("1,") << QStringLiteral("0") << true;
        // Only the minus sign is allowed, so "+" is refused even though it could start an integer.
        QTest::newRow("+") << QStringLiteral("+") << QStringLiteral("0") << true;
        QTest::newRow("--") << QStringLiteral("--") << QStringLiteral("0") << true;
        QTest::newRow("-12") << QStringLiteral("-12") << QStringLiteral("-12") << false;
        QTest::newRow("-") << QStringLiteral("-") << QStringLiteral("-") << false;
    }
    void ladung_pruefen() {
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        QFETCH(bool, meldung);
        TCheck_Oxi& f = fenster();
        f.Edit1->clear();
        f.Edit1->setFocus();
        // keyClicks types one character at a time, so the check runs per keystroke; for "1a" the
        // field holds "1" until the "a" resets it to "0".
        QTest::keyClicks(f.Edit1, getippt);
        QCOMPARE(f.Edit1->text(), ergebnis);
        if (meldung) {
            QCOMPARE(meldungen(), QStringList{meldung_ladung});
            // The rejection is shown as an error with an OK button only.
            QCOMPARE(dienste_->meldungen.gezeigt.front().art, tmeldungsart::fehler);
            QCOMPARE(dienste_->meldungen.gezeigt.front().knoepfe, tknoepfe::ok);
        } else {
            QVERIFY(meldungen().isEmpty());
        }
        // Deleting everything leaves an accepted empty field.
        QTest::keyClick(f.Edit1, Qt::Key_A, Qt::ControlModifier);
        // Clearing the field leaves it empty and accepted; the message count stays what the typing
        // produced (422).
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(meldungen().size(), meldung ? 1 : 0);
    }

    void einfuegen() {
        TCheck_Oxi& f = fenster();
        text_setzen(f.Edit1, QStringLiteral("12"));
        dienste_->zwischenablage.inhalt = QStringLiteral("-3");
        // Pasting replaces the whole field ("12" becomes "-3") rather than inserting at the
        // cursor.
        klick(f.BitBtn3);
        QCOMPARE(f.Edit1->text(), QStringLiteral("-3"));
        // A line from a table: its first line.
        dienste_->zwischenablage.inhalt = QStringLiteral("4\n");
        // A trailing newline, as a line copied from a table carries, is dropped before the check.
        klick(f.BitBtn3);
        QCOMPARE(f.Edit1->text(), QStringLiteral("4"));
        QVERIFY(meldungen().isEmpty());
        // No text: nothing happens.
        dienste_->zwischenablage.inhalt.reset();
        // An empty clipboard optional leaves the field untouched and shows nothing.
        klick(f.BitBtn3);
        QCOMPARE(f.Edit1->text(), QStringLiteral("4"));
        // Other text passes the same check.
        dienste_->zwischenablage.inhalt = QStringLiteral("Fe");
        // Pasted text passes the same check as typing: "Fe" is refused, the field falls back to
        // "0" and one error appears.
        klick(f.BitBtn3);
        QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(meldungen(), QStringList{meldung_ladung});
    }

    // Fe with 2 and 3: one group, two combinations, the status pictures follow the charge field.
    void eine_gruppe_und_kopie() {
        TCheck_Oxi& f = fenster();
        // Charge 3 with Fe's candidates 2 and 3: Label21 counts 1 element, Label17 counts 2
        // combinations, Label18 counts 1 match (Fe +3), and the verdict is "ja" with Image5 shown
        // instead of Image4.
        testen(QStringLiteral("Fe"), QStringLiteral("3"));
        QCOMPARE(f.Label21->text(), QStringLiteral("1"));
        QCOMPARE(f.Label17->text(), QStringLiteral("2"));
        QCOMPARE(f.Label18->text(), QStringLiteral("1"));
        QCOMPARE(f.Label16->text(), QStringLiteral("ja"));
        QVERIFY(f.Image5->isVisible() && !f.Image4->isVisible());
        for (QPushButton* k : {f.Button17, f.Button15, f.Button16, f.Button14, f.Button18})
            QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
        // After a test the show and copy buttons appear, but all three tables stay folded until
        // asked for.
        QVERIFY(!f.StringGrid1->isVisible() && !f.StringGrid2->isVisible() && !f.StringGrid3->isVisible());

        // Element row: symbol, number of atoms, and the candidate list as the table reads it.
        QCOMPARE(zeile(f.elementmodell, 0), (QStringList{"Fe", "1", "2,3"}));
        QCOMPARE(kopfzeile(f.elementmodell), (QStringList{"Element", "Σ", "Oxidationszahlen"}));
        // Row 0 is Fe +2 and row 1 Fe +3; editing Edit1 to "2" swaps their statuses without
        // pressing "Test starten", so statuses follow the charge field live.
        QCOMPARE(status(f.kombinationsmodell, 0), tstatus::summe_weicht_ab);
        QCOMPARE(status(f.kombinationsmodell, 1), tstatus::passt);
        text_setzen(f.Edit1, QStringLiteral("2"));
        QCOMPARE(status(f.kombinationsmodell, 0), tstatus::passt);
        QCOMPARE(status(f.kombinationsmodell, 1), tstatus::summe_weicht_ab);
        // Charge set back to 3 so the matching table holds Fe +3 for the copy below.
        text_setzen(f.Edit1, QStringLiteral("3"));

        klick(f.Button14);
        // The copy of all combinations is one header line plus one line per row; Produkt columns
        // and the leading column skipped by ohne_produkt with ab = 1 are not copied, and "OK"
        // means no rule was broken.
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\tRegelverstoß\n"
                                                                 "Fe\t2\t1\t2\tOK\n"
                                                                 "Fe\t3\t1\t3\tOK"));
        // The matching table copies without the Regelverstoß column and only contains Fe +3.
        klick(f.Button18);
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\n"
                                                                 "Fe\t3\t1\t3"));
        // Without a match the matching table copies its one empty row.
        testen(QStringLiteral("Fe"), QStringLiteral("4"));
        // Charge 4 fits neither candidate: verdict "nein" and Image4 instead of Image5.
        QCOMPARE(f.Label16->text(), QStringLiteral("nein"));
        QVERIFY(f.Image4->isVisible() && !f.Image5->isVisible());
        klick(f.Button18);
        // With no match the copy holds the header plus one empty row of four fields.
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\n\t\t\t"));
        // Small copies go straight to the clipboard without any progress display.
        QCOMPARE(fortschritt_.erzeugt, 0);
        QVERIFY(meldungen().isEmpty());
    }

    void spaltenbreiten() {
        TCheck_Oxi& f = fenster();
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        QHeaderView* elemente = f.StringGrid1->kopfzeile();
        // Element table: fixed widths for symbol, count and candidate list.
        QCOMPARE(elemente->sectionSize(0), 59);
        QCOMPARE(elemente->sectionSize(1), 52);
        QCOMPARE(elemente->sectionSize(2), 134);
        const auto breiten = [](tzeilenansicht* t) {
            QList<int> b;
            for (int s = 0; s < t->kopfzeile()->count(); ++s)
                b << t->kopfzeile()->sectionSize(s);
            return b;
        };
        QCOMPARE(kopfzeile(f.kombinationsmodell), (QStringList{"", "", "OXZ", "Σ", "Produkt", "", "OXZ", "Σ",
                                                               "Produkt", "Ergebnis", "Regelverstoß"}));
        // Produkt columns get width 0, hidden in the view while the model keeps them; the matching
        // table (502) lacks the leading column and Regelverstoß, hence 9 widths against 11.
        QCOMPARE(breiten(f.StringGrid2), (QList<int>{30, 30, 30, 30, 0, 30, 30, 30, 0, 60, 80}));
        QCOMPARE(breiten(f.StringGrid3), (QList<int>{30, 30, 30, 0, 30, 30, 30, 0, 60}));
    }

    // Both orders of unfolding; the matching table always stands above all combinations.
    void aufklappen_data() {
        QTest::addColumn<bool>("passende_zuerst");
        QTest::addColumn<int>("hoehe_danach");
        QTest::addColumn<int>("oben_danach");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("oben");
        // Final heights differ with the order (738 after matching then all, 728 after all then
        // matching), so both orders are pinned separately.
        QTest::newRow("passende, dann alle") << true << 460 << 310 << 738 << 135;
        QTest::newRow("alle, dann passende") << false << 620 << 245 << 728 << 70;
    }
    void aufklappen() {
        QFETCH(bool, passende_zuerst);
        QFETCH(int, hoehe_danach);
        QFETCH(int, oben_danach);
        QFETCH(int, hoehe);
        QFETCH(int, oben);
        TCheck_Oxi& f = fenster();
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        // Showing the element table keeps the compact 1019 × 350.
        klick(f.Button17);
        QVERIFY(f.StringGrid1->isVisible() && f.Label1->isVisible() && !f.Button17->isVisible());
        QCOMPARE(f.size(), QSize(1019, 350));

        QPushButton* erster = passende_zuerst ? f.Button16 : f.Button15;
        QPushButton* zweiter = passende_zuerst ? f.Button15 : f.Button16;
        klick(erster);
        QVERIFY(!erster->isVisible());
        QCOMPARE(f.height(), hoehe_danach);
        QCOMPARE(f.pos().y(), oben_danach);
        QCOMPARE(f.StringGrid2->isVisible(), !passende_zuerst);
        QCOMPARE(f.StringGrid3->isVisible(), passende_zuerst);
        QCOMPARE(f.Label5->isVisible(), !passende_zuerst);
        // Whichever table opens first sits at y 360 beneath its label at 340.
        QCOMPARE((passende_zuerst ? f.StringGrid3 : f.StringGrid2)->y(), 360);
        QCOMPARE((passende_zuerst ? f.Label4 : f.Label19)->y(), 340);

        klick(zweiter);
        QCOMPARE(f.height(), hoehe);
        QCOMPARE(f.pos().y(), oben);
        QVERIFY(f.passende_gezeigt() && f.alle_gezeigt());
        // Once both are open the layout is the same whatever the order: matching label 340 and
        // table 360, all-combinations label 450 and table 470.
        QCOMPARE(f.Label4->y(), 340);
        QCOMPARE(f.StringGrid3->y(), 360);
        QCOMPARE(f.Label19->y(), 450);
        QCOMPARE(f.StringGrid2->y(), 470);
        QVERIFY(f.StringGrid3->geometry().bottom() < f.Label19->y());
        // The legend sits at the bottom left below the table, inside the window.
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.Image1, f.Label5, f.Image3, f.Label6, f.Image2, f.Label7}) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(w->y() > f.StringGrid2->geometry().bottom(), qPrintable(w->objectName()));
            QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
        // Bottom left means x below 20 and a bottom edge within 10 pixels of the window's height.
        QVERIFY(f.Image1->x() < 20);
        QVERIFY(f.Image1->geometry().bottom() > f.height() - 10);

        // A new test folds everything up again.
        klick(f.Button1);
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QVERIFY(!f.passende_gezeigt() && !f.alle_gezeigt());
        QVERIFY(!f.StringGrid1->isVisible() && !f.StringGrid2->isVisible() && !f.Label5->isVisible());
    }

    // The top edge never leaves the screen's available area.
    void oberkante_bleibt_auf_dem_schirm() {
        TCheck_Oxi& f = fenster();
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        const int oben = f.screen()->availableGeometry().top();
        // Placed 100 pixels below the top of the available area, so unfolding, which grows the
        // window upwards, would otherwise push its top edge off the screen.
        f.move(f.pos().x(), oben + 100);
        klick(f.Button15);
        QCOMPARE(f.pos().y(), oben);
        klick(f.Button16);
        QCOMPARE(f.pos().y(), oben);
        // 728 is the final height of the "alle, dann passende" order, so clamping moves the window
        // without changing its size.
        QCOMPARE(f.height(), 728);
    }

    void erneut_zeigen() {
        TCheck_Oxi& f = fenster();
        // Unchecking one rule shows that rule choices, like the charge, survive hiding and
        // showing.
        f.CheckBox2->setChecked(false);
        testen(QStringLiteral("FeO"), QStringLiteral("-2"));
        klick(f.Button16);
        klick(f.Button15);
        klick(f.Button17);
        f.hide();
        f.show();
        // A reshow keeps charge and rules but resets everything else: folded size and position,
        // hidden result controls, counters "0", verdict "?".
        QCOMPARE(f.Edit1->text(), QStringLiteral("-2"));
        QVERIFY(f.CheckBox1->isChecked() && !f.CheckBox2->isChecked() && f.CheckBox3->isChecked());
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QVERIFY(!f.passende_gezeigt() && !f.alle_gezeigt());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f.StringGrid1, f.Label1, f.StringGrid2, f.StringGrid3, f.Label4, f.Label19, f.Image1,
                 f.Label5, f.Image4, f.Image5, f.Button17, f.Button15, f.Button16, f.Button14, f.Button18})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (QLabel* l : {f.Label21, f.Label17, f.Label18})
            QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(f.Label16->text(), QStringLiteral("?"));
        // Both combination models shrink to a single empty 1 × 1 cell instead of keeping the last
        // result.
        for (toxitabellenmodell* m : {f.kombinationsmodell, f.passendmodell}) {
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(m->columnCount(), 1);
        }
    }

    // H2O and KMnO4 with the shipped element table: the counts follow from its lists, the
    // matches from chemistry.
    void wasser_mit_allen_regeln() {
        TCheck_Oxi& f = fenster();
        elementtabelle() = testhilfe::mitgelieferte_tabelle();
        const auto h = kandidaten(elementtabelle(), "H");
        const auto o = kandidaten(elementtabelle(), "O");
        testen(QStringLiteral("H2O"), QStringLiteral("0"));
        QCOMPARE(f.Label21->text(), QStringLiteral("2"));
        // Combinations are the product of the candidate counts of H and O in the shipped table.
        QCOMPARE(f.Label17->text(), QString::number(h.size() * o.size()));
        QCOMPARE(f.Label18->text(), QStringLiteral("1"));
        QCOMPARE(f.Label16->text(), QStringLiteral("ja"));
        // Matching row: H at +1 with Σ 2 and O at -2 with Σ 1, result 2·1 + 1·(-2) = 0.
        QCOMPARE(ohne_produkt(f.passendmodell, 0), (QStringList{"H", "1", "2", "O", "-2", "1", "0"}));

        const toxitabellenmodell* alle = f.kombinationsmodell;
        QCOMPARE(alle->rowCount(), static_cast<int>(h.size() * o.size()));
        int passend = 0;
        for (int r = 0; r < alle->rowCount(); ++r) {
            const QStringList z = zeile(alle, r);
            // Columns of a full row: z[2] H's OXZ, z[4] H's product 2·oh, z[6] O's OXZ, z[9]
            // result 2·oh + oo, z[10] comma-separated broken rules.
            const int oh = z[2].toInt(), oo = z[6].toInt();
            QCOMPARE(z[4], QString::number(2 * oh));
            QCOMPARE(z[9], QString::number(2 * oh + oo));
            // With all three rules checked, H is listed whenever its number is not +1, O whenever
            // its number is neither -2 nor -1.
            QCOMPARE(z[10].split(u',').contains(QStringLiteral("H")), oh != 1);
            QCOMPARE(z[10].split(u',').contains(QStringLiteral("O")), oo != -2 && oo != -1);
            // A row passes only with sum 0 and no broken rule; O at -1 keeps the rule but gives
            // 2·1 - 1 = 1, so only H +1, O -2 remains.
            if (status(alle, r) == tstatus::passt) {
                ++passend;
                QCOMPARE(oh, 1);
                QCOMPARE(oo, -2);
            }
        }
        QCOMPARE(passend, 1);
    }

    void kaliumpermanganat() {
        TCheck_Oxi& f = fenster();
        elementtabelle() = testhilfe::mitgelieferte_tabelle();
        testen(QStringLiteral("KMnO4"), QStringLiteral("0"));
        const std::size_t r = kandidaten(elementtabelle(), "K").size() *
                              kandidaten(elementtabelle(), "Mn").size() *
                              kandidaten(elementtabelle(), "O").size();
        QCOMPARE(f.Label21->text(), QStringLiteral("3"));
        QCOMPARE(f.Label17->text(), QString::number(r));
        QCOMPARE(f.Label18->text(), QStringLiteral("2"));
        QCOMPARE(f.Label16->text(), QStringLiteral("ja"));
        // Both sum to zero: 1 + 7 + 4·(-2) and 1 + 3 + 4·(-1); O at -1 is permitted by CheckBox2,
        // and a set is compared because the test fixes no row order.
        const std::set<QStringList> erwartet = {
            {"K", "1", "1", "Mn", "7", "1", "O", "-2", "4", "0"},
            {"K", "1", "1", "Mn", "3", "1", "O", "-1", "4", "0"},
        };
        const std::set<QStringList> gefunden = {ohne_produkt(f.passendmodell, 0),
                                                ohne_produkt(f.passendmodell, 1)};
        QCOMPARE(gefunden, erwartet);
    }

    // Ten groups of eight candidates: more than 10^9 combinations, counted at once, every row
    // reachable; eleven groups exceed what a view holds.
    void milliarden_kombinationen_data() {
        QTest::addColumn<int>("gruppen");
        QTest::newRow("10 Gruppen") << 10;
        QTest::newRow("11 Gruppen") << 11;
    }
    void milliarden_kombinationen() {
        QFETCH(int, gruppen);
        TCheck_Oxi& f = fenster();
        const std::vector<int> c = kandidaten(elementtabelle(), "C");
        QCOMPARE(c.size(), std::size_t{8});
        // Eight candidates per group give 8^g = 2^(3g) rows: 2^30 = 1073741824 for 10 groups, 2^33
        // = 8589934592 for 11.
        const std::uint64_t r = std::uint64_t{1} << (3 * gruppen);
        testen(QString(gruppen, u'C'), QStringLiteral("0"));
        QCOMPARE(f.Label21->text(), QString::number(gruppen));
        QCOMPARE(f.Label17->text(), QString::number(r));
        // Some combinations sum to zero (for example +1 and -1 in two groups), so the match count
        // is positive; its exact value is not fixed here.
        QVERIFY(f.Label18->text().toULongLong() > 0);
        QCOMPARE(f.Label16->text(), QStringLiteral("ja"));
        const std::uint64_t sichtbar = std::min<std::uint64_t>(r, ansicht_zeilen_max);
        QCOMPARE(static_cast<std::uint64_t>(f.kombinationsmodell->rowCount()), sichtbar);
        QCOMPARE(f.Label19->text().contains(QStringLiteral("2.147.483.647")), r > ansicht_zeilen_max);

        klick(f.Button15);
        tzeilenansicht* t = f.StringGrid2;
        t->setFocus();
        // Ctrl+End must land on the last reachable row and scroll it fully into view: top row plus
        // whole rows equals the row count, and the scrollbar sits at its maximum.
        QTest::keyClick(t, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(static_cast<std::uint64_t>(t->currentIndex().row()), sichtbar - 1);
        QCOMPARE(t->oberste_zeile() + t->ganze_zeilen(), static_cast<int>(sichtbar));
        QCOMPARE(t->verticalScrollBar()->value(), t->verticalScrollBar()->maximum());
        QVERIFY(!t->visualRect(t->currentIndex()).isEmpty());
        QVERIFY(t->viewport()->rect().contains(t->visualRect(t->currentIndex()).center()));
        // The last row shown, decoded by hand: row number - 1 in base 8, one digit per group.
        std::uint64_t rest = sichtbar - 1;
        std::vector<int> oxz(static_cast<std::size_t>(gruppen));
        // Fills groups from the last to the first, dividing the rest by 8 after each digit.
        for (int g = gruppen; g-- > 0; rest /= 8)
            oxz[static_cast<std::size_t>(g)] = c[rest % 8];
        // ab = 1 skips the leading column, leaving symbol, OXZ, Σ per group followed by Ergebnis
        // and Regelverstoß.
        const QStringList z = ohne_produkt(f.kombinationsmodell, static_cast<int>(sichtbar - 1), 1);
        long long summe = 0;
        for (int g = 0; g < gruppen; ++g) {
            QCOMPARE(z[3 * g], QStringLiteral("C"));
            QCOMPARE(z[3 * g + 1], QString::number(oxz[static_cast<std::size_t>(g)]));
            summe += oxz[static_cast<std::size_t>(g)];
        }
        QCOMPARE(z[3 * gruppen], QString::number(summe));
        // No checked rule concerns carbon, so every row reads "OK".
        QCOMPARE(z[3 * gruppen + 1], QStringLiteral("OK"));
        // Rendering the view scrolled to the far end must succeed.
        QVERIFY(!t->grab().isNull());
        QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(t->currentIndex().row(), 0);
        QCOMPARE(t->oberste_zeile(), 0);

        // Too large for the clipboard: refused at once, nothing copied.
        klick(f.Button14);
        QCOMPARE(meldungen().size(), 1);
        QVERIFY(meldungen().front().startsWith(
            QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: ")));
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());
        QCOMPARE(fortschritt_.erzeugt, 0);
    }

    // Five groups of sixteen candidates: 1048576 rows. The copy asks first; No copies nothing,
    // a cancel copies nothing, Yes copies every row while the event loop runs.
    void lange_kopie() {
        TCheck_Oxi& f = fenster();
        // Xe has 16 candidates, so five Xe give 16^5 = 1048576 rows.
        testen(QStringLiteral("XeXeXeXeXe"), QStringLiteral("0"));
        QCOMPARE(f.Label17->text(), QStringLiteral("1048576"));

        // The test double answers the yes/no question with No: nothing copied, no progress
        // display, no copy running.
        dienste_->meldungen.antworten = {tantwort::nein};
        klick(f.Button14);
        QCOMPARE(meldungen().size(), 1);
        const QString frage = meldungen().front();
        // The question shows the row count with German thousands separators and an approximate
        // size in MB.
        QVERIFY2(frage.startsWith(QStringLiteral("1.048.576 Zeilen (etwa ")), qPrintable(frage));
        QVERIFY2(frage.endsWith(QStringLiteral(" MB) kopieren?")), qPrintable(frage));
        QCOMPARE(dienste_->meldungen.gezeigt.front().knoepfe, tknoepfe::ja_nein);
        QVERIFY(!f.kopie_laeuft());
        QCOMPARE(fortschritt_.erzeugt, 0);
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        dienste_->meldungen.antworten = {tantwort::ja};
        // Yes, then cancel from the second progress update: the copy is already running after the
        // click, creates one captioned display, and a cancelled copy leaves the clipboard empty.
        fortschritt_.abbrechen_nach = 2;
        klick(f.Button14);
        QVERIFY(f.kopie_laeuft());
        QCOMPARE(fortschritt_.erzeugt, 1);
        QVERIFY(!fortschritt_.text.isEmpty());
        QTRY_VERIFY(!f.kopie_laeuft());
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        dienste_->meldungen.antworten = {tantwort::ja};
        // A fresh protocol resets abbrechen_nach to -1, so this copy runs to the end.
        fortschritt_ = {};
        klick(f.Button14);
        QVERIFY(f.kopie_laeuft());
        // The window answers while the copy runs.
        QTest::qWait(10);
        QVERIFY(f.kopie_laeuft());
        QTRY_VERIFY_WITH_TIMEOUT(!f.kopie_laeuft(), 60000);
        // At least two progress values, never decreasing.
        QVERIFY(fortschritt_.werte.size() >= 2);
        QVERIFY(std::is_sorted(fortschritt_.werte.begin(), fortschritt_.werte.end()));
        const QString text = dienste_->zwischenablage.text();
        const QStringList zeilen = text.split(u'\n');
        // Header plus 1048576 rows with no trailing newline, which split would otherwise turn into
        // one more line.
        QCOMPARE(zeilen.size(), 1048577);
        QCOMPARE(zeilen.front(),
                 QStringLiteral("\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\tErgebnis\tRegelverstoß"));
        // First row has every group at -7 (sum -35), last row every group at 8 (sum 40); the first
        // group varies slowest, so after 16^4 rows it steps to -6 and the sum becomes -34.
        QCOMPARE(zeilen[1], QStringLiteral("Xe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\t-35\tOK"));
        QCOMPARE(zeilen.back(), QStringLiteral("Xe\t8\t1\tXe\t8\t1\tXe\t8\t1\tXe\t8\t1\tXe\t8\t1\t40\tOK"));
        QCOMPARE(zeilen[1 + 16 * 16 * 16 * 16],
                 QStringLiteral("Xe\t-6\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\t-34\tOK"));
        // Exactly one message per click, the three questions; neither the cancel nor the completed
        // copy adds one.
        QCOMPARE(meldungen().size(), 3);
    }

    void formelfehler_und_hinweise() {
        TCheck_Oxi& f = fenster();
        // An unknown symbol stops the test with a message and leaves counters at 0, the verdict at
        // "?" and the result buttons hidden.
        testen(QStringLiteral("FeQ"), QStringLiteral("0"));
        QCOMPARE(meldungen(), QStringList{QStringLiteral("Q bezeichnet kein gültiges Element!")});
        QCOMPARE(f.Label21->text(), QStringLiteral("0"));
        QCOMPARE(f.Label17->text(), QStringLiteral("0"));
        QCOMPARE(f.Label16->text(), QStringLiteral("?"));
        QVERIFY(!f.Button15->isVisible() && !f.Button14->isVisible());

        // An element without candidates: no combination, verdict "nein".
        testen(QStringLiteral("FeAr"), QStringLiteral("0"));
        QCOMPARE(f.Label21->text(), QStringLiteral("2"));
        QCOMPARE(f.Label17->text(), QStringLiteral("0"));
        QCOMPARE(f.Label16->text(), QStringLiteral("nein"));
        QCOMPARE(f.kombinationsmodell->rowCount(), 0);

        // A list longer than 16 is cut, with a note.
        dienste_->meldungen.gezeigt.clear();
        testen(QStringLiteral("Mn"), QStringLiteral("-8"));
        QCOMPARE(f.Label17->text(), QStringLiteral("16"));
        QCOMPARE(meldungen().size(), 1);
        QCOMPARE(dienste_->meldungen.gezeigt.front().art, tmeldungsart::information);
        QVERIFY(meldungen().front().startsWith(QStringLiteral("Mn: ")));
        // A lone Mn at -8 would match charge -8, so "nein" shows that -8, the 17th entry, was the
        // value cut off.
        QCOMPARE(f.Label16->text(), QStringLiteral("nein"));
    }

    void farben() {
        TCheck_Oxi& f = fenster();
        // Colours are taken when the window is shown, hence the hide and show around the settings
        // change.
        f.hide();
        einstellungen().hintergrundfarbe = farbe_rgb(10, 20, 30);
        einstellungen().textfarbe = farbe_rgb(200, 210, 220);
        f.show();
        QCOMPARE(f.palette().color(QPalette::Window), QColor(10, 20, 30));
        QCOMPARE(f.Label3->palette().color(QPalette::WindowText), QColor(200, 210, 220));
        // Label20 keeps its bold blue whatever the text colour setting says.
        QCOMPARE(f.Label20->palette().color(QPalette::WindowText), QColor(0, 0, 255)); // bold blue stays
        // Every test takes them again.
        einstellungen().textfarbe = farbe_rgb(1, 2, 3);
        // A test run applies the current settings again without needing a reshow.
        testen(QStringLiteral("Fe"), QStringLiteral("2"));
        QCOMPARE(f.Label3->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        // Unread settings (all zero) would give black on black: the designed colours instead.
        f.hide();
        einstellungen() = {};
        f.show();
        QVERIFY(f.palette().color(QPalette::Window) != f.palette().color(QPalette::WindowText));
    }

    void vom_hauptfenster_geoeffnet() {
        elementtabelle() = testhilfe::mitgelieferte_tabelle();
        // init showed the window on its own; hiding it lets the main window open it.
        f_->hide();
        THauptfenster haupt(MOLVENA_DATEN);
        // The main window is handed this instance, so the test can observe the very window it
        // opens.
        haupt.formelcheck_setzen(f_.get());
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        text_setzen(haupt.Edit1, QStringLiteral("CuSO4*5H2O"));
        QString formel;
        bool modal = false;
        // The zero-delay timer runs once events are processed while the check window is open; it
        // records the formula handed over and whether the window is the active modal one, then
        // closes it through BitBtn1 so the click on Button145 can return.
        QTimer::singleShot(0, f_.get(), [&] {
            formel = f_->Panel1->text();
            modal = f_->isVisible() && QApplication::activeModalWidget() == f_.get();
            f_->BitBtn1->click();
        });
        QTest::mouseClick(haupt.Button145, Qt::LeftButton);
        // The hydrate formula arrives in Panel1 unchanged, "*" included.
        QCOMPARE(formel, QStringLiteral("CuSO4*5H2O"));
        QVERIFY(modal);
        QVERIFY(!f_->isVisible());
    }
};

// Generates main(), which creates the application object and runs every private slot, with init
// and cleanup around each.
QTEST_MAIN(test_check_oxi)
#include "test_check_oxi.moc"
