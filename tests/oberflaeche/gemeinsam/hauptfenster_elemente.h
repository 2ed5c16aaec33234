// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and panels as tests reach them: found by objectName, named by role.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "finden.h"
#include "oberflaeche/hauptfenster/faktorpanel.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/hauptfenster/umrechnungspanel.h"
#include "plattform/steuerelemente.h"

namespace molvena::test {

// The control of a bottom panel, or null while the window has not made its bottom panels.
template <typename T = QWidget> T* falls_da(const QWidget& fenster, const QString& name) {
    // The factor panel's presence stands for all bottom panels: without it every control asked for
    // here is null, and once it exists a missing control ends the test program through finden just
    // as a top control would.
    if (!fenster.findChild<QWidget*>(QStringLiteral("faktor_panel"))) return nullptr;
    return finden<T>(fenster, name);
}

// The factor and the conversion panel are made at their first use (a mode other than the molar
// mass, a start without element table): until then they and their controls are null here, and a
// test that needs them makes them first and finds the controls again.
struct thauptfenster_elemente {
    // Every pointer is looked up once, here, so a panel the window makes later stays null in this
    // object; a test builds a new thauptfenster_elemente after making the panels. Any control
    // found with finden that is absent, or whose type does not match, ends the test program at
    // construction.
    explicit thauptfenster_elemente(const thauptfenster& f)
        : formelzeile(finden<tformelzeile>(f, QStringLiteral("Panel1"))),
          faktorpanel(falls_da<tfaktorpanel>(f, QStringLiteral("faktor_panel"))),
          umrechnungspanel(falls_da<tumrechnungspanel>(f, QStringLiteral("umrechnungspanel"))),
          werkzeugleiste(finden<QToolBar>(f, QStringLiteral("ToolBar1"))),
          ende_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton1"))),
          drucken_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton6"))),
          elemente_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton2"))),
          druckereinstellung_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton7"))),
          einstellungen_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton3"))),
          info_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton4"))),
          hilfe_knopf(finden<QToolButton>(f, QStringLiteral("ToolButton5"))),
          eingabebereich(finden<QWidget>(f, QStringLiteral("molmasse_panel"))),
          formel_beschriftung(finden<QLabel>(f, QStringLiteral("Label9"))),
          molmasse_beschriftung(finden<QLabel>(f, QStringLiteral("Label10"))),
          formel_feld(finden<teingabefeld>(f, QStringLiteral("Edit1"))),
          formel_einfuegen_knopf(finden<QPushButton>(f, QStringLiteral("BitBtn7"))),
          formel_kopieren_knopf(finden<QPushButton>(f, QStringLiteral("BitBtn8"))),
          molmasse_anzeige(finden<tpanel>(f, QStringLiteral("Panel2"))),
          molmasse_kopieren_knopf(finden<QPushButton>(f, QStringLiteral("BitBtn9"))),
          details_knopf(finden<QPushButton>(f, QStringLiteral("Button140"))),
          gleichungsuebersicht_knopf(finden<QPushButton>(f, QStringLiteral("Button141"))),
          formelcheck_knopf(finden<QPushButton>(f, QStringLiteral("Button145"))),
          plus_knopf(finden<QPushButton>(f, QStringLiteral("Button138"))),
          pfeil_knopf(finden<QPushButton>(f, QStringLiteral("Button139"))),
          letzte_eingabe_knopf(finden<QPushButton>(f, QStringLiteral("Button133"))),
          formel_loeschen_knopf(finden<QPushButton>(f, QStringLiteral("Button135"))),
          berechnen_knopf(finden<QPushButton>(f, QStringLiteral("BitBtn1"))),
          gesucht_berechnen_knopf(finden<QPushButton>(f, QStringLiteral("BitBtn4"))),
          modus_gruppe(finden<tradiogruppe>(f, QStringLiteral("RadioGroup1"))),
          umrechnung_haken(finden<QCheckBox>(f, QStringLiteral("CheckBox1"))),
          faktorbereich(falls_da<QWidget>(f, QStringLiteral("faktor_panel"))),
          verhaeltnis_beschriftung(falls_da<QLabel>(f, QStringLiteral("Label5"))),
          gefunden_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox3"))),
          gesucht_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox4"))),
          molmasse_gefunden_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox9"))),
          molmasse_gesucht_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox10"))),
          verhaeltnis_gefunden_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox1"))),
          verhaeltnis_gesucht_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox2"))),
          verhaeltnis_feld(falls_da<teingabefeld>(f, QStringLiteral("Edit2"))),
          faktor_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel7"))),
          faktor_kopieren_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn6"))),
          alle_faktoren_knopf(falls_da<QPushButton>(f, QStringLiteral("Button142"))),
          umrechnungsbereich(falls_da<QWidget>(f, QStringLiteral("umrechnungspanel"))),
          gefunden_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel3"))),
          gesucht_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel4"))),
          menge_feld(falls_da<teingabefeld>(f, QStringLiteral("Edit3"))),
          menge_tastatur_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn16"))),
          menge_einfuegen_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn5"))),
          einheit_gefunden_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox5"))),
          mol_gefunden_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel6"))),
          mol_gesucht_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel10"))),
          menge_gesucht_anzeige(falls_da<tpanel>(f, QStringLiteral("Panel9"))),
          menge_gesucht_kopieren_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn15"))),
          einheit_gesucht_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox6"))),
          alle_ergebnisse_knopf(falls_da<QPushButton>(f, QStringLiteral("Button143"))),
          gas_gruppe(falls_da<tradiogruppe>(f, QStringLiteral("RadioGroup2"))),
          temperatur_beschriftung(falls_da<QLabel>(f, QStringLiteral("Label16"))),
          druck_beschriftung(falls_da<QLabel>(f, QStringLiteral("Label17"))),
          temperatureinheit_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox7"))),
          druckeinheit_wahl(falls_da<QComboBox>(f, QStringLiteral("ComboBox8"))),
          temperatur_feld(falls_da<teingabefeld>(f, QStringLiteral("Edit4"))),
          druck_feld(falls_da<teingabefeld>(f, QStringLiteral("Edit5"))),
          temperatur_einfuegen_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn13"))),
          druck_einfuegen_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn14"))),
          temperatur_tastatur_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn17"))),
          druck_tastatur_knopf(falls_da<QPushButton>(f, QStringLiteral("BitBtn18"))) {}

    // The element button of an atomic number (1 to 118).
    static QPushButton* element_knopf(const QWidget& f, int ordnungszahl) {
        // The name is built from the number, e.g. 26 gives "Button26". Numbers past 118 reach
        // other buttons of the window, such as Button133 to Button145 below, so the range is a
        // precondition. Being static and using finden directly, it works before any bottom panel
        // exists.
        return finden<QPushButton>(f, QStringLiteral("Button%1").arg(ordnungszahl));
    }

    // The panels.
    tformelzeile* formelzeile;
    // Null until the window has made its bottom panels; it is the same object as faktorbereich,
    // looked up as its panel type.
    tfaktorpanel* faktorpanel;
    // Null until the bottom panels exist; the same object as umrechnungsbereich, looked up as its
    // panel type.
    tumrechnungspanel* umrechnungspanel;

    // From here to umrechnung_haken every control is found with finden, so none of these is ever
    // null in a constructed object.
    QToolBar* werkzeugleiste;
    QToolButton *ende_knopf, *drucken_knopf, *elemente_knopf, *druckereinstellung_knopf, *einstellungen_knopf,
        *info_knopf, *hilfe_knopf;
    // The input area of the molar mass mode, named "molmasse_panel".
    QWidget* eingabebereich;
    QLabel *formel_beschriftung, *molmasse_beschriftung;
    // The formula input field, which takes the formula the molar mass is computed from.
    teingabefeld* formel_feld;
    QPushButton *formel_einfuegen_knopf, *formel_kopieren_knopf;
    // Shows the molar mass result; molmasse_kopieren_knopf copies it.
    tpanel* molmasse_anzeige;
    QPushButton *molmasse_kopieren_knopf, *details_knopf, *gleichungsuebersicht_knopf, *formelcheck_knopf;
    QPushButton *plus_knopf, *pfeil_knopf, *letzte_eingabe_knopf, *formel_loeschen_knopf;
    QPushButton *berechnen_knopf, *gesucht_berechnen_knopf;
    // The mode selection; choosing a mode other than the molar mass is one of the uses that makes
    // the bottom panels.
    tradiogruppe* modus_gruppe;
    // The check box of the conversion; like modus_gruppe it is present from the start.
    QCheckBox* umrechnung_haken;
    // Every field from here to the end is looked up with falls_da and is null while the bottom
    // panels are not made.
    QWidget* faktorbereich;
    QLabel* verhaeltnis_beschriftung;
    // Drop-down lists of the factor panel for the found and the sought compound, their molar
    // masses and the ratio; waehlen sets one and emits activated as a user's pick does.
    QComboBox *gefunden_wahl, *gesucht_wahl, *molmasse_gefunden_wahl, *molmasse_gesucht_wahl,
        *verhaeltnis_gefunden_wahl, *verhaeltnis_gesucht_wahl;
    // The ratio input field of the factor panel.
    teingabefeld* verhaeltnis_feld;
    // Shows the factor computed in the factor panel.
    tpanel* faktor_anzeige;
    QPushButton *faktor_kopieren_knopf, *alle_faktoren_knopf;
    // The conversion panel as a plain widget, named "umrechnungspanel".
    QWidget* umrechnungsbereich;
    tpanel *gefunden_anzeige, *gesucht_anzeige;
    // Input field for the found amount; tippen replaces its text as typing does.
    teingabefeld* menge_feld;
    QPushButton *menge_tastatur_knopf, *menge_einfuegen_knopf;
    QComboBox* einheit_gefunden_wahl;
    // Results of the conversion: the moles found and sought and the sought amount.
    tpanel *mol_gefunden_anzeige, *mol_gesucht_anzeige, *menge_gesucht_anzeige;
    QPushButton* menge_gesucht_kopieren_knopf;
    QComboBox* einheit_gesucht_wahl;
    QPushButton* alle_ergebnisse_knopf;
    // The gas selection group of the conversion panel; the temperature and pressure controls below
    // belong to it.
    tradiogruppe* gas_gruppe;
    QLabel *temperatur_beschriftung, *druck_beschriftung;
    QComboBox *temperatureinheit_wahl, *druckeinheit_wahl;
    // Temperature and pressure input fields, read together with the unit chosen in
    // temperatureinheit_wahl and druckeinheit_wahl.
    teingabefeld *temperatur_feld, *druck_feld;
    // Insert and keyboard buttons of the temperature and pressure fields, null like the other
    // bottom controls until the panels exist.
    QPushButton *temperatur_einfuegen_knopf, *druck_einfuegen_knopf, *temperatur_tastatur_knopf,
        *druck_tastatur_knopf;
};

} // namespace molvena::test
