// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/gasbedingungen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <string>

#include "kern/fehler.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "plattform/dienste.h"
#include "plattform/steuerelemente.h"

namespace molvena {

namespace {

// The hint shared by both paste buttons; the keyboard buttons get no hint.
const QString hinweis_einfuegen = QStringLiteral("Daten aus der Zwischenablage einfügen");

QPushButton* bildknopf_bei(QWidget* eltern, const char* name, const QIcon& bild, const QString& hinweis,
                           QRect ort, const std::optional<QSize>& groesse) {
    // A button with no caption that shows only the icon. The icon size is set only when the layout
    // gives one, otherwise the button keeps its default.
    auto* k = knopf(eltern, name, QString(), ort, hinweis);
    k->setIcon(bild);
    if (groesse) k->setIconSize(*groesse);
    return k;
}

} // namespace

namespace {

// The normal temperature and pressure as their fields show them.
constexpr tzahlformat format_normalwert{2, 0};

} // namespace

tgasbedingungen_gruppe::tgasbedingungen_gruppe(QWidget* eltern, const tanordnung& anordnung,
                                               const tzahlenablage& ablage, tgasangaben& angaben)
    : ablage_(ablage), angaben_(angaben) {
    // Entry 0 is the normal conditions and entry 1 is user-defined; gewaehlt and zeigen rely on
    // this order.
    auswahl_ = new tradiogruppe(QStringLiteral("Druck und Temperaturen bei Gasen"), eltern);
    auswahl_->setObjectName(QStringLiteral("RadioGroup2"));
    auswahl_->setGeometry(anordnung.auswahl);
    auswahl_->spalten_setzen(2);
    auswahl_->abstaende_setzen(22, 26);
    auswahl_->elemente_setzen({QStringLiteral("Normalbedingungen"), QStringLiteral("benutzerdefiniert")});
    auswahl_->bei_klick([this] { gewaehlt(); });

    const tzeile& t = anordnung.temperatur;
    temperatur_beschriftung_ = beschriftung(eltern, "Label16", QStringLiteral("Temperatur:"), t.beschriftung);
    temperatureinheit_wahl_ = liste(eltern, "ComboBox7", t.einheit, false);
    for (ttemperatureinheit e : alle_temperatureinheiten)
        temperatureinheit_wahl_->addItem(qtext(einheitenname(e)));
    temperaturfeld_ = feld(eltern, "Edit4", t.feld);
    // A keyboard button is made only where the layout gives it a place, so these pointers can stay
    // null.
    if (t.tastatur)
        temperatur_tastatur_ = bildknopf_bei(eltern, "BitBtn17", symbol_tastatur(), QString(), *t.tastatur,
                                             anordnung.bildgroesse);
    temperatur_einfuegen_ = bildknopf_bei(eltern, "BitBtn13", symbol_einfuegen(), hinweis_einfuegen,
                                          t.einfuegen, anordnung.bildgroesse);

    const tzeile& d = anordnung.druck;
    druck_beschriftung_ = beschriftung(eltern, "Label17", QStringLiteral("Druck:"), d.beschriftung);
    druckeinheit_wahl_ = liste(eltern, "ComboBox8", d.einheit, false);
    for (tdruckeinheit e : alle_druckeinheiten)
        druckeinheit_wahl_->addItem(qtext(einheitenname(e)));
    druckfeld_ = feld(eltern, "Edit5", d.feld);
    if (d.tastatur)
        druck_tastatur_ = bildknopf_bei(eltern, "BitBtn18", symbol_tastatur(), QString(), *d.tastatur,
                                        anordnung.bildgroesse);
    druck_einfuegen_ = bildknopf_bei(eltern, "BitBtn14", symbol_einfuegen(), hinweis_einfuegen, d.einfuegen,
                                     anordnung.bildgroesse);

    for (QComboBox* wahl : {temperatureinheit_wahl_, druckeinheit_wahl_})
        wahl->setCursor(Qt::PointingHandCursor);
    zahlenfeld_einrichten(temperaturfeld_, true, ablage_);
    zahlenfeld_einrichten(druckfeld_, false, ablage_);
    for (teingabefeld* f : {temperaturfeld_, druckfeld_})
        f->setAlignment(anordnung.feldausrichtung);
    // The controls are filled from angaben_ before the handlers of the fields and unit selectors
    // are connected below, so filling them does not run those handlers.
    zeigen();

    bei_aenderung(temperatureinheit_wahl_, [this] { temperatureinheit_gewechselt(); });
    bei_aenderung(druckeinheit_wahl_, [this] { druckeinheit_gewechselt(); });
    // An edit is read back into angaben_ before the optional callback runs, so the callback
    // already sees the new value.
    bei_aenderung(temperaturfeld_, [this] {
        feld_lesen(temperaturfeld_, angaben_.temperatur);
        if (temperatur_geaendert_) temperatur_geaendert_();
    });
    bei_aenderung(druckfeld_, [this] {
        feld_lesen(druckfeld_, angaben_.druck);
        if (druck_geaendert_) druck_geaendert_();
    });
    bei_klick(temperatur_einfuegen_, [this] { ablage_.aus_ablage_einfuegen(temperaturfeld_); });
    bei_klick(druck_einfuegen_, [this] { ablage_.aus_ablage_einfuegen(druckfeld_); });
}

void tgasbedingungen_gruppe::zeigen() {
    // Sets only the controls from angaben_; it does not change angaben_ itself.
    auswahl_->index_setzen(angaben_.benutzerdefiniert ? 1 : 0);
    temperaturfeld_->setText(qtext(angaben_.temperatur.text));
    druckfeld_->setText(qtext(angaben_.druck.text));
    auswahl_setzen(temperatureinheit_wahl_, einheit_index(angaben_.temperatureinheit));
    auswahl_setzen(druckeinheit_wahl_, einheit_index(angaben_.druckeinheit));
}

void tgasbedingungen_gruppe::feld_schreiben(teingabefeld* feld, tfeldinhalt& inhalt, tfeldinhalt neu) {
    // The stored content is replaced first, and the field then shows its text.
    inhalt = std::move(neu);
    text_setzen(feld, qtext(inhalt.text));
}

void tgasbedingungen_gruppe::angaben_zeigen(bool zeigen) {
    // The keyboard buttons may be null and are skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{
             temperatur_beschriftung_, druck_beschriftung_, temperatureinheit_wahl_, druckeinheit_wahl_,
             temperaturfeld_, druckfeld_, temperatur_einfuegen_, druck_einfuegen_, temperatur_tastatur_,
             druck_tastatur_})
        if (w) w->setVisible(zeigen);
}

void tgasbedingungen_gruppe::uebernehmen(const tgasangaben& andere) {
    // The group's own choice is kept through zeigen, so the choice changes only through the final
    // index_setzen and its click handling.
    const bool benutzerdefiniert = angaben_.benutzerdefiniert;
    angaben_ = andere;
    angaben_.benutzerdefiniert = benutzerdefiniert;
    zeigen();
    // The choice last, as a click when it differs.
    auswahl_->index_setzen(andere.benutzerdefiniert ? 1 : 0);
}

void tgasbedingungen_gruppe::einheiten_zuruecksetzen() {
    // angaben_ takes the units before the selectors do. If a selector's change handler runs, it
    // finds the unit already equal and converts nothing.
    angaben_.temperatureinheit = ttemperatureinheit::kelvin;
    angaben_.druckeinheit = tdruckeinheit::hektopascal;
    auswahl_setzen(temperatureinheit_wahl_, einheit_index(angaben_.temperatureinheit));
    auswahl_setzen(druckeinheit_wahl_, einheit_index(angaben_.druckeinheit));
}

void tgasbedingungen_gruppe::normaltexte_setzen() {
    const ttrenner t = ablage_.trenner();
    // The normal values are written in format_normalwert with the separator from the number
    // storage.
    feld_schreiben(temperaturfeld_, angaben_.temperatur, feldinhalt(normaltemperatur, format_normalwert, t));
    feld_schreiben(druckfeld_, angaben_.druck, feldinhalt(normaldruck, format_normalwert, t));
}

void tgasbedingungen_gruppe::gewaehlt() {
    angaben_.benutzerdefiniert = auswahl_->index() == 1;
    // The fields are hidden when the normal conditions are chosen. With angaben_nur_mit_auswahl_
    // set, they are also hidden while the choice group itself is hidden.
    angaben_zeigen(benutzerdefiniert() && !(angaben_nur_mit_auswahl_ && auswahl_->isHidden()));
    // The user-defined choice leaves the texts and units as they are and does not call wechsel_.
    if (benutzerdefiniert()) return;
    // Normal conditions: units first, so that no step converts with a stale unit.
    einheiten_zuruecksetzen();
    normaltexte_setzen();
    if (wechsel_) wechsel_();
}

void tgasbedingungen_gruppe::temperatureinheit_gewechselt() {
    const std::optional<ttemperatureinheit> neu =
        temperatureinheit_an(temperatureinheit_wahl_->currentIndex());
    if (neu && *neu != angaben_.temperatureinheit) {
        double wert;
        try {
            // The current number, or 0 for an empty field, is converted from the stored unit into
            // the new one. A failed conversion leaves angaben_ unchanged and passes the error on.
            wert = temperatur_umstellen(angaben_.temperatur.zahl.value_or(0.0), angaben_.temperatureinheit,
                                        *neu);
        } catch (const trechenfehler&) {
            // A number the new unit cannot hold: the selector goes back to the unit of the number.
            auswahl_setzen(temperatureinheit_wahl_, einheit_index(angaben_.temperatureinheit));
            throw;
        }
        angaben_.temperatureinheit = *neu;
        feld_schreiben(temperaturfeld_, angaben_.temperatur,
                       feldinhalt(wert, format_bedingung, ablage_.trenner()));
    }
    // wechsel_ also runs when the unit stayed the same or the index maps to no unit.
    if (wechsel_) wechsel_();
}

void tgasbedingungen_gruppe::druckeinheit_gewechselt() {
    const std::optional<tdruckeinheit> neu = druckeinheit_an(druckeinheit_wahl_->currentIndex());
    if (neu && *neu != angaben_.druckeinheit) {
        double wert;
        try {
            // Same steps as for temperature: an empty field counts as 0, and on a rechenfehler the
            // selector returns to the stored unit and the error is passed on.
            wert = druck_umstellen(angaben_.druck.zahl.value_or(0.0), angaben_.druckeinheit, *neu);
        } catch (const trechenfehler&) {
            auswahl_setzen(druckeinheit_wahl_, einheit_index(angaben_.druckeinheit));
            throw;
        }
        angaben_.druckeinheit = *neu;
        feld_schreiben(druckfeld_, angaben_.druck, feldinhalt(wert, format_bedingung, ablage_.trenner()));
    }
    if (wechsel_) wechsel_();
}

// A single strip layout: the choice group fills 300 × 56 at the left. The two rows share their x
// positions and differ only in their top, 4 and 36, so their 26-pixel heights leave 6 px between
// them. With no picture size, the buttons keep their default icon size.
tgasbedingungen_gruppe::tanordnung tgasbedingungen_gruppe::tanordnung::streifen() {
    const auto zeile = [](int oben) {
        return tzeile{QRect(330, oben, 88, 26),
                      QRect(420, oben, 74, 26),
                      QRect(498, oben, 80, 26),
                      QRect(582, oben, 26, 26),
                      {}};
    };
    return {.auswahl = QRect(16, 0, 300, 56),
            .temperatur = zeile(4),
            .druck = zeile(36),
            .feldausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
            .bildgroesse = {}};
}

} // namespace molvena
