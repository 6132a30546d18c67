#include "assemblies/CAssembly.h"

#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

// A free-drawn kind whose connect points all stand on its position, with
// fixed bounds around the position.
class Block : public CComponent {
public:
    Block(CProject* project, int points, CRectD extent = {-1, -1, 1, 1}) : CComponent(project), m_extent(extent)
    {
        m_KindPoints.Resize(points, points);
        for (int i = 0; i < points; ++i) {
            m_KindPoints[i].Set(0, Medium_Hydronic, Flow_Out);
            m_KindPoints[i].GetDisplayData().m_direction = Direction_Up;
        }
    }
    int GetConnectionCount() override { return static_cast<int>(m_KindPoints.GetSize()); }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
    CRectD GetBounds() override { return Shifted(); }
    CRectD GetDrawBounds(BOOL) override { return Shifted(); }

    CRectD Shifted() const
    {
        const CPointD p = GetPosition();
        return CRectD(p.x + m_extent.left, p.y + m_extent.top, p.x + m_extent.right, p.y + m_extent.bottom);
    }
    CRectD m_extent;
};

class AssemblyTest : public ProjectTest {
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
    Block* Add(CAssembly& a, CPointD at, int points = 2, CRectD extent = {-1, -1, 1, 1},
               CProjectDispObj* host = nullptr)
    {
        auto* b = new Block(p.get(), points, extent);
        a.AddObject(b, host);
        b->MoveBy(CSizeD(at.x, at.y));
        return b;
    }
    std::unique_ptr<CProject> p;
};

TEST_F(AssemblyTest, EachKindSaysWhenItCanBeJoined)
{
    CAssembly plain(p.get(), 0, 0);
    EXPECT_FALSE(plain.IsConnected());
    Block* b = Add(plain, {0, 0});
    EXPECT_TRUE(plain.IsConnected());

    CAssemblyInOut io(p.get(), 0, 0);
    io.m_Inlet2.SetStart(b, 0);
    io.m_Outlet2.SetStart(b, 1);
    EXPECT_FALSE(io.IsConnected());
    io.m_Inlet.SetStart(b, 0);
    io.m_Outlet.SetStart(b, 1);
    io.m_Inlet2.Reset();
    EXPECT_TRUE(io.IsConnected());

    CAssemblyInOutVariable none(p.get(), 0, 0, 0, 0);
    EXPECT_TRUE(none.IsConnected());
    CAssemblyInOutVariable many(p.get(), 0, 0, 2, 3);
    ASSERT_EQ(many.m_Inlets.GetSize(), 2);
    ASSERT_EQ(many.m_Outlets.GetSize(), 3);
    for (auto* runs : {&many.m_Inlets, &many.m_Outlets})
        for (INT_PTR i = 0; i < runs->GetSize(); ++i)
            (*runs)[i].SetStart(b, 0);
    EXPECT_TRUE(many.IsConnected());
    many.m_Outlets[1].Reset();
    EXPECT_FALSE(many.IsConnected());

    CAssemblyOne one(p.get(), 0, 0);
    EXPECT_FALSE(one.IsConnected());
    one.m_Connection1.SetStart(b, 0);
    EXPECT_TRUE(one.IsConnected());

    CAssemblyPlenum plenum(p.get(), 0, 0);
    EXPECT_FALSE(plenum.IsConnected());
    plenum.m_pPlenum = b;
    EXPECT_TRUE(plenum.IsConnected());

    CAssemblySpace space(p.get(), 0, 0);
    space.SetSpace(b);
    space.m_Connection1.SetStart(b, 0);
    space.m_Connection2.SetStart(b, 1);
    EXPECT_FALSE(space.IsConnected());
    space.m_Connection3.SetStart(b, 0);
    EXPECT_TRUE(space.IsConnected());
}

TEST_F(AssemblyTest, BoundsJoinTheListsAndTheRunEnds)
{
    CAssemblyInOut io(p.get(), 0, 0);
    EXPECT_EQ(io.GetBounds(), CRectD());
    EXPECT_EQ(io.GetDrawBounds(), CRectD());

    // With nothing listed, a set inlet spans the rectangle from the origin.
    CAssembly holder(p.get(), 0, 0);
    Block* far = Add(holder, {5, 3});
    io.m_Inlet.SetStart(far, 0);
    EXPECT_EQ(io.GetBounds(), CRectD(0, 0, 5, 3));

    // An object without extent does not pull the group to the origin.
    Add(io, {10, 10}, 2, CRectD());
    Block* a = Add(io, {20, 20});
    io.m_Inlet.Reset();
    EXPECT_EQ(io.GetBounds(), CRectD(10, 10, 21, 21));
    EXPECT_EQ(io.GetDrawBoundsExcept(a), CRectD());

    // The outlet's end (moves applied) widens the rectangle.
    io.m_Outlet.SetStart(a, 0);
    io.m_Outlet.AddMove(CPtMove(1, 2, 4.0));
    EXPECT_EQ(io.GetDrawBounds(), CRectD(10, 10, 24, 21));

    // A variable group skips the runs of the excluded object.
    CAssemblyInOutVariable v(p.get(), 0, 0, 1, 1);
    Block* b = Add(v, {2, 2});
    v.m_Inlets[0].SetStart(far, 0);
    v.m_Outlets[0].SetStart(b, 0);
    EXPECT_EQ(v.GetDrawBounds(), CRectD(1, 1, 5, 3));
    EXPECT_EQ(v.GetDrawBoundsExcept(far), CRectD(1, 1, 3, 3));
}

TEST_F(AssemblyTest, MovingTheGroupMovesEachObjectOnce)
{
    CAssemblyInOut io(p.get(), 0, 0);
    Block* unit = Add(io, {0, 0});
    Block* part = Add(io, {1, 0}, 1, {-1, -1, 1, 1}, unit);  // hung on a listed unit
    CAssembly other(p.get(), 0, 0);
    Block* foreignHost = Add(other, {50, 50});
    Block* hung = Add(io, {2, 0}, 1, {-1, -1, 1, 1}, foreignHost);
    io.m_rcBounds = CRectD(-1, -1, 3, 1);

    io.m_Inlet.SetStart(unit, 0);
    io.m_Inlet.AddMove(CPtMove(2, 1, 7.0));            // absolute x
    io.m_Inlet.AddMove(CPtMove(PTMOVE_Y | 2, 3, 4.0));  // absolute y
    io.m_Outlet.SetStart(unit, 1);
    io.m_Outlet.AddMove(CPtMove(0, 2, 1.5));            // relative

    io.MoveBy(CSizeD(10, 20));
    EXPECT_EQ(unit->GetPosition(), CPointD(10, 20));
    EXPECT_EQ(part->GetPosition(), CPointD(11, 20));
    EXPECT_EQ(hung->GetPosition(), CPointD(12, 20));
    EXPECT_EQ(foreignHost->GetPosition(), CPointD(50, 50));
    EXPECT_EQ(io.m_rcBounds, CRectD(9, 19, 13, 21));
    EXPECT_EQ(io.m_Inlet.m_Moves[0].m_Distance, 17.0);
    EXPECT_EQ(io.m_Inlet.m_Moves[1].m_Distance, 24.0);
    EXPECT_EQ(io.m_Outlet.m_Moves[0].m_Distance, 1.5);

    io.MoveByX(1);
    io.MoveByY(-2);
    EXPECT_EQ(unit->GetPosition(), CPointD(11, 18));

    // Anchors put the chosen corner of the recorded rectangle on the origin;
    // an unknown code moves nothing.
    io.MoveAnchorToOrigin(9);
    EXPECT_EQ(unit->GetPosition(), CPointD(11, 18));
    io.MoveAnchorToOrigin(5);  // bottom right
    EXPECT_EQ(io.m_rcBounds.BottomRight(), CPointD(0, 0));
    io.MoveEndToOrigin(CComponentConnection(part, 0));
    EXPECT_EQ(part->GetPosition(), CPointD(0, 0));
    io.MovePointToOrigin(-3, 4);
    EXPECT_EQ(part->GetPosition(), CPointD(3, -4));
}

TEST_F(AssemblyTest, AnnotationsThatFollowTheirObjectsAreNotMovedTwice)
{
    CAssembly a(p.get(), 0, 0);
    auto* text = new CAnnotationText(p.get(), CPointD(1, 1), 0, nullptr, "Plant");
    a.AddObject(text);
    auto* onObject = new CAnnotationFloorPlanObj(p.get(), CPointD(2, 2), 0, nullptr, nullptr, {});
    a.AddObject(onObject);
    ASSERT_EQ(a.m_Annotations.GetSize(), 2);
    const CPointD before = onObject->GetAbsolutePosition();
    a.MoveBy(CSizeD(5, 0));
    EXPECT_EQ(text->GetAbsolutePosition(), CPointD(6, 1));
    EXPECT_EQ(onObject->GetAbsolutePosition(), before);
}

TEST_F(AssemblyTest, ReorderAbsorbAndAttach)
{
    CAssembly a(p.get(), 0, 0);
    Block* first = Add(a, {0, 0});
    Block* second = Add(a, {1, 0});
    Block* third = Add(a, {2, 0});
    a.MoveComponentToFront(third);
    a.MoveComponentToBack(first);
    a.MoveComponentToFront(nullptr);
    Block stranger(p.get(), 1);
    a.MoveComponentToBack(&stranger);
    ASSERT_EQ(a.m_Components.GetSize(), 3);
    EXPECT_EQ(a.m_Components[0], third);
    EXPECT_EQ(a.m_Components[1], second);
    EXPECT_EQ(a.m_Components[2], first);

    CAssembly sub(p.get(), 0, 0);
    Block* host = Add(sub, {9, 9});
    Add(sub, {9, 8}, 1, {-1, -1, 1, 1}, host);
    a.Absorb(sub);
    EXPECT_EQ(a.m_Components.GetSize(), 5);
    EXPECT_EQ(a.m_PhysicalConnections.GetSize(), 1);
    EXPECT_EQ(sub.m_Components.GetSize(), 0);
    EXPECT_EQ(sub.m_PhysicalConnections.GetSize(), 0);

    CAssembly outer(p.get(), 0, 0);
    Block* cabinet = Add(outer, {0, 0});
    CAssembly inner(p.get(), 0, 0);
    Add(inner, {1, 1});
    Add(inner, {2, 2});
    inner.AttachAllTo(cabinet);
    EXPECT_EQ(inner.m_PhysicalConnections.GetSize(), 2);
    for (CProjectDispObj* o : inner.m_Components)
        EXPECT_EQ(p->GetPhysicalHost(o), cabinet);
}

TEST_F(AssemblyTest, ReorientTurnsAGroupAboutItsRectangle)
{
    CAssembly empty(p.get(), 0, 0);
    empty.Reorient(4);  // nothing to turn, nothing happens

    CAssembly a(p.get(), 0, 0);
    Block* left = Add(a, {0, 0});
    Block* right = Add(a, {10, 0});
    a.Reorient(4);  // mirror left to right about (-1, -1, 11, 1)
    EXPECT_NEAR(left->GetPosition().x, 10, 1e-9);
    EXPECT_NEAR(right->GetPosition().x, 0, 1e-9);
}

TEST_F(AssemblyTest, FloorPlanScaleRoundTrips)
{
    p->SetFloorPlanScaling(0.25, FALSE);
    CAssembly a(p.get(), 0, 0);
    EXPECT_EQ(a.ApplyFloorPlanZoom(8), 2);
    CRectD r;
    a.ApplyFloorPlanZoomToRect(r, CRectD(4, 8, 12, 16));
    EXPECT_EQ(r, CRectD(1, 2, 3, 4));
    CRectD back;
    a.RemoveFloorPlanZoomFromRect(back, r);
    EXPECT_EQ(back, CRectD(4, 8, 12, 16));
    CPointD pt;
    a.RemoveFloorPlanZoomFromPoint(pt, CPointD(1, 2));
    EXPECT_EQ(pt, CPointD(4, 8));
}

TEST_F(AssemblyTest, RemovedGroupComesBackWithUndo)
{
    CAssemblyInOut io(p.get(), 0, 0);
    Block* unit = Add(io, {0, 0});
    Add(io, {1, 0}, 1, {-1, -1, 1, 1}, unit);
    const INT_PTR before = p->m_ComponentArray.GetSize();
    ASSERT_EQ(before, 2);
    p->StartNewUndoLevel();
    io.RemoveFromProject();
    EXPECT_EQ(p->m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(io.m_Components.GetSize(), 0);
    ASSERT_TRUE(p->CanUndo());
    p->Undo();
    EXPECT_EQ(p->m_ComponentArray.GetSize(), before);
}

TEST_F(AssemblyTest, ArraysOfGroupsMeasureAndDelete)
{
    CAssemblyInOutArray column;
    EXPECT_EQ(column.GetBounds(), CRectD());
    auto* g1 = new CAssemblyInOut(p.get(), 0, 0);
    Add(*g1, {0, 0});
    auto* g2 = new CAssemblyInOut(p.get(), 0, 0);
    Add(*g2, {10, 5});
    column.Add(g1);
    column.Add(nullptr);
    column.Add(g2);
    EXPECT_EQ(column.GetDrawBounds(), CRectD(-1, -1, 11, 6));

    CAssemblyInOutArrayArray rows;
    rows.SetSize(1);
    rows[0].Append(column);
    column.RemoveAll();
    EXPECT_EQ(rows.GetBounds(), CRectD(-1, -1, 11, 6));
    rows.DeleteAll();
    EXPECT_EQ(rows.GetSize(), 0);
    EXPECT_EQ(p->m_ComponentArray.GetSize(), 2);  // the groups owned no object
}

}  // namespace
