// Walks along the connection graph and the searches built on them.
#include "model/project/ProjectObjectTypes.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

class ProjectPathsTest : public ProjectTest {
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
    FlowComponent* Add(std::vector<BYTE> dirs, WORD type = 0, const char* id = "")
    {
        auto* c = new FlowComponent(std::move(dirs), type);
        c->m_id = id;
        p->AddComponent(c);
        return c;
    }
    TestConnector* Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb)
    {
        auto* pipe = new TestConnector(a, b, nullptr, pa, pb);
        p->AddConnector(pipe);
        return pipe;
    }
    std::unique_ptr<CProject> p;
};

constexpr int C = CProject::kComponentEnd;
constexpr int K = CProject::kConnectorEnd;

}  // namespace

TEST_F(ProjectPathsTest, AdvanceFromAnOpenPointAppendsNothing)
{
    FlowComponent* a = Add({2});
    p->RebuildConnectionGraph(FALSE);
    CMyArray<int> path;
    path.Add(p->FindConnectInfo(a, 0) | C);
    EXPECT_EQ(p->AdvancePath(path, 0), -2);
    EXPECT_EQ(path.GetSize(), 1);
}

TEST_F(ProjectPathsTest, StepsAcrossAConnectorAndRefusesToRevisit)
{
    FlowComponent* a = Add({2});
    FlowComponent* b = Add({1});
    TestConnector* pipe = Pipe(a, 0, b, 0);
    p->RebuildConnectionGraph(FALSE);
    CMyArray<int> path;
    path.Add(0 | C);
    EXPECT_EQ(p->AdvancePath(path, 0), -1);  // onto the pipe
    EXPECT_EQ(p->GetConnectInfoObject(path[1]), pipe);
    EXPECT_EQ(p->AdvancePathAtBranch(path, 1, 0, 0, FALSE), -1);  // to b
    EXPECT_EQ(p->GetConnectInfoObject(path[2]), b);
    // The pipe is already on the path: its element is answered.
    EXPECT_EQ(p->AddPathStep(path, 1 | K), 1);
    EXPECT_EQ(path.GetSize(), 3);
    EXPECT_EQ(p->AddPathStep(path, -1), -2);
    EXPECT_EQ(p->AddPathStep(path, 99 | C), -2);
}

TEST_F(ProjectPathsTest, ManifoldMayBeReachedTwice)
{
    FlowComponent* m = Add({1, 2}, objtype::ManifoldHydronic);
    p->RebuildConnectionGraph(FALSE);
    const int n = p->FindConnectInfo(m, 0);
    CMyArray<int> path;
    EXPECT_EQ(p->AddPathStep(path, n | C), -1);
    EXPECT_EQ(p->AddPathStep(path, n | C), -1);
    EXPECT_EQ(path.GetSize(), 2);
}

TEST_F(ProjectPathsTest, BranchFollowsTheFlowKindsAndTheFilters)
{
    // A component whose first point is an inlet: the walk leaves through
    // outlets only, unless a filter lets it cross dual or no-flow points.
    struct Case {
        BYTE enter, other;
        int filters;
        bool continues;
    };
    const Case cases[] = {
        {1, 2, 0, true},  {2, 1, 0, true},  {1, 1, 0, false}, {1, 3, 0, false}, {1, 3, 0x1, true},
        {1, 4, 0x1, false}, {1, 4, 0x2, true}, {3, 1, 0x4, true}, {4, 2, 0x4, true}, {3, 3, 0x4, false},
        {0, 0, 0x7, false},  // an unresolved network stops every walk
    };
    for (const Case& c : cases) {
        p = std::make_unique<CProject>(Document());
        FlowComponent* up = Add({BYTE(c.enter ? 2 : 0)});
        FlowComponent* mid = Add({c.enter, c.other});
        FlowComponent* down = Add({BYTE(c.other ? 1 : 0)});
        Pipe(up, 0, mid, 0);
        Pipe(mid, 1, down, 0);
        p->RebuildConnectionGraph(FALSE);
        CMyArray<int> path;
        path.Add(1 | C);  // mid at its first point
        p->AdvancePathAtBranch(path, 0, 0, c.filters, FALSE);
        EXPECT_EQ(path.GetSize() == 2, c.continues) << int(c.enter) << "/" << int(c.other) << " filters " << c.filters;
    }
}

TEST_F(ProjectPathsTest, ConnectedComponentsPassThroughTees)
{
    FlowComponent* pump = Add({1, 2});
    FlowComponent* tee = Add({1, 2, 2}, objtype::TeePipeHydronic);
    FlowComponent* a = Add({1});
    FlowComponent* b = Add({1});
    Pipe(pump, 1, tee, 0);
    Pipe(tee, 1, a, 0);
    Pipe(tee, 2, b, 0);
    p->RebuildConnectionGraph(FALSE);
    CObArray found;
    CMyArray<int> points;
    p->FindConnectedComponents(0, found, points, pump, 1);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);
    EXPECT_EQ(points[0], 0);
}

TEST_F(ProjectPathsTest, PumpServesTheFirstSideOneEquipment)
{
    FlowComponent* pump = Add({1, 2});
    FlowComponent* valve = Add({1, 2});
    FlowComponent* coil = Add({1, 2});
    coil->Yes(0x03000000, 0);
    Pipe(pump, 1, valve, 0);
    Pipe(valve, 1, coil, 0);
    p->RebuildConnectionGraph(FALSE);
    int point = -1;
    EXPECT_EQ(p->FindEquipmentServedByPump(0, pump, &point), coil);
    EXPECT_EQ(point, 0);
    // A valve that already answers a flow ends the search.
    valve->m_flowAnswer = true;
    EXPECT_EQ(p->FindEquipmentServedByPump(0, pump, nullptr), nullptr);
}

TEST_F(ProjectPathsTest, ServedEquipmentMustBeReachedFromExactlyOnePort)
{
    FlowComponent* valve = Add({2, 1, 2});
    FlowComponent* coil = Add({1, 2});
    coil->Yes(0x03000000);
    Pipe(valve, 0, coil, 0);
    p->RebuildConnectionGraph(FALSE);
    CComponent* found = nullptr;
    int point = -1;
    p->FindServedEquipment(0, found, point, valve, 0, 1, -1, FALSE);
    EXPECT_EQ(found, coil);
    EXPECT_EQ(point, 0);
    // Reached from the second port as well, it leaves that port's list and
    // the first port still answers it.
    Pipe(coil, 1, valve, 1);
    p->RebuildConnectionGraph(FALSE);
    p->FindServedEquipment(0, found, point, valve, 0, 1, -1, FALSE);
    EXPECT_EQ(found, coil);
    // Other equipment on the third port: no port is the only one.
    FlowComponent* other = Add({1});
    other->Yes(0x03000000);
    Pipe(valve, 2, other, 0);
    p->RebuildConnectionGraph(FALSE);
    p->FindServedEquipment(0, found, point, valve, 0, 1, 2, FALSE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(point, -1);
}

TEST_F(ProjectPathsTest, SplittingTeeStopsTheSearchUnlessSeveralAreAllowed)
{
    FlowComponent* valve = Add({2});
    FlowComponent* tee = Add({1, 2, 2}, objtype::TeePipeHydronic);
    FlowComponent* c2 = Add({1}, 0, "C-2");
    FlowComponent* c10 = Add({1}, 0, "C-10");
    c2->Yes(0x03000000);
    c10->Yes(0x03000000);
    Pipe(valve, 0, tee, 0);
    Pipe(tee, 1, c10, 0);
    Pipe(tee, 2, c2, 0);
    p->RebuildConnectionGraph(FALSE);
    CComponent* found = nullptr;
    int point = -1;
    p->FindServedEquipment(0, found, point, valve, 0, -1, -1, FALSE);
    EXPECT_EQ(found, nullptr);
    // Several allowed: the identification first in natural order wins.
    p->FindServedEquipment(0, found, point, valve, 0, -1, -1, TRUE);
    EXPECT_EQ(found, c2);
}

TEST_F(ProjectPathsTest, ServingPumpIsTheOnlyPumpOnOnePort)
{
    FlowComponent* valve = Add({1, 2});
    FlowComponent* p1 = Add({1, 2});
    FlowComponent* p2 = Add({1, 2});
    p1->m_records[0x06150000] = 1;
    p2->m_records[0x06150000] = 1;
    Pipe(p1, 1, valve, 0);
    Pipe(valve, 1, p2, 0);
    p->RebuildConnectionGraph(FALSE);
    CComponent* found = nullptr;
    p->FindServingPump(0, found, valve, 0, 1);
    EXPECT_EQ(found, nullptr);  // one pump on each port
    FlowComponent* p3 = Add({1, 2});
    p3->m_records[0x06150000] = 1;
    Pipe(p2, 1, p3, 0);
    p2->m_records.clear();  // p2 becomes a plain component that is passed
    p->RebuildConnectionGraph(FALSE);
    p->FindServingPump(0, found, valve, 0, 1);
    EXPECT_EQ(found, nullptr);  // still one on each side: p1 and p3
}

TEST_F(ProjectPathsTest, ServingPumpWithTwoOnTheOtherPort)
{
    FlowComponent* valve = Add({1, 2});
    FlowComponent* single = Add({1, 2});
    FlowComponent* tee = Add({1, 2, 2}, objtype::TeePipeDomestic);
    FlowComponent* p2 = Add({1});
    FlowComponent* p3 = Add({1});
    for (FlowComponent* c : {single, p2, p3})
        c->m_records[0x06150000] = 1;
    Pipe(single, 1, valve, 0);
    Pipe(valve, 1, tee, 0);
    Pipe(tee, 1, p2, 0);
    Pipe(tee, 2, p3, 0);
    p->RebuildConnectionGraph(FALSE);
    CComponent* found = nullptr;
    p->FindServingPump(0, found, valve, 0, 1);
    EXPECT_EQ(found, single);
}

TEST_F(ProjectPathsTest, OppositeLegsEndOnOppositeConnectionsOfOneEquipment)
{
    FlowComponent* x = Add({1, 2});
    FlowComponent* boiler = Add({1, 2});
    boiler->Yes(0x03000000);
    Pipe(x, 0, boiler, 1);  // nodes 0, 1
    Pipe(x, 1, boiler, 0);  // nodes 2, 3
    p->RebuildConnectionGraph(FALSE);
    EXPECT_TRUE(p->IsOppositeLeg(0, 0, 2));
    EXPECT_FALSE(p->IsOppositeLeg(0, 0, 0));
    // Without a circuit end there is nothing to compare.
    boiler->m_yes.clear();
    EXPECT_FALSE(p->IsOppositeLeg(0, 0, 2));
}

TEST_F(ProjectPathsTest, PathRecordsSeeTheGraphThroughTheProject)
{
    FlowComponent* pump = Add({1, 2});
    FlowComponent* tee = Add({1, 2, 2}, objtype::TeePipeHydronic);
    pump->m_records[0x06150000] = 1;
    Pipe(pump, 1, tee, 0);
    p->RebuildConnectionGraph(FALSE);
    CNetworkPathServices& net = p->GetNetworkPathServices();
    void* record = nullptr;
    EXPECT_EQ(net.QueryAt(0 | C, &record, 0x06150000, 0), 2);
    EXPECT_EQ(record, pump);
    EXPECT_EQ(net.QueryAt(0 | K, &record, 0x06150000, 0), QUERY_NOT_ANSWERED);
    EXPECT_EQ(net.GetFlowCode(0 | K, 0), 2);
    EXPECT_EQ(net.GetObjectKind(tee), CNetworkPathServices::Kind_TeePipeHydronic);
    EXPECT_EQ(net.GetObjectKind(pump), CNetworkPathServices::Kind_Other);
    EXPECT_TRUE(net.TeeSplitsOrJoins(tee, 0));
    EXPECT_FALSE(net.TeeSplitsOrJoins(pump, 0));
    CMyArray<int> path;
    path.Add(0 | C);
    net.AdvancePath(path, 0);
    net.AdvancePathAtBranch(path, 1, 0, 0, 0);
    ASSERT_EQ(path.GetSize(), 3);
    EXPECT_EQ(net.GetConnectInfoObject(path[2]), tee);
}
