// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the settings as the windows take them. The session hands them out to the windows
// (tsitzung::farbziel_anmelden, tsitzung::farben_verteilen).
#pragma once

#include <QColor>

#include <cstdint>
#include <functional>

namespace molvena {

// A colour code of the settings (codes in kern/einstellungen.h) as a colour: plain colours and
// the system colours of the palette; the default and none entries give an invalid colour,
// which means the window's designed colour.
QColor farbe_aus_code(std::uint32_t code);
// The text colour the default entry stands for.
inline const QColor standard_textfarbe{19, 114, 168};

// How a window takes the colours: `anlass` says which colour changed (at start: both). A colour
// that farbe_aus_code leaves invalid means the window's designed colour.
enum class tfarbanlass { start, textfarbe, hintergrundfarbe };
using tfarbziel = std::function<void(tfarbanlass anlass, const QColor& hintergrund, const QColor& text)>;

} // namespace molvena
