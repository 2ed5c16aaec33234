// The main window: start-up, modes and geometry, input, histories, clipboard and molar mass.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>

#include "kern/elemente.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/testdoppel.h"

using namespace molvena;

namespace {

// Path of the shipped data folder, taken from the build macro; tests that must alter a file work
// on a copy from datenkopie instead, so this folder is only read.
const std::filesystem::path daten = MOLVENA_DATEN;
// The single arrow character that the input line uses in place of "=" and of pasted arrow forms;
// the expected texts below are built from it.
const QString pfeil = QStringLiteral("\u2192");

// Looks a control up by object name and aborts the whole run with qFatal when it is absent, so a
// renamed control stops the tests at once instead of leading to a null pointer; T defaults to
// QWidget for checks that need only visibility or existence.
template <typename T = QWidget> T* suche(const QWidget& fenster, const QString& name) {
    auto* w = fenster.findChild<T*>(name);
    if (!w) qFatal("Steuerelement %s fehlt", qPrintable(name));
    return w;
}

// Copies the shipped data folder so that a test can change files.
std::filesystem::path datenkopie(const QTemporaryDir& dir) {
    // The temporary directory is fresh, so each copy_file finds no existing target; the returned
    // path is valid only while the QTemporaryDir passed in still exists.
    const std::filesystem::path ziel = dir.path().toStdString();
    for (const char* name : {"elemente.dat", "elemente.sav", "molvena.conf", "molvena.sav"})
        std::filesystem::copy_file(daten / name, ziel / name);
    return ziel;
}

} // namespace

// Each test slot builds its own window through neu or gezeigt; init gives it fresh test services
// and default settings, and cleanup tears both down, so no state leaks from one slot into the
// next.
class test_hauptfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    // Owns the window under test; neu replaces it, and cleanup releases it.
    std::unique_ptr<THauptfenster> f_;

    // The old window is destroyed before the new one is constructed, so two windows never exist at
    // the same moment; the window is not shown, which is why some tests check isHidden rather than
    // isVisible.
    THauptfenster& neu(const std::filesystem::path& ordner = daten) {
        f_.reset();
        f_ = std::make_unique<THauptfenster>(ordner);
        return *f_;
    }
    // Always builds from the shipped data folder and waits until the window is exposed, because
    // the isVisible, position and focus checks only hold for a shown window; failure aborts the
    // run.
    THauptfenster& gezeigt() {
        auto& f = neu();
        f.show();
        if (!QTest::qWaitForWindowExposed(&f)) qFatal("Fenster nicht gezeigt");
        return f;
    }
    // Short form of suche for push buttons of the current window; it aborts when the name is
    // unknown.
    QPushButton* knopf(const QString& name) { return suche<QPushButton>(*f_, name); }
    // Asserts that the button is visible before clicking, so a test only presses what a user could
    // see; a failed QVERIFY2 here returns from this helper only, but the failure is still recorded
    // for the test.
    void klick(const QString& name) {
        auto* k = knopf(name);
        QVERIFY2(k->isVisible(), qPrintable(name));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    // Clicks the mode button near its left edge at half height and then asserts that the window
    // reports mode m, so every later check starts from a confirmed mode.
    void modus(int m) {
        auto* k = f_->RadioGroup1->knopf(m);
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
        QCOMPARE(f_->modus(), m);
    }
    // History entries are stored from index 1 up to edit1_zaehler; index 0 is not part of the
    // history, as verlauf_voll checks.
    QStringList verlauf1() const {
        QStringList v;
        for (int i = 1; i <= f_->edit1_zaehler; ++i)
            v << f_->edit1_alterstring_array[static_cast<std::size_t>(i)];
        return v;
    }

private slots:
    // The settings are global and several tests change the separators in them, so each test starts
    // from default-constructed settings and new test services.
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        einstellungen() = {};
    }
    // The window is released before the test services.
    void cleanup() {
        f_.reset();
        dienste_.reset();
    }

    // Start-up: caption, fixed width, only tool bar and input area, molar-mass mode, buttons
    // labelled from the element table.
    void start() {
        auto& f = gezeigt();
        QCOMPARE(f.objectName(), QStringLiteral("Hauptfenster"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Molvena - Version 1.2"));
        // 724 - 135 - 143 is 446: the full height that the checks in umrechnungsschalter show,
        // less the factor panel (135) and the conversion panel (143), both closed at start.
        QCOMPARE(f.width(), 1019);
        QCOMPARE(f.height(), 724 - 135 - 143);
        // Equal minimum and maximum sizes mean the user cannot resize the window; only the mode
        // and conversion switches change its height.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!f.faktor_panel->isVisible());
        QVERIFY(!f.umrechnungspanel->isVisible());
        QCOMPARE(f.BitBtn1->text(), QStringLiteral("Berechnen"));
        for (const char* name :
             {"BitBtn4", "Button138", "Button139", "CheckBox1", "BitBtn9", "Button140", "Button141"})
            QVERIFY2(!suche(f, QString::fromLatin1(name))->isVisible(), name);
        QVERIFY(knopf(QStringLiteral("Button145"))->isVisible());
        QCOMPARE(f.RadioGroup1->index(), 0);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(f.focusWidget(), f.BitBtn1);

        const telementtabelle& t = elementtabelle();
        // Button1 to Button118 stand for atomic numbers 1 to 118 and take their symbol and tooltip
        // from the loaded table; only Button1 is 30 pixels high.
        for (int n = 1; n <= 118; ++n) {
            auto* k = knopf(QStringLiteral("Button%1").arg(n));
            QCOMPARE(k->text(), QString::fromStdString(t.eintrag(n).symbol));
            QCOMPARE(k->toolTip(), QString::fromStdString(t.eintrag(n).elementname));
            QCOMPARE(k->size(), QSize(28, n == 1 ? 30 : 28));
        }
        // An independent check on one symbol, so a table read at the wrong offset does not pass
        // merely because both sides read the same wrong data.
        QCOMPARE(knopf(QStringLiteral("Button11"))->text(), QStringLiteral("Na"));
        // Long form: Cs and the lanthanides stand in one row, helium in the last column.
        QCOMPARE(knopf(QStringLiteral("Button55"))->pos(), QPoint(28, 322));
        QCOMPARE(knopf(QStringLiteral("Button71"))->pos(), QPoint(510, 322));
        // Helium (2) and element 118 share x = 962, the last column of the long form.
        QCOMPARE(knopf(QStringLiteral("Button2"))->pos(), QPoint(962, 171));
        QCOMPARE(knopf(QStringLiteral("Button118"))->pos(), QPoint(962, 352));

        const QList<QPair<const char*, const char*>> werkzeuge = {
            {"ToolButton1", "Ende"},          {"ToolButton6", "Drucken"},
            {"ToolButton2", "Elemente"},      {"ToolButton7", "Druckereinstellung"},
            {"ToolButton3", "Einstellungen"}, {"ToolButton4", "Info"},
            {"ToolButton5", "Hilfe"}};
        // Starting at -1 lets the first button sit at x = 0; each following tool button must lie
        // strictly to the right of the one before, which checks the listed order from left to
        // right.
        int links = -1;
        for (const auto& [name, text] : werkzeuge) {
            auto* b = suche<QToolButton>(f, QString::fromLatin1(name));
            QCOMPARE(b->text(), QString::fromUtf8(text));
            QVERIFY(!b->icon().isNull());
            QVERIFY(!b->toolTip().isEmpty());
            QCOMPARE(b->width(), 123);
            QVERIFY(b->x() > links);
            links = b->x();
        }
        // Every named control of the bottom panels exists.
        for (const char* name :
             {"ComboBox1", "ComboBox2", "ComboBox3",  "ComboBox4",   "ComboBox5", "ComboBox6", "ComboBox7",
              "ComboBox8", "ComboBox9", "ComboBox10", "Edit2",       "Edit3",     "Edit4",     "Edit5",
              "Edit6",     "Panel3",    "Panel4",     "Panel6",      "Panel7",    "Panel9",    "Panel10",
              "BitBtn5",   "BitBtn6",   "BitBtn13",   "BitBtn14",    "BitBtn15",  "BitBtn16",  "BitBtn17",
              "BitBtn18",  "Button142", "Button143",  "RadioGroup2", "ListBox1",  "Label16",   "Label17"})
            suche(f, QString::fromLatin1(name));
        // The combo box holds 100 items, padded to three characters ("  1" to "100"), yet its
        // current text reads "1" without padding.
        QCOMPARE(f.ComboBox1->count(), 100);
        QCOMPARE(f.ComboBox1->itemText(0), QStringLiteral("  1"));
        QCOMPARE(f.ComboBox1->itemText(99), QStringLiteral("100"));
        QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("1"));
        QCOMPARE(f.Edit3->text(), QStringLiteral("1"));
        // The defaults of the number fields are written with a comma.
        QCOMPARE(f.Edit4->text(), QStringLiteral("273,15"));
        QCOMPARE(f.Edit5->text(), QStringLiteral("1013,25"));
        // Filling in the start values is not recorded in the Edit3 history.
        QCOMPARE(f.edit3_zaehler, 0);
    }

    // A file shorter than one record: the error box, and the window in its designed state.
    void laden_fehlgeschlagen() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        // One byte less than tabellengroesse makes the load read past the end of the file; that
        // failure is reported as one error box.
        std::filesystem::resize_file(ordner / "elemente.dat", tabellengroesse - 1);
        auto& f = neu(ordner);
        QCOMPARE(dienste_->meldungen.texte(),
                 QStringList{QStringLiteral("Versuch hinter dem Dateiende zu lesen")});
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::fehler);
        QVERIFY(!f.daten_geladen);
        QCOMPARE(f.height(), THauptfenster::designhoehe);
        // isHidden, not isVisible, because neu never shows the window; after the failed load the
        // panels and buttons are left in their designed, unhidden state, and BitBtn1 keeps the
        // factor-mode caption.
        QVERIFY(!f.faktor_panel->isHidden());
        QVERIFY(!f.umrechnungspanel->isHidden());
        QCOMPARE(f.BitBtn1->text(), QStringLiteral("Berechnen (Verbindung 1)"));
        for (auto* w : {f.BitBtn4, f.Button138, f.Button139})
            QVERIFY(!w->isHidden());
    }

    // Missing settings files: the first show takes the built-in settings without a message and
    // completes: the focus goes to BitBtn1, the mode buttons get their bold font.
    void einstellungen_fehlen() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        std::filesystem::remove(ordner / "molvena.conf");
        std::filesystem::remove(ordner / "molvena.sav");
        // Shown without gezeigt so that the window built from the stripped folder is the one that
        // becomes active; the built-in settings must then be in force and no message must have
        // been shown.
        neu(ordner).show();
        QVERIFY(QTest::qWaitForWindowActive(f_.get()));
        QVERIFY(dienste_->meldungen.texte().isEmpty());
        QCOMPARE(einstellungen(), eingebaute_einstellungen());

        // gezeigt replaces the first window with one built from the shipped folder; the focus,
        // bold fonts and pointing-hand cursor are checked on that window.
        auto& g = gezeigt();
        QCOMPARE(g.focusWidget(), g.BitBtn1);
        QVERIFY(g.RadioGroup1->knopf(2)->font().bold());
        QCOMPARE(g.RadioGroup1->knopf(2)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(g.CheckBox1->font().bold());
    }

    // Windows opened from the main window: "Info" and the equation overview, modal.
    void fenster_oeffnen() {
        auto& f = gezeigt();
        // Dialogs on the stack are handed to the window in place of its own, so the test can see
        // which of them opened and close them.
        QDialog info, uebersicht;
        f.infofenster_setzen(&info);
        f.uebersicht_setzen(&uebersicht);
        QStringList geoeffnet;
        // Each finished dialog appends "1" for the info window and "0" for the overview, so the
        // final list records which opened, and in what order.
        for (auto* d : {&info, &uebersicht})
            connect(d, &QDialog::finished, this,
                    [&geoeffnet, &info, d] { geoeffnet << QString::number(d == &info); });
        // Queued before the click: the modal dialog's event loop runs it, checks the modality and
        // accepts, otherwise the click would block the test.
        QTimer::singleShot(0, &info, [&] {
            QVERIFY(info.isModal());
            info.accept();
        });
        QTest::mouseClick(f.ToolButton4, Qt::LeftButton);
        // In mode 2, BitBtn1 ("Übernehmen") must make Button141 visible, or klick fails its
        // visibility check; the overview is accepted by the timer queued just before.
        modus(2);
        f.BitBtn1->click();
        QTimer::singleShot(0, &uebersicht, &QDialog::accept);
        klick(QStringLiteral("Button141"));
        QCOMPARE(geoeffnet, (QStringList{"1", "0"}));
    }

    // A faulty oxidation-number list is reported and the load goes on; a changed symbol shows
    // on its button and is what the button appends.
    void geaenderte_tabelle() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        // Loads the shipped table, changes the symbol of element 53 and the oxidation-number text
        // of element 8, and writes it back into the copy.
        telementtabelle t;
        elementtabelle_laden(ordner / "elemente.dat", t);
        t.eintrag(53).symbol = "Jo";
        t.eintrag(8).oxidationszahlen = "+1";
        elementtabelle_schreiben(ordner / "elemente.dat", t);
        auto& f = neu(ordner);
        QCOMPARE(dienste_->meldungen.texte(),
                 QStringList{QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!")});
        QVERIFY(f.daten_geladen);
        // The faulty oxidation numbers give a message, but the data still count as loaded, and the
        // window keeps its normal start height.
        QCOMPARE(f.height(), 724 - 135 - 143);
        f.show();
        klick(QStringLiteral("Button53"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("Jo"));
    }

    // The mode switch: what it shows and hides (table), and how it sizes and moves the window.
    void modi_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("bitbtn1");
        QTest::addColumn<QString>("label9");
        QTest::addColumn<QString>("stichwort");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QStringList>("verborgen");
        // Each row gives the mode, BitBtn1 caption, Label9 caption, the help keyword F1 requests
        // from Edit1, and controls that must be shown or hidden in that mode.
        QTest::newRow("Faktor") << 1 << "Berechnen (Verbindung 1)"
                                << "Summenformel:" << QStringLiteral("Stöchiometrischer Faktor")
                                << QStringList{"BitBtn4",   "CheckBox1", "faktor_panel", "Button145",
                                               "ComboBox1", "ComboBox2", "Edit2",        "Label5",
                                               "Label6",    "Label7"}
                                << QStringList{"Button138", "Button139", "Panel2",
                                               "Label10",   "BitBtn9",   "Button140",
                                               "Button141", "Button142", "umrechnungspanel"};
        QTest::newRow("Gleichung") << 2 << "Übernehmen"
                                   << "Gleichung:" << QStringLiteral("chemische Gleichung")
                                   << QStringList{"Button138", "Button139", "CheckBox1", "faktor_panel",
                                                  "Edit2"}
                                   << QStringList{"BitBtn4",   "Panel2",    "Label10",   "BitBtn9",
                                                  "Button140", "Button141", "Button145", "umrechnungspanel"};
    }
    void modi() {
        QFETCH(int, m);
        QFETCH(QString, bitbtn1);
        QFETCH(QString, label9);
        QFETCH(QString, stichwort);
        QFETCH(QStringList, sichtbar);
        QFETCH(QStringList, verborgen);
        auto& f = gezeigt();
        // A fixed start position with room above, so that the move upward on growing can be
        // compared exactly.
        f.move(100, 300);
        const QPoint start = f.pos();
        const int hoehe = f.height();
        // A value other than 1, so that the reset of Edit2 on the mode switch can be seen.
        f.Edit2->setText(QStringLiteral("7"));
        modus(m);
        QCOMPARE(f.BitBtn1->text(), bitbtn1);
        QCOMPARE(f.Label9->text(), label9);
        for (const auto& n : sichtbar)
            QVERIFY2(suche(f, n)->isVisible(), qPrintable(n));
        for (const auto& n : verborgen)
            QVERIFY2(!suche(f, n)->isVisible(), qPrintable(n));
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
        QCOMPARE(f.ComboBox1->currentIndex(), 0);
        // Switching into mode 1 or 2 opens the factor panel: the height grows by 135 and the
        // window moves up by 143 / 2, which is 71 in integer division.
        QCOMPARE(f.height(), hoehe + 135);
        QCOMPARE(f.pos(), start - QPoint(0, 143 / 2));
        // The factor panel starts at y = 446, directly below the start height, and spans the full
        // width of 1019.
        QCOMPARE(f.faktor_panel->geometry(), QRect(0, 44 + 402, 1019, 135));
        f.Edit1->setFocus();
        QTest::keyClick(f.Edit1, Qt::Key_F1);
        // value(0) yields an empty string if no help was requested, so a missing request fails the
        // comparison instead of reading out of range.
        QCOMPARE(dienste_->hilfe.stichwoerter.value(0), stichwort);

        // Between modes 1 and 2 nothing moves; back in mode 0 all is as before.
        modus(3 - m);
        QCOMPARE(f.height(), hoehe + 135);
        modus(0);
        QCOMPARE(f.height(), hoehe);
        QCOMPARE(f.pos(), start);
        QVERIFY(!f.faktor_panel->isVisible());
        QCOMPARE(f.BitBtn1->text(), QStringLiteral("Berechnen"));
        QVERIFY(f.Panel2->isVisible());
        QVERIFY(f.BitBtn9->isVisible());
        QVERIFY(!f.CheckBox1->isVisible());
    }

    // The conversion switch: grows and moves up (when there is room), and unchecking shrinks
    // without moving; mode 0 with the panel open closes both panels.
    void umrechnungsschalter() {
        auto& f = gezeigt();
        f.move(100, 300);
        modus(1);
        const int hoehe = f.height();
        const QPoint ort = f.pos();
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton, {}, QPoint(6, f.CheckBox1->height() / 2));
        QVERIFY(f.CheckBox1->isChecked());
        // Both panels open give 446 + 135 + 143 = 724, the design height, and the window moves up
        // by the full 143.
        QCOMPARE(f.height(), THauptfenster::designhoehe);
        QCOMPARE(f.pos(), ort - QPoint(0, 143));
        QVERIFY(f.umrechnungspanel->isVisible());
        // The conversion panel sits at the bottom and the factor panel directly above it, at 724 -
        // 143 - 135 = 446.
        QCOMPARE(f.umrechnungspanel->geometry(), QRect(0, 724 - 143, 1019, 143));
        QCOMPARE(f.faktor_panel->geometry(), QRect(0, 724 - 143 - 135, 1019, 135));
        // In mode 1 these parts of the conversion panel stay hidden.
        for (auto* w : std::initializer_list<QWidget*>{f.RadioGroup2, f.ComboBox7, f.ComboBox8, f.Edit4,
                                                       f.Edit5, f.Label16, f.Label17, f.BitBtn13, f.BitBtn14,
                                                       f.BitBtn17, f.BitBtn18})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.ComboBox5->currentText(), QStringLiteral("g"));
        QCOMPARE(f.ComboBox6->currentText(), QStringLiteral("g"));
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton, {}, QPoint(6, f.CheckBox1->height() / 2));
        QCOMPARE(f.height(), hoehe);
        // Unchecking shrinks back to the mode-1 height but leaves the window at the raised
        // position.
        QCOMPARE(f.pos(), ort - QPoint(0, 143));
        QVERIFY(!f.umrechnungspanel->isVisible());

        // Near the top edge the window grows without moving.
        f.move(100, 100);
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton, {}, QPoint(6, f.CheckBox1->height() / 2));
        QCOMPARE(f.pos(), QPoint(100, 100));
        modus(0);
        QVERIFY(!f.CheckBox1->isChecked());
        QVERIFY(!f.CheckBox1->isVisible());
        QVERIFY(!f.umrechnungspanel->isVisible());
        QVERIFY(!f.faktor_panel->isVisible());
        QCOMPARE(f.height(), 724 - 135 - 143);
        // Back in mode 0 the height returns to 446 and the window moves down by 71, although it
        // did not move up when it grew at y = 100.
        QCOMPARE(f.pos(), QPoint(100, 100 + 143 / 2));
    }

    // Appending from the element buttons and the keypad; the history and "CE".
    void anhaengen() {
        auto& f = gezeigt();
        // Button1 appends "H", Button126 "2" and Button8 "O"; each append is one history entry.
        for (const char* n : {"Button1", "Button126", "Button8"})
            klick(QString::fromLatin1(n));
        QCOMPARE(f.Edit1->text(), QStringLiteral("H2O"));
        QCOMPARE(verlauf1(), (QStringList{"H", "H2", "H2O"}));
        // Button133 ("CE") steps back through the history one entry per click.
        klick(QStringLiteral("Button133"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("H2"));
        klick(QStringLiteral("Button133"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("H"));

        // Button135 ("C") empties the input line.
        klick(QStringLiteral("Button135"));
        QCOMPARE(f.Edit1->text(), QString());
        modus(2);
        // The result shows that Button138 appends " + " and Button139 the arrow with a blank on
        // each side.
        for (const char* n : {"Button1", "Button126", "Button138", "Button8", "Button126", "Button139",
                              "Button1", "Button126", "Button8"})
            klick(QString::fromLatin1(n));
        QCOMPARE(f.Edit1->text(), QStringLiteral("H2 + O2 ") + pfeil + QStringLiteral(" H2O"));
        // Sixteen keypad buttons give the sixteen characters "134567890*()[]{}" in click order;
        // "2" is absent because Button126 supplies it.
        for (const char* n : {"Button125", "Button127", "Button122", "Button123", "Button124", "Button119",
                              "Button120", "Button121", "Button129", "Button132", "Button128", "Button130",
                              "Button131", "Button134", "Button136", "Button137"})
            klick(QString::fromLatin1(n));
        QVERIFY(f.Edit1->text().endsWith(QStringLiteral("H2O134567890*()[]{}")));
    }

    // "=" typed becomes the arrow; other characters pass; Enter computes compound 1 in mode 1.
    void eingabezeile() {
        auto& f = gezeigt();
        f.Edit1->setFocus();
        // Each typed character is recorded, so three keystrokes give three entries, the "="
        // already stored as the arrow.
        QTest::keyClicks(f.Edit1, QStringLiteral("A=B"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("A") + pfeil + QStringLiteral("B"));
        QCOMPARE(f.edit1_zaehler, 3);

        f.Edit1->selectAll();
        QTest::keyClicks(f.Edit1, QStringLiteral("H2O"));
        modus(1);
        f.Edit1->setFocus();
        // Return computes compound 1: ComboBox3 holds the formula, ComboBox4 stays empty, and
        // ComboBox9 the molar mass formatted by zahl_formatieren with the arguments 5, 12 and 1,
        // which yields a point.
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        QCOMPARE(f.ComboBox3->count(), 1);
        QCOMPARE(f.ComboBox3->currentText(), QStringLiteral("H2O"));
        QCOMPARE(f.ComboBox4->count(), 0);
        QCOMPARE(f.ComboBox9->currentText(), QString::fromStdString(zahl_formatieren(
                                                 f.molmasse_berechnen(QStringLiteral("H2O")), 5, 12, 1)));
        QVERIFY(f.ComboBox9->currentText().contains(u'.'));
        // BitBtn4 copies compound 1 and its mass into the second slot, ComboBox4 and ComboBox10.
        klick(QStringLiteral("BitBtn4"));
        QCOMPARE(f.ComboBox4->currentText(), QStringLiteral("H2O"));
        QCOMPARE(f.ComboBox10->currentText(), f.ComboBox9->currentText());
        // Outside mode 1, a click on BitBtn4 does nothing.
        modus(2);
        f.Edit1->setText(QStringLiteral("NaCl"));
        f.BitBtn4->click();
        QCOMPARE(f.ComboBox4->currentText(), QStringLiteral("H2O"));
    }

    // "C": in mode 1 only the input line and the molar-mass panel; elsewhere also the panels.
    void loeschen() {
        auto& f = gezeigt();
        modus(1);
        f.Edit1->setText(QStringLiteral("H2O"));
        f.BitBtn1->click();
        // In mode 1, "C" empties the input line and records that change once, while ComboBox3 and
        // ComboBox9 keep the computed compound.
        klick(QStringLiteral("Button135"));
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(f.edit1_zaehler, 1);
        QCOMPARE(f.ComboBox3->currentText(), QStringLiteral("H2O"));
        QVERIFY(!f.ComboBox9->currentText().isEmpty());

        modus(2);
        f.Edit1->setText(QStringLiteral("H2"));
        f.Edit3->setText(QStringLiteral("5"));
        f.Edit4->setText(QStringLiteral("300"));
        // Index 3 differs from the default, so the reset of ComboBox8 to index 0 can be seen.
        auswahl_setzen(f.ComboBox8, 3);
        klick(QStringLiteral("Button135"));
        // In mode 2 the input history is emptied, the panels are cleared, and Edit4 and Edit5
        // return to their defaults even though Edit4 held "300".
        QCOMPARE(f.edit1_zaehler, 0);
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(f.ComboBox3->count(), 0);
        QCOMPARE(f.ComboBox9->currentText(), QString());
        QCOMPARE(f.Edit2->text(), QString());
        QCOMPARE(f.Edit3->text(), QString());
        QCOMPARE(f.Edit4->text(), QStringLiteral("273,15"));
        QCOMPARE(f.Edit5->text(), QStringLiteral("1013,25"));
        QCOMPARE(f.ComboBox8->currentIndex(), 0);
        QCOMPARE(f.ComboBox1->currentIndex(), 0);
        // The histories of the number fields record the program's changes.
        QCOMPARE(f.edit3_zaehler, 1);
        // The reset is recorded: Edit3's history holds one empty entry and Edit4's holds the
        // restored "273,15".
        QCOMPARE(f.edit3_alterstring_array[1], QString());
        QCOMPARE(f.edit4_zaehler, 1);
        QCOMPARE(f.edit4_alterstring_array[1], QStringLiteral("273,15"));
    }

    // Key filter of the number fields, with both display separators.
    void zahlentasten_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        // trenner 0 shows a comma, 1 a point: a typed point becomes a comma under 0, and a comma
        // is dropped under 1.
        QTest::newRow("Punkt wird Komma") << 0 << "Edit3"
                                          << "1.5"
                                          << "1,5";
        QTest::newRow("Komma") << 0 << "Edit3"
                               << "1,5"
                               << "1,5";
        QTest::newRow("Komma verworfen") << 1 << "Edit3"
                                         << "1,5"
                                         << "15";
        QTest::newRow("Punkt") << 1 << "Edit5"
                               << "1.5"
                               << "1.5";
        // Only Edit4 accepts a minus sign; in Edit3 and Edit2 it is dropped.
        QTest::newRow("Minus in Edit4") << 0 << "Edit4"
                                        << "-5"
                                        << "-5";
        QTest::newRow("kein Minus in Edit3") << 0 << "Edit3"
                                             << "-5"
                                             << "5";
        QTest::newRow("kein Minus in Edit2") << 0 << "Edit2"
                                             << "-5"
                                             << "5";
        // Letters, blanks, "+" are dropped, so "a1 e+2" keeps only "12".
        QTest::newRow("Buchstaben und Zeichen") << 0 << "Edit5"
                                                << "a1 e+2"
                                                << "12";
        // The filter does not check where a separator stands, so several commas are kept.
        QTest::newRow("ohne Pruefung der Stellung") << 0 << "Edit3"
                                                    << "1,2,3"
                                                    << "1,2,3";
    }
    void zahlentasten() {
        QFETCH(int, trenner);
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        auto& f = gezeigt();
        // Set after the window is built; the checks rely on the filter reading the setting at the
        // time of each key press.
        einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        auto* e = suche<QLineEdit>(f, feld);
        e->clear();
        QTest::keyClicks(e, getippt);
        QCOMPARE(e->text(), ergebnis);
        // Shortcuts do nothing in the number fields.
        dienste_->zwischenablage.inhalt = QStringLiteral("99");
        // The clipboard holds "99" so that a working paste shortcut would show; none of the three
        // shortcuts may change the text.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), ergebnis);
        // Backspace still passes the filter and removes the last character.
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), ergebnis.chopped(1));
    }

    // Paste buttons of the number fields with the separator rules.
    void einfuegen_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("ergebnis");
        // A pasted number takes the display separator; text that is not a number, or has two
        // separators or a trailing blank, is pasted as "0".
        QTest::newRow("Punkt") << 0 << "12.5"
                               << "12,5";
        QTest::newRow("Komma bei Punkt") << 1 << "12,5"
                                         << "12.5";
        QTest::newRow("Text") << 0 << "abc"
                              << "0";
        QTest::newRow("zwei Trenner") << 0 << "1.234,5"
                                      << "0";
        // A leading blank, a sign and an exponent are kept as pasted; only the separator is
        // converted.
        QTest::newRow("Blank und Exponent") << 0 << " 3e2"
                                            << " 3e2";
        QTest::newRow("Vorzeichen") << 1 << "-2,5E-3"
                                    << "-2.5E-3";
        QTest::newRow("Blank dahinter") << 0 << "3 "
                                        << "0";
        // Of several lines only the first is pasted.
        QTest::newRow("mehrere Zeilen") << 0 << "4.5\n7"
                                        << "4,5";
    }
    void einfuegen() {
        QFETCH(int, trenner);
        QFETCH(QString, ablage);
        QFETCH(QString, ergebnis);
        auto& f = gezeigt();
        einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        // Each number field together with its paste button and its history counter.
        const struct {
            QLineEdit* feld;
            QPushButton* knopf;
            std::int32_t* zaehler;
        } felder[] = {{f.Edit3, f.BitBtn5, &f.edit3_zaehler},
                      {f.Edit4, f.BitBtn13, &f.edit4_zaehler},
                      {f.Edit5, f.BitBtn14, &f.edit5_zaehler}};
        for (const auto& z : felder) {
            // With the clipboard empty the paste leaves the field unchanged and adds no entry; the
            // counter of 1 afterwards counts only the second paste.
            dienste_->zwischenablage.inhalt.reset();
            const QString vorher = z.feld->text();
            z.knopf->click();
            QCOMPARE(z.feld->text(), vorher);
            dienste_->zwischenablage.inhalt = ablage;
            z.knopf->click();
            QCOMPARE(z.feld->text(), ergebnis);
            QCOMPARE(*z.zaehler, 1);
        }
    }

    // Copy buttons: the copy separator, leading blanks kept; the formula copy unchanged.
    void kopieren() {
        auto& f = gezeigt();
        // trenner_kopie 1 copies with a point and 0 with a comma; the leading blanks of the panel
        // text are copied too.
        einstellungen().trenner_kopie = 1;
        f.Panel7->setText(QStringLiteral("    0,1119"));
        f.BitBtn6->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("    0.1119"));
        einstellungen().trenner_kopie = 0;
        f.Panel9->setText(QStringLiteral("   1.11900"));
        f.BitBtn15->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("   1,11900"));
        // An empty panel copies nothing: the clipboard keeps its text.
        f.Panel7->clear();
        f.BitBtn6->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("   1,11900"));
        // The formula copy (BitBtn8) takes the input line as it is: the point in "1.5" and the
        // arrow stay.
        f.Edit1->setText(QStringLiteral("C2H5OH ") + pfeil + QStringLiteral(" 1.5"));
        f.BitBtn8->click();
        QCOMPARE(dienste_->zwischenablage.text(), f.Edit1->text());
    }

    // Formula paste: the line is emptied, the text pasted and the arrow normalised; each real
    // change is recorded.
    void formel_einfuegen_data() {
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("eintraege");
        // eintraege counts the recorded steps: emptying, pasting and arrow normalising give 3, no
        // arrow gives 2, an empty clipboard only the emptying, 1.
        QTest::newRow("Gleichheitszeichen") << "2 H2 + O2 = 2 H2O"
                                            << "2 H2 + O2 \u2192 2 H2O" << 3;
        QTest::newRow("langer Pfeil") << "A --> B"
                                      << "A \u2192 B" << 3;
        // The expected text shows how a second arrow comes out.
        QTest::newRow("zwei Pfeile") << "A->B->C"
                                     << "A\u2192B-\u2192C" << 3;
        QTest::newRow("ohne Pfeil") << "CuSO4*5H2O"
                                    << "CuSO4*5H2O" << 2;
        QTest::newRow("leer") << ""
                              << "" << 1;
    }
    void formel_einfuegen() {
        QFETCH(QString, ablage);
        QFETCH(QString, ergebnis);
        QFETCH(int, eintraege);
        auto& f = gezeigt();
        f.Edit1->setFocus();
        // A typed character gives the line something to empty; the counter is then set to 0 so
        // that only the paste steps are counted.
        QTest::keyClicks(f.Edit1, QStringLiteral("X"));
        f.edit1_zaehler = 0;
        dienste_->zwischenablage.inhalt = ablage;
        f.BitBtn7->click();
        QCOMPARE(f.Edit1->text(), ergebnis);
        QCOMPARE(f.edit1_zaehler, eintraege);
        // The last recorded entry equals the final text of the line.
        QCOMPARE(f.edit1_alterstring_array[static_cast<std::size_t>(eintraege)], ergebnis);
    }

    // A full history drops its oldest entry.
    void verlauf_voll() {
        auto& f = gezeigt();
        // verlauf_groesse + 2 changes overflow the history by two; for a size of 10, twelve texts
        // leave "3" in slot 1, "12" in slot 10, and stepping back gives "11".
        for (int i = 1; i <= verlauf_groesse + 2; ++i)
            text_setzen(f.Edit1, QString::number(i));
        QCOMPARE(f.edit1_zaehler, verlauf_groesse);
        // Slot 0 lies outside the history and stays empty after the shift.
        QCOMPARE(f.edit1_alterstring_array[0], QString());
        QCOMPARE(f.edit1_alterstring_array[1], QStringLiteral("3"));
        QCOMPARE(f.edit1_alterstring_array[verlauf_groesse], QString::number(verlauf_groesse + 2));
        f.verlauf_zurueck(f.Edit1);
        QCOMPARE(f.Edit1->text(), QString::number(verlauf_groesse + 1));
    }

    // Molar-mass mode: results, the buttons shown, engine messages as error boxes.
    void molmasse_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("formel");
        // An empty masse_von means the expected mass is 0.
        QTest::addColumn<QString>("masse_von"); // formula whose mass is shown; empty: 0
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("leer") << 0 << ""
                              << "" << QStringList{};
        QTest::newRow("Wasser") << 0 << "H2O"
                                << "H2O" << QStringList{};
        QTest::newRow("Punkt") << 1 << "CuSO4*5H2O"
                               << "CuSO4*5H2O" << QStringList{};
        // An unknown element is reported, and the mass shown is that of the rest of the formula.
        QTest::newRow("unbekanntes Element")
            << 0 << "H2O*Xx"
            << "H2O" << QStringList{QStringLiteral("Xx bezeichnet kein gültiges Element!")};
        QTest::newRow("Zeichen") << 0 << "SO4 2-"
                                 << ""
                                 << QStringList{QStringLiteral("Fehler in der Formel: ungültiges Zeichen.")};
        QTest::newRow("Klammer")
            << 0 << "(OH"
            << ""
            << QStringList{
                   QStringLiteral("Fehler in der Formel: ungleiche Anzahl von Klammer \"auf\" und \"zu\".")};
    }
    void molmasse() {
        QFETCH(int, trenner);
        QFETCH(QString, formel);
        QFETCH(QString, masse_von);
        QFETCH(QStringList, meldungen);
        auto& f = gezeigt();
        einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        telementauswahl_liste auswahl;
        // The expected mass comes straight from the engine for masse_von, then passes through
        // molmasse_anzeigen with the row's separator, so the test checks the window against the
        // engine.
        const double masse =
            masse_von.isEmpty()
                ? 0.0
                : molvena::molmasse_berechnen(elementtabelle(), masse_von.toStdString(), auswahl).molmasse;
        f.Edit1->setText(formel);
        klick(QStringLiteral("BitBtn1"));
        QCOMPARE(f.Panel2->text(),
                 QString::fromStdString(molmasse_anzeigen(masse, static_cast<ttrenner>(trenner))));
        // The mass display is 12 characters wide for every row, including a mass of 0.
        QCOMPARE(f.Panel2->text().size(), 12);
        // The details button appears only for a non-zero mass, while the copy button BitBtn9 is
        // shown after each computation.
        QCOMPARE(f.Button140->isVisible(), masse != 0.0);
        QVERIFY(f.BitBtn9->isVisible());
        QCOMPARE(dienste_->meldungen.texte(), meldungen);
        // Every engine message is shown as an error box.
        for (const auto& m : dienste_->meldungen.gezeigt)
            QCOMPARE(m.art, tmeldungsart::fehler);
        // "CE" hides the details and copy buttons again.
        klick(QStringLiteral("Button133"));
        QVERIFY(!f.Button140->isVisible());
        QVERIFY(!f.BitBtn9->isVisible());
    }

    // Tool bar: help at "Übersicht", F1 at the focused control's keyword, "Ende" closes.
    void werkzeugleiste() {
        auto& f = gezeigt();
        // The help tool button asks for "Übersicht"; the F1 presses that follow request the
        // keyword of the focused control in mode 1, with Edit3 asked after the conversion panel is
        // opened.
        QTest::mouseClick(f.ToolButton5, Qt::LeftButton);
        modus(1);
        f.CheckBox1->setFocus();
        QTest::keyClick(f.CheckBox1, Qt::Key_F1);
        f.Edit2->setFocus();
        QTest::keyClick(f.Edit2, Qt::Key_F1);
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton, {}, QPoint(6, f.CheckBox1->height() / 2));
        f.Edit3->setFocus();
        QTest::keyClick(f.Edit3, Qt::Key_F1);
        QCOMPARE(dienste_->hilfe.stichwoerter,
                 (QStringList{"Übersicht", "Gewichts- und Volumenberechnungen", "Stöchiometrischer Faktor",
                              "Gewichts- und Volumenberechnungen"}));
        // "Ende" leaves the window no longer visible.
        QTest::mouseClick(f.ToolButton1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(test_hauptfenster)
#include "test_hauptfenster.moc"
