// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechner/argumente.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "kern/darstellung.h"
#include "kern/zahlen.h"
#include "rechner/rechner.h"

namespace molvena::rechner {

namespace {
// The unit whose selector name is the text, else the unit of a short form.
template <typename E, std::size_t N>
std::optional<E> einheit_lesen(const std::array<E, N>& einheiten,
                               std::initializer_list<std::pair<std::string_view, E>> kurz,
                               std::string_view text) {
    // Selector names are tried before the short forms, so a short form equal to some selector name
    // can never pick a different unit.
    for (E e : einheiten)
        if (einheitenname(e) == text) return e;
    for (const auto& [name, e] : kurz)
        if (name == text) return e;
    return std::nullopt;
}
} // namespace

std::optional<tmengeneinheit> mengeneinheit_lesen(std::string_view text) {
    using enum tmengeneinheit;
    // Both the micro sign form and a plain-letter spelling are listed, so the unit can be typed
    // without special characters.
    return einheit_lesen(alle_mengeneinheiten,
                         {{"ug", mikrogramm},
                          {"L", liter_gas},
                          {"mL", milliliter_gas},
                          {"\u00b5L", mikroliter_gas},
                          {"uL", mikroliter_gas},
                          {"m\u00b3", kubikmeter_gas},
                          {"m3", kubikmeter_gas}},
                         text);
}

std::optional<ttemperatureinheit> temperatureinheit_lesen(std::string_view text) {
    using enum ttemperatureinheit;
    return einheit_lesen(alle_temperatureinheiten,
                         {{"C", celsius},
                          {"\u00b0C", celsius},
                          {"F", fahrenheit},
                          {"\u00b0F", fahrenheit},
                          {"R", rankine},
                          {"\u00b0R", rankine}},
                         text);
}

std::optional<tdruckeinheit> druckeinheit_lesen(std::string_view text) {
    using enum tdruckeinheit;
    return einheit_lesen(alle_druckeinheiten, {{"mmHg", millimeter_hg}, {"mWS", meter_ws}}, text);
}

// For example, name "T", wert "abc" and erwartet "eine Zahl" give: T "abc" ist nicht lesbar;
// erwartet: eine Zahl.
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
                                             tbedingungsangabe& b) {
    // The flag and the typed texts are written before anything is checked. On failure, b keeps
    // them, while its numeric values and units stay as they were.
    b.werte.benutzerdefiniert = true;
    b.temperatur = temperatur;
    b.druck = druck;
    // All four values are parsed first. The first failure is reported in the order T, T-EINHEIT,
    // P, P-EINHEIT.
    const std::optional<double> t = zahl_pruefen(temperatur);
    const std::optional<ttemperatureinheit> te = temperatureinheit_lesen(temperatureinheit);
    const std::optional<double> p = zahl_pruefen(druck);
    const std::optional<tdruckeinheit> pe = druckeinheit_lesen(druckeinheit);
    if (!t) return argumentfehler("T", temperatur, "eine Zahl");
    if (!te) return argumentfehler("T-EINHEIT", temperatureinheit, std::string(temperatureinheiten_text));
    if (!p) return argumentfehler("P", druck, "eine Zahl");
    if (!pe) return argumentfehler("P-EINHEIT", druckeinheit, std::string(druckeinheiten_text));
    b.werte.temperatur = *t;
    b.werte.temperatureinheit = *te;
    b.werte.druck = *p;
    b.werte.druckeinheit = *pe;
    return std::nullopt;
}

std::optional<std::string> bedingungen_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                    tbedingungsangabe& bedingungen) {
    // There must be four more arguments after i. With "--bedingungen" at index 0, a size of 5
    // passes, but a size of 4 gives this message.
    if (i + 4 >= argumente.size()) return "--bedingungen braucht T T-EINHEIT P P-EINHEIT.";
    i += 4;
    // After the move, i-3 to i are the four values, and the caller's loop step moves past the last
    // of them.
    return bedingungen_lesen(argumente[i - 3], argumente[i - 2], argumente[i - 1], argumente[i], bedingungen);
}

std::optional<std::string> mengenangabe_pruefen(const std::string& menge, const std::string& einheit) {
    if (!ist_zahl(menge)) return argumentfehler("MENGE", menge, "eine Zahl");
    if (!mengeneinheit_lesen(einheit))
        return argumentfehler("EINHEIT", einheit, std::string(mengeneinheiten_text));
    return std::nullopt;
}

std::optional<std::string> einheit_option_lesen(const std::vector<std::string>& argumente, std::size_t& i,
                                                teinheitvorgabe& vorgabe) {
    if (i + 1 >= argumente.size()) return "--einheit braucht VERBINDUNG=EINHEIT.";
    const std::string& wert = argumente[++i];
    // The split is at the first '='. "H2O=mL" gives compound "H2O" and unit "mL"; "=g" is accepted
    // with an empty compound.
    const std::size_t gleich = wert.find('=');
    if (gleich == std::string::npos) return argumentfehler("--einheit", wert, "VERBINDUNG=EINHEIT");
    const std::optional<tmengeneinheit> einheit =
        mengeneinheit_lesen(std::string_view(wert).substr(gleich + 1));
    if (!einheit)
        return argumentfehler("--einheit", wert,
                              "VERBINDUNG=EINHEIT mit " + std::string(mengeneinheiten_text));
    vorgabe = {wert.substr(0, gleich), *einheit};
    return std::nullopt;
}

std::optional<std::string>
mengenargumente_lesen(const std::vector<std::string>& argumente, tmengenoptionen& optionen,
                      const std::function<std::optional<std::string>(std::size_t& i)>& weiteres) {
    // Each handler leaves i on the last argument it consumed, and ++i then moves to the next
    // unread one.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::optional<std::string> fehler;
        if (argumente[i] == "--einheit") {
            teinheitvorgabe v;
            fehler = einheit_option_lesen(argumente, i, v);
            // A --einheit value is stored only when it reads without error.
            if (!fehler) optionen.einheiten.push_back(std::move(v));
        } else if (argumente[i] == "--bedingungen") {
            fehler = bedingungen_option_lesen(argumente, i, optionen.bedingungen);
        } else {
            fehler = weiteres(i);
        }
        // Reading stops at the first message; values read before it stay in optionen.
        if (fehler) return fehler;
    }
    return std::nullopt;
}

std::string bedingungen_text(const tbedingungsangabe& b) {
    // The default conditions are named rather than given as numbers.
    if (!b.werte.benutzerdefiniert) return "Normalbedingungen";
    // Temperature and pressure are repeated as typed, not reformatted, followed by the unit's
    // selector name.
    return b.temperatur + ' ' + std::string(einheitenname(b.werte.temperatureinheit)) + ", " + b.druck + ' ' +
           std::string(einheitenname(b.werte.druckeinheit));
}

void bedingungen_schreiben(tjsonzeile& j, const tgasbedingungen& b) {
    if (!b.benutzerdefiniert) {
        // Default conditions become JSON null instead of an object.
        j.null();
        return;
    }
    j.objekt()
        .feld("temperatur", b.temperatur)
        .feld("temperatureinheit", einheitenname(b.temperatureinheit))
        .feld("druck", b.druck)
        .feld("druckeinheit", einheitenname(b.druckeinheit))
        .objekt_ende();
}

std::optional<tverhaeltnisargument> verhaeltnis_lesen(std::string_view text) {
    tverhaeltnisargument v;
    // The first ':' or '/' splits the text: "2:1" and "2/1" both give menge1 "2" and menge2 "1"
    // and leave zahl empty.
    std::size_t trenner = text.find_first_of(":/");
    if (trenner == std::string_view::npos) {
        if (!ist_zahl(text)) return std::nullopt;
        // Without a separator, the text itself must be a number and is kept as typed.
        v.zahl = std::string(text);
        return v;
    }
    v.menge1 = beschnitten(text.substr(0, trenner));
    v.menge2 = beschnitten(text.substr(trenner + 1));
    // The ratio is refused unless both sides read as numbers.
    if (!ist_zahl(v.menge1) || !ist_zahl(v.menge2)) return std::nullopt;
    return v;
}

} // namespace molvena::rechner
