// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the tool bar, the input area (the input strip, the element buttons, the keypad
// and the mode box) and, below it, the factor and the conversion panel. It puts the panels
// together, sizes itself by the mode, wires what one panel's change makes another do and opens
// the other windows.
#pragma once

#include <QColor>
#include <QWidget>

#include <filesystem>

#include "kern/datenorte.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/fensterquelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"

class QCheckBox;
class QToolBar;
class QToolButton;

namespace molvena {

class tformelcheck_fenster;
class toptionen_fenster;
class tzusammensetzung_fenster;
class tfaktorpanel;
class tformelzeile;
class tpanel;
class tperiodensystem;
class tradiogruppe;
class ttastenfeld;
class tumrechnungspanel;
struct tergebnisdaten;

// What "alle Ergebnisse" hands to the quantities overview: the input line and the session's
// compounds, amount, units and gas conditions.
tmengenvorgabe mengenvorgabe(const tsitzung& sitzung, const QString& eingabezeile);

class thauptfenster : public QWidget, public tzahlenziel {
    Q_OBJECT
public:
    // Designed heights of the areas.
    static constexpr int fensterbreite = 1019;
    static constexpr int werkzeugleistenhoehe = 44;
    static constexpr int eingabebereichhoehe = 402;
    static constexpr int faktorpanelhoehe = 135;
    static constexpr int umrechnungspanelhoehe = 143;
    static constexpr int designhoehe =
        werkzeugleistenhoehe + eingabebereichhoehe + faktorpanelhoehe + umrechnungspanelhoehe; // 724

    // Creates the window (steps 1 to 6 of its creation) over `sitzung`, which must outlive it; the
    // element table is loaded from elemente.dat of the working folder, the settings later, at the
    // first show, from molvena.conf there and the defaults from molvena.sav of the shipped folder.
    // The factor and the conversion panel are made at their first use.
    thauptfenster(tsitzung& sitzung, const tdatenorte& orte, QWidget* eltern = nullptr);
    // One folder holds all data files.
    thauptfenster(tsitzung& sitzung, const std::filesystem::path& datenordner, QWidget* eltern = nullptr)
        : thauptfenster(sitzung, tdatenorte{datenordner, datenordner}, eltern) {}
    // The working folder (elemente.dat, molvena.conf) and the shipped folder (the .sav files that
    // every restore reads).
    tdatenorte datenorte() const { return {datenordner_, vorgabeordner_}; }
    // The folder of the element table and the settings files.
    const std::filesystem::path& datenordner() const { return datenordner_; }

    // The windows it opens (modal ones through QDialog::exec when they are dialogs), made
    // beforehand or when first needed. None: the button does nothing.
    void tastatur_setzen(tfensterquelle<tzahlentastatur> tastatur) { tastatur_ = std::move(tastatur); }
    void infofenster_setzen(tfensterquelle<QWidget> fenster) { infofenster_ = std::move(fenster); }
    // The options window: set from the settings at the first show when it exists by then,
    // opened by "Einstellungen".
    void optionen_setzen(tfensterquelle<toptionen_fenster> optionen) { optionen_ = std::move(optionen); }
    // The element list editor, opened by "Elemente".
    void elementliste_setzen(tfensterquelle<QWidget> fenster) { elementliste_ = std::move(fenster); }
    // The window that "Übersicht - Koeffizientenberechnung" opens.
    void uebersicht_setzen(tfensterquelle<QWidget> fenster) { uebersicht_ = std::move(fenster); }
    // The result windows of "Details ...", "alle Faktoren" and "alle Ergebnisse" (none: nothing).
    void ergebnisfenster_setzen(tfensterquelle<tzusammensetzung_fenster> details,
                                tfensterquelle<QWidget> faktoren,
                                tfensterquelle<tmengenuebersicht_fenster> mengen);
    // The formula check that "Formelcheck" opens with the input line's text.
    void formelcheck_setzen(tfensterquelle<tformelcheck_fenster> fenster) {
        formelcheck_ = std::move(fenster);
    }

    // Loads the element table from the working folder; the element buttons follow. Raises
    // tdateifehler.
    void daten_laden();

    // The designed end colour of the tool bar's gradient (it starts white).
    static inline const QColor werkzeugleistenfarbe{200, 215, 235};

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Construction (hauptfenster_aufbau.cpp): the tool bar, the input area with its panels and
    // the mode box, and the bottom panels when first needed, each wired to the others.
    void aufbauen();
    void werkzeugleiste_aufbauen();
    void eingabebereich_aufbauen();
    void handler_verbinden();
    void rechenbereiche_anlegen();
    void rechenbereiche_verbinden();
    // The bottom panels, made now if they were not yet.
    tfaktorpanel& faktorpanel() const;
    tumrechnungspanel& umrechnungspanel() const;
    // The text colour of a radio group's buttons, and of its caption when `beschriftung`.
    static void gruppe_faerben(tradiogruppe* gruppe, const QColor& text, bool beschriftung);
    // Places the areas from top to bottom by their visibility.
    void anordnen();

    // Behaviour (hauptfenster.cpp).
    // The element table as loaded: its oxidation list and the element buttons' captions.
    void daten_anzeigen();
    void molmassenmodus_einrichten();
    void erstes_zeigen();
    void groesse_aendern(int um);
    void verschieben(int um);
    void modus_gewaehlt();
    void umrechnung_umgeschaltet();
    void berechnen();
    void gesucht_berechnen();
    // "C": outside the factor mode the panels are cleared too.
    void formel_loeschen();
    // Clears the window's fields (input line, factor and conversion panels).
    void leeren();
    // After a factor of the factor panel: the conversion shows its names and, unless an equation
    // is being evaluated, converts again while it is shown.
    void faktor_berechnet();
    void tastatur_oeffnen(tempfaenger empfaenger, int links);
    void zeige_modal(QWidget* fenster);
    // The window's colour target: background, text, tool bar gradient, radio buttons and check
    // box by what changed; an invalid colour restores the designed one.
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    // The number pad types into the conversion panel's fields.
    QString zahltext(tempfaenger empfaenger) const override;
    void zahltext_eingeben(tempfaenger empfaenger, const QString& text) override;
    void eingabe_zuruecknehmen(tempfaenger empfaenger) override;
    ttrenner anzeigetrenner() const override { return sitzung_.trenner(); }

    // Printing (hauptfenster_drucken.cpp): the report of the results now shown ("Drucken").
    void ergebnisausgabe();
    tergebnisdaten ergebnisdaten() const;

    tsitzung& sitzung_;
    std::filesystem::path datenordner_;
    std::filesystem::path vorgabeordner_;
    tzahlenablage zahlenablage_;
    tfensterquelle<tzahlentastatur> tastatur_;
    tfensterquelle<QWidget> infofenster_;
    tfensterquelle<toptionen_fenster> optionen_;
    tfensterquelle<QWidget> elementliste_;
    tfensterquelle<QWidget> uebersicht_;
    tfensterquelle<tzusammensetzung_fenster> detailfenster_;
    tfensterquelle<QWidget> faktorenfenster_;
    tfensterquelle<tmengenuebersicht_fenster> mengenfenster_;
    tfensterquelle<tformelcheck_fenster> formelcheck_;
    bool gezeigt_ = false;

    // Tool bar.
    QToolBar* werkzeugleiste_;
    QToolButton *ende_knopf_, *drucken_knopf_, *elemente_knopf_, *druckereinstellung_knopf_,
        *einstellungen_knopf_, *info_knopf_, *hilfe_knopf_;

    // Input area: its panels and the mode box.
    tpanel* eingabebereich_;
    tformelzeile* formelzeile_;
    tperiodensystem* periodensystem_;
    ttastenfeld* tastenfeld_;
    tradiogruppe* modus_gruppe_;
    QCheckBox* umrechnung_haken_;

    // The bottom panels, made at their first use: the molar-mass mode of the start shows neither.
    tfaktorpanel* faktorpanel_ = nullptr;
    tumrechnungspanel* umrechnungspanel_ = nullptr;
    // The text colour of the last colour change and whether it came after the start: the panels
    // made later take it on.
    QColor textfarbe_;
    bool textfarbe_geaendert_ = false;
};

} // namespace molvena
