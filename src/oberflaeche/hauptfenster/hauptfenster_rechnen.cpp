// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations of the main window's bottom panels: the stoichiometric factor, the equation
// evaluation that fills the factor panel and the overviews, and the amount and gas conversion.
#include <QCheckBox>
#include <QListWidget>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "kern/gleichung.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/programmdaten.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

std::vector<std::string> eintraege(const QComboBox* liste) {
    std::vector<std::string> texte;
    for (int i = 0; i < liste->count(); ++i)
        texte.push_back(utf8(liste->itemText(i)));
    return texte;
}

std::vector<std::string> eintraege(const QListWidget* liste) {
    std::vector<std::string> texte;
    for (int i = 0; i < liste->count(); ++i)
        texte.push_back(utf8(liste->item(i)->text()));
    return texte;
}

void liste_fuellen(QComboBox* liste, const QStringList& texte) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(texte);
}

void liste_fuellen(QListWidget* liste, const std::vector<std::string>& texte) {
    liste->clear();
    for (const std::string& t : texte)
        liste->addItem(qtext(t));
}

// The decimal separator of the system's regional settings, for computed coefficients that are not whole.
char regionaler_trenner() {
    const QString punkt = QLocale::system().decimalPoint();
    return punkt == QStringLiteral(",") ? ',' : '.';
}

} // namespace

ttrenner THauptfenster::trenner() const {
    return einstellungen().trenner_anzeige;
}

void THauptfenster::uebersicht_setzen(tfensterquelle<QWidget> fenster) {
    uebersicht_ = std::move(fenster);
    if (auto* u = qobject_cast<TGleichungsuebersicht*>(uebersicht_.vorhanden()))
        u->hauptfehlercode_setzen(&fehlercode_);
}

QWidget* THauptfenster::uebersicht_holen() {
    QWidget* fenster = uebersicht_.holen();
    // The equation overview's handler of unhandled errors sets this window's code as well.
    if (auto* u = qobject_cast<TGleichungsuebersicht*>(fenster)) u->hauptfehlercode_setzen(&fehlercode_);
    return fenster;
}

TGleichungsuebersicht* THauptfenster::uebersicht() {
    return qobject_cast<TGleichungsuebersicht*>(uebersicht_holen());
}

// --- Factor --------------------------------------------------------------------------------

void THauptfenster::faktor_berechnen() {
    if (const auto f = molvena::faktor_berechnen(utf8(molmasse_gefunden_wahl_->currentText()),
                                                 utf8(molmasse_gesucht_wahl_->currentText()),
                                                 utf8(verhaeltnis_feld_->text()), trenner()))
        faktor_anzeige_->setText(qtext(*f));
    else if (elektron_gewaehlt())
        faktor_anzeige_->clear(); // no factor to or from the electron
    gefunden_anzeige_->setText(gefunden_wahl_->currentText());
    gesucht_anzeige_->setText(gesucht_wahl_->currentText());
    // A new factor or ratio never stands beside a conversion made with the old one. The
    // evaluation of an equation converts once at its end instead.
    if (umrechnung_haken_->isChecked() && !auswertung_laeuft_) mengen_umrechnen();
}

void THauptfenster::verhaeltnis_aendern(int geaendert) {
    QComboBox* box = geaendert == 1 ? verhaeltnis_gefunden_wahl_ : verhaeltnis_gesucht_wahl_;
    const tverhaeltnis v =
        verhaeltnis_bilden(utf8(verhaeltnis_gefunden_wahl_->currentText()),
                           utf8(verhaeltnis_gesucht_wahl_->currentText()), geaendert, trenner());
    if (v.zahlenfehler) {
        fehlermeldung(qtext(meldung_nur_zahlen));
        listentext_setzen(box, QStringLiteral("1"));
    } else if (v.verhaeltnistext) {
        text_setzen(verhaeltnis_feld_, qtext(*v.verhaeltnistext));
    }
    faktor_berechnen();
}

void THauptfenster::verhaeltnis_gefunden_gewaehlt() {
    verhaeltnis_aendern(1);
}

void THauptfenster::verhaeltnis_gesucht_gewaehlt() {
    verhaeltnis_aendern(2);
}

void THauptfenster::verbindung_waehlen(QComboBox* formel, QComboBox* molmasse, QComboBox* menge,
                                       int geaendert) {
    const int i = formel->currentIndex();
    auswahl_setzen(molmasse, i);
    // Another compound converts in grams: the units go back first, so that the factor's
    // conversion already uses them.
    if (umrechnung_haken_->isChecked() && umrechnung_moeglich()) einheiten_zuruecksetzen();
    if (modus() == trechenmodus::gleichung) {
        if (i >= 0 && i < koeffizienten_liste_->count())
            listentext_setzen(menge, koeffizienten_liste_->item(i)->text());
        verhaeltnis_aendern(geaendert);
    } else {
        faktor_berechnen();
    }
}

void THauptfenster::gefunden_gewaehlt() {
    verbindung_waehlen(gefunden_wahl_, molmasse_gefunden_wahl_, verhaeltnis_gefunden_wahl_, 1);
}

void THauptfenster::gesucht_gewaehlt() {
    verbindung_waehlen(gesucht_wahl_, molmasse_gesucht_wahl_, verhaeltnis_gesucht_wahl_, 2);
}

// --- Equation ------------------------------------------------------------------------------

void THauptfenster::gleichung_auswerten(const QString& text) {
    const tgleichungsoptionen optionen{trenner(), regionaler_trenner()};
    // The factor changes several times on the way; the caller converts once at the end.
    const QScopedValueRollback<bool> laeuft(auswertung_laeuft_, true);

    // Reset of the lists and the overview; "alle Ergebnisse" shows again once the new compounds
    // are converted.
    for (auto* c : {gefunden_wahl_, gesucht_wahl_, molmasse_gefunden_wahl_, molmasse_gesucht_wahl_})
        liste_fuellen(c, {});
    alle_ergebnisse_knopf_->hide();
    koeffizienten_liste_->clear();
    seiten_liste_->clear();
    seiten_liste_->addItem(QStringLiteral("+"));
    fehlercode_ = 0;
    TGleichungsuebersicht* u = uebersicht();
    if (u) u->zuruecksetzen();

    const tgleichungsauswertung e = molvena::gleichung_auswerten(elementtabelle(), utf8(text), optionen);
    text_setzen(formel_feld_, qtext(e.ausgangsgleichung));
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
    if (!e.verbindungen.empty()) {
        liste_fuellen(gefunden_wahl_, formeln);
        liste_fuellen(gesucht_wahl_, formeln);
        liste_fuellen(molmasse_gefunden_wahl_, molmassen);
        liste_fuellen(molmasse_gesucht_wahl_, molmassen);
        liste_fuellen(koeffizienten_liste_, koeffizienten);
        liste_fuellen(seiten_liste_, seiten);
    }
    // Error boxes of the reading (sign check, unknown symbols, unreadable coefficient), in order.
    for (const tmeldung& m : e.meldungen)
        if (m.art == tmeldungstyp::fehler) fehlermeldung(qtext(m.text));
    if (e.stand == tauswertungsstand::abgelehnt) return;

    // Found and sought compound, their amounts and the ratio (the factor comes at the end).
    if (e.verhaeltnis_gefunden) {
        auswahl_setzen(gefunden_wahl_, 0);
        auswahl_setzen(molmasse_gefunden_wahl_, 0);
        auswahl_setzen(gesucht_wahl_, 1);
        auswahl_setzen(molmasse_gesucht_wahl_, 1);
        listentext_setzen(verhaeltnis_gefunden_wahl_, qtext(*e.verhaeltnis_gefunden));
        if (e.verhaeltnis_gesucht)
            listentext_setzen(verhaeltnis_gesucht_wahl_, qtext(*e.verhaeltnis_gesucht));
        if (e.verhaeltnistext) verhaeltnis_feld_->setText(qtext(*e.verhaeltnistext));
        if (e.stand == tauswertungsstand::vollstaendig || !e.summen1.empty()) {
            gefunden_anzeige_->setText(gefunden_wahl_->currentText());
            gesucht_anzeige_->setText(gesucht_wahl_->currentText());
        }
    }
    // A failure after the check (the factor tables of the typed coefficients) comes after its box.
    const bool abgebrochen = e.stand == tauswertungsstand::abgebrochen;
    fehlercode_ = e.fehlercode;
    for (const tmeldung& m : e.meldungen) {
        if (m.art == tmeldungstyp::frage) {
            if (frage_ja(qtext(m.text)) && m.bei_ja == tfolge::korrektur_uebernehmen)
                korrektur_uebernehmen(e);
        } else if (m.art == tmeldungstyp::frage_ok) {
            // Nothing to confirm: the check failed and no correction is offered.
            meldung(tmeldungsart::warnung, qtext(m.text), tknoepfe::ok);
        } else if (m.art != tmeldungstyp::fehler) {
            meldung(m.art == tmeldungstyp::warnung ? tmeldungsart::warnung : tmeldungsart::information,
                    qtext(m.text), tknoepfe::ok);
        }
    }
    if (abgebrochen) throw rechenfehler(e.abbruch);

    faktorenuebersicht_.faktorenuebersicht_fuellen(
        eintraege(gefunden_wahl_), eintraege(molmasse_gefunden_wahl_), eintraege(koeffizienten_liste_),
        utf8(formel_feld_->text()), trenner());
    alle_faktoren_knopf_->show();
    faktor_berechnen();
}

void THauptfenster::korrektur_uebernehmen(const tgleichungsauswertung& e) {
    liste_fuellen(koeffizienten_liste_, e.berechnete_koeffizienten);
    if (e.berechnete_koeffizienten.size() >= 2) {
        listentext_setzen(verhaeltnis_gefunden_wahl_, qtext(e.berechnete_koeffizienten[0]));
        listentext_setzen(verhaeltnis_gesucht_wahl_, qtext(e.berechnete_koeffizienten[1]));
    }
    verhaeltnis_gefunden_gewaehlt();
    text_setzen(formel_feld_, qtext(e.korrigierte_gleichung.value_or(std::string())));
}

// --- Conversion ----------------------------------------------------------------------------

void THauptfenster::einheiten_zuruecksetzen() {
    auswahl_setzen(einheit_gefunden_wahl_, einheit_g);
    auswahl_setzen(einheit_gesucht_wahl_, einheit_g);
    einheitenfaktor_gefunden_ = 1.0;
    einheitenfaktor_gesucht_ = 1.0;
    gasbedingungen_->auswahl()->setVisible(false);
}

void THauptfenster::gasgruppe_zeigen() {
    gasbedingungen_->auswahl()->setVisible(ist_gaseinheit(einheit_gefunden_wahl_->currentIndex()) ||
                                           ist_gaseinheit(einheit_gesucht_wahl_->currentIndex()));
}

void THauptfenster::mengen_umrechnen() {
    if (!umrechnung_moeglich()) return;
    tumrechnung_eingabe e;
    e.formel1 = utf8(gefunden_wahl_->currentText());
    e.formel2 = utf8(gesucht_wahl_->currentText());
    e.molmasse1 = utf8(molmasse_gefunden_wahl_->currentText());
    e.molmasse2 = utf8(molmasse_gesucht_wahl_->currentText());
    e.verhaeltnis = utf8(verhaeltnis_feld_->text());
    e.faktor = utf8(faktor_anzeige_->text());
    e.menge = utf8(menge_feld_->text());
    e.einheit1 = einheit_gefunden_wahl_->currentIndex();
    e.einheit2 = einheit_gesucht_wahl_->currentIndex();
    e.bedingungen = gasbedingungen_->bedingungen();
    e.trenner = trenner();

    tumrechnung_ausgabe a;
    try {
        molvena::mengen_umrechnen(e, a);
    } catch (...) {
        umrechnung_anzeigen(a);
        throw;
    }
    umrechnung_anzeigen(a);
    if (a.vollstaendig && modus() == trechenmodus::gleichung && mengenuebersicht_moeglich())
        alle_ergebnisse_knopf_->show();
}

bool THauptfenster::elektron_gewaehlt() const {
    return ist_elektron(utf8(gefunden_wahl_->currentText())) ||
           ist_elektron(utf8(gesucht_wahl_->currentText()));
}

bool THauptfenster::umrechnung_moeglich() const {
    return (!molmasse_gefunden_wahl_->currentText().isEmpty() &&
            !molmasse_gesucht_wahl_->currentText().isEmpty()) ||
           elektron_gewaehlt();
}

bool THauptfenster::mengenuebersicht_moeglich() const {
    // The quantities overview reads the factor overview's tables by the positions of the found
    // and the sought compound: the tables must belong to the compound lists.
    const int gefunden = gefunden_wahl_->currentIndex(), gesucht = gesucht_wahl_->currentIndex();
    return gefunden >= 0 && gesucht >= 0 && faktorenuebersicht_.formeln() == eintraege(gefunden_wahl_) &&
           eintraege(gesucht_wahl_) == eintraege(gefunden_wahl_);
}

tmengenvorgabe THauptfenster::mengenvorgabe() const {
    tmengenvorgabe v;
    v.gleichung = formel_feld_->text();
    v.gefundene_formel = gefunden_wahl_->currentText();
    v.gefunden_index = gefunden_wahl_->currentIndex();
    v.gesucht_index = gesucht_wahl_->currentIndex();
    v.menge = menge_feld_->text();
    v.einheit_gefunden = einheit_gefunden_wahl_->currentIndex();
    v.einheit_gesucht = einheit_gesucht_wahl_->currentIndex();
    v.bedingungen = gasbedingungen_->bedingungen();
    return v;
}

void THauptfenster::umrechnung_anzeigen(const tumrechnung_ausgabe& a) {
    for (tumrechnungsfeld feld : a.reihenfolge) {
        switch (feld) {
        case tumrechnungsfeld::gefundene_formel:
            gefunden_anzeige_->setText(qtext(*a.gefundene_formel));
            break;
        case tumrechnungsfeld::gesuchte_formel:
            gesucht_anzeige_->setText(qtext(*a.gesuchte_formel));
            break;
        case tumrechnungsfeld::mol_gefunden:
            mol_gefunden_anzeige_->setText(qtext(*a.mol_gefunden));
            break;
        case tumrechnungsfeld::menge_gesucht:
            menge_gesucht_anzeige_->setText(qtext(*a.menge_gesucht));
            break;
        case tumrechnungsfeld::mol_gesucht:
            mol_gesucht_anzeige_->setText(qtext(*a.mol_gesucht));
            break;
        }
    }
}

void THauptfenster::einheit_gefunden_gewaehlt() {
    gasgruppe_zeigen();
    einheitenfaktor_gefunden_ = einheitenfaktor(einheit_gefunden_wahl_->currentIndex());
    mengen_umrechnen();
}

void THauptfenster::einheit_gesucht_gewaehlt() {
    gasgruppe_zeigen();
    einheitenfaktor_gesucht_ = einheitenfaktor(einheit_gesucht_wahl_->currentIndex());
    mengen_umrechnen();
}

} // namespace molvena
