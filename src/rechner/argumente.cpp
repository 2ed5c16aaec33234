// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechner/argumente.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {

namespace {
template <std::size_t N>
int einheit_lesen(const std::array<std::string_view, N>& einheiten,
                  std::initializer_list<std::pair<std::string_view, int>> kurz, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (einheiten[i] == text) return static_cast<int>(i);
    for (const auto& [name, index] : kurz)
        if (name == text) return index;
    return -1;
}
} // namespace

int mengeneinheit_lesen(std::string_view text) {
    return einheit_lesen(
        mengeneinheiten,
        {{"ug", 2}, {"L", 5}, {"mL", 6}, {"\u00b5L", 7}, {"uL", 7}, {"m\u00b3", 8}, {"m3", 8}}, text);
}

int temperatureinheit_lesen(std::string_view text) {
    return einheit_lesen(temperatureinheiten,
                         {{"C", 1}, {"\u00b0C", 1}, {"F", 2}, {"\u00b0F", 2}, {"R", 3}, {"\u00b0R", 3}},
                         text);
}

int druckeinheit_lesen(std::string_view text) {
    return einheit_lesen(druckeinheiten, {{"mmHg", 6}, {"mWS", 7}}, text);
}

std::string argumentfehler(std::string_view name, std::string_view wert, std::string_view erwartet) {
    std::string text(name);
    text += " \"";
    text += wert;
    text += "\" ist nicht lesbar; erwartet: ";
    text += erwartet;
    text += '.';
    return text;
}

bool ist_zahl(std::string_view text) {
    return zahl_pruefen(text).has_value();
}

std::optional<std::string> bedingungen_lesen(std::string_view temperatur, std::string_view temperatureinheit,
                                             std::string_view druck, std::string_view druckeinheit,
                                             tgasbedingungen& b) {
    b.benutzerdefiniert = true;
    b.temperatur = temperatur;
    b.druck = druck;
    b.temperatureinheit = temperatureinheit_lesen(temperatureinheit);
    b.druckeinheit = druckeinheit_lesen(druckeinheit);
    if (!ist_zahl(temperatur)) return argumentfehler("T", temperatur, "eine Zahl");
    if (b.temperatureinheit < 0)
        return argumentfehler("T-EINHEIT", temperatureinheit, std::string(temperatureinheiten_text));
    if (!ist_zahl(druck)) return argumentfehler("P", druck, "eine Zahl");
    if (b.druckeinheit < 0)
        return argumentfehler("P-EINHEIT", druckeinheit, std::string(druckeinheiten_text));
    return std::nullopt;
}

std::optional<std::string> bedingungen_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                    tgasbedingungen& bedingungen) {
    if (i + 4 >= argumente.size()) return "--bedingungen braucht T T-EINHEIT P P-EINHEIT.";
    i += 4;
    return bedingungen_lesen(argumente[i - 3], argumente[i - 2], argumente[i - 1], argumente[i], bedingungen);
}

std::optional<std::string> mengenangabe_pruefen(const std::string& menge, const std::string& einheit) {
    if (!ist_zahl(menge)) return argumentfehler("MENGE", menge, "eine Zahl");
    if (mengeneinheit_lesen(einheit) < 0)
        return argumentfehler("EINHEIT", einheit, std::string(mengeneinheiten_text));
    return std::nullopt;
}

std::optional<std::string> einheit_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                teinheitvorgabe& vorgabe) {
    if (i + 1 >= argumente.size()) return "--einheit braucht VERBINDUNG=EINHEIT.";
    const std::string& wert = argumente[++i];
    const std::size_t gleich = wert.find('=');
    if (gleich == std::string::npos) return argumentfehler("--einheit", wert, "VERBINDUNG=EINHEIT");
    vorgabe = {wert.substr(0, gleich), mengeneinheit_lesen(wert.substr(gleich + 1))};
    if (vorgabe.einheit < 0)
        return argumentfehler("--einheit", wert,
                              "VERBINDUNG=EINHEIT mit " + std::string(mengeneinheiten_text));
    return std::nullopt;
}

std::optional<std::string>
mengenargumente_lesen(const std::vector<std::string>& argumente, tmengenoptionen& optionen,
                      const std::function<std::optional<std::string>(std::size_t& i)>& weiteres) {
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::optional<std::string> fehler;
        if (argumente[i] == "--einheit") {
            teinheitvorgabe v;
            fehler = einheit_option_lesen(argumente, i, v);
            if (!fehler) optionen.einheiten.push_back(std::move(v));
        } else if (argumente[i] == "--bedingungen") {
            fehler = bedingungen_option_lesen(argumente, i, optionen.bedingungen);
        } else {
            fehler = weiteres(i);
        }
        if (fehler) return fehler;
    }
    return std::nullopt;
}

std::string bedingungen_text(const tgasbedingungen& b) {
    if (!b.benutzerdefiniert) return "Normalbedingungen";
    return b.temperatur + ' ' +
           std::string(temperatureinheiten[static_cast<std::size_t>(b.temperatureinheit)]) + ", " + b.druck +
           ' ' + std::string(druckeinheiten[static_cast<std::size_t>(b.druckeinheit)]);
}

void bedingungen_schreiben(tjsonzeile& j, const tgasbedingungen& b) {
    if (!b.benutzerdefiniert) {
        j.null();
        return;
    }
    j.objekt()
        .feld("temperatur", b.temperatur)
        .feld("temperatureinheit", temperatureinheiten[static_cast<std::size_t>(b.temperatureinheit)])
        .feld("druck", b.druck)
        .feld("druckeinheit", druckeinheiten[static_cast<std::size_t>(b.druckeinheit)])
        .objekt_ende();
}

std::optional<tverhaeltnisargument> verhaeltnis_lesen(std::string_view text) {
    tverhaeltnisargument v;
    std::size_t trenner = text.find_first_of(":/");
    if (trenner == std::string_view::npos) {
        if (!ist_zahl(text)) return std::nullopt;
        v.zahl = std::string(text);
        return v;
    }
    v.menge1 = beschnitten(text.substr(0, trenner));
    v.menge2 = beschnitten(text.substr(trenner + 1));
    if (!ist_zahl(v.menge1) || !ist_zahl(v.menge2)) return std::nullopt;
    return v;
}

} // namespace molvena::rechner
