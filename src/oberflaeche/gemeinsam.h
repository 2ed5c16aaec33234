// Program-wide state that the windows share: one instance each for the whole run.
#pragma once

#include <QColor>

#include <cstdint>

#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/formel.h"

namespace molvena {

// The element table; replaced whole by every load.
telementtabelle& elementtabelle();
// The elements of the formula evaluated last.
telementauswahl_liste& elementauswahl();
// The settings record; all zero until the settings file has been read.
teinstellungen& einstellungen();
// The defaults read from the shipped settings file.
teinstellungen& standardeinstellungen();

// A colour code of the settings as a colour: plain colours (top byte 0) only; system colours
// and the default and none entries give an invalid colour, which the windows leave alone.
QColor farbe_aus_code(std::uint32_t code);

} // namespace molvena
