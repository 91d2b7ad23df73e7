#include "star/core/Stability.h"

#include <gtest/gtest.h>

TEST(Stability, BoundsCorrectedForRoughnessAndHeight) {
    const struct {
        Method method;
        int z0, height;
        std::array<double, 5> bounds;
    } cases[] = {
        {Method::SigmaA, 30, 20, {24.7929, 18.1171, 12.7627, 7.3457, 3.3543}},
        {Method::SigmaE, 30, 20, {13.3944, 11.8099, 9.0222, 5.2123, 2.2238}},
        {Method::SigmaA, 30, 10, {25.8457, 20.1022, 14.3587, 8.6152, 4.3651}},
        {Method::SigmaA, 15, 10, {22.5, 17.5, 12.5, 7.5, 3.8}},
        {Method::SigmaE, 0, 10, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto bounds = sigmaBounds(c.method, c.z0, c.height);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(bounds[k], c.bounds[k], 5e-5) << c.z0 << " " << c.height << " " << k;
    }
}

TEST(Stability, SigmaClassesAndWindAdjustment) {
    const auto base = sigmaBounds(Method::SigmaA, 15, 10);
    const struct {
        double value;
        int cls;
    } classes[] = {{22.5, 1}, {17.5, 2}, {17.49, 3}, {3.8, 5}, {3.79, 6}, {0, 6}, {200, 1}};
    for (const auto& c : classes)
        EXPECT_EQ(sigmaClassOf(base, c.value), c.cls) << c.value;
    EXPECT_EQ(sigmaClassOf(sigmaBounds(Method::SigmaA, 0, 10), 0), 1);

    const struct {
        Method method;
        int cls;
        double u;
        bool day;
        int adjusted;
    } adjustments[] = {
        {Method::SigmaA, 1, 2.99, true, 1},  {Method::SigmaA, 1, 3, true, 2},
        {Method::SigmaA, 1, 6, true, 4},     {Method::SigmaE, 2, 5.9, true, 3},
        {Method::SigmaA, 6, 0.5, true, 4},   {Method::SigmaA, 1, 2.9, false, 5},
        {Method::SigmaA, 1, 3.6, false, 4},  {Method::SigmaA, 2, 2.39, false, 6},
        {Method::SigmaA, 3, 2.4, false, 4},  {Method::SigmaA, 6, 4.99, false, 5},
        {Method::SigmaE, 1, 0.5, false, 4},  {Method::SigmaE, 4, 0.5, false, 4},
        {Method::SigmaE, 6, 2.99, false, 6}, {Method::SigmaE, 5, 5, false, 4},
    };
    for (const auto& a : adjustments)
        EXPECT_EQ(adjustedSigmaClass(a.method, a.cls, a.u, a.day), a.adjusted)
            << a.cls << " " << a.u << " " << a.day;
}

TEST(Stability, SolarRadiationAndDeltaT) {
    const struct {
        double radiation, u;
        int deltaT;
        bool day;
        int cls;
    } cases[] = {
        {925, 2.99, 0, true, 1}, {924.9, 1.99, 0, true, 1}, {675, 2, 0, true, 2},
        {675, 6, 0, true, 4},    {175, 1, 0, true, 2},      {174.9, 1, 0, true, 4},
        {925, 5, 0, true, 3},    {0, 1.9, 0, false, 6},     {0, 1.9, -1, false, 5},
        {0, 2, -1, false, 4},    {0, 2.49, 0, false, 5},    {999, 2.5, 5, false, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solarClassOf(c.radiation, c.u, c.deltaT, c.day), c.cls)
            << c.radiation << " " << c.u << " " << c.deltaT << " " << c.day;
}
