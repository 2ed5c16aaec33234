#include "kern/oxidation.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "kern/formel.h"

namespace molvena {

namespace {

// Upper bound of remembered partial sums over all levels of the matching search (16 bytes each).
constexpr std::size_t reste_max = std::size_t{1} << 21;

constexpr std::string_view alkalimetalle[] = {"Li", "Na", "K", "Rb", "Cs", "Fr"};

std::int64_t produkt(std::int32_t oxz, std::int32_t anzahl) {
    return static_cast<std::int64_t>(oxz) * static_cast<std::int64_t>(anzahl);
}

} // namespace

tanalyse string_auswerten(const telementtabelle& tabelle, std::string_view formel,
                          tgefundene_elemente& gefunden) {
    tanalyse analyse;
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
    const tgruppe& g = gruppen_.at(gruppe);
    return static_cast<int>(((zeile - 1) / g.periode) % g.kandidaten.size());
}

std::int32_t tkombinationen::oxidationszahl(std::uint64_t zeile, std::size_t gruppe) const {
    return gruppen_[gruppe].kandidaten[static_cast<std::size_t>(kandidat(zeile, gruppe))];
}

std::int64_t tkombinationen::ergebnis(std::uint64_t zeile) const {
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
    for (std::size_t g = 0; g < gruppen_.size(); ++g)
        zeile += static_cast<std::uint64_t>(indizes.at(g)) * gruppen_[g].periode;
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
// n - 1 still have to make up, reachable from the charge and within what those groups can give,
// each with its number of allowed completions; the k-th match follows from these counts group by
// group in counter order.

tpassende::tpassende(const tkombinationen& kombinationen, std::string_view ladung)
    : kombinationen_(kombinationen) {
    const auto& gruppen = kombinationen_.gruppenliste();
    const std::size_t n = gruppen.size();
    std::optional<std::int64_t> ziel = ladung_lesen(ladung);
    if (!ziel || kombinationen_.anzahl() == 0) return;
    ziel_ = *ziel;

    erlaubt_.resize(n);
    std::vector<std::int64_t> min_rest(n + 1, 0), max_rest(n + 1, 0);
    // Distinct allowed products per group, each with its number of candidates.
    std::vector<std::vector<std::pair<std::int64_t, std::uint64_t>>> werte;
    werte.resize(gruppen.size());
    for (std::size_t g = 0; g < n; ++g) {
        const auto& gr = gruppen[g];
        for (std::size_t i = 0; i < gr.kandidaten.size(); ++i) {
            if (regel_verletzt(gr.symbol, gr.kandidaten[i], kombinationen_.regeln())) continue;
            erlaubt_[g].push_back(static_cast<int>(i));
            werte[g].emplace_back(produkt(gr.kandidaten[i], gr.anzahl), 1);
        }
        if (erlaubt_[g].empty()) return;
        auto& w = werte[g];
        std::sort(w.begin(), w.end());
        std::size_t k = 0;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i].first == w[k].first)
                ++w[k].second;
            else
                w[++k] = w[i];
        }
        w.resize(k + 1);
    }
    for (std::size_t g = n; g-- > 0;) {
        min_rest[g] = min_rest[g + 1] + werte[g].front().first;
        max_rest[g] = max_rest[g + 1] + werte[g].back().first;
    }
    if (ziel_ < min_rest[0] || ziel_ > max_rest[0]) return;

    reste_.assign(n + 1, {});
    reste_[0].push_back(ziel_);
    std::size_t gesamt = 1;
    std::vector<std::int64_t> verschoben, vereinigt;
    for (std::size_t g = 0; g < n; ++g) {
        const std::vector<std::int64_t>& vorher = reste_[g];
        std::vector<std::int64_t>& nachher = reste_[g + 1];
        for (const auto& [wert, mehrfach] : werte[g]) {
            (void)mehrfach;
            // Values r - wert within [min_rest, max_rest] of the next level: r within [lo, hi].
            auto anfang = std::lower_bound(vorher.begin(), vorher.end(), min_rest[g + 1] + wert);
            auto ende = std::upper_bound(anfang, vorher.end(), max_rest[g + 1] + wert);
            verschoben.clear();
            for (auto it = anfang; it != ende; ++it)
                verschoben.push_back(*it - wert);
            vereinigt.clear();
            std::set_union(nachher.begin(), nachher.end(), verschoben.begin(), verschoben.end(),
                           std::back_inserter(vereinigt));
            nachher.swap(vereinigt);
            if (gesamt + nachher.size() > reste_max) {
                fehler_ = meldung_suche_zu_umfangreich;
                reste_.clear();
                return;
            }
        }
        gesamt += nachher.size();
    }

    wege_.assign(n + 1, {});
    wege_[n].assign(reste_[n].size(), 0);
    for (std::size_t j = 0; j < reste_[n].size(); ++j)
        wege_[n][j] = reste_[n][j] == 0 ? 1 : 0;
    for (std::size_t g = n; g-- > 0;) {
        wege_[g].assign(reste_[g].size(), 0);
        for (std::size_t j = 0; j < reste_[g].size(); ++j) {
            std::uint64_t summe = 0;
            for (const auto& [wert, mehrfach] : werte[g])
                summe += mehrfach * zaehlen(g + 1, reste_[g][j] - wert);
            wege_[g][j] = summe;
        }
    }
    anzahl_ = wege_[0][0];
}

std::uint64_t tpassende::zaehlen(std::size_t stufe, std::int64_t rest) const {
    const auto& r = reste_[stufe];
    auto it = std::lower_bound(r.begin(), r.end(), rest);
    if (it == r.end() || *it != rest) return 0;
    return wege_[stufe][static_cast<std::size_t>(it - r.begin())];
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

tkombinationen string2_fuellen(const tgefundene_elemente& gefunden, const tregeln& regeln) {
    return tkombinationen(gefunden, regeln);
}

tpassende string3_fuellen(const tkombinationen& kombinationen, std::string_view ladung) {
    return tpassende(kombinationen, ladung);
}

} // namespace molvena
