// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "kern/mengen.h"
#include "kern/umsatz.h"
#include "kern/zahlen.h"

namespace molvena {
namespace {

using tliste = std::vector<std::string>;

// Every kind of figure in its decimals and width; the value a figure stands for is what its text
// reads as.
TEST(Darstellung, FormateUndGezeigterWert) {
    // One formatting case: the value, the format that sets its decimals and field width, the
    // decimal separator, and the exact expected text including its left padding.
    struct tfall {
        double wert;
        tzahlformat format;
        ttrenner trenner;
        const char* text;
    };
    // format_molmasse and format_molmasse_gleichung differ: 18.01528 keeps five decimals in a
    // 12-character field in one and is rounded to 18,0153 in a 10-character field in the other;
    // -0.000001 shows as a zero without a minus sign.
    const tfall faelle[] = {
        {18.015, format_molmasse_gleichung, trenner_punkt, "   18.0150"},
        {18.01528, format_molmasse, trenner_komma, "    18,01528"},
        {18.01528, format_molmasse_gleichung, trenner_komma, "   18,0153"},
        {8.936011, format_faktor, trenner_komma, "    8,9360"},
        {1.5, format_verhaeltnis, trenner_punkt, "   1.50000"},
        {0.25, format_menge, trenner_komma, "   0,25000"},
        {0.55508, format_mol, trenner_komma, "     0,555"},
        {0.446154, format_mol_gas, trenner_komma, "   0,44615"},
        {273.15, format_bedingung, trenner_komma, "    273,15"},
        {83.92345, format_ausbeute, trenner_komma, "83,92"},
        {11.19067, format_anteil, trenner_komma, "      11,191"},
        {8.936011, format_elementfaktor, trenner_punkt, "             8.93601"},
        {-0.000001, format_menge, trenner_komma, "   0,00000"},
        {123456.789, format_faktor, trenner_komma, "123456,7890"}, // wider than the field: not cut
    };
    for (const tfall& f : faelle) {
        const std::string text = zahl_formatieren(f.wert, f.format, f.trenner);
        EXPECT_EQ(text, f.text) << f.wert;
        // gezeigt must give exactly the number that zahl_pruefen reads back from the formatted
        // text, so a rounded value is compared as it is shown; 8.936011 in format_faktor, for
        // example, reads back as 8.936.
        EXPECT_EQ(gezeigt(f.wert, f.format), zahl_pruefen(text)) << f.wert;
    }
    // The display helpers must give the same text as zahl_formatieren with the arguments written
    // out here, which pins the width and format they use.
    EXPECT_EQ(zahl_anzeigen(1.5, 2, trenner_komma), zahl_formatieren(1.5, 2, 10, trenner_komma));
    EXPECT_EQ(molmasse_anzeigen(18.01528, trenner_punkt), zahl_formatieren(18.01528, format_molmasse, 1));
    EXPECT_EQ(zahl_text(-1.005, 2, trenner_komma), "-1,00"); // -1.005 lies below the tie in binary
}

// gezeigt is the number the text shows, around the ties of every format and beyond the fast path.
TEST(Darstellung, GezeigtWieDerText) {
    const tzahlformat formate[] = {format_molmasse,     format_molmasse_gleichung,
                                   format_faktor,       format_verhaeltnis,
                                   format_menge,        format_mol,
                                   format_mol_gas,      format_bedingung,
                                   format_ausbeute,     format_anteil,
                                   format_elementfaktor};
    // Besides zero, the values hold an exact binary tie (0.125), decimal ties that are not exact
    // in binary (2.675, 99.995), tiny values near the last decimal and magnitudes up to 1e300.
    std::vector<double> werte{0.0,    0.125,   2.675, 1.00005, 0.00005, 0.0005,
                              99.995, 9.99995, 0.3,   1e15,    1e20,    1e300};
    for (int d = 2; d <= 5; ++d) {
        // halb is half a unit of the d-th decimal, 0.005 for d = 2; each base adds the tie itself
        // and its two neighbouring doubles, one toward zero and one away, so rounding is met on
        // both sides of every tie.
        const double halb = 0.5 / std::pow(10.0, d);
        for (double basis : {1.0, 18.0, 273.0})
            werte.insert(werte.end(), {basis + halb, std::nextafter(basis + halb, 0.0),
                                       std::nextafter(basis + halb, 1e300)});
    }
    for (const tzahlformat& format : formate)
        for (const double betrag : werte)
            for (const double w : {betrag, -betrag}) {
                const std::optional<double> wert = gezeigt(w, format);
                // ASSERT ends the test at the first finite value without a result, since *wert
                // below needs one.
                ASSERT_TRUE(wert) << w;
                EXPECT_EQ(wert, zahl_pruefen(zahl_formatieren(w, format, trenner_komma)))
                    << w << " mit " << format.dezimalen << " Dezimalen";
                // Shown once more, it stays.
                EXPECT_EQ(gezeigt(*wert, format), wert) << w;
            }
    // NaN and infinity have no shown number, yet zahl_formatieren still prints infinity as INF,
    // right-aligned in the ten-character faktor field.
    EXPECT_EQ(gezeigt(std::numeric_limits<double>::quiet_NaN(), format_menge), std::nullopt);
    EXPECT_EQ(gezeigt(std::numeric_limits<double>::infinity(), format_faktor), std::nullopt);
    EXPECT_EQ(zahl_formatieren(std::numeric_limits<double>::infinity(), format_faktor, trenner_komma),
              "       INF");
}

// Molar masses may take another separator than the other figures (the calculator writes them with
// a point); a missing value is an empty cell.
TEST(Darstellung, TabellenzeilenMitTrennern) {
    // gemischt takes the point for molar masses and the comma for every other figure, so 31.9988
    // and 7,9366 stand side by side in one row; einheitlich uses one separator for both.
    const ttrennerwahl gemischt{trenner_punkt, trenner_komma};
    const ttrennerwahl komma = einheitlich(trenner_komma);

    EXPECT_EQ(verbindungstabelle_zeile({"H2O", 18.0153, 2}, gemischt),
              (tliste{"H2O", "   18.0153", "         2"}));
    EXPECT_EQ(verbindungstabelle_zeile({"H2O", 18.0153, 2}, komma),
              (tliste{"H2O", "   18,0153", "         2"}));
    // A missing molar mass or count gives an empty cell, whereas a real 0.0 and a negative count
    // are written out.
    EXPECT_EQ(verbindungstabelle_zeile({"e^-", std::nullopt, std::nullopt}, komma), (tliste{"e^-", "", ""}));
    EXPECT_EQ(verbindungstabelle_zeile({"O2", 0.0, -3}, komma), (tliste{"O2", "    0,0000", "        -3"}));

    // The row gives six cells: formula, molar mass, the fixed label g/mol, factor, amount and unit
    // name.
    tmengenzeile zeile{"O2", 31.9988, 7.9366, tmengenfeld::ergebnis(0.25), tmengeneinheit::liter_gas};
    EXPECT_EQ(mengentabelle_zeile(zeile, gemischt),
              (tliste{"O2", "   31.9988", "  g/mol", "    7,9366", "   0,25000", "L Gas"}));
    EXPECT_EQ(mengentabelle_zeile(zeile, einheitlich(trenner_punkt))[3], "    7.9366");
    // A typed amount stays as typed, whatever the separator.
    zeile.menge = tmengenfeld::eingabe(" 1,5");
    EXPECT_EQ(mengentabelle_zeile(zeile, einheitlich(trenner_punkt))[4], " 1,5");
    // Without a molar mass or factor and with an empty amount field, only the label g/mol and the
    // unit name still fill their cells.
    const tmengenzeile elektron{"e^-", std::nullopt, std::nullopt, {}, tmengeneinheit::gramm};
    EXPECT_EQ(mengentabelle_zeile(elektron, komma), (tliste{"e^-", "", "  g/mol", "", "", "g"}));

    // o2 sets every number of a reactant; the eleven expected cells run formula, coefficient,
    // molar mass, amount, unit, the two mol figures, consumed, excess, an empty cell for the
    // theoretical amount, and Überschuss.
    tumsatzzeile o2;
    o2.formel = "O2";
    o2.koeffizient = 1;
    o2.molmasse = 31.9988;
    o2.menge = 40.0;
    // 40 / 31.9988 = 1.250047, which both mol columns show as 1,25005 with five decimals.
    o2.mol = o2.mol_je_koeffizient = 40.0 / 31.9988;
    o2.verbraucht = 31.746418;
    o2.ueberschuss = 8.253582;
    EXPECT_EQ(umsatz_zellen(o2, gemischt), (tliste{"O2", "1", "31.9988", "40,00000", "g", "1,25005",
                                                   "1,25005", "31,74642", "8,25358", "", "\u00dcberschuss"}));
    // A right-side product with only a theoretical amount: every unset number gives an empty cell,
    // the unit still reads mL Gas, and the last cell stays empty where O2 showed Überschuss.
    tumsatzzeile wasser;
    wasser.formel = "H2O";
    wasser.koeffizient = 2;
    wasser.seite = tseite::rechts;
    wasser.einheit = tmengeneinheit::milliliter_gas;
    wasser.theoretisch = 0.5;
    EXPECT_EQ(umsatz_zellen(wasser, einheitlich(trenner_punkt)),
              (tliste{"H2O", "2", "", "", "mL Gas", "", "", "", "", "0.50000", ""}));
    // The yield is rounded to two decimals without padding: 111.8967 becomes 111.90.
    EXPECT_EQ(ausbeute_text(111.8967, trenner_punkt), "111.90");

    EXPECT_EQ(koeffizient_text(2), "2");
    // Zero is written as 0; only a missing coefficient gives an empty text.
    EXPECT_EQ(koeffizient_text(0), "0");
    EXPECT_EQ(koeffizient_text(std::nullopt), "");
    EXPECT_EQ(zahl_oder_leer(std::nullopt, format_faktor, trenner_komma), "");
}

TEST(Darstellung, FaktortabelleUndUeberschrift) {
    tfaktorenuebersicht u;
    // Before the first filling: one cell, empty, and no caption.
    EXPECT_EQ(u.faktortabelle.groesse(), 1u);
    EXPECT_EQ(faktortabelle_zelle(u.faktortabelle, 0, 0, trenner_komma), "");
    EXPECT_EQ(faktorenuebersicht_ueberschrift(u), "");
    // Two compounds, of which only H2 gets a molar mass; the fill below passes coefficients 1 and
    // 2 and the equation text the caption repeats.
    std::vector<tverbindung> v(2);
    v[0].formel = "H2";
    v[0].molmasse = 2.0;
    v[1].formel = "e^-";
    faktorenuebersicht_fuellen(u, v, {koeffizient_aus_wert(1), koeffizient_aus_wert(2)}, "H2 → 2 e^-");
    EXPECT_EQ(faktorenuebersicht_ueberschrift(u), "Reaktionsgleichung: H2 → 2 e^-");
    // Row 0 and column 0 hold the headers; the H2 to H2 factor is 1,0000, and every cell in the
    // row or column of e^-, which was given no molar mass, stays empty.
    const tliste erwartet[] = {
        {"gefunden \u2193 gesucht \u2192 ", "H2", "e^-"}, {"H2", "    1,0000", ""}, {"e^-", "", ""}};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(faktortabelle_zelle(u.faktortabelle, r, c, trenner_komma), erwartet[r][c]) << r << c;
    EXPECT_EQ(faktortabelle_zelle(u.faktortabelle, 1, 1, trenner_punkt), "    1.0000");
    // 6 is the length of 1,0000 without its padding; a column holding only empty cells gives 0.
    EXPECT_EQ(laengster_faktor(u.faktortabelle, 1), 6u);
    EXPECT_EQ(laengster_faktor(u.faktortabelle, 2), 0u);
}

TEST(Darstellung, EinheitOhneGas) {
    const struct {
        tmengeneinheit einheit;
        const char* text;
    } faelle[] = {{tmengeneinheit::gramm, "g"},
                  {tmengeneinheit::mikrogramm, "\u00b5g"},
                  {tmengeneinheit::liter_gas, "L "},
                  {tmengeneinheit::kubikmeter_gas, "m\u00b3 "}};
    // Gas units keep the space that stood before Gas: L Gas gives "L ", m³ Gas gives "m³ ", and
    // mass units come back whole.
    for (const auto& f : faelle)
        EXPECT_EQ(einheit_ohne_gas(f.einheit), f.text);
}

} // namespace
} // namespace molvena
