// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: input line, element buttons, keypad, calculation modes and the factor and
// conversion panels at its bottom.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "kern/datenorte.h"
#include "kern/formel.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/fensterquelle.h"
#include "oberflaeche/gemeinsam/gasbedingungen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/eingabeverlauf.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "plattform/steuerelemente.h"

class QCheckBox;
class QLineEdit;

namespace molvena {

class TFaktorenuebersicht;
class TMengenuebersicht;
class TFormelcheck;
class TOptionen;
class TZahlentastatur;
class TGleichungsuebersicht;
class TZusammensetzung;
struct tergebnisdaten;
struct tgleichungsauswertung;
struct tumrechnung_ausgabe;
struct tverbindungsliste;

class THauptfenster : public QWidget, public tzahlenziel {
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
    THauptfenster(tsitzung& sitzung, const tdatenorte& orte, QWidget* eltern = nullptr);
    // One folder holds all data files.
    THauptfenster(tsitzung& sitzung, const std::filesystem::path& datenordner, QWidget* eltern = nullptr)
        : THauptfenster(sitzung, tdatenorte{datenordner, datenordner}, eltern) {}
    // The working folder (elemente.dat, molvena.conf) and the shipped folder (the .sav files that
    // every restore reads).
    tdatenorte datenorte() const { return {datenordner_, vorgabeordner_}; }

    // The windows it opens (modal ones through QDialog::exec when they are dialogs), made
    // beforehand or when first needed. None: the button does nothing.
    void tastatur_setzen(tfensterquelle<TZahlentastatur> tastatur) { tastatur_ = std::move(tastatur); }
    void infofenster_setzen(tfensterquelle<QWidget> fenster) { infofenster_ = std::move(fenster); }
    // The options window: set from the settings at the first show when it exists by then,
    // opened by "Einstellungen".
    void optionen_setzen(tfensterquelle<TOptionen> optionen) { optionen_ = std::move(optionen); }
    // The element list editor, opened by "Elemente".
    void elementliste_setzen(tfensterquelle<QWidget> fenster) { elementliste_ = std::move(fenster); }
    // The folder of the element table and the settings files.
    const std::filesystem::path& datenordner() const { return datenordner_; }
    // The window that "Übersicht - Koeffizientenberechnung" opens.
    void uebersicht_setzen(tfensterquelle<QWidget> fenster) { uebersicht_ = std::move(fenster); }
    // The result windows of "Details ...", "alle Faktoren" and "alle Ergebnisse" (none: nothing).
    void ergebnisfenster_setzen(tfensterquelle<TZusammensetzung> details, tfensterquelle<QWidget> faktoren,
                                tfensterquelle<TMengenuebersicht> mengen);
    // The formula check that "Formelcheck" opens with the input line's text.
    void formelcheck_setzen(tfensterquelle<TFormelcheck> fenster) { formelcheck_ = std::move(fenster); }

    // What "alle Ergebnisse" hands to the quantities overview and "Details ..." to the composition
    // window.
    tmengenvorgabe mengenvorgabe() const;
    tmolmassenangabe molmassenangabe() const;

    // Prints the report of the results now shown ("Drucken"); what it reads of the window.
    void ergebnisausgabe();
    tergebnisdaten ergebnisdaten() const;

    // Loads the element table and labels the element buttons; raises dateifehler.
    void daten_laden();

    // The edit history of the input line, the found amount, the temperature or the pressure
    // field; null for any other field.
    const teingabeverlauf* verlauf(const QLineEdit* feld) const;
    // Takes back the last entry of such a field (nothing for any other field).
    void eingabe_zuruecknehmen(QLineEdit* feld);

    // The window's colour target: background, text, tool bar gradient, radio buttons and check
    // box by what changed; an invalid colour restores the designed one.
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);
    // The designed end colour of the tool bar's gradient (it starts white).
    static inline const QColor werkzeugleistenfarbe{200, 215, 235};

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct trechenbereiche;

    // Construction of the controls (hauptfenster_aufbau.cpp).
    void aufbauen();
    void werkzeugleiste_aufbauen();
    void eingabebereich_aufbauen();
    void handler_verbinden();
    // The bottom panels, hidden, with their handlers.
    void rechenbereiche_aufbauen();
    void faktorbereich_aufbauen(trechenbereiche& b);
    void umrechnungsbereich_aufbauen(trechenbereiche& b);
    void rechenbereiche_verbinden();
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

    // The input line and its keys.
    void zeichen_anhaengen(QPushButton* taste);
    void letzte_eingabe_zuruecknehmen();
    void formel_loeschen();
    void formel_einfuegen();
    void formel_kopieren();
    void formel_geaendert();
    // Records a field's new text in its edit history (nothing for fields without one).
    void verlauf_merken(QLineEdit* feld);
    teingabeverlauf* verlauf_von(const QLineEdit* feld);

    // Modes and calculate buttons.
    void modus_gewaehlt();
    void umrechnung_umgeschaltet();
    void berechnen();
    void gesucht_berechnen();

    // The number pad and the fields it types into.
    void tastatur_oeffnen(tempfaenger empfaenger, int links);
    teingabefeld* zahlenfeld(tempfaenger empfaenger) const;
    QString zahltext(tempfaenger empfaenger) const override;
    void zahltext_eingeben(tempfaenger empfaenger, const QString& text) override;
    void eingabe_zuruecknehmen(tempfaenger empfaenger) override;
    ttrenner anzeigetrenner() const override { return trenner(); }
    void zeige_modal(QWidget* fenster);

    // Calculations of the bottom panels (hauptfenster_rechnen.cpp).
    ttrenner trenner() const { return sitzung_.trenner(); }
    // The molar mass of a formula with its charge, its elements kept as the formula computed last;
    // a formula error is shown as an error box.
    tmolmasse formel_berechnen(const QString& formel);
    // Clears the window's fields (input line, factor and conversion panels).
    void blank();
    // The factor of the factor panel from its molar masses and ratio field; the conversion
    // panel's compound names follow the compound lists, and while the conversion panel is shown
    // the conversion is computed again (except inside gleichung_auswerten, whose caller converts
    // at the end). Raises rechenfehler on a failing division.
    void faktor_berechnen();
    // The conversion of the found amount into the sought one (nothing while a molar mass is
    // missing). Fields written before a failing division keep their new texts.
    void mengen_umrechnen();
    // Reads, balances and checks an equation (equation mode): fills the factor panel, the
    // overview and the factor overview's tables, and asks about the correction.
    void gleichung_auswerten(const QString& text);
    // The panels show what the session holds: the compound lists with their molar masses, the
    // ratio, the factor, the conversion's names and results.
    void faktorbereich_zeigen();
    void umrechnungsbereich_zeigen();
    // The change of one ratio term (1 found, 2 sought): ratio field, then factor.
    void verhaeltnis_aendern(int geaendert);
    void verhaeltnis_gefunden_gewaehlt();
    void verhaeltnis_gesucht_gewaehlt();
    void verhaeltnis_geaendert();
    // The compound chosen in list `geaendert` (1 found, 2 sought) takes its molar mass and, in
    // equation mode, its coefficient as ratio term.
    void verbindung_waehlen(int geaendert);
    void gefunden_gewaehlt();
    void gesucht_gewaehlt();
    void korrektur_uebernehmen(const tgleichungsauswertung& auswertung);
    // Both amount units on "g" (by the program: no conversion of numbers).
    void einheiten_zuruecksetzen();
    // The gas conditions group shows while one of the amount units is a gas.
    void gasgruppe_zeigen();
    void einheit_gefunden_gewaehlt();
    void einheit_gesucht_gewaehlt();
    void menge_geaendert();
    void temperatur_geaendert();
    void druck_geaendert();
    void umrechnung_uebernehmen(const tumrechnung_ausgabe& ausgabe);
    // Whether "alle Ergebnisse" can open: found and sought compound chosen from the lists that
    // the factor overview's tables were filled from.
    bool mengenuebersicht_moeglich() const;
    // The electron is the found or the sought compound (it has no molar mass).
    bool elektron_gewaehlt() const;
    // Both molar masses are known, or the electron takes part: the conversion can run.
    bool umrechnung_moeglich() const;

    tsitzung& sitzung_;
    std::filesystem::path datenordner_;
    std::filesystem::path vorgabeordner_;
    tzahlenablage zahlenablage_;
    tfensterquelle<TZahlentastatur> tastatur_;
    tfensterquelle<QWidget> infofenster_;
    tfensterquelle<TOptionen> optionen_;
    tfensterquelle<QWidget> elementliste_;
    tfensterquelle<QWidget> uebersicht_;
    tfensterquelle<TZusammensetzung> detailfenster_;
    tfensterquelle<QWidget> faktorenfenster_;
    tfensterquelle<TMengenuebersicht> mengenfenster_;
    tfensterquelle<TFormelcheck> formelcheck_;
    bool gezeigt_ = false;
    bool auswertung_laeuft_ = false;

    teingabeverlauf formel_verlauf_, menge_verlauf_, temperatur_verlauf_, druck_verlauf_;

    // Tool bar.
    QToolBar* werkzeugleiste_;
    QToolButton *ende_knopf_, *drucken_knopf_, *elemente_knopf_, *druckereinstellung_knopf_,
        *einstellungen_knopf_, *info_knopf_, *hilfe_knopf_;

    // Input area: the input line with its buttons, the periodic table, the keypad, the calculate
    // buttons and the mode box.
    tpanel* eingabebereich_;
    QLabel *formel_beschriftung_, *molmasse_beschriftung_;
    teingabefeld* formel_feld_;
    QPushButton *formel_einfuegen_knopf_, *formel_kopieren_knopf_, *molmasse_kopieren_knopf_;
    tpanel* molmasse_anzeige_;
    QLabel* ladung_anzeige_; // the charge of the ion whose molar mass is shown
    QPushButton *details_knopf_, *gleichungsuebersicht_knopf_, *formelcheck_knopf_;
    std::array<QPushButton*, 119> element_knoepfe_{}; // index = atomic number, [0] unused
    // Keypad keys that append their caption, and those with a task of their own.
    std::vector<QPushButton*> zeichentasten_;
    QPushButton *plus_knopf_, *pfeil_knopf_, *letzte_eingabe_knopf_, *formel_loeschen_knopf_;
    QPushButton *berechnen_knopf_, *gesucht_berechnen_knopf_;
    tradiogruppe* modus_gruppe_;
    QCheckBox* umrechnung_haken_;

    // The factor and conversion panels, made at their first use: the molar-mass mode of the start
    // shows neither.
    struct trechenbereiche {
        // Factor panel.
        tpanel* faktorbereich;
        QLabel *verhaeltnis_beschriftung, *verhaeltnis_doppelpunkt, *verhaeltnis_gleichheitszeichen;
        QComboBox *gefunden_wahl, *gesucht_wahl, *molmasse_gefunden_wahl, *molmasse_gesucht_wahl,
            *verhaeltnis_gefunden_wahl, *verhaeltnis_gesucht_wahl;
        teingabefeld* verhaeltnis_feld;
        tpanel* faktor_anzeige;
        QPushButton *faktor_kopieren_knopf, *alle_faktoren_knopf;

        // Conversion panel.
        tpanel* umrechnungsbereich;
        tpanel *gefunden_anzeige, *gesucht_anzeige, *mol_gefunden_anzeige, *mol_gesucht_anzeige,
            *menge_gesucht_anzeige;
        teingabefeld* menge_feld;
        QComboBox *einheit_gefunden_wahl, *einheit_gesucht_wahl;
        QPushButton *menge_einfuegen_knopf, *menge_gesucht_kopieren_knopf, *menge_tastatur_knopf,
            *alle_ergebnisse_knopf;
        std::unique_ptr<tgasbedingungen_gruppe> gasbedingungen;
    };
    // The panels, made now if they were not yet (also by a function that only reads them).
    trechenbereiche& rechenbereiche() const;
    mutable std::unique_ptr<trechenbereiche> rechenbereiche_;
    // The text colour of the last colour change and whether it came after the start: the panels
    // made later take it on.
    QColor textfarbe_;
    bool textfarbe_geaendert_ = false;
};

} // namespace molvena
