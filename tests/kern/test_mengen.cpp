// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "kern/fehler.h"
#include "kern/mengen.h"

namespace molvena {
namespace {

std::string feld(std::string text) {
    return std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + text;
}

// 2 H2 + O2 -> 2 H2O as the factor overview holds it.
struct tknallgas {
    std::vector<std::string> formeln{"H2", "O2", "H2O"};
    std::vector<std::string> molmassen{"    2.0159", "   31.9988", "   18.0153"};
    std::vector<double> massen{2.0159, 31.9988, 18.0153};
    std::vector<std::vector<std::string>> faktoren;
    tfaktorquelle quelle;

    explicit tknallgas(std::vector<std::int32_t> koeffizienten = {2, 1, 2}) {
        quelle.koeffizienten = koeffizienten;
        faktoren.assign(3, std::vector<std::string>(3));
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t c = 0; c < 3; ++c)
                if (koeffizienten[r] != 0 && koeffizienten[c] != 0)
                    faktoren[r][c] = zahl_anzeigen(
                        (massen[c] / massen[r]) / (double(koeffizienten[r]) / koeffizienten[c]), 4, 0);
        quelle.faktor = [this](std::size_t von, std::size_t nach) { return faktoren.at(von).at(nach); };
    }
    tknallgas(const tknallgas&) = delete;
    tknallgas& operator=(const tknallgas&) = delete;

    tmengenrechnung tabelle(std::string_view einheit, std::string_view menge) const {
        tmengenrechnung z;
        mengentabelle_fuellen(z, formeln, molmassen, quelle, 0, 1, einheit, "g", menge, 0);
        return z;
    }
};

TEST(Mengen, FuellenBeimOeffnen) {
    tknallgas k;
    tmengenrechnung z;
    mengentabelle_fuellen(z, k.formeln, k.molmassen, k.quelle, 0, 2, "L Gas", "kg", "44,82766", 0);
    ASSERT_EQ(z.zeilen.size(), 3u);
    EXPECT_EQ(z.gefunden, 1);
    EXPECT_EQ(z.zeilen[0].einheit, "L Gas");
    EXPECT_EQ(z.zeilen[0].menge, "  44,82766");
    EXPECT_EQ(z.zeilen[1].einheit, "g");
    EXPECT_EQ(z.zeilen[1].menge, "1");
    EXPECT_EQ(z.zeilen[2].einheit, "kg");
    EXPECT_EQ(z.zeilen[1].faktor, "    7,9366");
    EXPECT_EQ(z.zeilen[2].faktor, "    8,9366");
    EXPECT_EQ(z.zeilen[2].molmasse, "   18.0153");

    // The same compound found and sought: the sought unit stays.
    mengentabelle_fuellen(z, k.formeln, k.molmassen, k.quelle, 1, 1, "g", "mL Gas", "2", 0);
    EXPECT_EQ(z.zeilen[1].einheit, "mL Gas");
    EXPECT_EQ(z.gefunden, 2);
}

TEST(Mengen, GRechnenBeispiele) {
    struct tfall {
        const char* name;
        const char* einheit_h2;
        const char* menge_h2;
        const char* einheit_o2;
        const char* einheit_h2o;
        bool benutzerdefiniert;
        const char* o2;
        const char* h2o;
    } faelle[] = {
        {"alles in g", "g", "4,0318", "g", "g", false, "31,99878", "36,03058"},
        {"O2 als Gas", "g", "4,0318", "L Gas", "g", false, "22,41383", "36,03058"},
        {"O2 als Gas bei 298,15 K", "g", "4,0318", "L Gas", "g", true, "24,46525", "36,03058"},
        {"H2 als Gas gegeben", "L Gas", "44,82766", "g", "g", false, "31,99880", "36,03060"},
        {"H2 als Gas bei 298,15 K", "L Gas", "44,82766", "g", "g", true, "29,31569", "33,00942"},
        {"Gas zu Gas", "mL Gas", "500", "L Gas", "g", false, "0,25000", "0,40188"},
        {"H2O in kg", "g", "4,0318", "g", "kg", false, "31,99878", "0,03603"},
    };
    for (const tfall& f : faelle) {
        tknallgas k;
        tmengenrechnung z = k.tabelle(f.einheit_h2, f.menge_h2);
        z.zeilen[1].einheit = f.einheit_o2;
        z.zeilen[2].einheit = f.einheit_h2o;
        tgasbedingungen b;
        b.benutzerdefiniert = f.benutzerdefiniert;
        if (f.benutzerdefiniert) b.temperatur = "298,15";
        mengentabelle_berechnen(z, k.quelle, b, 0);
        EXPECT_EQ(z.zeilen[1].menge, feld(f.o2)) << f.name;
        EXPECT_EQ(z.zeilen[2].menge, feld(f.h2o)) << f.name;
        EXPECT_EQ(z.zeilen[0].menge, z.gegebene_menge) << f.name;
        EXPECT_EQ(z.gegebene_formel, "H2") << f.name;
    }
}

TEST(Mengen, GegebeneZeileUndAnzeigen) {
    tknallgas k;
    tmengenrechnung z = k.tabelle("m\u00b3 Gas", "0,5");
    mengentabelle_berechnen(z, k.quelle, {}, 1);
    EXPECT_EQ(z.gegebene_menge, "   0.50000");
    EXPECT_EQ(z.zeilen[0].menge, "   0.50000");
    EXPECT_EQ(z.gegebene_einheit, "m\u00b3 ");
    EXPECT_EQ(z.einheitenfaktor_gegeben, 1000);

    // Another row made the given one: factors from O2, the others follow.
    z = k.tabelle("g", "4,0318");
    z.zeilen[1].menge = "16";
    z.gefunden = 2;
    mengentabelle_berechnen(z, k.quelle, {}, 0);
    EXPECT_EQ(z.gegebene_formel, "O2");
    EXPECT_EQ(z.gegebene_einheit, "g");
    EXPECT_EQ(z.zeilen[0].faktor, k.faktoren[1][0]);
    EXPECT_EQ(z.zeilen[1].faktor, "    1,0000");
    EXPECT_EQ(z.zeilen[1].menge, feld("16,00000"));
    EXPECT_EQ(z.zeilen[0].menge, feld("2,01600")); // 16 * 0,1260
    EXPECT_EQ(z.zeilen[2].menge, feld("18,01600"));

    // An amount typed into a row that is not the given one is replaced.
    z.zeilen[2].menge = "99";
    mengentabelle_berechnen(z, k.quelle, {}, 0);
    EXPECT_EQ(z.zeilen[2].menge, feld("18,01600"));
}

TEST(Mengen, UnbekannteEinheitBehaeltFaktor) {
    tknallgas k;
    tmengenrechnung z = k.tabelle("g", "4,0318");
    z.zeilen[2].einheit = "Pfund"; // keeps the factor of the row before (O2 in mg)
    z.zeilen[1].einheit = "mg";
    mengentabelle_berechnen(z, k.quelle, {}, 0);
    EXPECT_EQ(z.zeilen[1].menge, feld("31998,78388"));
    EXPECT_EQ(z.zeilen[2].menge, feld("36030,58388"));
    EXPECT_EQ(z.einheitenfaktor_zeile, 0.001);
}

TEST(Mengen, FehlerHaeltBeiDerZeileAn) {
    struct tfall {
        const char* name;
        std::vector<std::int32_t> koeffizienten;
        const char* einheit_h2;
        const char* einheit_o2;
        const char* temperatur;
        const char* druck;
        const char* molmasse_h2;
        int neu_bis; // rows 1 to neu_bis got new amounts
    } faelle[] = {
        {"Koeffizient 0 bei O2", {2, 0, 2}, "g", "g", "273,15", "1013,25", "2.0159", 1},
        {"0 K bei O2 als Gas", {2, 1, 2}, "g", "L Gas", "0", "1013,25", "2.0159", 1},
        {"0 K mit gegebenem Gas", {2, 1, 2}, "L Gas", "g", "0", "1013,25", "2.0159", 0},
        {"Druck 0 bei Masse zu Gas", {2, 1, 2}, "g", "L Gas", "273,15", "0", "2.0159", 1},
        {"Molmasse 0 bei Masse zu Gas", {2, 1, 2}, "g", "L Gas", "273,15", "1013,25", "0", 1},
    };
    for (const tfall& f : faelle) {
        tknallgas k(f.koeffizienten);
        tmengenrechnung z = k.tabelle(f.einheit_h2, "4,0318");
        z.zeilen[0].molmasse = f.molmasse_h2;
        z.zeilen[1].einheit = f.einheit_o2;
        for (auto& zeile : z.zeilen)
            zeile.menge = "alt";
        z.zeilen[0].menge = "4,0318";
        tgasbedingungen b;
        b.temperatur = f.temperatur;
        b.druck = f.druck;
        EXPECT_THROW(mengentabelle_berechnen(z, k.quelle, b, 0), rechenfehler) << f.name;
        EXPECT_EQ(z.gegebene_menge, feld("4,03180")) << f.name;
        for (int j = 1; j < 3; ++j)
            EXPECT_EQ(z.zeilen[static_cast<std::size_t>(j)].menge == "alt", j >= f.neu_bis)
                << f.name << " Zeile " << j + 1;
    }
}

TEST(Mengen, GegebeneZeileAusserhalb) {
    tknallgas k;
    tmengenrechnung z = k.tabelle("g", "1");
    z.gefunden = 4;
    EXPECT_THROW(mengentabelle_berechnen(z, k.quelle, {}, 0), std::out_of_range);
}

} // namespace
} // namespace molvena
