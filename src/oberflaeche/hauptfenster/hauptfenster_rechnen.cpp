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
    trechenbereiche& b = rechenbereiche();
    if (const auto f = molvena::faktor_berechnen(utf8(b.molmasse_gefunden_wahl->currentText()),
                                                 utf8(b.molmasse_gesucht_wahl->currentText()),
                                                 utf8(b.verhaeltnis_feld->text()), trenner()))
        b.faktor_anzeige->setText(qtext(*f));
    else if (elektron_gewaehlt())
        b.faktor_anzeige->clear(); // no factor to or from the electron
    b.gefunden_anzeige->setText(b.gefunden_wahl->currentText());
    b.gesucht_anzeige->setText(b.gesucht_wahl->currentText());
    // A new factor or ratio never stands beside a conversion made with the old one. The
    // evaluation of an equation converts once at its end instead.
    if (umrechnung_haken_->isChecked() && !auswertung_laeuft_) mengen_umrechnen();
}

void THauptfenster::verhaeltnis_aendern(int geaendert) {
    trechenbereiche& b = rechenbereiche();
    QComboBox* box = geaendert == 1 ? b.verhaeltnis_gefunden_wahl : b.verhaeltnis_gesucht_wahl;
    const tverhaeltnis v =
        verhaeltnis_bilden(utf8(b.verhaeltnis_gefunden_wahl->currentText()),
                           utf8(b.verhaeltnis_gesucht_wahl->currentText()), geaendert, trenner());
    if (v.zahlenfehler) {
        fehlermeldung(qtext(meldung_nur_zahlen));
        listentext_setzen(box, QStringLiteral("1"));
    } else if (v.verhaeltnistext) {
        text_setzen(b.verhaeltnis_feld, qtext(*v.verhaeltnistext));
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
    trechenbereiche& b = rechenbereiche();
    const int i = formel->currentIndex();
    auswahl_setzen(molmasse, i);
    // Another compound converts in grams: the units go back first, so that the factor's
    // conversion already uses them.
    if (umrechnung_haken_->isChecked() && umrechnung_moeglich()) einheiten_zuruecksetzen();
    if (modus() == trechenmodus::gleichung) {
        if (i >= 0 && i < b.koeffizienten_liste->count())
            listentext_setzen(menge, b.koeffizienten_liste->item(i)->text());
        verhaeltnis_aendern(geaendert);
    } else {
        faktor_berechnen();
    }
}

void THauptfenster::gefunden_gewaehlt() {
    trechenbereiche& b = rechenbereiche();
    verbindung_waehlen(b.gefunden_wahl, b.molmasse_gefunden_wahl, b.verhaeltnis_gefunden_wahl, 1);
}

void THauptfenster::gesucht_gewaehlt() {
    trechenbereiche& b = rechenbereiche();
    verbindung_waehlen(b.gesucht_wahl, b.molmasse_gesucht_wahl, b.verhaeltnis_gesucht_wahl, 2);
}

// --- Equation ------------------------------------------------------------------------------

void THauptfenster::gleichung_auswerten(const QString& text) {
    trechenbereiche& b = rechenbereiche();
    const tgleichungsoptionen optionen{trenner(), regionaler_trenner()};
    // The factor changes several times on the way; the caller converts once at the end.
    const QScopedValueRollback<bool> laeuft(auswertung_laeuft_, true);

    // Reset of the lists and the overview; "alle Ergebnisse" shows again once the new compounds
    // are converted.
    for (auto* c : {b.gefunden_wahl, b.gesucht_wahl, b.molmasse_gefunden_wahl, b.molmasse_gesucht_wahl})
        liste_fuellen(c, {});
    b.alle_ergebnisse_knopf->hide();
    b.koeffizienten_liste->clear();
    b.seiten_liste->clear();
    b.seiten_liste->addItem(QStringLiteral("+"));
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
        liste_fuellen(b.gefunden_wahl, formeln);
        liste_fuellen(b.gesucht_wahl, formeln);
        liste_fuellen(b.molmasse_gefunden_wahl, molmassen);
        liste_fuellen(b.molmasse_gesucht_wahl, molmassen);
        liste_fuellen(b.koeffizienten_liste, koeffizienten);
        liste_fuellen(b.seiten_liste, seiten);
    }
    // Error boxes of the reading (sign check, unknown symbols, unreadable coefficient), in order.
    for (const tmeldung& m : e.meldungen)
        if (m.art == tmeldungstyp::fehler) fehlermeldung(qtext(m.text));
    if (e.stand == tauswertungsstand::abgelehnt) return;

    // Found and sought compound, their amounts and the ratio (the factor comes at the end).
    if (e.verhaeltnis_gefunden) {
        auswahl_setzen(b.gefunden_wahl, 0);
        auswahl_setzen(b.molmasse_gefunden_wahl, 0);
        auswahl_setzen(b.gesucht_wahl, 1);
        auswahl_setzen(b.molmasse_gesucht_wahl, 1);
        listentext_setzen(b.verhaeltnis_gefunden_wahl, qtext(*e.verhaeltnis_gefunden));
        if (e.verhaeltnis_gesucht)
            listentext_setzen(b.verhaeltnis_gesucht_wahl, qtext(*e.verhaeltnis_gesucht));
        if (e.verhaeltnistext) b.verhaeltnis_feld->setText(qtext(*e.verhaeltnistext));
        if (e.stand == tauswertungsstand::vollstaendig || !e.summen1.empty()) {
            b.gefunden_anzeige->setText(b.gefunden_wahl->currentText());
            b.gesucht_anzeige->setText(b.gesucht_wahl->currentText());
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
        eintraege(b.gefunden_wahl), eintraege(b.molmasse_gefunden_wahl), eintraege(b.koeffizienten_liste),
        utf8(formel_feld_->text()), trenner());
    b.alle_faktoren_knopf->show();
    faktor_berechnen();
}

void THauptfenster::korrektur_uebernehmen(const tgleichungsauswertung& e) {
    trechenbereiche& b = rechenbereiche();
    liste_fuellen(b.koeffizienten_liste, e.berechnete_koeffizienten);
    if (e.berechnete_koeffizienten.size() >= 2) {
        listentext_setzen(b.verhaeltnis_gefunden_wahl, qtext(e.berechnete_koeffizienten[0]));
        listentext_setzen(b.verhaeltnis_gesucht_wahl, qtext(e.berechnete_koeffizienten[1]));
    }
    verhaeltnis_gefunden_gewaehlt();
    text_setzen(formel_feld_, qtext(e.korrigierte_gleichung.value_or(std::string())));
}

// --- Conversion ----------------------------------------------------------------------------

void THauptfenster::einheiten_zuruecksetzen() {
    trechenbereiche& b = rechenbereiche();
    auswahl_setzen(b.einheit_gefunden_wahl, einheit_g);
    auswahl_setzen(b.einheit_gesucht_wahl, einheit_g);
    einheitenfaktor_gefunden_ = 1.0;
    einheitenfaktor_gesucht_ = 1.0;
    b.gasbedingungen->auswahl()->setVisible(false);
}

void THauptfenster::gasgruppe_zeigen() {
    trechenbereiche& b = rechenbereiche();
    b.gasbedingungen->auswahl()->setVisible(ist_gaseinheit(b.einheit_gefunden_wahl->currentIndex()) ||
                                            ist_gaseinheit(b.einheit_gesucht_wahl->currentIndex()));
}

void THauptfenster::mengen_umrechnen() {
    trechenbereiche& b = rechenbereiche();
    if (!umrechnung_moeglich()) return;
    tumrechnung_eingabe e;
    e.formel1 = utf8(b.gefunden_wahl->currentText());
    e.formel2 = utf8(b.gesucht_wahl->currentText());
    e.molmasse1 = utf8(b.molmasse_gefunden_wahl->currentText());
    e.molmasse2 = utf8(b.molmasse_gesucht_wahl->currentText());
    e.verhaeltnis = utf8(b.verhaeltnis_feld->text());
    e.faktor = utf8(b.faktor_anzeige->text());
    e.menge = utf8(b.menge_feld->text());
    e.einheit1 = b.einheit_gefunden_wahl->currentIndex();
    e.einheit2 = b.einheit_gesucht_wahl->currentIndex();
    e.bedingungen = b.gasbedingungen->bedingungen();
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
        b.alle_ergebnisse_knopf->show();
}

bool THauptfenster::elektron_gewaehlt() const {
    const trechenbereiche& b = rechenbereiche();
    return ist_elektron(utf8(b.gefunden_wahl->currentText())) ||
           ist_elektron(utf8(b.gesucht_wahl->currentText()));
}

bool THauptfenster::umrechnung_moeglich() const {
    const trechenbereiche& b = rechenbereiche();
    return (!b.molmasse_gefunden_wahl->currentText().isEmpty() &&
            !b.molmasse_gesucht_wahl->currentText().isEmpty()) ||
           elektron_gewaehlt();
}

bool THauptfenster::mengenuebersicht_moeglich() const {
    const trechenbereiche& b = rechenbereiche();
    // The quantities overview reads the factor overview's tables by the positions of the found
    // and the sought compound: the tables must belong to the compound lists.
    const int gefunden = b.gefunden_wahl->currentIndex(), gesucht = b.gesucht_wahl->currentIndex();
    return gefunden >= 0 && gesucht >= 0 && faktorenuebersicht_.formeln() == eintraege(b.gefunden_wahl) &&
           eintraege(b.gesucht_wahl) == eintraege(b.gefunden_wahl);
}

tmengenvorgabe THauptfenster::mengenvorgabe() const {
    const trechenbereiche& b = rechenbereiche();
    tmengenvorgabe v;
    v.gleichung = formel_feld_->text();
    v.gefundene_formel = b.gefunden_wahl->currentText();
    v.gefunden_index = b.gefunden_wahl->currentIndex();
    v.gesucht_index = b.gesucht_wahl->currentIndex();
    v.menge = b.menge_feld->text();
    v.einheit_gefunden = b.einheit_gefunden_wahl->currentIndex();
    v.einheit_gesucht = b.einheit_gesucht_wahl->currentIndex();
    v.bedingungen = b.gasbedingungen->bedingungen();
    return v;
}

void THauptfenster::umrechnung_anzeigen(const tumrechnung_ausgabe& a) {
    trechenbereiche& b = rechenbereiche();
    for (tumrechnungsfeld feld : a.reihenfolge) {
        switch (feld) {
        case tumrechnungsfeld::gefundene_formel:
            b.gefunden_anzeige->setText(qtext(*a.gefundene_formel));
            break;
        case tumrechnungsfeld::gesuchte_formel:
            b.gesucht_anzeige->setText(qtext(*a.gesuchte_formel));
            break;
        case tumrechnungsfeld::mol_gefunden:
            b.mol_gefunden_anzeige->setText(qtext(*a.mol_gefunden));
            break;
        case tumrechnungsfeld::menge_gesucht:
            b.menge_gesucht_anzeige->setText(qtext(*a.menge_gesucht));
            break;
        case tumrechnungsfeld::mol_gesucht:
            b.mol_gesucht_anzeige->setText(qtext(*a.mol_gesucht));
            break;
        }
    }
}

void THauptfenster::einheit_gefunden_gewaehlt() {
    gasgruppe_zeigen();
    einheitenfaktor_gefunden_ = einheitenfaktor(rechenbereiche().einheit_gefunden_wahl->currentIndex());
    mengen_umrechnen();
}

void THauptfenster::einheit_gesucht_gewaehlt() {
    gasgruppe_zeigen();
    einheitenfaktor_gesucht_ = einheitenfaktor(rechenbereiche().einheit_gesucht_wahl->currentIndex());
    mengen_umrechnen();
}

} // namespace molvena
