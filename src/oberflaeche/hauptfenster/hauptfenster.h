// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: input line, element buttons, keypad, calculation modes and the factor and
// conversion panels at its bottom.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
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
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/fensterquelle.h"
#include "oberflaeche/gemeinsam/gasbedingungen.h"
#include "oberflaeche/gemeinsam/programmdaten.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/gleichung/faktorenuebersicht_daten.h"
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

    // Creates the window (steps 1 to 6 of its creation); the element table is loaded from
    // elemente.dat of the working folder, the settings later, at the first show, from molvena.conf
    // there and the defaults from molvena.sav of the shipped folder.
    explicit THauptfenster(const tdatenorte& orte, QWidget* eltern = nullptr);
    // One folder holds all data files.
    explicit THauptfenster(const std::filesystem::path& datenordner, QWidget* eltern = nullptr)
        : THauptfenster(tdatenorte{datenordner, datenordner}, eltern) {}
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
    // The equation overview: the evaluation writes its results there, and its error code
    // handling reaches this window's error code.
    // Any other window is only opened by "Übersicht - Koeffizientenberechnung".
    void uebersicht_setzen(tfensterquelle<QWidget> fenster);
    // The equation overview (made now if it was not yet), or null.
    TGleichungsuebersicht* uebersicht();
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
    // The molar mass of a formula; engine messages appear as error boxes.
    // The molar mass of a formula with its charge; a formula error is shown as an error box.
    tmolmasse formel_berechnen(const QString& formel);
    double molmasse_berechnen(const QString& formel) { return formel_berechnen(formel).molmasse; }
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

    // The factor overview's tables, filled by every evaluation that gets past the sign check.
    tfaktorenuebersicht_daten& faktorenuebersicht() { return faktorenuebersicht_; }
    const tfaktorenuebersicht_daten& faktorenuebersicht() const { return faktorenuebersicht_; }
    // The way numbers travel to and from the clipboard, shared with the result windows.
    const tzahlenablage& zahlenablage() const { return *zahlenablage_; }

    // The calculation mode chosen in the mode group.
    trechenmodus modus() const { return static_cast<trechenmodus>(modus_gruppe_->index()); }
    // The gas conditions of the conversion panel.
    const tgasbedingungen_gruppe& gasbedingungen() const { return *rechenbereiche().gasbedingungen; }
    // Makes the factor and conversion panels now; otherwise their first use does.
    void rechenbereiche_anlegen() const { rechenbereiche(); }
    // Error code of the last equation check (the equation overview's handler of unhandled errors
    // sets it to 200 as well).
    std::int32_t fehlercode() const { return fehlercode_; }
    // Whether the element table of the creation loaded (false: the mode set-up was skipped).
    bool daten_geladen() const { return daten_geladen_; }
    // The unit factors of the found and the sought amount, as last chosen.
    double einheitenfaktor_gefunden() const { return einheitenfaktor_gefunden_; }
    double einheitenfaktor_gesucht() const { return einheitenfaktor_gesucht_; }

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
    void zeige_modal(QWidget* fenster);
    // The window set as equation overview, made now if it was not yet.
    QWidget* uebersicht_holen();

    // Calculations of the bottom panels (hauptfenster_rechnen.cpp).
    ttrenner trenner() const;
    // The change of one ratio term (1 found, 2 sought): ratio field, then factor.
    void verhaeltnis_aendern(int geaendert);
    void verhaeltnis_gefunden_gewaehlt();
    void verhaeltnis_gesucht_gewaehlt();
    void verhaeltnis_geaendert();
    // The compound chosen in `formel` takes its molar mass and, in equation mode, its
    // coefficient as ratio term (`geaendert` as for verhaeltnis_aendern).
    void verbindung_waehlen(QComboBox* formel, QComboBox* molmasse, QComboBox* verhaeltnis, int geaendert);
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
    void umrechnung_anzeigen(const tumrechnung_ausgabe& ausgabe);
    // Whether "alle Ergebnisse" can open: found and sought compound chosen from the lists that
    // the factor overview's tables were filled from.
    bool mengenuebersicht_moeglich() const;
    // The electron is the found or the sought compound (it has no molar mass).
    bool elektron_gewaehlt() const;
    // Both molar masses are known, or the electron takes part: the conversion can run.
    bool umrechnung_moeglich() const;

    std::filesystem::path datenordner_;
    std::filesystem::path vorgabeordner_;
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

    tfaktorenuebersicht_daten faktorenuebersicht_;
    double einheitenfaktor_gefunden_ = 1.0;
    double einheitenfaktor_gesucht_ = 1.0;
    std::int32_t fehlercode_ = 0;
    teingabeverlauf formel_verlauf_, menge_verlauf_, temperatur_verlauf_, druck_verlauf_;
    // The input line when the last calculation in equation mode started.
    QString berechnete_eingabe_;
    bool daten_geladen_ = false;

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
    // The hidden field through which numbers travel to and from the clipboard.
    QLineEdit* ablagefeld_;
    std::unique_ptr<tzahlenablage> zahlenablage_;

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
        // Hidden lists beside the compound lists: each compound's coefficient and side.
        QListWidget *koeffizienten_liste, *seiten_liste;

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
