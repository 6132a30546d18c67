// The plate-and-frame and brazed-plate adapters as built, each with its
// engine beside it in the program's selection folder.
#include "plugins/common/SelectionRecords.h"
#include "tests/plugins/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using VersionFn = unsigned char (*)();
using CalcFn = int (*)(HeatExchangerSelectionData*);
using SpecFn = void (*)(unsigned, HeatExchangerSelectionData*, HeatExchangerSpecificationData*);

struct CAdapter {
    explicit CAdapter(const char* file) : Library(SelectionFolder() + "/Kavo/" + file)
    {
        Version = Library.Get<VersionFn>("GetHeatExchangerVersion");
        Calc = Library.Get<CalcFn>("CalcHeatExchangerSelectionList");
        Spec = Library.Get<SpecFn>("GetHeatExchangerSpecificationData");
    }
    std::vector<HeatExchangerSpecificationData> Select(HeatExchangerSelectionData r, int& n)
    {
        n = Calc(&r);
        std::vector<HeatExchangerSpecificationData> out;
        for (int i = 0; n > 0 && i < n; ++i) {
            HeatExchangerSpecificationData s;
            std::memset(&s, 0, sizeof s);
            Spec(static_cast<unsigned>(i), &r, &s);
            out.push_back(s);
        }
        return out;
    }
    CPluginLibrary Library;
    VersionFn Version;
    CalcFn Calc;
    SpecFn Spec;
};

void SetCondition(HeatExchangerSelectionData& r, int k, double flow, double in, double out, double sourceIn)
{
    r.TransferFlow[k] = flow;
    r.TransferEnteringTemperature[k] = in;
    r.TransferLeavingTemperature[k] = out;
    r.SourceFlow[k] = flow;
    r.SourceEnteringTemperature[k] = sourceIn;
}

HeatExchangerSelectionData Request(uint8_t series, int conditions)
{
    HeatExchangerSelectionData r;
    std::memset(&r, 0, sizeof r);
    r.ConditionCount = static_cast<uint8_t>(conditions);
    r.SeriesCode = series;
    return r;
}

TEST(PlateFrameAdapter, AnswersVersionFiveOverItsEngine)
{
    CAdapter a("Heat Exchanger 5/Selection.so");
    ASSERT_TRUE(a.Version && a.Calc && a.Spec);
    EXPECT_EQ(a.Version(), 5);
}

TEST(PlateFrameAdapter, SteamOrAnUnknownFluidIsRefusedBeforeTheEngine)
{
    CAdapter a("Heat Exchanger 5/Selection.so");
    HeatExchangerSelectionData r = Request(2, 1);
    SetCondition(r, 0, 40, 140, 160, 180);
    r.SourceFluidKind = 16;
    EXPECT_EQ(static_cast<unsigned>(a.Calc(&r)), 0x80000018u);
    r.SourceFluidKind = 0;
    r.TransferFluidKind = 5;
    EXPECT_EQ(static_cast<unsigned>(a.Calc(&r)), 0x80000001u);
}

TEST(PlateFrameAdapter, ConditionsMergeIntoModelsThatServeEveryOne)
{
    CAdapter a("Heat Exchanger 5/Selection.so");
    HeatExchangerSelectionData r = Request(2, 3);
    SetCondition(r, 0, 40, 140, 160, 180);
    SetCondition(r, 1, 60, 140, 160, 180);
    SetCondition(r, 2, 30, 140, 160, 180);
    int n = 0;
    const auto merged = a.Select(r, n);
    ASSERT_GT(n, 0);

    // The largest condition alone needs the most plates: the merged model is its.
    HeatExchangerSelectionData single = Request(2, 1);
    SetCondition(single, 0, 60, 140, 160, 180);
    int m = 0;
    const auto alone = a.Select(single, m);
    ASSERT_EQ(n, m);
    for (int i = 0; i < n; ++i) {
        EXPECT_STREQ(merged[i].Manufacturer, "Kavo");
        EXPECT_STREQ(merged[i].Model, alone[i].Model);
        EXPECT_EQ(merged[i].Reserved140, alone[i].Reserved140);
        // After the last condition every condition holds the largest drop met
        // on each side, at least that of the largest flow.
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(merged[i].TransferPressureDrop[k], merged[i].TransferPressureDrop[0]) << k;
            EXPECT_DOUBLE_EQ(merged[i].SourcePressureDrop[k], merged[i].SourcePressureDrop[0]) << k;
        }
        EXPECT_GE(merged[i].TransferPressureDrop[0], alone[i].TransferPressureDrop[0]);
        EXPECT_EQ(merged[i].TransferPressureDrop[3], 0);
    }
}

TEST(PlateFrameAdapter, AnEngineRefusalIsReturnedOnlyWhenNothingSurvives)
{
    CAdapter a("Heat Exchanger 5/Selection.so");
    HeatExchangerSelectionData r = Request(2, 2);
    SetCondition(r, 0, 40, 140, 160, 180);
    SetCondition(r, 1, 40, 140, 190, 180);   // the temperatures cross
    int n = 0;
    a.Select(r, n);
    EXPECT_EQ(static_cast<unsigned>(n), 0x80000002u);
}

TEST(BrazedPlateAdapter, HeatingAndCoolingConditionsTakeTheDropsOfTheirSlot)
{
    CAdapter a("Heat Exchanger, Brazed Plate 5.so");
    ASSERT_TRUE(a.Version && a.Calc && a.Spec);
    EXPECT_EQ(a.Version(), 5);
    HeatExchangerSelectionData r = Request(3, 4);
    SetCondition(r, 0, 10, 140, 150, 180);   // heating
    SetCondition(r, 1, 20, 140, 150, 180);   // heating, the larger: slot 0
    SetCondition(r, 2, 15, 60, 50, 42);      // cooling: slot 1
    int n = 0;
    const auto list = a.Select(r, n);
    ASSERT_GT(n, 0);
    for (const auto& s : list) {
        EXPECT_STREQ(s.Manufacturer, "Kavo");
        EXPECT_GT(s.TransferPressureDrop[1], 0);
        EXPECT_EQ(s.TransferPressureDrop[0], s.TransferPressureDrop[1]);
        EXPECT_GT(s.TransferPressureDrop[2], 0);
        EXPECT_NE(s.TransferPressureDrop[2], s.TransferPressureDrop[1]);
        EXPECT_EQ(s.TransferPressureDrop[3], 0) << "no flow, no drop";
        EXPECT_LT(s.TransferPressureDrop[1], s.TransferWorkingPressure) << "a drop, not a working pressure";
    }
}

TEST(BrazedPlateAdapter, NoFlowingConditionStillAsksTheOlderPlugin)
{
    CAdapter a("Heat Exchanger, Brazed Plate 5.so");
    HeatExchangerSelectionData r = Request(3, 1);
    // No slot: the older plug-in answers 0 for an empty request.
    int n = -1;
    a.Select(r, n);
    EXPECT_EQ(n, 0);
}

}  // namespace
