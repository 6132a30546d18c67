// The pressurized-water tee's calculation: source shares, flow fractions and
// flows carried across merges, divisions and pass-throughs by what lies beyond
// each connection, answers taken from the project and given to neighbours.
#include "components/tees/CTeePipePressurizedWater.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

class AnsweringProject : public testsupport::TestProject, public CUpdateServices {
public:
    AnsweringProject() { AddScenario("Winter", 0); }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        ++asked;
        if (answer)
            answer(info);
    }
    std::function<void(CUpdateInfo&)> answer;
    int asked = 0;
};

using Tee = CTeePipePressurizedWater;

class WaterTee : public ::testing::Test {
protected:
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee.SetFlowState(0, 0, s0);
        tee.SetFlowState(0, 1, s1);
        tee.SetFlowState(0, 2, s2);
    }
    Tee::CScenarioData& Data() { return tee.GetWaterData(0); }
    void Flow(int i, double gpm, bool changed, DWORD status = 2)
    {
        Data().m_Flow.m_Value[i] = gpm;
        Data().m_Flow.m_Status[i] = status;
        Data().m_Flow.m_Changed[i] = changed ? 1 : 0;
    }
    // What lies beyond the connections: consumers and sources reachable, and
    // whether two connections lead to the same ones.
    void Reach(std::initializer_list<int> consumers, std::initializer_list<int> sources)
    {
        for (int i : consumers)
            Data().m_ConsumerReachable[i] = 1;
        for (int i : sources)
            Data().m_SourceReachable[i] = 1;
    }
    void Apart(int x, int y)
    {
        Data().m_SameConsumers[x][y] = Data().m_SameConsumers[y][x] = 0;
        Data().m_SameSources[x][y] = Data().m_SameSources[y][x] = 0;
    }

    AnsweringProject project;
    Tee tee{&project};
};

struct ShareCase {
    double shareA, shareB;
    double expected;
};

class WaterTeeMerge : public WaterTee, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(WaterTeeMerge, InletsFromTheSourcesCountTheirWaterOnce)
{
    States(1, 1, 2);
    Reach({}, {0, 1});
    Apart(0, 1);
    Flow(0, 3, true);
    Flow(1, 2, true, 4);
    Data().m_SourceShare.m_Value[0] = GetParam().shareA;
    Data().m_SourceShare.m_Value[1] = GetParam().shareB;
    tee.PropagateFlow(0);
    EXPECT_NEAR(Data().m_Flow.m_Value[2], GetParam().expected, 1e-9);
    EXPECT_EQ(Data().m_Flow.m_Status[2], 6u);
    EXPECT_EQ(Data().m_Flow.m_Settled[2], 0) << "an unforced sum of estimates stays open";
}

INSTANTIATE_TEST_SUITE_P(Shares, WaterTeeMerge,
                         ::testing::Values(ShareCase{0.75, 0.75, 5.0 / 1.5}, ShareCase{0.5, 0.5, 5.0},
                                           ShareCase{1.0, 0.0, 5.0}));

struct DivideCase {
    std::vector<int> sources;  // among the outlets 1 and 2
    double b, c;               // the outlets' flows afterwards
};

class WaterTeeDivide : public WaterTee, public ::testing::WithParamInterface<DivideCase> {};

TEST_P(WaterTeeDivide, TheInletsFlowGoesToTheOneOutletThatReachesASource)
{
    States(1, 2, 2);
    Reach({0}, {});
    for (int i : GetParam().sources)
        Data().m_SourceReachable[i] = 1;
    Apart(1, 2);
    Flow(0, 7, true);
    Flow(1, 0, false, 4);
    Flow(2, 0, false, 4);
    tee.PropagateFlow(0);
    EXPECT_EQ(Data().m_Flow.m_Value[1], GetParam().b);
    EXPECT_EQ(Data().m_Flow.m_Value[2], GetParam().c);
}

INSTANTIATE_TEST_SUITE_P(Sources, WaterTeeDivide,
                         ::testing::Values(DivideCase{{1}, 7, 0}, DivideCase{{2}, 0, 7}, DivideCase{{1, 2}, 0, 0},
                                           DivideCase{{}, 0, 0}));

TEST_F(WaterTee, APassThroughWhoseEndsDisagreeTakesTheHigherFlow)
{
    States(1, 0, 2);
    Flow(0, 4, true);
    Flow(2, 6, true);
    tee.PropagateFlow(0);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 6.0);
    EXPECT_EQ(Data().m_Flow.m_Status[0], 6u);
    EXPECT_EQ(Data().m_Flow.m_Value[2], 6.0);
}

TEST_F(WaterTee, ABranchThatReachesOnlyAnotherConsumerCarriesNothing)
{
    // Merge: only inlet 0 answered; the other inlet leads to consumers.
    States(1, 1, 2);
    Reach({1}, {});
    Apart(0, 1);
    Flow(0, 5, true);
    tee.PropagateFlow(0);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 0.0);
    EXPECT_EQ(Data().m_Flow.m_Settled[0], 1);
    EXPECT_EQ(Data().m_Flow.m_Value[2], 0.0);
}

TEST_F(WaterTee, SharesAndFractionsAddUpToAtMostOne)
{
    States(1, 1, 2);
    Apart(0, 1);
    Tee::CValue3& h = Data().m_SourceShare;
    h.m_Value[0] = 0.7, h.m_Value[1] = 0.6;
    h.m_Status[0] = 2, h.m_Status[1] = 4;
    h.m_Changed[0] = h.m_Changed[1] = 1;
    tee.PropagateSourceShare(0);
    EXPECT_EQ(h.m_Value[2], 1.0);
    EXPECT_EQ(h.m_Status[2], 6u);
    EXPECT_EQ(h.m_Settled[2], 1);

    Tee::CValue3& f = Data().m_FlowFraction;
    f.m_Value[0] = 0.25, f.m_Value[1] = 0.5;
    f.m_Status[0] = f.m_Status[1] = 2;
    f.m_Changed[0] = f.m_Changed[1] = 1;
    Flow(2, 8, false);
    tee.PropagateFlowFraction(0);
    EXPECT_EQ(f.m_Value[2], 0.75);
    EXPECT_EQ(Data().m_FactoredFlow[2], 6.0);

    // Only the outlet answered, the inlets lead elsewhere: they settle as they are.
    h = Tee::CValue3();
    h.m_Value[2] = 0.3;
    h.m_Changed[2] = 1;
    tee.PropagateSourceShare(0);
    EXPECT_EQ(h.m_Value[0], 0.0);
    EXPECT_EQ(h.m_Settled[0], 1);
    EXPECT_EQ(h.m_Settled[1], 1);
}

TEST_F(WaterTee, AnswersAreTakenRefusedOrAcknowledged)
{
    States(1, 0, 2);
    CUpdateInfo info(0x13010000, 0, &tee, 0);
    info.AddResult(0, &Data().m_Flow.m_Value[0], &Data().m_Flow.m_Status[0]);
    Flow(0, 3, false, 4);

    // Not applicable: the old value stays and the connection is final.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 9.0);
        r.SetStatus(0, 8);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 3.0);
    EXPECT_EQ(Data().m_Flow.m_Settled[0], 1);
    EXPECT_EQ(info.m_nFlags, 2u);

    // A settled connection acknowledges without asking.
    const int asked = project.asked;
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(project.asked, asked);

    // A given answer at the inlet of a pass-through reaches the outlet.
    Data().m_Flow.m_Settled[0] = 0;
    info.m_nFlags = 1;
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 4.5);
        r.SetStatus(0, 2);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(Data().m_Flow.m_Value[2], 4.5);
    EXPECT_EQ(Data().m_Flow.m_Settled[2], 1);

    CUpdateInfo noConnection(0x13010000, 0, &tee);
    EXPECT_EQ(tee.ApplyUpdateInfo(&noConnection), 0);
    CUpdateInfo fourth(0x13010000, 0, &tee, 3);
    EXPECT_EQ(tee.ApplyUpdateInfo(&fourth), 0);
    CUpdateInfo badScenario(0x13010000, 4, &tee, 1);
    EXPECT_THROW(tee.ApplyUpdateInfo(&badScenario), std::invalid_argument);
}

TEST_F(WaterTee, NeighboursAskThroughAPassThroughAndTheTeeOtherwise)
{
    States(1, 1, 2);
    Flow(1, 2.5, false);
    Data().m_FlowFraction.m_Value[1] = 0.5;
    tee.Calculate();
    double v = 0;
    EXPECT_EQ(tee.QueryValue(&v, 0x13010000, 0, 1), 2);
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(tee.QueryValue(&v, 0x13030000, -1, 1), 2);
    EXPECT_EQ(v, 1.25);

    States(1, 0, 2);
    v = -1;
    EXPECT_EQ(tee.QueryValue(&v, 0x13010000, 0, 1), tee.CComponent::QueryValue(&v, 0x13010000, 0, 1));
}

TEST_F(WaterTee, AConnectionWithoutFlowIsNeverAsked)
{
    // Without a connection graph every connection is without flow.
    tee.PrepareCalculation();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Data().m_FlowFraction.m_Value[i], 1.0);
        EXPECT_EQ(Data().m_Flow.m_Status[i], 2u);
        EXPECT_EQ(Data().m_SourceShare.m_Settled[i], 1);
    }
}

TEST_F(WaterTee, RecordsFollowTheScenarioEditsAndCopies)
{
    Flow(0, 3, true);
    CArray<int> edits;
    for (int e : {-3, 1, 0})
        edits.Add(e);
    tee.ApplyScenarioEdits(edits);
    ASSERT_EQ(tee.GetWaterDataCount(), 2);
    EXPECT_EQ(tee.GetWaterData(1).m_Flow.m_Value[0], 3.0);

    Tee copy(&project);
    copy.CopyFrom(tee);
    EXPECT_EQ(copy.GetWaterDataCount(), 2);
    EXPECT_EQ(copy.GetWaterData(1).m_Flow.m_Value[0], 3.0);
}

}  // namespace
