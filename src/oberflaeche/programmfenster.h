// The windows of the program: created once at start-up in this order, wired together, never
// recreated, destroyed in reverse order.
#pragma once

#include "kern/datenorte.h"
#include "oberflaeche/check_oxi.h"
#include "oberflaeche/detailfenster.h"
#include "oberflaeche/faktorenuebersicht.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/info_fenster.h"
#include "oberflaeche/liste_der_elemente.h"
#include "oberflaeche/mengenberechnung.h"
#include "oberflaeche/optionen.h"
#include "oberflaeche/tastatur.h"
#include "oberflaeche/uebersicht.h"

namespace molvena {

struct tprogrammfenster {
    // The main window loads the element table and, at its first show, the settings from `orte`.
    explicit tprogrammfenster(const tdatenorte& orte);
    tprogrammfenster(const tprogrammfenster&) = delete;
    tprogrammfenster& operator=(const tprogrammfenster&) = delete;

    THauptfenster hauptfenster;
    Tinfo_fenster info_fenster;
    Tdetailfenster detailfenster{hauptfenster};
    TOptionen optionen{hauptfenster.datenordner(), &hauptfenster};
    TTastatur tastatur{hauptfenster};
    // Creating the equation overview installs the program-wide error handler.
    TUebersicht uebersicht;
    TFaktorenuebersicht faktorenuebersicht{hauptfenster.faktorenuebersicht};
    TMengenberechnung mengenberechnung{hauptfenster};
    TListe_der_Elemente liste_der_elemente{hauptfenster};
    TCheck_Oxi formelcheck;
};

} // namespace molvena
