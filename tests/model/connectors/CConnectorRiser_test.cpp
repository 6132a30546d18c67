#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

// Floor-plan levels are bands 10 in high, numbered upwards: y 0-10 is level
// 0, y 10-20 level -1.
class LevelProject : public TestComponentProject {
public:
    int GetFloorPlanLevel(const CPointD& p) const override { return -static_cast<int>(std::floor(p.y / 10.0)); }
    double GetFloorPlanLevelHeight() const override { return 10.0; }
};

struct Riser : ::testing::Test {
    Riser()
    {
        a.SetSymbolVariant(TRUE);
        b.SetSymbolVariant(TRUE);
        c.SetEnds(&a, 0, &b, 0);
    }
    void Line(std::initializer_list<CPointD> points)
    {
        c.GetPoints().RemoveAll();
        for (const CPointD& p : points)
            c.GetPoints().Add(p);
    }
    LevelProject project;
    CComponent a{&project}, b{&project};
    CConnector c{&project};
};

TEST_F(Riser, StartRiserSpansWholeLevels)
{
    ASSERT_TRUE(c.IsOnFloorPlan());
    Line({{0, 2}, {0, 15}, {6, 15}});
    c.PlaceStart(CPointD(0, 3));
    EXPECT_EQ(c.GetPoints()[0], CPointD(0, 3));
    EXPECT_EQ(c.GetPoints()[1], CPointD(0, 13));  // one level down, same place in the band
}

TEST_F(Riser, EndRiserBeforeTheLastRunKeepsWholeLevelsAndJogsToTheEnd)
{
    Line({{0, 2}, {5, 2}, {5, 15}, {8, 15}});
    c.PlaceEnd(CPointD(8, 16));
    ASSERT_EQ(c.GetPointCount(), 6);
    EXPECT_EQ(c.GetPoints()[2], CPointD(5, 12));
    EXPECT_EQ(c.GetPoints()[3], CPointD(8, 12));
    EXPECT_EQ(c.GetPoints()[5], CPointD(8, 16));
}

TEST_F(Riser, EndingInARiserAddsAJogToTheConnectPoint)
{
    Line({{0, 2}, {5, 2}, {5, 15}});
    c.PlaceEnd(CPointD(6, 16));
    // The riser ends one level down at y 12; a jog reaches the end at (6, 16).
    ASSERT_GE(c.GetPointCount(), 4);
    EXPECT_EQ(c.GetPoints()[2].y, 12.0);
    EXPECT_EQ(c.GetPointAt(-1), CPointD(6, 16));
    EXPECT_EQ(c.GetPointAt(-2).x, 6.0);
}

TEST_F(Riser, OffTheFloorPlanNothingIsARiser)
{
    a.SetSymbolVariant(FALSE);
    Line({{0, 2}, {0, 15}, {6, 15}});
    c.PlaceStart(CPointD(0, 3));
    EXPECT_EQ(c.GetPoints()[1], CPointD(0, 15));
}

}  // namespace
