#include "model/shapes/CProjectShapeLine.h"

#include "tests/model/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace shapetest;

void ExpectNear(const CPointD& a, const CPointD& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-12) << what;
    EXPECT_NEAR(a.y, b.y, 1e-12) << what;
}

template <class T>
T MakePoly(std::initializer_list<CPointD> points, BOOL filled = TRUE, double width = 0.01)
{
    T shape(nullptr);
    shape.m_bFilled = filled;
    shape.m_LineWidth = width;
    for (const CPointD& p : points)
        shape.m_Points.Add(p);
    return shape;
}

CProjectShapeLineArrow MakeArrow(const CPointD& s, const CPointD& e, BOOL filled = TRUE)
{
    CProjectShapeLineArrow arrow(nullptr, TRUE, 0, 0.01, filled, 0, s);
    arrow.m_End = e;
    return arrow;
}

TEST(CProjectShapeLine, NewShapesStartAtThePressedPoint)
{
    CProjectShapeLine line(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(2, 3));
    EXPECT_EQ(line.m_Start, CPointD(2, 3));
    EXPECT_EQ(line.m_End, CPointD(2.001, 3));
    CProjectShapeLineArrow arrow(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(2, 3));
    EXPECT_DOUBLE_EQ(arrow.m_ArrowLength, 0.2);
    EXPECT_DOUBLE_EQ(arrow.m_ArrowHalfWidth, 0.05);
    CProjectShapePolyline polyline(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(2, 3));
    ASSERT_EQ(polyline.m_Points.GetSize(), 2);
    EXPECT_EQ(polyline.m_Points[1], CPointD(2.001, 3.001));
    CProjectShapeLine empty(nullptr);
    EXPECT_EQ(empty.m_Start, CPointD(0, 0));
    EXPECT_EQ(empty.m_End, CPointD(0, 0));
}

TEST(CProjectShapeLine, ArrowHeadGeometry)
{
    CProjectShapeLineArrow arrow = MakeArrow(CPointD(0, 0), CPointD(1, 0));
    ExpectNear(arrow.GetHandle(3), CPointD(0.8, -0.05), "first barb");
    const ArrowHead head = ComputeArrowHead(CPointD(0, 0), CPointD(1, 0), 0.2, 0.05);
    ExpectNear(head.barb2, CPointD(0.8, 0.05), "second barb");
    ExpectNear(arrow.GetArrowBasePoint(), CPointD(0.8, 0), "base");
    const CRectD b = arrow.GetBounds();
    EXPECT_NEAR(b.left, 0, 1e-12);
    EXPECT_NEAR(b.top, -0.05, 1e-12);
    EXPECT_NEAR(b.right, 1, 1e-12);
    EXPECT_NEAR(b.bottom, 0.05, 1e-12);
    EXPECT_EQ(arrow.GetHandleCount(), 3);
}

TEST(CProjectShapeLine, DraggingTheArrowHeadHandle)
{
    CProjectShapeLineArrow arrow = MakeArrow(CPointD(0, 0), CPointD(1, 0));
    arrow.MoveHandleTo(3, CPointD(0.5, 0.1));
    EXPECT_NEAR(arrow.m_ArrowLength, 0.5, 1e-12);
    EXPECT_NEAR(arrow.m_ArrowHalfWidth, -0.1, 1e-12);
    ExpectNear(arrow.GetHandle(3), CPointD(0.5, 0.1), "barb follows the drag");
    arrow.MoveHandleTo(2, CPointD(2, 2));
    EXPECT_EQ(arrow.m_End, CPointD(2, 2));
}

TEST(CProjectShapeLine, LineDrawBounds)
{
    CProjectShapeLine line(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
    line.m_End = CPointD(1, 0);
    const CRectD d = line.GetDrawBounds(FALSE);
    EXPECT_NEAR(d.left, -0.04, 1e-12);
    EXPECT_NEAR(d.top, -0.04, 1e-12);
    EXPECT_NEAR(d.right, 1.04, 1e-12);
    EXPECT_NEAR(d.bottom, 0.04, 1e-12);
    EXPECT_EQ(line.GetHandleCount(), 2);
    EXPECT_EQ(line.GetHandle(3), CPointD(0, 0));
    EXPECT_EQ(line.GetHandleCursor(1), nullptr); // the cross cursor
}

TEST(CProjectShapeLine, AddAndRemovePoints)
{
    TestProject project;
    CProjectShapePolyline polyline(&project);
    polyline.AddPoint(CPointD(1, 2));
    polyline.AddPoint(CPointD(1.00005, 2));
    EXPECT_EQ(polyline.m_Points.GetSize(), 1);
    polyline.AddPoint(CPointD(1.001, 2));
    EXPECT_EQ(polyline.m_Points.GetSize(), 2);
    EXPECT_EQ(project.modified, 2);
    polyline.AddPoint(CPointD(3, 3));
    polyline.RemoveLastPoint();
    EXPECT_EQ(polyline.m_Points.GetSize(), 3);
    polyline.AddPoint(CPointD(4, 4));
    polyline.RemoveLastPoint();
    EXPECT_EQ(polyline.m_Points.GetSize(), 3);
    EXPECT_EQ(polyline.m_Points[2], CPointD(3, 3));
}

TEST(CProjectShapeLine, PointListHandles)
{
    TestProject project;
    CProjectShapePolygon polygon = MakePoly<CProjectShapePolygon>({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    polygon.SetProject(&project);
    EXPECT_EQ(polygon.GetHandleCount(), 4);
    EXPECT_EQ(polygon.GetHandle(3), CPointD(4, 4));
    EXPECT_EQ(polygon.GetHandle(7), CPointD(0, 0));
    polygon.MoveHandleTo(7, CPointD(9, 9));
    EXPECT_EQ(project.invalidations, 0); // not even a redraw
    polygon.MoveHandleTo(2, CPointD(5, 0));
    EXPECT_EQ(polygon.m_Points[1], CPointD(5, 0));
    EXPECT_EQ(project.invalidations, 2);

    CProjectShapePolylineArrow arrow = MakePoly<CProjectShapePolylineArrow>({{0, 0}, {1, 0}});
    EXPECT_EQ(arrow.GetHandleCount(), 3);
    ExpectNear(arrow.GetHandle(3), CPointD(0.8, -0.05), "barb handle");
    ExpectNear(arrow.GetHandle(99), CPointD(0.8, -0.05), "any other handle is the barb");
    arrow.MoveHandleTo(5, CPointD(0.5, 0.1));
    EXPECT_NEAR(arrow.m_ArrowLength, 0.5, 1e-12);
    EXPECT_NEAR(arrow.m_ArrowHalfWidth, -0.1, 1e-12);
}

TEST(CProjectShapeLine, PolylineArrowWithOnePointHasNoHead)
{
    CProjectShapePolylineArrow arrow(nullptr);
    Load(arrow, Bytes().DefaultParts().Dword(1).Point(2, 3).Double(0.2).Double(0.05).data);
    ASSERT_EQ(arrow.m_Points.GetSize(), 1);
    EXPECT_EQ(arrow.GetHandleCount(), 2);
    EXPECT_EQ(arrow.GetHandle(1), CPointD(2, 3));
    EXPECT_EQ(arrow.GetHandle(2), CPointD(0, 0));
    arrow.MoveHandleTo(2, CPointD(5, 5));
    EXPECT_DOUBLE_EQ(arrow.m_ArrowLength, 0.2);
    EXPECT_DOUBLE_EQ(arrow.m_ArrowHalfWidth, 0.05);
    EXPECT_EQ(arrow.GetBounds(), CRectD(2, 3, 2, 3));
    // A single point is no line: nothing reaches the device.
    EXPECT_EQ(Record(arrow, 1.0), "");
}

TEST(CProjectShapeLine, EmptyPointListsDrawAndHitNothing)
{
    for (BOOL filled : {TRUE, FALSE}) {
        CProjectShapePolygon polygon = MakePoly<CProjectShapePolygon>({}, filled);
        CProjectShapePolylineArrow arrow = MakePoly<CProjectShapePolylineArrow>({}, filled);
        EXPECT_EQ(polygon.GetBounds(), CRectD(0, 0, 0, 0));
        EXPECT_EQ(Record(polygon, 1.0), "");
        EXPECT_EQ(Record(arrow, 1.0), "");
        EXPECT_FALSE(polygon.Intersects(PickAt(0, 0)));
        EXPECT_FALSE(arrow.Intersects(PickAt(0, 0)));
    }
}

TEST(CProjectShapeLine, HitTests)
{
    CProjectShapeLine line(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
    line.m_End = CPointD(1, 0);
    CProjectShapeLineArrow openArrow = MakeArrow(CPointD(0, 0), CPointD(1, 0), FALSE);
    CProjectShapeLineArrow solidArrow = MakeArrow(CPointD(0, 0), CPointD(1, 0), TRUE);
    CProjectShapePolygon openPolygon = MakePoly<CProjectShapePolygon>({{0, 0}, {4, 0}, {4, 4}}, FALSE);
    CProjectShapePolygon solidPolygon = MakePoly<CProjectShapePolygon>({{0, 0}, {4, 0}, {4, 4}}, TRUE);
    CProjectShapePolyline polyline = MakePoly<CProjectShapePolyline>({{0, 0}, {4, 0}, {4, 4}});
    CProjectShapePolylineArrow polyArrow = MakePoly<CProjectShapePolylineArrow>({{0, 0}, {0, 1}, {1, 1}}, FALSE);
    CProjectShapePolygon single = MakePoly<CProjectShapePolygon>({{2, 2}}, FALSE);
    struct Case {
        const char* what;
        CProjectShape* shape;
        CRectD pick;
        BOOL hit;
    };
    const Case cases[] = {
        {"line middle", &line, PickAt(0.5, 0), TRUE},
        {"line beside", &line, PickAt(0.5, 0.1), FALSE},
        {"open arrow barb", &openArrow, PickAt(0.9, -0.025), TRUE},
        {"open arrow inside the head", &openArrow, PickAt(0.85, 0.02, 0.002), FALSE},
        {"solid arrow inside the head", &solidArrow, PickAt(0.85, 0.02, 0.002), TRUE},
        {"open polygon closing edge", &openPolygon, PickAt(2, 2), TRUE},
        {"open polygon inside", &openPolygon, PickAt(3, 1), FALSE},
        {"solid polygon inside", &solidPolygon, PickAt(3, 1), TRUE},
        {"solid polygon outside in the bounds", &solidPolygon, PickAt(1, 3), FALSE},
        {"polyline has no closing edge", &polyline, PickAt(2, 2), FALSE},
        {"polyline edge", &polyline, PickAt(4, 2), TRUE},
        {"polyline arrow head", &polyArrow, PickAt(0.9, 0.975), TRUE},
        {"polyline arrow away", &polyArrow, PickAt(0.5, 0.5), FALSE},
        {"one-point polygon", &single, PickAt(2, 2), FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape->Intersects(c.pick), c.hit) << c.what;
}

TEST(CProjectShapeLine, TransformsMoveEveryPointAndKeepTheHead)
{
    CProjectShapeLineArrow arrow = MakeArrow(CPointD(2, 1), CPointD(0, 0));
    arrow.RotateFlip(4, CRectD(0, 0, 10, 4));
    EXPECT_EQ(arrow.m_Start, CPointD(8, 1));
    EXPECT_EQ(arrow.m_End, CPointD(10, 0));
    arrow.Scale(0.5, 2);
    EXPECT_EQ(arrow.m_Start, CPointD(4, 2));
    EXPECT_DOUBLE_EQ(arrow.m_ArrowLength, 0.2);
    CProjectShapePolygon polygon = MakePoly<CProjectShapePolygon>({{2, 1}, {10, 4}});
    polygon.RotateFlip(1, CRectD(0, 0, 10, 4));
    EXPECT_EQ(polygon.m_Points[0], CPointD(1, 8));
    EXPECT_EQ(polygon.m_Points[1], CPointD(4, 0));
    polygon.Stretch(CRectD(0, 0, 4, 8), CPointD(0, 0), CSizeD(4, 0));
    EXPECT_EQ(polygon.m_Points[0], CPointD(2, 8));
    EXPECT_EQ(polygon.m_Points[1], CPointD(8, 0));
    polygon.Offset(CSizeD(1, 1));
    EXPECT_EQ(polygon.m_Points[1], CPointD(9, 1));
}

TEST(CProjectShapeLine, CompareAndCopyTheGeometry)
{
    CProjectShapePolylineArrow a = MakePoly<CProjectShapePolylineArrow>({{0, 0}, {1, 1}});
    CProjectShapePolylineArrow b(a);
    EXPECT_FALSE(a.IsDifferent(b));
    b.m_ArrowHalfWidth = 0.06;
    EXPECT_TRUE(a.IsDifferent(b));
    CProjectShapePolylineArrow c(a);
    c.m_Points[1] = CPointD(1, 1.0001);
    EXPECT_TRUE(a.IsDifferent(c));
    CProjectShapePolylineArrow d(a);
    d.m_Points.Add(CPointD(2, 2));
    EXPECT_TRUE(a.IsDifferent(d));
    EXPECT_EQ(d.CopyFrom(&a), &d);
    EXPECT_FALSE(a.IsDifferent(d));
    CProjectShapePolygon polygon(nullptr);
    EXPECT_EQ(polygon.CopyFrom(&a), nullptr);
}

TEST(CProjectShapeLine, StoredBytes)
{
    CProjectShapeLineArrow arrow = MakeArrow(CPointD(1, 2), CPointD(3, 4));
    arrow.m_FillColor = 0xC0FFFF;
    EXPECT_EQ(Store(arrow), Bytes().DefaultParts().Point(1, 2).Point(3, 4).Double(0.2).Double(0.05).data);
    CProjectShapePolygon polygon = MakePoly<CProjectShapePolygon>({{1, 2}, {3, 4}});
    EXPECT_EQ(Store(polygon), Bytes().DefaultParts().Dword(2).Point(1, 2).Point(3, 4).data);

    CProjectShapePolylineArrow back(nullptr);
    Load(back, Bytes().DefaultParts().Dword(2).Point(1, 2).Point(3, 4).Double(0.3).Double(-0.1).data);
    ASSERT_EQ(back.m_Points.GetSize(), 2);
    EXPECT_EQ(back.m_Points[1], CPointD(3, 4));
    EXPECT_DOUBLE_EQ(back.m_ArrowLength, 0.3);
    EXPECT_DOUBLE_EQ(back.m_ArrowHalfWidth, -0.1);
}

TEST(CProjectShapeLine, LoadRejectsPointCountBeyondTheData)
{
    CProjectShapePolygon polygon(nullptr);
    EXPECT_THROW(Load(polygon, Bytes().DefaultParts().Dword(0x10000000).Point(1, 2).data), CArchiveException);
    EXPECT_EQ(polygon.m_Points.GetSize(), 0);
}

TEST(CProjectShapeLine, UnreadableVersionsNameTheClass)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    struct Case {
        WORD id;
        std::function<CProjectShape*()> make;
        const char* name;
    };
    const Case cases[] = {
        {0x302, [] { return new CProjectShapeLine(nullptr); }, "CProjectShapeLine"},
        {0x30C, [] { return new CProjectShapeLineArrow(nullptr); }, "CProjectShapeLineArrow"},
        {0x306, [] { return new CProjectShapePolygon(nullptr); }, "CProjectShapePoly"},
        {0x307, [] { return new CProjectShapePolygon(nullptr); }, "CProjectShapePolygon"},
        {0x308, [] { return new CProjectShapePolyline(nullptr); }, "CProjectShapePolyline"},
        {0x30D, [] { return new CProjectShapePolylineArrow(nullptr); }, "CProjectShapePolylineArrow"},
    };
    const std::vector<BYTE> bytes = Bytes().DefaultParts().Dword(0).Point(0, 0).Point(0, 0).Double(0).Double(0).data;
    for (const Case& c : cases) {
        std::unique_ptr<CProjectShape> shape(c.make());
        try {
            Load(*shape, bytes, VersionsWith(c.id, 1));
            ADD_FAILURE() << c.name;
        } catch (const CUserException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.name) + " (", 0), 0u) << e.what();
        }
    }
}

TEST(CProjectShapeLine, GoldenDrawingAtTwoZooms)
{
    auto style = [](CProjectShape& s, BOOL filled) {
        s.m_bFilled = filled;
        s.m_LineColor = 0x0000C8;
        s.m_LineWidth = 0.02;
        s.m_FillColor = 0x00C800;
    };
    CProjectShapeLine line(nullptr);
    line.m_Start = CPointD(1, 0.5);
    line.m_End = CPointD(2, 1);
    style(line, TRUE);
    CProjectShapeLineArrow solidArrow = MakeArrow(CPointD(1, 0.5), CPointD(2, 0.5), TRUE);
    style(solidArrow, TRUE);
    CProjectShapeLineArrow openArrow = MakeArrow(CPointD(1, 0.5), CPointD(2, 0.5), FALSE);
    style(openArrow, FALSE);
    CProjectShapePolygon solidPolygon = MakePoly<CProjectShapePolygon>({{1, 0.5}, {2, 0.5}, {1.5, 1}});
    style(solidPolygon, TRUE);
    CProjectShapePolygon openPolygon = MakePoly<CProjectShapePolygon>({{1, 0.5}, {2, 0.5}, {1.5, 1}});
    style(openPolygon, FALSE);
    CProjectShapePolyline polyline = MakePoly<CProjectShapePolyline>({{1, 0.5}, {2, 0.5}, {1.5, 1}});
    style(polyline, TRUE);
    CProjectShapePolylineArrow polyArrow = MakePoly<CProjectShapePolylineArrow>({{1, 0.5}, {1, 1}, {2, 1}});
    style(polyArrow, TRUE);
    CProjectShape* shapes[] = {&line, &solidArrow, &openArrow, &solidPolygon, &openPolygon, &polyline, &polyArrow};
    const char* goldens[][2] = {
        {"LineTo 96,48 -> 192,96 pen=solid w2 #C80000\n",
         "LineTo 240,120 -> 480,240 pen=solid w5 #C80000\n"},
        {"LineTo 96,48 -> 192,48 pen=solid w2 #C80000\n"
         "Polygon 192,48 173,43 173,53 fill=alternate pen=solid w2 #C80000 brush=#C80000\n",
         "LineTo 240,120 -> 480,120 pen=solid w5 #C80000\n"
         "Polygon 480,120 432,108 432,132 fill=alternate pen=solid w5 #C80000 brush=#C80000\n"},
        {"LineTo 96,48 -> 192,48 pen=solid w2 #C80000\n"
         "LineTo 192,48 -> 173,43 pen=solid w2 #C80000\n"
         "LineTo 192,48 -> 173,53 pen=solid w2 #C80000\n",
         "LineTo 240,120 -> 480,120 pen=solid w5 #C80000\n"
         "LineTo 480,120 -> 432,108 pen=solid w5 #C80000\n"
         "LineTo 480,120 -> 432,132 pen=solid w5 #C80000\n"},
        {"Polygon 96,48 192,48 144,96 fill=alternate pen=solid w2 #C80000 brush=#00C800\n",
         "Polygon 240,120 480,120 360,240 fill=alternate pen=solid w5 #C80000 brush=#00C800\n"},
        {"Polyline 96,48 192,48 144,96 96,48 pen=solid w2 #C80000\n",
         "Polyline 240,120 480,120 360,240 240,120 pen=solid w5 #C80000\n"},
        {"Polyline 96,48 192,48 144,96 pen=solid w2 #C80000\n",
         "Polyline 240,120 480,120 360,240 pen=solid w5 #C80000\n"},
        {"Polyline 96,48 96,96 192,96 pen=solid w2 #C80000\n"
         "Polygon 192,96 173,91 173,101 fill=alternate pen=solid w2 #C80000 brush=#C80000\n",
         "Polyline 240,120 240,240 480,240 pen=solid w5 #C80000\n"
         "Polygon 480,240 432,228 432,252 fill=alternate pen=solid w5 #C80000 brush=#C80000\n"},
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_EQ(Record(*shapes[i], 1.0), goldens[i][0]) << i;
        EXPECT_EQ(Record(*shapes[i], 2.5), goldens[i][1]) << i;
    }
}

} // namespace
