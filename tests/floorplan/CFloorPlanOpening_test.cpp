#include "floorplan/CFloorPlanOpening.h"

#include "tests/floorplan/FloorPlanFixture.h"

#include <gtest/gtest.h>

using namespace fptest;

namespace {

template <class T>
Bytes StoreObj(TestFloorPlan& p, T& obj, FPFile& file)
{
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { obj.Serialize(ar, f); });
}

Bytes BasePart(TestFloorPlan& p)
{
    CFloorPlanObj base(&p);
    FPFile f(&p);
    return Store(f, [&](CArchive& ar, COrvaneFile* file) { base.Serialize(ar, file); });
}

}  // namespace

TEST(CFloorPlanOpening, DefaultsGiveTheirAreas)
{
    TestFloorPlan p;
    CFloorPlanDoor door(&p);
    CFloorPlanWindow window(&p);
    CFloorPlanSkylight sky(&p);
    door.Calculate();
    window.Calculate();
    sky.Calculate();
    EXPECT_DOUBLE_EQ(door.m_dArea, 21.0);
    EXPECT_DOUBLE_EQ(window.m_dArea, 25.0);
    EXPECT_DOUBLE_EQ(sky.m_dArea, 4.0);
    EXPECT_EQ(door.GetObjectType(), 0x2003);
    EXPECT_EQ(window.GetObjectType(), 0x2002);
    EXPECT_EQ(sky.GetObjectType(), 0x2005);
    EXPECT_EQ(door.GetTypeAbbreviation(), "T257");
    EXPECT_EQ(window.GetTypeAbbreviation(), "T261");
    EXPECT_EQ(sky.GetTypeAbbreviation(), "T259");
    EXPECT_DOUBLE_EQ(door.GetLineWidth(), 4.0);
    EXPECT_DOUBLE_EQ(window.GetLineWidth(), 2.0);
    EXPECT_DOUBLE_EQ(sky.GetLineWidth(), 1.0);
    EXPECT_DOUBLE_EQ(door.m_ASHRAECLTDData.m_dU, 0.46);
    EXPECT_DOUBLE_EQ(window.m_ASHRAECLTDData.m_dU, 0.45);
}

TEST(CFloorPlanOpening, DraggingAnEndStopsAtTheWallEnd)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 120, 0);
    auto* door = p.Attach(wall, new CFloorPlanDoor(&p));
    door->m_ptStart = CPointD(60, 0);
    door->m_ptEnd = CPointD(96, 0);
    door->MoveHandleTo(2, CPointD(200, 0));
    EXPECT_EQ(door->m_ptEnd, CPointD(120, 0));
    EXPECT_EQ(door->GetHandleCursor(2), GetStandardCursor(StandardCursor::SizeWE));
}

TEST(CFloorPlanOpening, WiderDoorSlidesBackTowardsTheWallStart)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 120, 0);
    auto* door = p.Attach(wall, new CFloorPlanDoor(&p));
    door->m_ptStart = CPointD(100, 0);
    door->m_ptEnd = CPointD(110, 0);
    door->SetWidth(36, wall);
    EXPECT_EQ(door->m_ptEnd, CPointD(120, 0));
    EXPECT_EQ(door->m_ptStart, CPointD(84, 0));
    // Wider than the wall: as far as the wall allows.
    door->SetWidth(200, wall);
    EXPECT_EQ(door->m_ptStart, CPointD(0, 0));
    EXPECT_EQ(door->m_ptEnd, CPointD(120, 0));
}

TEST(CFloorPlanOpening, WindowOnTheTopLevelGetsAnOverhang)
{
    TestFloorPlan p;
    p.levelsAbove = 1;
    auto* top = p.Wall(0, 0, 120, 0);
    top->m_nLevel = 1;
    auto* window = p.Attach(top, new CFloorPlanWindow(&p));
    window->m_ptStart = CPointD(10, 0);
    window->m_ptEnd = CPointD(70, 0);
    EXPECT_TRUE(window->ConfirmInsert());
    EXPECT_EQ(window->m_ASHRAECLTDData.m_dOverhang, 24.0);
    EXPECT_EQ(window->m_ManualJData.m_Fields.Get(CManualJDataWindow::kOverhangP), 24.0);
    EXPECT_EQ(window->m_ManualJData.m_Fields.Get(CManualJDataWindow::kOverhangQ), 12.0);
    top->m_nLevel = 0;
    window->ConfirmInsert();
    EXPECT_EQ(window->m_ASHRAECLTDData.m_dOverhang, 0.0);
    EXPECT_EQ(window->m_ManualJData.m_Fields.Get(CManualJDataWindow::kOverhangP), 0.0);
}

TEST(CFloorPlanOpening, SkylightTurnsItsCentreAndKeepsItsSize)
{
    TestFloorPlan p;
    CFloorPlanSkylight sky(&p);
    sky.m_ptCenter = CPointD(20, 30);
    sky.m_dWidth = 24;
    sky.m_dLength = 48;
    sky.RotateFlip(1, CRectD(0, 0, 100, 100));
    EXPECT_EQ(sky.m_ptCenter, CPointD(30, 80));
    EXPECT_EQ(sky.m_dWidth, 24.0);
    EXPECT_EQ(sky.m_dLength, 48.0);
}

TEST(CFloorPlanOpening, SkylightHandlesResizeItsRectangle)
{
    TestFloorPlan p;
    CFloorPlanSkylight sky(&p);  // 24 x 24 about (0, 0)
    EXPECT_EQ(sky.GetHandle(1), CPointD(-12, -12));
    EXPECT_EQ(sky.GetHandle(4), CPointD(12, 0));
    EXPECT_EQ(sky.GetHandleCursor(3), GetStandardCursor(StandardCursor::SizeNESW));
    sky.MoveHandleTo(5, CPointD(36, 24));
    EXPECT_EQ(sky.m_dWidth, 48.0);
    EXPECT_EQ(sky.m_dLength, 36.0);
    EXPECT_EQ(sky.m_ptCenter, CPointD(12, 6));
    // Dragged past the opposite side: a negative extent, as it comes.
    sky.MoveHandleTo(4, CPointD(-20, 6));
    EXPECT_EQ(sky.m_dWidth, -8.0);
}

TEST(CFloorPlanOpening, CopyFromAcceptsOnlyItsOwnClassAndClampsToItsHost)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 120, 0);
    auto* door = p.Attach(wall, new CFloorPlanDoor(&p));
    CFloorPlanWindow window(&p);
    EXPECT_EQ(door->CopyFrom(&window), nullptr);
    CFloorPlanDoor src(&p);
    src.m_ptStart = CPointD(100, 5);
    src.m_ptEnd = CPointD(150, 5);
    EXPECT_EQ(door->CopyFrom(&src), door);
    EXPECT_EQ(door->m_ptStart, CPointD(100, 0));
    EXPECT_EQ(door->m_ptEnd, CPointD(120, 0));
}

TEST(CFloorPlanOpening, InvalidatingADoorRedrawsItsWall)
{
    class Recorder : public TestFloorPlan {
    public:
        void InvalidateObject(CProjectDispObj* o) override { seen.push_back(o); }
        std::vector<CProjectDispObj*> seen;
    } r;
    auto* wall = r.Wall(0, 0, 120, 0);
    auto* door = r.Attach(wall, new CFloorPlanDoor(&r));
    r.seen.clear();
    door->Invalidate();
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0], door);
    EXPECT_EQ(r.seen[1], wall);
}

TEST(CFloorPlanOpening, StoredFormsRoundTrip)
{
    TestFloorPlan p;
    CFloorPlanDoor door(&p);
    door.m_ptStart = CPointD(1, 2);
    door.m_dHeight = 80;
    door.m_ASHRAECLTDData.m_nType = 5;
    door.m_ASHRAECLTDData.ApplyTypeDefaults();
    door.m_ManualJData.m_Fields.Set(3, 7);
    CFloorPlanWindow window(&p);
    window.m_ASHRAECLTDData.m_nGlassType = 1;
    window.m_ManualJData.SetFlagW(true);
    CFloorPlanSkylight sky(&p);
    sky.m_ptCenter = CPointD(5, 6);
    sky.m_dLength = 30;
    sky.m_ManualJData.m_Fields.Set(3, 1);

    FPFile out(&p);
    const Bytes bd = StoreObj(p, door, out);
    const Bytes bw = StoreObj(p, window, out);
    const Bytes bs = StoreObj(p, sky, out);
    FPFile in(&p);
    in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2003, 2}, {0x2002, 2}, {0x2005, 0}, {0x610, 0}, {0x640, 0},
                    {0x710, 1}, {0x750, 1}, {0x730, 2}});
    CFloorPlanDoor d2(&p);
    CFloorPlanWindow w2(&p);
    CFloorPlanSkylight s2(&p);
    EXPECT_EQ(Load(in, bd, [&](CArchive& ar, COrvaneFile* f) { d2.Serialize(ar, f); }), 0u);
    EXPECT_EQ(Load(in, bw, [&](CArchive& ar, COrvaneFile* f) { w2.Serialize(ar, f); }), 0u);
    EXPECT_EQ(Load(in, bs, [&](CArchive& ar, COrvaneFile* f) { s2.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(d2.Differs(&door));
    EXPECT_FALSE(w2.Differs(&window));
    EXPECT_FALSE(s2.Differs(&sky));
    EXPECT_DOUBLE_EQ(d2.m_ASHRAECLTDData.m_dU, 1.15);
}

TEST(CFloorPlanOpening, OldDoorAndWindowFormsDeriveR)
{
    TestFloorPlan p;
    const Bytes base = BasePart(p);
    {
        ByteBuilder b;
        b.bytes(base).pt(0, 0).pt(36, 0).b(2).d(80).d(0.5);
        FPFile in(&p);
        in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2003, 0}});
        CFloorPlanDoor door(&p);
        EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { door.Serialize(ar, f); }), 0u);
        EXPECT_EQ(door.m_ASHRAECLTDData.m_nType, 2);
        EXPECT_EQ(door.m_dHeight, 80.0);
        EXPECT_DOUBLE_EQ(door.m_ASHRAECLTDData.m_dR, 2.0);
    }
    {
        ByteBuilder b;
        b.bytes(base).pt(0, 0).pt(60, 0).d(50).d(0.5).d(3.0).b(4).b(1).d(12.0);
        FPFile in(&p);
        in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2002, 1}});
        CFloorPlanWindow window(&p);
        EXPECT_EQ(Load(in, b, [&](CArchive& ar, COrvaneFile* f) { window.Serialize(ar, f); }), 0u);
        EXPECT_EQ(window.m_dHeight, 50.0);
        EXPECT_EQ(window.m_ASHRAECLTDData.m_dR, 3.0);
        EXPECT_EQ(window.m_ASHRAECLTDData.m_nGlassType, 4);
        EXPECT_EQ(window.m_ASHRAECLTDData.m_nShading, 1);
        EXPECT_EQ(window.m_ASHRAECLTDData.m_dOverhang, 12.0);
    }
}

TEST(CFloorPlanOpening, SkylightRefusesAnyOtherVersion)
{
    PromptGuard guard;
    TestFloorPlan p;
    CFloorPlanSkylight sky(&p);
    FPFile out(&p);
    const Bytes bytes = StoreObj(p, sky, out);
    for (WORD v : {WORD(1), WORD(0xFFFF)}) {
        FPFile in(&p);
        in.SetVersions({{0x200, 4}, {0x2000, 0}, {0x2005, v}, {0x730, 2}});
        CFloorPlanSkylight back(&p);
        EXPECT_ANY_THROW(Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
    }
}

TEST(CFloorPlanOpening, AttachedObjectsSortByTheirLeftEdgeAndFollowTheChain)
{
    TestFloorPlan p;
    auto* wall = p.Wall(0, 0, 300, 0);
    auto* right = p.Attach(wall, new CFloorPlanWindow(&p));
    right->m_ptStart = CPointD(250, 0);
    right->m_ptEnd = CPointD(200, 0);  // left edge 200
    auto* left = p.Attach(wall, new CFloorPlanDoor(&p));
    left->m_ptStart = CPointD(20, 0);
    auto* nested = p.Attach(nullptr, new CFloorPlanSkylight(&p));
    nested->m_ptCenter = CPointD(100, 0);  // left edge 88
    p.connections.emplace_back(left, nested);
    CFloorPlanObjList flat, deep;
    p.GetAttachedFloorPlanObjectsSorted(flat, wall, false);
    ASSERT_EQ(flat.GetSize(), 2);
    EXPECT_EQ(flat[0], left);
    EXPECT_EQ(flat[1], right);
    p.GetAttachedFloorPlanObjectsSorted(deep, wall, true);
    ASSERT_EQ(deep.GetSize(), 3);
    EXPECT_EQ(deep[1], nested);
    // A cycle read from a damaged file is walked once.
    p.connections.emplace_back(nested, wall);
    CFloorPlanObjList cyclic;
    p.GetAttachedFloorPlanObjectsSorted(cyclic, wall, true);
    EXPECT_EQ(cyclic.GetSize(), 3);
}

TEST(CFloorPlanOpening, MovingByDrawingUnitsMovesInchesThroughTheZoom)
{
    TestFloorPlan p;
    p.zoom = 0.5;
    auto* wall = p.Wall(0, 0, 240, 0);
    auto* window = p.Attach(wall, new CFloorPlanWindow(&p));
    window->m_ptStart = CPointD(60, 0);
    window->m_ptEnd = CPointD(120, 0);
    wall->MoveBy(CSizeD(10, 5));  // drawing units: 20 and 10 inches
    EXPECT_EQ(wall->m_ptStart, CPointD(20, 10));
    EXPECT_EQ(wall->m_ptEnd, CPointD(260, 10));
    EXPECT_EQ(window->m_ptStart, CPointD(80, 10));
    EXPECT_EQ(window->m_ptEnd, CPointD(140, 10));
    EXPECT_EQ(wall->GetBounds(), CRectD(10, 5, 130, 5));
}

TEST(CFloorPlanOpening, EveryOrientationModeTurnsBothEnds)
{
    const CRectD rect(0, 0, 100, 50);
    struct Case {
        int mode;
        CPointD start, end;
    };
    // A door from (10, 20) to (40, 20) inside the rectangle.
    const Case cases[] = {
        {1, CPointD(20, 90), CPointD(20, 60)}, {2, CPointD(90, 30), CPointD(60, 30)},
        {3, CPointD(30, 10), CPointD(30, 40)}, {4, CPointD(90, 20), CPointD(60, 20)},
        {5, CPointD(20, 10), CPointD(20, 40)}, {6, CPointD(10, 30), CPointD(40, 30)},
        {7, CPointD(30, 90), CPointD(30, 60)},
    };
    for (const Case& c : cases) {
        TestFloorPlan p;
        CFloorPlanDoor door(&p);
        door.m_ptStart = CPointD(10, 20);
        door.m_ptEnd = CPointD(40, 20);
        door.RotateFlip(c.mode, rect);
        EXPECT_EQ(door.m_ptStart, c.start) << c.mode;
        EXPECT_EQ(door.m_ptEnd, c.end) << c.mode;
        EXPECT_EQ(p.Count("modify"), 1);
    }
}

namespace {

struct SheetLog {
    static inline int calls = 0;
    static inline DWORD flags = 0;
    static inline BOOL answer = FALSE;
    static BOOL Run(CFloorPlanObj*, CProjectDispObjArray* selection, CWnd*, DWORD f)
    {
        ++calls;
        flags = f;
        EXPECT_EQ(selection, nullptr);
        return answer;
    }
};

// Installs the logging runner for one test and takes it away again.
class SheetRunnerScope {
public:
    SheetRunnerScope() { SetFloorPlanSheetRunner(&SheetLog::Run); SheetLog::calls = 0; }
    ~SheetRunnerScope() { SetFloorPlanSheetRunner(nullptr); }
};

}  // namespace

TEST(CFloorPlanOpening, InsertOpensTheSheetAndACancelRefusesTheInsertion)
{
    TestFloorPlan p;
    CFloorPlanDoor door(&p);
    CFloorPlanSkylight sky(&p);
    EXPECT_TRUE(door.ConfirmInsert());  // no user interface: accepted as placed
    EXPECT_FALSE(door.EditProperties(nullptr, nullptr, 0));
    {
        SheetRunnerScope scope;
        SheetLog::answer = FALSE;
        EXPECT_FALSE(door.ConfirmInsert());
        EXPECT_EQ(SheetLog::flags, 11u);
        SheetLog::answer = TRUE;
        EXPECT_TRUE(sky.ConfirmInsert());
        CFloorPlanWindow window(&p);
        EXPECT_TRUE(window.ConfirmInsert());
        EXPECT_EQ(SheetLog::calls, 3);
    }
    EXPECT_EQ(GetFloorPlanSheetRunner(), nullptr);
}
