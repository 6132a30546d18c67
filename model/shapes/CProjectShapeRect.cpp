#include "model/shapes/CProjectShapeRect.h"

#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CDCObjects.h"
#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShapeRect, CProjectShape)
IMPLEMENT_DYNAMIC(CProjectShapeSquare, CProjectShapeRect)
IMPLEMENT_DYNAMIC(CProjectShapeRoundRect, CProjectShapeRect)
IMPLEMENT_DYNAMIC(CProjectShapeRoundSquare, CProjectShapeRoundRect)
IMPLEMENT_DYNAMIC(CProjectShapeEllipse, CProjectShapeRect)
IMPLEMENT_DYNAMIC(CProjectShapeCircle, CProjectShapeEllipse)

namespace {

// A version other than 0 (or no entry) stops the load with the class name.
void CheckVersionZero(CArchive& ar, COrvaneFile* file, WORD id, const char* name)
{
    ReadClassVersion(ar, file, id, 0, name);
}

// The rectangle handle whose cursor a square corner uses.
int RectHandleOfCorner(int corner)
{
    return 2 * corner - 1;
}

} // namespace

HCURSOR CProjectShapeRect::RectangleHandleCursor(int handle)
{
    return GetRectangleHandleCursor(handle);
}

namespace {

// Clamps a corner extent into [0.001, extent - 0.001] in that order of tests.
double ClampCorner(double size, double extent)
{
    if (size < 0.001)
        return 0.001;
    if (size > extent - 0.001)
        return extent - 0.001;
    return size;
}

} // namespace

// ------------------------------------------------------- CProjectShapeRect

CProjectShapeRect::CProjectShapeRect(CProjectServices* project) : CProjectShape(project), m_Rect(0, 0, 0, 0)
{
    m_objectType = CLASS_ID;
}

CProjectShapeRect::CProjectShapeRect(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                     BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShape(project, onTop, lineColor, lineWidth, filled, fillColor), m_Rect(pt.x, pt.y, pt.x + 0.001, pt.y + 0.001)
{
    m_objectType = CLASS_ID;
}

BOOL CProjectShapeRect::IsDifferent(const CProjectShape& other) const
{
    const CProjectShapeRect* o = dynamic_cast<const CProjectShapeRect*>(&other);
    if (!o || o->GetRuntimeClass() != GetRuntimeClass() || IsDifferentCommon(other))
        return TRUE;
    return m_Rect != o->m_Rect ? TRUE : FALSE;
}

void CProjectShapeRect::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Rect;
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeRect");
    ar >> m_Rect;
}

int CProjectShapeRect::GetHandleCount()
{
    return 8;
}

CPointD CProjectShapeRect::RectangleHandle(const CRectD& r, int handle)
{
    switch (handle) {
    case 1: return r.TopLeft();
    case 2: return r.TopCenter();
    case 3: return r.TopRight();
    case 4: return r.RightCenter();
    case 5: return r.BottomRight();
    case 6: return r.BottomCenter();
    case 7: return r.BottomLeft();
    case 8: return r.LeftCenter();
    default: return CPointD(0, 0);
    }
}

CPointD CProjectShapeRect::GetHandle(int handle)
{
    return RectangleHandle(m_Rect, handle);
}

HCURSOR CProjectShapeRect::GetHandleCursor(int handle)
{
    return RectangleHandleCursor(handle);
}

BOOL CProjectShapeRect::ApplyRectangleRule(int handle, const CPointD& pt)
{
    switch (handle) {
    case 1: m_Rect.left = pt.x; m_Rect.top = pt.y; return TRUE;
    case 2: m_Rect.top = pt.y; return TRUE;
    case 3: m_Rect.right = pt.x; m_Rect.top = pt.y; return TRUE;
    case 4: m_Rect.right = pt.x; return TRUE;
    case 5: m_Rect.right = pt.x; m_Rect.bottom = pt.y; return TRUE;
    case 6: m_Rect.bottom = pt.y; return TRUE;
    case 7: m_Rect.left = pt.x; m_Rect.bottom = pt.y; return TRUE;
    case 8: m_Rect.left = pt.x; return TRUE;
    default: return FALSE;
    }
}

void CProjectShapeRect::ApplySquareRule(int corner, const CPointD& pt)
{
    switch (corner) {
    case 1: m_Rect.left = pt.x; m_Rect.top = pt.y; break;
    case 2: m_Rect.right = pt.x; m_Rect.top = pt.y; break;
    case 3: m_Rect.right = pt.x; m_Rect.bottom = pt.y; break;
    case 4: m_Rect.left = pt.x; m_Rect.bottom = pt.y; break;
    default: return;
    }
    const double w = m_Rect.right - m_Rect.left;
    const double h = m_Rect.bottom - m_Rect.top;
    if (std::fabs(w) > std::fabs(h)) {
        if (corner == 1 || corner == 4)
            m_Rect.left = m_Rect.right - h;
        else
            m_Rect.right = m_Rect.left + h;
    } else if (std::fabs(w) < std::fabs(h)) {
        if (corner == 1 || corner == 2)
            m_Rect.top = m_Rect.bottom - w;
        else
            m_Rect.bottom = m_Rect.top + w;
    }
}

int CProjectShapeRect::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] { ApplyRectangleRule(handle, pt); });
}

CRectD CProjectShapeRect::Normalized() const
{
    CRectD r = m_Rect;
    r.Normalize();
    return r;
}

CRectD CProjectShapeRect::GetBounds()
{
    return Normalized();
}

void CProjectShapeRect::DrawFigure(CMyDC* dc, BOOL filled) const
{
    if (filled) {
        dc->Rectangle(dc->ToDeviceRect(m_Rect));
        return;
    }
    // Lines only, so that the context's brush never paints the inside.
    dc->MoveTo(dc->ToDevice(m_Rect.TopLeft()));
    dc->LineTo(dc->ToDevice(m_Rect.TopRight()));
    dc->LineTo(dc->ToDevice(m_Rect.BottomRight()));
    dc->LineTo(dc->ToDevice(m_Rect.BottomLeft()));
    dc->LineTo(dc->ToDevice(m_Rect.TopLeft()));
}

void CProjectShapeRect::Draw(CMyDC* dc)
{
    ShapePenBrush tools(dc, dc->ScaleX(m_LineWidth), DisplayColor(m_LineColor), m_bFilled != 0,
                        DisplayColor(m_FillColor));
    DrawFigure(dc, m_bFilled);
}

void CProjectShapeRect::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    ShapePenBrush tools(dc, GetTrackerPenWidth(dc, thin), colour, true, colour);
    DrawFigure(dc, m_bFilled);
}

void CProjectShapeRect::Offset(const CSizeD& delta)
{
    m_Rect.OffsetBy(delta);
}

BOOL CProjectShapeRect::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    if (m_bFilled)
        return TRUE;
    const CRectD inner = Normalized();
    CRectD common;
    if (common.Intersect(P, inner))
        return TRUE;
    return PickReachesOutside(P, inner);
}

CProjectShape* CProjectShapeRect::Clone() const
{
    return new CProjectShapeRect(*this);
}

CProjectDispObj* CProjectShapeRect::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapeRect::Scale(double sx, double sy)
{
    m_Rect.left *= sx;
    m_Rect.right *= sx;
    m_Rect.top *= sy;
    m_Rect.bottom *= sy;
}

void CProjectShapeRect::Stretch(const CRectD& bounds, const CPointD& anchor, const CSizeD& delta)
{
    CPointD topLeft = m_Rect.TopLeft();
    CPointD bottomRight = m_Rect.BottomRight();
    StretchPoint(topLeft, bounds, anchor, delta);
    StretchPoint(bottomRight, bounds, anchor, delta);
    m_Rect = CRectD(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CProjectShapeRect::TransformGeometry(BYTE op, const CRectD& bounds)
{
    ApplyOrientationOpToRect(op, bounds, m_Rect, TRUE);
}

// ----------------------------------------------------- CProjectShapeSquare

CProjectShapeSquare::CProjectShapeSquare(CProjectServices* project) : CProjectShapeRect(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapeSquare::CProjectShapeSquare(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                         BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapeRect(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

void CProjectShapeSquare::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeSquare");
}

int CProjectShapeSquare::GetHandleCount()
{
    return 4;
}

CPointD CProjectShapeSquare::GetHandle(int handle)
{
    return handle >= 1 && handle <= 4 ? CProjectShapeRect::GetHandle(RectHandleOfCorner(handle)) : CPointD(0, 0);
}

HCURSOR CProjectShapeSquare::GetHandleCursor(int handle)
{
    return RectangleHandleCursor(RectHandleOfCorner(handle));
}

int CProjectShapeSquare::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] { ApplySquareRule(handle, pt); });
}

CProjectShape* CProjectShapeSquare::Clone() const
{
    return new CProjectShapeSquare(*this);
}

CProjectDispObj* CProjectShapeSquare::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

// -------------------------------------------------- CProjectShapeRoundRect

CProjectShapeRoundRect::CProjectShapeRoundRect(CProjectServices* project) : CProjectShapeRect(project), m_Corner(0.2, 0.2)
{
    m_objectType = CLASS_ID;
    ClampCornerRadii();
}

CProjectShapeRoundRect::CProjectShapeRoundRect(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                               BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapeRect(project, onTop, lineColor, lineWidth, filled, fillColor, pt), m_Corner(0.2, 0.2)
{
    m_objectType = CLASS_ID;
    ClampCornerRadii();
}

BOOL CProjectShapeRoundRect::IsDifferent(const CProjectShape& other) const
{
    if (CProjectShapeRect::IsDifferent(other))
        return TRUE;
    const CProjectShapeRoundRect& o = static_cast<const CProjectShapeRoundRect&>(other);
    return m_Corner != o.m_Corner ? TRUE : FALSE;
}

void CProjectShapeRoundRect::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Corner;
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeRoundRect");
    ar >> m_Corner;
    ClampCornerRadii();
}

int CProjectShapeRoundRect::GetHandleCount()
{
    return 9;
}

CPointD CProjectShapeRoundRect::GetHandle(int handle)
{
    if (handle == 9) {
        const CRectD r = Normalized();
        return CPointD(r.left + m_Corner.x / 2, r.top + m_Corner.y / 2);
    }
    return CProjectShapeRect::GetHandle(handle);
}

HCURSOR CProjectShapeRoundRect::GetHandleCursor(int handle)
{
    return handle == 9 ? GetStandardCursor(StandardCursor::SizeAll) : RectangleHandleCursor(handle);
}

void CProjectShapeRoundRect::ApplyCornerRule(const CPointD& pt)
{
    const CRectD r = Normalized();
    const double w = r.Width();
    const double h = r.Height();
    double x = pt.x;
    double y = pt.y;
    if (x < r.left + 0.001)
        x = r.left + 0.001;
    else if (x > r.left + w / 2)
        x = r.left + w / 2;
    if (y < r.top + 0.001)
        y = r.top + 0.001;
    else if (y > r.top + h / 2)
        y = r.top + h / 2;
    m_Corner = CPointD(2 * (x - r.left), 2 * (y - r.top));
}

int CProjectShapeRoundRect::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] {
        if (handle == 9) {
            ApplyCornerRule(pt);
        } else if (ApplyRectangleRule(handle, pt)) {
            ClampCornerRadii();
        }
    });
}

void CProjectShapeRoundRect::ClampCornerRadii()
{
    const CRectD r = Normalized();
    m_Corner.x = ClampCorner(m_Corner.x, r.Width());
    m_Corner.y = ClampCorner(m_Corner.y, r.Height());
}

BOOL CProjectShapeRoundRect::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    const int cw = RoundToInt(m_Corner.x * 1000);
    const int ch = RoundToInt(m_Corner.y * 1000);
    const CRect outerBox = (D * 1000.0).ToRect();
    CRgn outer;
    outer.CreateRoundRectRgn(outerBox.left, outerBox.top, outerBox.right, outerBox.bottom, cw, ch);
    if (!PickTouchesRegion(P, outer))
        return FALSE;
    if (m_bFilled)
        return TRUE;
    const double m = GetMargin();
    CRectD innerD = D;
    innerD.Deflate(m, m);
    const CRect innerBox = (innerD * 1000.0).ToRect();
    CRgn inner;
    inner.CreateRoundRectRgn(innerBox.left, innerBox.top, innerBox.right, innerBox.bottom, cw, ch);
    if (!PickTouchesRegion(P, inner))
        return TRUE;
    return PickReachesOutside(P, innerD);
}

CProjectShape* CProjectShapeRoundRect::Clone() const
{
    return new CProjectShapeRoundRect(*this);
}

CProjectDispObj* CProjectShapeRoundRect::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapeRoundRect::TransformGeometry(BYTE op, const CRectD& bounds)
{
    CProjectShapeRect::TransformGeometry(op, bounds);
    // The corner size turns with the shape: quarter turns and diagonal
    // mirrors exchange its width and height.
    ApplyOrientationOpToPoint(op, CRectD(0, 0, 0, 0), m_Corner);
    m_Corner.x = std::fabs(m_Corner.x);
    m_Corner.y = std::fabs(m_Corner.y);
}

void CProjectShapeRoundRect::DrawFigure(CMyDC* dc, BOOL filled) const
{
    if (filled) {
        dc->RoundRect(dc->ToDeviceRect(m_Rect), dc->ToDevice(m_Corner));
        return;
    }
    // Four corner arcs and four edges, so that the context's brush never
    // paints the inside.
    const double L = m_Rect.left, T = m_Rect.top, R = m_Rect.right, B = m_Rect.bottom;
    const double w = m_Corner.x, h = m_Corner.y, hw = w / 2, hh = h / 2;
    const int previous = dc->SetArcDirection(AD_COUNTERCLOCKWISE);
    auto arc = [&](const CRectD& box, const CPointD& from, const CPointD& to) {
        dc->Arc(dc->ToDeviceRect(box), dc->ToDevice(from), dc->ToDevice(to));
    };
    auto line = [&](const CPointD& from, const CPointD& to) {
        dc->MoveTo(dc->ToDevice(from));
        dc->LineTo(dc->ToDevice(to));
    };
    const CRectD topLeft(L, T, L + w, T + h);
    const CRectD bottomLeft(L, B - h, L + w, B);
    const CRectD bottomRight(R - w, B - h, R, B);
    const CRectD topRight(R - w, T, R, T + h);
    arc(topLeft, topLeft.TopCenter(), topLeft.LeftCenter());
    line(CPointD(L, T + hh), CPointD(L, B - hh));
    arc(bottomLeft, bottomLeft.LeftCenter(), bottomLeft.BottomCenter());
    line(CPointD(L + hw, B), CPointD(R - hw, B));
    arc(bottomRight, bottomRight.BottomCenter(), bottomRight.RightCenter());
    line(CPointD(R, B - hh), CPointD(R, T + hh));
    arc(topRight, topRight.RightCenter(), topRight.TopCenter());
    line(CPointD(R - hw, T), CPointD(L + hw, T));
    dc->SetArcDirection(previous);
}

// ------------------------------------------------ CProjectShapeRoundSquare

CProjectShapeRoundSquare::CProjectShapeRoundSquare(CProjectServices* project) : CProjectShapeRoundRect(project)
{
    m_objectType = CLASS_ID;
    ClampCornerRadii();
}

CProjectShapeRoundSquare::CProjectShapeRoundSquare(CProjectServices* project, BOOL onTop, COLORREF lineColor,
                                                   double lineWidth, BOOL filled, COLORREF fillColor,
                                                   const CPointD& pt)
    : CProjectShapeRoundRect(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
    ClampCornerRadii();
}

void CProjectShapeRoundSquare::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeRoundRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        return;
    }
    CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeRoundSquare");
    ClampCornerRadii();
}

int CProjectShapeRoundSquare::GetHandleCount()
{
    return 5;
}

CPointD CProjectShapeRoundSquare::GetHandle(int handle)
{
    return handle >= 1 && handle <= 5 ? CProjectShapeRoundRect::GetHandle(RectHandleOfCorner(handle)) : CPointD(0, 0);
}

HCURSOR CProjectShapeRoundSquare::GetHandleCursor(int handle)
{
    return CProjectShapeRoundRect::GetHandleCursor(RectHandleOfCorner(handle));
}

int CProjectShapeRoundSquare::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] {
        if (handle == 5)
            ApplyCornerRule(pt);
        else
            ApplySquareRule(handle, pt);
        ClampCornerRadii();
    });
}

void CProjectShapeRoundSquare::ClampCornerRadii()
{
    CProjectShapeRoundRect::ClampCornerRadii();
    const double size = std::min(m_Corner.x, m_Corner.y);
    m_Corner = CPointD(size, size);
}

CProjectShape* CProjectShapeRoundSquare::Clone() const
{
    return new CProjectShapeRoundSquare(*this);
}

CProjectDispObj* CProjectShapeRoundSquare::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

// ---------------------------------------------------- CProjectShapeEllipse

CProjectShapeEllipse::CProjectShapeEllipse(CProjectServices* project) : CProjectShapeRect(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapeEllipse::CProjectShapeEllipse(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                           BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapeRect(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

void CProjectShapeEllipse::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeEllipse");
}

BOOL CProjectShapeEllipse::Intersects(const CRectD& pick)
{
    CRectD P, D;
    if (!PickMeetsDrawBounds(pick, P, D))
        return FALSE;
    CRgn outer;
    const CRect outerBox = (D * 1000.0).ToRect();
    outer.CreateEllipticRgn(outerBox.left, outerBox.top, outerBox.right, outerBox.bottom);
    if (!PickTouchesRegion(P, outer))
        return FALSE;
    if (m_bFilled)
        return TRUE;
    const double m = GetMargin();
    CRectD innerD = D;
    innerD.Deflate(m, m);
    CRgn inner;
    const CRect innerBox = (innerD * 1000.0).ToRect();
    inner.CreateEllipticRgn(innerBox.left, innerBox.top, innerBox.right, innerBox.bottom);
    if (!PickTouchesRegion(P, inner))
        return TRUE;
    return PickReachesOutside(P, innerD);
}

CProjectShape* CProjectShapeEllipse::Clone() const
{
    return new CProjectShapeEllipse(*this);
}

CProjectDispObj* CProjectShapeEllipse::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}

void CProjectShapeEllipse::DrawFigure(CMyDC* dc, BOOL filled) const
{
    const CRect box = dc->ToDeviceRect(m_Rect);
    if (filled) {
        dc->Ellipse(box);
        return;
    }
    // One arc from the top centre round to itself: the whole outline
    // without painting the inside.
    const CPoint top = dc->ToDevice(m_Rect.TopCenter());
    dc->Arc(box, top, top);
}

// ----------------------------------------------------- CProjectShapeCircle

CProjectShapeCircle::CProjectShapeCircle(CProjectServices* project) : CProjectShapeEllipse(project)
{
    m_objectType = CLASS_ID;
}

CProjectShapeCircle::CProjectShapeCircle(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth,
                                         BOOL filled, COLORREF fillColor, const CPointD& pt)
    : CProjectShapeEllipse(project, onTop, lineColor, lineWidth, filled, fillColor, pt)
{
    m_objectType = CLASS_ID;
}

void CProjectShapeCircle::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectShapeEllipse::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        CheckVersionZero(ar, file, CLASS_ID, "CProjectShapeCircle");
}

int CProjectShapeCircle::GetHandleCount()
{
    return 4;
}

CPointD CProjectShapeCircle::GetHandle(int handle)
{
    return handle >= 1 && handle <= 4 ? CProjectShapeRect::GetHandle(RectHandleOfCorner(handle)) : CPointD(0, 0);
}

HCURSOR CProjectShapeCircle::GetHandleCursor(int handle)
{
    return RectangleHandleCursor(RectHandleOfCorner(handle));
}

int CProjectShapeCircle::MoveHandleTo(int handle, const CPointD& pt)
{
    return ChangeHandle(handle, [&] { ApplySquareRule(handle, pt); });
}

CProjectShape* CProjectShapeCircle::Clone() const
{
    return new CProjectShapeCircle(*this);
}

CProjectDispObj* CProjectShapeCircle::CopyFrom(const CProjectDispObj* source)
{
    return CopyFromKind(*this, source);
}
