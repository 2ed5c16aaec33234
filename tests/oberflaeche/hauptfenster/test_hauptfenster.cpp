// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, modes and geometry, input, histories, clipboard and molar mass, the
// tool bar's look, Qt's German texts and every way text enters a field.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "../../gemeinsam/elementdatei_schaeden.h"
#include "lesbarkeit.h"

#include "finden.h"
#include "hauptfenster_elemente.h"
#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "testdoppel.h"

using namespace molvena;

namespace {

const std::filesystem::path daten = MOLVENA_DATEN;
const QString pfeil = QStringLiteral("\u2192");

template <typename T = QWidget> T* suche(const QWidget& fenster, const QString& name) {
    auto* w = fenster.findChild<T*>(name);
    if (!w) qFatal("Steuerelement %s fehlt", qPrintable(name));
    return w;
}

// Relative luminance as contrast ratios are computed from it.
double leuchtdichte(QRgb p) {
    const auto linear = [](int k) {
        const double x = k / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

// How a tool button's caption stands out: the contrast ratio (1 to 21) between the background of
// the caption's strip (its most common luminance) and the pixels of the caption, taken as the
// 20 pixels that differ most from it.
double beschriftungskontrast(QToolButton* knopf) {
    const QImage bild = knopf->grab().toImage();
    const QRect streifen(4, knopf->iconSize().height() + 4, bild.width() - 8,
                         bild.height() - knopf->iconSize().height() - 6);
    std::vector<double> werte;
    for (int y = streifen.top(); y <= streifen.bottom(); ++y)
        for (int x = streifen.left(); x <= streifen.right(); ++x)
            werte.push_back(leuchtdichte(bild.pixel(x, y)));
    std::vector<double> sortiert = werte;
    std::nth_element(sortiert.begin(), sortiert.begin() + static_cast<long>(sortiert.size() / 2),
                     sortiert.end());
    const double grund = sortiert[sortiert.size() / 2];
    std::sort(werte.begin(), werte.end(),
              [grund](double a, double b) { return std::abs(a - grund) > std::abs(b - grund); });
    const double schrift = werte[19];
    return (std::max(grund, schrift) + 0.05) / (std::min(grund, schrift) + 0.05);
}

// The texts of a menu's entries.
QStringList eintragstexte(const QMenu* menue) {
    QStringList texte;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator()) texte << a->text();
    return texte;
}

// A control that is there and visible (the bottom panels are made at their first use).
bool sichtbar(const QWidget* w) {
    return w && w->isVisible();
}

// The molar mass of a formula with the session's element table.
double molmasse_von(const tsitzung& sitzung, const char* formel) {
    telementauswahl_liste auswahl;
    return molvena::molmasse_berechnen(sitzung.elementtabelle(), formel, auswahl).molmasse;
}

// The bytes of a file; none when it is missing.
std::vector<char> bytes_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(ein), {});
}

// Copies the shipped data folder so that a test can change files.
std::filesystem::path datenkopie(const QTemporaryDir& dir) {
    const std::filesystem::path ziel = dir.path().toStdString();
    for (const char* name : {"elemente.dat", "elemente.sav", "molvena.conf", "molvena.sav"})
        std::filesystem::copy_file(daten / name, ziel / name);
    return ziel;
}

} // namespace

class test_hauptfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> f_;
    // Its controls, found by objectName.
    std::optional<test::thauptfenster_elemente> h_;

    thauptfenster& neu(const std::filesystem::path& ordner = daten) {
        return neu(tdatenorte{ordner, ordner});
    }
    thauptfenster& neu(const tdatenorte& orte) {
        h_.reset();
        f_.reset();
        f_ = std::make_unique<thauptfenster>(*sitzung_, orte);
        h_.emplace(*f_);
        return *f_;
    }
    // The window in the molar-mass mode: the mode set-up ran after the element table loaded.
    bool im_molmassenmodus() const { return f_->height() == 724 - 135 - 143; }
    thauptfenster& gezeigt() {
        auto& f = neu();
        f.show();
        if (!QTest::qWaitForWindowExposed(&f)) qFatal("Fenster nicht gezeigt");
        return f;
    }
    QPushButton* knopf(const QString& name) { return suche<QPushButton>(*f_, name); }
    void klick(const QString& name) {
        auto* k = knopf(name);
        QVERIFY2(k->isVisible(), qPrintable(name));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void modus(int m) {
        auto* k = h_->modus_gruppe->knopf(m);
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
        QCOMPARE(sitzung_->modus, static_cast<trechenmodus>(m));
        // The bottom panels may have been made now.
        h_.emplace(*f_);
    }
    const teingabeverlauf& formelverlauf() const { return h_->formelzeile->verlauf(); }
    const teingabeverlauf& verlauf(tempfaenger feld) const { return h_->umrechnungspanel->verlauf(feld); }
    QStringList verlauf1() const {
        QStringList v;
        for (int i = 1; i <= formelverlauf().anzahl(); ++i)
            v << formelverlauf().eintrag(i);
        return v;
    }

    // Opens the field's context menu as a right click does; the open menu, or null.
    static QMenu* kontextmenue(QLineEdit* feld) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, feld->rect().center(),
                            feld->mapToGlobal(feld->rect().center()));
        QApplication::sendEvent(feld, &e);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private slots:
    void initTestCase() {
        const QString fehler = test::programm_einrichten();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        sitzung_ = std::make_unique<tsitzung>();
    }
    void cleanup() {
        h_.reset();
        f_.reset();
        sitzung_.reset();
        dienste_.reset();
    }

    // Start-up: caption, fixed width, only tool bar and input area, molar-mass mode, buttons
    // labelled from the element table.
    void start() {
        auto& f = gezeigt();
        QCOMPARE(f.objectName(), QStringLiteral("Hauptfenster"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Molvena - Version " MOLVENA_VERSION));
        QCOMPARE(f.width(), 1019);
        QCOMPARE(f.height(), 724 - 135 - 143);
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!sichtbar(h_->faktorbereich));
        QVERIFY(!sichtbar(h_->umrechnungsbereich));
        QCOMPARE(h_->berechnen_knopf->text(), QStringLiteral("Berechnen"));
        for (const char* name :
             {"BitBtn4", "Button138", "Button139", "CheckBox1", "BitBtn9", "Button140", "Button141"})
            QVERIFY2(!suche(f, QString::fromLatin1(name))->isVisible(), name);
        QVERIFY(knopf(QStringLiteral("Button145"))->isVisible());
        QCOMPARE(h_->modus_gruppe->index(), 0);
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(f.focusWidget(), h_->berechnen_knopf);

        // Every element button in one bold font, period 7 included (its symbols have two
        // letters now).
        const telementtabelle& t = sitzung_->elementtabelle();
        const QFont symbolschrift = knopf(QStringLiteral("Button1"))->font();
        QVERIFY(symbolschrift.bold());
        for (int n = 1; n <= 118; ++n) {
            auto* k = knopf(QStringLiteral("Button%1").arg(n));
            QCOMPARE(k->text(), QString::fromStdString(t.eintrag(n).symbol));
            QCOMPARE(k->toolTip(), QString::fromStdString(t.eintrag(n).elementname));
            QCOMPARE(k->size(), QSize(28, n == 1 ? 30 : 28));
            QCOMPARE(k->font(), symbolschrift);
        }
        QCOMPARE(knopf(QStringLiteral("Button11"))->text(), QStringLiteral("Na"));
        // Long form: Cs and the lanthanides stand in one row, helium in the last column.
        QCOMPARE(knopf(QStringLiteral("Button55"))->pos(), QPoint(28, 322));
        QCOMPARE(knopf(QStringLiteral("Button71"))->pos(), QPoint(510, 322));
        QCOMPARE(knopf(QStringLiteral("Button2"))->pos(), QPoint(962, 171));
        QCOMPARE(knopf(QStringLiteral("Button118"))->pos(), QPoint(962, 352));
        // The mode box's molecule, drawn when first painted: the red centre atom.
        const QImage molekuel = suche(f, QStringLiteral("Image1"))->grab().toImage();
        QCOMPARE(molekuel.size(), QSize(126, 146));
        const QColor mitte = molekuel.pixelColor(63, 73);
        QVERIFY2(mitte.red() > 150 && mitte.green() < 120, qPrintable(mitte.name()));

        const QList<QPair<const char*, const char*>> werkzeuge = {
            {"ToolButton1", "Ende"},          {"ToolButton6", "Drucken"},
            {"ToolButton2", "Elemente"},      {"ToolButton7", "Druckereinstellung"},
            {"ToolButton3", "Einstellungen"}, {"ToolButton4", "Info"},
            {"ToolButton5", "Hilfe"}};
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
        // Every named control of the bottom panels exists once a mode made them (the ratio term as
        // the panel is made is checked by its own test).
        modus(1);
        for (const char* name :
             {"ComboBox1", "ComboBox2", "ComboBox3",  "ComboBox4", "ComboBox5",  "ComboBox6", "ComboBox7",
              "ComboBox8", "ComboBox9", "ComboBox10", "Edit2",     "Edit3",      "Edit4",     "Edit5",
              "Panel3",    "Panel4",    "Panel6",     "Panel7",    "Panel9",     "Panel10",   "BitBtn5",
              "BitBtn6",   "BitBtn13",  "BitBtn14",   "BitBtn15",  "BitBtn16",   "BitBtn17",  "BitBtn18",
              "Button142", "Button143", "Label16",    "Label17",   "RadioGroup2"})
            suche(f, QString::fromLatin1(name));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->count(), 100);
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->itemText(0), QStringLiteral("  1"));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->itemText(99), QStringLiteral("100"));
        QCOMPARE(h_->menge_feld->text(), QStringLiteral("1"));
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("273,15"));
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,25"));
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 0);
    }

    // The bottom panels are made when a mode first needs them: a molar mass computed after the
    // start makes none. Made after a change of the text colour, the gas group takes that colour
    // as if it had been there.
    void rechenbereiche_bei_bedarf() {
        f_ = std::make_unique<thauptfenster>(*sitzung_, daten);
        thauptfenster& f = *f_;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::keyClicks(suche<teingabefeld>(f, QStringLiteral("Edit1")), QStringLiteral("H2O"));
        QTest::mouseClick(knopf(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!suche<tpanel>(f, QStringLiteral("Panel2"))->text().isEmpty());
        QVERIFY(!f.findChild<QWidget*>(QStringLiteral("faktor_panel")));
        QVERIFY(!f.findChild<QWidget*>(QStringLiteral("umrechnungspanel")));

        sitzung_->einstellungen().textfarbe = farbe_rgb(0, 0, 255);
        sitzung_->farben_verteilen(tfarbanlass::textfarbe);
        auto* modi = suche<tradiogruppe>(f, QStringLiteral("RadioGroup1"));
        QTest::mouseClick(modi->knopf(1), Qt::LeftButton, {}, QPoint(6, modi->knopf(1)->height() / 2));
        QCOMPARE(f.height(), 724 - 143);
        QVERIFY(suche(f, QStringLiteral("faktor_panel"))->isVisible());
        QCOMPARE(suche(f, QStringLiteral("faktor_panel"))->geometry(), QRect(0, 44 + 402, 1019, 135));
        QVERIFY(!suche(f, QStringLiteral("umrechnungspanel"))->isVisible());
        QCOMPARE(suche<QComboBox>(f, QStringLiteral("ComboBox1"))->count(), 100);
        const auto* gas = suche<tradiogruppe>(f, QStringLiteral("RadioGroup2"));
        QCOMPARE(gas->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        for (int i = 0; i < gas->anzahl(); ++i) {
            QCOMPARE(gas->knopf(i)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(gas->knopf(i)->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // A file shorter than one record, its restore declined: the error box, and the window in its
    // designed state.
    void laden_fehlgeschlagen() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        std::filesystem::resize_file(ordner / "elemente.dat", tabellengroesse - 1);
        dienste_->meldungen.antworten = {tantwort::nein};
        auto& f = neu(ordner);
        QCOMPARE(dienste_->meldungen.texte().size(), 2);
        QCOMPARE(dienste_->meldungen.texte()[1], QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
        QCOMPARE(dienste_->meldungen.gezeigt[1].art, tmeldungsart::fehler);
        QVERIFY(!im_molmassenmodus());
        QCOMPARE(f.height(), thauptfenster::designhoehe);
        QVERIFY(!h_->faktorbereich->isHidden());
        QVERIFY(!h_->umrechnungsbereich->isHidden());
        QCOMPARE(h_->berechnen_knopf->text(), QStringLiteral("Berechnen (Verbindung 1)"));
        for (auto* w : {h_->gesucht_berechnen_knopf, h_->plus_knopf, h_->pfeil_knopf})
            QVERIFY(!w->isHidden());
    }

    // A damaged element file at start is named with its fault in a question. No goes on as before:
    // the file stays, the load reports what it reports. Yes keeps the damaged file beside it,
    // restores the shipped list and starts with it.
    void elementdatei_beschaedigt_data() {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("ja");
        for (const auto& schaden : testhilfe::elementdatei_schaeden())
            for (const bool ja : {true, false})
                QTest::newRow(qPrintable(QString::fromStdString(schaden.name) + (ja ? " Ja" : " Nein")))
                    << QString::fromStdString(schaden.name) << ja;
    }
    void elementdatei_beschaedigt() {
        QFETCH(QString, schaden);
        QFETCH(bool, ja);
        const auto& faelle = testhilfe::elementdatei_schaeden();
        const auto fall = std::find_if(faelle.begin(), faelle.end(), [&](const auto& f) {
            return QString::fromStdString(f.name) == schaden;
        });
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        const auto datei = ordner / "elemente.dat";
        fall->anrichten(datei);
        const bool da = std::filesystem::exists(datei);
        const auto vorher = bytes_lesen(datei);
        const auto aufbewahrt = ordner / "elemente.dat.defekt";

        dienste_->meldungen.antworten = {ja ? tantwort::ja : tantwort::nein};
        auto& f = neu(ordner);
        const auto& gezeigt = dienste_->meldungen.gezeigt;
        QVERIFY(!gezeigt.isEmpty());
        QCOMPARE(gezeigt[0].knoepfe, tknoepfe::ja_nein);
        QCOMPARE(gezeigt[0].art, tmeldungsart::warnung);
        const QString frage = gezeigt[0].text;
        QVERIFY2(frage.startsWith(
                     QStringLiteral("Die Liste der Elemente kann nicht verwendet werden.\n\nDatei: ") +
                     QString::fromStdString(datei.string()) + QStringLiteral("\nGrund: ") +
                     QString::fromStdString(fall->fehler)),
                 qPrintable(frage));
        QVERIFY(frage.contains(
            QStringLiteral("Soll die mitgelieferte Liste der Elemente wiederhergestellt werden?")));
        QCOMPARE(frage.endsWith(QStringLiteral(
                     " Die fehlerhafte Datei bleibt als elemente.dat.defekt daneben erhalten.")),
                 da);

        if (ja) {
            QCOMPARE(gezeigt.size(), 1);
            QCOMPARE(bytes_lesen(datei), bytes_lesen(ordner / "elemente.sav"));
            QCOMPARE(std::filesystem::exists(aufbewahrt), da);
            if (da) QCOMPARE(bytes_lesen(aufbewahrt), vorher);
            QVERIFY(im_molmassenmodus());
            QVERIFY(std::abs(molmasse_von(*sitzung_, "H2O") - 18.015) < 1e-9);
            QCOMPARE(suche<QPushButton>(f, QStringLiteral("Button26"))->text(), QStringLiteral("Fe"));
            return;
        }
        QVERIFY(!std::filesystem::exists(aufbewahrt));
        QCOMPARE(std::filesystem::exists(datei), da);
        QCOMPARE(bytes_lesen(datei), vorher);
        // The load as before: a file shorter than a table fails with the platform's text.
        const bool ladbar = vorher.size() >= tabellengroesse;
        QCOMPARE(im_molmassenmodus(), ladbar);
        if (!ladbar)
            QCOMPARE(dienste_->meldungen.texte().mid(1),
                     QStringList{da ? QStringLiteral("Versuch hinter dem Dateiende zu lesen")
                                    : QStringLiteral("Datei nicht gefunden")});
    }

    // Yes, but no source serves: the restore copy is damaged too, and the shipped file is the damaged
    // one itself (a program with its data beside it). The failure names the restore copy and its
    // fault; the file stays as it was, no copy of it is left, and the start goes on as after No.
    // An installed program restores from its shipped file when the restore copy is damaged.
    void elementdatei_wiederherstellung_scheitert() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        std::filesystem::resize_file(ordner / "elemente.dat", 100);
        std::filesystem::resize_file(ordner / "elemente.sav", 0);
        dienste_->meldungen.antworten = {tantwort::ja};
        neu(ordner);
        QCOMPARE(
            dienste_->meldungen.texte().mid(1),
            QStringList({QStringLiteral("Die mitgelieferte Liste der Elemente konnte nicht wiederhergestellt "
                                        "werden.\n\nDatei: ") +
                             QString::fromStdString((ordner / "elemente.sav").string()) +
                             QStringLiteral("\nGrund: Die Datei ist leer"),
                         QStringLiteral("Versuch hinter dem Dateiende zu lesen")}));
        QCOMPARE(std::filesystem::file_size(ordner / "elemente.dat"), 100u);
        QVERIFY(!std::filesystem::exists(ordner / "elemente.dat.defekt"));
        QVERIFY(!im_molmassenmodus());

        // Installed: the shipped folder holds the damaged restore copy and a good shipped file.
        std::filesystem::copy_file(daten / "elemente.dat", ordner / "elemente.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        QTemporaryDir benutzer;
        const std::filesystem::path arbeit = benutzer.path().toStdString();
        std::filesystem::copy_file(daten / "elemente.dat", arbeit / "elemente.dat");
        testhilfe::eintrag_aendern(arbeit / "elemente.dat", [](auto& t) { t.eintrag(1).atomgewicht = 0; });
        dienste_->meldungen.gezeigt.clear();
        dienste_->meldungen.antworten = {tantwort::ja};
        neu(tdatenorte{arbeit, ordner});
        QCOMPARE(dienste_->meldungen.texte().size(), 1);
        QVERIFY(im_molmassenmodus());
        QCOMPARE(bytes_lesen(arbeit / "elemente.dat"), bytes_lesen(daten / "elemente.dat"));
        QVERIFY(std::filesystem::exists(arbeit / "elemente.dat.defekt"));
    }

    // Missing settings files: the first show takes the built-in settings without a message and
    // completes: the focus goes to the calculate button, the mode buttons get their bold font.
    void einstellungen_fehlen() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        std::filesystem::remove(ordner / "molvena.conf");
        std::filesystem::remove(ordner / "molvena.sav");
        neu(ordner).show();
        QVERIFY(QTest::qWaitForWindowActive(f_.get()));
        QVERIFY(dienste_->meldungen.texte().isEmpty());
        QCOMPARE(sitzung_->einstellungen(), tsitzung::eingebaute_einstellungen());

        auto& g = gezeigt();
        QCOMPARE(g.focusWidget(), h_->berechnen_knopf);
        QVERIFY(h_->modus_gruppe->knopf(2)->font().bold());
        QCOMPARE(h_->modus_gruppe->knopf(2)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(h_->umrechnung_haken->font().bold());
    }

    // An installed program: the working files in the user's folder, the defaults only in the
    // shipped folder; each file is read from its own place.
    void getrennte_datenorte() {
        QTemporaryDir arbeit_dir, vorgabe_dir;
        const std::filesystem::path arbeit = arbeit_dir.path().toStdString();
        const std::filesystem::path vorgabe = vorgabe_dir.path().toStdString();
        std::filesystem::copy_file(daten / "elemente.dat", arbeit / "elemente.dat");
        std::filesystem::copy_file(daten / "elemente.sav", vorgabe / "elemente.sav");
        teinstellungen eigene = einstellungen_laden(daten / "molvena.conf");
        eigene.trenner_anzeige = 1;
        eigene.hintergrundfarbe = farbe_rgb(255, 0, 0);
        einstellungen_speichern(arbeit / "molvena.conf", eigene);
        teinstellungen standard = einstellungen_laden(daten / "molvena.sav");
        standard.textfarbe = farbe_rgb(0, 0, 255);
        einstellungen_speichern(vorgabe / "molvena.sav", standard);

        neu(tdatenorte{arbeit, vorgabe});
        f_->show();
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
        QVERIFY(im_molmassenmodus());
        QVERIFY(dienste_->meldungen.texte().isEmpty());
        QCOMPARE(sitzung_->einstellungen(), eigene);
        QCOMPARE(sitzung_->standardeinstellungen(), standard);
        QCOMPARE(f_->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(f_->datenorte().vorgabeordner, vorgabe);
    }

    // Windows opened from the main window: "Info" and the equation overview, modal.
    void fenster_oeffnen() {
        auto& f = gezeigt();
        QDialog info, uebersicht;
        f.infofenster_setzen(&info);
        f.uebersicht_setzen(&uebersicht);
        QStringList geoeffnet;
        for (auto* d : {&info, &uebersicht})
            connect(d, &QDialog::finished, this,
                    [&geoeffnet, &info, d] { geoeffnet << QString::number(d == &info); });
        QTimer::singleShot(0, &info, [&] {
            QVERIFY(info.isModal());
            info.accept();
        });
        QTest::mouseClick(h_->info_knopf, Qt::LeftButton);
        modus(2);
        h_->berechnen_knopf->click();
        QTimer::singleShot(0, &uebersicht, &QDialog::accept);
        klick(QStringLiteral("Button141"));
        QCOMPARE(geoeffnet, (QStringList{"1", "0"}));
    }

    // A faulty oxidation-number list is reported and the load goes on; a changed symbol shows
    // on its button and is what the button appends. A three-letter symbol too wide for the bold
    // font takes a smaller one that fits; the other buttons keep theirs.
    void geaenderte_tabelle() {
        QTemporaryDir dir;
        const auto ordner = datenkopie(dir);
        telementtabelle t;
        elementtabelle_laden(ordner / "elemente.dat", t);
        t.eintrag(53).symbol = "Jo";
        t.eintrag(118).symbol = "Uuo";
        t.eintrag(8).oxidationszahlen = "+1";
        elementtabelle_schreiben(ordner / "elemente.dat", t);
        auto& f = neu(ordner);
        QCOMPARE(dienste_->meldungen.texte(),
                 QStringList{QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!")});
        QCOMPARE(sitzung_->elementtabelle().eintrag(53).symbol, std::string("Jo"));
        QCOMPARE(f.height(), 724 - 135 - 143);
        f.show();
        klick(QStringLiteral("Button53"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("Jo"));
        const QPushButton* lang = knopf(QStringLiteral("Button118"));
        QCOMPARE(lang->text(), QStringLiteral("Uuo"));
        QVERIFY(lang->font().bold());
        QVERIFY(lang->font().pixelSize() < knopf(QStringLiteral("Button53"))->font().pixelSize());
        QVERIFY(lang->fontMetrics().horizontalAdvance(lang->text()) <= lang->width() - 6);
        QCOMPARE(knopf(QStringLiteral("Button117"))->font(), knopf(QStringLiteral("Button53"))->font());
    }

    // The mode switch: what it shows and hides (table), and how it sizes and moves the window.
    void modi_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("berechnen_text");
        QTest::addColumn<QString>("formel_text");
        QTest::addColumn<QString>("stichwort");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QStringList>("verborgen");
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
        QFETCH(QString, berechnen_text);
        QFETCH(QString, formel_text);
        QFETCH(QString, stichwort);
        QFETCH(QStringList, sichtbar);
        QFETCH(QStringList, verborgen);
        auto& f = gezeigt();
        f.move(100, 300);
        const QPoint start = f.pos();
        const int hoehe = f.height();
        modus(m);
        QCOMPARE(h_->berechnen_knopf->text(), berechnen_text);
        QCOMPARE(h_->formel_beschriftung->text(), formel_text);
        for (const auto& n : sichtbar)
            QVERIFY2(suche(f, n)->isVisible(), qPrintable(n));
        for (const auto& n : verborgen)
            QVERIFY2(!suche(f, n)->isVisible(), qPrintable(n));
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("1"));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentIndex(), 0);
        QCOMPARE(f.height(), hoehe + 135);
        QCOMPARE(f.pos(), start - QPoint(0, 143 / 2));
        QCOMPARE(h_->faktorbereich->geometry(), QRect(0, 44 + 402, 1019, 135));
        h_->formel_feld->setFocus();
        QTest::keyClick(h_->formel_feld, Qt::Key_F1);
        QCOMPARE(dienste_->hilfe.stichwoerter.value(0), stichwort);

        // Between modes 1 and 2 nothing moves, and the ratio goes back to 1; back in mode 0 all is
        // as before.
        h_->verhaeltnis_feld->setText(QStringLiteral("7"));
        auswahl_setzen(h_->verhaeltnis_gefunden_wahl, 6);
        modus(3 - m);
        QCOMPARE(h_->verhaeltnis_feld->text(), QStringLiteral("1"));
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentIndex(), 0);
        QCOMPARE(f.height(), hoehe + 135);
        modus(0);
        QCOMPARE(f.height(), hoehe);
        QCOMPARE(f.pos(), start);
        QVERIFY(!h_->faktorbereich->isVisible());
        QCOMPARE(h_->berechnen_knopf->text(), QStringLiteral("Berechnen"));
        QVERIFY(h_->molmasse_anzeige->isVisible());
        QVERIFY(h_->molmasse_kopieren_knopf->isVisible());
        QVERIFY(!h_->umrechnung_haken->isVisible());
    }

    // The conversion switch: grows and moves up (when there is room), and unchecking shrinks
    // without moving; mode 0 with the panel open closes both panels.
    void umrechnungsschalter() {
        auto& f = gezeigt();
        f.move(100, 300);
        modus(1);
        const int hoehe = f.height();
        const QPoint ort = f.pos();
        QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                          QPoint(6, h_->umrechnung_haken->height() / 2));
        QVERIFY(h_->umrechnung_haken->isChecked());
        QCOMPARE(f.height(), thauptfenster::designhoehe);
        QCOMPARE(f.pos(), ort - QPoint(0, 143));
        QVERIFY(h_->umrechnungsbereich->isVisible());
        QCOMPARE(h_->umrechnungsbereich->geometry(), QRect(0, 724 - 143, 1019, 143));
        QCOMPARE(h_->faktorbereich->geometry(), QRect(0, 724 - 143 - 135, 1019, 135));
        for (auto* w : std::initializer_list<QWidget*>{
                 h_->gas_gruppe, h_->temperatureinheit_wahl, h_->druckeinheit_wahl, h_->temperatur_feld,
                 h_->druck_feld, h_->temperatur_beschriftung, h_->druck_beschriftung,
                 h_->temperatur_einfuegen_knopf, h_->druck_einfuegen_knopf, h_->temperatur_tastatur_knopf,
                 h_->druck_tastatur_knopf})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(h_->einheit_gefunden_wahl->currentText(), QStringLiteral("g"));
        QCOMPARE(h_->einheit_gesucht_wahl->currentText(), QStringLiteral("g"));
        QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                          QPoint(6, h_->umrechnung_haken->height() / 2));
        QCOMPARE(f.height(), hoehe);
        QCOMPARE(f.pos(), ort - QPoint(0, 143));
        QVERIFY(!h_->umrechnungsbereich->isVisible());

        // Near the top edge the window grows without moving.
        f.move(100, 100);
        QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                          QPoint(6, h_->umrechnung_haken->height() / 2));
        QCOMPARE(f.pos(), QPoint(100, 100));
        modus(0);
        QVERIFY(!h_->umrechnung_haken->isChecked());
        QVERIFY(!h_->umrechnung_haken->isVisible());
        QVERIFY(!h_->umrechnungsbereich->isVisible());
        QVERIFY(!h_->faktorbereich->isVisible());
        QCOMPARE(f.height(), 724 - 135 - 143);
        QCOMPARE(f.pos(), QPoint(100, 100 + 143 / 2));
    }

    // Appending from the element buttons and the keypad; the history and "CE".
    void anhaengen() {
        gezeigt();
        for (const char* n : {"Button1", "Button126", "Button8"})
            klick(QString::fromLatin1(n));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H2O"));
        QCOMPARE(verlauf1(), (QStringList{"H", "H2", "H2O"}));
        klick(QStringLiteral("Button133"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H2"));
        klick(QStringLiteral("Button133"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H"));

        klick(QStringLiteral("Button135"));
        QCOMPARE(h_->formel_feld->text(), QString());
        modus(2);
        for (const char* n : {"Button1", "Button126", "Button138", "Button8", "Button126", "Button139",
                              "Button1", "Button126", "Button8"})
            klick(QString::fromLatin1(n));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("H2 + O2 ") + pfeil + QStringLiteral(" H2O"));
        for (const char* n : {"Button125", "Button127", "Button122", "Button123", "Button124", "Button119",
                              "Button120", "Button121", "Button129", "Button132", "Button128", "Button130",
                              "Button131", "Button134", "Button136", "Button137"})
            klick(QString::fromLatin1(n));
        QVERIFY(h_->formel_feld->text().endsWith(QStringLiteral("H2O134567890*()[]{}")));
    }

    // "=" typed becomes the arrow; other characters pass; Enter computes compound 1 in mode 1.
    void eingabezeile() {
        gezeigt();
        h_->formel_feld->setFocus();
        QTest::keyClicks(h_->formel_feld, QStringLiteral("A=B"));
        QCOMPARE(h_->formel_feld->text(), QStringLiteral("A") + pfeil + QStringLiteral("B"));
        QCOMPARE(formelverlauf().anzahl(), 3);

        h_->formel_feld->selectAll();
        QTest::keyClicks(h_->formel_feld, QStringLiteral("H2O"));
        modus(1);
        h_->formel_feld->setFocus();
        QTest::keyClick(h_->formel_feld, Qt::Key_Return);
        QCOMPARE(h_->gefunden_wahl->count(), 1);
        QCOMPARE(h_->gefunden_wahl->currentText(), QStringLiteral("H2O"));
        QCOMPARE(h_->gesucht_wahl->count(), 0);
        // The molar mass with the display separator of the shipped settings, the comma.
        QCOMPARE(h_->molmasse_gefunden_wahl->currentText(),
                 QString::fromStdString(
                     zahl_formatieren(molmasse_von(*sitzung_, "H2O"), format_molmasse, trenner_komma)));
        QVERIFY(h_->molmasse_gefunden_wahl->currentText().contains(u','));
        klick(QStringLiteral("BitBtn4"));
        QCOMPARE(h_->gesucht_wahl->currentText(), QStringLiteral("H2O"));
        QCOMPARE(h_->molmasse_gesucht_wahl->currentText(), h_->molmasse_gefunden_wahl->currentText());
        // Outside mode 1, a click on the second calculate button does nothing.
        modus(2);
        h_->formel_feld->setText(QStringLiteral("NaCl"));
        h_->gesucht_berechnen_knopf->click();
        QCOMPARE(h_->gesucht_wahl->currentText(), QStringLiteral("H2O"));
    }

    // "C": in mode 1 only the input line and the molar-mass panel; elsewhere also the panels.
    void loeschen() {
        gezeigt();
        modus(1);
        h_->formel_feld->setText(QStringLiteral("H2O"));
        h_->berechnen_knopf->click();
        klick(QStringLiteral("Button135"));
        QCOMPARE(h_->formel_feld->text(), QString());
        QCOMPARE(formelverlauf().anzahl(), 1);
        QCOMPARE(h_->gefunden_wahl->currentText(), QStringLiteral("H2O"));
        QVERIFY(!h_->molmasse_gefunden_wahl->currentText().isEmpty());

        modus(2);
        h_->formel_feld->setText(QStringLiteral("H2"));
        h_->menge_feld->setText(QStringLiteral("5"));
        h_->temperatur_feld->setText(QStringLiteral("300"));
        auswahl_setzen(h_->druckeinheit_wahl, 3);
        klick(QStringLiteral("Button135"));
        QCOMPARE(formelverlauf().anzahl(), 0);
        QCOMPARE(h_->formel_feld->text(), QString());
        QCOMPARE(h_->gefunden_wahl->count(), 0);
        QCOMPARE(h_->molmasse_gefunden_wahl->currentText(), QString());
        QCOMPARE(h_->verhaeltnis_feld->text(), QString());
        QCOMPARE(h_->menge_feld->text(), QString());
        QCOMPARE(h_->temperatur_feld->text(), QStringLiteral("273,15"));
        QCOMPARE(h_->druck_feld->text(), QStringLiteral("1013,25"));
        QCOMPARE(h_->druckeinheit_wahl->currentIndex(), 0);
        QCOMPARE(h_->verhaeltnis_gefunden_wahl->currentIndex(), 0);
        // The histories of the number fields record the program's changes.
        QCOMPARE(verlauf(tempfaenger::menge).anzahl(), 1);
        QCOMPARE(verlauf(tempfaenger::menge).eintrag(1), QString());
        QCOMPARE(verlauf(tempfaenger::temperatur).anzahl(), 1);
        QCOMPARE(verlauf(tempfaenger::temperatur).eintrag(1), QStringLiteral("273,15"));
    }

    // Key filter of the number fields, with both display separators.
    void zahlentasten_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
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
        QTest::newRow("Minus in Edit4") << 0 << "Edit4"
                                        << "-5"
                                        << "-5";
        QTest::newRow("kein Minus in Edit3") << 0 << "Edit3"
                                             << "-5"
                                             << "5";
        QTest::newRow("kein Minus in Edit2") << 0 << "Edit2"
                                             << "-5"
                                             << "5";
        QTest::newRow("Buchstaben und Zeichen") << 0 << "Edit5"
                                                << "a1 e+2"
                                                << "12";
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
        modus(1); // makes the number fields
        sitzung_->einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        auto* e = suche<QLineEdit>(f, feld);
        e->clear();
        QTest::keyClicks(e, getippt);
        QCOMPARE(e->text(), ergebnis);
        // Shortcuts do nothing in the number fields.
        dienste_->zwischenablage.inhalt = QStringLiteral("99");
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), ergebnis);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), ergebnis.chopped(1));
    }

    // Paste buttons of the number fields with the separator rules.
    void einfuegen_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Punkt") << 0 << "12.5"
                               << "12,5";
        QTest::newRow("Komma bei Punkt") << 1 << "12,5"
                                         << "12.5";
        QTest::newRow("Text") << 0 << "abc"
                              << "0";
        QTest::newRow("zwei Trenner") << 0 << "1.234,5"
                                      << "0";
        QTest::newRow("Blank und Exponent") << 0 << " 3e2"
                                            << " 3e2";
        QTest::newRow("Vorzeichen") << 1 << "-2,5E-3"
                                    << "-2.5E-3";
        QTest::newRow("Blank dahinter") << 0 << "3 "
                                        << "0";
        QTest::newRow("mehrere Zeilen") << 0 << "4.5\n7"
                                        << "4,5";
    }
    void einfuegen() {
        QFETCH(int, trenner);
        QFETCH(QString, ablage);
        QFETCH(QString, ergebnis);
        gezeigt();
        modus(1); // makes the number fields
        sitzung_->einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        const struct {
            QLineEdit* feld;
            QPushButton* knopf;
            const teingabeverlauf* verlauf;
        } felder[] = {
            {h_->menge_feld, h_->menge_einfuegen_knopf, &verlauf(tempfaenger::menge)},
            {h_->temperatur_feld, h_->temperatur_einfuegen_knopf, &verlauf(tempfaenger::temperatur)},
            {h_->druck_feld, h_->druck_einfuegen_knopf, &verlauf(tempfaenger::druck)}};
        for (const auto& z : felder) {
            dienste_->zwischenablage.inhalt.reset();
            const QString vorher = z.feld->text();
            z.knopf->click();
            QCOMPARE(z.feld->text(), vorher);
            dienste_->zwischenablage.inhalt = ablage;
            z.knopf->click();
            QCOMPARE(z.feld->text(), ergebnis);
            QCOMPARE(z.verlauf->anzahl(), 1);
        }
    }

    // Copy buttons: the session's figure as its display shows it, with the copy separator, leading
    // blanks kept; the formula copy unchanged.
    void kopieren() {
        gezeigt();
        modus(1); // makes the bottom panels
        sitzung_->einstellungen().trenner_kopie = 1;
        sitzung_->faktor.faktor = 0.1119;
        h_->faktor_kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("    0.1119"));
        sitzung_->einstellungen().trenner_kopie = 0;
        sitzung_->umrechnungswerte.menge_gesucht = tfeldwert{1.119, format_menge};
        h_->menge_gesucht_kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("   1,11900"));
        // An empty panel copies nothing: the clipboard keeps its text.
        sitzung_->faktor.faktor.reset();
        h_->faktor_kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), QStringLiteral("   1,11900"));
        h_->formel_feld->setText(QStringLiteral("C2H5OH ") + pfeil + QStringLiteral(" 1.5"));
        h_->formel_kopieren_knopf->click();
        QCOMPARE(dienste_->zwischenablage.text(), h_->formel_feld->text());
    }

    // Formula paste: the line is emptied, the text pasted and the arrow normalised; each real
    // change is recorded.
    void formel_einfuegen_data() {
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("Gleichheitszeichen") << "2 H2 + O2 = 2 H2O"
                                            << "2 H2 + O2 \u2192 2 H2O" << 3;
        QTest::newRow("langer Pfeil") << "A --> B"
                                      << "A \u2192 B" << 3;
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
        gezeigt();
        h_->formel_feld->setFocus();
        QTest::keyClicks(h_->formel_feld, QStringLiteral("X"));
        const teingabeverlauf* verlauf = &formelverlauf();
        const int vorher = verlauf->anzahl();
        dienste_->zwischenablage.inhalt = ablage;
        h_->formel_einfuegen_knopf->click();
        QCOMPARE(h_->formel_feld->text(), ergebnis);
        QCOMPARE(verlauf->anzahl() - vorher, eintraege);
        QCOMPARE(verlauf->eintrag(vorher + eintraege), ergebnis);
    }

    // A full history drops its oldest entry.
    void verlauf_voll() {
        gezeigt();
        for (int i = 1; i <= teingabeverlauf::groesse + 2; ++i)
            text_setzen(h_->formel_feld, QString::number(i));
        QCOMPARE(formelverlauf().anzahl(), teingabeverlauf::groesse);
        QCOMPARE(formelverlauf().eintrag(0), QString());
        QCOMPARE(formelverlauf().eintrag(1), QStringLiteral("3"));
        QCOMPARE(formelverlauf().eintrag(teingabeverlauf::groesse),
                 QString::number(teingabeverlauf::groesse + 2));
        h_->formelzeile->letzte_eingabe_zuruecknehmen();
        QCOMPARE(h_->formel_feld->text(), QString::number(teingabeverlauf::groesse + 1));
    }

    // Molar-mass mode: results, the buttons shown, engine messages as error boxes.
    void molmasse_data() {
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QString>("masse_von"); // formula whose mass is shown; empty: 0
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("leer") << 0 << ""
                              << "" << QStringList{};
        QTest::newRow("Wasser") << 0 << "H2O"
                                << "H2O" << QStringList{};
        QTest::newRow("Punkt") << 1 << "CuSO4*5H2O"
                               << "CuSO4*5H2O" << QStringList{};
        QTest::newRow("unbekanntes Element")
            << 0 << "H2O*Xx"
            << "H2O" << QStringList{QStringLiteral("Xx bezeichnet kein gültiges Element!")};
        QTest::newRow("Zeichen") << 0 << "SO4.2"
                                 << ""
                                 << QStringList{QStringLiteral("Fehler in der Formel: ungültiges Zeichen.")};
        QTest::newRow("Ladung ohne ^")
            << 0 << "SO4 2-"
            << ""
            << QStringList{QStringLiteral(
                   "Fehler in der Formel: Vorzeichen ohne \"^\" - eine Ladung wird so geschrieben: Fe^3+.")};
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
        gezeigt();
        sitzung_->einstellungen().trenner_anzeige = static_cast<std::uint8_t>(trenner);
        const double masse = masse_von.isEmpty() ? 0.0 : molmasse_von(*sitzung_, qPrintable(masse_von));
        h_->formel_feld->setText(formel);
        klick(QStringLiteral("BitBtn1"));
        QCOMPARE(h_->molmasse_anzeige->text(),
                 QString::fromStdString(molmasse_anzeigen(masse, static_cast<ttrenner>(trenner))));
        QCOMPARE(h_->molmasse_anzeige->text().size(), 12);
        QCOMPARE(h_->details_knopf->isVisible(), masse != 0.0);
        QVERIFY(h_->molmasse_kopieren_knopf->isVisible());
        QCOMPARE(dienste_->meldungen.texte(), meldungen);
        for (const auto& m : dienste_->meldungen.gezeigt)
            QCOMPARE(m.art, tmeldungsart::fehler);
        // "CE" hides the details and copy buttons again.
        klick(QStringLiteral("Button133"));
        QVERIFY(!h_->details_knopf->isVisible());
        QVERIFY(!h_->molmasse_kopieren_knopf->isVisible());
    }

    // Tool bar: help at "Übersicht", F1 at the focused control's keyword, "Ende" closes.
    void werkzeugleiste() {
        auto& f = gezeigt();
        QTest::mouseClick(h_->hilfe_knopf, Qt::LeftButton);
        modus(1);
        h_->umrechnung_haken->setFocus();
        QTest::keyClick(h_->umrechnung_haken, Qt::Key_F1);
        h_->verhaeltnis_feld->setFocus();
        QTest::keyClick(h_->verhaeltnis_feld, Qt::Key_F1);
        QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                          QPoint(6, h_->umrechnung_haken->height() / 2));
        h_->menge_feld->setFocus();
        QTest::keyClick(h_->menge_feld, Qt::Key_F1);
        QCOMPARE(dienste_->hilfe.stichwoerter,
                 (QStringList{"Übersicht", "Gewichts- und Volumenberechnungen", "Stöchiometrischer Faktor",
                              "Gewichts- und Volumenberechnungen"}));
        QTest::mouseClick(h_->ende_knopf, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    // Tool buttons stay readable hovered, pressed and focused, on the designed gradient and on
    // every end colour the options allow (the style took the gradient as black).
    void werkzeugknoepfe_lesbar_data() {
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("Entwurf") << QColor();
        QTest::newRow("schwarz") << QColor(Qt::black);
        QTest::newRow("weiß") << QColor(Qt::white);
        QTest::newRow("marineblau") << QColor(0, 0, 128);
        QTest::newRow("rot") << QColor(255, 0, 0);
        QTest::newRow("gelb") << QColor(255, 255, 0);
        QTest::newRow("grau") << QColor(128, 128, 128);
    }
    void werkzeugknoepfe_lesbar() {
        QFETCH(QColor, farbe);
        auto& f = gezeigt();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The options' background colour (the default entry: the designed one).
        sitzung_->einstellungen().hintergrundfarbe =
            farbe.isValid()
                ? farbe_rgb(static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
                            static_cast<std::uint8_t>(farbe.blue()))
                : farbe_standard;
        sitzung_->farben_verteilen(tfarbanlass::hintergrundfarbe);
        // The bar itself keeps its gradient from white to the end colour.
        const QImage leiste = h_->werkzeugleiste->grab().toImage();
        const QColor ende = farbe.isValid() ? farbe : thauptfenster::werkzeugleistenfarbe;
        const auto nahe = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <=
                   24;
        };
        QVERIFY(nahe(leiste.pixelColor(leiste.width() - 3, 0), Qt::white));
        QVERIFY(nahe(leiste.pixelColor(leiste.width() - 3, leiste.height() - 1), ende));
        for (QToolButton* b : {h_->info_knopf, h_->druckereinstellung_knopf}) {
            const QPoint mitte = b->rect().center();
            QVERIFY2(beschriftungskontrast(b) >= 3.0, "ruhend");
            QTest::mouseMove(b, mitte);
            QTRY_VERIFY(b->underMouse());
            QVERIFY2(beschriftungskontrast(b) >= 3.0,
                     qPrintable(QStringLiteral("überfahren: %1").arg(beschriftungskontrast(b))));
            QTest::mousePress(b, Qt::LeftButton, {}, mitte);
            QVERIFY(b->isDown());
            QVERIFY2(beschriftungskontrast(b) >= 3.0, "gedrückt");
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20)); // released outside: no click
            QTest::mouseMove(h_->formel_feld, h_->formel_feld->rect().center());
            b->setFocus(Qt::TabFocusReason);
            QVERIFY(b->hasFocus());
            QVERIFY2(beschriftungskontrast(b) >= 3.0, "mit Fokus");
        }
    }

    // Qt's own texts are German: the context menus of the input line and of a number field, the
    // latter without the shortcuts, which do nothing there.
    void deutsches_kontextmenue() {
        gezeigt();
        modus(1); // makes the number fields
        const QStringList deutsch{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",  "&Kopieren",
                                  "Einf&ügen",   "Löschen",           "Alles auswählen"};
        for (QLineEdit* feld :
             {static_cast<QLineEdit*>(h_->formel_feld), static_cast<QLineEdit*>(h_->menge_feld)}) {
            QMenu* menue = kontextmenue(feld);
            QVERIFY(menue);
            QStringList ohne_kuerzel;
            int mit_kuerzel = 0;
            for (const QString& t : eintragstexte(menue)) {
                ohne_kuerzel << t.section(QLatin1Char('\t'), 0, 0);
                mit_kuerzel += t.contains(QLatin1Char('\t'));
            }
            menue->close();
            QCOMPARE(ohne_kuerzel, deutsch);
            if (feld == h_->formel_feld)
                QCOMPARE(mit_kuerzel, 6); // every entry but "Löschen"
            else
                QCOMPARE(mit_kuerzel, 0);
        }
    }

    // Every way text enters a field passes the same rules: in the number fields the paste
    // buttons' rules for a pasted or dropped text (the paste shortcuts do nothing there) and the
    // key filter for an input method's text; in the input line the typed '=' arrow and the paste
    // button's arrow rule.
    // The window shown and active, the field named `feld` in mode 1, visible (the conditions shown
    // for temperature and pressure), holding "H2O " (the input line) or "1", focused, the cursor at
    // its end.
    void eingabe_vorbereiten(const QString& feld, teingabefeld** feld_zeiger) {
        auto& f = gezeigt();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        modus(1);
        auto* e = suche<teingabefeld>(f, feld);
        if (e == h_->temperatur_feld || e == h_->druck_feld) {
            QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                              QPoint(6, h_->umrechnung_haken->height() / 2));
            QVERIFY(h_->gas_gruppe->index_setzen(1));
        }
        text_setzen(e, e == h_->formel_feld ? QStringLiteral("H2O ") : QStringLiteral("1"));
        e->setFocus();
        e->end(false);
        *feld_zeiger = e;
    }
    void einfuegewege_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis"); // the field held "1" (the input line "H2O ")
        const struct {
            const char* feld;
            const char* text;
            const char* menue;  // context menu, middle click and drop alike
            const char* tasten; // Ctrl+V and Shift+Insert alike
            const char* eingabemethode;
        } faelle[] = {
            {"Edit3", "abc", "0", "1", "1"},
            {"Edit3", "12.5", "12,5", "1", "112,5"},
            {"Edit3", " 3e2", " 3e2", "1", "132"},
            {"Edit3", "4,5\n7", "4,5", "1", "14,57"},
            {"Edit3", "4\b5", "0", "1", "145"},
            {"Edit2", "1x", "0", "1", "11"},
            {"Edit4", "-3.5", "-3,5", "1", "1-3,5"},
            {"Edit5", "2.5", "2,5", "1", "12,5"},
            {"Edit1", "O2 = 2 H2O", "H2O O2 \u2192 2 H2O", "H2O O2 \u2192 2 H2O", "H2O O2 \u2192 2 H2O"},
            {"Edit1", "A->B", "H2O A\u2192B", "H2O A\u2192B", "H2O A->B"},
        };
        for (const auto& z : faelle) {
            for (const char* weg : {"Kontextmenü", "Mittelklick", "Ziehen"})
                QTest::addRow("%s %s %s", z.feld, weg, z.text)
                    << z.feld << weg << QString::fromUtf8(z.text) << QString::fromUtf8(z.menue);
            for (const char* weg : {"Strg+V", "Umschalt+Einfg"})
                QTest::addRow("%s %s %s", z.feld, weg, z.text)
                    << z.feld << weg << QString::fromUtf8(z.text) << QString::fromUtf8(z.tasten);
            QTest::addRow("%s Eingabemethode %s", z.feld, z.text)
                << z.feld << "Eingabemethode" << QString::fromUtf8(z.text)
                << QString::fromUtf8(z.eingabemethode);
        }
    }
    void einfuegewege() {
        QFETCH(QString, feld);
        QFETCH(QString, weg);
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        teingabefeld* e = nullptr;
        eingabe_vorbereiten(feld, &e);
        if (QTest::currentTestFailed()) return;
        const QString vorher = e->text();
        dienste_->zwischenablage.inhalt = text;
        dienste_->zwischenablage.auswahl_inhalt = text;
        const int zaehler = e == h_->formel_feld  ? formelverlauf().anzahl()
                            : e == h_->menge_feld ? verlauf(tempfaenger::menge).anzahl()
                                                  : 0;

        if (weg == QStringLiteral("Kontextmenü")) {
            QMenu* menue = kontextmenue(e);
            QVERIFY(menue);
            QAction* einfuegen = nullptr;
            for (QAction* a : menue->actions())
                if (a->text().startsWith(QStringLiteral("Einf&ügen"))) einfuegen = a;
            QVERIFY(einfuegen && einfuegen->isEnabled());
            einfuegen->trigger();
            menue->close();
        } else if (weg == QStringLiteral("Mittelklick")) {
            QTest::mouseClick(e, Qt::MiddleButton, {}, QPoint(e->width() - 3, e->height() / 2));
        } else if (weg == QStringLiteral("Ziehen")) {
            QMimeData daten;
            daten.setText(text);
            const QPoint ort(e->width() - 3, e->height() / 2);
            QDragEnterEvent eintritt(ort, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(e, &eintritt);
            QDragMoveEvent bewegung(ort, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(e, &bewegung);
            QDropEvent ablegen(ort, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(e, &ablegen);
            QVERIFY(ablegen.isAccepted());
            QCOMPARE(ablegen.dropAction(), Qt::CopyAction);
        } else if (weg == QStringLiteral("Strg+V")) {
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else if (weg == QStringLiteral("Umschalt+Einfg")) {
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QInputMethodEvent eingabe;
            eingabe.setCommitString(text);
            QApplication::sendEvent(e, &eingabe);
        }
        QCOMPARE(e->text(), ergebnis);
        // A change runs the field's change handling (its history records it).
        if (e == h_->formel_feld || e == h_->menge_feld)
            QCOMPARE(e == h_->formel_feld ? formelverlauf().anzahl() : verlauf(tempfaenger::menge).anzahl(),
                     zaehler + (ergebnis != vorher));
    }

    // A key whose text is not one printable character (a character beyond the BMP, a format
    // character, several characters at once) passes the number fields' filter as typing does.
    void tastentext_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis"); // the field held "1"
        QTest::newRow("Ziffer") << "Edit3"
                                << "2"
                                << "12";
        QTest::newRow("mathematische Ziffer") << "Edit3" << QString::fromUcs4(U"\U0001D7E3") << "1";
        QTest::newRow("Bildzeichen") << "Edit2" << QString::fromUcs4(U"\U0001F600") << "1";
        QTest::newRow("Formatzeichen") << "Edit4" << QStringLiteral("\u2068") << "1";
        QTest::newRow("Ziffer und Formatzeichen") << "Edit5" << QStringLiteral("5\u2068,") << "15,";
        QTest::newRow("Rückschritt") << "Edit3" << QStringLiteral("\b") << "";
    }
    void tastentext() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        teingabefeld* e = nullptr;
        eingabe_vorbereiten(feld, &e);
        if (QTest::currentTestFailed()) return;
        QKeyEvent druck(QEvent::KeyPress, text == u"\b" ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                        text);
        QApplication::sendEvent(e, &druck);
        QCOMPARE(e->text(), ergebnis);
    }

    // Every text of the window reads whole in each mode and with every panel open, also with
    // the wider fallback face.
    void lesbar() {
        auto& f = gezeigt();
        h_->formel_feld->setText(QStringLiteral("K4[Fe(CN)6]*3H2O"));
        klick(QStringLiteral("BitBtn1"));
        QVERIFY(h_->details_knopf->isVisible());
        QStringList fehler = test::unlesbar(&f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        modus(1);
        klick(QStringLiteral("BitBtn1"));
        h_->formel_feld->setText(QStringLiteral("Fe2(SO4)3"));
        klick(QStringLiteral("BitBtn4"));
        QTest::mouseClick(h_->umrechnung_haken, Qt::LeftButton, {},
                          QPoint(6, h_->umrechnung_haken->height() / 2));
        auswahl_setzen(h_->einheit_gefunden_wahl, 8);
        handler_von(h_->einheit_gefunden_wahl)();
        QVERIFY(h_->gas_gruppe->index_setzen(1));
        auswahl_setzen(h_->druckeinheit_wahl,
                       1); // Pa: the pressure reads 101325,00
        handler_von(h_->druckeinheit_wahl)();
        auswahl_setzen(h_->temperatureinheit_wahl, 2);
        handler_von(h_->temperatureinheit_wahl)();
        QCOMPARE(h_->druck_feld->text(), QStringLiteral(" 101325,00"));
        fehler = test::unlesbar(&f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        modus(2);
        h_->formel_feld->setText(QStringLiteral("2 H2 + O2 \u2192 2 H2O"));
        klick(QStringLiteral("BitBtn1"));
        QVERIFY(h_->gleichungsuebersicht_knopf->isVisible());
        QVERIFY(h_->alle_faktoren_knopf->isVisible());
        fehler = test::unlesbar(&f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(test_hauptfenster)
#include "test_hauptfenster.moc"
