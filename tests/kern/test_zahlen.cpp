#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "kern/eingabe.h"
#include "kern/fehler.h"
#include "kern/zahlen.h"

using namespace molvena;

TEST(Zahlen, LesenNimmtNurVollstaendigeZahlen) {
    struct {
        const char* text;
        std::optional<double> wert;
    } faelle[] = {
        {"1", 1.0},
        {"  1", 1.0},
        {"-2,5", -2.5},
        {"+2.5", 2.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1,5E-2", 0.015},
        {"2E+1", 20.0},
        {"1e-400", 0.0},
        {"", std::nullopt},
        {"1 ", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--1", std::nullopt},
        {" - 1", std::nullopt},
    };
    // Out of range by its digits, not by the sign of its exponent.
    const std::string gross = "1" + std::string(400, '0');
    const std::string klein = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(zahl_pruefen(gross + "e-5"), std::nullopt);
    EXPECT_EQ(zahl_pruefen(klein), 0.0);
    EXPECT_EQ(zahl_pruefen(klein + "e5"), 0.0);
    EXPECT_EQ(zahl_pruefen(klein + "e800"), std::nullopt);
    for (const auto& f : faelle) {
        EXPECT_EQ(zahl_pruefen(f.text), f.wert) << '"' << f.text << '"';
        EXPECT_EQ(zahl_lesen(f.text), f.wert.value_or(0.0)) << '"' << f.text << '"';
    }
}

TEST(Zahlen, AnzeigenRundetUndRichtetAus) {
    struct {
        double wert;
        int dezimalen;
        ttrenner trenner;
        const char* text;
    } faelle[] = {
        {1.0, 5, 0, "   1,00000"},     {1.0, 5, 1, "   1.00000"},
        {1.0, 5, 7, "   1.00000"},     {2.0 / 3.0, 4, 0, "    0,6667"},
        {-1.5, 2, 1, "     -1.50"},    {1234567.891, 5, 1, "1234567.89100"}, // longer than the field: not cut
        {0.125, 2, 1, "      0.13"},                                         // exact tie: away from zero
        {-0.125, 2, 1, "     -0.13"},  {2.5, 0, 1, "         3"},
        {9.9995, 3, 1, "     9.999"},                                // 9.9995 is just below the tie in binary
        {0.03125, 4, 1, "    0.0313"}, {99.995, 2, 1, "    100.00"}, // just above the tie in binary
        {-1e-9, 5, 1, "   0.00000"},                                 // no minus for a value shown as zero
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zahl_anzeigen(f.wert, f.dezimalen, f.trenner), f.text) << f.wert;
    EXPECT_EQ(molmasse_anzeigen(18.01528, 0), "    18,01528");
    // Far more decimals than any field shows: no read past the buffer (the sanitizer run sees it).
    EXPECT_NO_THROW(zahl_formatieren(0.5, 1190, 10, 1));
    EXPECT_NO_THROW(zahl_formatieren(1e300, 1000, 10, 1));
    EXPECT_EQ(molmasse_anzeigen(18.01528, 1), "    18.01528");
}

TEST(Zahlen, TrennerWandeln) {
    EXPECT_EQ(trenner_wandeln("1.5,2", 0), "1,5,2");
    EXPECT_EQ(trenner_wandeln("1.5,2", 1), "1.5.2");
    EXPECT_EQ(trenner_wandeln("1.5,2", 2), "1.5,2");
}

TEST(Eingabe, PfeilNormalisieren) {
    struct {
        const char* ein;
        std::string aus;
    } faelle[] = {
        {"H2 + O2 -> H2O", "H2 + O2 \u2192 H2O"}, {"H2 + O2 --> H2O", "H2 + O2 \u2192 H2O"},
        {"H2 + O2 > H2O", "H2 + O2 \u2192 H2O"},  {"H2 + O2 = H2O", "H2 + O2 \u2192 H2O"},
        {"A -> B -> C", "A \u2192 B -\u2192 C"}, // the second arrow loses only its ">"
        {"A --> B = C", "A \u2192 B \u2192 C"},   {"H2O", "H2O"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pfeil_normalisieren(f.ein), f.aus) << f.ein;
}

TEST(Zahlen, GeteiltMeldetJedesUngueltigeErgebnis) {
    const double unendlich = std::numeric_limits<double>::infinity();
    struct {
        double zaehler, nenner;
        const char* meldung; // nullptr: no error
    } faelle[] = {
        {6.0, 3.0, nullptr},
        {1.0, 0.0, "Gleitkommadivision durch Null"},
        {0.0, 0.0, "Ungültige Gleitkommaoperation"},
        {unendlich, unendlich, "Ungültige Gleitkommaoperation"},
        {1e308, 1e-308, "Gleitkommaüberlauf"},
    };
    for (const auto& f : faelle) {
        try {
            double wert = geteilt(f.zaehler, f.nenner);
            EXPECT_EQ(f.meldung, nullptr) << f.zaehler << " / " << f.nenner << " = " << wert;
            EXPECT_EQ(geteilt(static_cast<long double>(f.zaehler), static_cast<long double>(f.nenner)), wert);
        } catch (const rechenfehler& r) {
            ASSERT_NE(f.meldung, nullptr) << f.zaehler << " / " << f.nenner;
            EXPECT_STREQ(r.what(), f.meldung);
        }
    }
}
