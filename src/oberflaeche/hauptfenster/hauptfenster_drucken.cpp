// SPDX-License-Identifier: GPL-3.0-or-later
// The printed result report of the main window.
#include <QRadioButton>

#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"

namespace molvena {

// Collects what the report shows into tergebnisdaten: the mode, the input line, the molar mass,
// the factor state's two compounds, and the conversion's names, amounts, units and gas conditions.
// Numbers are formatted with the session's separator. ergebnisausgabe takes this snapshot and
// hands drucken a callback that prints it through ergebnis_drucken. The mode text is the caption
// of the radio button whose index equals the mode's value, so the button order must follow the
// mode order. A missing molar mass or factor gives an empty text, while a missing amount becomes
// 0.0.
tergebnisdaten thauptfenster::ergebnisdaten() const {
    const tfaktorstand& f = sitzung_.faktor;
    const tumrechnungsstand& u = sitzung_.umrechnungswerte;
    const tgasangaben& gas = u.gas;
    const ttrenner t = sitzung_.trenner();
    tergebnisdaten d;
    d.modus = sitzung_.modus;
    if (const QRadioButton* k = modus_gruppe_->knopf(static_cast<int>(d.modus))) d.modustext = k->text();
    d.umrechnung = sitzung_.umrechnung;
    d.eingabezeile = formelzeile_->text();
    d.eingabe = sitzung_.berechnete_eingabe;
    d.fehlercode = sitzung_.fehlercode();
    d.molmasse = sitzung_.molmasse ? qtext(molmasse_anzeigen(*sitzung_.molmasse, t)) : QString();
    d.verbindung1 = qtext(f.gefunden.formel());
    d.verbindung2 = qtext(f.gesucht.formel());
    d.molmasse1 = qtext(f.gefunden.molmassentext(t));
    d.molmasse2 = qtext(f.gesucht.molmassentext(t));
    d.anzahl1 = qtext(f.glied_gefunden.text);
    d.anzahl2 = qtext(f.glied_gesucht.text);
    d.faktor = f.faktor ? qtext(zahl_formatieren(*f.faktor, format_faktor, t)) : QString();
    d.gefunden = qtext(u.gefunden_name);
    d.gesucht = qtext(u.gesucht_name);
    d.menge = u.menge.zahl.value_or(0.0);
    d.einheit1 = u.einheit_gefunden;
    d.gesuchte_menge = qtext(feldtext(u.menge_gesucht, t));
    d.einheit2 = u.einheit_gesucht;
    d.benutzerdefiniert = gas.benutzerdefiniert;
    d.temperatur = qtext(gas.temperatur.text);
    d.temperatureinheit = qtext(einheitenname(gas.temperatureinheit));
    d.druck = qtext(gas.druck.text);
    d.druckeinheit = qtext(einheitenname(gas.druckeinheit));
    d.trenner = t;
    return d;
}

void thauptfenster::ergebnisausgabe() {
    const tergebnisdaten daten = ergebnisdaten();
    drucken(
        titel_ergebnisbericht, [&daten](tdruckauftrag& auftrag) { ergebnis_drucken(auftrag, daten); },
        QStringLiteral("Molvena-Ergebnis"));
}

} // namespace molvena
