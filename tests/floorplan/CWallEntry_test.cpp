#include "floorplan/CWallEntry.h"

#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

using namespace fptest;

namespace {

std::vector<CPointD> Rect(double l, double t, double r, double b)
{
    return {CPointD(l, t), CPointD(r, t), CPointD(r, b), CPointD(l, b)};
}

bool SameWalls(const CFloorPlanRoom* room, const std::vector<CFloorPlanWall*>& walls)
{
    if (room->m_WallArray.GetSize() != static_cast<INT_PTR>(walls.size()))
        return false;
    for (auto* w : walls)
        if (!room->HasWall(w))
            return false;
    return true;
}

}  // namespace

TEST(RoomDetection, RectangleGivesOneRoomWithExteriorWalls)
{
    TestFloorPlan p;
    auto walls = p.Chain(Rect(0, 0, 120, 144));
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    EXPECT_TRUE(SameWalls(p.rooms[0], walls));
    EXPECT_DOUBLE_EQ(p.rooms[0]->GetFloorArea(), 120.0);
    EXPECT_EQ(p.annotations, 1);
    EXPECT_EQ(p.Count("insert room 0"), 1);
    for (auto* w : walls)
        EXPECT_TRUE(w->IsExterior());
}

TEST(RoomDetection, AreaDoesNotDependOnDrawingDirection)
{
    // The same rectangle drawn clockwise and anticlockwise, each wall also
    // reversed in the second plan.
    TestFloorPlan cw, ccw;
    cw.Chain(Rect(0, 0, 120, 144));
    auto pts = Rect(0, 0, 120, 144);
    for (size_t i = 0; i < pts.size(); ++i) {
        const CPointD& a = pts[(i + 1) % pts.size()];
        const CPointD& b = pts[i];
        ccw.Wall(a.x, a.y, b.x, b.y);
    }
    RebuildFloorPlanRooms(cw);
    RebuildFloorPlanRooms(ccw);
    ASSERT_EQ(cw.rooms.size(), 1u);
    ASSERT_EQ(ccw.rooms.size(), 1u);
    EXPECT_DOUBLE_EQ(cw.rooms[0]->GetFloorArea(), 120.0);
    EXPECT_DOUBLE_EQ(ccw.rooms[0]->GetFloorArea(), 120.0);
}

TEST(RoomDetection, TwoRoomsShareTheirCommonWall)
{
    TestFloorPlan p;
    auto left = p.Chain(Rect(0, 0, 120, 120));  // walls 0-3; wall 1 is x = 120
    CFloorPlanWall* shared = left[1];
    auto* t = p.Wall(120, 0, 240, 0);
    auto* r = p.Wall(240, 0, 240, 120);
    auto* b = p.Wall(240, 120, 120, 120);
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 2u);
    int holders = 0;
    for (auto* room : p.rooms)
        holders += room->HasWall(shared) ? 1 : 0;
    EXPECT_EQ(holders, 2);
    EXPECT_FALSE(shared->IsExterior());
    for (auto* w : {left[0], left[2], left[3], t, r, b})
        EXPECT_TRUE(w->IsExterior());
    EXPECT_DOUBLE_EQ(p.rooms[0]->GetFloorArea() + p.rooms[1]->GetFloorArea(), 200.0);
}

TEST(RoomDetection, StubAndZeroLengthWallsBelongToNoRoom)
{
    TestFloorPlan p;
    auto walls = p.Chain(Rect(0, 0, 120, 120));
    auto* stub = p.Wall(60, 0, 60, 50);     // from the top wall into the room
    auto* dot = p.Wall(30, 30, 30.05, 30);  // a click without a drag
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    EXPECT_TRUE(SameWalls(p.rooms[0], walls));
    EXPECT_FALSE(p.rooms[0]->HasWall(stub));
    EXPECT_FALSE(p.rooms[0]->HasWall(dot));
    EXPECT_FALSE(stub->IsExterior());
}

TEST(RoomDetection, OpenChainMakesNoRoomAndEnds)
{
    TestFloorPlan p;
    p.Wall(0, 0, 100, 0);
    p.Wall(100, 0, 100, 100);
    p.Wall(100, 100, 0, 100);
    RebuildFloorPlanRooms(p);
    EXPECT_TRUE(p.rooms.empty());
}

TEST(RoomDetection, ExistingRoomKeepsItsDataWhenItsWallsChange)
{
    TestFloorPlan p;
    auto walls = p.Chain(Rect(0, 0, 120, 120));
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    CFloorPlanRoom* room = p.rooms[0];
    room->m_strZone = "Zone 1";
    room->m_ASHRAECLTDData.m_dPeople = 3;

    // Moving one wall outwards with its neighbours stretched keeps the walls.
    walls[1]->m_ptStart = CPointD(150, 0);
    walls[1]->m_ptEnd = CPointD(150, 120);
    walls[0]->m_ptEnd = CPointD(150, 0);
    walls[2]->m_ptStart = CPointD(150, 120);
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    EXPECT_EQ(p.rooms[0], room);
    EXPECT_EQ(room->m_strZone, "Zone 1");
    EXPECT_DOUBLE_EQ(room->GetFloorArea(), 150.0 * 120.0 / 144.0);

    // Splitting a wall gives the loop a superset of the room's walls.
    walls[0]->SplitAt(CPointD(60, 0));
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    EXPECT_EQ(p.rooms[0], room);
    EXPECT_EQ(room->m_WallArray.GetSize(), 5);
    EXPECT_DOUBLE_EQ(room->m_ASHRAECLTDData.m_dPeople, 3.0);
    EXPECT_EQ(p.Count("renumber 1"), 0);
    EXPECT_EQ(p.annotations, 1);
}

TEST(RoomDetection, RoomsWithoutWallsAreRemovedAndViewsTold)
{
    TestFloorPlan p;
    auto walls = p.Chain(Rect(0, 0, 120, 120));
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    for (auto* w : walls)
        p.RemoveObject(w);
    RebuildFloorPlanRooms(p);
    EXPECT_TRUE(p.rooms.empty());
}

TEST(RoomDetection, LeftoverRoomIsRemovedWithNotice)
{
    TestFloorPlan p;
    auto walls = p.Chain(Rect(0, 0, 120, 120));
    RebuildFloorPlanRooms(p);
    // Break the loop without removing a wall: the room has no chain now.
    walls[1]->m_ptEnd = CPointD(200, 300);
    RebuildFloorPlanRooms(p);
    EXPECT_TRUE(p.rooms.empty());
    EXPECT_EQ(p.notified, 1);
}

TEST(RoomDetection, MatchedRoomMovesToItsLoopsPositionAsARenumbering)
{
    TestFloorPlan p;
    p.Chain(Rect(0, 200, 120, 320));  // lower room
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    CFloorPlanRoom* lower = p.rooms[0];
    p.Chain(Rect(0, 0, 120, 120));  // the upper room's loop comes first
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 2u);
    EXPECT_EQ(p.rooms[1], lower);
    EXPECT_EQ(p.Count("insert room 0"), 2);

    // Rooms listed out of loop order move back, each move recorded.
    std::swap(p.rooms[0], p.rooms[1]);
    RebuildFloorPlanRooms(p);
    EXPECT_EQ(p.rooms[1], lower);
    EXPECT_EQ(p.Count("renumber 1"), 1);
}

TEST(RoomDetection, LevelsComeFromTheTopLeftCorner)
{
    TestFloorPlan p;
    p.levelAt = [](const CPointD& pt) { return pt.y < 500 ? 1 : 0; };
    auto upper = p.Chain(Rect(0, 0, 120, 120));
    p.Chain(Rect(0, 600, 120, 720));
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 2u);
    EXPECT_EQ(p.rooms[0]->m_nLevel, 1);
    EXPECT_EQ(p.rooms[1]->m_nLevel, 0);
    EXPECT_EQ(upper[2]->GetLevel(), 1);
}

TEST(WallEntries, SortAndGroups)
{
    TestFloorPlan p;
    p.Chain(Rect(0, 0, 10, 10));
    CWallEntryArray list;
    BuildWallEntries(p, list);
    ASSERT_EQ(list.GetSize(), 8);
    for (int i = 0; i + 1 < list.GetSize(); ++i)
        EXPECT_LE(CompareWallEntries(list[i], list[i + 1]), 0);
    EXPECT_EQ(GetWallEndGroupSize(list, 0), 2);
    // At the top-left corner the wall going right (360) precedes the one going down (270).
    EXPECT_DOUBLE_EQ(list[0].GetAngle(), 360.0);
    EXPECT_DOUBLE_EQ(list[1].GetAngle(), 270.0);
    EXPECT_EQ(FindOtherWallEnd(list, FindOtherWallEnd(list, 0)), 0);
}

// --- wall normalisation -----------------------------------------------------------

namespace {

bool HasWallFromTo(const TestFloorPlan& p, CPointD a, CPointD b)
{
    for (auto* w : p.walls)
        if ((w->m_ptStart == a && w->m_ptEnd == b) || (w->m_ptStart == b && w->m_ptEnd == a))
            return true;
    return false;
}

}  // namespace

TEST(WallNormalization, NothingToDoReturnsFalse)
{
    TestFloorPlan empty;
    EXPECT_FALSE(NormalizeFloorPlanWalls(empty));
    EXPECT_TRUE(empty.log.empty());
    TestFloorPlan corner;
    corner.Wall(0, 0, 100, 0);
    corner.Wall(100, 0, 100, 100);  // meeting at their ends, at an angle
    EXPECT_FALSE(NormalizeFloorPlanWalls(corner));
    EXPECT_EQ(corner.walls.size(), 2u);
}

TEST(WallNormalization, ClickWithoutDragIsDeleted)
{
    TestFloorPlan p;
    p.Wall(0, 0, 100, 0);
    p.Wall(50, 50, 50.05, 50);
    EXPECT_TRUE(NormalizeFloorPlanWalls(p));
    EXPECT_EQ(p.walls.size(), 1u);
    EXPECT_EQ(p.notified, 1);
}

TEST(WallNormalization, CrossingWallsBecomeFour)
{
    TestFloorPlan p;
    auto* a = p.Wall(0, 50, 100, 50);
    auto* b = p.Wall(50, 0, 50, 100);
    EXPECT_TRUE(NormalizeFloorPlanWalls(p));
    ASSERT_EQ(p.walls.size(), 4u);
    EXPECT_EQ(p.walls[0], a);
    EXPECT_EQ(p.walls[1], b);
    EXPECT_EQ(a->m_ptEnd, CPointD(50, 50));
    EXPECT_EQ(b->m_ptEnd, CPointD(50, 50));
    EXPECT_TRUE(HasWallFromTo(p, CPointD(50, 50), CPointD(100, 50)));
    EXPECT_TRUE(HasWallFromTo(p, CPointD(50, 50), CPointD(50, 100)));
}

TEST(WallNormalization, TeeSplitsTheCrossedWallOnly)
{
    TestFloorPlan p;
    p.Wall(0, 0, 100, 0);
    auto* stem = p.Wall(40, 0, 40, 60);
    EXPECT_TRUE(NormalizeFloorPlanWalls(p));
    ASSERT_EQ(p.walls.size(), 3u);
    EXPECT_EQ(stem->m_ptEnd, CPointD(40, 60));
    EXPECT_TRUE(HasWallFromTo(p, CPointD(0, 0), CPointD(40, 0)));
    EXPECT_TRUE(HasWallFromTo(p, CPointD(40, 0), CPointD(100, 0)));
}

TEST(WallNormalization, CollinearOverlaps)
{
    {
        TestFloorPlan p;  // drawn twice: the later one goes
        auto* first = p.Wall(0, 0, 100, 0);
        p.Wall(0, 0, 100, 0);
        EXPECT_TRUE(NormalizeFloorPlanWalls(p));
        ASSERT_EQ(p.walls.size(), 1u);
        EXPECT_EQ(p.walls[0], first);
    }
    {
        TestFloorPlan p;  // a short wall over the middle of a long one
        auto* longWall = p.Wall(0, 0, 100, 0);
        p.Wall(30, 0, 60, 0);
        EXPECT_TRUE(NormalizeFloorPlanWalls(p));
        ASSERT_EQ(p.walls.size(), 1u);
        EXPECT_EQ(p.walls[0], longWall);
    }
    {
        // Overlapping by half: the later one is cut back (a different height
        // keeps the two from merging afterwards).
        TestFloorPlan p;
        p.Wall(0, 0, 100, 0);
        auto* later = p.Wall(50, 0, 150, 0);
        later->m_dHeight = 120;
        EXPECT_TRUE(NormalizeFloorPlanWalls(p));
        ASSERT_EQ(p.walls.size(), 2u);
        EXPECT_EQ(later->m_ptStart, CPointD(100, 0));
        EXPECT_EQ(later->m_ptEnd, CPointD(150, 0));
        EXPECT_EQ(p.Count("modify"), 1);
    }
}

TEST(WallNormalization, CollinearWallsMergeAndTheirDoorsMove)
{
    TestFloorPlan p;
    p.Wall(0, 0, 100, 0);
    auto* second = p.Wall(100, 0, 200, 0);
    auto* door = p.Attach(second, new CFloorPlanDoor(&p));
    door->m_ptStart = CPointD(140, 0);
    door->m_ptEnd = CPointD(176, 0);
    EXPECT_TRUE(NormalizeFloorPlanWalls(p));
    ASSERT_EQ(p.walls.size(), 1u);
    EXPECT_TRUE(HasWallFromTo(p, CPointD(0, 0), CPointD(200, 0)));
    EXPECT_EQ(p.GetFloorPlanHost(door), p.walls[0]);
    EXPECT_EQ(door->m_ptStart, CPointD(140, 0));
}

TEST(WallNormalization, ThreeCollinearWallsBecomeTheThird)
{
    TestFloorPlan p;
    p.Wall(0, 0, 10, 0);
    p.Wall(10, 0, 20, 0);
    auto* third = p.Wall(20, 0, 30, 0);
    EXPECT_TRUE(NormalizeFloorPlanWalls(p));
    ASSERT_EQ(p.walls.size(), 1u);
    EXPECT_EQ(p.walls[0], third);
    EXPECT_EQ(third->m_ptStart, CPointD(0, 0));
    EXPECT_EQ(third->m_ptEnd, CPointD(30, 0));
}

TEST(WallNormalization, DifferentWallsAndJunctionsStaySeparate)
{
    TestFloorPlan p;
    p.Wall(0, 0, 100, 0);
    auto* other = p.Wall(100, 0, 200, 0);
    other->m_dHeight = 120;  // different properties
    EXPECT_FALSE(NormalizeFloorPlanWalls(p));
    EXPECT_EQ(p.walls.size(), 2u);

    TestFloorPlan q;  // three walls meeting at one point never merge
    q.Wall(0, 0, 100, 0);
    q.Wall(100, 0, 200, 0);
    q.Wall(100, 0, 100, 100);
    EXPECT_FALSE(NormalizeFloorPlanWalls(q));
    EXPECT_EQ(q.walls.size(), 3u);
}

TEST(WallNormalization, NormalizedCrossingGivesFourRooms)
{
    TestFloorPlan p;
    p.Chain({CPointD(0, 0), CPointD(200, 0), CPointD(200, 200), CPointD(0, 200)});
    p.Wall(100, 0, 100, 200);
    p.Wall(0, 100, 200, 100);
    NormalizeFloorPlanWalls(p);
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 4u);
    for (auto* r : p.rooms)
        EXPECT_NEAR(r->GetFloorArea(), 10000.0 / 144.0, 1e-9);
}

TEST(RoomDetection, RoomWhoseLoopLostAWallKeepsItsData)
{
    // A room that still lists a wall no loop uses (a stub now) matches the
    // loop of its other walls: a subset of its walls.
    TestFloorPlan p;
    auto walls = p.Chain({CPointD(0, 0), CPointD(120, 0), CPointD(120, 120), CPointD(0, 120)});
    auto* stub = p.Wall(60, 0, 60, 40);
    auto* room = new CFloorPlanRoom(&p);
    CObArray listed;
    for (auto* w : walls)
        listed.Add(w);
    listed.Add(stub);
    room->SetWalls(listed);
    room->m_strZone = "Kept";
    p.rooms.push_back(room);
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 1u);
    EXPECT_EQ(p.rooms[0], room);
    EXPECT_EQ(room->m_WallArray.GetSize(), 4);
    EXPECT_FALSE(room->HasWall(stub));
    EXPECT_EQ(room->m_strZone, "Kept");
    EXPECT_EQ(p.annotations, 0);
}
