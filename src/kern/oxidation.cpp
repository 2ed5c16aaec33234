// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/oxidation.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "kern/formel.h"
#include "kern/ladung.h"

namespace molvena {

namespace {

// Upper bound of remembered partial sums over all levels of the matching search (16 bytes each);
// up to 10^9 combinations need at most about 2 million.
constexpr std::size_t summen_max = std::size_t{1} << 22;

constexpr std::string_view alkalimetalle[] = {"Li", "Na", "K", "Rb", "Cs", "Fr"};

std::int64_t produkt(std::int32_t oxz, std::int32_t anzahl) {
    return static_cast<std::int64_t>(oxz) * static_cast<std::int64_t>(anzahl);
}

// Rows are 1 to R; without combinations (a group without candidates) there is none.
void zeile_pruefen(std::uint64_t zeile, std::uint64_t anzahl) {
    if (zeile < 1 || zeile > anzahl)
        throw std::out_of_range("tkombinationen: keine Zeile " + std::to_string(zeile) + " von " +
                                std::to_string(anzahl));
}

} // namespace

tanalyse elementgruppen_lesen(const telementtabelle& tabelle, std::string_view formel,
                              tgefundene_elemente& gefunden) {
    tanalyse analyse;
    std::string normalform;
    const tgeladene_formel geladen = formel_mit_ladung_lesen(formel, normalform);
    analyse.fehler = geladen.elektron && geladen.fehler.empty() ? meldung_elektron_allein : geladen.fehler;
    if (!analyse.fehler.empty()) return analyse;
    if (geladen.ladung != 0) analyse.ladung = geladen.ladung;
    formel = geladen.atome;
    std::vector<tgruppeneintrag> liste;
    analyse.fehler = formel_durchlaufen(
        tabelle, formel, [] {},
        [&](const tgruppe& gruppe, int nummer, const tteil& teil) {
            if (liste.size() == static_cast<std::size_t>(gruppen_max))
                return std::string(meldung_zu_viele_gruppen);
            std::int64_t anzahl = static_cast<std::int64_t>(gruppe.anzahl) * teil.multiplikator;
            if (anzahl > std::numeric_limits<std::int32_t>::max()) return std::string(meldung_zahl_zu_gross);
            tgruppeneintrag& e = liste.emplace_back();
            e.symbol = gruppe.symbol;
            e.anzahl = static_cast<std::int32_t>(anzahl);
            e.oxidationszahlen = tabelle.eintrag(nummer).oxidationszahlen;
            return std::string();
        },
        [](const tteil&) { return std::string(); });
    if (!analyse.fehler.empty()) return analyse;

    std::uint64_t kombinationen = 1;
    bool ueberlauf = false;
    for (tgruppeneintrag& e : liste) {
        std::vector<int> kandidaten = oxidationszahlen_lesen(e.oxidationszahlen);
        if (kandidaten.size() > static_cast<std::size_t>(kandidaten_max)) {
            kandidaten.resize(kandidaten_max);
            e.gekuerzt = true;
            std::string hinweis = e.symbol;
            hinweis += hinweis_gekuerzt;
            if (std::find(analyse.hinweise.begin(), analyse.hinweise.end(), hinweis) ==
                analyse.hinweise.end())
                analyse.hinweise.push_back(std::move(hinweis));
        }
        e.oxi_anzahl = static_cast<std::int32_t>(kandidaten.size());
        std::copy(kandidaten.begin(), kandidaten.end(), e.oxizahlen.begin());
        if (__builtin_mul_overflow(kombinationen, kandidaten.size(), &kombinationen)) ueberlauf = true;
    }
    // A list without candidates makes the product 0 whatever came before.
    bool leer = std::any_of(liste.begin(), liste.end(), [](const auto& e) { return e.oxi_anzahl == 0; });
    if (ueberlauf && !leer) {
        analyse.fehler = meldung_zu_viele_kombinationen;
        analyse.hinweise.clear();
        return analyse;
    }
    gefunden.anzahl = static_cast<std::int32_t>(liste.size());
    gefunden.liste = std::move(liste);
    return analyse;
}

std::string ladungsabweichung(std::int32_t formelladung, std::string_view eingegeben) {
    const std::string ladung = std::to_string(formelladung);
    if (eingegeben == ladung) return {};
    return "Die Formel trägt die Ladung " + ladung + ", eingegeben ist " +
           (eingegeben.empty() ? std::string("nichts") : std::string(eingegeben)) +
           ". Die Gesamtladung der Formel wird verwendet.";
}

std::string elementzelle(const tgefundene_elemente& gefunden, int zeile, int spalte) {
    if (zeile == 0) {
        static constexpr std::string_view kopf[] = {"Element", "\u03a3", "Oxidationszahlen"};
        return spalte >= 0 && spalte < elementtabelle_spalten ? std::string(kopf[spalte]) : std::string();
    }
    if (zeile < 1 || zeile > gefunden.anzahl) return {};
    const tgruppeneintrag& e = gefunden.liste[static_cast<std::size_t>(zeile - 1)];
    switch (spalte) {
    case 0:
        return e.symbol;
    case 1:
        return std::to_string(e.anzahl);
    case 2:
        return e.oxidationszahlen;
    default:
        return {};
    }
}

bool regel_verletzt(std::string_view symbol, int oxz, const tregeln& regeln) {
    if (regeln.wasserstoff && symbol == "H" && oxz != 1) return true;
    if (regeln.sauerstoff && symbol == "O" && oxz != -2 && oxz != -1) return true;
    if (regeln.alkalimetalle && oxz != 1 &&
        std::find(std::begin(alkalimetalle), std::end(alkalimetalle), symbol) != std::end(alkalimetalle))
        return true;
    return false;
}

std::optional<std::int64_t> ladung_lesen(std::string_view text) {
    std::string_view ziffern = text;
    if (!ziffern.empty() && ziffern.front() == '-') ziffern.remove_prefix(1);
    if (ziffern.empty() || (ziffern.front() == '0' && (ziffern.size() > 1 || ziffern.size() != text.size())))
        return std::nullopt;
    for (char z : ziffern)
        if (z < '0' || z > '9') return std::nullopt;
    std::int64_t wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

bool ladung_zulaessig(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return std::all_of(text.begin(), text.end(), [](char z) { return z >= '0' && z <= '9'; });
}

// ---------------------------------------------------------------------------------------------
// All combinations

tkombinationen::tkombinationen(const tgefundene_elemente& gefunden, const tregeln& regeln) : regeln_(regeln) {
    const std::size_t n = static_cast<std::size_t>(gefunden.anzahl);
    gruppen_.resize(n);
    anzahl_ = 1;
    for (std::size_t g = 0; g < n; ++g) {
        const tgruppeneintrag& e = gefunden.liste.at(g);
        gruppen_[g].symbol = e.symbol;
        gruppen_[g].anzahl = e.anzahl;
        gruppen_[g].kandidaten.assign(e.oxizahlen.begin(), e.oxizahlen.begin() + e.oxi_anzahl);
    }
    if (std::any_of(gruppen_.begin(), gruppen_.end(),
                    [](const tgruppe& g) { return g.kandidaten.empty(); })) {
        anzahl_ = 0;
        return;
    }
    for (std::size_t g = n; g-- > 0;) {
        gruppen_[g].periode = anzahl_;
        if (__builtin_mul_overflow(anzahl_, gruppen_[g].kandidaten.size(), &anzahl_))
            throw std::overflow_error("tkombinationen: mehr Kombinationen als 64 Bit fassen");
    }
}

std::uint64_t tkombinationen::durchsucht() const {
    return gruppen_.empty() ? 0 : anzahl_;
}

int tkombinationen::kandidat(std::uint64_t zeile, std::size_t gruppe) const {
    zeile_pruefen(zeile, anzahl_);
    const tgruppe& g = gruppen_.at(gruppe);
    return static_cast<int>(((zeile - 1) / g.periode) % g.kandidaten.size());
}

std::int32_t tkombinationen::oxidationszahl(std::uint64_t zeile, std::size_t gruppe) const {
    return gruppen_[gruppe].kandidaten[static_cast<std::size_t>(kandidat(zeile, gruppe))];
}

std::int64_t tkombinationen::ergebnis(std::uint64_t zeile) const {
    zeile_pruefen(zeile, anzahl_);
    std::int64_t summe = 0;
    std::uint64_t rest = zeile - 1;
    for (std::size_t g = gruppen_.size(); g-- > 0;) {
        const tgruppe& gr = gruppen_[g];
        summe += produkt(gr.kandidaten[rest % gr.kandidaten.size()], gr.anzahl);
        rest /= gr.kandidaten.size();
    }
    return summe;
}

std::string tkombinationen::regelverstoss(std::uint64_t zeile) const {
    zeile_pruefen(zeile, anzahl_);
    std::string text;
    if (regeln_.wasserstoff || regeln_.sauerstoff || regeln_.alkalimetalle) {
        for (std::size_t g = 0; g < gruppen_.size(); ++g) {
            if (!regel_verletzt(gruppen_[g].symbol, oxidationszahl(zeile, g), regeln_)) continue;
            if (!text.empty()) text += ',';
            text += gruppen_[g].symbol;
        }
    }
    return text.empty() ? std::string("OK") : text;
}

std::uint64_t tkombinationen::zeile_von(const std::vector<int>& indizes) const {
    std::uint64_t zeile = 1;
    for (std::size_t g = 0; g < gruppen_.size(); ++g) {
        const int i = indizes.at(g);
        if (i < 0 || static_cast<std::size_t>(i) >= gruppen_[g].kandidaten.size())
            throw std::out_of_range("tkombinationen: kein Kandidat " + std::to_string(i));
        zeile += static_cast<std::uint64_t>(i) * gruppen_[g].periode;
    }
    return zeile;
}

std::string tkombinationen::zelle(std::uint64_t zeile, int spalte) const {
    const int n = static_cast<int>(gruppen_.size());
    if (spalte < 0 || spalte >= spalten() || zeile > anzahl_) return {};
    if (zeile == 0) {
        if (spalte == 0) return {};
        if (spalte == 4 * n + 1) return "Ergebnis";
        if (spalte == 4 * n + 2) return "Regelversto\u00df";
        static constexpr std::string_view kopf[] = {"", "OXZ", "\u03a3", "Produkt"};
        return std::string(kopf[(spalte - 1) % 4]);
    }
    if (spalte == 0) return {};
    if (spalte == 4 * n + 1) return std::to_string(ergebnis(zeile));
    if (spalte == 4 * n + 2) return regelverstoss(zeile);
    const std::size_t g = static_cast<std::size_t>((spalte - 1) / 4);
    const tgruppe& gr = gruppen_[g];
    switch ((spalte - 1) % 4) {
    case 0:
        return gr.symbol;
    case 1:
        return std::to_string(oxidationszahl(zeile, g));
    case 2:
        return std::to_string(gr.anzahl);
    default:
        return std::to_string(produkt(oxidationszahl(zeile, g), gr.anzahl));
    }
}

// ---------------------------------------------------------------------------------------------
// Matching combinations
//
// The rules judge each group's own candidate, so a row matches exactly when every group takes an
// allowed candidate and the products sum to the charge. Level g holds the sums that groups g to
// n - 1 still have to make up, each with its number of allowed completions; the k-th match
// follows from these counts group by group in counter order.
//
// The levels are built from both ends: from the front the sums the charge leaves after groups 0
// to g - 1 (only those that the groups after them can still make up), from the back the sums that
// groups g to n - 1 can give with their counts (only those the groups before can complete to the
// charge). The smaller side grows by one group at a time until both meet; then the front levels
// get their counts from the level after them. Each side only grows while it is the smaller, so a
// set that grows again holds at most the square root of the number of combinations; a group
// with a single allowed product only shifts a set.

namespace {

struct twert {
    std::int64_t produkt;
    std::uint64_t mehrfach; // candidates with this product
};

} // namespace

tpassende::tpassende(const tkombinationen& kombinationen, std::string_view ladung)
    : kombinationen_(kombinationen) {
    const auto& gruppen = kombinationen_.gruppenliste();
    const std::size_t n = gruppen.size();
    std::optional<std::int64_t> ziel = ladung_lesen(ladung);
    if (!ziel || kombinationen_.anzahl() == 0) return;
    ziel_ = *ziel;

    // Distinct allowed products per group with their number of candidates.
    erlaubt_.resize(n);
    std::vector<std::vector<twert>> werte(n);
    for (std::size_t g = 0; g < n; ++g) {
        const auto& gr = gruppen[g];
        std::vector<std::int64_t> produkte;
        for (std::size_t i = 0; i < gr.kandidaten.size(); ++i) {
            if (regel_verletzt(gr.symbol, gr.kandidaten[i], kombinationen_.regeln())) continue;
            erlaubt_[g].push_back(static_cast<int>(i));
            produkte.push_back(produkt(gr.kandidaten[i], gr.anzahl));
        }
        if (produkte.empty()) return;
        std::sort(produkte.begin(), produkte.end());
        for (std::int64_t p : produkte) {
            if (!werte[g].empty() && werte[g].back().produkt == p)
                ++werte[g].back().mehrfach;
            else
                werte[g].push_back({p, 1});
        }
    }
    // Smallest and largest sum of the groups before g and of the groups from g on.
    std::vector<std::int64_t> vor_min(n + 1, 0), vor_max(n + 1, 0), nach_min(n + 1, 0), nach_max(n + 1, 0);
    for (std::size_t g = 0; g < n; ++g) {
        vor_min[g + 1] = vor_min[g] + werte[g].front().produkt;
        vor_max[g + 1] = vor_max[g] + werte[g].back().produkt;
    }
    for (std::size_t g = n; g-- > 0;) {
        nach_min[g] = nach_min[g + 1] + werte[g].front().produkt;
        nach_max[g] = nach_max[g + 1] + werte[g].back().produkt;
    }
    if (ziel_ < nach_min[0] || ziel_ > nach_max[0]) return;

    // Front levels (sums without counts yet) and back levels; they meet at level `vorn`.
    std::vector<tstufe> vorne(n + 1);
    stufen_.assign(n + 1, {});
    saetze_.push_back({{ziel_}, {}});
    saetze_.push_back({{0}, {1}});
    vorne[0] = {0, 0, 1};
    stufen_[n] = {1, 0, 1};
    std::size_t vorn = 0, hinten = n, gespeichert = 2;

    // A set grown by one group: each sum moved by each product (`richtung` -1 at the front, +1 at
    // the back), kept within [unten, oben], equal sums combined with their counts (at the back).
    // False as soon as more sums would be held than allowed.
    std::vector<std::int64_t> kopie_w, misch_w;
    std::vector<std::uint64_t> kopie_n, misch_n;
    auto erweitern = [&](const tstufe& s, const std::vector<twert>& produkte, std::int64_t richtung,
                         std::int64_t unten, std::int64_t oben, tsatz& neu) {
        const tsatz& alt = saetze_[s.satz];
        const bool mit_wegen = !alt.wege.empty();
        for (const twert& w : produkte) {
            kopie_w.clear();
            kopie_n.clear();
            for (std::size_t j = 0; j < alt.werte.size(); ++j) {
                const std::int64_t r = alt.werte[j] + s.verschiebung + richtung * w.produkt;
                if (r < unten || r > oben) continue;
                kopie_w.push_back(r);
                if (mit_wegen) kopie_n.push_back(alt.wege[j] * s.faktor * w.mehrfach);
            }
            misch_w.clear();
            misch_n.clear();
            std::size_t i = 0, k = 0;
            while (i < neu.werte.size() || k < kopie_w.size()) {
                const bool aus_neu =
                    k == kopie_w.size() || (i < neu.werte.size() && neu.werte[i] <= kopie_w[k]);
                const bool beide = aus_neu && k < kopie_w.size() && neu.werte[i] == kopie_w[k];
                misch_w.push_back(aus_neu ? neu.werte[i] : kopie_w[k]);
                if (mit_wegen)
                    misch_n.push_back((aus_neu ? neu.wege[i] : 0) + (beide || !aus_neu ? kopie_n[k] : 0));
                if (aus_neu) ++i;
                if (beide || !aus_neu) ++k;
            }
            neu.werte.swap(misch_w);
            neu.wege.swap(misch_n);
            if (gespeichert + neu.werte.size() > summen_max) return false;
        }
        return true;
    };

    while (vorn < hinten) {
        const tstufe v = vorne[vorn], h = stufen_[hinten];
        if (werte[vorn].size() == 1) {
            vorne[vorn + 1] = {v.satz, v.verschiebung - werte[vorn][0].produkt, 1};
            ++vorn;
            continue;
        }
        const std::size_t g = hinten - 1;
        if (werte[g].size() == 1) {
            stufen_[g] = {h.satz, h.verschiebung + werte[g][0].produkt, h.faktor * werte[g][0].mehrfach};
            --hinten;
            continue;
        }
        tsatz neu;
        bool platz;
        if (saetze_[v.satz].werte.size() <= saetze_[h.satz].werte.size()) {
            // Front: what is left after one more group, as long as the groups after it can make it up.
            platz = erweitern(v, werte[vorn], -1, nach_min[vorn + 1], nach_max[vorn + 1], neu);
            vorne[++vorn] = {saetze_.size(), 0, 1};
        } else {
            // Back: the sums of one more group, as long as the groups before can complete the charge.
            platz = erweitern(h, werte[g], 1, ziel_ - vor_max[g], ziel_ - vor_min[g], neu);
            stufen_[--hinten] = {saetze_.size(), 0, 1};
        }
        gespeichert += neu.werte.size();
        saetze_.push_back(std::move(neu));
        if (!platz) {
            fehler_ = meldung_suche_zu_umfangreich;
            saetze_.clear();
            stufen_.clear();
            return;
        }
    }

    // The front levels get their counts, from the meeting level backwards.
    for (std::size_t g = vorn; g-- > 0;) {
        const tstufe v = vorne[g];
        if (werte[g].size() == 1) {
            const tstufe& h = stufen_[g + 1];
            stufen_[g] = {h.satz, h.verschiebung + werte[g][0].produkt, h.faktor * werte[g][0].mehrfach};
            continue;
        }
        tsatz& satz = saetze_[v.satz];
        std::vector<std::int64_t> behalten;
        std::vector<std::uint64_t> wege;
        for (std::int64_t x : satz.werte) {
            const std::int64_t r = x + v.verschiebung;
            std::uint64_t summe = 0;
            for (const twert& w : werte[g])
                summe += w.mehrfach * zaehlen(g + 1, r - w.produkt);
            if (summe == 0) continue;
            behalten.push_back(x);
            wege.push_back(summe);
        }
        satz.werte = std::move(behalten);
        satz.wege = std::move(wege);
        stufen_[g] = v;
    }
    anzahl_ = zaehlen(0, ziel_);
}

std::uint64_t tpassende::zaehlen(std::size_t stufe, std::int64_t rest) const {
    const tstufe& s = stufen_[stufe];
    const tsatz& satz = saetze_[s.satz];
    const std::int64_t x = rest - s.verschiebung;
    auto it = std::lower_bound(satz.werte.begin(), satz.werte.end(), x);
    if (it == satz.werte.end() || *it != x) return 0;
    return s.faktor * satz.wege[static_cast<std::size_t>(it - satz.werte.begin())];
}

std::uint64_t tpassende::kombinationszeile(std::uint64_t k) const {
    if (k < 1 || k > anzahl_)
        throw std::out_of_range("tpassende: keine passende Kombination " + std::to_string(k));
    if (k == letztes_k_) return letzte_zeile_;
    const auto& gruppen = kombinationen_.gruppenliste();
    std::vector<int> indizes(gruppen.size(), 0);
    std::uint64_t uebrig = k - 1;
    std::int64_t rest = ziel_;
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        for (int i : erlaubt_[g]) {
            std::int64_t wert =
                produkt(gruppen[g].kandidaten[static_cast<std::size_t>(i)], gruppen[g].anzahl);
            std::uint64_t w = zaehlen(g + 1, rest - wert);
            if (uebrig < w) {
                indizes[g] = i;
                rest -= wert;
                break;
            }
            uebrig -= w;
        }
    }
    letzte_zeile_ = kombinationen_.zeile_von(indizes);
    letztes_k_ = k;
    return letzte_zeile_;
}

std::vector<std::int32_t> tpassende::oxidationszahlen(std::uint64_t k) const {
    std::uint64_t zeile = kombinationszeile(k);
    std::vector<std::int32_t> werte(kombinationen_.gruppen());
    for (std::size_t g = 0; g < werte.size(); ++g)
        werte[g] = kombinationen_.oxidationszahl(zeile, g);
    return werte;
}

std::string tpassende::zelle(std::uint64_t zeile, int spalte) const {
    if (spalte < 0 || spalte >= spalten()) return {};
    if (zeile == 0) {
        if (spalte == spalten() - 1) return "Ergebnis";
        return kombinationen_.zelle(0, spalte + 1);
    }
    if (zeile > anzahl_) return {};
    return kombinationen_.zelle(kombinationszeile(zeile), spalte + 1);
}

tkombinationen kombinationen_bilden(const tgefundene_elemente& gefunden, const tregeln& regeln) {
    return tkombinationen(gefunden, regeln);
}

tpassende passende_suchen(const tkombinationen& kombinationen, std::string_view ladung) {
    return tpassende(kombinationen, ladung);
}

} // namespace molvena
