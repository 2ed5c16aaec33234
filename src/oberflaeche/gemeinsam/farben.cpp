// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/farben.h"

#include "plattform/farbbox.h"

namespace molvena {

// Passes the code straight to farbe_zum_code without any conversion of its own.
QColor farbe_aus_code(std::uint32_t code) {
    return farbe_zum_code(code);
}

} // namespace molvena
