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
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/programmdaten.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "plattform/dienste.h"
#include "plattform/steuerelemente.h"

namespace molvena {

namespace {

const QString hinweis_einfuegen = QStringLiteral("Daten aus der Zwischenablage einfügen");

QPushButton* bildknopf_bei(QWidget* eltern, const char* name, const QIcon& bild, const QString& hinweis,
                           QRect ort, const std::optional<QSize>& groesse) {
    auto* k = knopf(eltern, name, QString(), ort, hinweis);
    k->setIcon(bild);
    if (groesse) k->setIconSize(*groesse);
    return k;
}

} // namespace

tgasbedingungen_gruppe::tgasbedingungen_gruppe(QWidget* eltern, const tanordnung& anordnung,
                                               const tzahlenablage& ablage)
    : ablage_(ablage) {
    auswahl_ = new tradiogruppe(QStringLiteral("Druck und Temperaturen bei Gasen"), eltern);
    auswahl_->setObjectName(QStringLiteral("RadioGroup2"));
    auswahl_->setGeometry(anordnung.auswahl);
    auswahl_->spalten_setzen(2);
    auswahl_->abstaende_setzen(22, 26);
    auswahl_->elemente_setzen({QStringLiteral("Normalbedingungen"), QStringLiteral("benutzerdefiniert")});
    auswahl_->index_setzen(0);
    auswahl_->bei_klick([this] { gewaehlt(); });

    const tzeile& t = anordnung.temperatur;
    temperatur_beschriftung_ = beschriftung(eltern, "Label16", QStringLiteral("Temperatur:"), t.beschriftung);
    temperatureinheit_wahl_ = liste(eltern, "ComboBox7", t.einheit, false);
    temperatureinheit_wahl_->addItems(qtexte(temperatureinheiten));
    temperaturfeld_ = feld(eltern, "Edit4", t.feld);
    temperaturfeld_->setText(qtext(normaltemperatur_text));
    if (t.tastatur)
        temperatur_tastatur_ = bildknopf_bei(eltern, "BitBtn17", symbol_tastatur(), QString(), *t.tastatur,
                                             anordnung.bildgroesse);
    temperatur_einfuegen_ = bildknopf_bei(eltern, "BitBtn13", symbol_einfuegen(), hinweis_einfuegen,
                                          t.einfuegen, anordnung.bildgroesse);

    const tzeile& d = anordnung.druck;
    druck_beschriftung_ = beschriftung(eltern, "Label17", QStringLiteral("Druck:"), d.beschriftung);
    druckeinheit_wahl_ = liste(eltern, "ComboBox8", d.einheit, false);
    druckeinheit_wahl_->addItems(qtexte(druckeinheiten));
    druckfeld_ = feld(eltern, "Edit5", d.feld);
    druckfeld_->setText(qtext(normaldruck_text));
    if (d.tastatur)
        druck_tastatur_ = bildknopf_bei(eltern, "BitBtn18", symbol_tastatur(), QString(), *d.tastatur,
                                        anordnung.bildgroesse);
    druck_einfuegen_ = bildknopf_bei(eltern, "BitBtn14", symbol_einfuegen(), hinweis_einfuegen, d.einfuegen,
                                     anordnung.bildgroesse);

    for (QComboBox* wahl : {temperatureinheit_wahl_, druckeinheit_wahl_}) {
        auswahl_setzen(wahl, 0);
        wahl->setCursor(Qt::PointingHandCursor);
    }
    zahlenfeld_einrichten(temperaturfeld_, true, ablage_);
    zahlenfeld_einrichten(druckfeld_, false, ablage_);
    for (teingabefeld* f : {temperaturfeld_, druckfeld_})
        f->setAlignment(anordnung.feldausrichtung);

    bei_aenderung(temperatureinheit_wahl_, [this] { temperatureinheit_gewechselt(); });
    bei_aenderung(druckeinheit_wahl_, [this] { druckeinheit_gewechselt(); });
    bei_klick(temperatur_einfuegen_, [this] { ablage_.aus_ablage_einfuegen(temperaturfeld_); });
    bei_klick(druck_einfuegen_, [this] { ablage_.aus_ablage_einfuegen(druckfeld_); });
}

bool tgasbedingungen_gruppe::benutzerdefiniert() const {
    return auswahl_->index() == 1;
}

tgasbedingungen tgasbedingungen_gruppe::bedingungen() const {
    tgasbedingungen b;
    b.temperatur = utf8(temperaturfeld_->text());
    b.temperatureinheit = temperatureinheit_wahl_->currentIndex();
    b.druck = utf8(druckfeld_->text());
    b.druckeinheit = druckeinheit_wahl_->currentIndex();
    b.benutzerdefiniert = benutzerdefiniert();
    return b;
}

QString tgasbedingungen_gruppe::temperatureinheit_text() const {
    return temperatureinheit_wahl_->currentText();
}

QString tgasbedingungen_gruppe::druckeinheit_text() const {
    return druckeinheit_wahl_->currentText();
}

void tgasbedingungen_gruppe::angaben_zeigen(bool zeigen) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             temperatur_beschriftung_, druck_beschriftung_, temperatureinheit_wahl_, druckeinheit_wahl_,
             temperaturfeld_, druckfeld_, temperatur_einfuegen_, druck_einfuegen_, temperatur_tastatur_,
             druck_tastatur_})
        if (w) w->setVisible(zeigen);
}

void tgasbedingungen_gruppe::uebernehmen(const tgasbedingungen& b) {
    temperaturfeld_->setText(qtext(b.temperatur));
    druckfeld_->setText(qtext(b.druck));
    auswahl_setzen(temperatureinheit_wahl_, b.temperatureinheit);
    auswahl_setzen(druckeinheit_wahl_, b.druckeinheit);
    temperatureinheit_vorher_ = b.temperatureinheit;
    druckeinheit_vorher_ = b.druckeinheit;
    auswahl_->index_setzen(b.benutzerdefiniert ? 1 : 0);
}

void tgasbedingungen_gruppe::einheiten_zuruecksetzen() {
    auswahl_setzen(temperatureinheit_wahl_, einheit_kelvin);
    auswahl_setzen(druckeinheit_wahl_, einheit_hpa);
    temperatureinheit_vorher_ = einheit_kelvin;
    druckeinheit_vorher_ = einheit_hpa;
}

void tgasbedingungen_gruppe::normaltexte_setzen() {
    text_setzen(temperaturfeld_, qtext(normaltemperatur_text));
    text_setzen(druckfeld_, qtext(normaldruck_text));
}

void tgasbedingungen_gruppe::gewaehlt() {
    angaben_zeigen(benutzerdefiniert() && !(angaben_nur_mit_auswahl_ && auswahl_->isHidden()));
    if (benutzerdefiniert()) return;
    // Normal conditions: units first, so that no step converts with a stale unit.
    einheiten_zuruecksetzen();
    text_setzen(temperaturfeld_, qtext(normaltemperatur_zuruecksetzen_text));
    text_setzen(druckfeld_, qtext(normaldruck_text));
    if (wechsel_) wechsel_();
}

namespace {

// Converts a field's number into the unit its selector now shows. A number the new unit cannot hold
// (an overflow) leaves the field as it was, and the selector goes back to the unit of that number
// before the error is reported.
template <typename Wechsel>
void feld_umrechnen(teingabefeld* feld, QComboBox* wahl, int& einheit_vorher, Wechsel wechseln) {
    std::optional<std::string> neu;
    try {
        neu = wechseln(utf8(feld->text()), einheit_vorher, wahl->currentIndex(),
                       einstellungen().trenner_anzeige);
    } catch (const rechenfehler&) {
        auswahl_setzen(wahl, einheit_vorher);
        throw;
    }
    if (neu) text_setzen(feld, qtext(*neu));
}

} // namespace

void tgasbedingungen_gruppe::temperatureinheit_gewechselt() {
    feld_umrechnen(temperaturfeld_, temperatureinheit_wahl_, temperatureinheit_vorher_,
                   temperaturfeld_wechseln);
    if (wechsel_) wechsel_();
}

void tgasbedingungen_gruppe::druckeinheit_gewechselt() {
    feld_umrechnen(druckfeld_, druckeinheit_wahl_, druckeinheit_vorher_, druckfeld_wechseln);
    if (wechsel_) wechsel_();
}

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
