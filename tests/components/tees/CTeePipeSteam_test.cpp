// The steam tee's calculation: steam types inferred across the tee, source
// shares, pressures and flows carried by what lies beyond each connection,
// answers taken from the project and given to the neighbours.
#include "components/tees/CTeePipeSteam.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class AnsweringProject : public testsupport::TestProject, public CUpdateServices {
public:
    AnsweringProject() { AddScenario("Winter", 0); }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        if (answer)
            answer(info);
    }
    std::function<void(CUpdateInfo&)> answer;
};

using Tee = CTeePipeSteam;

class SteamTee : public ::testing::Test {
protected:
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee.SetFlowState(0, 0, s0);
        tee.SetFlowState(0, 1, s1);
        tee.SetFlowState(0, 2, s2);
    }
    Tee::CScenarioData& Data() { return tee.GetSteamData(0); }
    void Set(Tee::CValue3& v, int i, double value, bool changed, DWORD status = 2)
    {
        v.m_Value[i] = value;
        v.m_Status[i] = status;
        v.m_Changed[i] = changed ? 1 : 0;
    }
    void Apart(int x, int y)
    {
        Data().m_SameLoads[x][y] = Data().m_SameLoads[y][x] = 0;
        Data().m_SameSources[x][y] = Data().m_SameSources[y][x] = 0;
    }
    AnsweringProject project;
    Tee tee{&project};
};

struct TypeCase {
    BYTE states[3];  // of c, p, s
    BYTE types[3];
    BYTE expected;
};

class SteamTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(SteamTypes, AnUnknownTypeComesFromTheOtherConnections)
{
    const TypeCase& k = GetParam();
    EXPECT_EQ(Tee::InferSteamType(k.states, k.types, FALSE, FALSE), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SteamTypes,
    ::testing::Values(TypeCase{{2, 1, 1}, {0, 5, 6}, 4},   // two returns before traps
                      TypeCase{{2, 1, 1}, {0, 8, 9}, 0},   // two liquid returns stay open
                      TypeCase{{2, 1, 1}, {0, 1, 3}, 1},   // supply and flash
                      TypeCase{{2, 1, 1}, {0, 7, 4}, 4},   // the smaller return code
                      TypeCase{{1, 2, 2}, {0, 4, 3}, 3},   // the one that is not before a trap
                      TypeCase{{1, 2, 0}, {0, 6, 2}, 6},   // straight through
                      TypeCase{{1, 2, 2}, {1, 2, 2}, 2},   // a supply divided into two secondary lines
                      TypeCase{{1, 2, 2}, {1, 2, 3}, 1},   // ... keeps its own type otherwise
                      TypeCase{{0, 1, 2}, {0, 1, 2}, 0}));

TEST_F(SteamTee, TwoSourcesSharedByBothInletsAreNotCountedTwice)
{
    States(1, 1, 2);
    Apart(0, 1);
    Data().m_SourceReachable[0] = Data().m_SourceReachable[1] = 1;
    Set(Data().m_Flow, 0, 100, true);
    Set(Data().m_Flow, 1, 50, true);
    Data().m_SourceShare.m_Value[0] = Data().m_SourceShare.m_Value[1] = 1.0;
    tee.PropagateFlow(0);
    EXPECT_DOUBLE_EQ(Data().m_Flow.m_Value[2], 75.0);

    // Only inlet 0 leads to a load: the outlet takes its flow, final.
    Tee other(&project);
    for (int i = 0; i < 3; ++i)
        other.SetFlowState(0, i, i == 2 ? 2 : 1);
    Tee::CScenarioData& d = other.GetSteamData(0);
    d.m_SameLoads[0][1] = d.m_SameLoads[1][0] = 0;
    d.m_LoadReachable[0] = 1;
    d.m_Flow.m_Value[0] = 100, d.m_Flow.m_Value[1] = 50;
    d.m_Flow.m_Status[0] = d.m_Flow.m_Status[1] = 4;
    d.m_Flow.m_Changed[0] = d.m_Flow.m_Changed[1] = 1;
    other.PropagateFlow(0);
    EXPECT_EQ(d.m_Flow.m_Value[2], 100.0);
    EXPECT_EQ(d.m_Flow.m_Settled[2], 1);
}

TEST_F(SteamTee, AnOutletWithoutLoadsBesideOneWithLoadsCarriesNothing)
{
    States(1, 2, 2);
    Apart(1, 2);
    Data().m_LoadReachable[2] = 1;
    Set(Data().m_Flow, 1, 30, true, 4);
    tee.PropagateFlow(0);
    EXPECT_EQ(Data().m_Flow.m_Value[1], 0.0);
    EXPECT_EQ(Data().m_Flow.m_Settled[1], 1);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 0.0) << "nothing reaches the inlet";
}

TEST_F(SteamTee, AMergeTakesTheFirstInletsShareFromTheSameSources)
{
    States(1, 1, 2);
    Set(Data().m_SourceShare, 0, 0.4, true);
    Set(Data().m_SourceShare, 1, 0.3, true);
    tee.PropagateSourceShare(0);
    EXPECT_EQ(Data().m_SourceShare.m_Value[2], 0.4);
}

TEST_F(SteamTee, PressuresSpreadFromAnAnsweredOutlet)
{
    States(1, 2, 2);
    Set(Data().m_Pressure, 0, Tee::kNoPressure, false);
    Set(Data().m_Pressure, 1, Tee::kNoPressure, true);
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], Tee::kNoPressure) << "no pressure to spread";

    Set(Data().m_Pressure, 1, 15, true);
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[0], 15.0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], 15.0);
}

TEST_F(SteamTee, TwoInletPressuresCombineByTheirFlows)
{
    States(1, 1, 2);
    Set(Data().m_Pressure, 0, 12, true);
    Set(Data().m_Pressure, 1, 10, true);
    Set(Data().m_Flow, 0, 0, false);
    Set(Data().m_Flow, 1, 40, false);
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], 10.0) << "the flowing branch";
    Set(Data().m_Flow, 0, 20, false);
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], 12.0) << "both flowing: the higher";
}

TEST_F(SteamTee, APassThroughWhoseEndsDisagreeTakesTheHigherFlow)
{
    States(1, 2, 0);
    Set(Data().m_Flow, 0, 10, true);
    Set(Data().m_Flow, 1, 12, true);
    tee.PropagateFlow(0);
    EXPECT_EQ(Data().m_Flow.m_Value[0], 12.0);
    EXPECT_EQ(Data().m_Flow.m_Status[0], 6u);
}

TEST_F(SteamTee, AnswersAreTakenOrIgnored)
{
    States(1, 2, 0);
    CUpdateInfo info(0x08000000, 0, &tee, 0);
    info.AddResult(0, &Data().m_Flow.m_Value[0], &Data().m_Flow.m_Status[0]);
    Set(Data().m_Flow, 0, 20, false, 4);
    // A difference below 0.001 that is only a default changes nothing.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 20.0005);
        r.SetStatus(0, 4);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_Flow.m_Value[1], 0.0);
    // A given answer crosses to the outlet.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 25.0);
        r.SetStatus(0, 2);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(Data().m_Flow.m_Value[1], 25.0);

    // The outlet's pressure asked of a tee whose other connections had no answer.
    Data().m_PressureNoAnswer[0] = Data().m_PressureNoAnswer[2] = 1;
    double p = 0;
    EXPECT_EQ(tee.QueryValue(&p, 0x07140000, 0, 1), 8);
}

TEST_F(SteamTee, AConnectionWithoutFlowIsAnsweredAndNeverAsked)
{
    tee.PrepareCalculation();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Data().m_FlowFraction.m_Value[i], 1.0);
        EXPECT_EQ(Data().m_Pressure.m_Value[i], Tee::kNoPressure);
        EXPECT_EQ(Data().m_Pressure.m_Status[i], 2u);
        EXPECT_EQ(Data().m_Flow.m_Settled[i], 1);
    }
}

}  // namespace
