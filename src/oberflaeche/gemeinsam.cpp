#include "oberflaeche/gemeinsam.h"

namespace molvena {

telementtabelle& elementtabelle() {
    static telementtabelle tabelle;
    return tabelle;
}

telementauswahl_liste& elementauswahl() {
    static telementauswahl_liste auswahl;
    return auswahl;
}

teinstellungen& einstellungen() {
    static teinstellungen e;
    return e;
}

teinstellungen& standardeinstellungen() {
    static teinstellungen e;
    return e;
}

QColor farbe_aus_code(std::uint32_t code) {
    if ((code >> 24) != 0) return {};
    return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                  static_cast<int>((code >> 16) & 0xFF));
}

} // namespace molvena
