// SPDX-License-Identifier: GPL-3.0-or-later
// The factor panel of the main window ("faktor_panel"): the found and the sought compound with
// their molar masses, the ratio of their amounts and the stoichiometric factor. It shows the
// session's factor state and changes it as the user does; the compounds come from the input line
// (factor mode) or from the evaluation of an equation, which the panel runs.
#pragma once

#include <QString>

#include <functional>

#include "oberflaeche/gemeinsam/sitzung.h"
#include "plattform/aenderung.h"
#include "plattform/steuerelemente.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace molvena {

class tzahlenablage;
struct tgleichungsauswertung;

// The electron is the found or the sought compound (it has no molar mass).
bool elektron_gewaehlt(const tfaktorstand& faktor);
// Both molar masses are known, or the electron takes part: the conversion can run.
bool umrechnung_moeglich(const tfaktorstand& faktor);

class tfaktorpanel : public tpanel {
    Q_OBJECT
public:
    enum class tliste { gefunden, gesucht };

    // What the panel's changes make the rest of the window do.
    struct tfolgen {
        // The input line: the evaluation writes the text it read and the corrected equation into
        // it (as the program writes a field), and fills the factor overview for what it then holds.
        std::function<QString()> eingabe;
        std::function<void(const QString&)> eingabe_setzen;
        // After every factor the panel computed; the session's conversion names follow the lists.
        thandler faktor_berechnet;
        // A compound was chosen in a list; its factor follows.
        thandler verbindung_gewaehlt;
        // The evaluation emptied the lists; later it named the conversion's compounds.
        thandler verbindungen_geleert, umrechnung_benannt;
        thandler alle_faktoren;
    };

    // Made hidden on `eltern`, showing sitzung.faktor; `sitzung` and `ablage` must outlive it.
    tfaktorpanel(QWidget* eltern, tsitzung& sitzung, const tzahlenablage& ablage);
    void folgen_setzen(tfolgen folgen) { folgen_ = std::move(folgen); }

    // Shows what the session holds: the compound lists with their molar masses, the ratio terms
    // and the factor.
    void zeigen();
    // A mode other than the molar mass: the ratio controls show, "alle Faktoren" hides.
    void modus_zeigen(trechenmodus modus);
    // The first items of the ratio terms (1), and 1 in the ratio field (its change handling runs).
    void verhaeltnis_zuruecksetzen();
    // Factor mode: the compound of a formula, its molar mass computed, as the only one of a list;
    // then the factor.
    void verbindung_berechnen(tliste liste, const QString& formel);
    // The factor from the molar masses and the ratio field. Raises trechenfehler on a failing
    // division (the conversion's names then keep theirs).
    void faktor_berechnen();
    // Reads, balances and checks an equation (equation mode): fills the lists, the overview and
    // the factor overview's tables, asks about the correction and computes the factor.
    void gleichung_auswerten(const QString& text);
    // Whether an evaluation is under way: its factor changes several times, and the window
    // converts once at its end.
    bool auswertung_laeuft() const { return auswertung_laeuft_; }
    // Empty lists, ratio field and factor; ratio terms on 1.
    void leeren();

private:
    // The change of one ratio term: ratio field, then factor.
    void verhaeltnis_aendern(tliste geaendert);
    void glied_gewaehlt(tliste liste);
    void verhaeltnis_geaendert();
    // The compound chosen in a list takes its molar mass and, in equation mode, its coefficient
    // as ratio term.
    void verbindung_waehlen(tliste liste);
    void molmasse_getippt(tliste liste);
    void korrektur_uebernehmen(const tgleichungsauswertung& auswertung);
    void folge(const thandler& handler) const {
        if (handler) handler();
    }
    void eingabe_setzen(const QString& text) const {
        if (folgen_.eingabe_setzen) folgen_.eingabe_setzen(text);
    }

    // The controls and the session's data of a list.
    tverbindungsliste& verbindungen(tliste liste) const;
    tfeldinhalt& glied(tliste liste) const;
    QComboBox* formel_wahl(tliste liste) const;
    QComboBox* molmasse_wahl(tliste liste) const;
    QComboBox* glied_wahl(tliste liste) const;

    tsitzung& sitzung_;
    const tzahlenablage& ablage_;
    tfolgen folgen_;
    bool auswertung_laeuft_ = false;

    QLabel *verhaeltnis_beschriftung_, *verhaeltnis_doppelpunkt_, *verhaeltnis_gleichheitszeichen_;
    QComboBox *gefunden_wahl_, *gesucht_wahl_, *molmasse_gefunden_wahl_, *molmasse_gesucht_wahl_,
        *verhaeltnis_gefunden_wahl_, *verhaeltnis_gesucht_wahl_;
    teingabefeld* verhaeltnis_feld_;
    tpanel* faktor_anzeige_;
    QPushButton *faktor_kopieren_knopf_, *alle_faktoren_knopf_;
};

} // namespace molvena
