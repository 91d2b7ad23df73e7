#include "models/Doses.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// The published case of an open-source peer, with its own coefficients and its 365-day year:
// chi/Q 1.2156766E-07 s/m3 and 1 Bq/s give 1.2156766E-07 Bq/m3; doses in mSv/y.
TEST(DosesTest, ThePublishedInhalationAndSubmersionDoses) {
    const double air = 1.2156766e-7;
    const double year = 365 * 86400.0;
    const struct {
        const char* what;
        double milliSievert, published;
    } cases[] = {
        {"Co-60 inhaled", 1e3 * inhalationDose(air, 1.0e-8, 8400), 1.02117e-8},
        {"Cs-137 inhaled", 1e3 * inhalationDose(air, 3.9e-8, 8400), 3.98256e-8},
        {"Sr-90 inhaled", 1e3 * inhalationDose(air, 1.6e-7, 8400), 1.63387e-7},
        {"I-131 inhaled", 1e3 * inhalationDose(air, 7.4e-9, 8400), 7.55665e-9},
        {"Co-60 air submersion", 1e3 * externalDose(air, 1.18e-13, year, 1), 4.52383e-10},
        {"Cs-134 air submersion", 1e3 * externalDose(air, 7.02e-14, year, 1), 2.69130e-10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.milliSievert, c.published, 1e-5 * c.published) << c.what;
}

TEST(DosesTest, TheModelsOwnYearGroundRadonAndRisk) {
    const struct {
        const char* what;
        double value, expected;
    } cases[] = {
        // 1 Bq/m3 x 8400 m3/y x 1E-08 Sv/Bq
        {"inhalation", inhalationDose(1, 1e-8), 8.4e-5},
        // 1000 Bq/m2 x 1.54E-15 Sv m2/(Bq s) x 3.15576E+07 s (365.25 d) x occupancy 1
        {"ground surface", externalDose(1000, 1.54e-15), 4.8598704e-5},
        // An equilibrium equivalent concentration of 22.2 Bq/m3 (1 pCi/L of radon at 0.6):
        // 22.2 x 9 nSv per (Bq h/m3) x 8766 h; one working level is 3700 Bq/m3 of it
        {"radon-222 dose", radonDose(22.2), 1.7514468e-3},
        {"radon-222 working level", workingLevel(22.2), 0.006},
        // 5.7E-02 per Sv
        {"risk of 1 mSv", riskOf(1e-3), 5.7e-5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-7 * c.expected) << c.what;
}

} // namespace
