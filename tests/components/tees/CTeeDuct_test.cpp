// The duct tee's calculation: airflows summed and split across merges and
// divisions, air states mixed or copied, air-stream kinds inferred, answers
// taken from the project and given to the neighbours.
#include "components/tees/CTeeDuct.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// A project whose dispatcher answers with a scripted function.
class AnsweringProject : public testsupport::TestProject, public CUpdateServices {
public:
    AnsweringProject() { AddScenario("Summer", 1); }
    void ProcessUpdate(CUpdateInfo& info) override
    {
        ++asked;
        if (answer)
            answer(info);
    }
    std::function<void(CUpdateInfo&)> answer;
    int asked = 0;
};

class DuctTee : public ::testing::Test {
protected:
    // A tee whose connections carry the flow states in scenario 0.
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee.SetFlowState(0, 0, s0);
        tee.SetFlowState(0, 1, s1);
        tee.SetFlowState(0, 2, s2);
    }
    void Flow(int i, double cfm, DWORD status, bool changed)
    {
        CTeeDuct::CScenarioData& d = tee.GetAirData(0);
        d.m_Airflow[i] = cfm;
        d.m_AirflowStatus[i] = status;
        d.m_AirflowChanged[i] = changed ? 1 : 0;
    }
    void State(int i, double dryBulb, double rh, bool changed)
    {
        CTeeDuct::CScenarioData& d = tee.GetAirData(0);
        d.m_AirState[i] = CPsychrometricData(dryBulb, CPsychrometricData::kRelativeHumidity, rh);
        d.m_AirState[i].Calculate(0.0);
        d.m_AirStateStatus[i] = 2;
        d.m_AirStateChanged[i] = changed ? 1 : 0;
    }
    CTeeDuct::CScenarioData& Data() { return tee.GetAirData(0); }

    AnsweringProject project;
    CTeeDuct tee{&project};
};

TEST_F(DuctTee, AMergeAddsItsInletsIntoAnUnansweredOutlet)
{
    States(1, 2, 1);
    Flow(0, 600, 2, true);
    Flow(2, 400, 4, true);
    tee.PropagateAirflow(0);
    EXPECT_DOUBLE_EQ(Data().m_Airflow[1], 1000.0);
    EXPECT_EQ(Data().m_AirflowStatus[1], 6u);
    EXPECT_EQ(Data().m_AirflowSettled[1], 1);
}

struct SplitCase {
    BYTE states[3];
    double flows[3];
    bool changed[3];
    int derived;      // the connection written, -1 none
    double expected;
};

class DuctTeeSplit : public DuctTee, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DuctTeeSplit, DerivesTheMissingAirflowOrNothing)
{
    const SplitCase& k = GetParam();
    States(k.states[0], k.states[1], k.states[2]);
    for (int i = 0; i < 3; ++i)
        Flow(i, k.flows[i], 2, k.changed[i]);
    tee.PropagateAirflow(0);
    for (int i = 0; i < 3; ++i) {
        if (i == k.derived) {
            EXPECT_DOUBLE_EQ(Data().m_Airflow[i], k.expected);
            EXPECT_EQ(Data().m_AirflowSettled[i], 1);
        } else {
            EXPECT_DOUBLE_EQ(Data().m_Airflow[i], k.flows[i]) << i;
            EXPECT_EQ(Data().m_AirflowSettled[i], 0) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, DuctTeeSplit,
    ::testing::Values(
        // Merge: outlet 1000 and one inlet 700 leave 300 for the other.
        SplitCase{{1, 1, 2}, {700, 0, 1000}, {true, false, true}, 1, 300},
        // An outlet smaller than the known inlet gives nothing negative.
        SplitCase{{1, 1, 2}, {700, 0, 500}, {true, false, true}, -1, 0},
        // Division: two outlets give the inlet; the inlet and one outlet the other.
        SplitCase{{2, 1, 2}, {250, 0, 350}, {true, false, true}, 1, 600},
        SplitCase{{2, 1, 2}, {0, 900, 350}, {false, true, true}, 0, 550},
        SplitCase{{2, 1, 2}, {100, 90, 350}, {true, true, true}, -1, 0},
        // Pass-through in either direction; without a pattern nothing.
        SplitCase{{1, 0, 2}, {0, 0, 420}, {false, false, true}, 0, 420},
        SplitCase{{2, 4, 1}, {420, 0, 0}, {true, false, false}, 2, 420},
        SplitCase{{1, 1, 1}, {100, 200, 0}, {true, true, false}, -1, 0}));

TEST_F(DuctTee, MixingWeighsTheInletsByAirflow)
{
    States(1, 1, 2);
    Flow(0, 300, 2, false);
    Flow(1, 700, 2, false);
    State(0, 95.0, 0.4, true);
    State(1, 75.0, 0.5, true);
    tee.PropagateAirState(0);
    EXPECT_NEAR(Data().m_AirState[2].GetDryBulb(), 81.0, 1e-9);
    EXPECT_EQ(Data().m_AirStateSettled[2], 1);

    // Without airflows the two states weigh half each.
    Flow(0, 0, 2, false);
    Flow(1, 0, 2, false);
    Data().m_AirStateSettled[2] = 0;
    tee.PropagateAirState(0);
    EXPECT_NEAR(Data().m_AirState[2].GetDryBulb(), 85.0, 1e-9);

    // An unsolved inlet leaves the outlet as it was, marked as an estimate.
    Data().m_AirState[1].Reset(0);
    const double before = Data().m_AirState[2].GetDryBulb();
    tee.PropagateAirState(0);
    EXPECT_EQ(Data().m_AirState[2].GetDryBulb(), before);
    EXPECT_EQ(Data().m_AirStateStatus[2], 4u);
}

TEST_F(DuctTee, OneAnsweredInletOfAMergeOnlyEstimatesTheOutlet)
{
    States(1, 1, 2);
    State(0, 70.0, 0.5, true);
    tee.PropagateAirState(0);
    EXPECT_NEAR(Data().m_AirState[2].GetDryBulb(), 70.0, 1e-9);
    EXPECT_EQ(Data().m_AirStateStatus[2], 6u);
}

struct KindCase {
    BYTE m, o, t, g, h, expected;
};

class DuctTeeAirKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(DuctTeeAirKinds, InfersTheKindOfAnUndeterminedConnection)
{
    const KindCase& k = GetParam();
    EXPECT_EQ(CTeeDuct::InferAirType(k.m, k.o, k.t, k.g, k.h), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, DuctTeeAirKinds,
                         ::testing::Values(KindCase{2, 1, 1, 1, 3, 2},   // outside and return make supply
                                           KindCase{2, 1, 1, 3, 1, 2},
                                           KindCase{2, 1, 1, 5, 3, 4},   // return and relief
                                           KindCase{2, 1, 1, 1, 2, 0},
                                           KindCase{2, 1, 0, 6, 2, 6},   // straight through from p
                                           KindCase{2, 4, 1, 6, 2, 2},   // straight through from q
                                           KindCase{1, 2, 2, 3, 5, 4},   // divided into return and relief
                                           KindCase{1, 2, 1, 5, 4, 3},
                                           KindCase{1, 1, 2, 4, 5, 3},
                                           KindCase{1, 2, 3, 7, 1, 7},
                                           KindCase{1, 0, 2, 7, 1, 1},
                                           KindCase{2, 2, 1, 1, 3, 0},   // the outlet of a division
                                           KindCase{0, 1, 2, 1, 3, 0}));

TEST_F(DuctTee, AnswersTakenFromTheProjectSettleOrAreRefused)
{
    States(1, 1, 2);
    CUpdateInfo info(0x02170000, 0, &tee, 0);
    info.AddResult(0, &Data().m_Airflow[0], &Data().m_AirflowStatus[0]);
    Flow(0, 50, 4, false);

    // A zero nobody gave is no answer: the old value comes back.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 0.0);
        r.SetStatus(0, 4);
    };
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 0);
    EXPECT_EQ(Data().m_Airflow[0], 50.0);
    EXPECT_EQ(Data().m_AirflowChanged[0], 0);

    // A given answer counts even when it equals the old value.
    project.answer = [](CUpdateInfo& r) {
        r.SetDouble(0, 600.0);
        r.SetStatus(0, 2);
    };
    Flow(1, 400, 2, true);
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(Data().m_AirflowChanged[0], 1);
    EXPECT_DOUBLE_EQ(Data().m_Airflow[2], 1000.0) << "the merge rule ran";

    // A settled connection is not asked again; the record leaves the queue.
    Data().m_AirflowSettled[0] = 1;
    const int before = project.asked;
    EXPECT_EQ(tee.ApplyUpdateInfo(&info), 1);
    EXPECT_EQ(project.asked, before);
    EXPECT_EQ(info.m_nFlags, 2u);

    // Records without exactly one connection are ignored.
    CUpdateInfo none(0x02170000, 0, &tee);
    EXPECT_EQ(tee.ApplyUpdateInfo(&none), 0);
    CUpdateInfo other(0x02170000, 5, &tee, 1);
    EXPECT_THROW(tee.ApplyUpdateInfo(&other), std::invalid_argument);
}

TEST_F(DuctTee, AnUnansweredKindIsInferredFromTheOtherTwo)
{
    States(1, 1, 2);
    tee.SetAirType(0, 1, 2);
    tee.SetAirType(1, 3, 4);
    // Nobody beyond connection 2 tells its kind.
    CUpdateInfo own(0x021B0000, -1, &tee, 2);
    EXPECT_EQ(tee.ApplyUpdateInfo(&own), 1);
    EXPECT_EQ(tee.GetAirType(2), 2);
    EXPECT_EQ(tee.GetAirTypeStatus(2), 6u);
}

TEST_F(DuctTee, ANeighbourAsksTheTeesValues)
{
    // Without a connection graph every connection is without flow.
    tee.PrepareCalculation();
    double cfm = -1;
    // A connection without flow has 0 cfm, given.
    EXPECT_EQ(tee.QueryValue(&cfm, 0x02190000, 0, 1), 2);
    EXPECT_EQ(cfm, 0.0);
    BYTE kind = 9;
    tee.SetAirType(2, 3, 2);
    EXPECT_EQ(tee.QueryValue(&kind, 0x021C0000, -1, 2), 2);
    EXPECT_EQ(kind, 3);
    EXPECT_THROW(tee.QueryValue(&cfm, 0x02190000, 3, 0), std::invalid_argument);
}

}  // namespace
