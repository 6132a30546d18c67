#include "model/equipment/EquipmentCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int C = VALUE_CALCULATED;

TEST(EquipmentCalc, HydraulicFactors)
{
    double out = -1;
    EXPECT_EQ(CalcHeadLossFromK(out, 2, 0x10, 10, 0x20, 1, 0x40), 0x70 | C);
    EXPECT_NEAR(out, 0.518, 1e-12);

    EXPECT_EQ(CalcCvFromK(out, 4, 0, 1, 0), C);
    EXPECT_NEAR(out, 14.95, 1e-12);
    EXPECT_EQ(CalcKFromCv(out, 14.95, 0, 1, 0), C);
    EXPECT_NEAR(out, 3.987, 0.001);

    // Guards: the status of the failing input only, and no value.
    EXPECT_EQ(CalcHeadLossFromK(out, 2, 0x10, 10, 0x20, 0, 0x40), 0x40);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcKFromHeadLoss(out, 5, 0x10, 0, 0x20, 1, 0x40), 0x20);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcCvFromK(out, 0, 0x10, 1, 0x40), 0x10);
    EXPECT_EQ(CalcKFromCv(out, -1, 0x10, 1, 0x40), 0x10);

    EXPECT_EQ(CalcHeadFromPressure(out, 10, 0x1, 1.0, 0x4), 0x1 | 0x4 | C);
    EXPECT_NEAR(out, 23.1, 1e-12);
    EXPECT_EQ(CalcHeadFromPressure(out, 10, 0x1, 0.0, 0x4), 0x4);
    EXPECT_EQ(out, 0.0);
}

TEST(EquipmentCalc, GuardedRatiosReportTheInputsExamined)
{
    double out = -1;
    // p / (r q): q checked first, then p, then r.
    EXPECT_EQ(CalcRatioOfProduct(out, 10, 1, 0, 2, 5, 4), 2);
    EXPECT_EQ(CalcRatioOfProduct(out, 0, 1, 2, 2, 5, 4), 3);
    EXPECT_EQ(CalcRatioOfProduct(out, 10, 1, 2, 2, 0, 4), 7);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcRatioOfProduct(out, 10, 1, 2, 2, 5, 4), 7);
    EXPECT_DOUBLE_EQ(out, 1.0);

    EXPECT_EQ(CalcSignedRatio(FALSE, out, 10, 1, 2, 2, 5, 4), 7);
    EXPECT_DOUBLE_EQ(out, -1.0);

    EXPECT_EQ(CalcRatioBySign(FALSE, out, 10, 1, -2, 2, 5, 4), 7);
    EXPECT_DOUBLE_EQ(out, 1.0);
    EXPECT_EQ(CalcRatioBySign(TRUE, out, 10, 1, -2, 2, 5, 4), 7);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcProductBySign(TRUE, out, 10, 1, 2, 2, 0, 4), 5);

    EXPECT_EQ(CalcRemainingFraction(out, 100, 1, 0.25, 2), 3);
    EXPECT_DOUBLE_EQ(out, 75.0);
    EXPECT_EQ(CalcRemainingFraction(out, 100, 1, 1.5, 2), 3);
    EXPECT_EQ(out, 0.0);

    EXPECT_EQ(CalcSquaredRatioProduct(out, 10, 1, 20, 2, 3, 4), 7);
    EXPECT_DOUBLE_EQ(out, 12.0);

    // A negative ratio under the root gives 0, not a NaN.
    EXPECT_EQ(CalcRootRatioProduct(out, 4, 1, 2, 2, -16, 4), 7);
    EXPECT_EQ(out, 0.0);
}

TEST(EquipmentCalc, UnsetAndNotApplicableMarkersPassThrough)
{
    double out = 0;
    EXPECT_EQ(CalcDifferenceIfSet(out, VALUE_UNSET, 1, 5, 2), 1);
    EXPECT_EQ(out, VALUE_UNSET);
    EXPECT_EQ(CalcDifference(out, VALUE_UNSET, 1, 5, 2), 1);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcDifference(out, 7, 1, VALUE_UNSET, 2), 3);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcSumIfSet(out, 7, 1, 5, 2), 3);
    EXPECT_EQ(out, 12.0);
    EXPECT_EQ(CalcDifferenceIfKnown(out, VALUE_NOT_APPLICABLE, 1, 5, 2), 1);
    EXPECT_EQ(out, VALUE_NOT_APPLICABLE);
    CalcDifferenceIfKnown(out, 9, 5);
    EXPECT_EQ(out, 4.0);
    EXPECT_EQ(CalcMaxDifference(out, 10, 1, 4, 2, 3, 4, 1.0), 7 | C);
    EXPECT_EQ(out, 6.0);
    EXPECT_EQ(CalcMaxDifference(out, VALUE_NOT_APPLICABLE, 1, 4, 2, 3, 4, 1.0), 1);
}

TEST(EquipmentCalc, ElectricalAndAir)
{
    EXPECT_DOUBLE_EQ(CalcHorsepowerFromAmps(10, 460, 3), 10.69);
    EXPECT_EQ(CalcAmpsFromVoltAmperes(1000, 0, 3), 0.0);
    EXPECT_NEAR(CalcAmpsFromVoltAmperes(460 * std::sqrt(3.0) * 10, 460, 3), 10.0, 1e-12);

    double out = -1;
    EXPECT_EQ(CalcVelocityRound(out, 1000, 1, 0, 2), 3);   // no diameter: no division by zero
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(CalcVelocityRect(out, 1000, 1, 12, 2, 12, 4), 7);
    EXPECT_DOUBLE_EQ(out, 1000.0);
    EXPECT_EQ(CalcFaceVelocity(out, 1000, 1, 0, 2, 12, 4), 3);
    EXPECT_EQ(CalcFaceVelocity(out, 1000, 1, 7, 2, 12, 4), 7);
    EXPECT_DOUBLE_EQ(out, 1715.0);   // 1714.28... rounded up
    EXPECT_EQ(CalcRoundDuctDiameter(out, 1000, 1, 1000, 2), 3);
    EXPECT_DOUBLE_EQ(out, 14.0);     // 13.54 rounded up
    EXPECT_EQ(CalcVelocityPressure(out, 1097, 1, 0.075), 1 | C);
    EXPECT_DOUBLE_EQ(out, 0.075);
    EXPECT_EQ(CalcFanBrakeHorsepower(out, 1000, 1, 0, 2, 0.6, 4, 1.0), 3);
    EXPECT_EQ(CalcFanBrakeHorsepower(out, 1000, 1, 2, 2, 0.6, 4, 1.0), 7 | C);
    EXPECT_NEAR(out, 2 * 1000 * 5.197 / (33000 * 0.6), 1e-12);
}

TEST(EquipmentCalc, MinimumEfficiencies)
{
    double v = 3.4495;
    EXPECT_TRUE(EnforceMinimum345(v));
    EXPECT_EQ(v, 3.45);
    v = 3.46;
    EXPECT_FALSE(EnforceMinimum345(v));
    EXPECT_EQ(v, 3.46);
    v = 1.0;
    EXPECT_TRUE(EnforceMinimum105(v));
    EXPECT_EQ(v, 1.05);
}

TEST(EquipmentCalc, RefrigerationSplits)
{
    double a = -1, b = -1;
    EXPECT_EQ(SplitCapacityByEer(a, b, 12000, 1, 3.449, 2), 2);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);

    EXPECT_EQ(SplitCapacityByEer(a, b, 12000, 1, 10.0, 2), 3);
    EXPECT_NEAR(a, 12000 / (10.0 / BTUH_PER_WATT), 1e-9);
    EXPECT_NEAR(b, 12000 + a, 1e-9);

    EXPECT_EQ(SplitRejectionByCop(a, b, 15000, 1, 4.0, 2), 3);
    EXPECT_DOUBLE_EQ(a, 5000.0);
    EXPECT_DOUBLE_EQ(b, 15000.0);
    EXPECT_EQ(SplitCapacityByCop(a, b, 12000, 1, 4.0, 2), 3);
    EXPECT_DOUBLE_EQ(a, 3000.0);
    EXPECT_DOUBLE_EQ(b, 9000.0);
    CapacityFromRejectionByCop(a, 15000, 4.0);
    EXPECT_DOUBLE_EQ(a, 20000.0);
    CapacityFromRejectionByCop(a, 15000, 1.0);   // below the minimum COP
    EXPECT_EQ(a, 0.0);
}

TEST(EquipmentCalc, FreezeProtectionFloors)
{
    struct Case { double design; BYTE type; double conc; double expected; };
    const Case cases[] = {
        {5, 1, 0.25, 10}, {5, 2, 0.45, 5}, {5, 0, 0.0, 35}, {80, 0, 0.0, 50},
        {-30, 3, 0.35, -15}, {-30, 4, 0.05, 35}, {-30, 7, 0.5, -30}, {20, 1, 0.15, 22},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampFreezeProtectionTemperature(c.design, c.type, c.conc), c.expected)
            << c.design << " " << int(c.type) << " " << c.conc;
}

TEST(EquipmentCalc, Pickers)
{
    const std::vector<double> values{10, 30, 30, 5};
    const std::vector<BYTE> kinds{0, 1, 2, 1};
    CScenarioIndex idx;
    FindMaxScenarioOfKinds(idx, values, kinds, 7, 0xFF, 0xFF);
    EXPECT_FALSE(idx.found);
    EXPECT_EQ(idx.index, 0);
    FindMaxScenarioOfKinds(idx, values, kinds, 1, 2, 0xFF);
    EXPECT_TRUE(idx.found);
    EXPECT_EQ(idx.index, 1);   // the earlier of two equal maxima

    const std::vector<double> ties{0, 1, 2, 0};
    FindMaxScenarioOfKindsTieBreak(idx, values, ties, kinds, 1, 2, 0xFF);
    EXPECT_EQ(idx.index, 2);

    EXPECT_EQ(FindMaxIndex(values), 1);
    EXPECT_EQ(FindMaxIndex({}), 0);
    EXPECT_TRUE(AllCodesEqual({}, 3));
    EXPECT_FALSE(ContainsCode(kinds, 5));
    EXPECT_TRUE(IsNotInList(nullptr, 1.0));
    std::span<const double> list(values);
    EXPECT_FALSE(IsNotInList(&list, 30.0000001));
    EXPECT_TRUE(IsNotInList(&list, 30.001));
}

TEST(EquipmentCalc, ThreeValuePlan)
{
    EXPECT_EQ(GetThreeValueCalcPlan(FALSE, FALSE, FALSE, FALSE), 0x02040402u);
    EXPECT_EQ(GetThreeValueCalcPlan(TRUE, TRUE, FALSE, TRUE), 0x01040101u);
    EXPECT_EQ(GetThreeValueCalcPlan(TRUE, TRUE, TRUE, FALSE), 0x04010101u);
    EXPECT_EQ(GetThreeValueCalcPlan(FALSE, TRUE, FALSE, FALSE), 0x04040102u);
    EXPECT_EQ(GetThreeValueCalcPlan(TRUE, FALSE, FALSE, FALSE), 0x04020401u);
}

TEST(EquipmentCalc, DecimalSearchConvergesBothWays)
{
    // x^3 = 10 from below (rising steps) and from above (falling steps).
    const auto cube = [](double x) { return x * x * x; };
    EXPECT_NEAR(DecimalSearch(0.0, 1.0, 1e-6, 10.0, cube), std::cbrt(10.0), 1e-5);
    EXPECT_NEAR(DecimalSearch(10.0, -1.0, 1e-6, 10.0, cube), std::cbrt(10.0), 1e-5);
}

TEST(EquipmentCalc, DecimalSearchEndsOnHopelessInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A target never crossed, a NaN target, a function that stops changing
    // and a stop size of 0 all end the search.
    const auto rising = [](double x) { return x; };
    EXPECT_TRUE(std::isfinite(DecimalSearch(0.0, 1.0, 1e-3, 1e300, rising)));
    DecimalSearch(0.0, 1.0, 1e-3, nan, rising);
    const auto flat = [](double) { return 1.0; };
    EXPECT_EQ(DecimalSearch(5.0, 1.0, 1e-3, 2.0, flat), 5.0);
    EXPECT_NEAR(DecimalSearch(0.0, 1.0, 0.0, 2.5, rising), 2.5, 1e-9);
    DecimalSearch(0.0, 1.0, nan, 2.5, rising);
}

} // namespace

namespace {

// The first rows of copper tube type K.
const PipeSizeRow kCopperK[] = {{0.5, 0.527}, {0.75, 0.745}, {1, 0.995}, {1.25, 1.245}, {0, 0}};

TEST(EquipmentCalc, PipeSizeLookups)
{
    EXPECT_EQ(PreviousNominalSize(0.5, kCopperK), 0.5);
    EXPECT_EQ(PreviousNominalSize(0.75, kCopperK), 0.5);
    EXPECT_EQ(PreviousNominalSize(3.0, kCopperK), 3.0);
    EXPECT_EQ(PreviousNominalSize(0.75, nullptr), 0.75);
    EXPECT_EQ(InsideDiameterFromNominal(1.0005, kCopperK), 0.995);
    EXPECT_EQ(NominalFromInsideDiameter(0.745, kCopperK), 0.75);
    EXPECT_EQ(NominalFromInsideDiameter(0.0, kCopperK), 0.0);
    EXPECT_EQ(NominalSizeAtLeast(0.8, kCopperK), 1.0);
    EXPECT_EQ(NominalSizeAtLeast(2.0, kCopperK), 0.0);
    EXPECT_EQ(NominalSizeAtLeast(0.8, nullptr), 0.0);
    const std::vector<double> excluded{1.0};
    std::span<const double> ex(excluded);
    EXPECT_EQ(SmallestInsideDiameterAtLeast(0.7, kCopperK, nullptr), 0.745);
    EXPECT_EQ(SmallestInsideDiameterAtLeast(0.8, kCopperK, &ex), 1.245);
}

} // namespace
