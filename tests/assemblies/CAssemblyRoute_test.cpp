#include "assemblies/CAssembly.h"

#include "model/component/CComponent.h"
#include "model/connectors/CPipeHydronic.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <vector>

using namespace projecttest;

namespace {

// A free-drawn kind with one connect point on its position facing the
// given direction, and a box around the position.
class Port : public CComponent {
public:
    Port(CProject* project, BYTE direction, CRectD extent) : CComponent(project), m_extent(extent)
    {
        m_KindPoints.Resize(1, 1);
        m_KindPoints[0].Set(0, Medium_Hydronic, Flow_Out);
        m_KindPoints[0].GetDisplayData().m_direction = direction;
    }
    int GetConnectionCount() override { return 1; }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
    CRectD GetBounds() override
    {
        const CPointD p = GetPosition();
        return CRectD(p.x + m_extent.left, p.y + m_extent.top, p.x + m_extent.right, p.y + m_extent.bottom);
    }
    CRectD GetDrawBounds(BOOL) override { return GetBounds(); }
    CRectD m_extent;
};

class RouteTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        a = std::make_unique<CAssembly>(p.get(), 0, 0);
    }
    void TearDown() override
    {
        a.reset();
        p.reset();
        ProjectTest::TearDown();
    }
    Port* Add(CPointD at, BYTE direction, CRectD extent = {0, 0, 0, 0})
    {
        auto* port = new Port(p.get(), direction, extent);
        a->AddObject(port);
        port->MoveTo(at);
        return port;
    }
    static std::vector<CPointD> Points(const CConnector& c)
    {
        std::vector<CPointD> out;
        for (INT_PTR i = 0; i < c.GetPoints().GetSize(); ++i)
            out.push_back(c.GetPoints()[i]);
        return out;
    }
    static void ExpectLine(const CConnector& c, std::vector<CPointD> want)
    {
        const std::vector<CPointD> got = Points(c);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
        }
    }
    std::unique_ptr<CProject> p;
    std::unique_ptr<CAssembly> a;
};

enum : BYTE { L = 1, R = 2, U = 3, D = 4 };

TEST_F(RouteTest, TurnsChosenFromHeadingEndAndBoxes)
{
    // Boxes that stand behind their connect points, so that no leg has to
    // clear them.
    const CRectD behindLeft(0, -1, 2, 1);
    const CRectD behindRight(-2, -1, 0, 1);
    const struct Case {
        const char* what;
        CPointD from;
        BYTE heading;
        CRectD fromBox;
        CPointD to;
        BYTE endDirection;
        CRectD toBox;
        std::vector<CPointD> line;
    } kCases[] = {
        {"ahead in line", {10, 5}, L, behindLeft, {4, 5}, L, behindLeft, {{10, 5}, {4, 5}}},
        {"behind and below: step, turn down", {10, 5}, L, behindLeft, {12, 8}, L, behindLeft,
         {{10, 5}, {9.9, 5}, {9.9, 8}, {12, 8}}},
        {"ahead, end facing back: halfway", {10, 5}, L, behindLeft, {4, 8}, R, behindRight,
         {{10, 5}, {7, 5}, {7, 8}, {4, 8}}},
        {"no direction: straight", {0, 0}, 0, {}, {3, 4}, L, {}, {{0, 0}, {3, 4}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Port* start = Add(c.from, c.heading, c.fromBox);
        Port* end = Add(c.to, c.endDirection, c.toBox);
        CPipeHydronic* pipe = a->NewPipeHydronic();
        a->RouteConnectorBetween(pipe, start, 0, end, 0);
        ExpectLine(*pipe, c.line);
        EXPECT_TRUE(pipe->IsStartAttachedTo(start, 0));
        EXPECT_TRUE(pipe->IsEndAttachedTo(end, 0));
    }
}

TEST_F(RouteTest, RightToRightInLineStepsAndTurnsDown)
{
    Port* start = Add({10, 5}, R, {-2, -1, 0, 1});
    Port* end = Add({4, 5}, R, {-2, -1, 0, 1});
    CPipeHydronic* pipe = a->NewPipeHydronic();
    a->RouteConnectorBetween(pipe, start, 0, end, 0);
    const std::vector<CPointD> line = Points(*pipe);
    ASSERT_GE(line.size(), 3u);
    EXPECT_NEAR(line[1].x, 10.1, 1e-9);
    EXPECT_NEAR(line[1].y, 5, 1e-9);
    EXPECT_NEAR(line[2].x, 10.1, 1e-9);
    EXPECT_GT(line[2].y, 5);
    EXPECT_EQ(line.back(), CPointD(4, 5));
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_TRUE(line[i].x == line[i - 1].x || line[i].y == line[i - 1].y) << i;
}

TEST_F(RouteTest, StartRunLegsComeFirst)
{
    // With a move on the start run the route turns where it stands.
    Port* start = Add({10, 5}, L, {0, -1, 2, 1});
    Port* end = Add({12, 8}, L, {0, -1, 2, 1});
    CComponentConnection run(start, 0);
    run.AddMove(CPtMove(0, L, 0.0));
    CPipeHydronic* pipe = a->NewPipeHydronic();
    a->RouteConnectorTo(pipe, run, end, 0);
    ExpectLine(*pipe, {{10, 5}, {10, 8}, {12, 8}});
    EXPECT_EQ(run.m_Moves.GetSize(), 1);  // the caller's run is left alone

    // A start run that reaches the end point stops there.
    Port* s2 = Add({0, 20}, R);
    Port* e2 = Add({2, 20}, L);
    CComponentConnection reach(s2, 0);
    reach.AddMove(CPtMove(1, R, 2.0));
    reach.AddMove(CPtMove(PTMOVE_Y | 1, D, 5.0));
    CPipeHydronic* straight = a->NewPipeHydronic();
    a->RouteConnectorTo(straight, reach, e2, 0);
    ExpectLine(*straight, {{0, 20}, {2, 20}});
}

TEST_F(RouteTest, MissingEndsLeaveTheConnectorFreeOrUntouched)
{
    Port* start = Add({0, 0}, R);
    CComponentConnection run(start, 0);
    run.AddMove(CPtMove(1, R, 2.0));
    CPipeHydronic* pipe = a->NewPipeHydronic();
    a->RouteConnector(pipe, run, CComponentConnection());
    ExpectLine(*pipe, {{0, 0}, {2, 0}});
    EXPECT_TRUE(pipe->IsStartAttachedTo(start, 0));
    EXPECT_EQ(pipe->GetEndObject(), nullptr);
    EXPECT_EQ(pipe->GetEndConnection(), -1);

    CPipeHydronic* none = a->NewPipeHydronic();
    a->RouteConnector(none, CComponentConnection(), CComponentConnection(start, 0));
    EXPECT_EQ(none->GetPointCount(), 0);
    EXPECT_EQ(none->GetStartObject(), nullptr);
}

}  // namespace
