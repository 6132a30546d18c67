#include "components/pumps/CFluidFilter.h"

#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

// Flows as the project's answers leave them, then the filter's calculation.
void GiveFlows(CFluidFilter& filter, std::initializer_list<double> flows)
{
    int i = 0;
    for (double f : flows) {
        filter.GetScenarioData(i).m_SystemFlow = f;
        filter.GetScenarioData(i).m_SystemFlowStatus = 2;
        ++i;
    }
    filter.Calculate();
}

TEST(CFluidFilterDefaults, FullStreamWithoutMakerAndSideStreamPortions)
{
    PumpProject project(2);
    CFluidFilter filter(&project);
    EXPECT_EQ(filter.m_Type, FILTER_TYPE_FULL_STREAM);
    EXPECT_EQ(filter.GetManufacturer(), 0);
    EXPECT_EQ(filter.GetDocumentFlags(), 0x0ABu);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(filter.GetScenarioData(i).m_FlowPortion, 1.0);
        EXPECT_EQ(filter.GetScenarioData(i).m_DesignHeadLoss, 1.0);
    }

    filter.SetType(FILTER_TYPE_SIDE_STREAM_PACKAGE);
    EXPECT_EQ(filter.GetManufacturer(), 36);
    EXPECT_EQ(filter.GetScenarioData(1).m_FlowPortion, 0.1);
    CArray<int> insert;
    insert.Add(-2);
    insert.Add(2);
    filter.ApplyScenarioEdits(insert);
    ASSERT_EQ(filter.GetScenarioRecordCount(), 3);
    EXPECT_EQ(filter.GetScenarioData(2).m_FlowPortion, 1.0) << "a new scenario starts at the record default";

    filter.SetManufacturer(0);
    EXPECT_TRUE(filter.OnManufacturerChanged());
    EXPECT_EQ(filter.m_Type, FILTER_TYPE_SIDE_STREAM);
    filter.SetManufacturer(12);
    EXPECT_TRUE(filter.ValidateManufacturer());
    EXPECT_EQ(filter.GetManufacturer(), 0);

    EXPECT_EQ(GetFluidFilterTypeText(2, TRUE), CString("Side Stream Filter Package"));
    EXPECT_EQ(GetFluidFilterTypeText(3, FALSE), CString(""));
    EXPECT_EQ(filter.GetShapeId(filter), 2672);
}

TEST(CFluidFilterCalculation, FlowsHeadLossesAndAnswers)
{
    PumpProject project(2);
    CFluidFilter filter(&project);
    filter.GetScenarioData(0).m_OtherHeadLoss = 0.5;
    filter.m_OtherHeadLossName = "Bag";
    GiveFlows(filter, {100.0, 0.0});
    EXPECT_EQ(filter.GetScenarioData(0).m_Flow, 100.0);
    EXPECT_EQ(filter.GetScenarioData(0).m_TotalHeadLoss, 1.5);
    EXPECT_EQ(filter.GetDesignScenario(), 0);

    double value = -1.0;
    EXPECT_EQ(filter.QueryValue(&value, 0x060B0000, 0, 0), 2);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(filter.QueryValue(&value, 0x060B0000, 1, 0), 2);
    EXPECT_EQ(value, 0.0) << "no flow, no head";
    CMyPtrArray<CQueryObjectItem> items;
    filter.QueryValue(&items, 0x060C0000, 0, 0);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[0]->m_description, CString("Fluid Filter"));
    EXPECT_EQ(items[0]->m_value, 1.0);
    EXPECT_EQ(items[1]->m_description, CString("Bag"));
    items.DeleteAll();

    // The selected head loss is presented only when the project asks for it
    // and a selection gave one.
    filter.GetScenarioData(0).m_ActualHeadLoss = 0.8;
    EXPECT_EQ(filter.GetFilterHeadLoss(0), 1.0);
    project.flags |= 0x800;
    EXPECT_EQ(filter.GetFilterHeadLoss(0), 0.8);
    filter.GetScenarioData(0).m_ActualHeadLoss = 0.0;
    EXPECT_EQ(filter.GetFilterHeadLoss(0), 1.0);

    // A side-stream filter adds nothing to its pipe.
    filter.SetType(FILTER_TYPE_SIDE_STREAM);
    GiveFlows(filter, {100.0, 0.0});
    EXPECT_DOUBLE_EQ(filter.GetScenarioData(0).m_Flow, 10.0);
    EXPECT_EQ(filter.GetScenarioData(0).m_TotalHeadLoss, 0.0);
    CComponent base(&project);
    EXPECT_EQ(filter.QueryValue(&value, 0x060B0000, 0, 0), base.QueryValue(nullptr, 0x060B0000, 0, 0));
}

TEST(CFluidFilterCalculation, InputCheck)
{
    PumpProject project(2);
    CFluidFilter filter(&project, FILTER_TYPE_SIDE_STREAM_PACKAGE);
    GiveFlows(filter, {0.0, 0.0});
    filter.CheckSelectionInput();
    EXPECT_EQ(filter.GetSelectionStatusMessage(), CString("Flow is invalid."));
    filter.GetScenarioData(1).m_DesignHeadLoss = 0.0;
    GiveFlows(filter, {50.0, 80.0});
    filter.CheckSelectionInput();
    EXPECT_EQ(filter.GetSelectionStatusMessage(), CString("Head loss is invalid."));
    filter.GetScenarioData(1).m_DesignHeadLoss = 2.0;
    filter.CheckSelectionInput();
    EXPECT_EQ(filter.GetSelectionStatus(), -1);
}

TEST(CFluidFilterSelection, RequestComparisonAndCandidateRule)
{
    PumpProject project(3);
    CFluidFilter filter(&project, FILTER_TYPE_SIDE_STREAM_PACKAGE);
    GiveFlows(filter, {0.0, 400.0, 300.0});
    FluidFilterSelectionData a;
    filter.FillSelectionData(a);
    EXPECT_EQ(a.ConditionCount, 2) << "only scenarios with flow are conditions";
    EXPECT_DOUBLE_EQ(a.Flow[0], 40.0);
    EXPECT_DOUBLE_EQ(a.Flow[1], 30.0);
    FluidFilterSelectionData b = a;
    b.Flow[1] += 0.005;
    EXPECT_TRUE(IsSameFluidFilterSelectionData(a, b));
    b.HeadLoss[0] += 1e-9;
    EXPECT_FALSE(IsSameFluidFilterSelectionData(a, b));

    auto candidate = [](double size) {
        FluidFilterSpecificationData c;
        std::memset(&c, 0, sizeof c);
        c.ConnectionSize = size;
        return c;
    };
    EXPECT_EQ(ChooseFluidFilterCandidate({candidate(2), candidate(1.5), candidate(1.5)}), 1);

    FluidFilterSpecificationData c = candidate(1.25);
    std::strcpy(c.Manufacturer, "Axiom");
    std::strcpy(c.Model, "SFP-15");
    c.HeadLoss[0] = 3.0;
    c.HeadLoss[1] = 2.5;
    EXPECT_TRUE(filter.ApplySelection(c, a, FALSE));
    EXPECT_EQ(filter.GetScenarioData(0).m_ActualHeadLoss, 0.0) << "scenario without flow";
    EXPECT_EQ(filter.GetScenarioData(1).m_ActualHeadLoss, 3.0);
    EXPECT_EQ(filter.GetScenarioData(2).m_ActualHeadLoss, 2.5);
    EXPECT_FALSE(filter.ApplySelection(c, a, FALSE));
    EXPECT_FALSE(filter.NeedsReselection());
}

TEST(CFluidFilterSelection, CalculationKeepsTheModelWithoutItsPlugin)
{
    PumpProject project(1);
    CFluidFilter filter(&project, FILTER_TYPE_SIDE_STREAM_PACKAGE);
    filter.SetManufacturerText("Axiom");
    filter.SetModelText("SFP-15");
    filter.m_ConnectionSize = 1.25;
    GiveFlows(filter, {400.0});
    filter.FinishCalculation();
    EXPECT_TRUE(IsSelectionModuleFailure(filter.GetSelectionStatus())) << filter.GetSelectionStatus();
    EXPECT_EQ(filter.GetModelText(), CString("SFP-15"));
    EXPECT_EQ(filter.m_ConnectionSize, 1.25);

    // Without a maker the connection follows the pipe unless the user set it.
    CFluidFilter own(&project);
    own.m_PipeSize = 3.0;
    own.FinishCalculation();
    EXPECT_EQ(own.m_ConnectionSize, 0.0) << "no project answer: pipe size 0";
    own.m_Options = FILTER_USER_CONNECTION_SIZE;
    own.m_ConnectionSize = 2.0;
    own.FinishCalculation();
    EXPECT_EQ(own.m_ConnectionSize, 2.0);
}

// --- archive -----------------------------------------------------------------------------------

TEST(CFluidFilterArchive, CurrentVersionRoundTrips)
{
    PumpProject project(2);
    CFluidFilter filter(&project, FILTER_TYPE_SIDE_STREAM_PACKAGE);
    filter.m_Location = "Plant";
    filter.m_OtherHeadLossName = "Bag";
    filter.GetScenarioData(1).m_OtherHeadLoss = 0.75;
    filter.m_SelectionData.ConditionCount = 2;
    filter.m_SelectionData.Flow[23] = 12.0;
    filter.m_SelectionData.PipeSize = 2.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { filter.Serialize(ar, f); });
    CFluidFilter back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == filter);
}

Bytes OldFilter(TestFile& file, PumpProject& project, int version, int scenarios, int count)
{
    CComponent base(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CFluidFilter::ClassId, static_cast<WORD>(version));
    ByteBuilder b;
    b.b(0).b(1).s("Roof").d(2.0).s("");
    for (double v : {10.0, 8.0, 12.0, 1.5, 150.0})
        b.d(v);
    b.b(1).b(1).b(0).d(0.0).d(60.0).d(1.5);
    for (int i = 0; i < scenarios; ++i) {
        b.d(1.0).d(2.0).d(0.0).d(0.0);
        if (version < 2)
            b.d(100.0 + i).d(2.0);
    }
    if (version >= 2) {
        b.b(static_cast<unsigned>(count));
        for (int k = 0; k < count && k < 30; ++k)
            b.d(50.0 + k).d(1.0);
    }
    const Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CFluidFilterArchive, Version1FillsTheRequestByScenario)
{
    PumpProject project(3);
    TestFile file(&project);
    const Bytes bytes = OldFilter(file, project, 1, 3, 0);
    CFluidFilter filter(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { filter.Serialize(ar, f); }), 0u);
    EXPECT_EQ(filter.m_SelectionData.Flow[2], 102.0);
    EXPECT_EQ(filter.GetScenarioData(2).m_DesignHeadLoss, 2.0);
    EXPECT_EQ(filter.m_Location, CString("Roof"));
}

TEST(CFluidFilterArchive, LoadRejectsConditionCountAboveTheLimitAndNewerVersions)
{
    PromptGuard prompt;
    PumpProject project(1);
    {
        TestFile file(&project);
        const Bytes bytes = OldFilter(file, project, 2, 1, 25);
        CFluidFilter filter(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { filter.Serialize(ar, f); });
            FAIL() << "a count of 25 was read";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CFluidFilter: bCount > ORVN_MaxConditions"), -1) << e.what();
        }
    }
    TestFile file(&project);
    const Bytes bytes = OldFilter(file, project, 3, 1, 0);
    CFluidFilter filter(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { filter.Serialize(ar, f); }));
}

}  // namespace
