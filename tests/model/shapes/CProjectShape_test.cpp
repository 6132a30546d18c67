#include "model/shapes/CProjectShape.h"

#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"
#include "tests/model/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shapetest;

TEST(CProjectShape, NewShapeHasTheCommonDefaults)
{
    TestProject project;
    CProjectShape shape(&project);
    EXPECT_EQ(shape.GetObjectType(), 0x300);
    EXPECT_TRUE(shape.m_bOnTop);
    EXPECT_EQ(shape.m_LineColor, 0x000000u);
    EXPECT_DOUBLE_EQ(shape.m_LineWidth, 0.01);
    EXPECT_TRUE(shape.m_bFilled);
    EXPECT_EQ(shape.m_FillColor, 0xC0FFFFu);
    EXPECT_TRUE(shape.IsDeletable());
    EXPECT_EQ(shape.GetProject(), &project);
}

TEST(CProjectShape, EachKindCarriesItsTypeCode)
{
    for (WORD code = 0x300; code <= 0x30E; ++code) {
        std::unique_ptr<CProjectShape> shape(CProjectShape::CreateForCode(code, nullptr));
        if (code == 0x300 || code == 0x306 || code == 0x30E) {
            EXPECT_EQ(shape, nullptr) << std::hex << code;
            continue;
        }
        ASSERT_NE(shape, nullptr) << std::hex << code;
        EXPECT_EQ(shape->GetObjectType(), code);
        std::unique_ptr<CProjectShape> clone(shape->Clone());
        EXPECT_EQ(clone->GetRuntimeClass(), shape->GetRuntimeClass());
        EXPECT_EQ(clone->GetObjectType(), code);
    }
}

TEST(CProjectShape, MarginGrowsTheDrawBounds)
{
    CProjectShapeRect rect(nullptr, TRUE, 0, 0.05, TRUE, 0, CPointD(1, 1));
    rect.m_Rect = CRectD(1, 1, 2, 3);
    EXPECT_DOUBLE_EQ(rect.GetMargin(), 0.12);
    const CRectD d = rect.GetDrawBounds(FALSE);
    EXPECT_DOUBLE_EQ(d.left, 0.88);
    EXPECT_DOUBLE_EQ(d.top, 0.88);
    EXPECT_DOUBLE_EQ(d.right, 2.12);
    EXPECT_DOUBLE_EQ(d.bottom, 3.12);
}

TEST(CProjectShape, WidthsCompareExactly)
{
    CProjectShapeLine a(nullptr, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
    CProjectShapeLine b(a);
    EXPECT_FALSE(a.IsDifferent(b));
    b.m_LineWidth = 0.0101;
    EXPECT_TRUE(a.IsDifferent(b));
    CProjectShapeLine c(a);
    c.m_FillColor = 1;
    EXPECT_TRUE(a.IsDifferent(c));
    CProjectShapeRect other(nullptr);
    EXPECT_TRUE(a.IsDifferent(other));
}

TEST(CProjectShape, CopyFromRefusesAnotherKind)
{
    CProjectShapeRect rect(nullptr, TRUE, 0x112233, 0.02, FALSE, 0, CPointD(1, 2));
    CProjectShapeLine line(nullptr, FALSE, 0x445566, 0.05, TRUE, 0, CPointD(5, 5));
    const CProjectShapeRect before(rect);
    EXPECT_EQ(rect.CopyFrom(&line), nullptr);
    EXPECT_FALSE(rect.IsDifferent(before));

    // A square is a rectangle: the run-time class test accepts it.
    CProjectShapeSquare square(nullptr, TRUE, 0x778899, 0.03, TRUE, 0, CPointD(7, 7));
    EXPECT_EQ(rect.CopyFrom(&square), &rect);
    EXPECT_EQ(rect.m_Rect, square.m_Rect);
    EXPECT_EQ(rect.m_LineColor, 0x778899u);
    // The properties working copy takes the common fields of any shape.
    CProjectShape working(nullptr);
    EXPECT_EQ(working.CopyFrom(&line), &working);
    EXPECT_EQ(working.m_LineColor, 0x445566u);
}

TEST(CProjectShape, StretchMovesByRelativeDistanceFromTheAnchor)
{
    CPointD far(10, 4);
    CPointD near(0, 4);
    CProjectShape::StretchPoint(far, CRectD(0, 0, 10, 10), CPointD(0, 0), CSizeD(5, 0));
    CProjectShape::StretchPoint(near, CRectD(0, 0, 10, 10), CPointD(0, 0), CSizeD(5, 0));
    EXPECT_EQ(far, CPointD(15, 4));
    EXPECT_EQ(near, CPointD(0, 4));
    // No extent on an axis: that axis is left alone.
    CPointD p(3, 4);
    CProjectShape::StretchPoint(p, CRectD(3, 0, 3, 10), CPointD(3, 0), CSizeD(5, 5));
    EXPECT_EQ(p, CPointD(3, 6));
}

TEST(CProjectShape, StoresTheCommonFields)
{
    CProjectShape shape(nullptr);
    shape.m_bFilled = 2;
    shape.m_bOnTop = 0;
    shape.m_LineColor = 0x010203;
    shape.m_LineWidth = 0.25;
    EXPECT_EQ(Store(shape), Bytes().DispObjPart().ShapePart(0, 0x010203, 0.25, 1, 0xC0FFFF).data);

    CProjectShape back(nullptr);
    Load(back, Bytes().DispObjPart().ShapePart(7, 0x0A0B0C, 0.5, 0, 0x123456).data);
    EXPECT_TRUE(back.m_bOnTop);
    EXPECT_EQ(back.m_LineColor, 0x0A0B0Cu);
    EXPECT_DOUBLE_EQ(back.m_LineWidth, 0.5);
    EXPECT_FALSE(back.m_bFilled);
    EXPECT_EQ(back.m_FillColor, 0x123456u);
}

TEST(CProjectShape, UnreadableVersionStopsTheLoad)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    for (WORD version : {WORD(1), WORD(0xFFFF)}) {
        CProjectShape shape(nullptr);
        try {
            Load(shape, Bytes().DefaultParts().data, VersionsWith(0x300, version));
            ADD_FAILURE() << "loaded version " << version;
        } catch (const CUserException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("CProjectShape (", 0), 0u) << e.what();
        }
    }
}

TEST(CProjectShape, SettersRedrawBeforeAndAfter)
{
    TestProject project;
    CProjectShapeRect rect(&project, TRUE, 0, 0.01, TRUE, 0, CPointD(0, 0));
    rect.SetLineColor(0x0000FF);
    rect.SetLineWidth(0.02);
    rect.SetFilled(FALSE);
    rect.SetFillColor(0x00FF00);
    rect.SetDisplayOnTop(FALSE);
    EXPECT_EQ(project.invalidations, 10);
    EXPECT_EQ(rect.m_LineColor, 0x0000FFu);
    EXPECT_DOUBLE_EQ(rect.m_LineWidth, 0.02);
    EXPECT_FALSE(rect.m_bFilled);
    EXPECT_EQ(rect.m_FillColor, 0x00FF00u);
    EXPECT_FALSE(rect.IsDisplayedOnTop());
}

TEST(CProjectShape, EveryKindJoinsTheOneTypeGroup)
{
    CProjectShapeLine line(nullptr);
    CProjectShapeCircle circle(nullptr);
    CTypeGroupList groups;
    line.AddToTypeGroups(groups);
    circle.AddToTypeGroups(groups);
    ASSERT_EQ(groups.GetSize(), 1);
    EXPECT_EQ(std::string(groups[0]->m_name), "Project Shape");
    EXPECT_EQ(groups[0]->m_objectType, 0x300);
    EXPECT_EQ(groups[0]->m_objects.GetSize(), 2);
}

TEST(CProjectShape, DrawingNeverAsksForARedraw)
{
    TestProject project;
    std::vector<std::unique_ptr<CProjectShape>> shapes;
    for (WORD code = 0x301; code <= 0x30D; ++code)
        if (CProjectShape* shape = CProjectShape::CreateForCode(code, &project))
            shapes.emplace_back(shape);
    auto* group = static_cast<CProjectShapeGroup*>(shapes[0].get());
    group->m_Array.Add(new CProjectShapeLine(&project, TRUE, 0, 0.01, TRUE, 0, CPointD(1, 1)));
    project.invalidations = 0;
    project.modified = 0;
    for (auto& shape : shapes) {
        for (BOOL filled : {TRUE, FALSE}) {
            shape->m_bFilled = filled;
            Record(*shape, 1.0);
            RecordTracker(*shape, 2.5);
        }
    }
    EXPECT_EQ(project.invalidations, 0);
    EXPECT_EQ(project.modified, 0);
}

} // namespace
