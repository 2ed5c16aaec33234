// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/ausdrucke.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

#include "plattform/dienste.h"

namespace molvena {

namespace {

// The one font family used by every printed text.
const QString arial = QStringLiteral("Arial");

// The arguments fill tschrift in the order family, points, bold, underlined.
tschrift schrift(int punkt, bool fett, bool unterstrichen) {
    return {arial, punkt, fett, unterstrichen};
}

// The title line every printout begins with: black pen, 10 points bold and underlined.
void titel_drucken(tdruckseiten& s, int y, const QString& titel) {
    s.stift_setzen(Qt::black);
    s.schrift_setzen(schrift(10, true, true));
    s.text(200, y, titel);
}

// The printed texts are the program's own and are kept as they are, "Normalbedingen" here and
// "eingebene Gleichung" of the result report included.
QString auswahl_text(bool benutzerdefiniert) {
    return benutzerdefiniert ? QStringLiteral("Auswahl:    \t\tbenutzerdefiniert")
                             : QStringLiteral("Auswahl:    \tNormalbedingen");
}

// The block of gas conditions: its heading at y, the choice, temperature and pressure below.
template <class tdaten>
void bedingungen_drucken(tdruckseiten& s, int y, bool benutzerdefiniert, const tdaten& d) {
    // The underlined heading sits at y and the three plain lines at y+100, y+200 and y+300; called
    // at m+800, the block therefore ends at m+1100.
    s.schrift_setzen(schrift(8, false, true));
    s.text(200, y, QStringLiteral("Definierte Bedingungen bei Gasen"));
    s.schrift_setzen(schrift(8, false, false));
    s.text(200, y + 100, auswahl_text(benutzerdefiniert));
    s.text(200, y + 200, QStringLiteral("Temperatur: \t\t") + d.temperatur + u' ' + d.temperatureinheit);
    s.text(200, y + 300, QStringLiteral("Druck:      \t\t") + d.druck + u' ' + d.druckeinheit);
}

// Counts the printed rows of a printout and tells its progress.
class tzeilenzaehler {
public:
    // The total is clamped to at least 1 so that the per-mille division below never divides by
    // zero for an empty printout.
    tzeilenzaehler(const tdruckfortschritt& fortschritt, qsizetype gesamt)
        : fortschritt_(fortschritt), gesamt_(std::max<qsizetype>(gesamt, 1)) {}
    // For tabelle_drucken: this table's rows count after those of the tables before.
    tzeilenfortschritt tabelle() {
        // This captures the rows done before this table, so the next table's count adds on top of
        // them. Example: with gesamt 200 and the first table done at 120, a report of 40 from the
        // second table sets getan_ to 160, which gives 800 per mille.
        const qsizetype vorher = getan_;
        // The callback holds `this`, so it must not outlive the counter; the printouts here keep
        // the counter alive across their tabelle_drucken calls. The second argument is ignored.
        return [this, vorher](qsizetype getan, qsizetype) {
            getan_ = vorher + getan;
            // With no fortschritt the answer is always to go on; the share is capped at 1000.
            return !fortschritt_ ||
                   fortschritt_(static_cast<int>(std::min<qsizetype>(1000, getan_ * 1000 / gesamt_)));
        };
    }

private:
    const tdruckfortschritt& fortschritt_;
    qsizetype gesamt_;
    qsizetype getan_ = 0;
};

// The rows a table of 540-wide columns prints: every band of columns prints every row.
qsizetype gedruckte_zeilen(const tdruckzeilen& tabelle, int seitenbreite) {
    // Every column is counted as 540 wide, the same as tabelle540_drucken, so the count matches
    // what is printed.
    const std::vector<int> breiten(static_cast<std::size_t>(tabelle.spalten), 540);
    // The columns are split into bands fitting between x 200 and page width minus 50, and every
    // band repeats all rows. Example: 10 rows over 3 bands counts 30.
    return tabelle.zeilen * static_cast<qsizetype>(spaltenbaender(breiten, 200, seitenbreite - 50).size());
}

// A table whose columns are all 540 wide from x = 200, column 0 silver.
int tabelle540_drucken(tdruckseiten& s, const tdruckzeilen& zeilen, int y,
                       const tzeilenfortschritt& fortschritt) {
    tdrucktabelle t;
    t.zeilen = zeilen;
    t.spaltenbreiten.assign(static_cast<std::size_t>(zeilen.spalten), 540);
    t.erste_spalte_silber = true;
    // The returned y is where callers place the next block from.
    return tabelle_drucken(s, t, y, fortschritt);
}

} // namespace

// --- Result report -----------------------------------------------------------------------------

void ergebnis_drucken(tdruckauftrag& auftrag, const tergebnisdaten& d) {
    tdruckseiten s(auftrag);
    // The right edge of every framed box is 50 inside the page width.
    const int r = s.breite() - 50;
    const tschrift ueberschrift = schrift(8, true, true);
    const tschrift zeile = schrift(8, true, false);

    titel_drucken(s, 200, titel_ergebnisbericht);
    s.schrift_setzen(zeile);
    s.text(200, 500, QStringLiteral("Berechnungsart:"));
    // The conversion suffix is added only in factor or equation mode, and only when the conversion
    // box is checked.
    s.text(1100, 500,
           d.modustext +
               ((d.modus == trechenmodus::faktor || d.modus == trechenmodus::gleichung) && d.umrechnung
                    ? QStringLiteral(" mit Gewichts- und Volumenberechnung")
                    : QString()));

    if (d.modus == trechenmodus::molmasse) {
        s.schrift_setzen(ueberschrift);
        s.text(200, 800, QStringLiteral("Ergebnis der Berechnung"));
        s.schrift_setzen(zeile);
        s.rechteck(200, 1000, r, 1400);
        s.text(210, 1050, QStringLiteral("Summenformel:"));
        s.text(1000, 1050, d.eingabezeile);
        s.text(210, 1200, QStringLiteral("molare Masse:"));
        s.text(1000, 1200, d.molmasse + QStringLiteral(" g/mol"));
    }

    if (d.modus == trechenmodus::gleichung) {
        // A current input line that differs from the line at calculation start counts as replaced:
        // both lines are then printed, and the verdict says the equation was replaced.
        const bool ersetzt = d.eingabe != d.eingabezeile;
        s.schrift_setzen(ueberschrift);
        s.text(200, 800, QStringLiteral("Überprüfung der Gleichung"));
        s.schrift_setzen(zeile);
        s.text(200, 1000, QStringLiteral("eingebene Gleichung:"));
        s.text(1100, 1000, d.eingabe);
        if (ersetzt) {
            s.text(200, 1100, QStringLiteral("korrigierte Gleichung:"));
            s.text(1100, 1100, d.eingabezeile);
        }
        s.rechteck(200, 1300, r, 1400);
        s.text(205, 1305, QStringLiteral("Ergebnis der Überprüfung:"));
        // The chained condition lets a fehlercode of 0 win whatever ersetzt is.
        s.text(1100, 1305,
               d.fehlercode == 0 ? QStringLiteral("kein Fehler gefunden")
               : ersetzt         ? QStringLiteral("Fehler/Abweichungen gefunden - Gleichung ersetzt")
                                 : QStringLiteral("Fehler/Abweichungen gefunden - Gleichung beibehalten"));
    }

    if (d.modus == trechenmodus::faktor || d.modus == trechenmodus::gleichung) {
        // In factor mode the block starts at 800; in equation mode it starts at 1600, below the
        // check block that fills 800 to 1400.
        const int y = d.modus == trechenmodus::faktor ? 800 : 1600;
        s.schrift_setzen(ueberschrift);
        s.text(200, y, QStringLiteral("Berechnung des stöchiometrischen Faktors"));
        s.schrift_setzen(zeile);
        s.text(200, y + 200, QStringLiteral("Verbindung (1)= gefunden:"));
        s.text(1100, y + 200, d.verbindung1);
        s.text(200, y + 300, QStringLiteral("molare Masse (1):"));
        s.text(1100, y + 300, d.molmasse1 + QStringLiteral(" g/mol"));
        s.text(200, y + 400, QStringLiteral("Verbindung (2) = gesucht:"));
        s.text(1100, y + 400, d.verbindung2);
        s.text(200, y + 500, QStringLiteral("molare Masse(2):"));
        s.text(1100, y + 500, d.molmasse2 + QStringLiteral(" g/mol"));
        s.text(200, y + 600, QStringLiteral("Verhältnis - Anzahl (1) / (2):"));
        s.text(1100, y + 600, d.anzahl1 + QStringLiteral(" : ") + d.anzahl2);
        s.rechteck(200, y + 800, r, y + 900);
        s.text(205, y + 805, QStringLiteral("stöchiometrischer Faktor:"));
        s.text(1100, y + 805, d.faktor);

        if (d.umrechnung) {
            // The conversion block starts 1100 below the factor heading, for example at 2700 in
            // equation mode.
            const int m = y + 1100;
            s.schrift_setzen(ueberschrift);
            s.text(200, m, QStringLiteral("Berechnung von Massen und Volumen"));
            s.schrift_setzen(zeile);
            s.text(200, m + 200, QStringLiteral("gefundene Verbindung:"));
            s.text(1100, m + 200, d.gefunden);
            s.text(200, m + 300, QStringLiteral("gefundene Menge:"));
            // The found amount as the conversion reads it (unreadable as 0), with 5 decimals.
            s.text(1100, m + 300,
                   qtext(zahl_formatieren(d.menge, format_menge, d.trenner)) + u' ' +
                       qtext(einheitenname(d.einheit1)));
            s.rechteck(200, m + 500, r, m + 700);
            s.text(200, m + 505, QStringLiteral("gesuchte Verbindung:"));
            s.text(1100, m + 505, d.gesucht);
            s.text(200, m + 600, QStringLiteral("gesuchte Menge:"));
            s.text(1100, m + 600, d.gesuchte_menge + u' ' + qtext(einheitenname(d.einheit2)));

            // The gas conditions are printed when either unit is a gas volume.
            if (ist_gas(d.einheit1) || ist_gas(d.einheit2))
                bedingungen_drucken(s, m + 800, d.benutzerdefiniert, d);
        }
    }
    s.abschliessen();
}

// --- Factor overview ---------------------------------------------------------------------------

void faktoren_drucken(tdruckauftrag& auftrag, const QString& ueberschrift, const tdruckzeilen& verbindungen,
                      const tdruckzeilen& faktoren, const tdruckfortschritt& fortschritt) {
    tdruckseiten s(auftrag);
    // Both tables are counted together, so the per-mille value runs once from 0 to 1000 across the
    // whole printout.
    tzeilenzaehler zaehler(fortschritt, gedruckte_zeilen(verbindungen, s.breite()) +
                                            gedruckte_zeilen(faktoren, s.breite()));
    titel_drucken(s, 30, titel_gleichungsauswertung);
    s.schrift_setzen(schrift(8, false, false));
    s.text(200, 200, ueberschrift);
    s.text(200, 400, QStringLiteral("Übersicht der Verbindungen"));
    s.schrift_setzen(schrift(6, false, false));
    // The first table begins one tabellenschritt below its heading at 400.
    int y = tabelle540_drucken(s, verbindungen, 400 + tabellenschritt, zaehler.tabelle());

    // The heading stays with the header row and the first row of its table.
    y += 300;
    // The reserved height covers the heading's step to the header row, the header row's step and
    // the first data row's cell.
    s.zusammenhalten(y, 2 * tabellenschritt + tabellenzellenhoehe);
    s.schrift_setzen(schrift(8, false, false));
    s.text(200, y, QStringLiteral("Übersicht der Faktoren"));
    s.schrift_setzen(schrift(6, false, false));
    tabelle540_drucken(s, faktoren, y + tabellenschritt, zaehler.tabelle());
    s.abschliessen();
}

// --- Quantities overview -----------------------------------------------------------------------

void mengen_drucken(tdruckauftrag& auftrag, const tmengendruck& d) {
    // d.zeilen is handed over as the cell table, with no progress callback.
    mengen_drucken(auftrag, d, d.zeilen);
}

void mengen_drucken(tdruckauftrag& auftrag, const tmengendruck& d, const tdruckzeilen& zeilen,
                    const tdruckfortschritt& fortschritt) {
    tdruckseiten s(auftrag);
    tzeilenzaehler zaehler(fortschritt, gedruckte_zeilen(zeilen, s.breite()));
    titel_drucken(s, 30, titel_gleichungsauswertung);
    s.schrift_setzen(schrift(8, true, true));
    s.text(200, 200, d.gleichung);
    s.text(200, 400, QStringLiteral("Umrechnungen von Gewichten und Volumen"));
    s.schrift_setzen(schrift(8, false, false));
    s.text(200, 500, QStringLiteral("gewählte Ausgangsverbindung: \t") + d.verbindung);
    s.text(200, 600, QStringLiteral("gewählte Ausgangsmenge:      \t") + d.menge + u' ' + d.einheit);
    s.schrift_setzen(schrift(6, false, false));
    const int y = tabelle540_drucken(s, zeilen, 790, zaehler.tabelle());

    bool gas = false;
    // k starts at 1 to skip the header row, and the loop stops at the first row whose column 5
    // contains "Gas".
    for (qsizetype k = 1; k < zeilen.zeilen && !gas; ++k)
        gas = zeilen.zelle(k, 5).contains(QStringLiteral("Gas"));
    if (gas) {
        // The conditions stay together.
        s.zusammenhalten(y + 300, 300 + tdruckseiten::zeilenhoehe);
        bedingungen_drucken(s, y + 300, d.benutzerdefiniert, d);
    }
    s.abschliessen();
}

// --- Composition ---------------------------------------------------------------------------------

void zusammensetzung_drucken(tdruckauftrag& auftrag, const QString& verbindung, const QString& molmasse,
                             const ttabellentexte& zeilen, const tzeichnung& diagramm) {
    tdruckseiten s(auftrag);
    titel_drucken(s, 200, titel_zusammensetzung);
    s.schrift_setzen(schrift(8, true, false));
    s.text(200, 400, QStringLiteral("Verbindung:"));
    s.text(1000, 400, verbindung);
    s.text(200, 550, QStringLiteral("berechnete Molmasse:"));
    s.text(1000, 550, molmasse);
    s.schrift_setzen(schrift(8, true, true));
    s.text(200, 800, QStringLiteral("Zusammensetzung und Faktoren"));

    tdrucktabelle t;
    t.zeilen = zeilen;
    // The six widths add up to 2890, which is the chart width below; the table starts at x 100.
    t.spaltenbreiten = {250, 600, 250, 350, 720, 720};
    t.links = 100;
    s.schrift_setzen(schrift(8, false, false));
    const int letzte_zeile = tabelle_drucken(s, t, 1000 + tabellenschritt);
    if (diagramm) {
        // The chart under its caption, as wide as the table and at most as high as a page allows.
        const int oben = letzte_zeile + tabellenzellenhoehe + 150;
        const int breite = std::accumulate(t.spaltenbreiten.begin(), t.spaltenbreiten.end(), 0);
        // Example: breite 2890 gives at most 1445, less if the page's height minus the caption,
        // the top margin of a new page and 200 is smaller. This lets caption and chart fit on a
        // fresh page.
        const int hoehe = std::min(breite / 2, s.hoehe() - 150 - tdruckseiten::oben_neue_seite - 200);
        s.zusammenhalten(oben, 150 + hoehe);
        s.schrift_setzen(schrift(8, true, true));
        s.text(200, oben, QStringLiteral("Massenanteile"));
        s.zeichnung(t.links, oben + 150, t.links + breite, oben + 150 + hoehe, diagramm);
    }
    s.abschliessen();
}

// --- With the print dialog ---------------------------------------------------------------------

void faktoren_drucken(const QString& ueberschrift, const tdruckzeilen& verbindungen,
                      const tdruckzeilen& faktoren, const tdruckfortschritt& fortschritt) {
    // Only a stop asked for through fortschritt, which surfaces as tdruckabbruch, is swallowed
    // here; other exceptions propagate.
    try {
        drucken(
            titel_gleichungsauswertung,
            [&](tdruckauftrag& a) { faktoren_drucken(a, ueberschrift, verbindungen, faktoren, fortschritt); },
            QStringLiteral("Molvena-Faktoren"));
    } catch (const tdruckabbruch&) {
        // Stopped by the user: the job is cancelled, nothing more to say.
    }
}

void mengen_drucken(const tmengendruck& daten) {
    // The same as the full form with no progress callback.
    mengen_drucken(daten, daten.zeilen, {});
}

void mengen_drucken(const tmengendruck& daten, const tdruckzeilen& zeilen,
                    const tdruckfortschritt& fortschritt) {
    try {
        drucken(
            titel_gleichungsauswertung,
            [&](tdruckauftrag& a) { mengen_drucken(a, daten, zeilen, fortschritt); },
            QStringLiteral("Molvena-Mengen"));
    } catch (const tdruckabbruch&) {
        // Stopped by the user: the job is cancelled, nothing more to say.
    }
}

void zusammensetzung_drucken(const QString& verbindung, const QString& molmasse, const ttabellentexte& zeilen,
                             const tzeichnung& diagramm) {
    // Unlike the two forms above, there is no tdruckabbruch handler here; this printout takes no
    // progress callback.
    drucken(
        titel_zusammensetzung,
        [&](tdruckauftrag& a) { zusammensetzung_drucken(a, verbindung, molmasse, zeilen, diagramm); },
        QStringLiteral("Molvena-Zusammensetzung"));
}

} // namespace molvena
