// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts: the result report of the main window and the pages of the factor overview, the
// quantities overview and the composition window. Each draws one copy into a print job from the
// texts its window shows; the forms without a job show the print dialog and print every copy
// asked for (`drucken`, plattform/drucken.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "kern/darstellung.h"
#include "kern/einheiten.h"
#include "oberflaeche/gemeinsam/rechenstand.h"
#include "plattform/drucken.h"

namespace molvena {

inline const QString titel_ergebnisbericht =
    QStringLiteral("Berechnung von Molmassen und stöchiometrischen Faktoren");
inline const QString titel_gleichungsauswertung = QStringLiteral("Auswertung der chemischen Gleichung");
inline const QString titel_zusammensetzung = QStringLiteral("Bestimmung der Molmasse mit Faktoren");

// What the result report reads of the main window.
struct tergebnisdaten {
    trechenmodus modus = trechenmodus::molmasse;
    QString modustext;       // its item text
    bool umrechnung = false; // check box "Gewichts-/Volumenberechnung"
    QString eingabezeile;    // the input line as it stands
    QString eingabe;         // the input line when the last calculation started
    std::int32_t fehlercode = 0;
    QString molmasse;                                // the molar-mass display
    QString verbindung1, verbindung2;                // factor panel: the found and the sought compound
    QString molmasse1, molmasse2;                    // their molar masses
    QString anzahl1, anzahl2;                        // their counts in the ratio
    QString faktor;                                  // the stoichiometric factor
    QString gefunden, gesucht;                       // conversion panel: the found and the sought compound
    double menge = 0.0;                              // the found amount as the conversion reads it
    tmengeneinheit einheit1 = tmengeneinheit::gramm; // its unit
    QString gesuchte_menge;                          // the sought amount
    tmengeneinheit einheit2 = tmengeneinheit::gramm; // its unit
    bool benutzerdefiniert = false;                  // gas conditions "benutzerdefiniert", not normal
    QString temperatur, temperatureinheit;           // gas conditions: temperature and its unit
    QString druck, druckeinheit;                     // pressure and its unit
    ttrenner trenner = 0;                            // trenner_anzeige
};

// One copy of the result report.
void ergebnis_drucken(tdruckauftrag& auftrag, const tergebnisdaten& daten);

// A result window's table as it shows it: every row from the header row, each from column 0.
using ttabellentexte = QList<QStringList>;

// A table handed to a printout cell by cell (plattform/drucken.h).
using tdruckzeilen = tdruckzellen;

// The progress of a long printout: it is told the share done (0 to 1000) row by row and answers
// whether to go on. A printout told to stop ends with tdruckabbruch, which leaves the print job
// cancelled (see drucken).
using tdruckfortschritt = std::function<bool(int promille)>;

// One copy of the factor overview: its caption (the equation) and both tables.
void faktoren_drucken(tdruckauftrag& auftrag, const QString& ueberschrift, const tdruckzeilen& verbindungen,
                      const tdruckzeilen& faktoren, const tdruckfortschritt& fortschritt = {});
// With the print dialog; a printout stopped through `fortschritt` ends quietly.
void faktoren_drucken(const QString& ueberschrift, const tdruckzeilen& verbindungen,
                      const tdruckzeilen& faktoren, const tdruckfortschritt& fortschritt = {});

// What the printout of the quantities overview reads of its window.
struct tmengendruck {
    QString gleichung;                     // the equation
    QString verbindung;                    // the given compound
    QString menge;                         // the given amount
    QString einheit;                       // its unit
    ttabellentexte zeilen;                 // the table, the unit in column 5
    bool benutzerdefiniert = false;        // gas conditions "benutzerdefiniert", not normal
    QString temperatur, temperatureinheit; // gas conditions: temperature and its unit
    QString druck, druckeinheit;           // pressure and its unit
};

// One copy of the quantities overview: the equation, the given compound and amount, the table and,
// when a compound row's unit is a gas volume, the window's gas conditions. The table is
// daten.zeilen, or `zeilen` handed over cell by cell (daten.zeilen is then not read).
void mengen_drucken(tdruckauftrag& auftrag, const tmengendruck& daten);
void mengen_drucken(tdruckauftrag& auftrag, const tmengendruck& daten, const tdruckzeilen& zeilen,
                    const tdruckfortschritt& fortschritt = {});
// With the print dialog; a printout stopped through `fortschritt` ends quietly.
void mengen_drucken(const tmengendruck& daten);
void mengen_drucken(const tmengendruck& daten, const tdruckzeilen& zeilen,
                    const tdruckfortschritt& fortschritt);

// One copy of the composition window: the compound, its molar-mass text and the table's columns
// 0, 1, 2, 3, 4 and 6 (the copy pictures are not printed); below the table, when given, the chart of
// the mass shares as wide as the table, on the same page or whole on the next.
void zusammensetzung_drucken(tdruckauftrag& auftrag, const QString& verbindung, const QString& molmasse,
                             const ttabellentexte& zeilen, const tzeichnung& diagramm = {});
void zusammensetzung_drucken(const QString& verbindung, const QString& molmasse, const ttabellentexte& zeilen,
                             const tzeichnung& diagramm = {});

} // namespace molvena
