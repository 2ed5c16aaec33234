// SPDX-License-Identifier: GPL-3.0-or-later
// The element buttons of the main window: the periodic table in its long form, one button per
// element (named by its atomic number), labelled from the element table; a click hands on the
// symbol.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace molvena {

class telementtabelle;

class tperiodensystem : public QWidget {
    Q_OBJECT
public:
    // Made at the top left of `eltern`; it takes the clicks on its buttons only, so that the
    // controls between its rows get theirs.
    explicit tperiodensystem(QWidget* eltern);

    // Every button shows the symbol of its element in the bold font of the window (a symbol too
    // wide for it in a smaller size), with the element's name as its hint.
    void beschriften(const telementtabelle& tabelle);
    // What a click on an element does with the symbol the button shows.
    void bei_klick(std::function<void(const QString& symbol)> handler) { klick_ = std::move(handler); }

private:
    std::array<QPushButton*, 119> knoepfe_{}; // index = atomic number, [0] unused
    std::function<void(const QString&)> klick_;
};

} // namespace molvena
