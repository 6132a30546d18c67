#include "tests/app/view/ViewTestSupport.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/viewports/CControlsViewport.h"
#include "platform/Prompt.h"

using namespace viewtest;

namespace {

class FloorPlanTest : public ViewTest {
protected:
    // One wall from (48, 48) to (240, 48) model inches.
    void DrawWall()
    {
        m_pView->OnCommand(COrvaneView::ID_DRAW_WALL);
        Click(48 * Scale(), 48 * Scale());
        Click(240 * Scale(), 48 * Scale());
        m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
        m_pView->OnCommand(COrvaneView::ID_SELECT);
        ASSERT_EQ(m_pProject->GetFloorPlanWallCount(), 1);
        m_pProject->StartNewUndoLevel();
    }
    double Scale() const { return m_pProject->m_dFloorPlanScaling; }
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
};

}  // namespace

TEST_F(FloorPlanTest, DoorClickedOntoAWallIsAttachedToIt)
{
    DrawWall();
    const int connections = m_pProject->GetPhysicalConnectionCount();
    m_pView->OnCommand(COrvaneView::ID_INSERT_DOOR);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeInsertFloorPlanObject);
    EXPECT_EQ(Update(COrvaneView::ID_INSERT_DOOR).m_nCheck, 1);
    EXPECT_EQ(Update(COrvaneView::ID_INSERT_WINDOW).m_nCheck, 0);
    CFloorPlanObj* door = m_pView->GetInsertedFloorPlanObject();
    ASSERT_NE(door, nullptr);
    m_pView->OnMouseMove(0, ClientOf(120 * Scale(), 48 * Scale()));
    Click(120 * Scale(), 48 * Scale());
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    ASSERT_EQ(m_pProject->GetPhysicalConnectionCount(), connections + 1);
    EXPECT_EQ(m_pProject->GetPhysicalHost(door), m_pProject->GetFloorPlanWall(0));
    EXPECT_TRUE(m_Prompt.Texts().empty());
}

TEST_F(FloorPlanTest, WindowOffEveryWallIsRefusedAndLeavesNothing)
{
    DrawWall();
    m_pView->OnCommand(COrvaneView::ID_INSERT_WINDOW);
    m_pView->OnMouseMove(0, ClientOf(5, 8));
    Click(5, 8);
    EXPECT_EQ(m_Prompt.Texts(), std::vector<CString>({"This must be inserted onto a wall."}));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    for (INT_PTR i = 0; i < m_pProject->m_FloorPlanObjArray.GetSize(); ++i)
        EXPECT_EQ(dynamic_cast<CFloorPlanWindow*>(m_pProject->m_FloorPlanObjArray.GetAt(i)), nullptr);
    // Skylights are never inserted from the view; a locked project inserts nothing.
    EXPECT_FALSE(Update(COrvaneView::ID_INSERT_SKYLIGHT).m_bEnabled);
    m_pProject->m_dwFlags |= ProjectFlag_PreventModification;
    EXPECT_FALSE(Update(COrvaneView::ID_INSERT_DOOR).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_INSERT_DOOR);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
}

TEST_F(FloorPlanTest, ViewportSourceIsDraggedOpenThenItsDestinationPlaced)
{
    m_pView->OnCommand(COrvaneView::ID_CONTROLS_VIEWPORT);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeViewportSource);
    EXPECT_EQ(Update(COrvaneView::ID_CONTROLS_VIEWPORT).m_nCheck, 1);
    Drag(ClientOf(1, 1), ClientOf(3, 2));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeViewportDestination);
    ASSERT_EQ(m_pProject->m_ControlsViewportArray.GetSize(), 2);
    auto* source = dynamic_cast<CControlsViewportSource*>(m_pProject->m_ControlsViewportArray.GetAt(0));
    ASSERT_NE(source, nullptr);
    CRectD r = source->m_Rect;
    r.Normalize();
    EXPECT_NEAR(r.right, 3.0, 0.011);
    EXPECT_NEAR(r.bottom, 2.0, 0.011);
    auto* destination = source->GetDestination();
    ASSERT_NE(destination, nullptr);
    m_pView->OnMouseMove(0, ClientOf(5, 5));
    Click(5, 5);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_NEAR(destination->m_Position.x, 5.0, 0.011);
    EXPECT_NEAR(destination->m_Position.y, 5.0, 0.011);
}
