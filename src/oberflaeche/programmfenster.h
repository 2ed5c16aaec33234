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
    thauptfenster hauptfenster;
    tbei_bedarf<tinfo_fenster> info{[] { return std::make_unique<tinfo_fenster>(); }};
    tbei_bedarf<tzusammensetzung_fenster> zusammensetzung{
        [this] { return std::make_unique<tzusammensetzung_fenster>(sitzung, hauptfenster); }};
    tbei_bedarf<toptionen_fenster> optionen{[this] {
        auto o = std::make_unique<toptionen_fenster>(sitzung, hauptfenster.datenordner(), &hauptfenster);
        // Made after the settings were read at the main window's first show.
        o->einstellungen_zeigen();
        return o;
    }};
    tbei_bedarf<tzahlentastatur> zahlentastatur{
        [this] { return std::make_unique<tzahlentastatur>(hauptfenster, hauptfenster); }};
    tbei_bedarf<tgleichungsuebersicht_fenster> gleichungsuebersicht{
        [this] { return std::make_unique<tgleichungsuebersicht_fenster>(sitzung); }};
    tbei_bedarf<tfaktorenuebersicht_fenster> faktorenuebersicht{
        [this] { return std::make_unique<tfaktorenuebersicht_fenster>(sitzung); }};
    tbei_bedarf<tmengenuebersicht_fenster> mengenuebersicht{[this] {
        auto m = std::make_unique<tmengenuebersicht_fenster>(sitzung, hauptfenster);
        m->umsatzfenster_setzen(umsatz.quelle());
        return m;
    }};
    tbei_bedarf<tumsatz_fenster> umsatz{
        [this] { return std::make_unique<tumsatz_fenster>(sitzung, hauptfenster); }};
    tbei_bedarf<telementliste_fenster> elementliste{[this] {
        return std::make_unique<telementliste_fenster>(sitzung, hauptfenster.datenorte(),
                                                       [this] { hauptfenster.daten_laden(); });
    }};
    tbei_bedarf<tformelcheck_fenster> formelcheck{
        [this] { return std::make_unique<tformelcheck_fenster>(sitzung); }};
};

} // namespace molvena
