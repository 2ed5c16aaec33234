// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the program over their session. The main window is made at start-up; every other
// window when it is first needed, and kept afterwards (only hidden when closed). They are wired
// together here and destroyed in reverse order. While they exist, an error that no code of the
// program handles ends its user event with the error code 200 (the session's).
#pragma once

#include "kern/datenorte.h"
#include "oberflaeche/formelcheck/formelcheck.h"
#include "oberflaeche/gemeinsam/fensterquelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/faktorenuebersicht.h"
#include "oberflaeche/gleichung/gleichungsuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "oberflaeche/umsatz/umsatz.h"
#include "oberflaeche/verwaltung/elementliste.h"
#include "oberflaeche/verwaltung/info.h"
#include "oberflaeche/verwaltung/optionen.h"

namespace molvena {

struct tprogrammfenster {
    // The main window loads the element table and, at its first show, the settings from `orte`.
    explicit tprogrammfenster(const tdatenorte& orte);
    ~tprogrammfenster();
    tprogrammfenster(const tprogrammfenster&) = delete;
    tprogrammfenster& operator=(const tprogrammfenster&) = delete;

    tsitzung sitzung;
    THauptfenster hauptfenster;
    tbei_bedarf<TInfo> info{[] { return std::make_unique<TInfo>(); }};
    tbei_bedarf<TZusammensetzung> zusammensetzung{
        [this] { return std::make_unique<TZusammensetzung>(sitzung, hauptfenster); }};
    tbei_bedarf<TOptionen> optionen{[this] {
        auto o = std::make_unique<TOptionen>(sitzung, hauptfenster.datenordner(), &hauptfenster);
        // Made after the settings were read at the main window's first show.
        o->einstellungen_zeigen();
        return o;
    }};
    tbei_bedarf<TZahlentastatur> zahlentastatur{
        [this] { return std::make_unique<TZahlentastatur>(hauptfenster, hauptfenster); }};
    tbei_bedarf<TGleichungsuebersicht> gleichungsuebersicht{
        [this] { return std::make_unique<TGleichungsuebersicht>(sitzung); }};
    tbei_bedarf<TFaktorenuebersicht> faktorenuebersicht{
        [this] { return std::make_unique<TFaktorenuebersicht>(sitzung); }};
    tbei_bedarf<TMengenuebersicht> mengenuebersicht{[this] {
        auto m = std::make_unique<TMengenuebersicht>(sitzung, hauptfenster);
        m->umsatzfenster_setzen(umsatz.quelle());
        return m;
    }};
    tbei_bedarf<TUmsatz> umsatz{[this] { return std::make_unique<TUmsatz>(sitzung, hauptfenster); }};
    tbei_bedarf<TElementliste> elementliste{[this] {
        return std::make_unique<TElementliste>(sitzung, hauptfenster.datenorte(),
                                               [this] { hauptfenster.daten_laden(); });
    }};
    tbei_bedarf<TFormelcheck> formelcheck{[this] { return std::make_unique<TFormelcheck>(sitzung); }};
};

} // namespace molvena
