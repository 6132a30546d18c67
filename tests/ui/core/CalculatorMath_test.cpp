#include "ui/framework/core/CalculatorMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AffinityLaws, FanGivenAirflow)
{
    CAffinityLaws f;
    f.m_nGiven = CAffinityLaws::GivenFlow;
    f.m_dFlow[0] = 1000;
    f.m_dFlow[1] = 2000;
    f.m_dPressure[0] = 1;
    f.m_dPower[0] = 1;
    f.m_dSpeed[0] = 1000;
    f.Calculate(false);
    EXPECT_DOUBLE_EQ(f.m_dPressure[1], 4);
    EXPECT_DOUBLE_EQ(f.m_dPower[1], 8);
    EXPECT_DOUBLE_EQ(f.m_dSpeed[1], 2000);
}

TEST(AffinityLaws, FanGivenStaticPressure)
{
    CAffinityLaws f;
    f.m_nGiven = CAffinityLaws::GivenPressure;
    f.m_dFlow[0] = 1000;
    f.m_dPressure[0] = 1;
    f.m_dPressure[1] = 4;
    f.m_dPower[0] = 2;
    f.m_dSpeed[0] = 900;
    f.Calculate(false);
    EXPECT_DOUBLE_EQ(f.m_dFlow[1], 2000);
    EXPECT_DOUBLE_EQ(f.m_dSpeed[1], 1800);
    EXPECT_DOUBLE_EQ(f.m_dPower[1], 16);
}

TEST(AffinityLaws, MissingOrNegativeBaseGivesZeroNeverNan)
{
    struct Case {
        bool pump;
        int given;
        double base1, given2;
    } cases[] = {
        {true, CAffinityLaws::GivenFlow, 0, 100},        // pump with flow 1 = 0
        {false, CAffinityLaws::GivenPower, -2, 4},       // fan needs a base above 0
        {true, CAffinityLaws::GivenPressure, 10, -40},   // negative ratio under a square root
        {true, CAffinityLaws::GivenPower, -1, 8},        // negative ratio under a cube root
    };
    for (const Case& c : cases) {
        CAffinityLaws f;
        f.m_nGiven = c.given;
        double* quantities[] = {f.m_dFlow, f.m_dPressure, f.m_dPower, f.m_dSpeed};
        for (double* q : quantities)
            q[0] = 5;
        quantities[c.given][0] = c.base1;
        quantities[c.given][1] = c.given2;
        f.Calculate(c.pump);
        for (int k = 0; k < 4; ++k) {
            if (k == c.given)
                continue;
            EXPECT_EQ(quantities[k][1], 0.0) << "given " << c.given << " base " << c.base1;
        }
    }
}

TEST(AffinityLaws, PumpAcceptsANegativeBaseWithAPositiveRatio)
{
    CAffinityLaws p;
    p.m_nGiven = CAffinityLaws::GivenSpeed;
    p.m_dSpeed[0] = -1750;
    p.m_dSpeed[1] = -3500;
    p.m_dFlow[0] = 100;
    p.Calculate(true);
    EXPECT_DOUBLE_EQ(p.m_dFlow[1], 200);
}

TEST(CombinedFlue, FirstFlueFullAreaOthersHalf)
{
    EXPECT_DOUBLE_EQ(CombinedFlueDiameter(10, 0, 0), 10);
    EXPECT_NEAR(CombinedFlueDiameter(10, 10, 0), 12.247, 1e-3);
    EXPECT_FALSE(std::isnan(CombinedFlueDiameter(-10, -4, 0)));
}

TEST(MixedAir, FractionOfStreamA)
{
    EXPECT_DOUBLE_EQ(MixFractionA(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(MixFractionA(3000, 1000), 0.75);
    EXPECT_DOUBLE_EQ(MixFractionA(-1000, 3000), 0.5);
}

TEST(CalculatorSteps, RowsFromMinimumToMaximum)
{
    auto rows = CalculatorSteps(0, 100, 10);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_DOUBLE_EQ(rows.back(), 100);
    EXPECT_EQ(CalculatorSteps(100, 200, 10).size(), 11u);
    EXPECT_EQ(CalculatorSteps(0, 95, 10).size(), 10u);
    EXPECT_TRUE(CalculatorSteps(100, 0, 10).empty());
    EXPECT_TRUE(CalculatorSteps(0, 100, 0).empty());
    EXPECT_TRUE(CalculatorSteps(0, 100, -5).empty());
    EXPECT_TRUE(CalculatorSteps(0, NAN, 5).empty());
    EXPECT_EQ(CalculatorSteps(0, 100, 1e-12).size(), static_cast<size_t>(MaxCalculatorRows));
    EXPECT_EQ(CalculatorSteps(5, 5, 1).size(), 1u);
}

TEST(CalculatorSteps, SecondPropertyRunsAlongTheRows)
{
    EXPECT_DOUBLE_EQ(SecondPropertyStep(0, 100, 10, 0.4, 0.6), 0.02);
    EXPECT_DOUBLE_EQ(SecondPropertyStep(50, 50, 10, 0.4, 0.6), 0.0);
    EXPECT_DOUBLE_EQ(SecondPropertyStep(0, 100, 0, 0.4, 0.6), 0.0);
}
