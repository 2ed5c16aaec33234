// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kern/darstellung.h"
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

// The rounding of every value by its exact decimal expansion (a double has at most 1074
// decimals): the digit after the last place and everything behind it decide, ties away from zero.
std::string exakt_gerundet(double betrag, int dezimalen) {
    char puffer[1500];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::fixed, 1100);
    std::string ziffern(puffer, ende);
    const std::size_t punkt = ziffern.find('.');
    const std::size_t schnitt = punkt + 1 + static_cast<std::size_t>(dezimalen);
    const bool auf = ziffern[schnitt] >= '5';
    ziffern.erase(dezimalen == 0 ? punkt : schnitt);
    for (std::size_t i = ziffern.size(); auf;) {
        if (i == 0) {
            ziffern.insert(ziffern.begin(), '1');
            break;
        }
        char& z = ziffern[--i];
        if (z == '.') continue;
        if (z == '9') {
            z = '0';
        } else {
            ++z;
            break;
        }
    }
    return ziffern;
}

// The field writes exactly the rounded decimals of the value: around the ties of every number of
// decimals the fields use, and over random magnitudes.
TEST(Zahlen, AnzeigenRundetWieDieExakteDezimaldarstellung) {
    std::mt19937_64 zufall(20240611);
    std::vector<double> werte{0.0, 0.25, 0.5, 1.0, 0x1p49, 0x1p53, 1e15, 123456789.123456789};
    for (int d = 0; d <= 8; ++d)
        for (std::int64_t k : {1, 3, 5, 25, 125, 12345, 999999}) {
            // k + 1/2 units of the last place and its neighbours; exact ties where the binary
            // fraction allows it.
            const double halb = (static_cast<double>(k) + 0.5) / std::pow(10.0, d);
            werte.insert(werte.end(), {halb, std::nextafter(halb, 0.0), std::nextafter(halb, 1e300)});
            const double binaer = std::ldexp(static_cast<double>(2 * k + 1), -(d + 1));
            werte.insert(werte.end(), {binaer, std::nextafter(binaer, 0.0), std::nextafter(binaer, 1e300)});
        }
    for (int i = 0; i < 50000; ++i) {
        const double m = std::uniform_real_distribution<double>(1.0, 10.0)(zufall);
        werte.push_back(std::ldexp(m, std::uniform_int_distribution<int>(-60, 60)(zufall)));
    }
    for (const double w : werte)
        for (int d : {0, 2, 4, 5, 8}) {
            std::string erwartet = exakt_gerundet(w, d);
            // A negative value shows its sign unless it is shown as zero; the comma display.
            std::string negativ = erwartet;
            if (negativ.find_first_not_of("0.") != std::string::npos) negativ.insert(0, "-");
            std::replace(negativ.begin(), negativ.end(), '.', ',');
            if (erwartet.size() < 10) erwartet.insert(0, 10 - erwartet.size(), ' ');
            if (negativ.size() < 10) negativ.insert(0, 10 - negativ.size(), ' ');
            ASSERT_EQ(zahl_formatieren(w, d, 10, 1), erwartet) << w << " mit " << d << " Dezimalen";
            ASSERT_EQ(zahl_formatieren(-w, d, 10, 0), negativ) << -w << " mit " << d << " Dezimalen";
            // The shown number without reading the text.
            for (double v : {w, -w}) {
                const std::optional<double> gerundet = zahl_gerundet(v, d),
                                            gelesen = zahl_pruefen(zahl_formatieren(v, d, 10, 0));
                ASSERT_TRUE(gerundet && gelesen) << v;
                ASSERT_EQ(*gerundet, *gelesen) << v << " mit " << d << " Dezimalen";
                ASSERT_EQ(std::signbit(*gerundet), std::signbit(*gelesen)) << v;
            }
        }
    EXPECT_EQ(zahl_gerundet(std::numeric_limits<double>::quiet_NaN(), 4), std::nullopt);
    EXPECT_EQ(zahl_gerundet(-std::numeric_limits<double>::infinity(), 4), std::nullopt);
    EXPECT_EQ(zahl_gerundet(1e300, 4), 1e300);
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
        } catch (const trechenfehler& r) {
            ASSERT_NE(f.meldung, nullptr) << f.zaehler << " / " << f.nenner;
            EXPECT_STREQ(r.what(), f.meldung);
        }
    }
}
