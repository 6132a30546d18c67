// The drain-waste-vent tee's kind rule: which branch of a junction drains and
// which vents, decided from the kinds met and from where the pipes go.
#include "components/tees/CTeePipeDWV.h"
#include "model/connectors/CPipeDWV.h"
#include "tests/model/project/FlowTestSupport.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

class DWVTee : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        tee = new CTeePipeDWV(p.get());
        p->AddComponent(tee);
        tee->SetPositionRaw(CPointD(5, 5));
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    // A pipe from the tee's connection to a point.
    CConnector* PipeTo(int connection, CPointD far)
    {
        auto* other = new FlowComponent({0});
        p->AddComponent(other);
        auto* c = new CPipeDWV(p.get());
        c->SetEnds(tee, connection, other, 0);
        c->GetPoints().Add(CPointD(5, 5));
        c->GetPoints().Add(far);
        c->SyncScenarioRecords();
        p->AddConnector(c);
        return c;
    }
    void States(BYTE s0, BYTE s1, BYTE s2)
    {
        tee->RefreshConnectionStates();
        tee->SetFlowState(0, 0, s0);
        tee->SetFlowState(0, 1, s1);
        tee->SetFlowState(0, 2, s2);
    }
    std::unique_ptr<CProject> p;
    CTeePipeDWV* tee = nullptr;
};

TEST_F(DWVTee, ADrainDividesIntoARisingVentAndADrain)
{
    PipeTo(0, {5, 10});
    PipeTo(1, {5, 0});   // rises: toward the smaller y
    PipeTo(2, {10, 5});
    States(1, 2, 2);
    EXPECT_TRUE(tee->ConnectorGoesToSmallerY(1));
    EXPECT_TRUE(tee->IsConnectorLevel(2));
    tee->SetServiceAnswer(0, 1, 2, TRUE);
    tee->PropagateService(FALSE);
    EXPECT_EQ(tee->GetService(1), 2);
    EXPECT_EQ(tee->GetService(2), 1);
    EXPECT_EQ(tee->GetServiceStatus(2), 2u);
    EXPECT_TRUE(tee->IsServiceSettled(1));
    EXPECT_TRUE(tee->IsServiceSettled(2));
}

TEST_F(DWVTee, WithoutARisingOutletNothingIsDecided)
{
    PipeTo(0, {5, 10});
    PipeTo(1, {0, 5});
    PipeTo(2, {10, 5});
    States(1, 2, 2);
    tee->SetServiceAnswer(0, 1, 2, TRUE);
    tee->PropagateService(FALSE);
    EXPECT_EQ(tee->GetService(1), 0);
    EXPECT_EQ(tee->GetService(2), 0);
}

TEST_F(DWVTee, TwoLikeInletsGiveTheOutletTheirKind)
{
    PipeTo(0, {0, 5});
    PipeTo(1, {10, 5});
    PipeTo(2, {5, 10});
    States(1, 1, 2);
    tee->SetServiceAnswer(0, 8, 2, TRUE);
    tee->SetServiceAnswer(1, 4, 2, TRUE);
    tee->PropagateService(FALSE);
    EXPECT_EQ(tee->GetService(2), 8);
    EXPECT_TRUE(tee->IsServiceSettled(2));
}

TEST_F(DWVTee, ADrainRunningOnIntoAVentTurnsTheThirdConnectionIntoAnOutlet)
{
    PipeTo(0, {0, 5});
    PipeTo(1, {5, 0});
    PipeTo(2, {5, 10});
    p->RebuildConnectionGraph(FALSE);
    States(1, 2, 0);
    tee->SetServiceAnswer(0, 1, 2, TRUE);
    tee->SetServiceAnswer(1, 2, 2, TRUE);
    tee->PropagateService(FALSE);
    EXPECT_EQ(tee->GetFlowState(0, 2), 2);
}

}  // namespace
