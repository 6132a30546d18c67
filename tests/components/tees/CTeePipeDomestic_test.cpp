// The domestic tee's calculation: services decided across the tee, fixture
// flow factors, temperatures and pressures carried by what lies beyond each
// connection, answers taken from the project and given to the neighbours.
#include "components/tees/CTeePipeDomestic.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class AnsweringProject : public testsupport::TestProject, public CUpdateServices {
public:
    explicit AnsweringProject(int scenarios = 1)
    {
        for (int i = 0; i < scenarios; ++i)
            AddScenario("Winter", 0);
    }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        if (answer)
            answer(info);
    }
    std::function<void(CUpdateInfo&)> answer;
};

using Tee = CTeePipeDomestic;

class DomesticTee : public ::testing::Test {
protected:
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee.SetFlowState(0, 0, s0);
        tee.SetFlowState(0, 1, s1);
        tee.SetFlowState(0, 2, s2);
    }
    Tee::CScenarioData& Data() { return tee.GetDomesticData(0); }
    void Set(Tee::CValue3& v, int i, double value, bool changed, DWORD status = 2)
    {
        v.m_Value[i] = value;
        v.m_Status[i] = status;
        v.m_Changed[i] = changed ? 1 : 0;
    }
    void Apart(int x, int y)
    {
        for (auto* m : {Data().m_SameHotConsumers, Data().m_SameHotSources, Data().m_SameColdConsumers,
                        Data().m_SameColdSources})
            m[x][y] = m[y][x] = 0;
    }
    AnsweringProject project;
    Tee tee{&project};
};

TEST(DomesticTeeRecords, ANewTeeStartsWithNothingKnown)
{
    AnsweringProject project(3);
    Tee tee(&project);
    ASSERT_EQ(tee.GetDomesticDataCount(), 3);
    for (int s = 0; s < 3; ++s) {
        Tee::CScenarioData& d = tee.GetDomesticData(s);
        EXPECT_EQ(d.m_Temperature.m_Value[1], -999.0);
        EXPECT_EQ(d.m_Pressure.m_Value[2], -998.0);
        EXPECT_EQ(d.m_FlowStatus[0], 8u);
        EXPECT_EQ(d.m_SameColdSources[0][2], 1);
    }
}

struct MergeServiceCase {
    BYTE a, b, expected;
};

class DomesticMergeServices : public DomesticTee, public ::testing::WithParamInterface<MergeServiceCase> {};

TEST_P(DomesticMergeServices, HotComesBeforeColdBeforeRecirculation)
{
    States(1, 1, 2);
    tee.SetServiceAnswer(0, GetParam().a, 2, TRUE);
    tee.SetServiceAnswer(1, GetParam().b, 4, TRUE);
    tee.PropagateService(FALSE);
    EXPECT_EQ(tee.GetService(2), GetParam().expected);
    EXPECT_TRUE(tee.IsServiceSettled(2));
}

INSTANTIATE_TEST_SUITE_P(Services, DomesticMergeServices,
                         ::testing::Values(MergeServiceCase{1, 2, 2}, MergeServiceCase{1, 3, 1},
                                           MergeServiceCase{3, 1, 1}, MergeServiceCase{2, 3, 2}));

TEST_F(DomesticTee, AHotInletFillsHotConsumersAndReturnsThroughColdOnes)
{
    States(1, 2, 2);
    Data().m_HotConsumerReachable[1] = 1;
    Data().m_ColdConsumerReachable[2] = 1;
    tee.SetServiceAnswer(0, 2, 2, TRUE);
    tee.PropagateService(FALSE);
    EXPECT_EQ(tee.GetService(1), 2);
    EXPECT_TRUE(tee.IsServiceSettled(1));
    EXPECT_EQ(tee.GetService(2), 3);
    EXPECT_EQ(tee.GetServiceStatus(2), 2u);
    EXPECT_TRUE(tee.IsServiceSettled(2));
}

TEST_F(DomesticTee, FixtureFlowFactorsAddUpOnlyFromSeparateParts)
{
    States(1, 1, 2);
    Set(Data().m_FixtureFlowFactor, 0, 0.6, true);
    Set(Data().m_FixtureFlowFactor, 1, 0.7, true);
    tee.PropagateFixtureFlowFactor(0);
    EXPECT_EQ(Data().m_FixtureFlowFactor.m_Value[2], 0.6) << "a loop: the same water";

    Apart(0, 1);
    Data().m_FixtureFlowFactor.m_Settled[2] = 0;
    tee.PropagateFixtureFlowFactor(0);
    EXPECT_EQ(Data().m_FixtureFlowFactor.m_Value[2], 1.0);
}

TEST_F(DomesticTee, TemperaturesMixByFlowAndPressuresByWhichBranchFlows)
{
    States(1, 1, 2);
    Set(Data().m_Temperature, 0, 140, true);
    Set(Data().m_Temperature, 1, 60, true);
    Data().m_Flow[0] = 3, Data().m_Flow[1] = 1;
    Data().m_FlowStatus[0] = Data().m_FlowStatus[1] = 2;
    tee.PropagateTemperature(0);
    EXPECT_DOUBLE_EQ(Data().m_Temperature.m_Value[2], 120.0);

    Data().m_Flow[0] = Data().m_Flow[1] = 0;
    Set(Data().m_Temperature, 2, 100, false, 4);
    tee.PropagateTemperature(0);
    EXPECT_EQ(Data().m_Temperature.m_Value[2], 100.0) << "no flow: the outlet keeps its temperature";

    Set(Data().m_Pressure, 0, 50, true);
    Set(Data().m_Pressure, 1, 60, true);
    Data().m_Flow[0] = 2;
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], 50.0);
    Data().m_Flow[1] = 1;
    tee.PropagatePressure(0);
    EXPECT_EQ(Data().m_Pressure.m_Value[2], 60.0);
}

TEST_F(DomesticTee, NeighboursAskForValues)
{
    States(1, 2, 2);
    Data().m_Flow[1] = 4.5;
    Data().m_FlowStatus[1] = 2;
    double v = 0;
    tee.SetServiceAnswer(1, 1, 2, FALSE);
    EXPECT_EQ(tee.QueryValue(&v, 0x0B020000, 0, 1), 8) << "not a recirculation line";
    tee.SetServiceAnswer(1, 3, 2, FALSE);
    EXPECT_EQ(tee.QueryValue(&v, 0x0B020000, 0, 1), 2);
    EXPECT_EQ(v, 4.5);

    Data().m_Temperature.m_Value[0] = 120;
    Data().m_TemperatureNoAnswer[1] = Data().m_TemperatureNoAnswer[2] = 1;
    EXPECT_EQ(tee.QueryValue(&v, 0x0A000000, 0, 0), 8);
}

TEST_F(DomesticTee, AFractionThatBarelyMovesStaysWithoutARule)
{
    States(1, 1, 2);
    CUpdateInfo info(0x090C0000, 0, &tee, 0);
    info.AddResult(0, &Data().m_FlowFraction.m_Value[0], &Data().m_FlowFraction.m_Status[0]);
    Set(Data().m_FlowFraction, 0, 0.5, false, 4);
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 0.5004);
        r.SetStatus(0, 4);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_FlowFraction.m_Value[0], 0.5004);
    EXPECT_EQ(Data().m_FlowFraction.m_Changed[0], 0);
}

TEST_F(DomesticTee, AConnectionWithoutFlowIsNeverAsked)
{
    tee.PrepareCalculation();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Data().m_FlowFraction.m_Value[i], 1.0);
        EXPECT_EQ(Data().m_Temperature.m_Status[i], 2u);
        EXPECT_EQ(Data().m_Temperature.m_Settled[i], 1);
        EXPECT_EQ(Data().m_PressureNoAnswer[i], 1);
    }
}

}  // namespace
