// SPDX-License-Identifier: GPL-3.0-or-later
// The printed result report of the main window.
#include <QCheckBox>
#include <QRadioButton>

#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/drucken.h"

namespace molvena {

tergebnisdaten THauptfenster::ergebnisdaten() const {
    const trechenbereiche& b = rechenbereiche();
    tergebnisdaten d;
    d.modus = modus();
    if (const QRadioButton* k = modus_gruppe_->knopf(static_cast<int>(d.modus))) d.modustext = k->text();
    d.umrechnung = umrechnung_haken_->isChecked();
    d.eingabezeile = formel_feld_->text();
    d.eingabe = berechnete_eingabe_;
    d.fehlercode = fehlercode_;
    d.molmasse = molmasse_anzeige_->text();
    d.verbindung1 = b.gefunden_wahl->currentText();
    d.verbindung2 = b.gesucht_wahl->currentText();
    d.molmasse1 = b.molmasse_gefunden_wahl->currentText();
    d.molmasse2 = b.molmasse_gesucht_wahl->currentText();
    d.anzahl1 = b.verhaeltnis_gefunden_wahl->currentText();
    d.anzahl2 = b.verhaeltnis_gesucht_wahl->currentText();
    d.faktor = b.faktor_anzeige->text();
    d.gefunden = b.gefunden_anzeige->text();
    d.gesucht = b.gesucht_anzeige->text();
    d.menge = b.menge_feld->text();
    d.einheit1 = b.einheit_gefunden_wahl->currentText();
    d.einheit1_index = b.einheit_gefunden_wahl->currentIndex();
    d.gesuchte_menge = b.menge_gesucht_anzeige->text();
    d.einheit2 = b.einheit_gesucht_wahl->currentText();
    d.einheit2_index = b.einheit_gesucht_wahl->currentIndex();
    d.benutzerdefiniert = b.gasbedingungen->benutzerdefiniert();
    d.temperatur = b.gasbedingungen->temperaturfeld()->text();
    d.temperatureinheit = b.gasbedingungen->temperatureinheit_text();
    d.druck = b.gasbedingungen->druckfeld()->text();
    d.druckeinheit = b.gasbedingungen->druckeinheit_text();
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
