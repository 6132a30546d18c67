#include "model/equipment/EquipmentAirCalc.h"

#include "model/equipment/EquipmentCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CPsychrometricData State(double db, double wb)
{
    CPsychrometricData s(db, CPsychrometricData::kWetBulb, wb);
    s.Calculate(0.0);
    return s;
}

TEST(EquipmentAirCalc, RiseKeepsTheMoisture)
{
    const CPsychrometricData s = State(55, 50);
    CPsychrometricData o;
    EXPECT_EQ(CalcAirStateAfterRise(o, s, 1, 20, 4, 0.0), 5);
    EXPECT_DOUBLE_EQ(o.GetDryBulb(), 75.0);
    EXPECT_DOUBLE_EQ(o.GetHumidityRatio(), s.GetHumidityRatio());
    EXPECT_FALSE(o.NeedsRecalculation());

    CPsychrometricData unset;
    EXPECT_EQ(CalcAirStateAfterDrop(o, unset, 1, 20, 4, 0.0), 1);
}

TEST(EquipmentAirCalc, CoolingCoilSaturatesBelowTheDewPoint)
{
    const CPsychrometricData e = State(80, 67);
    CPsychrometricData o;
    EXPECT_EQ(CalcCoolingCoilLeavingAir(o, e, 1, CPsychrometricData(), 4, TRUE, 50, 0.95, 0.0), 1 | VALUE_CALCULATED);
    EXPECT_DOUBLE_EQ(o.GetDryBulb(), 50.0);
    // Saturated, then held to the most humid state allowed.
    EXPECT_DOUBLE_EQ(o.GetRelativeHumidity(), 0.95);

    CPsychrometricData dry;
    CalcCoolingCoilLeavingAir(dry, e, 1, State(70, 60), 4, FALSE, 0, 0.95, 0.0);
    EXPECT_DOUBLE_EQ(dry.GetDryBulb(), 70.0);
    EXPECT_NEAR(dry.GetHumidityRatio(), e.GetHumidityRatio(), 1e-9);
}

TEST(EquipmentAirCalc, AdiabaticCoolingFollowsTheWetBulb)
{
    const CPsychrometricData e = State(95, 65);
    CPsychrometricData l = State(70, 60);
    // Leaving moisture higher than entering: nothing.
    CPsychrometricData o;
    CalcAdiabaticLeavingAir(o, e, e, l, 0.0);
    EXPECT_EQ(o.GetDryBulb(), CPsychrometricData::kNotSet);

    CPsychrometricData drier = State(60, 45);
    CalcAdiabaticLeavingAir(o, e, e, drier, 0.0);
    EXPECT_NEAR(o.GetWetBulb(), e.GetWetBulb(), 0.01);
    EXPECT_DOUBLE_EQ(o.GetHumidityRatio(), drier.GetHumidityRatio());
}

TEST(EquipmentAirCalc, HumidifierHoldsTheMostHumidState)
{
    const CPsychrometricData e = State(70, 50);
    CPsychrometricData target;
    target.SetDryBulb(70);
    target.SetHumidityRatio(e.GetHumidityRatio() + 40);
    CPsychrometricData o;
    CalcHumidifierLeavingAir(o, target, e, 0.6, 0.0);
    EXPECT_LE(o.GetRelativeHumidity(), 0.6 + 1e-3);
    EXPECT_NEAR(o.GetWetBulb(), e.GetWetBulb(), 0.01);

    CPsychrometricData less;
    less.SetHumidityRatio(e.GetHumidityRatio() - 1);
    CalcHumidifierLeavingAir(o, less, e, 0.9, 0.0);
    EXPECT_EQ(o.GetDryBulb(), e.GetDryBulb());
}

TEST(EquipmentAirCalc, RecoveryWithoutEffectivenessDoesNotDivide)
{
    CPsychrometricData o = State(90, 70);
    const CPsychrometricData x = State(75, 62);
    ApplyRecoveryEffectiveness(o, x, 0.0, 0.0);
    EXPECT_TRUE(std::isfinite(o.GetEnthalpy()));
    ApplyRecoveryEffectiveness(o, x, 0.5, 0.0);
    EXPECT_TRUE(o.NeedsRecalculation());
    o.Calculate(0.0);
    EXPECT_GT(o.GetEnthalpy(), x.GetEnthalpy());
}

TEST(EquipmentAirCalc, HeatAndMoistureBetweenStates)
{
    const CPsychrometricData e = State(80, 67), l = State(55, 54);
    double out = -1;
    EXPECT_EQ(CalcTotalHeatFromEnthalpy(out, 1000, 1, e, 2, l, 4, 4.5, 8), 15);
    EXPECT_NEAR(out, 4.5 * 1000 * (e.GetEnthalpy() - l.GetEnthalpy()), 1e-9);
    EXPECT_EQ(CalcTotalHeatHeating(out, 1000, 1, e, 2, l, 4, 4.5, 8), 7);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcSensibleHeatCooling(out, 0, 1, e, 2, l, 4, 1.08, 8), 1);
    EXPECT_EQ(CalcMoistureRate(out, 1000, 1, l, 2, e, 4), 7);
    EXPECT_GT(out, 0.0);
}

TEST(EquipmentAirCalc, FluidFactors)
{
    const CFluid water(0, 0.0), glycol(1, 0.3);
    EXPECT_EQ(GetGlycolFrictionFactor(water, 40, FALSE), 1.0);
    EXPECT_EQ(GetGlycolFrictionFactor(glycol, 40, FALSE), 1.45);
    EXPECT_EQ(GetGlycolFrictionFactor(glycol, 100, FALSE), 1.1);
    EXPECT_EQ(GetGlycolFrictionFactor(glycol, 101, FALSE), 1.0);
    EXPECT_EQ(GetGlycolFrictionFactor(glycol, -999, FALSE), 1.0);
    EXPECT_EQ(GetGlycolFrictionFactor(glycol, 40, TRUE), 1.0);
    EXPECT_EQ(GetColdFluidPressureDropFactor(FALSE, glycol, 40, 180, 2), 1.0);
    EXPECT_EQ(GetColdFluidPressureDropFactor(TRUE, glycol, 40, 180, 2), 1.0);   // t1 not above t2
    EXPECT_GE(GetColdFluidPressureDropFactor(TRUE, glycol, 180, 40, 2), 1.0);
}

} // namespace
