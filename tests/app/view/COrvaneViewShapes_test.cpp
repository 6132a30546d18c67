#include "tests/app/view/ViewTestSupport.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeLine.h"

#include <cmath>

using namespace viewtest;

TEST_F(ViewTest, DraggingDrawsARectangleAndKeepsTheToolArmed)
{
    m_pView->OnCommand(COrvaneView::ID_SHAPE_FIRST + 11);  // filled rectangle
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeRectangle);
    CCmdUIState filled, outlined;
    m_pView->OnUpdateCommand(COrvaneView::ID_SHAPE_FIRST + 11, filled);
    m_pView->OnUpdateCommand(COrvaneView::ID_SHAPE_FIRST + 10, outlined);
    EXPECT_EQ(filled.m_nCheck, 1);
    EXPECT_EQ(outlined.m_nCheck, 0);
    Drag(ClientOf(1, 1), ClientOf(3, 2));
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    CRectD b = m_pProject->m_ProjectShapeArray[0]->GetBounds();
    b.Normalize();
    EXPECT_NEAR(b.left, 1.0, 0.011);
    EXPECT_NEAR(b.right, 3.0, 0.011);
    EXPECT_NEAR(b.bottom, 2.0, 0.011);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeRectangle);
    Drag(ClientOf(4, 1), ClientOf(5, 2));
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 2);
}

TEST_F(ViewTest, EscapeWhileDraggingOutAShapeRemovesIt)
{
    m_pView->OnCommand(COrvaneView::ID_SHAPE_FIRST + 10);
    m_pView->OnLButtonDown(MK_LBUTTON, ClientOf(1, 1));
    m_pView->OnMouseMove(MK_LBUTTON, ClientOf(2, 2));
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 0);
}

TEST_F(ViewTest, ShiftKeepsALineOnFifteenDegreeSteps)
{
    m_pView->OnCommand(COrvaneView::ID_SHAPE_FIRST);  // line
    m_pView->OnLButtonDown(MK_LBUTTON, ClientOf(1, 1));
    m_pView->OnMouseMove(MK_LBUTTON | MK_SHIFT, ClientOf(3, 1.1));
    m_pView->OnLButtonUp(0, ClientOf(3, 1.1));
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    CProjectShape* line = m_pProject->m_ProjectShapeArray[0];
    const CPointD a = line->GetHandle(1), b = line->GetHandle(2);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(ViewTest, RoundRectangleCornersFollowItsSmallerSide)
{
    m_pView->OnCommand(COrvaneView::ID_SHAPE_FIRST + 12);
    Drag(ClientOf(1, 1), ClientOf(1.3, 1.9));
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    auto* round = dynamic_cast<CProjectShapeRoundRect*>(m_pProject->m_ProjectShapeArray[0]);
    ASSERT_NE(round, nullptr);
    // A corner radius of a third of 0.3, the corner ellipse twice that.
    EXPECT_NEAR(round->m_Corner.x, 0.2, 0.01);
}

TEST_F(ViewTest, PolylineClickByClickUntilADoubleClick)
{
    m_pView->OnCommand(COrvaneView::ID_SHAPE_FIRST + 1);
    for (double x : {1.0, 2.0, 3.0}) {
        m_pView->OnLButtonDown(MK_LBUTTON, ClientOf(x, x));
        m_pView->OnMouseMove(MK_LBUTTON, ClientOf(x + 0.5, x));
        m_pView->OnLButtonUp(0, ClientOf(x + 0.5, x));
    }
    m_pView->OnLButtonDown(MK_LBUTTON, ClientOf(4, 4));
    m_pView->OnLButtonUp(0, ClientOf(4, 4));
    m_pView->OnLButtonDblClk(MK_LBUTTON, ClientOf(4, 4));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    auto* poly = dynamic_cast<CProjectShapePoly*>(m_pProject->m_ProjectShapeArray[0]);
    ASSERT_NE(poly, nullptr);
    EXPECT_GE(poly->m_Points.GetSize(), 4);
}

TEST_F(ViewTest, GroupAndUngroupShapes)
{
    for (double x : {1.0, 3.0, 5.0})
        m_pView->Select(AddRect(x, 1, x + 1, 2), TRUE);
    m_pView->OnCommand(COrvaneView::ID_GROUP);
    ASSERT_EQ(m_pProject->GetProjectShapeCount(), 1);
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 1);
    EXPECT_TRUE(dynamic_cast<CProjectShapeGroup*>(m_pView->GetSelection()[0]));
    m_pView->OnCommand(COrvaneView::ID_UNGROUP);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 3);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 3);
    m_pProject->Undo();
    m_pProject->Undo();
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 3);
}

TEST_F(ViewTest, WallsAreDrawnAsAChainAndEscapeEndsOnlyTheCurrentOne)
{
    m_pView->OnCommand(COrvaneView::ID_DRAW_WALL);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeDrawWall);
    const double scale = m_pProject->m_dFloorPlanScaling;
    Click(48 * scale, 48 * scale);
    Click(144 * scale, 48 * scale);
    ASSERT_EQ(m_pProject->GetFloorPlanWallCount(), 2);
    const CFloorPlanWall* first = m_pProject->GetFloorPlanWall(0);
    EXPECT_EQ(first->GetStart(), CPointD(48, 48));
    EXPECT_EQ(first->GetEnd(), CPointD(144, 48));
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pProject->GetFloorPlanWallCount(), 1);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeDrawWall);
}
