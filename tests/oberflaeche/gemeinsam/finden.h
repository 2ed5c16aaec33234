// SPDX-License-Identifier: GPL-3.0-or-later
// Controls of a window found by their objectName, as tools outside the program find them.
#pragma once

#include <QString>
#include <QWidget>

#include <QtGlobal>

namespace molvena::test {

// The child of `fenster` named `name` (at any depth); a missing control ends the test program.
template <typename T = QWidget> T* finden(const QWidget& fenster, const QString& name) {
    auto* w = fenster.findChild<T*>(name);
    if (!w) qFatal("Steuerelement %s fehlt in %s", qPrintable(name), qPrintable(fenster.objectName()));
    return w;
}

} // namespace molvena::test
