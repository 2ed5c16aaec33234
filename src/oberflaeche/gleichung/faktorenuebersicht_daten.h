// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the factor overview: the compounds with molar masses and coefficients, and the
// factor between every pair. The equation evaluation fills them; the quantities overview reads them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/faktor.h"
#include "kern/mengen.h"
#include "kern/zahlen.h"

namespace molvena {

class tfaktorenuebersicht_daten {
public:
    // Header row of the compounds table; the factor table starts as one empty cell.
    tfaktorenuebersicht_daten();

    // Fills both tables for the compounds of an equation (in compound order) and the input line.
    // A calculation error (a coefficient beyond 32 bits) propagates; what was written before stays.
    void faktorenuebersicht_fuellen(const std::vector<std::string>& formeln,
                                    const std::vector<std::string>& molmasse_texte,
                                    const std::vector<std::string>& koeffizienten,
                                    std::string_view eingabezeile, ttrenner trenner);
    // Takes tables the engine has already filled.
    void uebernehmen(const tfaktorenuebersicht& tabellen);

    const tfaktorenuebersicht& tabellen() const { return tabellen_; }
    const std::string& ueberschrift() const { return tabellen_.ueberschrift; }
    const std::vector<std::vector<std::string>>& verbindungstabelle() const {
        return tabellen_.verbindungstabelle;
    }
    const tfaktortabelle& faktortabelle() const { return tabellen_.faktortabelle; }

    // Number of compounds (rows of the compounds table below the header).
    std::size_t anzahl() const;
    // Columns of compound i (from 0): formula, molar-mass text, coefficient text.
    std::vector<std::string> formeln() const;
    std::vector<std::string> molmassen() const;
    // What the quantities computation reads: whole-number coefficients and the factor cells.
    // Raises rechenfehler for a coefficient beyond 32 bits.
    tfaktorquelle faktorquelle() const;

    // Called after every change of the tables (the window showing them refreshes itself).
    void bei_aenderung(std::function<void()> handler) { geaendert_ = std::move(handler); }

private:
    void melden() const;
    std::vector<std::string> spalte(std::size_t c) const;

    tfaktorenuebersicht tabellen_;
    std::function<void()> geaendert_;
};

} // namespace molvena
