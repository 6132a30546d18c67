#include "ui/framework/core/CViewScrollZoom.h"

#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

const CZoomMenuEntry kZoomMenu[] = {
    {ZoomCmd25, "25%", 0.25},
    {ZoomCmd50, "50%", 0.5},
    {ZoomCmd75, "75%", 0.75},
    {ZoomCmd100, "100%", 1.0},
    {ZoomCmd125, "125%", 1.25},
    {ZoomCmd150, "150%", 1.5},
    {ZoomCmd200, "200%", 2.0},
    {ZoomCmd300, "300%", 3.0},
    {ZoomCmd400, "400%", 4.0},
    {ZoomCmdExtents, "Zoom &Extents", 0.0},
    {ZoomCmdIn, "Zoom &In", 0.0},
    {ZoomCmdOut, "Zoom &Out", 0.0},
    {ZoomCmdCustom, "Custom...", 0.0},
};

// Zoom used when a computed one is not usable (a drawing of no size).
bool IsUsableZoom(double z) { return std::isfinite(z) && z > 0.0; }

}  // namespace

const CZoomMenuEntry* GetZoomMenuEntries(int& count)
{
    count = static_cast<int>(std::size(kZoomMenu));
    return kZoomMenu;
}

void CViewScrollZoom::SetActive(bool active)
{
    if (active == m_bActive)
        return;
    m_bActive = active;
    OnActivationChanged();
}

void CViewScrollZoom::CopyViewState(const CViewScrollZoom& from)
{
    m_ptScroll = from.m_ptScroll;
    m_rectZoom = from.m_rectZoom;
    m_dZoom = from.m_dZoom;
    m_dMaxZoom = from.m_dMaxZoom;
    m_dMinZoom = from.m_dMinZoom;
    m_dZoomStep = from.m_dZoomStep;
    m_Horz = from.m_Horz;
    m_Vert = from.m_Vert;
    m_ptAnchor = from.m_ptAnchor;
    m_ptCurrent = from.m_ptCurrent;
}

int CViewScrollZoom::GetBarPosition(bool horizontal) const
{
    const CScrollAxis& a = GetAxis(horizontal);
    const int v = horizontal ? m_ptScroll.x : m_ptScroll.y;
    return a.m_bSmallDrawing ? v - a.m_nPage : v;
}

void CViewScrollZoom::LimitAxis(const CScrollAxis& a, int& v) const
{
    // A small drawing may sit anywhere across the window: its left edge runs
    // from the window's left edge to the point where its right edge meets the
    // window's right edge.
    if (a.m_bSmallDrawing) {
        v = std::max(v, a.m_nMin + a.m_nPage);
        v = std::min(v, a.m_nMax);
    } else {
        v = std::max(v, a.m_nMin);
        v = std::min(v, a.m_nMax - a.m_nPage);
    }
}

void CViewScrollZoom::ScrollTo(int x, int y, bool clamp)
{
    const CSize size = GetTotalSize();
    x = std::min<int>(x, size.cx);
    y = std::min<int>(y, size.cy);
    if (clamp) {
        LimitAxis(m_Horz, x);
        LimitAxis(m_Vert, y);
    }
    if (x == m_ptScroll.x && y == m_ptScroll.y)
        return;
    InvalidateView(false);
    m_ptScroll = CPoint(x, y);
    UpdateScrollPositions();
}

void CViewScrollZoom::UpdateScrollPositions()
{
    ShowScrollBar(true, m_Horz, GetBarPosition(true));
    ShowScrollBar(false, m_Vert, GetBarPosition(false));
}

void CViewScrollZoom::SetAxis(CScrollAxis& a, int drawing, int client)
{
    if (drawing < client) {
        a.m_nPage = drawing;
        a.m_nMax = 0;
        a.m_nMin = -client;
        a.m_bSmallDrawing = true;
    } else {
        a.m_nMax = drawing;
        a.m_nPage = client;
        a.m_nMin = 0;
        a.m_bSmallDrawing = false;
    }
}

void CViewScrollZoom::UpdateScrollBars(bool clamp)
{
    if (clamp)
        ScrollTo(m_ptScroll.x, m_ptScroll.y, true);
    const CSize size = GetTotalSize();
    const CSize client = GetClientSize();
    SetAxis(m_Horz, size.cx, client.cx);
    SetAxis(m_Vert, size.cy, client.cy);
    UpdateScrollPositions();
}

void CViewScrollZoom::OnScroll(bool horizontal, int code, int trackPosition)
{
    const CSize client = GetClientSize();
    const CScrollAxis& a = GetAxis(horizontal);
    const int w = horizontal ? client.cx : client.cy;
    int v = horizontal ? m_ptScroll.x : m_ptScroll.y;
    switch (code) {
    case ScrollLineLeft: v -= w / 10; break;
    case ScrollLineRight: v += w / 10; break;
    case ScrollPageLeft: v -= w / 2; break;
    case ScrollPageRight: v += w / 2; break;
    case ScrollThumbTrack:
    case ScrollThumbPosition: v = trackPosition + (a.m_bSmallDrawing ? a.m_nPage : 0); break;
    case ScrollLeft: v = a.m_nMin; break;
    case ScrollRight: v = a.m_nMax; break;
    default: break;
    }
    if (horizontal)
        ScrollTo(v, m_ptScroll.y, true);
    else
        ScrollTo(m_ptScroll.x, v, true);
}

void CViewScrollZoom::OnArrowKey(ArrowKey key)
{
    switch (key) {
    case KeyLeft: OnScroll(true, ScrollLineLeft); break;
    case KeyUp: OnScroll(false, ScrollLineLeft); break;
    case KeyRight: OnScroll(true, ScrollLineRight); break;
    case KeyDown: OnScroll(false, ScrollLineRight); break;
    }
}

void CViewScrollZoom::InvalidateZoomRect()
{
    CRect r = LogicalToClientRect(m_rectZoom);
    r.NormalizeRect();
    r.InflateRect(2, 2);
    InvalidateClientRect(r, true);
}

CPoint CViewScrollZoom::Rescale(CPoint logical, double oldZoom, double newZoom) const
{
    // Through inches, as the drawing is laid out, so the point lands on the
    // pixel the drawing context will put it at the new zoom.
    const double ppi = GetPixelsPerInch();
    if (!(ppi > 0.0) || !IsUsableZoom(oldZoom) || !IsUsableZoom(newZoom))
        return logical;
    const double ix = logical.x / (ppi * oldZoom), iy = logical.y / (ppi * oldZoom);
    return CPoint(RoundToInt(ix * ppi * newZoom), RoundToInt(iy * ppi * newZoom));
}

void CViewScrollZoom::SetZoom(double zoom, bool clamp)
{
    m_dZoom = zoom;
    UpdateScrollBars(clamp);
    InvalidateView(true);
}

void CViewScrollZoom::ZoomIn(int steps, bool clamp)
{
    SetZoom(std::min(m_dMaxZoom, m_dZoom + m_dZoomStep * m_dZoom * steps), clamp);
}

void CViewScrollZoom::ZoomOut(int steps, bool clamp)
{
    SetZoom(std::max(m_dMinZoom, m_dZoom - m_dZoomStep * m_dZoom * steps), clamp);
}

bool CViewScrollZoom::OnMouseWheel(int delta, CPoint clientPoint)
{
    if (!m_bActive || delta == 0)
        return false;
    const int n = std::abs(delta / 120);
    m_ptAnchor = ZoomAround(clientPoint, [&] {
        if (delta < 1)
            ZoomOut(n, false);
        else
            ZoomIn(n, false);
    });
    return true;
}

void CViewScrollZoom::ZoomExtents()
{
    const double previous = m_dZoom;
    SetZoom(1.0, false);
    const CSize client = GetClientSize();
    const CSize size = GetTotalSize();
    // An empty drawing has no extents to fit: the zoom stays as it was.
    if (size.cx <= 0 || size.cy <= 0) {
        SetZoom(previous, false);
        return;
    }
    double z = RoundDown(std::min(double(client.cx) / size.cx, double(client.cy) / size.cy), 0.01);
    if (z > m_dMaxZoom)
        z = m_dMaxZoom;
    else if (z < m_dMinZoom)
        z = m_dMinZoom;
    SetZoom(z, false);
    ScrollTo(0, 0, false);
}

void CViewScrollZoom::ZoomToRect()
{
    CRect r = m_rectZoom;
    r.NormalizeRect();
    if (r.Width() == 0 || r.Height() == 0) {
        const double z = RoundDown(std::min(1.5 * m_dZoom, m_dMaxZoom), 0.01);
        ZoomAround(LogicalToClient(r.TopLeft()), [&] { SetZoom(z, false); });
    } else {
        const CSize client = GetClientSize();
        double z = RoundDown(std::min(client.cx * m_dZoom / r.Width(), client.cy * m_dZoom / r.Height()), 0.01);
        if (z > m_dMaxZoom)
            z = m_dMaxZoom;
        else if (z < m_dMinZoom)
            z = m_dMinZoom;
        const double oldZoom = m_dZoom;
        SetZoom(z, false);
        const CPoint q = Rescale(r.TopLeft(), oldZoom, m_dZoom);
        ScrollTo(q.x, q.y, false);
    }
    m_rectZoom.SetRectEmpty();
}

bool CViewScrollZoom::OnGestureZoom(CPoint clientCentre, double previousDistance, double delta)
{
    if (!m_bActive)
        return false;
    if (previousDistance != 0.0 && delta != 0.0) {
        double z = m_dZoom * (previousDistance + delta) / previousDistance;
        z = std::clamp(z, m_dMinZoom, std::max(m_dMinZoom, m_dMaxZoom));
        ZoomAround(clientCentre, [&] { SetZoom(z, false); });
    }
    return true;
}

bool CViewScrollZoom::OnGesturePan(CPoint from, CPoint to)
{
    if (from.x != to.x || from.y != to.y)
        ScrollTo(m_ptScroll.x + from.x - to.x, m_ptScroll.y + from.y - to.y, false);
    return true;
}

bool CViewScrollZoom::OnZoomCommand(UINT id)
{
    for (const CZoomMenuEntry& e : kZoomMenu) {
        if (e.m_nId == id && e.m_dPreset > 0.0) {
            SetZoom(e.m_dPreset, true);
            return true;
        }
    }
    const CSize client = GetClientSize();
    const CPoint centre(client.cx / 2, client.cy / 2);
    switch (id) {
    case ZoomCmdExtents: ZoomExtents(); return true;
    case ZoomCmdIn: ZoomAround(centre, [&] { ZoomIn(1, false); }); return true;
    case ZoomCmdOut: ZoomAround(centre, [&] { ZoomOut(1, false); }); return true;
    default: return false;
    }
}

CViewScrollZoom::CCommandState CViewScrollZoom::GetZoomCommandState(UINT id) const
{
    CCommandState s;
    bool isPreset = false;
    for (const CZoomMenuEntry& e : kZoomMenu) {
        if (e.m_dPreset > 0.0 && m_dZoom == e.m_dPreset)
            isPreset = true;
        if (e.m_nId == id && e.m_dPreset > 0.0) {
            s.m_bEnabled = true;
            s.m_bRadio = m_dZoom == e.m_dPreset;
            return s;
        }
    }
    switch (id) {
    case ZoomCmdExtents: s.m_bEnabled = true; break;
    case ZoomCmdIn: s.m_bEnabled = IsNotEqual(m_dZoom, m_dMaxZoom, 0.001); break;
    case ZoomCmdOut: s.m_bEnabled = IsNotEqual(m_dZoom, m_dMinZoom, 0.001); break;
    case ZoomCmdCustom:
        s.m_bEnabled = true;
        s.m_bRadio = !isPreset;
        break;
    default: break;
    }
    return s;
}
