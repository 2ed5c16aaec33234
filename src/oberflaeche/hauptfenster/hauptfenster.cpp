// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <utility>

#include "kern/eingabe.h"
#include "kern/fehler.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/formelcheck/formelcheck.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gleichung/faktorenuebersicht.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "oberflaeche/verwaltung/optionen.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString stichwort_molmasse = QStringLiteral("Molmasse");
const QString stichwort_faktor = QStringLiteral("Stöchiometrischer Faktor");
const QString stichwort_gleichung = QStringLiteral("chemische Gleichung");

// A compound computed in the factor mode: its molar mass as the panel shows it; none for the
// electron.
tpanelverbindung faktorverbindung(const QString& formel, const tmolmasse& m) {
    return {utf8(formel), m.elektron ? std::nullopt : gezeigt(m.molmasse, format_molmasse), format_molmasse};
}

// An element button's caption in the bold font of the window, as every symbol of the shipped
// table has it; a symbol too wide for the button (three letters a user gave) in a smaller size.
void symbol_beschriften(QPushButton* knopf, const QString& symbol, const QFont& schrift) {
    QFont f = fett(schrift);
    const int frei = knopf->width() - 6;
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(symbol) > frei)
        f.setPixelSize(f.pixelSize() - 1);
    knopf->setText(symbol);
    knopf->setFont(f);
}

} // namespace

THauptfenster::THauptfenster(tsitzung& sitzung, const tdatenorte& orte, QWidget* eltern)
    : QWidget(eltern), sitzung_(sitzung), datenordner_(orte.arbeitsordner),
      vorgabeordner_(orte.vorgabeordner), zahlenablage_(sitzung) {
    aufbauen();
    handler_verbinden();
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   farben_anwenden(anlass, hintergrund, text);
                               });
    // A load of the element list relabels the element buttons.
    connect(&sitzung_, &tsitzung::elementtabelle_geaendert, this, [this] { daten_anzeigen(); });

    // 1. Help of the window.
    hilfestichwort_setzen(this, stichwort_molmasse);
    f1_hilfe_einrichten(this);
    // 2. Remembered units: those of the gas conditions start on their first items.
    // 3. The amounts of the ratio: the factor panel gets them when it is made.
    // 4. Histories (they start empty) and the input line.
    text_setzen(formel_feld_, QString());
    // 5. The element table; a file that cannot serve is offered for restore first, a failed load is
    // shown and skips the mode set-up. A file that served the check is loaded by it.
    const bool geprueft_geladen = sitzung_.elementdatei_beim_start_pruefen(orte);
    bool geladen = false;
    try {
        if (geprueft_geladen)
            sitzung_.elementtabelle_geaendert_melden();
        else
            daten_laden();
        geladen = true;
    } catch (const dateifehler& f) {
        fehlermeldung(QString::fromUtf8(f.what()));
    }
    // 6. The molar-mass mode; without an element table the window shows all its areas.
    if (geladen) {
        molmassenmodus_einrichten();
    } else {
        trechenbereiche& b = rechenbereiche();
        b.faktorbereich->show();
        b.umrechnungsbereich->show();
    }

    // The designed active control; the first show moves the focus on once the settings are read.
    modus_gruppe_->knopf(0)->setFocus();
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = schirm->availableGeometry();
        move(flaeche.center() - QPoint(width() / 2, height() / 2));
    }
}

void THauptfenster::handler_verbinden() {
    // Tool bar.
    verbinden(ende_knopf_, &QToolButton::clicked, this, [this] { close(); });
    verbinden(elemente_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(elementliste_.holen()); });
    verbinden(einstellungen_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(optionen_.holen()); });
    verbinden(info_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(infofenster_.holen()); });
    verbinden(drucken_knopf_, &QToolButton::clicked, this, [this] { ergebnisausgabe(); });
    verbinden(druckereinstellung_knopf_, &QToolButton::clicked, this, [] { druckereinstellung(); });
    bei_klick(gleichungsuebersicht_knopf_, [this] { zeige_modal(uebersicht_.holen()); });
    bei_klick(details_knopf_, [this] {
        if (TZusammensetzung* details = detailfenster_.holen()) details->zeigen(molmassenangabe());
    });
    bei_klick(formelcheck_knopf_, [this] {
        TFormelcheck* formelcheck = formelcheck_.holen();
        if (!formelcheck) return;
        formelcheck->formel_setzen(formel_feld_->text());
        zeige_modal(formelcheck);
    });
    verbinden(hilfe_knopf_, &QToolButton::clicked, this, [] { hilfe_zeigen(QStringLiteral("Übersicht")); });

    // Input line, keypad and element buttons.
    formel_feld_->filter_setzen([](QChar z) -> std::optional<QChar> { return z == u'=' ? QChar(0x2192) : z; },
                                false);
    // Pasted into the line: the first line with its arrow normalised, then as typed, at the cursor.
    formel_feld_->einfuegen_setzen([this](const QString& text) {
        formel_feld_->getippt_einfuegen(qtext(pfeil_normalisieren(utf8(erste_zeile(text)))));
    });
    bei_aenderung(formel_feld_, [this] { formel_geaendert(); });
    verbinden(formel_feld_, &QLineEdit::returnPressed, this, [this] {
        if (berechnen_knopf_->isVisible() && berechnen_knopf_->isEnabled()) berechnen();
    });
    for (int n = 1; n <= 118; ++n) {
        auto* k = element_knoepfe_[static_cast<std::size_t>(n)];
        bei_klick(k, [this, k] { zeichen_anhaengen(k); });
    }
    for (auto* k : zeichentasten_)
        bei_klick(k, [this, k] { zeichen_anhaengen(k); });
    for (auto* k : {plus_knopf_, pfeil_knopf_})
        bei_klick(k, [this, k] { zeichen_anhaengen(k); });
    bei_klick(letzte_eingabe_knopf_, [this] { letzte_eingabe_zuruecknehmen(); });
    bei_klick(formel_loeschen_knopf_, [this] { formel_loeschen(); });

    // Modes and calculate buttons.
    modus_gruppe_->bei_klick([this] { modus_gewaehlt(); });
    bei_klick(umrechnung_haken_, [this] { umrechnung_umgeschaltet(); });
    bei_klick(berechnen_knopf_, [this] { berechnen(); });
    bei_klick(gesucht_berechnen_knopf_, [this] { gesucht_berechnen(); });

    // Clipboard.
    bei_klick(formel_einfuegen_knopf_, [this] { formel_einfuegen(); });
    bei_klick(formel_kopieren_knopf_, [this] { formel_kopieren(); });
    bei_klick(molmasse_kopieren_knopf_,
              [this] { zahlenablage_.kopieren(sitzung_.molmasse, format_molmasse); });
}

void THauptfenster::rechenbereiche_verbinden() {
    trechenbereiche& b = *rechenbereiche_;
    // Result windows.
    bei_klick(b.alle_faktoren_knopf, [this] { zeige_modal(faktorenfenster_.holen()); });
    bei_klick(b.alle_ergebnisse_knopf, [this] {
        // However the button is reached: only while the tables belong to the compound lists.
        if (!mengenuebersicht_moeglich()) return;
        if (TMengenuebersicht* mengen = mengenfenster_.holen()) mengen->oeffnen(mengenvorgabe());
    });

    // Clipboard.
    bei_klick(b.faktor_kopieren_knopf,
              [this] { zahlenablage_.kopieren(sitzung_.faktor.faktor, format_faktor); });
    bei_klick(b.menge_gesucht_kopieren_knopf, [this] {
        const tfeldwert& menge = sitzung_.umrechnungswerte.menge_gesucht;
        zahlenablage_.kopieren(menge.wert, menge.format);
    });
    bei_klick(b.menge_einfuegen_knopf,
              [this] { zahlenablage_.aus_ablage_einfuegen(rechenbereiche().menge_feld); });

    // Number pad.
    bei_klick(b.menge_tastatur_knopf, [this] { tastatur_oeffnen(tempfaenger::menge, 149); });
    bei_klick(b.gasbedingungen->temperatur_tastatur(),
              [this] { tastatur_oeffnen(tempfaenger::temperatur, 460); });
    bei_klick(b.gasbedingungen->druck_tastatur(), [this] { tastatur_oeffnen(tempfaenger::druck, 720); });

    // Number fields (the condition fields are made so by their group): every text pasted or
    // dropped passes the paste buttons' rules.
    for (auto* e : {b.verhaeltnis_feld, b.menge_feld})
        zahlenfeld_einrichten(e, false, zahlenablage_);
    bei_aenderung(b.verhaeltnis_feld, [this] { verhaeltnis_geaendert(); });
    bei_aenderung(b.menge_feld, [this] { menge_geaendert(); });
    b.gasbedingungen->bei_aenderung_temperatur([this] { temperatur_geaendert(); });
    b.gasbedingungen->bei_aenderung_druck([this] { druck_geaendert(); });
    b.gasbedingungen->bei_wechsel([this] { mengen_umrechnen(); });
    // A molar mass typed over the chosen one counts until another compound is chosen.
    for (auto [feld, liste] : {std::pair{b.molmasse_gefunden_wahl, &sitzung_.faktor.gefunden},
                               std::pair{b.molmasse_gesucht_wahl, &sitzung_.faktor.gesucht}})
        bei_aenderung(feld, [feld, liste] {
            const int index = feld->currentIndex();
            const QString text = feld->currentText();
            if (index >= 0 && static_cast<std::size_t>(index) < liste->eintraege.size() &&
                text == feld->itemText(index))
                liste->molmasse_getippt =
                    tfeldinhalt{utf8(text), liste->eintraege[static_cast<std::size_t>(index)].molmasse};
            else
                liste->molmasse_getippt = zahleingabe(utf8(text));
        });

    // Factor panel and conversion panel.
    bei_aenderung(b.verhaeltnis_gefunden_wahl, [this] { verhaeltnis_gefunden_gewaehlt(); });
    bei_aenderung(b.verhaeltnis_gesucht_wahl, [this] { verhaeltnis_gesucht_gewaehlt(); });
    bei_aenderung(b.gefunden_wahl, [this] { gefunden_gewaehlt(); });
    bei_aenderung(b.gesucht_wahl, [this] { gesucht_gewaehlt(); });
    bei_aenderung(b.einheit_gefunden_wahl, [this] { einheit_gefunden_gewaehlt(); });
    bei_aenderung(b.einheit_gesucht_wahl, [this] { einheit_gesucht_gewaehlt(); });
    b.einheit_gesucht_wahl->installEventFilter(this);
}

// --- Element table -------------------------------------------------------------------------

void THauptfenster::daten_laden() {
    sitzung_.elementtabelle_laden(datenordner_ / "elemente.dat");
}

void THauptfenster::daten_anzeigen() {
    const telementtabelle& tabelle = sitzung_.elementtabelle();
    if (!oxiliste_fuellen(tabelle))
        fehlermeldung(QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!"));
    for (int n = 1; n <= 118; ++n) {
        const telement& e = tabelle.eintrag(n);
        auto* k = element_knoepfe_[static_cast<std::size_t>(n)];
        symbol_beschriften(k, qtext(e.symbol), font());
        k->setToolTip(qtext(e.elementname));
    }
}

// --- Modes and window size -----------------------------------------------------------------

void THauptfenster::groesse_aendern(int um) {
    setFixedSize(width(), height() + um);
}

void THauptfenster::verschieben(int um) {
    move(pos().x(), pos().y() + um);
}

void THauptfenster::molmassenmodus_einrichten() {
    umrechnung_haken_->setChecked(false);
    umrechnung_haken_->hide();
    berechnen_knopf_->setText(QStringLiteral("Berechnen"));
    gesucht_berechnen_knopf_->hide();
    plus_knopf_->hide();
    pfeil_knopf_->hide();
    // The bottom panels are not made yet: the window gives up their heights.
    groesse_aendern(-(faktorpanelhoehe + umrechnungspanelhoehe));
}

void THauptfenster::modus_gewaehlt() {
    const trechenmodus m = static_cast<trechenmodus>(modus_gruppe_->index());
    sitzung_.modus = m;
    if (m == trechenmodus::molmasse) {
        hilfestichwort_setzen(this, stichwort_molmasse);
        // Unchecking runs the conversion switch, which hides the conversion panel.
        haken_setzen(umrechnung_haken_, false);
        umrechnung_haken_->hide();
        // Panels not made yet are hidden, their buttons too.
        if (rechenbereiche_) {
            trechenbereiche& b = *rechenbereiche_;
            b.alle_faktoren_knopf->hide();
            b.alle_ergebnisse_knopf->hide();
            if (!b.faktorbereich->isHidden()) {
                verschieben(umrechnungspanelhoehe / 2);
                b.faktorbereich->hide();
                groesse_aendern(-faktorpanelhoehe);
            }
            if (!b.umrechnungsbereich->isHidden()) {
                b.umrechnungsbereich->hide();
                groesse_aendern(-umrechnungspanelhoehe);
                verschieben(umrechnungspanelhoehe / 2);
            }
        }
        berechnen_knopf_->setText(QStringLiteral("Berechnen"));
        gesucht_berechnen_knopf_->hide();
        plus_knopf_->hide();
        pfeil_knopf_->hide();
        molmasse_anzeige_->show();
        molmasse_beschriftung_->show();
        formel_beschriftung_->setText(QStringLiteral("Summenformel:"));
        molmasse_kopieren_knopf_->show();
        gleichungsuebersicht_knopf_->hide();
        formelcheck_knopf_->show();
        return;
    }

    trechenbereiche& b = rechenbereiche();
    b.alle_faktoren_knopf->hide();
    b.alle_ergebnisse_knopf->hide();
    if (b.faktorbereich->isHidden()) {
        verschieben(-(umrechnungspanelhoehe / 2));
        groesse_aendern(faktorpanelhoehe);
    }
    b.faktorbereich->show();
    umrechnung_haken_->show();
    berechnen_knopf_->setText(m == trechenmodus::faktor ? QStringLiteral("Berechnen (Verbindung 1)")
                                                        : QStringLiteral("Übernehmen"));
    if (m == trechenmodus::faktor) {
        hilfestichwort_setzen(this, stichwort_faktor);
        gesucht_berechnen_knopf_->setText(QStringLiteral("Berechnen (Verbindung 2)"));
        gesucht_berechnen_knopf_->show();
        plus_knopf_->hide();
        pfeil_knopf_->hide();
        formel_beschriftung_->setText(QStringLiteral("Summenformel:"));
        formelcheck_knopf_->show();
    } else {
        hilfestichwort_setzen(this, stichwort_gleichung);
        gesucht_berechnen_knopf_->setText(QStringLiteral("Berechnen"));
        gesucht_berechnen_knopf_->hide();
        plus_knopf_->show();
        pfeil_knopf_->show();
        formel_beschriftung_->setText(QStringLiteral("Gleichung:"));
        formelcheck_knopf_->hide();
    }
    molmasse_anzeige_->hide();
    molmasse_beschriftung_->hide();
    molmasse_kopieren_knopf_->hide();
    details_knopf_->hide();
    ladung_anzeige_->hide();
    gleichungsuebersicht_knopf_->hide();
    for (auto* w : std::initializer_list<QWidget*>{
             b.verhaeltnis_gefunden_wahl, b.verhaeltnis_gesucht_wahl, b.verhaeltnis_feld,
             b.verhaeltnis_beschriftung, b.verhaeltnis_doppelpunkt, b.verhaeltnis_gleichheitszeichen})
        w->show();
    // The first items of the ratio terms (1), and 1 in the ratio field.
    tfaktorstand& f = sitzung_.faktor;
    for (auto [box, glied] : {std::pair{b.verhaeltnis_gefunden_wahl, &f.glied_gefunden},
                              std::pair{b.verhaeltnis_gesucht_wahl, &f.glied_gesucht}}) {
        auswahl_setzen(box, 0);
        *glied = {utf8(box->itemText(0)), 1.0};
    }
    f.verhaeltnis = {"1", 1.0};
    text_setzen(b.verhaeltnis_feld, qtext(f.verhaeltnis.text));
}

void THauptfenster::umrechnung_umgeschaltet() {
    trechenbereiche& b = rechenbereiche();
    if (!umrechnung_haken_->isChecked()) {
        sitzung_.umrechnung = false;
        groesse_aendern(-umrechnungspanelhoehe);
        b.umrechnungsbereich->hide();
        return;
    }
    b.faktorbereich->hide();
    groesse_aendern(umrechnungspanelhoehe);
    if (pos().y() - umrechnungspanelhoehe >= 0) verschieben(-umrechnungspanelhoehe);
    b.umrechnungsbereich->show();
    b.faktorbereich->show();

    // Grams first, so that the reset of the conditions recalculates with the new units; then
    // normal conditions. The group and the condition fields are hidden before that reset, whose
    // recalculation may fail and end this handler.
    sitzung_.umrechnung = true;
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(b.einheit_gefunden_wahl, einheit_index(u.einheit_gefunden));
    auswahl_setzen(b.einheit_gesucht_wahl, einheit_index(u.einheit_gesucht));
    b.gasbedingungen->auswahl()->hide();
    b.gasbedingungen->angaben_zeigen(false);
    b.gasbedingungen->auswahl()->index_setzen(0);
    if (umrechnung_moeglich()) mengen_umrechnen();
}

// --- Calculate buttons ---------------------------------------------------------------------

void THauptfenster::berechnen() {
    const QString text = formel_feld_->text();
    switch (sitzung_.modus) {
    case trechenmodus::molmasse: {
        const tmolmasse m = text.isEmpty() ? tmolmasse{} : formel_berechnen(text);
        // The electron alone has no molar mass; an ion's is that of its atoms.
        if (m.elektron) fehlermeldung(qtext(meldung_elektron_allein));
        const double wert = m.molmasse;
        sitzung_.molmasse = wert;
        molmasse_anzeige_->setText(qtext(molmasse_anzeigen(wert, trenner())));
        ladung_anzeige_->setText(QStringLiteral("Ion, Ladung: ") + qtext(ladung_anzeigen(m.ladung)));
        ladung_anzeige_->setVisible(m.ladung != 0 && !m.elektron);
        details_knopf_->setVisible(wert != 0.0);
        molmasse_kopieren_knopf_->show();
        break;
    }
    case trechenmodus::faktor: {
        tverbindungsliste& liste = sitzung_.faktor.gefunden;
        liste.eintraege = {faktorverbindung(text, formel_berechnen(text))};
        liste.waehlen(0);
        faktorbereich_zeigen();
        faktor_berechnen(); // converts too while the conversion panel is shown
        break;
    }
    case trechenmodus::gleichung:
        sitzung_.berechnete_eingabe = text;
        gleichung_auswerten(text);
        if (umrechnung_haken_->isChecked()) mengen_umrechnen();
        gleichungsuebersicht_knopf_->show();
        break;
    }
}

void THauptfenster::gesucht_berechnen() {
    if (sitzung_.modus != trechenmodus::faktor) return;
    const QString text = formel_feld_->text();
    tverbindungsliste& liste = sitzung_.faktor.gesucht;
    liste.eintraege = {faktorverbindung(text, formel_berechnen(text))};
    liste.waehlen(0);
    faktorbereich_zeigen();
    faktor_berechnen(); // converts too while the conversion panel is shown
}

// --- Input line ----------------------------------------------------------------------------

void THauptfenster::zeichen_anhaengen(QPushButton* taste) {
    QString zusatz = taste->text();
    if (taste == plus_knopf_)
        zusatz = QStringLiteral(" + ");
    else if (taste == pfeil_knopf_)
        zusatz = QStringLiteral(" \u2192 ");
    text_setzen(formel_feld_, formel_feld_->text() + zusatz);
}

void THauptfenster::letzte_eingabe_zuruecknehmen() {
    eingabe_zuruecknehmen(formel_feld_);
    details_knopf_->hide();
    ladung_anzeige_->hide();
    molmasse_kopieren_knopf_->hide();
}

void THauptfenster::formel_loeschen() {
    if (sitzung_.modus != trechenmodus::faktor) blank();
    formel_verlauf_.neu_beginnen();
    text_setzen(formel_feld_, QString());
    sitzung_.molmasse.reset();
    molmasse_anzeige_->clear();
    details_knopf_->hide();
    ladung_anzeige_->hide();
    molmasse_kopieren_knopf_->hide();
}

void THauptfenster::blank() {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The compound lists go first: an emptied ratio field beside molar masses would end the
    // factor computation, and with it this routine, on a division by zero.
    f.gefunden.leeren();
    f.gesucht.leeren();
    faktorbereich_zeigen();
    // "alle Ergebnisse" belongs to the conversion of the compounds just cleared.
    b.alle_ergebnisse_knopf->hide();
    text_setzen(formel_feld_, QString());
    text_setzen(b.verhaeltnis_feld, QString());
    text_setzen(b.menge_feld, QString());
    sitzung_.molmasse.reset();
    f.faktor.reset();
    u.gefunden_name.clear();
    u.gesucht_name.clear();
    u.mol_gesucht = u.mol_gefunden = tfeldwert{};
    molmasse_anzeige_->clear();
    b.faktor_anzeige->clear();
    umrechnungsbereich_zeigen();
    for (auto [box, glied] : {std::pair{b.verhaeltnis_gefunden_wahl, &f.glied_gefunden},
                              std::pair{b.verhaeltnis_gesucht_wahl, &f.glied_gesucht}}) {
        auswahl_setzen(box, 0);
        *glied = {utf8(box->itemText(0)), 1.0};
    }
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(b.einheit_gefunden_wahl, einheit_index(u.einheit_gefunden));
    auswahl_setzen(b.einheit_gesucht_wahl, einheit_index(u.einheit_gesucht));
    // Selectors put on their first unit by the program: the conditions' units follow.
    b.gasbedingungen->einheiten_zuruecksetzen();
    b.gasbedingungen->auswahl()->index_setzen(0);
    b.gasbedingungen->auswahl()->setVisible(ist_gas(u.einheit_gefunden) || ist_gas(u.einheit_gesucht));
    b.gasbedingungen->normaltexte_setzen();
}

void THauptfenster::formel_geaendert() {
    verlauf_merken(formel_feld_);
}

tmolmassenangabe THauptfenster::molmassenangabe() const {
    // An ion is named in the program's notation, with its charge.
    QString formel = formel_feld_->text();
    if (const std::int32_t ladung = formelladung(utf8(formel)); ladung != 0)
        formel = qtext(formel_normalisieren(utf8(formel))) + QStringLiteral("  (Ladung ") +
                 qtext(ladung_anzeigen(ladung)) + QLatin1Char(')');
    return {formel, sitzung_.molmasse};
}

// --- Edit histories ------------------------------------------------------------------------

teingabeverlauf* THauptfenster::verlauf_von(const QLineEdit* feld) {
    if (feld == formel_feld_) return &formel_verlauf_;
    // The other fields with a history are in the bottom panels, if these are made.
    if (!rechenbereiche_) return nullptr;
    const trechenbereiche& b = *rechenbereiche_;
    if (feld == b.menge_feld) return &menge_verlauf_;
    if (feld == b.gasbedingungen->temperaturfeld()) return &temperatur_verlauf_;
    if (feld == b.gasbedingungen->druckfeld()) return &druck_verlauf_;
    return nullptr;
}

const teingabeverlauf* THauptfenster::verlauf(const QLineEdit* feld) const {
    return const_cast<THauptfenster*>(this)->verlauf_von(feld);
}

void THauptfenster::verlauf_merken(QLineEdit* feld) {
    if (teingabeverlauf* v = verlauf_von(feld)) v->merken(feld->text());
}

void THauptfenster::eingabe_zuruecknehmen(QLineEdit* feld) {
    if (teingabeverlauf* v = verlauf_von(feld)) text_setzen(feld, v->zuruecknehmen());
}

// --- Number fields and clipboard -----------------------------------------------------------

void THauptfenster::formel_einfuegen() {
    text_setzen(formel_feld_, QString());
    if (zwischenablage_hat_text()) text_setzen(formel_feld_, erste_zeile(zwischenablage_text()));
    text_setzen(formel_feld_, qtext(pfeil_normalisieren(utf8(formel_feld_->text()))));
}

void THauptfenster::formel_kopieren() {
    zwischenablage_setzen(formel_feld_->text());
}

teingabefeld* THauptfenster::zahlenfeld(tempfaenger empfaenger) const {
    const trechenbereiche& b = rechenbereiche();
    switch (empfaenger) {
    case tempfaenger::menge:
        return b.menge_feld;
    case tempfaenger::temperatur:
        return b.gasbedingungen->temperaturfeld();
    case tempfaenger::druck:
        return b.gasbedingungen->druckfeld();
    }
    return nullptr;
}

QString THauptfenster::zahltext(tempfaenger empfaenger) const {
    return zahlenfeld(empfaenger)->text();
}

void THauptfenster::zahltext_eingeben(tempfaenger empfaenger, const QString& text) {
    teingabefeld* feld = zahlenfeld(empfaenger);
    {
        const QSignalBlocker sperre(feld);
        feld->setText(text);
    }
    aenderung_ausloesen(feld);
}

void THauptfenster::eingabe_zuruecknehmen(tempfaenger empfaenger) {
    eingabe_zuruecknehmen(zahlenfeld(empfaenger));
}

void THauptfenster::tastatur_oeffnen(tempfaenger empfaenger, int links) {
    TZahlentastatur* tastatur = tastatur_.holen();
    if (!tastatur) return;
    tastatur->move(pos().x() + links, pos().y() + 570);
    tastatur->empfaenger_setzen(empfaenger);
    if (!tastatur->isVisible()) tastatur->show();
}

// --- Other windows -------------------------------------------------------------------------

void THauptfenster::ergebnisfenster_setzen(tfensterquelle<TZusammensetzung> details,
                                           tfensterquelle<QWidget> faktoren,
                                           tfensterquelle<TMengenuebersicht> mengen) {
    detailfenster_ = std::move(details);
    faktorenfenster_ = std::move(faktoren);
    mengenfenster_ = std::move(mengen);
}

void THauptfenster::zeige_modal(QWidget* fenster) {
    if (!fenster) return;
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
    if (!gezeigt_ && !e->spontaneous()) {
        gezeigt_ = true;
        ereignis([this] { erstes_zeigen(); });
    }
}

void THauptfenster::erstes_zeigen() {
    sitzung_.einstellungen_beim_start_laden(datenordner_, vorgabeordner_);
    if (TOptionen* optionen = optionen_.vorhanden()) optionen->einstellungen_zeigen();
    sitzung_.farben_verteilen(tfarbanlass::start);
    berechnen_knopf_->setFocus();
    for (int i = 0; i < modus_gruppe_->anzahl(); ++i) {
        auto* k = modus_gruppe_->knopf(i);
        QFont f = k->font();
        f.setBold(true);
        f.setPointSize(10);
        k->setFont(f);
        k->setCursor(Qt::PointingHandCursor);
    }
    QFont f = umrechnung_haken_->font();
    f.setBold(true);
    f.setPointSize(10);
    umrechnung_haken_->setFont(f);
}

void THauptfenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    const QColor b = hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window);
    const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
    if (start || anlass == tfarbanlass::hintergrundfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, b);
        setPalette(pal);
        werkzeugleiste_faerben(werkzeugleiste_, hintergrund.isValid() ? hintergrund : werkzeugleistenfarbe,
                               werkzeugleistenhoehe);
    }
    if (start || anlass == tfarbanlass::textfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, t);
        setPalette(pal);
        // The radio buttons at start and on every change; the groups' captions and the check box
        // on a change (the check box also at start). Panels made later take the colour then.
        textfarbe_ = t;
        textfarbe_geaendert_ = textfarbe_geaendert_ || !start;
        gruppe_faerben(modus_gruppe_, t, !start);
        if (rechenbereiche_) gruppe_faerben(rechenbereiche_->gasbedingungen->auswahl(), t, !start);
        QPalette p = umrechnung_haken_->palette();
        p.setColor(QPalette::WindowText, t);
        umrechnung_haken_->setPalette(p);
    }
}

void THauptfenster::gruppe_faerben(tradiogruppe* gruppe, const QColor& text, bool beschriftung) {
    for (int i = 0; i < gruppe->anzahl(); ++i) {
        QPalette p = gruppe->knopf(i)->palette();
        p.setColor(QPalette::WindowText, text);
        gruppe->knopf(i)->setPalette(p);
    }
    if (beschriftung) {
        QPalette p = gruppe->palette();
        p.setColor(QPalette::WindowText, text);
        gruppe->setPalette(p);
    }
}

} // namespace molvena
