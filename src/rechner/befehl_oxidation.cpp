// SPDX-License-Identifier: GPL-3.0-or-later
// molvena-rechner oxidation FORMEL LADUNG [--regeln H,O,A] [--zeilen N]: the formula check.
#include <charconv>
#include <ostream>

#include "kern/ladung.h"
#include "kern/oxidation.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

// How many matching combinations are listed unless --zeilen gives another count.
constexpr std::uint64_t zeilen_vorgabe = 10;

// "H,O,A" or any part of it; "" switches all rules off.
bool regeln_lesen(std::string_view text, tregeln& regeln) {
    // All rules are switched off first, so only the listed ones end up on. For example, "O,A"
    // switches on oxygen and alkali metals and leaves hydrogen off. A trailing comma ends the loop
    // with success. An empty part, as in "H,,O", or any unknown letter returns false.
    regeln = {false, false, false};
    while (!text.empty()) {
        std::size_t komma = text.find(',');
        std::string_view teil = text.substr(0, komma);
        if (teil == "H")
            regeln.wasserstoff = true;
        else if (teil == "O")
            regeln.sauerstoff = true;
        else if (teil == "A")
            regeln.alkalimetalle = true;
        else
            return false;
        if (komma == std::string_view::npos) break;
        text.remove_prefix(komma + 1);
    }
    return true;
}

// Reads the options and the two positional arguments, analyses the formula, builds the oxidation
// number combinations under the chosen rules, and keeps those that give the total charge. It then
// writes the counts and the first combinations as JSON or text.
int oxidation(tkontext& k, const std::vector<std::string>& argumente) {
    std::vector<std::string> positionen;
    tregeln regeln;
    std::uint64_t zeilen = zeilen_vorgabe;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // An option given as the last argument, with no value after it, is kept as a positional
        // argument.
        if ((a == "--regeln" || a == "--zeilen") && i + 1 < argumente.size()) {
            const std::string& wert = argumente[++i];
            if (a == "--regeln" && !regeln_lesen(wert, regeln)) {
                k.fehler
                    << "molvena-rechner oxidation: --regeln erwartet H, O und A durch Kommas getrennt.\n";
                return ende_aufruf;
            }
            if (a == "--zeilen") {
                // The whole value must be read as an unsigned number. A trailing character, a
                // minus sign or a number too large for uint64 is refused.
                auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zeilen);
                if (fehler != std::errc() || ende != wert.data() + wert.size()) {
                    k.fehler << "molvena-rechner oxidation: --zeilen erwartet eine Anzahl.\n";
                    return ende_aufruf;
                }
            }
        } else {
            positionen.push_back(a);
        }
    }
    if (positionen.size() != 2) {
        k.fehler << "molvena-rechner oxidation: FORMEL und LADUNG angeben.\n";
        return ende_aufruf;
    }
    const std::string& formel = positionen[0];
    // The total charge as the formula check window takes it.
    std::string ladung = positionen[1];
    if (!ladung_zulaessig(ladung)) {
        k.fehler << "molvena-rechner oxidation: LADUNG erwartet eine ganze Zahl, z. B. 0, 2 oder -1.\n";
        return ende_aufruf;
    }

    tgefundene_elemente gefunden;
    tanalyse analyse = elementgruppen_lesen(k.tabelle, formel, gefunden);
    std::string fehler = analyse.fehler;
    // A formula with a charge sets the total charge.
    std::string abweichung;
    // A charge written in the formula replaces LADUNG. ladungsabweichung produces the note about
    // how the two differ.
    if (analyse.ladung) {
        abweichung = ladungsabweichung(*analyse.ladung, ladung);
        ladung = std::to_string(*analyse.ladung);
    }
    tkombinationen kombinationen;
    tpassende passende;
    // Combinations are built and searched only when the formula analysis succeeded. The search's
    // own error then replaces the analysis error.
    if (analyse.ok()) {
        kombinationen = kombinationen_bilden(gefunden, regeln);
        passende = passende_suchen(kombinationen, ladung);
        fehler = passende.fehler();
    }
    // For example, with 25 matches and the default of 10, only the first 10 are listed, and the
    // text output adds "...".
    const std::uint64_t gezeigt = std::min(zeilen, passende.anzahl());

    if (k.json) {
        tjsonzeile& j = k.jsonzeile;
        j.objekt().feld("formel", formel).feld("ladung", ladung_lesen(ladung));
        if (!abweichung.empty()) j.feld("hinweis", abweichung);
        // After an analysis error, the JSON object carries only the error and skips groups and
        // combinations.
        if (!analyse.ok()) {
            j.feld("fehler", fehler);
        } else {
            j.feld("hinweise", analyse.hinweise);
            j.schluessel("gruppen").liste();
            for (const tgruppeneintrag& g : gefunden.liste) {
                j.objekt().feld("symbol", g.symbol).feld("anzahl", g.anzahl);
                j.schluessel("oxidationszahlen").liste();
                for (int i = 0; i < g.oxi_anzahl; ++i)
                    j.ganzzahl(g.oxizahlen[static_cast<std::size_t>(i)]);
                j.liste_ende().objekt_ende();
            }
            j.liste_ende();
            j.feld("kombinationen", kombinationen.durchsucht()).feld("passend", passende.anzahl());
            j.feld("urteil", fehler.empty() ? std::optional<std::string>(passende.urteil()) : std::nullopt);
            j.schluessel("passende").liste();
            // Combinations are numbered from 1.
            for (std::uint64_t i = 1; i <= gezeigt; ++i) {
                j.liste();
                for (std::int32_t wert : passende.oxidationszahlen(i))
                    j.ganzzahl(wert);
                j.liste_ende();
            }
            j.liste_ende();
            // A search error is written after the combinations, and no verdict is given.
            if (!fehler.empty()) j.feld("fehler", fehler);
        }
        j.objekt_ende();
        j.schreiben(k.aus);
    } else {
        k.aus << "Formel: " << formel_normalisieren(formel) << "  Gesamtladung: " << ladung << '\n';
        if (!abweichung.empty()) k.aus << "  Hinweis: " << abweichung << '\n';
        // Text output stops at an analysis error, while JSON output continues to the common
        // return.
        if (!analyse.ok()) {
            k.aus << "  Fehler: " << fehler << '\n';
            return ende_eingabefehler;
        }
        for (const std::string& h : analyse.hinweise)
            k.aus << "  Hinweis: " << h << '\n';
        k.aus << "gefundene Elemente: " << gefunden.anzahl << '\n';
        // elementzelle counts elements from 1 and returns three columns per element.
        for (int z = 1; z <= gefunden.anzahl; ++z)
            k.aus << "  " << elementzelle(gefunden, z, 0) << '\t' << elementzelle(gefunden, z, 1) << '\t'
                  << elementzelle(gefunden, z, 2) << '\n';
        k.aus << "Durchsuchte Kombinationen: " << kombinationen.durchsucht() << '\n';
        if (!fehler.empty()) {
            k.aus << "  Fehler: " << fehler << '\n';
            return ende_eingabefehler;
        }
        k.aus << "Passende Kombinationen: " << passende.anzahl() << '\n';
        k.aus << "passende Oxidationszahlen gefunden: " << passende.urteil() << '\n';
        for (std::uint64_t i = 1; i <= gezeigt; ++i) {
            k.aus << "  Kombination " << passende.kombinationszeile(i) << ':';
            std::vector<std::int32_t> werte = passende.oxidationszahlen(i);
            // The g-th oxidation number belongs to the g-th found element group.
            for (std::size_t g = 0; g < werte.size(); ++g)
                k.aus << ' ' << gefunden.liste[g].symbol << ' ' << werte[g];
            k.aus << '\n';
        }
        if (gezeigt < passende.anzahl()) k.aus << "  ...\n";
    }
    // The command succeeds only when neither the analysis nor the search reported an error.
    return fehler.empty() ? ende_ok : ende_eingabefehler;
}

tbefehlseintrag eintrag{{"oxidation", "FORMEL LADUNG [--regeln H,O,A] [--zeilen N]",
                         "Formelcheck: Oxidationszahlen, die die Gesamtladung ergeben (Regeln H: nur +1, "
                         "O: nur -2,-1, A: Alkalimetalle nur +1; ohne --regeln alle drei)",
                         "\"CuSO4*5H2O\" 0 --regeln O,A", oxidation}};

} // namespace
} // namespace molvena::rechner
