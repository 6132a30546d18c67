#include "model/connectors/CConnector.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace testsupport;

namespace {

// A floor plan with level bands 10 in high, level 0 from y = 0 to 10 and the
// numbers growing upwards; floor-plan detail points move as the project's
// detail would slide them (the drawn component follows the delta).
class LevelProject : public TestProject, public CComponentServices {
public:
    int GetFloorPlanLevel(const CPointD& p) const override
    {
        return levelHeight > 0.0 ? -static_cast<int>(std::floor(p.y / levelHeight)) : 0;
    }
    double GetFloorPlanLevelHeight() const override { return levelHeight; }
    void UpdateConnectorRoutes(CComponent*) override { ++reroutes; }
    BOOL MoveFloorPlanDetailPoint(CComponent* drawn, int index, const CSizeD& delta) override
    {
        detailMoves.push_back({drawn, index, delta});
        drawn->Offset(delta);
        return TRUE;
    }

    struct DetailMove {
        CComponent* drawn;
        int index;
        CSizeD delta;
    };
    double levelHeight = 10.0;
    int reroutes = 0;
    std::vector<DetailMove> detailMoves;
};

class FreeShape : public CComponent {
public:
    using CComponent::CComponent;
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
};

// A floor-plan component whose connect point 0 is its position.
template <class C = CComponent>
C* PlaceOnFloorPlan(C* c, double x, double y)
{
    c->SetSymbolVariant(TRUE);
    c->SetPositionRaw(CPointD(x, y));
    return c;
}

void SetPoints(CConnector& c, std::initializer_list<CPointD> points)
{
    c.GetPoints().RemoveAll();
    for (const CPointD& p : points)
        c.GetPoints().Add(p);
}

std::vector<CPointD> PointsOf(const CConnector& c)
{
    std::vector<CPointD> out;
    for (INT_PTR i = 0; i < c.GetPoints().GetSize(); ++i)
        out.push_back(c.GetPoints()[i]);
    return out;
}

void ExpectPoints(const CConnector& c, const std::vector<CPointD>& expected)
{
    const std::vector<CPointD> got = PointsOf(c);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

// A two-point riser into a component ends on a whole level too, and a short
// run reaches the connect point.
TEST(CConnectorDrag, TwoPointRiserIntoAComponentEndsOnAWholeLevel)
{
    LevelProject project;
    CComponent start(&project);
    PlaceOnFloorPlan(&start, 0, 5);
    CComponent end(&project);
    PlaceOnFloorPlan(&end, 0, -14);
    CConnector c(&project, &start, 0);
    c.SetEnds(&start, 0, &end, 0);
    SetPoints(c, {{0, 5}, {0, -13}});
    c.PlaceEnd(CPointD(0, -14));
    ExpectPoints(c, {{0, 5}, {0, -15}, {0, -15}, {0, -14}});
}

// Dragging a riser to another height moves it with the runs beside it; a
// fixed component at the start keeps its end and gets a quarter-run stub.
TEST(CConnectorDrag, RiserHandleMovesTheRiserAndStubsAFixedStart)
{
    LevelProject project;
    CComponent start(&project);
    PlaceOnFloorPlan(&start, 0, 5);
    CConnector c(&project, &start, 0);
    SetPoints(c, {{0, 5}, {10, 5}, {10, -15}, {20, -15}});
    ASSERT_EQ(c.GetHandleCount(), 5);  // three segments, two riser points
    EXPECT_EQ(c.GetHandleColor(4), RGB(255, 255, 0));
    EXPECT_EQ(c.MoveHandleTo(4, CPointD(10, 3)), 6);
    ExpectPoints(c, {{0, 5}, {7.5, 5}, {7.5, 3}, {10, 3}, {10, -17}, {20, -17}});
    EXPECT_EQ(c.GetHandle(6).y, 3.0);  // the returned handle still stands for the dragged point
}

TEST(CConnectorDrag, RiserHandleWithFreeEndsNeedsNoStubs)
{
    LevelProject project;
    CComponent start(&project);
    PlaceOnFloorPlan(&start, 0, 5);
    FreeShape end(&project);
    PlaceOnFloorPlan(&end, 20, -15);
    CConnector c(&project, &start, 0);
    c.SetEnds(&start, 0, &end, 0);
    SetPoints(c, {{0, 5}, {0, 4}, {10, 4}, {10, -15}, {20, -15}});
    // Handle 6 is the riser's top (point 3): the end run and the free-shape
    // component at the end follow it.
    EXPECT_EQ(c.MoveHandleTo(6, CPointD(10, -12)), 6);
    ExpectPoints(c, {{0, 5}, {0, 7}, {10, 7}, {10, -12}, {20, -12}});
    EXPECT_EQ(end.GetPosition().y, -12.0);
    EXPECT_EQ(project.reroutes, 1);
}

// A floor-plan detail (its marker or its drawing) slides its connect point to
// follow the line; any other fixed component does not move.
TEST(CConnectorDrag, DetailsFollowTheLineEnds)
{
    LevelProject project;
    CComponent marker(&project);
    marker.SetObjectType(0x1078);
    PlaceOnFloorPlan(&marker, 0, 0);
    CComponent drawing(&project, &marker, 13);
    PlaceOnFloorPlan(&drawing, 30, 2);
    CComponent plain(&project);
    PlaceOnFloorPlan(&plain, 40, 0);

    // Route with details: the marker's point moves onto the line's start.
    CConnector a(&project, &marker, 0);
    a.SetEnds(&marker, 0, &plain, 0);
    SetPoints(a, {{2, 0}, {40, 0}});
    a.Route(TRUE);
    ASSERT_EQ(project.detailMoves.size(), 1u);
    EXPECT_EQ(project.detailMoves[0].drawn, &marker);
    EXPECT_DOUBLE_EQ(project.detailMoves[0].delta.cx, 2.0);
    EXPECT_DOUBLE_EQ(marker.GetPosition().x, 2.0);
    ExpectPoints(a, {{2, 0}, {40, 0}});

    // Without the flag nothing is dragged: the line goes back to the point.
    project.detailMoves.clear();
    SetPoints(a, {{5, 0}, {40, 0}});
    a.Route(FALSE);
    EXPECT_TRUE(project.detailMoves.empty());
    EXPECT_DOUBLE_EQ(a.GetPoints()[0].x, 2.0);

    // Moving the start across a two-point line carries the detail drawing at
    // the far end along, and the project re-routes it.
    CConnector b(&project, &plain, 0);
    b.SetEnds(&plain, 0, &drawing, 0);
    SetPoints(b, {{40, 2}, {30, 2}});
    project.reroutes = 0;
    b.PlaceStart(CPointD(40, 6));
    ASSERT_EQ(project.detailMoves.size(), 1u);
    EXPECT_EQ(project.detailMoves[0].drawn, &drawing);
    EXPECT_DOUBLE_EQ(project.detailMoves[0].delta.cy, 4.0);
    EXPECT_EQ(project.reroutes, 1);

    // A plain fixed component is never moved by the line.
    project.detailMoves.clear();
    SetPoints(a, {{2, 0}, {40, 3}});
    EXPECT_FALSE(a.DragEndDetail());
    EXPECT_TRUE(project.detailMoves.empty());
}

}  // namespace
