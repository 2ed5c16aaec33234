// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/umrechnungspanel.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

#include "kern/faktor.h"
#include "kern/ladung.h"
#include "kern/umrechnung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/faktorpanel.h"
#include "oberflaeche/hauptfenster/panelbausteine.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"

namespace molvena {

namespace {

// Where the number pad stands for each of its fields, right of the window's left edge.
constexpr int tastatur_menge = 149;
// Each value lies just left of its pad button's x in this panel: 149 beside the amount's button at
// 150, 460 beside the temperature's at 462, 720 beside the pressure's at 722.
constexpr int tastatur_temperatur = 460;
constexpr int tastatur_druck = 720;

// The compound of a list as the conversion takes it: the electron without a molar mass; another
// compound without one (an empty molar-mass field) counts as none.
std::optional<tumrechnungsstoff> umrechnungsstoff(const tverbindungsliste& liste) {
    // The formula is read once and used for both the electron test and the result.
    const std::string formel = liste.formel();
    // The electron counts only when an entry of the list is actually chosen. It then goes into the
    // conversion without a molar mass, instead of being dropped for lacking one.
    if (liste.gewaehlte() && ist_elektron(formel)) return tumrechnungsstoff{formel, std::nullopt};
    const std::optional<double> molmasse = liste.molmasse();
    // Without a molar mass the compound is left out as a whole (nullopt), so the conversion input
    // has no compound on that side.
    if (!molmasse) return std::nullopt;
    return tumrechnungsstoff{formel, molmasse};
}

} // namespace

// Builds the controls at fixed design coordinates, fills both unit selectors from
// alle_mengeneinheiten and creates the gas conditions group over the session's gas state. It then
// wires every button and field to the handlers below. Nothing is converted here; the amount field
// only takes over the session's stored text.
tumrechnungspanel::tumrechnungspanel(QWidget* eltern, tsitzung& sitzung, const tzahlenablage& ablage)
    : tpanel(eltern, tpanel::trand::erhaben), sitzung_(sitzung), ablage_(ablage) {
    setObjectName(QStringLiteral("umrechnungspanel"));
    hilfestichwort_setzen(this, QStringLiteral("Gewichts- und Volumenberechnungen"));
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;

    // Compounds.
    beschriftung(this, "Label11", QStringLiteral("gefundene Verbindung:"), QRect(8, 10, 152, 26), rechts);
    gefunden_anzeige_ =
        anzeigepanel(this, "Panel3", QRect(164, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    beschriftung(this, "Label12", QStringLiteral("gesuchte Verbindung:"), QRect(478, 10, 152, 26), rechts);
    gesucht_anzeige_ =
        anzeigepanel(this, "Panel4", QRect(634, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    for (auto* p : {gefunden_anzeige_, gesucht_anzeige_})
        p->setFont(fett(p->font()));

    // Amounts.
    beschriftung(this, "Label13", QStringLiteral("Menge:"), QRect(8, 46, 52, 28), rechts);
    menge_feld_ = feld(this, "Edit3", QRect(64, 46, 82, 28));
    // The field starts with the amount text kept in the session, so a rebuilt panel shows what was
    // typed before.
    menge_feld_->setText(qtext(sitzung_.umrechnungswerte.menge.text));
    menge_tastatur_knopf_ = bildknopf(this, "BitBtn16", symbol_tastatur(), QString(), QRect(150, 46, 28, 28));
    menge_einfuegen_knopf_ =
        bildknopf(this, "BitBtn5", symbol_einfuegen(), einfuegen_hinweis, QRect(180, 46, 28, 28));
    // The found unit's selector is not editable: a unit can only be picked from its items.
    einheit_gefunden_wahl_ = liste(this, "ComboBox5", QRect(212, 46, 84, 28), false);
    beschriftung(this, "Label14", QStringLiteral("\u2192"), QRect(298, 46, 18, 28), Qt::AlignCenter);
    mol_gefunden_anzeige_ = anzeigepanel(this, "Panel6", QRect(318, 46, 104, 28), rechts);
    beschriftung(this, "Label15", QStringLiteral("mol"), QRect(426, 46, 40, 28));
    beschriftung(this, "Label20", QStringLiteral("Menge:"), QRect(478, 46, 52, 28), rechts);
    mol_gesucht_anzeige_ = anzeigepanel(this, "Panel10", QRect(534, 46, 100, 28), rechts);
    beschriftung(this, "Label21", QStringLiteral("mol \u2192"), QRect(638, 46, 46, 28));
    menge_gesucht_anzeige_ = ergebnispanel(this, "Panel9", QRect(686, 46, 120, 28));
    menge_gesucht_anzeige_->setAlignment(rechts);
    menge_gesucht_kopieren_knopf_ =
        bildknopf(this, "BitBtn15", symbol_kopieren(), kopieren_hinweis, QRect(810, 46, 28, 28));
    einheit_gesucht_wahl_ = liste(this, "ComboBox6", QRect(842, 46, 84, 28), false);
    for (auto* c : {einheit_gefunden_wahl_, einheit_gesucht_wahl_}) {
        for (tmengeneinheit e : alle_mengeneinheiten)
            c->addItem(qtext(einheitenname(e)));
        c->setCursor(Qt::PointingHandCursor);
    }
    // The found selector starts on its first unit and the sought one on index -1. oeffnen and
    // leeren later put both on grams.
    auswahl_setzen(einheit_gefunden_wahl_, 0);
    auswahl_setzen(einheit_gesucht_wahl_, -1);

    // Conditions of gases.
    gasbedingungen_ = std::make_unique<tgasbedingungen_gruppe>(
        this,
        tgasbedingungen_gruppe::tanordnung{
            .auswahl = QRect(8, 80, 310, 56),
            .temperatur = {QRect(330, 82, 128, 18), QRect(330, 102, 60, 28), QRect(392, 102, 66, 28),
                           QRect(492, 102, 28, 28), QRect(462, 102, 28, 28)},
            .druck = {QRect(556, 82, 160, 18), QRect(556, 102, 80, 28), QRect(638, 102, 80, 28),
                      QRect(752, 102, 28, 28), QRect(722, 102, 28, 28)},
            .feldausrichtung = Qt::AlignRight,
            .bildgroesse = QSize(20, 20)},
        ablage_, sitzung_.umrechnungswerte.gas);
    // The alignment matches the condition fields, which the group aligns through feldausrichtung.
    menge_feld_->setAlignment(Qt::AlignRight);
    alle_ergebnisse_knopf_ =
        knopf(this, "Button143", QStringLiteral("alle Ergebnisse"), QRect(842, 102, 160, 28));
    // "alle Ergebnisse" stays hidden until umrechnen finishes a complete conversion in equation
    // mode.
    alle_ergebnisse_knopf_->hide();
    // The panel is made hidden; the window decides when it shows.
    hide();
    // Each radio button of the gas conditions choice gets the hand cursor, like the unit
    // selectors.
    tradiogruppe* gasgruppe = gasbedingungen_->auswahl();
    for (int i = 0; i < gasgruppe->anzahl(); ++i)
        gasgruppe->knopf(i)->setCursor(Qt::PointingHandCursor);

    bei_klick(alle_ergebnisse_knopf_, [this] {
        // However the button is reached: only while the tables belong to the compound lists.
        if (mengenuebersicht_moeglich() && folgen_.alle_ergebnisse) folgen_.alle_ergebnisse();
    });
    // Copies the session's stored sought amount with its format, not the text shown in the result
    // panel.
    bei_klick(menge_gesucht_kopieren_knopf_, [this] {
        const tfeldwert& menge = sitzung_.umrechnungswerte.menge_gesucht;
        ablage_.kopieren(menge.wert, menge.format);
    });
    bei_klick(menge_einfuegen_knopf_, [this] { ablage_.aus_ablage_einfuegen(menge_feld_); });
    // Each pad button hands its receiver and the pad's left position to the window's callback.
    // While no callback is set, a click does nothing.
    for (auto [knopf, feld, links] :
         {std::tuple{menge_tastatur_knopf_, tempfaenger::menge, tastatur_menge},
          std::tuple{gasbedingungen_->temperatur_tastatur(), tempfaenger::temperatur, tastatur_temperatur},
          std::tuple{gasbedingungen_->druck_tastatur(), tempfaenger::druck, tastatur_druck}})
        bei_klick(knopf, [this, feld, links] {
            if (folgen_.tastatur) folgen_.tastatur(feld, links);
        });

    // A pasted or dropped amount passes the paste buttons' rules (the condition fields are made
    // so by their group).
    zahlenfeld_einrichten(menge_feld_, false, ablage_);
    // Each edit of the amount is parsed into the session, recorded in the history and converted.
    bei_aenderung(menge_feld_, [this] { menge_geaendert(); });
    // Condition edits go through bedingung_geaendert, which records them but skips the conversion
    // while the field is empty.
    gasbedingungen_->bei_aenderung_temperatur([this] { bedingung_geaendert(tempfaenger::temperatur); });
    gasbedingungen_->bei_aenderung_druck([this] { bedingung_geaendert(tempfaenger::druck); });
    // Switching between normal and user-defined conditions converts at once, with no history
    // entry.
    gasbedingungen_->bei_wechsel([this] { umrechnen(); });
    // Each selector writes its own session unit through the same handler, which also decides the
    // gas group's visibility.
    bei_aenderung(einheit_gefunden_wahl_, [this] {
        einheit_gewaehlt(einheit_gefunden_wahl_, sitzung_.umrechnungswerte.einheit_gefunden);
    });
    bei_aenderung(einheit_gesucht_wahl_, [this] {
        einheit_gewaehlt(einheit_gesucht_wahl_, sitzung_.umrechnungswerte.einheit_gesucht);
    });
    // This panel watches the sought selector, so that eventFilter sees it losing focus.
    einheit_gesucht_wahl_->installEventFilter(this);
}

tumrechnungspanel::~tumrechnungspanel() = default;

bool tumrechnungspanel::eventFilter(QObject* objekt, QEvent* e) {
    // Leaving the sought unit's selector converts as its change does.
    if (objekt == einheit_gesucht_wahl_ && e->type() == QEvent::FocusOut)
        ereignis(
            [this] { einheit_gewaehlt(einheit_gesucht_wahl_, sitzung_.umrechnungswerte.einheit_gesucht); });
    // The event is never consumed: the base class's answer is returned for every object.
    return tpanel::eventFilter(objekt, e);
}

// --- Showing ---------------------------------------------------------------------------------

void tumrechnungspanel::zeigen() {
    // The values are formatted with the session's current separator on each call, so a changed
    // separator shows at the next call.
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    const ttrenner t = sitzung_.trenner();
    // The names come first, through the same routine that shows only them.
    namen_zeigen();
    mol_gefunden_anzeige_->setText(qtext(feldtext(u.mol_gefunden, t)));
    menge_gesucht_anzeige_->setText(qtext(feldtext(u.menge_gesucht, t)));
    mol_gesucht_anzeige_->setText(qtext(feldtext(u.mol_gesucht, t)));
}

void tumrechnungspanel::namen_zeigen() {
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    gefunden_anzeige_->setText(qtext(u.gefunden_name));
    gesucht_anzeige_->setText(qtext(u.gesucht_name));
}

void tumrechnungspanel::gasgruppe_zeigen() {
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The group shows while either unit is one for which ist_gas holds. With grams on both sides
    // it hides.
    gasbedingungen_->auswahl()->setVisible(ist_gas(u.einheit_gefunden) || ist_gas(u.einheit_gesucht));
}

void tumrechnungspanel::alle_ergebnisse_verbergen() {
    alle_ergebnisse_knopf_->hide();
}

// --- Opening and clearing ----------------------------------------------------------------------

void tumrechnungspanel::einheiten_zuruecksetzen() {
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The session is set before the selectors, which then follow it by index.
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(einheit_gefunden_wahl_, einheit_index(u.einheit_gefunden));
    auswahl_setzen(einheit_gesucht_wahl_, einheit_index(u.einheit_gesucht));
    // The group is hidden directly, without asking gasgruppe_zeigen.
    gasbedingungen_->auswahl()->setVisible(false);
}

void tumrechnungspanel::oeffnen() {
    // Grams first, so that the reset of the conditions recalculates with the new units; then
    // normal conditions. The group and the condition fields are hidden before that reset, whose
    // recalculation may fail and end this handler.
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(einheit_gefunden_wahl_, einheit_index(u.einheit_gefunden));
    auswahl_setzen(einheit_gesucht_wahl_, einheit_index(u.einheit_gesucht));
    // The group and the condition details are hidden before the index reset, which may recalculate
    // and throw.
    gasbedingungen_->auswahl()->hide();
    gasbedingungen_->angaben_zeigen(false);
    // Index 0 is the first choice of the conditions group.
    gasbedingungen_->auswahl()->index_setzen(0);
    // Converts only when the factor state allows it; otherwise the last results stay in the
    // session and on screen.
    if (umrechnung_moeglich(sitzung_.faktor)) umrechnen();
}

void tumrechnungspanel::leeren() {
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // "alle Ergebnisse" belongs to the conversion of the compounds just cleared.
    alle_ergebnisse_knopf_->hide();
    // The amount field is emptied first.
    text_setzen(menge_feld_, QString());
    u.gefunden_name.clear();
    u.gesucht_name.clear();
    // Both amounts of substance go back to an empty value. The sought amount is not reset here, so
    // zeigen shows what the session still holds for it.
    u.mol_gesucht = u.mol_gefunden = tfeldwert{};
    // The cleared names and amounts show before the units are reset.
    zeigen();
    u.einheit_gefunden = u.einheit_gesucht = tmengeneinheit::gramm;
    auswahl_setzen(einheit_gefunden_wahl_, einheit_index(u.einheit_gefunden));
    auswahl_setzen(einheit_gesucht_wahl_, einheit_index(u.einheit_gesucht));
    // Selectors put on their first unit by the program: the conditions' units follow.
    gasbedingungen_->einheiten_zuruecksetzen();
    gasbedingungen_->auswahl()->index_setzen(0);
    // Visibility now follows the reset units, both grams.
    gasgruppe_zeigen();
    // The condition fields get their normal-condition texts after the units and the choice are
    // back on their first entries.
    gasbedingungen_->normaltexte_setzen();
}

// --- Conversion --------------------------------------------------------------------------------

void tumrechnungspanel::umrechnen() {
    const tfaktorstand& f = sitzung_.faktor;
    // Without a possible conversion the last results are kept unchanged.
    if (!umrechnung_moeglich(f)) return;
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    tumrechnung_eingabe e;
    // A side whose compound has no molar mass (and is not the electron) goes in as nullopt.
    e.gefunden = umrechnungsstoff(f.gefunden);
    e.gesucht = umrechnungsstoff(f.gesucht);
    // Missing numbers go in as 0.0. For example, an empty amount field gives menge 0.
    e.verhaeltnis = f.verhaeltnis.zahl.value_or(0.0);
    e.faktor = f.faktor.value_or(0.0);
    e.menge = u.menge.zahl.value_or(0.0);
    e.einheit1 = u.einheit_gefunden;
    e.einheit2 = u.einheit_gesucht;
    // The gas values are read from the session's gas state, which the conditions group edits.
    e.bedingungen = u.gas.werte();

    tumrechnung_ausgabe a;
    // On any exception the partial output is still taken over and shown, then rethrown. This is
    // why fields written before a failing division keep their new texts.
    try {
        mengen_umrechnen(e, a);
    } catch (...) {
        uebernehmen(a);
        throw;
    }
    uebernehmen(a);
    // The button is only ever shown here, and only for a complete result in equation mode with
    // matching tables. Hiding is left to leeren and alle_ergebnisse_verbergen.
    if (a.vollstaendig && sitzung_.modus == trechenmodus::gleichung && mengenuebersicht_moeglich())
        alle_ergebnisse_knopf_->show();
}

void tumrechnungspanel::uebernehmen(const tumrechnung_ausgabe& a) {
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The names are taken from the factor lists only when the output says the formulas were used.
    if (a.formeln) {
        u.gefunden_name = sitzung_.faktor.gefunden.formel();
        u.gesucht_name = sitzung_.faktor.gesucht.formel();
    }
    // Each result is copied only when the output holds one. An unset result leaves the session's
    // previous value in place.
    for (const auto& [neu, feld] :
         {std::pair{&a.mol_gefunden, &u.mol_gefunden}, std::pair{&a.menge_gesucht, &u.menge_gesucht},
          std::pair{&a.mol_gesucht, &u.mol_gesucht}})
        if (*neu) *feld = **neu;
    zeigen();
}

// Both compounds must be chosen, and each list must match the overview's table in length and in
// formula order.
bool tumrechnungspanel::mengenuebersicht_moeglich() const {
    const tfaktorstand& f = sitzung_.faktor;
    // The quantities overview reads the factor overview's tables by the positions of the found
    // and the sought compound: the tables must belong to the compound lists.
    if (f.gefunden.gewaehlt < 0 || f.gesucht.gewaehlt < 0) return false;
    const auto& tabelle = sitzung_.faktorenuebersicht().verbindungen;
    // The four-iterator std::equal also compares lengths. For example, a table [H2O, NaCl] matches
    // a list [H2O, NaCl] but not [H2O] or [NaCl, H2O].
    const auto gleich = [&tabelle](const std::vector<tpanelverbindung>& liste) {
        return std::equal(
            tabelle.begin(), tabelle.end(), liste.begin(), liste.end(),
            [](const tfaktorverbindung& a, const tpanelverbindung& b) { return a.formel == b.formel; });
    };
    return gleich(f.gefunden.eintraege) && gleich(f.gesucht.eintraege);
}

void tumrechnungspanel::einheit_gewaehlt(QComboBox* wahl, tmengeneinheit& einheit) {
    // When mengeneinheit_an gives no unit for the current index, grams is stored.
    einheit = mengeneinheit_an(wahl->currentIndex()).value_or(tmengeneinheit::gramm);
    // Visibility is checked before converting, so the group reflects the new unit even if the
    // conversion throws.
    gasgruppe_zeigen();
    umrechnen();
}

void tumrechnungspanel::menge_geaendert() {
    // The number goes into the session before umrechnen, which reads it from there.
    feld_lesen(menge_feld_, sitzung_.umrechnungswerte.menge);
    // The history keeps the raw text, so taking back restores exactly what was typed.
    menge_verlauf_.merken(menge_feld_->text());
    umrechnen();
}

void tumrechnungspanel::bedingung_geaendert(tempfaenger feld) {
    // For example, a temperature field cleared by the user is recorded as an empty entry, but no
    // conversion runs until a number is typed.
    const teingabefeld* e = zahlenfeld(feld);
    verlauf_von(feld).merken(e->text());
    if (!e->text().isEmpty()) umrechnen();
}

// --- Number fields -----------------------------------------------------------------------------

teingabefeld* tumrechnungspanel::zahlenfeld(tempfaenger feld) const {
    // Maps the pad's receiver to the panel's field; temperature and pressure fields belong to the
    // conditions group.
    switch (feld) {
    case tempfaenger::menge:
        return menge_feld_;
    case tempfaenger::temperatur:
        return gasbedingungen_->temperaturfeld();
    case tempfaenger::druck:
        return gasbedingungen_->druckfeld();
    }
    // Reached only for a value outside the enum; it falls back to the amount field.
    return menge_feld_;
}

teingabeverlauf& tumrechnungspanel::verlauf_von(tempfaenger feld) {
    // One history per field, so taking back on one field never touches another.
    switch (feld) {
    case tempfaenger::menge:
        return menge_verlauf_;
    case tempfaenger::temperatur:
        return temperatur_verlauf_;
    case tempfaenger::druck:
        return druck_verlauf_;
    }
    // Same fallback as zahlenfeld for values outside the enum.
    return menge_verlauf_;
}

const teingabeverlauf& tumrechnungspanel::verlauf(tempfaenger feld) const {
    // Reuses the switch of verlauf_von; nothing is changed through the returned reference.
    return const_cast<tumrechnungspanel*>(this)->verlauf_von(feld);
}

QString tumrechnungspanel::zahltext(tempfaenger feld) const {
    return zahlenfeld(feld)->text();
}

void tumrechnungspanel::zahltext_eingeben(tempfaenger feld, const QString& text) {
    teingabefeld* e = zahlenfeld(feld);
    {
        // Blocking the field's signals keeps setText from running the change handling. The block
        // ends with the scope, before aenderung_ausloesen runs that handling exactly once.
        const QSignalBlocker sperre(e);
        e->setText(text);
    }
    aenderung_ausloesen(e);
}

void tumrechnungspanel::eingabe_zuruecknehmen(tempfaenger feld) {
    // The text taken back from the history is set through text_setzen.
    text_setzen(zahlenfeld(feld), verlauf_von(feld).zuruecknehmen());
}

ttrenner tumrechnungspanel::anzeigetrenner() const {
    // The same separator zeigen formats with, so the pad's separator key matches the shown
    // numbers.
    return sitzung_.trenner();
}

} // namespace molvena
