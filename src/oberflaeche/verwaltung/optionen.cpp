// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/verwaltung/optionen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "kern/fehler.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/dienste.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// The one keyword behind both ways into the help: the window's keyword property, which F1 finds,
// and the help button's click, so both open the same topic.
const QString hilfe_stichwort = QStringLiteral("Programmeinstellungen");

// Item 0 is "als Komma" and item 1 "als Punkt", and these indices are the separator bytes kept in
// the settings, read by trennerindex and written by uebernehmen and kopie_trenner_gewaehlt. `oben`
// is the only layout difference between the two groups: 8 for display, 74 for copying.
tradiogruppe* trennergruppe(QWidget* eltern, const char* name, const QString& titel, int oben) {
    auto* g = new tradiogruppe(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->elemente_setzen({QStringLiteral("als Komma"), QStringLiteral("als Punkt")});
    g->spalten_setzen(2);
    g->setGeometry(8, oben, 475, 58);
    g->abstaende_setzen(24, 0);
    return g;
}

// The copy choice while the group has no selected item: a value that keeps the copied text.
constexpr std::uint8_t trenner_unveraendert = 0xFF;

// The item index of a separator byte; any other value selects no item.
int trennerindex(std::uint8_t wert) {
    // Example: 0 selects item 0 (comma) and 1 selects item 1 (point). 2 or 0xFF gives -1, so the
    // group shows no selection, and uebernehmen then leaves the stored byte as it was.
    return wert <= 1 ? wert : -1;
}

} // namespace

// Every control is placed by absolute geometry in a dialog of fixed size, without a layout. The
// colour boxes and the copy group change the session at once through their handlers. The display
// group has no handler: its choice reaches the settings only through uebernehmen.
toptionen_fenster::toptionen_fenster(tsitzung& sitzung, const std::filesystem::path& datenordner,
                                     QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      sitzung_(sitzung), datenordner_(datenordner) {
    fenster_einrichten(*this, QStringLiteral("Optionen"), QStringLiteral("Optionen"), 12);
    setModal(true);
    // The size fits the absolute geometries below; a larger control means moving its neighbours
    // and changing this size together.
    setFixedSize(491, 250);

    // The group titles are the program's own texts and are kept as they are, "Dezimaltrennnzeichens"
    // included.
    trenner_anzeige_gruppe_ = trennergruppe(
        this, "RadioGroup1",
        QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei der Anzeige von Zahlen: "), 8);
    trenner_anzeige_gruppe_->setToolTip(
        QStringLiteral("Änderungen werden erst nach den nächsten Eingaben wirksam"));
    trenner_kopie_gruppe_ = trennergruppe(
        this, "RadioGroup2",
        QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei dem Kopieren von Zahlen: "), 74);

    auto* textfarbe_beschriftung = new QLabel(QStringLiteral("Textfarbe:"), this);
    textfarbe_beschriftung->setObjectName(QStringLiteral("Label1"));
    textfarbe_beschriftung->setGeometry(16, 146, 130, 24);
    textfarbe_wahl_ = new tfarbbox(false, this);
    textfarbe_wahl_->setObjectName(QStringLiteral("ColorBox1"));
    textfarbe_wahl_->setGeometry(150, 144, 240, 26);
    textfarbe_wahl_->standardfarbe_setzen(standard_textfarbe);
    textfarbe_beschriftung->setBuddy(textfarbe_wahl_);

    auto* hintergrundfarbe_beschriftung = new QLabel(QStringLiteral("Hintergrundfarbe:"), this);
    hintergrundfarbe_beschriftung->setObjectName(QStringLiteral("Label2"));
    hintergrundfarbe_beschriftung->setGeometry(16, 178, 130, 24);
    hintergrundfarbe_wahl_ = new tfarbbox(true, this);
    hintergrundfarbe_wahl_->setObjectName(QStringLiteral("ColorBox2"));
    hintergrundfarbe_wahl_->setGeometry(150, 176, 240, 26);
    hintergrundfarbe_beschriftung->setBuddy(hintergrundfarbe_wahl_);

    auto* ok_knopf = knopf_anlegen(this, "BitBtn1", QStringLiteral("OK"), QRect(8, 214, 100, 30),
                                   QStyle::SP_DialogOkButton);
    // Enter anywhere in the dialog presses OK and so runs uebernehmen.
    ok_knopf->setDefault(true);
    auto* standard_knopf = knopf_anlegen(this, "BitBtn2", QStringLiteral("&Standard wiederherstellen"),
                                         QRect(140, 214, 220, 30), QStyle::SP_BrowserReload);
    auto* hilfe_knopf = knopf_anlegen(this, "BitBtn3", QStringLiteral("&Hilfe"), QRect(383, 214, 100, 30),
                                      QStyle::SP_DialogHelpButton);
    hilfe_knopf->setIcon(symbol_hilfe()); // the help picture of every other window

    // Set on the window itself, so F1 from any control without a keyword of its own still finds
    // this one by walking up to the window.
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);

    // Unlike the display group, the copy group takes effect at once: every click passes its choice
    // to the session's copy separator.
    trenner_kopie_gruppe_->bei_klick([this] { kopie_trenner_gewaehlt(); });
    textfarbe_wahl_->bei_aenderung([this] { textfarbe_gewaehlt(); });
    hintergrundfarbe_wahl_->bei_aenderung([this] { hintergrundfarbe_gewaehlt(); });
    bei_klick(ok_knopf, [this] { uebernehmen(); });
    bei_klick(standard_knopf, [this] { standard_wiederherstellen(); });
    // The lambda needs no capture because the keyword is a namespace-scope constant.
    bei_klick(hilfe_knopf, [] { hilfe_zeigen(hilfe_stichwort); });
}

void toptionen_fenster::einstellungen_zeigen() {
    const teinstellungen& e = sitzung_.einstellungen();
    // Each group is set from its stored byte; a byte above 1 leaves that group with no selected
    // item.
    trenner_anzeige_gruppe_->index_setzen(trennerindex(e.trenner_anzeige));
    trenner_kopie_gruppe_->index_setzen(trennerindex(e.trenner_kopie));
    // Also when the group kept its item (its click handling then did not run).
    kopie_trenner_gewaehlt();
    // Only the boxes are set here; nothing calls farben_verteilen, so the rest of the program
    // keeps the colours it already has.
    hintergrundfarbe_wahl_->code_setzen(e.hintergrundfarbe);
    textfarbe_wahl_->code_setzen(e.textfarbe);
}

void toptionen_fenster::kopie_trenner_gewaehlt() {
    const int i = trenner_kopie_gruppe_->index();
    // The reverse of trennerindex: no selected item (-1) becomes trenner_unveraendert (0xFF),
    // otherwise the index 0 or 1 becomes the byte.
    sitzung_.kopie_trenner_setzen(i < 0 ? trenner_unveraendert : static_cast<std::uint8_t>(i));
}

void toptionen_fenster::textfarbe_gewaehlt() {
    // The colour goes into the session's settings and out to the windows at once, before OK;
    // closing the dialog without OK leaves the change in place.
    sitzung_.einstellungen().textfarbe = textfarbe_wahl_->code();
    sitzung_.farben_verteilen(tfarbanlass::textfarbe);
}

void toptionen_fenster::hintergrundfarbe_gewaehlt() {
    sitzung_.einstellungen().hintergrundfarbe = hintergrundfarbe_wahl_->code();
    sitzung_.farben_verteilen(tfarbanlass::hintergrundfarbe);
}

void toptionen_fenster::uebernehmen() {
    teinstellungen& e = sitzung_.einstellungen();
    // A group without a selected item keeps the value it was set from.
    if (trenner_anzeige_gruppe_->index() >= 0)
        e.trenner_anzeige = static_cast<std::uint8_t>(trenner_anzeige_gruppe_->index());
    if (trenner_kopie_gruppe_->index() >= 0)
        e.trenner_kopie = static_cast<std::uint8_t>(trenner_kopie_gruppe_->index());
    // The colour handlers already wrote these values; taking them again from the boxes makes the
    // saved file match what the boxes show.
    e.hintergrundfarbe = hintergrundfarbe_wahl_->code();
    e.textfarbe = textfarbe_wahl_->code();
    const std::filesystem::path datei = datenordner_ / "molvena.conf";
    // Only a tdateifehler is caught: it gives a message, the settings stay in memory and accept()
    // still closes the window. Any other exception leaves this method before accept(), and the
    // dialog stays open.
    try {
        einstellungen_speichern(datei, e);
    } catch (const tdateifehler& f) {
        fehlermeldung(dateifehler_text(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden. "
                                                      "Sie gelten bis zum Programmende."),
                                       datei, f.what()));
    }
    accept();
}

void toptionen_fenster::standard_wiederherstellen() {
    // The whole settings struct is replaced, separators included, before the controls are
    // refreshed from the new values.
    sitzung_.einstellungen() = sitzung_.standardeinstellungen();
    const teinstellungen& e = sitzung_.einstellungen();
    textfarbe_wahl_->code_setzen(e.textfarbe);
    hintergrundfarbe_wahl_->code_setzen(e.hintergrundfarbe);
    trenner_anzeige_gruppe_->index_setzen(trennerindex(e.trenner_anzeige));
    trenner_kopie_gruppe_->index_setzen(trennerindex(e.trenner_kopie));
    // Both colours are sent out explicitly, because setting the boxes with code_setzen runs
    // neither change handler.
    sitzung_.farben_verteilen(tfarbanlass::textfarbe);
    sitzung_.farben_verteilen(tfarbanlass::hintergrundfarbe);
}

void toptionen_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Positioning happens only when the program shows the window, not on a spontaneous show from
    // the window system, so a window the user moved is not re-centred. The base handler runs first
    // either way.
    if (ereignis->spontaneous()) return;
    // Centred on the main window (the parent), else on the screen.
    QRect ort = frameGeometry();
    // Centring the frame rectangle and moving its top-left corner places the whole window, title
    // bar included, in the middle. Without a parent the window's own screen is used, else the
    // primary screen; with neither, the position stays unchanged.
    if (const QWidget* haupt = parentWidget())
        ort.moveCenter(haupt->frameGeometry().center());
    else if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen())
        ort.moveCenter(bildschirm->availableGeometry().center());
    move(ort.topLeft());
}

} // namespace molvena
