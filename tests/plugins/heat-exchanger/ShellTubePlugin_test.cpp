// The shell-and-tube plug-in as built, driven through its exports.
#include "plugins/common/SelectionRecords.h"
#include "tests/plugins/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using VersionFn = unsigned char (*)();
using CalcFn = int (*)(HeatExchangerSelectionData*);
using SpecFn = void (*)(unsigned, HeatExchangerSelectionData*, HeatExchangerSpecificationData*);
using FluidFn = int (*)(unsigned, double*, double, double);

struct CShellTube {
    CShellTube() : Library(SelectionFolder() + "/Kavo/Heat Exchanger 5.so")
    {
        Version = Library.Get<VersionFn>("GetHeatExchangerVersion");
        Calc = Library.Get<CalcFn>("CalcHeatExchangerSelectionList");
        Spec = Library.Get<SpecFn>("GetHeatExchangerSpecificationData");
        Fluid = Library.Get<FluidFn>("GetFluidProperties");
    }
    unsigned Select(HeatExchangerSelectionData r) { return static_cast<unsigned>(Calc(&r)); }
    std::vector<HeatExchangerSpecificationData> Results(HeatExchangerSelectionData r)
    {
        const int n = Calc(&r);
        std::vector<HeatExchangerSpecificationData> out;
        for (int i = 0; i < n && n > 0; ++i) {
            HeatExchangerSpecificationData s;
            std::memset(&s, 0, sizeof s);
            Spec(static_cast<unsigned>(i), &r, &s);
            out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Models(const HeatExchangerSelectionData& r)
    {
        std::vector<std::string> out;
        for (const auto& s : Results(r))
            out.push_back(s.Model);
        return out;
    }
    CPluginLibrary Library;
    VersionFn Version;
    CalcFn Calc;
    SpecFn Spec;
    FluidFn Fluid;
};

struct Duty {
    double transferFlow, transferIn, transferOut, sourceFlow, sourceIn, sourceOut;
};

// Water heated in the tubes by water in the shell, counter-current without a cross.
const Duty kHeating = {100, 120, 150, 100, 200, 170};

HeatExchangerSelectionData Request(std::initializer_list<Duty> duties)
{
    HeatExchangerSelectionData r;
    std::memset(&r, 0, sizeof r);
    r.SeriesCode = 1;
    r.TubeType = 2;
    r.MaxTubeLength = 10;
    r.TransferMaxVelocity = 7;
    r.SourceMaxVelocity = 4;
    r.TransferFoulingFactor = 0.0005;
    r.SourceFoulingFactor = 0.0005;
    for (const Duty& d : duties) {
        const int k = r.ConditionCount++;
        r.TransferMaxHeadLoss[k] = 20;
        r.SourceMaxHeadLoss[k] = 20;
        r.TransferFlow[k] = d.transferFlow;
        r.TransferEnteringTemperature[k] = d.transferIn;
        r.TransferLeavingTemperature[k] = d.transferOut;
        r.SourceFlow[k] = d.sourceFlow;
        r.SourceEnteringTemperature[k] = d.sourceIn;
        r.SourceLeavingTemperature[k] = d.sourceOut;
    }
    return r;
}

// Water heated in the tubes by steam of the given pressure condensing in the shell.
HeatExchangerSelectionData SteamRequest(double psig)
{
    HeatExchangerSelectionData r = Request({{50, 40, 140, 0, 250, 250}});
    r.SourceFluidKind = 16;
    r.SourceSteamPressure[0] = psig;
    return r;
}

int Diameter(const std::string& model) { return std::stoi(model.substr(1, 2)); }

TEST(ShellTubePlugin, AnswersVersionFive)
{
    CShellTube p;
    ASSERT_TRUE(p.Version && p.Calc && p.Spec && p.Fluid);
    EXPECT_EQ(p.Version(), 5);
}

TEST(ShellTubePlugin, RefusalsGiveTheirCodes)
{
    struct Case {
        const char* what;
        void (*change)(HeatExchangerSelectionData&);
        unsigned code;
    };
    const Case cases[] = {
        {"double wall before the series", [](HeatExchangerSelectionData& r) { r.DoubleWallTubes = 1; r.TubeType = 9; r.SeriesCode = 2; }, 0x80000036u},
        {"plate series", [](HeatExchangerSelectionData& r) { r.SeriesCode = 2; }, 0x80000000u},
        {"steam source in the tubes", [](HeatExchangerSelectionData& r) { r.SourceFluidKind = 16; r.SourceInTubes = 1; }, 0x80000018u},
        {"unknown transfer fluid", [](HeatExchangerSelectionData& r) { r.TransferFluidKind = 7; }, 0u},
        {"no tube length", [](HeatExchangerSelectionData& r) { r.MaxTubeLength = 0.05; }, 0x80000030u},
        {"tube type 0", [](HeatExchangerSelectionData& r) { r.TubeType = 0; }, 0x80000031u},
        {"tube type 12", [](HeatExchangerSelectionData& r) { r.TubeType = 12; }, 0x80000031u},
        {"glycol source too weak", [](HeatExchangerSelectionData& r) { r.SourceFluidKind = 1; r.SourceConcentration = 5; }, 0x8000001Au},
        {"glycol source too strong", [](HeatExchangerSelectionData& r) { r.SourceFluidKind = 3; r.SourceConcentration = 95; }, 0x8000001Bu},
        {"glycol transfer too weak", [](HeatExchangerSelectionData& r) { r.TransferFluidKind = 2; r.TransferConcentration = 0; }, 0x80000003u},
        {"shell source flow", [](HeatExchangerSelectionData& r) { r.SourceFlow[0] = 1800; }, 0x8000001Eu},
        {"shell source at 451 F", [](HeatExchangerSelectionData& r) { r.SourceEnteringTemperature[0] = 451; }, 0x80000026u},
        {"source fouling", [](HeatExchangerSelectionData& r) { r.SourceFoulingFactor = 0.2; }, 0x8000002Bu},
        {"transfer velocity", [](HeatExchangerSelectionData& r) { r.TransferMaxVelocity = 0.05; }, 0x80000016u},
        {"equal shell out and tube in", [](HeatExchangerSelectionData& r) { r.SourceLeavingTemperature[0] = 120; }, 0x80000034u},
        {"a temperature of 0 F is missing", [](HeatExchangerSelectionData& r) { r.TransferEnteringTemperature[0] = 0; }, 0u},
    };
    CShellTube p;
    for (const Case& c : cases) {
        HeatExchangerSelectionData r = Request({kHeating});
        c.change(r);
        EXPECT_EQ(p.Select(r), c.code) << c.what;
    }
}

TEST(ShellTubePlugin, SourceInTheTubesIsCheckedOnItsOwnSide)
{
    // Hot water cooled in the tubes heats the transfer water in the shell.
    CShellTube p;
    HeatExchangerSelectionData r = Request({{100, 120, 150, 100, 200, 170}});
    r.SourceInTubes = 1;
    EXPECT_GT(static_cast<int>(p.Select(r)), 0);
    r.SourceEnteringTemperature[0] = 451;
    EXPECT_EQ(p.Select(r), 0x80000022u);
    r = Request({{100, 120, 150, 100, 200, 170}});
    r.SourceInTubes = 1;
    r.TransferFlow[0] = 0.05;
    EXPECT_EQ(p.Select(r), 0x80000006u);
}

TEST(ShellTubePlugin, CandidatesRunByDiameterWithTheFourPassFamilyFirst)
{
    CShellTube p;
    const std::vector<std::string> models = p.Models(Request({kHeating}));
    ASSERT_GE(models.size(), 2u);
    EXPECT_LE(models.size(), 26u);
    for (size_t i = 1; i < models.size(); ++i) {
        const int d0 = Diameter(models[i - 1]), d1 = Diameter(models[i]);
        EXPECT_TRUE(d0 < d1 || (d0 == d1 && models[i - 1][3] == '4' && models[i][3] == '2')) << models[i - 1] << " " << models[i];
    }
    for (const std::string& m : models) {
        // Liquid shell: series, diameter, passes, length code, "-", spacing,
        // duty letter and the blank of a single-wall tube.
        ASSERT_EQ(m.back(), ' ') << m;
        EXPECT_EQ(m[6], '-') << m;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(m[7]))) << m;
    }
}

TEST(ShellTubePlugin, ResultRecordCarriesCatalogueAndConditionData)
{
    CShellTube p;
    HeatExchangerSelectionData r = Request({kHeating});
    for (const HeatExchangerSpecificationData& s : p.Results(r)) {
        EXPECT_STREQ(s.Manufacturer, "Kavo");
        EXPECT_EQ(s.Flag, 1);
        EXPECT_EQ(s.Passes, s.Model[3] - '0');
        EXPECT_EQ(s.Reserved140, 0);
        EXPECT_EQ(s.Width, s.Height);
        EXPECT_GT(s.Length, 0.0);
        EXPECT_GT(s.Surface, 0.0);
        EXPECT_DOUBLE_EQ(s.TransferWorkingPressure, 150.0);
        EXPECT_DOUBLE_EQ(s.SourceWorkingPressure, 150.0);
        // The transfer water flows in the tubes, the source in the shell.
        EXPECT_GT(s.TransferPressureDrop[0], 0.0) << s.Model;
        EXPECT_GT(s.SourcePressureDrop[0], 0.0) << s.Model;
        EXPECT_EQ(s.TransferPressureDrop[1], 0.0);
        if (Diameter(s.Model) != 4 && Diameter(s.Model) != 22) {
            EXPECT_GT(s.TubeVolume, 0.0) << s.Model;
            EXPECT_GT(s.ShellVolume, s.TubeVolume * 0.5) << s.Model;
        }
    }
}

TEST(ShellTubePlugin, TubeLengthLimitComparesWholeFeet)
{
    CShellTube p;
    HeatExchangerSelectionData r = Request({{10, 120, 150, 10, 200, 170}});
    std::vector<std::string> models = p.Models(r);
    ASSERT_FALSE(models.empty());
    EXPECT_NE(models.front().substr(4, 2), "04") << "without a limit the smallest shells take longer tubes";
    r.MaxTubeLength = 2.9;
    models = p.Models(r);
    ASSERT_FALSE(models.empty());
    for (const std::string& m : models) {
        EXPECT_EQ(m.substr(4, 2), "04") << m;
        EXPECT_LE(Diameter(m), 12) << "diameters above 12 in never use 2 ft tubes";
    }
}

TEST(ShellTubePlugin, DoubleWallTubeTypesShareTheirData)
{
    CShellTube p;
    HeatExchangerSelectionData r = Request({kHeating});
    r.DoubleWallTubes = 1;
    r.TubeType = 10;
    const std::vector<std::string> ten = p.Models(r);
    r.TubeType = 11;
    const std::vector<std::string> eleven = p.Models(r);
    ASSERT_FALSE(ten.empty());
    EXPECT_EQ(ten, eleven);
    for (const std::string& m : ten)
        EXPECT_EQ(m.back(), 'D') << m;
}

TEST(ShellTubePlugin, SteamInTheShellListsModelsWithoutSpacing)
{
    CShellTube p;
    const auto results = p.Results(SteamRequest(15));
    ASSERT_FALSE(results.empty());
    for (const auto& s : results) {
        const std::string m = s.Model;
        EXPECT_EQ(m.size(), 8u) << m;
        EXPECT_EQ(m[6], '-') << m;
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(m[7]))) << m;
        EXPECT_GT(s.TransferPressureDrop[0], 0.0) << m;
    }
    // Steam at 0 psig has no saturation temperature for the sizing.
    EXPECT_EQ(p.Select(SteamRequest(0)), 0u);
}

TEST(ShellTubePlugin, SteamWithoutPressureIsRatedAtAtmosphericSaturation)
{
    CShellTube p;
    HeatExchangerSelectionData r = SteamRequest(15);
    const int n = p.Calc(&r);
    ASSERT_GT(n, 0);
    r.SourceSteamPressure[0] = 0;   // rated at 212 F, the water still below it
    HeatExchangerSpecificationData s;
    std::memset(&s, 0, sizeof s);
    p.Spec(0, &r, &s);
    EXPECT_GT(s.TransferPressureDrop[0], 0.0);
}

TEST(ShellTubePlugin, ConditionsCombineIntoModelsListedOnce)
{
    CShellTube p;
    const Duty second = {300, 40, 60, 200, 100, 70};
    const std::vector<std::string> first = p.Models(Request({kHeating}));
    const std::vector<std::string> both = p.Models(Request({kHeating, second}));
    ASSERT_FALSE(both.empty());
    std::set<std::string> seen;
    for (std::string m : both) {
        for (char& c : m)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(m).second) << m;
    }
    // A condition that yields nothing makes the whole selection yield nothing.
    EXPECT_EQ(p.Select(Request({kHeating, {100, 120, 150, 100, 200, 150}})), 0u);
    (void)first;
}

TEST(ShellTubePlugin, NoConditionKeepsThePreviousResults)
{
    CShellTube p;
    HeatExchangerSelectionData r = Request({kHeating});
    const int n = p.Calc(&r);
    ASSERT_GT(n, 0);
    HeatExchangerSelectionData empty;
    std::memset(&empty, 0, sizeof empty);
    EXPECT_EQ(p.Calc(&empty), 0);
    HeatExchangerSpecificationData s;
    std::memset(&s, 0, sizeof s);
    p.Spec(static_cast<unsigned>(n - 1), &r, &s);
    EXPECT_STREQ(s.Manufacturer, "Kavo");
}

TEST(ShellTubePlugin, FluidPropertiesExport)
{
    CShellTube p;
    double v[4] = {};
    ASSERT_EQ(p.Fluid(0, v, 32.0, 0.0), 0);
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_DOUBLE_EQ(v[1], 4.3377);
    EXPECT_DOUBLE_EQ(v[2], 0.3247);
    EXPECT_DOUBLE_EQ(v[3], 1.007);
    ASSERT_EQ(p.Fluid(0, v, 82.0, 0.0), 0);
    EXPECT_DOUBLE_EQ(v[1], 2.0246);
    double a[4], b[4], mid[4];
    ASSERT_EQ(p.Fluid(0, a, 82.0, 0.0), 0);
    ASSERT_EQ(p.Fluid(0, b, 82.5, 0.0), 0);
    ASSERT_EQ(p.Fluid(0, mid, 82.25, 0.0), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(mid[i], (a[i] + b[i]) / 2.0, 1e-12) << i;
    // Ethylene glycol 50 % at 0 F is out of the export's range, at 25 F in it.
    ASSERT_EQ(p.Fluid(1, v, 250.0, 90.0), 0);
    EXPECT_NEAR(v[0], 64.93 / 62.4, 1e-12);
    EXPECT_NEAR(v[1], 0.96 * 2.42, 1e-12);
    ASSERT_EQ(p.Fluid(4, v, 10.0, 10.0), 0);
    for (double x : v)
        EXPECT_EQ(x, 0.0) << "frozen rows are zero";

    struct Refused {
        unsigned fluid;
        double t, c;
        int code;
    };
    const Refused refused[] = {{0, 31.9, 0, 1}, {0, 600.1, 0, 1}, {1, 24.9, 95, 1}, {2, 250.1, 50, 1},
                               {3, 9.9, 50, 1}, {1, 100, 9.9, 2}, {4, 100, 90.1, 2}, {5, 100, 50, 3}};
    for (const Refused& c : refused) {
        double untouched[4] = {7, 7, 7, 7};
        EXPECT_EQ(p.Fluid(c.fluid, untouched, c.t, c.c), c.code) << c.fluid << " " << c.t << " " << c.c;
        EXPECT_EQ(untouched[0], 7.0);
    }
    EXPECT_EQ(p.Fluid(0, nullptr, 100.0, 0.0), 3);
}

}  // namespace
