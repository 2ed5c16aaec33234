// SPDX-License-Identifier: GPL-3.0-or-later
// The session: everything the windows of one run share, in one object. It owns the element table,
// the settings, the colours handed to the windows, the elements of the formula computed last, the
// state of the main window's calculation (mode, compounds, ratio, factor, amounts, units, gas
// conditions), the last equation evaluation with its error code, and the factor overview's tables.
// Windows read and change it; where another window shows what changed, the session signals it.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kern/datenorte.h"
#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/faktor.h"
#include "kern/formel.h"
#include "kern/gleichung.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/rechenstand.h"

namespace molvena {

class tsitzung : public QObject {
    Q_OBJECT
public:
    explicit tsitzung(QObject* eltern = nullptr);

    // --- Element table ----------------------------------------------------------------------
    // Replaced whole by every load; changed only by the element list just before it saves.
    telementtabelle& elementtabelle() { return elementtabelle_; }
    const telementtabelle& elementtabelle() const { return elementtabelle_; }
    // Loads `datei` into the table (raises tdateifehler) and tells the windows.
    void elementtabelle_laden(const std::filesystem::path& datei);
    // The table was replaced (loaded, checked at start, saved): the windows that show it follow.
    void elementtabelle_geaendert_melden() { emit elementtabelle_geaendert(); }

    // At start, before the element table is loaded: a working element file that is missing or
    // cannot serve is named with its fault in a question that offers to restore the shipped list.
    // Yes keeps a damaged file beside it (elemente.dat.defekt), restores the file from the restore
    // copy elemente.sav or, failing that, from the shipped elemente.dat, and reports what failed; No
    // leaves everything as it is. Raises nothing. True when the file served its check: the element
    // table is loaded from that reading then.
    bool elementdatei_beim_start_pruefen(const tdatenorte& orte);

    // --- Settings ---------------------------------------------------------------------------
    // All zero until the settings file has been read.
    teinstellungen& einstellungen() { return einstellungen_; }
    const teinstellungen& einstellungen() const { return einstellungen_; }
    // The defaults read from the shipped settings file.
    teinstellungen& standardeinstellungen() { return standardeinstellungen_; }
    // The separator of shown numbers.
    ttrenner trenner() const { return einstellungen_.trenner_anzeige; }
    // Loading at start: the settings from `arbeitsordner`/molvena.conf, the defaults from
    // `vorgabeordner`/molvena.sav. A file that is missing or short is replaced: molvena.conf by
    // molvena.sav, molvena.sav by the built-in settings. Raises nothing.
    void einstellungen_beim_start_laden(const std::filesystem::path& arbeitsordner,
                                        const std::filesystem::path& vorgabeordner);
    // The settings as shipped in molvena.sav; taken when neither settings file can be read.
    static teinstellungen eingebaute_einstellungen();

    // The copy-separator choice as it currently stands in the options window (0 comma, 1 point);
    // it follows einstellungen().trenner_kopie until the options window sets its own.
    std::uint8_t kopie_trenner() const { return kopie_trenner_.value_or(einstellungen_.trenner_kopie); }
    void kopie_trenner_setzen(std::uint8_t trenner) { kopie_trenner_ = trenner; }
    // The copy conversion of the result windows' tables: with the current choice 0 every "." becomes
    // ",", with 1 every "," becomes "."; other values keep the text.
    QString kopiertext_wandeln(const QString& text) const;
    // A figure of the main window as its copy buttons put it on the clipboard: as shown, with the
    // saved copy separator.
    QString kopiertext(double wert, tzahlformat format) const;

    // --- Colours ----------------------------------------------------------------------------
    // The colours of the settings as the windows take them: the text's default entry is
    // standard_textfarbe; an invalid colour means the window's designed colour.
    QColor textfarbe() const;
    QColor hintergrundfarbe() const;
    // Every window registers once, in its constructor, how it takes the colours of the settings;
    // the options window and the start hand them out through farben_verteilen, to every registered
    // window in order of registration. The target is dropped when `fenster` is destroyed. A target
    // registered after colours were handed out gets at once, in order, what was handed out since
    // the last start.
    void farbziel_anmelden(QObject* fenster, tfarbziel ziel);
    void farben_verteilen(tfarbanlass anlass);

    // --- The formula computed last ------------------------------------------------------------
    // Its elements with their counts, rebuilt by every molar mass the main window computes; the
    // composition window shows them.
    telementauswahl_liste& elementauswahl() { return elementauswahl_; }
    const telementauswahl_liste& elementauswahl() const { return elementauswahl_; }

    // --- The main window's calculation --------------------------------------------------------
    trechenmodus modus = trechenmodus::molmasse;
    // The molar mass of the molar-mass mode as shown (nullopt: an empty display), and the
    // separator it was shown with; "Details ..." shows it the same way.
    std::optional<double> molmasse;
    ttrenner molmasse_trenner = trenner_komma;
    tfaktorstand faktor;
    bool umrechnung = false; // "Gewichts-/Volumenberechnung" ticked
    tumrechnungsstand umrechnungswerte;
    // The input line when the last calculation in equation mode started.
    QString berechnete_eingabe;

    // --- The last equation evaluation ---------------------------------------------------------
    // Starts an evaluation: no results, error code 0 (the corrected equation of the last one stays).
    void auswertung_beginnen();
    // The evaluation's results (the equation overview shows them).
    void auswertung_setzen(tgleichungsauswertung auswertung);
    const std::optional<tgleichungsauswertung>& auswertung() const { return auswertung_; }
    // The corrected equation of the last evaluation that got that far.
    const std::optional<std::string>& korrigierte_gleichung() const { return korrigierte_gleichung_; }
    // 0, 10, 200 or 1000 + r of the last equation check; 200 once an error that no code of the
    // program handles ended a user event, until the next evaluation starts.
    std::int32_t fehlercode() const;
    // The program-wide handling of such an error.
    void unbehandelten_fehler_melden();

    // --- The factor overview -----------------------------------------------------------------
    // Filled by every evaluation that gets past the sign check, read by the quantities overview.
    const tfaktorenuebersicht& faktorenuebersicht() const { return faktorenuebersicht_; }
    // The display separator at its last filling: its figures keep it until the next one.
    ttrenner faktorenuebersicht_trenner() const { return faktorenuebersicht_trenner_; }
    // Fills the tables (kern/faktor.h) and tells the windows, also when a coefficient beyond 32
    // bits stops the filling (which raises trechenfehler, what was written before staying).
    void faktorenuebersicht_fuellen(const std::vector<tverbindung>& verbindungen,
                                    const std::vector<tkoeffizient>& koeffizienten,
                                    std::string_view eingabezeile);
    void faktorenuebersicht_setzen(tfaktorenuebersicht tabellen);

signals:
    void elementtabelle_geaendert();
    void auswertung_geaendert();
    void fehlercode_geaendert();
    void faktorenuebersicht_geaendert();

private:
    struct tverteilung {
        tfarbanlass anlass;
        QColor hintergrund, text;
    };

    telementtabelle elementtabelle_;
    teinstellungen einstellungen_;
    teinstellungen standardeinstellungen_;
    std::optional<std::uint8_t> kopie_trenner_;
    std::vector<std::pair<QPointer<QObject>, tfarbziel>> farbziele_;
    // What farben_verteilen handed out since the last start, in order.
    std::vector<tverteilung> verteilungen_;
    telementauswahl_liste elementauswahl_;
    std::optional<tgleichungsauswertung> auswertung_;
    std::optional<std::string> korrigierte_gleichung_;
    bool unbehandelt_ = false;
    tfaktorenuebersicht faktorenuebersicht_;
    ttrenner faktorenuebersicht_trenner_ = trenner_komma;
};

// The German error text of a file that could not be read or written: what failed, the file and
// the reason.
QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund);

} // namespace molvena
