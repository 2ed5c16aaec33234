// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/programmfenster.h"

#include "plattform/ereignis.h"

namespace molvena {

// hauptfenster is built from sitzung in the initializer list, which works because sitzung is
// declared before it. Each tbei_bedarf member's quelle() is then handed to the main window.
tprogrammfenster::tprogrammfenster(const tdatenorte& orte) : hauptfenster(sitzung, orte) {
    // The program-wide handling: the error code 200, no message.
    fehlerbehandlung_installieren([this](const tprogrammfehler&) { sitzung.unbehandelten_fehler_melden(); });
    hauptfenster.infofenster_setzen(info.quelle());
    hauptfenster.optionen_setzen(optionen.quelle());
    hauptfenster.elementliste_setzen(elementliste.quelle());
    hauptfenster.tastatur_setzen(zahlentastatur.quelle());
    hauptfenster.uebersicht_setzen(gleichungsuebersicht.quelle());
    hauptfenster.ergebnisfenster_setzen(zusammensetzung.quelle(), faktorenuebersicht.quelle(),
                                        mengenuebersicht.quelle());
    hauptfenster.formelcheck_setzen(formelcheck.quelle());
}

tprogrammfenster::~tprogrammfenster() {
    // The handler refers to the session.
    fehlerbehandlung_installieren({});
}

} // namespace molvena
