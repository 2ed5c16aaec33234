// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/darstellung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "kern/faktor.h"
#include "kern/mengen.h"
#include "kern/umsatz.h"
#include "kern/zusammensetzung.h"

namespace molvena {

namespace {

// Adds one unit in the last place of a digit string ("0.129" -> "0.130", "9.9" -> "10.0").
void letzte_stelle_erhoehen(std::string& ziffern) {
    for (std::size_t i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] == '.') continue;
        if (ziffern[i] == '9') {
            ziffern[i] = '0';
        } else {
            ++ziffern[i];
            return;
        }
    }
    ziffern.insert(ziffern.begin(), '1');
}

constexpr double zehnerpotenzen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// betrag * 10^dezimalen rounded to a whole number, ties away from zero, for the common case of a
// small number of decimals and a moderate magnitude (nullopt for the others). The product is
// p + e exactly (p the rounded product, e its error by fma), so the distance of the exact
// product from p's floor plus one half decides the rounding without writing any digits.
std::optional<std::uint64_t> skaliert_gerundet(double betrag, int dezimalen) {
    if (dezimalen < 0 || dezimalen >= static_cast<int>(std::size(zehnerpotenzen))) return std::nullopt;
    const double skala = zehnerpotenzen[dezimalen];
    const double p = betrag * skala;
    if (!(p < 0x1p49)) return std::nullopt;
    if (p < 0.25) return 0;
    // Below 2^49 the product's rounding error is at most 2^-5, and the distance of p from its
    // floor plus one half is exact: only a distance within the error needs the error itself.
    const auto unten = static_cast<std::uint64_t>(p);
    const double abstand = p - static_cast<double>(unten) - 0.5;
    if (std::fabs(abstand) > 0x1p-5) return unten + (abstand >= 0 ? 1 : 0);
    const double e = std::fma(betrag, skala, -p);
    return unten + (abstand >= -e ? 1 : 0);
}

// The digits of festkomma for the cases skaliert_gerundet takes, written to `aus` (room for 40
// characters); returns their end, or null for the other cases.
char* festkomma_schnell(double betrag, int dezimalen, char* aus) {
    const std::optional<std::uint64_t> n = skaliert_gerundet(betrag, dezimalen);
    if (!n) return nullptr;
    const auto skala = static_cast<std::uint64_t>(zehnerpotenzen[dezimalen]);
    char* ende = std::to_chars(aus, aus + 20, *n / skala).ptr;
    if (dezimalen > 0) {
        *ende++ = '.';
        std::uint64_t rest = *n % skala;
        for (int i = dezimalen; i-- > 0; rest /= 10)
            ende[i] = static_cast<char>('0' + rest % 10);
        ende += dezimalen;
    }
    return ende;
}

// Fixed-point digits of |wert| with exactly `dezimalen` decimals, ties rounded away from zero.
std::string festkomma(double betrag, int dezimalen) {
    char puffer[1200];
    auto schreiben = [&](int stellen) {
        auto [ende, fehler] =
            std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::fixed, stellen);
        return fehler == std::errc() ? std::string(puffer, ende) : std::string();
    };
    std::string gerundet = schreiben(dezimalen);
    // A tie needs the digit after the last place to be 5 followed by zeros only; check exactly.
    std::string genauer = schreiben(dezimalen + 20);
    if (genauer.size() < 21) return gerundet; // more decimals than the buffer holds: no tie check
    std::size_t nach = genauer.size() - 20;
    if (genauer[nach] != '5' || genauer.find_first_not_of('0', nach + 1) != std::string::npos)
        return gerundet;
    std::string exakt = schreiben(1100);
    if (exakt.empty()) return gerundet;
    std::size_t rest = exakt.find('.') + static_cast<std::size_t>(dezimalen) + 1;
    if (exakt.find_first_not_of('0', rest + 1) != std::string::npos) return gerundet;
    std::string abgeschnitten = exakt.substr(0, dezimalen == 0 ? rest - 1 : rest);
    letzte_stelle_erhoehen(abgeschnitten);
    return abgeschnitten;
}

} // namespace

std::string zahl_formatieren(double wert, int dezimalen, int breite, ttrenner trenner) {
    char puffer[48];
    if (std::isfinite(wert)) {
        char* anfang = puffer + 1;
        if (char* ende = festkomma_schnell(std::fabs(wert), dezimalen, anfang)) {
            // As below, in one piece.
            if (std::signbit(wert) && std::find_if(anfang, ende, [](char z) { return z > '0'; }) != ende)
                *--anfang = '-';
            if (trenner == 0) std::replace(anfang, ende, '.', ',');
            const auto laenge = static_cast<std::size_t>(ende - anfang);
            const std::size_t fuellung =
                breite > 0 ? std::max(laenge, static_cast<std::size_t>(breite)) - laenge : 0;
            std::string text(fuellung + laenge, ' ');
            std::copy(anfang, ende, text.begin() + static_cast<std::ptrdiff_t>(fuellung));
            return text;
        }
    }
    std::string text;
    if (std::isnan(wert)) {
        text = "NAN";
    } else if (std::isinf(wert)) {
        text = wert < 0 ? "-INF" : "INF";
    } else {
        text = festkomma(std::fabs(wert), dezimalen);
        // A value that rounds to zero shows no minus sign.
        if (std::signbit(wert) && text.find_first_not_of("0.") != std::string::npos)
            text.insert(text.begin(), '-');
    }
    if (static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    if (trenner == 0)
        for (char& z : text)
            if (z == '.') z = ',';
    return text;
}

std::optional<tgerundete_zahl> zahl_in_einheiten(double wert, int dezimalen) {
    if (!std::isfinite(wert)) return std::nullopt;
    const std::optional<std::uint64_t> n = skaliert_gerundet(std::fabs(wert), dezimalen);
    if (!n) return std::nullopt;
    return tgerundete_zahl{std::signbit(wert) && *n != 0, *n, dezimalen};
}

std::optional<double> zahl_gerundet(double wert, int dezimalen) {
    if (!std::isfinite(wert)) return std::nullopt;
    if (const std::optional<tgerundete_zahl> z = zahl_in_einheiten(wert, dezimalen)) {
        // Both exact: the division gives the double nearest to the decimal text, as reading does.
        const double betrag = static_cast<double>(z->einheiten) / zehnerpotenzen[dezimalen];
        return z->negativ ? -betrag : betrag;
    }
    // Beyond the fast path: the text's digits, read as reading them would.
    const std::string text = zahl_formatieren(wert, dezimalen, 0, trenner_punkt);
    double gelesen = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), gelesen);
    return gelesen;
}

std::string zahl_formatieren(double wert, tzahlformat format, ttrenner trenner) {
    return zahl_formatieren(wert, format.dezimalen, format.breite, trenner);
}

std::string zahl_text(double wert, int dezimalen, ttrenner trenner) {
    return zahl_formatieren(wert, dezimalen, 0, trenner);
}

std::string ganzzahl_anzeigen(std::int64_t wert, int breite) {
    std::string text = std::to_string(wert);
    if (static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    return text;
}

std::string zahl_anzeigen(double wert, int dezimalen, ttrenner trenner) {
    return zahl_formatieren(wert, dezimalen, 10, trenner);
}

std::string molmasse_anzeigen(double wert, ttrenner trenner) {
    return zahl_formatieren(wert, 5, 12, trenner);
}

std::string trenner_wandeln(std::string_view text, ttrenner trenner) {
    std::string ergebnis(text);
    for (char& z : ergebnis) {
        if (trenner == 0 && z == '.')
            z = ',';
        else if (trenner == 1 && z == ',')
            z = '.';
    }
    return ergebnis;
}

std::string_view beschnitten(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::string zahl_oder_leer(const std::optional<double>& wert, tzahlformat format, ttrenner trenner) {
    return wert ? zahl_formatieren(*wert, format, trenner) : std::string();
}

// --- Result tables ---------------------------------------------------------------------------

std::string koeffizient_text(const std::optional<std::int32_t>& koeffizient) {
    return koeffizient ? std::to_string(*koeffizient) : std::string();
}

std::string faktorenuebersicht_ueberschrift(const tfaktorenuebersicht& uebersicht) {
    return uebersicht.gleichung ? "Reaktionsgleichung: " + *uebersicht.gleichung : std::string();
}

std::vector<std::string> verbindungstabelle_kopfzeile() {
    return {"Verbindung", "Molmasse", "Anzahl"};
}

std::vector<std::string> verbindungstabelle_zeile(const tfaktorverbindung& v, ttrennerwahl trenner) {
    return {v.formel, zahl_oder_leer(v.molmasse, format_molmasse_gleichung, trenner.molmassen),
            v.anzahl ? ganzzahl_anzeigen(*v.anzahl, 10) : std::string()};
}

std::string faktortabelle_zelle(const tfaktortabelle& tabelle, std::size_t r, std::size_t c,
                                ttrenner trenner) {
    const auto& verbindungen = tabelle.verbindungen();
    if (r == 0 && c == 0) return tabelle.beschriftet() ? std::string(faktortabelle_ecke) : std::string();
    if (r == 0) return c <= verbindungen.size() ? verbindungen[c - 1].formel : std::string();
    if (c == 0) return r <= verbindungen.size() ? verbindungen[r - 1].formel : std::string();
    return zahl_oder_leer(tabelle.faktor(r, c), format_faktor, trenner);
}

std::size_t laengster_faktor(const tfaktortabelle& tabelle, std::size_t c) {
    // The text of a factor grows with its magnitude; a negative one has its sign besides.
    std::optional<double> positiv, negativ;
    for (std::size_t r = 1; r < tabelle.groesse(); ++r) {
        const std::optional<double> f = tabelle.faktor(r, c);
        if (!f) continue;
        std::optional<double>& groesster = std::signbit(*f) ? negativ : positiv;
        if (!groesster || std::fabs(*f) > std::fabs(*groesster)) groesster = *f;
    }
    std::size_t laenge = 0;
    for (const std::optional<double>& f : {positiv, negativ})
        if (f)
            laenge = std::max(laenge, beschnitten(zahl_formatieren(*f, format_faktor, trenner_punkt)).size());
    return laenge;
}

std::string mengenfeld_text(const tmengenfeld& feld, ttrenner trenner) {
    if (feld.getippt) return feld.getippt->text;
    return zahl_oder_leer(feld.berechnet, format_menge, trenner);
}

std::vector<std::string> mengentabelle_zeile(const tmengenzeile& z, ttrennerwahl trenner) {
    return {z.formel,
            zahl_oder_leer(z.molmasse, format_molmasse_gleichung, trenner.molmassen),
            std::string(molmasse_einheit_text),
            zahl_oder_leer(z.faktor, format_faktor, trenner.zahlen),
            mengenfeld_text(z.menge, trenner.zahlen),
            std::string(einheitenname(z.einheit))};
}

std::string einheit_ohne_gas(tmengeneinheit einheit) {
    std::string text(einheitenname(einheit));
    if (const std::size_t gas = text.find("Gas"); gas != std::string::npos) text.erase(gas, 3);
    return text;
}

std::vector<std::string> umsatz_zellen(const tumsatzzeile& z, ttrennerwahl trenner) {
    const auto zahl = [&trenner](const std::optional<double>& wert) {
        return wert ? zahl_text(*wert, format_menge.dezimalen, trenner.zahlen) : std::string();
    };
    return {z.formel,
            std::to_string(z.koeffizient),
            z.molmasse ? zahl_text(*z.molmasse, format_molmasse_gleichung.dezimalen, trenner.molmassen)
                       : std::string(),
            zahl(z.menge),
            std::string(einheitenname(z.einheit)),
            zahl(z.mol),
            zahl(z.mol_je_koeffizient),
            zahl(z.verbraucht),
            zahl(z.ueberschuss),
            zahl(z.theoretisch),
            umsatz_hinweis(z)};
}

std::string ausbeute_text(double prozent, ttrenner trenner) {
    return zahl_formatieren(prozent, format_ausbeute, trenner);
}

std::vector<std::string> zusammensetzung_zellen(const tzusammensetzungszeile& z, ttrenner trenner) {
    return {z.symbol,
            z.elementname,
            ganzzahl_anzeigen(z.atome, 10),
            zahl_oder_leer(z.anteil_prozent, format_anteil, trenner),
            zahl_oder_leer(z.faktor_element_zu_verbindung, format_elementfaktor, trenner),
            zahl_oder_leer(z.faktor_verbindung_zu_element, format_elementfaktor, trenner)};
}

} // namespace molvena
