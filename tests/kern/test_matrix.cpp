// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "kern/matrix.h"

namespace molvena {
namespace {

// Each case pairs a value with the fraction the walk reaches at accuracy 0.0001. The walk raises
// the denominator when the current fraction overshoots in size and steps the numerator otherwise.
// For 2/3 it runs 0/1, 1/1, 1/2, 2/2, 2/3. At 0.99995 it stops at 1/1 because that is already
// within 0.0001. At 1e-5 it stops at the starting 0/1 without a step.
TEST(BruchNaehern, WalksToTheFirstFractionWithinTheAccuracy) {
    struct tfall {
        double wert;
        std::int32_t zaehler, nenner;
    };
    const tfall faelle[] = {
        {0.0, 0, 1},       {0.5, 1, 2},     {1.0 / 3, 1, 3},   {2.0 / 3, 2, 3}, {-0.5, -1, 2},
        {0.99995, 1, 1},   {1.00009, 1, 1}, {2.5, 5, 2},       {-1.25, -5, 4},  {7.0, 7, 1},
        {0.12345, 10, 81}, {1e-5, 0, 1},    {1879.0, 1879, 1}, {0.3333, 1, 3},
    };
    for (const tfall& f : faelle) {
        tbruch b = bruch_naehern(f.wert, 0.0001);
        EXPECT_EQ(b.zaehler, f.zaehler) << f.wert;
        EXPECT_EQ(b.nenner, f.nenner) << f.wert;
    }
}

TEST(BruchNaehern, UnboundedWalksFail) {
    // NaN and the infinities can never come within the accuracy, and 1e9 alone would need a
    // billion numerator steps, so each of these must end in trechenfehler.
    for (double wert : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e9, 1e300, 12345.678})
        EXPECT_THROW(bruch_naehern(wert, 0.0001), trechenfehler) << wert;
    // The budget is shared: a walk that alone would fit fails once the budget is spent.
    std::int64_t schritte = 100;
    // 50.0 takes exactly 50 numerator steps from 0/1, leaving 100 - 50 = 50 in the shared budget.
    // 60.0 then needs 60 steps and throws.
    EXPECT_EQ(bruch_naehern(50.0, 0.0001, schritte).zaehler, 50);
    EXPECT_EQ(schritte, 50);
    EXPECT_THROW(bruch_naehern(60.0, 0.0001, schritte), trechenfehler);
}

// The walk one step at a time, as it is defined; bruch_naehern takes its runs in jumps.
std::optional<tbruch> schrittweise(double wert, double genauigkeit, std::int64_t& schritte) {
    tbruch bruch;
    // The numerator moves by the sign of the value, so negative values are reached with a negative
    // numerator over a positive denominator.
    const std::int32_t schritt = wert < 0 ? -1 : 1;
    const long double ziel = wert;
    double v = 0.0;
    // With accuracy 0.0 only exact equality of the double v with the value ends the loop.
    while (std::fabs(static_cast<long double>(v) - ziel) > static_cast<long double>(genauigkeit)) {
        // The budget is charged before each step, so a budget of 0 yields nullopt unless the start
        // 0/1 is already close enough. The remaining count is compared with what bruch_naehern
        // leaves.
        if (--schritte < 0) return std::nullopt;
        // Overshooting in magnitude is corrected by a larger denominator, which shrinks |v|.
        // Otherwise a numerator step grows |v|.
        if (std::fabs(static_cast<long double>(v)) > std::fabs(ziel))
            ++bruch.nenner;
        else
            bruch.zaehler += schritt;
        // The quotient is rounded to double before it is compared, so closeness is judged on the
        // value a double can hold.
        v = static_cast<double>(static_cast<long double>(bruch.zaehler) / bruch.nenner);
    }
    return bruch;
}

TEST(BruchNaehern, JumpsLandWhereSingleStepsLand) {
    // A fixed seed keeps the random values, and any failure, reproducible.
    std::mt19937_64 zufall(36);
    std::vector<double> werte{0.0,     1.0,     -1.0,      0.5,   1.0 / 3, 2.0 / 3,
                              0.99995, 1.00005, 12345.678, -7.25, 19999.0};
    for (int i = 0; i < 1000; ++i) {
        // Random fractions with denominators 1..60. Every third one is shifted by up to 3e-4 so
        // that it falls between fractions the walk can reach.
        const double nenner = std::uniform_int_distribution<int>(1, 60)(zufall);
        const double zaehler = std::uniform_int_distribution<int>(-400, 400)(zufall);
        const double rauschen = std::uniform_real_distribution<double>(-3e-4, 3e-4)(zufall);
        werte.push_back(zaehler / nenner + (i % 3 == 0 ? rauschen : 0.0));
        werte.push_back(std::uniform_real_distribution<double>(-30.0, 30.0)(zufall));
    }
    // Each value is run against three accuracies and four budgets. The budgets of 0 and 7 end many
    // walks early, so the point where the budget runs out is compared as well.
    for (const double wert : werte)
        for (const double genauigkeit : {0.0001, 0.01, 0.0})
            for (const std::int64_t budget :
                 {std::int64_t{0}, std::int64_t{7}, std::int64_t{500}, bruchschritte_max}) {
                // Both walks start from the same budget. The comparison afterwards requires the
                // jumps to charge exactly as many steps as the single steps would.
                std::int64_t erwartet_rest = budget, rest = budget;
                const std::optional<tbruch> erwartet = schrittweise(wert, genauigkeit, erwartet_rest);
                try {
                    const tbruch b = bruch_naehern(wert, genauigkeit, rest);
                    ASSERT_TRUE(erwartet) << wert << " " << budget;
                    ASSERT_EQ(b.zaehler, erwartet->zaehler) << wert << " " << genauigkeit << " " << budget;
                    ASSERT_EQ(b.nenner, erwartet->nenner) << wert << " " << genauigkeit << " " << budget;
                } catch (const trechenfehler&) {
                    ASSERT_FALSE(erwartet) << wert << " " << genauigkeit << " " << budget;
                }
                ASSERT_EQ(rest, erwartet_rest) << wert << " " << genauigkeit << " " << budget;
            }
}

TEST(Solver, SolvesTheHydrogenSystem) {
    // H row 2*x0 = 2, O row 2*x1 = 1 (last column: negated counts of water).
    tmatrix a{{2, 0, 2}, {0, 2, 1}};
    // Each row reads as its coefficients times x equal to its last column: 2*x0 = 2 gives 1 and
    // 2*x1 = 1 gives 0.5, both exact in binary, so exact equality is expected.
    tvektor x = gleichungssystem_loesen(a);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0], 1.0L);
    EXPECT_EQ(x[1], 0.5L);
}

TEST(Solver, PivotingSwapsWholeRowsAndPrefersTheUpperRowOnTies) {
    tmatrix a{{1, 1, 0, 2}, {-4, 2, 1, -1}, {4, 1, 1, 6}};
    // The address of row 1's storage is taken before solving, to see afterwards where that row
    // vector ended up.
    const long double* zeile1 = a[1].data();
    tvektor x = gleichungssystem_loesen(a);
    // Rows 1 and 2 tie at |4|: row 1 wins and is swapped into place as the same object.
    EXPECT_EQ(a[0].data(), zeile1);
    EXPECT_EQ(a[0][0], -4.0L);
    ASSERT_EQ(x.size(), 3u);
    // All three unknowns are 1: 1+1 = 2, -4+2+1 = -1 and 4+1+1 = 6.
    for (long double w : x)
        EXPECT_NEAR(static_cast<double>(w), 1.0, 1e-15);
}

TEST(Solver, FailsWithMatrixFehler) {
    struct tfall {
        const char* name;
        tmatrix a;
    };
    // The solver needs exactly one row fewer than columns. Proportional left sides with different
    // right sides leave no unique solution, and pivots below 1e-9 in magnitude or non-finite
    // entries are refused.
    const tfall faelle[] = {
        {"too many rows", {{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}},
        {"too few rows", {{1, 0, 1}}},
        {"proportional rows", {{1, 2, 1}, {1, 2, 2}}},
        {"pivot just below 1e-9", {{9.999e-10L, 1}}},
        {"no finite values", {{std::numeric_limits<long double>::infinity(), 1}}},
        {"NaN", {{std::numeric_limits<long double>::quiet_NaN(), 1}}},
    };
    for (const tfall& f : faelle) {
        tmatrix a = f.a;
        try {
            gleichungssystem_loesen(a);
            ADD_FAILURE() << f.name;
        } catch (const tmatrixfehler& e) {
            EXPECT_STREQ(e.what(), "Matrix-Fehler") << f.name;
        }
    }
    // A pivot of exactly 1e-9 is still accepted and gives 1 / 1e-9 = 1e9.
    tmatrix grenze{{1e-9L, 1}};
    EXPECT_NEAR(static_cast<double>(gleichungssystem_loesen(grenze)[0]), 1e9, 1e-3);
    // An empty matrix has no unknowns and yields an empty solution rather than an error.
    tmatrix leer;
    EXPECT_TRUE(gleichungssystem_loesen(leer).empty());
    // With a single column there is no unknown to eliminate, so matrix_eliminieren refuses two
    // rows.
    tmatrix schmal{{1}, {1}};
    EXPECT_THROW(matrix_eliminieren(schmal), tmatrixfehler);
}

// ausgleich_exakt must return the single balance made of positive whole numbers. Several
// independent balances, a zero or negative coefficient, no balance at all, or values beyond 32
// bits must give nullopt.
TEST(AusgleichExakt, FindsTheOneBalanceOfPositiveWholeNumbers) {
    struct tfall {
        const char* name;
        tganzzahlmatrix matrix;
        std::optional<std::vector<std::int32_t>> erwartet;
    };
    const tfall faelle[] = {
        // NaCl + AgNO3 -> AgCl + NaNO3: rows Na, Cl, Ag, N, O.
        {"double displacement",
         {{1, 0, 0, -1}, {1, 0, -1, 0}, {0, 1, -1, 0}, {0, 1, 0, -1}, {0, 3, 0, -3}},
         std::vector<std::int32_t>{1, 1, 1, 1}},
        // KClO3 -> KCl + O2: K and Cl rows proportional.
        {"proportional rows", {{1, -1, 0}, {1, -1, 0}, {3, 0, -2}}, std::vector<std::int32_t>{2, 2, 3}},
        // C + O2 -> CO + CO2: two independent balances.
        {"two balances", {{1, 0, -1, -1}, {0, 2, -1, -2}}, std::nullopt},
        // H2O + H2 -> O2: the balance needs a negative coefficient.
        {"negative entry", {{2, 2, 0}, {1, 0, -2}}, std::nullopt},
        // CO + C2O2 -> CO2: the balance has a zero.
        {"zero entry", {{1, 2, -1}, {1, 2, -2}}, std::nullopt},
        {"no balance", {{1, 0}, {0, 1}}, std::nullopt},
        {"no rows", tganzzahlmatrix(0, 3), std::nullopt},
        {"coefficient beyond 32 bits", {{2147483647, -2}}, std::nullopt},
        {"product beyond 32 bits", {{2147483647, -1}, {3, -3}}, std::nullopt},
        {"large exact", {{65536, -1}}, std::vector<std::int32_t>{1, 65536}},
    };
    // The Na row 1, 0, 0, -1 forces x0 = x3, and so on row by row. For KClO3 the O row gives 3*2 -
    // 2*3 = 0. For the large case 65536*1 - 1*65536 = 0.
    for (const tfall& f : faelle)
        EXPECT_EQ(ausgleich_exakt(f.matrix), f.erwartet) << f.name;
}

TEST(AusgleichExakt, SurvivesHugeEntriesWithoutOverflow) {
    const tganzzahlmatrix m{{INT32_MAX, INT32_MAX - 1, -INT32_MAX, 5},
                            {INT32_MAX - 2, 7, INT32_MIN + 1, -INT32_MAX},
                            {3, -INT32_MAX, INT32_MAX, INT32_MAX - 3}};
    // Whatever the answer, it is a verified one or none.
    auto x = ausgleich_exakt(m);
    // The answer itself is not predicted, but any answer returned must satisfy every row.
    if (x) {
        for (const auto zeile : m) {
            std::int64_t summe = 0;
            for (std::size_t j = 0; j < 4; ++j)
                summe += std::int64_t{zeile[j]} * (*x)[j];
            EXPECT_EQ(summe, 0);
        }
    }
}

} // namespace
} // namespace molvena
