// SPDX-License-Identifier: GPL-3.0-or-later
// The reaction arrow "→" at the size of the text around it. The installed sans-serif faces draw it
// small and below the middle of the line; a face of that one glyph, made by the program and named
// first in the fonts of the windows and printouts, draws it in line with "+" and "=", while every
// other character falls through to the faces named after it.
#pragma once

#include <QByteArray>
#include <QString>

class QRawFont;

namespace molvena {

// The family name of the arrow face, registered with the application's fonts at the first call
// (after the application object exists); empty when it could not be registered, and the faces
// after it draw the arrow then.
QString pfeilschrift();
// The family name the windows' fonts give first, registered or not: until pfeilschrift() has
// registered the face, the faces after it draw the arrow. Text laid out anew after the
// registration takes the arrow from the face.
QString pfeilschriftname();

// The font file of the arrow face, with the line metrics (ascent, descent, line gap, average
// width, underline) of `textschrift`, so that a line looks the same whichever face comes first;
// the arrow's height and stroke follow the text face's "+" and "-". Empty when the text face
// has no outlines.
QByteArray pfeilschrift_daten(const QRawFont& textschrift);

} // namespace molvena
