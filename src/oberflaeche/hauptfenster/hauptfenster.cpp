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
#include "oberflaeche/gemeinsam/programmdaten.h"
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

// The molar-mass text of the factor panel; empty for the electron, which has none.
QString molmassentext(const tmolmasse& m) {
    return m.elektron ? QString() : qtext(zahl_formatieren(m.molmasse, 5, 12, 1));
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
    // 2. Remembered units: those of the gas conditions start on their first items.
    // 3. The amounts of the ratio: 1 to 100, right-aligned in 3 characters.
    QStringList verhaeltnisse;
    for (int i = 1; i <= 100; ++i)
        verhaeltnisse << QStringLiteral("%1").arg(i, 3);
    for (auto* c : {verhaeltnis_gefunden_wahl_, verhaeltnis_gesucht_wahl_}) {
        const QSignalBlocker sperre(c);
        c->addItems(verhaeltnisse);
        listentext_setzen(c, QStringLiteral("1"));
    }
    // 4. Histories (they start empty) and the input line.
    text_setzen(formel_feld_, QString());
    // 5. The element table; a file that cannot serve is offered for restore first, a failed load is
    // shown and skips the mode set-up.
    elementdatei_beim_start_pruefen(orte);
    try {
        daten_laden();
        daten_geladen_ = true;
    } catch (const dateifehler& f) {
        fehlermeldung(QString::fromUtf8(f.what()));
    }
    // 6. The molar-mass mode.
    if (daten_geladen_) molmassenmodus_einrichten();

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
    bei_klick(gleichungsuebersicht_knopf_, [this] { zeige_modal(uebersicht_holen()); });
    bei_klick(details_knopf_, [this] {
        if (TZusammensetzung* details = detailfenster_.holen()) details->zeigen(molmassenangabe());
    });
    bei_klick(alle_faktoren_knopf_, [this] { zeige_modal(faktorenfenster_.holen()); });
    bei_klick(alle_ergebnisse_knopf_, [this] {
        // However the button is reached: only while the tables belong to the compound lists.
        if (!mengenuebersicht_moeglich()) return;
        if (TMengenuebersicht* mengen = mengenfenster_.holen()) mengen->oeffnen(mengenvorgabe());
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
    bei_klick(molmasse_kopieren_knopf_, [this] { zahlenablage_->kopieren(molmasse_anzeige_->text()); });
    bei_klick(faktor_kopieren_knopf_, [this] { zahlenablage_->kopieren(faktor_anzeige_->text()); });
    bei_klick(menge_gesucht_kopieren_knopf_,
              [this] { zahlenablage_->kopieren(menge_gesucht_anzeige_->text()); });
    bei_klick(menge_einfuegen_knopf_, [this] { zahlenablage_->aus_ablage_einfuegen(menge_feld_); });

    // Number pad.
    bei_klick(menge_tastatur_knopf_, [this] { tastatur_oeffnen(tempfaenger::menge, 149); });
    bei_klick(gasbedingungen_->temperatur_tastatur(),
              [this] { tastatur_oeffnen(tempfaenger::temperatur, 460); });
    bei_klick(gasbedingungen_->druck_tastatur(), [this] { tastatur_oeffnen(tempfaenger::druck, 720); });

    // Number fields (the condition fields are made so by their group): every text pasted or
    // dropped passes the paste buttons' rules.
    for (auto* e : {verhaeltnis_feld_, menge_feld_})
        zahlenfeld_einrichten(e, false, *zahlenablage_);
    bei_aenderung(verhaeltnis_feld_, [this] { verhaeltnis_geaendert(); });
    bei_aenderung(menge_feld_, [this] { menge_geaendert(); });
    bei_aenderung(gasbedingungen_->temperaturfeld(), [this] { temperatur_geaendert(); });
    bei_aenderung(gasbedingungen_->druckfeld(), [this] { druck_geaendert(); });
    gasbedingungen_->bei_wechsel([this] { mengen_umrechnen(); });

    // Factor panel and conversion panel.
    bei_aenderung(verhaeltnis_gefunden_wahl_, [this] { verhaeltnis_gefunden_gewaehlt(); });
    bei_aenderung(verhaeltnis_gesucht_wahl_, [this] { verhaeltnis_gesucht_gewaehlt(); });
    bei_aenderung(gefunden_wahl_, [this] { gefunden_gewaehlt(); });
    bei_aenderung(gesucht_wahl_, [this] { gesucht_gewaehlt(); });
    bei_aenderung(einheit_gefunden_wahl_, [this] { einheit_gefunden_gewaehlt(); });
    bei_aenderung(einheit_gesucht_wahl_, [this] { einheit_gesucht_gewaehlt(); });
    einheit_gesucht_wahl_->installEventFilter(this);
}

// --- Element table -------------------------------------------------------------------------

void THauptfenster::daten_laden() {
    elementtabelle_laden(datenordner_ / "elemente.dat", elementtabelle());
    if (!oxiliste_fuellen(elementtabelle()))
        fehlermeldung(QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!"));
    for (int n = 1; n <= 118; ++n) {
        const telement& e = std::as_const(elementtabelle()).eintrag(n); // reading keeps the symbol index
        auto* k = element_knoepfe_[static_cast<std::size_t>(n)];
        symbol_beschriften(k, qtext(e.symbol), font());
        k->setToolTip(qtext(e.elementname));
    }
}

tmolmasse THauptfenster::formel_berechnen(const QString& formel) {
    const tmolmasse ergebnis = molvena::molmasse_berechnen(elementtabelle(), utf8(formel), elementauswahl());
    if (!ergebnis.fehler.empty()) fehlermeldung(qtext(ergebnis.fehler));
    return ergebnis;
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
    faktorbereich_->hide();
    if (!umrechnungsbereich_->isHidden()) {
        umrechnungsbereich_->hide();
        groesse_aendern(-umrechnungspanelhoehe);
    }
    groesse_aendern(-faktorpanelhoehe);
}

void THauptfenster::modus_gewaehlt() {
    alle_faktoren_knopf_->hide();
    alle_ergebnisse_knopf_->hide();
    const trechenmodus m = modus();
    if (m == trechenmodus::molmasse) {
        hilfestichwort_setzen(this, stichwort_molmasse);
        // Unchecking runs the conversion switch, which hides the conversion panel.
        haken_setzen(umrechnung_haken_, false);
        umrechnung_haken_->hide();
        if (!faktorbereich_->isHidden()) {
            verschieben(umrechnungspanelhoehe / 2);
            faktorbereich_->hide();
            groesse_aendern(-faktorpanelhoehe);
        }
        if (!umrechnungsbereich_->isHidden()) {
            umrechnungsbereich_->hide();
            groesse_aendern(-umrechnungspanelhoehe);
            verschieben(umrechnungspanelhoehe / 2);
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

    if (faktorbereich_->isHidden()) {
        verschieben(-(umrechnungspanelhoehe / 2));
        groesse_aendern(faktorpanelhoehe);
    }
    faktorbereich_->show();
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
    for (auto* w : std::initializer_list<QWidget*>{verhaeltnis_gefunden_wahl_, verhaeltnis_gesucht_wahl_,
                                                   verhaeltnis_feld_, verhaeltnis_beschriftung_,
                                                   verhaeltnis_doppelpunkt_, verhaeltnis_gleichheitszeichen_})
        w->show();
    auswahl_setzen(verhaeltnis_gefunden_wahl_, 0);
    auswahl_setzen(verhaeltnis_gesucht_wahl_, 0);
    text_setzen(verhaeltnis_feld_, QStringLiteral("1"));
}

void THauptfenster::umrechnung_umgeschaltet() {
    if (!umrechnung_haken_->isChecked()) {
        groesse_aendern(-umrechnungspanelhoehe);
        umrechnungsbereich_->hide();
        return;
    }
    faktorbereich_->hide();
    groesse_aendern(umrechnungspanelhoehe);
    if (pos().y() - umrechnungspanelhoehe >= 0) verschieben(-umrechnungspanelhoehe);
    umrechnungsbereich_->show();
    faktorbereich_->show();

    // Grams first, so that the reset of the conditions recalculates with the new units; then
    // normal conditions. The group and the condition fields are hidden before that reset, whose
    // recalculation may fail and end this handler.
    einheitenfaktor_gefunden_ = 1.0;
    einheitenfaktor_gesucht_ = 1.0;
    auswahl_setzen(einheit_gefunden_wahl_, 0);
    auswahl_setzen(einheit_gesucht_wahl_, 0);
    gasbedingungen_->auswahl()->hide();
    gasbedingungen_->angaben_zeigen(false);
    gasbedingungen_->auswahl()->index_setzen(0);
    if (umrechnung_moeglich()) mengen_umrechnen();
}

// --- Calculate buttons ---------------------------------------------------------------------

void THauptfenster::berechnen() {
    const QString text = formel_feld_->text();
    switch (modus()) {
    case trechenmodus::molmasse: {
        const tmolmasse m = text.isEmpty() ? tmolmasse{} : formel_berechnen(text);
        // The electron alone has no molar mass; an ion's is that of its atoms.
        if (m.elektron) fehlermeldung(qtext(meldung_elektron_allein));
        const double wert = m.molmasse;
        molmasse_anzeige_->setText(qtext(molmasse_anzeigen(wert, einstellungen().trenner_anzeige)));
        ladung_anzeige_->setText(QStringLiteral("Ion, Ladung: ") + qtext(ladung_anzeigen(m.ladung)));
        ladung_anzeige_->setVisible(m.ladung != 0 && !m.elektron);
        details_knopf_->setVisible(wert != 0.0);
        molmasse_kopieren_knopf_->show();
        break;
    }
    case trechenmodus::faktor: {
        gefunden_wahl_->clear();
        gefunden_wahl_->addItem(text);
        auswahl_setzen(gefunden_wahl_, 0);
        const tmolmasse m = formel_berechnen(text);
        molmasse_gefunden_wahl_->clear();
        molmasse_gefunden_wahl_->addItem(molmassentext(m));
        auswahl_setzen(molmasse_gefunden_wahl_, 0);
        faktor_berechnen(); // converts too while the conversion panel is shown
        break;
    }
    case trechenmodus::gleichung:
        berechnete_eingabe_ = text;
        gleichung_auswerten(berechnete_eingabe_);
        if (umrechnung_haken_->isChecked()) mengen_umrechnen();
        gleichungsuebersicht_knopf_->show();
        break;
    }
}

void THauptfenster::gesucht_berechnen() {
    if (modus() != trechenmodus::faktor) return;
    const QString text = formel_feld_->text();
    gesucht_wahl_->clear();
    gesucht_wahl_->addItem(text);
    auswahl_setzen(gesucht_wahl_, 0);
    const tmolmasse m = formel_berechnen(text);
    molmasse_gesucht_wahl_->clear();
    molmasse_gesucht_wahl_->addItem(molmassentext(m));
    auswahl_setzen(molmasse_gesucht_wahl_, 0);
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
    if (modus() != trechenmodus::faktor) blank();
    formel_verlauf_.neu_beginnen();
    text_setzen(formel_feld_, QString());
    molmasse_anzeige_->clear();
    details_knopf_->hide();
    ladung_anzeige_->hide();
    molmasse_kopieren_knopf_->hide();
}

void THauptfenster::blank() {
    // The compound lists go first: an emptied ratio field beside molar masses would end the
    // factor computation, and with it this routine, on a division by zero.
    for (auto* c : {gefunden_wahl_, gesucht_wahl_, molmasse_gefunden_wahl_, molmasse_gesucht_wahl_}) {
        const QSignalBlocker sperre(c);
        c->clear();
    }
    // "alle Ergebnisse" belongs to the conversion of the compounds just cleared.
    alle_ergebnisse_knopf_->hide();
    text_setzen(formel_feld_, QString());
    text_setzen(verhaeltnis_feld_, QString());
    text_setzen(menge_feld_, QString());
    for (auto* p : {molmasse_anzeige_, faktor_anzeige_, gefunden_anzeige_, gesucht_anzeige_,
                    mol_gesucht_anzeige_, mol_gefunden_anzeige_})
        p->clear();
    for (auto* c : {verhaeltnis_gefunden_wahl_, verhaeltnis_gesucht_wahl_, einheit_gefunden_wahl_,
                    einheit_gesucht_wahl_})
        auswahl_setzen(c, 0);
    // Selectors put on their first unit by the program: factors and remembered units follow.
    gasbedingungen_->einheiten_zuruecksetzen();
    einheitenfaktor_gefunden_ = 1.0;
    einheitenfaktor_gesucht_ = 1.0;
    gasbedingungen_->auswahl()->index_setzen(0);
    gasbedingungen_->auswahl()->setVisible(ist_gaseinheit(einheit_gefunden_wahl_->currentIndex()) ||
                                           ist_gaseinheit(einheit_gesucht_wahl_->currentIndex()));
    gasbedingungen_->normaltexte_setzen();
}

void THauptfenster::formel_geaendert() {
    verlauf_merken(formel_feld_);
}

void THauptfenster::verhaeltnis_geaendert() {
    faktor_berechnen();
}

void THauptfenster::menge_geaendert() {
    verlauf_merken(menge_feld_);
    mengen_umrechnen();
}

void THauptfenster::temperatur_geaendert() {
    verlauf_merken(gasbedingungen_->temperaturfeld());
    if (!gasbedingungen_->temperaturfeld()->text().isEmpty()) mengen_umrechnen();
}

void THauptfenster::druck_geaendert() {
    verlauf_merken(gasbedingungen_->druckfeld());
    if (!gasbedingungen_->druckfeld()->text().isEmpty()) mengen_umrechnen();
}

tmolmassenangabe THauptfenster::molmassenangabe() const {
    // An ion is named in the program's notation, with its charge.
    QString formel = formel_feld_->text();
    if (const std::int32_t ladung = formelladung(utf8(formel)); ladung != 0)
        formel = qtext(formel_normalisieren(utf8(formel))) + QStringLiteral("  (Ladung ") +
                 qtext(ladung_anzeigen(ladung)) + QLatin1Char(')');
    return {formel, molmasse_anzeige_->text()};
}

// --- Edit histories ------------------------------------------------------------------------

teingabeverlauf* THauptfenster::verlauf_von(const QLineEdit* feld) {
    if (feld == formel_feld_) return &formel_verlauf_;
    if (feld == menge_feld_) return &menge_verlauf_;
    if (feld == gasbedingungen_->temperaturfeld()) return &temperatur_verlauf_;
    if (feld == gasbedingungen_->druckfeld()) return &druck_verlauf_;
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
    switch (empfaenger) {
    case tempfaenger::menge:
        return menge_feld_;
    case tempfaenger::temperatur:
        return gasbedingungen_->temperaturfeld();
    case tempfaenger::druck:
        return gasbedingungen_->druckfeld();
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
    einstellungen_beim_start_laden(datenordner_, vorgabeordner_);
    if (TOptionen* optionen = optionen_.vorhanden()) optionen->einstellungen_zeigen();
    farben_verteilen(tfarbanlass::start);
    berechnen_knopf_->setFocus();
    for (int i = 0; i < modus_gruppe_->anzahl(); ++i) {
        auto* k = modus_gruppe_->knopf(i);
        QFont f = k->font();
        f.setBold(true);
        f.setPointSize(10);
        k->setFont(f);
        k->setCursor(Qt::PointingHandCursor);
    }
    for (int i = 0; i < gasbedingungen_->auswahl()->anzahl(); ++i)
        gasbedingungen_->auswahl()->knopf(i)->setCursor(Qt::PointingHandCursor);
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
        // on a change (the check box also at start).
        for (auto* gruppe : {modus_gruppe_, gasbedingungen_->auswahl()}) {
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
        QPalette p = umrechnung_haken_->palette();
        p.setColor(QPalette::WindowText, t);
        umrechnung_haken_->setPalette(p);
    }
}

} // namespace molvena
