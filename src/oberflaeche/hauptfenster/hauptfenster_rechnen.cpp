// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations of the main window's bottom panels: the stoichiometric factor, the equation
// evaluation that fills the factor panel and the overviews, and the amount and gas conversion.
// They compute from the session's values; the panels show them.
#include <QCheckBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

#include "kern/gleichung.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

// Refills a box with its signals blocked, so clearing it and adding items does not call the
// selection handlers, which would start the factor calculation again. The chosen index is set
// afterwards through auswahl_setzen.
void liste_zeigen(QComboBox* liste, const QStringList& texte, int gewaehlt) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(texte);
    auswahl_setzen(liste, gewaehlt);
}

// A ratio term's box after the user changed it: the item picked from the list (1 to 100) or the
// text typed; the session's term stays when the box shows what the program put there.
void glied_lesen(const QComboBox* box, tfeldinhalt& glied) {
    const QString text = box->currentText();
    // Text that is unchanged means the box still shows what the program wrote there. The session's
    // term stays as it is, including a value typed earlier.
    if (text == qtext(glied.text)) return;
    // An item picked from the list counts by its position: index 0 is "1", so index 4 gives the
    // term "5" with the value 5. Any other text is read by zahleingabe as a typed number.
    const int index = box->currentIndex();
    if (index >= 0 && text == box->itemText(index))
        glied = {utf8(text), static_cast<double>(index + 1)};
    else
        glied = zahleingabe(utf8(text));
}

tfeldinhalt koeffizientenglied(const tkoeffizient& k) {
    return {k.ziffern, k.zahl};
}

// The compound of a list as the conversion takes it: the electron without a molar mass; another
// compound without one (an empty molar-mass field) counts as none.
std::optional<tumrechnungsstoff> umrechnungsstoff(const tverbindungsliste& liste) {
    // Only a list with a selection can give the electron. Any other compound is passed on only
    // together with its molar mass.
    const std::string formel = liste.formel();
    if (liste.gewaehlte() && ist_elektron(formel)) return tumrechnungsstoff{formel, std::nullopt};
    const std::optional<double> molmasse = liste.molmasse();
    if (!molmasse) return std::nullopt;
    return tumrechnungsstoff{formel, molmasse};
}

} // namespace

// --- Panels ----------------------------------------------------------------------------------

void THauptfenster::faktorbereich_zeigen() {
    // Both compound lists are filled the same way. The formula box and the molar-mass box get the
    // same entries in the same order and the same chosen index, so entry i of one matches entry i
    // of the other.
    trechenbereiche& b = rechenbereiche();
    const tfaktorstand& f = sitzung_.faktor;
    const ttrenner t = trenner();
    for (const auto& [liste, formeln, molmassen] :
         {std::tuple{&f.gefunden, b.gefunden_wahl, b.molmasse_gefunden_wahl},
          std::tuple{&f.gesucht, b.gesucht_wahl, b.molmasse_gesucht_wahl}}) {
        QStringList namen, massen;
        for (const tpanelverbindung& v : liste->eintraege) {
            namen << qtext(v.formel);
            // An entry without a molar mass gives an empty item. The others are formatted in their
            // own format with the current separators.
            massen << qtext(zahl_oder_leer(v.molmasse, v.format, t));
        }
        liste_zeigen(formeln, namen, liste->gewaehlt);
        liste_zeigen(molmassen, massen, liste->gewaehlt);
        // A typed molar mass replaces the text of the molar-mass box after the box has been
        // filled.
        if (liste->molmasse_getippt) listentext_setzen(molmassen, qtext(liste->molmasse_getippt->text));
    }
    listentext_setzen(b.verhaeltnis_gefunden_wahl, qtext(f.glied_gefunden.text));
    listentext_setzen(b.verhaeltnis_gesucht_wahl, qtext(f.glied_gesucht.text));
    // Without a factor, the display is cleared.
    b.faktor_anzeige->setText(f.faktor ? qtext(zahl_formatieren(*f.faktor, format_faktor, t)) : QString());
}

void THauptfenster::umrechnungsbereich_zeigen() {
    trechenbereiche& b = rechenbereiche();
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    const ttrenner t = trenner();
    b.gefunden_anzeige->setText(qtext(u.gefunden_name));
    b.gesucht_anzeige->setText(qtext(u.gesucht_name));
    // The three results are shown as the session holds them, written with the current separators.
    b.mol_gefunden_anzeige->setText(qtext(feldtext(u.mol_gefunden, t)));
    b.menge_gesucht_anzeige->setText(qtext(feldtext(u.menge_gesucht, t)));
    b.mol_gesucht_anzeige->setText(qtext(feldtext(u.mol_gesucht, t)));
}

// --- Factor --------------------------------------------------------------------------------

tmolmasse THauptfenster::formel_berechnen(const QString& formel) {
    // The molar mass is computed with the session's element table and element selection. An error
    // opens a box, but the result is still returned, and the caller checks it.
    const tmolmasse ergebnis =
        molvena::molmasse_berechnen(sitzung_.elementtabelle(), utf8(formel), sitzung_.elementauswahl());
    if (!ergebnis.fehler.empty()) fehlermeldung(qtext(ergebnis.fehler));
    return ergebnis;
}

void THauptfenster::faktor_berechnen() {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    // The core gets both molar masses and the ratio, and 0 when the ratio field holds no number.
    // It returns a value only when it can compute one.
    if (const auto wert = molvena::faktor_berechnen(f.gefunden.molmasse(), f.gesucht.molmasse(),
                                                    f.verhaeltnis.zahl.value_or(0.0))) {
        // The session keeps the factor in the form gezeigt gives for format_faktor, and the
        // display shows that same value formatted.
        f.faktor = gezeigt(*wert, format_faktor);
        b.faktor_anzeige->setText(qtext(zahl_formatieren(*f.faktor, format_faktor, trenner())));
    } else if (elektron_gewaehlt()) {
        f.faktor.reset(); // no factor to or from the electron
        b.faktor_anzeige->clear();
    }
    // The names in the conversion panel follow the two lists, whether a factor was found or not.
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    u.gefunden_name = f.gefunden.formel();
    u.gesucht_name = f.gesucht.formel();
    b.gefunden_anzeige->setText(qtext(u.gefunden_name));
    b.gesucht_anzeige->setText(qtext(u.gesucht_name));
    // A new factor or ratio never stands beside a conversion made with the old one. The
    // evaluation of an equation converts once at its end instead.
    if (umrechnung_haken_->isChecked() && !auswertung_laeuft_) mengen_umrechnen();
}

void THauptfenster::verhaeltnis_aendern(int geaendert) {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    // Both terms go in, together with which one changed: 1 is the found side and 2 the sought
    // side.
    const tverhaeltnis v = verhaeltnis_bilden(f.glied_gefunden.zahl, f.glied_gesucht.zahl, geaendert);
    // A term that is not a number is reset to "1", both in the session and in its box. The factor
    // is then recomputed with that term.
    if (v.zahlenfehler) {
        fehlermeldung(qtext(meldung_nur_zahlen));
        (geaendert == 1 ? f.glied_gefunden : f.glied_gesucht) = {"1", 1.0};
        listentext_setzen(geaendert == 1 ? b.verhaeltnis_gefunden_wahl : b.verhaeltnis_gesucht_wahl,
                          QStringLiteral("1"));
    } else if (v.verhaeltnis) {
        f.verhaeltnis = feldinhalt(*v.verhaeltnis, format_verhaeltnis, trenner());
        text_setzen(b.verhaeltnis_feld, qtext(f.verhaeltnis.text));
    }
    faktor_berechnen();
}

void THauptfenster::verhaeltnis_gefunden_gewaehlt() {
    // The term is first taken from the box. The ratio is then rebuilt from both terms, with 1
    // marking the found side.
    glied_lesen(rechenbereiche().verhaeltnis_gefunden_wahl, sitzung_.faktor.glied_gefunden);
    verhaeltnis_aendern(1);
}

void THauptfenster::verhaeltnis_gesucht_gewaehlt() {
    glied_lesen(rechenbereiche().verhaeltnis_gesucht_wahl, sitzung_.faktor.glied_gesucht);
    verhaeltnis_aendern(2);
}

void THauptfenster::verhaeltnis_geaendert() {
    // A ratio typed into the field goes straight into the session. The two terms are left
    // untouched.
    feld_lesen(rechenbereiche().verhaeltnis_feld, sitzung_.faktor.verhaeltnis);
    faktor_berechnen();
}

void THauptfenster::verbindung_waehlen(int geaendert) {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    // Only 1 selects the found list; any other value selects the sought list.
    tverbindungsliste& liste = geaendert == 1 ? f.gefunden : f.gesucht;
    const int i = (geaendert == 1 ? b.gefunden_wahl : b.gesucht_wahl)->currentIndex();
    liste.waehlen(i);
    // The molar-mass box follows the formula box to the same index.
    auswahl_setzen(geaendert == 1 ? b.molmasse_gefunden_wahl : b.molmasse_gesucht_wahl, i);
    // Another compound converts in grams: the units go back first, so that the factor's
    // conversion already uses them.
    if (umrechnung_haken_->isChecked() && umrechnung_moeglich()) einheiten_zuruecksetzen();
    if (sitzung_.modus == trechenmodus::gleichung) {
        // In equation mode the term takes the chosen compound's coefficient. For example, choosing
        // the third compound uses koeffizienten[2]. An index of -1 (an empty box) or one past the
        // coefficients leaves the term unchanged.
        if (i >= 0 && static_cast<std::size_t>(i) < f.koeffizienten.size()) {
            tfeldinhalt& glied = geaendert == 1 ? f.glied_gefunden : f.glied_gesucht;
            glied = koeffizientenglied(f.koeffizienten[static_cast<std::size_t>(i)]);
            listentext_setzen(geaendert == 1 ? b.verhaeltnis_gefunden_wahl : b.verhaeltnis_gesucht_wahl,
                              qtext(glied.text));
        }
        // verhaeltnis_aendern ends in faktor_berechnen, so both branches recompute the factor.
        verhaeltnis_aendern(geaendert);
    } else {
        faktor_berechnen();
    }
}

void THauptfenster::gefunden_gewaehlt() {
    verbindung_waehlen(1);
}

void THauptfenster::gesucht_gewaehlt() {
    verbindung_waehlen(2);
}

// --- Equation ------------------------------------------------------------------------------

void THauptfenster::gleichung_auswerten(const QString& text) {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    // The factor changes several times on the way; the caller converts once at the end.
    const QScopedValueRollback<bool> laeuft(auswertung_laeuft_, true);

    // Reset of the lists and the overview; "alle Ergebnisse" shows again once the new compounds
    // are converted.
    f.gefunden.leeren();
    f.gesucht.leeren();
    f.koeffizienten.clear();
    // The empty panel is shown first, so a rejected equation leaves no compounds from the previous
    // one on screen.
    faktorbereich_zeigen();
    b.alle_ergebnisse_knopf->hide();
    sitzung_.auswertung_beginnen();

    tgleichungsauswertung e = molvena::gleichung_auswerten(sitzung_.elementtabelle(), utf8(text));
    // The input line gets the equation in the form the evaluation read it.
    text_setzen(formel_feld_, qtext(e.ausgangsgleichung));
    sitzung_.auswertung_setzen(e);

    // The compounds in the factor panel, the first of each list chosen.
    for (const tverbindung& v : e.verbindungen) {
        // Each compound goes into both lists as the same entry, and its coefficient goes in
        // alongside. So position i names the same compound in both lists and in koeffizienten.
        const tpanelverbindung eintrag{
            v.formel, v.molmasse ? gezeigt(*v.molmasse, format_molmasse_gleichung) : std::nullopt,
            format_molmasse_gleichung};
        f.gefunden.eintraege.push_back(eintrag);
        f.gesucht.eintraege.push_back(eintrag);
        f.koeffizienten.push_back(v.koeffizient);
    }
    if (!e.verbindungen.empty()) {
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(0);
    }
    faktorbereich_zeigen();
    // Error boxes of the reading (sign check, unknown symbols, unreadable coefficient), in order.
    for (const tmeldung& m : e.meldungen)
        if (m.art == tmeldungstyp::fehler) fehlermeldung(qtext(m.text));
    // A rejected equation stops here. The lists are filled, but there is no ratio, no factor
    // overview and no new factor.
    if (e.stand == tauswertungsstand::abgelehnt) return;

    // Found and sought compound, their amounts and the ratio (the factor comes at the end).
    if (e.verhaeltnis_gefunden) {
        // With a ratio, the first compound becomes the found one and the second the sought one.
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(1);
        f.glied_gefunden = koeffizientenglied(*e.verhaeltnis_gefunden);
        if (e.verhaeltnis_gesucht) f.glied_gesucht = koeffizientenglied(*e.verhaeltnis_gesucht);
        faktorbereich_zeigen();
        if (e.verhaeltnis) {
            f.verhaeltnis = feldinhalt(*e.verhaeltnis, format_verhaeltnis, trenner());
            b.verhaeltnis_feld->setText(qtext(f.verhaeltnis.text));
        }
        // The conversion panel gets the new names only when the evaluation is complete or summen1
        // holds something.
        if (e.stand == tauswertungsstand::vollstaendig || !e.summen1.empty()) {
            tumrechnungsstand& u = sitzung_.umrechnungswerte;
            u.gefunden_name = f.gefunden.formel();
            u.gesucht_name = f.gesucht.formel();
            umrechnungsbereich_zeigen();
        }
    }
    // A failure after the check (the factor tables of the typed coefficients) comes after its box.
    const bool abgebrochen = e.stand == tauswertungsstand::abgebrochen;
    for (const tmeldung& m : e.meldungen) {
        if (m.art == tmeldungstyp::frage) {
            // The correction is applied only when the user answers yes and the message asks for
            // that follow-up.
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
    // An aborted evaluation throws before the factor overview is filled. The rollback resets
    // auswertung_laeuft_.
    if (abgebrochen) throw rechenfehler(e.abbruch);

    // The overview takes the coefficients after any correction and the text now in the input line,
    // which may be the corrected equation.
    sitzung_.faktorenuebersicht_fuellen(e.verbindungen, f.koeffizienten, utf8(formel_feld_->text()));
    b.alle_faktoren_knopf->show();
    // auswertung_laeuft_ is still true here, so faktor_berechnen does not convert the amounts.
    faktor_berechnen();
}

void THauptfenster::korrektur_uebernehmen(const tgleichungsauswertung& e) {
    trechenbereiche& b = rechenbereiche();
    tfaktorstand& f = sitzung_.faktor;
    const tkorrektur k = molvena::korrektur_uebernehmen(e);
    f.koeffizienten = k.koeffizienten;
    // With fewer than two coefficients, both terms and their boxes stay as they were.
    if (k.koeffizienten.size() >= 2) {
        f.glied_gefunden = koeffizientenglied(k.koeffizienten[0]);
        f.glied_gesucht = koeffizientenglied(k.koeffizienten[1]);
        listentext_setzen(b.verhaeltnis_gefunden_wahl, qtext(f.glied_gefunden.text));
        listentext_setzen(b.verhaeltnis_gesucht_wahl, qtext(f.glied_gesucht.text));
    }
    // The found box now shows the term's own text, so glied_lesen keeps the term.
    // verhaeltnis_aendern(1) then rebuilds the ratio and the factor.
    verhaeltnis_gefunden_gewaehlt();
    // Without a corrected equation, the input line is emptied.
    text_setzen(formel_feld_, qtext(e.korrigierte_gleichung.value_or(std::string())));
}

// --- Conversion ----------------------------------------------------------------------------

void THauptfenster::einheiten_zuruecksetzen() {
    trechenbereiche& b = rechenbereiche();
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // Grams on both sides is not a gas unit, so the gas conditions are hidden too.
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(b.einheit_gefunden_wahl, einheit_index(u.einheit_gefunden));
    auswahl_setzen(b.einheit_gesucht_wahl, einheit_index(u.einheit_gesucht));
    b.gasbedingungen->auswahl()->setVisible(false);
}

void THauptfenster::gasgruppe_zeigen() {
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The gas conditions are visible while either side uses a gas unit.
    rechenbereiche().gasbedingungen->auswahl()->setVisible(ist_gas(u.einheit_gefunden) ||
                                                           ist_gas(u.einheit_gesucht));
}

void THauptfenster::mengen_umrechnen() {
    // When no conversion is possible, nothing is computed and the shown results stay unchanged.
    if (!umrechnung_moeglich()) return;
    const tfaktorstand& f = sitzung_.faktor;
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    tumrechnung_eingabe e;
    e.gefunden = umrechnungsstoff(f.gefunden);
    e.gesucht = umrechnungsstoff(f.gesucht);
    // Missing numbers go in as 0.
    e.verhaeltnis = f.verhaeltnis.zahl.value_or(0.0);
    e.faktor = f.faktor.value_or(0.0);
    e.menge = u.menge.zahl.value_or(0.0);
    e.einheit1 = u.einheit_gefunden;
    e.einheit2 = u.einheit_gesucht;
    e.bedingungen = u.gas.werte();

    tumrechnung_ausgabe a;
    // When the conversion throws, whatever it had already written into the output is still taken
    // into the session and the panel before the exception passes on.
    try {
        molvena::mengen_umrechnen(e, a);
    } catch (...) {
        umrechnung_uebernehmen(a);
        throw;
    }
    umrechnung_uebernehmen(a);
    // "alle Ergebnisse" appears only after a complete conversion in equation mode, and only while
    // the lists still match the factor overview.
    if (a.vollstaendig && sitzung_.modus == trechenmodus::gleichung && mengenuebersicht_moeglich())
        rechenbereiche().alle_ergebnisse_knopf->show();
}

bool THauptfenster::elektron_gewaehlt() const {
    const tfaktorstand& f = sitzung_.faktor;
    return ist_elektron(f.gefunden.formel()) || ist_elektron(f.gesucht.formel());
}

bool THauptfenster::umrechnung_moeglich() const {
    const tfaktorstand& f = sitzung_.faktor;
    // An electron on either side is enough. Otherwise both compounds need a molar mass.
    return (f.gefunden.molmasse() && f.gesucht.molmasse()) || elektron_gewaehlt();
}

bool THauptfenster::mengenuebersicht_moeglich() const {
    const tfaktorstand& f = sitzung_.faktor;
    // The quantities overview reads the factor overview's tables by the positions of the found
    // and the sought compound: the tables must belong to the compound lists.
    if (f.gefunden.gewaehlt < 0 || f.gesucht.gewaehlt < 0) return false;
    const auto& tabelle = sitzung_.faktorenuebersicht().verbindungen;
    const auto gleich = [&tabelle](const std::vector<tpanelverbindung>& liste) {
        // The two-range std::equal also compares lengths, so lists of a different length never
        // match. Only formulas are compared, not molar masses.
        return std::equal(
            tabelle.begin(), tabelle.end(), liste.begin(), liste.end(),
            [](const tfaktorverbindung& a, const tpanelverbindung& b) { return a.formel == b.formel; });
    };
    return gleich(f.gefunden.eintraege) && gleich(f.gesucht.eintraege);
}

tmengenvorgabe THauptfenster::mengenvorgabe() const {
    const tfaktorstand& f = sitzung_.faktor;
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // Collects the equation text, the found formula, both chosen positions, the amount (0 without
    // a number), both units and the gas conditions.
    tmengenvorgabe v;
    v.gleichung = formel_feld_->text();
    v.gefundene_formel = qtext(f.gefunden.formel());
    v.gefunden_index = f.gefunden.gewaehlt;
    v.gesucht_index = f.gesucht.gewaehlt;
    v.menge = u.menge.zahl.value_or(0.0);
    v.einheit_gefunden = u.einheit_gefunden;
    v.einheit_gesucht = u.einheit_gesucht;
    v.gas = u.gas;
    return v;
}

void THauptfenster::umrechnung_uebernehmen(const tumrechnung_ausgabe& a) {
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The names are refreshed only when the output marks the formulas as set.
    if (a.formeln) {
        u.gefunden_name = sitzung_.faktor.gefunden.formel();
        u.gesucht_name = sitzung_.faktor.gesucht.formel();
    }
    for (const auto& [neu, feld] :
         {std::pair{&a.mol_gefunden, &u.mol_gefunden}, std::pair{&a.menge_gesucht, &u.menge_gesucht},
          std::pair{&a.mol_gesucht, &u.mol_gesucht}})
        if (*neu) *feld = **neu;
    umrechnungsbereich_zeigen();
}

void THauptfenster::einheit_gefunden_gewaehlt() {
    sitzung_.umrechnungswerte.einheit_gefunden =
        mengeneinheit_an(rechenbereiche().einheit_gefunden_wahl->currentIndex())
            .value_or(tmengeneinheit::gramm);
    // The gas conditions are shown or hidden before converting, so they match the chosen units.
    gasgruppe_zeigen();
    mengen_umrechnen();
}

void THauptfenster::einheit_gesucht_gewaehlt() {
    sitzung_.umrechnungswerte.einheit_gesucht =
        mengeneinheit_an(rechenbereiche().einheit_gesucht_wahl->currentIndex())
            .value_or(tmengeneinheit::gramm);
    gasgruppe_zeigen();
    mengen_umrechnen();
}

void THauptfenster::menge_geaendert() {
    teingabefeld* feld = rechenbereiche().menge_feld;
    feld_lesen(feld, sitzung_.umrechnungswerte.menge);
    verlauf_merken(feld);
    mengen_umrechnen();
}

void THauptfenster::temperatur_geaendert() {
    trechenbereiche& b = rechenbereiche();
    verlauf_merken(b.gasbedingungen->temperaturfeld());
    // An empty temperature field is recorded in the history but starts no conversion. The pressure
    // field below works the same way.
    if (!b.gasbedingungen->temperaturfeld()->text().isEmpty()) mengen_umrechnen();
}

void THauptfenster::druck_geaendert() {
    trechenbereiche& b = rechenbereiche();
    verlauf_merken(b.gasbedingungen->druckfeld());
    if (!b.gasbedingungen->druckfeld()->text().isEmpty()) mengen_umrechnen();
}

} // namespace molvena
