// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the settings as the windows take them, and the registry through which every window
// receives them.
#pragma once

#include <QColor>
#include <QObject>

#include <cstdint>
#include <functional>

namespace molvena {

// A colour code of the settings (codes in kern/einstellungen.h) as a colour: plain colours and
// the system colours of the palette; the default and none entries give an invalid colour,
// which means the window's designed colour.
QColor farbe_aus_code(std::uint32_t code);
// The text colour the default entry stands for.
inline const QColor standard_textfarbe{19, 114, 168};
// The colours of einstellungen() as the windows take them: the text's default entry is
// standard_textfarbe; an invalid colour means the window's designed colour.
QColor einstellungen_textfarbe();
QColor einstellungen_hintergrundfarbe();

// Colour targets. Every window registers once, in its constructor, how it takes the colours of
// the settings; the options window and the start-up hand the colours out through
// farben_verteilen. `anlass` says which colour changed (at start: both). A colour that
// farbe_aus_code leaves invalid means the window's designed colour.
enum class tfarbanlass { start, textfarbe, hintergrundfarbe };
using tfarbziel = std::function<void(tfarbanlass anlass, const QColor& hintergrund, const QColor& text)>;
// The target is dropped when `fenster` is destroyed. A target registered after colours were handed
// out gets at once, in order, what was handed out since the last start.
void farbziel_anmelden(QObject* fenster, tfarbziel ziel);
// Applies the colours of einstellungen() (einstellungen_textfarbe, einstellungen_hintergrundfarbe)
// to every registered target, in order of registration.
void farben_verteilen(tfarbanlass anlass);

} // namespace molvena
