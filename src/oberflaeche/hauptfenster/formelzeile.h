// SPDX-License-Identifier: GPL-3.0-or-later
// The input strip at the top of the main window: the input line (a formula or an equation) with
// its paste and copy buttons, the molar mass of the molar-mass mode with its charge, and the
// buttons that open the windows about the line ("Details ...", the equation overview, the formula
// check).
#pragma once

#include <QString>

#include "kern/formel.h"
#include "oberflaeche/gemeinsam/rechenstand.h"
#include "oberflaeche/hauptfenster/eingabeverlauf.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "plattform/aenderung.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QPushButton;

namespace molvena {

class tsitzung;
class tzahlenablage;

// The molar mass of a formula with its charge, its elements kept as the session's formula computed
// last; a formula error is shown as an error box.
tmolmasse formel_berechnen(tsitzung& sitzung, const QString& formel);

class tformelzeile : public tpanel {
    Q_OBJECT
public:
    // What the strip hands to the window that holds it.
    struct tfolgen {
        thandler eingabetaste; // Enter in the input line
        thandler details, uebersicht, formelcheck;
    };

    // The strip "Panel1" across `eltern`, `breite` wide; `sitzung` and `ablage` must outlive it.
    tformelzeile(QWidget* eltern, int breite, tsitzung& sitzung, const tzahlenablage& ablage);
    void folgen_setzen(tfolgen folgen) { folgen_ = std::move(folgen); }

    QString text() const;
    // The line's text as the program writes it: its change handling (the history) runs.
    void text_setzen(const QString& text);
    // A key's or an element's text appended to the line.
    void anhaengen(const QString& zusatz);
    // "CE": the line's last entry taken back; the buttons about its molar mass hide.
    void letzte_eingabe_zuruecknehmen();
    // "C": the history starts anew, the line and the molar mass are emptied.
    void loeschen();
    // The molar mass computed from the line and shown with its charge ("Berechnen" in the
    // molar-mass mode).
    void molmasse_berechnen();
    // No molar mass: the session's and the display's.
    void molmasse_leeren();
    // The caption and the buttons of a mode.
    void modus_zeigen(trechenmodus modus);
    // An equation was evaluated: its overview can be opened.
    void uebersicht_anbieten();

    // What "Details ..." hands to the composition window: the line (an ion in the program's
    // notation, with its charge) and the molar mass shown.
    tmolmassenangabe molmassenangabe() const;
    // The edit history of the input line.
    const teingabeverlauf& verlauf() const { return verlauf_; }

private:
    void einfuegen();

    tsitzung& sitzung_;
    const tzahlenablage& ablage_;
    tfolgen folgen_;
    teingabeverlauf verlauf_;

    QLabel *formel_beschriftung_, *molmasse_beschriftung_;
    teingabefeld* formel_feld_;
    QPushButton *einfuegen_knopf_, *kopieren_knopf_, *molmasse_kopieren_knopf_;
    tpanel* molmasse_anzeige_;
    QLabel* ladung_anzeige_; // the charge of the ion whose molar mass is shown
    QPushButton *details_knopf_, *uebersicht_knopf_, *formelcheck_knopf_;
};

} // namespace molvena
