#include "floorplan/CASHRAECLTDData.h"

#include "floorplan/CFloorPlanWall.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

using namespace fptest;

TEST(CASHRAECLTDData, Defaults)
{
    CASHRAECLTDDataProject project;
    EXPECT_TRUE(project.m_bSingleFamily);
    EXPECT_EQ(project.m_nInfiltrationClass, 1);
    EXPECT_EQ(project.m_dHeatingSafetyFactor, 0.1);
    CASHRAECLTDDataRoom room;
    EXPECT_EQ(room.m_nRoofType, 3);
    EXPECT_EQ(room.m_dRoofU, 0.041);
    EXPECT_DOUBLE_EQ(room.m_dRoofR, 1.0 / 0.041);
    EXPECT_EQ(room.m_nRoofMass, kCLTDMassLight);
    EXPECT_EQ(room.m_dFloorR, 13.0);
    CASHRAECLTDDataWall wall;
    EXPECT_EQ(wall.m_nConstruction, 6);
    EXPECT_EQ(wall.m_dU, 0.066);
    EXPECT_EQ(wall.m_nMass, kCLTDMassMedium);
    CASHRAECLTDDataWindow window;
    EXPECT_EQ(window.m_nGlassType, 3);
    EXPECT_EQ(window.m_dU, 0.45);
    EXPECT_DOUBLE_EQ(window.m_dR, 1.0 / 0.45);
    CASHRAECLTDDataDoor door;
    EXPECT_EQ(door.m_dU, 0.46);
}

TEST(CASHRAECLTDData, CodesBringTheirDefaultsOrKeepTheEnteredValues)
{
    CASHRAECLTDDataDoor door;
    door.m_dU = 0.3;
    door.m_nType = 0;
    door.ApplyTypeDefaults();
    EXPECT_EQ(door.m_dU, 0.3);
    door.m_nType = 5;
    door.ApplyTypeDefaults();
    EXPECT_EQ(door.m_dU, 1.15);
    EXPECT_DOUBLE_EQ(door.m_dR, 1.0 / 1.15);

    CASHRAECLTDDataWall wall;
    wall.SetConstruction(201);
    EXPECT_DOUBLE_EQ(wall.m_dU, 1.0 / 3.35);
    EXPECT_EQ(wall.m_nMass, kCLTDMassLight);
    wall.m_dU = 0.2;
    wall.SetConstruction(0);
    EXPECT_EQ(wall.m_dU, 0.2);
    EXPECT_EQ(wall.m_nMass, kCLTDMassLight);

    CASHRAECLTDDataRoom room;
    for (BYTE code = 1; code <= 8; ++code) {
        room.m_nRoofType = code;
        room.ApplyRoofTypeDefaults();
        const bool medium = code == 4 || code == 6 || code == 8;
        EXPECT_EQ(room.m_nRoofMass, medium ? kCLTDMassMedium : kCLTDMassLight) << int(code);
    }

    CASHRAECLTDDataWindow window;
    window.m_nGlassType = 1;
    window.m_nShading = 2;
    window.ApplyTypeDefaults();
    EXPECT_EQ(window.m_dU, 0.81);
}

TEST(CASHRAECLTDData, WallConstructionFollowsPlacement)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(10, 0));
    wall.SetExterior(FALSE);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 201);  // 6 was on the exterior list
    wall.SetExterior(TRUE);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 6);
    wall.m_ASHRAECLTDData.SetConstruction(10);
    wall.SetExterior(TRUE);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 6);
    wall.m_ASHRAECLTDData.SetConstruction(3);
    wall.m_nLevel = -1;
    wall.SetExterior(TRUE);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 9);
}

TEST(CASHRAECLTDData, SyncURNeverDividesByZero)
{
    CASHRAECLTDDataWall wall;
    wall.m_dR = 0.0;
    wall.SyncUR(false);
    EXPECT_EQ(wall.m_dU, 0.0);
    wall.m_dU = 0.5;
    wall.SyncUR(true);
    EXPECT_EQ(wall.m_dR, 2.0);
    CASHRAECLTDDataRoom room;
    room.m_dRoofR = 20;
    room.m_dFloorR = 0.000001;
    room.SyncUR(false);
    EXPECT_EQ(room.m_dRoofU, 0.05);
    EXPECT_EQ(room.m_dFloorU, 0.0);
}

TEST(CASHRAECLTDData, OptionTablesAndTexts)
{
    EXPECT_EQ(GetASHRAECLTDWallConstructionText(8, false), "8\" LW CMU, Batt Ins, Gyp Board");
    EXPECT_EQ(GetASHRAECLTDWallConstructionText(8, true), "200 mm LW CMU, Batt Ins, Gyp Board");
    EXPECT_EQ(GetASHRAECLTDWallConstructionText(6, true), "Brick, Sheathing, Batt Ins, Gyp Board");
    EXPECT_EQ(GetASHRAECLTDWallConstructionText(12, false), "");
    EXPECT_EQ(GetASHRAECLTDInsulationText(3, true), "R-2.64");
    EXPECT_EQ(GetASHRAECLTDSlabConstructionText(2, true), "100 mm Block Wall, Brick Facing");
    EXPECT_EQ(GetASHRAECLTDShadingText(1), "Draperies, Blinds, Translucent Roller Shades");
    EXPECT_EQ(GetASHRAECLTDInfiltrationClassText(2), "Tight");
    EXPECT_TRUE(IsASHRAECLTDBelowGradeWallConstruction(11));
    EXPECT_FALSE(IsASHRAECLTDBelowGradeWallConstruction(201));
    EXPECT_EQ(GetASHRAECLTDWallConstructionMass(150), kCLTDMassKeep);
    EXPECT_EQ(GetASHRAECLTDWindowU(5, 0), 0.0);
    int n = 0;
    for (const BYTE* c = GetASHRAECLTDWallConstructionCodes(true); *c != 0xFF; ++c)
        ++n;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(GetASHRAECLTDWallConstructionCodes(false)[1], 201);
}

TEST(CASHRAECLTDData, StoredFormsRoundTripWithVersion0)
{
    CASHRAECLTDDataProject project;
    project.m_bSingleFamily = false;
    project.m_dCoolingSafetyFactor = 0.2;
    CASHRAECLTDDataRoom room;
    room.m_dPeople = 3;
    room.m_nUnderSlabInsulation = 2;
    CASHRAECLTDDataWall wall;
    wall.SetConstruction(9);
    CASHRAECLTDDataWindow window;
    window.m_dOverhang = 24;
    CASHRAECLTDDataDoor door;
    door.m_nType = 2;
    FPFile out;
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) {
        project.Serialize(ar, f);
        room.Serialize(ar, f);
        wall.Serialize(ar, f);
        window.Serialize(ar, f);
        door.Serialize(ar, f);
    });
    // bool, byte, two doubles, bool; then the room's 19 fields ...
    EXPECT_EQ(bytes.size(), (1 + 1 + 8 + 8 + 1) + (7 * 8 + 1 + 8 + 8 + 1 + 1 + 8 + 8 + 1 + 1 + 1 + 8 + 1) +
                                (1 + 8 + 8 + 1) + (1 + 1 + 8 + 8 + 8) + (1 + 8 + 8));
    for (WORD id : {0x600, 0x610, 0x620, 0x630, 0x640})
        EXPECT_EQ(out.GetVersion(id), 0);
    FPFile in;
    in.SetVersions({{0x600, 0}, {0x610, 0}, {0x620, 0}, {0x630, 0}, {0x640, 0}});
    CASHRAECLTDDataProject p2;
    CASHRAECLTDDataRoom r2;
    CASHRAECLTDDataWall w2;
    CASHRAECLTDDataWindow win2;
    CASHRAECLTDDataDoor d2;
    EXPECT_EQ(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) {
                  p2.Serialize(ar, f);
                  r2.Serialize(ar, f);
                  w2.Serialize(ar, f);
                  win2.Serialize(ar, f);
                  d2.Serialize(ar, f);
              }),
              0u);
    EXPECT_FALSE(p2.Differs(project));
    EXPECT_FALSE(r2.Differs(room));
    EXPECT_FALSE(w2.Differs(wall));
    EXPECT_FALSE(win2.Differs(window));
    EXPECT_FALSE(d2.Differs(door));
}

TEST(CASHRAECLTDData, LoadRefusesAnotherVersion)
{
    PromptGuard guard;
    CASHRAECLTDDataDoor door;
    FPFile out;
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { door.Serialize(ar, f); });
    FPFile in;
    in.SetVersions({{0x610, 1}});
    EXPECT_ANY_THROW(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { door.Serialize(ar, f); }));
}
