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

std::string rechtsbuendig(std::string text, std::size_t breite) {
    if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
    return text;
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

struct tteiltext {
    std::string text;
    bool rechts = false;
};

// Sign check and splitting of the blank-free text; nullopt when the text is refused. A "+" or "-"
// of a charge (after "^") belongs to its compound and is never a separator.
std::optional<std::vector<tteiltext>> text_zerlegen(std::string_view bereinigt) {
    std::string text;
    text.reserve(bereinigt.size());
    for (char z : bereinigt)
        if (z != ' ') text += z;

    // Without any "+" or arrow there is no separator either: refused before splitting.
    if (text.find('+') == std::string::npos ||
        (text.find('=') == std::string::npos && text.find(pfeil) == std::string::npos))
        return std::nullopt;

    std::vector<tteiltext> teile;
    tteiltext aktuell;
    bool rechts = false;
    bool plus = false;
    bool trenner_am_ende = false;
    for (std::size_t i = 0; i < text.size();) {
        const bool ist_pfeil = pfeil_bei(text, i);
        trenner_am_ende = text[i] == '+' || text[i] == '=' || ist_pfeil;
        if (trenner_am_ende) {
            if (text[i] == '+')
                plus = true;
            else
                rechts = true;
            teile.push_back(std::move(aktuell));
            aktuell = {};
            aktuell.rechts = rechts;
            i += ist_pfeil ? pfeil.size() : 1;
        } else if (text[i] == '^') {
            const std::size_t laenge = 1 + ladungslaenge_in_gleichung(text, i);
            aktuell.text.append(text, i, laenge);
            i += laenge;
        } else {
            aktuell.text += text[i++];
        }
    }
    teile.push_back(std::move(aktuell));
    if (!plus || !rechts || trenner_am_ende) return std::nullopt;
    // An empty compound (a sign first, or two signs in a row) is refused like a missing sign.
    for (const tteiltext& t : teile)
        if (t.text.empty()) return std::nullopt;
    return teile;
}

// Leading coefficient: "2H2O" is first read as "2*H2O"; digits before a "*" are the coefficient.
void koeffizient_abtrennen(std::string text, tverbindung& v) {
    if (text.find('*') == std::string::npos && ist_ziffer(text.front())) {
        std::size_t j = 0;
        while (j + 1 < text.size() && ist_ziffer(text[j + 1]))
            ++j;
        text.insert(j + 1, 1, '*');
    }
    std::size_t lauf = 0;
    while (lauf < text.size() && ist_ziffer(text[lauf]))
        ++lauf;
    if (lauf > 0 && lauf < text.size() && text[lauf] == '*') {
        v.koeffizient = text.substr(0, lauf);
        v.formel = text.substr(lauf + 1);
    } else {
        v.koeffizient = "1";
        v.formel = std::move(text);
    }
}

void matrixspalte_fuellen(tgleichungsauswertung& e, const telementauswahl_liste& auswahl, std::size_t k) {
    const std::size_t spalten = e.verbindungen.size();
    for (std::int32_t n = 0; n < auswahl.anzahl; ++n) {
        const telementauswahl& element = auswahl.eintrag[static_cast<std::size_t>(n)];
        std::size_t zeile = 0;
        while (zeile < e.gleichungselemente.size() && e.gleichungselemente[zeile] != element.symbol)
            ++zeile;
        if (zeile == e.gleichungselemente.size()) {
            e.gleichungselemente.push_back(element.symbol);
            e.matrix1.emplace_back(spalten);
        }
        e.matrix1[zeile][k] = std::to_string(element.anzahl);
    }
    for (auto& zeile : e.matrix1)
        if (zeile[k].empty()) zeile[k] = "0";
    if (e.verbindungen[k].seite == "-")
        for (auto& zeile : e.matrix1)
            if (zeile[k] != "0") zeile[k].insert(0, 1, '-');
}

// Charge is conserved like an element: one more row after the elements, only when a compound
// carries one.
void ladungszeile_anfuegen(tgleichungsauswertung& e) {
    bool geladen = false;
    for (const tverbindung& v : e.verbindungen)
        geladen = geladen || v.ladung != 0;
    if (!geladen) return;
    e.gleichungselemente.emplace_back(ladung_zeilenname);
    std::vector<std::string>& zeile = e.matrix1.emplace_back();
    for (const tverbindung& v : e.verbindungen)
        zeile.push_back(std::to_string(v.seite == "-" ? -v.ladung : v.ladung));
}

std::string als_text(std::int32_t wert) {
    return std::to_string(wert);
}

// Matrix 3, its sums, the corrected equation, the comparison and the completeness check.
void koeffizienten_pruefen(tgleichungsauswertung& e, const std::vector<std::string>& koeffizienten) {
    std::int32_t code = 0;
    const std::size_t spalten = e.verbindungen.size();
    std::vector<std::int32_t> k(spalten);
    for (std::size_t j = 0; j < spalten; ++j)
        k[j] = ganzzahl_lesen(koeffizienten[j]);
    e.matrix3.assign(e.matrix1.size(), std::vector<std::string>(spalten));
    e.summen3.assign(e.matrix1.size(), std::string());
    for (std::size_t j = 0; j < spalten; ++j)
        for (std::size_t r = 0; r < e.matrix1.size(); ++r)
            e.matrix3[r][j] = als_text(multipliziert32(ganzzahl_lesen(e.matrix1[r][j]), k[j]));
    for (std::size_t r = 0; r < e.matrix3.size(); ++r) {
        std::int32_t summe = 0;
        for (const std::string& zelle : e.matrix3[r])
            summe = addiert32(summe, ganzzahl_lesen(zelle));
        e.summen3[r] = rechtsbuendig(als_text(summe), 5);
        if (summe != 0) code = addiert32(1000, static_cast<std::int32_t>(r));
    }
    e.korrigierte_gleichung = gleichung_zusammensetzen(e.verbindungen, koeffizienten);
    e.berechnete_koeffizienten = koeffizienten;
    if (code == 0)
        for (std::size_t j = 0; j < spalten; ++j)
            if (koeffizienten[j] != e.verbindungen[j].koeffizient) code = 10;
    for (const std::string& t : koeffizienten)
        if (t.empty() || t == "0") code = 200;
    e.fehlercode = code;
}

std::vector<std::string> formeln_von(const std::vector<tverbindung>& verbindungen) {
    std::vector<std::string> liste;
    for (const tverbindung& v : verbindungen)
        liste.push_back(v.formel);
    return liste;
}

std::vector<std::string> molmassen_von(const std::vector<tverbindung>& verbindungen) {
    std::vector<std::string> liste;
    for (const tverbindung& v : verbindungen)
        liste.push_back(v.molmasse_text);
    return liste;
}

} // namespace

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

std::string zahl_allgemein(long double wert, char dezimaltrenner) {
    if (std::isnan(wert)) return "NAN";
    if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
    if (wert == std::trunc(wert) && std::fabs(wert) < 1e15L)
        return std::to_string(static_cast<long long>(wert) == 0 ? 0LL : static_cast<long long>(wert));
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.14Le", wert);
    std::string_view roh(puffer);
    std::string text;
    if (roh.front() == '-') {
        text += '-';
        roh.remove_prefix(1);
    }
    const std::size_t e = roh.find('e');
    std::string ziffern;
    for (char z : roh.substr(0, e))
        if (ist_ziffer(z)) ziffern += z;
    const int exponent = std::atoi(std::string(roh.substr(e + 1)).c_str());
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    if (exponent >= 15 || exponent < -5) {
        text += ziffern[0];
        if (ziffern.size() > 1) {
            text += dezimaltrenner;
            text.append(ziffern, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t ganz = static_cast<std::size_t>(exponent) + 1;
        if (ziffern.size() <= ganz) {
            text += ziffern;
            text.append(ganz - ziffern.size(), '0');
        } else {
            text.append(ziffern, 0, ganz);
            text += dezimaltrenner;
            text.append(ziffern, ganz);
        }
    } else {
        text += '0';
        text += dezimaltrenner;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += ziffern;
    }
    return text;
}

std::optional<std::vector<bool>> produktseiten(std::string_view eingabe) {
    const auto teile = text_zerlegen(text_bereinigen(eingabe));
    if (!teile) return std::nullopt;
    std::vector<bool> rechts;
    for (const tteiltext& t : *teile)
        rechts.push_back(t.rechts);
    return rechts;
}

std::string gleichung_zusammensetzen(const std::vector<tverbindung>& verbindungen,
                                     const std::vector<std::string>& koeffizienten) {
    std::size_t erste_rechts = 0;
    while (erste_rechts < verbindungen.size() && verbindungen[erste_rechts].seite != "-")
        ++erste_rechts;
    std::string text;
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
        const std::string& k = i < koeffizienten.size() ? koeffizienten[i] : std::string();
        if (k != "1") {
            text += k;
            text += '*';
        }
        text += verbindungen[i].formel;
    }
    return text;
}

void gleichung_ausgleichen(tgleichungsauswertung& e, const tgleichungsoptionen& optionen) {
    const std::size_t spalten = e.verbindungen.size();
    std::size_t zeilen = e.matrix2.size();
    if (zeilen == spalten && zeilen > 0) --zeilen;
    TMatrix system(zeilen, TVector(spalten));
    for (std::size_t r = 0; r < zeilen; ++r)
        for (std::size_t j = 0; j < spalten; ++j)
            system[r][j] = ganzzahl_lesen(e.matrix2[r][j]);

    // Solve with the last coefficient fixed at 1, then multiply up to whole numbers. A failure of
    // the solver, of the fraction walk or of the 32-bit product leaves an empty solution.
    TVector loesung;
    std::int32_t gesamt = 1;
    try {
        loesung = gleichungssystem_loesen(system);
        std::int64_t schritte = bruchschritte_max;
        for (;;) {
            std::int32_t m = 1;
            for (long double x : loesung) {
                TFraction bruch = Dec2Frac(static_cast<double>(x), 0.0001, schritte);
                if (bruch.Denominator != 1) {
                    m = bruch.Denominator;
                    break;
                }
            }
            for (long double& x : loesung) {
                x = std::fabs(m * x);
                if (!std::isfinite(x)) throw rechenfehler("Gleitkommaüberlauf");
            }
            gesamt = multipliziert32(gesamt, m);
            if (m == 1) break;
        }
    } catch (const rechenfehler&) {
        loesung.clear();
        gesamt = 1;
    }

    std::vector<std::string> koeffizienten(spalten);
    for (std::size_t i = 0; i < loesung.size() && i < spalten; ++i)
        koeffizienten[i] = zahl_allgemein(loesung[i], optionen.dezimaltrenner);
    if (loesung.size() < spalten) koeffizienten[loesung.size()] = std::to_string(gesamt);
    // With atom counts near the 32-bit limit the solver's rounding can pass the fraction walk: a
    // coefficient that is not whole ("1,00000000000018") counts as no solution, as a failed walk does.
    const auto ganz = [](const std::string& t) { return std::all_of(t.begin(), t.end(), ist_ziffer); };
    if (!std::all_of(koeffizienten.begin(), koeffizienten.end(), ganz)) {
        koeffizienten.assign(spalten, std::string());
        koeffizienten.front() = "1";
    }

    e.exakt_ausgeglichen = false;
    std::exception_ptr fehler;
    try {
        koeffizienten_pruefen(e, koeffizienten);
    } catch (const rechenfehler&) {
        fehler = std::current_exception();
    }
    if (fehler || e.fehlercode == 200 || e.fehlercode >= 1000) {
        // The exact balance over all element rows, where the solver's path gave none.
        std::vector<std::vector<std::int32_t>> werte(e.matrix1.size(), std::vector<std::int32_t>(spalten));
        for (std::size_t r = 0; r < e.matrix1.size(); ++r)
            for (std::size_t j = 0; j < spalten; ++j)
                werte[r][j] = ganzzahl_lesen(e.matrix1[r][j]);
        if (auto exakt = ausgleich_exakt(werte, spalten)) {
            for (std::size_t j = 0; j < spalten; ++j)
                koeffizienten[j] = std::to_string((*exakt)[j]);
            e.exakt_ausgeglichen = true;
            koeffizienten_pruefen(e, koeffizienten);
            return;
        }
    }
    if (fehler) std::rethrow_exception(fehler);
}

tgleichungsauswertung gleichung_auswerten(const telementtabelle& tabelle, std::string_view eingabe,
                                          const tgleichungsoptionen& optionen) {
    tgleichungsauswertung e;
    e.ausgangsgleichung = hat_hoch_oder_tief(eingabe) ? text_bereinigen(hochtief_normalisieren(eingabe))
                                                      : text_bereinigen(eingabe);
    if (e.ausgangsgleichung.find('^') != std::string::npos)
        e.ausgangsgleichung = ladungen_normalisieren(e.ausgangsgleichung);
    auto teile = text_zerlegen(e.ausgangsgleichung);
    if (!teile) {
        e.stand = tauswertungsstand::abgelehnt;
        e.meldungen.push_back({tmeldungstyp::fehler, std::string(meldung_zeichen_fehlt)});
        return e;
    }

    e.verbindungen.resize(teile->size());
    for (std::size_t i = 0; i < teile->size(); ++i) {
        tverbindung& v = e.verbindungen[i];
        v.seite = (*teile)[i].rechts ? "-" : "+";
        koeffizient_abtrennen(std::move((*teile)[i].text), v);
        if (v.formel.find('^') != std::string::npos) v.formel = formel_normalisieren(v.formel);
        e.eingabe_koeffizienten.push_back(v.koeffizient);
    }

    thread_local telementauswahl_liste auswahl; // 150 entries: built once per thread
    for (std::size_t i = 0; i < e.verbindungen.size(); ++i) {
        tverbindung& v = e.verbindungen[i];
        tmolmasse m = molmasse_berechnen(tabelle, v.formel, auswahl);
        if (!m.fehler.empty()) e.meldungen.push_back({tmeldungstyp::fehler, std::move(m.fehler)});
        v.molmasse = m.molmasse;
        // The electron has no molar mass: its text stays empty, and so do its factors.
        if (!m.elektron) v.molmasse_text = zahl_formatieren(m.molmasse, 4, 10, 1);
        v.ladung = m.ladung;
        v.elektron = m.elektron;
        matrixspalte_fuellen(e, auswahl, i);
    }
    ladungszeile_anfuegen(e);

    try {
        // The first two compounds are the found and the sought one of the factor panel.
        e.verhaeltnis_gefunden = e.verbindungen[0].koeffizient;
        e.verhaeltnis_gesucht = e.verbindungen[1].koeffizient;
        tverhaeltnis verhaeltnis =
            verhaeltnis_bilden(*e.verhaeltnis_gefunden, *e.verhaeltnis_gesucht, 1, optionen.trenner_anzeige);
        if (verhaeltnis.zahlenfehler) {
            e.meldungen.push_back({tmeldungstyp::fehler, std::string(meldung_nur_zahlen)});
            e.verhaeltnis_gefunden = "1";
        }
        e.verhaeltnistext = std::move(verhaeltnis.verhaeltnistext);

        for (auto& zeile : e.matrix1)
            for (auto& zelle : zeile)
                if (zelle.empty()) zelle = "0";
        for (const auto& zeile : e.matrix1) {
            std::int32_t summe = 0;
            for (const std::string& zelle : zeile)
                summe = addiert32(summe, ganzzahl_lesen(zelle));
            e.summen1.push_back(rechtsbuendig(als_text(summe), 5));
        }
        e.matrix2 = e.matrix1;
        for (auto& zeile : e.matrix2) {
            std::string& letzte = zeile.back();
            letzte = rechtsbuendig(als_text(-ganzzahl_lesen(letzte)), 5);
        }

        gleichung_ausgleichen(e, optionen);

        const bool frage = e.fehlercode >= 1 && e.fehlercode <= 100;
        if (frage)
            e.meldungen.push_back({tmeldungstyp::frage, std::string(meldung_korrektur_frage),
                                   tfolge::korrektur_uebernehmen, tfolge::nichts});
        else if (e.fehlercode >= 101 && e.fehlercode <= 9999)
            e.meldungen.push_back({tmeldungstyp::frage_ok, std::string(meldung_keine_korrektur)});

        e.faktorenuebersicht.emplace();
        try {
            faktorenuebersicht_fuellen(*e.faktorenuebersicht, formeln_von(e.verbindungen),
                                       molmassen_von(e.verbindungen), e.eingabe_koeffizienten,
                                       e.ausgangsgleichung, optionen.trenner_anzeige);
        } catch (const programmfehler& f) {
            // After the question this table belongs to the answer No; Yes fills its own.
            if (!frage) throw;
            e.abbruch_bei_nein = f.what();
        }
        e.stand = tauswertungsstand::vollstaendig;
    } catch (const programmfehler& f) {
        e.stand = tauswertungsstand::abgebrochen;
        e.abbruch = f.what();
        e.fehlercode = 200;
    }
    return e;
}

tkorrektur korrektur_uebernehmen(const tgleichungsauswertung& auswertung,
                                 const tgleichungsoptionen& optionen) {
    tkorrektur k;
    k.koeffizienten = auswertung.berechnete_koeffizienten;
    if (k.koeffizienten.size() >= 2) {
        k.verhaeltnis_gefunden = k.koeffizienten[0];
        k.verhaeltnis_gesucht = k.koeffizienten[1];
    }
    try {
        k.verhaeltnis =
            verhaeltnis_bilden(k.verhaeltnis_gefunden, k.verhaeltnis_gesucht, 1, optionen.trenner_anzeige);
        k.eingabezeile = auswertung.korrigierte_gleichung.value_or(std::string());
        faktorenuebersicht_fuellen(k.faktorenuebersicht, formeln_von(auswertung.verbindungen),
                                   molmassen_von(auswertung.verbindungen), k.koeffizienten, k.eingabezeile,
                                   optionen.trenner_anzeige);
    } catch (const programmfehler& f) {
        k.abbruch = f.what();
    }
    return k;
}

} // namespace molvena
