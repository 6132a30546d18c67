#include "floorplan/CASHRAECLTD.h"

#include "floorplan/CWallEntry.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fptest;

namespace {

enum : BYTE { N = 0, NE = 1, E = 2, SE = 3, S = 4, SW = 5, W = 6, NW = 7, H = 8 };

void SetDesign(CASHRAECLTD& c, bool singleFamily, double summer, double range)
{
    c.m_bSingleFamily = singleFamily;
    c.m_dSummerOutdoorTemp = summer;
    c.m_dDailyRange = range;
}

// A 20 x 15 ft single-storey house of one room: a door on the north wall, a
// window on the east wall.
struct House {
    TestFloorPlan p;
    std::vector<CFloorPlanWall*> walls;
    CFloorPlanDoor* door = nullptr;
    CFloorPlanWindow* window = nullptr;

    House()
    {
        walls = p.Chain({CPointD(0, 0), CPointD(240, 0), CPointD(240, 180), CPointD(0, 180)});
        door = p.Attach(walls[0], new CFloorPlanDoor(&p));
        door->m_ptStart = CPointD(100, 0);
        door->m_ptEnd = CPointD(136, 0);
        window = p.Attach(walls[1], new CFloorPlanWindow(&p));
        window->m_ptStart = CPointD(240, 40);
        window->m_ptEnd = CPointD(240, 100);
        window->m_ASHRAECLTDData.m_nGlassType = 1;
        window->m_ASHRAECLTDData.ApplyTypeDefaults();  // U 1.04
        window->m_ASHRAECLTDData.m_dOverhang = 12.0;
        RebuildFloorPlanRooms(p);
        for (auto* w : p.walls) w->Calculate();
        for (auto* o : p.objs) o->Calculate();
        CFloorPlanRoom* room = p.rooms.at(0);
        room->m_ASHRAECLTDData.m_dPeople = 2;
        room->m_ASHRAECLTDData.m_dLightingWattage = 100;
        room->m_ASHRAECLTDData.m_dMiscLatentLoad = 200;
    }

    void Run(CASHRAECLTD& calc)
    {
        calc.Build(p);
        calc.SetDesignConditions(0.0, 95.0, 0.014, 20.0, 50.0);
        calc.Calculate();
    }
};

}  // namespace

TEST(CASHRAECLTD, DesignColumns)
{
    struct Case {
        double summer, range;
        int t, c;
    };
    const Case cases[] = {
        {85, 10, 0, 0},  {85, 20, 0, 1},  {85, 30, 0, 1},   // 85 M and H share a column
        {90, 10, 1, 2},  {90, 25, 1, 3},  {90, 26, 1, 4},   // 25 is still M
        {95, 15.9, 2, 5}, {95, 16, 2, 6}, {95, 30, 2, 7},
        {100, 10, 3, 8}, {100, 30, 3, 9},                   // no 100L column
        {105.05, 10, 4, 10}, {106, 10, 5, 11}, {120, 30, 5, 11},
    };
    for (const Case& k : cases) {
        CASHRAECLTD c;
        SetDesign(c, true, k.summer, k.range);
        EXPECT_EQ(c.GetDesignTemperatureColumn(), k.t) << k.summer << " " << k.range;
        EXPECT_EQ(c.GetCLTDColumn(), k.c) << k.summer << " " << k.range;
    }
}

TEST(CASHRAECLTD, WallAndRoofCLTD)
{
    CASHRAECLTD sf;
        SetDesign(sf, true, 95, 20);  // 95M
    EXPECT_EQ(sf.GetWallCLTD(N, 2), 13);
    EXPECT_EQ(sf.GetWallCLTD(NW, 0), 19);
    EXPECT_EQ(sf.GetWallCLTD(W, 1), 23);
    EXPECT_EQ(sf.GetWallCLTD(SW, 1), 21);
    EXPECT_EQ(sf.GetWallCLTD(H, 1), 0);
    EXPECT_EQ(sf.GetRoofCLTD(7), 47);
    CASHRAECLTD mf;
        SetDesign(mf, false, 110, 30);  // 110H
    EXPECT_EQ(mf.GetWallCLTD(W, 0), 63);
    EXPECT_EQ(mf.GetWallCLTD(SE, 2), 37);
    EXPECT_EQ(mf.GetWallCLTD(N, 3), 0);
    EXPECT_EQ(mf.GetWallCLTD(H, 0), 0);
    EXPECT_EQ(mf.GetRoofCLTD(0), 77);
    EXPECT_EQ(mf.GetRoofCLTD(2), 28);
    EXPECT_EQ(mf.GetRoofCLTD(5), 0);
}

TEST(CASHRAECLTD, GlassLoadFactorsKeepThePublishedRows)
{
    struct Row {
        bool single;
        BYTE shading, glass, orientation;
        double v[6];
    };
    const Row rows[] = {
        {true, 0, 1, N, {34, 36, 41, 47, 48, 50}},       {true, 0, 1, E, {88, 90, 95, 100, 102, 107}},
        {true, 0, 1, W, {88, 90, 95, 100, 102, 107}},     {true, 0, 1, H, {156, 156, 161, 166, 167, 171}},
        {true, 0, 4, N, {27, 27, 30, 0, 0, 0}},           {true, 1, 1, N, {18, 19, 23, 27, 29, 33}},
        {true, 2, 1, N, {14, 15, 20, 23, 25, 29}},        {false, 0, 1, N, {40, 44, 49, 54, 58, 64}},
        {false, 0, 1, W, {174, 178, 183, 188, 192, 197}}, {false, 0, 2, SW, {134, 137, 140, 143, 145, 148}},
        {false, 0, 4, E, {109, 109, 111, 0, 0, 0}},
    };
    const double temps[6] = {85, 90, 95, 100, 105, 110};
    for (const Row& r : rows)
        for (int t = 0; t < 6; ++t) {
            CASHRAECLTD c;
        SetDesign(c, r.single, temps[t], 20);
            c.m_dLatitude = 40;  // no south correction
            EXPECT_EQ(c.GetGLF(r.orientation, r.glass, r.shading), r.v[t])
                << r.single << " " << int(r.glass) << " " << int(r.orientation) << " " << temps[t];
        }
    // Single-family double glass S at 40 degrees, uncorrected.
    CASHRAECLTD c;
        SetDesign(c, true, 95, 20);
    EXPECT_EQ(c.GetGLF(S, 2, 0), 50);
    EXPECT_EQ(c.GetGLF(S, 5, 0), 0);
    EXPECT_EQ(c.GetGLF(S, 2, 3), 0);
    EXPECT_EQ(c.GetGLF(9, 2, 0), 0);
}

TEST(CASHRAECLTD, LatitudeCorrectsSouthGlassOnly)
{
    CASHRAECLTD c;
        SetDesign(c, true, 95, 20);
    struct Case {
        double lat, factor;
    };
    for (const Case k : {Case{20, 0.7}, Case{32, 0.7}, Case{36, 0.85}, Case{44, 1.15}, Case{48, 1.3}, Case{60, 1.3}}) {
        c.m_dLatitude = k.lat;
        EXPECT_NEAR(c.GetGLF(S, 2, 0), 50 * k.factor, 1e-9) << k.lat;
        EXPECT_EQ(c.GetGLF(E, 1, 0), 95);
    }
    CASHRAECLTD mf;
        SetDesign(mf, false, 85, 20);
    mf.m_dLatitude = 48;
    EXPECT_NEAR(mf.GetGLF(SW, 2, 0), 134, 1e-9);  // multifamily corrects S only
}

TEST(CASHRAECLTD, ShadeLineFactors)
{
    CASHRAECLTD c;
    c.m_dLatitude = 40;
    EXPECT_EQ(c.GetShadeLineFactor(S), 2.6);
    EXPECT_EQ(c.GetShadeLineFactor(E), 0.8);
    EXPECT_EQ(c.GetShadeLineFactor(N), 0.0);
    EXPECT_EQ(c.GetShadeLineFactor(NW), 0.0);
    c.m_dLatitude = 23.9;
    EXPECT_EQ(c.GetShadeLineFactor(S), 0.0);
    c.m_dLatitude = 24;
    EXPECT_EQ(c.GetShadeLineFactor(S), 9.2);
    c.m_dLatitude = 55;
    EXPECT_EQ(c.GetShadeLineFactor(SW), 0.9);
}

TEST(CASHRAECLTD, AirChangesAndLatentFactor)
{
    CASHRAECLTD c;
    c.m_nInfiltrationClass = 0;
    const double winter[10] = {55, 45, 35, 25, 15, 5, -5, -15, -25, -40};
    const double loose[10] = {1.11, 1.15, 1.29, 1.23, 1.27, 1.39, 1.35, 1.40, 1.43, 1.47};
    for (int w = 0; w < 10; ++w) {
        c.m_dWinterOutdoorTemp = winter[w];
        EXPECT_EQ(c.GetWinterAirChanges(), loose[w]) << winter[w];
    }
    c.m_nInfiltrationClass = 2;
    c.m_dSummerOutdoorTemp = 100;
    EXPECT_EQ(c.GetSummerAirChanges(), 0.36);
    c.m_nInfiltrationClass = 3;
    EXPECT_EQ(c.GetSummerAirChanges(), 0.0);
    EXPECT_EQ(c.GetLatentFactor(), 1.0);
    c.m_dSummerHumidityRatio = 0.02;
    c.m_nInfiltrationClass = 0;
    EXPECT_NEAR(c.GetLatentFactor(), 1.54, 1e-12);
    c.m_nInfiltrationClass = 2;
    EXPECT_NEAR(c.GetLatentFactor(), 1.35, 1e-12);
    c.m_dSummerHumidityRatio = 0.001;
    EXPECT_EQ(c.GetLatentFactor(), 1.0);
}

TEST(CASHRAECLTD, BelowGradeAndSlabLosses)
{
    EXPECT_EQ(CASHRAECLTD::GetSlabFFactor(4, false, 2), 2.73);
    EXPECT_EQ(CASHRAECLTD::GetSlabFFactor(1, true, 0), 0.48);
    EXPECT_EQ(CASHRAECLTD::GetSlabFFactor(0, true, 0), 0.0);
    EXPECT_EQ(CASHRAECLTD::GetSlabFFactor(2, true, 3), 0.0);
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(0.5, 0, 3), 0.410);
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(0.5, 2, 3), 0.067);
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(2.5, 2, 3), 0.155);
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(9.0, 0, 0), 0.069);  // deeper feet use the last row
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(1.0, 4, 7), 0.0);
    EXPECT_EQ(CASHRAECLTD::GetBasementFloorLoss(5, 20, 0), 0.032);
    EXPECT_EQ(CASHRAECLTD::GetBasementFloorLoss(6.5, 30, 0), 0.021);
    EXPECT_NEAR(CASHRAECLTD::GetBasementFloorLoss(7, 24, 2), 0.026 * 0.044 / 0.069, 1e-15);
}

TEST(CASHRAECLTD, SouthernHemisphereMirrorsNorthAndSouth)
{
    CASHRAECLTD c;
        SetDesign(c, true, 95, 20);
    c.m_bNorthernHemisphere = false;
    EXPECT_EQ(c.GetSolarOrientation(S), N);
    EXPECT_EQ(c.GetSolarOrientation(NE), SE);
    EXPECT_EQ(c.GetSolarOrientation(E), E);
    EXPECT_EQ(c.GetSolarOrientation(H), H);
}

TEST(CASHRAECLTD, RoomLoadsOfAOneRoomHouseByCategory)
{
    House house;
    CASHRAECLTD calc;
    house.Run(calc);
    ASSERT_EQ(calc.m_RoomArray.GetSize(), 1);
    const CASHRAECLTD_Room& room = *calc.m_RoomArray[0];
    EXPECT_DOUBLE_EQ(room.m_dArea, 300.0);
    EXPECT_DOUBLE_EQ(room.m_dCeilingHeight, 8.0);
    ASSERT_EQ(room.m_WallArray.GetSize(), 4);
    EXPECT_EQ(room.m_WallArray[0]->m_nOrientation, N);
    EXPECT_EQ(room.m_WallArray[1]->m_nOrientation, E);
    EXPECT_EQ(room.m_WallArray[2]->m_nOrientation, S);
    EXPECT_EQ(room.m_WallArray[3]->m_nOrientation, W);
    EXPECT_DOUBLE_EQ(room.m_WallArray[0]->m_dArea, 160.0 - 21.0);
    EXPECT_DOUBLE_EQ(room.m_WallArray[1]->m_dArea, 120.0 - 25.0);
    ASSERT_EQ(room.m_RoofArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(room.m_dSlabPerimeter, 70.0);

    // Cooling at 95 F, daily range 20 (the 95M column), medium infiltration.
    const CASHRAECLTD_CoolingLoads& c = room.m_Loads.m_Cooling;
    const double wall = 0.066 * (139 * 13 + 95 * 23 + 160 * 16 + 120 * 23);
    const double window = 41 * 4.0 + 95 * 21.0;  // 4 ft2 in the shade line of the 1 ft eave
    const double door = 0.46 * 21 * 13;
    const double roof = 0.041 * 300 * 47;
    const double infiltration = 8 * 300 * 0.50 / 60 * 1.1 * 20;
    const double people = 500, lights = 100 * 3.412141633;
    const double sensible = wall + window + door + roof + infiltration + people + lights;
    EXPECT_NEAR(c.m_dWall, wall, 1e-9);
    EXPECT_NEAR(c.m_dWindow, window, 1e-9);
    EXPECT_NEAR(c.m_dDoor, door, 1e-9);
    EXPECT_NEAR(c.m_dRoof, roof, 1e-9);
    EXPECT_NEAR(c.m_dInfiltration, infiltration, 1e-9);
    EXPECT_NEAR(c.m_dLights, lights, 1e-9);
    const double latentInf = (42 * 0.014 + 0.58 - 1) * sensible;
    EXPECT_NEAR(c.m_dLatentInfiltration, latentInf, 1e-9);
    EXPECT_NEAR(c.m_dSafety, 0.1 * sensible, 1e-9);
    EXPECT_NEAR(c.m_dLatentSafety, 0.1 * (latentInf + 200), 1e-9);
    EXPECT_NEAR(c.m_dTotalSensible, 1.1 * sensible, 1e-9);
    EXPECT_NEAR(c.m_dTotal, 1.1 * (sensible + latentInf + 200), 1e-9);

    // Heating at 0 F outdoors, slab on grade with a 4 in block edge.
    const CASHRAECLTD_HeatingLoads& h = room.m_Loads.m_Heating;
    const double dT = 72;
    const double heat = 0.066 * (139 + 95 + 160 + 120) * dT + 1.04 * 25 * dT + 0.46 * 21 * dT + 0.041 * 300 * dT +
                        0.93 * 70 * dT + 8 * 300 * 0.89 / 60 * 1.1 * dT;
    EXPECT_NEAR(h.m_dWindow, 1.04 * 25 * dT, 1e-9);
    EXPECT_NEAR(h.m_dFloorSlab, 0.93 * 70 * dT, 1e-9);
    EXPECT_NEAR(h.m_dInfiltration, 8 * 300 * 0.89 / 60 * 1.1 * dT, 1e-9);
    EXPECT_NEAR(h.m_dTotal, 1.1 * heat, 1e-9);
    EXPECT_EQ(h.m_dArea, 300.0);

    double heating, cooling, sensibleTotal;
    calc.GetRoomTotals(house.p.rooms[0], heating, cooling, sensibleTotal);
    EXPECT_EQ(heating, h.m_dTotal);
    EXPECT_EQ(cooling, c.m_dTotal);
    EXPECT_EQ(sensibleTotal, c.m_dTotalSensible);
    double ph, pc;
    calc.GetProjectTotals(ph, pc);
    EXPECT_EQ(ph, h.m_dTotal);
    EXPECT_EQ(pc, c.m_dTotal);
}

TEST(CASHRAECLTD, TwoRoomsWithAPartition)
{
    TestFloorPlan p;
    p.Chain({CPointD(0, 0), CPointD(120, 0), CPointD(120, 120), CPointD(0, 120)});
    p.Wall(120, 0, 240, 0);
    p.Wall(240, 0, 240, 120);
    p.Wall(240, 120, 120, 120);
    RebuildFloorPlanRooms(p);
    for (auto* w : p.walls) w->Calculate();
    CASHRAECLTD calc;
    calc.Build(p);
    calc.SetDesignConditions(10.0, 90.0, 0.0, 10.0, 50.0);
    calc.Calculate();
    ASSERT_EQ(calc.m_RoomArray.GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i) {
        const CASHRAECLTD_Room& r = *calc.m_RoomArray[i];
        ASSERT_EQ(r.m_PartitionArray.GetSize(), 1);
        EXPECT_EQ(r.m_WallArray.GetSize(), 3);
        const double partition = r.m_PartitionArray[0]->m_dU * 80.0;
        EXPECT_DOUBLE_EQ(r.m_PartitionArray[0]->m_dArea, 80.0);
        EXPECT_NEAR(r.m_Loads.m_Heating.m_dPartition, partition * 72, 1e-9);  // 0 F on the other side
        EXPECT_NEAR(r.m_Loads.m_Cooling.m_dPartition, partition * 25, 1e-9);  // 100 F on the other side
    }
    EXPECT_NEAR(calc.m_Totals.m_Heating.m_dTotal,
                calc.m_RoomArray[0]->m_Loads.m_Heating.m_dTotal + calc.m_RoomArray[1]->m_Loads.m_Heating.m_dTotal,
                1e-9);
    EXPECT_EQ(calc.m_Totals.m_Cooling.m_dArea, 200.0);
}

TEST(CASHRAECLTD, RoomsNotCalculatedAndDisabledSeasonsGiveZeros)
{
    House house;
    house.p.rooms[0]->m_bCalculateLoad = 0;
    CASHRAECLTD calc;
    house.Run(calc);
    EXPECT_EQ(calc.m_RoomArray.GetSize(), 0);
    EXPECT_EQ(calc.FindRoom(house.p.rooms[0]), nullptr);
    double h = 1, c = 1, s = 1;
    calc.GetRoomTotals(house.p.rooms[0], h, c, s);
    EXPECT_EQ(h + c + s, 0.0);

    House noHeat;
    noHeat.p.heating = false;
    CASHRAECLTD calc2;
    noHeat.Run(calc2);
    EXPECT_EQ(calc2.m_RoomArray[0]->m_Loads.m_Heating.m_dTotal, 0.0);
    EXPECT_GT(calc2.m_RoomArray[0]->m_Loads.m_Cooling.m_dTotal, 0.0);
    calc2.m_RoomArray[0]->m_Loads.m_Heating.m_dTotal = 5;  // present, but heating is off
    calc2.GetRoomTotals(noHeat.p.rooms[0], h, c, s);
    EXPECT_EQ(h, 0.0);
}

TEST(CASHRAECLTD, BuriedWallAndOversizedOpeningsAddNothing)
{
    House house;
    // The east wall fully below grade: no wall entry and its window is ignored.
    house.walls[1]->m_dHeightBelowGrade = 96;
    house.walls[1]->Calculate();
    // A door larger than the north wall.
    house.door->m_dHeight = 2000;
    house.door->Calculate();
    CASHRAECLTD calc;
    house.Run(calc);
    const CASHRAECLTD_Room& room = *calc.m_RoomArray[0];
    EXPECT_EQ(room.m_WallArray.GetSize(), 3);
    EXPECT_EQ(room.m_WindowArray.GetSize(), 0);
    EXPECT_EQ(room.m_WallArray[0]->m_dArea, 0.0);
}

TEST(CASHRAECLTD, TripleGlassAbove95FGainsNothing)
{
    House house;
    house.window->m_ASHRAECLTDData.m_nGlassType = 4;
    CASHRAECLTD calc;
    calc.Build(house.p);
    calc.SetDesignConditions(0.0, 100.0, 0.01, 20.0, 50.0);
    calc.Calculate();
    EXPECT_EQ(calc.m_RoomArray[0]->m_Loads.m_Cooling.m_dWindow, 0.0);
}

TEST(CASHRAECLTD, BasementWallBandAndFloor)
{
    CASHRAECLTD calc;
    calc.m_bHeating = true;
    auto* room = new CASHRAECLTD_Room(nullptr);
    room->m_dBasementWallLength = 10;
    room->m_dBasementWallTop = 0;
    room->m_dBasementWallDepth = 9;  // runs past 7 ft
    room->m_dBasementFloorArea = 100;
    room->m_dBasementDepth = 7;
    room->m_dBasementWidth = 25;
    calc.m_RoomArray.Add(room);
    calc.SetDesignConditions(0, 0, 0, 0, 50);
    calc.Calculate();
    const double band = 0.410 + 0.222 + 0.155 + 0.119 + 0.096 + 0.079 + 0.069 * 3;
    EXPECT_NEAR(room->m_Loads.m_Heating.m_dBasementWall, band * 10 * 22, 1e-9);
    EXPECT_NEAR(room->m_Loads.m_Heating.m_dBasementFloor, 0.023 * 100 * 22, 1e-9);
    EXPECT_EQ(room->m_Loads.m_Heating.m_dInfiltration, 0.0);  // no exterior wall: no height
}

TEST(CASHRAECLTD, RoomCopyIsDeep)
{
    CASHRAECLTD_Room a(nullptr);
    a.m_WallArray.Add(new CASHRAECLTD_Wall());
    CASHRAECLTD_Room b(a);
    b.m_WallArray[0]->m_dArea = 5;
    EXPECT_EQ(a.m_WallArray[0]->m_dArea, 0.0);
    a = b;
    EXPECT_EQ(a.m_WallArray[0]->m_dArea, 5.0);
    EXPECT_NE(a.m_WallArray[0], b.m_WallArray[0]);
}

TEST(CASHRAECLTD, StoreysRoofFloorsAndBasement)
{
    TestFloorPlan p;
    p.levelsAbove = 1;
    p.levelsBelow = 1;
    p.levelSpacing = 1000;
    p.levelAt = [](const CPointD& pt) { return pt.y < 1000 ? 1 : pt.y < 2000 ? 0 : -1; };
    for (double top : {0.0, 1000.0, 2000.0})
        p.Chain({CPointD(0, top), CPointD(240, top), CPointD(240, top + 180), CPointD(0, top + 180)});
    RebuildFloorPlanRooms(p);
    ASSERT_EQ(p.rooms.size(), 3u);
    for (auto* w : p.walls) w->Calculate();
    CFloorPlanRoom* upper = p.rooms[0];
    ASSERT_EQ(upper->m_nLevel, 1);
    upper->m_ASHRAECLTDData.m_bIncludeFloorLoad = true;
    upper->m_ASHRAECLTDData.m_dFloorU = 0.05;
    CASHRAECLTD calc;
    calc.Build(p);
    calc.SetDesignConditions(0.0, 95.0, 0.01, 20.0, 50.0);
    calc.Calculate();
    ASSERT_EQ(calc.m_RoomArray.GetSize(), 3);
    const CASHRAECLTD_Room& top = *calc.FindRoom(upper);
    const CASHRAECLTD_Room& ground = *calc.FindRoom(p.rooms[1]);
    const CASHRAECLTD_Room& basement = *calc.FindRoom(p.rooms[2]);

    EXPECT_EQ(top.m_RoofArray.GetSize(), 1);
    ASSERT_EQ(top.m_FloorArray.GetSize(), 1);
    EXPECT_NEAR(top.m_FloorArray[0]->m_dArea, 300.0, 1e-9);
    EXPECT_NEAR(top.m_Loads.m_Heating.m_dFloor, 0.05 * 300 * 72, 1e-9);
    EXPECT_EQ(ground.m_RoofArray.GetSize(), 0);
    EXPECT_EQ(ground.m_dSlabPerimeter, 0.0);  // a basement lies under it

    // Every basement wall is below grade: no wall entries, an 8 ft band.
    EXPECT_EQ(basement.m_WallArray.GetSize(), 0);
    EXPECT_EQ(basement.m_dCeilingHeight, 0.0);
    EXPECT_DOUBLE_EQ(basement.m_dBasementWallLength, 70.0);
    EXPECT_DOUBLE_EQ(basement.m_dBasementWallTop, 0.0);
    EXPECT_DOUBLE_EQ(basement.m_dBasementWallDepth, 8.0);
    EXPECT_DOUBLE_EQ(basement.m_dBasementWidth, 15.0);
    const double band = 0.410 + 0.222 + 0.155 + 0.119 + 0.096 + 0.079 + 0.069 + 0.069;
    EXPECT_NEAR(basement.m_Loads.m_Heating.m_dBasementWall, band * 70 * 22, 1e-9);
    EXPECT_NEAR(basement.m_Loads.m_Heating.m_dBasementFloor, 0.029 * 300 * 22, 1e-9);
    EXPECT_EQ(basement.m_Loads.m_Heating.m_dInfiltration, 0.0);
}

TEST(CASHRAECLTD, NorthRotationAndSouthernSiteTurnTheWalls)
{
    House house;
    house.p.northRotation = 2;  // turned by two eighths: the drawing's up faces east
    house.p.northern = false;
    CASHRAECLTD calc;
    house.Run(calc);
    const CASHRAECLTD_Room& room = *calc.m_RoomArray[0];
    EXPECT_EQ(room.m_WallArray[0]->m_nOrientation, E);
    EXPECT_EQ(room.m_WallArray[1]->m_nOrientation, S);
    EXPECT_EQ(room.m_WallArray[3]->m_nOrientation, N);
    // On a southern site the south wall is shaded like a north one and the
    // north wall takes the sunny south CLTD.
    EXPECT_NEAR(room.m_Loads.m_Cooling.m_dWall, 0.066 * (139 * 23 + 95 * 13 + 160 * 23 + 120 * 16), 1e-9);
}

TEST(CASHRAECLTD, BasementLossOfANonNumberDepthUsesTheTopRow)
{
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(std::nan(""), 0, 0), 0.410);
    EXPECT_EQ(CASHRAECLTD::GetBasementWallLoss(-3, 0, 0), 0.410);
}

TEST(CASHRAECLTD, BuildTakesTheSitesDesignConditionsWhenGiven)
{
    House without;
    CASHRAECLTD a;
    a.Build(without.p);
    EXPECT_EQ(a.m_dSummerOutdoorTemp, 0.0);
    EXPECT_EQ(a.m_dGroundTemp, 50.0);
    House with;
    with.p.hasConditions = true;
    with.p.conditions[0] = -5;
    with.p.conditions[1] = 93;
    with.p.conditions[2] = 0.012;
    with.p.conditions[3] = 22;
    CASHRAECLTD b;
    b.Build(with.p);
    EXPECT_EQ(b.m_dWinterOutdoorTemp, -5.0);
    EXPECT_EQ(b.m_dSummerOutdoorTemp, 93.0);
    EXPECT_EQ(b.m_dSummerHumidityRatio, 0.012);
    EXPECT_EQ(b.m_dDailyRange, 22.0);
    EXPECT_TRUE(b.m_bSingleFamily);
    EXPECT_EQ(b.m_dHeatingSafetyFactor, 0.1);
}
