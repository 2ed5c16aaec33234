// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/ereignis.h"

#include <exception>

#include "plattform/dienste.h"

namespace molvena {

namespace {
// Function-local static shared by the three functions below; it is created on first use and is
// empty until something is installed.
tfehlerbehandlung& behandlung() {
    static tfehlerbehandlung b;
    return b;
}
} // namespace

void fehlerbehandlung_installieren(tfehlerbehandlung b) {
    behandlung() = std::move(b);
}

bool fehlerbehandlung_installiert() {
    return static_cast<bool>(behandlung());
}

void fehler_melden(const tprogrammfehler& fehler) {
    // An empty function counts as not installed, so the error goes to the message box instead.
    if (behandlung())
        behandlung()(fehler);
    else
        fehlermeldung(QString::fromUtf8(fehler.what()));
}

void ereignis(const std::function<void()>& handler) noexcept {
    try {
        // The nested try makes the outer catch also take a throw from fehler_melden itself, and
        // any exception not caught inside, which is dropped without a report.
        try {
            handler();
        } catch (const tprogrammfehler& f) {
            // Caught before std::exception so it reaches the handler unchanged instead of being
            // wrapped again.
            fehler_melden(f);
        } catch (const std::exception& e) {
            fehler_melden(tprogrammfehler(e.what()));
        }
    } catch (...) {
        // The handler itself failed: nothing may cross Qt's signal machinery.
    }
}

} // namespace molvena
