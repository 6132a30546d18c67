#include "floorplan/CManualJData.h"

#include "floorplan/CFloorPlanWall.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

using namespace fptest;

namespace {

template <class T>
Bytes StoreRecord(T& rec, FPFile& file)
{
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { rec.Serialize(ar, f); });
}

}  // namespace

TEST(CManualJData, EveryRecordRoundTrips)
{
    CManualJDataProject project;
    project.m_General.Set(CManualJDataProject::kValueA, 2.5);
    project.m_Floors[2].m_bRadiantHeating = true;
    CManualJDataRoom room;
    room.m_Fields.Set(7, 1);
    room.m_Ceiling.m_nInsulation = 5;
    auto* app = new CManualJDataRoomAppliance();
    app->m_strDescription = "Range";
    room.m_ApplianceArray.Add(app);
    room.m_HotWaterPipingArray.Add(new CManualJDataRoomHotWaterPiping(1.5));
    room.m_DuctArray.Add(new CManualJDataRoomDuct());
    room.m_DuctArray[0]->m_dReturnSurfaceArea = 40;
    CManualJDataDoor door;
    door.m_Fields.Set(3, 9);
    CManualJDataWindow window;
    window.SetFlagW(true);
    CManualJDataSkylight sky(3);
    CManualJDataWall wall;
    wall.m_nCode4 = 2;

    FPFile out;
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) {
        project.Serialize(ar, f);
        room.Serialize(ar, f);
        door.Serialize(ar, f);
        window.Serialize(ar, f);
        sky.Serialize(ar, f);
        wall.Serialize(ar, f);
    });
    FPFile in;
    for (const auto& e : out.GetVersionTable())
        in.SetVersion(e.m_wClassId, e.m_wVersion);
    EXPECT_EQ(in.GetVersion(0x700), 5);
    EXPECT_EQ(in.GetVersion(0x720), 3);
    EXPECT_EQ(in.GetVersion(0x730), 2);
    CManualJDataProject p2;
    CManualJDataRoom r2;
    CManualJDataDoor d2;
    CManualJDataWindow w2;
    CManualJDataSkylight s2;
    CManualJDataWall wall2;
    EXPECT_EQ(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) {
                  p2.Serialize(ar, f);
                  r2.Serialize(ar, f);
                  d2.Serialize(ar, f);
                  w2.Serialize(ar, f);
                  s2.Serialize(ar, f);
                  wall2.Serialize(ar, f);
              }),
              0u);
    EXPECT_FALSE(p2.Differs(project));
    EXPECT_FALSE(r2.Differs(room));
    EXPECT_FALSE(d2.Differs(door));
    EXPECT_FALSE(w2.Differs(window));
    EXPECT_FALSE(s2.Differs(sky));
    EXPECT_FALSE(wall2.Differs(wall));
    EXPECT_EQ(r2.m_ApplianceArray[0]->m_strDescription, "Range");
    EXPECT_EQ(r2.m_HotWaterPipingArray[0]->m_dPipeSize, 1.5);
}

TEST(CManualJData, DefaultsThatFollowOtherFields)
{
    CManualJDataWindow window;
    EXPECT_EQ(window.m_Fields.GetCode(CManualJDataWindow::kFollowW1), 2);
    EXPECT_EQ(window.m_Fields.GetCode(CManualJDataWindow::kFollowW2), 1);
    window.SetFlagW(true);
    EXPECT_EQ(window.m_Fields.GetCode(CManualJDataWindow::kFollowW1), 0);
    EXPECT_EQ(window.m_Fields.GetCode(CManualJDataWindow::kFollowW2), 255);
    EXPECT_EQ(CManualJDataSkylight(8).m_Fields.Get(CManualJDataSkylight::kValueS), 0.0);
    EXPECT_EQ(CManualJDataSkylight(2).m_Fields.Get(CManualJDataSkylight::kValueS), 30.0);
    EXPECT_EQ(CManualJDataProjectFloor(3).m_nInsulation, 9);
    EXPECT_EQ(CManualJDataProjectFloor(7).m_nCategory, 255);
    EXPECT_EQ(CManualJDataProjectWall(1).m_nCategory, 41);
}

TEST(CManualJData, TopFloorOverhangKeepsGivenValues)
{
    CManualJDataWindow window;
    window.m_Fields.Set(CManualJDataWindow::kOverhangP, 30);
    window.SetTopFloorOverhang(true);
    EXPECT_EQ(window.m_Fields.Get(CManualJDataWindow::kOverhangP), 30.0);
    EXPECT_EQ(window.m_Fields.Get(CManualJDataWindow::kOverhangQ), 12.0);
    window.SetTopFloorOverhang(false);
    EXPECT_EQ(window.m_Fields.Get(CManualJDataWindow::kOverhangP), 0.0);
    window.SetTopFloorOverhang(true);
    EXPECT_EQ(window.m_Fields.Get(CManualJDataWindow::kOverhangP), 24.0);
}

TEST(CManualJData, WallKindChangeResetsTheFirstCode)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(10, 0));
    wall.SetExterior(FALSE);
    EXPECT_EQ(wall.m_ManualJData.m_nKind, CManualJDataWall::kInterior);
    wall.m_ManualJData.m_nCode1 = 7;
    wall.SetExterior(FALSE);
    EXPECT_EQ(wall.m_ManualJData.m_nCode1, 7);
    wall.SetExterior(TRUE);
    EXPECT_EQ(wall.m_ManualJData.m_nKind, CManualJDataWall::kAboveGrade);
    EXPECT_EQ(wall.m_ManualJData.m_nCode1, 0);
}

TEST(CManualJData, ApplianceWattsBecomeWholeBtuh)
{
    CManualJDataRoom room;
    auto* a = new CManualJDataRoomAppliance();
    a->m_bWatts = true;
    a->m_dWattage = 1000;
    auto* b = new CManualJDataRoomAppliance();
    b->m_dSensibleLoad = 77;
    room.m_ApplianceArray.Add(a);
    room.m_ApplianceArray.Add(b);
    room.UpdateApplianceLoads();
    EXPECT_EQ(a->m_dSensibleLoad, 3412.0);
    EXPECT_EQ(b->m_dSensibleLoad, 77.0);
    CManualJDataRoom copy(room);
    EXPECT_FALSE(copy.Differs(room));
    copy.m_ApplianceArray[0]->m_dWattage = 5;
    EXPECT_TRUE(copy.Differs(room));
    EXPECT_EQ(room.m_ApplianceArray[0]->m_dWattage, 1000.0);  // a deep copy
}

TEST(CManualJData, OldRoomAndDuctVersionsKeepDefaults)
{
    // Version 0 room: five codes only, then the ceiling and empty lists.
    ByteBuilder b;
    b.b(1).b(2).b(3).b(4).b(5);
    CManualJDataRoomCeiling ceiling;
    FPFile cf;
    b.bytes(StoreRecord(ceiling, cf)).i32(0).i32(0).i32(1);
    b.b(3).b(2).b(1).b(0).d(0.5).b(1);  // one version-0 duct
    FPFile in;
    in.SetVersions({{0x720, 0}, {0x721, 0}, {0x725, 0}});
    CManualJDataRoom room;
    EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); }), 0u);
    EXPECT_EQ(room.m_Fields.GetCode(4), 5);
    EXPECT_EQ(room.m_Fields.GetCode(16), 1);
    ASSERT_EQ(room.m_DuctArray.GetSize(), 1);
    EXPECT_EQ(room.m_DuctArray[0]->m_dSupplySurfaceArea, 0.0);
    EXPECT_EQ(room.m_DuctArray[0]->m_dUnconditionedPortion, 0.5);
    EXPECT_TRUE(room.m_DuctArray[0]->m_bRound);
}

TEST(CManualJData, Version2ProjectDerivesItsFlagsFromValues)
{
    CManualJDataProject project;
    project.m_General.Set(CManualJDataProject::kValueA, 3.0);
    // Write a version-2 layout by hand: the fields present up to version 2.
    FPFile scratch;
    CManualJDataProject defaults;
    Bytes tail = Store(scratch, [&](CArchive& ar, COrvaneFile* f) {
        for (auto& w : defaults.m_Walls) w.Serialize(ar, f);
        for (auto& c : defaults.m_Ceilings) c.Serialize(ar, f);
        for (auto& fl : defaults.m_Floors) fl.Serialize(ar, f);
    });
    Bytes body = Store(scratch, [&](CArchive& ar, COrvaneFile*) {
        static const int present[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23};
        for (int i : present)
            project.m_General.WriteField(ar, i);
    });
    ByteBuilder b;
    b.bytes(body).bytes(tail);
    FPFile in;
    for (const auto& e : scratch.GetVersionTable())
        in.SetVersion(e.m_wClassId, e.m_wVersion);
    in.SetVersion(0x700, 2);
    CManualJDataProject back;
    EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back.m_General.GetBool(CManualJDataProject::kFlagA));
    EXPECT_FALSE(back.m_General.GetBool(CManualJDataProject::kFlagB));
    EXPECT_EQ(back.m_General.Get(CManualJDataProject::kValueA), 3.0);
}

TEST(CManualJData, OldSkylightOrderIsRead)
{
    // Version 1: the 4.0 field first, the 5.0 field last.
    ByteBuilder b;
    b.d(6.0).b(2).b(13).b(1).b(3).b(4).d(0.5).d(0.25).b(7).b(8).b(9).d(33.0).b(1).d(1.5).d(2.5).d(5.5);
    FPFile in;
    in.SetVersions({{0x730, 1}});
    CManualJDataSkylight sky;
    EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { sky.Serialize(ar, f); }), 0u);
    const CManualJFields& f = sky.m_Fields;
    EXPECT_EQ(f.Get(8), 6.0);
    EXPECT_EQ(f.GetCode(0), 2);
    EXPECT_EQ(f.GetCode(2), 1);
    EXPECT_EQ(f.GetCode(7), 3);
    EXPECT_EQ(f.GetCode(9), 4);
    EXPECT_EQ(f.Get(5), 0.5);
    EXPECT_EQ(f.GetCode(14), 7);
    EXPECT_EQ(f.GetCode(15), 8);
    EXPECT_EQ(f.GetCode(16), 9);
    EXPECT_EQ(f.Get(17), 33.0);
    EXPECT_TRUE(f.GetBool(11));
    EXPECT_EQ(f.Get(13), 2.5);
    EXPECT_EQ(f.Get(10), 5.5);
    EXPECT_FALSE(f.GetBool(3));
}

TEST(CManualJData, LoadRejectsHugeApplianceCount)
{
    PromptGuard guard;
    CManualJDataRoomCeiling ceiling;
    FPFile cf;
    ByteBuilder b;
    b.b(0).b(0).b(0).b(0).b(0).bytes(StoreRecord(ceiling, cf)).i32(0x7FFFFFFF);
    FPFile in;
    in.SetVersions({{0x720, 0}, {0x721, 0}});
    CManualJDataRoom room;
    EXPECT_ANY_THROW(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { room.Serialize(ar, f); }));
    EXPECT_EQ(room.m_ApplianceArray.GetSize(), 0);
}
