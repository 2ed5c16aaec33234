// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred textbook equations and their compounds, the inputs of the calculator's batch benchmarks.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace molvena::bench {

// Each entry is one unbalanced equation, with reactants and products separated by " -> " and terms
// by " + ". Every operator has a space on each side, which lehrbuchformeln relies on. Formulas
// such as "Ca(OH)2" or "(NH4)2Cr2O7" have no spaces inside, so each stays one token. Several
// compounds recur across entries, as CO2 and H2O do in every combustion.
inline constexpr const char* gleichungen[] = {
    "H2 + O2 -> H2O",
    "CH4 + O2 -> CO2 + H2O",
    "C2H6 + O2 -> CO2 + H2O",
    "C3H8 + O2 -> CO2 + H2O",
    "C4H10 + O2 -> CO2 + H2O",
    "C6H12O6 + O2 -> CO2 + H2O",
    "C2H5OH + O2 -> CO2 + H2O",
    "CH3OH + O2 -> CO2 + H2O",
    "C8H18 + O2 -> CO2 + H2O",
    "C2H2 + O2 -> CO2 + H2O",
    "N2 + H2 -> NH3",
    "NH3 + O2 -> NO + H2O",
    "NO + O2 -> NO2",
    "NO2 + H2O -> HNO3 + NO",
    "SO2 + O2 -> SO3",
    "SO3 + H2O -> H2SO4",
    "Fe + O2 -> Fe2O3",
    "Fe2O3 + CO -> Fe + CO2",
    "Fe2O3 + C -> Fe + CO2",
    "Al + O2 -> Al2O3",
    "Al + Fe2O3 -> Al2O3 + Fe",
    "Mg + O2 -> MgO",
    "Na + Cl2 -> NaCl",
    "Na + H2O -> NaOH + H2",
    "K + H2O -> KOH + H2",
    "Ca + H2O -> Ca(OH)2 + H2",
    "Zn + HCl -> ZnCl2 + H2",
    "Mg + HCl -> MgCl2 + H2",
    "Fe + HCl -> FeCl2 + H2",
    "Al + HCl -> AlCl3 + H2",
    "CaCO3 -> CaO + CO2",
    "NaHCO3 -> Na2CO3 + H2O + CO2",
    "KClO3 -> KCl + O2",
    "H2O2 -> H2O + O2",
    "HgO -> Hg + O2",
    "NaCl + AgNO3 -> AgCl + NaNO3",
    "BaCl2 + Na2SO4 -> BaSO4 + NaCl",
    "Pb(NO3)2 + KI -> PbI2 + KNO3",
    "NaOH + HCl -> NaCl + H2O",
    "H2SO4 + NaOH -> Na2SO4 + H2O",
    "H3PO4 + NaOH -> Na3PO4 + H2O",
    "Ca(OH)2 + HCl -> CaCl2 + H2O",
    "Ca(OH)2 + H3PO4 -> Ca3(PO4)2 + H2O",
    "Al(OH)3 + H2SO4 -> Al2(SO4)3 + H2O",
    "CaCO3 + HCl -> CaCl2 + H2O + CO2",
    "Na2CO3 + HCl -> NaCl + H2O + CO2",
    "NH4Cl + NaOH -> NaCl + NH3 + H2O",
    "Cu + HNO3 -> Cu(NO3)2 + NO + H2O",
    "Cu + H2SO4 -> CuSO4 + SO2 + H2O",
    "KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O",
    "K2Cr2O7 + HCl -> KCl + CrCl3 + Cl2 + H2O",
    "MnO2 + HCl -> MnCl2 + Cl2 + H2O",
    "Cl2 + NaOH -> NaCl + NaClO3 + H2O",
    "P4 + O2 -> P4O10",
    "P4O10 + H2O -> H3PO4",
    "Ca3(PO4)2 + H2SO4 -> CaSO4 + H3PO4",
    "FeS2 + O2 -> Fe2O3 + SO2",
    "ZnS + O2 -> ZnO + SO2",
    "Cu2S + O2 -> Cu2O + SO2",
    "PbS + O2 -> PbO + SO2",
    "C + O2 -> CO2",
    "C + O2 -> CO",
    "CO + O2 -> CO2",
    "CO2 + H2O -> C6H12O6 + O2",
    "C6H12O6 -> C2H5OH + CO2",
    "N2H4 + O2 -> N2 + H2O",
    "N2H4 + N2O4 -> N2 + H2O",
    "NH4NO3 -> N2O + H2O",
    "NH4NO2 -> N2 + H2O",
    "(NH4)2Cr2O7 -> Cr2O3 + N2 + H2O",
    "Fe + Cl2 -> FeCl3",
    "Cu + AgNO3 -> Cu(NO3)2 + Ag",
    "Zn + CuSO4 -> ZnSO4 + Cu",
    "Fe + CuSO4 -> FeSO4 + Cu",
    "Mg + CO2 -> MgO + C",
    "Si + O2 -> SiO2",
    "SiO2 + C -> Si + CO",
    "SiCl4 + H2O -> SiO2 + HCl",
    "Li + N2 -> Li3N",
    "Mg3N2 + H2O -> Mg(OH)2 + NH3",
    "CaC2 + H2O -> Ca(OH)2 + C2H2",
    "Al4C3 + H2O -> Al(OH)3 + CH4",
    "NaN3 -> Na + N2",
    "Na2O2 + CO2 -> Na2CO3 + O2",
    "KO2 + CO2 -> K2CO3 + O2",
    "H2S + O2 -> SO2 + H2O",
    "H2S + SO2 -> S + H2O",
    "Fe2O3 + H2 -> Fe + H2O",
    "CuO + H2 -> Cu + H2O",
    "WO3 + H2 -> W + H2O",
    "Cr2O3 + Al -> Al2O3 + Cr",
    "TiCl4 + Mg -> Ti + MgCl2",
    "C3H5(NO3)3 -> CO2 + N2 + H2O + O2",
    "C7H5N3O6 + O2 -> CO2 + H2O + N2",
    "C12H22O11 + O2 -> CO2 + H2O",
    "C6H6 + O2 -> CO2 + H2O",
    "C2H4 + O2 -> CO2 + H2O",
    "CH3COOH + NaOH -> CH3COONa + H2O",
    "Fe3O4 + CO -> Fe + CO2",
    "KNO3 -> KNO2 + O2",
};

// Every distinct compound of the equations, in sorted order.
inline std::vector<std::string> lehrbuchformeln() {
    // The set drops the repeats and keeps the formulas in std::string byte order. For example,
    // "CO2" is inserted dozens of times but kept once. '(' sorts before the digits and the digits
    // before the letters, so "(NH4)2Cr2O7" comes first and "C12H22O11" precedes "C2H2".
    std::set<std::string> formeln;
    for (const char* g : gleichungen) {
        // Extraction with >> splits only on whitespace, so "+" and "->" arrive as tokens of their
        // own and are filtered out below. An equation written "A+B" would instead yield the single
        // token "A+B" as a formula.
        std::istringstream woerter(g);
        // The loop ends when extraction fails at the end of the string. An entry with one
        // reactant, such as "KNO3 -> KNO2 + O2", needs no special case.
        for (std::string wort; woerter >> wort;)
            if (wort != "+" && wort != "->") formeln.insert(wort);
    }
    // The vector is built from the set's range, so it keeps the sorted, duplicate-free order. The
    // whole scan is redone on every call.
    return {formeln.begin(), formeln.end()};
}

} // namespace molvena::bench
