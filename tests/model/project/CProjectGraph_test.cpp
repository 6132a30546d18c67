// The connection graph: nodes, siblings, pairs and networks.
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class ProjectGraphTest : public ProjectTest {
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
    TestComponent* Add(std::initializer_list<BYTE> circuits)
    {
        auto* c = new TestComponent;
        c->WithPoints(circuits);
        p->AddComponent(c);
        return c;
    }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ProjectGraphTest, EmptyProjectHasNoNodesAndNoNetworks)
{
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(p->GetConnectInfoCount(), 0);
    EXPECT_EQ(p->GetNetworkCount(), 0);
    EXPECT_EQ(p->GetConnectInfo(0), nullptr);
    EXPECT_EQ(p->GetConnectInfo(-1), nullptr);
}

TEST_F(ProjectGraphTest, ConnectorEndsServeAsTheComponentsNodes)
{
    TestComponent* pump = Add({0, 0});
    TestComponent* coil = Add({0, 0});
    auto* pipe = new TestConnector(pump, coil, nullptr, 1, 0);
    p->AddConnector(pipe);
    // Nodes 0 and 1 are the pipe's ends; then the open points of each.
    ASSERT_EQ(p->GetConnectInfoCount(), 4);
    EXPECT_EQ(p->FindConnectInfo(pump, 1), 0);
    EXPECT_EQ(p->FindConnectInfo(coil, 0), 1);
    EXPECT_EQ(p->GetConnectInfoConnector(0 | CProject::kConnectorEnd), pipe);
    EXPECT_EQ(p->GetConnectInfoComponent(1 | CProject::kComponentEnd), coil);
    EXPECT_EQ(p->GetConnectInfoObject(1), nullptr);
    EXPECT_EQ(p->GetConnectInfoOwnerIndex(0), 1);
    // One circuit each: the pipe joins everything into one network.
    EXPECT_EQ(p->GetNetworkCount(), 1);
}

TEST_F(ProjectGraphTest, TwoCircuitsMakeTwoNetworks)
{
    TestComponent* hx = Add({0, 0, 1, 1});
    p->RebuildConnectionGraph(FALSE);
    ASSERT_EQ(p->GetConnectInfoCount(), 4);
    EXPECT_EQ(p->GetConnectInfo(0)->m_siblings.GetSize(), 1);
    EXPECT_EQ(p->GetConnectInfo(0)->m_siblings[0], 1);
    EXPECT_EQ(p->GetConnectInfo(2)->m_siblings[0], 3);
    EXPECT_EQ(p->GetNetworkCount(), 2);
    EXPECT_NE(p->GetConnectInfo(0)->m_network, p->GetConnectInfo(2)->m_network);
    (void)hx;
}

TEST_F(ProjectGraphTest, TwoConnectorsAtOnePointHaveNoSingleNode)
{
    TestComponent* a = Add({0});
    TestComponent* b = Add({0});
    p->AddConnector(new TestConnector(a, b));
    p->AddConnector(new TestConnector(a, b));
    EXPECT_EQ(p->FindConnectInfo(a, 0), -1);
    CMyArray<int> all;
    p->FindConnectInfoAll(all, a, 0);
    ASSERT_EQ(all.GetSize(), 2);
    EXPECT_EQ(all[0], 0);
    EXPECT_EQ(all[1], 2);
}

TEST_F(ProjectGraphTest, HostOfAPhysicalConnectionGetsAWholeComponentNode)
{
    TestComponent* host = Add({});
    TestComponent* fan = Add({0});
    p->AddPhysicalConnection(new CPhysicalConnection(p.get(), host, fan));
    const int whole = p->FindConnectInfo(host, -1);
    ASSERT_GE(whole, 0);
    EXPECT_EQ(p->GetConnectInfo(p->FindConnectInfo(fan, 0))->m_pairedNode, whole);
}

TEST_F(ProjectGraphTest, SuspendedGraphKeepsTheOldNodes)
{
    Add({0});
    const int before = p->GetConnectInfoCount();
    p->SuspendGraph();
    Add({0, 0});
    EXPECT_EQ(p->GetConnectInfoCount(), before);
    p->ResumeGraph();
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(p->GetConnectInfoCount(), before + 2);
}
