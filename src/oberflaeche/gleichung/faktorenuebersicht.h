// SPDX-License-Identifier: GPL-3.0-or-later
// The factor overview: the compounds of the last evaluated equation with molar masses and
// coefficients, and the stoichiometric factor between every pair of them. It shows the tables
// that the evaluation fills (held by the main window) and refreshes itself whenever they change.
#pragma once

#include <QDialog>

#include <memory>

#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/fortschritt.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QToolBar;

namespace molvena {

class tkopftabelle;
class tsitzung;
class tverbindungsmodell;
class tfaktormodell;

class tfaktorenuebersicht_fenster : public QDialog {
    Q_OBJECT
public:
    // Designed client area and heights of the areas.
    static constexpr int fensterbreite = 1071;
    static constexpr int fensterhoehe = 682;
    static constexpr int werkzeugleistenhoehe = 35;
    static constexpr int oberer_bereich_hoehe = 324;
    static constexpr int fussbereich_hoehe = 44;
    // Height of the equation caption for up to two lines.
    static constexpr int ueberschrift_hoehe = 44;
    // Default row height and column width of the two tables.
    static constexpr int zeilenhoehe = 24;
    static constexpr int spaltenbreite = 150;
    // The designed end colour of the tool bar's gradient.
    static inline const QColor werkzeugleistenfarbe{0, 128, 128};

    // Creates the window hidden, showing the factor overview of `sitzung`, which must outlive it. The
    // tables' cells are computed when the window shows them, copies or prints them.
    explicit tfaktorenuebersicht_fenster(tsitzung& sitzung, QWidget* eltern = nullptr);
    ~tfaktorenuebersicht_fenster() override;

    // The equation caption, as the copy and the printout read it.
    QString ueberschrift() const;

    // Replaces the progress display of long copies and printouts.
    void fortschritt_setzen(tfortschrittsart art) { fortschritt_ = std::move(art); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void aufbauen();
    void anzeigen();
    // Divides the room between the two areas and sizes both tables within them: each table as
    // large as its cells, whole rows only, centred; what does not fit scrolls. Runs whenever the
    // window changes size and whenever the tables change.
    void anordnen();
    // Copy all: the caption and both tables as lines of tab-separated cells, row by row.
    void alles_kopieren();
    // "Drucken": the caption and both tables as the window shows them, row by row.
    void faktoren_drucken();
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    tsitzung& sitzung_;
    std::unique_ptr<tverbindungsmodell> verbindungsmodell_;
    std::unique_ptr<tfaktormodell> faktormodell_;
    tfortschrittsart fortschritt_;

    QToolBar* werkzeugleiste_;
    // The upper area holds the caption and the compounds table, the lower one the factor table.
    QWidget *oberer_bereich_, *unterer_bereich_;
    tpanel* ueberschrift_anzeige_;
    QLabel *verbindungen_beschriftung_, *faktoren_beschriftung_;
    tkopftabelle *verbindungen_tabelle_, *faktoren_tabelle_;
};

} // namespace molvena
