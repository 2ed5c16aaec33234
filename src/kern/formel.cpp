#include "kern/formel.h"

#include <cstdint>
#include <limits>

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

    // Bracket balance per kind, then the characters.
    int eckig = 0, geschweift = 0, rund = 0;
    for (char z : text) {
        switch (z) {
        case '[':
            ++eckig;
            break;
        case ']':
            --eckig;
            break;
        case '{':
            ++geschweift;
            break;
        case '}':
            --geschweift;
            break;
        case '(':
            ++rund;
            break;
        case ')':
            --rund;
            break;
        default:
            break;
        }
    }
    if (eckig != 0 || geschweift != 0 || rund != 0) {
        teil.fehler = meldung_klammeranzahl;
        return;
    }
    for (char z : text) {
        if (!(ist_buchstabe(z) || ist_ziffer(z) || z == ' ' || z == '(' || z == ')' || z == '[' || z == ']' ||
              z == '{' || z == '}')) {
            teil.fehler = meldung_zeichen;
            return;
        }
    }

    // Normal form and explicit counts.
    std::string normal;
    normal.reserve(text.size());
    for (char z : text) {
        if (z == ' ') continue;
        normal += (z == '[' || z == '{') ? '(' : (z == ']' || z == '}') ? ')' : z;
    }
    std::string a;
    a.reserve(normal.size() * 2);
    for (std::size_t i = 0; i < normal.size(); ++i) {
        char z = normal[i];
        a += z;
        if (ist_buchstabe(z) || z == ')') {
            bool einfuegen = i + 1 == normal.size();
            if (!einfuegen) {
                char n = normal[i + 1];
                einfuegen = ist_gross(n) || n == '(' || n == ')';
            }
            if (einfuegen) a += '1';
        }
    }

    // Group expansion, innermost group first.
    std::string b;
    for (;;) {
        std::size_t o = a.rfind('(');
        if (o == std::string::npos) break;
        std::size_t c = a.find(')', o);
        if (c == std::string::npos) {
            teil.fehler = meldung_klammer_zu;
            return;
        }
        std::size_t ende;
        std::int64_t m = 1;
        if (c + 1 < a.size() && ist_ziffer(a[c + 1])) {
            m = ziffern_lesen(a, c + 1, ende);
            if (m < 0) {
                teil.fehler = meldung_zahl_zu_gross;
                return;
            }
        } else {
            ende = c + 1;
        }
        b.assign(a, 0, o);
        for (std::size_t i = o + 1; i < c;) {
            if (ist_ziffer(a[i])) {
                std::int64_t wert = ziffern_lesen(a, i, i);
                if (wert < 0 || wert * m > int32_max) {
                    teil.fehler = meldung_zahl_zu_gross;
                    return;
                }
                zahl_anhaengen(b, wert * m);
            } else {
                b += a[i++];
            }
        }
        b.append(a, ende, std::string::npos);
        a.swap(b);
    }

    // Group scan: a symbol is the next character and all up to the next digit.
    for (std::size_t i = 0; i < a.size();) {
        std::size_t anfang = i++;
        while (i < a.size() && !ist_ziffer(a[i]))
            ++i;
        tgruppe gruppe;
        gruppe.symbol.assign(a, anfang, i - anfang);
        std::size_t ende;
        std::int64_t anzahl = ziffern_lesen(a, i, ende);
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
