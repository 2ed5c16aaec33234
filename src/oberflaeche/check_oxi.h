// The formula check: a total charge from a small keypad, three rules, the oxidation-number search
// over the formula of the main window's input line, counters and verdict, and on request the
// found elements, the matching and all combinations, unfolded below and copied to the clipboard.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "kern/oxidation.h"
#include "oberflaeche/oxitabellen.h"
#include "plattform/steuerelemente.h"

namespace molvena {

// The progress display of a long copy; the window shows a QProgressDialog, tests put in their own.
class tfortschritt {
public:
    virtual ~tfortschritt() = default;
    // Share done, 0 to 1000.
    virtual void setzen(int promille) = 0;
    virtual bool abgebrochen() const = 0;
};
using tfortschritt_erzeuger =
    std::function<std::unique_ptr<tfortschritt>(QWidget* eltern, const QString& text)>;

class TCheck_Oxi : public QDialog {
    Q_OBJECT
public:
    // Designed client width, compact height and top edge.
    static constexpr int fensterbreite = 1019;
    static constexpr int kompakthoehe = 350;
    static constexpr int startoben = 365;
    // A copy of more data rows asks first; a text larger than this is refused.
    static constexpr std::uint64_t kopie_frage_ab = 1'000'000;
    static constexpr std::uint64_t kopie_hoechstens_bytes = 500'000'000;

    explicit TCheck_Oxi(QWidget* eltern = nullptr);
    ~TCheck_Oxi() override;

    // The formula under test (the main window's input line), before showing.
    void formel_setzen(const QString& formel);

    // The reset of every showing and every test: compact window, results hidden, counters 0,
    // verdict "?", both combination tables empty, the colours of the settings applied.
    void zuruecksetzen();
    // "Test starten": the reset, then the search over Panel1 with Edit1 and the rules.
    void Button1Click();

    // The copy of a combination table (`Button14`: all, `Button18`: matching). A long copy runs in
    // portions from the event loop with a progress display; kopie_laeuft() says whether one runs.
    void tabelle_kopieren(toxitabellenmodell* modell);
    bool kopie_laeuft() const { return kopie_ != nullptr; }
    // Replaces the progress display of long copies.
    void fortschritt_setzen(tfortschritt_erzeuger erzeuger) { fortschritt_erzeuger_ = std::move(erzeuger); }

    // Results of the last test.
    const tgefundene_elemente& gefundene_elemente() const { return gefunden_; }
    bool alle_gezeigt() const { return alle_gezeigt_; }
    bool passende_gezeigt() const { return passende_gezeigt_; }

    toxitabellenmodell *elementmodell, *kombinationsmodell, *passendmodell;

    QLabel* Label3;
    tpanel* Panel1;
    tpanel* Panel2;
    QLabel *Label8, *Label10, *Label11;
    QLineEdit* Edit1;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10,
        *Button11, *Button12, *Button13;
    QPushButton* BitBtn3;
    tpanel* Panel3;
    QLabel *Label9, *Label22, *Label23, *Label24;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button1, *BitBtn1, *BitBtn2;
    QLabel* Label12;
    tpanel* Panel4;
    QLabel *Label20, *Label21, *Label13, *Label17, *Label14, *Label18, *Label15, *Label16;
    QPushButton *Button17, *Button15, *Button14, *Button16, *Button18;
    QLabel *Image4, *Image5;
    QLabel *Label1, *Label4, *Label19;
    tzeilenansicht *StringGrid1, *StringGrid3, *StringGrid2;
    QLabel *Image1, *Label5, *Image3, *Label6, *Image2, *Label7;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void aufbauen();
    void handler_verbinden();
    void farben_anwenden();
    // Client height; the legend and the all-combinations table follow the bottom edge.
    void hoehe_setzen(int hoehe);
    // Moves the top edge by `um` pixels, never above the screen's available area.
    void oben_verschieben(int um);
    void anordnen();
    void spaltenbreiten_setzen();

    void taste(const QString& zeichen);
    void Edit1Change();
    void BitBtn3Click();
    void Button17Click();
    void Button15Click();
    void Button16Click();
    void kopie_weiter();
    void kopie_beenden();

    tgefundene_elemente gefunden_;
    bool alle_gezeigt_ = false;
    bool passende_gezeigt_ = false;

    std::unique_ptr<tkopiertext> kopie_;
    std::unique_ptr<tfortschritt> fortschritt_;
    tfortschritt_erzeuger fortschritt_erzeuger_;
    QTimer* kopiertakt_;
};

} // namespace molvena
