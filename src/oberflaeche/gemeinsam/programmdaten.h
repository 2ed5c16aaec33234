// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state that the windows share: one instance each for the whole run.
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

#include "kern/datenorte.h"
#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/formel.h"

namespace molvena {

// The calculation modes of the main window, in the order of its mode group.
enum class trechenmodus { molmasse, faktor, gleichung };

// The element table; replaced whole by every load.
telementtabelle& elementtabelle();
// The elements of the formula evaluated last.
telementauswahl_liste& elementauswahl();
// The settings record; all zero until the settings file has been read.
teinstellungen& einstellungen();
// The defaults read from the shipped settings file.
teinstellungen& standardeinstellungen();

// The settings as shipped in molvena.sav; taken when neither settings file can be read.
teinstellungen eingebaute_einstellungen();
// Loading at start: einstellungen() from `arbeitsordner`/molvena.conf, standardeinstellungen()
// from `vorgabeordner`/molvena.sav. A file that is missing or short is replaced: molvena.conf by
// molvena.sav, molvena.sav by the built-in settings. Raises nothing.
void einstellungen_beim_start_laden(const std::filesystem::path& arbeitsordner,
                                    const std::filesystem::path& vorgabeordner);

// At start, before the element table is loaded: a working element file that is missing or cannot
// serve (elementdatei_fehler) is named with its fault in a question that offers to restore the
// shipped list. Yes keeps a damaged file beside it (elemente.dat.defekt), restores the file from the
// restore copy elemente.sav or, failing that, from the shipped elemente.dat, and reports what
// failed; No leaves everything as it is. Raises nothing. True when the file served its check: the
// element table is loaded from that reading then.
bool elementdatei_beim_start_pruefen(const tdatenorte& orte);

// The German error text of a file that could not be read or written: what failed, the file
// and the reason.
QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund);

// The copy-separator choice as it currently stands in the options window (0 comma, 1 point);
// it follows einstellungen().trenner_kopie until the options window sets its own.
std::uint8_t& kopie_trenner_auswahl();
// The copy conversion of the result windows' tables: with the current choice 0 every "." becomes
// ",", with 1 every "," becomes "."; other values keep the text.
QString kopiertext_wandeln(const QString& text);

} // namespace molvena
