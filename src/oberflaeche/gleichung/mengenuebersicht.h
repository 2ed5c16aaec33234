// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities overview: for a balanced equation, the amount of every compound that belongs to
// one given amount of one compound, as masses or gas volumes at normal or user-defined conditions.
// The main window's "alle Ergebnisse" fills it from the conversion panel and the factor overview's
// tables; the user may change amounts and units, choose another given row and recalculate.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kern/mengen.h"
#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/fensterquelle.h"
#include "oberflaeche/gemeinsam/fortschritt.h"
#include "oberflaeche/gemeinsam/rechenstand.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/umsatz/umsatz.h"
#include "plattform/steuerelemente.h"

class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace molvena {

class tgasbedingungen_gruppe;
class tsitzung;

// What "alle Ergebnisse" hands over from the main window's conversion panel.
struct tmengenvorgabe {
    QString gleichung;        // the input line
    QString gefundene_formel; // the found compound as chosen
    // Positions of the found and the sought compound in the compound list (-1: none).
    int gefunden_index = -1;
    int gesucht_index = -1;
    double menge = 0.0; // the found amount
    tmengeneinheit einheit_gefunden = tmengeneinheit::gramm;
    tmengeneinheit einheit_gesucht = tmengeneinheit::gramm;
    tgasangaben gas;
};

class tkopftabelle;
class tmengenmodell;

class tmengenuebersicht_fenster : public QDialog {
    Q_OBJECT
public:
    // Designed client width.
    static constexpr int fensterbreite = 620;
    static constexpr int werkzeugleistenhoehe = 35;
    // Height of the equation panel for one or two lines, and the top of the area below it.
    static constexpr int gleichung_hoehe = 44;
    static constexpr int inhalt_oben = werkzeugleistenhoehe + gleichung_hoehe;
    static constexpr int zeilenhoehe = 24;
    // The grid shows up to this many compound rows at once; more scroll.
    static constexpr int sichtbare_zeilen = 10;
    // Columns of the grid.
    static constexpr int spalte_formel = 0;
    static constexpr int spalte_molmasse = 1;
    static constexpr int spalte_molmasse_einheit = 2;
    static constexpr int spalte_faktor = 3;
    static constexpr int spalte_menge = 4;
    static constexpr int spalte_einheit = 5;
    static constexpr int spaltenzahl = 6;
    // The designed end colour of the tool bar's gradient.
    static inline const QColor werkzeugleistenfarbe{0, 128, 128};

    // Creates the window hidden. It reads the factor overview's tables of `sitzung` at every
    // calculation and is centred on `bezug` when it shows; both must outlive it.
    tmengenuebersicht_fenster(tsitzung& sitzung, QWidget& bezug);
    ~tmengenuebersicht_fenster() override;

    // "alle Ergebnisse": fills the window from `vorgabe` and the factor overview, runs
    // mengentabelle_berechnen and shows the window modally. A failing opening (a division by zero,
    // a compound that is not in the tables) ends before the window is shown.
    void oeffnen(const tmengenvorgabe& vorgabe);
    // The filling of the opening without showing the window.
    void fuellen(const tmengenvorgabe& vorgabe);

    // Recomputes the factors and amounts of every compound row from the given row.
    // A division by zero stops at the failing row (rows before keep their new amounts) and
    // propagates to the event's entry.
    void mengentabelle_berechnen();

    // What the printout reads: the equation, the given compound, amount and unit, every grid row
    // from the header row (each from column 0; for small tables, the printout reads row by row),
    // and the gas conditions.
    QString gleichung() const;
    QString verbindung() const;
    QString menge() const;
    QString einheit() const;
    QList<QStringList> tabellenzeilen() const;
    // Whether a compound row's unit is a gas volume.
    bool gas_in_tabelle() const;

    // The window "Umsatz und Ausbeute" that the tool button opens.
    void umsatzfenster_setzen(tfensterquelle<tumsatz_fenster> umsatz) { umsatz_ = std::move(umsatz); }

    // Replaces the progress display of long copies and printouts.
    void fortschritt_setzen(tfortschrittsart art) { fortschritt_ = std::move(art); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void raster_aufbauen();
    void bedingungen_aufbauen();
    // The equation panel as high as its lines; below it the grid as high as its rows (up to
    // sichtbare_zeilen), the gas conditions under the grid, the window as high as all of it.
    void anordnen();
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    // The given compound, amount and unit of the calculation into their displays.
    void kopf_zeigen();

    // Grid interaction.
    void zelle_gewaehlt();
    void einheitenwahl_zeigen();
    void einheitenwahl_verlassen();
    // Enter in the amount column: the current row becomes the given row.
    void eingabe_bestaetigt();
    // What the unit selector or the amount editor holds goes into its cell: every action that
    // reads the grid does this first.
    void eingaben_uebernehmen();
    void neu_berechnen();
    // The gas conditions group follows the unit column (and the unit selector); the timer's work.
    void gasgruppe_nachfuehren();
    // The group shown or hidden; its condition controls show only with it, on "benutzerdefiniert".
    void gasgruppe_zeigen(bool zeigen);
    // Copy all: the equation, the given compound and amount, and every grid row.
    void alles_kopieren();
    // "Drucken": what the window shows, an amount or unit being entered included.
    void mengen_drucken();
    // What the window "Umsatz und Ausbeute" takes: the equation the factor overview's tables belong
    // to, its compounds with this window's units, the given amount when the given compound is a
    // starting material, and the gas conditions; nullopt when the equation does not fit the tables.
    std::optional<tumsatzvorgabe> umsatzvorgabe() const;
    void umsatz_oeffnen();

    tsitzung& sitzung_;
    tzahlenablage ablage_;
    QWidget& bezug_;
    // The equation and the gas conditions of the window, taken from the main window at every
    // opening.
    std::string gleichung_;
    tgasangaben gas_;
    std::unique_ptr<tgasbedingungen_gruppe> gasbedingungen_;
    // The rows and the given compound of the calculation, which the grid shows.
    tmengenrechnung zustand_;
    std::unique_ptr<tmengenmodell> modell_;
    tfortschrittsart fortschritt_;
    tfensterquelle<tumsatz_fenster> umsatz_;

    QToolBar* werkzeugleiste_;
    // The equation; below it, everything else, moved down when the equation needs more lines.
    tpanel* gleichung_anzeige_;
    QWidget* inhalt_ = nullptr;
    // The given compound, its amount and the amount's unit.
    tpanel *verbindung_anzeige_, *menge_anzeige_;
    QLabel* einheit_anzeige_;
    tkopftabelle* mengen_tabelle_;
    // The in-place unit selector of the unit column.
    QComboBox* einheit_wahl_;
    // The gas conditions, placed under the grid.
    QWidget* bedingungen_bereich_;
    QTimer* gasgruppe_takt_;
};

} // namespace molvena
