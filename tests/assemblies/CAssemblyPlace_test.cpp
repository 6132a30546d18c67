#include "assemblies/CAssembly.h"

#include "model/component/CComponent.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

// A free-drawn kind with connect points at fixed offsets from its position
// and bounds 2 wide and 1 high from its position.
class Piece : public CComponent {
public:
    Piece(CProject* project, std::initializer_list<CPointD> offsets) : CComponent(project)
    {
        const int n = static_cast<int>(offsets.size());
        m_KindPoints.Resize(n, n);
        int i = 0;
        for (const CPointD& o : offsets) {
            m_KindPoints[i].Set(0, Medium_Hydronic, Flow_Out);
            m_KindPoints[i].GetDisplayData().m_direction = Direction_Up;
            m_KindPoints[i].GetDisplayData().m_offset = o;
            ++i;
        }
    }
    int GetConnectionCount() override { return static_cast<int>(m_KindPoints.GetSize()); }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
    CRectD GetBounds() override
    {
        const CPointD p = GetPosition();
        return CRectD(p.x, p.y, p.x + 2, p.y + 1);
    }
    CRectD GetDrawBounds(BOOL) override { return GetBounds(); }
};

class PlaceTest : public ProjectTest {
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
    Piece* Add(CAssembly& into, CPointD at, std::initializer_list<CPointD> offsets = {{0, 0}, {1, 0}})
    {
        auto* piece = new Piece(p.get(), offsets);
        into.AddObject(piece);
        piece->MoveTo(at);
        return piece;
    }
    CPointD Point(CComponent* c, int n) { return CComponentConnection(c, n).GetEndPoint(FALSE); }
    std::unique_ptr<CProject> p;
    std::unique_ptr<CAssembly> a;
};

TEST_F(PlaceTest, ConnectPointsGoOnTheirReferences)
{
    Piece* x = Add(*a, {1, 5});
    Piece* y = Add(*a, {7, 2});
    Piece* moving = Add(*a, {0, 0});

    PlaceConnectPointXY(moving, 1, x, 0, y, 0, 0.1, -0.2);
    EXPECT_EQ(Point(moving, 1), CPointD(1.1, 1.8));

    // An unset run ends at the origin.
    PlaceConnectPointOffset(moving, 0, CComponentConnection(), 0.5, 0.25);
    EXPECT_EQ(Point(moving, 0), CPointD(0.5, 0.25));

    CComponentConnection run(x, 1);
    run.AddMove(CPtMove(1, 2, 3.0));
    PlaceConnectPointOffset(moving, 0, run, 0, 1);
    EXPECT_EQ(Point(moving, 0), CPointD(5, 6));
    PlaceConnectPointXY(CComponentConnection(moving, 1), run, y, 0, 0, 0);
    EXPECT_EQ(Point(moving, 1), CPointD(5, 2));

    // A connect point the component lacks leaves it where it is.
    const CPointD before = moving->GetPosition();
    PlaceConnectPoint(moving, 7, CPointD(40, 40));
    EXPECT_EQ(moving->GetPosition(), before);
}

TEST_F(PlaceTest, RunEndLandsOnTheReference)
{
    Piece* ref = Add(*a, {10, 10});
    Piece* moving = Add(*a, {0, 0});
    CComponentConnection bare(moving, 0);
    PlaceRunEndAt(bare, ref, 1, 0.5, 0);
    EXPECT_EQ(Point(moving, 0), CPointD(11.5, 10));

    CComponentConnection run(moving, 0);
    run.AddMove(CPtMove(1, 2, 2.0));
    run.AddMove(CPtMove(1, 2, 1.0));
    PlaceRunEndAt(run, ref, 0, 0, 0);
    EXPECT_EQ(Point(moving, 0), CPointD(7, 10));
    EXPECT_EQ(run.GetEndPoint(TRUE), CPointD(10, 10));
}

TEST_F(PlaceTest, CornersGoOnCorners)
{
    Piece* unit = Add(*a, {4, 4});
    Piece* moving = Add(*a, {0, 0});
    a->PlaceAtRectAnchor(moving, CRectD(0, 0, 10, 6), 5, 5, 0, 0);  // bottom right on bottom right
    EXPECT_EQ(moving->GetBounds(), CRectD(8, 5, 10, 6));
    a->PlaceAtObjectAnchor(moving, unit, 3, 1, 0, 0);  // top left on the unit's top right
    EXPECT_EQ(moving->GetBounds(), CRectD(6, 4, 8, 5));
}

TEST_F(PlaceTest, SubAssembliesLineUpSideways)
{
    const struct {
        BOOL leftward;
        double first, second, cursorAfter;
    } kCases[] = {
        // gap 1 from x 100, widths 2 and 4
        {FALSE, 101, 104, 108},
        {TRUE, 97, 92, 92},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.leftward);
        CAssembly outer(p.get(), 0, 0);
        CPointD cursor(100, 50);
        Piece* pieces[2] = {};
        const double widths[2] = {2, 4};
        for (int i = 0; i < 2; ++i) {
            CAssembly sub(p.get(), 0, 0);
            pieces[i] = Add(sub, {0, 0});
            sub.m_rcBounds = CRectD(0, 0, widths[i], 1);
            outer.PlaceSubAssemblySideways(sub, cursor, 1, c.leftward);
            EXPECT_EQ(sub.m_Components.GetSize(), 0);
        }
        EXPECT_EQ(pieces[0]->GetPosition(), CPointD(c.first, 50));
        EXPECT_EQ(pieces[1]->GetPosition(), CPointD(c.second, 50));
        EXPECT_EQ(cursor, CPointD(c.cursorAfter, 50));
        EXPECT_EQ(outer.m_Components.GetSize(), 2);
    }

    CAssembly outer(p.get(), 0, 0);
    outer.m_ptInsert = CPointD(3, 4);
    CAssembly sub(p.get(), 0, 0);
    Piece* piece = Add(sub, {1, 1});
    outer.PlaceSubAssemblyAtInsertPoint(sub);
    EXPECT_EQ(piece->GetPosition(), CPointD(4, 5));
    EXPECT_EQ(outer.m_ptInsert, CPointD(3, 4));
}

}  // namespace
