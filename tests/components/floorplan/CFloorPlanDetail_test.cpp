#include "components/floorplan/CFloorPlanDetail.h"

#include "model/component/CComponentMaster.h"
#include "model/component/CComponentRegistry.h"
#include "model/component/CInsertNext.h"
#include "model/draw/CDispObj.h"
#include "model/draw/StandardCursor.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct Detail : ::testing::Test {
    Detail()
    {
        drawing.SetOwner(&detail);
        drawing.SetPartType(CFloorPlanDetail::Part_Drawing);
        drawing.SetScaleRaw(2.0, 2.0);  // the detail's zoom
        project.objects = {&detail, &drawing};
    }
    // The connect-point masters of a drawn rectangle, as index -> master.
    std::map<int, const CConnectPointMaster*> Points(const CComponentMaster& m)
    {
        std::map<int, const CConnectPointMaster*> out;
        for (INT_PTR i = 0; i < m.m_ConnectPointMasterArray.GetSize(); ++i)
            out[m.m_ConnectPointMasterArray[i]->m_index] = m.m_ConnectPointMasterArray[i];
        return out;
    }
    TestComponentProject project;
    CFloorPlanDetail detail{&project};
    CComponent drawing{&project};
};

TEST_F(Detail, NewDetailDefaults)
{
    EXPECT_FALSE(detail.m_bTopView);
    EXPECT_EQ(detail.m_dZoom, 2.0);
    EXPECT_EQ(detail.m_dWidth, 96.0);
    EXPECT_EQ(detail.m_dHeight, 96.0);
    EXPECT_EQ(detail.m_dDepth, 24.0);
    EXPECT_EQ(detail.m_nInPairs + detail.m_nOutPairs + detail.m_nOtherPairs, 0);
    for (int i = 0; i < 210; ++i)
        ASSERT_EQ(detail.GetConnectPointSide(i), CFloorPlanDetail::Side_Unplaced);
    EXPECT_EQ(detail.GetDocumentFlags(), 0u);
    EXPECT_EQ(detail.GetSupportedDocuments(), 0u);
    EXPECT_EQ(detail.GetObjectType(), 0x1078);
    EXPECT_EQ(detail.GetConnectionCount(), 210);
    EXPECT_EQ(detail.GetShapeId(drawing), 0xFFFD);
    // Pairs: In points flow in on the marker and out of the drawing.
    EXPECT_EQ(detail.GetKindPoints()[4].GetPairing(), 4);
    EXPECT_EQ(detail.GetKindPoints()[5].GetPairing(), 4);
    EXPECT_EQ(detail.GetKindPoints()[4].GetDefaultFlow(), Flow_In);
    EXPECT_EQ(detail.GetKindPoints()[101].GetDefaultFlow(), Flow_In);
    EXPECT_EQ(detail.GetKindPoints()[209].GetDefaultFlow(), Flow_None);
}

TEST_F(Detail, PairNumbersWordsAndNames)
{
    struct Case {
        int index;
        int number;
        const char* word;
    };
    const Case cases[] = {{4, 3, "In"}, {5, 3, "Out"}, {100, 1, "Out"}, {101, 1, "In"}, {209, 5, "Other"}, {210, 0, "??"}};
    for (const Case& c : cases) {
        EXPECT_EQ(detail.GetPairNumber(c.index), c.number) << c.index;
        EXPECT_EQ(detail.GetGroupWord(c.index), c.word) << c.index;
    }
    detail.NameConnectPoint(100);
    detail.NameConnectPoint(101);
    EXPECT_EQ(detail.GetKindPoints()[100].GetName(), "Out 1");
    EXPECT_EQ(detail.GetKindPoints()[101].GetName(), "Out 1 (Detail)");
    detail.SetPairName(101, "Supply");
    detail.NameConnectPoint(100);
    detail.NameConnectPoint(101);
    EXPECT_EQ(detail.GetKindPoints()[100].GetName(), "Supply");
    EXPECT_EQ(detail.GetKindPoints()[101].GetName(), "Supply (Detail)");
    EXPECT_EQ(detail.GetPairLabel(6), "In 4");
    EXPECT_EQ(detail.GetPairLabel(-1), "??");

    EXPECT_EQ(detail.SetOtherPairCount(6), 5);
    EXPECT_EQ(detail.m_nOtherPairs, 0) << "too many for the group: unchanged";
    EXPECT_EQ(detail.SetOtherPairCount(5), 5);
    EXPECT_EQ(detail.m_nOtherPairs, 5);
    EXPECT_EQ(detail.SetInPairCount(50), 50);
    EXPECT_EQ(CFloorPlanDetail::CountListEntries(CFloorPlanDetail::GetOutPairs()), 50);
    EXPECT_EQ(CFloorPlanDetail::FindListIndex(104, CFloorPlanDetail::GetOutPairs()), 2);
    detail.SetConnectPointPlacement(300, 1, 5.0);  // ignored
}

TEST_F(Detail, LabelsByViewAndSequence)
{
    struct Case {
        int sequence;
        BOOL topView;
        const char* label;
        const char* identification;
    };
    const Case cases[] = {
        {1, FALSE, "A", "SECTION A-A"}, {26, FALSE, "Z", "SECTION Z-Z"},     {27, FALSE, "AA", "SECTION AA-AA"},
        {28, FALSE, "BB", "SECTION BB-BB"}, {53, FALSE, "AAA", "SECTION AAA-AAA"}, {27, TRUE, "27", "PLAN 27"},
    };
    for (const Case& c : cases) {
        project.sequence[&detail] = c.sequence;
        detail.m_bTopView = c.topView;
        EXPECT_EQ(detail.GetLabel(), c.label);
        EXPECT_EQ(detail.GetIdentification(), c.identification);
        CString text;
        EXPECT_TRUE(detail.GetAnnotationFieldLine(623, text));
        EXPECT_EQ(text, c.label);
    }
}

TEST_F(Detail, DefaultPlacesOfThePairsInUse)
{
    detail.m_dZoom = 3.0;
    detail.SetInPairCount(3);
    detail.SetOutPairCount(2);
    detail.SetOtherPairCount(1);
    std::unique_ptr<CComponentMaster> marker(detail.CreatePartMaster(detail));
    std::unique_ptr<CComponentMaster> drawn(detail.CreatePartMaster(drawing));
    ASSERT_TRUE(marker && drawn);
    struct Case {
        int index;
        BYTE side;
        double offset;
    };
    const Case cases[] = {{0, 3, 2}, {2, 3, 4}, {4, 3, 6}, {100, 3, 94}, {102, 3, 92}, {200, 2, 22},
                          {1, 3, 2}, {3, 3, 4}, {5, 3, 6}, {101, 3, 94}, {103, 3, 92}, {201, 2, 94}};
    for (const Case& c : cases) {
        EXPECT_EQ(detail.GetConnectPointSide(c.index), c.side) << c.index;
        EXPECT_EQ(detail.GetConnectPointOffset(c.index), c.offset) << c.index;
    }
    EXPECT_EQ(detail.GetConnectPointSide(6), CFloorPlanDetail::Side_Unplaced) << "a pair not in use stays unplaced";
    // Stubs of 8: out of the marker, into the drawing.
    auto points = Points(*marker);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[2]->m_displayData.m_direction, Direction_Up);
    EXPECT_EQ(points[2]->m_displayData.m_offset, CPointD(4, 0));
    EXPECT_EQ(points[2]->m_displayData.m_length, 8.0);
    EXPECT_EQ(points[200]->m_displayData.m_direction, Direction_Right);
    EXPECT_FALSE(points[200]->m_displayData.HasArrow());
    auto inside = Points(*drawn);
    ASSERT_EQ(inside.size(), 6u);
    EXPECT_EQ(inside[3]->m_displayData.m_direction, Direction_Down);
    EXPECT_EQ(inside[3]->m_displayData.m_offset, CPointD(4, 0));
    EXPECT_TRUE(inside[3]->m_displayData.HasArrow());
    EXPECT_EQ(drawing.GetHorizontalScale(), 3.0) << "the drawing is drawn at the detail's zoom";
}

TEST_F(Detail, SideViewMarkerAndGriddedDrawing)
{
    std::unique_ptr<CComponentMaster> marker(detail.CreatePartMaster(detail));
    std::unique_ptr<CComponentMaster> drawn(detail.CreatePartMaster(drawing));
    ASSERT_TRUE(marker && drawn);
    EXPECT_EQ(detail.CreatePartMaster(CComponent(&project, &detail, 5)), nullptr);
    // A 96 x 24 marker; the section line reaches 4 beyond both ends.
    CRectD back;
    marker->m_DispObjArray[0]->GetBoundingRect(back);
    EXPECT_EQ(back, CRectD(0, 0, 96, 24));
    bool sectionLine = false;
    for (INT_PTR i = 0; i < marker->m_DispObjArray.GetSize(); ++i)
        if (auto* l = dynamic_cast<CDispObjLine*>(marker->m_DispObjArray[i]))
            sectionLine |= l->m_Start == CPointD(-4, 12) && l->m_End == CPointD(100, 12);
    EXPECT_TRUE(sectionLine);
    EXPECT_LT(marker->m_Bounds.left, -4.0);
    EXPECT_EQ(marker->m_AnnotationPointArray.GetSize(), 2) << "the label at both ends";
    int vertical = 0, horizontal = 0;
    for (INT_PTR i = 0; i < drawn->m_DispObjArray.GetSize(); ++i)
        if (auto* l = dynamic_cast<CDispObjLine*>(drawn->m_DispObjArray[i])) {
            if (l->m_Start.x == l->m_End.x)
                ++vertical;
            else
                ++horizontal;
        }
    EXPECT_EQ(vertical, 7) << "grid at 12, 24 ... 84";
    EXPECT_EQ(horizontal, 7);
    EXPECT_EQ(drawn->m_AnnotationPointArray.GetSize(), 1);
    CRectD r;
    drawn->m_DispObjArray[0]->GetBoundingRect(r);
    EXPECT_EQ(r, CRectD(0, 0, 96, 96));
}

TEST_F(Detail, EdgeHandlesKeepTheirSmallestSizes)
{
    detail.SetPositionRaw(CPointD(0, 0));
    detail.MoveHandleFor(detail, 1, CPointD(5, 3));
    EXPECT_EQ(detail.m_dWidth, 12.0);
    detail.MoveHandleFor(detail, 2, CPointD(50, 3));
    EXPECT_EQ(detail.m_dDepth, 6.0) << "the side-view marker's height is its depth";
    EXPECT_EQ(detail.m_dHeight, 96.0);
    detail.MoveHandleFor(drawing, 2, CPointD(0, 3));
    EXPECT_EQ(detail.m_dHeight, 12.0);
    detail.MoveHandleFor(detail, 1, CPointD(40.4, 0));
    EXPECT_EQ(detail.m_dWidth, 40.0);
    EXPECT_EQ(detail.GetHandleCursorFor(detail, 1), GetStandardCursor(StandardCursor::SizeWE));
    EXPECT_EQ(detail.GetHandleCursorFor(detail, 2), GetStandardCursor(StandardCursor::SizeNS));
    EXPECT_EQ(detail.GetHandleCursorFor(detail, 5), GetStandardCursor(StandardCursor::SizeAll));
}

TEST_F(Detail, LeftHandleGrowsLeftwardsAndPointsKeepTheirPlace)
{
    detail.SetPositionRaw(CPointD(100, 50));
    drawing.SetPositionRaw(CPointD(300, 50));
    detail.SetConnectPointPlacement(0, CFloorPlanDetail::Side_Top, 20);
    detail.SetConnectPointPlacement(1, CFloorPlanDetail::Side_Bottom, 30);
    detail.SetConnectPointPlacement(200, CFloorPlanDetail::Side_Right, 10);
    detail.MoveHandleFor(detail, 3, CPointD(90, 60));
    EXPECT_EQ(detail.m_dWidth, 106.0);
    EXPECT_EQ(detail.GetPosition().x, 90.0);
    EXPECT_EQ(drawing.GetPosition().x, 280.0) << "10 units at the drawing's zoom of 2";
    EXPECT_EQ(detail.GetConnectPointOffset(0), 30.0);
    EXPECT_EQ(detail.GetConnectPointOffset(1), 40.0);
    EXPECT_EQ(detail.GetConnectPointOffset(200), 10.0) << "points on the sides stay";
}

TEST_F(Detail, ConnectPointHandles)
{
    detail.SetInPairCount(2);
    detail.SetOutPairCount(3);
    detail.SetOtherPairCount(1);
    EXPECT_EQ(detail.GetHandleCountFor(detail), 10);
    detail.SetPositionRaw(CPointD(0, 0));
    detail.m_bTopView = TRUE;  // a 96 x 96 marker
    // Handle 10 is the sixth pair in use: the Other pair.
    detail.MoveHandleFor(detail, 10, CPointD(40, 120));
    EXPECT_EQ(detail.GetConnectPointSide(200), CFloorPlanDetail::Side_Bottom);
    EXPECT_EQ(detail.GetConnectPointOffset(200), 40.0);
    EXPECT_EQ(detail.GetHandleFor(detail, 10), CPointD(40, 96));
    // The edge nearest the pointer, the pointer clamped into the rectangle.
    detail.MoveHandleFor(detail, 5, CPointD(-30, 100));
    EXPECT_EQ(detail.GetConnectPointSide(0), CFloorPlanDetail::Side_Bottom) << "the bottom is nearer than the left";
    EXPECT_EQ(detail.GetConnectPointOffset(0), 0.0);
    detail.MoveHandleFor(detail, 5, CPointD(-3, 70));
    EXPECT_EQ(detail.GetConnectPointSide(0), CFloorPlanDetail::Side_Left);
    EXPECT_EQ(detail.GetConnectPointOffset(0), 70.0);
    EXPECT_EQ(detail.GetHandleFor(detail, 11), CPointD(48, 48)) << "beyond the pairs: the centre";
}

TEST_F(Detail, ConnectorDragSlidesAPointAlongItsEdge)
{
    detail.SetConnectPointPlacement(0, CFloorPlanDetail::Side_Top, 90);
    EXPECT_TRUE(detail.MoveConnectPointBy(detail, 0, CSizeD(20, 5)));
    EXPECT_EQ(detail.GetConnectPointOffset(0), 96.0) << "stops at the corner";
    EXPECT_TRUE(detail.MoveConnectPointBy(detail, 0, CSizeD(-30, 0)));
    EXPECT_EQ(detail.GetConnectPointOffset(0), 66.0);
    detail.SetConnectPointPlacement(1, CFloorPlanDetail::Side_Left, 10);
    EXPECT_TRUE(detail.MoveConnectPointBy(drawing, 1, CSizeD(3, 8)));
    EXPECT_EQ(detail.GetConnectPointOffset(1), 14.0) << "8 at the drawing's zoom of 2";
    EXPECT_FALSE(detail.MoveConnectPointBy(detail, 2, CSizeD(5, 5))) << "unplaced";
}

// What is drawn on the detail drawing hangs on it by physical connections.
class AttachingProject : public TestComponentProject {
public:
    void GetAttachedObjects(CObArray& out, const CProjectDispObj* h) const override
    {
        for (const auto& [attached, hostObj] : host)
            if (hostObj == h)
                out.Add(const_cast<CProjectDispObj*>(attached));
    }
};

TEST(FloorPlanDetailZoom, DrawnObjectsFollowANewZoom)
{
    AttachingProject project;
    CFloorPlanDetail detail(&project);
    CComponent drawing(&project, &detail, CFloorPlanDetail::Part_Drawing);
    CComponent valve(&project);
    project.objects = {&detail, &drawing, &valve};
    project.host[&valve] = &drawing;
    drawing.SetPositionRaw(CPointD(100, 100));
    drawing.SetScaleRaw(2.0, 2.0);
    valve.SetPositionRaw(CPointD(110, 120));
    valve.CProjectDispObj::SetScale(2.0);

    detail.ApplyZoomChange(2.0);
    EXPECT_EQ(project.undoItems, 0) << "an unchanged zoom records nothing";
    EXPECT_EQ(valve.GetPosition(), CPointD(110, 120));

    detail.m_dZoom = 4.0;
    detail.ApplyZoomChange(2.0);
    EXPECT_EQ(project.undoItems, 1);
    EXPECT_EQ(valve.GetScale(), 4.0);
    EXPECT_EQ(valve.GetPosition(), CPointD(120, 140)) << "twice as far from the drawing's corner";
}

TEST_F(Detail, StoredFormRoundTripAndVersions)
{
    detail.m_bTopView = TRUE;
    detail.m_dZoom = 4;
    detail.SetInPairCount(2);
    detail.SetOtherPairCount(1);
    detail.SetPairName(3, "Hot water");
    detail.SetConnectPointPlacement(7, CFloorPlanDetail::Side_Right, 12.5);
    detail.m_dDepth = 30;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { detail.Serialize(ar, f); });
    CFloorPlanDetail back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back != detail);
    EXPECT_EQ(back.GetPairName(1), "Hot water");
    back.m_dDepth = 31;
    EXPECT_TRUE(back != detail);

    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wClassId == CFloorPlanDetail::ClassId ? 1 : v.m_wVersion);
    TestFile newer(&project);
    newer.SetVersionTable(versions);
    PromptGuard guard;
    CFloorPlanDetail refused(&project);
    EXPECT_ANY_THROW(Load(newer, bytes, [&](CArchive& ar, COrvaneFile* f) { refused.Serialize(ar, f); }));
}

TEST(FloorPlanDetailParts, TheDetailDrawingIsAddedOnce)
{
    TestComponentProject project;
    CFloorPlanDetail detail(&project);
    project.objects = {&detail};
    CInsertNextArray steps;
    detail.AddMissingParts(steps);
    ASSERT_EQ(steps.GetSize(), 1);
    auto* drawing = dynamic_cast<CComponent*>(steps[0].m_Objects[0]);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetOwner(), &detail);
    EXPECT_EQ(drawing->GetPartType(), CFloorPlanDetail::Part_Drawing);
    project.objects.push_back(drawing);
    CInsertNextArray again;
    detail.AddMissingParts(again);
    EXPECT_EQ(again.GetSize(), 0) << "the project holds it already";
    steps.DeleteAll();
}

TEST(FloorPlanDetailKind, MadeByItsTypeCode)
{
    ResetComponentRegistry();
    EXPECT_EQ(CreateComponentForObjectType(nullptr, 0x1078), nullptr);
    ASSERT_TRUE(RegisterFloorPlanDetailKind());
    EXPECT_FALSE(RegisterFloorPlanDetailKind()) << "once only";
    std::unique_ptr<CComponent> made(CreateComponentForObjectType(nullptr, 0x1078));
    EXPECT_NE(dynamic_cast<CFloorPlanDetail*>(made.get()), nullptr);
    ResetComponentRegistry();
}

}  // namespace

#include "model/project/CProject.h"

namespace {

TEST(FloorPlanDetailInProject, DetailsStayFirstAndConnectorDragsReachThem)
{
    CProject project;
    auto* detail = new CFloorPlanDetail(&project);
    auto* drawing = new CComponent(&project, detail, CFloorPlanDetail::Part_Drawing);
    auto* other = new CComponent(&project);
    project.AddComponent(detail);
    project.AddComponent(drawing);
    project.AddComponent(other);
    auto* last = new CComponent(&project);
    project.AddComponent(last);
    // Sent to the back, a component stops above the detail and its drawing.
    project.ChangeDrawingOrder(last, FALSE, FALSE);
    EXPECT_EQ(project.m_ComponentArray[2], last);
    EXPECT_EQ(project.m_ComponentArray[0], detail);
    EXPECT_EQ(project.GetOwningFloorPlanDetail(drawing), detail);

    detail->SetConnectPointPlacement(1, CFloorPlanDetail::Side_Top, 10);
    const double zoom = project.ApplyZoom(1.0, TRUE);
    drawing->SetScaleRaw(1.0, 1.0);
    EXPECT_TRUE(project.MoveFloorPlanDetailPoint(drawing, 1, CSizeD(5 * zoom, 0)));
    EXPECT_NEAR(detail->GetConnectPointOffset(1), 15.0, 1e-9);
    EXPECT_FALSE(project.MoveFloorPlanDetailPoint(other, 1, CSizeD(5, 0))) << "not a detail";
}

}  // namespace

namespace {

TEST(FloorPlanDetailInProject, PlacedPointsFollowTheRunTimeDrawing)
{
    CProject project;
    auto* detail = new CFloorPlanDetail(&project);
    project.AddComponent(detail);
    detail->SetInPairCount(2);
    detail->SetPositionRaw(CPointD(10, 20));
    detail->RecalcGeometry(TRUE, FALSE);
    const double k = project.ApplyZoom(1.0, TRUE);
    // The first In point sits 8 above the top edge, 2 from the left corner.
    const CPointD p = detail->GetConnectPointLocation(0);
    EXPECT_NEAR(p.x, 10 + 2 * k, 1e-9);
    EXPECT_NEAR(p.y, 20 - 8 * k, 1e-9);
    EXPECT_EQ(detail->GetConnectPointOffset(2), 4.0);
    EXPECT_EQ(detail->GetHandleFor(*detail, 6), CPointD(10 + 4 * k, 20));
}

}  // namespace
