#include "model/values/CPsychrometricData.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "tests/model/values/FakeExchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr BYTE kDbWb = CPsychrometricData::kDryBulb | CPsychrometricData::kWetBulb;
constexpr BYTE kDbRh = CPsychrometricData::kDryBulb | CPsychrometricData::kRelativeHumidity;
constexpr BYTE kDbW = CPsychrometricData::kDryBulb | CPsychrometricData::kHumidityRatio;
constexpr BYTE kDbH = CPsychrometricData::kDryBulb | CPsychrometricData::kEnthalpy;

} // namespace

TEST(Psychrometrics, FreeFunctions)
{
    EXPECT_DOUBLE_EQ(GetAtmosphericPressure(0), 14.696);
    EXPECT_NEAR(GetAtmosphericPressure(5000), 12.23, 0.01);
    EXPECT_EQ(GetSaturationPressure(-999), 0.0);
    EXPECT_NEAR(GetSaturationPressure(32.0), 0.08865, 1e-4); // over water
    EXPECT_NEAR(GetSaturationPressure(212.0), 14.696, 0.02);
    EXPECT_NEAR(GetSaturationPressure(0.0), 0.01857, 1e-4);  // over ice
    EXPECT_EQ(GetHumidityRatioFromPressure(1.0, 1.0), 0.0);
    EXPECT_EQ(GetRelativeHumidity(0.0, 1.0, 0.5), 0.0);
    EXPECT_EQ(GetMoistAirDensity(70, 0.0, 0.01), 0.0);
    EXPECT_EQ(GetDewPoint(70, 0.0), -999.0);
    EXPECT_NEAR(GetEnthalpy(70, GetHumidityRatioFromEnthalpy(70, 25.0)), 25.0, 1e-12);
}

struct StateCase {
    const char* name;
    double altitude;
    double dryBulb;
    BYTE which;
    double value;
    double rh, grains, enthalpy, wetBulb, dewPoint;
};

class PsychrometricStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(PsychrometricStates, SolvesTheState)
{
    const StateCase& c = GetParam();
    CPsychrometricData d;
    d.SetDryBulb(c.dryBulb);
    switch (c.which) {
    case CPsychrometricData::kWetBulb: d.SetWetBulb(c.value); break;
    case CPsychrometricData::kRelativeHumidity: d.SetRelativeHumidity(c.value); break;
    case CPsychrometricData::kHumidityRatio: d.SetHumidityRatio(c.value); break;
    case CPsychrometricData::kEnthalpy: d.SetEnthalpy(c.value); break;
    }
    d.Calculate(c.altitude);
    EXPECT_FALSE(d.NeedsRecalculation());
    EXPECT_NEAR(d.GetRelativeHumidity(), c.rh, 0.001);
    EXPECT_NEAR(d.GetHumidityRatio(), c.grains, 0.1);
    EXPECT_NEAR(d.GetEnthalpy(), c.enthalpy, 0.05);
    EXPECT_NEAR(d.GetWetBulb(), c.wetBulb, 0.05);
    EXPECT_NEAR(d.GetDewPoint(), c.dewPoint, 0.1);
    EXPECT_GT(d.GetDensity(), 0.0);
}

// The sea-level states are the handbook's. At 5280 ft the same
// wet bulb holds more moisture: by hand, P = 12.100 psia, Ws*(75 F) = 0.02292
// and W = 0.01820 lb/lb.
INSTANTIATE_TEST_SUITE_P(
    States, PsychrometricStates,
    ::testing::Values(
        StateCase{"SeaLevelWetBulb", 0, 95, CPsychrometricData::kWetBulb, 75, 0.398, 98.5, 38.3, 75, 66.8},
        StateCase{"SeaLevelRh", 0, 95, CPsychrometricData::kRelativeHumidity, 0.398, 0.398, 98.5, 38.3, 75, 66.8},
        StateCase{"SeaLevelRatio", 0, 95, CPsychrometricData::kHumidityRatio, 98.5, 0.398, 98.5, 38.3, 75, 66.8},
        StateCase{"SeaLevelEnthalpy", 0, 95, CPsychrometricData::kEnthalpy, 38.32, 0.398, 98.5, 38.3, 75, 66.8},
        StateCase{"DenverWetBulb", 5280, 95, CPsychrometricData::kWetBulb, 75, 0.4215, 127.4, 42.88, 75, 68.44}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Psychrometrics, AltitudeRaisesTheRatioOfTheSameWetBulb)
{
    CPsychrometricData sea(95, CPsychrometricData::kWetBulb, 75);
    CPsychrometricData high = sea;
    sea.Calculate(0);
    high.Calculate(5280);
    EXPECT_GT(high.GetHumidityRatio(), sea.GetHumidityRatio() + 15);
    EXPECT_LT(high.GetDensity(), sea.GetDensity() * 0.85);
    EXPECT_DOUBLE_EQ(high.GetAltitude(), 5280);
}

TEST(Psychrometrics, NewObjectStaysUncomputed)
{
    CPsychrometricData d;
    EXPECT_EQ(d.GetDryBulb(), -999.0);
    EXPECT_EQ(d.GetAltitude(), -999999.0);
    d.Calculate(0);
    EXPECT_TRUE(d.NeedsRecalculation());
    EXPECT_EQ(d.GetDewPoint(), -999.0);
}

TEST(Psychrometrics, SettersKeepDryBulbAndOneOther)
{
    CPsychrometricData d(80, CPsychrometricData::kRelativeHumidity, 0.5);
    EXPECT_EQ(d.GetGiven(), kDbRh);
    d.SetWetBulb(65);
    EXPECT_EQ(d.GetGiven(), kDbWb);
    d.SetEnthalpy(30);
    EXPECT_EQ(d.GetGiven(), kDbH);
    d.SetHumidityRatio(60);
    EXPECT_EQ(d.GetGiven(), kDbW);
}

TEST(Psychrometrics, RecalculatesOnlyOnChange)
{
    CPsychrometricData d(95, CPsychrometricData::kWetBulb, 75);
    d.Calculate(100);
    ASSERT_FALSE(d.NeedsRecalculation());
    d.SetWetBulb(75);
    d.SetDryBulb(95);
    EXPECT_FALSE(d.NeedsRecalculation());
    d.Calculate(100.05); // within 0.1 ft: nothing to do
    EXPECT_DOUBLE_EQ(d.GetAltitude(), 100);
    d.Calculate(100.2);
    EXPECT_DOUBLE_EQ(d.GetAltitude(), 100.2);
    d.SetWetBulb(74);
    EXPECT_TRUE(d.NeedsRecalculation());
}

TEST(Psychrometrics, SaturationFallbacks)
{
    // A wet bulb at the dry bulb is saturated air; the given bits stay.
    CPsychrometricData wb(70, CPsychrometricData::kWetBulb, 70);
    wb.Calculate(0);
    EXPECT_DOUBLE_EQ(wb.GetRelativeHumidity(), 1.0);
    EXPECT_EQ(wb.GetGiven(), kDbWb);
    EXPECT_NEAR(wb.GetWetBulb(), 70, 0.01);

    // A humidity ratio beyond saturation is replaced by the saturated one.
    CPsychrometricData sat(70, CPsychrometricData::kRelativeHumidity, 1.0);
    sat.Calculate(0);
    CPsychrometricData over(70, CPsychrometricData::kHumidityRatio, 200);
    over.Calculate(0);
    EXPECT_DOUBLE_EQ(over.GetRelativeHumidity(), 1.0);
    EXPECT_EQ(over.GetGiven(), kDbW);
    EXPECT_NEAR(over.GetHumidityRatio(), sat.GetHumidityRatio(), 1e-9);

    CPsychrometricData hi(70, CPsychrometricData::kRelativeHumidity, 1.2);
    hi.Calculate(0);
    EXPECT_DOUBLE_EQ(hi.GetRelativeHumidity(), 1.0);
    CPsychrometricData lo(70, CPsychrometricData::kRelativeHumidity, -0.1);
    lo.Calculate(0);
    EXPECT_DOUBLE_EQ(lo.GetRelativeHumidity(), 0.0);
    EXPECT_DOUBLE_EQ(lo.GetHumidityRatio(), 0.0);

    // An enthalpy below that of dry air gives dry air.
    CPsychrometricData dry(70, 0, 0);
    dry.SetEnthalpy(5);
    dry.Calculate(0);
    EXPECT_EQ(dry.GetGiven(), kDbH);
    EXPECT_DOUBLE_EQ(dry.GetRelativeHumidity(), 0.0);
    EXPECT_NEAR(dry.GetEnthalpy(), 0.240 * 70, 1e-9);
}

TEST(Psychrometrics, WetBulbSearchEndsOnBadInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // None of these has a meaningful answer; each must come back.
    GetWetBulb(nan, 14.696, 0.01);
    GetWetBulb(95, nan, 0.01);
    GetWetBulb(95, 14.696, -5.0); // drier than any wet bulb gives
    GetWetBulb(1e300, 14.696, 0.01);
    GetWetBulb(95, inf, 0.01);

    CPsychrometricData d(95, CPsychrometricData::kWetBulb, 75);
    d.Calculate(nan);
    d.Calculate(1e12);
    SUCCEED();
}

TEST(Psychrometrics, Comparisons)
{
    CPsychrometricData a(95, CPsychrometricData::kWetBulb, 75);
    CPsychrometricData b = a;
    b.SetWetBulb(75.0005);
    EXPECT_FALSE(a != b);
    b.SetWetBulb(75.002);
    EXPECT_TRUE(a != b);
    CPsychrometricData c(95, CPsychrometricData::kRelativeHumidity, 0.4);
    EXPECT_TRUE(a != c);

    a.Calculate(0);
    CPsychrometricData e = a;
    EXPECT_FALSE(a.IsDifferent(e));
    e.SetRelativeHumidity(a.GetRelativeHumidity() + 0.0002);
    EXPECT_TRUE(a.IsDifferent(e));
}

namespace {

std::vector<BYTE> Store(CPsychrometricData d, COrvaneFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    d.Serialize(ar, &file);
    ar.Close();
    return mem.GetData();
}

CPsychrometricData Load(std::vector<BYTE> bytes, COrvaneFile& file)
{
    CMemFile mem(std::move(bytes));
    CArchive ar(&mem, CArchive::load);
    CPsychrometricData d;
    d.Serialize(ar, &file);
    return d;
}

std::vector<BYTE> DoubleBytes(double v)
{
    std::vector<BYTE> out(8);
    std::memcpy(out.data(), &v, 8); // the build machines are little-endian
    return out;
}

} // namespace

TEST(Psychrometrics, StoresGivenValuesOnly)
{
    CPsychrometricData d(95, CPsychrometricData::kWetBulb, 75);
    d.Calculate(0);
    COrvaneFile file;
    const std::vector<BYTE> bytes = Store(d, file);
    std::vector<BYTE> expected{kDbWb};
    for (double v : {95.0, 75.0}) {
        const std::vector<BYTE> b = DoubleBytes(v);
        expected.insert(expected.end(), b.begin(), b.end());
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(file.GetVersion(CPsychrometricData::kClassId), 1);

    const CPsychrometricData back = Load(bytes, file);
    EXPECT_EQ(back.GetGiven(), kDbWb);
    EXPECT_EQ(back.GetDryBulb(), 95.0);
    EXPECT_EQ(back.GetWetBulb(), 75.0);
    EXPECT_TRUE(back.NeedsRecalculation());
    EXPECT_FALSE(back != d);
}

TEST(Psychrometrics, VersionZeroHumidityRatioWasPoundsPerPound)
{
    COrvaneFile file;
    file.SetVersion(CPsychrometricData::kClassId, 0);
    std::vector<BYTE> bytes{kDbW};
    for (double v : {70.0, 0.01}) {
        const std::vector<BYTE> b = DoubleBytes(v);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    const CPsychrometricData d = Load(bytes, file);
    EXPECT_DOUBLE_EQ(d.GetHumidityRatio(), 70.0);
}

TEST(Psychrometrics, LoadRejectsNewerVersionAndCutRecords)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneFile newer;
    newer.SetVersion(CPsychrometricData::kClassId, 2);
    EXPECT_THROW(Load({kDbRh}, newer), CUserException);

    COrvaneFile current;
    current.SetVersion(CPsychrometricData::kClassId, 1);
    EXPECT_THROW(Load({kDbRh, 0, 0, 0}, current), CArchiveException);
}

TEST(Psychrometrics, DialogExchange)
{
    CPsychrometricData d(95, CPsychrometricData::kWetBulb, 75);
    d.Calculate(0);
    FakeExchange load(false);
    for (BYTE which : {CPsychrometricData::kDryBulb, CPsychrometricData::kEnthalpy, CPsychrometricData::kDewPoint})
        DDX_PsychrometricValue(load, which, which, d, nullptr, false, false);
    EXPECT_NE(load.texts[CPsychrometricData::kDryBulb].Find("95"), -1);
    EXPECT_NE(load.texts[CPsychrometricData::kEnthalpy].Find("38"), -1);
    EXPECT_NE(load.texts[CPsychrometricData::kDewPoint].Find("66.8"), -1);

    FakeExchange save(true);
    save.Type(1, "80");
    save.Type(4, "40");
    save.Type(0x10, "20");
    DDX_PsychrometricValue(save, 1, CPsychrometricData::kDryBulb, d, nullptr, false, false);
    DDX_PsychrometricValue(save, 4, CPsychrometricData::kRelativeHumidity, d, nullptr, false, false);
    const double enthalpy = d.GetEnthalpy();
    EXPECT_FALSE(DDX_PsychrometricValue(save, 0x10, CPsychrometricData::kEnthalpy, d, nullptr, false, false));
    EXPECT_EQ(d.GetDryBulb(), 80.0);
    EXPECT_DOUBLE_EQ(d.GetRelativeHumidity(), 0.4);
    EXPECT_EQ(d.GetGiven(), kDbRh);
    EXPECT_EQ(d.GetEnthalpy(), enthalpy); // shown only
    EXPECT_FALSE(DDX_PsychrometricValue(save, 9, 0x08, d, nullptr, false, false));
}
