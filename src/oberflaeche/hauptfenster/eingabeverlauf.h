// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history of a field: the texts it held, in the order they were entered, so that the
// last entries can be taken back one by one.
#pragma once

#include <QString>

#include <array>

namespace molvena {

class teingabeverlauf {
public:
    // Entries 1 to 1000 hold recorded texts; entry 0 stays empty, the text before the first one.
    static constexpr int groesse = 1000;

    // Records a field's new text, unless the change is the one a take-back caused; when the
    // history is full, the oldest entry makes room.
    void merken(const QString& text);
    // One step back: the text the field shows now. The next change is taken as the one this
    // step causes and is not recorded.
    QString zuruecknehmen();
    // Back to the start: the next text is recorded as entry 1 again.
    void neu_beginnen() { anzahl_ = 0; }

    // The number of the current entry (0 to 1000) and the texts recorded so far.
    int anzahl() const { return anzahl_; }
    const QString& eintrag(int nummer) const { return eintraege_[static_cast<std::size_t>(nummer)]; }

private:
    std::array<QString, groesse + 1> eintraege_;
    int anzahl_ = 0;
    // A take-back still waits for the change it causes.
    bool zuruecknahme_offen_ = false;
};

} // namespace molvena
