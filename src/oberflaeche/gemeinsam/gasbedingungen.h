// SPDX-License-Identifier: GPL-3.0-or-later
// The gas conditions of a window: a radio group "Normalbedingungen" / "benutzerdefiniert" and,
// under "benutzerdefiniert", the temperature and the pressure with their units and paste buttons
// (in the main window also number-pad buttons). The main window's conversion panel and the
// quantities overview each hold one; it shows and changes the conditions it is given.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

#include "oberflaeche/gemeinsam/rechenstand.h"
#include "plattform/aenderung.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace molvena {

class tradiogruppe;
class teingabefeld;
class tzahlenablage;

class tgasbedingungen_gruppe {
public:
    // Places of the controls in their parent; a window without number-pad buttons leaves their
    // places empty.
    struct tzeile {
        QRect beschriftung, einheit, feld, einfuegen;
        std::optional<QRect> tastatur;
    };
    struct tanordnung {
        QRect auswahl;
        tzeile temperatur, druck;
        Qt::Alignment feldausrichtung;
        std::optional<QSize> bildgroesse; // of the picture buttons, when not the style's

        // The group in a strip of its own below a result table: the choice at the left, the
        // temperature and pressure rows beside it.
        static tanordnung streifen();
    };

    // Creates the controls on `eltern` showing `angaben`, which it changes as the user does; `ablage`
    // and `angaben` must outlive them.
    tgasbedingungen_gruppe(QWidget* eltern, const tanordnung& anordnung, const tzahlenablage& ablage,
                           tgasangaben& angaben);

    // Runs after the user switched a unit or went back to normal conditions: the window
    // computes again.
    void bei_wechsel(thandler handler) { wechsel_ = std::move(handler); }
    // Run after the temperature or the pressure field changed (the conditions already hold it).
    void bei_aenderung_temperatur(thandler handler) { temperatur_geaendert_ = std::move(handler); }
    void bei_aenderung_druck(thandler handler) { druck_geaendert_ = std::move(handler); }
    // The condition controls show only while the radio group is shown, also when a click reaches
    // the group after it was hidden (a late click of a key or mnemonic).
    void angaben_nur_mit_auswahl() { angaben_nur_mit_auswahl_ = true; }

    // The radio group, whose visibility says whether gases are involved.
    tradiogruppe* auswahl() const { return auswahl_; }
    teingabefeld* temperaturfeld() const { return temperaturfeld_; }
    teingabefeld* druckfeld() const { return druckfeld_; }
    // The number-pad buttons (null where the window has none).
    QPushButton* temperatur_tastatur() const { return temperatur_tastatur_; }
    QPushButton* druck_tastatur() const { return druck_tastatur_; }

    bool benutzerdefiniert() const { return angaben_.benutzerdefiniert; }
    // The conditions the group shows.
    const tgasangaben& angaben() const { return angaben_; }

    // Shows or hides the labels, unit lists, fields and buttons of the conditions (not the radio
    // group).
    void angaben_zeigen(bool zeigen);
    // Takes another window's conditions: fields and units, then the choice, which acts as the
    // user's click when it differs.
    void uebernehmen(const tgasangaben& angaben);
    // Both units back on their first item by the program.
    void einheiten_zuruecksetzen();
    // The normal temperature and pressure in the condition fields (through text_setzen).
    void normaltexte_setzen();
    // The controls show the conditions again (after the window changed them).
    void zeigen();

private:
    void gewaehlt();
    void temperatureinheit_gewechselt();
    void druckeinheit_gewechselt();
    // A field written by the program: the conditions first, then the text.
    void feld_schreiben(teingabefeld* feld, tfeldinhalt& inhalt, tfeldinhalt neu);

    const tzahlenablage& ablage_;
    tgasangaben& angaben_;
    tradiogruppe* auswahl_;
    QLabel *temperatur_beschriftung_, *druck_beschriftung_;
    QComboBox *temperatureinheit_wahl_, *druckeinheit_wahl_;
    teingabefeld *temperaturfeld_, *druckfeld_;
    QPushButton *temperatur_einfuegen_, *druck_einfuegen_;
    QPushButton* temperatur_tastatur_ = nullptr;
    QPushButton* druck_tastatur_ = nullptr;
    thandler wechsel_, temperatur_geaendert_, druck_geaendert_;
    bool angaben_nur_mit_auswahl_ = false;
};

} // namespace molvena
