// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/panelbausteine.h"

#include <QColor>
#include <QPalette>

#include "oberflaeche/gemeinsam/bausteine.h"

namespace molvena {

tpanel* ergebnispanel(QWidget* eltern, const char* name, QRect ort) {
    // A panel without a border. setAutoFillBackground makes it paint the blue Window colour of its
    // palette.
    auto* p = panel(eltern, name, ort, tpanel::trand::keiner);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    p->setPalette(pal);
    p->setFont(fett(p->font(), 10));
    p->setContentsMargins(6, 0, 6, 0);
    return p;
}

tpanel* anzeigepanel(QWidget* eltern, const char* name, QRect ort, Qt::Alignment ausrichtung) {
    // A sunken panel with the given alignment, filled with a near-white background. It has
    // narrower side margins than the result panel.
    auto* p = panel(eltern, name, ort, tpanel::trand::vertieft);
    p->setAlignment(ausrichtung);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    p->setPalette(pal);
    p->setContentsMargins(4, 0, 4, 0);
    return p;
}

} // namespace molvena
