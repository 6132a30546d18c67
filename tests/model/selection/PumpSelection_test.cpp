#include "model/selection/PumpSelection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

namespace {

TEST(PumpSelectionRecords, SizesAndOffsetsMatchTheStoredLayout)
{
    EXPECT_EQ(sizeof(PumpSelectionData), 1024u);
    EXPECT_EQ(sizeof(PumpSpecificationData), 3192u);
    EXPECT_EQ(sizeof(HeatExchangerSelectionData), 2584u);
    EXPECT_EQ(sizeof(HeatExchangerSpecificationData), 576u);
    EXPECT_EQ(offsetof(PumpSelectionData, SystemPressure), 400u);
    EXPECT_EQ(offsetof(PumpSelectionData, MotorSpeed), 984u);
    EXPECT_EQ(offsetof(PumpSelectionData, ConnectionType), 1022u);
    EXPECT_EQ(offsetof(PumpSpecificationData, Priority), 250u);
    EXPECT_EQ(offsetof(PumpSpecificationData, Construction), 360u);
    EXPECT_EQ(offsetof(PumpSpecificationData, CurveEfficiency), 2792u);
}

PumpSelectionData TwoConditions()
{
    PumpSelectionData r;
    std::memset(&r, 0, sizeof r);
    r.ConditionCount = 2;
    r.PumpType = 1;
    for (int n = 0; n < 2; ++n) {
        r.SpecificGravity[n] = 1.0;
        r.MaxTemperature[n] = 180;
        r.Flow[n] = 100 - 20 * n;
        r.FlowPercentage[n] = 100;
        r.Head[n] = 60;
    }
    r.SuctionPipeSize = 4;
    r.DischargePipeSize = 3;
    return r;
}

TEST(PumpSelectionRecords, RequestComparisonCoversEveryFieldThatChangesTheAnswer)
{
    struct Case {
        const char* what;
        std::function<void(PumpSelectionData&)> change;
        bool same;
    } cases[] = {
        {"flow within 0.01 gpm", [](PumpSelectionData& r) { r.Flow[1] += 0.005; }, true},
        {"flow by 0.02 gpm", [](PumpSelectionData& r) { r.Flow[1] += 0.02; }, false},
        {"head within 0.01 ft", [](PumpSelectionData& r) { r.Head[0] += 0.009; }, true},
        {"head by 0.1 ft", [](PumpSelectionData& r) { r.Head[0] += 0.1; }, false},
        {"specific gravity within 1e-4", [](PumpSelectionData& r) { r.SpecificGravity[0] += 5e-5; }, true},
        {"specific gravity by 1e-3", [](PumpSelectionData& r) { r.SpecificGravity[0] += 1e-3; }, false},
        {"temperature", [](PumpSelectionData& r) { r.MaxTemperature[1] = 181; }, false},
        {"percentage", [](PumpSelectionData& r) { r.FlowPercentage[0] = 50; }, false},
        {"type", [](PumpSelectionData& r) { r.PumpType = 2; }, false},
        {"50 Hz", [](PumpSelectionData& r) { r.Hz50 = 1; }, false},
        {"suction pipe", [](PumpSelectionData& r) { r.SuctionPipeSize = 5; }, false},
        {"flange connection", [](PumpSelectionData& r) { r.ConnectionType = 5; }, false},
        {"variable speed", [](PumpSelectionData& r) { r.VariableSpeed = 2; }, false},
        {"a condition beyond the count", [](PumpSelectionData& r) { r.Flow[5] = 40; }, true},
        {"system pressure (not read by the catalogue)", [](PumpSelectionData& r) { r.SystemPressure = 125; }, true},
    };
    for (const Case& c : cases) {
        const PumpSelectionData a = TwoConditions();
        PumpSelectionData b = a;
        c.change(b);
        EXPECT_EQ(IsSamePumpSelectionData(a, b) != FALSE, c.same) << c.what;
    }
}

TEST(PumpSelectionRecords, DamagedCountNeverReadsBeyondTheArrays)
{
    PumpSelectionData a = TwoConditions();
    a.ConditionCount = 255;
    PumpSelectionData b = a;
    EXPECT_TRUE(IsSamePumpSelectionData(a, b));
}

TEST(PumpSelectionRecords, PumpModuleNamesItsPlugin)
{
    CAPISelectionPump module(1, "/nowhere/Pump 7.so");
    EXPECT_EQ(module.GetInterfaceVersion(), 7);
    EXPECT_STREQ(module.GetTypeKey(), "Pump");
    EXPECT_EQ(module.GetModuleVersion(), 255);
}

}  // namespace

#include "model/selection/SelectionFolder.h"

namespace {

class PumpThroughTheModule : public ::testing::Test
{
protected:
    void SetUp() override { SetSelectionFolder(ORVANE_SELECTION_DIR); }
    void TearDown() override { SetSelectionFolder(""); }
};

TEST_F(PumpThroughTheModule, SelectionFolderDefaultsBesideTheProgram)
{
    SetSelectionFolder("");
    const CString folder = GetSelectionFolder();
    EXPECT_EQ(folder.Right(11), CString("/Selection/"));
    SetSelectionFolder("/opt/orvane/Selection");
    EXPECT_EQ(GetSelectionPluginPath("Kavo/Pump 7.so"), CString("/opt/orvane/Selection/Kavo/Pump 7.so"));
}

TEST_F(PumpThroughTheModule, ABuiltPumpIsSelectedAndARepeatComesFromTheCache)
{
    std::deque<CAPISelectionPump> modules;
    std::vector<PumpSpecificationData> out;
    PumpSelectionData request = TwoConditions();
    request.ConditionCount = 1;
    int status = -1;
    ASSERT_TRUE(CollectSelectionCandidates(modules, 1, GetPumpPluginPaths(1), request, out, status));
    EXPECT_EQ(status, -1);
    ASSERT_FALSE(out.empty());
    EXPECT_STREQ(out[0].Manufacturer, "Kavo");
    EXPECT_GT(out[0].Efficiency, 0);
    ASSERT_EQ(modules.size(), 1u);

    // A recalculated pump whose flow moved in the last digits asks nothing new.
    request.Flow[0] += 0.001;
    std::vector<PumpSpecificationData> again;
    ASSERT_TRUE(CollectSelectionCandidates(modules, 1, GetPumpPluginPaths(1), request, again, status));
    EXPECT_EQ(std::memcmp(again.data(), out.data(), out.size() * sizeof out[0]), 0);
    EXPECT_EQ(modules[0].GetCacheEntry(1), nullptr) << "one answer cached";

    // No plug-in for another maker: -7, and the module reports it as a module failure.
    status = -1;
    EXPECT_FALSE(CollectSelectionCandidates(modules, 2, GetPumpPluginPaths(2), request, again, status));
    EXPECT_EQ(status, SelectionStatus::NoManufacturer);
    EXPECT_TRUE(IsSelectionModuleFailure(status));
}

}  // namespace
