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
#include <optional>

#include "kern/datenorte.h"
#include "kern/zahlen.h"
#include "oberflaeche/faktorenuebersicht_daten.h"
#include "oberflaeche/gemeinsam.h"
#include "plattform/steuerelemente.h"

class QCheckBox;
class QLineEdit;

namespace molvena {

class TFaktorenuebersicht;
class TMengenberechnung;
class TCheck_Oxi;
class TOptionen;
class TTastatur;
class TUebersicht;
class Tdetailfenster;
struct tergebnisdaten;
struct tgleichungsauswertung;
struct tumrechnung_ausgabe;

// Size of an edit history: index 0 stays empty, recorded texts go to 1 to 1000.
inline constexpr int verlauf_groesse = 1000;
using tverlaufsarray = std::array<QString, verlauf_groesse + 1>;

class THauptfenster : public QWidget {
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

    // Windows created after the main window that it opens (modal ones through QDialog::exec when
    // they are dialogs). Null: the button does nothing.
    void tastatur_setzen(TTastatur* tastatur) { tastatur_ = tastatur; }
    void infofenster_setzen(QWidget* fenster) { infofenster_ = fenster; }
    // The options window: set from the settings at the first show, opened by "Einstellungen".
    void optionen_setzen(TOptionen* optionen) { optionen_ = optionen; }
    // The element list editor, opened by "Elemente".
    void elementliste_setzen(QWidget* fenster) { elementliste_ = fenster; }
    // The folder of the element table and the settings files.
    const std::filesystem::path& datenordner() const { return datenordner_; }
    // The equation overview: the evaluation writes its results there, and its error code
    // handling reaches this window's `fehlercode`.
    // Any other window is only opened by "Übersicht - Koeffizientenberechnung".
    void uebersicht_setzen(QWidget* fenster);
    // The equation overview, or null.
    TUebersicht* uebersicht() const;
    // The result windows of "Details ...", "alle Faktoren" and "alle Ergebnisse" (null: nothing).
    void ergebnisfenster_setzen(Tdetailfenster* details, TFaktorenuebersicht* faktoren,
                                TMengenberechnung* mengen);
    // The formula check that "Formelcheck" opens with the input line's text.
    void formelcheck_setzen(TCheck_Oxi* fenster) { formelcheck_ = fenster; }

    // Prints the report of the results now shown ("Drucken"); what it reads of the window.
    void ergebnisausgabe();
    tergebnisdaten ergebnisdaten() const;

    // Loads the element table and labels the element buttons; raises dateifehler.
    void daten_laden();
    // The molar mass of a formula; engine messages appear as error boxes.
    double molmasse_berechnen(const QString& formel);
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

    // Change handling of the amounts, compounds and units of the two panels.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox7Change();
    void ComboBox8Change();
    void RadioGroup2Click();

    // The factor overview's tables, filled by every evaluation that gets past the sign check.
    tfaktorenuebersicht_daten faktorenuebersicht;

    // Edit histories of Edit1, Edit3, Edit4 and Edit5 (no-op for other fields).
    void verlauf_merken(QLineEdit* feld);
    void verlauf_zurueck(QLineEdit* feld);
    // Key filter of the number fields Edit2 to Edit5: the character to insert, or nothing.
    std::optional<QChar> zahlentaste_pruefen(QChar zeichen, const QLineEdit* feld) const;
    // The clipboard text as a number text for a number field.
    QString daten_einfuegen();
    // The same for a given text (pasted by other means or dropped).
    QString daten_einfuegen(const QString& ablagetext);
    // Puts a number text on the clipboard with the copy separator.
    void daten_kopieren(const QString& ks);

    // The number field of a pad receiver code (0 Edit3, 1 Edit4, 2 Edit5), else null.
    QLineEdit* empfaengerfeld(int empfaenger) const;
    // Runs the change handling of the field that the receiver code names.
    void changeedit(int empfaenger);

    // Calculation mode: the item of RadioGroup1 (0 molar mass, 1 factor, 2 equation).
    int modus() const { return RadioGroup1->index(); }

    // The window's colour target: background, text, tool bar gradient, radio buttons and check
    // box by what changed; an invalid colour restores the designed one.
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);
    // The designed end colour of the tool bar's gradient (it starts white).
    static inline const QColor werkzeugleistenfarbe{200, 215, 235};

    // Fields of the window.
    std::int32_t d_alt = 0, t_alt = 0;
    double gfaktor1 = 1.0, gfaktor2 = 1.0;
    std::int32_t fehlercode = 0;
    std::int32_t edit1_zaehler = 0, edit3_zaehler = 0, edit4_zaehler = 0, edit5_zaehler = 0;
    tverlaufsarray edit1_alterstring_array, edit3_alterstring_array, edit4_alterstring_array,
        edit5_alterstring_array;
    bool undo = false, undo3 = false, undo4 = false, undo5 = false;
    QString eingabe;
    // Whether the element table of the creation loaded (false: the mode set-up was skipped).
    bool daten_geladen = false;

    // Tool bar.
    QToolBar* ToolBar1;
    QToolButton *ToolButton1, *ToolButton6, *ToolButton2, *ToolButton7, *ToolButton3, *ToolButton4,
        *ToolButton5;

    // Input area.
    tpanel* molmasse_panel;
    tpanel* Panel1;
    QLabel *Label9, *Label10;
    teingabefeld* Edit1;
    QPushButton *BitBtn7, *BitBtn8, *BitBtn9;
    tpanel* Panel2;
    QPushButton *Button140, *Button141, *Button145;
    std::array<QPushButton*, 119> element_knoepfe{}; // index = atomic number, [0] unused
    QPushButton *Button119, *Button120, *Button121, *Button122, *Button123, *Button124, *Button125,
        *Button126, *Button127, *Button128, *Button129, *Button130, *Button131, *Button132, *Button133,
        *Button134, *Button135, *Button136, *Button137, *Button138, *Button139;
    QPushButton *BitBtn1, *BitBtn4;
    tpanel* Panel5;
    tradiogruppe* RadioGroup1;
    QCheckBox* CheckBox1;
    QLabel* Image1;
    QLineEdit* Edit6;

    // Factor panel.
    tpanel* faktor_panel;
    QLabel *Label1, *Label18, *Label2, *Label19, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QComboBox *ComboBox3, *ComboBox4, *ComboBox9, *ComboBox10, *ComboBox1, *ComboBox2;
    teingabefeld* Edit2;
    tpanel* Panel7;
    QPushButton *BitBtn6, *Button142;
    QListWidget *ListBox1, *ListBox2;

    // Conversion panel.
    tpanel* umrechnungspanel;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label20, *Label21, *Label16, *Label17;
    tpanel *Panel3, *Panel4, *Panel6, *Panel10, *Panel9;
    teingabefeld *Edit3, *Edit4, *Edit5;
    QComboBox *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8;
    QPushButton *BitBtn5, *BitBtn13, *BitBtn14, *BitBtn15, *BitBtn16, *BitBtn17, *BitBtn18, *Button143;
    tradiogruppe* RadioGroup2;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Construction of the controls (hauptfenster_aufbau.cpp).
    void aufbauen();
    void werkzeugleiste_aufbauen();
    void eingabebereich_aufbauen();
    void faktorpanel_aufbauen();
    void umrechnungspanel_aufbauen();
    void handler_verbinden();
    // Places the areas from top to bottom by their visibility.
    void anordnen();

    // Behaviour (hauptfenster.cpp).
    void molmassenmodus_einrichten();
    void erstes_zeigen();
    void groesse_aendern(int um);
    void verschieben(int um);

    void anhaengen(QPushButton* knopf);
    void Button133Click();
    void Button135Click();
    void RadioGroup1Click();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void BitBtn8Click();
    // A pasted or dropped text into a number field: nothing for an empty text, else the field
    // takes daten_einfuegen of it and runs its change handling.
    void einfuegen_in(QLineEdit* feld, const QString& ablagetext);
    void tastatur_oeffnen(int empfaenger, int links);
    void zeige_modal(QWidget* fenster);

    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();

    // Calculations of the bottom panels (hauptfenster_rechnen.cpp).
    ttrenner trenner() const;
    // The change of amount box 1 or 2: ratio field, then factor.
    void verhaeltnis_aendern(int geaendert);
    void verbindung_waehlen(QComboBox* formel, QComboBox* molmasse, QComboBox* menge, int geaendert);
    void korrektur_uebernehmen(const tgleichungsauswertung& auswertung);
    // Both amount units on "g" (by the program: no conversion of numbers).
    void einheiten_zuruecksetzen();
    // The gas conditions group shows while one of the amount units is a gas.
    void gasgruppe_zeigen();
    void umrechnung_anzeigen(const tumrechnung_ausgabe& ausgabe);
    // Whether "alle Ergebnisse" can open: found and sought compound chosen from the lists that
    // the factor overview's tables were filled from.
    bool mengenuebersicht_moeglich() const;

    struct tverlauf {
        tverlaufsarray* eintraege;
        std::int32_t* zaehler;
        bool* undo;
    };
    std::optional<tverlauf> verlauf_von(const QLineEdit* feld);

    std::filesystem::path datenordner_;
    std::filesystem::path vorgabeordner_;
    TTastatur* tastatur_ = nullptr;
    QWidget* infofenster_ = nullptr;
    TOptionen* optionen_ = nullptr;
    QWidget* elementliste_ = nullptr;
    QWidget* uebersicht_ = nullptr;
    Tdetailfenster* detailfenster_ = nullptr;
    TFaktorenuebersicht* faktorenfenster_ = nullptr;
    TMengenberechnung* mengenfenster_ = nullptr;
    TCheck_Oxi* formelcheck_ = nullptr;
    bool gezeigt_ = false;
    bool auswertung_laeuft_ = false;
};

} // namespace molvena
