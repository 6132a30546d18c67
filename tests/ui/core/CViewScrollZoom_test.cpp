#include "ui/framework/core/CViewScrollZoom.h"

#include <gtest/gtest.h>

namespace {

// A drawing of a fixed size at 100 % in a window of a fixed client size.
class FakeView : public CViewScrollZoom {
public:
    FakeView(int drawW, int drawH, int clientW, int clientH) : m_draw(drawW, drawH), m_client(clientW, clientH)
    {
        SetActive(true);
        UpdateScrollBars(false);
    }
    CSize GetTotalSize() override
    {
        return CSize(static_cast<LONG>(m_draw.cx * GetZoom()), static_cast<LONG>(m_draw.cy * GetZoom()));
    }
    CSize GetClientSize() const override { return m_client; }
    void ShowScrollBar(bool horizontal, const CScrollAxis&, int position) override
    {
        (horizontal ? m_barX : m_barY) = position;
    }
    void OnActivationChanged() override { ++m_activations; }

    CSize m_draw, m_client;
    int m_barX = 0, m_barY = 0, m_activations = 0;
};

TEST(CViewScrollZoom, SmallDrawingMaySitAnywhereAcrossTheWindow)
{
    FakeView v(400, 2000, 1000, 500);
    const CScrollAxis& h = v.GetAxis(true);
    EXPECT_TRUE(h.m_bSmallDrawing);
    EXPECT_EQ(h.m_nMin, -1000);
    EXPECT_EQ(h.m_nMax, 0);
    EXPECT_EQ(h.m_nPage, 400);
    const CScrollAxis& vert = v.GetAxis(false);
    EXPECT_FALSE(vert.m_bSmallDrawing);
    EXPECT_EQ(vert.m_nMin, 0);
    EXPECT_EQ(vert.m_nMax, 2000);
    EXPECT_EQ(vert.m_nPage, 500);

    struct Case { int x; int expected; } cases[] = {{-900, -600}, {-600, -600}, {-300, -300}, {0, 0}, {50, 0}};
    for (const Case& c : cases) {
        v.ScrollTo(c.x, 0, true);
        EXPECT_EQ(v.GetScrollPosition().x, c.expected) << c.x;
        EXPECT_EQ(v.m_barX, c.expected - 400) << c.x;
    }
    // Thumb tracking gives the bar's position back as a scroll position.
    v.OnScroll(true, ScrollThumbTrack, -1000);
    EXPECT_EQ(v.GetScrollPosition().x, -600);
}

TEST(CViewScrollZoom, ScrollRequestsStepByTenthsAndHalvesOfTheWindow)
{
    FakeView v(5000, 5000, 1000, 600);
    struct Case { bool horizontal; int code; int expected; } cases[] = {
        {true, ScrollLineRight, 100},  {true, ScrollPageRight, 600}, {true, ScrollLineLeft, 500},
        {true, ScrollPageLeft, 0},     {true, ScrollLineLeft, 0},    {true, ScrollRight, 4000},
        {true, ScrollLeft, 0},         {false, ScrollLineRight, 60}, {false, ScrollPageRight, 360},
        {false, ScrollRight, 4400},    {false, ScrollEnd, 4400},
    };
    for (const Case& c : cases) {
        v.OnScroll(c.horizontal, c.code);
        const CPoint p = v.GetScrollPosition();
        EXPECT_EQ(c.horizontal ? p.x : p.y, c.expected) << c.code;
    }
    v.OnArrowKey(CViewScrollZoom::KeyUp);
    EXPECT_EQ(v.GetScrollPosition().y, 4340);
}

TEST(CViewScrollZoom, ZoomStepsStayWithinTheLimits)
{
    FakeView v(1000, 1000, 500, 500);
    v.ZoomIn(3, false);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 1.3);
    v.SetZoom(1.0, false);
    v.ZoomOut(1, false);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 1.0);
    v.SetZoom(9.5, false);
    v.ZoomIn(1, false);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 10.0);
    EXPECT_DOUBLE_EQ(v.GetZoom(true), 1.0);  // printing is always at true size
}

TEST(CViewScrollZoom, WheelZoomsByWholeNotchesAroundTheCursor)
{
    FakeView v(4000, 4000, 1000, 1000);
    v.SetZoom(2.0, false);
    v.ScrollTo(500, 500, false);
    v.OnMouseWheel(-240, CPoint(100, 100));
    EXPECT_DOUBLE_EQ(v.GetZoom(), 2.0 * (1 - 2 * 0.1));
    // The drawing point under the cursor (logical 600 at zoom 2) is still there.
    EXPECT_EQ(v.m_ptAnchor, CPoint(480, 480));
    EXPECT_EQ(v.ClientToLogical(CPoint(100, 100)), CPoint(480, 480));

    const double before = v.GetZoom();
    EXPECT_TRUE(v.OnMouseWheel(60, CPoint(0, 0)));
    EXPECT_DOUBLE_EQ(v.GetZoom(), before);

    v.SetActive(false);
    EXPECT_FALSE(v.OnMouseWheel(120, CPoint(0, 0)));
    EXPECT_DOUBLE_EQ(v.GetZoom(), before);
}

TEST(CViewScrollZoom, PresetsIgnoreTheLimitsAndZoomOutReturnsToTheMinimum)
{
    FakeView v(1000, 1000, 500, 500);
    EXPECT_TRUE(v.OnZoomCommand(ZoomCmd25));
    EXPECT_DOUBLE_EQ(v.GetZoom(), 0.25);
    EXPECT_TRUE(v.GetZoomCommandState(ZoomCmd25).m_bRadio);
    EXPECT_FALSE(v.GetZoomCommandState(ZoomCmdCustom).m_bRadio);
    EXPECT_TRUE(v.GetZoomCommandState(ZoomCmdOut).m_bEnabled);
    v.OnZoomCommand(ZoomCmdOut);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 1.0);
    EXPECT_FALSE(v.GetZoomCommandState(ZoomCmdOut).m_bEnabled);
    EXPECT_TRUE(v.GetZoomCommandState(ZoomCmdIn).m_bEnabled);

    v.SetZoom(1.37, false);
    EXPECT_TRUE(v.GetZoomCommandState(ZoomCmdCustom).m_bRadio);
    EXPECT_FALSE(v.GetZoomCommandState(ZoomCmd100).m_bRadio);
    EXPECT_FALSE(v.GetZoomCommandState(41065).m_bEnabled);
    EXPECT_FALSE(v.OnZoomCommand(ZoomCmdCustom));  // needs the zoom dialog
}

TEST(CViewScrollZoom, ZoomExtentsFitsTheDrawingAndHandlesAnEmptyOne)
{
    FakeView v(2000, 1000, 1000, 800);
    v.SetZoomLimits(0.1, 10.0);
    v.ZoomExtents();
    EXPECT_DOUBLE_EQ(v.GetZoom(), 0.5);
    EXPECT_EQ(v.GetScrollPosition(), CPoint(0, 0));

    FakeView empty(0, 0, 1000, 800);
    empty.ZoomExtents();
    EXPECT_DOUBLE_EQ(empty.GetZoom(), 1.0);
}

TEST(CViewScrollZoom, ZoomToRectFillsTheWindowAndAClickMagnifiesInPlace)
{
    FakeView v(4000, 4000, 1000, 1000);
    v.m_rectZoom = CRect(600, 400, 200, 200);  // dragged up and left
    v.ZoomToRect();
    EXPECT_DOUBLE_EQ(v.GetZoom(), 2.5);  // min(1000/400, 1000/200), limited
    EXPECT_EQ(v.GetScrollPosition(), CPoint(500, 500));
    EXPECT_TRUE(v.m_rectZoom.IsRectEmpty());

    FakeView c(4000, 4000, 1000, 1000);
    c.SetZoom(1.33, false);
    c.m_rectZoom = CRect(300, 200, 300, 200);
    c.ZoomToRect();
    EXPECT_DOUBLE_EQ(c.GetZoom(), 1.99);
    EXPECT_EQ(c.LogicalToClient(CPoint(449, 299)), CPoint(300, 200));
}

TEST(CViewScrollZoom, GesturesZoomWithinLimitsAndPan)
{
    FakeView v(4000, 4000, 1000, 1000);
    v.OnGestureZoom(CPoint(0, 0), 100.0, 100.0);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 2.0);
    v.OnGestureZoom(CPoint(0, 0), 100.0, 5000.0);
    EXPECT_DOUBLE_EQ(v.GetZoom(), 10.0);
    v.OnGestureZoom(CPoint(0, 0), 0.0, 50.0);  // first step of a gesture has no distance
    EXPECT_DOUBLE_EQ(v.GetZoom(), 10.0);
    v.OnGesturePan(CPoint(300, 300), CPoint(200, 250));
    EXPECT_EQ(v.GetScrollPosition(), CPoint(100, 50));
}

TEST(CViewScrollZoom, CopyViewStateLeavesTheActiveFlag)
{
    FakeView a(4000, 4000, 1000, 1000), b(4000, 4000, 1000, 1000);
    a.SetZoom(3.0, false);
    a.ScrollTo(700, 900, false);
    b.SetActive(false);
    b.CopyViewState(a);
    EXPECT_DOUBLE_EQ(b.GetZoom(), 3.0);
    EXPECT_EQ(b.GetScrollPosition(), CPoint(700, 900));
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(b.m_activations, 2);
}

}  // namespace
