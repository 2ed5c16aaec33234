// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/formel.h"

#include <cstdint>
#include <limits>

#include "kern/ladung.h"

namespace molvena {

namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

bool ist_ziffer(char z) {
    return z >= '0' && z <= '9';
}
bool ist_gross(char z) {
    return z >= 'A' && z <= 'Z';
}
bool ist_klein(char z) {
    return z >= 'a' && z <= 'z';
}
bool ist_buchstabe(char z) {
    return ist_gross(z) || ist_klein(z);
}

// Value of the digit run starting at `pos`; `ende` receives the position after it.
// Values above the 32-bit range give -1.
std::int64_t ziffern_lesen(std::string_view text, std::size_t pos, std::size_t& ende) {
    std::int64_t wert = 0;
    bool zu_gross = false;
    while (pos < text.size() && ist_ziffer(text[pos])) {
        wert = wert * 10 + (text[pos] - '0');
        if (wert > int32_max) {
            zu_gross = true;
            wert = 0;
        }
        ++pos;
    }
    ende = pos;
    return zu_gross ? -1 : wert;
}

void zahl_anhaengen(std::string& ziel, std::int64_t wert) {
    ziel += std::to_string(wert);
}

// Group expansion in one pass. The rule: while the text holds a "(", take the last one and the
// first ")" after it, read the digit run m after that ")" (1 without one), and replace the group
// and m by its inner text with every digit run multiplied by m. Done literally, each expansion
// rewrites the whole text. Here the text is walked once from its end, in the order in which the
// rule meets the groups: a ")" opens a group, a "(" takes the innermost open one. The pieces of
// the result are collected back to front; a run's value is multiplied only when it is the first
// piece of its group (where a digit to the left of the group can join it into one run, and where
// a group's multiplier is read), the other runs keep their group and are multiplied once at the
// end by the product of the multipliers around them. Runs beyond 32 bits raise the error their
// group would raise; which of several errors the literal rule meets first only matters between a
// missing ")" and a too large number, and that is decided by the groups to the right of the "("
// that has none.
struct tstueck {
    std::uint32_t wert = 0;   // digit run: its value, 0 when zu_gross
    std::uint32_t gruppe = 0; // group whose multipliers still apply to the run
    char zeichen = 0;         // a letter, or 0 for a digit run
    std::uint8_t laenge = 0;  // digits of the run's text, at most 255 counted
    bool zu_gross = false;    // the run's value is beyond 32 bits
    bool geloescht = false;   // a multiplier that its group has taken
};

struct tgruppenknoten {
    std::uint32_t aussen = 0;   // enclosing group (0: the part itself)
    std::uint32_t faktor = 1;   // multiplier, known once the group is expanded
    std::uint64_t bis_null = 1; // product of the multipliers outwards up to the first 0, capped
    std::uint64_t gesamt = 1;   // product of all multipliers outwards, capped
};

struct tebene {
    std::uint32_t gruppe;
    std::size_t anfang; // index of the group's first piece
};

constexpr std::uint64_t gedeckelt(std::uint64_t a, std::uint64_t b) {
    // a and b at most int32_max + 1, so the product fits into 64 bits.
    std::uint64_t p = a * b;
    return p > static_cast<std::uint64_t>(int32_max) ? static_cast<std::uint64_t>(int32_max) + 1 : p;
}

std::uint8_t stellen(std::uint64_t wert) {
    std::uint8_t n = 1;
    while (wert >= 10) {
        wert /= 10;
        ++n;
    }
    return n;
}

// Products of the multipliers of every group; whether a run in a group that has been expanded
// exceeded 32 bits at one of its multiplications.
bool lauf_zu_gross(std::vector<tgruppenknoten>& gruppen, const std::vector<tstueck>& stuecke) {
    for (std::size_t k = 1; k < gruppen.size(); ++k) {
        tgruppenknoten& g = gruppen[k];
        const tgruppenknoten& aussen = gruppen[g.aussen];
        g.bis_null = g.faktor == 0 ? 1 : gedeckelt(g.faktor, aussen.bis_null);
        g.gesamt = gedeckelt(g.faktor, aussen.gesamt);
    }
    for (const tstueck& s : stuecke) {
        if (s.zeichen != 0 || s.geloescht || s.gruppe == 0) continue;
        if (s.zu_gross ||
            gedeckelt(s.wert, gruppen[s.gruppe].bis_null) > static_cast<std::uint64_t>(int32_max))
            return true;
    }
    return false;
}

// Expands the groups of `a` (normal form with explicit counts) into `ergebnis`; returns the
// message of the first error the rule meets, or an empty text.
std::string_view gruppen_ausmultiplizieren(const std::string& a, std::string& ergebnis) {
    // Storage kept from one part to the next.
    thread_local std::vector<tstueck> stuecke; // back to front
    thread_local std::vector<tgruppenknoten> gruppen;
    thread_local std::vector<tebene> offen;
    stuecke.clear();
    stuecke.reserve(a.size());
    gruppen.assign(1, tgruppenknoten{});
    offen.assign(1, tebene{0, 0});

    for (std::size_t i = a.size(); i-- > 0;) {
        const char z = a[i];
        const tebene ebene = offen.back();
        if (ist_ziffer(z)) {
            const std::uint32_t d = static_cast<std::uint32_t>(z - '0');
            if (stuecke.size() > ebene.anfang && stuecke.back().zeichen == 0) {
                // The digit joins the run to its right.
                tstueck& s = stuecke.back();
                if (!s.zu_gross && d != 0) {
                    std::uint64_t wert = s.wert;
                    if (s.laenge >= 10) {
                        s.zu_gross = true;
                    } else {
                        std::uint64_t stelle = d;
                        for (int k = 0; k < s.laenge; ++k)
                            stelle *= 10;
                        wert += stelle;
                        if (wert > static_cast<std::uint64_t>(int32_max))
                            s.zu_gross = true;
                        else
                            s.wert = static_cast<std::uint32_t>(wert);
                    }
                    if (s.zu_gross) s.wert = 0;
                }
                if (s.laenge < 255) ++s.laenge;
            } else {
                stuecke.push_back({d, ebene.gruppe, 0, 1, false, false});
            }
        } else if (z == ')') {
            gruppen.push_back({ebene.gruppe, 1, 1, 1});
            offen.push_back({static_cast<std::uint32_t>(gruppen.size() - 1), stuecke.size()});
        } else if (z == '(') {
            if (offen.size() == 1) {
                // No ")" after this "(": unless a group to its right already failed.
                return lauf_zu_gross(gruppen, stuecke) ? meldung_zahl_zu_gross : meldung_klammer_zu;
            }
            const tebene gruppe = offen.back();
            offen.pop_back();
            const tebene& aussen = offen.back();
            // The multiplier: the run right after the ")", the first piece of the enclosing text.
            std::uint32_t m = 1;
            if (gruppe.anfang > aussen.anfang && stuecke[gruppe.anfang - 1].zeichen == 0) {
                tstueck& lauf = stuecke[gruppe.anfang - 1];
                if (lauf.zu_gross) return meldung_zahl_zu_gross;
                m = lauf.wert;
                if (stuecke.size() == gruppe.anfang) {
                    stuecke.pop_back();
                    while (!stuecke.empty() && stuecke.back().geloescht)
                        stuecke.pop_back();
                } else {
                    lauf.geloescht = true;
                }
            }
            gruppen[gruppe.gruppe].faktor = m;
            // The group's first run is multiplied now: a digit left of the group may join it.
            if (stuecke.size() > gruppe.anfang && stuecke.back().zeichen == 0) {
                tstueck& s = stuecke.back();
                if (s.zu_gross) return meldung_zahl_zu_gross;
                const std::uint64_t wert = static_cast<std::uint64_t>(s.wert) * m;
                if (wert > static_cast<std::uint64_t>(int32_max)) return meldung_zahl_zu_gross;
                s.wert = static_cast<std::uint32_t>(wert);
                s.laenge = stellen(wert);
                s.gruppe = aussen.gruppe;
            }
        } else {
            stuecke.push_back({0, ebene.gruppe, z, 0, false, false});
        }
    }
    if (lauf_zu_gross(gruppen, stuecke)) return meldung_zahl_zu_gross;

    ergebnis.clear();
    ergebnis.reserve(stuecke.size() * 2);
    for (std::size_t i = stuecke.size(); i-- > 0;) {
        const tstueck& s = stuecke[i];
        if (s.geloescht) continue;
        if (s.zeichen != 0)
            ergebnis += s.zeichen;
        else if (s.zu_gross)
            ergebnis += "9999999999"; // read as too large by the group scan
        else
            zahl_anhaengen(ergebnis, static_cast<std::int64_t>(gedeckelt(s.wert, gruppen[s.gruppe].gesamt)));
    }
    return {};
}

} // namespace

std::vector<std::string_view> formel_teile(std::string_view formel) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    for (;;) {
        std::size_t stern = formel.find('*', anfang);
        if (stern == std::string_view::npos) {
            teile.push_back(formel.substr(anfang));
            return teile;
        }
        teile.push_back(formel.substr(anfang, stern - anfang));
        anfang = stern + 1;
    }
}

void teil_expandieren(std::string_view text, tteil& teil) {
    teil.multiplikator = 1;
    teil.gruppen.clear();
    teil.fehler.clear();

    // Multiplier: leading digits, never the part's last character.
    std::size_t pos = 0;
    while (pos + 1 < text.size() && ist_ziffer(text[pos]))
        ++pos;
    if (pos > 0) {
        std::size_t ende;
        std::int64_t wert = ziffern_lesen(text.substr(0, pos), 0, ende);
        if (wert < 0) {
            teil.fehler = meldung_zahl_zu_gross;
            return;
        }
        teil.multiplikator = static_cast<std::int32_t>(wert);
        text.remove_prefix(pos);
    }

    // One pass: the bracket balance per kind, the characters, and the normal form without blanks
    // and with round brackets only (kept from one part to the next). An unbalanced kind of bracket
    // is reported before a character that does not belong.
    thread_local std::string normal, a, b;
    normal.resize(text.size()); // written in place below, then cut to its length
    std::size_t laenge = 0;
    int eckig = 0, geschweift = 0, rund = 0;
    bool zeichen_fehlt = false;
    for (char z : text) {
        switch (z) {
        case '[':
            ++eckig;
            z = '(';
            break;
        case ']':
            --eckig;
            z = ')';
            break;
        case '{':
            ++geschweift;
            z = '(';
            break;
        case '}':
            --geschweift;
            z = ')';
            break;
        case '(':
            ++rund;
            break;
        case ')':
            --rund;
            break;
        case ' ':
            continue;
        default:
            zeichen_fehlt = zeichen_fehlt || !(ist_buchstabe(z) || ist_ziffer(z));
        }
        normal[laenge++] = z;
    }
    normal.resize(laenge);
    if (eckig != 0 || geschweift != 0 || rund != 0) {
        teil.fehler = meldung_klammeranzahl;
        return;
    }
    if (zeichen_fehlt) {
        teil.fehler = meldung_zeichen;
        return;
    }

    // Explicit counts, written in place.
    a.resize(normal.size() * 2);
    laenge = 0;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        char z = normal[i];
        a[laenge++] = z;
        if (ist_buchstabe(z) || z == ')') {
            bool einfuegen = i + 1 == normal.size();
            if (!einfuegen) {
                char n = normal[i + 1];
                einfuegen = ist_gross(n) || n == '(' || n == ')';
            }
            if (einfuegen) a[laenge++] = '1';
        }
    }
    a.resize(laenge);

    // Group expansion, innermost group first. Without a group it would only rewrite the digit runs
    // with their values, which the scan below reads the same.
    const bool gruppen = a.find('(') != std::string::npos;
    if (gruppen) {
        if (std::string_view fehler = gruppen_ausmultiplizieren(a, b); !fehler.empty()) {
            teil.fehler = fehler;
            return;
        }
    }
    const std::string& erweitert = gruppen ? b : a;

    // Group scan: a symbol is the next character and all up to the next digit.
    for (std::size_t i = 0; i < erweitert.size();) {
        std::size_t anfang = i++;
        while (i < erweitert.size() && !ist_ziffer(erweitert[i]))
            ++i;
        tgruppe gruppe;
        gruppe.symbol.assign(erweitert, anfang, i - anfang);
        std::size_t ende;
        std::int64_t anzahl = ziffern_lesen(erweitert, i, ende);
        if (anzahl < 0) {
            // Kept as the last group: its symbol is looked up before the count is reported.
            teil.gruppen.push_back(std::move(gruppe));
            teil.fehler = meldung_zahl_zu_gross;
            return;
        }
        gruppe.anzahl = ende == i ? 1 : static_cast<std::int32_t>(anzahl);
        i = ende;
        teil.gruppen.push_back(std::move(gruppe));
    }
}

tmolmasse molmasse_berechnen(const telementtabelle& tabelle, std::string_view formel,
                             telementauswahl_liste& auswahl) {
    for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
        auswahl.eintrag[static_cast<std::size_t>(i)] = {};
    auswahl.anzahl = 0;

    tmolmasse ergebnis;
    thread_local std::string normalform; // storage kept from one formula to the next
    const tgeladene_formel geladen = formel_mit_ladung_lesen(formel, normalform);
    if (!geladen.fehler.empty()) {
        ergebnis.fehler = geladen.fehler;
        return ergebnis;
    }
    ergebnis.ladung = geladen.ladung;
    ergebnis.elektron = geladen.elektron;
    if (geladen.elektron) return ergebnis;
    formel = geladen.atome;
    double teilmasse = 0.0;
    auto eintrag = [&](std::int32_t i) -> telementauswahl& {
        return auswahl.eintrag[static_cast<std::size_t>(i)];
    };
    ergebnis.fehler = formel_durchlaufen(
        tabelle, formel,
        [&] {
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
                eintrag(i).anzahl1 = 0;
            teilmasse = 0.0;
        },
        [&](const tgruppe& gruppe, int nummer, const tteil&) {
            std::int32_t k = 0;
            while (k < auswahl.anzahl && eintrag(k).symbol != gruppe.symbol)
                ++k;
            telementauswahl& e = eintrag(k);
            if (k == auswahl.anzahl) {
                e.symbol = gruppe.symbol;
                e.anzahl = 0;
                e.anzahl1 = gruppe.anzahl;
                ++auswahl.anzahl;
            } else if (static_cast<std::int64_t>(e.anzahl1) + gruppe.anzahl > int32_max) {
                return std::string(meldung_zahl_zu_gross);
            } else {
                e.anzahl1 += gruppe.anzahl;
            }
            teilmasse += gruppe.anzahl * tabelle.eintrag(nummer).atomgewicht;
            return std::string();
        },
        [&](const tteil& teil) {
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
                if (eintrag(i).anzahl + static_cast<std::int64_t>(eintrag(i).anzahl1) * teil.multiplikator >
                    int32_max)
                    return std::string(meldung_zahl_zu_gross);
            ergebnis.molmasse += teil.multiplikator * teilmasse;
            for (std::int32_t i = 0; i < auswahl.anzahl; ++i)
                eintrag(i).anzahl += eintrag(i).anzahl1 * teil.multiplikator;
            return std::string();
        });
    return ergebnis;
}

} // namespace molvena
