// molvena-rechner gleichung GLEICHUNG...: reading, balancing and checking an equation.
#include <iostream>
#include <nlohmann/json.hpp>

#include "kern/eingabe.h"
#include "kern/gleichung.h"
#include "rechner/rechner.h"

namespace molvena::rechner {
namespace {

using json = nlohmann::ordered_json;

std::string_view art_name(tmeldungstyp art) {
    switch (art) {
    case tmeldungstyp::fehler:
        return "fehler";
    case tmeldungstyp::frage:
        return "frage";
    case tmeldungstyp::frage_ok:
        return "frage_ok";
    case tmeldungstyp::warnung:
        return "warnung";
    case tmeldungstyp::information:
        return "information";
    }
    return "";
}

std::string_view folge_name(tfolge folge) {
    return folge == tfolge::korrektur_uebernehmen ? "korrektur_uebernehmen" : "nichts";
}

std::string_view stand_name(tauswertungsstand stand) {
    switch (stand) {
    case tauswertungsstand::abgelehnt:
        return "abgelehnt";
    case tauswertungsstand::abgebrochen:
        return "abgebrochen";
    case tauswertungsstand::vollstaendig:
        return "vollstaendig";
    }
    return "";
}

json oder_null(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

json meldungen_als_json(const std::vector<tmeldung>& meldungen) {
    json liste = json::array();
    for (const tmeldung& m : meldungen) {
        json o{{"art", art_name(m.art)}, {"text", m.text}};
        if (m.art == tmeldungstyp::frage) {
            o["bei_ja"] = folge_name(m.bei_ja);
            o["bei_nein"] = folge_name(m.bei_nein);
        }
        liste.push_back(std::move(o));
    }
    return liste;
}

json uebersicht_als_json(const tfaktorenuebersicht& u) {
    return json{{"ueberschrift", u.ueberschrift},
                {"verbindungstabelle", u.verbindungstabelle},
                {"faktortabelle", u.faktortabelle}};
}

json als_json(std::string_view eingabe, const tgleichungsauswertung& e) {
    json o;
    o["eingabe"] = eingabe;
    o["stand"] = stand_name(e.stand);
    o["abbruch"] = e.abbruch.empty() ? json(nullptr) : json(e.abbruch);
    o["ausgangsgleichung"] = e.ausgangsgleichung;
    json verbindungen = json::array();
    for (const tverbindung& v : e.verbindungen)
        verbindungen.push_back({{"formel", v.formel},
                                {"koeffizient", v.koeffizient},
                                {"seite", v.seite},
                                {"molmasse", v.molmasse},
                                {"molmasse_text", v.molmasse_text}});
    o["verbindungen"] = std::move(verbindungen);
    o["gleichungselemente"] = e.gleichungselemente;
    o["matrix1"] = e.matrix1;
    o["summen1"] = e.summen1;
    o["matrix2"] = e.matrix2;
    o["eingabe_koeffizienten"] = e.eingabe_koeffizienten;
    o["berechnete_koeffizienten"] = e.berechnete_koeffizienten;
    o["matrix3"] = e.matrix3;
    o["summen3"] = e.summen3;
    o["korrigierte_gleichung"] = oder_null(e.korrigierte_gleichung);
    o["fehlercode"] = e.fehlercode;
    o["fehlercode_text"] = fehlercode_text(e.fehlercode);
    o["exakt_ausgeglichen"] = e.exakt_ausgeglichen;
    o["verhaeltnis"] = {{"menge1", oder_null(e.combobox1)},
                        {"menge2", oder_null(e.combobox2)},
                        {"verhaeltnis", oder_null(e.edit2)}};
    o["meldungen"] = meldungen_als_json(e.meldungen);
    o["faktorenuebersicht"] =
        e.faktorenuebersicht ? uebersicht_als_json(*e.faktorenuebersicht) : json(nullptr);
    o["abbruch_bei_nein"] = e.abbruch_bei_nein.empty() ? json(nullptr) : json(e.abbruch_bei_nein);
    return o;
}

std::string einzeilig(std::string text) {
    for (char& z : text)
        if (z == '\n') z = ' ';
    return text;
}

int gleichung(tkontext& k, const std::vector<std::string>& argumente) {
    return je_eingabe(k, argumente, [&](const std::string& eingabe) {
        const tgleichungsauswertung e = gleichung_auswerten(k.tabelle, pfeil_normalisieren(eingabe));
        bool gut = e.stand == tauswertungsstand::vollstaendig && (e.fehlercode == 0 || e.fehlercode == 10) &&
                   e.abbruch_bei_nein.empty();
        for (const tmeldung& m : e.meldungen)
            gut = gut && m.art != tmeldungstyp::fehler;
        if (k.json) {
            k.aus << json_zeile(als_json(eingabe, e)) << '\n';
            return gut;
        }
        k.aus << e.ausgangsgleichung << '\n';
        for (const tmeldung& m : e.meldungen)
            k.aus << "  Meldung: " << einzeilig(m.text) << '\n';
        if (!e.abbruch.empty()) k.aus << "  Abbruch: " << e.abbruch << '\n';
        if (!e.abbruch_bei_nein.empty()) k.aus << "  Abbruch bei Nein: " << e.abbruch_bei_nein << '\n';
        if (e.stand == tauswertungsstand::abgelehnt) return false;
        if (e.korrigierte_gleichung) k.aus << "  korrigiert: " << *e.korrigierte_gleichung << '\n';
        k.aus << "  Fehlercode: " << e.fehlercode;
        if (!fehlercode_text(e.fehlercode).empty()) k.aus << " (" << fehlercode_text(e.fehlercode) << ')';
        k.aus << '\n';
        if (!e.berechnete_koeffizienten.empty()) {
            k.aus << "  Koeffizienten:";
            for (const std::string& t : e.berechnete_koeffizienten)
                k.aus << ' ' << (t.empty() ? "-" : t);
            k.aus << '\n';
        }
        return gut;
    });
}

befehl_eintrag eintrag{{"gleichung", "[GLEICHUNG...]",
                        "chemische Gleichung ausgleichen und prüfen (->, -->, > und = gelten als Pfeil)",
                        gleichung}};

} // namespace
} // namespace molvena::rechner
