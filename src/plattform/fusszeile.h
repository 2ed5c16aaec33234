// SPDX-License-Identifier: GPL-3.0-or-later
// The footer every printout shares; included through plattform/drucken.h.
#pragma once

#include <QDateTime>
#include <QString>

namespace molvena {

class tdruckauftrag;

// The footer text: the program, the maker, the date and the time in German whatever the locale
// ("07.03.2025 um 09:05:04").
QString fusszeilentext(const QDateTime& zeitpunkt);
// The footer of a page: 6 points, a frame from (200, H - 150) to (W - 50, H - 90) and the footer text
// of the current time at (220, H - 150) on a transparent ground.
void fusszeile_drucken(tdruckauftrag& auftrag);

} // namespace molvena
