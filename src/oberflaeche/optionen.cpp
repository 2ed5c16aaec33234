/*
 * Builds the options dialog with two separator groups, two colour boxes and three buttons at fixed
 * positions, and connects their handlers. einstellungen_zeigen copies einstellungen() into the
 * controls. A colour change is written into einstellungen() and passed to farben_verteilen at
 * once. The separator choices reach einstellungen() only through "OK", which also writes the
 * settings to molvena.conf in the data folder and closes the dialog. RadioGroup2's current item is
 * also copied into kopie_trenner_auswahl() on each of its clicks and in einstellungen_zeigen.
 */
#include "oberflaeche/optionen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "kern/fehler.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/symbole.h"
#include "plattform/dienste.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// The one keyword for both F1 and the help button, so the two always open the same help topic.
const QString hilfe_stichwort = QStringLiteral("Programmeinstellungen");

// Item 0 is the comma and item 1 the point, matching the stored separator byte through
// trennerindex. `oben` is the group's top: with a height of 58, the tops 8 and 74 leave 8 pixels
// between the two groups (8 + 58 = 66, 66 + 8 = 74).
tradiogruppe* trennergruppe(QWidget* eltern, const char* name, const QString& titel, int oben) {
    auto* g = new tradiogruppe(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->elemente_setzen({QStringLiteral("als Komma"), QStringLiteral("als Punkt")});
    g->spalten_setzen(2);
    g->setGeometry(8, oben, 475, 58);
    g->abstaende_setzen(24, 0);
    return g;
}

// The item index of a separator byte; any other value selects no item.
int trennerindex(std::uint8_t wert) {
    // For example, 1 gives item 1 (the point), while 2 or 0xFF give -1.
    return wert <= 1 ? wert : -1;
}

} // namespace

// The data folder is kept only so BitBtn1Click can build the settings file's path. The window
// flags allow just a title bar and a close button on a fixed-size window.
TOptionen::TOptionen(const std::filesystem::path& datenordner, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      datenordner_(datenordner) {
    setObjectName(QStringLiteral("Optionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(12));
    // All controls below use absolute coordinates inside this size. For example, the help button
    // ends at 383 + 100 = 483, leaving the same 8-pixel margin on the right as on the left.
    setFixedSize(491, 250);

    RadioGroup1 = trennergruppe(
        this, "RadioGroup1",
        QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei der Anzeige von Zahlen: "), 8);
    RadioGroup1->setToolTip(QStringLiteral("Änderungen werden erst nach den nächsten Eingaben wirksam"));
    RadioGroup2 = trennergruppe(
        this, "RadioGroup2",
        QStringLiteral(" Darstellung des Dezimaltrennnzeichens bei dem Kopieren von Zahlen: "), 74);

    Label1 = new QLabel(QStringLiteral("Textfarbe:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 146, 130, 24);
    ColorBox1 = new tfarbbox(false, this);
    ColorBox1->setObjectName(QStringLiteral("ColorBox1"));
    ColorBox1->setGeometry(150, 144, 240, 26);
    ColorBox1->standardfarbe_setzen(standard_textfarbe);
    Label1->setBuddy(ColorBox1);

    Label2 = new QLabel(QStringLiteral("Hintergrundfarbe:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 178, 130, 24);
    ColorBox2 = new tfarbbox(true, this);
    ColorBox2->setObjectName(QStringLiteral("ColorBox2"));
    ColorBox2->setGeometry(150, 176, 240, 26);
    Label2->setBuddy(ColorBox2);

    BitBtn1 = knopf_anlegen(this, "BitBtn1", QStringLiteral("OK"), QRect(8, 214, 100, 30),
                            QStyle::SP_DialogOkButton);
    // As the default button, OK is pressed by Return anywhere in the dialog.
    BitBtn1->setDefault(true);
    BitBtn2 = knopf_anlegen(this, "BitBtn2", QStringLiteral("&Standard wiederherstellen"),
                            QRect(140, 214, 220, 30), QStyle::SP_BrowserReload);
    BitBtn3 = knopf_anlegen(this, "BitBtn3", QStringLiteral("&Hilfe"), QRect(383, 214, 100, 30),
                            QStyle::SP_DialogHelpButton);

    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);

    // Only RadioGroup2 reacts to clicks. RadioGroup1's choice is read only in BitBtn1Click, while
    // the colour boxes apply every change at once.
    RadioGroup2->bei_klick([this] { RadioGroup2Click(); });
    ColorBox1->bei_aenderung([this] { ColorBox1Change(); });
    ColorBox2->bei_aenderung([this] { ColorBox2Change(); });
    bei_klick(BitBtn1, [this] { BitBtn1Click(); });
    bei_klick(BitBtn2, [this] { BitBtn2Click(); });
    bei_klick(BitBtn3, [] { hilfe_zeigen(hilfe_stichwort); });
}

void TOptionen::einstellungen_zeigen() {
    const teinstellungen& e = einstellungen();
    // A stored byte other than 0 or 1 leaves the group without a selected item.
    RadioGroup1->index_setzen(trennerindex(e.trenner_anzeige));
    RadioGroup2->index_setzen(trennerindex(e.trenner_kopie));
    // Also when the group kept its item (its click handling then did not run).
    RadioGroup2Click();
    ColorBox2->code_setzen(e.hintergrundfarbe);
    ColorBox1->code_setzen(e.textfarbe);
}

void TOptionen::RadioGroup2Click() {
    // No item selected: the copied text keeps its separators.
    const int i = RadioGroup2->index();
    // Item 0 stores 0, item 1 stores 1, and no item (-1) stores 0xFF.
    kopie_trenner_auswahl() = i < 0 ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(i);
}

void TOptionen::ColorBox1Change() {
    // The new colour is applied at once. Nothing in this dialog restores the old colour when it is
    // closed without OK.
    einstellungen().textfarbe = ColorBox1->code();
    farben_verteilen(tfarbanlass::textfarbe);
}

void TOptionen::ColorBox2Change() {
    einstellungen().hintergrundfarbe = ColorBox2->code();
    farben_verteilen(tfarbanlass::hintergrundfarbe);
}

void TOptionen::BitBtn1Click() {
    teinstellungen& e = einstellungen();
    // A group without a selected item keeps the value it was set from.
    if (RadioGroup1->index() >= 0) e.trenner_anzeige = static_cast<std::uint8_t>(RadioGroup1->index());
    if (RadioGroup2->index() >= 0) e.trenner_kopie = static_cast<std::uint8_t>(RadioGroup2->index());
    // The colours are read again from the boxes, so the stored file holds what the boxes show.
    e.hintergrundfarbe = ColorBox2->code();
    e.textfarbe = ColorBox1->code();
    const std::filesystem::path datei = datenordner_ / "molvena.conf";
    try {
        // Only dateifehler is caught. The settings then stay in memory, the message says they hold
        // until the program ends, and the dialog still closes through accept.
        einstellungen_speichern(datei, e);
    } catch (const dateifehler& f) {
        fehlermeldung(dateifehler_text(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden. "
                                                      "Sie gelten bis zum Programmende."),
                                       datei, f.what()));
    }
    accept();
}

void TOptionen::BitBtn2Click() {
    // The defaults replace the settings in memory only. They reach the file only if OK is pressed
    // afterwards, and the dialog stays open.
    einstellungen() = standardeinstellungen();
    const teinstellungen& e = einstellungen();
    ColorBox1->code_setzen(e.textfarbe);
    ColorBox2->code_setzen(e.hintergrundfarbe);
    RadioGroup1->index_setzen(trennerindex(e.trenner_anzeige));
    RadioGroup2->index_setzen(trennerindex(e.trenner_kopie));
    // Both colour kinds are distributed explicitly, because the defaults may change both.
    farben_verteilen(tfarbanlass::textfarbe);
    farben_verteilen(tfarbanlass::hintergrundfarbe);
}

void TOptionen::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A spontaneous show comes from the window system, for example a restore after minimizing.
    // Only shows the program triggers move the dialog, so a position the user chose is kept.
    if (ereignis->spontaneous()) return;
    // Centred on the main window (the parent), else on the screen.
    QRect ort = frameGeometry();
    if (const QWidget* haupt = parentWidget())
        ort.moveCenter(haupt->frameGeometry().center());
    else if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen())
        ort.moveCenter(bildschirm->availableGeometry().center());
    move(ort.topLeft());
}

} // namespace molvena
