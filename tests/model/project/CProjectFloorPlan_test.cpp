// The project side of floor-plan hosts and room loads.
#include "floorplan/CFloorPlanObj.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class ProjectFloorPlanTest : public ProjectTest {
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
    CFloorPlanObj* Add()
    {
        auto* o = new CFloorPlanObj(p.get());
        p->AddFloorPlanObj(o);
        return o;
    }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ProjectFloorPlanTest, MovingAnObjectToAnotherHostCanBeUndone)
{
    CFloorPlanObj* wallA = Add();
    CFloorPlanObj* wallB = Add();
    CFloorPlanObj* door = Add();
    p->AddPhysicalConnection(wallA, door);
    EXPECT_EQ(p->GetFloorPlanHost(door), wallA);
    CFloorPlanObjList attached;
    p->GetAttachedFloorPlanObjects(wallA, attached);
    ASSERT_EQ(attached.GetSize(), 1);
    EXPECT_EQ(attached[0], door);

    p->StartNewUndoLevel();
    p->ReattachFloorPlanObject(door, wallB);
    EXPECT_EQ(p->GetFloorPlanHost(door), wallB);
    p->Undo();
    EXPECT_EQ(p->GetFloorPlanHost(door), wallA);
}

TEST_F(ProjectFloorPlanTest, RoomLoadsReadTheSiteConditions)
{
    double winter = 0, summer = 0, w = 0, range = 0;
    ASSERT_TRUE(p->GetOutdoorDesignConditions(winter, summer, w, range));
    EXPECT_EQ(winter, p->m_WinterOutdoor.GetDryBulb());
    EXPECT_EQ(summer, p->m_SummerOutdoor.GetDryBulb());
    EXPECT_EQ(range, p->m_dSummerMeanDailyRange);
}
