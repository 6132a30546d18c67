#include "model/shapes/CProjectShapeLine.h"

#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CDCObjects.h"
#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShapeLine, CProjectShape)
IMPLEMENT_DYNAMIC(CProjectShapeLineArrow, CProjectShapeLine)
IMPLEMENT_DYNAMIC(CProjectShapePoly, CProjectShape)
IMPLEMENT_DYNAMIC(CProjectShapePolygon, CProjectShapePoly)
IMPLEMENT_DYNAMIC(CProjectShapePolyline, CProjectShapePoly)
IMPLEMENT_DYNAMIC(CProjectShapePolylineArrow, CProjectShapePolyline)

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A version other than 0 (or no entry) stops the load with the class name.
void CheckVersionZero(CArchive& ar, COrvaneFile* file, WORD id, const char* name)
{
    ReadClassVersion(ar, file, id, 0, name);
}

CRectD SegmentBounds(const CPointD& a, const CPointD& b)
{
    CRectD r(a.x, a.y, b.x, b.y);
    r.Normalize();
    return r;
}

// The arrowhead at the tip, drawn with the pen already selected: solid as a
// triangle in brushColour, otherwise as two strokes.
void DrawArrowHead(CMyDC* dc, const ArrowHead& head, BOOL solid, COLORREF brushColour)
{
    const CPoint tip = dc->ToDevice(head.tip);
    const CPoint b1 = dc->ToDevice(head.barb1);
    const CPoint b2 = dc->ToDevice(head.barb2);
    if (solid) {
        CBrush brush(brushColour);
        CBrush* previous = dc->SelectObject(&brush);
        const CPoint triangle[3] = {tip, b1, b2};
        dc->Polygon(triangle, 3);
        dc->SelectObject(previous);
    } else {
        dc->MoveTo(tip);
        dc->LineTo(b1);
        dc->MoveTo(tip);
        dc->LineTo(b2);
    }
}

// The region of a polygon through points scaled to thousandths.
BOOL MakeThousandthsPolygon(CRgn& region, const CPointD* points, int count)
{
    std::vector<CPoint> scaled;
    scaled.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        scaled.emplace_back(RoundToInt(points[i].x * 1000), RoundToInt(points[i].y * 1000));
    return region.CreatePolygonRgn(scaled.data(), count, ALTERNATE);
}

} // namespace

ArrowHead ComputeArrowHead(const CPointD& s, const CPointD& e, double length, double halfWidth)
{
    const double a = s.AngleTo(e);
    const double c = std::cos(a);
    const double n = std::sin(a);
    ArrowHead head;
    head.tip = e;
    head.barb1 = CPointD(e.x - length * c - halfWidth * n, e.y + length * n - halfWidth * c);
    head.barb2 = CPointD(e.x - length * c + halfWidth * n, e.y + length * n + halfWidth * c);
    head.base = CPointD(e.x - length * c, e.y + length * n);
    return head;
}

void ArrowSizesForBarb(const CPointD& s, const CPointD& e, const CPointD& pt, double& length, double& halfWidth)
{
    double diff = s.AngleTo(e) - pt.AngleTo(e);
    if (diff < 0)
        diff += kTwoPi;
    const double d = pt.DistanceTo(e);
    length = d * std::cos(diff);
    halfWidth = d * std::sin(diff);
}

// ------------------------------------------------------- CProjectShapeLine

CProjectShapeLine::CProjectShapeLine(CProjectServices* project) : CProjectShape(project), m_Start(0, 0), m_End(0, 0)
{
    m_objectType = CLASS_ID;
}

CProjectShapeLine::CProjectShapeLine(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                     BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShape(project, onTop, lineColor, lineWidth, filled, fillColor), m_Start(pt), m_End(pt.x + 0.001, pt.y)
{
    m_objectType = CLASS_ID;
}

BOOL CProjectShapeLine::IsDifferent(const CProjectShape& other) const
{
    const CProjectShapeLine* o = dynamic_cast<const CProjectShapeLine*>(&other);
    if (!o || o->GetRuntimeClass() != GetRuntimeClass() || IsDifferentCommon(other))
        return TRUE;
    return m_Start != o->m_Start || m_End != o->m_End ? TRUE : FALSE;
}

void CProjectShapeLine::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Start << m_End;
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeLine");
    ar >> m_Start >> m_End;
}

int CProjectShapeLine::GetHandleCount()
{
    return 2;
}

CPointD CProjectShapeLine::GetHandle(int handle)
{
    switch (handle) {
    case 1: return m_Start;
    case 2: return m_End;
    default: return CPointD(0, 0);
    }
}

int CProjectShapeLine::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] {
        if (handle == 1)
            m_Start = pt;
        else if (handle == 2)
            m_End = pt;
    });
}

CRectD CProjectShapeLine::GetBounds()
{
    return SegmentBounds(m_Start, m_End);
}

void CProjectShapeLine::Draw(CMyDC* dc)
{
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), DisplayColor(m_LineColor), false, 0);
    dc->MoveTo(dc->ToDevice(m_Start));
    dc->LineTo(dc->ToDevice(m_End));
}

void CProjectShapeLine::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true, colour);
    dc->MoveTo(dc->ToDevice(m_Start));
    dc->LineTo(dc->ToDevice(m_End));
}

void CProjectShapeLine::Offset(const CSizeD& delta)
{
    m_Start.Offset(delta);
    m_End.Offset(delta);
}

BOOL CProjectShapeLine::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    return BandHit(P, m_Start, m_End);
}

CProjectShape* CProjectShapeLine::Clone() const
{
    return new CProjectShapeLine(*this);
}

CProjectDispObj* CProjectShapeLine::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapeLine::Scale(double sx, double sy)
{
    m_Start = CPointD(m_Start.x * sx, m_Start.y * sy);
    m_End = CPointD(m_End.x * sx, m_End.y * sy);
}

void CProjectShapeLine::Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta)
{
    StretchPoint(m_Start, bounds, anchor, delta);
    StretchPoint(m_End, bounds, anchor, delta);
}

void CProjectShapeLine::TransformGeometry(BYTE op, const CRectD& bounds)
{
    ApplyOrientationOpToPoint(op, bounds, m_Start);
    ApplyOrientationOpToPoint(op, bounds, m_End);
}

// -------------------------------------------------- CProjectShapeLineArrow

CProjectShapeLineArrow::CProjectShapeLineArrow(CProjectServices* project) : CProjectShapeLine(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapeLineArrow::CProjectShapeLineArrow(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                               BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapeLine(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

BOOL CProjectShapeLineArrow::IsDifferent(const CProjectShape& other) const
{
    if (CProjectShapeLine::IsDifferent(other))
        return TRUE;
    const CProjectShapeLineArrow& o = static_cast<const CProjectShapeLineArrow&>(other);
    return m_ArrowLength != o.m_ArrowLength || m_ArrowHalfWidth != o.m_ArrowHalfWidth ? TRUE : FALSE;
}

void CProjectShapeLineArrow::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeLine::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_ArrowLength << m_ArrowHalfWidth;
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeLineArrow");
    ar >> m_ArrowLength >> m_ArrowHalfWidth;
}

int CProjectShapeLineArrow::GetHandleCount()
{
    return 3;
}

CPointD CProjectShapeLineArrow::GetHandle(int handle)
{
    if (handle == 3)
        return ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth).barb1;
    return CProjectShapeLine::GetHandle(handle);
}

int CProjectShapeLineArrow::MoveHandleTo(int handle, const CPointD& pt)
{
    if (handle != 3)
        return CProjectShapeLine::MoveHandleTo(handle, pt);
    return ChangeHandle(handle, [&] { ArrowSizesForBarb(m_Start, m_End, pt, m_ArrowLength, m_ArrowHalfWidth); });
}

CRectD CProjectShapeLineArrow::GetBounds()
{
    CRectD r = CProjectShapeLine::GetBounds();
    const ArrowHead head = ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth);
    r.ExpandToInclude(head.barb1);
    r.ExpandToInclude(head.barb2);
    return r;
}

void CProjectShapeLineArrow::Draw(CMyDC* dc)
{
    const COLORREF line = DisplayColor(m_LineColor);
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), line, false, 0);
    dc->MoveTo(dc->ToDevice(m_Start));
    dc->LineTo(dc->ToDevice(m_End));
    DrawArrowHead(dc, ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth), m_bFilled, line);
}

void CProjectShapeLineArrow::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true, colour);
    dc->MoveTo(dc->ToDevice(m_Start));
    dc->LineTo(dc->ToDevice(m_End));
    DrawArrowHead(dc, ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth), m_bFilled,
                  DisplayColor(m_LineColor));
}

BOOL CProjectShapeLineArrow::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    if (BandHit(P, m_Start, m_End))
        return TRUE;
    const ArrowHead head = ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth);
    if (m_bFilled) {
        const CPointD triangle[3] = {head.tip, head.barb1, head.barb2};
        CRgn region;
        if (!MakeThousandthsPolygon(region, triangle, 3) || PickTouchesRegion(P, region))
            return TRUE;
        return PickReachesOutside(P, D);
    }
    return BandHit(P, head.tip, head.barb1) || BandHit(P, head.tip, head.barb2) ? TRUE : FALSE;
}

CPointD CProjectShapeLineArrow::GetArrowBasePoint() const
{
    return ComputeArrowHead(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth).base;
}

CProjectShape* CProjectShapeLineArrow::Clone() const
{
    return new CProjectShapeLineArrow(*this);
}

CProjectDispObj* CProjectShapeLineArrow::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

// ------------------------------------------------------- CProjectShapePoly

CProjectShapePoly::CProjectShapePoly(CProjectServices* project) : CProjectShape(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapePoly::CProjectShapePoly(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                     BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShape(project, onTop, lineColor, lineWidth, filled, fillColor)
{
    m_objectType = CLASS_ID;
    AddPoint(pt);
    AddPoint(CPointD(pt.x + 0.001, pt.y + 0.001));
}

BOOL CProjectShapePoly::IsDifferent(const CProjectShape& other) const
{
    const CProjectShapePoly* o = dynamic_cast<const CProjectShapePoly*>(&other);
    if (!o || o->GetRuntimeClass() != GetRuntimeClass() || IsDifferentCommon(other))
        return TRUE;
    if (m_Points.GetSize() != o->m_Points.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        if (m_Points[i] != o->m_Points[i])
            return TRUE;
    return FALSE;
}

void CProjectShapePoly::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << DWORD(m_Points.GetSize());
        for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
            ar << m_Points[i];
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapePoly");
    DWORD count = 0;
    ar >> count;
    // A damaged count must not size the array beyond what the stream still
    // holds: every point takes 16 bytes.
    ar.CheckCount(count, 16);
    m_Points.SetSize(INT_PTR(count));
    for (INT_PTR i = 0; i < INT_PTR(count); ++i)
        ar >> m_Points[i];
}

int CProjectShapePoly::GetHandleCount()
{
    return int(m_Points.GetSize());
}

CPointD CProjectShapePoly::GetHandle(int handle)
{
    if (handle >= 1 && handle <= m_Points.GetSize())
        return m_Points[handle - 1];
    return CPointD(0, 0);
}

int CProjectShapePoly::MoveHandleTo(int handle, const CPointD& pt)
{
    if (handle < 1 || handle > m_Points.GetSize())
        return handle;
    return ChangeHandle(handle, [&] { m_Points[handle - 1] = pt; });
}

CRectD CProjectShapePoly::GetBounds()
{
    return m_Points.GetBounds();
}

void CProjectShapePoly::Offset(const CSizeD& delta)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        m_Points[i].Offset(delta);
}

CProjectShape* CProjectShapePoly::Clone() const
{
    return new CProjectShapePoly(*this);
}

CProjectDispObj* CProjectShapePoly::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapePoly::Scale(double sx, double sy)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        m_Points[i] = CPointD(m_Points[i].x * sx, m_Points[i].y * sy);
}

void CProjectShapePoly::Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        StretchPoint(m_Points[i], bounds, anchor, delta);
}

void CProjectShapePoly::TransformGeometry(BYTE op, const CRectD& bounds)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        ApplyOrientationOpToPoint(op, bounds, m_Points[i]);
}

void CProjectShapePoly::AddPoint(CPointD pt)
{
    if (m_Points.GetSize() > 0 && m_Points[m_Points.GetSize() - 1].IsNear(pt, 0.0001))
        return;
    Invalidate();
    m_Points.Add(pt);
    Invalidate();
    SetModified();
}

void CProjectShapePoly::RemoveLastPoint()
{
    if (m_Points.GetSize() <= 3)
        return;
    Invalidate();
    m_Points.RemoveAt(m_Points.GetSize() - 1);
    Invalidate();
    SetModified();
}

std::vector<CPoint> CProjectShapePoly::DevicePoints(CMyDC* dc) const
{
    std::vector<CPoint> points;
    points.reserve(size_t(m_Points.GetSize()));
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        points.push_back(dc->ToDevice(m_Points[i]));
    return points;
}

BOOL CProjectShapePoly::EdgesHit(const CRectD& P, BOOL closed) const
{
    const INT_PTR n = m_Points.GetSize();
    for (INT_PTR i = 0; i + 1 < n; ++i)
        if (BandHit(P, m_Points[i], m_Points[i + 1]))
            return TRUE;
    if (closed && n > 0 && BandHit(P, m_Points[n - 1], m_Points[0]))
        return TRUE;
    return FALSE;
}

// ---------------------------------------------------- CProjectShapePolygon

CProjectShapePolygon::CProjectShapePolygon(CProjectServices* project) : CProjectShapePoly(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapePolygon::CProjectShapePolygon(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                           BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapePoly(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

void CProjectShapePolygon::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapePoly::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        CheckVersionZero(ar, file, CLASS_ID, "CProjectShapePolygon");
}

void CProjectShapePolygon::DrawFigure(CMyDC* dc) const
{
    std::vector<CPoint> points = DevicePoints(dc);
    if (points.empty())
        return;
    if (m_bFilled) {
        dc->Polygon(points.data(), int(points.size()));
    } else {
        // An outline closed by hand, so that the context's brush never
        // paints the inside.
        points.push_back(points.front());
        dc->Polyline(points.data(), int(points.size()));
    }
}

void CProjectShapePolygon::Draw(CMyDC* dc)
{
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), DisplayColor(m_LineColor), m_bFilled != 0,
                        DisplayColor(m_FillColor));
    DrawFigure(dc);
}

void CProjectShapePolygon::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    // A filled polygon keeps its own fill under the outline.
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true,
                        m_bFilled ? DisplayColor(m_FillColor) : colour);
    DrawFigure(dc);
}

BOOL CProjectShapePolygon::Intersects(const CRectD& pick)
{
    if (m_Points.GetSize() == 0)
        return FALSE;
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    if (m_bFilled) {
        CRgn region;
        if (!MakeThousandthsPolygon(region, m_Points.GetData(), int(m_Points.GetSize())) ||
            PickTouchesRegion(P, region))
            return TRUE;
        return PickReachesOutside(P, D);
    }
    return EdgesHit(P, TRUE);
}

CProjectShape* CProjectShapePolygon::Clone() const
{
    return new CProjectShapePolygon(*this);
}

CProjectDispObj* CProjectShapePolygon::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

// --------------------------------------------------- CProjectShapePolyline

CProjectShapePolyline::CProjectShapePolyline(CProjectServices* project) : CProjectShapePoly(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapePolyline::CProjectShapePolyline(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                             BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapePoly(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

void CProjectShapePolyline::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapePoly::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        CheckVersionZero(ar, file, CLASS_ID, "CProjectShapePolyline");
}

void CProjectShapePolyline::Draw(CMyDC* dc)
{
    const std::vector<CPoint> points = DevicePoints(dc);
    if (points.empty())
        return;
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), DisplayColor(m_LineColor), false, 0);
    dc->Polyline(points.data(), int(points.size()));
}

void CProjectShapePolyline::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    const std::vector<CPoint> points = DevicePoints(dc);
    if (points.empty())
        return;
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true, colour);
    dc->Polyline(points.data(), int(points.size()));
}

BOOL CProjectShapePolyline::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    return EdgesHit(P, FALSE);
}

CProjectShape* CProjectShapePolyline::Clone() const
{
    return new CProjectShapePolyline(*this);
}

CProjectDispObj* CProjectShapePolyline::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

// ---------------------------------------------- CProjectShapePolylineArrow

CProjectShapePolylineArrow::CProjectShapePolylineArrow(CProjectServices* project) : CProjectShapePolyline(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapePolylineArrow::CProjectShapePolylineArrow(CProjectServices* project, BOOL onTop, COLORREF lineColor,
                                                       double lineWidth, BOOL filled, COLORREF fillColor,
                                                       const CPointD& pt)
    : CProjectShapePolyline(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

BOOL CProjectShapePolylineArrow::IsDifferent(const CProjectShape& other) const
{
    if (CProjectShapePolyline::IsDifferent(other))
        return TRUE;
    const CProjectShapePolylineArrow& o = static_cast<const CProjectShapePolylineArrow&>(other);
    return m_ArrowLength != o.m_ArrowLength || m_ArrowHalfWidth != o.m_ArrowHalfWidth ? TRUE : FALSE;
}

void CProjectShapePolylineArrow::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapePolyline::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_ArrowLength << m_ArrowHalfWidth;
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapePolylineArrow");
    ar >> m_ArrowLength >> m_ArrowHalfWidth;
}

ArrowHead CProjectShapePolylineArrow::Head() const
{
    const INT_PTR n = m_Points.GetSize();
    return ComputeArrowHead(m_Points[n - 2], m_Points[n - 1], m_ArrowLength, m_ArrowHalfWidth);
}

CPointD CProjectShapePolylineArrow::GetArrowBasePoint() const
{
    return HasArrowHead() ? Head().base : CPointD(0, 0);
}

int CProjectShapePolylineArrow::GetHandleCount()
{
    return int(m_Points.GetSize()) + 1;
}

CPointD CProjectShapePolylineArrow::GetHandle(int handle)
{
    if (handle >= 1 && handle <= m_Points.GetSize())
        return m_Points[handle - 1];
    return HasArrowHead() ? Head().barb1 : CPointD(0, 0);
}

int CProjectShapePolylineArrow::MoveHandleTo(int handle, const CPointD& pt)
{
    if (handle >= 1 && handle <= m_Points.GetSize())
        return CProjectShapePolyline::MoveHandleTo(handle, pt);
    if (!HasArrowHead())
        return handle;
    const INT_PTR n = m_Points.GetSize();
    return ChangeHandle(handle, [&] {
        ArrowSizesForBarb(m_Points[n - 2], m_Points[n - 1], pt, m_ArrowLength, m_ArrowHalfWidth);
    });
}

CRectD CProjectShapePolylineArrow::GetBounds()
{
    CRectD r = CProjectShapePolyline::GetBounds();
    if (HasArrowHead()) {
        const ArrowHead head = Head();
        r.ExpandToInclude(head.barb1);
        r.ExpandToInclude(head.barb2);
    }
    return r;
}

void CProjectShapePolylineArrow::Draw(CMyDC* dc)
{
    CProjectShapePolyline::Draw(dc);
    if (!HasArrowHead())
        return;
    const COLORREF line = DisplayColor(m_LineColor);
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), line, false, 0);
    DrawArrowHead(dc, Head(), m_bFilled, line);
}

void CProjectShapePolylineArrow::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    CProjectShapePolyline::DrawTracker(dc, colour, thin);
    if (!HasArrowHead())
        return;
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true, colour);
    DrawArrowHead(dc, Head(), m_bFilled, DisplayColor(m_LineColor));
}

BOOL CProjectShapePolylineArrow::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    if (EdgesHit(P, FALSE))
        return TRUE;
    if (!HasArrowHead())
        return FALSE;
    const ArrowHead head = Head();
    if (m_bFilled) {
        const CPointD triangle[3] = {head.tip, head.barb1, head.barb2};
        CRgn region;
        if (!MakeThousandthsPolygon(region, triangle, 3) || PickTouchesRegion(P, region))
            return TRUE;
        return PickReachesOutside(P, D);
    }
    return BandHit(P, head.tip, head.barb1) || BandHit(P, head.tip, head.barb2) ? TRUE : FALSE;
}

CProjectShape* CProjectShapePolylineArrow::Clone() const
{
    return new CProjectShapePolylineArrow(*this);
}

CProjectDispObj* CProjectShapePolylineArrow::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}
