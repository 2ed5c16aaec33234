// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's panels share: their result and value displays and the hints of their
// clipboard buttons.
#pragma once

#include <QRect>
#include <QString>

#include "plattform/steuerelemente.h"

class QWidget;

namespace molvena {

inline const QString einfuegen_hinweis = QStringLiteral("Daten aus der Zwischenablage einfügen");
inline const QString kopieren_hinweis = QStringLiteral("Daten in die Zwischenablage kopieren");

// A result display: white bold text on blue.
tpanel* ergebnispanel(QWidget* eltern, const char* name, QRect ort);
// A display of a value the conversion passes on: sunken, on near-white.
tpanel* anzeigepanel(QWidget* eltern, const char* name, QRect ort, Qt::Alignment ausrichtung);

} // namespace molvena
