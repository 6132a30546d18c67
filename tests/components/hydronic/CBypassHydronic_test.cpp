#include "components/hydronic/CBypassHydronic.h"

#include "tests/model/component/ComponentTestSupport.h"
#include "tests/model/project/LoadRecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Data = CBypassHydronic::CScenarioData;
constexpr double kUnset = CBypassHydronic::kUnset;

class Project : public testsupport::TestComponentProject {
public:
    explicit Project(int scenarios)
    {
        for (int i = 0; i < scenarios; ++i)
            AddScenario("Scenario", 0);
    }
};

// What the network answered for one scenario: the flows entering each inlet
// and the two inlet temperatures, with the status every answer carries.
void Answer(CBypassHydronic& bypass, int s, double primaryFlow, double secondaryFlow, double primaryIn,
            double secondaryIn, DWORD status = 4)
{
    Data& d = bypass.GetBypassData(s);
    d.m_PrimaryInFlow = primaryFlow;
    d.m_PrimaryInFlowStatus = status;
    d.m_SecondaryInFlow = secondaryFlow;
    d.m_SecondaryInFlowStatus = status;
    d.m_PrimaryEnteringTemp = primaryIn;
    d.m_PrimaryEnteringTempStatus = status;
    d.m_SecondaryEnteringTemp = secondaryIn;
    d.m_SecondaryEnteringTempStatus = status;
}

TEST(CBypassHydronicRules, RolesFollowTheFlowKinds)
{
    struct Case {
        BYTE kinds[4];
        int roles[4];  // primary in, primary out, secondary in, secondary out
    } cases[] = {
        {{2, 1, 2, 1}, {1, 0, 3, 2}},
        {{1, 2, 1, 2}, {0, 1, 2, 3}},
        {{0, 0, 0, 0}, {0, 1, 2, 3}},
        {{2, 1, 1, 2}, {0, 1, 2, 3}},
        {{2, 1, 2, 0}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        Data d;
        std::copy(c.kinds, c.kinds + 4, d.m_FlowKind);
        CBypassHydronic::AssignRoles(d);
        const int got[4] = {d.m_PrimaryIn, d.m_PrimaryOut, d.m_SecondaryIn, d.m_SecondaryOut};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.roles[i]) << int(c.kinds[0]) << int(c.kinds[1]) << int(c.kinds[2])
                                          << int(c.kinds[3]) << " role " << i;
    }
}

TEST(CBypassHydronicRules, SupplySideFromLoadsAndSources)
{
    struct Case {
        BOOL loads[4];
        BOOL sources[4];
        BOOL fixes[4];
        BYTE secondarySupply;
        BYTE fixDeltaT;
    } cases[] = {
        // Loads beyond both primary points only: the secondary side supplies,
        // even with no source met anywhere.
        {{1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 0},
        {{0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 0}, 0, 1},
        {{1, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 1, 1}, 1, 1},
        {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Data d;
        CBypassHydronic::DecideSupplySide(d, c.loads, c.sources, c.fixes);
        EXPECT_EQ(d.m_bSecondarySupply, c.secondarySupply);
        EXPECT_EQ(d.m_bSupplySourcesFixDeltaT, c.fixDeltaT);
    }
}

TEST(CBypassHydronicRules, FlowDirectionRuleSetsOnlyUnknownKinds)
{
    struct Case {
        BYTE kinds[4];
        BOOL present[4];
        BYTE expected[4];
        int set;
    } cases[] = {
        {{1, 0, 0, 0}, {1, 1, 1, 1}, {1, 2, 1, 2}, 3},
        {{0, 0, 0, 1}, {1, 1, 1, 1}, {2, 1, 2, 1}, 3},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, 0},
        // A kind already set is kept even where it contradicts the rule.
        {{1, 1, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 2}, 2},
        // A missing node gets nothing.
        {{0, 2, 0, 0}, {1, 1, 0, 1}, {1, 2, 0, 2}, 2},
    };
    for (const Case& c : cases) {
        BYTE k[4] = {c.kinds[0], c.kinds[1], c.kinds[2], c.kinds[3]};
        EXPECT_EQ(CBypassHydronic::ResolveKinds(k, c.present), c.set);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(k[i], c.expected[i]) << "point " << i;
    }
}

TEST(CBypassHydronicCalculation, BypassFlowAndMixing)
{
    Project project(4);
    CBypassHydronic bypass(&project);
    ASSERT_EQ(bypass.GetBypassScenarioCount(), 4);
    Answer(bypass, 0, 40.0, 30.0, 180.0, 160.0);  // surplus supply returns through the common pipe
    Answer(bypass, 1, 30.0, 30.0, 180.0, 160.0);  // balanced: straight through
    Answer(bypass, 2, 20.0, 40.0, 180.0, 160.0);  // load water recirculates
    Answer(bypass, 3, 0.0, 30.0, 180.0, 160.0, 2);
    bypass.Calculate();

    const Data& a = bypass.GetBypassData(0);
    EXPECT_EQ(a.m_BypassFlow, 10.0);
    EXPECT_DOUBLE_EQ(a.m_PrimaryLeavingTemp, 165.0);
    EXPECT_EQ(a.m_SecondaryLeavingTemp, 180.0);
    const Data& b = bypass.GetBypassData(1);
    EXPECT_EQ(b.m_BypassFlow, 0.0);
    EXPECT_EQ(b.m_PrimaryLeavingTemp, 160.0);
    EXPECT_EQ(b.m_SecondaryLeavingTemp, 180.0);
    const Data& c = bypass.GetBypassData(2);
    EXPECT_EQ(c.m_BypassFlow, -20.0);
    EXPECT_EQ(c.m_PrimaryLeavingTemp, 160.0);
    EXPECT_DOUBLE_EQ(c.m_SecondaryLeavingTemp, 170.0);
    // No supply flow: no bypass flow, carrying only the supply flow's status.
    const Data& d = bypass.GetBypassData(3);
    EXPECT_EQ(d.m_BypassFlow, 0.0);
    EXPECT_EQ(d.m_BypassFlowStatus, 2u);

    EXPECT_EQ(bypass.GetDesignScenario(), 0);
    CMyArray<double> flows;
    bypass.GetPrimaryFlows(&flows);
    ASSERT_EQ(flows.GetSize(), 4);
    EXPECT_EQ(flows[2], 20.0);
}

TEST(CBypassHydronicCalculation, FixedOutletsAreNeverMixedOver)
{
    Project project(2);
    CBypassHydronic bypass(&project);
    Answer(bypass, 0, 40.0, 30.0, 180.0, 160.0);
    Data& d = bypass.GetBypassData(0);
    d.m_PrimaryLeavingTemp = 150.0;
    d.m_PrimaryLeavingTempStatus = 2;
    Answer(bypass, 1, 40.0, 30.0, 180.0, 160.0);
    Data& both = bypass.GetBypassData(1);
    both.m_PrimaryLeavingTemp = 150.0;
    both.m_PrimaryLeavingTempStatus = 2;
    both.m_SecondaryLeavingTemp = 175.0;
    both.m_SecondaryLeavingTempStatus = 2;
    bypass.Calculate();
    EXPECT_EQ(d.m_PrimaryLeavingTemp, 150.0);
    EXPECT_EQ(d.m_SecondaryLeavingTemp, 180.0) << "the free outlet still mixes";
    EXPECT_EQ(both.m_PrimaryLeavingTemp, 150.0);
    EXPECT_EQ(both.m_SecondaryLeavingTemp, 175.0);
}

TEST(CBypassHydronicCalculation, FixedLoadSupplyTemperatureSetsTheSupplyShare)
{
    Project project(2);
    CBypassHydronic bypass(&project);
    // 180 F supply mixed with 140 F load return to a fixed 160 F: half of
    // the load flow comes from the supply side.
    Answer(bypass, 0, 100.0, 40.0, 180.0, 140.0, 2);
    Data& d = bypass.GetBypassData(0);
    d.m_SecondaryLeavingTemp = 160.0;
    d.m_SecondaryLeavingTempStatus = 2;
    bypass.ComputeFlows(0, TRUE, TRUE);
    bypass.ComputeTemperatures(0);
    EXPECT_DOUBLE_EQ(d.m_PrimaryFlow, 20.0);
    EXPECT_DOUBLE_EQ(d.m_BypassFlow, -20.0);
    EXPECT_EQ(d.m_PrimaryLeavingTemp, 140.0);

    // A fixed temperature outside the two inlet temperatures: the supply
    // flow stays and the supply outlet takes the load return.
    Answer(bypass, 1, 100.0, 40.0, 180.0, 140.0, 2);
    Data& e = bypass.GetBypassData(1);
    e.m_SecondaryLeavingTemp = 190.0;
    e.m_SecondaryLeavingTempStatus = 2;
    bypass.ComputeFlows(1, TRUE, TRUE);
    bypass.ComputeTemperatures(1);
    EXPECT_EQ(e.m_PrimaryFlow, 100.0);
    EXPECT_EQ(e.m_PrimaryLeavingTemp, 140.0);
}

TEST(CBypassHydronicCalculation, MissingInletTemperatures)
{
    Project project(2);
    CBypassHydronic bypass(&project);
    // Only the supply inlet known: the load side gets the supply water and,
    // with no load, the supply outlet too.
    Answer(bypass, 0, 40.0, 30.0, 180.0, kUnset);
    bypass.Calculate();
    EXPECT_EQ(bypass.GetBypassData(0).m_SecondaryLeavingTemp, 180.0);
    EXPECT_EQ(bypass.GetBypassData(0).m_PrimaryLeavingTemp, 180.0);
    // A supply inlet without a temperature leaves the load outlet unknown
    // unless it is fixed as unknown.
    Answer(bypass, 1, 40.0, 30.0, kUnset, 160.0);
    bypass.Calculate();
    EXPECT_EQ(bypass.GetBypassData(1).m_SecondaryLeavingTemp, kUnset);
}

TEST(CBypassHydronicAnswers, TemperaturesAtOutletsFlowsBySide)
{
    Project project(1);
    CBypassHydronic bypass(&project);
    Answer(bypass, 0, 40.0, 30.0, 180.0, 160.0);
    bypass.Calculate();
    double value = 0.0;
    EXPECT_EQ(bypass.QueryValue(&value, 0x05010000, -1, 0), 8) << "no answer at an inlet";
    bypass.QueryValue(&value, 0x05010000, 0, 1);
    EXPECT_DOUBLE_EQ(value, 165.0);
    bypass.QueryValue(&value, 0x05020000, 0, 3);
    EXPECT_EQ(value, 180.0);
    bypass.QueryValue(&value, 0x06000000, 0, 2);
    EXPECT_EQ(value, 30.0);
    bypass.QueryValue(&value, 0x06020000, 0, 1);
    EXPECT_EQ(value, 40.0);
    BYTE fixes = 9;
    EXPECT_EQ(bypass.QueryValue(&fixes, 0x03020000, 0, 0), 2);
    EXPECT_EQ(fixes, 0);
    EXPECT_EQ(bypass.QueryValue(nullptr, 0x030A0000, 0, 0), 8);
}

TEST(CBypassHydronicModel, NamesScenarioEditsAndCopies)
{
    Project project(2);
    CBypassHydronic bypass(&project);
    EXPECT_EQ(bypass.GetConnectionCount(), 4);
    EXPECT_EQ(bypass.GetTypeAbbreviation(), CString("BYPASS"));
    bypass.GetBypassData(1).m_PrimaryOut = 0;
    bypass.GetBypassData(1).m_PrimaryIn = 1;
    for (int i = 0; i < 4; ++i)
        bypass.NameConnectPoint(i);
    EXPECT_EQ(bypass.GetConnectPoint(0)->GetName(), CString("Primary Out")) << "one scenario uses it as outlet";
    EXPECT_EQ(bypass.GetConnectPoint(1)->GetName(), CString("Primary Out"));
    EXPECT_EQ(bypass.GetConnectPoint(2)->GetName(), CString("Secondary In"));
    EXPECT_EQ(bypass.GetConnectPoint(3)->GetName(), CString("Secondary Out"));

    bypass.GetBypassData(0).m_PrimaryFlow = 12.0;
    CArray<int> edits;
    for (int v : {-2, 0, -3, 3, 1})
        edits.Add(v);
    bypass.ApplyScenarioEdits(edits);
    ASSERT_EQ(bypass.GetBypassScenarioCount(), 4);
    EXPECT_EQ(bypass.GetBypassData(0).m_PrimaryFlow, 0.0);
    EXPECT_EQ(bypass.GetBypassData(0).m_SystemTemperature, kUnset);
    EXPECT_EQ(bypass.GetBypassData(3).m_PrimaryFlow, 12.0);

    std::unique_ptr<CComponent> clone(bypass.Clone());
    auto* copy = dynamic_cast<CBypassHydronic*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBypassScenarioCount(), 4);
    CBypassHydronic other(&project);
    other.CopyFrom(bypass);
    EXPECT_EQ(other.GetBypassData(3).m_PrimaryFlow, 12.0);
}

TEST(CBypassHydronicLoads, ConsumersThatDoNotFixTheirTemperatureChangeTakeTheWholeSupplyFlow)
{
    struct Case {
        BYTE fixes;
        double load;
        double bypassFlow;
    } cases[] = {
        {0, 50000.0, 0.0},   // the load side draws what the supply side brings
        {1, 50000.0, 10.0},  // the consumers set their own flow
        {0, 0.0, 10.0},      // no load: the network flows stand
    };
    for (const Case& c : cases) {
        Project project(1);
        CBypassHydronic bypass(&project);
        loadrecordtest::Consumer coil;
        coil.m_fixesTemperatureChange = c.fixes;
        Answer(bypass, 0, 40.0, 30.0, 180.0, 160.0);
        bypass.GetBypassData(0).m_LoadSecondaryOut.AddLoad(&coil, -1, c.load, 2, 1, 0);
        bypass.Calculate();
        EXPECT_EQ(bypass.GetBypassData(0).m_BypassFlow, c.bypassFlow) << int(c.fixes) << " " << c.load;
    }
}

TEST(CBypassHydronicLoads, FixedSupplyTemperatureTakesTheFlowTheConsumersDraw)
{
    Project project(1);
    CBypassHydronic bypass(&project);
    loadrecordtest::Consumer coil;
    coil.m_flow = 25.0;
    Answer(bypass, 0, 40.0, 30.0, 180.0, 160.0, 2);
    Data& d = bypass.GetBypassData(0);
    d.m_SecondaryLeavingTemp = 170.0;
    d.m_SecondaryLeavingTempStatus = 4;
    d.m_LoadPrimaryIn.AddLoad(&coil, -1, 1000.0, 2, 1, 0);
    bypass.ComputeFlows(0, TRUE, TRUE);
    EXPECT_EQ(d.m_PrimaryFlow, 25.0);
    EXPECT_EQ(d.m_PrimaryFlowStatus, 2u);

    d.m_LoadPrimaryIn.m_bValid = 0;  // a branch whose loads are unknown: the network flow
    bypass.ComputeFlows(0, TRUE, TRUE);
    EXPECT_EQ(d.m_PrimaryFlow, 40.0);
}

TEST(CBypassHydronicLoads, LoadSideConsumersReachTheSupplyInletAndOnlyTheSupplySideAnswers)
{
    Project project(1);
    CBypassHydronic bypass(&project);
    loadrecordtest::Consumer coil;
    Data& d = bypass.GetBypassData(0);
    d.m_LoadSecondaryOut.AddLoad(&coil, -1, 1000.0, 2, 1, 0);
    bypass.OnUpdateCode(0x04010000, 0);
    ASSERT_EQ(d.m_LoadPrimaryIn.m_EntryArray.GetSize(), 1);
    EXPECT_EQ(d.m_LoadPrimaryIn.m_EntryArray[0].m_pComponent, &coil);
    EXPECT_FALSE(d.m_LoadPrimaryOut.HasEntries());

    CConsumptionLoadInfo answer;
    EXPECT_EQ(bypass.QueryValue(&answer, 0x04010000, 0, d.m_PrimaryIn), 2 | 4);
    EXPECT_EQ(answer.GetPeakLoad(), 1000.0);
    EXPECT_EQ(bypass.QueryValue(&answer, 0x04010000, 0, d.m_SecondaryOut), 8) << "the load side";
    d.m_bSecondarySupply = 1;
    EXPECT_EQ(bypass.QueryValue(&answer, 0x04010000, 0, d.m_SecondaryOut), 2 | 4);
    EXPECT_EQ(bypass.QueryValue(&answer, 0x04010000, -1, d.m_PrimaryIn), 8);
}

TEST(CBypassHydronicLoads, LoadRecordsFollowTheirScenario)
{
    Project project(2);
    CBypassHydronic bypass(&project);
    EXPECT_EQ(bypass.GetBypassData(1).m_LoadSecondaryIn.m_nScenario, 1);
    CArray<int> edits;
    for (int v : {-3, 0, 1})  // a copy of scenario 1 inserted first
        edits.Add(v);
    bypass.ApplyScenarioEdits(edits);
    ASSERT_EQ(bypass.GetBypassScenarioCount(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(bypass.GetBypassData(s).m_LoadPrimaryOut.m_nScenario, s);
}

}  // namespace
