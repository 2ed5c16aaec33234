// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad of the main window's input line: keys that append digits, brackets and "*", the
// "+" and arrow keys of the equation mode, "CE" and "C", and the calculate buttons below them.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "oberflaeche/gemeinsam/rechenstand.h"
#include "plattform/aenderung.h"

class QPushButton;

namespace molvena {

class ttastenfeld : public QWidget {
    Q_OBJECT
public:
    // What the keys hand to the window that holds them.
    struct tfolgen {
        std::function<void(const QString& zusatz)> zeichen; // the text a key appends to the line
        thandler zuruecknehmen;                             // "CE"
        thandler loeschen;                                  // "C"
        thandler berechnen, gesucht_berechnen;
    };

    // Made at its place in `eltern`, captioned for the factor mode until a mode is shown.
    explicit ttastenfeld(QWidget* eltern);
    void folgen_setzen(tfolgen folgen) { folgen_ = std::move(folgen); }

    // The captions and keys of a mode.
    void modus_zeigen(trechenmodus modus);
    // Whether the first calculate button can be pressed (Enter in the input line presses it then).
    bool berechnen_bereit() const;
    void berechnen_fokussieren();

private:
    tfolgen folgen_;
    QPushButton *plus_knopf_, *pfeil_knopf_, *zuruecknehmen_knopf_, *loeschen_knopf_;
    QPushButton *berechnen_knopf_, *gesucht_berechnen_knopf_;
};

} // namespace molvena
