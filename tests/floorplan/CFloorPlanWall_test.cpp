#include "floorplan/CFloorPlanWall.h"

#include "floorplan/CFloorPlanOpening.h"
#include "model/document/Serialization.h"
#include "platform/CException.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fptest;

namespace {

std::vector<std::pair<CPointD, CPointD>> Lines(CFloorPlanObj* obj)
{
    obj->RebuildDisplayObjects();
    std::vector<std::pair<CPointD, CPointD>> out;
    const CDispObjArray& prims = obj->GetDisplayObjects();
    for (INT_PTR i = 0; i < prims.GetSize(); ++i)
        if (auto* line = dynamic_cast<CDispObjLine*>(prims[i]))
            out.emplace_back(line->m_Start, line->m_End);
    return out;
}

CFloorPlanDoor* DoorOn(TestFloorPlan& p, CFloorPlanWall* wall, double x1, double y1, double x2, double y2)
{
    auto* door = p.Attach(wall, new CFloorPlanDoor(&p));
    door->m_ptStart = CPointD(x1, y1);
    door->m_ptEnd = CPointD(x2, y2);
    return door;
}

}  // namespace

TEST(CFloorPlanWall, NewWallHasNoLengthUntilItsPointsAreSet)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p);
    EXPECT_EQ(wall.GetObjectType(), 0x2004);
    wall.Calculate();
    EXPECT_EQ(wall.m_dLength, 0.0);
    EXPECT_EQ(wall.m_dArea, 0.0);
    EXPECT_TRUE(Lines(&wall).empty() || Lines(&wall)[0].first == Lines(&wall)[0].second);
    wall.SetStart(CPointD(0, 0));
    EXPECT_EQ(wall.m_ptEnd, CPointD(0, 0));  // an unset end follows the start
    wall.SetEnd(CPointD(120, 0));
    wall.Calculate();
    EXPECT_DOUBLE_EQ(wall.m_dLength, 120.0);
    EXPECT_DOUBLE_EQ(wall.m_dArea, 80.0);
}

TEST(CFloorPlanWall, BelowGradeHeightIsCutBackToTheHeight)
{
    CFloorPlanWall wall(nullptr, CPointD(0, 0), CPointD(144, 0));
    wall.m_dHeightBelowGrade = 200.0;
    wall.Calculate();
    EXPECT_EQ(wall.m_dHeightBelowGrade, 96.0);
    EXPECT_DOUBLE_EQ(wall.m_dAreaBelowGrade, 96.0);
}

TEST(CFloorPlanWall, WidthsAndTexts)
{
    TestFloorPlan p;
    p.zoom = 0.5;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(100, 0));
    EXPECT_DOUBLE_EQ(wall.GetLineWidth(), 5.0);
    EXPECT_EQ(wall.GetFullTypeName(), "Wall, Exterior");
    wall.SetExterior(FALSE);
    EXPECT_DOUBLE_EQ(wall.GetLineWidth(), 3.0);
    EXPECT_EQ(wall.GetFullTypeName(), "Wall, Interior");
    wall.m_bVirtual = 1;
    EXPECT_DOUBLE_EQ(wall.GetLineWidth(), 0.5);
    EXPECT_FALSE(wall.IsDisplayObjectSolid((Lines(&wall), 0)));
    EXPECT_EQ(wall.GetTypeAbbreviation(), "T260");
}

TEST(CFloorPlanWall, DrawBoundsOfEmptyModelIsASquareAroundTheCorner)
{
    TestFloorPlan p;
    p.zoom = 2.0;
    CFloorPlanObj obj(&p);
    const CRectD r = obj.GetDrawBounds(TRUE);
    EXPECT_EQ(r, CRectD(-2, -2, 2, 2));
}

TEST(CFloorPlanWall, DoorCutsAGapBetweenItsProjectedEnds)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    DoorOn(p, wall, 100, 0.05, 136, 0.05);
    auto lines = Lines(wall);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, CPointD(0, 0));
    EXPECT_EQ(lines[0].second, CPointD(100, 0));
    EXPECT_EQ(lines[1].first, CPointD(136, 0));
    EXPECT_EQ(lines[1].second, CPointD(240, 0));

    // A door drawn end first cuts the same gap.
    TestFloorPlan q;
    auto* wall2 = q.Wall(0, 0, 240, 0);
    DoorOn(q, wall2, 136, 0, 100, 0);
    auto lines2 = Lines(wall2);
    ASSERT_EQ(lines2.size(), 2u);
    EXPECT_EQ(lines2[0].second, CPointD(100, 0));
    EXPECT_EQ(lines2[1].first, CPointD(136, 0));
}

TEST(CFloorPlanWall, OpeningAtOneEndOrOffTheWallCutsNoGap)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    DoorOn(p, wall, -50, 0, -10, 0);  // both ends project onto the wall start
    DoorOn(p, wall, 50, 20, 90, 20);  // beside the wall
    EXPECT_EQ(Lines(wall).size(), 1u);
}

TEST(CFloorPlanWall, MovingAWallMovesItsDoorsAndReLaysThem)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    auto* door = DoorOn(p, wall, 100, 0, 136, 0);
    wall->MoveBy(CSizeD(0, 50));
    EXPECT_EQ(wall->m_ptStart, CPointD(0, 50));
    EXPECT_EQ(door->m_ptStart, CPointD(100, 50));
    EXPECT_EQ(door->m_ptEnd, CPointD(136, 50));
}

TEST(CFloorPlanWall, DoorLeftBehindMovesToTheWallUnderIt)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    auto* other = p.Wall(0, 100, 240, 100);
    auto* door = DoorOn(p, wall, 100, 100, 136, 100);  // lies on the other wall
    wall->ArrangeContents();
    EXPECT_EQ(p.GetFloorPlanHost(door), other);
    EXPECT_EQ(p.Count("reattach"), 1);
}

TEST(CFloorPlanWall, DoorAwayFromEveryWallIsLaidOntoThisWallKeepingItsWidth)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    auto* door = DoorOn(p, wall, 100, 30, 136, 30);
    wall->ArrangeContents();
    EXPECT_EQ(p.GetFloorPlanHost(door), wall);
    EXPECT_EQ(door->m_ptStart, CPointD(100, 0));
    EXPECT_EQ(door->m_ptEnd, CPointD(136, 0));

    // Longer than the wall: the width is cut to the wall's length.
    TestFloorPlan q;
    auto* shortWall = q.Wall(0, 0, 24, 0);
    auto* wide = DoorOn(q, shortWall, 2, 30, 40, 30);
    shortWall->ArrangeContents();
    EXPECT_DOUBLE_EQ(wide->m_ptStart.DistanceTo(wide->m_ptEnd), 24.0);
}

TEST(CFloorPlanWall, DoorCrossingTheWallIsLaidAlongItThroughTheCrossing)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    auto* door = DoorOn(p, wall, 100, -10, 100, 26);  // across the wall, 36 long
    wall->ArrangeContents();
    EXPECT_EQ(door->m_ptStart.y, 0.0);
    EXPECT_EQ(door->m_ptEnd.y, 0.0);
    EXPECT_DOUBLE_EQ(door->m_ptStart.DistanceTo(door->m_ptEnd), 36.0);
    EXPECT_DOUBLE_EQ(door->m_ptStart.x, 90.0);
    EXPECT_DOUBLE_EQ(door->m_ptEnd.x, 126.0);
}

TEST(CFloorPlanWall, SplitAtCutsInTwoExceptAtItsEnds)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 240, 0);
    wall->SplitAt(CPointD(0, 0));
    wall->SplitAt(CPointD(240, 0));
    EXPECT_EQ(p.walls.size(), 1u);
    EXPECT_TRUE(p.log.empty());
    wall->SplitAt(CPointD(100, 0));
    ASSERT_EQ(p.walls.size(), 2u);
    EXPECT_EQ(wall->m_ptEnd, CPointD(100, 0));
    EXPECT_EQ(p.walls[1]->m_ptStart, CPointD(100, 0));
    EXPECT_EQ(p.walls[1]->m_ptEnd, CPointD(240, 0));
    EXPECT_EQ(p.Count("modify"), 1);
    EXPECT_EQ(p.Count("insert wall"), 1);
}

TEST(CFloorPlanWall, JoinWallTakesOverTheOtherWallAndItsOpenings)
{
    TestFloorPlan p;
    auto* a = p.Wall(0, 0, 100, 0);
    auto* b = p.Wall(100, 0, 240, 0);
    auto* door = DoorOn(p, b, 150, 0, 186, 0);
    a->JoinWall(b, CPointD(100, 0));
    EXPECT_EQ(a->m_ptEnd, CPointD(240, 0));
    EXPECT_EQ(p.walls.size(), 1u);
    EXPECT_EQ(p.GetFloorPlanHost(door), a);
}

TEST(CFloorPlanWall, RotatingTurnsTheWallAndItsOpenings)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 100, 0);
    auto* door = DoorOn(p, wall, 10, 0, 46, 0);
    wall->RotateFlip(3, CRectD(0, 0, 100, 100));  // a quarter turn clockwise
    EXPECT_EQ(wall->m_ptStart, CPointD(100, 0));
    EXPECT_EQ(wall->m_ptEnd, CPointD(100, 100));
    EXPECT_EQ(door->m_ptStart, CPointD(100, 10));
    EXPECT_EQ(door->m_ptEnd, CPointD(100, 46));
}

TEST(CFloorPlanWall, HandlesAndHitTestInDrawingUnits)
{
    TestFloorPlan p;
    p.zoom = 0.5;
    auto* wall = p.Wall(0, 0, 100, 0);
    EXPECT_EQ(wall->GetHandle(2), CPointD(50, 0));
    EXPECT_TRUE(wall->Intersects(CRectD(20, -1, 21, 1)));
    EXPECT_FALSE(wall->Intersects(CRectD(20, 10, 21, 11)));
    // Dragging the end snaps to whole inches.
    wall->MoveHandleTo(2, CPointD(60.26, 0.2));
    EXPECT_EQ(wall->m_ptEnd, CPointD(121, 0));
}

TEST(CFloorPlanWall, SetLevelAdjustsTheRecordsAcrossGrade)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(100, 0));
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 6);
    EXPECT_EQ(wall.m_ManualJData.m_nKind, CManualJDataWall::kAboveGrade);
    wall.SetLevel(-1);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 9);
    EXPECT_EQ(wall.m_ManualJData.m_nKind, CManualJDataWall::kBelowGrade);
    EXPECT_EQ(wall.m_dHeightBelowGrade, wall.m_dHeight);
    EXPECT_EQ(p.Count("modify"), 1);
    wall.SetLevel(-1);
    EXPECT_EQ(p.Count("modify"), 1);
    wall.SetExterior(FALSE);
    EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 201);
    EXPECT_EQ(wall.m_ManualJData.m_nKind, CManualJDataWall::kInterior);
}

TEST(CFloorPlanWall, AnglesAndAzimuth)
{
    CFloorPlanWall wall(nullptr, CPointD(0, 0), CPointD(0, -10));  // up the screen
    EXPECT_NEAR(wall.GetAngleFromStart(), 90.0, 1e-9);
    EXPECT_NEAR(wall.GetAngleFromEnd(), 270.0, 1e-9);
    EXPECT_NEAR(wall.GetAngleAt(CPointD(0, -10)), 270.0, 1e-9);
    EXPECT_EQ(wall.GetAngleAt(CPointD(5, 5)), 0.0);
    CFloorPlanWall east(nullptr, CPointD(0, 0), CPointD(10, 0));
    EXPECT_EQ(east.GetAzimuth(TRUE), 360.0);
}

// --- stored forms ---------------------------------------------------------------

TEST(CFloorPlanWall, StoresAndLoadsVersion5)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(1, 2), CPointD(3, 4));
    wall.m_bVirtual = 1;
    wall.m_dHeight = 100;
    wall.m_dHeightBelowGrade = 20;
    wall.m_nLevel = 2;
    wall.m_ASHRAECLTDData.SetConstruction(8);
    wall.m_ManualJData.m_nCode4 = 3;
    FPFile out(&p);
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { wall.Serialize(ar, f); });
    EXPECT_EQ(out.GetVersion(0x2004), 5);
    EXPECT_EQ(out.GetVersion(0x2000), 0);

    FPFile in(&p);
    in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2004, 5}, {0x630, 0}, {0x740, 0}});
    CFloorPlanWall back(&p);
    EXPECT_EQ(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back.Differs(&wall));
    EXPECT_EQ(back.m_nLevel, 2);
}

TEST(CFloorPlanWall, LoadsOldVersions)
{
    struct Case {
        WORD version;
        bool hasVirtual, hasR, hasLevel;
        BYTE massByte;
        BYTE expectedMass;
    };
    const Case cases[] = {
        {0, false, false, false, 3, 2}, {1, false, true, false, 1, 0}, {2, false, true, true, 9, 1},
        {3, true, true, true, 2, 1},    {4, true, true, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TestFloorPlan p;
        CFloorPlanObj base(&p);
        FPFile baseFile(&p);
        Bytes bytes = Store(baseFile, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
        ByteBuilder b;
        b.bytes(bytes).pt(0, 0).pt(120, 0);
        if (c.hasVirtual) b.b(1);
        b.b(5).d(90).d(10).d(0.25);
        if (c.hasR) b.d(5.0);
        b.b(c.massByte);
        if (c.hasLevel) b.i32(-1);
        FPFile in(&p);
        in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2004, c.version}});
        CFloorPlanWall wall(&p);
        EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { wall.Serialize(ar, f); }), 0u);
        EXPECT_EQ(wall.m_ptEnd, CPointD(120, 0));
        EXPECT_EQ(wall.m_bVirtual, c.hasVirtual ? 1 : 0);
        EXPECT_EQ(wall.m_ASHRAECLTDData.m_nConstruction, 5);
        EXPECT_EQ(wall.m_dHeight, 90.0);
        EXPECT_EQ(wall.m_ASHRAECLTDData.m_dU, 0.25);
        EXPECT_EQ(wall.m_ASHRAECLTDData.m_dR, c.hasR ? 5.0 : 4.0);
        EXPECT_EQ(wall.m_ASHRAECLTDData.m_nMass, c.expectedMass);
        EXPECT_EQ(wall.m_nLevel, c.hasLevel ? -1 : kFloorPlanUnsetLevel);
    }
}

TEST(CFloorPlanWall, LoadRefusesNewerVersionAndMissingBaseEntry)
{
    PromptGuard guard;
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(1, 0));
    FPFile out(&p);
    const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { wall.Serialize(ar, f); });
    for (auto table : {std::vector<std::pair<WORD, WORD>>{{0x200, 4}, {0x2000, 0}, {0x2004, 6}},
                       std::vector<std::pair<WORD, WORD>>{{0x200, 4}, {0x2004, 5}}}) {
        FPFile in(&p);
        in.SetVersions(table);
        CFloorPlanWall back(&p);
        EXPECT_ANY_THROW(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
    }
}

// --- drawing and annotation fields ----------------------------------------------

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/units/CUnitFormatter.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

namespace {

class LineSink : public IAnnotationTextSink {
public:
    void NewItem() override { lines.emplace_back(); }
    void NewLine() override { lines.emplace_back(); }
    void AddSegment(const CString& text, int) override { Last() += text.GetString(); }
    void AddText(const CString& text, int) override { Last() += text.GetString(); }
    void AddVerticalText(const CString& text, int) override { Last() += text.GetString(); }
    std::string& Last()
    {
        if (lines.empty())
            lines.emplace_back();
        return lines.back();
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST(CFloorPlanWall, DrawsItsSegmentsWithTheWallPenAtTheFloorPlanZoom)
{
    TestFloorPlan p;
    p.zoom = 0.5;
    auto* wall = p.Wall(0, 0, 240, 0);
    DoorOn(p, wall, 100, 0, 136, 0);
    CRecordingDC rec;
    CMyDC dc(&rec, 1.0);
    wall->Draw(&dc);
    const auto& lines = rec.GetLines();
    ASSERT_EQ(lines.size(), 2u);
    // 50 and 68 drawing inches at 96 pixels per inch; a 5 inch exterior pen.
    EXPECT_NE(lines[0].find("0,0 -> 4800,0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("6528,0 -> 11520,0"), std::string::npos) << lines[1];
    EXPECT_NE(lines[0].find("w480 #C8B4A0"), std::string::npos) << lines[0];

    wall->m_bVirtual = 1;
    rec.ClearLines();
    wall->Draw(&dc);
    ASSERT_EQ(rec.GetLines().size(), 2u);
    EXPECT_NE(rec.GetLines()[0].find("pen=dash"), std::string::npos) << rec.GetLines()[0];
}

TEST(CFloorPlanWall, AnnotationFieldsWriteIdentificationAndDimensions)
{
    TestFloorPlan p;
    CFloorPlanWall wall(&p, CPointD(0, 0), CPointD(120, 50));
    const WORD* ids = wall.GetAnnotationFieldIds();
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 15);
    EXPECT_EQ(ids[2], 0xFFFF);
    CArray<WORD> legacy;
    wall.AddLegacyAnnotationFields(legacy, 0x20);
    wall.AddLegacyAnnotationFields(legacy, 0x01);
    EXPECT_EQ(legacy[0], 15);
    EXPECT_EQ(legacy[1], 2);

    LineSink sink;
    CUnitFormatter formatter{CUnitFormatter::NoLocale{}};
    CAnnotationLineWriter writer(sink, formatter);
    wall.AddAnnotationField(15, writer);
    const auto written = sink.lines;
    wall.AddAnnotationField(14, writer);  // not a wall field: nothing
    EXPECT_EQ(sink.lines, written);
    std::string all;
    for (const auto& l : written)
        all += l;
    EXPECT_NE(all.find("10"), std::string::npos) << all;  // 120 in = 10 ft
}

TEST(CFloorPlanWall, HitTestOfAFarOffWallStaysInRange)
{
    // Coordinates from a damaged file far beyond any building.
    TestFloorPlan p;
    auto* wall = p.Wall(1e12, 0, 2e12, 0);
    EXPECT_FALSE(wall->Intersects(CRectD(0, 0, 10, 10)));
    EXPECT_EQ(ToThousandths(1e12), 2000000000);
    EXPECT_EQ(ToThousandths(-1e12), -2000000000);
    EXPECT_EQ(ToThousandths(std::nan("")), -2000000000);
    EXPECT_EQ(ToThousandths(1.2345), 1235);
}
