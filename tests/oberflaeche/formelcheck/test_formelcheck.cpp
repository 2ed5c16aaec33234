// SPDX-License-Identifier: GPL-3.0-or-later
// The formula check window: total-charge keypad and check, paste, the test with its counters,
// verdict and tables, unfolding, copying (with the question and the cancel of long copies), the
// reset on showing, the colours, and the opening from the main window.
#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../gemeinsam/mitgelieferte_tabelle.h"
#include "../../kern/tabelle_fixture.h"
#include "finden.h"
#include "kern/elemente.h"
#include "kern/ladung.h"
#include "oberflaeche/formelcheck/formelcheck.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

// The exact error text the charge check shows for input that is not an integer; the typing and
// paste tests compare against it.
const QString meldung_ladung = QStringLiteral(
    "Fehler in der Eingabe! Es sind nur Ziffern und das Minuszeichen für eine ganze Zahl erlaubt.");

// A small element table whose candidate lists the tests choose: Fe 2 candidates, C 8, Xe 16, Ar
// none, Mn more than 16.
telementtabelle kleine_tabelle() {
    // Each entry gives the atomic number, symbol, name, candidate list as comma-separated text,
    // and weight. Mn lists 17 candidates, one more than the 16 the window keeps.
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
    return testhilfe::tabelle_aus(vorgaben);
}

// Candidates of an element as its list reads.
std::vector<int> kandidaten(const telementtabelle& t, const char* symbol) {
    // Looks the symbol up and parses its list text, so the tests derive counts from the table
    // instead of restating them.
    return oxidationszahlen_lesen(t.eintrag(t.element_suchen(symbol)).oxidationszahlen);
}

// Display texts of all columns of row r.
QStringList zeile(const QAbstractItemModel& m, int r) {
    QStringList texte;
    for (int s = 0; s < m.columnCount(); ++s)
        texte << m.index(r, s).data().toString();
    return texte;
}

// Horizontal header texts of all columns.
QStringList kopfzeile(const QAbstractItemModel& m) {
    QStringList texte;
    for (int s = 0; s < m.columnCount(); ++s)
        texte << m.headerData(s, Qt::Horizontal).toString();
    return texte;
}

// A data row of a combination table without its "Produkt" cells.
QStringList ohne_produkt(const QAbstractItemModel& m, int r, int ab = 0) {
    // Skips every column headed "Produkt" and the first ab columns. The billion-rows test passes 1
    // to drop the leading column of the all-combinations table; the matching table has no such
    // column.
    QStringList texte;
    for (int s = ab; s < m.columnCount(); ++s)
        if (m.headerData(s, Qt::Horizontal).toString() != QLatin1String("Produkt"))
            texte << m.index(r, s).data().toString();
    return texte;
}

tstatus status(const QAbstractItemModel& m, int r) {
    // Reads the status role of column 0. Unlike the texts, this status follows the charge field
    // without a new test.
    return static_cast<tstatus>(m.index(r, 0).data(toxitabellenmodell::statusrolle).toInt());
}

// What the test's progress display saw, and when it cancels. A long copy runs while its display
// is open.
struct tfortschritt_protokoll {
    // Number of progress displays the window has created.
    int erzeugt = 0;
    // Displays alive right now: the double's constructor counts up and its destructor counts down,
    // so a value above 0 means a copy is running.
    int offen = 0;
    // The text the window passed to the factory for the latest display.
    QString text;
    // Every per-mille value set, in order, across all displays since the last reset.
    std::vector<int> werte;
    int abbrechen_nach = -1; // cancel after this many updates; -1: never
};

class tfortschritt_doppel : public tfortschrittsanzeige {
public:
    explicit tfortschritt_doppel(tfortschritt_protokoll& p) : p_(p) { ++p_.offen; }
    ~tfortschritt_doppel() override { --p_.offen; }
    void setzen(int promille) override { p_.werte.push_back(promille); }
    // Reports a cancel once the recorded updates reach abbrechen_nach. With 2, the second setzen
    // call turns every later check into a cancel. The count spans the whole protocol, so it must
    // be reset before another copy.
    bool abgebrochen() const override {
        return p_.abbrechen_nach >= 0 && static_cast<int>(p_.werte.size()) >= p_.abbrechen_nach;
    }

private:
    // Refers to the test object's fortschritt_ member, which lives as long as the test object
    // does.
    tfortschritt_protokoll& p_;
};

} // namespace

// Each slot runs on a fresh window over a session holding the small table, built by init and torn
// down by cleanup. The window's progress displays are replaced by doubles that write into
// fortschritt_.
class test_formelcheck : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    // The session the window is built over; tests replace its element table and settings.
    std::unique_ptr<tsitzung> sitzung_;
    // Created last in init and destroyed first in cleanup.
    std::unique_ptr<tformelcheck_fenster> f_;
    tfortschritt_protokoll fortschritt_;

    tformelcheck_fenster& fenster() { return *f_; }

    // The window's controls by their objectNames.
    template <typename T> T* steuerelement(const char* name) const {
        // Looks a control up by objectName in the window. The names are the window's design names,
        // which the accessors below map to their roles.
        return test::finden<T>(*f_, QString::fromLatin1(name));
    }
    tpanel* formel_anzeige() const { return steuerelement<tpanel>("Panel1"); }
    QLabel* formel_beschriftung() const { return steuerelement<QLabel>("Label3"); }
    QLineEdit* ladung_feld() const { return steuerelement<QLineEdit>("Edit1"); }
    QPushButton* einfuegen_knopf() const { return steuerelement<QPushButton>("BitBtn3"); }
    QCheckBox* wasserstoff_haken() const { return steuerelement<QCheckBox>("CheckBox1"); }
    QCheckBox* sauerstoff_haken() const { return steuerelement<QCheckBox>("CheckBox2"); }
    QCheckBox* alkalimetall_haken() const { return steuerelement<QCheckBox>("CheckBox3"); }
    QPushButton* test_knopf() const { return steuerelement<QPushButton>("Button1"); }
    QPushButton* zurueck_knopf() const { return steuerelement<QPushButton>("BitBtn1"); }
    QPushButton* hilfe_knopf() const { return steuerelement<QPushButton>("BitBtn2"); }
    QLabel* elementzahl_beschriftung() const { return steuerelement<QLabel>("Label20"); }
    QLabel* elementzahl_anzeige() const { return steuerelement<QLabel>("Label21"); }
    QLabel* kombinationszahl_anzeige() const { return steuerelement<QLabel>("Label17"); }
    QLabel* passendzahl_anzeige() const { return steuerelement<QLabel>("Label18"); }
    // Shows "?" before a test, after a formula error or after showing again, and otherwise "ja" or
    // "nein".
    QLabel* urteil_anzeige() const { return steuerelement<QLabel>("Label16"); }
    QLabel* nein_bild() const { return steuerelement<QLabel>("Image4"); }
    QLabel* ja_bild() const { return steuerelement<QLabel>("Image5"); }
    QPushButton* elemente_zeigen_knopf() const { return steuerelement<QPushButton>("Button17"); }
    QPushButton* alle_zeigen_knopf() const { return steuerelement<QPushButton>("Button15"); }
    QPushButton* alle_kopieren_knopf() const { return steuerelement<QPushButton>("Button14"); }
    QPushButton* passende_zeigen_knopf() const { return steuerelement<QPushButton>("Button16"); }
    QPushButton* passende_kopieren_knopf() const { return steuerelement<QPushButton>("Button18"); }
    QLabel* elemente_beschriftung() const { return steuerelement<QLabel>("Label1"); }
    tzeilenansicht* elemente_tabelle() const { return steuerelement<tzeilenansicht>("StringGrid1"); }
    QLabel* passende_beschriftung() const { return steuerelement<QLabel>("Label4"); }
    tzeilenansicht* passende_tabelle() const { return steuerelement<tzeilenansicht>("StringGrid3"); }
    QLabel* alle_beschriftung() const { return steuerelement<QLabel>("Label19"); }
    tzeilenansicht* alle_tabelle() const { return steuerelement<tzeilenansicht>("StringGrid2"); }
    QLabel* passt_bild() const { return steuerelement<QLabel>("Image1"); }
    QLabel* passt_beschriftung() const { return steuerelement<QLabel>("Label5"); }
    QLabel* regelverstoss_bild() const { return steuerelement<QLabel>("Image3"); }
    QLabel* regelverstoss_beschriftung() const { return steuerelement<QLabel>("Label6"); }
    QLabel* abweichung_bild() const { return steuerelement<QLabel>("Image2"); }
    QLabel* abweichung_beschriftung() const { return steuerelement<QLabel>("Label7"); }
    // The tables of the last test as their views show them: found elements, all combinations,
    // matching combinations.
    const QAbstractItemModel& elementmodell() const { return *elemente_tabelle()->model(); }
    const QAbstractItemModel& kombinationsmodell() const { return *alle_tabelle()->model(); }
    const QAbstractItemModel& passendmodell() const { return *passende_tabelle()->model(); }
    // Whether a combination table is unfolded.
    bool alle_gezeigt() const { return alle_tabelle()->isVisible(); }
    bool passende_gezeigt() const { return passende_tabelle()->isVisible(); }
    bool kopie_laeuft() const { return fortschritt_.offen > 0; }
    // A key of the charge keypad by its caption.
    QPushButton* taste(const char* zeichen) const {
        // Maps keypad captions to design names: digits 1 to 9 are Button2 to Button10, 0 is
        // Button11, minus is Button12 and C is Button13.
        static const std::pair<const char*, const char*> tasten[] = {
            {"1", "Button2"},  {"2", "Button3"},  {"3", "Button4"},  {"4", "Button5"},
            {"5", "Button6"},  {"6", "Button7"},  {"7", "Button8"},  {"8", "Button9"},
            {"9", "Button10"}, {"0", "Button11"}, {"-", "Button12"}, {"C", "Button13"},
        };
        for (const auto& [text, name] : tasten)
            if (qstrcmp(text, zeichen) == 0) return steuerelement<QPushButton>(name);
        // qFatal ends the whole run, so a misspelt caption cannot go unnoticed. It never returns,
        // so no return is needed after it.
        qFatal("Keine Taste %s", zeichen);
    }

    void klick(QPushButton* k) {
        // A hidden button is refused, since a user could not click it. On failure QVERIFY2 returns
        // from this helper only; the calling slot carries on but is marked failed.
        QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void testen(const QString& formel, const QString& ladung) {
        // The formula goes in through the window's setter and the charge as field text; then the
        // start button runs the test.
        f_->formel_setzen(formel);
        text_setzen(ladung_feld(), ladung);
        klick(test_knopf());
    }
    // Texts of every message shown since init, in order.
    QStringList meldungen() const { return dienste_->meldungen.texte(); }

private slots:
    void init() {
        // Qt Test calls init before each slot. The doubles are made first, then a session with the
        // small table, then the window over it.
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
        sitzung_->elementtabelle() = kleine_tabelle();
        fortschritt_ = {};
        f_ = std::make_unique<tformelcheck_fenster>(*sitzung_);
        // Every progress display the window asks for is a double that counts into fortschritt_,
        // which was reset just above.
        f_->fortschritt_setzen(
            [this](QWidget*, const QString&, const QString& text) -> std::unique_ptr<tfortschrittsanzeige> {
                ++fortschritt_.erzeugt;
                fortschritt_.text = text;
                return std::make_unique<tfortschritt_doppel>(fortschritt_);
            });
        f_->show();
        // Waiting until the window is exposed lets the visibility and geometry checks reflect what
        // a user sees.
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    }
    void cleanup() {
        // Teardown runs in reverse order of creation, so the window goes before the session it was
        // built from.
        f_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    void entwurf() {
        tformelcheck_fenster& f = fenster();
        // Checks the design: name, title, modality, the compact 1019 × 350 size at top 365, the
        // help keyword, the charge field reading "0" centred in bold, and all three rules on.
        QCOMPARE(f.objectName(), QStringLiteral("Check_Oxi"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Formelcheck"));
        QVERIFY(f.isModal());
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QCOMPARE(hilfestichwort(&f), QStringLiteral("Formelcheck"));
        QCOMPARE(ladung_feld()->text(), QStringLiteral("0"));
        QCOMPARE(ladung_feld()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(ladung_feld()->font().bold());
        for (QCheckBox* c : {wasserstoff_haken(), sauerstoff_haken(), alkalimetall_haken()})
            QVERIFY(c->isChecked());

        // "Tabelleanzeigen", "Gegen Sie" and "vorgebenen" are the program's own texts, kept.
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
        // Every control's tooltip is checked. Panels are checked for their tooltip only. Labels
        // must show their text at no less than their size hint. Buttons need their text width plus
        // 8 pixels.
        for (const auto& s : steuerelemente) {
            auto* w = f.findChild<QWidget*>(QLatin1String(s.name));
            QVERIFY2(w, s.name);
            QCOMPARE(w->toolTip(), QString::fromUtf8(s.hinweis));
            if (auto* l = qobject_cast<QLabel*>(w)) {
                if (qobject_cast<tpanel*>(w)) continue;
                QCOMPARE(l->text(), QString::fromUtf8(s.text));
                QVERIFY2(l->width() >= l->sizeHint().width(), s.name); // nothing cut off
            } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
                QCOMPARE(k->text(), QString::fromUtf8(s.text));
                QVERIFY2(k->width() >= k->fontMetrics().horizontalAdvance(k->text()) + 8, s.name);
            }
        }
        // The keypad as a calculator's: 7 8 9 / 4 5 6 / 1 2 3 / - 0 C, the paste key left of the top row.
        const char* reihen[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"-", "0", "C"}};
        const QPushButton* tasten[] = {taste("7"), taste("8"), taste("9"), taste("4"),
                                       taste("5"), taste("6"), taste("1"), taste("2"),
                                       taste("3"), taste("-"), taste("0"), taste("C")};
        // Key 3·r+s sits in row r and column s. It shares the y of its row's first key and the x
        // of the top-row key in its column, and lies right of its left neighbour and below the key
        // above it.
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 3; ++s) {
                const QPushButton* t = tasten[3 * r + s];
                QCOMPARE(t->text(), QString::fromLatin1(reihen[r][s]));
                QCOMPARE(t->y(), tasten[3 * r]->y());
                QCOMPARE(t->x(), tasten[s]->x());
                if (s > 0) QVERIFY(t->x() > tasten[3 * r + s - 1]->x());
                if (r > 0) QVERIFY(t->y() > tasten[3 * (r - 1)]->y());
            }
        // The paste key sits on the top row's line, to the left of 7.
        QCOMPARE(einfuegen_knopf()->y(), taste("7")->y());
        QVERIFY(einfuegen_knopf()->x() < taste("7")->x());
        // Nothing of a result before a test; every control within the compact window.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 elemente_zeigen_knopf(), alle_zeigen_knopf(), passende_zeigen_knopf(), alle_kopieren_knopf(),
                 passende_kopieren_knopf(), elemente_tabelle(), alle_tabelle(), passende_tabelle(),
                 passt_bild(), nein_bild(), ja_bild(), passt_beschriftung()})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // Every visible direct child must lie inside the window's rectangle.
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("?"));

        // The help double records the help keyword; zurück hides the window.
        klick(hilfe_knopf());
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("Formelcheck")});
        klick(zurueck_knopf());
        QVERIFY(!f.isVisible());
    }

    void tastenfeld() {
        // Minus toggles the sign and stands alone on "0". A 0 typed after a lone minus or on "0"
        // is ignored, another digit replaces a lone 0, and C resets to "0". For example: "-" on
        // "0" gives "-", 0 keeps "-", 1 gives "-1", 0 and 9 give "-109", and "-" drops the sign to
        // "109".
        const struct {
            QPushButton* knopf;
            const char* ergebnis;
        } folge[] = {
            {taste("-"), "-"},   {taste("5"), "-5"},   {taste("-"), "5"},   {taste("C"), "0"},
            {taste("0"), "0"},   {taste("-"), "-"},    {taste("0"), "-"},   {taste("1"), "-1"},
            {taste("0"), "-10"}, {taste("9"), "-109"}, {taste("-"), "109"}, {taste("C"), "0"},
            {taste("9"), "9"},   {taste("-"), "-9"},   {taste("-"), "9"},
        };
        for (const auto& s : folge) {
            klick(s.knopf);
            QCOMPARE(ladung_feld()->text(), QString::fromLatin1(s.ergebnis));
        }
        QVERIFY(meldungen().isEmpty());
    }

    void ladung_pruefen_data() {
        // Each row gives the keys typed, the field text they leave, and whether an error appears.
        // An invalid key resets the field to "0" with the error; a lone minus is kept as a charge
        // still being typed.
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("1a") << QStringLiteral("1a") << QStringLiteral("0") << true;
        QTest::newRow("1,") << QStringLiteral("1,") << QStringLiteral("0") << true;
        QTest::newRow("+") << QStringLiteral("+") << QStringLiteral("0") << true;
        QTest::newRow("--") << QStringLiteral("--") << QStringLiteral("0") << true;
        QTest::newRow("-12") << QStringLiteral("-12") << QStringLiteral("-12") << false;
        QTest::newRow("-") << QStringLiteral("-") << QStringLiteral("-") << false;
    }
    void ladung_pruefen() {
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        QFETCH(bool, meldung);
        // The field is emptied and focused first, so the typed keys reach this field alone.
        ladung_feld()->clear();
        ladung_feld()->setFocus();
        QTest::keyClicks(ladung_feld(), getippt);
        QCOMPARE(ladung_feld()->text(), ergebnis);
        if (meldung) {
            QCOMPARE(meldungen(), QStringList{meldung_ladung});
            QCOMPARE(dienste_->meldungen.gezeigt.front().art, tmeldungsart::fehler);
            QCOMPARE(dienste_->meldungen.gezeigt.front().knoepfe, tknoepfe::ok);
        } else {
            QVERIFY(meldungen().isEmpty());
        }
        // Deleting everything leaves an accepted empty field.
        QTest::keyClick(ladung_feld(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ladung_feld(), Qt::Key_Backspace);
        QCOMPARE(ladung_feld()->text(), QString());
        // Emptying the field adds no message beyond the one from the typing, if there was one.
        QCOMPARE(meldungen().size(), meldung ? 1 : 0);
    }

    void einfuegen() {
        // Pasting replaces the field's text rather than inserting into it.
        text_setzen(ladung_feld(), QStringLiteral("12"));
        dienste_->zwischenablage.inhalt = QStringLiteral("-3");
        klick(einfuegen_knopf());
        QCOMPARE(ladung_feld()->text(), QStringLiteral("-3"));
        // A line from a table: its first line.
        dienste_->zwischenablage.inhalt = QStringLiteral("4\n");
        klick(einfuegen_knopf());
        QCOMPARE(ladung_feld()->text(), QStringLiteral("4"));
        QVERIFY(meldungen().isEmpty());
        // No text: nothing happens.
        dienste_->zwischenablage.inhalt.reset();
        klick(einfuegen_knopf());
        QCOMPARE(ladung_feld()->text(), QStringLiteral("4"));
        // Other text passes the same check.
        dienste_->zwischenablage.inhalt = QStringLiteral("Fe");
        klick(einfuegen_knopf());
        // Pasted text fails the same check as typed text: the field goes back to "0" with the same
        // error.
        QCOMPARE(ladung_feld()->text(), QStringLiteral("0"));
        QCOMPARE(meldungen(), QStringList{meldung_ladung});
    }

    // Fe with 2 and 3: one group, two combinations, the status pictures follow the charge field.
    void eine_gruppe_und_kopie() {
        // One element with candidates 2 and 3 at charge 3 gives two combinations, and only Fe +3
        // matches.
        testen(QStringLiteral("Fe"), QStringLiteral("3"));
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("1"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QStringLiteral("2"));
        QCOMPARE(passendzahl_anzeige()->text(), QStringLiteral("1"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        QVERIFY(ja_bild()->isVisible() && !nein_bild()->isVisible());
        for (QPushButton* k : {elemente_zeigen_knopf(), alle_zeigen_knopf(), passende_zeigen_knopf(),
                               alle_kopieren_knopf(), passende_kopieren_knopf()})
            QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
        // The result buttons show, but every table stays folded.
        QVERIFY(!elemente_tabelle()->isVisible() && !alle_tabelle()->isVisible() &&
                !passende_tabelle()->isVisible());

        // The element row: symbol, count in the formula, candidate list.
        QCOMPARE(zeile(elementmodell(), 0), (QStringList{"Fe", "1", "2,3"}));
        QCOMPARE(kopfzeile(elementmodell()), (QStringList{"Element", "Σ", "Oxidationszahlen"}));
        QCOMPARE(status(kombinationsmodell(), 0), tstatus::summe_weicht_ab);
        QCOMPARE(status(kombinationsmodell(), 1), tstatus::passt);
        // The status follows the typed charge at once: with 2 the two rows swap without a new
        // test. The charge is set back to 3 before the copies.
        text_setzen(ladung_feld(), QStringLiteral("2"));
        QCOMPARE(status(kombinationsmodell(), 0), tstatus::passt);
        QCOMPARE(status(kombinationsmodell(), 1), tstatus::summe_weicht_ab);
        text_setzen(ladung_feld(), QStringLiteral("3"));

        // The copy leaves out the leading column and the Produkt columns, and its last line has no
        // line end. "OK" in the last column means no rule was broken.
        klick(alle_kopieren_knopf());
        // Lines end in carriage return and line feed, as in every other window's copy.
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\tRegelverstoß\r\n"
                                                                 "Fe\t2\t1\t2\tOK\r\n"
                                                                 "Fe\t3\t1\t3\tOK"));
        klick(passende_kopieren_knopf());
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\r\n"
                                                                 "Fe\t3\t1\t3"));
        // Without a match the matching table copies its one empty row.
        testen(QStringLiteral("Fe"), QStringLiteral("4"));
        // Charge 4 matches neither candidate.
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("nein"));
        QVERIFY(nein_bild()->isVisible() && !ja_bild()->isVisible());
        klick(passende_kopieren_knopf());
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("\tOXZ\tΣ\tErgebnis\r\n\t\t\t"));
        // A copy this short runs at once, without a question or a progress display.
        QCOMPARE(fortschritt_.erzeugt, 0);
        QVERIFY(meldungen().isEmpty());
    }

    void spaltenbreiten() {
        // FeO at charge 0 gives two groups, each a block of symbol, OXZ, Σ and a zero-width
        // Produkt column. The all-combinations table adds a leading column and Regelverstoß.
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        // Element table column widths in pixels.
        QHeaderView* elemente = elemente_tabelle()->kopfzeile();
        QCOMPARE(elemente->sectionSize(0), 59);
        QCOMPARE(elemente->sectionSize(1), 52);
        QCOMPARE(elemente->sectionSize(2), 134);
        const auto breiten = [](tzeilenansicht* t) {
            QList<int> b;
            for (int s = 0; s < t->kopfzeile()->count(); ++s)
                b << t->kopfzeile()->sectionSize(s);
            return b;
        };
        QCOMPARE(kopfzeile(kombinationsmodell()), (QStringList{"", "", "OXZ", "Σ", "Produkt", "", "OXZ", "Σ",
                                                               "Produkt", "Ergebnis", "Regelverstoß"}));
        QCOMPARE(breiten(alle_tabelle()), (QList<int>{30, 30, 30, 30, 0, 30, 30, 30, 0, 60, 80}));
        QCOMPARE(breiten(passende_tabelle()), (QList<int>{30, 30, 30, 0, 30, 30, 30, 0, 60}));
    }

    // Both orders of unfolding; the matching table always stands above all combinations.
    void aufklappen_data() {
        // Each row gives which table unfolds first, the height and top after that first unfold,
        // and the height and top with both tables shown.
        QTest::addColumn<bool>("passende_zuerst");
        QTest::addColumn<int>("hoehe_danach");
        QTest::addColumn<int>("oben_danach");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("oben");
        // The matching table adds its eight rows and caption and raises the top edge by half of
        // that; all combinations add 270 and raise it by 120, never above the screen.
        const int k = tformelcheck_fenster::kompakthoehe, o = tformelcheck_fenster::startoben;
        const int p = tformelcheck_fenster::passende_zuwachs, anstieg = p / 2;
        // In both orders the second unfold raises the top by anstieg + 120 more. For example, with
        // all combinations first the top goes to o − 120, then to o − 120 − anstieg − 120.
        QTest::newRow("passende, dann alle")
            << true << k + p << o - anstieg << tformelcheck_fenster::beide_hoehe_passende_zuerst
            << o - 2 * anstieg - 120;
        QTest::newRow("alle, dann passende")
            << false << k + 270 << o - 120 << tformelcheck_fenster::beide_hoehe_alle_zuerst
            << o - 120 - anstieg - 120;
    }
    void aufklappen() {
        QFETCH(bool, passende_zuerst);
        QFETCH(int, hoehe_danach);
        QFETCH(int, oben_danach);
        QFETCH(int, hoehe);
        QFETCH(int, oben);
        tformelcheck_fenster& f = fenster();
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        // Showing the element table changes neither size nor top, and its button hides.
        klick(elemente_zeigen_knopf());
        QVERIFY(elemente_tabelle()->isVisible() && elemente_beschriftung()->isVisible() &&
                !elemente_zeigen_knopf()->isVisible());
        QCOMPARE(f.size(), QSize(1019, 350));

        QPushButton* erster = passende_zuerst ? passende_zeigen_knopf() : alle_zeigen_knopf();
        QPushButton* zweiter = passende_zuerst ? alle_zeigen_knopf() : passende_zeigen_knopf();
        klick(erster);
        QVERIFY(!erster->isVisible());
        QCOMPARE(f.height(), hoehe_danach);
        QCOMPARE(f.pos().y(), oben_danach);
        QCOMPARE(alle_tabelle()->isVisible(), !passende_zuerst);
        QCOMPARE(passende_tabelle()->isVisible(), passende_zuerst);
        QCOMPARE(passt_beschriftung()->isVisible(), !passende_zuerst);
        // Whichever table unfolds first takes the slot at y 360, with its caption at 340.
        QCOMPARE((passende_zuerst ? passende_tabelle() : alle_tabelle())->y(), 360);
        QCOMPARE((passende_zuerst ? passende_beschriftung() : alle_beschriftung())->y(), 340);

        klick(zweiter);
        QCOMPARE(f.height(), hoehe);
        // The expected top is clamped to the available top of the screen.
        QCOMPARE(f.pos().y(), std::max(oben, f.screen()->availableGeometry().top()));
        QVERIFY(passende_gezeigt() && alle_gezeigt());
        QCOMPARE(passende_beschriftung()->y(), 340);
        QCOMPARE(passende_tabelle()->y(), 360);
        // With both tables shown, the matching table comes first at 360. The all-combinations
        // caption sits 4 pixels below the matching table's fixed height, and that table starts 20
        // pixels below its caption.
        QCOMPARE(alle_beschriftung()->y(), 360 + tformelcheck_fenster::passende_tabellenhoehe + 4);
        QCOMPARE(alle_tabelle()->y(), alle_beschriftung()->y() + 20);
        // Eight whole rows of matches; all combinations down to just above the legend.
        QVERIFY(passende_tabelle()->ganze_zeilen() >= 8);
        QCOMPARE(alle_tabelle()->geometry().bottom(), f.height() - 35);
        QVERIFY(passende_tabelle()->geometry().bottom() < alle_beschriftung()->y());
        // The legend sits at the bottom left below the table, inside the window.
        for (QWidget* w : std::initializer_list<QWidget*>{passt_bild(), passt_beschriftung(),
                                                          regelverstoss_bild(), regelverstoss_beschriftung(),
                                                          abweichung_bild(), abweichung_beschriftung()}) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(w->y() > alle_tabelle()->geometry().bottom(), qPrintable(w->objectName()));
            QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
        // The legend starts within 20 pixels of the left edge and reaches into the window's last
        // 10 pixels.
        QVERIFY(passt_bild()->x() < 20);
        QVERIFY(passt_bild()->geometry().bottom() > f.height() - 10);

        // A new test folds everything up again.
        klick(test_knopf());
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QVERIFY(!passende_gezeigt() && !alle_gezeigt());
        QVERIFY(!elemente_tabelle()->isVisible() && !alle_tabelle()->isVisible() &&
                !passt_beschriftung()->isVisible());
    }

    // The top edge never leaves the screen's available area.
    void oberkante_bleibt_auf_dem_schirm() {
        tformelcheck_fenster& f = fenster();
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        const int oben = f.screen()->availableGeometry().top();
        // The window starts 100 pixels below the available top. Unfolding all combinations would
        // raise it by 120, so it stops at the top, and so does the second unfold; the clamp does
        // not change the height.
        f.move(f.pos().x(), oben + 100);
        klick(alle_zeigen_knopf());
        QCOMPARE(f.pos().y(), oben);
        klick(passende_zeigen_knopf());
        QCOMPARE(f.pos().y(), oben);
        QCOMPARE(f.height(), tformelcheck_fenster::beide_hoehe_alle_zuerst);
    }

    void erneut_zeigen() {
        tformelcheck_fenster& f = fenster();
        // The rule and charge set before hiding survive showing again, while every result, size
        // and table resets.
        sauerstoff_haken()->setChecked(false);
        testen(QStringLiteral("FeO"), QStringLiteral("-2"));
        klick(passende_zeigen_knopf());
        klick(alle_zeigen_knopf());
        klick(elemente_zeigen_knopf());
        f.hide();
        f.show();
        QCOMPARE(ladung_feld()->text(), QStringLiteral("-2"));
        QVERIFY(wasserstoff_haken()->isChecked() && !sauerstoff_haken()->isChecked() &&
                alkalimetall_haken()->isChecked());
        QCOMPARE(f.size(), QSize(1019, 350));
        QCOMPARE(f.pos().y(), 365);
        QVERIFY(!passende_gezeigt() && !alle_gezeigt());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 elemente_tabelle(), elemente_beschriftung(), alle_tabelle(), passende_tabelle(),
                 passende_beschriftung(), alle_beschriftung(), passt_bild(), passt_beschriftung(),
                 nein_bild(), ja_bild(), elemente_zeigen_knopf(), alle_zeigen_knopf(),
                 passende_zeigen_knopf(), alle_kopieren_knopf(), passende_kopieren_knopf()})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (QLabel* l : {elementzahl_anzeige(), kombinationszahl_anzeige(), passendzahl_anzeige()})
            QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("?"));
        // After showing again, both combination models shrink to one row and one column.
        for (const QAbstractItemModel* m : {&kombinationsmodell(), &passendmodell()}) {
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(m->columnCount(), 1);
        }
    }

    // H2O and KMnO4 with the shipped element table: the counts follow from its lists, the
    // matches from chemistry.
    void wasser_mit_allen_regeln() {
        // The shipped table's lists decide the counts, so they are read from it rather than
        // written out.
        sitzung_->elementtabelle() = testhilfe::mitgelieferte_tabelle();
        const auto h = kandidaten(sitzung_->elementtabelle(), "H");
        const auto o = kandidaten(sitzung_->elementtabelle(), "O");
        testen(QStringLiteral("H2O"), QStringLiteral("0"));
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("2"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QString::number(h.size() * o.size()));
        QCOMPARE(passendzahl_anzeige()->text(), QStringLiteral("1"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        QCOMPARE(ohne_produkt(passendmodell(), 0), (QStringList{"H", "1", "2", "O", "-2", "1", "0"}));

        const QAbstractItemModel& alle = kombinationsmodell();
        QCOMPARE(alle.rowCount(), static_cast<int>(h.size() * o.size()));
        int passend = 0;
        for (int r = 0; r < alle.rowCount(); ++r) {
            const QStringList z = zeile(alle, r);
            // Columns 1 and 5 hold the symbols, 2 and 6 the numbers, 4 H's product 2·OXZ, 9 the
            // sum, and 10 the symbols breaking a rule. For example, H −1 with O −2 gives product
            // −2, sum −4 and "H" in column 10.
            const int oh = z[2].toInt(), oo = z[6].toInt();
            QCOMPARE(z[4], QString::number(2 * oh));
            QCOMPARE(z[9], QString::number(2 * oh + oo));
            // H is listed exactly when it is not +1, and O when it is neither −2 nor −1, matching
            // the two rules that are on.
            QCOMPARE(z[10].split(u',').contains(QStringLiteral("H")), oh != 1);
            QCOMPARE(z[10].split(u',').contains(QStringLiteral("O")), oo != -2 && oo != -1);
            // Only H +1 with O −2 sums to 0; H +1 with O −1 gives 2 − 1 = 1.
            if (status(alle, r) == tstatus::passt) {
                ++passend;
                QCOMPARE(oh, 1);
                QCOMPARE(oo, -2);
            }
        }
        QCOMPARE(passend, 1);
    }

    void kaliumpermanganat() {
        sitzung_->elementtabelle() = testhilfe::mitgelieferte_tabelle();
        testen(QStringLiteral("KMnO4"), QStringLiteral("0"));
        const std::size_t r = kandidaten(sitzung_->elementtabelle(), "K").size() *
                              kandidaten(sitzung_->elementtabelle(), "Mn").size() *
                              kandidaten(sitzung_->elementtabelle(), "O").size();
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("3"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QString::number(r));
        QCOMPARE(passendzahl_anzeige()->text(), QStringLiteral("2"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        // K +1, Mn +7 and 4 · O −2 give 1 + 7 − 8 = 0; K +1, Mn +3 and 4 · O −1 give 1 + 3 − 4 =
        // 0. A set compares the two rows regardless of their order.
        const std::set<QStringList> erwartet = {
            {"K", "1", "1", "Mn", "7", "1", "O", "-2", "4", "0"},
            {"K", "1", "1", "Mn", "3", "1", "O", "-1", "4", "0"},
        };
        const std::set<QStringList> gefunden = {ohne_produkt(passendmodell(), 0),
                                                ohne_produkt(passendmodell(), 1)};
        QCOMPARE(gefunden, erwartet);
    }

    // Ten groups of eight candidates: more than 10^9 combinations, counted at once, every row
    // reachable; eleven groups exceed what a view holds.
    void milliarden_kombinationen_data() {
        QTest::addColumn<int>("gruppen");
        // 8^10 = 2^30 = 1073741824 combinations. 8^11 = 2^33 is more than an int row count can
        // hold.
        QTest::newRow("10 Gruppen") << 10;
        QTest::newRow("11 Gruppen") << 11;
    }
    void milliarden_kombinationen() {
        QFETCH(int, gruppen);
        const std::vector<int> c = kandidaten(sitzung_->elementtabelle(), "C");
        QCOMPARE(c.size(), std::size_t{8});
        // With eight candidates per group there are 8^gruppen = 2^(3·gruppen) combinations.
        const std::uint64_t r = std::uint64_t{1} << (3 * gruppen);
        // The formula is gruppen separate C symbols, and each counts as a found element.
        testen(QString(gruppen, u'C'), QStringLiteral("0"));
        QCOMPARE(elementzahl_anzeige()->text(), QString::number(gruppen));
        QCOMPARE(kombinationszahl_anzeige()->text(), QString::number(r));
        QVERIFY(passendzahl_anzeige()->text().toULongLong() > 0);
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        // The model holds at most ansicht_zeilen_max rows; the caption mentions the limit exactly
        // when the count exceeds it.
        const std::uint64_t sichtbar = std::min<std::uint64_t>(r, ansicht_zeilen_max);
        QCOMPARE(static_cast<std::uint64_t>(kombinationsmodell().rowCount()), sichtbar);
        QCOMPARE(alle_beschriftung()->text().contains(QStringLiteral("2.147.483.647")),
                 r > ansicht_zeilen_max);

        klick(alle_zeigen_knopf());
        tzeilenansicht* t = alle_tabelle();
        t->setFocus();
        // Ctrl+End selects the last row. The view must scroll so that it is the lowest whole row,
        // with the scroll bar at its end.
        QTest::keyClick(t, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(static_cast<std::uint64_t>(t->currentIndex().row()), sichtbar - 1);
        QCOMPARE(t->oberste_zeile() + t->ganze_zeilen(), static_cast<int>(sichtbar));
        QCOMPARE(t->verticalScrollBar()->value(), t->verticalScrollBar()->maximum());
        QVERIFY(!t->visualRect(t->currentIndex()).isEmpty());
        QVERIFY(t->viewport()->rect().contains(t->visualRect(t->currentIndex()).center()));
        // The last row shown, decoded by hand: row number - 1 in base 8, one digit per group.
        std::uint64_t rest = sichtbar - 1;
        std::vector<int> oxz(static_cast<std::size_t>(gruppen));
        // The first group is the most significant digit, so digits are filled from the last group
        // back. For 10 groups the last row is 2^30 − 1, all digits 7, so every group takes c[7] =
        // 5 and the sum is 50.
        for (int g = gruppen; g-- > 0; rest /= 8)
            oxz[static_cast<std::size_t>(g)] = c[rest % 8];
        const QStringList z = ohne_produkt(kombinationsmodell(), static_cast<int>(sichtbar - 1), 1);
        long long summe = 0;
        for (int g = 0; g < gruppen; ++g) {
            // With the leading column skipped, each group gives symbol, OXZ and Σ, followed by the
            // sum and the rule column. No checked rule covers C, so the rule column reads "OK".
            QCOMPARE(z[3 * g], QStringLiteral("C"));
            QCOMPARE(z[3 * g + 1], QString::number(oxz[static_cast<std::size_t>(g)]));
            summe += oxz[static_cast<std::size_t>(g)];
        }
        QCOMPARE(z[3 * gruppen], QString::number(summe));
        QCOMPARE(z[3 * gruppen + 1], QStringLiteral("OK"));
        // The view must still paint with the last of this many rows scrolled into view.
        QVERIFY(!t->grab().isNull());
        QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(t->currentIndex().row(), 0);
        QCOMPARE(t->oberste_zeile(), 0);

        // Too large for the clipboard: refused at once, nothing copied.
        klick(alle_kopieren_knopf());
        QCOMPARE(meldungen().size(), 1);
        QVERIFY(meldungen().front().startsWith(
            QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: ")));
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());
        // The copy is refused before any question or progress display.
        QCOMPARE(fortschritt_.erzeugt, 0);
    }

    // Five groups of sixteen candidates: 1048576 rows. The copy asks first; No copies nothing,
    // a cancel copies nothing, Yes copies every row while the event loop runs.
    void lange_kopie() {
        // Five Xe groups of 16 candidates give 16^5 = 1048576 combinations.
        testen(QStringLiteral("XeXeXeXeXe"), QStringLiteral("0"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QStringLiteral("1048576"));

        // The next question is answered No: one question with yes/no buttons is asked, and no copy
        // starts.
        dienste_->meldungen.antworten = {tantwort::nein};
        klick(alle_kopieren_knopf());
        QCOMPARE(meldungen().size(), 1);
        const QString frage = meldungen().front();
        // The question states the row count with thousands dots and an estimate in MB.
        QVERIFY2(frage.startsWith(QStringLiteral("1.048.576 Zeilen (etwa ")), qPrintable(frage));
        QVERIFY2(frage.endsWith(QStringLiteral(" MB) kopieren?")), qPrintable(frage));
        QCOMPARE(dienste_->meldungen.gezeigt.front().knoepfe, tknoepfe::ja_nein);
        QVERIFY(!kopie_laeuft());
        QCOMPARE(fortschritt_.erzeugt, 0);
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        dienste_->meldungen.antworten = {tantwort::ja};
        // The answer is Yes, with a cancel after the second progress update. The click returns
        // while the copy is still running, and once the display closes nothing has reached the
        // clipboard.
        fortschritt_.abbrechen_nach = 2;
        klick(alle_kopieren_knopf());
        QVERIFY(kopie_laeuft());
        QCOMPARE(fortschritt_.erzeugt, 1);
        QVERIFY(!fortschritt_.text.isEmpty());
        QTRY_VERIFY(!kopie_laeuft());
        QVERIFY(!dienste_->zwischenablage.inhalt.has_value());

        dienste_->meldungen.antworten = {tantwort::ja};
        // A full reset, so no cancel limit remains and erzeugt counts from 0 again.
        fortschritt_ = {};
        klick(alle_kopieren_knopf());
        QVERIFY(kopie_laeuft());
        // The window answers while the copy runs.
        QTest::qWait(10);
        QVERIFY(kopie_laeuft());
        // Allows up to a minute for a million rows.
        QTRY_VERIFY_WITH_TIMEOUT(!kopie_laeuft(), 60000);
        QVERIFY(fortschritt_.werte.size() >= 2);
        // Progress never goes down.
        QVERIFY(std::is_sorted(fortschritt_.werte.begin(), fortschritt_.werte.end()));
        const QString text = dienste_->zwischenablage.text();
        // There is no bare line feed: every line ends in CR LF.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        // The header plus 1048576 rows. There is no line end after the last row, so the split
        // gives exactly that many pieces.
        QCOMPARE(zeilen.size(), 1048577);
        QCOMPARE(zeilen.front(),
                 QStringLiteral("\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\t\tOXZ\tΣ\tErgebnis\tRegelverstoß"));
        // The rows run like an odometer with the first group changing slowest. Row 1 is all −7
        // (sum −35), the last row is all 8 (sum 40), and row 1 + 16^4 is where the first group
        // moves to −6 (sum −34).
        QCOMPARE(zeilen[1], QStringLiteral("Xe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\t-35\tOK"));
        QCOMPARE(zeilen.back(), QStringLiteral("Xe\t8\t1\tXe\t8\t1\tXe\t8\t1\tXe\t8\t1\tXe\t8\t1\t40\tOK"));
        QCOMPARE(zeilen[1 + 16 * 16 * 16 * 16],
                 QStringLiteral("Xe\t-6\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\tXe\t-7\t1\t-34\tOK"));
        // Three questions were asked, one per copy attempt.
        QCOMPARE(meldungen().size(), 3);
    }

    // A formula with a charge sets the total charge: silently over the default 0, with a note over
    // another typed number; the search uses the formula's charge.
    void ladung_aus_der_formel() {
        fenster();
        // The shipped table supplies S, N and their candidate lists.
        sitzung_->elementtabelle() = testhilfe::mitgelieferte_tabelle();
        // SO₄ with a superscript 2− sets the field from 0 to −2 without a message; the two
        // elements found are S and O.
        testen(QStringLiteral("SO\u2084\u00b2\u207b"), QStringLiteral("0"));
        QCOMPARE(ladung_feld()->text(), QStringLiteral("-2"));
        QCOMPARE(meldungen(), QStringList{});
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("2"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        // NH4^+ over a typed 3 sets the field to 1, with an information note that the formula's
        // charge is used.
        testen(QStringLiteral("NH4^+"), QStringLiteral("3"));
        QCOMPARE(ladung_feld()->text(), QStringLiteral("1"));
        QCOMPARE(meldungen(),
                 QStringList{QStringLiteral("Die Formel trägt die Ladung 1, eingegeben ist 3. Die "
                                            "Gesamtladung der Formel wird verwendet.")});
        QCOMPARE(dienste_->meldungen.gezeigt.front().art, tmeldungsart::information);
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("ja"));
        // Cleared so the next comparison sees only the new message.
        dienste_->meldungen.gezeigt.clear();
        // "Fe^2+O" is refused with meldung_ladung_in_formel, and the verdict stays "?".
        testen(QStringLiteral("Fe^2+O"), QStringLiteral("0"));
        QCOMPARE(meldungen(), QStringList{QString::fromUtf8(meldung_ladung_in_formel)});
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("?"));
    }

    void formelfehler_und_hinweise() {
        testen(QStringLiteral("FeQ"), QStringLiteral("0"));
        // The unknown symbol Q gives an error message, zero counts and no table buttons.
        QCOMPARE(meldungen(), QStringList{QStringLiteral("Q bezeichnet kein gültiges Element!")});
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("0"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QStringLiteral("0"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("?"));
        QVERIFY(!alle_zeigen_knopf()->isVisible() && !alle_kopieren_knopf()->isVisible());

        // An element without candidates: no combination, verdict "nein".
        testen(QStringLiteral("FeAr"), QStringLiteral("0"));
        // Ar's empty list leaves 0 combinations, so nothing can match.
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("2"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QStringLiteral("0"));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("nein"));
        QCOMPARE(kombinationsmodell().rowCount(), 0);

        // A list longer than 16 is cut, with a note.
        dienste_->meldungen.gezeigt.clear();
        // Mn's 17 candidates are cut to 16, with one information note. The charge −8 is the 17th
        // entry, and the verdict "nein" shows it was not kept.
        testen(QStringLiteral("Mn"), QStringLiteral("-8"));
        QCOMPARE(kombinationszahl_anzeige()->text(), QStringLiteral("16"));
        QCOMPARE(meldungen().size(), 1);
        QCOMPARE(dienste_->meldungen.gezeigt.front().art, tmeldungsart::information);
        QVERIFY(meldungen().front().startsWith(QStringLiteral("Mn: ")));
        QCOMPARE(urteil_anzeige()->text(), QStringLiteral("nein"));
    }

    void farben() {
        tformelcheck_fenster& f = fenster();
        // Colours are taken when the window is shown, so it is hidden before each settings change
        // and shown again after.
        f.hide();
        sitzung_->einstellungen().hintergrundfarbe = farbe_rgb(10, 20, 30);
        sitzung_->einstellungen().textfarbe = farbe_rgb(200, 210, 220);
        f.show();
        QCOMPARE(f.palette().color(QPalette::Window), QColor(10, 20, 30));
        QCOMPARE(formel_beschriftung()->palette().color(QPalette::WindowText), QColor(200, 210, 220));
        QCOMPARE(elementzahl_beschriftung()->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255)); // bold blue stays
        // Every test takes them again.
        sitzung_->einstellungen().textfarbe = farbe_rgb(1, 2, 3);
        testen(QStringLiteral("Fe"), QStringLiteral("2"));
        QCOMPARE(formel_beschriftung()->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        // Unread settings (all zero) would give black on black; "Keine" and "Standard" give no
        // background: the application's colours stand in, as in every other window.
        const QPalette standard = QApplication::palette();
        // Default settings, and settings with equal text and background colours, both fall back to
        // the application palette.
        for (const teinstellungen& e : {teinstellungen{}, [] {
                                            teinstellungen e;
                                            e.hintergrundfarbe = e.textfarbe = farbe_rgb(9, 9, 9);
                                            return e;
                                        }()}) {
            f.hide();
            sitzung_->einstellungen() = e;
            f.show();
            QCOMPARE(f.palette().color(QPalette::Window), standard.color(QPalette::Window));
            QCOMPARE(f.palette().color(QPalette::WindowText), standard.color(QPalette::WindowText));
        }
        f.hide();
        sitzung_->einstellungen() = {};
        // With no background colour set, the window uses the application's window colour and keeps
        // the chosen text colour.
        sitzung_->einstellungen().hintergrundfarbe = farbe_keine;
        sitzung_->einstellungen().textfarbe = farbe_rgb(1, 2, 3);
        f.show();
        QCOMPARE(f.palette().color(QPalette::Window), standard.color(QPalette::Window));
        QCOMPARE(f.palette().color(QPalette::WindowText), QColor(1, 2, 3));
    }

    // Enter runs the test from the charge field only: after a key of the pad, a show or a copy
    // button it neither runs a new test nor folds the window; the window has no default button.
    void eingabetaste() {
        tformelcheck_fenster& f = fenster();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // No button is default or auto-default, so Enter alone presses no button.
        for (QPushButton* k : f.findChildren<QPushButton*>())
            QVERIFY2(!k->isDefault() && !k->autoDefault(), qPrintable(k->objectName()));
        // After formel_setzen the charge field has the focus, and Return there runs a test that
        // finds two elements.
        f.formel_setzen(QStringLiteral("FeO"));
        QCOMPARE(f.focusWidget(), ladung_feld());
        QTest::keyClick(ladung_feld(), Qt::Key_Return);
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("2"));

        // Clicks a button, then sends both Return and keypad Enter to wherever the focus went.
        const auto enter_nach_klick = [&](QPushButton* k) {
            QTest::mouseClick(k, Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        };
        // After the 7 key the field reads 7 but the count is unchanged, so no test ran.
        enter_nach_klick(taste("7"));
        QCOMPARE(ladung_feld()->text(), QStringLiteral("7"));
        QCOMPARE(elementzahl_anzeige()->text(), QStringLiteral("2"));
        enter_nach_klick(passende_zeigen_knopf());
        enter_nach_klick(alle_kopieren_knopf());
        enter_nach_klick(alle_zeigen_knopf());
        enter_nach_klick(elemente_zeigen_knopf());
        enter_nach_klick(passende_kopieren_knopf());
        // Each show button unfolded its table once and nothing folded. The matching table came
        // first, hence the matching-first height.
        QVERIFY(passende_gezeigt() && alle_gezeigt());
        QCOMPARE(f.height(), tformelcheck_fenster::beide_hoehe_passende_zuerst);
        QVERIFY(elemente_tabelle()->isVisible());

        // From the charge field Enter runs the test, which folds the window.
        ladung_feld()->setFocus();
        // Keypad Enter in the charge field runs the test and folds the window to the compact
        // height; the window stays open.
        QTest::keyClick(ladung_feld(), Qt::Key_Enter);
        QCOMPARE(f.height(), tformelcheck_fenster::kompakthoehe);
        QVERIFY(!passende_gezeigt());
        QVERIFY(!f.isHidden());
    }

    // Counts stand beside their captions, room for the largest count included; the buttons of
    // each combination table beside one another on the line below, all inside the result panel.
    void zahlen_neben_beschriftung() {
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        // Panel4 is the result panel that all counts and buttons must fit in.
        const QWidget* bereich = steuerelement<QWidget>("Panel4");
        for (const auto& [beschriftung, zahl] :
             {std::pair{steuerelement<QLabel>("Label20"), elementzahl_anzeige()},
              std::pair{steuerelement<QLabel>("Label13"), kombinationszahl_anzeige()},
              std::pair{steuerelement<QLabel>("Label14"), passendzahl_anzeige()}}) {
            QCOMPARE(zahl->y(), beschriftung->y());
            QVERIFY(zahl->x() > beschriftung->geometry().right());
            QVERIFY(bereich->rect().contains(zahl->geometry()));
        }
        // The field must fit the largest 64-bit unsigned count, which has 20 digits.
        for (QLabel* zahl : {kombinationszahl_anzeige(), passendzahl_anzeige()})
            QVERIFY(zahl->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")) <=
                    zahl->width());
        for (const auto& [zeigen, kopieren] :
             {std::pair{alle_zeigen_knopf(), alle_kopieren_knopf()},
              std::pair{passende_zeigen_knopf(), passende_kopieren_knopf()}}) {
            QCOMPARE(zeigen->y(), kopieren->y());
            QVERIFY(zeigen->geometry().right() < kopieren->x());
            QVERIFY(bereich->rect().contains(zeigen->geometry()));
            QVERIFY(bereich->rect().contains(kopieren->geometry()));
        }
        // Top to bottom: the combination count, its buttons, then the matching count.
        QVERIFY(alle_zeigen_knopf()->y() > kombinationszahl_anzeige()->geometry().bottom());
        QVERIFY(passendzahl_anzeige()->y() > alle_zeigen_knopf()->geometry().bottom());
    }

    // Fifteen matches: the unfolded matching table shows eight whole rows, its header and its
    // scroll bars.
    void acht_passende_zeilen() {
        tformelcheck_fenster& f = fenster();
        sauerstoff_haken()->setChecked(false);
        // Three C groups at charge 0 give at least nine matching rows. That is more than eight
        // whole rows can hold, so the vertical scroll bar shows.
        testen(QStringLiteral("CCC"), QStringLiteral("0"));
        QVERIFY(passendmodell().rowCount() >= 9);
        klick(passende_zeigen_knopf());
        tzeilenansicht* t = passende_tabelle();
        QCOMPARE(t->ganze_zeilen(), 8);
        // The viewport fits eight rows of the fixed row height.
        QVERIFY(t->viewport()->height() >= 8 * tzeilenansicht::zeilenhoehe);
        QVERIFY(t->verticalScrollBar()->isVisible());
        QVERIFY(f.rect().contains(t->geometry()));
    }

    // A hidden button that had the focus when the window closed took the keys at the next
    // opening: blanks typed then unfolded the all-combinations table again and again
    // (seed 6225773830484772573 of the random window test). The charge field takes the focus
    // now, and a table unfolds only once.
    void verborgener_fokus() {
        tformelcheck_fenster& f = fenster();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        // The focus is left on a show button that is visible after the test.
        alle_zeigen_knopf()->setFocus();
        QCOMPARE(f.focusWidget(), alle_zeigen_knopf());
        f.hide();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Keys reach the window's focus control, as from the window system.
        QCOMPARE(f.focusWidget(), ladung_feld());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(f.height(), tformelcheck_fenster::kompakthoehe);
        QVERIFY(!alle_gezeigt());

        testen(QStringLiteral("FeO"), QStringLiteral("0"));
        klick(alle_zeigen_knopf());
        const int oben = f.pos().y();
        // Programmatic clicks on the already unfolded table, and twice on the matching one: each
        // table unfolds only once, the height ends at the all-first value and the top never moves
        // down.
        alle_zeigen_knopf()->click();
        passende_zeigen_knopf()->click();
        passende_zeigen_knopf()->click();
        QCOMPARE(f.height(), tformelcheck_fenster::beide_hoehe_alle_zuerst);
        QVERIFY(f.pos().y() <= oben);
    }

    void vom_hauptfenster_geoeffnet() {
        sitzung_->elementtabelle() = testhilfe::mitgelieferte_tabelle();
        f_->hide();
        // A main window over the same session gets this window for its formula check button.
        thauptfenster haupt(*sitzung_, MOLVENA_DATEN);
        haupt.formelcheck_setzen(f_.get());
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        auto* formel_feld = test::finden<QLineEdit>(haupt, QStringLiteral("Edit1"));
        auto* formelcheck_knopf = test::finden<QPushButton>(haupt, QStringLiteral("Button145"));
        text_setzen(formel_feld, QStringLiteral("CuSO4*5H2O"));
        QString formel;
        bool modal = false;
        // Queued before the click, this fires inside the event loop that runs while the modal
        // window is open; the checks right after the click depend on that. It records the formula
        // shown and whether the window is the active modal one, then closes it through zurück.
        QTimer::singleShot(0, f_.get(), [&] {
            formel = formel_anzeige()->text();
            modal = f_->isVisible() && QApplication::activeModalWidget() == f_.get();
            zurueck_knopf()->click();
        });
        QTest::mouseClick(formelcheck_knopf, Qt::LeftButton);
        QCOMPARE(formel, QStringLiteral("CuSO4*5H2O"));
        QVERIFY(modal);
        QVERIFY(!f_->isVisible());
    }
};

// Creates the application and runs every private slot, each between init and cleanup.
QTEST_MAIN(test_formelcheck)
#include "test_formelcheck.moc"
