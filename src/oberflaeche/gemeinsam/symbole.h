// SPDX-License-Identifier: GPL-3.0-or-later
// Icons and pictures of the windows, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "plattform/gestaltung.h"

namespace molvena {

QIcon symbol_ende();
QIcon symbol_drucken();
QIcon symbol_elemente();
QIcon symbol_druckereinstellung();
QIcon symbol_einstellungen();
QIcon symbol_info();
QIcon symbol_hilfe();
QIcon symbol_einfuegen();
QIcon symbol_kopieren();
QIcon symbol_tastatur();

// The program icon: a flask with a blue liquid.
QIcon programmsymbol();
QPixmap programmbild(int groesse);
// Draws the program icon in the field (0, 0) to (32, 32); for the icon files of the installation.
void programmsymbol_zeichnen(QPainter& p);
// The decorative picture of the mode box: a small ball-and-stick molecule.
QPixmap bild_molekuel(int breite, int hoehe);

} // namespace molvena
