#include "model/shapes/CProjectShapeGroup.h"

#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"
#include "tests/model/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shapetest;

CProjectShapeRect* NewRect(const CRectD& r, CProjectServices* project = nullptr)
{
    auto* rect = new CProjectShapeRect(project);
    rect->m_Rect = r;
    return rect;
}

CProjectShapeLine* NewLine(const CPointD& a, const CPointD& b, CProjectServices* project = nullptr)
{
    auto* line = new CProjectShapeLine(project);
    line->m_Start = a;
    line->m_End = b;
    return line;
}

// The group of the rectangle (0, 0, 2, 1) and the line (3, 3)-(4, 5).
std::unique_ptr<CProjectShapeGroup> RectAndLine(CProjectServices* project = nullptr)
{
    auto group = std::make_unique<CProjectShapeGroup>(project);
    group->m_Array.Add(NewRect(CRectD(0, 0, 2, 1), project));
    group->m_Array.Add(NewLine(CPointD(3, 3), CPointD(4, 5), project));
    return group;
}

TEST(CProjectShapeGroup, BoundsAndHandles)
{
    auto group = RectAndLine();
    EXPECT_EQ(group->GetBounds(), CRectD(0, 0, 4, 5));
    EXPECT_EQ(group->GetHandleCount(), 8);
    EXPECT_EQ(group->GetHandle(5), CPointD(4, 5));
    EXPECT_EQ(group->GetHandle(8), CPointD(0, 2.5));
    EXPECT_EQ(group->GetHandle(9), CPointD(0, 0));
    const CRectD d = group->GetDrawBounds(FALSE);
    EXPECT_NEAR(d.left, -0.04, 1e-12);
    EXPECT_NEAR(d.bottom, 5.04, 1e-12);

    CProjectShapeGroup empty(nullptr);
    EXPECT_EQ(empty.GetBounds(), CRectD(0, 0, 0, 0));
    EXPECT_EQ(empty.GetHandle(5), CPointD(0, 0));
    EXPECT_FALSE(empty.Intersects(CRectD(-1, -1, 1, 1)));
}

TEST(CProjectShapeGroup, ResizeStretchesEveryMember)
{
    TestProject project;
    auto group = RectAndLine(&project);
    group->MoveHandleTo(5, CPointD(8, 10));
    const auto* rect = static_cast<CProjectShapeRect*>(group->m_Array[0]);
    const auto* line = static_cast<CProjectShapeLine*>(group->m_Array[1]);
    EXPECT_EQ(rect->m_Rect, CRectD(0, 0, 4, 2));
    EXPECT_EQ(line->m_Start, CPointD(6, 6));
    EXPECT_EQ(line->m_End, CPointD(8, 10));
    EXPECT_EQ(project.modified, 1);

    // Dragging the left side past the right one leaves x alone.
    auto other = RectAndLine();
    other->MoveHandleTo(1, CPointD(5, 1));
    const auto* rect2 = static_cast<CProjectShapeRect*>(other->m_Array[0]);
    const auto* line2 = static_cast<CProjectShapeLine*>(other->m_Array[1]);
    EXPECT_EQ(rect2->m_Rect, CRectD(0, 1, 2, 1.8));
    EXPECT_EQ(line2->m_Start, CPointD(3, 3.4));
    EXPECT_EQ(line2->m_End, CPointD(4, 5));
}

TEST(CProjectShapeGroup, VerticalLineKeepsItsXWhenStretched)
{
    CProjectShapeGroup group(nullptr);
    group.m_Array.Add(NewLine(CPointD(1, 0), CPointD(1, 2)));
    group.MoveHandleTo(5, CPointD(3, 4));
    const auto* line = static_cast<CProjectShapeLine*>(group.m_Array[0]);
    EXPECT_EQ(line->m_Start, CPointD(1, 0));
    EXPECT_EQ(line->m_End, CPointD(1, 4));
}

TEST(CProjectShapeGroup, OnTopWhenAnyMemberIs)
{
    CProjectShapeGroup group(nullptr);
    group.m_bOnTop = FALSE;
    CProjectShapeRect* rect = NewRect(CRectD(0, 0, 1, 1));
    rect->m_bOnTop = FALSE;
    group.m_Array.Add(rect);
    EXPECT_FALSE(group.IsDisplayedOnTop());
    rect->m_bOnTop = TRUE;
    EXPECT_TRUE(group.IsDisplayedOnTop());
}

TEST(CProjectShapeGroup, CollectShapesGivesTheLeaves)
{
    CProjectShapeGroup group(nullptr);
    CProjectShapeLine* line = NewLine(CPointD(0, 0), CPointD(1, 1));
    group.m_Array.Add(line);
    auto* inner = new CProjectShapeGroup(nullptr);
    auto* c1 = new CProjectShapeCircle(nullptr);
    auto* c2 = new CProjectShapeCircle(nullptr);
    inner->m_Array.Add(c1);
    inner->m_Array.Add(c2);
    group.m_Array.Add(inner);
    CObArray out;
    group.CollectShapes(out);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_EQ(out[0], line);
    EXPECT_EQ(out[1], c1);
    EXPECT_EQ(out[2], c2);
}

TEST(CProjectShapeGroup, CopiesOwnTheirMembers)
{
    auto group = RectAndLine();
    CProjectShapeGroup copy(*group);
    ASSERT_EQ(copy.m_Array.GetSize(), 2);
    EXPECT_NE(copy.m_Array[0], group->m_Array[0]);
    static_cast<CProjectShapeRect*>(copy.m_Array[0])->m_Rect = CRectD(9, 9, 9, 9);
    EXPECT_EQ(static_cast<CProjectShapeRect*>(group->m_Array[0])->m_Rect, CRectD(0, 0, 2, 1));

    std::unique_ptr<CProjectShape> clone(group->Clone());
    auto* cloned = static_cast<CProjectShapeGroup*>(clone.get());
    EXPECT_NE(cloned->m_Array[1], group->m_Array[1]);
    EXPECT_FALSE(cloned->IsDifferent(*group));

    // Members' geometry is not compared, their common fields are.
    EXPECT_FALSE(copy.IsDifferent(*group));
    copy.m_Array[1]->m_LineColor = 0x0000FF;
    EXPECT_TRUE(copy.IsDifferent(*group));

    CProjectShapeArray selection;
    selection.Add(group->m_Array[0]);
    CProjectShapeGroup built(nullptr, selection);
    EXPECT_NE(built.m_Array[0], group->m_Array[0]);
    EXPECT_EQ(built.m_Array[0]->GetObjectType(), 0x303);
}

TEST(CProjectShapeGroup, TurningRecordsOnceAndTurnsEveryMember)
{
    TestProject project;
    auto group = RectAndLine(&project);
    group->RotateFlip(4, CRectD(0, 0, 4, 5));
    const auto* rect = static_cast<CProjectShapeRect*>(group->m_Array[0]);
    const auto* line = static_cast<CProjectShapeLine*>(group->m_Array[1]);
    EXPECT_EQ(rect->m_Rect, CRectD(2, 0, 4, 1));
    EXPECT_EQ(line->m_Start, CPointD(1, 3));
    EXPECT_EQ(line->m_End, CPointD(0, 5));
    EXPECT_EQ(project.invalidations, 2);
    EXPECT_EQ(project.modified, 1);
    // One undo record, the group's: it restores the members with it.
    ASSERT_EQ(project.recorded.size(), 1u);
    EXPECT_EQ(project.recorded[0], group.get());
}

TEST(CProjectShapeGroup, HitWhenAnyMemberIsHit)
{
    auto group = RectAndLine();
    EXPECT_TRUE(group->Intersects(PickAt(3.5, 4)));
    EXPECT_TRUE(group->Intersects(PickAt(1, 0.5)));
    EXPECT_FALSE(group->Intersects(PickAt(3, 1)));
}

TEST(CProjectShapeGroup, MembersTakeTheProject)
{
    TestProject project;
    auto group = RectAndLine();
    group->SetProject(&project);
    EXPECT_EQ(group->GetProject(), &project);
    EXPECT_EQ(group->m_Array[1]->GetProject(), &project);
}

TEST(CProjectShapeGroup, StoredBytesAndRoundTrip)
{
    auto group = RectAndLine();
    const std::vector<BYTE> expected = Bytes()
                                           .DefaultParts()
                                           .Dword(2)
                                           .Word(0x303).DefaultParts().Rect(0, 0, 2, 1)
                                           .Word(0x302).DefaultParts().Point(3, 3).Point(4, 5)
                                           .data;
    EXPECT_EQ(Store(*group), expected);

    TestProject project;
    CProjectShapeGroup back(nullptr);
    Load(back, expected, CurrentShapeVersions(), &project);
    ASSERT_EQ(back.m_Array.GetSize(), 2);
    EXPECT_EQ(back.GetProject(), &project);
    EXPECT_EQ(back.m_Array[0]->GetProject(), &project);
    EXPECT_EQ(back.GetBounds(), CRectD(0, 0, 4, 5));
}

TEST(CProjectShapeGroup, LoadRejectsMembersArraysDoNotHold)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    for (WORD code : {WORD(0x300), WORD(0x306), WORD(0x1000)}) {
        CProjectShapeGroup group(nullptr);
        const std::vector<BYTE> bytes =
            Bytes().DefaultParts().Dword(1).Word(code).DefaultParts().Dword(0).data;
        try {
            Load(group, bytes);
            ADD_FAILURE() << "member code " << code << " loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("CProjectShapeGroup: m_Array: Unsupported Object Type", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(group.m_Array.GetSize(), 0);
    }
}

TEST(CProjectShapeGroup, LoadRejectsMemberCountBeyondTheData)
{
    CProjectShapeGroup group(nullptr);
    EXPECT_THROW(Load(group, Bytes().DefaultParts().Dword(0xFFFFFFF0).Word(0x302).data), CArchiveException);
    EXPECT_EQ(group.m_Array.GetSize(), 0);
}

TEST(CProjectShapeGroup, LoadRejectsGroupsNestedWithoutEnd)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    // A chain of groups each holding the next, deeper than any drawing needs.
    Bytes bytes;
    const int depth = CProjectShapeGroup::MAX_NESTING + 10;
    for (int i = 0; i < depth; ++i) {
        if (i > 0)
            bytes.Word(0x301);
        bytes.DefaultParts().Dword(1);
    }
    bytes.Word(0x302).DefaultParts().Point(0, 0).Point(1, 1);
    CProjectShapeGroup group(nullptr);
    try {
        Load(group, bytes.data);
        FAIL() << "nested groups loaded";
    } catch (const CUserException& e) {
        EXPECT_NE(std::string(e.what()).find("nested"), std::string::npos) << e.what();
    }

    // Nesting within the bound loads.
    Bytes fine;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            fine.Word(0x301);
        fine.DefaultParts().Dword(1);
    }
    fine.Word(0x302).DefaultParts().Point(0, 0).Point(1, 1);
    CProjectShapeGroup ok(nullptr);
    Load(ok, fine.data);
    CObArray leaves;
    ok.CollectShapes(leaves);
    EXPECT_EQ(leaves.GetSize(), 1);
}

TEST(CProjectShapeGroup, UnreadableVersionNamesTheClass)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CProjectShapeGroup group(nullptr);
    try {
        Load(group, Bytes().DefaultParts().Dword(0).data, VersionsWith(0x301, 1));
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CProjectShapeGroup (", 0), 0u) << e.what();
    }
}

TEST(CProjectShapeGroup, DrawsNothingItself)
{
    auto group = RectAndLine();
    EXPECT_EQ(Record(*group, 1.0), "");
    EXPECT_EQ(RecordTracker(*group, 1.0), "");
}

} // namespace
