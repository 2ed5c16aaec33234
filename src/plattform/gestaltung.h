// SPDX-License-Identifier: GPL-3.0-or-later
// Shared look of the windows: fonts served by installed faces, the gradient of the tool bars, and
// the program's style and language.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <functional>

class QPainter;
class QToolBar;

namespace molvena {

// The sans-serif face of the windows and printouts: the installed "Liberation Sans" first, then
// the families the windows were designed with, then the system's sans-serif face; the reaction
// arrow comes from the program's arrow face (plattform/pfeilschrift.h), named before them, once
// that is registered.
QFont fensterschrift(int pixel, bool fett = false);
// The same faces without the arrow face.
QFont textschrift(int pixel, bool fett = false);

// A picture drawn on a 32 x 32 canvas, scaled to `groesse` pixels square.
using tzeichner = std::function<void(QPainter&)>;
QPixmap bild_zeichnen(int groesse, const tzeichner& z);
// An icon drawn at the size it is shown in, when it is first shown; it offers the sizes 16, 24,
// 32 and 48 to those who ask (the window manager's icon).
QIcon gezeichnetes_symbol(tzeichner z);

// A tool bar's background: a vertical gradient from white to `ende` over `hoehe` pixels. Hovered,
// pressed and focused buttons are drawn in one plain colour of the gradient, and every caption is
// black or white, whichever stands out more there (for the buttons on the bar at the call).
void werkzeugleiste_faerben(QToolBar* leiste, const QColor& ende, int hoehe);

// Loads Qt's own German texts (context menus, standard buttons and dialogs) once; false when the
// translation file was not found (the texts then stay English).
bool qt_uebersetzungen_laden();

// The look and language of the program, set once after the application object exists: the
// style, the window font as the application's font, Qt's German texts. Returns
// qt_uebersetzungen_laden's result.
bool anwendung_einrichten();

} // namespace molvena
