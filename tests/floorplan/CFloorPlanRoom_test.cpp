#include "floorplan/CFloorPlanRoom.h"

#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

using namespace fptest;

namespace {

CObArray AsArray(const std::vector<CFloorPlanWall*>& walls)
{
    CObArray a;
    for (auto* w : walls)
        a.Add(w);
    return a;
}

}  // namespace

TEST(CFloorPlanRoom, OutlineStartsAtTheTopLeftVertexWhateverTheFirstWallsDirection)
{
    TestFloorPlan p;
    auto walls = p.Chain({CPointD(0, 0), CPointD(120, 0), CPointD(120, 144), CPointD(0, 144)});
    CFloorPlanRoom room(&p);
    room.SetWalls(AsArray(walls));
    ASSERT_EQ(room.m_Outline.GetSize(), 4);
    EXPECT_EQ(room.m_Outline[0], CPointD(0, 0));
    EXPECT_EQ(room.m_Outline[1], CPointD(120, 0));
    EXPECT_DOUBLE_EQ(room.GetFloorArea(), 120.0);

    std::swap(walls[0]->m_ptStart, walls[0]->m_ptEnd);
    room.RebuildOutline();
    EXPECT_EQ(room.m_Outline[0], CPointD(0, 0));
    EXPECT_EQ(room.m_Outline[1], CPointD(120, 0));
    EXPECT_EQ(room.m_Outline[2], CPointD(120, 144));
    EXPECT_EQ(room.m_Outline[3], CPointD(0, 144));
    EXPECT_EQ(room.GetModelBounds(), CRectD(0, 0, 120, 144));
    EXPECT_EQ(room.GetHandleCount(), 4);
}

TEST(CFloorPlanRoom, RoomWithoutWallsIsEmpty)
{
    CFloorPlanRoom room(nullptr);
    EXPECT_EQ(room.GetFloorArea(), 0.0);
    EXPECT_EQ(room.GetHandleCount(), 0);
    EXPECT_EQ(room.GetModelBounds(), CRectD());
    EXPECT_TRUE(room.Intersects(CRectD(5, 5, 6, 6)));  // no region: counts as a hit
}

TEST(CFloorPlanRoom, HitTestUsesTheOutline)
{
    TestFloorPlan p;
    auto walls = p.Chain({CPointD(0, 0), CPointD(100, 0), CPointD(0, 100)});
    CFloorPlanRoom room(&p);
    room.SetWalls(AsArray(walls));
    EXPECT_TRUE(room.Intersects(CRectD(10, 10, 11, 11)));
    EXPECT_FALSE(room.Intersects(CRectD(80, 80, 81, 81)));
}

TEST(CFloorPlanRoom, SharesWallSetBothWays)
{
    TestFloorPlan p;
    auto walls = p.Chain({CPointD(0, 0), CPointD(100, 0), CPointD(100, 100), CPointD(0, 100)});
    auto* extra = p.Wall(0, 0, 50, 50);
    CFloorPlanRoom a(&p), b(&p), c(&p);
    a.SetWalls(AsArray(walls));
    auto more = walls;
    more.push_back(extra);
    b.SetWalls(AsArray(more));
    c.SetWalls(AsArray({walls[0], extra}));
    EXPECT_TRUE(a.SharesWallSet(&b));
    EXPECT_TRUE(b.SharesWallSet(&a));
    EXPECT_FALSE(a.SharesWallSet(&c));
}

TEST(CFloorPlanRoom, RemoveEquipmentRecordsUndoOnlyForAssignedComponents)
{
    TestFloorPlan p;
    CFloorPlanRoom room(&p);
    CComponent comp;
    CComponent other;
    EXPECT_FALSE(room.RemoveEquipment(&comp));
    EXPECT_TRUE(p.log.empty());
    room.m_AutoEquipmentArray.Add(&other);
    EXPECT_TRUE(room.RemoveEquipment(&other));
    EXPECT_TRUE(p.log.empty());
    room.m_EquipmentArray.Add(&comp);
    EXPECT_TRUE(room.RemoveEquipment(&comp));
    EXPECT_EQ(p.Count("modify"), 1);
    EXPECT_EQ(room.m_EquipmentArray.GetSize(), 0);
}

TEST(CFloorPlanRoom, DiffersIgnoresWallsButNotZoneOrData)
{
    TestFloorPlan p;
    CFloorPlanRoom a(&p);
    CFloorPlanRoom b(a);
    EXPECT_FALSE(a.Differs(&b));
    b.m_WallArray.Add(p.Wall(0, 0, 1, 1));
    EXPECT_FALSE(a.Differs(&b));
    b.m_strZone = "z";
    EXPECT_TRUE(a.Differs(&b));
    CFloorPlanRoom c(a);
    c.m_ManualJData.m_Fields.Set(0, 3);
    EXPECT_TRUE(a.Differs(&c));
}

TEST(CFloorPlanRoom, StoresVersion9WithWallAndComponentIndices)
{
    TestFloorPlan p;
    auto walls = p.Chain({CPointD(0, 0), CPointD(120, 0), CPointD(120, 144), CPointD(0, 144)});
    auto* comp = new CComponent();
    p.components.push_back(comp);
    CFloorPlanRoom room(&p);
    room.SetWalls(AsArray(walls));
    room.m_strZone = "North";
    room.m_nLevel = 1;
    room.m_bCalculateLoad = 0;
    room.m_EquipmentArray.Add(comp);
    room.m_ASHRAECLTDData.m_dPeople = 4;
    room.m_ManualJData.m_ApplianceArray.Add(new CManualJDataRoomAppliance());
    FPFile out(&p);
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); });
    EXPECT_EQ(out.GetVersion(0x2001), 9);

    FPFile in(&p);
    for (const auto& e : out.GetVersionTable())
        in.SetVersion(e.m_wClassId, e.m_wVersion);
    CFloorPlanRoom back(&p);
    EXPECT_EQ(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back.Differs(&room));
    ASSERT_EQ(back.m_WallArray.GetSize(), 4);
    EXPECT_EQ(back.m_WallArray[2], walls[2]);
    EXPECT_EQ(back.m_nLevel, 1);
    EXPECT_EQ(back.m_ManualJData.m_ApplianceArray.GetSize(), 1);
}

TEST(CFloorPlanRoom, LoadDropsIndicesOfTheWrongKind)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 10, 0);
    CFloorPlanRoom room(&p);
    room.m_WallArray.Add(wall);
    FPFile out(&p);
    Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); });
    FPFile in(&p);
    for (const auto& e : out.GetVersionTable())
        in.SetVersion(e.m_wClassId, e.m_wVersion);
    // Point the stored wall index at nothing.
    p.walls.clear();
    CFloorPlanRoom back(&p);
    EXPECT_EQ(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_EQ(back.m_WallArray.GetSize(), 0);
    delete wall;
}

TEST(CFloorPlanRoom, LoadRejectsNegativeWallCount)
{
    PromptGuard guard;
    TestFloorPlan p;
    CFloorPlanObj base(&p);
    FPFile bf(&p);
    const Bytes head = Store(bf, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    CPsychrometricData air;
    FPFile af(&p);
    const Bytes airBytes = Store(af, [&](CArchive& ar, COrvaneFile* f) { air.Serialize(ar, f); });
    ByteBuilder b;
    b.bytes(head).b(1).b(0).i32(0).bytes(airBytes).bytes(airBytes).i32(-5);
    FPFile in(&p);
    in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2001, 9}});
    for (const auto& e : af.GetVersionTable())
        in.SetVersion(e.m_wClassId, e.m_wVersion);
    CFloorPlanRoom room(&p);
    EXPECT_ANY_THROW(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); }));
}

TEST(CFloorPlanRoom, LoadsOldVersions)
{
    // Version 1: no zone, no level; ignored fields of the oldest layout.
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 10, 0);
    CFloorPlanObj base(&p);
    FPFile bf(&p);
    const Bytes head = Store(bf, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    CPsychrometricData air;
    FPFile af(&p);
    const Bytes airBytes = Store(af, [&](CArchive& ar, COrvaneFile* f) { air.Serialize(ar, f); });

    for (WORD v : {WORD(1), WORD(3), WORD(8)}) {
        SCOPED_TRACE(v);
        ByteBuilder b;
        b.bytes(head).b(1);
        if (v >= 6) b.b(4).b('Z').b('o').b('n').b('e');
        b.d(2).d(300);
        if (v <= 2) b.d(9);
        b.d(100).d(200);
        if (v <= 2) b.d(9);
        b.d(1000).d(500).d(50);
        if (v <= 2) b.b(0).d(0).b(0).d(0).b(0);
        b.b(4).d(0.042);
        if (v >= 1) b.d(20.0);
        b.b(v == 8 ? 2 : 7);  // an old mass byte of 7 leaves the class
        if (v >= 7) b.b(1).d(0.1).d(10);
        if (v >= 3) {
            b.b(1).b(3).b(2).d(4.0);
            if (v >= 7) b.b(1);
        } else {
            b.b(0).b(1).b(3).b(0).d(0);
            if (v >= 1) b.d(0);
            b.b(0).b(2).d(4.0);
        }
        if (v >= 2) b.i32(-1);
        b.i32(1).i32(0);  // one wall, index 0
        if (v >= 4) b.i32(0);
        b.bytes(airBytes).bytes(airBytes);
        FPFile in(&p);
        in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2001, v}});
        for (const auto& e : af.GetVersionTable())
            in.SetVersion(e.m_wClassId, e.m_wVersion);
        CFloorPlanRoom room(&p);
        EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); }), 0u);
        const CASHRAECLTDDataRoom& d = room.m_ASHRAECLTDData;
        EXPECT_EQ(room.m_strZone, v >= 6 ? "Zone" : "");
        EXPECT_EQ(room.m_nLevel, v >= 2 ? -1 : kFloorPlanUnsetLevel);
        EXPECT_EQ(d.m_dPeople, 2.0);
        EXPECT_EQ(d.m_dApplianceWattage, 200.0);
        EXPECT_EQ(d.m_dMiscLatentLoad, 50.0);
        EXPECT_EQ(d.m_nRoofType, 4);
        EXPECT_EQ(d.m_dRoofR, 20.0);
        EXPECT_EQ(d.m_nRoofMass, v == 8 ? 2 : kCLTDMassLight);
        EXPECT_EQ(d.m_bIncludeFloorLoad, v >= 7);
        EXPECT_TRUE(d.m_bSlabInsulated);
        EXPECT_EQ(d.m_nSlabConstruction, 3);
        EXPECT_EQ(d.m_nBasementWallInsulation, 2);
        EXPECT_EQ(d.m_dBasementInsulationDepth, 4.0);
        ASSERT_EQ(room.m_WallArray.GetSize(), 1);
        // Versions up to 4 hand their level to their walls.
        EXPECT_EQ(wall->GetLevel(), (v >= 2 && v <= 4) ? -1 : kFloorPlanUnsetLevel);
        wall->m_nLevel = kFloorPlanUnsetLevel;
    }
}

TEST(CFloorPlanRoom, FactoryMakesEveryKindByItsCode)
{
    TestFloorPlan p;
    for (WORD code : {0x2001, 0x2002, 0x2003, 0x2004, 0x2005}) {
        std::unique_ptr<CFloorPlanObj> obj(CreateFloorPlanObject(code, &p));
        ASSERT_NE(obj, nullptr) << code;
        EXPECT_EQ(obj->GetObjectType(), code);
        std::unique_ptr<CFloorPlanObj> copy(obj->Clone());
        EXPECT_EQ(copy->GetRuntimeClass(), obj->GetRuntimeClass());
    }
    EXPECT_EQ(CreateFloorPlanObject(0x2000, &p), nullptr);
    EXPECT_EQ(CreateFloorPlanObject(0x2006, &p), nullptr);
}
