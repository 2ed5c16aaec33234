/*
 * Runs the main window, which switches between three modes (molar mass, the factor between two
 * compounds, an equation) and grows, shrinks and moves itself as the factor and conversion panels
 * appear or vanish. The constructor builds the controls, connects every handler, loads the element
 * table and sets up the molar-mass mode. Settings are read only on the first show. The calculate
 * buttons feed the compound and molar-mass lists that faktor_berechnen and mengen_umrechnen read.
 * Four line edits share an undo history kept by verlauf_merken and verlauf_zurueck. The number
 * fields and clipboard routines convert between the display and copy decimal separators.
 */
#include "oberflaeche/hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <utility>

#include "kern/eingabe.h"
#include "kern/fehler.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/check_oxi.h"
#include "oberflaeche/detailfenster.h"
#include "oberflaeche/faktorenuebersicht.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/mengenberechnung.h"
#include "oberflaeche/optionen.h"
#include "oberflaeche/tastatur.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Help keywords: the first for mode 0 and at construction, the second for mode 1, the third for
// mode 2.
const QString stichwort_molmasse = QStringLiteral("Molmasse");
const QString stichwort_faktor = QStringLiteral("Stöchiometrischer Faktor");
const QString stichwort_gleichung = QStringLiteral("chemische Gleichung");

} // namespace

THauptfenster::THauptfenster(const tdatenorte& orte, QWidget* eltern)
    : QWidget(eltern), datenordner_(orte.arbeitsordner), vorgabeordner_(orte.vorgabeordner) {
    aufbauen();
    handler_verbinden();
    farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
        farben_anwenden(anlass, hintergrund, text);
    });

    // 1. Help of the window.
    hilfestichwort_setzen(this, stichwort_molmasse);
    f1_hilfe_einrichten(this);
    // 2. Remembered units.
    d_alt = 0;
    t_alt = 0;
    // 3. The amounts of the ratio: 1 to 100, right-aligned in 3 characters.
    for (auto* c : {ComboBox1, ComboBox2}) {
        // handler_verbinden has already connected ComboBox1Change and ComboBox2Change, so without
        // the blocker every addItem would start a factor calculation.
        const QSignalBlocker sperre(c);
        for (int i = 1; i <= 100; ++i)
            c->addItem(QStringLiteral("%1").arg(i, 3));
        listentext_setzen(c, QStringLiteral("1"));
    }
    // 4. Histories and the input line.
    edit1_zaehler = edit3_zaehler = edit4_zaehler = edit5_zaehler = 0;
    text_setzen(Edit1, QString());
    undo = false;
    // 5. The element table; a failed load is shown and skips the mode set-up.
    try {
        daten_laden();
        daten_geladen = true;
    } catch (const dateifehler& f) {
        fehlermeldung(QString::fromUtf8(f.what()));
    }
    // 6. The molar-mass mode.
    if (daten_geladen) molmassenmodus_einrichten();

    // The designed active control; the first show moves the focus on once the settings are read.
    RadioGroup1->knopf(0)->setFocus();
    // primaryScreen() can be null, for example without a screen; the window is then left where it
    // is. Otherwise it is centred on the screen's available area.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = schirm->availableGeometry();
        move(flaeche.center() - QPoint(width() / 2, height() / 2));
    }
}

void THauptfenster::handler_verbinden() {
    // Tool bar.
    verbinden(ToolButton1, &QToolButton::clicked, this, [this] { close(); });
    verbinden(ToolButton2, &QToolButton::clicked, this, [this] { zeige_modal(elementliste_); });
    verbinden(ToolButton3, &QToolButton::clicked, this, [this] { zeige_modal(optionen_); });
    verbinden(ToolButton4, &QToolButton::clicked, this, [this] { zeige_modal(infofenster_); });
    verbinden(ToolButton6, &QToolButton::clicked, this, [this] { ergebnisausgabe(); });
    verbinden(ToolButton7, &QToolButton::clicked, this, [] { druckereinstellung(); });
    bei_klick(Button141, [this] { zeige_modal(uebersicht_); });
    // The result windows are set by ergebnisfenster_setzen and may still be null, so each handler
    // checks them.
    bei_klick(Button140, [this] {
        if (detailfenster_) detailfenster_->zeigen();
    });
    bei_klick(Button142, [this] { zeige_modal(faktorenfenster_); });
    bei_klick(Button143, [this] {
        if (mengenfenster_) mengenfenster_->oeffnen();
    });
    bei_klick(Button145, [this] {
        // The formula check receives the current input line before it is shown.
        if (!formelcheck_) return;
        formelcheck_->formel_setzen(Edit1->text());
        zeige_modal(formelcheck_);
    });
    verbinden(ToolButton5, &QToolButton::clicked, this, [] { hilfe_zeigen(QStringLiteral("Übersicht")); });

    // Input line, keypad and element buttons.
    Edit1->filter_setzen([](QChar z) -> std::optional<QChar> { return z == u'=' ? QChar(0x2192) : z; },
                         false);
    // Pasted into the line: the first line with its arrow normalised, then as typed, at the cursor.
    Edit1->einfuegen_setzen([this](const QString& text) {
        // The text is reduced to its first line and its arrow normalised, then passed through the
        // same character filter as typing before it is inserted at the cursor.
        Edit1->insert(Edit1->gefiltert(qtext(pfeil_normalisieren(utf8(erste_zeile(text))))));
    });
    bei_aenderung(Edit1, [this] { Edit1Change(); });
    // Return calculates only when the calculate button is visible and enabled, the same condition
    // a click would need.
    verbinden(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (BitBtn1->isVisible() && BitBtn1->isEnabled()) BitBtn1Click();
    });
    // element_knoepfe is indexed by n from 1 to 118, matching the element table entries that
    // daten_laden writes into the button texts.
    for (int n = 1; n <= 118; ++n) {
        auto* k = element_knoepfe[static_cast<std::size_t>(n)];
        bei_klick(k, [this, k] { anhaengen(k); });
    }
    // These buttons append their own text; anhaengen replaces the text of Button138 and Button139
    // with " + " and the arrow.
    for (auto* k : {Button119, Button120, Button121, Button122, Button123, Button124, Button125, Button126,
                    Button127, Button128, Button129, Button130, Button131, Button132, Button134, Button136,
                    Button137, Button138, Button139})
        bei_klick(k, [this, k] { anhaengen(k); });
    bei_klick(Button133, [this] { Button133Click(); });
    bei_klick(Button135, [this] { Button135Click(); });

    // Modes and calculate buttons.
    RadioGroup1->bei_klick([this] { RadioGroup1Click(); });
    bei_klick(CheckBox1, [this] { CheckBox1Click(); });
    bei_klick(BitBtn1, [this] { BitBtn1Click(); });
    bei_klick(BitBtn4, [this] { BitBtn4Click(); });

    // Clipboard.
    bei_klick(BitBtn7, [this] { BitBtn7Click(); });
    bei_klick(BitBtn8, [this] { BitBtn8Click(); });
    bei_klick(BitBtn9, [this] { daten_kopieren(Panel2->text()); });
    bei_klick(BitBtn6, [this] { daten_kopieren(Panel7->text()); });
    bei_klick(BitBtn15, [this] { daten_kopieren(Panel9->text()); });
    bei_klick(BitBtn5, [this] { einfuegen_in(Edit3, zwischenablage_text()); });
    bei_klick(BitBtn13, [this] { einfuegen_in(Edit4, zwischenablage_text()); });
    bei_klick(BitBtn14, [this] { einfuegen_in(Edit5, zwischenablage_text()); });

    // Number pad.
    bei_klick(BitBtn16, [this] { tastatur_oeffnen(0, 149); });
    bei_klick(BitBtn17, [this] { tastatur_oeffnen(1, 460); });
    bei_klick(BitBtn18, [this] { tastatur_oeffnen(2, 720); });

    // Number fields.
    // Every text pasted or dropped into a number field passes the paste buttons' rules.
    for (auto* e : {Edit2, Edit3, Edit4, Edit5}) {
        // Typed characters pass zahlentaste_pruefen; pasted or dropped text goes through
        // einfuegen_in, which keeps only a valid number.
        e->filter_setzen([this, e](QChar z) { return zahlentaste_pruefen(z, e); }, true);
        e->einfuegen_setzen([this, e](const QString& text) { einfuegen_in(e, text); });
    }
    bei_aenderung(Edit2, [this] { Edit2Change(); });
    bei_aenderung(Edit3, [this] { Edit3Change(); });
    bei_aenderung(Edit4, [this] { Edit4Change(); });
    bei_aenderung(Edit5, [this] { Edit5Change(); });
    RadioGroup2->bei_klick([this] { RadioGroup2Click(); });

    // Factor panel and conversion panel.
    bei_aenderung(ComboBox1, [this] { ComboBox1Change(); });
    bei_aenderung(ComboBox2, [this] { ComboBox2Change(); });
    bei_aenderung(ComboBox3, [this] { ComboBox3Change(); });
    bei_aenderung(ComboBox4, [this] { ComboBox4Change(); });
    bei_aenderung(ComboBox5, [this] { ComboBox5Change(); });
    bei_aenderung(ComboBox6, [this] { ComboBox6Change(); });
    bei_aenderung(ComboBox7, [this] { ComboBox7Change(); });
    bei_aenderung(ComboBox8, [this] { ComboBox8Change(); });
    // ComboBox6's events pass through this window's eventFilter.
    ComboBox6->installEventFilter(this);
}

// --- Element table -------------------------------------------------------------------------

void THauptfenster::daten_laden() {
    // Loads elemente.dat from the working folder. A failed oxidation-number list only shows a
    // message, while a load failure throws to the constructor.
    elementtabelle_laden(datenordner_ / "elemente.dat", elementtabelle());
    if (!oxiliste_fuellen(elementtabelle()))
        fehlermeldung(QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!"));
    for (int n = 1; n <= 118; ++n) {
        const telement& e = std::as_const(elementtabelle()).eintrag(n); // reading keeps the symbol index
        auto* k = element_knoepfe[static_cast<std::size_t>(n)];
        k->setText(qtext(e.symbol));
        k->setToolTip(qtext(e.elementname));
    }
}

// Any error text from the calculation is shown, and the molar mass in the result is returned
// either way.
double THauptfenster::molmasse_berechnen(const QString& formel) {
    const tmolmasse ergebnis = molvena::molmasse_berechnen(elementtabelle(), utf8(formel), elementauswahl());
    if (!ergebnis.fehler.empty()) fehlermeldung(qtext(ergebnis.fehler));
    return ergebnis.molmasse;
}

// --- Modes and window size -----------------------------------------------------------------

void THauptfenster::groesse_aendern(int um) {
    // The width is kept and the height changes by `um`, which may be negative; the size stays
    // fixed, so the user cannot resize the window.
    setFixedSize(width(), height() + um);
}

void THauptfenster::verschieben(int um) {
    move(pos().x(), pos().y() + um);
}

// The factor panel's height is subtracted whatever its visibility, and the conversion panel's
// height only if that panel was shown.
void THauptfenster::molmassenmodus_einrichten() {
    CheckBox1->setChecked(false);
    CheckBox1->hide();
    BitBtn1->setText(QStringLiteral("Berechnen"));
    BitBtn4->hide();
    Button138->hide();
    Button139->hide();
    faktor_panel->hide();
    if (!umrechnungspanel->isHidden()) {
        umrechnungspanel->hide();
        groesse_aendern(-umrechnungspanelhoehe);
    }
    groesse_aendern(-faktorpanelhoehe);
}

// Each panel that appears or disappears changes the height by its own amount and moves the window
// by half the conversion panel's height, so the window stays roughly in place.
void THauptfenster::RadioGroup1Click() {
    Button142->hide();
    Button143->hide();
    const int m = modus();
    if (m == 0) {
        hilfestichwort_setzen(this, stichwort_molmasse);
        // Unchecking runs the conversion switch, which hides the conversion panel.
        haken_setzen(CheckBox1, false);
        CheckBox1->hide();
        if (!faktor_panel->isHidden()) {
            verschieben(umrechnungspanelhoehe / 2);
            faktor_panel->hide();
            groesse_aendern(-faktorpanelhoehe);
        }
        if (!umrechnungspanel->isHidden()) {
            umrechnungspanel->hide();
            groesse_aendern(-umrechnungspanelhoehe);
            verschieben(umrechnungspanelhoehe / 2);
        }
        BitBtn1->setText(QStringLiteral("Berechnen"));
        BitBtn4->hide();
        Button138->hide();
        Button139->hide();
        Panel2->show();
        Label10->show();
        Label9->setText(QStringLiteral("Summenformel:"));
        BitBtn9->show();
        Button141->hide();
        Button145->show();
        return;
    }

    // Modes 1 and 2 share the factor panel; the window grows only when the panel was hidden, so
    // switching between modes 1 and 2 does not grow it twice.
    if (faktor_panel->isHidden()) {
        verschieben(-(umrechnungspanelhoehe / 2));
        groesse_aendern(faktorpanelhoehe);
    }
    faktor_panel->show();
    CheckBox1->show();
    // Mode 1 calculates each compound with its own button (BitBtn1 and BitBtn4); mode 2 takes a
    // whole equation with one button.
    BitBtn1->setText(m == 1 ? QStringLiteral("Berechnen (Verbindung 1)") : QStringLiteral("Übernehmen"));
    if (m == 1) {
        hilfestichwort_setzen(this, stichwort_faktor);
        BitBtn4->setText(QStringLiteral("Berechnen (Verbindung 2)"));
        BitBtn4->show();
        Button138->hide();
        Button139->hide();
        Label9->setText(QStringLiteral("Summenformel:"));
        Button145->show();
    } else {
        hilfestichwort_setzen(this, stichwort_gleichung);
        BitBtn4->setText(QStringLiteral("Berechnen"));
        BitBtn4->hide();
        Button138->show();
        Button139->show();
        Label9->setText(QStringLiteral("Gleichung:"));
        Button145->hide();
    }
    Panel2->hide();
    Label10->hide();
    BitBtn9->hide();
    Button140->hide();
    Button141->hide();
    for (auto* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Edit2, Label5, Label6, Label7})
        w->show();
    // Switching modes resets the ratio to 1 to 1 and the ratio field to 1.
    auswahl_setzen(ComboBox1, 0);
    auswahl_setzen(ComboBox2, 0);
    text_setzen(Edit2, QStringLiteral("1"));
}

// Unchecked: the window shrinks by the conversion panel's height. Checked: it grows and moves up
// by that height, but only if the top stays at or below y 0. For example, at y 300 with a panel
// height of 200 it moves to 100; at y 150 it stays.
void THauptfenster::CheckBox1Click() {
    if (!CheckBox1->isChecked()) {
        groesse_aendern(-umrechnungspanelhoehe);
        umrechnungspanel->hide();
        return;
    }
    faktor_panel->hide();
    groesse_aendern(umrechnungspanelhoehe);
    if (pos().y() - umrechnungspanelhoehe >= 0) verschieben(-umrechnungspanelhoehe);
    umrechnungspanel->show();
    faktor_panel->show();

    // Grams first, so that the reset of the conditions recalculates with the new units; then
    // normal conditions. The group and the condition fields are hidden before that reset, whose
    // recalculation may fail and end this handler.
    gfaktor1 = 1.0;
    gfaktor2 = 1.0;
    auswahl_setzen(ComboBox5, 0);
    auswahl_setzen(ComboBox6, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup2, ComboBox7, ComboBox8, Label16, Label17,
                                                      Edit4, Edit5, BitBtn13, BitBtn14, BitBtn17, BitBtn18})
        w->hide();
    RadioGroup2->index_setzen(0);
    // The conversion runs only when both molar-mass lists hold an entry, that is, after both
    // compounds have been calculated.
    if (!ComboBox9->currentText().isEmpty() && !ComboBox10->currentText().isEmpty()) mengen_umrechnen();
}

// --- Calculate buttons ---------------------------------------------------------------------

void THauptfenster::BitBtn1Click() {
    const QString text = Edit1->text();
    switch (modus()) {
    case 0: {
        // An empty input gives 0, and a molar mass of 0 hides the details button.
        const double wert = text.isEmpty() ? 0.0 : molmasse_berechnen(text);
        Panel2->setText(qtext(molmasse_anzeigen(wert, einstellungen().trenner_anzeige)));
        Button140->setVisible(wert != 0.0);
        BitBtn9->show();
        break;
    }
    case 1: {
        ComboBox3->clear();
        // Mode 1 puts the input as compound 1 in ComboBox3 and its molar mass in ComboBox9,
        // replacing any previous entry; BitBtn4Click does the same for compound 2.
        ComboBox3->addItem(text);
        auswahl_setzen(ComboBox3, 0);
        const double wert = molmasse_berechnen(text);
        ComboBox9->clear();
        ComboBox9->addItem(qtext(zahl_formatieren(wert, 5, 12, 1)));
        auswahl_setzen(ComboBox9, 0);
        faktor_berechnen(); // converts too while the conversion panel is shown
        break;
    }
    case 2:
        // The equation is stored in `eingabe` before it is evaluated, and the quantities are
        // converted again only while the conversion check box is ticked.
        eingabe = text;
        gleichung_auswerten(eingabe);
        if (CheckBox1->isChecked()) mengen_umrechnen();
        Button141->show();
        break;
    default:
        break;
    }
}

void THauptfenster::BitBtn4Click() {
    // Only mode 1 has a second compound; in other modes the button does nothing.
    if (modus() != 1) return;
    const QString text = Edit1->text();
    ComboBox4->clear();
    ComboBox4->addItem(text);
    auswahl_setzen(ComboBox4, 0);
    const double wert = molmasse_berechnen(text);
    ComboBox10->clear();
    ComboBox10->addItem(qtext(zahl_formatieren(wert, 5, 12, 1)));
    auswahl_setzen(ComboBox10, 0);
    faktor_berechnen(); // converts too while the conversion panel is shown
}

// --- Input line ----------------------------------------------------------------------------

void THauptfenster::anhaengen(QPushButton* knopf) {
    QString zusatz = knopf->text();
    // Button138 and Button139 append " + " and " → " with spaces instead of their captions.
    if (knopf == Button138)
        zusatz = QStringLiteral(" + ");
    else if (knopf == Button139)
        zusatz = QStringLiteral(" \u2192 ");
    text_setzen(Edit1, Edit1->text() + zusatz);
}

void THauptfenster::Button133Click() {
    // One step back in the input line's history; the molar-mass result and its details button no
    // longer match the line, so both are hidden.
    verlauf_zurueck(Edit1);
    Button140->hide();
    BitBtn9->hide();
}

void THauptfenster::Button135Click() {
    // In mode 1 only the input line is cleared, and the two compounds already calculated are kept;
    // other modes clear everything through blank().
    if (modus() != 1) blank();
    edit1_zaehler = 0;
    text_setzen(Edit1, QString());
    Panel2->clear();
    Button140->hide();
    BitBtn9->hide();
}

void THauptfenster::blank() {
    // The compound lists go first: an emptied ratio field beside molar masses would end the
    // factor computation, and with it this routine, on a division by zero.
    for (auto* c : {ComboBox3, ComboBox4, ComboBox9, ComboBox10}) {
        const QSignalBlocker sperre(c);
        c->clear();
    }
    // "alle Ergebnisse" belongs to the conversion of the compounds just cleared.
    Button143->hide();
    text_setzen(Edit1, QString());
    text_setzen(Edit2, QString());
    text_setzen(Edit3, QString());
    for (auto* p : {Panel2, Panel7, Panel3, Panel4, Panel10, Panel6})
        p->clear();
    for (auto* c : {ComboBox1, ComboBox2, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        auswahl_setzen(c, 0);
    // Selectors put on their first unit by the program: factors and remembered units follow.
    gfaktor1 = 1.0;
    gfaktor2 = 1.0;
    t_alt = 0;
    d_alt = 0;
    RadioGroup2->index_setzen(0);
    // The group is shown only if either unit selector is at index 5 or beyond, so after the resets
    // above it is hidden.
    RadioGroup2->setVisible(ComboBox5->currentIndex() >= 5 || ComboBox6->currentIndex() >= 5);
    // The condition fields return to the normal temperature and pressure texts.
    text_setzen(Edit4, qtext(std::string(normaltemperatur_text)));
    text_setzen(Edit5, qtext(std::string(normaldruck_text)));
}

void THauptfenster::Edit1Change() {
    verlauf_merken(Edit1);
}

void THauptfenster::Edit2Change() {
    // Every change of the ratio field recalculates the factor.
    faktor_berechnen();
}

void THauptfenster::Edit3Change() {
    verlauf_merken(Edit3);
    // Every change of the amount converts again, including when the field becomes empty.
    mengen_umrechnen();
}

void THauptfenster::Edit4Change() {
    verlauf_merken(Edit4);
    // An empty temperature or pressure field, for example while typing, does not convert.
    if (!Edit4->text().isEmpty()) mengen_umrechnen();
}

void THauptfenster::Edit5Change() {
    verlauf_merken(Edit5);
    if (!Edit5->text().isEmpty()) mengen_umrechnen();
}

// --- Edit histories ------------------------------------------------------------------------

std::optional<THauptfenster::tverlauf> THauptfenster::verlauf_von(const QLineEdit* feld) {
    // Each history field has its own entries, counter and undo flag; Edit1 uses `undo`. Any other
    // field has no history, and the callers then do nothing.
    if (feld == Edit1) return tverlauf{&edit1_alterstring_array, &edit1_zaehler, &undo};
    if (feld == Edit3) return tverlauf{&edit3_alterstring_array, &edit3_zaehler, &undo3};
    if (feld == Edit4) return tverlauf{&edit4_alterstring_array, &edit4_zaehler, &undo4};
    if (feld == Edit5) return tverlauf{&edit5_alterstring_array, &edit5_zaehler, &undo5};
    return std::nullopt;
}

void THauptfenster::verlauf_merken(QLineEdit* feld) {
    const auto v = verlauf_von(feld);
    if (!v) return;
    // A change made while the undo flag is set, like the one verlauf_zurueck makes, is not
    // recorded; the flag is cleared either way.
    if (!*v->undo) {
        auto& eintraege = *v->eintraege;
        // The counter is the index of the newest entry, and entries start at index 1. When the
        // history is full, entries 2 to the end move down by one, dropping entry 1, and the new
        // text goes to index verlauf_groesse, so the array must hold verlauf_groesse + 1 entries.
        if (*v->zaehler >= verlauf_groesse) {
            // Full: the oldest entry makes room.
            std::move(eintraege.begin() + 2, eintraege.end(), eintraege.begin() + 1);
            *v->zaehler = verlauf_groesse;
        } else {
            ++*v->zaehler;
        }
        eintraege[static_cast<std::size_t>(*v->zaehler)] = feld->text();
    }
    *v->undo = false;
}

void THauptfenster::verlauf_zurueck(QLineEdit* feld) {
    const auto v = verlauf_von(feld);
    if (!v) return;
    *v->undo = true;
    // The counter stops at 0, an entry verlauf_merken never writes; going back past the first
    // recorded text shows that entry.
    if (*v->zaehler > 0) --*v->zaehler;
    text_setzen(feld, (*v->eintraege)[static_cast<std::size_t>(*v->zaehler)]);
}

// --- Number fields and clipboard -----------------------------------------------------------

std::optional<QChar> THauptfenster::zahlentaste_pruefen(QChar zeichen, const QLineEdit* feld) const {
    // With trenner_anzeige 0 the separator is the comma, and a typed '.' becomes ','. So "3.5"
    // typed gives "3,5", while with the point setting a ',' is rejected. Backspace and digits
    // always pass, and '-' only in Edit4.
    const bool komma = einstellungen().trenner_anzeige == 0;
    if (komma && zeichen == u'.') zeichen = u',';
    const QChar trenner = komma ? u',' : u'.';
    if (zeichen == u'\b' || zeichen == trenner || (zeichen >= u'0' && zeichen <= u'9') ||
        (zeichen == u'-' && feld == Edit4))
        return zeichen;
    return std::nullopt;
}

QString THauptfenster::daten_einfuegen() {
    return daten_einfuegen(zwischenablage_text());
}

QString THauptfenster::daten_einfuegen(const QString& ablagetext) {
    // Only the first line goes through Edit6, and its separators are converted to the display
    // setting. Text that zahl_pruefen rejects becomes "0".
    Edit6->clear();
    Edit6->setText(erste_zeile(ablagetext));
    const std::string text = trenner_wandeln(utf8(Edit6->text()), einstellungen().trenner_anzeige);
    if (!zahl_pruefen(text)) return QStringLiteral("0");
    return qtext(text);
}

void THauptfenster::daten_kopieren(const QString& ks) {
    // Copies use the copy separator setting, which can differ from the display one; Edit6's
    // selection is what reaches the clipboard.
    Edit6->setText(qtext(trenner_wandeln(utf8(ks), einstellungen().trenner_kopie)));
    Edit6->selectAll();
    // Copying an empty selection leaves the clipboard as it was.
    if (Edit6->hasSelectedText()) zwischenablage_setzen(Edit6->selectedText());
}

void THauptfenster::einfuegen_in(QLineEdit* feld, const QString& ablagetext) {
    // An empty clipboard leaves the field untouched instead of writing "0".
    if (ablagetext.isEmpty()) return;
    text_setzen(feld, daten_einfuegen(ablagetext));
}

void THauptfenster::BitBtn7Click() {
    text_setzen(Edit1, QString());
    // The line is emptied first, so a clipboard without text leaves it empty; pasted text is cut
    // to its first line and its arrow normalised.
    if (zwischenablage_hat_text()) text_setzen(Edit1, erste_zeile(zwischenablage_text()));
    text_setzen(Edit1, qtext(pfeil_normalisieren(utf8(Edit1->text()))));
}

void THauptfenster::BitBtn8Click() {
    zwischenablage_setzen(Edit1->text());
}

QLineEdit* THauptfenster::empfaengerfeld(int empfaenger) const {
    switch (empfaenger) {
    case 0:
        return Edit3;
    case 1:
        return Edit4;
    case 2:
        return Edit5;
    default:
        return nullptr;
    }
}

void THauptfenster::changeedit(int empfaenger) {
    // Receiver numbers outside 0 to 2 map to no field and are ignored.
    if (auto* feld = empfaengerfeld(empfaenger)) aenderung_ausloesen(feld);
}

void THauptfenster::tastatur_oeffnen(int empfaenger, int links) {
    if (!tastatur_) return;
    // The keypad is placed relative to the window, 570 below its top; the receiver tells it which
    // field to fill.
    tastatur_->move(pos().x() + links, pos().y() + 570);
    tastatur_->empfaenger = static_cast<std::uint8_t>(empfaenger);
    if (!tastatur_->isVisible()) tastatur_->show();
}

// --- Other windows -------------------------------------------------------------------------

void THauptfenster::ergebnisfenster_setzen(Tdetailfenster* details, TFaktorenuebersicht* faktoren,
                                           TMengenberechnung* mengen) {
    // Any of these may be null; the buttons that open them check first.
    detailfenster_ = details;
    faktorenfenster_ = faktoren;
    mengenfenster_ = mengen;
}

void THauptfenster::zeige_modal(QWidget* fenster) {
    if (!fenster) return;
    // Dialogs run their own modal loop. Other widgets are made application-modal, and a local loop
    // waits until they are hidden; the QPointer ends the wait if the window is destroyed while
    // shown.
    if (auto* dialog = qobject_cast<QDialog*>(fenster)) {
        dialog->exec();
        return;
    }
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->show();
    QEventLoop schleife;
    QPointer<QWidget> w(fenster);
    while (w && w->isVisible())
        schleife.processEvents(QEventLoop::WaitForMoreEvents);
}

// --- Showing and colours -------------------------------------------------------------------

void THauptfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show made by the program counts; spontaneous shows from the window system,
    // for example after minimising, are ignored. The first-show work is handed to ereignis instead
    // of running inside this event.
    if (!gezeigt_ && !e->spontaneous()) {
        gezeigt_ = true;
        ereignis([this] { erstes_zeigen(); });
    }
}

void THauptfenster::erstes_zeigen() {
    // The settings are read before the options show them and before the colours are handed out,
    // which depend on them.
    einstellungen_beim_start_laden(datenordner_, vorgabeordner_);
    if (optionen_) optionen_->einstellungen_zeigen();
    farben_verteilen(tfarbanlass::start);
    BitBtn1->setFocus();
    for (int i = 0; i < RadioGroup1->anzahl(); ++i) {
        auto* k = RadioGroup1->knopf(i);
        QFont f = k->font();
        f.setBold(true);
        f.setPointSize(10);
        k->setFont(f);
        k->setCursor(Qt::PointingHandCursor);
    }
    for (int i = 0; i < RadioGroup2->anzahl(); ++i)
        RadioGroup2->knopf(i)->setCursor(Qt::PointingHandCursor);
    QFont f = CheckBox1->font();
    f.setBold(true);
    f.setPointSize(10);
    CheckBox1->setFont(f);
}

void THauptfenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    // An invalid colour falls back to the application palette. The tool bar instead falls back to
    // its designed gradient colour, so it takes the chosen background only when one is set.
    const QColor b = hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window);
    const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
    if (start || anlass == tfarbanlass::hintergrundfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, b);
        setPalette(pal);
        werkzeugleiste_faerben(ToolBar1, hintergrund.isValid() ? hintergrund : werkzeugleistenfarbe,
                               werkzeugleistenhoehe);
    }
    if (start || anlass == tfarbanlass::textfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, t);
        setPalette(pal);
        // The radio buttons at start and on every change; the groups' captions and the check box
        // on a change (the check box also at start).
        for (auto* gruppe : {RadioGroup1, RadioGroup2}) {
            for (int i = 0; i < gruppe->anzahl(); ++i) {
                QPalette p = gruppe->knopf(i)->palette();
                p.setColor(QPalette::WindowText, t);
                gruppe->knopf(i)->setPalette(p);
            }
            if (!start) {
                QPalette p = gruppe->palette();
                p.setColor(QPalette::WindowText, t);
                gruppe->setPalette(p);
            }
        }
        QPalette p = CheckBox1->palette();
        p.setColor(QPalette::WindowText, t);
        CheckBox1->setPalette(p);
    }
}

} // namespace molvena
