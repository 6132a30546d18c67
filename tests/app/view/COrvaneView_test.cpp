#include "tests/app/view/ViewTestSupport.h"

#include "platform/CRecordingDC.h"

#include <cmath>

using namespace viewtest;

namespace {

struct DrawingToLogicalCase {
    int viewType;
    double drawing;
    int logical;
};

}  // namespace

TEST_F(ViewTest, DrawingToLogicalInBothViews)
{
    // Print view puts margins before the first page and a gap plus margins
    // between pages: x 7.5 (one drawing width) starts page 2 at sheet x 9.1.
    const DrawingToLogicalCase cases[] = {
        {0, 1.5, 144},
        {0, 0.0, 0},
        {1, 0.0, 48},
        {1, 7.5, static_cast<int>(std::lround(9.1 * 96))},
        {1, 7.4999, static_cast<int>(std::lround(7.9999 * 96))},
    };
    for (const auto& c : cases) {
        m_pView->m_ViewType = c.viewType;
        EXPECT_EQ(m_pView->DrawingToClientX(c.drawing), c.logical) << c.viewType << " " << c.drawing;
    }
}

TEST_F(ViewTest, LogicalToDrawingInPrintViewLandsInsideAPage)
{
    SetPages(2, 1);
    m_pView->m_ViewType = 0;
    EXPECT_DOUBLE_EQ(m_pView->ClientToDrawingX(145), 145.0 / 96.0);
    m_pView->m_ViewType = 1;
    // Page 1's left margin, the gap after page 1, page 2's drawing area.
    EXPECT_DOUBLE_EQ(m_pView->ClientToDrawingX(20), 0.0);
    EXPECT_DOUBLE_EQ(m_pView->ClientToDrawingX(static_cast<int>(8.5 * 96) + 2), 7.5);
    EXPECT_NEAR(m_pView->ClientToDrawingX(static_cast<int>(std::lround(9.6 * 96))), 8.0, 1.0 / 96);
    // There and back again.
    for (double x : {0.25, 3.0, 7.0, 9.5, 14.0}) {
        const int logical = m_pView->DrawingToClientX(x);
        EXPECT_NEAR(m_pView->ClientToDrawingX(logical), x, 1.0 / 96) << x;
    }
}

TEST_F(ViewTest, TotalSizeCountsPagesAndGaps)
{
    SetPages(3, 2);
    EXPECT_EQ(m_pView->GetTotalSize(), CSize(3 * 720, 2 * 960));
    m_pView->m_ViewType = 1;
    EXPECT_EQ(m_pView->GetTotalSize(),
              CSize(static_cast<int>(std::lround((2 * 0.1 + 3 * 8.5) * 96)),
                    static_cast<int>(std::lround((0.1 + 2 * 11.0) * 96))));
    CViewDocument empty;
    COrvaneView orphan(&empty);
    EXPECT_EQ(orphan.GetTotalSize(), CSize(0, 0));
    EXPECT_EQ(orphan.GetProject(), nullptr);
}

TEST_F(ViewTest, EnsureVisibleScrollsOnlyAsFarAsNeeded)
{
    SetPages(10, 10);
    m_Window.m_Size = CSize(200, 200);
    m_pView->UpdateScrollBars(FALSE);
    struct Case {
        CPoint scroll;
        double left;  // drawing x of a 10-pixel-wide rectangle
        int expectedX;
    } cases[] = {
        {{100, 0}, 150.0 / 96, 100},  // already inside: no scroll
        {{100, 0}, 15.0 / 96, 0},     // not to -5
        {{500, 0}, 300.0 / 96, 280},
        {{0, 0}, 400.0 / 96, 0 + 410 - 200 + 20},
    };
    for (const auto& c : cases) {
        m_pView->ScrollTo(c.scroll.x, c.scroll.y, false);
        m_pView->EnsureVisible(CRectD(c.left, 50.0 / 96, c.left + 10.0 / 96, 60.0 / 96));
        EXPECT_EQ(m_pView->GetScrollPosition().x, c.expectedX) << c.left * 96;
    }
    const CPoint before = m_pView->GetScrollPosition();
    m_pView->EnsureVisible(CRectD(1.0, 1.0, 1.0, 2.0));
    EXPECT_EQ(m_pView->GetScrollPosition(), before);
}

TEST_F(ViewTest, ZoomExtentsFitsThePagesAndKeepsZoomWithoutDrawing)
{
    m_pView->SetZoom(2.0, false);
    m_pView->OnCommand(ZoomCmdExtents);
    // 800 x 600 window, one page 720 x 960 at 100 %.
    EXPECT_DOUBLE_EQ(m_pView->GetZoom(), 0.62);
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(0, 0));

    m_pProject->m_OrientedPageSize = CSizeD(1.0, 1.0);
    m_pProject->m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    m_pView->SetZoom(1.75, false);
    m_pView->ZoomExtents();
    EXPECT_DOUBLE_EQ(m_pView->GetZoom(), 1.75);
}

TEST_F(ViewTest, WheelZoomKeepsThePointUnderTheCursor)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(FALSE);
    const CPoint cursor(300, 200);
    const CPointD before = m_pView->ClientToDrawing(m_pView->ClientToLogical(cursor));
    m_pView->OnMouseWheel(240, cursor);
    EXPECT_DOUBLE_EQ(m_pView->GetZoom(), 1.1);
    const CPointD after = m_pView->ClientToDrawing(m_pView->ClientToLogical(cursor));
    EXPECT_NEAR(after.x, before.x, 1.5 / (96 * 1.1));
    EXPECT_NEAR(after.y, before.y, 1.5 / (96 * 1.1));
    m_pView->OnMouseWheel(-120, cursor);
    EXPECT_NEAR(m_pView->GetZoom(), 1.1 * 0.95, 1e-12);
    m_pView->OnMouseWheel(60, cursor);  // less than a notch
    EXPECT_NEAR(m_pView->GetZoom(), 1.1 * 0.95, 1e-12);
}

TEST_F(ViewTest, ZoomAreaClickZoomsInAndStaysArmed)
{
    m_pView->OnCommand(COrvaneView::ID_ZOOM_AREA);
    EXPECT_EQ(m_Window.m_Cursor, COrvaneView::CursorZoom);
    m_pView->OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
    m_pView->OnLButtonUp(0, CPoint(100, 100));
    EXPECT_DOUBLE_EQ(m_pView->GetZoom(), 1.5);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeZoomArea);
    EXPECT_TRUE(m_pView->m_rectZoom.IsRectEmpty());
}

TEST_F(ViewTest, ZoomAreaRectangleFitsItAndReturnsToSelect)
{
    CProjectShapeRect* kept = AddRect(1, 1, 2, 2);
    m_pView->Select(kept, FALSE);
    m_pView->OnCommand(COrvaneView::ID_ZOOM_AREA);
    Drag(CPoint(96, 96), CPoint(96 + 200, 96 + 100));
    // min(800 / 200, 600 / 100) = 4; the rectangle's corner goes to the
    // window's corner.
    EXPECT_DOUBLE_EQ(m_pView->GetZoom(), 4.0);
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(384, 384));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_TRUE(m_pView->IsSelected(kept));
}

TEST_F(ViewTest, ClickSelectionWithModifiers)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 1, 4, 2);
    Click(1.5, 1.5);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 1);
    Click(3.5, 1.5, MK_SHIFT);  // adds
    EXPECT_TRUE(m_pView->IsSelected(a) && m_pView->IsSelected(b));
    Click(1.5, 1.5, MK_CONTROL);  // removes a selected one
    EXPECT_FALSE(m_pView->IsSelected(a));
    EXPECT_TRUE(m_pView->IsSelected(b));
    Click(3.5, 1.5);  // a plain click on a selected object keeps it
    EXPECT_TRUE(m_pView->IsSelected(b));
    Click(6, 6, MK_SHIFT);  // empty space with Shift keeps the selection
    EXPECT_TRUE(m_pView->IsSelected(b));
    Click(6, 6, MK_CONTROL);  // Ctrl alone does not
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 0);
}

TEST_F(ViewTest, RubberBandSelectsWhatItTouches)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 3, 4, 4);
    AddRect(6, 6, 7, 7);
    Drag(ClientOf(0.5, 0.5), ClientOf(3.5, 3.5));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 2);
    EXPECT_TRUE(m_pView->IsSelected(a) && m_pView->IsSelected(b));
}

TEST_F(ViewTest, DragMovesTheSelectionButNotLockedObjects)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* locked = AddRect(3, 1, 4, 2);
    locked->SetPositionLocked(TRUE);
    m_pView->Select(a, FALSE);
    m_pView->Select(locked, TRUE);
    Drag(ClientOf(1.5, 1.5), ClientOf(2.5, 2.0));
    EXPECT_NEAR(a->GetBounds().left, 2.0, 1e-9);
    EXPECT_NEAR(a->GetBounds().top, 1.5, 1e-9);
    EXPECT_NEAR(locked->GetBounds().left, 3.0, 1e-9);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_FALSE(m_Window.m_bCapture);
}

TEST_F(ViewTest, ArrowKeysNudgeBySteps)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    m_pView->Select(a, FALSE);
    struct Case {
        UINT key, repeat, flags;
        double dx, dy;
    } cases[] = {
        {VK_RIGHT, 1, MK_SHIFT, 0.05, 0.0},
        {VK_LEFT, 3, 0, -0.03, 0.0},
        {VK_DOWN, 1, 0, 0.0, 0.01},
        {VK_UP, 1, MK_CONTROL, 0.0, 0.0},  // Ctrl leaves the keys to others
    };
    for (const auto& c : cases) {
        const CRectD before = a->GetBounds();
        m_pView->OnKeyDown(c.key, c.repeat, c.flags);
        EXPECT_NEAR(a->GetBounds().left - before.left, c.dx, 1e-9) << c.key;
        EXPECT_NEAR(a->GetBounds().top - before.top, c.dy, 1e-9) << c.key;
    }
}

TEST_F(ViewTest, LockPositionUnlocksWhenAnyIsLocked)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 1, 4, 2);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    CCmdUIState ui;
    m_pView->OnUpdateCommand(COrvaneView::ID_LOCK_POSITION, ui);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 0);
    m_pView->OnCommand(COrvaneView::ID_LOCK_POSITION);
    EXPECT_TRUE(a->IsPositionLocked() && b->IsPositionLocked());
    a->SetPositionLocked(FALSE);
    m_pView->OnCommand(COrvaneView::ID_LOCK_POSITION);
    EXPECT_FALSE(a->IsPositionLocked() || b->IsPositionLocked());
}

TEST_F(ViewTest, PanStaysArmedAndKeepsTheSelection)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(FALSE);
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    m_pView->Select(a, FALSE);
    m_pView->OnCommand(COrvaneView::ID_PAN);
    Drag(CPoint(400, 300), CPoint(300, 250));
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(100, 50));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModePan);
    EXPECT_TRUE(m_pView->IsSelected(a));
}

TEST_F(ViewTest, MiddleButtonPansAndReturnsToTheMode)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(FALSE);
    m_pView->OnCommand(COrvaneView::ID_ZOOM_AREA);
    m_pView->OnMButtonDown(MK_MBUTTON, CPoint(200, 200));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeMiddlePan);
    m_pView->OnMouseMove(MK_MBUTTON, CPoint(150, 190));
    m_pView->OnMButtonUp(0, CPoint(150, 190));
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(50, 10));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeZoomArea);
    // Nothing while the left button is held.
    m_pView->OnMButtonDown(MK_MBUTTON | MK_LBUTTON, CPoint(200, 200));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeZoomArea);
}

TEST_F(ViewTest, EscapeInAToolModeSelectsAndEmptiesTheSelection)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    m_pView->Select(a, FALSE);
    m_pView->OnCommand(COrvaneView::ID_ZOOM_AREA);
    EXPECT_TRUE(m_pView->IsSelected(a));
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 0);
}

TEST_F(ViewTest, CommandStatesFollowModeAndProject)
{
    struct Case {
        UINT id;
        BOOL enabled;
        int check;
    } before[] = {
        {COrvaneView::ID_SELECT_ALL, FALSE, -1},
        {COrvaneView::ID_SELECT, TRUE, 1},
        {COrvaneView::ID_PAN, TRUE, 0},
        {COrvaneView::ID_NORMAL_VIEW, TRUE, 1},
        {COrvaneView::ID_COLOR_SCHEME_FIRST, TRUE, 1},
        {COrvaneView::ID_COLOR_SCHEME_FIRST + 5, FALSE, -1},
        {ZoomCmd100, TRUE, 1},  // 100 %
        {ZoomCmdCustom, TRUE, 0},
    };
    for (const auto& c : before) {
        CCmdUIState ui;
        EXPECT_TRUE(m_pView->OnUpdateCommand(c.id, ui));
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
        EXPECT_EQ(ui.m_nCheck, c.check) << c.id;
    }
    AddRect(1, 1, 2, 2);
    m_pProject->SetPreventModification(TRUE);
    CCmdUIState all, connect;
    m_pView->OnUpdateCommand(COrvaneView::ID_SELECT_ALL, all);
    m_pView->OnUpdateCommand(COrvaneView::ID_CONNECT_90, connect);
    EXPECT_TRUE(all.m_bEnabled);
    EXPECT_FALSE(connect.m_bEnabled);
}

TEST_F(ViewTest, ColourSchemeIsOneUndoableChange)
{
    const int levels = m_pProject->GetUndoLevelCount();
    m_pView->OnCommand(COrvaneView::ID_COLOR_SCHEME_FIRST + 1);
    EXPECT_EQ(m_pProject->m_nColorMode, 1);
    EXPECT_GT(m_pProject->GetUndoLevelCount(), levels);
    m_pProject->Undo();
    EXPECT_EQ(m_pProject->m_nColorMode, 0);
}

TEST_F(ViewTest, ViewTypeIsStoredAndAnUnreadableOneIgnored)
{
    m_pView->OnCommand(COrvaneView::ID_PRINT_VIEW);
    EXPECT_EQ(GetSettingsStore().GetProfileString("View", "View Type"), "1");
    COrvaneView second(&m_Document);
    EXPECT_EQ(second.m_ViewType, 1);
    GetSettingsStore().WriteString("View", "View Type", "print");
    COrvaneView third(&m_Document);
    EXPECT_EQ(third.m_ViewType, 0);
}

TEST_F(ViewTest, HintsClearListsAndSelection)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 3, 4, 4);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    CProjectDispObjArray removed;
    removed.Add(a);
    m_pView->OnUpdate(nullptr, COrvaneView::HintObjectsRemoved, &removed);
    EXPECT_FALSE(m_pView->IsSelected(a));
    EXPECT_TRUE(m_pView->IsSelected(b));
    // The selection itself as the removed list removes nothing.
    m_pView->OnUpdate(nullptr, COrvaneView::HintObjectsRemoved, &m_pView->m_Selection);
    EXPECT_TRUE(m_pView->IsSelected(b));
    m_pView->m_HoverObjects.Add(a);
    m_pView->m_pHotComponent = b;
    m_pView->m_HotConnectPoint = 2;
    m_pView->OnUpdate(nullptr, COrvaneView::HintClearMarks, nullptr);
    EXPECT_EQ(m_pView->m_HoverObjects.GetSize(), 0);
    EXPECT_EQ(m_pView->m_pHotComponent, nullptr);
    EXPECT_EQ(m_pView->m_HotConnectPoint, -1);
    m_pView->OnUpdate(nullptr, COrvaneView::HintClearSelection, nullptr);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 0);
}

TEST_F(ViewTest, ViewsOfOneDocumentShareZoomAndScroll)
{
    COrvaneView other(&m_Document);
    m_pView->SetZoom(2.5, false);
    m_pView->ScrollTo(30, 40, false);
    CRecordingDC dc;
    m_pView->OnPaint(&dc);
    EXPECT_DOUBLE_EQ(other.GetZoom(), 2.5);
    EXPECT_EQ(other.GetScrollPosition(), CPoint(30, 40));
}

TEST_F(ViewTest, RubberBandPastTheEdgeScrollsAndStaysAnchored)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(false);
    const CPoint start(100, 100);
    m_pView->OnLButtonDown(MK_LBUTTON, start);
    m_pView->OnMouseMove(MK_LBUTTON, CPoint(850, 300));
    EXPECT_EQ(m_pView->GetScrollPosition().x, COrvaneView::kAutoScrollStep);
    m_pView->OnMouseMove(MK_LBUTTON, CPoint(850, 300));
    EXPECT_EQ(m_pView->GetScrollPosition().x, 2 * COrvaneView::kAutoScrollStep);
    // The band's anchor is still the drawing point pressed first.
    EXPECT_EQ(m_pView->m_DragStart, start);
    m_pView->OnLButtonUp(0, CPoint(850, 300));
}

TEST_F(ViewTest, PanGestureDragsTheSelectionOrScrolls)
{
    CProjectShapeRect* rect = AddRect(1, 1, 2, 2);
    m_pView->Select(rect, FALSE);
    const CPoint start = ClientOf(1.5, 1.5);
    m_pView->OnGesturePan(start, start, start, COrvaneView::GestureBegin);
    m_pView->OnGesturePan(start, CPoint(start.x + 48, start.y), start, 0);
    m_pView->OnGesturePan(CPoint(start.x + 48, start.y), CPoint(start.x + 96, start.y), start, 0);
    const CPoint last(start.x + 96, start.y);
    m_pView->OnGesturePan(last, last, start, COrvaneView::GestureEnd);
    CRectD b = rect->GetBounds();
    b.Normalize();
    EXPECT_NEAR(b.left, 2.0, 0.02);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);

    // Off the selection the gesture scrolls the drawing.
    SetPages(3, 3);
    m_pView->SetZoom(4.0, false);
    m_pView->UpdateScrollBars(FALSE);
    const CPoint before = m_pView->GetScrollPosition();
    m_pView->OnGesturePan(CPoint(100, 100), CPoint(50, 60), CPoint(100, 100), COrvaneView::GestureBegin);
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(before.x + 50, before.y + 40));
}

TEST_F(ViewTest, TapGestureOpensTheContextMenuOnWhatItHits)
{
    CProjectShapeRect* rect = AddRect(1, 1, 2, 2);
    EXPECT_EQ(m_pView->OnGestureTap(ClientOf(1.5, 1.5)), COrvaneView::kContextMenu);
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 1);
    EXPECT_EQ(m_pView->GetSelection()[0], rect);
}
