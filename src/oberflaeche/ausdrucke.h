// The printouts: the result report of the main window and the pages of the factor overview, the
// quantities overview and the composition window. Each draws one copy into a print job from the
// texts its window shows; the forms without a job show the print dialog and print every copy
// asked for (`drucken`, plattform/drucken.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "kern/faktor.h"
#include "kern/mengen.h"
#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "kern/zusammensetzung.h"
#include "plattform/drucken.h"

namespace molvena {

inline const QString titel_ergebnisbericht =
    QStringLiteral("Berechnung von Molmassen und stöchiometrischen Faktoren");
inline const QString titel_gleichungsauswertung = QStringLiteral("Auswertung der chemischen Gleichung");
inline const QString titel_zusammensetzung = QStringLiteral("Bestimmung der Molmasse mit Faktoren");

// What the result report reads of the main window.
struct tergebnisdaten {
    int modus = 0;           // RadioGroup1: 0 molar mass, 1 factor, 2 equation
    QString modustext;       // its item text
    bool umrechnung = false; // CheckBox1 "Gewichts-/Volumenberechnung"
    QString eingabezeile;    // Edit1 as it stands
    QString eingabe;         // the input line when the last calculation started
    std::int32_t fehlercode = 0;
    QString molmasse;                      // Panel2
    QString verbindung1, verbindung2;      // ComboBox3 found, ComboBox4 sought
    QString molmasse1, molmasse2;          // ComboBox9, ComboBox10
    QString anzahl1, anzahl2;              // ComboBox1, ComboBox2
    QString faktor;                        // Panel7
    QString gefunden, gesucht;             // Panel3, Panel4
    QString menge;                         // Edit3
    QString einheit1;                      // ComboBox5 text
    int einheit1_index = 0;                // and item
    QString gesuchte_menge;                // Panel9
    QString einheit2;                      // ComboBox6 text
    int einheit2_index = 0;                // and item
    int bedingungen = 0;                   // RadioGroup2: 0 "Normalbedingungen", 1 "benutzerdefiniert"
    QString temperatur, temperatureinheit; // Edit4, ComboBox7
    QString druck, druckeinheit;           // Edit5, ComboBox8
    ttrenner trenner = 0;                  // trenner_anzeige
};

// One copy of the result report.
void ergebnis_drucken(tdruckauftrag& auftrag, const tergebnisdaten& daten);

// A result window's table as it shows it: every row from the header row, each from column 0.
using ttabellentexte = QList<QStringList>;

// One copy of the factor overview: its caption (Panel4) and both tables.
void faktoren_drucken(tdruckauftrag& auftrag, const QString& ueberschrift, const ttabellentexte& verbindungen,
                      const ttabellentexte& faktoren);
void faktoren_drucken(const QString& ueberschrift, const ttabellentexte& verbindungen,
                      const ttabellentexte& faktoren);

// What the printout of the quantities overview reads of its window.
struct tmengendruck {
    QString gleichung;                     // Panel1
    QString verbindung;                    // Panel3, the given compound
    QString menge;                         // Panel4, the given amount
    QString einheit;                       // Label3, its unit
    ttabellentexte zeilen;                 // StringGrid1, the unit in column 5
    bool benutzerdefiniert = false;        // RadioGroup2 on "benutzerdefiniert"
    QString temperatur, temperatureinheit; // Edit4, ComboBox7
    QString druck, druckeinheit;           // Edit5, ComboBox8
};

// One copy of the quantities overview: the equation, the given compound and amount, the table and,
// when a compound row's unit is a gas volume, the window's gas conditions.
void mengen_drucken(tdruckauftrag& auftrag, const tmengendruck& daten);
void mengen_drucken(const tmengendruck& daten);

// One copy of the composition window: the compound (Panel1), its molar-mass text (Panel2) and the
// table's columns 0, 1, 2, 3, 4 and 6 (the copy pictures are not printed).
void zusammensetzung_drucken(tdruckauftrag& auftrag, const QString& verbindung, const QString& molmasse,
                             const ttabellentexte& zeilen);
void zusammensetzung_drucken(const QString& verbindung, const QString& molmasse,
                             const ttabellentexte& zeilen);

} // namespace molvena
