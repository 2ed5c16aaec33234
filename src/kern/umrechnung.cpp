// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/umrechnung.h"

#include "kern/fehler.h"

namespace molvena {

double temperatur_umstellen(double wert, ttemperatureinheit von, ttemperatureinheit nach) {
    return *gezeigt(temperatur_wechseln(wert, von, nach), format_bedingung);
}

double druck_umstellen(double wert, tdruckeinheit von, tdruckeinheit nach) {
    return *gezeigt(druck_wechseln(wert, von, nach), format_bedingung);
}

namespace {

tfeldwert feld(double wert, tzahlformat format) {
    return {wert, format};
}

const tfeldwert leer{};

// A conversion to or from the electron, which has no molar mass: no mass or gas volume of it, and
// none from it; only the sought electrons' amount in mol, from the found compound's.
void elektron_umrechnen(const tumrechnung_eingabe& e, bool elektron_gefunden, tumrechnung_ausgabe& aus) {
    aus.formeln = true;
    if (elektron_gefunden) {
        aus.mol_gefunden = aus.menge_gesucht = aus.mol_gesucht = leer;
        aus.vollstaendig = true;
        return;
    }
    const bool gas = ist_gas(e.einheit1);
    if (!gas && !e.gefunden) return;
    const double n1 = stoffmenge(e.menge, e.einheit1, gas ? 0.0 : *e.gefunden->molmasse,
                                 gas ? normalfaktor(e.bedingungen) : 1.0);
    aus.mol_gefunden = feld(n1, gas ? format_mol_gas : format_mol);
    aus.menge_gesucht = leer;
    aus.mol_gesucht = feld(geteilt(n1, e.verhaeltnis), format_mol);
    aus.vollstaendig = true;
}

bool ist_elektron(const std::optional<tumrechnungsstoff>& stoff) {
    return stoff && !stoff->molmasse;
}

} // namespace

void mengen_umrechnen(const tumrechnung_eingabe& e, tumrechnung_ausgabe& aus) {
    const bool elektron1 = ist_elektron(e.gefunden);
    if (elektron1 || ist_elektron(e.gesucht)) {
        elektron_umrechnen(e, elektron1, aus);
        return;
    }
    if (!e.gefunden || !e.gesucht) return;
    aus.formeln = true;

    const double m1 = *e.gefunden->molmasse, m2 = *e.gesucht->molmasse;
    if (!ist_gas(e.einheit1) && !ist_gas(e.einheit2)) {
        // Mass to mass through the factor as the panel shows it.
        const double s =
            geteilt(endlich(endlich(e.faktor * e.menge) * grundfaktor(e.einheit1)), grundfaktor(e.einheit2));
        aus.mol_gefunden = feld(stoffmenge(e.menge, e.einheit1, m1, 1.0), format_mol);
        aus.menge_gesucht = feld(s, format_menge);
        aus.mol_gesucht = feld(stoffmenge(s, e.einheit2, m2, 1.0), format_mol);
        aus.vollstaendig = true;
        return;
    }
    const tgasfaktoren gas = gasfaktoren(e.einheit1, e.einheit2, e.bedingungen);
    const double n1 = stoffmenge(e.menge, e.einheit1, m1, gas.gefunden);
    aus.mol_gefunden = feld(n1, format_mol_gas);
    // The way to the sought amount (from one gas volume to another without the conditions), the
    // ratio last, so that a ratio of 0 fails as the division by it.
    const double weg = gas.hin == gas.gefunden ? n1 : stoffmenge(e.menge, e.einheit1, m1, gas.hin);
    const double s = geteilt(menge_aus_stoffmenge(weg, e.einheit2, m2, gas.her), e.verhaeltnis);
    aus.menge_gesucht = feld(s, format_menge);
    // A found gas volume gives the sought amount of substance by the ratio, a mass from the
    // sought volume.
    const double n2 =
        ist_gas(e.einheit1) ? geteilt(n1, e.verhaeltnis) : stoffmenge(s, e.einheit2, m2, gas.her);
    aus.mol_gesucht = feld(n2, format_mol);
    aus.vollstaendig = true;
}

} // namespace molvena
