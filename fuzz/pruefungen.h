// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the fuzz targets, one per engine entry, shared by the short-input targets and the
// long-input target (lang.cpp). Each reads one text and traps when the engine breaks a promise that
// holds for every input, not only when it crashes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "kern/elemente.h"
#include "kern/formel.h"
#include "kern/gleichung.h"
#include "kern/oxidation.h"

namespace molvena::fuzz {

inline const telementtabelle& tabelle() {
    return testhilfe::mitgelieferte_tabelle();
}

inline void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

inline bool nah(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The molar mass of a formula: when it is read without error, it is finite, not negative, and the
// sum of the atoms counted in the element list times their weights; a group around the whole
// formula changes nothing.
inline void formel_pruefen(std::string_view formel) {
    static telementauswahl_liste auswahl;
    const tmolmasse m = molmasse_berechnen(tabelle(), formel, auswahl);
    if (!m.fehler.empty()) return;
    pruefen(std::isfinite(m.molmasse) && m.molmasse >= 0.0);
    pruefen(auswahl.anzahl >= 0 && auswahl.anzahl <= elementanzahl);
    double summe = 0.0;
    for (std::int32_t i = 0; i < auswahl.anzahl; ++i) {
        const telementauswahl& e = auswahl.eintrag[static_cast<std::size_t>(i)];
        pruefen(e.anzahl >= 0);
        const int nummer = tabelle().element_suchen(e.symbol);
        pruefen(nummer != 0);
        for (std::int32_t j = 0; j < i; ++j)
            pruefen(auswahl.eintrag[static_cast<std::size_t>(j)].symbol != e.symbol);
        summe += e.anzahl * tabelle().eintrag(nummer).atomgewicht;
    }
    pruefen(nah(m.molmasse, summe));

    // "(F)" is F once: only for a single part that starts with no multiplier.
    if (formel.empty() || formel.find('*') != std::string_view::npos ||
        (formel[0] >= '0' && formel[0] <= '9'))
        return;
    const tmolmasse geklammert = molmasse_berechnen(tabelle(), "(" + std::string(formel) + ")", auswahl);
    if (geklammert.fehler.empty()) pruefen(nah(geklammert.molmasse, m.molmasse));
}

// An equation: every compound gets one coefficient; a balance the evaluation reports (code 0 or 10)
// has positive coefficients under which every element is conserved, and the corrected equation,
// read again, is balanced with the same coefficients.
inline void gleichung_pruefen(std::string_view text) {
    // The factor overview holds a cell for every pair of compounds, its size grows with their
    // square; reading alone is meant to be linear, so long texts keep to few compounds here.
    std::size_t trenner = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        trenner +=
            text[i] == '+' || text[i] == '=' || (text[i] == '\xE2' && text.compare(i, 3, "\u2192") == 0);
    if (trenner > 300) return;
    const tgleichungsauswertung e = gleichung_auswerten(tabelle(), text);
    if (e.stand != tauswertungsstand::vollstaendig) return;
    pruefen(e.berechnete_koeffizienten.size() == e.verbindungen.size());
    for (const tverbindung& v : e.verbindungen)
        pruefen(!v.molmasse || std::isfinite(*v.molmasse));
    const tpruefergebnis ergebnis = e.pruefung.ergebnis;
    if (ergebnis != tpruefergebnis::fehlerfrei && ergebnis != tpruefergebnis::abweichend) return;
    for (std::int32_t summe : e.summen3)
        pruefen(summe == 0);
    const tkorrektur k = korrektur_uebernehmen(e);
    pruefen(k.koeffizienten.size() == e.berechnete_koeffizienten.size());

    // Whole coefficients only, none 0, and the accepted ones are the computed ones.
    for (std::size_t i = 0; i < e.berechnete_koeffizienten.size(); ++i) {
        const std::optional<std::int32_t>& b = e.berechnete_koeffizienten[i];
        pruefen(b && *b > 0 && k.koeffizienten[i].wert == b);
    }
    // Every element conserved, counted again formula by formula.
    static telementauswahl_liste auswahl;
    static std::vector<std::pair<std::string, __int128>> bilanz; // symbol and atoms left over
    bilanz.clear();
    for (std::size_t i = 0; i < e.verbindungen.size(); ++i) {
        const tverbindung& v = e.verbindungen[i];
        if (!molmasse_berechnen(tabelle(), v.formel, auswahl).fehler.empty()) return;
        for (std::int32_t n = 0; n < auswahl.anzahl; ++n) {
            const telementauswahl& element = auswahl.eintrag[static_cast<std::size_t>(n)];
            const __int128 atome = static_cast<__int128>(*e.berechnete_koeffizienten[i]) * element.anzahl;
            auto eintrag = std::find_if(bilanz.begin(), bilanz.end(),
                                        [&](const auto& b) { return b.first == element.symbol; });
            if (eintrag == bilanz.end()) eintrag = bilanz.insert(bilanz.end(), {element.symbol, 0});
            eintrag->second += v.seite == tseite::links ? atome : -atome;
        }
    }
    for (const auto& [symbol, rest] : bilanz)
        pruefen(rest == 0);

    // Read again: a formula that starts with a digit would lend it to a coefficient of 1.
    for (const tverbindung& v : e.verbindungen)
        if (v.formel.empty() || (v.formel[0] >= '0' && v.formel[0] <= '9')) return;
    const tgleichungsauswertung wieder = gleichung_auswerten(tabelle(), k.eingabezeile);
    if (wieder.stand != tauswertungsstand::vollstaendig) return;
    pruefen(wieder.pruefung.ergebnis == tpruefergebnis::fehlerfrei);
    pruefen(wieder.berechnete_koeffizienten == e.berechnete_koeffizienten);
}

// Oxidation numbers of `formel` for a total charge `ladung` under the rules: the counted matches agree
// with a plain enumeration whenever the combinations are few, and every reported match is one.
inline void oxidation_pruefen(const tregeln& regeln, std::string_view formel, std::string_view ladung) {
    tgefundene_elemente g;
    if (!elementgruppen_lesen(tabelle(), formel, g).ok()) return;
    pruefen(g.anzahl <= gruppen_max);
    tkombinationen k = kombinationen_bilden(g, regeln);
    tpassende p = passende_suchen(k, ladung);
    if (!p.fehler().empty()) return;
    pruefen(p.anzahl() <= k.anzahl());

    const std::string ladungstext(ladung);
    auto passt = [&](std::uint64_t zeile) {
        return std::to_string(k.ergebnis(zeile)) == ladungstext && k.regelverstoss(zeile) == "OK";
    };
    if (k.anzahl() <= 256) {
        std::uint64_t treffer = 0;
        for (std::uint64_t z = 1; z <= k.anzahl(); ++z) {
            if (!passt(z)) continue;
            ++treffer;
            pruefen(p.kombinationszeile(treffer) == z);
        }
        pruefen(treffer == p.anzahl());
    } else if (p.anzahl() > 0) {
        for (std::uint64_t i : {std::uint64_t{1}, (p.anzahl() + 1) / 2, p.anzahl()})
            pruefen(passt(p.kombinationszeile(i)));
    }
    for (int c = -1; c <= k.spalten(); ++c)
        (void)k.zelle(k.anzahl(), c);
    for (int c = -1; c <= p.spalten(); ++c)
        (void)p.zelle(p.zeilen() - 1, c);
}

// The rules from the low three bits of a byte.
inline tregeln regeln_aus(unsigned char bits) {
    return tregeln{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// The formula, then after a line break the charge ("0" without one).
inline void oxidation_pruefen(const tregeln& regeln, std::string_view text) {
    const std::size_t trenner = text.find('\n');
    oxidation_pruefen(regeln, text.substr(0, trenner),
                      trenner == std::string_view::npos ? std::string_view("0") : text.substr(trenner + 1));
}

} // namespace molvena::fuzz
