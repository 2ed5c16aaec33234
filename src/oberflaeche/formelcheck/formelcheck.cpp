// SPDX-License-Identifier: GPL-3.0-or-later
// The formula check: its controls, showing and placing, and the unfolding of its tables.
#include "oberflaeche/formelcheck/formelcheck.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// One keyword serves both the F1 help set up at the end of aufbauen and the Hilfe button in
// handler_verbinden, so both open the same topic.
const QString stichwort = QStringLiteral("Formelcheck");
// Tooltip shared by the three buttons that unfold a table.
const QString hinweis_anzeigen = QStringLiteral("Tabelle anzeigen");
// Tooltip shared by the two buttons that copy a combination table.
const QString hinweis_kopieren = QStringLiteral("Tabelle in die Zwischenablage kopieren");

// The program's own texts, kept as they are.
const QString alle_anzeigen_text = QStringLiteral("Tabelleanzeigen");
// Tooltip of the whole charge panel, keypad included.
const QString ladung_hinweis = QStringLiteral("Gegen Sie die Gesamtladung für die Formel ein!");
const QString passt_text = QStringLiteral("Kombination entspricht der vorgebenen Gesamtladung");
const QString weicht_ab_text = QStringLiteral("Kombination entspricht nicht der vorgebenen Gesamtladung");

// Text colour of the formula display and of every caption and value in the result panel.
const QColor blau(0, 0, 255);

// Places of the unfolded tables and the legend.
constexpr int tabelle_links = 8;
// The unfolded tables span the client width less an 8 px margin on each side: 1019 - 2 * 8 = 1003
// px.
constexpr int tabelle_breite = tformelcheck_fenster::fensterbreite - 2 * tabelle_links;
// The legend row sits this far above the bottom edge, and anordnen also ends the all-combinations
// table just above it.
constexpr int legende_abstand = 28;
// A table unfolds into the first place below the compact part, its caption above it; all
// combinations move to the second place when the matching table stands in the first.
constexpr int erster_titel_oben = 340;
// The caption stands 20 px above its table (340 to 360); the second place keeps the same 20 px
// gap.
constexpr int erste_tabelle_oben = 360;
// The second caption starts 4 px below the bottom of a matching table standing in the first place.
constexpr int zweiter_titel_oben = erste_tabelle_oben + tformelcheck_fenster::passende_tabellenhoehe + 4;
constexpr int zweite_tabelle_oben = zweiter_titel_oben + 20;
// How far unfolding a table raises the top edge: half of what it adds below.
constexpr int passende_anstieg = tformelcheck_fenster::passende_zuwachs / 2;
// Unfolding all combinations raises the top by 120 px of its 270 px growth (alle_zuwachs).
constexpr int alle_anstieg = 120;

// A bold blue text of the result panel: a caption or a value.
QLabel* ergebnistext(QWidget* eltern, const char* name, const QString& text, QRect ort) {
    // The label is placed at the rectangle's top-left corner first; its size is settled below.
    auto* l = beschriftung_bei(eltern, name, text, ort.topLeft());
    l->setFont(fensterschrift(12, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, blau);
    l->setPalette(pal);
    // A zero width, as the captions pass with {x, y, 0, 0}, sizes the label to its text, so a
    // count can then be placed from the caption's measured right edge.
    if (ort.width() > 0)
        l->setGeometry(ort);
    else
        l->adjustSize();
    return l;
}

// A row view bound to one of the window's models; the models are created in the constructor,
// before aufbauen runs.
tzeilenansicht* tabelle(QWidget* eltern, const char* name, toxitabellenmodell* modell, QRect ort) {
    auto* t = new tzeilenansicht(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setModel(modell);
    t->setGeometry(ort);
    return t;
}

// A push button with a caption and a picture beside it.
QPushButton* knopf_mit_bild(QWidget* eltern, const char* name, const QString& text, const QIcon& bild,
                            QRect ort, const QString& hinweis = {}) {
    // The icon is drawn at a fixed 20 x 20 px, whatever the button's size.
    auto* k = knopf(eltern, name, text, ort, hinweis);
    k->setIcon(bild);
    k->setIconSize(QSize(20, 20));
    return k;
}

} // namespace

// The models and the copy timer have the window as parent, so Qt deletes them with it; they must
// exist before aufbauen, which binds the tables to them.
tformelcheck_fenster::tformelcheck_fenster(tsitzung& sitzung, QWidget* eltern)
    : QDialog(eltern), sitzung_(sitzung), elementmodell_(new toxitabellenmodell(this)),
      kombinationsmodell_(new toxitabellenmodell(this)), passendmodell_(new toxitabellenmodell(this)),
      kopie_takt_(new QTimer(this)) {
    // The widgets must exist before handler_verbinden connects their signals.
    aufbauen();
    handler_verbinden();
    // The anlass and colour arguments are ignored: farben_anwenden reads both colours from the
    // session itself, so every colour change in the settings repaints this window.
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass, const QColor&, const QColor&) { farben_anwenden(); });
    // Creation: top edge at 365, the compact size, nothing of a result shown.
    zuruecksetzen();
}

// The running copy and its progress display go with their unique_ptr members; Qt deletes the child
// widgets.
tformelcheck_fenster::~tformelcheck_fenster() = default;

void tformelcheck_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Check_Oxi"), QStringLiteral("Formelcheck"), 12);
    // Modal, so the main window cannot change while a test or a copy runs.
    setModal(true);
    setAutoFillBackground(true);
    // Width never changes; height changes only through hoehe_setzen, which keeps the fixed size.
    setFixedSize(fensterbreite, kompakthoehe);

    // Found elements, top left.
    elemente_beschriftung_ = beschriftung_bei(this, "Label1", QStringLiteral("gefundene Elemente"), {8, 8});
    // Hidden by zuruecksetzen; elemente_zeigen shows it in place, with no change of height.
    elemente_tabelle_ = tabelle(this, "StringGrid1", elementmodell_, {8, 26, 270, 302});

    // The formula.
    beschriftung_bei(this, "Label3", QStringLiteral("eingegebene Verbindung"), {286, 8});
    // The sunken panel shows the formula as given to formel_setzen.
    formel_anzeige_ = panel(this, "Panel1", {286, 26, 725, 40}, tpanel::trand::vertieft);
    // Plain text, so characters of a formula are never read as rich-text markup.
    formel_anzeige_->setTextFormat(Qt::PlainText);
    formel_anzeige_->setFont(fensterschrift(18, true));
    formel_anzeige_->setAutoFillBackground(true);
    {
        QPalette pal = formel_anzeige_->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, blau);
        formel_anzeige_->setPalette(pal);
    }

    // Total charge with its keypad.
    tpanel* ladung_bereich = panel(this, "Panel2", {286, 76, 170, 252}, tpanel::trand::erhaben);
    ladung_bereich->setToolTip(ladung_hinweis);
    beschriftung_bei(ladung_bereich, "Label8", QStringLiteral("Gesamtladung"), {8, 5});
    // The field starts at "0", the value taste_gedrueckt and ladung_von_formel treat as the
    // default.
    ladung_feld_ = new QLineEdit(QStringLiteral("0"), ladung_bereich);
    ladung_feld_->setObjectName(QStringLiteral("Edit1"));
    ladung_feld_->setGeometry(8, 24, 154, 32);
    ladung_feld_->setAlignment(Qt::AlignCenter);
    ladung_feld_->setFont(fensterschrift(18, true));
    // Pastes the first line of the clipboard as the charge (ladung_einfuegen).
    einfuegen_knopf_ = bildknopf(ladung_bereich, "BitBtn3", symbol_einfuegen(),
                                 QStringLiteral("Zahl einfügen"), {8, 64, 32, 28});
    {
        // 7 8 9 / 4 5 6 / 1 2 3 / - 0 C; a key types its caption.
        const struct {
            // Object name, key caption, and grid cell (row 0 at the top, column 0 at the left).
            const char* name;
            const char* text;
            int zeile, spalte;
        } tasten[] = {
            {"Button2", "1", 2, 0},  {"Button3", "2", 2, 1},  {"Button4", "3", 2, 2},
            {"Button5", "4", 1, 0},  {"Button6", "5", 1, 1},  {"Button7", "6", 1, 2},
            {"Button8", "7", 0, 0},  {"Button9", "8", 0, 1},  {"Button10", "9", 0, 2},
            {"Button11", "0", 3, 1}, {"Button12", "-", 3, 0}, {"Button13", "C", 3, 2},
        };
        // Each key sits at x = 46 + 40 * column, y = 64 + 32 * row: "7" at (46, 64), "C" at (126,
        // 160), so the bottom row ends at 188, above the labels at 200.
        for (const auto& t : tasten) {
            QPushButton* taste = knopf(ladung_bereich, t.name, QString::fromLatin1(t.text),
                                       {46 + 40 * t.spalte, 64 + 32 * t.zeile, 36, 28});
            taste->setFont(fensterschrift(13, true));
            // The key's own caption is passed on; taste_gedrueckt treats "C", "-" and "0"
            // specially and appends any other digit.
            bei_klick(taste, [this, taste] { taste_gedrueckt(taste->text()); });
        }
    }
    beschriftung_bei(ladung_bereich, "Label10", QStringLiteral("0 für Moleküle"), {8, 200});
    beschriftung_bei(ladung_bereich, "Label11", QStringLiteral("<>0 für Ionen"), {8, 220});

    // Rules, the test and the window's buttons.
    tpanel* regeln_bereich = panel(this, "Panel3", {464, 76, 190, 122}, tpanel::trand::erhaben);
    regeln_bereich->setToolTip(QStringLiteral("Wählen Sie eine der Regeln aus!"));
    beschriftung_bei(regeln_bereich, "Label9", QStringLiteral("Regeln"), {8, 5});
    {
        // Each entry holds the address of the member that receives its check box, so one loop
        // fills all three rule members.
        const struct {
            const char* nummer_name;
            const char* nummer;
            QCheckBox** ziel;
            const char* name;
            const char* text;
        } regeln[] = {
            {"Label22", "R1", &wasserstoff_haken_, "CheckBox1", "H: nur +1"},
            {"Label23", "R2", &sauerstoff_haken_, "CheckBox2", "O: nur -2,-1"},
            {"Label24", "R3", &alkalimetall_haken_, "CheckBox3", "Alkalimetalle: nur +1"},
        };
        // Rows are 29 px apart (30, 59, 88); the rule number is placed 3 px lower to line up with
        // the check box text, and the last box ends at 110 inside the 122 px panel.
        int y = 30;
        for (const auto& r : regeln) {
            beschriftung_bei(regeln_bereich, r.nummer_name, QString::fromLatin1(r.nummer), {8, y + 3});
            *r.ziel = haken(regeln_bereich, r.name, QString::fromUtf8(r.text), {36, y, 148, 22});
            (*r.ziel)->setChecked(true);
            y += 29;
        }
    }
    // Enter in the charge field starts the same test (handler_verbinden).
    test_knopf_ = knopf(this, "Button1", QStringLiteral("Test starten"), {464, 206, 190, 40},
                        QStringLiteral("Test durch Einsetzen der Oxidationszahlen wird gestartet."));
    test_knopf_->setFont(fensterschrift(13, true));
    // Closing hides the window; hideEvent then ends any copy still running.
    zurueck_knopf_ = knopf_mit_bild(this, "BitBtn1", QStringLiteral("zurück"), symbol_ende(),
                                    {464, 288, 92, 40}, QStringLiteral("zurück zum Hauptfenster"));
    hilfe_knopf_ =
        knopf_mit_bild(this, "BitBtn2", QStringLiteral("Hilfe"), symbol_hilfe(), {562, 288, 92, 40});

    // The result panel.
    beschriftung_bei(this, "Label12", QStringLiteral("Ergebnis"), {662, 76});
    // Only the counters and the verdict are visible after a reset; zuruecksetzen hides the images
    // and buttons of this panel.
    tpanel* ergebnis_bereich = panel(this, "Panel4", {662, 94, 349, 234}, tpanel::trand::vertieft);
    ergebnis_bereich->setAutoFillBackground(true);
    {
        QPalette pal = ergebnis_bereich->palette();
        pal.setColor(QPalette::Window, Qt::white);
        ergebnis_bereich->setPalette(pal);
    }
    // Short name for the result panel as parent, used by the lambda below.
    QWidget* e = ergebnis_bereich;
    // Each count beside its caption, up to the panel's right edge (a count has up to 20 digits);
    // the buttons of the combination tables side by side on the line below.
    const int rechts = ergebnis_bereich->width() - 8;
    // A count starts 8 px right of its caption and ends at `bis`, with its caption's height line.
    // Example: the combination counts end at rechts = 349 - 8 = 341.
    const auto zahl_neben = [e, rechts](const char* name, const QLabel* beschriftung, int bis) {
        const int links = beschriftung->geometry().right() + 8;
        return ergebnistext(e, name, QStringLiteral("0"), {links, beschriftung->y(), bis - links, 18});
    };
    // The element count stops 4 px before this button (bis = 228 - 4 = 224), since both share the
    // first line.
    elemente_zeigen_knopf_ =
        knopf(e, "Button17", QStringLiteral("Tabelle anzeigen"), {228, 8, 113, 26}, hinweis_anzeigen);
    // The caption is created first with zero width, so its adjusted size fixes where the count
    // begins.
    elementzahl_anzeige_ = zahl_neben(
        "Label21", ergebnistext(e, "Label20", QStringLiteral("gefundene Elemente:"), {8, 12, 0, 0}),
        elemente_zeigen_knopf_->x() - 4);
    kombinationszahl_anzeige_ = zahl_neben(
        "Label17", ergebnistext(e, "Label13", QStringLiteral("Durchsuchte Kombinationen:"), {8, 52, 0, 0}),
        rechts);
    // Shown with its caption text kept as defined above; alle_zeigen hides it once pressed.
    alle_zeigen_knopf_ = knopf(e, "Button15", alle_anzeigen_text, {110, 74, 113, 26}, hinweis_anzeigen);
    alle_kopieren_knopf_ =
        knopf(e, "Button14", QStringLiteral("Tabelle kopieren"), {228, 74, 113, 26}, hinweis_kopieren);
    passendzahl_anzeige_ = zahl_neben(
        "Label18", ergebnistext(e, "Label14", QStringLiteral("Passende Kombinationen:"), {8, 118, 0, 0}),
        rechts);
    passende_zeigen_knopf_ =
        knopf(e, "Button16", QStringLiteral("Tabelle anzeigen"), {110, 140, 113, 26}, hinweis_anzeigen);
    passende_kopieren_knopf_ =
        knopf(e, "Button18", QStringLiteral("Tabelle kopieren"), {228, 140, 113, 26}, hinweis_kopieren);
    // The verdict line: caption, the verdict text (at most 40 px) and one of two images after it.
    QLabel* urteil_beschriftung =
        ergebnistext(e, "Label15", QStringLiteral("passende Oxidationszahlen gefunden:"), {8, 192, 0, 0});
    urteil_anzeige_ = ergebnistext(e, "Label16", QStringLiteral("?"),
                                   {urteil_beschriftung->geometry().right() + 8, 192, 40, 18});
    // Both images share one place; test_starten shows at most one, by whether a match was found.
    nein_bild_ = bildfeld(e, "Image4", urteilsbild(false), {urteil_anzeige_->geometry().right() + 4, 189});
    ja_bild_ = bildfeld(e, "Image5", urteilsbild(true), nein_bild_->pos());

    // The unfolded tables and the legend below the compact part.
    passende_beschriftung_ = beschriftung_bei(this, "Label4", QStringLiteral("passende Kombinationen"),
                                              {tabelle_links, erster_titel_oben});
    // Created in the first place below the compact part; alle_zeigen and passende_zeigen move it
    // as the order of unfolding requires.
    passende_tabelle_ = tabelle(this, "StringGrid3", passendmodell_,
                                {tabelle_links, erste_tabelle_oben, tabelle_breite, passende_tabellenhoehe});
    // Its horizontal scroll bar always has its room, so that its last row is whole.
    passende_tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Starts in the first place too; it moves to the second only when the matching table stands in
    // the first.
    alle_beschriftung_ = beschriftung_bei(this, "Label19", QStringLiteral("alle Kombinationen"),
                                          {tabelle_links, erster_titel_oben});
    // The height 226 is only a start: anordnen stretches the table down to the legend after every
    // change of height.
    alle_tabelle_ = tabelle(this, "StringGrid2", kombinationsmodell_,
                            {tabelle_links, erste_tabelle_oben, tabelle_breite, 226});
    // Column 0 of all combinations is drawn by the status delegate, which shows the pictures
    // explained by the legend below.
    alle_tabelle_->setItemDelegateForColumn(0, new tstatusdelegat(alle_tabelle_));

    // The legend items get no place here; anordnen lines them up along the bottom edge.
    passt_bild_ = bildfeld(this, "Image1", statusbild(tstatus::passt), {});
    passt_beschriftung_ = beschriftung_bei(this, "Label5", passt_text, {});
    regelverstoss_bild_ = bildfeld(this, "Image3", statusbild(tstatus::regelverstoss), {});
    regelverstoss_beschriftung_ = beschriftung_bei(this, "Label6", QStringLiteral("Regelverstoß"), {});
    abweichung_bild_ = bildfeld(this, "Image2", statusbild(tstatus::summe_weicht_ab), {});
    abweichung_beschriftung_ = beschriftung_bei(this, "Label7", weicht_ab_text, {});

    // Gives the window its help keyword and makes F1 open that topic.
    hilfestichwort_setzen(this, stichwort);
    f1_hilfe_einrichten(this);
}

void tformelcheck_fenster::handler_verbinden() {
    // Every edit of the charge field is checked at once; ladung_geaendert resets refused input to
    // "0".
    bei_aenderung(ladung_feld_, [this] { ladung_geaendert(); });
    // Enter in the charge field runs the test; the window has no default button, so Enter on a
    // key of the pad or a table button does not.
    verbinden(ladung_feld_, &QLineEdit::returnPressed, this, [this] { test_starten(); });
    // Nothing happens when the clipboard holds no text.
    bei_klick(einfuegen_knopf_, [this] { ladung_einfuegen(); });
    bei_klick(test_knopf_, [this] { test_starten(); });
    bei_klick(zurueck_knopf_, [this] { close(); });
    bei_klick(hilfe_knopf_, [] { hilfe_zeigen(stichwort); });
    bei_klick(elemente_zeigen_knopf_, [this] { elemente_zeigen(); });
    bei_klick(alle_zeigen_knopf_, [this] { alle_zeigen(); });
    bei_klick(passende_zeigen_knopf_, [this] { passende_zeigen(); });
    // Both copy buttons share one copy routine; while a copy runs, further presses are ignored.
    bei_klick(alle_kopieren_knopf_, [this] { tabelle_kopieren(*kombinationsmodell_); });
    bei_klick(passende_kopieren_knopf_, [this] { tabelle_kopieren(*passendmodell_); });
    // A zero-interval single shot runs the next copy portion only after the event loop has handled
    // pending events, so the window and the progress display stay responsive; kopie_weiter
    // restarts it after each portion.
    kopie_takt_->setSingleShot(true);
    kopie_takt_->setInterval(0);
    verbinden(kopie_takt_, &QTimer::timeout, this, [this] { kopie_weiter(); });
}

// The search reads the UTF-8 copy in formel_; the panel shows the text as given.
void tformelcheck_fenster::formel_setzen(const QString& formel) {
    formel_ = utf8(formel);
    formel_anzeige_->setText(formel);
}

// --- Showing, colours, geometry ---------------------------------------------------------------

void tformelcheck_fenster::showEvent(QShowEvent* ereignis) {
    // Only shows started by the program reset the window; shows from the window system (such as a
    // restore) keep the unfolded state.
    if (!ereignis->spontaneous()) {
        zuruecksetzen();
        // Falls back to the primary screen when the window has none yet.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            // The frame width is used, so the whole outer window is centred horizontally; the top
            // edge set by zuruecksetzen stays.
            const int breite = frameGeometry().width();
            move(s->availableGeometry().center().x() - breite / 2, pos().y());
        }
    }
    QDialog::showEvent(ereignis);
}

void tformelcheck_fenster::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    // A copy in progress ends with the window. Its progress display may be the one whose event
    // loop hid the window, so it goes only once control is back in the main loop.
    if (kopie_ && !ereignis->spontaneous()) {
        // No further portion is scheduled; kopie_weiter also returns at once without a copy.
        kopie_takt_->stop();
        kopie_.reset();
        // The check skips the reset when a new copy has begun before this deferred call runs, so
        // that copy keeps its display.
        QTimer::singleShot(0, this, [this] {
            if (!kopie_) fortschritt_.reset();
        });
    }
}

// Every height change by hoehe_setzen arrives here, so the table and legend follow the new bottom
// edge.
void tformelcheck_fenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    anordnen();
}

void tformelcheck_fenster::farben_anwenden() {
    QColor hintergrund = sitzung_.hintergrundfarbe();
    QColor text = sitzung_.textfarbe();
    // Text in the colour of its background could not be read (all-zero settings give black on
    // black): the application's colours stand in, as for "Keine" and "Standard" in every window.
    if (hintergrund == text) hintergrund = text = QColor();
    // The application palette supplies any colour the settings leave invalid.
    const QPalette standard = QApplication::palette();
    QPalette pal = palette();
    // An invalid colour, from the settings or from the equal-colour case above, falls back to the
    // application's colour.
    pal.setColor(QPalette::Window, hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window));
    pal.setColor(QPalette::WindowText, text.isValid() ? text : standard.color(QPalette::WindowText));
    setPalette(pal);
}

// setFixedSize keeps the user from resizing; resizeEvent then arranges the bottom part.
void tformelcheck_fenster::hoehe_setzen(int hoehe) {
    setFixedSize(fensterbreite, hoehe);
}

void tformelcheck_fenster::oben_verschieben(int um) {
    // Example: moving up 120 from a top edge of 365 gives 245; from 30 on a work area starting at
    // 0, the clamp below gives 0.
    int oben = pos().y() + um;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        oben = std::max(oben, s->availableGeometry().top());
    move(pos().x(), oben);
}

void tformelcheck_fenster::anordnen() {
    // The table keeps its current top (first or second place) and gets only a new height.
    const int y = alle_tabelle_->y();
    // Height reaches down to 6 px above the legend row, but never below two rows: in the compact
    // 350 px window with a table at 360 the difference is negative, and the minimum applies.
    alle_tabelle_->setGeometry(tabelle_links, y, tabelle_breite,
                               std::max(2 * tzeilenansicht::zeilenhoehe, height() - legende_abstand - 6 - y));
    // Legend items run left to right from the table margin, each 28 px after the previous text.
    int x = tabelle_links;
    // All three items share the legend row, 28 px above the bottom edge.
    const int unten = height() - legende_abstand;
    const std::pair<QLabel*, QLabel*> legende[] = {{passt_bild_, passt_beschriftung_},
                                                   {regelverstoss_bild_, regelverstoss_beschriftung_},
                                                   {abweichung_bild_, abweichung_beschriftung_}};
    for (auto [bild, text] : legende) {
        bild->move(x, unten);
        // The text stands 6 px right of its picture and is centred vertically against it.
        text->move(x + bild->width() + 6, unten + (bild->height() - text->height()) / 2);
        x = text->geometry().right() + 28;
    }
}

void tformelcheck_fenster::zuruecksetzen() {
    // Both flags back to folded, so alle_zeigen and passende_zeigen plan their heights afresh.
    alle_gezeigt_ = passende_gezeigt_ = false;
    hoehe_setzen(kompakthoehe);
    int oben = startoben;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        oben = std::max(s->geometry().top() + startoben, s->availableGeometry().top());
    move(pos().x(), oben);
    // The combination tables are emptied; the element model keeps its rows but its table is hidden
    // below.
    kombinationsmodell_->leeren();
    passendmodell_->leeren();
    // Colours are reapplied on every reset, so any change in the settings shows by the next
    // showing or test.
    farben_anwenden();
    for (QWidget* w : std::initializer_list<QWidget*>{
             elemente_beschriftung_, elemente_tabelle_, passende_beschriftung_, passende_tabelle_,
             alle_beschriftung_, alle_tabelle_, passt_bild_, passt_beschriftung_, regelverstoss_bild_,
             regelverstoss_beschriftung_, abweichung_bild_, abweichung_beschriftung_, nein_bild_, ja_bild_,
             elemente_zeigen_knopf_, alle_zeigen_knopf_, passende_zeigen_knopf_, alle_kopieren_knopf_,
             passende_kopieren_knopf_})
        w->hide();
    // Counts back to "0" and the verdict to "?", as the compact window shows before any test.
    elementzahl_anzeige_->setText(QStringLiteral("0"));
    kombinationszahl_anzeige_->setText(QStringLiteral("0"));
    passendzahl_anzeige_->setText(QStringLiteral("0"));
    urteil_anzeige_->setText(QStringLiteral("?"));
    // Captions back to their plain text and sized to it, since test_starten may have added the
    // shown share of rows.
    passende_beschriftung_->setText(QStringLiteral("passende Kombinationen"));
    alle_beschriftung_->setText(QStringLiteral("alle Kombinationen"));
    passende_beschriftung_->adjustSize();
    alle_beschriftung_->adjustSize();
    // All combinations back to the first place; a previous unfolding may have left the table in
    // the second.
    alle_tabelle_->move(tabelle_links, erste_tabelle_oben);
    anordnen();
    // A hidden control keeps the focus of a hidden window and would take the keys when it shows
    // again (a blank on a hidden "Tabelleanzeigen" unfolded the table): the charge field takes it.
    if (const QWidget* fokus = focusWidget(); !fokus || !fokus->isVisibleTo(this)) ladung_feld_->setFocus();
}

// --- Unfolding ---------------------------------------------------------------------------------------

void tformelcheck_fenster::elemente_zeigen() {
    // The element table lies inside the compact part, so showing it needs no change of height or
    // position.
    elemente_zeigen_knopf_->hide();
    elemente_beschriftung_->show();
    elemente_tabelle_->show();
}

void tformelcheck_fenster::alle_zeigen() {
    // A second press changes nothing; the flag also tells passende_zeigen where this table stands.
    if (alle_gezeigt_) return;
    alle_zeigen_knopf_->hide();
    alle_gezeigt_ = true;
    // With the matching table in the first place, all combinations go to the second, below it.
    if (passende_gezeigt_) {
        // The top edge rises by the matching table's share once more.
        hoehe_setzen(beide_hoehe_passende_zuerst);
        oben_verschieben(-passende_anstieg);
        oben_verschieben(-alle_anstieg);
        // The matching table is set again to the first place, where passende_zeigen put it.
        passende_beschriftung_->move(tabelle_links, erster_titel_oben);
        passende_tabelle_->move(tabelle_links, erste_tabelle_oben);
        alle_beschriftung_->move(tabelle_links, zweiter_titel_oben);
        alle_tabelle_->move(tabelle_links, zweite_tabelle_oben);
    } else {
        // Example: from the compact 350 px the window grows by 270 px to 620 px.
        hoehe_setzen(height() + alle_zuwachs);
        oben_verschieben(-alle_anstieg);
        alle_beschriftung_->move(tabelle_links, erster_titel_oben);
        alle_tabelle_->move(tabelle_links, erste_tabelle_oben);
    }
    // Stretches the all-combinations table to the new bottom edge and lines up the legend.
    anordnen();
    // The legend shows only with all combinations, whose first column uses its pictures.
    for (QWidget* w : std::initializer_list<QWidget*>{
             alle_beschriftung_, alle_tabelle_, passt_bild_, passt_beschriftung_, regelverstoss_bild_,
             regelverstoss_beschriftung_, abweichung_bild_, abweichung_beschriftung_})
        w->show();
}

void tformelcheck_fenster::passende_zeigen() {
    if (passende_gezeigt_) return;
    passende_zeigen_knopf_->hide();
    passende_gezeigt_ = true;
    // The matching table always takes the first place, growing the window by its height and
    // caption.
    hoehe_setzen(height() + passende_zuwachs);
    oben_verschieben(-passende_anstieg);
    passende_beschriftung_->move(tabelle_links, erster_titel_oben);
    passende_tabelle_->move(tabelle_links, erste_tabelle_oben);
    passende_beschriftung_->show();
    passende_tabelle_->show();
    // All combinations were in the first place: they move below the matching table, and the fixed
    // total height replaces the growth just set.
    if (alle_gezeigt_) {
        hoehe_setzen(beide_hoehe_alle_zuerst);
        oben_verschieben(-alle_anstieg);
        alle_beschriftung_->move(tabelle_links, zweiter_titel_oben);
        alle_tabelle_->move(tabelle_links, zweite_tabelle_oben);
    }
    // Fits the all-combinations table, in whichever place it now stands, to the bottom edge.
    anordnen();
}

} // namespace molvena
