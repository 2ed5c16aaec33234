// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/eingabeverlauf.h"

#include <algorithm>

namespace molvena {

void teingabeverlauf::merken(const QString& text) {
    if (!zuruecknahme_offen_) {
        if (anzahl_ >= groesse) {
            // When the history is full, entry 1 drops out: entries 2 to 1000 move down one place
            // and the new text lands in entry 1000, so entry 0 stays untouched.
            std::move(eintraege_.begin() + 2, eintraege_.end(), eintraege_.begin() + 1);
            anzahl_ = groesse;
        } else {
            ++anzahl_;
        }
        eintraege_[static_cast<std::size_t>(anzahl_)] = text;
    }
    zuruecknahme_offen_ = false;
}

QString teingabeverlauf::zuruecknehmen() {
    zuruecknahme_offen_ = true;
    // At 0 the count stays, so repeated take-backs keep returning entry 0.
    if (anzahl_ > 0) --anzahl_;
    return eintraege_[static_cast<std::size_t>(anzahl_)];
}

} // namespace molvena
