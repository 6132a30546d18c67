#include "model/connectors/ConnectorFriction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Reference solution of 1/sqrt(f) = a - 2 log10(b + c/(Re sqrt f)) by plain
// bisection in long double, independent of the solver under test.
double ReferenceColebrook(double a, double b, double c, double re)
{
    long double lo = 1e-9L, hi = 1e6L;
    auto g = [&](long double x) { return x - a + 2.0L * std::log10((long double)b + (long double)c * x / re); };
    for (int i = 0; i < 400; ++i) {
        const long double mid = 0.5L * (lo + hi);
        (g(mid) < 0 ? lo : hi) = mid;
    }
    const long double x = 0.5L * (lo + hi);
    return static_cast<double>(1.0L / (x * x));
}

// Smooth pipes have a closed form through the Lambert W function:
// 1/sqrt(f) = (2 / ln 10) W(Re ln 10 / (2 c)).
double LambertW(double z)
{
    double w = std::log(1.0 + z);
    for (int i = 0; i < 100; ++i) {
        const double e = std::exp(w);
        const double f = w * e - z;
        w -= f / (e * (w + 1.0) - (w + 2.0) * f / (2.0 * w + 2.0));
    }
    return w;
}

TEST(Colebrook, MatchesExactSolutionOverAllRegimes)
{
    // Laminar, transition and turbulent Reynolds numbers; smooth and rough.
    const double reynolds[] = {50, 500, 1500, 2300, 3000, 4000, 1e4, 1e5, 1e6, 1e8};
    const double roughness[] = {0.0, 1e-6, 1e-4, 1e-3, 0.01, 0.05};
    for (double re : reynolds) {
        for (double r : roughness) {
            const double duct = SolveColebrook(0.0, r / 3.7, 2.51, re);
            EXPECT_NEAR(duct, ReferenceColebrook(0.0, r / 3.7, 2.51, re), 1e-6) << re << " " << r;
            const double pipe = SolveColebrook(1.74, 2.0 * r, 18.7, re);
            EXPECT_NEAR(pipe, ReferenceColebrook(1.74, 2.0 * r, 18.7, re), 1e-6) << re << " " << r;
        }
        const double x = 2.0 / std::log(10.0) * LambertW(re * std::log(10.0) / (2.0 * 2.51));
        EXPECT_NEAR(SolveColebrook(0.0, 0.0, 2.51, re), 1.0 / (x * x), 1e-9) << re;
    }
}

TEST(Colebrook, FamiliarTurbulentValue)
{
    // Commercial steel, e/D = 0.0002 at Re 1e5: the Moody chart reads 0.0192.
    EXPECT_NEAR(PipeFrictionFactor(0.0002, 1.0, 1e5), 0.0192, 0.0003);
}

TEST(Colebrook, NoRootOrNoFlowGivesZeroInsteadOfHanging)
{
    EXPECT_EQ(SolveColebrook(0.0, 0.0, 2.51, 0.0), 0.0);
    EXPECT_EQ(SolveColebrook(0.0, 0.0, 2.51, -5.0), 0.0);
    EXPECT_EQ(SolveColebrook(0.0, 5.0, 2.51, 1e5), 0.0);  // roughness beyond any duct
    EXPECT_GT(SolveColebrook(0.0, 0.0, 2.51, 1e-3), 0.0);  // creeping flow still ends
}

TEST(Huebscher, EquivalentDiameter)
{
    EXPECT_NEAR(HuebscherEquivalentDiameter(12, 12), 13.12, 0.01);
    EXPECT_NEAR(HuebscherEquivalentDiameter(24, 12), 18.3, 0.05);
    EXPECT_EQ(HuebscherEquivalentDiameter(0, 12), 0.0);
}

TEST(DarcyWeisbach, HeadLoss)
{
    // f 0.02, 100 ft of 1 ft pipe at 5 ft/s: 0.02 * 100 * 25 / 64.348.
    EXPECT_NEAR(DarcyWeisbachHeadLoss(0.02, 100, 1, 5), 0.7770, 1e-4);
    EXPECT_EQ(DarcyWeisbachHeadLoss(0.02, 100, 0, 5), 0.0);
}

TEST(GrowPipeSize, UndersizedKeepsTheLargestSize)
{
    static const PipeSizeRow table[] = {{0.5, 0.6}, {1.0, 1.05}, {2.0, 2.07}, {0.0, 0.0}};
    BYTE result = 0;
    EXPECT_DOUBLE_EQ(GrowPipeSize(0.7, table, result, [](double d) { return d < 2.0; }), 2.07);
    EXPECT_EQ(result, Sizing_Sized);
    EXPECT_DOUBLE_EQ(GrowPipeSize(0.7, table, result, [](double) { return true; }), 2.07);
    EXPECT_EQ(result, Sizing_Undersized);
    EXPECT_EQ(GetSizingStatusText(result), "Undersized: no larger size is available");
    EXPECT_DOUBLE_EQ(GrowPipeSize(3.0, table, result, [](double) { return false; }), 2.07);
    EXPECT_EQ(result, Sizing_Undersized);
    // No required diameter (a limit of 0): the smallest size, never 0.
    EXPECT_DOUBLE_EQ(GrowPipeSize(0.0, table, result, [](double) { return false; }), 0.6);
}

}  // namespace
