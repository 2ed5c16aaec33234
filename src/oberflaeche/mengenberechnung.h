// The quantities overview: for a balanced equation, the amount of every compound that belongs to
// one given amount of one compound, as masses or gas volumes at normal or user-defined conditions.
// The main window's "alle Ergebnisse" fills it from the conversion panel and the factor overview's
// tables; the user may change amounts and units, choose another given row and recalculate.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

#include "kern/mengen.h"
#include "oberflaeche/ergebnisfenster.h"
#include "oberflaeche/gemeinsam.h"
#include "plattform/steuerelemente.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace molvena {

class THauptfenster;

class TMengenberechnung : public QDialog {
    Q_OBJECT
public:
    // Designed client area.
    static constexpr int fensterbreite = 620;
    static constexpr int fensterhoehe = 540;
    static constexpr int werkzeugleistenhoehe = 35;
    // Height of the equation panel for one or two lines, and the top of the area below it.
    static constexpr int gleichung_hoehe = 44;
    static constexpr int inhalt_oben = werkzeugleistenhoehe + gleichung_hoehe;
    static constexpr int zeilenhoehe = 24;
    // Columns of the grid.
    static constexpr int spalte_menge = 4;
    static constexpr int spalte_einheit = 5;
    // The designed end colour of the tool bar's gradient.
    static inline const QColor werkzeugleistenfarbe{0, 128, 128};

    // Creates the window hidden; it reads the main window's conversion panel and factor overview
    // tables when it is opened.
    explicit TMengenberechnung(THauptfenster& hauptfenster);

    // "alle Ergebnisse": fills the window from the main window and the factor overview, runs
    // G_rechnen and shows the window modally. A failing opening (a division by zero, a compound
    // that is not in the tables) ends before the window is shown.
    void oeffnen();
    // The filling of the opening without showing the window.
    void fuellen();

    // Recomputes the factors and amounts of every compound row from the given row `gefunden`.
    // A division by zero stops at the failing row (rows before keep their new amounts) and
    // propagates to the event's entry.
    void G_rechnen();

    // Copy all: the equation, the given compound and amount, and every grid row.
    void ToolButton5Click();
    // "Drucken": what the window shows, an amount or unit being entered included.
    void mengen_drucken();
    // The gas conditions group follows the unit column (and the unit selector).
    void Timer1Timer();

    // What the printout reads: the equation, the given compound, amount and unit, every grid row
    // from the header row (each from column 0), and the gas conditions.
    QString gleichung() const;
    QString verbindung() const;
    QString menge() const;
    QString einheit() const;
    QList<QStringList> tabellenzeilen() const { return StringGrid1->zeilentexte(); }
    struct tgasangaben {
        bool benutzerdefiniert;
        QString temperatur, temperatureinheit, druck, druckeinheit;
    };
    tgasangaben gasangaben() const;
    // Whether a compound row's unit is a gas volume.
    bool gas_in_tabelle() const;

    // Fields of the window.
    int gefunden = 1;
    double gfaktor1 = 0.0;
    double gfaktor2 = 0.0;
    std::int32_t t_alt = 0;
    std::int32_t d_alt = 0;

    QToolBar* ToolBar1;
    QToolButton *ToolButton1, *ToolButton2, *ToolButton3, *ToolButton4, *ToolButton5, *ToolButton6;
    tpanel *Panel1, *Panel3, *Panel4;
    QLabel *Label1, *Label2, *Label3, *Label16, *Label17;
    QPushButton *BitBtn1, *BitBtn13, *BitBtn14;
    tkopfgitter* StringGrid1;
    QComboBox *ComboBox5, *ComboBox7, *ComboBox8;
    QLineEdit *Edit4, *Edit5;
    tradiogruppe* RadioGroup2;
    QTimer* Timer1;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void raster_aufbauen();
    void bedingungen_aufbauen();
    // The equation panel as high as its lines, the rest of the window below it.
    void gleichung_anpassen();
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    tmengenrechnung zustand_lesen() const;
    void zustand_schreiben(const tmengenrechnung& zustand);
    tgasbedingungen bedingungen() const;

    // Grid interaction.
    void zelle_gewaehlt();
    void einheitenwahl_zeigen();
    void einheitenwahl_verlassen();
    // Enter in the amount column: the current row becomes the given row.
    void eingabe_bestaetigt();
    void neu_berechnen();

    void RadioGroup2Click();
    // Shows or hides the labels, unit lists, fields and buttons of the gas conditions.
    void bedingungen_zeigen(bool zeigen);
    void ComboBox7Change();
    void ComboBox8Change();
    void einfuegen_in(QLineEdit* feld);

    THauptfenster& hauptfenster_;
    QWidget* inhalt_ = nullptr;
};

} // namespace molvena
