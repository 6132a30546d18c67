// The flow-direction pass, the connectors' resolved flow states and tee
// settling.
#include "model/connectors/CConnector.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CFlowPassHooks.h"
#include "model/project/ProjectObjectTypes.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

// A three-way valve with one secondary-port setting for every scenario.
class TestThreeWayValve : public FlowComponent, public IThreeWayValveFlow {
public:
    explicit TestThreeWayValve(BYTE setting) : FlowComponent({0, 0, 0}, objtype::ValveControl3Way), m_setting(setting) {}
    void RefreshPortKinds(int) override { ++m_refreshes; }
    BYTE GetSecondaryPortSetting(int) const override { return m_setting; }
    void SetThirdPortFromSetting(int, BYTE flag) override { m_flag = flag; }
    BYTE m_setting;
    BYTE m_flag = 0;
    int m_refreshes = 0;
};

// A tee that counts how often it was asked to publish its ports.
class TestTee : public FlowComponent, public ITeePortUpdate {
public:
    TestTee() : FlowComponent({0, 0, 0}, objtype::TeePipeHydronic) {}
    void QueuePortUpdates() override { ++m_calls; }
    int m_calls = 0;
};

class CancellingHost : public IProjectHost {
public:
    void ShowMessage(const CString&) override {}
    BOOL PollCancel() override { return ++m_polls >= 1; }
    int m_polls = 0;
};

class ProjectFlowTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    template <class T = FlowComponent, class... A>
    T* Add(A&&... args)
    {
        auto* c = new T(std::forward<A>(args)...);
        p->AddComponent(c);
        return c;
    }
    CConnector* Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb)
    {
        auto* c = new CConnector(p.get());
        c->SetEnds(a, pa, b, pb);
        c->SyncScenarioRecords();
        p->AddConnector(c);
        return c;
    }
    BYTE Kind(CProjectDispObj* obj, int point) { return p->GetConnectPointFlowKind(obj, point, 0); }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ProjectFlowTest, PumpToCoilThroughAFittingResolvesEveryConnector)
{
    FlowComponent* pump = Add(std::vector<BYTE>{1, 2});
    FlowComponent* fitting = Add(std::vector<BYTE>{0, 0});
    FlowComponent* coil = Add(std::vector<BYTE>{1, 2});
    CConnector* first = Pipe(pump, 1, fitting, 0);
    CConnector* second = Pipe(coil, 0, fitting, 1);  // drawn against the flow
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Kind(fitting, 0), 1);
    EXPECT_EQ(Kind(fitting, 1), 2);
    for (int s = 0; s < p->GetScenarioCount(); ++s) {
        EXPECT_EQ(first->GetFlowState(s), FlowState_Forward);
        EXPECT_EQ(second->GetFlowState(s), FlowState_Backward);
    }
}

TEST_F(ProjectFlowTest, TeeWithTwoInletsGetsAnOutlet)
{
    FlowComponent* a = Add(std::vector<BYTE>{2});
    FlowComponent* b = Add(std::vector<BYTE>{2});
    FlowComponent* tee = Add(std::vector<BYTE>{0, 0, 0}, objtype::TeePipeHydronic);
    FlowComponent* sink = Add(std::vector<BYTE>{0, 0});
    Pipe(a, 0, tee, 0);
    Pipe(b, 0, tee, 1);
    Pipe(tee, 2, sink, 0);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Kind(tee, 2), 2);
    EXPECT_EQ(Kind(sink, 0), 1);
    EXPECT_EQ(Kind(sink, 1), 2);
}

TEST_F(ProjectFlowTest, ConnectorEndsThatDisagreeConflict)
{
    FlowComponent* a = Add(std::vector<BYTE>{1});
    FlowComponent* b = Add(std::vector<BYTE>{1});
    CConnector* pipe = Pipe(a, 0, b, 0);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(pipe->GetFlowState(0), FlowState_Conflict);
}

TEST_F(ProjectFlowTest, SetDirectionDecidesBothEnds)
{
    FlowComponent* a = Add(std::vector<BYTE>{0, 0});
    FlowComponent* b = Add(std::vector<BYTE>{0, 0});
    CConnector* pipe = Pipe(a, 1, b, 0);
    pipe->SetAllFlowDirections(FlowDirection_Backward);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Kind(a, 1), 1);
    EXPECT_EQ(Kind(b, 0), 2);
    EXPECT_EQ(Kind(a, 0), 2);  // through the component
    EXPECT_EQ(pipe->GetFlowState(1), FlowState_Backward);
}

TEST_F(ProjectFlowTest, OpenConnectorCarriesNoFlow)
{
    FlowComponent* a = Add(std::vector<BYTE>{0});
    auto* pipe = new CConnector(p.get());
    pipe->SetEnds(a, 0, nullptr, -1);
    pipe->SyncScenarioRecords();
    p->AddConnector(pipe);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Kind(a, 0), 4);
    EXPECT_EQ(pipe->GetFlowState(0), FlowState_None);
}

TEST_F(ProjectFlowTest, ThreeWayValveTakesItsThirdPortFromItsSetting)
{
    struct Case {
        BYTE setting, kind, flag;
    };
    const Case cases[] = {
        {IThreeWayValveFlow::Port_Diverting, 2, 1}, {IThreeWayValveFlow::Port_Mixing, 1, 1},
        {IThreeWayValveFlow::Port_Dual, 3, 1},      {IThreeWayValveFlow::Port_None, 4, 1},
        {IThreeWayValveFlow::Port_SetByPipe, 0, 0},
    };
    for (const Case& c : cases) {
        p = std::make_unique<CProject>(Document());
        FlowComponent* pump = Add(std::vector<BYTE>{1, 2});
        auto* valve = Add<TestThreeWayValve>(c.setting);
        FlowComponent* coil = Add(std::vector<BYTE>{1, 2});
        FlowComponent* fitting = Add(std::vector<BYTE>{0, 0});
        Pipe(pump, 1, valve, 0);
        Pipe(valve, 1, coil, 0);
        Pipe(valve, 2, fitting, 0);
        p->RebuildConnectionGraph(FALSE);
        EXPECT_EQ(Kind(valve, 2), c.kind) << int(c.setting);
        EXPECT_EQ(valve->m_flag, c.flag) << int(c.setting);
        EXPECT_GT(valve->m_refreshes, 0);
    }
}

TEST_F(ProjectFlowTest, ConnectorBetweenTwoTeesFollowsTheMixingBlock)
{
    auto* t1 = Add<FlowComponent>(std::vector<BYTE>{0, 0, 0}, objtype::TeePipeHydronic);
    auto* t2 = Add<FlowComponent>(std::vector<BYTE>{0, 0, 0}, objtype::TeePipeHydronic);
    auto* block = Add<FlowComponent>(std::vector<BYTE>{2, 1}, objtype::RadiantMixingBlock);
    auto* other = Add<FlowComponent>(std::vector<BYTE>{0, 0});
    CConnector* bridge = Pipe(t1, 0, t2, 0);
    Pipe(t1, 1, block, 0);  // the block's outlet feeds the first tee
    Pipe(t1, 2, other, 0);
    Pipe(t2, 1, block, 1);  // and the second tee feeds its inlet
    p->StartNewUndoLevel();
    Pipe(t2, 2, other, 1);  // the last branch completes the pattern
    EXPECT_EQ(bridge->GetFlowDirection(0), FlowDirection_Backward);
    EXPECT_EQ(bridge->GetFlowDirection(1), FlowDirection_Backward);
    EXPECT_TRUE(bridge->GetEquipmentFlags() & CProject::kConnectorDirectionSetByPass);
    EXPECT_EQ(bridge->GetFlowState(0), FlowState_Backward);
    // The direction was recorded in the same undo level as the pipe that
    // caused it.
    p->Undo();
    EXPECT_EQ(bridge->GetFlowDirection(0), FlowDirection_Automatic);
    EXPECT_FALSE(bridge->GetEquipmentFlags() & CProject::kConnectorDirectionSetByPass);
}

TEST_F(ProjectFlowTest, CancelStopsTeeSettlingAtOnce)
{
    auto* first = Add<TestTee>();
    auto* second = Add<TestTee>();
    CancellingHost host;
    p->SetHost(&host);
    OrvaneGlobals().m_bTeeFlowKindsChanged = TRUE;
    p->SettleTeeFlows();
    EXPECT_EQ(first->m_calls, 1);
    EXPECT_EQ(second->m_calls, 0);
    p->SetHost(nullptr);
}

TEST_F(ProjectFlowTest, TeeSettlingRepeatsOnlyWhileKindsChange)
{
    auto* tee = Add<TestTee>();
    p->SettleTeeFlows();
    EXPECT_EQ(tee->m_calls, 1);
    EXPECT_EQ(p->GetQueuedUpdateCount(), 0);
}
