// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <string>

#include "kern/oxidation.h"
#include "oberflaeche/formelcheck/formelcheck_tabellen.h"
#include "oberflaeche/gemeinsam/fortschritt.h"
#include "plattform/steuerelemente.h"

namespace molvena {

class tsitzung;

class tformelcheck_fenster : public QDialog {
    Q_OBJECT
public:
    // Designed client width, compact height and top edge.
    static constexpr int fensterbreite = 1019;
    static constexpr int kompakthoehe = 350;
    static constexpr int startoben = 365;
    // The matching table shows eight whole rows below its header, with room for its frame and
    // horizontal scroll bar; unfolding it adds it and its caption to the window's height.
    static constexpr int passende_tabellenhoehe = 9 * tzeilenansicht::zeilenhoehe + 20;
    static constexpr int passende_zuwachs = passende_tabellenhoehe + 24;
    static constexpr int alle_zuwachs = 270;
    // Heights with both tables unfolded: the matching table unfolded first, or all combinations
    // (the designed 738 and 728 with the matching table's growth).
    static constexpr int beide_hoehe_passende_zuerst = 738 + passende_tabellenhoehe - 86;
    static constexpr int beide_hoehe_alle_zuerst = 728 + passende_tabellenhoehe - 86;
    // A copy of more data rows asks first; a text larger than this is refused.
    static constexpr std::uint64_t kopie_frage_ab = 1'000'000;
    static constexpr std::uint64_t kopie_hoechstens_bytes = 500'000'000;

    // Searches with the element table of `sitzung`, which must outlive it.
    explicit tformelcheck_fenster(tsitzung& sitzung, QWidget* eltern = nullptr);
    ~tformelcheck_fenster() override;

    // The formula under test (the main window's input line), before showing.
    void formel_setzen(const QString& formel);

    // Replaces the progress display of long copies. A copy that does not end with its first
    // portion runs in portions from the event loop and shows the display until it ends.
    void fortschritt_setzen(tanzeigeerzeuger erzeuger) { fortschritt_erzeuger_ = std::move(erzeuger); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    tsitzung& sitzung_;
    // The reset of every showing and every test: compact window, results hidden, counters 0,
    // verdict "?", both combination tables empty, the colours of the settings applied.
    void zuruecksetzen();
    // "Test starten": the reset, then the search over the formula with the total charge and the
    // rules.
    void test_starten();
    void aufbauen();
    void handler_verbinden();
    void farben_anwenden();
    // Client height; the legend and the all-combinations table follow the bottom edge.
    void hoehe_setzen(int hoehe);
    // Moves the top edge by `um` pixels, never above the screen's available area.
    void oben_verschieben(int um);
    void anordnen();
    void spaltenbreiten_setzen();

    void taste_gedrueckt(const QString& zeichen);
    void ladung_geaendert();
    // A formula with a charge sets the total charge; a different one typed gets a note.
    void ladung_von_formel(std::int32_t ladung);
    void ladung_einfuegen();
    void elemente_zeigen();
    void alle_zeigen();
    void passende_zeigen();
    // The copy of a combination table to the clipboard.
    void tabelle_kopieren(const toxitabellenmodell& modell);
    void kopie_weiter();
    void kopie_beenden();

    // The tables of the last test: found elements, all combinations, matching combinations.
    toxitabellenmodell* elementmodell_;
    toxitabellenmodell* kombinationsmodell_;
    toxitabellenmodell* passendmodell_;

    // The formula, the total charge with its paste key, the rules, the window's buttons.
    tpanel* formel_anzeige_;
    QLineEdit* ladung_feld_;
    QPushButton* einfuegen_knopf_;
    QCheckBox* wasserstoff_haken_;
    QCheckBox* sauerstoff_haken_;
    QCheckBox* alkalimetall_haken_;
    QPushButton* test_knopf_;
    QPushButton* zurueck_knopf_;
    QPushButton* hilfe_knopf_;

    // The result panel: counters, verdict and the buttons that unfold and copy the tables.
    QLabel* elementzahl_anzeige_;
    QLabel* kombinationszahl_anzeige_;
    QLabel* passendzahl_anzeige_;
    QLabel* urteil_anzeige_;
    QLabel* nein_bild_;
    QLabel* ja_bild_;
    QPushButton* elemente_zeigen_knopf_;
    QPushButton* alle_zeigen_knopf_;
    QPushButton* alle_kopieren_knopf_;
    QPushButton* passende_zeigen_knopf_;
    QPushButton* passende_kopieren_knopf_;

    // The unfolded tables with their captions, and the legend of the status pictures.
    QLabel* elemente_beschriftung_;
    tzeilenansicht* elemente_tabelle_;
    QLabel* passende_beschriftung_;
    tzeilenansicht* passende_tabelle_;
    QLabel* alle_beschriftung_;
    tzeilenansicht* alle_tabelle_;
    QLabel* passt_bild_;
    QLabel* passt_beschriftung_;
    QLabel* regelverstoss_bild_;
    QLabel* regelverstoss_beschriftung_;
    QLabel* abweichung_bild_;
    QLabel* abweichung_beschriftung_;

    // The formula under test, as the panel shows it.
    std::string formel_;
    tgefundene_elemente gefunden_;
    bool alle_gezeigt_ = false;
    bool passende_gezeigt_ = false;

    std::unique_ptr<tkopiertext> kopie_;
    std::unique_ptr<tfortschrittsanzeige> fortschritt_;
    tanzeigeerzeuger fortschritt_erzeuger_ = fortschrittsdialog;
    QTimer* kopie_takt_;
};

} // namespace molvena
