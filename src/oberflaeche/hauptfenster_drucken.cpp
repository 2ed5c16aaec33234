// The printed result report of the main window.
#include <QCheckBox>
#include <QRadioButton>

#include "oberflaeche/ausdrucke.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/drucken.h"

namespace molvena {

tergebnisdaten THauptfenster::ergebnisdaten() const {
    tergebnisdaten d;
    d.modus = modus();
    if (const QRadioButton* k = RadioGroup1->knopf(d.modus)) d.modustext = k->text();
    d.umrechnung = CheckBox1->isChecked();
    d.eingabezeile = Edit1->text();
    d.eingabe = eingabe;
    d.fehlercode = fehlercode;
    d.molmasse = Panel2->text();
    d.verbindung1 = ComboBox3->currentText();
    d.verbindung2 = ComboBox4->currentText();
    d.molmasse1 = ComboBox9->currentText();
    d.molmasse2 = ComboBox10->currentText();
    d.anzahl1 = ComboBox1->currentText();
    d.anzahl2 = ComboBox2->currentText();
    d.faktor = Panel7->text();
    d.gefunden = Panel3->text();
    d.gesucht = Panel4->text();
    d.menge = Edit3->text();
    d.einheit1 = ComboBox5->currentText();
    d.einheit1_index = ComboBox5->currentIndex();
    d.gesuchte_menge = Panel9->text();
    d.einheit2 = ComboBox6->currentText();
    d.einheit2_index = ComboBox6->currentIndex();
    d.bedingungen = RadioGroup2->index();
    d.temperatur = Edit4->text();
    d.temperatureinheit = ComboBox7->currentText();
    d.druck = Edit5->text();
    d.druckeinheit = ComboBox8->currentText();
    d.trenner = trenner();
    return d;
}

// Takes the snapshot before the print job starts, so the report shows the widgets as they were at
// that moment; the lambda captures daten by reference, so it must not outlive this call.
void THauptfenster::ergebnisausgabe() {
    const tergebnisdaten daten = ergebnisdaten();
    drucken(titel_ergebnisbericht, [&daten](tdruckauftrag& auftrag) { ergebnis_drucken(auftrag, daten); });
}

} // namespace molvena
