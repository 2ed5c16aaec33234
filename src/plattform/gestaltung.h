// Shared look of the windows: fonts served by installed faces, the gradient of the tool bars.
#pragma once

#include <QColor>
#include <QFont>

class QToolBar;

namespace molvena {

// The sans-serif face of the windows and printouts: the installed "Liberation Sans" first, then
// the families the windows were designed with, then the system's sans-serif face.
QFont fensterschrift(int pixel, bool fett = false);

// A tool bar's background: a vertical gradient from white to `ende` over `hoehe` pixels.
void werkzeugleiste_faerben(QToolBar* leiste, const QColor& ende, int hoehe);

} // namespace molvena
