// SPDX-License-Identifier: GPL-3.0-or-later
// The options window over a real main window: loading at start with its fallbacks, colours at
// once, separators with "OK", storing, restoring the defaults, a settings file that cannot be
// written, and the colour codes of the colour boxes.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "finden.h"
#include "kern/einstellungen.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/verwaltung/optionen.h"
#include "plattform/farbbox.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;
namespace fs = std::filesystem;

namespace {

const fs::path daten = MOLVENA_DATEN;
using tbytes = std::vector<std::uint8_t>;

tbytes bytes_lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return tbytes(std::istreambuf_iterator<char>(ein), {});
}

void bytes_schreiben(const fs::path& datei, const tbytes& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

tbytes als_bytes(const teinstellungen& e) {
    const auto b = einstellungen_als_bytes(e);
    return tbytes(b.begin(), b.end());
}

// Settings that differ from the shipped ones in every field, reserved bytes included.
const tbytes eigene = {1, 0, 7, 9, 0x10, 0x20, 0x30, 0, 0xFF, 0, 0, 0};

// The user picks an entry of a colour box.
void waehlen(tfarbbox* box, const QString& name) {
    const int i = box->findText(name);
    QVERIFY2(i >= 0, qPrintable(name));
    box->setCurrentIndex(i);
    emit box->activated(i);
}

void klicken(tradiogruppe* gruppe, int i) {
    auto* k = gruppe->knopf(i);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
}

} // namespace

class test_optionen : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path ordner_;
    std::unique_ptr<tsitzung> sitzung_;
    std::unique_ptr<thauptfenster> haupt_;
    toptionen_fenster* opt_ = nullptr;

    // A copy of the shipped settings files; the test changes it before starting.
    void ordner_anlegen() {
        dir_ = std::make_unique<QTemporaryDir>();
        ordner_ = dir_->path().toStdString();
        for (const char* name : {"elemente.dat", "elemente.sav", "molvena.conf", "molvena.sav"})
            fs::copy_file(daten / name, ordner_ / name);
    }
    // Creates the session and the main window with the options window and shows it: the settings
    // load.
    void starten() {
        opt_ = nullptr;
        haupt_.reset();
        sitzung_ = std::make_unique<tsitzung>();
        haupt_ = std::make_unique<thauptfenster>(*sitzung_, ordner_);
        opt_ = new toptionen_fenster(*sitzung_, ordner_, haupt_.get());
        haupt_->optionen_setzen(opt_);
        haupt_->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt_.get()));
    }
    QColor hauptfarbe(QPalette::ColorRole rolle) const { return haupt_->palette().color(rolle); }

    // The controls of the options window.
    tradiogruppe* trenner_anzeige_gruppe() const {
        return test::finden<tradiogruppe>(*opt_, QStringLiteral("RadioGroup1"));
    }
    tradiogruppe* trenner_kopie_gruppe() const {
        return test::finden<tradiogruppe>(*opt_, QStringLiteral("RadioGroup2"));
    }
    tfarbbox* textfarbe_wahl() const { return test::finden<tfarbbox>(*opt_, QStringLiteral("ColorBox1")); }
    tfarbbox* hintergrundfarbe_wahl() const {
        return test::finden<tfarbbox>(*opt_, QStringLiteral("ColorBox2"));
    }
    QPushButton* ok_knopf() const { return test::finden<QPushButton>(*opt_, QStringLiteral("BitBtn1")); }
    QPushButton* standard_knopf() const {
        return test::finden<QPushButton>(*opt_, QStringLiteral("BitBtn2"));
    }
    QPushButton* hilfe_knopf() const { return test::finden<QPushButton>(*opt_, QStringLiteral("BitBtn3")); }

    // Controls of the main window; the options window is its child and has names of its own.
    template <typename T> T* im_hauptfenster(const QString& name) const {
        T* w = test::finden<T>(*haupt_, name);
        if (w->window() != haupt_.get()) qFatal("%s liegt nicht im Hauptfenster", qPrintable(name));
        return w;
    }
    QToolButton* einstellungen_knopf() const {
        return im_hauptfenster<QToolButton>(QStringLiteral("ToolButton3"));
    }
    QPushButton* berechnen_knopf() const { return im_hauptfenster<QPushButton>(QStringLiteral("BitBtn1")); }
    teingabefeld* formel_feld() const { return im_hauptfenster<teingabefeld>(QStringLiteral("Edit1")); }
    tpanel* molmasse_anzeige() const { return im_hauptfenster<tpanel>(QStringLiteral("Panel2")); }
    QPushButton* molmasse_kopieren_knopf() const {
        return im_hauptfenster<QPushButton>(QStringLiteral("BitBtn9"));
    }
    tradiogruppe* modus_gruppe() const {
        return im_hauptfenster<tradiogruppe>(QStringLiteral("RadioGroup1"));
    }
    // "Einstellungen" opens the options window modally; `handlung` runs while it is open.
    void oeffnen(const std::function<void()>& handlung) {
        bool gelaufen = false;
        QTimer::singleShot(0, opt_, [&] {
            QVERIFY(opt_->isVisible());
            QVERIFY(opt_->isModal());
            handlung();
            gelaufen = true;
            if (opt_->isVisible()) opt_->close();
        });
        QTest::mouseClick(einstellungen_knopf(), Qt::LeftButton);
        QVERIFY(gelaufen);
        QVERIFY(!opt_->isVisible());
    }

private slots:
    void init() {
        dienste_ = std::make_unique<ttestdienste>();
        ordner_anlegen();
    }
    void cleanup() {
        tfarbbox::farbdialog_setzen({});
        opt_ = nullptr;
        haupt_.reset();
        sitzung_.reset();
        dir_.reset();
        dienste_.reset();
    }

    void aufbau() {
        starten();
        QCOMPARE(opt_->objectName(), QStringLiteral("Optionen"));
        QCOMPARE(opt_->windowTitle(), QStringLiteral("Optionen"));
        QCOMPARE(opt_->size(), QSize(491, 250));
        QCOMPARE(trenner_anzeige_gruppe()->title(),
                 QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei der Anzeige von Zahlen: "));
        QCOMPARE(trenner_kopie_gruppe()->title(),
                 QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei dem Kopieren von Zahlen: "));
        QCOMPARE(trenner_anzeige_gruppe()->toolTip(),
                 QStringLiteral("Änderungen werden erst nach den nächsten Eingaben wirksam"));
        for (auto* g : {trenner_anzeige_gruppe(), trenner_kopie_gruppe()}) {
            QCOMPARE(g->anzahl(), 2);
            QCOMPARE(g->knopf(0)->text(), QStringLiteral("als Komma"));
            QCOMPARE(g->knopf(1)->text(), QStringLiteral("als Punkt"));
            // Two columns: both items on one line.
            QCOMPARE(g->knopf(0)->y(), g->knopf(1)->y());
        }
        QCOMPARE(test::finden<QLabel>(*opt_, QStringLiteral("Label1"))->text(), QStringLiteral("Textfarbe:"));
        QCOMPARE(test::finden<QLabel>(*opt_, QStringLiteral("Label2"))->text(),
                 QStringLiteral("Hintergrundfarbe:"));
        QCOMPARE(ok_knopf()->text(), QStringLiteral("OK"));
        QCOMPARE(standard_knopf()->text(), QStringLiteral("&Standard wiederherstellen"));
        QCOMPARE(hilfe_knopf()->text(), QStringLiteral("&Hilfe"));
        // The green question mark of every other window's help button.
        QCOMPARE(hilfe_knopf()->icon().pixmap(16).toImage(), symbol_hilfe().pixmap(16).toImage());
        for (QWidget* w : opt_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(QRect(QPoint(0, 0), opt_->size()).contains(w->geometry()), qPrintable(w->objectName()));
        // The colour boxes: custom, default, none only for the background, named and system colours.
        for (const char* name :
             {"Benutzerdefiniert …", "Standard", "Schwarz", "Weiß", "Orange", "Fenstertext"})
            QVERIFY2(textfarbe_wahl()->findText(QString::fromUtf8(name)) >= 0, name);
        QCOMPARE(textfarbe_wahl()->findText(QStringLiteral("Keine")), -1);
        QVERIFY(hintergrundfarbe_wahl()->findText(QStringLiteral("Keine")) >= 0);
        QCOMPARE(textfarbe_wahl()->itemText(tfarbbox::benutzerdefiniert),
                 QStringLiteral("Benutzerdefiniert …"));
        // The text box shows its default entry in the default text colour.
        const int standard = textfarbe_wahl()->findText(QStringLiteral("Standard"));
        const QImage muster =
            textfarbe_wahl()->itemIcon(standard).pixmap(textfarbe_wahl()->iconSize()).toImage();
        QCOMPARE(muster.pixelColor(muster.width() / 2, muster.height() / 2), QColor(19, 114, 168));

        oeffnen([] {});
        hilfe_knopf()->click();
        QCOMPARE(dienste_->hilfe.stichwoerter, QStringList{QStringLiteral("Programmeinstellungen")});
    }

    // Loading at start: which files are read, what the window and the main window show.
    void laden_data() {
        QTest::addColumn<bool>("conf");        // molvena.conf holds `eigene`
        QTest::addColumn<int>("conf_laenge");  // bytes of molvena.conf kept (0: removed)
        QTest::addColumn<bool>("sav");         // molvena.sav present
        QTest::addColumn<QString>("quelle");   // where the settings come from
        QTest::addColumn<QString>("standard"); // where the defaults come from
        QTest::newRow("beide da") << true << 12 << true << "conf"
                                  << "sav";
        QTest::newRow("conf fehlt") << false << 0 << true << "sav"
                                    << "sav";
        QTest::newRow("conf zu kurz") << true << 11 << true << "sav"
                                      << "sav";
        QTest::newRow("sav fehlt") << true << 12 << false << "conf"
                                   << "eingebaut";
        QTest::newRow("beide fehlen") << false << 0 << false << "eingebaut"
                                      << "eingebaut";
    }
    void laden() {
        QFETCH(bool, conf);
        QFETCH(int, conf_laenge);
        QFETCH(bool, sav);
        QFETCH(QString, quelle);
        QFETCH(QString, standard);
        const tbytes geliefert = bytes_lesen(daten / "molvena.sav");
        fs::remove(ordner_ / "molvena.conf");
        if (conf)
            bytes_schreiben(ordner_ / "molvena.conf", tbytes(eigene.begin(), eigene.begin() + conf_laenge));
        if (!sav) fs::remove(ordner_ / "molvena.sav");
        auto bytes_von = [&](const QString& q) { return q == "conf" ? eigene : geliefert; };

        starten();
        // The built-in settings equal the shipped file.
        QCOMPARE(als_bytes(tsitzung::eingebaute_einstellungen()), geliefert);
        QCOMPARE(als_bytes(sitzung_->einstellungen()), bytes_von(quelle));
        QCOMPARE(als_bytes(sitzung_->standardeinstellungen()), bytes_von(standard));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
        QCOMPARE(haupt_->focusWidget(), berechnen_knopf());

        const teinstellungen& e = sitzung_->einstellungen();
        QCOMPARE(trenner_anzeige_gruppe()->index(), int(e.trenner_anzeige));
        QCOMPARE(trenner_kopie_gruppe()->index(), int(e.trenner_kopie));
        QCOMPARE(int(sitzung_->kopie_trenner()), int(e.trenner_kopie));
        QCOMPARE(textfarbe_wahl()->code(), e.textfarbe);
        QCOMPARE(hintergrundfarbe_wahl()->code(), e.hintergrundfarbe);
        QCOMPARE(hauptfarbe(QPalette::Window), farbe_aus_code(e.hintergrundfarbe));
        QCOMPARE(hauptfarbe(QPalette::WindowText), farbe_aus_code(e.textfarbe));
        QVERIFY(hauptfarbe(QPalette::Window) != hauptfarbe(QPalette::WindowText));
    }

    // Colours take effect at once; closing without "OK" stores nothing, so a restart brings the
    // old colours back. Cancelling the colour dialog changes nothing.
    void farben_ohne_ok() {
        starten();
        const tbytes vorher = bytes_lesen(ordner_ / "molvena.conf");
        const QColor alter_text = hauptfarbe(QPalette::WindowText);
        oeffnen([&] {
            waehlen(textfarbe_wahl(), QStringLiteral("Rot"));
            QCOMPARE(hauptfarbe(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(modus_gruppe()->knopf(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(sitzung_->einstellungen().textfarbe, farbe_rgb(255, 0, 0));

            QList<QColor> angeboten;
            tfarbbox::farbdialog_setzen([&](const QColor& start, QWidget*) -> std::optional<QColor> {
                angeboten.push_back(start);
                if (angeboten.size() == 1) return std::nullopt;
                if (angeboten.size() == 2) return QColor(0, 0, 255);
                return QColor(1, 2, 3);
            });
            waehlen(hintergrundfarbe_wahl(), QStringLiteral("Benutzerdefiniert …"));
            QCOMPARE(hintergrundfarbe_wahl()->code(), farbe_rgb(240, 244, 250));
            QCOMPARE(hauptfarbe(QPalette::Window), QColor(240, 244, 250));
            // A custom colour that a named entry holds shows as that entry.
            waehlen(hintergrundfarbe_wahl(), QStringLiteral("Benutzerdefiniert …"));
            QCOMPARE(hintergrundfarbe_wahl()->currentText(), QStringLiteral("Blau"));
            QCOMPARE(hauptfarbe(QPalette::Window), QColor(0, 0, 255));
            waehlen(hintergrundfarbe_wahl(), QStringLiteral("Benutzerdefiniert …"));
            QCOMPARE(angeboten,
                     (QList<QColor>{QColor(240, 244, 250), QColor(240, 244, 250), QColor(0, 0, 255)}));
            QCOMPARE(hintergrundfarbe_wahl()->currentText(), QStringLiteral("Benutzerdefiniert …"));
            QCOMPARE(hintergrundfarbe_wahl()->code(), farbe_rgb(1, 2, 3));
            QCOMPARE(hauptfarbe(QPalette::Window), QColor(1, 2, 3));
            QCOMPARE(hauptfarbe(QPalette::WindowText), QColor(255, 0, 0));
        });
        QCOMPARE(bytes_lesen(ordner_ / "molvena.conf"), vorher);
        QCOMPARE(hauptfarbe(QPalette::Window), QColor(1, 2, 3));

        starten();
        QCOMPARE(hauptfarbe(QPalette::WindowText), alter_text);
        QCOMPARE(hauptfarbe(QPalette::Window), QColor(240, 244, 250));
    }

    // Separators: the copy choice drives kopiertext_wandeln at once, the display and the copy
    // buttons only after "OK"; numbers on screen keep their separator, the next result shows
    // the new one. "OK" writes the record with bytes 2 and 3 as read.
    void trenner_mit_ok() {
        bytes_schreiben(ordner_ / "molvena.conf", {0, 0, 5, 6, 1, 2, 3, 0, 4, 5, 6, 0});
        starten();
        formel_feld()->setText(QStringLiteral("H2O"));
        berechnen_knopf()->click();
        const QString wasser = molmasse_anzeige()->text();
        QVERIFY(wasser.contains(u','));

        oeffnen([&] {
            klicken(trenner_anzeige_gruppe(), 1);
            klicken(trenner_kopie_gruppe(), 1);
            QCOMPARE(sitzung_->kopiertext_wandeln(QStringLiteral("1,5")), QStringLiteral("1.5"));
            QCOMPARE(int(sitzung_->einstellungen().trenner_anzeige), 0);
            QCOMPARE(int(sitzung_->einstellungen().trenner_kopie), 0);
        });
        // Closed without "OK": the choices stay in the window and in the copy conversion only.
        QCOMPARE(trenner_anzeige_gruppe()->index(), 1);
        QCOMPARE(sitzung_->kopiertext_wandeln(QStringLiteral("1,5")), QStringLiteral("1.5"));
        molmasse_kopieren_knopf()->click();
        QCOMPARE(dienste_->zwischenablage.text(), wasser);
        QCOMPARE(int(sitzung_->einstellungen().trenner_anzeige), 0);

        oeffnen([&] { ok_knopf()->click(); });
        QCOMPARE(bytes_lesen(ordner_ / "molvena.conf"), (tbytes{1, 1, 5, 6, 1, 2, 3, 0, 4, 5, 6, 0}));
        QCOMPARE(molmasse_anzeige()->text(), wasser);
        berechnen_knopf()->click();
        QCOMPARE(molmasse_anzeige()->text(), QString(wasser).replace(u',', u'.'));
        QVERIFY(dienste_->meldungen.gezeigt.isEmpty());
    }

    // "&Standard wiederherstellen" puts the defaults into the window and applies them at once;
    // "OK" then stores exactly the bytes of molvena.sav, apart from what was changed after.
    void standard_wiederherstellen_data() {
        QTest::addColumn<bool>("danach_aendern");
        QTest::newRow("nur wiederherstellen") << false;
        QTest::newRow("danach Punkt gewählt") << true;
    }
    void standard_wiederherstellen() {
        QFETCH(bool, danach_aendern);
        bytes_schreiben(ordner_ / "molvena.conf", eigene);
        starten();
        QCOMPARE(hauptfarbe(QPalette::Window), QColor(0x10, 0x20, 0x30));
        const tbytes geliefert = bytes_lesen(ordner_ / "molvena.sav");
        oeffnen([&] {
            standard_knopf()->click();
            QCOMPARE(als_bytes(sitzung_->einstellungen()), geliefert);
            QCOMPARE(trenner_anzeige_gruppe()->index(), 0);
            QCOMPARE(trenner_kopie_gruppe()->index(), 0);
            QCOMPARE(textfarbe_wahl()->code(), sitzung_->standardeinstellungen().textfarbe);
            QCOMPARE(hintergrundfarbe_wahl()->code(), sitzung_->standardeinstellungen().hintergrundfarbe);
            QCOMPARE(hauptfarbe(QPalette::Window), QColor(240, 244, 250));
            QCOMPARE(hauptfarbe(QPalette::WindowText), QColor(19, 114, 168));
            // Nothing is written before "OK".
            QCOMPARE(bytes_lesen(ordner_ / "molvena.conf"), eigene);
            if (danach_aendern) klicken(trenner_anzeige_gruppe(), 1);
            ok_knopf()->click();
        });
        tbytes erwartet = geliefert;
        if (danach_aendern) erwartet[0] = 1;
        QCOMPARE(bytes_lesen(ordner_ / "molvena.conf"), erwartet);
    }

    // A settings file that cannot be written: an error box names the file and the reason; the
    // window closes and the new values hold for the run.
    void schreibfehler() {
        starten();
        fs::remove(ordner_ / "molvena.conf");
        fs::create_directory(ordner_ / "molvena.conf");
        oeffnen([&] {
            klicken(trenner_anzeige_gruppe(), 1);
            waehlen(textfarbe_wahl(), QStringLiteral("Blau"));
            ok_knopf()->click();
        });
        const QStringList texte = dienste_->meldungen.texte();
        QCOMPARE(texte.size(), 1);
        QCOMPARE(dienste_->meldungen.gezeigt[0].art, tmeldungsart::fehler);
        QVERIFY2(texte[0].startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")),
                 qPrintable(texte[0]));
        QVERIFY(texte[0].contains(QString::fromStdString((ordner_ / "molvena.conf").string())));
        QVERIFY(texte[0].contains(QStringLiteral("Grund: ")));
        QVERIFY(fs::is_directory(ordner_ / "molvena.conf"));
        QCOMPARE(int(sitzung_->einstellungen().trenner_anzeige), 1);
        QCOMPARE(sitzung_->einstellungen().textfarbe, farbe_rgb(0, 0, 255));
        QCOMPARE(hauptfarbe(QPalette::WindowText), QColor(0, 0, 255));
    }

    // Colour codes: plain colours, the palette's system colours, the default and none entries,
    // and codes that no entry holds, set into a box and read back.
    void farbcodes_data() {
        QTest::addColumn<bool>("hintergrund");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("eintrag"); // the entry shown, empty: none
        QTest::addColumn<QColor>("farbe");    // as the windows take it; invalid: designed colour
        const QPalette pal = QGuiApplication::palette();
        QTest::newRow("benannt") << false << uint(farbe_rgb(255, 0, 0)) << "Rot" << QColor(255, 0, 0);
        QTest::newRow("gelieferte Textfarbe")
            << false << uint(farbe_rgb(19, 114, 168)) << "Meerblau" << QColor(19, 114, 168);
        QTest::newRow("eigene Farbe")
            << false << uint(farbe_rgb(1, 2, 3)) << "Benutzerdefiniert …" << QColor(1, 2, 3);
        QTest::newRow("Systemfarbe") << true << uint(farbe_system | 0) << "Fensterhintergrund"
                                     << pal.color(QPalette::Window);
        QTest::newRow("Systemtext") << false << uint(farbe_system | 1) << "Fenstertext"
                                    << pal.color(QPalette::WindowText);
        QTest::newRow("Standard Text") << false << uint(farbe_standard) << "Standard" << QColor(19, 114, 168);
        QTest::newRow("Standard Hintergrund") << true << uint(farbe_standard) << "Standard" << QColor();
        QTest::newRow("Keine") << true << uint(farbe_keine) << "Keine" << QColor();
        QTest::newRow("unbekannt") << true << 0x7F000001u << "" << QColor();
        QTest::newRow("Systemfarbe außerhalb") << false << uint(farbe_system | 0xFF) << "" << QColor();
    }
    void farbcodes() {
        QFETCH(bool, hintergrund);
        QFETCH(uint, code);
        QFETCH(QString, eintrag);
        QFETCH(QColor, farbe);
        starten();
        (hintergrund ? sitzung_->einstellungen().hintergrundfarbe : sitzung_->einstellungen().textfarbe) =
            code;
        opt_->einstellungen_zeigen();
        tfarbbox* box = hintergrund ? hintergrundfarbe_wahl() : textfarbe_wahl();
        QCOMPARE(box->currentText(), eintrag);
        QCOMPARE(box->code(), std::uint32_t(code));
        QCOMPARE(hintergrund ? sitzung_->hintergrundfarbe() : sitzung_->textfarbe(), farbe);
        // Stored as it was read.
        oeffnen([&] { ok_knopf()->click(); });
        const tbytes gespeichert = bytes_lesen(ordner_ / "molvena.conf");
        QCOMPARE(gespeichert, als_bytes(sitzung_->einstellungen()));
        QCOMPARE(hintergrund ? sitzung_->einstellungen().hintergrundfarbe
                             : sitzung_->einstellungen().textfarbe,
                 std::uint32_t(code));
    }
};

QTEST_MAIN(test_optionen)
#include "test_optionen.moc"
