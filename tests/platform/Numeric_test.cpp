#include "platform/numeric/Numeric.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Numeric, ComparisonsAtTheTolerance)
{
    EXPECT_FALSE(IsEqual(0.5, 0.75, 0.25));          // the tolerance is exclusive
    EXPECT_TRUE(IsNotEqual(0.5, 0.75, 0.25));
    EXPECT_TRUE(IsGreaterOrEqual(0.995, 1.0, 0.01));
    EXPECT_FALSE(IsGreater(1.005, 1.0, 0.01));
    EXPECT_TRUE(IsLess(0.98, 1.0, 0.01));
    EXPECT_TRUE(IsLessOrEqual(1.005, 1.0, 0.01));
    EXPECT_FALSE(IsEqual(1.0, 1.0, -0.1));           // a negative tolerance never matches
    EXPECT_TRUE(IsNotEqual(1.0, 1.0, -0.1));
}

TEST(Numeric, NaNComparesFalseEverywhere)
{
    for (double a : {NaN, 1.0}) {
        const double b = std::isnan(a) ? 1.0 : NaN;
        EXPECT_FALSE(IsEqual(a, b, 0.1));
        EXPECT_FALSE(IsNotEqual(a, b, 0.1));
        EXPECT_FALSE(IsGreater(a, b, 0.1));
        EXPECT_FALSE(IsGreaterOrEqual(a, b, 0.1));
        EXPECT_FALSE(IsLess(a, b, 0.1));
        EXPECT_FALSE(IsLessOrEqual(a, b, 0.1));
    }
}

TEST(Numeric, OrderedTestsAreConsistent)
{
    const double values[] = {-2.0, -0.004, 0.0, 0.003, 0.0101, 1.0, 1.0099};
    for (double a : values)
        for (double b : values) {
            const int held = IsLess(a, b, 0.01) + IsEqual(a, b, 0.01) + IsGreater(a, b, 0.01);
            EXPECT_EQ(held, 1) << a << " " << b;
            EXPECT_EQ(IsGreaterOrEqual(a, b, 0.01), !IsLess(a, b, 0.01));
            EXPECT_EQ(IsLessOrEqual(a, b, 0.01), !IsGreater(a, b, 0.01));
        }
}

struct RoundCase {
    const char* fn;
    double x, step, expected;
};

TEST(Numeric, StepRoundings)
{
    const RoundCase cases[] = {
        {"nearest", 7.0, 0.0, 7.0},      {"nearest", 7.3, -5.0, 7.3},
        {"nearest", 2.5, 1.0, 3.0},      {"nearest", -2.5, 1.0, -3.0},
        {"nearest", 2.4991, 1.0, 3.0},   {"nearest", 2.498, 1.0, 2.0},
        {"nearest", 0.4995, 1.0, 1.0},   {"nearest", -0.4995, 1.0, -1.0},
        {"nearest", 0.4985, 1.0, 0.0},   {"nearest", 12.26, 0.5, 12.5},
        {"down", -0.2, 1.0, -1.0},       {"down", -1.5, 1.0, -2.0},
        {"down", 3.99, 0.5, 3.5},        {"down", 5.0, 0.0, 5.0},
        {"up", -0.2, 1.0, 0.0},          {"up", 3.0, 1.0, 3.0},
        {"up", 2.0, 0.5, 2.0},           {"up", 2.0000002, 0.5, 2.5},
        {"up", 2.00000005, 0.5, 2.0},    {"up", 9.0, 0.0, 9.0},
    };
    for (const RoundCase& c : cases) {
        const std::string fn = c.fn;
        const double got = fn == "nearest" ? RoundNearest(c.x, c.step)
                         : fn == "down"    ? RoundDown(c.x, c.step)
                                           : RoundUp(c.x, c.step);
        EXPECT_NEAR(got, c.expected, 1e-9) << fn << "(" << c.x << ", " << c.step << ")";
    }
    EXPECT_TRUE(std::isnan(RoundNearest(1.0, NaN)));
}

TEST(Numeric, RoundToIntHalvesAwayFromZero)
{
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(2.4999), 2);
    EXPECT_EQ(RoundToInt(-0.49), 0);
}

TEST(Numeric, SafeReciprocal)
{
    EXPECT_DOUBLE_EQ(SafeReciprocal(4.0), 0.25);
    EXPECT_EQ(SafeReciprocal(1e-6), 0.0);
}

TEST(Numeric, ResetFloatingPointControlRestoresRounding)
{
    std::fesetround(FE_UPWARD);
    ResetFloatingPointControl();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
}
