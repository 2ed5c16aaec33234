// SPDX-License-Identifier: GPL-3.0-or-later
// Compounds of an equation as the evaluation reads them, for filling the factor overview's tables
// without evaluating an equation (made-up molar masses, many compounds).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "kern/verbindung.h"

namespace molvena::test {

struct tgleichungsvorlage {
    std::vector<tverbindung> verbindungen;
    std::vector<tkoeffizient> koeffizienten; // as typed
};

// The compounds `formeln` with their molar masses and typed coefficients.
inline tgleichungsvorlage gleichungsvorlage(const std::vector<std::string>& formeln,
                                            const std::vector<std::optional<double>>& molmassen,
                                            const std::vector<std::string>& koeffizienten) {
    tgleichungsvorlage v;
    for (std::size_t i = 0; i < formeln.size(); ++i) {
        tverbindung verbindung;
        verbindung.formel = formeln[i];
        verbindung.molmasse = molmassen.at(i);
        verbindung.koeffizient = koeffizient_aus_ziffern(koeffizienten.at(i));
        v.verbindungen.push_back(verbindung);
        v.koeffizienten.push_back(verbindung.koeffizient);
    }
    return v;
}

// n compounds V1 ... Vn of molar mass `masse` * i and coefficient 1.
inline tgleichungsvorlage viele_verbindungen(int n, double masse) {
    std::vector<std::string> formeln, koeffizienten;
    std::vector<std::optional<double>> molmassen;
    for (int i = 1; i <= n; ++i) {
        formeln.push_back("V" + std::to_string(i));
        molmassen.push_back(masse * i);
        koeffizienten.push_back("1");
    }
    return gleichungsvorlage(formeln, molmassen, koeffizienten);
}

} // namespace molvena::test
