#include "model/connectors/SaturatedSteam.h"

#include "model/connectors/CPipeSteam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SaturatedSteam, AtmosphereAndFifteenPsig)
{
    CSaturatedSteamState s;
    ASSERT_TRUE(LookupSaturatedSteam(0.0, s));
    EXPECT_NEAR(s.m_dTemperature, 212.0, 0.1);
    EXPECT_NEAR(s.m_dLiquidEnthalpy, 180.2, 0.2);
    EXPECT_NEAR(s.m_dLatentHeat, 970.3, 0.3);
    EXPECT_NEAR(s.m_dLiquidDensity, 59.83, 0.01);
    CSaturatedSteamState fifteen;
    ASSERT_TRUE(LookupSaturatedSteam(15.0, fifteen));
    EXPECT_NEAR(fifteen.m_dTemperature, 249.7, 0.2);
    EXPECT_NEAR(fifteen.m_dLiquidEnthalpy, 218.5, 0.6);
    // A return after a trap from 15 psig to atmosphere flashes about 4 %.
    double portion = 0;
    CPipeSteam::CalcFlashPortion(portion, fifteen.m_dLiquidEnthalpy, 2, s.m_dLiquidEnthalpy, 2, s.m_dLatentHeat, 2);
    EXPECT_DOUBLE_EQ(portion, 0.040);
}

TEST(SaturatedSteam, InterpolatesAndRefusesOutsideTheTable)
{
    CSaturatedSteamState a, b, mid;
    ASSERT_TRUE(LookupSaturatedSteam(300.0, a));
    ASSERT_TRUE(LookupSaturatedSteam(305.0, b));
    ASSERT_TRUE(LookupSaturatedSteam(302.5, mid));
    EXPECT_NEAR(mid.m_dTemperature, (a.m_dTemperature + b.m_dTemperature) / 2, 1e-9);
    CSaturatedSteamState untouched;
    EXPECT_FALSE(LookupSaturatedSteam(601.0, untouched));
    EXPECT_FALSE(LookupSaturatedSteam(-13.0, untouched));
    EXPECT_FALSE(LookupSaturatedSteam(std::nan(""), untouched));
    EXPECT_EQ(untouched.m_dTemperature, 0.0);
}

}  // namespace
