#include "model/component/CComponent.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace testsupport;

namespace {

// Connectors as plain placed objects with their two ends.
struct FakeConnector {
    std::unique_ptr<CProjectDispObj> obj = std::make_unique<CProjectDispObj>();
    const CProjectDispObj* startObject = nullptr;
    int startIndex = -1;
    const CProjectDispObj* endObject = nullptr;
    int endIndex = -1;
    BYTE computedFlow = 0;
    BYTE departure = 0;
    CPointD startPoint, endPoint;
};

class ConnectorProject : public TestComponentProject {
public:
    FakeConnector& Add(const CProjectDispObj* startObj, int startIdx, const CProjectDispObj* endObj, int endIdx)
    {
        connectors.push_back(std::make_unique<FakeConnector>());
        FakeConnector& c = *connectors.back();
        c.startObject = startObj;
        c.startIndex = startIdx;
        c.endObject = endObj;
        c.endIndex = endIdx;
        return c;
    }
    FakeConnector* Of(const CProjectDispObj* o) const
    {
        for (const auto& c : connectors)
            if (c->obj.get() == o)
                return c.get();
        return nullptr;
    }

    CProjectDispObj* FindConnectorAt(const CProjectDispObj* object, int index) const override
    {
        CProjectDispObj* found = nullptr;
        for (const auto& c : connectors) {
            if ((c->startObject == object && c->startIndex == index) || (c->endObject == object && c->endIndex == index)) {
                if (found)
                    return nullptr;
                found = c->obj.get();
            }
        }
        return found;
    }
    BOOL IsConnectorStartAt(const CProjectDispObj* connector, const CProjectDispObj* object, int index) const override
    {
        const FakeConnector* c = Of(connector);
        return c && c->startObject == object && c->startIndex == index;
    }
    BOOL IsConnectorAttachedTo(const CProjectDispObj* connector, const CProjectDispObj* object) const override
    {
        const FakeConnector* c = Of(connector);
        return c && (c->startObject == object || c->endObject == object);
    }
    void SetConnectorEnd(CProjectDispObj* connector, BOOL start, CProjectDispObj* object, int index) override
    {
        FakeConnector* c = Of(connector);
        (start ? c->startObject : c->endObject) = object;
        (start ? c->startIndex : c->endIndex) = index;
    }
    void RecordConnectorModify(CProjectDispObj*) override { ++connectorUndo; }
    BYTE GetConnectorComputedFlow(const CProjectDispObj* connector, int) const override { return Of(connector)->computedFlow; }
    BYTE GetDepartureSide(const CProjectDispObj* connector, const CComponent*, int) const override
    {
        return Of(connector)->departure;
    }
    void JoinConnectors(CProjectDispObj* c1, CProjectDispObj* c2, CComponent*) override { joins.push_back({c1, c2}); }
    CPointD GetConnectorEndPointAt(const CProjectDispObj* connector, const CProjectDispObj* object) const override
    {
        const FakeConnector* c = Of(connector);
        return c->startObject == object ? c->startPoint : c->endPoint;
    }
    CComponent* CreateTee(CProjectDispObj*) override
    {
        auto* tee = new CComponent(this);
        tee->GetKindPoints().Resize(3, 1);
        return tee;
    }
    void AddComponent(CComponent* c) override { added.emplace_back(c); }
    void ReattachConnectorEnd(CProjectDispObj* connector, CProjectDispObj* from, CProjectDispObj* to, int index) override
    {
        FakeConnector* c = Of(connector);
        if (c->startObject == from) {
            c->startObject = to;
            c->startIndex = index;
        } else if (c->endObject == from) {
            c->endObject = to;
            c->endIndex = index;
        }
    }

    std::vector<std::unique_ptr<FakeConnector>> connectors;
    std::vector<std::pair<CProjectDispObj*, CProjectDispObj*>> joins;
    std::vector<std::unique_ptr<CComponent>> added;
    int connectorUndo = 0;
};

// A valve with its inlet (0) and outlet (1) on a line, or at a right angle.
class Valve : public CComponent {
public:
    Valve(CProjectServices* project, bool angle) : CComponent(project), m_angle(angle)
    {
        m_KindPoints.Resize(2, 1);
        m_KindPoints[0].Set(0, Medium_Hydronic, Flow_Unknown);
        m_KindPoints[1].Set(0, Medium_Hydronic, Flow_Unknown);
        m_KindPoints[0].GetDisplayData().m_offset = CPointD(-0.5, 0);
        m_KindPoints[0].GetDisplayData().m_direction = Direction_Left;
        m_KindPoints[1].GetDisplayData().m_offset = angle ? CPointD(0, 0.5) : CPointD(0.5, 0);
        m_KindPoints[1].GetDisplayData().m_direction = angle ? Direction_Down : Direction_Right;
    }
    int GetConnectionCount() override { return 2; }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
    bool m_angle;
};

} // namespace

TEST(CComponentConnect, FlowThroughTurnsAStraightValvesConnectorsAround)
{
    ConnectorProject project;
    project.AddScenario("Cooling", 1);
    Valve valve(&project, false);
    project.objects.push_back(&valve);
    // Both connectors carry flow from the outlet side toward the inlet side.
    FakeConnector& in = project.Add(&valve, 0, nullptr, -1);
    in.computedFlow = 1;   // start (the valve's inlet) to end: out of the valve
    FakeConnector& out = project.Add(nullptr, -1, &valve, 1);
    out.computedFlow = 1;  // into the valve at its outlet

    EXPECT_TRUE(valve.MakeFlowThrough(0, 1));
    EXPECT_EQ(valve.GetCommonFlowDirection(0), Flow_In);
    EXPECT_EQ(valve.GetCommonFlowDirection(1), Flow_Out);
    EXPECT_EQ(in.startIndex, 1);    // exchanged
    EXPECT_EQ(out.endIndex, 0);
    EXPECT_FALSE(valve.MakeFlowThrough(0, 1));   // already so
}

TEST(CComponentConnect, FlowThroughLeavesAnAngleValvesConnectors)
{
    ConnectorProject project;
    project.AddScenario("Cooling", 1);
    Valve valve(&project, true);
    FakeConnector& in = project.Add(&valve, 0, nullptr, -1);
    in.computedFlow = 1;
    EXPECT_TRUE(valve.MakeFlowThrough(0, 1));
    EXPECT_EQ(in.startIndex, 0);
    EXPECT_EQ(valve.GetCommonFlowDirection(0), Flow_In);
}

TEST(CComponentConnect, TurnsTowardItsConnectors)
{
    ConnectorProject project;
    Valve valve(&project, false);
    valve.SetPositionRaw(CPointD(0, 0));
    // The inlet on the right side, its connector leaving upward, no connector
    // at the outlet: a quarter turn.
    valve.GetKindPoints()[0].GetDisplayData().m_direction = Direction_Right;
    valve.SetFlowDirection(0, Flow_In);
    valve.SetFlowDirection(1, Flow_Out);
    FakeConnector& in = project.Add(&valve, 0, nullptr, -1);
    in.departure = Direction_Up;
    valve.OrientToConnectors(0, 1);
    EXPECT_EQ(valve.GetOrientation(), 1);
    EXPECT_THROW(valve.OrientToConnectors(0, 5), std::invalid_argument);
}

TEST(CComponentConnect, RemovalJoinsTwoConnectorsOrMakesATee)
{
    ConnectorProject project;
    Valve valve(&project, false);
    FakeConnector& a = project.Add(&valve, 0, nullptr, -1);
    FakeConnector& b = project.Add(nullptr, -1, &valve, 1);
    EXPECT_EQ(valve.JoinConnectorsOnRemove(), 1);
    ASSERT_EQ(project.joins.size(), 1u);
    EXPECT_EQ(project.joins[0].first, a.obj.get());
    EXPECT_EQ(project.joins[0].second, b.obj.get());

    // Three connectors on one path: a tee where the run meets the branch.
    class ThreePort : public Valve {
    public:
        using Valve::Valve;
        int GetConnectionCount() override { return 3; }
    };
    ConnectorProject p3;
    ThreePort three(&p3, false);
    three.GetKindPoints().Resize(3, 1);
    three.GetKindPoints()[2].Set(0, Medium_Hydronic, Flow_Unknown);
    FakeConnector& c1 = p3.Add(&three, 0, nullptr, -1);
    FakeConnector& c2 = p3.Add(&three, 1, nullptr, -1);
    FakeConnector& c3 = p3.Add(&three, 2, nullptr, -1);
    c1.startPoint = CPointD(0, 5);
    c2.startPoint = CPointD(4, 5);
    c3.startPoint = CPointD(2, 8);
    EXPECT_EQ(three.JoinConnectorsOnRemove(), 1);
    ASSERT_EQ(p3.added.size(), 1u);
    EXPECT_EQ(p3.added[0]->GetPosition(), CPointD(2, 5));
    EXPECT_EQ(c1.startObject, p3.added[0].get());
    EXPECT_EQ(c3.startIndex, 2);
}
