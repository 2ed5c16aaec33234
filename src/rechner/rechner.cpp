// Entry of molvena-rechner: global options, data file, dispatch to the registered command.
#include "rechner/rechner.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "kern/datenorte.h"
#include "kern/fehler.h"

namespace molvena::rechner {

namespace {
std::vector<tbefehl>& tabelle_der_befehle() {
    static std::vector<tbefehl> liste;
    return liste;
}

void aufruf_zeigen(std::ostream& aus) {
    aus << "Aufruf: molvena-rechner [--json] [--daten PFAD] BEFEHL ARGUMENTE...\n"
           "Ohne Argumente liest ein Befehl eine Eingabe je Zeile von der Standardeingabe.\n\n"
           "Befehle:\n";
    std::vector<tbefehl> sortiert = befehle();
    std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const tbefehl& b : sortiert)
        aus << "  " << b.name << ' ' << b.aufruf << "\n      " << b.beschreibung << '\n';
    aus << "\nOptionen:\n  --json         ein JSON-Objekt je Eingabe\n"
           "  --daten PFAD   Elementdatei statt Data/elemente.dat neben dem Programm oder, beim\n"
           "                 installierten Programm, ~/.local/share/molvena/Data/elemente.dat\n";
}
} // namespace

befehl_eintrag::befehl_eintrag(tbefehl befehl) {
    tabelle_der_befehle().push_back(std::move(befehl));
}

const std::vector<tbefehl>& befehle() {
    return tabelle_der_befehle();
}

std::string json_zeile(const nlohmann::ordered_json& wert) {
    return wert.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string json_wert(std::string_view text) {
    // Plain printable ASCII needs no escaping; everything else goes through the library.
    if (std::all_of(text.begin(), text.end(),
                    [](char z) { return z >= ' ' && z <= '~' && z != '"' && z != '\\'; }))
        return '"' + std::string(text) + '"';
    return json_zeile(text);
}

std::string json_wert(double zahl) {
    return nlohmann::json(zahl).dump();
}

int je_eingabe(tkontext& kontext, const std::vector<std::string>& argumente,
               const std::function<bool(const std::string&)>& zeile_auswerten) {
    bool alle_gut = true;
    if (!argumente.empty()) {
        for (const std::string& a : argumente)
            alle_gut = zeile_auswerten(a) && alle_gut;
    } else {
        std::string zeile;
        while (std::getline(kontext.ein, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            alle_gut = zeile_auswerten(zeile) && alle_gut;
        }
    }
    return alle_gut ? ende_ok : ende_eingabefehler;
}

} // namespace molvena::rechner

int main(int argc, char** argv) {
    using namespace molvena;
    using namespace molvena::rechner;
    std::ios::sync_with_stdio(false);

    bool json = false;
    std::filesystem::path daten;
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--daten") {
            if (i + 1 >= argc) {
                std::cerr << "molvena-rechner: --daten braucht einen Pfad.\n";
                return ende_aufruf;
            }
            daten = argv[++i];
        } else if (a == "--hilfe" || a == "-h" || a == "--help") {
            aufruf_zeigen(std::cout);
            return ende_ok;
        } else {
            argumente.push_back(std::move(a));
        }
    }
    if (argumente.empty()) {
        aufruf_zeigen(std::cerr);
        return ende_aufruf;
    }
    const auto& liste = befehle();
    auto befehl =
        std::find_if(liste.begin(), liste.end(), [&](const tbefehl& b) { return b.name == argumente[0]; });
    if (befehl == liste.end()) {
        std::cerr << "molvena-rechner: unbekannter Befehl \"" << argumente[0] << "\".\n\n";
        aufruf_zeigen(std::cerr);
        return ende_aufruf;
    }
    argumente.erase(argumente.begin());

    static telementtabelle tabelle;
    if (daten.empty())
        daten = lesedatei(datenorte_bestimmen(programmordner(), benutzerdatenordner_aus_umgebung()),
                          "elemente.dat");
    try {
        elementtabelle_laden(daten, tabelle);
    } catch (const dateifehler& f) {
        std::cerr << "molvena-rechner: Elementdatei " << daten.string() << ": " << f.what() << '\n';
        return ende_aufruf;
    }
    tkontext kontext{tabelle, json, std::cin, std::cout, std::cerr};
    try {
        int ergebnis = befehl->ausfuehren(kontext, argumente);
        std::cout.flush();
        return ergebnis;
    } catch (const programmfehler& f) {
        std::cout.flush();
        std::cerr << "molvena-rechner: " << f.what() << '\n';
        return ende_eingabefehler;
    }
}
