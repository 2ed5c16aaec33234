// SPDX-License-Identifier: GPL-3.0-or-later
// The printed result report of the main window.
#include <QCheckBox>
#include <QRadioButton>

#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/drucken.h"

namespace molvena {

tergebnisdaten THauptfenster::ergebnisdaten() const {
    tergebnisdaten d;
    d.modus = modus();
    if (const QRadioButton* k = modus_gruppe_->knopf(static_cast<int>(d.modus))) d.modustext = k->text();
    d.umrechnung = umrechnung_haken_->isChecked();
    d.eingabezeile = formel_feld_->text();
    d.eingabe = berechnete_eingabe_;
    d.fehlercode = fehlercode_;
    d.molmasse = molmasse_anzeige_->text();
    d.verbindung1 = gefunden_wahl_->currentText();
    d.verbindung2 = gesucht_wahl_->currentText();
    d.molmasse1 = molmasse_gefunden_wahl_->currentText();
    d.molmasse2 = molmasse_gesucht_wahl_->currentText();
    d.anzahl1 = verhaeltnis_gefunden_wahl_->currentText();
    d.anzahl2 = verhaeltnis_gesucht_wahl_->currentText();
    d.faktor = faktor_anzeige_->text();
    d.gefunden = gefunden_anzeige_->text();
    d.gesucht = gesucht_anzeige_->text();
    d.menge = menge_feld_->text();
    d.einheit1 = einheit_gefunden_wahl_->currentText();
    d.einheit1_index = einheit_gefunden_wahl_->currentIndex();
    d.gesuchte_menge = menge_gesucht_anzeige_->text();
    d.einheit2 = einheit_gesucht_wahl_->currentText();
    d.einheit2_index = einheit_gesucht_wahl_->currentIndex();
    d.benutzerdefiniert = gasbedingungen_->benutzerdefiniert();
    d.temperatur = gasbedingungen_->temperaturfeld()->text();
    d.temperatureinheit = gasbedingungen_->temperatureinheit_text();
    d.druck = gasbedingungen_->druckfeld()->text();
    d.druckeinheit = gasbedingungen_->druckeinheit_text();
    d.trenner = trenner();
    return d;
}

void THauptfenster::ergebnisausgabe() {
    const tergebnisdaten daten = ergebnisdaten();
    drucken(
        titel_ergebnisbericht, [&daten](tdruckauftrag& auftrag) { ergebnis_drucken(auftrag, daten); },
        QStringLiteral("Molvena-Ergebnis"));
}

} // namespace molvena
