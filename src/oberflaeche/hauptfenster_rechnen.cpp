// The calculations of the main window's bottom panels: the stoichiometric factor, the equation
// evaluation that fills the factor panel and the overviews, and the amount and gas conversion.
#include <QCheckBox>
#include <QListWidget>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "kern/gleichung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

// Collects the item texts of a combo box as UTF-8 in list order, as used for the factor overview
// and for comparing compound lists in mengenuebersicht_moeglich.
std::vector<std::string> eintraege(const QComboBox* liste) {
    std::vector<std::string> texte;
    for (int i = 0; i < liste->count(); ++i)
        texte.push_back(utf8(liste->itemText(i)));
    return texte;
}

// The same for a list widget, reading each row through item(i), so every row is expected to hold
// an item.
std::vector<std::string> eintraege(const QListWidget* liste) {
    std::vector<std::string> texte;
    for (int i = 0; i < liste->count(); ++i)
        texte.push_back(utf8(liste->item(i)->text()));
    return texte;
}

// Signals are blocked while the box is emptied and refilled, so neither step fires the box's
// change signal with half-built contents; the blocker releases them when it goes out of scope.
void liste_fuellen(QComboBox* liste, const QStringList& texte) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(texte);
}

// List widgets are refilled without blocking signals.
void liste_fuellen(QListWidget* liste, const std::vector<std::string>& texte) {
    liste->clear();
    for (const std::string& t : texte)
        liste->addItem(qtext(t));
}

// The decimal separator of the system's regional settings, for computed coefficients that are not whole.
char regionaler_trenner() {
    // Only an exact comma gives ','; any other system separator falls back to '.'.
    const QString punkt = QLocale::system().decimalPoint();
    return punkt == QStringLiteral(",") ? ',' : '.';
}

} // namespace

ttrenner THauptfenster::trenner() const {
    return einstellungen().trenner_anzeige;
}

// The overview gets a pointer to this window's fehlercode member, so it always reads the current
// code rather than a copy; a widget that is not a TUebersicht gets nothing.
void THauptfenster::uebersicht_setzen(QWidget* fenster) {
    uebersicht_ = fenster;
    if (auto* u = uebersicht()) u->hauptfehlercode_setzen(&fehlercode);
}

// Yields null when no overview was set or the stored widget is not a TUebersicht, so every caller
// checks the result.
TUebersicht* THauptfenster::uebersicht() const {
    return qobject_cast<TUebersicht*>(uebersicht_);
}

// --- Factor --------------------------------------------------------------------------------

void THauptfenster::faktor_berechnen() {
    // The factor comes from the two molar masses and the ratio in Edit2; when no value is
    // returned, Panel7 keeps its old text while panels 3 and 4 still follow the compound boxes.
    if (const auto f = molvena::faktor_berechnen(
            utf8(ComboBox9->currentText()), utf8(ComboBox10->currentText()), utf8(Edit2->text()), trenner()))
        Panel7->setText(qtext(*f));
    Panel3->setText(ComboBox3->currentText());
    Panel4->setText(ComboBox4->currentText());
    // A new factor or ratio never stands beside a conversion made with the old one. The
    // evaluation of an equation converts once at its end instead.
    if (CheckBox1->isChecked() && !auswertung_laeuft_) mengen_umrechnen();
}

// geaendert 1 names ComboBox1, any other value ComboBox2. On non-numeric input the message comes
// first, then only the changed box is reset to "1"; in every case the factor is recomputed at the
// end.
void THauptfenster::verhaeltnis_aendern(int geaendert) {
    QComboBox* box = geaendert == 1 ? ComboBox1 : ComboBox2;
    const tverhaeltnis v = verhaeltnis_bilden(utf8(ComboBox1->currentText()), utf8(ComboBox2->currentText()),
                                              geaendert, trenner());
    if (v.zahlenfehler) {
        fehlermeldung(qtext(std::string(meldung_nur_zahlen)));
        listentext_setzen(box, QStringLiteral("1"));
    } else if (v.edit2) {
        text_setzen(Edit2, qtext(*v.edit2));
    }
    faktor_berechnen();
}

void THauptfenster::ComboBox1Change() {
    verhaeltnis_aendern(1);
}

void THauptfenster::ComboBox2Change() {
    verhaeltnis_aendern(2);
}

// The molar mass box follows the formula box by index. In mode 2 the count box takes the
// coefficient at the same index, e.g. index 2 with ListBox1 holding 2, 1, 3 puts "3" into it, and
// verhaeltnis_aendern then recomputes ratio and factor.
void THauptfenster::verbindung_waehlen(QComboBox* formel, QComboBox* molmasse, QComboBox* menge,
                                       int geaendert) {
    const int i = formel->currentIndex();
    auswahl_setzen(molmasse, i);
    // Another compound converts in grams: the units go back first, so that the factor's
    // conversion already uses them.
    if (CheckBox1->isChecked() && !ComboBox9->currentText().isEmpty() && !ComboBox10->currentText().isEmpty())
        einheiten_zuruecksetzen();
    // Outside mode 2 the counts stay as typed and only the factor is recomputed.
    if (modus() == 2) {
        if (i >= 0 && i < ListBox1->count()) listentext_setzen(menge, ListBox1->item(i)->text());
        verhaeltnis_aendern(geaendert);
    } else {
        faktor_berechnen();
    }
}

void THauptfenster::ComboBox3Change() {
    verbindung_waehlen(ComboBox3, ComboBox9, ComboBox1, 1);
}

void THauptfenster::ComboBox4Change() {
    verbindung_waehlen(ComboBox4, ComboBox10, ComboBox2, 2);
}

// --- Equation ------------------------------------------------------------------------------

void THauptfenster::gleichung_auswerten(const QString& text) {
    // Coefficients are shown with the display separator, while coefficients that are not whole use
    // the regional one.
    const tgleichungsoptionen optionen{trenner(), regionaler_trenner()};
    // The factor changes several times on the way; the caller converts once at the end.
    const QScopedValueRollback<bool> laeuft(auswertung_laeuft_, true);

    // Reset of the lists and the overview; "alle Ergebnisse" shows again once the new compounds
    // are converted.
    for (auto* c : {ComboBox3, ComboBox4, ComboBox9, ComboBox10})
        liste_fuellen(c, {});
    Button143->hide();
    ListBox1->clear();
    ListBox2->clear();
    // ListBox2 starts with a single "+" entry, which stays if the evaluation yields no compounds.
    ListBox2->addItem(QStringLiteral("+"));
    // The code is cleared before the overview resets, so the overview reads 0 through its pointer
    // until the evaluation's code is stored.
    fehlercode = 0;
    TUebersicht* u = uebersicht();
    if (u) u->zuruecksetzen();

    const tgleichungsauswertung e = molvena::gleichung_auswerten(elementtabelle(), utf8(text), optionen);
    // Edit1 shows the equation as the evaluation read it, even if the evaluation is later
    // rejected.
    text_setzen(Edit1, qtext(e.ausgangsgleichung));
    if (u) u->auswertung_anzeigen(e);

    // The compounds in the factor panel.
    QStringList formeln, molmassen;
    std::vector<std::string> koeffizienten, seiten;
    for (const tverbindung& v : e.verbindungen) {
        formeln << qtext(v.formel);
        molmassen << qtext(v.molmasse_text);
        koeffizienten.push_back(v.koeffizient);
        seiten.push_back(v.seite);
    }
    // Without compounds, the four boxes stay empty after the reset above.
    if (!e.verbindungen.empty()) {
        liste_fuellen(ComboBox3, formeln);
        liste_fuellen(ComboBox4, formeln);
        liste_fuellen(ComboBox9, molmassen);
        liste_fuellen(ComboBox10, molmassen);
        liste_fuellen(ListBox1, koeffizienten);
        liste_fuellen(ListBox2, seiten);
    }
    // Error boxes of the reading (sign check, unknown symbols, unreadable coefficient), in order.
    for (const tmeldung& m : e.meldungen)
        if (m.art == tmeldungstyp::fehler) fehlermeldung(qtext(m.text));
    // A rejected equation stops after its error boxes: no selection, questions, factor overview or
    // factor.
    if (e.stand == tauswertungsstand::abgelehnt) return;

    // Found and sought compound, their amounts and the ratio (the factor comes at the end).
    if (e.combobox1) {
        // The first compound becomes the found one and the second the sought one, with their molar
        // mass boxes kept at the same positions.
        auswahl_setzen(ComboBox3, 0);
        auswahl_setzen(ComboBox9, 0);
        auswahl_setzen(ComboBox4, 1);
        auswahl_setzen(ComboBox10, 1);
        listentext_setzen(ComboBox1, qtext(*e.combobox1));
        if (e.combobox2) listentext_setzen(ComboBox2, qtext(*e.combobox2));
        if (e.edit2) Edit2->setText(qtext(*e.edit2));
        // Panels 3 and 4 name the compounds only for a complete evaluation or when summen1 holds
        // entries.
        if (e.stand == tauswertungsstand::vollstaendig || !e.summen1.empty()) {
            Panel3->setText(ComboBox3->currentText());
            Panel4->setText(ComboBox4->currentText());
        }
    }
    // A failure after the check (the factor tables of the typed coefficients) comes after its box.
    const bool abgebrochen = e.stand == tauswertungsstand::abgebrochen;
    // The evaluation's code is stored before any question is asked, so the overview already sees
    // it while a box is open.
    fehlercode = e.fehlercode;
    for (const tmeldung& m : e.meldungen) {
        if (m.art == tmeldungstyp::frage) {
            // The correction is applied only when the user answers yes and the message asks for
            // that follow-up; a no leaves the typed coefficients.
            if (frage_ja(qtext(m.text)) && m.bei_ja == tfolge::korrektur_uebernehmen)
                korrektur_uebernehmen(e);
        } else if (m.art == tmeldungstyp::frage_ok) {
            meldung(tmeldungsart::frage, qtext(m.text), tknoepfe::ok);
        } else if (m.art != tmeldungstyp::fehler) {
            meldung(m.art == tmeldungstyp::warnung ? tmeldungsart::warnung : tmeldungsart::information,
                    qtext(m.text), tknoepfe::ok);
        }
    }
    // An aborted evaluation throws only after all its messages are shown; the factor overview and
    // Button142 stay as the reset left them.
    if (abgebrochen) throw rechenfehler(e.abbruch);

    // The factor overview is filled after any accepted correction, so it reads the coefficients
    // now in ListBox1 and the equation now in Edit1.
    faktorenuebersicht.faktorenuebersicht_fuellen(eintraege(ComboBox3), eintraege(ComboBox9),
                                                  eintraege(ListBox1), utf8(Edit1->text()), trenner());
    Button142->show();
    // The flag is still set here, so this factor update does not convert; the caller converts once
    // afterwards.
    faktor_berechnen();
}

// With at least two computed coefficients, the first two become the counts of found and sought
// compound; ComboBox1Change then derives ratio and factor from them. Edit1 becomes empty when no
// corrected equation exists.
void THauptfenster::korrektur_uebernehmen(const tgleichungsauswertung& e) {
    liste_fuellen(ListBox1, e.berechnete_koeffizienten);
    if (e.berechnete_koeffizienten.size() >= 2) {
        listentext_setzen(ComboBox1, qtext(e.berechnete_koeffizienten[0]));
        listentext_setzen(ComboBox2, qtext(e.berechnete_koeffizienten[1]));
    }
    ComboBox1Change();
    text_setzen(Edit1, qtext(e.korrigierte_gleichung.value_or(std::string())));
}

// --- Conversion ----------------------------------------------------------------------------

void THauptfenster::einheiten_zuruecksetzen() {
    // Both units go back to grams with their factors set to 1, and the gas conditions group is
    // hidden.
    auswahl_setzen(ComboBox5, einheit_g);
    auswahl_setzen(ComboBox6, einheit_g);
    gfaktor1 = 1.0;
    gfaktor2 = 1.0;
    RadioGroup2->setVisible(false);
}

void THauptfenster::gasgruppe_zeigen() {
    // The gas conditions group shows as long as either of the two units is a gas unit.
    RadioGroup2->setVisible(ist_gaseinheit(ComboBox5->currentIndex()) ||
                            ist_gaseinheit(ComboBox6->currentIndex()));
}

void THauptfenster::mengen_umrechnen() {
    // Without both molar masses there is nothing to convert, and the result fields stay unchanged.
    if (ComboBox9->currentText().isEmpty() || ComboBox10->currentText().isEmpty()) return;
    tumrechnung_eingabe e;
    e.formel1 = utf8(ComboBox3->currentText());
    e.formel2 = utf8(ComboBox4->currentText());
    e.molmasse1 = utf8(ComboBox9->currentText());
    e.molmasse2 = utf8(ComboBox10->currentText());
    e.verhaeltnis = utf8(Edit2->text());
    e.faktor = utf8(Panel7->text());
    e.menge = utf8(Edit3->text());
    e.einheit1 = ComboBox5->currentIndex();
    e.einheit2 = ComboBox6->currentIndex();
    e.bedingungen.temperatur = utf8(Edit4->text());
    e.bedingungen.temperatureinheit = ComboBox7->currentIndex();
    e.bedingungen.druck = utf8(Edit5->text());
    e.bedingungen.druckeinheit = ComboBox8->currentIndex();
    // Index 1 of RadioGroup2 means user-defined temperature and pressure.
    e.bedingungen.benutzerdefiniert = RadioGroup2->index() == 1;
    e.trenner = trenner();

    tumrechnung_ausgabe a;
    try {
        molvena::mengen_umrechnen(e, a);
    } catch (...) {
        umrechnung_anzeigen(a);
        throw;
    }
    umrechnung_anzeigen(a);
    // The quantities overview button appears only for a complete conversion in mode 2 whose
    // compound lists match the factor overview.
    if (a.vollstaendig && modus() == 2 && mengenuebersicht_moeglich()) Button143->show();
}

bool THauptfenster::mengenuebersicht_moeglich() const {
    // The quantities overview reads the factor overview's tables by the positions of the found
    // and the sought compound: the tables must belong to the compound lists.
    const int gefunden = ComboBox3->currentIndex(), gesucht = ComboBox4->currentIndex();
    // Both selections must exist, the factor overview's formulas must equal ComboBox3's items, and
    // both compound boxes must hold the same list, so one index names the same compound
    // everywhere.
    return gefunden >= 0 && gesucht >= 0 && faktorenuebersicht.formeln() == eintraege(ComboBox3) &&
           eintraege(ComboBox4) == eintraege(ComboBox3);
}

// Only the fields listed in reihenfolge are written, in that order; each listed field's value must
// be present, since it is read without a check.
void THauptfenster::umrechnung_anzeigen(const tumrechnung_ausgabe& a) {
    for (tumrechnungsfeld feld : a.reihenfolge) {
        switch (feld) {
        case tumrechnungsfeld::panel3:
            Panel3->setText(qtext(*a.panel3));
            break;
        case tumrechnungsfeld::panel4:
            Panel4->setText(qtext(*a.panel4));
            break;
        case tumrechnungsfeld::panel6:
            Panel6->setText(qtext(*a.panel6));
            break;
        case tumrechnungsfeld::panel9:
            Panel9->setText(qtext(*a.panel9));
            break;
        case tumrechnungsfeld::panel10:
            Panel10->setText(qtext(*a.panel10));
            break;
        }
    }
}

void THauptfenster::ComboBox5Change() {
    gasgruppe_zeigen();
    // The unit factor is updated before converting, so the conversion uses the new unit.
    gfaktor1 = einheitenfaktor(ComboBox5->currentIndex());
    mengen_umrechnen();
}

void THauptfenster::ComboBox6Change() {
    gasgruppe_zeigen();
    gfaktor2 = einheitenfaktor(ComboBox6->currentIndex());
    mengen_umrechnen();
}

void THauptfenster::ComboBox7Change() {
    // The previous unit is passed by reference. Only when a new text comes back are t_alt and
    // Edit4 updated, so a failed change keeps the old unit as the starting point for the next one.
    // The conversion runs in either case.
    int alt = t_alt;
    if (const auto neu =
            temperaturfeld_wechseln(utf8(Edit4->text()), alt, ComboBox7->currentIndex(), trenner())) {
        t_alt = alt;
        text_setzen(Edit4, qtext(*neu));
    }
    mengen_umrechnen();
}

void THauptfenster::ComboBox8Change() {
    int alt = d_alt;
    // The pressure field follows the same rule as the temperature field, with d_alt as its
    // previous unit.
    if (const auto neu = druckfeld_wechseln(utf8(Edit5->text()), alt, ComboBox8->currentIndex(), trenner())) {
        d_alt = alt;
        text_setzen(Edit5, qtext(*neu));
    }
    mengen_umrechnen();
}

void THauptfenster::RadioGroup2Click() {
    const bool benutzerdefiniert = RadioGroup2->index() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label17, ComboBox7, ComboBox8, Edit4, Edit5,
                                                      BitBtn13, BitBtn14, BitBtn17, BitBtn18})
        w->setVisible(benutzerdefiniert);
    // For user-defined conditions the fields only become visible; their values are kept.
    if (benutzerdefiniert) return;
    // Normal conditions: units first, so that no step converts with a stale unit.
    auswahl_setzen(ComboBox7, einheit_kelvin);
    auswahl_setzen(ComboBox8, einheit_hpa);
    t_alt = einheit_kelvin;
    d_alt = einheit_hpa;
    text_setzen(Edit4, qtext(std::string(normaltemperatur_zuruecksetzen_text)));
    text_setzen(Edit5, qtext(std::string(normaldruck_text)));
    mengen_umrechnen();
}

} // namespace molvena
