#include "model/display/CConnectInfo.h"

#include "model/display/CConnectPoint.h"
#include "model/display/CProjectDispObj.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

// A component whose connect points report fixed flows.
class FakeComponent : public CProjectDispObj {
public:
    using CProjectDispObj::CProjectDispObj;
    BYTE GetConnectPointFlow(int scenario, int index) override { return m_flow; }
    BYTE m_flow = Flow_Unknown;
};

// A connector with per-scenario flow codes and two ends.
class FakeConnector : public CProjectDispObj {
public:
    using CProjectDispObj::CProjectDispObj;
    BYTE GetConnectorFlowCode(int scenario) override
    {
        return scenario < static_cast<int>(m_codes.size()) ? m_codes[static_cast<size_t>(scenario)] : 0;
    }
    CProjectDispObj* GetConnectorEnd(BOOL start) override { return start ? m_start : m_end; }
    std::vector<BYTE> m_codes;
    CProjectDispObj* m_start = nullptr;
    CProjectDispObj* m_end = nullptr;
};

} // namespace

TEST(CConnectInfo, ConnectorFlowCodesDecideTheEnds)
{
    TestProject project;
    project.AddScenario("a", 1);
    project.AddScenario("b", 0);
    project.AddScenario("c", 0);
    project.AddScenario("d", 0);
    FakeComponent source(&project), sink(&project);
    source.m_flow = Flow_Both;
    FakeConnector pipe(&project);
    pipe.m_start = &source;
    pipe.m_end = &sink;
    pipe.m_codes = {1, 2, 4, 0};

    CConnectInfo atStart(&source, 0, &pipe);
    CConnectInfo atEnd(&sink, 1, &pipe);
    EXPECT_EQ(atStart.GetScenarioCount(), 4);
    EXPECT_EQ(atStart.GetScenarioData(0), Flow_Out);
    EXPECT_EQ(atEnd.GetScenarioData(0), Flow_In);
    EXPECT_EQ(atStart.GetScenarioData(1), Flow_In);
    EXPECT_EQ(atEnd.GetScenarioData(1), Flow_Out);
    EXPECT_EQ(atEnd.GetScenarioData(2), Flow_None);
    EXPECT_EQ(atStart.GetScenarioData(3), Flow_Both);  // code 0: the component's own flow
    EXPECT_EQ(atStart.GetScenarioData(-1), atStart.GetScenarioData(0));
    EXPECT_EQ(atStart.GetObject(), &pipe);
    EXPECT_EQ(atStart.m_pairedNode, -1);
    EXPECT_EQ(atStart.m_network, -1);
}

TEST(CConnectInfo, AFreeConnectorEndTakesItsProjectFromTheConnector)
{
    TestProject project;
    project.AddScenario("a", 1);
    project.AddScenario("b", 1);
    FakeComponent source(&project);
    FakeConnector pipe(&project);
    pipe.m_start = &source;
    pipe.m_codes = {1, 4};
    CConnectInfo freeEnd(nullptr, -1, &pipe);
    EXPECT_EQ(freeEnd.GetScenarioCount(), 2);
    EXPECT_EQ(freeEnd.GetScenarioData(0), Flow_In);
    EXPECT_EQ(freeEnd.GetScenarioData(1), Flow_None);
}

TEST(CConnectInfo, NodesWithoutScenariosOrConnector)
{
    FakeComponent lone;  // no project
    lone.m_flow = Flow_Out;
    CConnectInfo node(&lone, 2, nullptr);
    EXPECT_EQ(node.GetScenarioCount(), 0);
    EXPECT_EQ(node.GetScenarioData(-1), Flow_Unknown);
    EXPECT_EQ(node.GetCommonScenarioData(), Flow_Unknown);
    EXPECT_EQ(node.GetObject(), &lone);

    CConnectInfo nothing(nullptr, 0, nullptr);
    EXPECT_EQ(nothing.GetObject(), nullptr);
    EXPECT_EQ(nothing.GetScenarioCount(), 0);
}

TEST(CConnectInfo, SiblingsCopiesAndComparison)
{
    TestProject project;
    project.AddScenario("a", 1);
    project.AddScenario("b", 1);
    FakeComponent c(&project);
    c.m_flow = Flow_In;
    CConnectInfo node(&c, 0, nullptr);
    EXPECT_EQ(node.GetCommonScenarioData(), Flow_In);
    node.SetScenarioData(1, Flow_Out);
    EXPECT_EQ(node.GetCommonScenarioData(), Flow_Unknown);
    node.AddSibling(4);
    node.AddSibling(4);
    node.AddSibling(7);
    EXPECT_EQ(node.m_siblings.GetSize(), 2);

    CConnectInfo copy(node);
    EXPECT_FALSE(copy.IsDifferent(node));
    EXPECT_EQ(copy.m_siblings.GetSize(), 2);
    EXPECT_EQ(copy.GetScenarioData(1), Flow_Out);
    copy.m_connectionIndex = 1;
    EXPECT_TRUE(copy.IsDifferent(node));

    node.Init(&c, 0, nullptr);  // a rebuild clears the links
    EXPECT_EQ(node.m_siblings.GetSize(), 0);
}
