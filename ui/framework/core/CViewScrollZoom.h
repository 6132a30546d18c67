// Scrolling and zooming of a drawing view, apart from its window: the zoom
// factor and its limits, the scroll position in device pixels, the ranges of
// the two scroll bars (which also work when the drawing is smaller than the
// window, so the drawing can sit anywhere across it), zooming around a point,
// to the extents and to a dragged rectangle, and the state of the zoom menu.
//
// The view's logical coordinates are device pixels offset by the scroll
// position; the drawing is laid out in inches and scaled by pixels-per-inch
// times the zoom. The window (Qt) side supplies the client size and the
// repaints; the concrete view supplies the drawing's size and page origins.
#pragma once

#include "platform/Types.h"

// Scroll request codes of a scroll bar or of the arrow keys.
enum ScrollCode : int {
    ScrollLineLeft = 0,   // also line up
    ScrollLineRight = 1,  // also line down
    ScrollPageLeft = 2,
    ScrollPageRight = 3,
    ScrollThumbPosition = 4,
    ScrollThumbTrack = 5,
    ScrollLeft = 6,   // to the range minimum (top)
    ScrollRight = 7,  // to the range maximum (bottom)
    ScrollEnd = 8,
};

// Commands of the view's zoom submenu.
enum ZoomCommand : UINT {
    ZoomCmd25 = 41050,
    ZoomCmd50 = 41051,
    ZoomCmd75 = 41052,
    ZoomCmd100 = 41053,
    ZoomCmd125 = 41054,
    ZoomCmd150 = 41055,
    ZoomCmd200 = 41056,
    ZoomCmd300 = 41057,
    ZoomCmd400 = 41058,
    ZoomCmdExtents = 41059,
    ZoomCmdIn = 41060,
    ZoomCmdOut = 41061,
    ZoomCmdCustom = 41062,
    ZoomCmdLast = 41069,
};

struct CZoomMenuEntry {
    UINT m_nId;
    const char* m_pszText;
    double m_dPreset;  // 0 for the entries that are not a fixed zoom
};
// The submenu in order, from 41050 "25%" to 41062 "Custom...".
const CZoomMenuEntry* GetZoomMenuEntries(int& count);

// One scroll bar: range minimum and maximum and page (the thumb's size), as
// the drawing's extent relates to the window's.
struct CScrollAxis {
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    bool m_bSmallDrawing = false;  // the drawing is narrower (shorter) than the client area
};

class CViewScrollZoom {
public:
    virtual ~CViewScrollZoom() = default;

    // --- what the concrete view supplies -----------------------------------------
    // The whole drawing in device pixels at the current zoom.
    virtual CSize GetTotalSize() { return CSize(0, 0); }
    // Device pixels per inch of the screen.
    virtual double GetPixelsPerInch() const { return 96.0; }

    // --- what the window supplies ------------------------------------------------
    virtual CSize GetClientSize() const { return CSize(0, 0); }
    // Repaint the whole window (erase: clear the background first).
    virtual void InvalidateView(bool /*erase*/) {}
    virtual void InvalidateClientRect(const CRect& /*rect*/, bool /*erase*/) {}
    // Show the bar's range, page and position (position as the bar counts it).
    virtual void ShowScrollBar(bool /*horizontal*/, const CScrollAxis& /*axis*/, int /*position*/) {}
    // Called whenever the active flag changes.
    virtual void OnActivationChanged() {}

    // --- state -----------------------------------------------------------------
    double GetZoom(bool printing = false) const { return printing ? 1.0 : m_dZoom; }
    double GetMinZoom() const { return m_dMinZoom; }
    double GetMaxZoom() const { return m_dMaxZoom; }
    double GetZoomStep() const { return m_dZoomStep; }
    void SetZoomLimits(double minimum, double maximum) { m_dMinZoom = minimum; m_dMaxZoom = maximum; }
    void SetZoomStep(double step) { m_dZoomStep = step; }
    CPoint GetScrollPosition() const { return m_ptScroll; }
    const CScrollAxis& GetAxis(bool horizontal) const { return horizontal ? m_Horz : m_Vert; }
    // The position the bar shows: the scroll position, less the page for a small drawing.
    int GetBarPosition(bool horizontal) const;
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active);

    CRect m_rectZoom;         // dragged by the zoom-area tool, logical coordinates
    CPoint m_ptAnchor;        // last wheel-zoom anchor; also the derived view's mouse-down point
    CPoint m_ptCurrent;       // the derived view's mouse tracking

    // Copies position, zoom and limits from another view (not the active flag).
    void CopyViewState(const CViewScrollZoom& from);

    // --- coordinates -----------------------------------------------------------
    CPoint ClientToLogical(CPoint p) const { return CPoint(p.x + m_ptScroll.x, p.y + m_ptScroll.y); }
    CPoint LogicalToClient(CPoint p) const { return CPoint(p.x - m_ptScroll.x, p.y - m_ptScroll.y); }
    CRect ClientToLogicalRect(CRect r) const { r.OffsetRect(m_ptScroll.x, m_ptScroll.y); return r; }
    CRect LogicalToClientRect(CRect r) const { r.OffsetRect(-m_ptScroll.x, -m_ptScroll.y); return r; }
    // The window origin of a device context: the scroll position on screen, the
    // page's origin when printing.
    CPoint GetWindowOrigin(bool printing, CPoint pageOrigin) const { return printing ? pageOrigin : m_ptScroll; }

    // --- scrolling -------------------------------------------------------------
    void ScrollTo(int x, int y, bool clamp);
    void UpdateScrollBars(bool clamp);
    void UpdateScrollPositions();
    // A scroll bar request; trackPosition is the bar's position for thumb codes.
    void OnScroll(bool horizontal, int code, int trackPosition = 0);
    // Arrow keys scroll a line; false for any other key.
    enum ArrowKey { KeyLeft, KeyUp, KeyRight, KeyDown };
    void OnArrowKey(ArrowKey key);
    void OnSize() { UpdateScrollBars(false); }
    void InvalidateZoomRect();

    // --- zooming ---------------------------------------------------------------
    // No limits applied here: the presets may lie outside them.
    void SetZoom(double zoom, bool clamp);
    void ZoomIn(int steps, bool clamp);
    void ZoomOut(int steps, bool clamp);
    // Keeps the drawing point under the client point at the same pixel while
    // setZoom changes the zoom; returns the point's new logical position.
    template <class F>
    CPoint ZoomAround(CPoint clientPoint, F setZoom);
    // Wheel: |delta| / 120 steps around the client point, only when active.
    // Returns whether the view handled it (false: default handling only).
    bool OnMouseWheel(int delta, CPoint clientPoint);
    void ZoomExtents();
    void ZoomToRect();
    bool OnGestureZoom(CPoint clientCentre, double previousDistance, double delta);
    bool OnGesturePan(CPoint from, CPoint to);

    // The zoom commands other than "Custom...", which needs the zoom dialog:
    // false for ids this view does not carry out.
    bool OnZoomCommand(UINT id);
    struct CCommandState {
        bool m_bEnabled = false;
        bool m_bRadio = false;
    };
    CCommandState GetZoomCommandState(UINT id) const;

private:
    void LimitAxis(const CScrollAxis& axis, int& v) const;
    void SetAxis(CScrollAxis& axis, int drawing, int client);
    CPoint Rescale(CPoint logical, double oldZoom, double newZoom) const;

    CPoint m_ptScroll;
    double m_dZoom = 1.0;
    double m_dMaxZoom = 10.0;
    double m_dMinZoom = 1.0;
    double m_dZoomStep = 0.1;
    CScrollAxis m_Horz;
    CScrollAxis m_Vert;
    bool m_bActive = false;
};

template <class F>
CPoint CViewScrollZoom::ZoomAround(CPoint clientPoint, F setZoom)
{
    const CPoint p = ClientToLogical(clientPoint);
    const double oldZoom = m_dZoom;
    setZoom();
    const CPoint q = Rescale(p, oldZoom, m_dZoom);
    ScrollTo(m_ptScroll.x + q.x - p.x, m_ptScroll.y + q.y - p.y, false);
    return q;
}
