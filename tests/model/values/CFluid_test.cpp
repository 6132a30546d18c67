#include "model/values/CFluid.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "platform/numeric/Numeric.h"
#include "tests/model/values/FakeExchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct WaterRowCase {
    double t, density, volume, heat, viscosity;
};

// The reference rows the table must reproduce exactly.
constexpr WaterRowCase kReferenceRows[] = {
    {32, 62.415, 0.0160218, 1.00858, 0.00120356},
    {40, 62.4232, 0.0160197, 1.00545, 0.00103838},
    {60, 62.3637, 0.016035, 1.00101, 0.000753331},
    {100, 61.9913, 0.0161313, 0.998926, 0.000457727},
    {140, 61.3767, 0.0162928, 1.00027, 0.000313391},
    {180, 60.5783, 0.0165076, 1.00348, 0.000231644},
    {212, 59.8278, 0.0167146, 1.00757, 0.000189322},
    {300, 57.3116, 0.0174485, 1.02872, 0.000123593},
    {400, 53.6517, 0.0186387, 1.08019, 0.0000881947},
    {500, 48.9202, 0.0204415, 1.19159, 0.0000683264},
};

} // namespace

TEST(CFluid, WaterTableKeepsTheReferenceRows)
{
    for (const WaterRowCase& r : kReferenceRows) {
        SCOPED_TRACE(r.t);
        EXPECT_EQ(GetWaterProperty(r.t, 1), r.density);
        EXPECT_EQ(GetWaterProperty(r.t, 2), r.volume);
        EXPECT_EQ(GetWaterProperty(r.t, 3), r.heat);
        EXPECT_EQ(GetWaterProperty(r.t, 4), r.viscosity);
    }
}

TEST(CFluid, WaterTableIsSmoothAndConsistent)
{
    // Every whole degree: density and specific volume agree, density falls
    // above 40 F, viscosity always falls, and no row jumps.
    for (int t = 33; t <= 500; ++t) {
        SCOPED_TRACE(t);
        const double d = GetWaterProperty(t, 1);
        const double d0 = GetWaterProperty(t - 1, 1);
        EXPECT_NEAR(d * GetWaterProperty(t, 2), 1.0, 1e-5); // both to six digits
        if (t > 40) {
            EXPECT_LT(d, d0);
        }
        EXPECT_LT(GetWaterProperty(t, 4), GetWaterProperty(t - 1, 4));
        EXPECT_LT(std::fabs(d - d0), 0.07);
        EXPECT_LT(std::fabs(GetWaterProperty(t, 3) - GetWaterProperty(t - 1, 3)), 0.002);
    }
}

TEST(CFluid, WaterLookupEdges)
{
    const CFluid water;
    EXPECT_EQ(water.GetDensity(-999), 0.0);
    EXPECT_EQ(water.GetDensity(-150), 0.0);
    EXPECT_EQ(water.GetDensity(31.9), 0.0);
    EXPECT_DOUBLE_EQ(water.GetDensity(32), 62.415);
    EXPECT_DOUBLE_EQ(water.GetDensity(32.5), (62.415 + GetWaterProperty(33, 1)) / 2);
    EXPECT_NEAR(water.GetDensity(32.5), 62.4161, 1e-6);
    EXPECT_EQ(water.GetDensity(500.5), 0.0);
    EXPECT_EQ(water.GetSpecificVolume(31), 0.0);
    EXPECT_EQ(GetWaterProperty(100, 5), 0.0);
    EXPECT_EQ(GetWaterProperty(std::numeric_limits<double>::quiet_NaN(), 1), 0.0);
    EXPECT_DOUBLE_EQ(water.GetViscosity(100), 0.000457727);
    EXPECT_EQ(CFluid(5, 0.3).GetDensity(100), 0.0);
}

TEST(CFluid, SettersAdjustSetDoesNot)
{
    CFluid f;
    f.SetType(CFluid::kEthyleneGlycol);
    EXPECT_DOUBLE_EQ(f.GetConcentration(), 0.3);
    f.SetConcentration(0.4);
    f.SetType(CFluid::kWater);
    EXPECT_DOUBLE_EQ(f.GetConcentration(), 0.0);
    f.Set(CFluid::kPropyleneGlycol, 0.9);
    f.SetType(CFluid::kPropyleneGlycolHighTemperature);
    EXPECT_DOUBLE_EQ(f.GetConcentration(), 0.752);
    f.Set(CFluid::kPropyleneGlycolHighTemperature, 0.9);
    EXPECT_DOUBLE_EQ(f.GetConcentration(), 0.9);
    EXPECT_TRUE(f.IsGlycol());
    EXPECT_TRUE(f.IsMixture());
    EXPECT_FALSE(CFluid().IsMixture());
    EXPECT_TRUE(CFluid(1, 0.3) != CFluid(1, 0.30000001));
    EXPECT_TRUE(CFluid(1, 0.3) == CFluid(1, 0.3));
}

TEST(CFluid, Names)
{
    EXPECT_EQ(CFluid::GetTypeName(2), CString("Ethylene Glycol (High Temperature)"));
    EXPECT_EQ(CFluid::GetTypeName(9), CString(""));
    EXPECT_EQ(CFluid().GetName(false), CString("Water"));
    EXPECT_EQ(CFluid().GetName(true), CString("Water"));
    EXPECT_EQ(CFluid(1, 0.3).GetName(false), CString("30% Ethylene Glycol"));
    EXPECT_EQ(CFluid(1, 0.3).GetName(true), CString("30% E Gly"));
    EXPECT_EQ(CFluid(4, 0.5).GetName(false), CString("50% Propylene Glycol - High Temperature"));
    EXPECT_EQ(CFluid(4, 0.5).GetName(true), CString("50% P Gly H"));
    EXPECT_EQ(CFluid(7, 0.25).GetName(true), CString("25% Unknown"));
}

TEST(CFluid, GlycolCorrelations)
{
    // 30 % ethylene glycol at 60 F: about 1.04 g/cm3 and 0.87 Btu/lb F.
    const CFluid eg(CFluid::kEthyleneGlycol, 0.3);
    EXPECT_NEAR(eg.GetDensity(60), 64.93, 0.2);
    EXPECT_NEAR(eg.GetSpecificHeat(60), 0.875, 0.01);
    EXPECT_DOUBLE_EQ(eg.GetSpecificVolume(60), RoundNearest(1.0 / eg.GetDensity(60), 1e-6));
    EXPECT_GT(eg.GetViscosity(40), eg.GetViscosity(100));

    // Propylene glycol changes correlation at 80 %.
    const CFluid pg80(CFluid::kPropyleneGlycol, 0.8);
    const double T = (60 - 32) / 1.8 + 273.15;
    EXPECT_DOUBLE_EQ(pg80.GetDensity(60),
                     RoundNearest((1.2587437 - 0.00050753514 * T - 0.00019054781 * 80 - 4.6231761e-7 * T * T) * 62.43, 1e-6));
    const CFluid pg7999(CFluid::kPropyleneGlycol, 0.7999);
    EXPECT_NE(pg7999.GetDensity(60), pg80.GetDensity(60));
    EXPECT_NEAR(pg7999.GetDensity(60), pg80.GetDensity(60), 1.0);
}

TEST(CFluid, ViscosityRowsAndInterpolation)
{
    const double t = 60;
    const double r = 100.0 / ((t - 32) / 1.8 + 150.0);
    const double row01 = std::exp(9.670462 * r * r - 5.705187 * r * r * r + 1.275797 * r - 2.784025) * 6.7197e-4;
    EXPECT_NEAR(CFluid(1, 0.0).GetViscosity(t), row01, 1e-9);
    EXPECT_NEAR(CFluid(1, 0.1009).GetViscosity(t), row01, 1e-9);

    const double row09 = std::exp(7.602772 * r * r * r - 11.212568 * r * r + 17.258353 * r - 5.269528) * 6.7197e-4;
    EXPECT_NEAR(CFluid(2, 0.95).GetViscosity(t), row09, 1e-9);

    // 35 % lies on the quadratic through the 30, 40 and 50 % rows.
    const double y0 = CFluid(1, 0.3).GetViscosity(t);
    const double y1 = CFluid(1, 0.4).GetViscosity(t);
    const double y2 = CFluid(1, 0.5).GetViscosity(t);
    const double expected = y0 + 5 * (y1 - y0) / 10 + 5 * (-5) * (((y2 - y1) / 10 - (y1 - y0) / 10) / 20);
    EXPECT_NEAR(CFluid(1, 0.35).GetViscosity(t), expected, 1.1e-9);
    EXPECT_GT(CFluid(1, 0.35).GetViscosity(t), y0);
    EXPECT_LT(CFluid(1, 0.35).GetViscosity(t), y1);

    // Propylene glycol rows are their own.
    EXPECT_NE(CFluid(3, 0.3).GetViscosity(t), CFluid(1, 0.3).GetViscosity(t));
    EXPECT_EQ(CFluid(3, 0.3).GetViscosity(t), CFluid(4, 0.3).GetViscosity(t));
}

TEST(CFluid, PressureDropRatio)
{
    const CFluid water;
    // Colder water is more viscous: more friction loss.
    const double ratio = water.GetPressureDropRatio(180, 60, 2);
    EXPECT_GT(ratio, 1.1);
    EXPECT_LT(ratio, 1.5);
    EXPECT_DOUBLE_EQ(water.GetPressureDropRatio(100, 100, 2), 1.0);
    EXPECT_DOUBLE_EQ(water.GetPressureDropRatio(60, 180, 0), water.GetPressureDropRatio(60, 180, 1));
    EXPECT_DOUBLE_EQ(water.GetPressureDropRatio(60, -999, 2), 1.0);

    const CFluid glycol(CFluid::kPropyleneGlycol, 0.4);
    EXPECT_GT(glycol.GetPressureDropRatio(180, 40, 2), ratio);
}

TEST(CFluid, PressureDropRatioEndsOnBadInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CFluid water;
    EXPECT_DOUBLE_EQ(water.GetPressureDropRatio(nan, 100, 2), 1.0);
    EXPECT_DOUBLE_EQ(water.GetPressureDropRatio(100, 100, nan), 1.0);
    water.GetPressureDropRatio(100, 120, 1e300);
    water.GetPressureDropRatio(100, 120, 1e-300);
    CFluid(1, nan).GetPressureDropRatio(100, 120, 2);
    CFluid(1, 1e300).GetPressureDropRatio(100, 120, 2);
    SUCCEED();
}

TEST(CFluid, StoredBytes)
{
    CMemFile mem;
    COrvaneFile file;
    {
        CArchive ar(&mem, CArchive::store);
        CFluid(CFluid::kPropyleneGlycol, 0.5).Serialize(ar, &file);
        ar.Close();
    }
    // Type, then the concentration as a little-endian double (0.5).
    EXPECT_EQ(mem.GetData(), (std::vector<BYTE>{3, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
    EXPECT_EQ(file.GetVersion(CFluid::kClassId), 0);

    // Read back as stored, without the setters' clamp.
    CMemFile clamped;
    {
        CArchive ar(&clamped, CArchive::store);
        CFluid(CFluid::kPropyleneGlycolHighTemperature, 0.9).Serialize(ar, &file);
        ar.Close();
    }
    clamped.SeekToBegin();
    CArchive in(&clamped, CArchive::load);
    CFluid f;
    f.Serialize(in, &file);
    EXPECT_EQ(f, CFluid(CFluid::kPropyleneGlycolHighTemperature, 0.9));
}

TEST(CFluid, LoadRejectsNewerVersion)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CMemFile mem(std::vector<BYTE>{1, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F});
    CArchive ar(&mem, CArchive::load);
    COrvaneFile file;
    file.SetVersion(CFluid::kClassId, 1);
    CFluid f;
    EXPECT_THROW(f.Serialize(ar, &file), CUserException);
}

TEST(CFluid, DialogExchange)
{
    CFluid fluid(CFluid::kPropyleneGlycolHighTemperature, 0.3);
    FakeExchange load(false);
    DDX_FluidConcentration(load, 1, fluid, nullptr, false, false);
    DDX_FluidTypeText(load, 2, fluid, false);
    EXPECT_EQ(load.texts[1], CString("30%"));
    EXPECT_EQ(load.texts[2], CString("Propylene Glycol (High Temperature)"));

    FakeExchange save(true);
    save.Type(1, "80 %");
    save.Type(2, "Water");
    EXPECT_TRUE(DDX_FluidConcentration(save, 1, fluid, nullptr, false, false));
    EXPECT_DOUBLE_EQ(fluid.GetConcentration(), 0.752); // clamped by the setter
    DDX_FluidTypeText(save, 2, fluid, false);
    EXPECT_EQ(fluid.GetType(), CFluid::kPropyleneGlycolHighTemperature);

    // An untouched control leaves the value as it is.
    FakeExchange untouched(true);
    untouched.texts[1] = "10";
    EXPECT_FALSE(DDX_FluidConcentration(untouched, 1, fluid, nullptr, false, false));
    EXPECT_DOUBLE_EQ(fluid.GetConcentration(), 0.752);
}
