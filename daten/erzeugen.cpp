// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the binary data files from the readable sources in daten/.
//   erzeugen elemente QUELLE.tsv ZIEL.dat
//   erzeugen einstellungen QUELLE.txt ZIEL
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kern/einstellungen.h"
#include "kern/elemente.h"

namespace {

// Splits a line at every tab and keeps empty fields: "a\t\tb" gives "a", "", "b". Because getline
// does not report a field after a final tab, one is added by hand, so "a\tb\t" gives three columns
// and not two.
std::vector<std::string> spalten(const std::string& zeile) {
    std::vector<std::string> teile;
    std::stringstream strom(zeile);
    std::string teil;
    while (std::getline(strom, teil, '\t'))
        teile.push_back(teil);
    if (!zeile.empty() && zeile.back() == '\t') teile.emplace_back();
    return teile;
}

// Prints the message with the tool's prefix to stderr and ends the process with status 1.
// std::exit runs no destructors of local objects on the way out.
[[noreturn]] void abbrechen(const std::string& text) {
    std::cerr << "erzeugen: " << text << '\n';
    std::exit(1);
}

// Reads a tab-separated element list: empty lines and lines starting with '#' are skipped, and the
// first line left is the header. Each row after it needs six columns: atomic number, symbol, name,
// oxidation numbers, remark and atomic weight.
void elemente(const char* quelle, const char* ziel) {
    std::ifstream ein(quelle);
    if (!ein) abbrechen(std::string("kann ") + quelle + " nicht lesen");
    molvena::telementtabelle tabelle;
    std::string zeile;
    bool kopf = true;
    // Next atomic number the file must bring, so the rows have to run 1, 2, 3, ... without gaps or
    // repeats.
    int erwartet = 1;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        if (kopf) {
            kopf = false;
            continue;
        }
        auto s = spalten(zeile);
        if (s.size() != 6) abbrechen("Zeile mit " + std::to_string(s.size()) + " Spalten: " + zeile);
        // std::stoi throws on a column with no leading number; main catches that and aborts with
        // the exception's text.
        int n = std::stoi(s[0]);
        if (n != erwartet++) abbrechen("Ordnungszahl " + s[0] + " außer der Reihe");
        molvena::telement& e = tabelle.eintrag(n);
        e.symbol = s[1];
        e.elementname = s[2];
        e.oxidationszahlen = s[3];
        e.bemerkung = s[4];
        // The weight must fill the whole column: "12.011" is taken, but "12.011 " fails because
        // the parse ends before the space.
        auto [ende, fehler] = std::from_chars(s[5].data(), s[5].data() + s[5].size(), e.atomgewicht);
        if (fehler != std::errc() || ende != s[5].data() + s[5].size()) abbrechen("Atomgewicht " + s[5]);
        if (!molvena::oxiliste_gueltig(e.oxidationszahlen)) abbrechen("Oxidationszahlen " + s[3]);
    }
    // After n rows erwartet is n + 1, so any row count other than elementanzahl stops here.
    if (erwartet != molvena::elementanzahl + 1) abbrechen("es fehlen Elemente");
    molvena::elementtabelle_schreiben(ziel, tabelle);
}

// Reads three whole numbers, each pair separated by any single non-blank character, so "255,128,0"
// and "255, 128, 0" give the same colour.
std::uint32_t farbe(const std::string& text) {
    int r, g, b;
    char k1, k2;
    std::stringstream strom(text);
    if (!(strom >> r >> k1 >> g >> k2 >> b)) abbrechen("Farbe " + text);
    return molvena::farbe_rgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(b));
}

// Reads name=value lines into a settings object and saves it. Keys the file leaves out keep the
// values the object had when constructed, and an unknown key aborts.
void einstellungen(const char* quelle, const char* ziel) {
    std::ifstream ein(quelle);
    if (!ein) abbrechen(std::string("kann ") + quelle + " nicht lesen");
    molvena::teinstellungen e;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        auto gleich = zeile.find('=');
        if (gleich == std::string::npos) abbrechen("Zeile ohne =: " + zeile);
        // Splits at the first '=' without trimming: "textfarbe = 1,2,3" has the name "textfarbe "
        // and is rejected as unknown.
        std::string name = zeile.substr(0, gleich), wert = zeile.substr(gleich + 1);
        if (name == "trenner_anzeige")
            e.trenner_anzeige = static_cast<std::uint8_t>(std::stoi(wert));
        else if (name == "trenner_kopie")
            e.trenner_kopie = static_cast<std::uint8_t>(std::stoi(wert));
        else if (name == "hintergrundfarbe")
            e.hintergrundfarbe = farbe(wert);
        else if (name == "textfarbe")
            e.textfarbe = farbe(wert);
        else
            abbrechen("unbekannter Eintrag " + name);
    }
    molvena::einstellungen_speichern(ziel, e);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) abbrechen("Aufruf: erzeugen elemente|einstellungen QUELLE ZIEL");
    // Exceptions from stoi, for example on "trenner_kopie=x", end up here and become an error exit
    // with status 1.
    try {
        std::string art = argv[1];
        if (art == "elemente")
            elemente(argv[2], argv[3]);
        else if (art == "einstellungen")
            einstellungen(argv[2], argv[3]);
        else
            abbrechen("unbekannte Art " + art);
    } catch (const std::exception& f) {
        abbrechen(f.what());
    }
    return 0;
}
