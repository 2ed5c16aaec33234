// SPDX-License-Identifier: GPL-3.0-or-later
// The composition window: for the formula of the last molar mass, each element's count, mass
// share and the two mass factors between element and compound. It does not block the main window
// and reads the main window's results each time it is shown. A click on a copy picture copies one
// factor; "&Kopieren" copies the whole table. Below the table a chart shows the mass shares; it grows
// with the window and "&Bild kopieren" (button or the chart's context menu) copies it as a picture.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

#include "kern/zusammensetzung.h"
#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/molmasse/anteilsdiagramm.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QPushButton;

namespace molvena {

class tsitzung;

// What "Details ..." hands over: the main window's input line and the molar mass as it shows it.
struct tmolmassenangabe {
    QString formel;
    std::optional<double> molmasse;
    ttrenner trenner = trenner_komma;
};

class tzusammensetzung_fenster : public QDialog {
    Q_OBJECT
public:
    // Designed client area (the chart's band included), row height of the table and its columns.
    static constexpr int fensterbreite = 820;
    static constexpr int fensterhoehe = 668;
    static constexpr int kleinste_hoehe = 560;
    static constexpr int zeilenhoehe = 24;
    static constexpr int spalte_bild1 = 5;
    static constexpr int spalte_bild2 = 7;
    // The table's background and header row.
    static inline const QColor tabellenfarbe{166, 202, 240};
    static inline const QColor kopffarbe{0, 0, 255};

    // Shows the elements of the formula `sitzung` computed last; centred on `bezug` the first time
    // it shows. Both must outlive the window.
    tzusammensetzung_fenster(tsitzung& sitzung, QWidget& bezug);

    // "Details ...": shows the window without blocking for `angabe`; when it is already open, it is
    // filled anew and brought to the front.
    void zeigen(const tmolmassenangabe& angabe);
    // Fills the table from the elements of the formula evaluated last, the element table and the
    // handed-over formula and molar mass; hides the picked factor.
    void fuellen();

    // What the copy and the printout read: the compound, the molar mass text, and every table row
    // from the header row with the columns 0, 1, 2, 3, 4 and 6 (the pictures left out).
    QString verbindung() const;
    QString molmasse() const;
    QList<QStringList> tabellenzeilen() const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void aufbauen();
    // A click on a cell of a data row: the copy pictures pick the factor beside them, display it
    // and copy it as the copy buttons of the main window do; other columns do nothing.
    void zelle_angeklickt(int zeile, int spalte);
    // "&Kopieren": the compound, the molar mass and the table as lines of tab-separated cells.
    void alles_kopieren();
    // "&Bild kopieren": the chart as a picture.
    void bild_kopieren();
    // The chart's band and the buttons below it follow the window's size.
    void anordnen();
    // "&Drucken": the compound, the molar mass and the table.
    void drucken();
    void auswahl_zeigen(bool sichtbar);
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    tsitzung& sitzung_;
    tzahlenablage ablage_;
    tzusammensetzung zusammensetzung_;
    QWidget& bezug_;
    tmolmassenangabe angabe_;
    bool gezeigt_ = false;

    tpanel* verbindung_anzeige_;
    tpanel* molmasse_anzeige_;
    // The picked factor under its caption: its direction (from, arrow, to) and its value.
    QLabel* auswahl_beschriftung_;
    tpanel* faktor_von_anzeige_;
    QLabel* pfeil_beschriftung_;
    tpanel* faktor_nach_anzeige_;
    QLabel* wert_beschriftung_;
    tpanel* faktor_anzeige_;
    tkopfgitter* zusammensetzung_tabelle_;
    tanteilsdiagramm* anteil_diagramm_;
    QPushButton* bild_kopieren_knopf_;
    QList<QPushButton*> knopfleiste_;
    QPushButton* schliessen_knopf_;
};

} // namespace molvena
