#include "model/component/CComponentConnection.h"

#include "model/component/CComponent.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A free-drawn kind (shape 0xFFFE) with one point facing up at (0, 0).
class FreeKind : public CComponent {
public:
    explicit FreeKind(CProjectServices* project) : CComponent(project)
    {
        m_KindPoints.Resize(1, 1);
        m_KindPoints[0].Set(0, Medium_Hydronic, Flow_Out);
        m_KindPoints[0].GetDisplayData().m_direction = Direction_Up;
    }
    int GetConnectionCount() override { return 1; }
    WORD GetShapeId(const CComponent&) override { return SHAPE_FREE; }
};

struct Fixture {
    TestComponentProject project;
    FreeKind c{&project};
    Fixture()
    {
        project.objects.push_back(&c);
        c.SetPositionRaw(CPointD(10, 10));
    }
};

} // namespace

TEST(CComponentConnection, EndDirectionWithoutMovesIsThePoints)
{
    Fixture f;
    CComponentConnection path(&f.c, 0);
    EXPECT_EQ(path.GetEndDirection(TRUE), Direction_Up);
    EXPECT_EQ(path.GetEndDirection(FALSE), Direction_Up);
    EXPECT_TRUE(path.SetEndDirection(Direction_Left));   // a free-drawn component takes it
    EXPECT_EQ(path.GetEndDirection(FALSE), Direction_Left);
}

TEST(CComponentConnection, MovesFromThePoint)
{
    Fixture f;
    CComponentConnection path(&f.c, 0);
    path.AddMove(CPtMove(0, 1, 2.0));
    path.AddMove(CPtMove(PTMOVE_Y | 1, 4, 1.5));
    EXPECT_EQ(path.GetEndPoint(TRUE), CPointD(8, 11.5));
    EXPECT_EQ(path.GetEndPoint(FALSE), CPointD(10, 10));
    EXPECT_EQ(path.GetEndDirection(TRUE), 4);

    EXPECT_TRUE(path.SetEndDirection(2));
    EXPECT_EQ(path.m_Moves.GetSize(), 3);
    EXPECT_EQ(path.m_Moves[2].m_Code, 1);
    EXPECT_EQ(path.m_Moves[2].m_Distance, 0.0);
    EXPECT_EQ(path.GetEndPoint(TRUE), CPointD(8, 11.5));
    EXPECT_FALSE(path.SetEndDirection(5));
    EXPECT_EQ(path.m_Moves.GetSize(), 3);

    CRectD r(9, 9, 9, 9);
    path.IncludeEndPoint(r);
    EXPECT_EQ(r, CRectD(8, 9, 9, 11.5));
    CRectD untouched(9, 9, 9, 9);
    path.IncludeEndPoint(untouched, &f.c);
    EXPECT_EQ(untouched, CRectD(9, 9, 9, 9));
}

TEST(CComponentConnection, TrimEndRun)
{
    Fixture f;
    CComponentConnection path(&f.c, 0);
    path.AddMove(CPtMove(0, 1, 1.0));
    path.AddMove(CPtMove(1, 2, 1.0));
    path.AddMove(CPtMove(1, 2, 1.0));
    EXPECT_EQ(path.TrimEndRun(), 1);
    EXPECT_EQ(path.m_Moves.GetSize(), 1);

    f.c.GetKindPoints()[0].GetDisplayData().m_direction = Direction_Right;
    CComponentConnection run(&f.c, 0);
    run.AddMove(CPtMove(1, 2, 1.0));
    run.AddMove(CPtMove(1, 2, 1.0));
    EXPECT_EQ(run.TrimEndRun(), 2);
    EXPECT_EQ(run.m_Moves.GetSize(), 0);
}

TEST(CComponentConnection, InvalidConnection)
{
    CComponentConnection none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetEndPoint(TRUE), CPointD(0, 0));
    EXPECT_EQ(none.GetEndDirection(TRUE), 0);
    EXPECT_FALSE(none.SetEndDirection(1));
    CRectD r(1, 1, 2, 2);
    none.IncludeEndPoint(r);
    EXPECT_EQ(r, CRectD(1, 1, 2, 2));
    EXPECT_FALSE(none.IsTeeWithDirection(1));
    Fixture f;
    EXPECT_TRUE(CComponentConnection(&f.c, 0) == CComponentConnection(&f.c, 0));
    EXPECT_FALSE(CComponentConnection(&f.c, 0).IsTeeWithDirection(Direction_Up));   // not a tee
}
