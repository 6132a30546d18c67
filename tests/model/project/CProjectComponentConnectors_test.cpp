// The connector operations a component reaches through its project: the
// lines at its points found and swapped, two lines joined when it leaves,
// and what is mounted on it moved along.
#include "model/connectors/CConnector.h"
#include "model/display/CPhysicalConnection.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

class ComponentConnectorsTest : public ProjectTest {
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
    FlowComponent* Add(std::vector<BYTE> dirs)
    {
        auto* c = new FlowComponent(std::move(dirs));
        p->AddComponent(c);
        return c;
    }
    CConnector* Pipe(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb, CPointD from, CPointD to)
    {
        auto* c = new CConnector(p.get());
        c->SetEnds(a, pa, b, pb);
        c->GetPoints().Add(from);
        c->GetPoints().Add(to);
        c->SyncScenarioRecords();
        p->AddConnector(c);
        return c;
    }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ComponentConnectorsTest, SwappingPointsMovesEachLineToTheOtherPoint)
{
    FlowComponent* valve = Add({1, 2});
    FlowComponent* a = Add({2});
    FlowComponent* b = Add({1});
    CConnector* in = Pipe(a, 0, valve, 0, {0, 0}, {5, 0});
    CConnector* out = Pipe(valve, 1, b, 0, {6, 0}, {10, 0});
    ASSERT_EQ(p->FindConnectorAt(valve, 0), in);
    EXPECT_FALSE(p->IsConnectorStartAt(in, valve, 0));
    EXPECT_TRUE(p->IsConnectorStartAt(out, valve, 1));

    valve->SwapConnectorsAtPoints(0, 1);
    EXPECT_EQ(in->GetEndObject(), valve);
    EXPECT_EQ(in->GetEndConnection(), 1);
    EXPECT_EQ(out->GetStartObject(), valve);
    EXPECT_EQ(out->GetStartConnection(), 0);

    // Two lines at one point: no single connector to hand out.
    Pipe(a, 0, valve, 0, {0, 1}, {5, 1});
    EXPECT_EQ(p->FindConnectorAt(a, 0), nullptr);
}

TEST_F(ComponentConnectorsTest, RemovedComponentLeavesOneLineBetweenItsNeighbours)
{
    FlowComponent* valve = Add({1, 2});
    FlowComponent* a = Add({2});
    FlowComponent* b = Add({1});
    CConnector* in = Pipe(a, 0, valve, 0, {0, 0}, {5, 0});
    Pipe(valve, 1, b, 0, {6, 0}, {10, 0});
    EXPECT_EQ(valve->JoinConnectorsOnRemove(), 1);
    ASSERT_EQ(p->m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(p->m_ConnectorArray[0], in);
    EXPECT_TRUE(in->IsAttachedTo(a, 0));
    EXPECT_TRUE(in->IsAttachedTo(b, 0));
    // A line without a tee kind for its medium is left as it is.
    EXPECT_EQ(p->CreateTee(in), nullptr);
}

TEST_F(ComponentConnectorsTest, MountedComponentsMoveWithTheirHost)
{
    FlowComponent* host = Add({});
    FlowComponent* drive = Add({});
    FlowComponent* loose = Add({});
    p->AddPhysicalConnection(new CPhysicalConnection(p.get(), host, drive));
    EXPECT_EQ(p->GetPhysicalHostComponent(drive), host);
    EXPECT_EQ(p->GetPhysicalHostComponent(loose), nullptr);

    for (FlowComponent* c : {host, drive, loose})
        c->SetPositionRaw(CPointD(1, 1));
    const CPointD before = drive->GetPosition(), looseBefore = loose->GetPosition();
    host->MoveBy(CSizeD(2, 3));
    EXPECT_EQ(drive->GetPosition().x, before.x + 2);
    EXPECT_EQ(drive->GetPosition().y, before.y + 3);
    EXPECT_EQ(loose->GetPosition().x, looseBefore.x);
}
