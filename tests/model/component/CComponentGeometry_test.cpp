#include "model/component/CComponent.h"

#include "model/component/CComponentMaster.h"
#include "model/display/CControlPoint.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A two-port kind drawn by shape 100 (200 in top view).
class TwoPort : public CComponent {
public:
    explicit TwoPort(CProjectServices* project) : CComponent(project)
    {
        m_KindPoints.Resize(2, 1);
        m_KindPoints[0].Set(0, Medium_Hydronic, Flow_In);
        m_KindPoints[1].Set(0, Medium_Hydronic, Flow_Out);
        m_KindPoints[0].SetAllScenarios(Flow_In);
        m_KindPoints[1].SetAllScenarios(Flow_Out);
    }
    int GetConnectionCount() override { return 2; }
    WORD GetShapeId(const CComponent& drawn) override
    {
        if (drawn.GetOwner())
            return CComponent::GetShapeId(drawn);
        return drawn.IsTopView() ? 200 : 100;
    }
};

CConnectPointMaster* PointMaster(int index, double x, double y, BYTE side, double length = 0.25)
{
    auto* m = new CConnectPointMaster;
    m->m_index = index;
    m->m_displayData.m_offset = CPointD(x, y);
    m->m_displayData.m_direction = side;
    m->m_displayData.m_length = length;
    return m;
}

// A 2 x 1 box around the reference point with the inlet on the left and the
// outlet on the right.
void AddTwoPortMaster(TestMasterSource& masters, WORD id)
{
    CComponentMaster& m = masters.Add(id);
    m.m_DispObjArray.Add(new CDispObjRect(CRectD(-1, -0.5, 1, 0.5)));
    m.m_ConnectPointMasterArray.Add(PointMaster(0, -1, 0, Direction_Left));
    m.m_ConnectPointMasterArray.Add(PointMaster(1, 1, 0, Direction_Right));
    m.ComputeBounds();
}

struct Fixture {
    TestComponentProject project;
    TestMasterSource masters;
    TwoPort c{&project};

    Fixture()
    {
        AddTwoPortMaster(masters, 100);
        project.objects.push_back(&c);
        c.SetPositionRaw(CPointD(10, 10));
    }
};

} // namespace

TEST(CComponentGeometry, RebuildsFromTheMasterOfItsShape)
{
    Fixture f;
    EXPECT_EQ(f.c.GetBounds(), CRectD(9, 9.5, 11, 10.5));
    EXPECT_EQ(f.c.GetDisplayObjectCount(), 1);
    ASSERT_EQ(f.c.GetListedPoints().GetSize(), 2);
    EXPECT_EQ(f.c.GetConnectPointStubStart(0), CPointD(9, 10));
    EXPECT_EQ(f.c.GetConnectPointLocation(1), CPointD(11.25, 10));
    EXPECT_EQ(f.c.GetConnectPointDirection(0), Direction_Left);
    EXPECT_EQ(f.c.GetBoundsWithConnections(), CRectD(8.75, 9.5, 11.25, 10.5));
    EXPECT_FALSE(f.c.IsGeometryDirty());
    // The connector ends were dragged to the stub starts.
    EXPECT_EQ(f.project.movedEnds[std::make_pair(static_cast<CComponent*>(&f.c), 1)], CPointD(11, 10));
}

TEST(CComponentGeometry, TurnsAndScales)
{
    Fixture f;
    f.c.SetScaleRaw(2.0, 1.0);
    f.c.Reorient(1);   // a quarter turn: the inlet faces down
    EXPECT_EQ(f.c.GetOrientation(), 1);
    EXPECT_EQ(f.c.GetConnectPointDirection(0), Direction_Down);
    const CRectD b = f.c.GetBounds();
    EXPECT_DOUBLE_EQ(b.Width(), 1.0 * 2.0);   // the turned height, stretched horizontally
    EXPECT_DOUBLE_EQ(b.Height(), 2.0);
}

TEST(CComponentGeometry, MissingMastersFallBack)
{
    Fixture f;
    // The top view has no master: the side view stands in.
    f.c.SetSymbolVariant2(TRUE);
    f.c.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(f.c.GetDisplayObjectCount(), 1);
    EXPECT_TRUE(f.c.IsTopView());

    // No master at all: shape 0.
    f.masters.masters.erase(100);
    CComponentMaster& plain = f.masters.Add(0);
    plain.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 3, 3)));
    plain.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 1, 1)));
    plain.ComputeBounds();
    f.c.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(f.c.GetDisplayObjectCount(), 2);
    EXPECT_EQ(f.c.GetBounds(), CRectD(10, 10, 13, 13));

    // Nothing: the bounds stay, no symbol, no listed points.
    f.masters.masters.clear();
    f.c.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(f.c.GetDisplayObjectCount(), 0);
    EXPECT_EQ(f.c.GetListedPoints().GetSize(), 0);
}

TEST(CComponentGeometry, NotPlacedAndOutsideTheProject)
{
    TestComponentProject project;
    TestMasterSource masters;
    AddTwoPortMaster(masters, 100);
    TwoPort c(&project);
    EXPECT_TRUE(c.GetBounds().IsNull());
    c.SetPositionRaw(CPointD(0, 0));
    c.GetBounds();
    // A component the project does not hold stays due for a rebuild.
    EXPECT_TRUE(c.IsGeometryDirty());
}

TEST(CComponentGeometry, LegacyPositionKeepsTheDrawnPlace)
{
    Fixture f;
    // A version-3 file stored the top-left corner of the drawing with its
    // stubs, (8.75, 9.5), as the position.
    {
        TestFile file(&f.project);
        TwoPort loaded(&f.project);
        // The equipment part of version 4, then position, scales, part code,
        // orientation and owner.
        ByteBuilder b;
        b.b(0).b(1).s("").s("");
        Bytes cost;
        {
            TestFile cf;
            CCostData cd;
            cost = Store(cf, [&](CArchive& ar, COrvaneFile* fl) { cd.Serialize(ar, fl); });
        }
        Bytes all = b;
        all.insert(all.end(), cost.begin(), cost.end());
        const Bytes rest = ByteBuilder().dw(0).d(8.75).d(9.5).d(1).d(1).b(0).b(0).dw(0xFFFFFFFF);
        all.insert(all.end(), rest.begin(), rest.end());
        file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 4}, {CCostData::ClassId, 0},
                              {CComponent::ClassId, 3}});
        EXPECT_EQ(Load(file, all, [&](CArchive& ar, COrvaneFile* fl) { loaded.Serialize(ar, fl); }), 0u);
        ASSERT_TRUE(loaded.HasLegacyPosition());
        f.project.objects.push_back(&loaded);
        f.project.movedEnds.clear();
        EXPECT_EQ(loaded.GetBounds(), CRectD(9, 9.5, 11, 10.5));
        EXPECT_EQ(loaded.GetPosition(), CPointD(10, 10));
        EXPECT_FALSE(loaded.HasLegacyPosition());
        EXPECT_TRUE(f.project.movedEnds.empty());   // no connector moved while converting
        f.project.objects.pop_back();
    }
}

TEST(CComponentGeometry, SchematicCornerScalesByTheSmallerChange)
{
    Fixture f;
    // Bottom-right corner (11, 10.5) dragged out by (1, 0.25): rx 1.5, ry 1.25.
    f.c.MoveHandleTo(3, CPointD(12, 10.75));
    EXPECT_DOUBLE_EQ(f.c.GetHorizontalScale(), 1.25);
    EXPECT_DOUBLE_EQ(f.c.GetVerticalScale(), 1.25);
    // In on one axis and out on the other: nothing changes.
    f.c.MoveHandleTo(3, CPointD(f.c.GetBounds().right - 0.2, f.c.GetBounds().bottom + 0.2));
    EXPECT_DOUBLE_EQ(f.c.GetHorizontalScale(), 1.25);
    EXPECT_EQ(f.c.GetHandleCount(), 4);
}

TEST(CComponentGeometry, FloorPlanTopHandleKeepsTheBottomEdge)
{
    Fixture f;
    f.c.SetSymbolVariant(TRUE);
    EXPECT_EQ(f.c.GetHandleCount(), 8);
    const double bottom = f.c.GetBounds().bottom;
    f.c.MoveHandleTo(2, CPointD(10, 9.0));   // the top edge goes up by 0.5
    EXPECT_DOUBLE_EQ(f.c.GetVerticalScale(), 1.5);
    EXPECT_DOUBLE_EQ(f.c.GetHorizontalScale(), 1.0);
    EXPECT_DOUBLE_EQ(f.c.GetBounds().bottom, bottom);
}

TEST(CComponentGeometry, ResizeKeepingTopCentre)
{
    Fixture f;
    const CPointD topCentre = f.c.GetBounds().TopCenter();
    f.c.ResizeKeepingAnchor(CSizeD(2, 3), 2);
    EXPECT_DOUBLE_EQ(f.c.GetVerticalScale(), 3.0);
    EXPECT_DOUBLE_EQ(f.c.GetHorizontalScale(), 1.0);
    EXPECT_EQ(f.c.GetBounds().TopCenter(), topCentre);
}

TEST(CComponentGeometry, OrientConnectPointSkipsTheCurrentCode)
{
    Fixture f;
    EXPECT_EQ(f.c.OrientConnectPoint(0, Direction_Right), 4);
    EXPECT_EQ(f.c.GetOrientation(), 4);
    EXPECT_EQ(f.c.GetConnectPointDirection(0), Direction_Right);
    // Asked again from the mirrored state: point 0 now faces right, wanted left
    // gives operation 4, which equals the current code, so nothing is applied.
    EXPECT_EQ(f.c.OrientConnectPoint(0, Direction_Left), 4);
    EXPECT_EQ(f.c.GetOrientation(), 4);
}

TEST(CComponentGeometry, HitTestingUsesTheStubAndItsTolerance)
{
    Fixture f;
    // Draw bounds 2.5 + 0.1 wide and 1 + 0.1 high: tolerance 0.1.
    EXPECT_EQ(f.c.HitTestConnectPoint(CPointD(8.85, 10.02), 0xFE, FALSE), 0);
    EXPECT_EQ(f.c.HitTestConnectPoint(CPointD(8.85, 10.2), 0xFE, FALSE), -1);
    EXPECT_EQ(f.c.HitTestConnectPoint(CPointD(11.1, 10.0), Medium_Air, FALSE), -1);
    f.project.connected[{&f.c, 1}] = true;
    EXPECT_EQ(f.c.HitTestConnectPoint(CPointD(11.1, 10.0), 0xFE, FALSE), -1);
    EXPECT_EQ(f.c.HitTestConnectPoint(CPointD(11.1, 10.0), 0xFE, TRUE), 1);
    CMyArray<int> open;
    f.c.GetUnconnectedListedPoints(open);
    ASSERT_EQ(open.GetSize(), 1);
    EXPECT_EQ(open[0], 0);
    EXPECT_TRUE(f.c.IsAnyListedPointConnected());
}

TEST(CComponentGeometry, ControlPointsLineUpOnTheRegionAndWiringNeedsTheFlag)
{
    Fixture f;
    CComponentMaster& m = *f.masters.masters[100];
    m.m_pControlsConnectPoints = new CControlsConnectPointsMaster;
    m.m_pControlsConnectPoints->m_region = CRectD(-0.5, -1, -0.5, 1);
    m.m_pControlsConnectPoints->m_displayData.m_direction = Direction_Left;
    f.c.GetControlPoints().Add(new CControlPoint(1, 0, 1, 69));    // AI
    f.c.GetControlPoints().Add(new CControlPoint(1, 0, 1, 117));   // DO
    f.c.GetControlPoints().Add(new CControlPoint(1, 0, 1, 8));     // DI
    for (INT_PTR i = 0; i < f.c.GetControlPoints().GetSize(); ++i)
        f.c.GetControlPoints()[i]->SetIntegral(TRUE);

    f.c.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(f.c.GetAddedPoints().GetSize(), 3);
    EXPECT_EQ(f.c.GetListedPoints().GetSize(), 2);   // not shown without the flag

    f.c.SetShowControlPoints(TRUE);
    f.c.RecalcGeometry(TRUE, FALSE);
    ASSERT_EQ(f.c.GetListedPoints().GetSize(), 5);
    // AI, DI, DO at most 0.15 apart, centred on the region.
    EXPECT_EQ(f.c.GetListedPoints()[2], AddedPointIndex(0));
    EXPECT_EQ(f.c.GetListedPoints()[3], AddedPointIndex(2));
    EXPECT_EQ(f.c.GetListedPoints()[4], AddedPointIndex(1));
    EXPECT_NEAR(f.c.GetConnectPointOffset(AddedPointIndex(0)).y, -0.15, 1e-12);
    EXPECT_NEAR(f.c.GetConnectPointOffset(AddedPointIndex(2)).y, 0.0, 1e-12);
    EXPECT_NEAR(f.c.GetConnectPointOffset(AddedPointIndex(1)).y, 0.15, 1e-12);
    EXPECT_EQ(f.c.GetConnectPoint(AddedPointIndex(0))->GetMedium(), Medium_WiringAnalog);
    EXPECT_EQ(f.c.GetConnectPoint(AddedPointIndex(1))->GetMedium(), Medium_WiringDigital);
    EXPECT_EQ(f.c.GetDisplayObjectCount(), 1);   // the region has no width: no yellow box

    f.c.SetNetworkedControls(TRUE);
    f.c.RecalcGeometry(TRUE, FALSE);
    ASSERT_EQ(f.c.GetAddedPoints().GetSize(), 2);
    EXPECT_EQ(f.c.GetAddedPoints()[1].GetName(), "Network 2");
    EXPECT_EQ(f.c.GetAddedPoints()[0].GetMedium(), Medium_WiringNetwork);
}

TEST(CComponentGeometry, PartsCopyTheirOwnersPoints)
{
    Fixture f;
    CComponent part(&f.project, &f.c, CComponent::Part_Network);
    CComponentMaster& network = f.masters.Add(2072);
    network.m_DispObjArray.Add(new CDispObjRect(CRectD(0, 0, 0.2, 0.2)));
    network.m_ConnectPointMasterArray.Add(PointMaster(0, 0, 0.1, Direction_Left));
    network.ComputeBounds();
    f.c.SetNetworkedControls(TRUE);
    f.c.RecalcGeometry(TRUE, FALSE);
    part.SetPositionRaw(CPointD(0, 0));
    part.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(part.GetKindPoints().GetSize(), 2);
    EXPECT_EQ(part.GetAddedPoints().GetSize(), 2);
    ASSERT_EQ(part.GetListedPoints().GetSize(), 1);
    EXPECT_EQ(part.GetListedPoints()[0], AddedPointIndex(0));   // the network symbol lists added points
    EXPECT_EQ(part.GetHandleCount(), 4);
}

TEST(CComponentGeometry, CalloutsOnlyForComponentsTheProjectHolds)
{
    Fixture f;
    CMyArray<WORD> fields;
    fields.Add(2);
    f.masters.masters[100]->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0, -1), 6, fields));
    f.c.SetIdentification("P-1");
    f.c.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(f.c.GetAnnotationCount(), 1);
    f.c.UpdateAnnotations();

    TwoPort loose(&f.project);
    loose.SetPositionRaw(CPointD(0, 0));
    loose.RecalcGeometry(TRUE, FALSE);
    EXPECT_EQ(loose.GetAnnotationCount(), 0);
}
