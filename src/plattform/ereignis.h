// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of every user event: errors of the program end the event here, never inside Qt.
#pragma once

#include <QObject>

#include <functional>
#include <utility>

#include "kern/fehler.h"

namespace molvena {

// The program-wide handler for errors that no code of the program handles. Until one is
// installed, the error is shown in an error message box (tmeldungen, see dienste.h).
using tfehlerbehandlung = std::function<void(const tprogrammfehler&)>;

// Installs the program-wide handler (the equation overview installs `fehler_abfangen` here);
// an empty function restores the message box.
void fehlerbehandlung_installieren(tfehlerbehandlung behandlung);

// Whether a handler other than the message box is installed.
bool fehlerbehandlung_installiert();

// Hands an error to the installed handler (or the message box).
void fehler_melden(const tprogrammfehler& fehler);

// Runs one user event. A tprogrammfehler (and any other std::exception, wrapped as one) ends the
// event and goes to the program-wide handler; nothing propagates out.
void ereignis(const std::function<void()>& handler) noexcept;

// Connects a Qt signal to a handler that runs through `ereignis`. The signal's arguments are
// dropped: the handler reads the state of its controls itself. `kontext` ends the connection
// when it is destroyed.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection verbinden(Sender* sender, Signal signal, const QObject* kontext, Handler handler) {
    return QObject::connect(sender, signal, kontext,
                            [handler = std::move(handler)]() mutable { ereignis(handler); });
}

} // namespace molvena
