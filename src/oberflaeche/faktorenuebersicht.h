// The factor overview: the compounds of the last evaluated equation with molar masses and
// coefficients, and the stoichiometric factor between every pair of them. It shows the tables
// that the evaluation fills (held by the main window) and refreshes itself whenever they change.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "oberflaeche/ergebnisfenster.h"
#include "oberflaeche/faktorenuebersicht_daten.h"
#include "oberflaeche/gemeinsam.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QToolBar;
class QToolButton;

namespace molvena {

class TFaktorenuebersicht : public QDialog {
    Q_OBJECT
public:
    // Designed client area and heights of the areas.
    static constexpr int fensterbreite = 1071;
    static constexpr int fensterhoehe = 682;
    static constexpr int werkzeugleistenhoehe = 35;
    static constexpr int oberes_panel_hoehe = 324;
    static constexpr int unteres_panel_rand = 44;
    // Height of the equation caption for up to two lines.
    static constexpr int ueberschrift_hoehe = 44;
    // Default row height and column width of the two tables.
    static constexpr int zeilenhoehe = 24;
    static constexpr int spaltenbreite = 150;
    // The designed end colour of the tool bar's gradient.
    static inline const QColor werkzeugleistenfarbe{0, 128, 128};

    // Creates the window hidden, showing `daten`, which must outlive it.
    explicit TFaktorenuebersicht(tfaktorenuebersicht_daten& daten, QWidget* eltern = nullptr);
    ~TFaktorenuebersicht() override;

    // Sizes and centres both tables within their panels (run whenever the upper panel changes size
    // and whenever the tables are refilled). A table never grows beyond its panel: what does not fit
    // scrolls.
    void tabellen_anordnen();

    // What the copy and the printout read: the equation caption and both tables, every row from
    // the header row, each from column 0.
    QString ueberschrift() const;
    QList<QStringList> verbindungszeilen() const { return StringGrid1->zeilentexte(); }
    QList<QStringList> faktorzeilen() const { return StringGrid2->zeilentexte(); }

    // Copy all: the caption and both tables as lines of tab-separated cells.
    void ToolButton4Click();
    // "Drucken": the caption and both tables as the window shows them.
    void faktoren_drucken();

    QToolBar* ToolBar1;
    QToolButton *ToolButton1, *ToolButton2, *ToolButton3, *ToolButton4, *ToolButton5;
    QWidget *Panel1, *Panel2;
    tpanel *Panel3, *Panel4;
    QLabel *Label1, *Label2;
    tkopfgitter *StringGrid1, *StringGrid2;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void anzeigen();
    void ueberschrift_anordnen();
    void farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text);

    tfaktorenuebersicht_daten& daten_;
};

} // namespace molvena
