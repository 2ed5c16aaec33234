// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "../gemeinsam/elementdatei_schaeden.h"
#include "kern/dateien.h"
#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/fehler.h"
#include "tabelle_fixture.h"

using namespace molvena;
namespace fs = std::filesystem;

namespace {

// Each test works in its own folder under the system temp directory, named from the process id and
// the test name.
class Datenordner : public ::testing::Test {
protected:
    void SetUp() override {
        ordner =
            fs::temp_directory_path() / ("molvena-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
    }
    void TearDown() override {
        std::error_code f;
        // Only elemente.dat gets its write permission back, the one file a test here makes
        // read-only; errors go into f, so the cleanup never throws.
        fs::permissions(ordner / "elemente.dat", fs::perms::owner_all, fs::perm_options::add, f);
        fs::remove_all(ordner, f);
    }
    void bytes_schreiben(const fs::path& datei, const std::vector<std::uint8_t>& bytes) {
        std::ofstream aus(datei, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> bytes_lesen(const fs::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    static std::vector<std::uint8_t> zufallsbytes(std::size_t anzahl, unsigned saat) {
        // A constant seed gives the same bytes on every run, so a failing case repeats; each
        // mt19937 output is cut to its low byte.
        std::mt19937 zufall(saat);
        std::vector<std::uint8_t> bytes(anzahl);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(zufall());
        return bytes;
    }
    fs::path ordner;
};

TEST_F(Datenordner, SpeichernGibtAlleUngedeutetenBytesZurueck) {
    // Random bytes everywhere: texts, reserved bytes, bytes after texts, spare entries.
    auto roh = zufallsbytes(tabellengroesse, 1);
    // Keep the length bytes within their fields so that decoding keeps every text whole.
    for (std::size_t e = 0; e < tabelleneintraege; ++e) {
        // Entry e starts at e * eintragsgroesse; offsets 0, 4, 55 and 106 hold the length bytes of
        // symbol, name, oxidation list and remark, whose fields take 3, 50, 50 and 150 bytes, as
        // the checks further down show.
        std::uint8_t* eintrag = roh.data() + e * eintragsgroesse;
        // Each modulo keeps a length within its field (0 to 3, 0 to 50, 0 to 50, 0 to 150), so a
        // load reads every text whole and a save can write the same bytes again.
        eintrag[0] %= 4;
        eintrag[4] %= 51;
        eintrag[55] %= 51;
        eintrag[106] %= 151;
    }
    bytes_schreiben(ordner / "elemente.dat", roh);
    telementtabelle tabelle;
    elementtabelle_laden(ordner / "elemente.dat", tabelle);
    elementtabelle_schreiben(ordner / "kopie.dat", tabelle);
    // Equality over the whole file means loading and saving keep the reserved bytes, the bytes
    // after each text and the spare entries, none of which the table interprets.
    EXPECT_EQ(bytes_lesen(ordner / "kopie.dat"), roh);
}

TEST_F(Datenordner, ReserveeintraegeKommenUnveraendertZurueck) {
    // Length bytes beyond their fields everywhere: entries 1 to 118 are written with their texts
    // cut to the field, the spare entries 119 to 150 byte for byte.
    auto roh = zufallsbytes(tabellengroesse, 3);
    for (std::size_t e = 0; e < tabelleneintraege; ++e) {
        std::uint8_t* eintrag = roh.data() + e * eintragsgroesse;
        // Each length lies just beyond or far beyond its field: 200 for the 3-byte symbol, 51 and
        // 255 for the two 50-byte fields, 151 for the 150-byte remark.
        eintrag[0] = 200;
        eintrag[4] = 51;
        eintrag[55] = 255;
        eintrag[106] = 151;
    }
    bytes_schreiben(ordner / "elemente.dat", roh);
    telementtabelle tabelle;
    elementtabelle_laden(ordner / "elemente.dat", tabelle);
    elementtabelle_schreiben(ordner / "kopie.dat", tabelle);
    auto kopie = bytes_lesen(ordner / "kopie.dat");
    ASSERT_EQ(kopie.size(), tabellengroesse);
    // reserve is the byte offset of the first spare entry after elementanzahl; from there on the
    // copy must equal the input.
    const std::size_t reserve = elementanzahl * eintragsgroesse;
    EXPECT_TRUE(std::equal(kopie.begin() + reserve, kopie.end(), roh.begin() + reserve));
    for (std::size_t e = 0; e < elementanzahl; ++e) {
        const std::uint8_t* eintrag = kopie.data() + e * eintragsgroesse;
        // Each over-long length comes back as its field size: 3, 50, 50 and 150.
        ASSERT_EQ(eintrag[0], 3) << e;
        ASSERT_EQ(eintrag[4], 50) << e;
        ASSERT_EQ(eintrag[55], 50) << e;
        ASSERT_EQ(eintrag[106], 150) << e;
    }
    // Apart from the length bytes every byte comes back.
    for (std::size_t i = 0; i < reserve; ++i) {
        const std::size_t im_eintrag = i % eintragsgroesse;
        // Every byte but the four length bytes must survive in the entries in use, text bytes and
        // reserved bytes alike, because the cut texts still fill their whole fields.
        if (im_eintrag != 0 && im_eintrag != 4 && im_eintrag != 55 && im_eintrag != 106) {
            ASSERT_EQ(kopie[i], roh[i]) << i;
        }
    }

    // A spare entry changed in the table is written as changed, like an entry in use.
    tabelle.eintrag(130).symbol = "Zz";
    elementtabelle_schreiben(ordner / "kopie.dat", tabelle);
    kopie = bytes_lesen(ordner / "kopie.dat");
    // Entry 130 lies at index 129 since entries count from 1; its new symbol has length 2 and
    // starts with Z, and its name length now reads 50 because the name cut on load is written
    // back.
    const std::uint8_t* eintrag130 = kopie.data() + 129 * eintragsgroesse;
    EXPECT_EQ(eintrag130[0], 2);
    EXPECT_EQ(eintrag130[1], 'Z');
    EXPECT_EQ(eintrag130[4], 50);
    // Every spare entry after 130 must still equal the input byte for byte.
    EXPECT_TRUE(
        std::equal(kopie.begin() + 130 * eintragsgroesse, kopie.end(), roh.begin() + 130 * eintragsgroesse));
}

TEST_F(Datenordner, TexteAlsUtf8UndZurueck) {
    telementtabelle tabelle = testhilfe::kleine_tabelle();
    // The name mixes ASCII, an en dash, the euro sign and Latin-1 letters.
    tabelle.eintrag(9).elementname = "Fluor \u2013 \u20AC \u00E4\u00F6\u00FC\u00DF";
    tabelle.eintrag(9).bemerkung = std::string(200, 'x'); // cut to 150
    tabelle.eintrag(9).symbol = "Abcd";                   // cut to 3
    tabelle.eintrag(9).oxidationszahlen = "\u2192";       // not in the code page
    elementtabelle_schreiben(ordner / "elemente.dat", tabelle);
    auto bytes = bytes_lesen(ordner / "elemente.dat");
    ASSERT_EQ(bytes.size(), tabellengroesse);
    const std::uint8_t* f = bytes.data() + 8 * eintragsgroesse;
    // 14 is the name's length in file bytes: each of its fourteen characters takes one byte in the
    // file, although several take more in UTF-8.
    EXPECT_EQ(f[4], 14);
    EXPECT_EQ(f[5 + 6], 0x96); // en dash
    EXPECT_EQ(f[5 + 8], 0x80); // euro sign
    EXPECT_EQ(f[5 + 10], 0xE4);
    EXPECT_EQ(f[106], 150);
    // The arrow has no single-byte form and is written as one question mark.
    EXPECT_EQ(f[55], 1);
    EXPECT_EQ(f[56], '?');

    telementtabelle geladen;
    elementtabelle_laden(ordner / "elemente.dat", geladen);
    // The name reads back equal to what was set, so these characters survive the round trip;
    // symbol and remark come back at their cut lengths.
    EXPECT_EQ(geladen.eintrag(9).elementname, tabelle.eintrag(9).elementname);
    EXPECT_EQ(geladen.eintrag(9).symbol, "Abc");
    EXPECT_EQ(geladen.eintrag(9).bemerkung, std::string(150, 'x'));
    // Entries from the fixture that were not touched survive the save and load.
    EXPECT_EQ(geladen.eintrag(8).symbol, "O");
    EXPECT_DOUBLE_EQ(geladen.eintrag(8).atomgewicht, 16.0);
}

// What the file's texts can hold: ASCII, Latin-1 and the 27 characters of the bytes 0x80 to 0x9F
// (the five unassigned bytes as their control characters); nothing else.
TEST(Elemente, Cp1252Darstellbar) {
    for (const char32_t z :
         {U'A', U'\u00E4', U'\u00DF', U'\u20AC', U'\u2013', U'\u0160', U'\u0081', U'\u00FF'})
        EXPECT_TRUE(cp1252_darstellbar(z)) << static_cast<std::uint32_t>(z);
    // U+0080 is rejected while U+0081 is accepted: the check is made on the character, and only
    // the unassigned bytes stand for their own control characters.
    for (const char32_t z : {U'\u2082', U'\u2248', U'\u2192', U'\u0100', U'\u0080', U'\uFFFD', U'\U0001F600'})
        EXPECT_FALSE(cp1252_darstellbar(z)) << static_cast<std::uint32_t>(z);
}

TEST_F(Datenordner, ZuGrosseLaengeWirdGekuerzt) {
    // Every byte is 'A', so the clamped texts are filled with that letter.
    std::vector<std::uint8_t> roh(tabellengroesse, 'A');
    roh[0] = 200;   // symbol of entry 1
    roh[4] = 255;   // name
    roh[106] = 151; // remark
    bytes_schreiben(ordner / "elemente.dat", roh);
    telementtabelle tabelle;
    elementtabelle_laden(ordner / "elemente.dat", tabelle);
    // Each length above its field is clamped: the symbol to 3, the name to 50, the remark to 150
    // bytes.
    EXPECT_EQ(tabelle.eintrag(1).symbol, "AAA");
    EXPECT_EQ(tabelle.eintrag(1).elementname.size(), 50u);
    EXPECT_EQ(tabelle.eintrag(1).bemerkung.size(), 150u);
}

TEST_F(Datenordner, DateilaengeEntscheidet) {
    const fs::path datei = ordner / "elemente.dat";
    elementtabelle_schreiben(datei, testhilfe::kleine_tabelle());
    auto richtig = bytes_lesen(datei);

    // Longer: the first 40800 bytes count.
    auto laenger = richtig;
    // The 100 extra 0xFF bytes are ignored.
    laenger.resize(tabellengroesse + 100, 0xFF);
    bytes_schreiben(datei, laenger);
    telementtabelle tabelle;
    elementtabelle_laden(datei, tabelle);
    // Finding Na at 11 shows the first tabellengroesse bytes were read as before.
    EXPECT_EQ(tabelle.element_suchen("Na"), 11);

    // Shorter by one byte: the end-of-file error, and the table is untouched.
    auto kuerzer = zufallsbytes(tabellengroesse - 1, 2);
    bytes_schreiben(datei, kuerzer);
    try {
        elementtabelle_laden(datei, tabelle);
        FAIL() << "kurze Datei geladen";
    } catch (const tdateifehler& f) {
        EXPECT_STREQ(f.what(), "Versuch hinter dem Dateiende zu lesen");
    }
    // After the failed load the table from the previous load is whole, so a short file never
    // leaves a half-filled table.
    EXPECT_EQ(tabelle.element_suchen("Na"), 11);
    EXPECT_EQ(tabelle.eintrag(11).elementname, "Natrium");

    // A missing file and a folder given as file both throw tdateifehler.
    EXPECT_THROW(elementtabelle_laden(ordner / "fehlt.dat", tabelle), tdateifehler);
    EXPECT_THROW(elementtabelle_laden(ordner, tabelle), tdateifehler);
}

TEST_F(Datenordner, ZufaelligeDateienStuerzenNicht) {
    // Fifty seeds of random bytes go through loading, the oxidation lists, the search and saving;
    // any exception thrown fails the test.
    for (unsigned saat = 0; saat < 50; ++saat) {
        bytes_schreiben(ordner / "elemente.dat", zufallsbytes(tabellengroesse, saat));
        telementtabelle tabelle;
        elementtabelle_laden(ordner / "elemente.dat", tabelle);
        (void)oxiliste_fuellen(tabelle);
        (void)tabelle.element_suchen("H");
        elementtabelle_schreiben(ordner / "kopie.dat", tabelle);
    }
}

TEST_F(Datenordner, SchreibgeschuetzteDateiBleibt) {
    const fs::path datei = ordner / "elemente.dat";
    elementtabelle_schreiben(datei, testhilfe::kleine_tabelle());
    auto vorher = bytes_lesen(datei);
    // Every write bit is removed, so the save below cannot open the file for writing.
    fs::permissions(datei, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // An empty table would write different bytes, so unchanged bytes show nothing reached the
    // file, and no .neu file may be left.
    EXPECT_THROW(elementtabelle_schreiben(datei, telementtabelle{}), tdateifehler);
    EXPECT_EQ(bytes_lesen(datei), vorher);
    EXPECT_FALSE(fs::exists(ordner / "elemente.dat.neu"));
}

// A save that fails on the way is reported and leaves the old file as it was, for the data
// file and the settings file alike: a temporary file that cannot be synced (a link to /dev/null)
// or written (a link to /dev/full), a name that cannot be replaced (a folder), a path through
// a regular file.
TEST_F(Datenordner, MisslungenesSpeichernLaesstDieAlteDatei) {
    const telementtabelle alt = testhilfe::kleine_tabelle();
    telementtabelle neu = alt;
    neu.eintrag(1).elementname = "neu";
    teinstellungen einstellung_neu;
    einstellung_neu.trenner_anzeige = 1;
    // A known twelve-byte content for the old settings file, to compare against after each failed
    // save.
    const std::vector<std::uint8_t> einstellung_alt{0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0};

    struct tfall {
        const char* name;
        std::function<fs::path(const fs::path&)> vorbereiten; // gives the file to save
    } faelle[] = {
        {"sync",
         [](const fs::path& d) {
             // A link at the .neu name sends the temporary write to the device; after the failure
             // the link must be gone.
             fs::create_symlink("/dev/null", d.string() + ".neu");
             return d;
         }},
        {"schreiben",
         [](const fs::path& d) {
             fs::create_symlink("/dev/full", d.string() + ".neu");
             return d;
         }},
        {"ordner",
         [](const fs::path& d) {
             // The target becomes a folder with content, which a file cannot be renamed over.
             fs::remove(d);
             fs::create_directories(d / "inhalt");
             return d;
         }},
        {"pfad", [](const fs::path& d) { return d / "datei"; }},
    };
    for (const tfall& f : faelle) {
        for (const char* art : {"elemente.dat", "molvena.conf"}) {
            const bool elemente = std::string_view(art) == "elemente.dat";
            const fs::path datei = ordner / art;
            // Leftovers of the previous case, a folder or a link at the .neu name, are removed
            // before each run.
            fs::remove_all(datei);
            fs::remove(datei.string() + ".neu");
            if (elemente)
                elementtabelle_schreiben(datei, alt);
            else
                bytes_schreiben(datei, einstellung_alt);
            const auto vorher = bytes_lesen(datei);
            const fs::path ziel = f.vorbereiten(datei);
            if (elemente)
                EXPECT_THROW(elementtabelle_schreiben(ziel, neu), tdateifehler) << f.name << ' ' << art;
            else
                EXPECT_THROW(einstellungen_speichern(ziel, einstellung_neu), tdateifehler)
                    << f.name << ' ' << art;
            // In the folder case datei must still be a folder with its content; otherwise it must
            // hold its old bytes and still be a regular file, not a link.
            if (fs::is_regular_file(datei)) {
                EXPECT_EQ(bytes_lesen(datei), vorher) << f.name << ' ' << art;
                EXPECT_FALSE(fs::is_symlink(datei)) << f.name << ' ' << art;
            } else {
                EXPECT_TRUE(fs::is_directory(datei / "inhalt")) << f.name << ' ' << art;
            }
            // symlink_status sees a link at the .neu name even when its target is missing, which a
            // check that follows links would miss.
            EXPECT_EQ(fs::symlink_status(datei.string() + ".neu").type(), fs::file_type::not_found)
                << f.name << ' ' << art;
        }
    }
}

TEST_F(Datenordner, ListeWiederherstellen) {
    // MOLVENA_DATEN names the folder that holds the shipped data files.
    fs::copy_file(fs::path(MOLVENA_DATEN) / "elemente.sav", ordner / "elemente.sav");
    telementtabelle geaendert;
    elementtabelle_laden(ordner / "elemente.sav", geaendert);
    geaendert.eintrag(1).elementname = "geändert";
    elementtabelle_schreiben(ordner / "elemente.dat", geaendert);

    // The changed data file is overwritten by the restore copy, so entry 1 reads Wasserstoff
    // again.
    EXPECT_TRUE(liste_kopieren(ordner / "elemente.sav", ordner / "elemente.dat"));
    telementtabelle tabelle;
    elementtabelle_laden(ordner / "elemente.dat", tabelle);
    EXPECT_EQ(tabelle.eintrag(1).elementname, "Wasserstoff");

    // A missing shipped copy leaves the data file as it was; the failing file and the reason
    // are given to a caller that asks: the source when it cannot be read, else the target.
    tkopierfehler fehler;
    EXPECT_FALSE(liste_kopieren(ordner / "fehlt.sav", ordner / "elemente.dat", &fehler));
    EXPECT_EQ(fehler.datei, ordner / "fehlt.sav");
    EXPECT_EQ(fehler.grund, "Datei nicht gefunden");
    elementtabelle_laden(ordner / "elemente.dat", tabelle);
    EXPECT_EQ(tabelle.eintrag(1).elementname, "Wasserstoff");
    // The target path lies below a file, so the target is the one named, with Ungültiger Pfad.
    EXPECT_FALSE(liste_kopieren(ordner / "elemente.sav", ordner / "elemente.sav" / "elemente.dat", &fehler));
    EXPECT_EQ(fehler.datei, ordner / "elemente.sav" / "elemente.dat");
    EXPECT_EQ(fehler.grund, "Ungültiger Pfad");

    // A shipped copy that cannot serve is not copied either.
    elementtabelle_schreiben(ordner / "elemente.dat", geaendert);
    const auto vorher = bytes_lesen(ordner / "elemente.dat");
    // Each damage from elementdatei_schaeden has a name, a way to damage a file and the error its
    // check must report; only that prefix of the reason is compared.
    for (const auto& schaden : testhilfe::elementdatei_schaeden()) {
        fs::copy_file(fs::path(MOLVENA_DATEN) / "elemente.sav", ordner / "kaputt.sav",
                      fs::copy_options::overwrite_existing);
        schaden.anrichten(ordner / "kaputt.sav");
        EXPECT_FALSE(liste_kopieren(ordner / "kaputt.sav", ordner / "elemente.dat", &fehler)) << schaden.name;
        EXPECT_EQ(fehler.datei, ordner / "kaputt.sav");
        EXPECT_EQ(fehler.grund.substr(0, schaden.fehler.size()), schaden.fehler);
        // The data file keeps its bytes whatever damage the source had.
        EXPECT_EQ(bytes_lesen(ordner / "elemente.dat"), vorher) << schaden.name;
    }
}

// The check of an element file: the shipped file serves, and the table it read is the one a load
// gives; every damage is named and leaves a given table as it was.
TEST_F(Datenordner, ElementdateiPruefen) {
    const fs::path datei = ordner / "elemente.dat";
    fs::copy_file(fs::path(MOLVENA_DATEN) / "elemente.dat", datei);
    telementtabelle geprueft, geladen;
    // An empty text means the file serves; the table the check filled is byte-identical to a
    // normal load and can already find Na at 11.
    EXPECT_EQ(elementdatei_fehler(datei, &geprueft), "");
    elementtabelle_laden(datei, geladen);
    EXPECT_EQ(geprueft.als_bytes(), geladen.als_bytes());
    EXPECT_EQ(geprueft.element_suchen("Na"), 11);
    // This marker in entry 1 must survive every failed check, so a damaged file never changes the
    // given table.
    geprueft.eintrag(1).elementname = "unverändert";
    for (const auto& schaden : testhilfe::elementdatei_schaeden()) {
        fs::copy_file(fs::path(MOLVENA_DATEN) / "elemente.dat", datei, fs::copy_options::overwrite_existing);
        schaden.anrichten(datei);
        const std::string fehler = elementdatei_fehler(datei, &geprueft);
        EXPECT_EQ(geprueft.eintrag(1).elementname, "unverändert") << schaden.name;
        // Random bytes give many faults, so after the first the message adds a count of further
        // faulty entries.
        if (schaden.name == "Zufallsbytes") {
            EXPECT_EQ(fehler.substr(0, schaden.fehler.size()), schaden.fehler);
            EXPECT_NE(fehler.find(" weitere fehlerhafte Einträge)"), std::string::npos) << fehler;
        } else {
            EXPECT_EQ(fehler, schaden.fehler) << schaden.name;
        }
    }
    // A folder given as file yields the access error.
    EXPECT_EQ(elementdatei_fehler(ordner), "Dateizugriff verweigert");
}

// Symbols as the element list accepts them, and atomic weights that are positive finite numbers.
TEST(Elemente, TabellePruefen) {
    struct tfall {
        std::string symbol;
        double gewicht;
        std::string fehler;
    };
    // Symbols He and Uue pass; a lower-case start, a capital second letter, a fourth character and
    // control or non-ASCII letters fail, control characters showing as ? in the message while ä
    // stays as is; -0.0 is reported as 0,00000, tiny positive weights pass, infinity is no number.
    const tfall faelle[] = {
        {"He", 4.0026, ""},
        {"Uue", 1e-300, ""},
        {"", 4.0, "Ordnungszahl 2: das Symbol fehlt"},
        {"he", 4.0, "Ordnungszahl 2: ungültiges Symbol \"he\""},
        {"HE", 4.0, "Ordnungszahl 2: ungültiges Symbol \"HE\""},
        {"Heh1", 4.0, "Ordnungszahl 2: ungültiges Symbol \"Heh1\""},
        {"Hee1", 4.0, "Ordnungszahl 2: ungültiges Symbol \"Hee1\""},
        {"H\x01", 4.0, "Ordnungszahl 2: ungültiges Symbol \"H?\""},
        {"H\u0081", 4.0, "Ordnungszahl 2: ungültiges Symbol \"H?\""},
        {"Hä", 4.0, "Ordnungszahl 2: ungültiges Symbol \"Hä\""},
        {"He", -0.0, "Ordnungszahl 2 (He): das Atomgewicht 0,00000 ist nicht positiv"},
        {"He", -4.0, "Ordnungszahl 2 (He): das Atomgewicht -4,00000 ist nicht positiv"},
        {"He", std::numeric_limits<double>::infinity(),
         "Ordnungszahl 2 (He): das Atomgewicht ist keine Zahl"},
    };
    telementtabelle gut;
    elementtabelle_laden(fs::path(MOLVENA_DATEN) / "elemente.dat", gut);
    EXPECT_EQ(elementtabelle_fehler(gut), "");
    for (const auto& f : faelle) {
        // Each case alters entry 2 of a copy of the shipped table, so any other fault would show
        // up as well.
        telementtabelle t = gut;
        t.eintrag(2).symbol = f.symbol;
        t.eintrag(2).atomgewicht = f.gewicht;
        EXPECT_EQ(elementtabelle_fehler(t), f.fehler) << f.symbol << ' ' << f.gewicht;
    }
    // The first fault, and how many more; the spare entries past 118 are not checked.
    telementtabelle t = gut;
    // Entry 120 lies past 118, so its invalid symbol is not counted.
    t.eintrag(120).symbol = "?";
    EXPECT_EQ(elementtabelle_fehler(t), "");
    t.eintrag(118).atomgewicht = 0;
    t.eintrag(5).symbol = "b";
    // Although 118 was damaged first, the message names the lowest number, 5, and counts the
    // other.
    EXPECT_EQ(elementtabelle_fehler(t),
              "Ordnungszahl 5: ungültiges Symbol \"b\" (und ein weiterer fehlerhafter Eintrag)");
    t.eintrag(7).symbol = "";
    // A third fault raises the count to 2 and switches to the plural wording.
    EXPECT_EQ(elementtabelle_fehler(t),
              "Ordnungszahl 5: ungültiges Symbol \"b\" (und 2 weitere fehlerhafte Einträge)");
}

// A damaged file is kept under a free name beside it, then replaced by the first source that serves;
// when none serves, or the copy cannot be kept, the file stays as it was and no copy is left.
TEST_F(Datenordner, ElementdateiWiederherstellen) {
    const fs::path datei = ordner / "elemente.dat";
    const fs::path sav = ordner / "elemente.sav";
    const fs::path geliefert = ordner / "geliefert.dat";
    for (const fs::path& d : {datei, sav, geliefert})
        fs::copy_file(fs::path(MOLVENA_DATEN) / "elemente.dat", d);
    // Cut to 100 bytes, the file is too short to serve.
    fs::resize_file(datei, 100);
    const auto kaputt = bytes_lesen(datei);
    const auto gut = bytes_lesen(sav);

    // The free name is .defekt, then .defekt-2, .defekt-3 and so on; with .defekt and .defekt-2
    // already taken, -3 is chosen.
    EXPECT_EQ(aufbewahrungsname(datei), ordner / "elemente.dat.defekt");
    bytes_schreiben(ordner / "elemente.dat.defekt", {1});
    bytes_schreiben(ordner / "elemente.dat.defekt-2", {2});
    const fs::path aufbewahrung = aufbewahrungsname(datei);
    EXPECT_EQ(aufbewahrung, ordner / "elemente.dat.defekt-3");

    // No source serves: nothing changes.
    fs::resize_file(sav, 0);
    // The empty restore copy and the missing file each give one error, in the order of the
    // sources, and neither the file nor a kept copy changes.
    auto fehler = elementdatei_wiederherstellen(datei, {sav, ordner / "fehlt.dat"}, aufbewahrung);
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].datei, sav);
    EXPECT_EQ(fehler[0].grund, "Die Datei ist leer");
    EXPECT_EQ(fehler[1].datei, ordner / "fehlt.dat");
    EXPECT_EQ(fehler[1].grund, "Datei nicht gefunden");
    EXPECT_EQ(bytes_lesen(datei), kaputt);
    EXPECT_FALSE(fs::exists(aufbewahrung));

    // The copy cannot be kept: nothing changes.
    fehler = elementdatei_wiederherstellen(datei, {geliefert}, ordner / "fehlt" / "elemente.dat.defekt");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].datei, ordner / "fehlt" / "elemente.dat.defekt");
    EXPECT_EQ(fehler[0].grund, "Datei nicht gefunden");
    EXPECT_EQ(bytes_lesen(datei), kaputt);

    // The restore copy is damaged, the shipped file serves.
    EXPECT_TRUE(elementdatei_wiederherstellen(datei, {sav, geliefert}, aufbewahrung).empty());
    EXPECT_EQ(bytes_lesen(datei), gut);
    EXPECT_EQ(bytes_lesen(aufbewahrung), kaputt);
    EXPECT_EQ(bytes_lesen(ordner / "elemente.dat.defekt"), std::vector<std::uint8_t>{1});

    // A missing file: nothing to keep.
    fs::remove(datei);
    // With no file to keep, an empty keeping path is accepted and the source is copied.
    EXPECT_TRUE(elementdatei_wiederherstellen(datei, {geliefert}, {}).empty());
    EXPECT_EQ(bytes_lesen(datei), gut);
}

TEST(Elemente, SucheGenauUndNurBis118) {
    telementtabelle tabelle = testhilfe::kleine_tabelle();
    EXPECT_EQ(tabelle.element_suchen("Co"), 27);
    // The search compares symbols case-sensitively.
    EXPECT_EQ(tabelle.element_suchen("CO"), 0);
    EXPECT_EQ(tabelle.element_suchen("co"), 0);
    tabelle.eintrag(120).symbol = "Xx";
    tabelle.eintrag(50).symbol = "Na";
    tabelle.index_erneuern();
    // Spare entry 120 is never found, even after index_erneuern.
    EXPECT_EQ(tabelle.element_suchen("Xx"), 0);
    EXPECT_EQ(tabelle.element_suchen("Na"), 11); // the lower number wins

    // Changed by hand without renewing the index: still found, and a new lower duplicate wins.
    tabelle.eintrag(2).symbol = "He";
    EXPECT_EQ(tabelle.element_suchen("He"), 2);
    tabelle.eintrag(3).symbol = "Na";
    EXPECT_EQ(tabelle.element_suchen("Na"), 3);
    tabelle.eintrag(3).symbol.clear();
    EXPECT_EQ(tabelle.element_suchen(""), 3); // the first empty symbol
}

TEST(Elemente, Oxidationszahlenlisten) {
    // Valid lists are comma-separated numbers with an optional leading minus, empty items allowed;
    // a plus, a space, a trailing or doubled minus and letters are not.
    for (const char* gut : {"", "0", "-1", "1,2,3", "123", "-3,-2,2,4,6", ",,1,"})
        EXPECT_TRUE(oxiliste_gueltig(gut)) << gut;
    for (const char* schlecht : {"1-", "+1", "1, 2", "--1", "a", "-"})
        EXPECT_FALSE(oxiliste_gueltig(schlecht)) << schlecht;
    EXPECT_EQ(oxidationszahlen_lesen("-3,-2,2,4,6"), (std::vector<int>{-3, -2, 2, 4, 6}));
    // Each digit is read as a number of its own, so 12 gives 1 and 2.
    EXPECT_EQ(oxidationszahlen_lesen("12"), (std::vector<int>{1, 2}));
    // Reading stops at the first character that is no number, keeping what came before it.
    EXPECT_EQ(oxidationszahlen_lesen("1,2,a,3"), (std::vector<int>{1, 2}));
    EXPECT_EQ(oxidationszahlen_lesen("2,-"), (std::vector<int>{2}));

    telementtabelle tabelle = testhilfe::kleine_tabelle();
    // oxiliste_fuellen turns false for an invalid list in any entry up to 118; spare entries are
    // skipped.
    EXPECT_TRUE(oxiliste_fuellen(tabelle));
    tabelle.eintrag(118).oxidationszahlen = "1-";
    EXPECT_FALSE(oxiliste_fuellen(tabelle));
    tabelle.eintrag(118).oxidationszahlen = "";
    tabelle.eintrag(119).oxidationszahlen = "x"; // spare entries are not checked
    EXPECT_TRUE(oxiliste_fuellen(tabelle));
}

TEST(Elemente, MitgelieferteDaten) {
    telementtabelle tabelle;
    elementtabelle_laden(fs::path(MOLVENA_DATEN) / "elemente.dat", tabelle);
    EXPECT_TRUE(oxiliste_fuellen(tabelle));
    // Every entry up to elementanzahl must have a symbol found at its own number and an atomic
    // weight of at least 1.
    for (int n = 1; n <= elementanzahl; ++n) {
        const telement& e = tabelle.eintrag(n);
        EXPECT_FALSE(e.symbol.empty()) << n;
        EXPECT_EQ(tabelle.element_suchen(e.symbol), n) << e.symbol;
        EXPECT_GE(e.atomgewicht, 1.0) << e.symbol;
        // Every known oxidation state and 0, ascending, at most 16.
        const std::vector<int> oxz = oxidationszahlen_lesen(e.oxidationszahlen);
        EXPECT_LE(oxz.size(), 16u) << e.symbol;
        // adjacent_find with greater_equal finds any neighbouring pair that does not strictly
        // rise, so finding none means ascending without duplicates.
        EXPECT_TRUE(std::adjacent_find(oxz.begin(), oxz.end(), std::greater_equal<int>()) == oxz.end())
            << e.symbol << ' ' << e.oxidationszahlen;
        EXPECT_TRUE(std::find(oxz.begin(), oxz.end(), 0) != oxz.end()) << e.symbol;
    }
    EXPECT_EQ(tabelle.eintrag(53).symbol, "I");
    EXPECT_EQ(tabelle.eintrag(53).elementname, "Iod");
    EXPECT_EQ(tabelle.eintrag(118).symbol, "Og");
    EXPECT_DOUBLE_EQ(tabelle.eintrag(1).atomgewicht, 1.008);
    EXPECT_DOUBLE_EQ(tabelle.eintrag(6).atomgewicht, 12.011);
    EXPECT_TRUE(tabelle.eintrag(119).symbol.empty());
    EXPECT_EQ(tabelle.eintrag(25).oxidationszahlen, "-3,-2,-1,0,1,2,3,4,5,6,7"); // Mn
    EXPECT_EQ(tabelle.eintrag(8).oxidationszahlen, "-2,-1,0,1,2");               // O

    std::vector<std::uint8_t> dat(tabellengroesse), sav(tabellengroesse);
    // The shipped restore copy must equal the shipped data file over tabellengroesse bytes.
    EXPECT_EQ(datei_lesen(fs::path(MOLVENA_DATEN) / "elemente.sav", tabellengroesse),
              datei_lesen(fs::path(MOLVENA_DATEN) / "elemente.dat", tabellengroesse));
}

TEST_F(Datenordner, Einstellungen) {
    teinstellungen e;
    e.trenner_anzeige = 1;
    e.reserviert = {0xAB, 0xCD};
    e.hintergrundfarbe = farbe_rgb(1, 2, 3);
    e.textfarbe = 0xFF00000Fu;
    einstellungen_speichern(ordner / "molvena.conf", e);
    // The twelve bytes hold the separator 1 and a zero, the two reserved bytes, the background
    // colour as 1, 2, 3 and a zero, then the text colour 0xFF00000F lowest byte first as 0F 00 00
    // FF.
    EXPECT_EQ(bytes_lesen(ordner / "molvena.conf"),
              (std::vector<std::uint8_t>{1, 0, 0xAB, 0xCD, 1, 2, 3, 0, 0x0F, 0, 0, 0xFF}));
    EXPECT_EQ(einstellungen_laden(ordner / "molvena.conf"), e);

    bytes_schreiben(ordner / "kurz.conf", {1, 2, 3});
    // Three bytes are too few for the twelve-byte layout, so loading throws.
    EXPECT_THROW(einstellungen_laden(ordner / "kurz.conf"), tdateifehler);

    teinstellungen geliefert = einstellungen_laden(fs::path(MOLVENA_DATEN) / "molvena.sav");
    EXPECT_EQ(geliefert.trenner_anzeige, 0);
    EXPECT_EQ(geliefert.textfarbe, farbe_rgb(19, 114, 168));
}

} // namespace
