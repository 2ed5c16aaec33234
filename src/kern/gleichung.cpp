// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/gleichung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "kern/eingabe.h"
#include "kern/fehler.h"
#include "kern/formel.h"
#include "kern/ladung.h"
#include "kern/matrix.h"

namespace molvena {

namespace {

bool ist_ziffer(char z) {
    return z >= '0' && z <= '9';
}

bool pfeil_bei(std::string_view text, std::size_t i) {
    return text.substr(i, pfeil.size()) == pfeil;
}

// Trailing blanks go; a blank between a digit and anything but "=", "→", "+" or a blank becomes "*".
std::string text_bereinigen(std::string_view eingabe) {
    std::string text(eingabe);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (!ist_ziffer(text[i]) || text[i + 1] != ' ') continue;
        const char z = text[i + 2];
        if (z != '=' && z != '+' && z != ' ' && !pfeil_bei(text, i + 2)) text[i + 1] = '*';
    }
    return text;
}

// A compound's text within the blank-free equation, and its side.
struct tteiltext {
    std::string_view text;
    bool rechts = false;
};

// Sign check and splitting of the blank-free text into `teile`, views into `ohne_blanks`; false
// when the text is refused. A "+" or "-" of a charge (after "^") belongs to its compound and is
// never a separator.
bool text_zerlegen(std::string_view bereinigt, std::string& ohne_blanks, std::vector<tteiltext>& teile) {
    std::string& text = ohne_blanks;
    text.resize(bereinigt.size());
    std::size_t laenge = 0;
    for (char z : bereinigt) {
        text[laenge] = z;
        laenge += z != ' ';
    }
    text.resize(laenge);
    teile.clear();

    // Without any "+" or arrow there is no separator either: refused before splitting.
    if (text.find('+') == std::string::npos ||
        (text.find('=') == std::string::npos && text.find(pfeil) == std::string::npos))
        return false;

    std::size_t anfang = 0;
    bool rechts = false;
    bool plus = false;
    bool trenner_am_ende = false;
    const auto teil_beenden = [&](std::size_t ende, bool auf_der_rechten_seite) {
        teile.push_back({std::string_view(text).substr(anfang, ende - anfang), auf_der_rechten_seite});
    };
    for (std::size_t i = 0; i < text.size();) {
        const bool ist_pfeil = text[i] == pfeil.front() && pfeil_bei(text, i);
        trenner_am_ende = text[i] == '+' || text[i] == '=' || ist_pfeil;
        if (trenner_am_ende) {
            teil_beenden(i, rechts);
            if (text[i] == '+')
                plus = true;
            else
                rechts = true;
            i += ist_pfeil ? pfeil.size() : 1;
            anfang = i;
        } else if (text[i] == '^') {
            i += 1 + ladungslaenge_in_gleichung(text, i);
        } else {
            ++i;
        }
    }
    teil_beenden(text.size(), rechts);
    if (!plus || !rechts || trenner_am_ende) return false;
    // An empty compound (a sign first, or two signs in a row) is refused like a missing sign.
    for (const tteiltext& t : teile)
        if (t.text.empty()) return false;
    return true;
}

// Leading coefficient: "2H2O" is read as "2*H2O"; digits before a "*" are the coefficient.
void koeffizient_abtrennen(std::string_view text, tverbindung& v) {
    std::size_t lauf = 0;
    while (lauf < text.size() && ist_ziffer(text[lauf]))
        ++lauf;
    const bool stern = text.find('*') != std::string_view::npos;
    if (lauf > 0 && (!stern || (lauf < text.size() && text[lauf] == '*'))) {
        v.koeffizient = koeffizient_aus_ziffern(text.substr(0, lauf));
        v.formel = text.substr(stern ? lauf + 1 : lauf);
    } else {
        v.koeffizient = tkoeffizient{};
        v.formel = text;
    }
}

std::int32_t vorzeichen(tseite seite, std::int32_t wert) {
    return seite == tseite::rechts ? -wert : wert;
}

void matrixspalte_fuellen(tgleichungsauswertung& e, const telementauswahl_liste& auswahl, std::size_t k) {
    const tseite seite = e.verbindungen[k].seite;
    for (std::int32_t n = 0; n < auswahl.anzahl; ++n) {
        const telementauswahl& element = auswahl.eintrag[static_cast<std::size_t>(n)];
        std::size_t zeile = 0;
        while (zeile < e.gleichungselemente.size() && e.gleichungselemente[zeile] != element.symbol)
            ++zeile;
        if (zeile == e.gleichungselemente.size()) {
            e.gleichungselemente.push_back(element.symbol);
            e.matrix1.zeile_anfuegen();
        }
        e.matrix1[zeile][k] = vorzeichen(seite, element.anzahl);
    }
}

// Charge is conserved like an element: one more row after the elements, only when a compound
// carries one.
void ladungszeile_anfuegen(tgleichungsauswertung& e) {
    bool geladen = false;
    for (const tverbindung& v : e.verbindungen)
        geladen = geladen || v.ladung != 0;
    if (!geladen) return;
    e.gleichungselemente.emplace_back(ladung_zeilenname);
    const std::span<std::int32_t> zeile = e.matrix1.zeile_anfuegen();
    for (std::size_t k = 0; k < e.verbindungen.size(); ++k)
        zeile[k] = vorzeichen(e.verbindungen[k].seite, e.verbindungen[k].ladung);
}

// A value of the solver as a whole number, as it shows with 15 significant digits: nullopt when it
// shows decimals or needs an exponent (from 1e15 on), and for NaN and infinities. The solver's
// rounding can leave a value a few units in the 19th digit off a whole number; at 15 digits it is
// whole again.
std::optional<std::int64_t> ganzzahl_bei_15_stellen(long double wert) {
    if (!std::isfinite(wert) || wert < 0) return std::nullopt;
    if (wert == std::trunc(wert) && wert < 1e15L) return static_cast<std::int64_t>(wert);
    // The decimal digits of the value rounded to 15 significant ones, and the exponent of the first.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.14Le", wert);
    const std::string_view text(puffer);
    const std::size_t e = text.find('e');
    std::string ziffern;
    for (char z : text.substr(0, e))
        if (ist_ziffer(z)) ziffern += z;
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    const int exponent = std::atoi(puffer + e + 1);
    if (exponent >= 15 || exponent < 0 || ziffern.size() > static_cast<std::size_t>(exponent) + 1)
        return std::nullopt;
    std::int64_t ganz = 0;
    for (char z : ziffern)
        ganz = ganz * 10 + (z - '0');
    for (std::size_t i = ziffern.size(); i < static_cast<std::size_t>(exponent) + 1; ++i)
        ganz *= 10;
    return ganz;
}

// Matrix 3, its sums, the corrected equation, the comparison and the completeness check. A
// coefficient beyond 32 bits or an overflow of Matrix 3 raises trechenfehler before the matrix and
// its sums are replaced.
void koeffizienten_pruefen(tgleichungsauswertung& e, const std::vector<std::optional<std::int64_t>>& werte) {
    const std::size_t spalten = e.verbindungen.size();
    std::vector<std::optional<std::int32_t>> koeffizienten(spalten);
    thread_local std::vector<std::int32_t> k; // storage kept from one equation to the next
    k.assign(spalten, 0);                     // a missing coefficient counts as 0
    for (std::size_t j = 0; j < spalten; ++j) {
        if (!werte[j]) continue;
        if (*werte[j] > INT32_MAX) throw trechenfehler("Integerüberlauf");
        koeffizienten[j] = k[j] = static_cast<std::int32_t>(*werte[j]);
    }
    tganzzahlmatrix matrix3(e.matrix1.size(), spalten);
    for (std::size_t j = 0; j < spalten; ++j)
        for (std::size_t r = 0; r < e.matrix1.size(); ++r)
            matrix3[r][j] = multipliziert32(e.matrix1[r][j], k[j]);
    std::vector<std::int32_t> summen3(matrix3.size());
    tpruefung pruefung;
    for (std::size_t r = 0; r < matrix3.size(); ++r) {
        std::int32_t summe = 0;
        for (std::int32_t zelle : matrix3[r])
            summe = addiert32(summe, zelle);
        summen3[r] = summe;
        if (summe != 0) pruefung = {tpruefergebnis::summe_ungleich_null, static_cast<std::int32_t>(r)};
    }
    e.matrix3 = std::move(matrix3);
    e.summen3 = std::move(summen3);
    e.korrigierte_gleichung = gleichung_zusammensetzen(e.verbindungen, koeffizienten);
    if (pruefung.ergebnis == tpruefergebnis::fehlerfrei)
        for (std::size_t j = 0; j < spalten; ++j)
            if (!koeffizient_wie_berechnet(e.verbindungen[j].koeffizient, koeffizienten[j]))
                pruefung = {tpruefergebnis::abweichend};
    for (const std::optional<std::int32_t>& koeffizient : koeffizienten)
        if (!koeffizient || *koeffizient == 0) pruefung = {tpruefergebnis::berechnungsfehler};
    e.berechnete_koeffizienten = std::move(koeffizienten);
    e.pruefung = pruefung;
}

// A zeilen x spalten matrix for the solver whose rows keep their storage from one equation to the
// next: rows not needed now wait in a reserve instead of being freed, so that an evaluation
// allocates only when it needs more than any before.
tmatrix& gleichungssystem(std::size_t zeilen, std::size_t spalten) {
    thread_local tmatrix system, reserve;
    while (system.size() > zeilen) {
        reserve.push_back(std::move(system.back()));
        system.pop_back();
    }
    while (system.size() < zeilen) {
        if (reserve.empty()) {
            system.emplace_back();
        } else {
            system.push_back(std::move(reserve.back()));
            reserve.pop_back();
        }
    }
    for (tvektor& zeile : system)
        zeile.resize(spalten);
    return system;
}

// Multiplies the solution up to whole numbers: while the fraction walk finds a value with a
// denominator other than 1, every value is multiplied by that denominator (and made positive), and
// `gesamt` with it. False when the walk fails or a product leaves its range.
bool ganz_machen(tvektor& loesung, std::int32_t& gesamt) {
    try {
        std::int64_t schritte = bruchschritte_max;
        for (;;) {
            std::int32_t m = 1;
            for (long double x : loesung) {
                const tbruch bruch = bruch_naehern(static_cast<double>(x), 0.0001, schritte);
                if (bruch.nenner != 1) {
                    m = bruch.nenner;
                    break;
                }
            }
            for (long double& x : loesung) {
                x = std::fabs(m * x);
                if (!std::isfinite(x)) return false;
            }
            gesamt = multipliziert32(gesamt, m);
            if (m == 1) return true;
        }
    } catch (const trechenfehler&) {
        return false;
    }
}

// After the question: a coefficient the solver did not give.
tkoeffizient koeffizient_von(const std::optional<std::int32_t>& berechnet) {
    if (berechnet) return koeffizient_aus_wert(*berechnet);
    return {"", 0, std::nullopt};
}

} // namespace

std::int32_t fehlercode(const tpruefung& p) {
    switch (p.ergebnis) {
    case tpruefergebnis::fehlerfrei:
        return 0;
    case tpruefergebnis::abweichend:
        return 10;
    case tpruefergebnis::berechnungsfehler:
        return 200;
    case tpruefergebnis::summe_ungleich_null:
        return addiert32(1000, p.zeile);
    }
    return 0;
}

std::string_view fehlercode_text(std::int32_t fehlercode) {
    switch (fehlercode) {
    case 0:
        return "keine Fehler gefunden";
    case 10:
        return "abweichende oder fehlende Koeffizienten";
    case 100:
        return "unterschiedliche Koeffizientenanzahl";
    case 200:
        return "Fehler bei der Berechnung nach Gauß-Jordan";
    default:
        return fehlercode >= 1000 ? "Eine der Summen ist nach der Berechnung ungleich Null." : "";
    }
}

std::optional<std::vector<tseite>> seiten_lesen(std::string_view eingabe) {
    std::string ohne_blanks;
    std::vector<tteiltext> teile;
    if (!text_zerlegen(text_bereinigen(eingabe), ohne_blanks, teile)) return std::nullopt;
    std::vector<tseite> seiten;
    for (const tteiltext& t : teile)
        seiten.push_back(t.rechts ? tseite::rechts : tseite::links);
    return seiten;
}

std::string gleichung_zusammensetzen(const std::vector<tverbindung>& verbindungen,
                                     const std::vector<std::optional<std::int32_t>>& koeffizienten) {
    std::size_t erste_rechts = 0;
    while (erste_rechts < verbindungen.size() && verbindungen[erste_rechts].seite != tseite::rechts)
        ++erste_rechts;
    std::string text;
    std::size_t laenge = 0; // the formulas and, at most, the signs and coefficients
    for (const tverbindung& v : verbindungen)
        laenge += v.formel.size() + pfeil.size() + 2 + 11 + 1;
    text.reserve(laenge);
    for (std::size_t i = 0; i < verbindungen.size(); ++i) {
        if (i > 0) {
            if (i == erste_rechts) {
                text += ' ';
                text += pfeil;
                text += ' ';
            } else {
                text += " + ";
            }
        }
        const std::optional<std::int32_t> k = i < koeffizienten.size() ? koeffizienten[i] : std::nullopt;
        if (!k) {
            text += '*';
        } else if (*k != 1) {
            text += std::to_string(*k);
            text += '*';
        }
        text += verbindungen[i].formel;
    }
    return text;
}

void gleichung_ausgleichen(tgleichungsauswertung& e) {
    const std::size_t spalten = e.verbindungen.size();
    std::size_t zeilen = e.matrix2.size();
    if (zeilen == spalten && zeilen > 0) --zeilen;
    tmatrix& system = gleichungssystem(zeilen, spalten);
    for (std::size_t r = 0; r < zeilen; ++r)
        for (std::size_t j = 0; j < spalten; ++j)
            system[r][j] = e.matrix2[r][j];

    // Solve with the last coefficient fixed at 1, then multiply up to whole numbers. A failure of
    // the solver, of the fraction walk or of the 32-bit product leaves an empty solution.
    std::optional<tvektor> geloeste = geloest(system);
    tvektor loesung;
    std::int32_t gesamt = 1;
    if (geloeste) {
        if (ganz_machen(*geloeste, gesamt))
            loesung = std::move(*geloeste);
        else
            gesamt = 1;
    }

    // Every compound before the last takes its solution value, the last one `gesamt`; after a
    // failure only the first compound has one (1). A value that is not whole at 15 digits (with atom
    // counts near the 32-bit limit the solver's rounding can pass the fraction walk) counts as no
    // solution, as a failed walk does.
    thread_local std::vector<std::optional<std::int64_t>> koeffizienten; // storage kept
    koeffizienten.assign(spalten, std::nullopt);
    bool ganz = true;
    for (std::size_t i = 0; i < loesung.size() && i < spalten; ++i) {
        koeffizienten[i] = ganzzahl_bei_15_stellen(loesung[i]);
        ganz = ganz && koeffizienten[i].has_value();
    }
    if (loesung.size() < spalten) koeffizienten[loesung.size()] = gesamt;
    if (!ganz) {
        koeffizienten.assign(spalten, std::nullopt);
        koeffizienten.front() = 1;
    }

    e.exakt_ausgeglichen = false;
    std::exception_ptr fehler;
    try {
        koeffizienten_pruefen(e, koeffizienten);
    } catch (const trechenfehler&) {
        fehler = std::current_exception();
    }
    const tpruefergebnis ergebnis = e.pruefung.ergebnis;
    if (fehler || ergebnis == tpruefergebnis::berechnungsfehler ||
        ergebnis == tpruefergebnis::summe_ungleich_null) {
        // The exact balance over all element rows, where the solver's path gave none.
        if (auto exakt = ausgleich_exakt(e.matrix1)) {
            for (std::size_t j = 0; j < spalten; ++j)
                koeffizienten[j] = (*exakt)[j];
            e.exakt_ausgeglichen = true;
            koeffizienten_pruefen(e, koeffizienten);
            return;
        }
    }
    if (fehler) std::rethrow_exception(fehler);
}

tgleichungsauswertung gleichung_auswerten(const telementtabelle& tabelle, std::string_view eingabe) {
    tgleichungsauswertung e;
    e.ausgangsgleichung = hat_hoch_oder_tief(eingabe) ? text_bereinigen(hochtief_normalisieren(eingabe))
                                                      : text_bereinigen(eingabe);
    if (e.ausgangsgleichung.find('^') != std::string::npos)
        e.ausgangsgleichung = ladungen_normalisieren(e.ausgangsgleichung);
    thread_local std::string ohne_blanks;      // storage kept from one equation to the next
    thread_local std::vector<tteiltext> teile; // views into it
    if (!text_zerlegen(e.ausgangsgleichung, ohne_blanks, teile)) {
        e.stand = tauswertungsstand::abgelehnt;
        e.meldungen.push_back({tmeldungstyp::fehler, std::string(meldung_zeichen_fehlt)});
        return e;
    }

    e.verbindungen.resize(teile.size());
    for (std::size_t i = 0; i < teile.size(); ++i) {
        tverbindung& v = e.verbindungen[i];
        v.seite = teile[i].rechts ? tseite::rechts : tseite::links;
        koeffizient_abtrennen(teile[i].text, v);
        if (v.formel.find('^') != std::string::npos) v.formel = formel_normalisieren(v.formel);
    }

    thread_local telementauswahl_liste auswahl; // 150 entries: built once per thread
    // Room for the elements of most equations.
    constexpr std::size_t zeilen_ueblich = 8;
    e.matrix1 = tganzzahlmatrix(0, e.verbindungen.size());
    e.matrix1.zeilen_reservieren(zeilen_ueblich);
    e.gleichungselemente.reserve(zeilen_ueblich);
    for (std::size_t i = 0; i < e.verbindungen.size(); ++i) {
        tverbindung& v = e.verbindungen[i];
        tmolmasse m = molmasse_berechnen(tabelle, v.formel, auswahl);
        if (!m.fehler.empty()) e.meldungen.push_back({tmeldungstyp::fehler, std::move(m.fehler)});
        // The electron has no molar mass, and so no factors.
        if (!m.elektron) v.molmasse = m.molmasse;
        v.ladung = m.ladung;
        matrixspalte_fuellen(e, auswahl, i);
    }
    ladungszeile_anfuegen(e);

    try {
        // The first two compounds are the found and the sought one of the factor panel.
        e.verhaeltnis_gefunden = e.verbindungen[0].koeffizient;
        e.verhaeltnis_gesucht = e.verbindungen[1].koeffizient;
        const tverhaeltnis verhaeltnis =
            verhaeltnis_bilden(e.verhaeltnis_gefunden->zahl, e.verhaeltnis_gesucht->zahl, 1);
        if (verhaeltnis.zahlenfehler) {
            e.meldungen.push_back({tmeldungstyp::fehler, std::string(meldung_nur_zahlen)});
            e.verhaeltnis_gefunden = tkoeffizient{};
        }
        e.verhaeltnis = verhaeltnis.verhaeltnis;

        e.summen1.reserve(e.matrix1.size());
        for (const auto zeile : e.matrix1) {
            std::int32_t summe = 0;
            for (std::int32_t zelle : zeile)
                summe = addiert32(summe, zelle);
            e.summen1.push_back(summe);
        }
        e.matrix2 = e.matrix1;
        for (std::size_t r = 0; r < e.matrix2.size(); ++r)
            e.matrix2[r].back() = -e.matrix2[r].back();

        gleichung_ausgleichen(e);

        const std::int32_t code = e.fehlercode();
        const bool frage = code >= 1 && code <= 100;
        if (frage)
            e.meldungen.push_back({tmeldungstyp::frage, std::string(meldung_korrektur_frage),
                                   tfolge::korrektur_uebernehmen, tfolge::nichts});
        else if (code >= 101 && code <= 9999)
            e.meldungen.push_back({tmeldungstyp::frage_ok, std::string(meldung_keine_korrektur)});

        e.faktorenuebersicht.emplace();
        try {
            faktorenuebersicht_fuellen(*e.faktorenuebersicht, e.verbindungen, e.ausgangsgleichung);
        } catch (const tprogrammfehler& f) {
            // After the question this table belongs to the answer No; Yes fills its own.
            if (!frage) throw;
            e.abbruch_bei_nein = f.what();
        }
        e.stand = tauswertungsstand::vollstaendig;
    } catch (const tprogrammfehler& f) {
        e.stand = tauswertungsstand::abgebrochen;
        e.abbruch = f.what();
        e.pruefung = {tpruefergebnis::berechnungsfehler};
    }
    return e;
}

tkorrektur korrektur_uebernehmen(const tgleichungsauswertung& auswertung) {
    tkorrektur k;
    for (const std::optional<std::int32_t>& berechnet : auswertung.berechnete_koeffizienten)
        k.koeffizienten.push_back(koeffizient_von(berechnet));
    if (k.koeffizienten.size() >= 2) {
        k.verhaeltnis_gefunden = k.koeffizienten[0];
        k.verhaeltnis_gesucht = k.koeffizienten[1];
    } else {
        k.verhaeltnis_gefunden = k.verhaeltnis_gesucht = koeffizient_von(std::nullopt);
    }
    try {
        k.verhaeltnis = verhaeltnis_bilden(k.verhaeltnis_gefunden.zahl, k.verhaeltnis_gesucht.zahl, 1);
        k.eingabezeile = auswertung.korrigierte_gleichung.value_or(std::string());
        faktorenuebersicht_fuellen(k.faktorenuebersicht, auswertung.verbindungen, k.koeffizienten,
                                   k.eingabezeile);
    } catch (const tprogrammfehler& f) {
        k.abbruch = f.what();
    }
    return k;
}

} // namespace molvena
