#include "tests/app/view/ViewTestSupport.h"

using namespace viewtest;

namespace {

CRectD Bounds(CProjectDispObj* obj)
{
    CRectD b = obj->GetBounds();
    b.Normalize();
    return b;
}

}  // namespace

TEST_F(ViewTest, RightClickSelectsUnlessAlreadySelected)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 1, 4, 2);
    CProjectShapeRect* c = AddRect(5, 1, 6, 2);
    CProjectShapeRect* d = AddRect(1, 4, 2, 5);
    for (auto* s : {a, b, c})
        m_pView->Select(s, TRUE);
    EXPECT_EQ(m_pView->OnContextMenu(ClientOf(3.5, 1.5)), COrvaneView::kContextMenu);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 3);
    m_pView->OnContextMenu(ClientOf(1.5, 4.5));
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 1);
    EXPECT_TRUE(m_pView->IsSelected(d));
    // A tool mode ends, keeping the selection.
    m_pView->OnCommand(COrvaneView::ID_PAN);
    m_pView->OnContextMenu(ClientOf(1.5, 4.5));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_TRUE(m_pView->IsSelected(d));
}

TEST_F(ViewTest, LettersRunLayoutCommandsButNotWithCtrl)
{
    CProjectShapeRect* a = AddRect(1, 1, 3, 2);  // 2 wide, 1 high
    m_pView->Select(a, FALSE);
    EXPECT_FALSE(m_pView->OnChar('r', MK_CONTROL));
    EXPECT_NEAR(Bounds(a).Width(), 2.0, 1e-9);
    EXPECT_TRUE(m_pView->OnChar('r', 0));
    EXPECT_NEAR(Bounds(a).Width(), 1.0, 1e-9);
    EXPECT_NEAR(Bounds(a).Height(), 2.0, 1e-9);
    EXPECT_FALSE(m_pView->OnChar('q', 0));
}

TEST_F(ViewTest, CtrlArrowScrollsEvenWithASelection)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(false);
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    m_pView->Select(a, FALSE);
    m_pView->OnKeyDown(VK_RIGHT, 1, MK_CONTROL);
    EXPECT_GT(m_pView->GetScrollPosition().x, 0);
    EXPECT_NEAR(Bounds(a).left, 1.0, 1e-9);
    // Without a selection the arrows do nothing.
    m_pView->OnUpdate(nullptr, COrvaneView::HintClearSelection, nullptr);
    const CPoint before = m_pView->GetScrollPosition();
    m_pView->OnKeyDown(VK_RIGHT, 1, 0);
    EXPECT_EQ(m_pView->GetScrollPosition(), before);
}

TEST_F(ViewTest, AlignAndSpaceEvenly)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(4, 3, 6, 4);
    CProjectShapeRect* c = AddRect(9, 2, 10, 3);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    CCmdUIState align, space;
    m_pView->OnUpdateCommand(COrvaneView::ID_ALIGN_FIRST, align);
    m_pView->OnUpdateCommand(COrvaneView::ID_SPACE_EVENLY_FIRST, space);
    EXPECT_TRUE(align.m_bEnabled);
    EXPECT_FALSE(space.m_bEnabled);  // three objects needed
    m_pView->OnCommand(COrvaneView::ID_ALIGN_FIRST + 3);  // top
    EXPECT_NEAR(Bounds(b).top, 1.0, 1e-9);
    EXPECT_NEAR(Bounds(a).top, 1.0, 1e-9);

    m_pView->Select(c, TRUE);
    m_pView->OnCommand(COrvaneView::ID_SPACE_EVENLY_FIRST);
    // Widths 1, 2, 1 over 1..10: gaps of 2.5.
    EXPECT_NEAR(Bounds(a).left, 1.0, 1e-9);
    EXPECT_NEAR(Bounds(b).left, 4.5, 1e-9);
    EXPECT_NEAR(Bounds(c).left, 9.0, 1e-9);
}

TEST_F(ViewTest, MoveForwardChangesTheDrawingOrder)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(1.5, 1.5, 2.5, 2.5);
    m_pView->Select(a, FALSE);
    m_pView->OnCommand(COrvaneView::ID_MOVE_FORWARD);
    EXPECT_EQ(m_pProject->m_ProjectShapeArray[1], a);
    EXPECT_EQ(m_pProject->m_ProjectShapeArray[0], b);
    m_pView->Select(b, TRUE);
    CCmdUIState ui;
    m_pView->OnUpdateCommand(COrvaneView::ID_MOVE_TO_BACK, ui);
    EXPECT_FALSE(ui.m_bEnabled);  // one object at a time
}
