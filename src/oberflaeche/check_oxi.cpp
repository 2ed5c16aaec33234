/*
 * A modal dialog that tests a formula by trying oxidation numbers. Button1Click parses the formula
 * in Panel1 into gefunden_, builds every combination the three ticked rules allow, and keeps those
 * whose sum fits the total charge in Edit1; three table models take the element list, all
 * combinations and the matching ones. The window opens compact, showing only the result panel's
 * counts, and each "Tabelle anzeigen" button unfolds a table by raising the fixed height and
 * moving the window up. Copying a table to the clipboard runs in timed portions driven by
 * kopiertakt_, sharing kopie_ and fortschritt_ with the hide handler, which cancels a copy when
 * the window goes. Every non-spontaneous show resets the window to its compact, empty state.
 */
#include "oberflaeche/check_oxi.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <chrono>

#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Help keyword, used both by the help button and by the F1 help set up at the end of aufbauen.
const QString stichwort = QStringLiteral("Formelcheck");
const QString hinweis_anzeigen = QStringLiteral("Tabelle anzeigen");
const QString hinweis_kopieren = QStringLiteral("Tabelle in die Zwischenablage kopieren");
// Shown by Edit1Change when the field holds anything but an integer, after which the field is set
// back to "0".
const QString meldung_ladung = QStringLiteral(
    "Fehler in der Eingabe! Es sind nur Ziffern und das Minuszeichen für eine ganze Zahl erlaubt.");

// Designed colours, where the settings give none that can be read.
const QColor designhintergrund(240, 240, 240);
const QColor designtext(Qt::black);
// Text colour of the formula panel and of every result label made by ergebnislabel.
const QColor blau(0, 0, 255);

// Places of the unfolded tables and the legend.
constexpr int tabelle_links = 8;
// With an 8-pixel left edge and the same margin subtracted on the right, the unfolded tables span
// the window symmetrically.
constexpr int tabelle_breite = TCheck_Oxi::fensterbreite - 2 * tabelle_links;
// Height of the matching-combinations table: placed at 360 it ends at 446, which leaves Label19
// room at 450 when both tables are unfolded.
constexpr int passend_hoehe = 86;
// The legend row sits this far above the window's bottom edge; anordnen ends StringGrid2 6 pixels
// above it.
constexpr int legende_abstand = 28;

// Time for one portion of a copy, and for the first one, which finishes small tables at once.
constexpr auto kopierportion = std::chrono::milliseconds(40);
// The first portion runs longer so a small table finishes in tabelle_kopieren itself, without any
// progress dialog appearing.
constexpr auto erste_kopierportion = std::chrono::milliseconds(60);

// A bold blue label of the result panel.
QLabel* ergebnislabel(QWidget* eltern, const char* name, const QString& text, QRect ort) {
    auto* l = beschriftung_bei(eltern, name, text, ort.topLeft());
    l->setFont(fensterschrift(12, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, blau);
    l->setPalette(pal);
    // A zero width means the label takes the size of its text; otherwise it gets the given
    // rectangle, so its text is cut to that box.
    if (ort.width() > 0)
        l->setGeometry(ort);
    else
        l->adjustSize();
    return l;
}

QLabel* bildfeld(QWidget* eltern, const char* name, const QPixmap& bild, QPoint ort) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(bild);
    // Sizing by the device-independent size keeps the label at the picture's logical size whatever
    // the screen's pixel ratio.
    l->setGeometry(QRect(ort, bild.deviceIndependentSize().toSize()));
    return l;
}

tzeilenansicht* tabelle(QWidget* eltern, const char* name, toxitabellenmodell* modell, QRect ort) {
    auto* t = new tzeilenansicht(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setModel(modell);
    t->setGeometry(ort);
    return t;
}

QString zahl(std::uint64_t n) {
    return QString::number(n);
}

// Row counts in the texts of the window: with German digit grouping.
QString tausender(std::uint64_t n) {
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qulonglong>(n));
}

// A caption of an unfolded table, with the share shown when the table is longer than a view.
QString tabellentitel(const QString& titel, std::uint64_t zeilen) {
    // Up to ansicht_zeilen_max rows the caption stays as given; beyond that it names the shown
    // share, for example "alle Kombinationen (angezeigt: die ersten … von … Zeilen)" with both
    // counts grouped by tausender.
    if (zeilen <= ansicht_zeilen_max) return titel;
    return QStringLiteral("%1 (angezeigt: die ersten %2 von %3 Zeilen)")
        .arg(titel, tausender(ansicht_zeilen_max), tausender(zeilen));
}

// Adapts a QProgressDialog to tfortschritt: the range 0 to 1000 matches the per-mille values
// setzen receives.
class tfortschrittsdialog : public tfortschritt {
public:
    tfortschrittsdialog(QWidget* eltern, const QString& text)
        : dialog_(text, QStringLiteral("Abbrechen"), 0, 1000, eltern) {
        dialog_.setObjectName(QStringLiteral("Kopierfortschritt"));
        dialog_.setWindowTitle(QStringLiteral("Formelcheck"));
        // Window-modal blocks input to the formula check window while the copy runs, yet control
        // returns to the event loop between portions.
        dialog_.setWindowModality(Qt::WindowModal);
        // With auto-close and auto-reset off, reaching 1000 neither hides nor resets the dialog;
        // it stays until the owning unique_ptr destroys it.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        // A minimum duration of zero shows the dialog at once, since it is only made when the
        // first portion did not finish.
        dialog_.setMinimumDuration(0);
        dialog_.setValue(0);
    }
    void setzen(int promille) override { dialog_.setValue(promille); }
    bool abgebrochen() const override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};

} // namespace

// The three models are children of the dialog and live as long as it does. The progress display
// comes from a stored factory, by default one building a tfortschrittsdialog on this window.
TCheck_Oxi::TCheck_Oxi(QWidget* eltern)
    : QDialog(eltern), elementmodell(new toxitabellenmodell(this)),
      kombinationsmodell(new toxitabellenmodell(this)), passendmodell(new toxitabellenmodell(this)),
      fortschritt_erzeuger_([](QWidget* e, const QString& text) -> std::unique_ptr<tfortschritt> {
          return std::make_unique<tfortschrittsdialog>(e, text);
      }),
      kopiertakt_(new QTimer(this)) {
    // Widgets must exist before handler_verbinden connects them, and before zuruecksetzen hides
    // and positions them.
    aufbauen();
    handler_verbinden();
    // Registered so later changes of the colour settings are applied at once through
    // farben_anwenden.
    farbziel_anmelden(this, [this](tfarbanlass, const QColor&, const QColor&) { farben_anwenden(); });
    // Creation: top edge at 365, the compact size, nothing of a result shown.
    zuruecksetzen();
}

TCheck_Oxi::~TCheck_Oxi() = default;

void TCheck_Oxi::aufbauen() {
    setObjectName(QStringLiteral("Check_Oxi"));
    setWindowTitle(QStringLiteral("Formelcheck"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(12));
    setAutoFillBackground(true);
    // Width never changes; the height starts at kompakthoehe and is later changed only through
    // hoehe_setzen, so the user cannot resize the window.
    setFixedSize(fensterbreite, kompakthoehe);

    // Found elements, top left.
    Label1 = beschriftung_bei(this, "Label1", QStringLiteral("gefundene Elemente"), {8, 8});
    StringGrid1 = tabelle(this, "StringGrid1", elementmodell, {8, 26, 270, 302});

    // The formula.
    Label3 = beschriftung_bei(this, "Label3", QStringLiteral("eingegebene Verbindung"), {286, 8});
    // Plain text keeps the formula's characters from being read as rich text.
    Panel1 = new tpanel(this, tpanel::trand::vertieft);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(286, 26, 725, 40);
    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setFont(fensterschrift(18, true));
    Panel1->setAutoFillBackground(true);
    {
        QPalette pal = Panel1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, blau);
        Panel1->setPalette(pal);
    }

    // Total charge with its keypad.
    Panel2 = new tpanel(this, tpanel::trand::erhaben);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(286, 76, 170, 252);
    Panel2->setToolTip(QStringLiteral("Gegen Sie die Gesamtladung für die Formel ein!"));
    Label8 = beschriftung_bei(Panel2, "Label8", QStringLiteral("Gesamtladung"), {8, 5});
    // The charge starts at "0", which the keypad in taste treats as an empty field.
    Edit1 = new QLineEdit(QStringLiteral("0"), Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 24, 154, 32);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFont(fensterschrift(18, true));
    BitBtn3 = knopf(Panel2, "BitBtn3", QString(), {8, 64, 32, 28}, QStringLiteral("Zahl einfügen"));
    BitBtn3->setIcon(symbol_einfuegen());
    BitBtn3->setIconSize(QSize(20, 20));
    {
        // 7 8 9 / 4 5 6 / 1 2 3 / - 0 C
        const struct {
            QPushButton** knopf;
            const char* name;
            const char* text;
            int zeile, spalte;
        } tasten[] = {
            {&Button2, "Button2", "1", 2, 0},   {&Button3, "Button3", "2", 2, 1},
            {&Button4, "Button4", "3", 2, 2},   {&Button5, "Button5", "4", 1, 0},
            {&Button6, "Button6", "5", 1, 1},   {&Button7, "Button7", "6", 1, 2},
            {&Button8, "Button8", "7", 0, 0},   {&Button9, "Button9", "8", 0, 1},
            {&Button10, "Button10", "9", 0, 2}, {&Button11, "Button11", "0", 3, 1},
            {&Button12, "Button12", "-", 3, 0}, {&Button13, "Button13", "C", 3, 2},
        };
        for (const auto& t : tasten) {
            *t.knopf = knopf(Panel2, t.name, QString::fromLatin1(t.text),
                             {46 + 40 * t.spalte, 64 + 32 * t.zeile, 36, 28});
            (*t.knopf)->setFont(fensterschrift(13, true));
        }
    }
    Label10 = beschriftung_bei(Panel2, "Label10", QStringLiteral("0 für Moleküle"), {8, 200});
    Label11 = beschriftung_bei(Panel2, "Label11", QStringLiteral("<>0 für Ionen"), {8, 220});

    // Rules, the test and the window's buttons.
    Panel3 = new tpanel(this, tpanel::trand::erhaben);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(464, 76, 190, 122);
    Panel3->setToolTip(QStringLiteral("Wählen Sie eine der Regeln aus!"));
    Label9 = beschriftung_bei(Panel3, "Label9", QStringLiteral("Regeln"), {8, 5});
    {
        const struct {
            QLabel** label;
            const char* labelname;
            const char* r;
            QCheckBox** box;
            const char* boxname;
            const char* text;
        } regeln[] = {
            {&Label22, "Label22", "R1", &CheckBox1, "CheckBox1", "H: nur +1"},
            {&Label23, "Label23", "R2", &CheckBox2, "CheckBox2", "O: nur -2,-1"},
            {&Label24, "Label24", "R3", &CheckBox3, "CheckBox3", "Alkalimetalle: nur +1"},
        };
        // Rows are 29 pixels apart (y = 30, 59, 88); each "R" label sits 3 pixels lower to line up
        // with its checkbox text, and every rule starts ticked.
        int y = 30;
        for (const auto& r : regeln) {
            *r.label = beschriftung_bei(Panel3, r.labelname, QString::fromLatin1(r.r), {8, y + 3});
            *r.box = new QCheckBox(QString::fromUtf8(r.text), Panel3);
            (*r.box)->setObjectName(QString::fromLatin1(r.boxname));
            (*r.box)->setGeometry(36, y, 148, 22);
            (*r.box)->setChecked(true);
            y += 29;
        }
    }
    Button1 = knopf(this, "Button1", QStringLiteral("Test starten"), {464, 206, 190, 40},
                    QStringLiteral("Test durch Einsetzen der Oxidationszahlen wird gestartet."));
    Button1->setFont(fensterschrift(13, true));
    // As the default button, pressing Enter in the dialog starts the test.
    Button1->setDefault(true);
    BitBtn1 = knopf(this, "BitBtn1", QStringLiteral("zurück"), {464, 288, 92, 40},
                    QStringLiteral("zurück zum Hauptfenster"));
    BitBtn1->setIcon(symbol_ende());
    BitBtn1->setIconSize(QSize(20, 20));
    BitBtn2 = knopf(this, "BitBtn2", QStringLiteral("Hilfe"), {562, 288, 92, 40});
    BitBtn2->setIcon(symbol_hilfe());
    BitBtn2->setIconSize(QSize(20, 20));

    // The result panel.
    Label12 = beschriftung_bei(this, "Label12", QStringLiteral("Ergebnis"), {662, 76});
    Panel4 = new tpanel(this, tpanel::trand::vertieft);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(662, 94, 349, 234);
    Panel4->setAutoFillBackground(true);
    {
        QPalette pal = Panel4->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Panel4->setPalette(pal);
    }
    QWidget* e = Panel4;
    // The caption labels pass width 0 and size to their text; the count labels get a fixed box.
    Label20 = ergebnislabel(e, "Label20", QStringLiteral("gefundene Elemente:"), {8, 12, 0, 0});
    Label21 = ergebnislabel(e, "Label21", QStringLiteral("0"), {160, 12, 60, 18});
    Button17 = knopf(e, "Button17", QStringLiteral("Tabelle anzeigen"), {228, 8, 113, 26}, hinweis_anzeigen);
    Label13 = ergebnislabel(e, "Label13", QStringLiteral("Durchsuchte Kombinationen:"), {8, 52, 0, 0});
    Label17 = ergebnislabel(e, "Label17", QStringLiteral("0"), {8, 74, 214, 18});
    Button15 = knopf(e, "Button15", QStringLiteral("Tabelleanzeigen"), {228, 46, 113, 26}, hinweis_anzeigen);
    Button14 = knopf(e, "Button14", QStringLiteral("Tabelle kopieren"), {228, 74, 113, 26}, hinweis_kopieren);
    Label14 = ergebnislabel(e, "Label14", QStringLiteral("Passende Kombinationen:"), {8, 118, 0, 0});
    Label18 = ergebnislabel(e, "Label18", QStringLiteral("0"), {8, 140, 214, 18});
    Button16 =
        knopf(e, "Button16", QStringLiteral("Tabelle anzeigen"), {228, 112, 113, 26}, hinweis_anzeigen);
    Button18 =
        knopf(e, "Button18", QStringLiteral("Tabelle kopieren"), {228, 140, 113, 26}, hinweis_kopieren);
    Label15 =
        ergebnislabel(e, "Label15", QStringLiteral("passende Oxidationszahlen gefunden:"), {8, 192, 0, 0});
    // Label16 is placed 8 pixels after Label15's right edge, and Image4 4 pixels after Label16;
    // Image5 shares Image4's spot, and Button1Click shows at most one of the two.
    Label16 =
        ergebnislabel(e, "Label16", QStringLiteral("?"), {Label15->geometry().right() + 8, 192, 40, 18});
    Image4 = bildfeld(e, "Image4", urteilsbild(false), {Label16->geometry().right() + 4, 189});
    Image5 = bildfeld(e, "Image5", urteilsbild(true), Image4->pos());

    // The unfolded tables and the legend below the compact part.
    Label4 = beschriftung_bei(this, "Label4", QStringLiteral("passende Kombinationen"), {tabelle_links, 340});
    // Both unfolded tables start at the same place; the unfold handlers move the all-combinations
    // table below the matching one when both are shown.
    StringGrid3 =
        tabelle(this, "StringGrid3", passendmodell, {tabelle_links, 360, tabelle_breite, passend_hoehe});
    Label19 = beschriftung_bei(this, "Label19", QStringLiteral("alle Kombinationen"), {tabelle_links, 340});
    StringGrid2 = tabelle(this, "StringGrid2", kombinationsmodell, {tabelle_links, 360, tabelle_breite, 226});
    // Column 0 of the all-combinations table is drawn by the status delegate; Edit1Change repaints
    // it when the charge changes.
    StringGrid2->setItemDelegateForColumn(0, new tstatusdelegat(StringGrid2));

    // The legend is made without a position; anordnen places it along the bottom edge.
    Image1 = bildfeld(this, "Image1", statusbild(tstatus::passt), {});
    Label5 = beschriftung_bei(this, "Label5",
                              QStringLiteral("Kombination entspricht der vorgebenen Gesamtladung"), {});
    Image3 = bildfeld(this, "Image3", statusbild(tstatus::regelverstoss), {});
    Label6 = beschriftung_bei(this, "Label6", QStringLiteral("Regelverstoß"), {});
    Image2 = bildfeld(this, "Image2", statusbild(tstatus::summe_weicht_ab), {});
    Label7 = beschriftung_bei(this, "Label7",
                              QStringLiteral("Kombination entspricht nicht der vorgebenen Gesamtladung"), {});

    hilfestichwort_setzen(this, stichwort);
    f1_hilfe_einrichten(this);
}

void TCheck_Oxi::handler_verbinden() {
    // Each keypad button hands its own caption to taste, so the caption decides what the key does.
    for (QPushButton* k : {Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10,
                           Button11, Button12, Button13})
        bei_klick(k, [this, k] { taste(k->text()); });
    bei_aenderung(Edit1, [this] { Edit1Change(); });
    bei_klick(BitBtn3, [this] { BitBtn3Click(); });
    bei_klick(Button1, [this] { Button1Click(); });
    bei_klick(BitBtn1, [this] { close(); });
    bei_klick(BitBtn2, [] { hilfe_zeigen(stichwort); });
    bei_klick(Button17, [this] { Button17Click(); });
    bei_klick(Button15, [this] { Button15Click(); });
    bei_klick(Button16, [this] { Button16Click(); });
    bei_klick(Button14, [this] { tabelle_kopieren(kombinationsmodell); });
    bei_klick(Button18, [this] { tabelle_kopieren(passendmodell); });
    // A single-shot timer with interval 0 runs one copy portion per pass of the event loop;
    // kopie_weiter restarts it, so repaints and the cancel button are handled between portions.
    kopiertakt_->setSingleShot(true);
    kopiertakt_->setInterval(0);
    verbinden(kopiertakt_, &QTimer::timeout, this, [this] { kopie_weiter(); });
}

// Only sets the text; nothing is analysed until Button1 is pressed.
void TCheck_Oxi::formel_setzen(const QString& formel) {
    Panel1->setText(formel);
}

// --- Showing, colours, geometry ---------------------------------------------------------------

void TCheck_Oxi::showEvent(QShowEvent* ereignis) {
    // Only a show requested by the program resets the window; a spontaneous show from the window
    // system keeps the current state.
    if (!ereignis->spontaneous()) {
        zuruecksetzen();
        // Centred horizontally by the frame's width on the current screen, or the primary one
        // before the window has a screen; the vertical position set by zuruecksetzen stays.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const int breite = frameGeometry().width();
            move(s->availableGeometry().center().x() - breite / 2, pos().y());
        }
    }
    QDialog::showEvent(ereignis);
}

void TCheck_Oxi::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    // A copy in progress ends with the window. Its progress display may be the one whose event
    // loop hid the window, so it goes only once control is back in the main loop.
    if (kopie_ && !ereignis->spontaneous()) {
        kopiertakt_->stop();
        kopie_.reset();
        // The deferred reset checks kopie_ again, so a copy started before the timer fires keeps
        // its progress display.
        QTimer::singleShot(0, this, [this] {
            if (!kopie_) fortschritt_.reset();
        });
    }
}

void TCheck_Oxi::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // Any height change relays the all-combinations table and the legend to the new bottom edge.
    anordnen();
}

void TCheck_Oxi::farben_anwenden() {
    QColor hintergrund = einstellungen_hintergrundfarbe();
    QColor text = einstellungen_textfarbe();
    // Text in the colour of its background could not be read (all-zero settings give black on
    // black): the designed colours stand in.
    if (hintergrund == text) hintergrund = text = QColor();
    QPalette pal = palette();
    // An invalid colour, from unreadable settings or the equal-colour case above, falls back to
    // the designed colour.
    pal.setColor(QPalette::Window, hintergrund.isValid() ? hintergrund : designhintergrund);
    pal.setColor(QPalette::WindowText, text.isValid() ? text : designtext);
    setPalette(pal);
}

void TCheck_Oxi::hoehe_setzen(int hoehe) {
    setFixedSize(fensterbreite, hoehe);
}

// Moves the top edge by um (negative is up), never above the top of the screen's available area,
// so the title bar stays reachable.
void TCheck_Oxi::oben_verschieben(int um) {
    int oben = pos().y() + um;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        oben = std::max(oben, s->availableGeometry().top());
    move(pos().x(), oben);
}

// StringGrid2 keeps its top and stretches to 6 pixels above the legend, never below two rows: at
// height 738 with its top at 470 it becomes 738 − 28 − 6 − 470 = 234 pixels tall.
void TCheck_Oxi::anordnen() {
    const int y = StringGrid2->y();
    StringGrid2->setGeometry(tabelle_links, y, tabelle_breite,
                             std::max(2 * tzeilenansicht::zeilenhoehe, height() - legende_abstand - 6 - y));
    int x = tabelle_links;
    const int unten = height() - legende_abstand;
    const std::pair<QLabel*, QLabel*> legende[] = {{Image1, Label5}, {Image3, Label6}, {Image2, Label7}};
    // Each legend text sits 6 pixels right of its picture, centred on it vertically; the next
    // entry starts 28 pixels past the text's right edge.
    for (auto [bild, text] : legende) {
        bild->move(x, unten);
        text->move(x + bild->width() + 6, unten + (bild->height() - text->height()) / 2);
        x = text->geometry().right() + 28;
    }
}

// Brings back the state after creation: both unfold flags off, compact height, empty combination
// tables, the result counts at "0" and the verdict at "?", and every table, legend and result
// button hidden.
void TCheck_Oxi::zuruecksetzen() {
    alle_gezeigt_ = passende_gezeigt_ = false;
    hoehe_setzen(kompakthoehe);
    int oben = startoben;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        oben = std::max(s->geometry().top() + startoben, s->availableGeometry().top());
    move(pos().x(), oben);
    kombinationsmodell->leeren();
    passendmodell->leeren();
    farben_anwenden();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label1, StringGrid1, Label4, StringGrid3, Label19, StringGrid2, Image1, Label5, Image3, Label6,
             Image2, Label7, Image4, Image5, Button17, Button15, Button16, Button14, Button18})
        w->hide();
    Label21->setText(QStringLiteral("0"));
    Label17->setText(QStringLiteral("0"));
    Label18->setText(QStringLiteral("0"));
    Label16->setText(QStringLiteral("?"));
    Label4->setText(QStringLiteral("passende Kombinationen"));
    Label19->setText(QStringLiteral("alle Kombinationen"));
    Label4->adjustSize();
    Label19->adjustSize();
    // Unfolding both tables moves StringGrid2 to 470; this puts it back at the spot a single
    // unfolding expects.
    StringGrid2->move(tabelle_links, 360);
    anordnen();
}

// --- Total charge -----------------------------------------------------------------------------------

void TCheck_Oxi::taste(const QString& zeichen) {
    QString t = Edit1->text();
    if (zeichen == QLatin1String("C"))
        t = QStringLiteral("0");
    else if (zeichen == QLatin1String("-"))
        t = t.startsWith(u'-') ? t.mid(1) : QLatin1Char('-') + t;
    else if (zeichen == QLatin1String("0")) {
        if (t != QLatin1String("0")) t += zeichen;
    } else
        t = t == QLatin1String("0") ? zeichen : t + zeichen;
    // Drops a zero straight after the minus: "-" on "0" gives "-0", which becomes "-", and "0"
    // then gives "-" again; "-10" contains no "-0" and stays.
    if (t.contains(QLatin1String("-0"))) t.remove(1, 1);
    text_setzen(Edit1, t);
}

void TCheck_Oxi::Edit1Change() {
    static const QRegularExpression ganze_zahl(QStringLiteral("^-?[0-9]+$"));
    const QString t = Edit1->text();
    // An empty field and a lone "-" pass as unfinished input; anything else must be an optional
    // minus followed by digits, so "007" passes and "1.5" is refused.
    if (!t.isEmpty() && t != QLatin1String("-") && !ganze_zahl.match(t).hasMatch()) {
        fehlermeldung(meldung_ladung);
        text_setzen(Edit1, QStringLiteral("0"));
        return;
    }
    // The status pictures compare with the charge as it stands.
    StringGrid2->viewport()->update();
}

void TCheck_Oxi::BitBtn3Click() {
    // Without text on the clipboard the field stays as it is; otherwise only the clipboard's first
    // line goes in.
    if (!zwischenablage_hat_text()) return;
    text_setzen(Edit1, QString());
    text_setzen(Edit1, erste_zeile(zwischenablage_text()));
}

// --- Test ---------------------------------------------------------------------------------------------

void TCheck_Oxi::Button1Click() {
    // Every test starts from the compact, empty window, so tables and verdicts of an earlier test
    // never mix with this one.
    zuruecksetzen();
    const tanalyse analyse = string_auswerten(elementtabelle(), utf8(Panel1->text()), gefunden_);
    // A refused formula ends here; as the result buttons stay hidden, the tables cannot be
    // unfolded.
    if (!analyse.ok()) {
        // The formula is refused: no search, the result panel stays empty.
        fehlermeldung(qtext(analyse.fehler));
        return;
    }
    Label21->setText(QString::number(gefunden_.anzahl));
    elementmodell->setzen(elementinhalt(gefunden_));

    const tregeln regeln{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
    auto kombinationen = std::make_shared<const tkombinationen>(string2_fuellen(gefunden_, regeln));
    Label17->setText(zahl(kombinationen->durchsucht()));
    // The status source reads Edit1 each time it is asked, so the status column follows later
    // charge edits, while the matching table below keeps the charge as it was at this test.
    kombinationsmodell->setzen(kombinationsinhalt(kombinationen, [this] { return utf8(Edit1->text()); }));
    Label19->setText(tabellentitel(QStringLiteral("alle Kombinationen"), kombinationen->anzahl()));

    auto passende = std::make_shared<const tpassende>(string3_fuellen(*kombinationen, utf8(Edit1->text())));
    passendmodell->setzen(passendinhalt(passende));
    Label4->setText(tabellentitel(QStringLiteral("passende Kombinationen"), passende->anzahl()));
    Label4->adjustSize();
    Label19->adjustSize();
    spaltenbreiten_setzen();

    for (QPushButton* w : {Button17, Button15, Button16, Button14, Button18})
        w->show();
    // An error from the matching step leaves "?" for the count and shows neither verdict picture.
    if (passende->fehler().empty()) {
        Label18->setText(zahl(passende->anzahl()));
        Label16->setText(qtext(std::string(passende->urteil())));
        (passende->gefunden() ? Image5 : Image4)->show();
    } else {
        // The count of matches could not be made: neither a number nor a verdict.
        Label18->setText(QStringLiteral("?"));
        fehlermeldung(qtext(passende->fehler()));
    }
    // The analysis hints come after the results are shown, gathered into one information message
    // with one hint per line.
    if (!analyse.hinweise.empty()) {
        QStringList hinweise;
        for (const std::string& h : analyse.hinweise)
            hinweise << qtext(h);
        meldung(tmeldungsart::information, hinweise.join(QLatin1Char('\n')), tknoepfe::ok);
    }
}

void TCheck_Oxi::spaltenbreiten_setzen() {
    QHeaderView* elemente = StringGrid1->kopfzeile();
    // The element table's first three columns get 59, 52 and 134 pixels; if it has fewer columns,
    // only those are set.
    const int breiten[] = {59, 52, 134};
    for (int s = 0; s < elemente->count() && s < 3; ++s)
        elemente->resizeSection(s, breiten[s]);
    for (tzeilenansicht* t : {StringGrid2, StringGrid3}) {
        QHeaderView* kopf = t->kopfzeile();
        for (int s = 0; s < kopf->count(); ++s) {
            const QString titel = t->model()->headerData(s, Qt::Horizontal).toString();
            // Columns are chosen by header title: "Produkt" is collapsed to width 0 and fixed so
            // it cannot be dragged open, "Ergebnis" gets 60, "Regelverstoß" 80, and all others the
            // view's standard width.
            const bool produkt = titel == QLatin1String("Produkt");
            kopf->setSectionResizeMode(s, produkt ? QHeaderView::Fixed : QHeaderView::Interactive);
            if (produkt)
                kopf->resizeSection(s, 0);
            else if (titel == QLatin1String("Ergebnis"))
                kopf->resizeSection(s, 60);
            else if (titel == QStringLiteral("Regelverstoß"))
                kopf->resizeSection(s, 80);
            else
                kopf->resizeSection(s, tzeilenansicht::spaltenbreite);
        }
    }
}

// --- Unfolding ---------------------------------------------------------------------------------------

void TCheck_Oxi::Button17Click() {
    // The element table lies inside the compact part, so showing it needs no change of height or
    // position.
    Button17->hide();
    Label1->show();
    StringGrid1->show();
}

void TCheck_Oxi::Button15Click() {
    Button15->hide();
    alle_gezeigt_ = true;
    // With the matching table already open the window takes 738 pixels and moves up 175 in two
    // clamped steps, the matching table on top at 340/360 and all combinations below at 450/470;
    // otherwise 270 pixels are added and the table sits right below the compact part.
    if (passende_gezeigt_) {
        hoehe_setzen(738);
        oben_verschieben(-55);
        oben_verschieben(-120);
        Label4->move(tabelle_links, 340);
        StringGrid3->move(tabelle_links, 360);
        Label19->move(tabelle_links, 450);
        StringGrid2->move(tabelle_links, 470);
    } else {
        hoehe_setzen(height() + 270);
        oben_verschieben(-120);
        Label19->move(tabelle_links, 340);
        StringGrid2->move(tabelle_links, 360);
    }
    anordnen();
    for (QWidget* w : std::initializer_list<QWidget*>{Label19, StringGrid2, Image1, Label5, Image3, Label6,
                                                      Image2, Label7})
        w->show();
}

void TCheck_Oxi::Button16Click() {
    Button16->hide();
    passende_gezeigt_ = true;
    // The extra 110 pixels hold the caption and the 86-pixel table; if all combinations are
    // already open, the height becomes 728 and that table is pushed below the matching one.
    hoehe_setzen(height() + 110);
    oben_verschieben(-55);
    Label4->move(tabelle_links, 340);
    StringGrid3->move(tabelle_links, 360);
    Label4->show();
    StringGrid3->show();
    if (alle_gezeigt_) {
        hoehe_setzen(728);
        oben_verschieben(-120);
        Label19->move(tabelle_links, 450);
        StringGrid2->move(tabelle_links, 470);
    }
    anordnen();
}

// --- Copy -------------------------------------------------------------------------------------------------

void TCheck_Oxi::tabelle_kopieren(toxitabellenmodell* modell) {
    // Only one copy runs at a time; a second request while one is running is ignored.
    if (kopie_) return;
    auto text = std::make_unique<tkopiertext>(modell->inhalt());
    const std::uint64_t zeilen = text->datenzeilen();
    const std::uint64_t groesse = text->geschaetzte_groesse();
    // Megabytes are rounded to the nearest whole one and shown as at least 1: an estimate of
    // 1,600,000 bytes gives (1,600,000 + 500,000) / 1,000,000 = 2.
    const QString mb = tausender(std::max<std::uint64_t>(1, (groesse + 500'000) / 1'000'000));
    const QString anzahl = tausender(zeilen);
    if (groesse > kopie_hoechstens_bytes) {
        fehlermeldung(
            QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: %1 Zeilen (etwa %2 MB). "
                           "Kopiert werden höchstens %3 MB.")
                .arg(anzahl, mb, tausender(kopie_hoechstens_bytes / 1'000'000)));
        return;
    }
    // Past kopie_frage_ab rows the user must confirm; declining drops the prepared text without
    // any copy.
    if (zeilen > kopie_frage_ab &&
        !frage_ja(QStringLiteral("%1 Zeilen (etwa %2 MB) kopieren?").arg(anzahl, mb)))
        return;
    // Reserves the estimate plus one sixteenth: for 1,600,000 bytes that is 1,700,000, so small
    // errors in the estimate need no new allocation.
    text->reservieren(groesse + groesse / 16);
    kopie_ = std::move(text);
    // If the first portion already finishes, the clipboard is set at once and no progress display
    // or timer is used.
    if (kopie_->weiter(erste_kopierportion)) {
        kopie_beenden();
        return;
    }
    fortschritt_ =
        fortschritt_erzeuger_(this, QStringLiteral("Die Tabelle wird in die Zwischenablage kopiert ..."));
    fortschritt_->setzen(kopie_->promille());
    kopiertakt_->start();
}

void TCheck_Oxi::kopie_weiter() {
    if (!kopie_) return;
    // Cancel is checked before any work: a cancelled copy is dropped and the clipboard keeps what
    // it had.
    if (fortschritt_ && fortschritt_->abgebrochen()) {
        kopie_.reset();
        fortschritt_.reset();
        return;
    }
    if (kopie_->weiter(kopierportion)) {
        kopie_beenden();
        return;
    }
    // The progress display may run the event loop; the copy may end meanwhile.
    if (fortschritt_) fortschritt_->setzen(kopie_->promille());
    if (kopie_) kopiertakt_->start();
}

void TCheck_Oxi::kopie_beenden() {
    // The text is read out before kopie_ is released; the clipboard is set last, after the
    // progress display is gone.
    const QString text = QString::fromStdString(kopie_->text());
    kopie_.reset();
    fortschritt_.reset();
    zwischenablage_setzen(text);
}

} // namespace molvena
