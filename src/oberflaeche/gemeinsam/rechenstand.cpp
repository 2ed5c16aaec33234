// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/rechenstand.h"

namespace molvena {

tfeldinhalt feldinhalt(double wert, tzahlformat format, ttrenner trenner) {
    // Text and number come from the same value and format, so the field's number belongs to its
    // text.
    return {zahl_formatieren(wert, format, trenner), gezeigt(wert, format)};
}

const tpanelverbindung* tverbindungsliste::gewaehlte() const {
    // Any index outside eintraege, including the -1 that leeren sets, gives null.
    if (gewaehlt < 0 || static_cast<std::size_t>(gewaehlt) >= eintraege.size()) return nullptr;
    return &eintraege[static_cast<std::size_t>(gewaehlt)];
}

std::string tverbindungsliste::formel() const {
    const tpanelverbindung* v = gewaehlte();
    return v ? v->formel : std::string();
}

std::optional<double> tverbindungsliste::molmasse() const {
    // A typed molar mass overrides the chosen entry. An empty text means no molar mass, and a text
    // with no number counts as 0.0.
    if (molmasse_getippt) {
        if (molmasse_getippt->text.empty()) return std::nullopt;
        return molmasse_getippt->zahl.value_or(0.0);
    }
    const tpanelverbindung* v = gewaehlte();
    return v ? v->molmasse : std::nullopt;
}

std::string tverbindungsliste::molmassentext(ttrenner trenner) const {
    // The typed text is returned as typed, without new formatting.
    if (molmasse_getippt) return molmasse_getippt->text;
    const tpanelverbindung* v = gewaehlte();
    return v ? zahl_oder_leer(v->molmasse, v->format, trenner) : std::string();
}

void tverbindungsliste::waehlen(int index) {
    gewaehlt = index;
    // Choosing an entry drops any typed molar mass, so the entry's own value applies.
    molmasse_getippt.reset();
}

void tverbindungsliste::leeren() {
    eintraege.clear();
    waehlen(-1);
}

tgasbedingungen tgasangaben::werte() const {
    // A field without a number counts as 0.0 in the conditions handed on.
    return {benutzerdefiniert, temperatur.zahl.value_or(0.0), temperatureinheit, druck.zahl.value_or(0.0),
            druckeinheit};
}

std::string feldtext(const tfeldwert& feld, ttrenner trenner) {
    return zahl_oder_leer(feld.wert, feld.format, trenner);
}

} // namespace molvena
