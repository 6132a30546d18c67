// The hydronic tee's calculation: shares, fractions, temperatures and flows
// carried across merges, divisions and pass-throughs, answers taken from the
// project and given to the neighbours.
#include "components/tees/CTeePipeHydronic.h"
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

using Tee = CTeePipeHydronic;

class HydronicTee : public ::testing::Test {
protected:
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee.SetFlowState(0, 0, s0);
        tee.SetFlowState(0, 1, s1);
        tee.SetFlowState(0, 2, s2);
    }
    Tee::CScenarioData& Data() { return tee.GetHydronicData(0); }
    void Set(Tee::CValue3& v, int i, double value, bool changed, DWORD status = 2)
    {
        v.m_Value[i] = value;
        v.m_Status[i] = status;
        v.m_Changed[i] = changed ? 1 : 0;
    }
    void Flow(int i, double gpm, bool changed, DWORD status = 2) { Set(Data().m_Flow, i, gpm, changed, status); }
    void Apart(int x, int y)
    {
        Data().m_SameLoads[x][y] = Data().m_SameLoads[y][x] = 0;
        Data().m_SameSources[x][y] = Data().m_SameSources[y][x] = 0;
    }

    AnsweringProject project;
    Tee tee{&project};
};

struct MergeCase {
    double shareA, shareB;
    double expected;
};

class HydronicTeeMerge : public HydronicTee, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(HydronicTeeMerge, TwoInletsAddUpUnlessTheirSharesCountAWaterTwice)
{
    States(1, 1, 2);
    Apart(0, 1);
    Flow(0, 10, true);
    Flow(1, 10, true);
    Data().m_FlowShare.m_Value[0] = GetParam().shareA;
    Data().m_FlowShare.m_Value[1] = GetParam().shareB;
    Data().m_FlowFraction.m_Value[2] = 0.5;
    tee.PropagateFlow(0);
    EXPECT_NEAR(Data().m_Flow.m_Value[2], GetParam().expected, 1e-9);
    EXPECT_NEAR(Data().m_FactoredFlow[2], GetParam().expected * 0.5, 1e-9);
    EXPECT_EQ(Data().m_Flow.m_Settled[2], 1) << "a sum of given flows is final";
}

INSTANTIATE_TEST_SUITE_P(Shares, HydronicTeeMerge,
                         ::testing::Values(MergeCase{0, 0, 20}, MergeCase{1.0, 1.0, 10}, MergeCase{0.5, 0.4, 20}));

TEST_F(HydronicTee, InletsMixByFlow)
{
    States(1, 1, 2);
    Apart(0, 1);
    Flow(0, 3, false);
    Flow(1, 1, false);
    Set(Data().m_Temperature, 0, 180, true);
    Set(Data().m_Temperature, 1, 140, true);
    tee.PropagateTemperature(0);
    EXPECT_DOUBLE_EQ(Data().m_Temperature.m_Value[2], 170.0);
    EXPECT_EQ(Data().m_Temperature.m_Status[2], 2u);

    // One unset inlet leaves the other's temperature.
    Set(Data().m_Temperature, 1, Tee::kUnset, true, 4);
    tee.PropagateTemperature(0);
    EXPECT_DOUBLE_EQ(Data().m_Temperature.m_Value[2], 180.0);
}

TEST_F(HydronicTee, ADivisionHandsTheInletsTemperatureToBothOutlets)
{
    States(2, 1, 2);
    Set(Data().m_Temperature, 1, 160, true);
    tee.PropagateTemperature(0);
    EXPECT_EQ(Data().m_Temperature.m_Value[0], 160.0);
    EXPECT_EQ(Data().m_Temperature.m_Value[2], 160.0);
    EXPECT_EQ(Data().m_Temperature.m_Settled[2], 1);
}

TEST_F(HydronicTee, SubtractionNeverLeavesANegativeOrATinyFlow)
{
    // Division: inlet 1 with 8 gpm, outlet 0 answered 10 gpm.
    Tee::CValue3& q = Data().m_Flow;
    Flow(1, 8, false, 4);
    Flow(0, 10, false);
    tee.SubtractFlow(0, 2, 1, 0, FALSE);
    EXPECT_EQ(q.m_Value[1], 10.0) << "the total is raised first";
    EXPECT_EQ(q.m_Status[1], 6u);
    EXPECT_EQ(q.m_Value[2], 0.0);

    Flow(1, 10.0000005, false);
    Flow(0, 10, false);
    tee.SubtractFlow(0, 2, 1, 0, FALSE);
    EXPECT_EQ(q.m_Value[2], 0.0);
}

struct DivisionCase {
    bool changed[3];
    double flows[3];  // before
    double after[3];
};

class HydronicTeeDivision : public HydronicTee, public ::testing::WithParamInterface<DivisionCase> {};

TEST_P(HydronicTeeDivision, DerivesTheOpenConnection)
{
    // Inlet 0, outlets 1 and 2, leading to different parts of the network.
    States(1, 2, 2);
    Apart(1, 2);
    for (int i = 0; i < 3; ++i)
        Flow(i, GetParam().flows[i], GetParam().changed[i]);
    tee.PropagateFlow(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(Data().m_Flow.m_Value[i], GetParam().after[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Changed, HydronicTeeDivision,
    ::testing::Values(DivisionCase{{true, true, false}, {12, 5, 0}, {12, 5, 7}},   // inlet and one outlet
                      DivisionCase{{false, true, true}, {0, 5, 4}, {9, 5, 4}},    // both outlets
                      // One outlet: the inlet gets an estimate, and an outlet that
                      // leads to nothing known takes the same.
                      DivisionCase{{false, true, false}, {0, 5, 0}, {5, 5, 5}},
                      DivisionCase{{true, false, false}, {6, 0, 0}, {6, 0, 0}},   // the inlet alone: no split
                      DivisionCase{{true, true, true}, {9, 5, 4}, {9, 5, 4}}));  // already balanced

TEST_F(HydronicTee, SharesAndFractionsMeetAtTheSingleConnection)
{
    States(1, 1, 2);
    Apart(0, 1);
    Set(Data().m_FlowShare, 0, 0.6, true);
    Set(Data().m_FlowShare, 1, 0.7, true, 4);
    tee.PropagateFlowShare(0);
    EXPECT_EQ(Data().m_FlowShare.m_Value[2], 1.0);
    EXPECT_EQ(Data().m_FlowShare.m_Status[2], 6u);
    EXPECT_EQ(Data().m_FlowShare.m_Settled[2], 1);

    Set(Data().m_FlowFraction, 0, 0.25, true);
    Set(Data().m_FlowFraction, 1, 0.25, true);
    Flow(2, 8, false);
    tee.PropagateFlowFraction(0);
    EXPECT_EQ(Data().m_FlowFraction.m_Value[2], 0.5);
    EXPECT_EQ(Data().m_FactoredFlow[2], 4.0);
}

TEST_F(HydronicTee, AnswersAreTakenRefusedOrAcknowledged)
{
    States(1, 0, 2);
    CUpdateInfo info(0x06000000, 0, &tee, 0);
    info.AddResult(0, &Data().m_Flow.m_Value[0], &Data().m_Flow.m_Status[0]);
    Flow(0, 3, false, 4 | 0x10);

    // Still requested on the other side: no answer yet.
    project.answer = [](CUpdateInfo& r) { r.SetStatus(0, 0x14); };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_Flow.m_Changed[0], 0);

    // A given answer crosses the pass-through.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 7.5);
        r.SetStatus(0, 2);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(Data().m_Flow.m_Value[2], 7.5);

    // A flow the tee derived itself is left alone.
    Data().m_Flow.m_Changed[0] = 2;
    const int asked = project.asked;
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(project.asked, asked);

    // Not applicable settles the old value.
    Data().m_Flow.m_Changed[0] = 0;
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 99.0);
        r.SetStatus(0, 8);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 7.5);
    EXPECT_EQ(info.m_nFlags, 2u);
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1) << "settled: acknowledged";

    CUpdateInfo none(0x06000000, 0, &tee);
    EXPECT_EQ(tee.ApplyUpdateInfo(&none), 0);
    CUpdateInfo badScenario(0x06000000, 3, &tee, 0);
    EXPECT_THROW(tee.ApplyUpdateInfo(&badScenario), std::invalid_argument);
}

TEST_F(HydronicTee, AConnectionWithoutFlowIsAnsweredAndNeverAsked)
{
    // Without a connection graph every connection is without flow.
    tee.PrepareCalculation();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Data().m_FlowFraction.m_Value[i], 1.0);
        EXPECT_EQ(Data().m_Temperature.m_Value[i], Tee::kUnset);
        EXPECT_EQ(Data().m_Flow.m_Status[i], 2u);
        EXPECT_EQ(Data().m_Flow.m_Settled[i], 1);
    }
}

TEST_F(HydronicTee, ATemperatureNobodyAnswersBeyondIsNotApplicable)
{
    States(1, 1, 2);
    Set(Data().m_Temperature, 2, 150, false);
    double t = 0;
    EXPECT_EQ(tee.QueryValue(&t, 0x05010000, 0, 2), 2);
    EXPECT_EQ(t, 150.0);
    Data().m_TemperatureNoAnswer[0] = Data().m_TemperatureNoAnswer[1] = 1;
    EXPECT_EQ(tee.QueryValue(&t, 0x05020000, 0, 2), 8);

    // In a pass-through the neighbours look through the tee.
    States(1, 3, 2);
    EXPECT_EQ(tee.QueryValue(&t, 0x06000000, 0, 0), tee.CComponent::QueryValue(&t, 0x06000000, 0, 0));
}

}  // namespace
