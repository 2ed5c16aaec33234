// SPDX-License-Identifier: GPL-3.0-or-later
// "Umsatz und Ausbeute": for a balanced equation and the given amounts of its starting materials,
// the limiting reactant, what is consumed and left over, the theoretical amounts of the products
// and the yield of one product. The quantities overview opens it with the same evaluated equation.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "kern/umsatz.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/rechenstand.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "plattform/drucken.h"
#include "plattform/steuerelemente.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QScrollArea;
class QToolBar;

namespace molvena {

class tgasbedingungen_gruppe;
class tsitzung;

// What the window shows: the equation and its compounds (units and amounts as the opener has
// them), and the gas conditions.
struct tumsatzvorgabe {
    QString gleichung;
    std::vector<tumsatzstoff> stoffe;
    tgasangaben gas;
};

// The record of one printout of the window.
struct tumsatzdruck {
    QString gleichung;
    QList<QStringList> zeilen; // the table from its header row
    QString ausbeute;          // "Ausbeute an H2O: 30 g, 83,92 %", or empty
    QString hinweis;           // the note above 100 % or the message of the input
    bool gas = false;          // a row's unit is a gas volume: the conditions are printed
    QString bedingungen;       // "Normalbedingungen" or "298,15 K, 1013,25 hPa"
};

// One copy of the printout, and the form with the print dialog.
void umsatz_drucken(tdruckauftrag& auftrag, const tumsatzdruck& daten);
void umsatz_drucken(const tumsatzdruck& daten);

class tumsatz_fenster : public QDialog {
    Q_OBJECT
public:
    static constexpr int fensterbreite = 1130;
    static constexpr int werkzeugleistenhoehe = 35;
    // The designed end colour of the tool bar's gradient.
    static inline const QColor werkzeugleistenfarbe{0, 128, 128};

    // Creates the window hidden over `sitzung`; the window is centred on `bezug` when it shows. Both
    // must outlive it.
    tumsatz_fenster(tsitzung& sitzung, QWidget& bezug);
    ~tumsatz_fenster() override;

    // Builds one row per compound from `vorgabe` and computes every figure.
    void fuellen(const tumsatzvorgabe& vorgabe);
    // fuellen, then shows the window modally.
    void oeffnen(const tumsatzvorgabe& vorgabe);

    // What the window computed last, as the calculator computes it.
    const tumsatzergebnis& ergebnis() const { return ergebnis_; }
    // The table as shown and copied: the header row, then one row per compound.
    QList<QStringList> tabellenzeilen() const;
    // The lines "Alle kopieren" puts on the clipboard (without the line ends).
    QStringList kopierzeilen() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // The controls of one compound row.
    struct tzeile {
        teingabefeld* menge_feld = nullptr; // starting materials only
        tzahleingabe menge;                 // what it holds
        QComboBox* einheit_wahl = nullptr;
        std::vector<QLabel*> anzeigen; // the computed columns, from "Stoffmenge in mol" on
    };

    void aufbauen();
    void zeilen_aufbauen();
    // Reads every field and selector, computes and shows every figure.
    void berechnen();
    void ausbeute_stoffe_fuellen();
    void alles_kopieren();
    void drucken();
    tumsatzdruck druckdaten() const;
    QString ausbeute_text() const;
    // The yield in percent as shown ("" without one).
    QString ausbeute_prozent() const;
    QString bedingungen_text() const;
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    tsitzung& sitzung_;
    tzahlenablage ablage_;
    QWidget& bezug_;
    tumsatzvorgabe vorgabe_;
    tgasangaben gas_;
    tzahleingabe ausbeute_menge_;
    tumsatzergebnis ergebnis_;
    std::vector<tzeile> zeilen_;
    std::unique_ptr<tgasbedingungen_gruppe> gasbedingungen_;

    QToolBar* werkzeugleiste_;
    tpanel* gleichung_anzeige_;
    QScrollArea* tabellen_bereich_;
    QWidget* tabelle_ = nullptr;
    QGridLayout* tabellen_raster_ = nullptr;
    QWidget* bedingungen_bereich_;
    QComboBox* ausbeute_stoff_wahl_;
    teingabefeld* ausbeute_menge_feld_;
    QLabel* ausbeute_einheit_anzeige_;
    QLabel* ausbeute_anzeige_;
    QLabel* meldung_anzeige_;
};

} // namespace molvena
