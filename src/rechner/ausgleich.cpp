// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechner/ausgleich.h"

#include <algorithm>

#include "kern/eingabe.h"
#include "kern/ladung.h"

namespace molvena::rechner {

// These give the lowercase names used as JSON values. A value outside the listed cases gives an
// empty string.
std::string_view art_name(tmeldungstyp art) {
    switch (art) {
    case tmeldungstyp::fehler:
        return "fehler";
    case tmeldungstyp::frage:
        return "frage";
    case tmeldungstyp::frage_ok:
        return "frage_ok";
    case tmeldungstyp::warnung:
        return "warnung";
    case tmeldungstyp::information:
        return "information";
    }
    return "";
}

std::string_view folge_name(tfolge folge) {
    // Every value other than korrektur_uebernehmen is written as "nichts".
    return folge == tfolge::korrektur_uebernehmen ? "korrektur_uebernehmen" : "nichts";
}

std::string_view stand_name(tauswertungsstand stand) {
    switch (stand) {
    case tauswertungsstand::abgelehnt:
        return "abgelehnt";
    case tauswertungsstand::abgebrochen:
        return "abgebrochen";
    case tauswertungsstand::vollstaendig:
        return "vollstaendig";
    }
    return "";
}

std::string_view seite_name(tseite seite) {
    return seite == tseite::rechts ? "rechts" : "links";
}

void meldungszeilen_anfuegen(std::string& text, const std::vector<tmeldung>& meldungen) {
    for (const tmeldung& m : meldungen) {
        text += "  Meldung: ";
        // Only the part appended for this message has its line breaks replaced, so earlier lines
        // of text are left intact.
        const std::size_t anfang = text.size();
        text += m.text;
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(anfang), text.end(), '\n', ' ');
        text += '\n';
    }
}

void fehlercode_anfuegen(std::string& text, std::int32_t code) {
    text += "  Fehlercode: ";
    text += std::to_string(code);
    // The explanation is added in parentheses only when fehlercode_text has one for this code. The
    // caller ends the line.
    if (const std::string_view erklaerung = fehlercode_text(code); !erklaerung.empty()) {
        text += " (";
        text += erklaerung;
        text += ')';
    }
}

void meldungen_schreiben(tjsonzeile& j, const std::vector<tmeldung>& meldungen) {
    j.liste();
    for (const tmeldung& m : meldungen) {
        j.objekt().feld("art", art_name(m.art)).feld("text", m.text);
        // Only tmeldungstyp::frage carries the two follow-ups; frage_ok gets just art and text.
        if (m.art == tmeldungstyp::frage)
            j.feld("bei_ja", folge_name(m.bei_ja)).feld("bei_nein", folge_name(m.bei_nein));
        j.objekt_ende();
    }
    j.liste_ende();
}

bool tausgleich::gelungen() const {
    // Success needs a complete evaluation, no abort, a check result of fehlerfrei or abweichend,
    // and no message of type fehler.
    if (auswertung.stand != tauswertungsstand::vollstaendig || !abbruch.empty()) return false;
    const tpruefergebnis ergebnis = auswertung.pruefung.ergebnis;
    if (ergebnis != tpruefergebnis::fehlerfrei && ergebnis != tpruefergebnis::abweichend) return false;
    for (const tmeldung& m : meldungen)
        if (m.art == tmeldungstyp::fehler) return false;
    return true;
}

tausgleich ausgleichen(const telementtabelle& tabelle, std::string_view eingabe) {
    tausgleich a;
    a.auswertung = gleichung_auswerten(tabelle, pfeil_normalisieren(eingabe));
    const tgleichungsauswertung& e = a.auswertung;
    a.gleichung = e.ausgangsgleichung;
    a.abbruch = e.abbruch;
    a.tabellen = e.faktorenuebersicht;
    for (const tmeldung& m : e.meldungen) {
        // A question whose Yes accepts the correction is answered Yes here. If the correction
        // aborts, its abort replaces the evaluation's, the tables are dropped and the original
        // equation line stays.
        if (m.art == tmeldungstyp::frage && m.bei_ja == tfolge::korrektur_uebernehmen) {
            tkorrektur k = korrektur_uebernehmen(e);
            a.korrigiert = true;
            if (!k.abbruch.empty()) {
                a.abbruch = k.abbruch;
                a.tabellen.reset();
            } else {
                a.gleichung = k.eingabezeile;
                a.tabellen = std::move(k.faktorenuebersicht);
            }
            // The answered question is left out of a.meldungen.
            continue;
        }
        a.meldungen.push_back(m);
    }
    return a;
}

void kopf_schreiben(std::ostream& aus, const tausgleich& a) {
    std::string text = a.gleichung + '\n';
    meldungszeilen_anfuegen(text, a.meldungen);
    if (!a.abbruch.empty()) text += "  Abbruch: " + a.abbruch + '\n';
    // For a refused equation, the error-code line and the correction note are both left out.
    if (a.auswertung.stand != tauswertungsstand::abgelehnt) {
        fehlercode_anfuegen(text, a.auswertung.fehlercode());
        // The note goes on the same line as the error code, before its line break.
        if (a.korrigiert) text += ", berechnete Koeffizienten übernommen";
        text += '\n';
    }
    aus << text;
}

void kopf_schreiben(tjsonzeile& j, std::string_view eingabe, const tausgleich& a) {
    j.feld("eingabe", eingabe).feld("gleichung", a.gleichung).feld("korrigiert", a.korrigiert);
    if (a.auswertung.stand == tauswertungsstand::abgelehnt)
        j.feld_null("fehlercode");
    else
        j.feld("fehlercode", a.auswertung.fehlercode());
    j.schluessel("meldungen");
    meldungen_schreiben(j, a.meldungen);
    // An empty abort text is written as null.
    j.feld("abbruch", a.abbruch.empty() ? std::optional<std::string>() : a.abbruch);
}

tjsonzeile& faktorenuebersicht_schreiben(tjsonzeile& j, std::ostream& aus, const tfaktorenuebersicht& u) {
    j.schluessel("verbindungen").liste();
    for (const tfaktorverbindung& v : u.verbindungen)
        j.objekt()
            .feld("formel", v.formel)
            .feld("molmasse", v.molmasse)
            .feld("anzahl", v.anzahl)
            .feld("ladung", v.ladung)
            .objekt_ende();
    j.liste_ende();
    // The cells beyond the factor table are empty.
    const tfaktortabelle& tabelle = u.faktortabelle;
    // The matrix is n by n over the compounds. Indices run from 1, and a cell is null when r or c
    // is not below groesse(): with groesse 3 and 3 compounds, row 3 and column 3 are null.
    const std::size_t n = u.verbindungen.size();
    j.schluessel("faktoren").liste();
    for (std::size_t r = 1; r <= n; ++r) {
        j.liste();
        for (std::size_t c = 1; c <= n; ++c)
            j.zahl(r < tabelle.groesse() && c < tabelle.groesse() ? tabelle.faktor(r, c) : std::nullopt,
                   format_faktor);
        j.liste_ende();
        // Each finished row is handed on to aus, so long tables are written as they grow instead
        // of being held whole.
        j.weiterreichen(aus);
    }
    // Closing the outer list returns j, so the caller can go on chaining members.
    return j.liste_ende();
}

} // namespace molvena::rechner
