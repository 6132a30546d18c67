#include "model/shapes/CProjectShapeRect.h"

#include "tests/model/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace shapetest;

template <class T>
T Make(const CRectD& r, BOOL filled = TRUE, double width = 0.01)
{
    T shape(nullptr, TRUE, 0x000000, width, filled, 0xC0FFFF, r.TopLeft());
    shape.m_Rect = r;
    return shape;
}

TEST(CProjectShapeRect, NewShapesStartAsAThousandthSquare)
{
    CProjectShapeRect rect(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(2, 3));
    EXPECT_EQ(rect.m_Rect, CRectD(2, 3, 2.001, 3.001));
    CProjectShapeRoundRect round(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(2, 3));
    EXPECT_NEAR(round.m_Corner.x, 0.0, 1e-9);
    EXPECT_NEAR(round.m_Corner.y, 0.0, 1e-9);
    CProjectShapeRect empty(nullptr);
    EXPECT_EQ(empty.m_Rect, CRectD(0, 0, 0, 0));
}

TEST(CProjectShapeRect, RectangleRuleMayInvertTheRectangle)
{
    TestProject project;
    CProjectShapeRect rect(&project, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
    rect.m_Rect = CRectD(0, 0, 1, 1);
    EXPECT_EQ(rect.MoveHandleTo(5, CPointD(-1, 2)), 5);
    EXPECT_EQ(rect.m_Rect, CRectD(0, 0, -1, 2));
    EXPECT_EQ(rect.GetBounds(), CRectD(-1, 0, 0, 2));
    EXPECT_EQ(project.invalidations, 2);
    EXPECT_EQ(project.modified, 1);

    struct Case {
        int handle;
        CRectD result;
    };
    const Case cases[] = {
        {1, CRectD(5, 6, 1, 1)}, {2, CRectD(0, 6, 1, 1)}, {3, CRectD(0, 6, 5, 1)}, {4, CRectD(0, 0, 5, 1)},
        {6, CRectD(0, 0, 1, 6)}, {7, CRectD(5, 0, 1, 6)}, {8, CRectD(5, 0, 1, 1)}, {9, CRectD(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        CProjectShapeRect r = Make<CProjectShapeRect>(CRectD(0, 0, 1, 1));
        r.MoveHandleTo(c.handle, CPointD(5, 6));
        EXPECT_EQ(r.m_Rect, c.result) << "handle " << c.handle;
    }
}

TEST(CProjectShapeRect, HandlesAndCursors)
{
    CProjectShapeRect rect = Make<CProjectShapeRect>(CRectD(0, 0, 2, 4));
    EXPECT_EQ(rect.GetHandleCount(), 8);
    const CPointD expected[] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 4}, {1, 4}, {0, 4}, {0, 2}};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(rect.GetHandle(n), expected[n - 1]) << n;
    EXPECT_EQ(rect.GetHandle(0), CPointD(0, 0));
    EXPECT_EQ(rect.GetHandleCursor(1), GetStandardCursor(StandardCursor::SizeNWSE));
    EXPECT_EQ(rect.GetHandleCursor(6), GetStandardCursor(StandardCursor::SizeNS));
    EXPECT_EQ(rect.GetHandleCursor(7), GetStandardCursor(StandardCursor::SizeNESW));
    EXPECT_EQ(rect.GetHandleCursor(8), GetStandardCursor(StandardCursor::SizeWE));
    EXPECT_EQ(rect.GetHandleCursor(9), GetStandardCursor(StandardCursor::SizeAll));

    CProjectShapeSquare square = Make<CProjectShapeSquare>(CRectD(0, 0, 2, 2));
    EXPECT_EQ(square.GetHandleCount(), 4);
    EXPECT_EQ(square.GetHandle(2), CPointD(2, 0));
    EXPECT_EQ(square.GetHandle(3), CPointD(2, 2));
    EXPECT_EQ(square.GetHandle(5), CPointD(0, 0));
    EXPECT_EQ(square.GetHandleCursor(2), GetStandardCursor(StandardCursor::SizeNESW));
    EXPECT_EQ(square.GetHandleCursor(3), GetStandardCursor(StandardCursor::SizeNWSE));

    CProjectShapeRoundRect round = Make<CProjectShapeRoundRect>(CRectD(2, 2, 0, 0));
    round.m_Corner = CPointD(0.4, 0.2);
    EXPECT_EQ(round.GetHandleCount(), 9);
    EXPECT_EQ(round.GetHandle(9), CPointD(0.2, 0.1)); // from the normalized top-left
    EXPECT_EQ(round.GetHandleCursor(9), GetStandardCursor(StandardCursor::SizeAll));

    CProjectShapeRoundSquare roundSquare = Make<CProjectShapeRoundSquare>(CRectD(0, 0, 2, 2));
    roundSquare.m_Corner = CPointD(0.4, 0.4);
    EXPECT_EQ(roundSquare.GetHandleCount(), 5);
    EXPECT_EQ(roundSquare.GetHandle(5), CPointD(0.2, 0.2));
    EXPECT_EQ(roundSquare.GetHandleCursor(5), GetStandardCursor(StandardCursor::SizeAll));
    EXPECT_EQ(CProjectShapeCircle(nullptr).GetHandleCount(), 4);
}

TEST(CProjectShapeRect, SquareRulePullsTheMovedSideBack)
{
    struct Case {
        int handle;
        CPointD to;
        CRectD result;
    };
    const Case cases[] = {
        {3, CPointD(3, 2), CRectD(0, 0, 2, 2)},       // wider than high: right pulled back
        {1, CPointD(0.5, -1), CRectD(0.5, 0.5, 1, 1)}, // higher than wide: top pulled back
        {2, CPointD(2, -3), CRectD(0, -1, 2, 1)},
        {4, CPointD(-1, 1.5), CRectD(-0.5, 0, 1, 1.5)},
        {3, CPointD(2, 2), CRectD(0, 0, 2, 2)},       // already square
    };
    for (const Case& c : cases) {
        CProjectShapeSquare square = Make<CProjectShapeSquare>(CRectD(0, 0, 1, 1));
        square.MoveHandleTo(c.handle, c.to);
        EXPECT_EQ(square.m_Rect, c.result) << "handle " << c.handle;
        CProjectShapeCircle circle = Make<CProjectShapeCircle>(CRectD(0, 0, 1, 1));
        circle.MoveHandleTo(c.handle, c.to);
        EXPECT_EQ(circle.m_Rect, c.result) << "circle handle " << c.handle;
    }
}

TEST(CProjectShapeRect, CornerRuleAndClamping)
{
    CProjectShapeRoundRect round = Make<CProjectShapeRoundRect>(CRectD(0, 0, 4, 2));
    round.MoveHandleTo(9, CPointD(3, 0));
    EXPECT_DOUBLE_EQ(round.m_Corner.x, 4.0);
    EXPECT_DOUBLE_EQ(round.m_Corner.y, 0.002);
    round.MoveHandleTo(5, CPointD(4, 2));
    EXPECT_DOUBLE_EQ(round.m_Corner.x, 3.999);
    EXPECT_DOUBLE_EQ(round.m_Corner.y, 0.002);

    CProjectShapeRoundSquare square = Make<CProjectShapeRoundSquare>(CRectD(0, 0, 10, 10));
    square.m_Corner = CPointD(0.3, 0.2);
    square.ClampCornerRadii();
    EXPECT_EQ(square.m_Corner, CPointD(0.2, 0.2));
    square.MoveHandleTo(5, CPointD(1, 2));
    EXPECT_EQ(square.m_Corner, CPointD(2, 2));
}

TEST(CProjectShapeRect, TurningExchangesCornerWidthAndHeight)
{
    struct Case {
        BYTE op;
        CPointD corner;
    };
    const Case cases[] = {{1, {0.5, 0.2}}, {2, {0.2, 0.5}}, {3, {0.5, 0.2}}, {4, {0.2, 0.5}},
                          {5, {0.5, 0.2}}, {6, {0.2, 0.5}}, {7, {0.5, 0.2}}};
    for (const Case& c : cases) {
        TestProject project;
        CProjectShapeRoundRect round(&project, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
        round.m_Rect = CRectD(0, 0, 4, 2);
        round.m_Corner = CPointD(0.2, 0.5);
        round.RotateFlip(c.op, CRectD(0, 0, 4, 2));
        EXPECT_EQ(round.m_Corner, c.corner) << "op " << int(c.op);
        EXPECT_EQ(project.invalidations, 2);
        EXPECT_EQ(project.modified, 1);
        EXPECT_EQ(project.recorded.size(), 1u);
    }
    CProjectShapeRect rect = Make<CProjectShapeRect>(CRectD(0, 0, 4, 2));
    rect.RotateFlip(1, CRectD(0, 0, 4, 2));
    EXPECT_EQ(rect.m_Rect, CRectD(0, 0, 2, 4));
}

TEST(CProjectShapeRect, ScaleAndStretchLeaveTheCornerAlone)
{
    CProjectShapeRoundRect round = Make<CProjectShapeRoundRect>(CRectD(1, 1, 2, 3));
    round.m_Corner = CPointD(0.2, 0.3);
    round.Scale(2, 2);
    EXPECT_EQ(round.m_Rect, CRectD(2, 2, 4, 6));
    EXPECT_EQ(round.m_Corner, CPointD(0.2, 0.3));
    round.Stretch(CRectD(2, 2, 4, 6), CPointD(2, 2), CSizeD(2, 4));
    EXPECT_EQ(round.m_Rect, CRectD(2, 2, 6, 10));
    EXPECT_EQ(round.m_Corner, CPointD(0.2, 0.3));
    round.Offset(CSizeD(-2, -2));
    EXPECT_EQ(round.m_Rect, CRectD(0, 0, 4, 8));
}

TEST(CProjectShapeRect, HitTests)
{
    struct Case {
        const char* what;
        CProjectShape* shape;
        CRectD pick;
        BOOL hit;
    };
    CProjectShapeRect open = Make<CProjectShapeRect>(CRectD(0, 0, 10, 10), FALSE);
    CProjectShapeRect solid = Make<CProjectShapeRect>(CRectD(0, 0, 10, 10), TRUE);
    CProjectShapeEllipse openEllipse = Make<CProjectShapeEllipse>(CRectD(0, 0, 10, 4), FALSE);
    CProjectShapeEllipse solidEllipse = Make<CProjectShapeEllipse>(CRectD(0, 0, 10, 4), TRUE);
    CProjectShapeRoundRect openRound = Make<CProjectShapeRoundRect>(CRectD(0, 0, 10, 4), FALSE);
    openRound.m_Corner = CPointD(2, 2);
    CProjectShapeRoundRect solidRound = Make<CProjectShapeRoundRect>(CRectD(0, 0, 10, 4), TRUE);
    solidRound.m_Corner = CPointD(2, 2);
    const Case cases[] = {
        {"open rectangle inside", &open, CRectD(4, 4, 5, 5), FALSE},
        {"open rectangle left edge", &open, CRectD(-0.01, 4, 0.01, 5), TRUE},
        {"open rectangle outside", &open, CRectD(11, 4, 12, 5), FALSE},
        {"open rectangle in the margin", &open, CRectD(-0.03, 4, -0.02, 5), TRUE},
        {"solid rectangle inside", &solid, CRectD(4, 4, 5, 5), TRUE},
        {"open ellipse centre", &openEllipse, PickAt(5, 2), FALSE},
        {"open ellipse top", &openEllipse, PickAt(5, 0), TRUE},
        {"open ellipse box corner", &openEllipse, PickAt(0.1, 0.1), FALSE},
        {"solid ellipse centre", &solidEllipse, PickAt(5, 2), TRUE},
        {"solid ellipse box corner", &solidEllipse, PickAt(0.1, 0.1), FALSE},
        {"open round centre", &openRound, PickAt(5, 2), FALSE},
        {"open round edge", &openRound, PickAt(5, 4), TRUE},
        {"open round corner", &openRound, PickAt(0.05, 0.05), FALSE},
        {"solid round centre", &solidRound, PickAt(5, 2), TRUE},
        {"solid round corner", &solidRound, PickAt(0.05, 0.05), FALSE},
        {"rubber band around", &openEllipse, CRectD(-1, -1, 11, 5), TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape->Intersects(c.pick), c.hit) << c.what;
}

TEST(CProjectShapeRect, StoredBytes)
{
    CProjectShapeRect rect = Make<CProjectShapeRect>(CRectD(1, 2, 0.5, 4));
    EXPECT_EQ(Store(rect), Bytes().DefaultParts().Rect(1, 2, 0.5, 4).data);
    CProjectShapeRoundSquare square = Make<CProjectShapeRoundSquare>(CRectD(0, 0, 1, 1));
    square.m_Corner = CPointD(0.25, 0.25);
    EXPECT_EQ(Store(square), Bytes().DefaultParts().Rect(0, 0, 1, 1).Point(0.25, 0.25).data);
    CProjectShapeCircle circle = Make<CProjectShapeCircle>(CRectD(0, 0, 1, 1));
    EXPECT_EQ(Store(circle), Bytes().DefaultParts().Rect(0, 0, 1, 1).data);

    CProjectShapeRoundRect back(nullptr);
    Load(back, Bytes().DefaultParts().Rect(0, 0, 4, 2).Point(9, 0.5).data);
    EXPECT_EQ(back.m_Rect, CRectD(0, 0, 4, 2));
    EXPECT_DOUBLE_EQ(back.m_Corner.x, 3.999); // clamped after loading
    EXPECT_DOUBLE_EQ(back.m_Corner.y, 0.5);
    CProjectShapeRoundSquare backSquare(nullptr);
    Load(backSquare, Bytes().DefaultParts().Rect(0, 0, 4, 4).Point(0.3, 0.2).data);
    EXPECT_EQ(backSquare.m_Corner, CPointD(0.2, 0.2));
}

TEST(CProjectShapeRect, UnreadableVersionsNameTheClass)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    struct Case {
        WORD id;
        std::function<CProjectShape*()> make;
        const char* name;
    };
    const Case cases[] = {
        {0x303, [] { return new CProjectShapeRect(nullptr); }, "CProjectShapeRect"},
        {0x309, [] { return new CProjectShapeSquare(nullptr); }, "CProjectShapeSquare"},
        {0x304, [] { return new CProjectShapeRoundRect(nullptr); }, "CProjectShapeRoundRect"},
        {0x30A, [] { return new CProjectShapeRoundSquare(nullptr); }, "CProjectShapeRoundSquare"},
        {0x305, [] { return new CProjectShapeEllipse(nullptr); }, "CProjectShapeEllipse"},
        {0x30B, [] { return new CProjectShapeCircle(nullptr); }, "CProjectShapeCircle"},
    };
    const std::vector<BYTE> bytes = Bytes().DefaultParts().Rect(0, 0, 1, 1).Point(0.1, 0.1).data;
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

TEST(CProjectShapeRect, GoldenDrawingAtTwoZooms)
{
    TestProject project;
    auto make = [&](auto* shape, const CRectD& r, BOOL filled) {
        shape->m_Rect = r;
        shape->m_bFilled = filled;
        shape->m_LineColor = 0x0000C8;
        shape->m_LineWidth = 0.02;
        return shape;
    };
    const CRectD box(1, 0.5, 2, 1);
    std::unique_ptr<CProjectShapeRect> shapes[] = {
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeRect(&project), box, TRUE)),
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeRect(&project), box, FALSE)),
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeEllipse(&project), box, TRUE)),
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeEllipse(&project), box, FALSE)),
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeRoundRect(&project), box, TRUE)),
        std::unique_ptr<CProjectShapeRect>(make(new CProjectShapeRoundRect(&project), box, FALSE)),
    };
    static_cast<CProjectShapeRoundRect*>(shapes[4].get())->m_Corner = CPointD(0.25, 0.125);
    static_cast<CProjectShapeRoundRect*>(shapes[5].get())->m_Corner = CPointD(0.25, 0.125);
    const char* goldens[][2] = {
        {"Rectangle 96,48,192,96 pen=solid w2 #C80000 brush=#FFFFC0\n",
         "Rectangle 240,120,480,240 pen=solid w5 #C80000 brush=#FFFFC0\n"},
        {"LineTo 96,48 -> 192,48 pen=solid w2 #C80000\n"
         "LineTo 192,48 -> 192,96 pen=solid w2 #C80000\n"
         "LineTo 192,96 -> 96,96 pen=solid w2 #C80000\n"
         "LineTo 96,96 -> 96,48 pen=solid w2 #C80000\n",
         "LineTo 240,120 -> 480,120 pen=solid w5 #C80000\n"
         "LineTo 480,120 -> 480,240 pen=solid w5 #C80000\n"
         "LineTo 480,240 -> 240,240 pen=solid w5 #C80000\n"
         "LineTo 240,240 -> 240,120 pen=solid w5 #C80000\n"},
        {"Ellipse 96,48,192,96 pen=solid w2 #C80000 brush=#FFFFC0\n",
         "Ellipse 240,120,480,240 pen=solid w5 #C80000 brush=#FFFFC0\n"},
        {"Arc 96,48,192,96 start=144,48 end=144,48 ccw pen=solid w2 #C80000\n",
         "Arc 240,120,480,240 start=360,120 end=360,120 ccw pen=solid w5 #C80000\n"},
        {"RoundRect 96,48,192,96 corner=24,12 pen=solid w2 #C80000 brush=#FFFFC0\n",
         "RoundRect 240,120,480,240 corner=60,30 pen=solid w5 #C80000 brush=#FFFFC0\n"},
        {"Arc 96,48,120,60 start=108,48 end=96,54 ccw pen=solid w2 #C80000\n"
         "LineTo 96,54 -> 96,90 pen=solid w2 #C80000\n"
         "Arc 96,84,120,96 start=96,90 end=108,96 ccw pen=solid w2 #C80000\n"
         "LineTo 108,96 -> 180,96 pen=solid w2 #C80000\n"
         "Arc 168,84,192,96 start=180,96 end=192,90 ccw pen=solid w2 #C80000\n"
         "LineTo 192,90 -> 192,54 pen=solid w2 #C80000\n"
         "Arc 168,48,192,60 start=192,54 end=180,48 ccw pen=solid w2 #C80000\n"
         "LineTo 180,48 -> 108,48 pen=solid w2 #C80000\n",
         "Arc 240,120,300,150 start=270,120 end=240,135 ccw pen=solid w5 #C80000\n"
         "LineTo 240,135 -> 240,225 pen=solid w5 #C80000\n"
         "Arc 240,210,300,240 start=240,225 end=270,240 ccw pen=solid w5 #C80000\n"
         "LineTo 270,240 -> 450,240 pen=solid w5 #C80000\n"
         "Arc 420,210,480,240 start=450,240 end=480,225 ccw pen=solid w5 #C80000\n"
         "LineTo 480,225 -> 480,135 pen=solid w5 #C80000\n"
         "Arc 420,120,480,150 start=480,135 end=450,120 ccw pen=solid w5 #C80000\n"
         "LineTo 450,120 -> 270,120 pen=solid w5 #C80000\n"},
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_EQ(Record(*shapes[i], 1.0), goldens[i][0]) << i;
        EXPECT_EQ(Record(*shapes[i], 2.5), goldens[i][1]) << i;
    }
    // The colour mode of the project decides the colours drawn.
    project.grey = true;
    EXPECT_NE(Record(*shapes[0], 1.0).find("#808080"), std::string::npos);
}

TEST(CProjectShapeRect, SquareKindsDrawAsTheirBoxKinds)
{
    for (BOOL filled : {TRUE, FALSE}) {
        const CRectD box(1, 0.5, 1.5, 1);
        CProjectShapeRect rect = Make<CProjectShapeRect>(box, filled);
        CProjectShapeSquare square = Make<CProjectShapeSquare>(box, filled);
        CProjectShapeEllipse ellipse = Make<CProjectShapeEllipse>(box, filled);
        CProjectShapeCircle circle = Make<CProjectShapeCircle>(box, filled);
        CProjectShapeRoundRect round = Make<CProjectShapeRoundRect>(box, filled);
        CProjectShapeRoundSquare roundSquare = Make<CProjectShapeRoundSquare>(box, filled);
        round.m_Corner = roundSquare.m_Corner = CPointD(0.2, 0.2);
        for (double zoom : {1.0, 2.5}) {
            EXPECT_EQ(Record(square, zoom), Record(rect, zoom));
            EXPECT_EQ(Record(circle, zoom), Record(ellipse, zoom));
            EXPECT_EQ(Record(roundSquare, zoom), Record(round, zoom));
            EXPECT_FALSE(Record(roundSquare, zoom).empty());
        }
    }
}

TEST(CProjectShapeRect, TrackerPaintsOnlyFilledShapes)
{
    CProjectShapeRect solid = Make<CProjectShapeRect>(CRectD(1, 0.5, 2, 1), TRUE);
    CProjectShapeRect open = Make<CProjectShapeRect>(CRectD(1, 0.5, 2, 1), FALSE);
    // The tracker pen is twice 0.1 inch wide: 20 pixels at 96 per inch.
    EXPECT_EQ(RecordTracker(solid, 1.0), "Rectangle 96,48,192,96 pen=solid w20 #FF0000 brush=#FF0000\n");
    EXPECT_EQ(RecordTracker(open, 1.0), "LineTo 96,48 -> 192,48 pen=solid w20 #FF0000\n"
                                        "LineTo 192,48 -> 192,96 pen=solid w20 #FF0000\n"
                                        "LineTo 192,96 -> 96,96 pen=solid w20 #FF0000\n"
                                        "LineTo 96,96 -> 96,48 pen=solid w20 #FF0000\n");
}

} // namespace
