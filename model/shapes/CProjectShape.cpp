#include "model/shapes/CProjectShape.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/CArchive.h"
#include "platform/CDCObjects.h"
#include "platform/CMyDC.h"
#include "platform/Collections.h"
#include "platform/numeric/Numeric.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShape, CProjectDispObj)

ShapePenBrush::ShapePenBrush(CMyDC* dc, int penWidth, COLORREF penColour, bool withBrush, COLORREF brushColour)
    : m_pDC(dc), m_bBrush(withBrush)
{
    m_Pen.CreatePen(PS_SOLID, penWidth, penColour);
    m_pOldPen = m_pDC->SelectObject(&m_Pen);
    if (m_bBrush) {
        m_Brush.CreateSolidBrush(brushColour);
        m_pOldBrush = m_pDC->SelectObject(&m_Brush);
    }
}

ShapePenBrush::~ShapePenBrush()
{
    if (m_bBrush)
        m_pDC->SelectObject(m_pOldBrush);
    m_pDC->SelectObject(m_pOldPen);
}

CProjectShape::CProjectShape(CProjectServices* project) : CProjectDispObj(project)
{
    m_objectType = CLASS_ID;
}

CProjectShape::CProjectShape(CProjectServices* project, BOOL onTop, COLORREF lineColor, double lineWidth, BOOL filled,
                             COLORREF fillColor)
    : CProjectShape(project)
{
    m_bOnTop = onTop ? TRUE : FALSE;
    m_LineColor = lineColor;
    m_LineWidth = lineWidth;
    m_bFilled = filled ? TRUE : FALSE;
    m_FillColor = fillColor;
}

CProjectShape::CProjectShape(const CProjectShape& other) : CProjectDispObj(other)
{
    m_bOnTop = other.m_bOnTop;
    m_LineColor = other.m_LineColor;
    m_LineWidth = other.m_LineWidth;
    m_bFilled = other.m_bFilled;
    m_FillColor = other.m_FillColor;
}

CProjectShape& CProjectShape::operator=(const CProjectShape& other)
{
    if (this != &other) {
        CProjectDispObj::operator=(other);
        m_bOnTop = other.m_bOnTop;
        m_LineColor = other.m_LineColor;
        m_LineWidth = other.m_LineWidth;
        m_bFilled = other.m_bFilled;
        m_FillColor = other.m_FillColor;
    }
    return *this;
}

CProjectShape::~CProjectShape() = default;

CProjectShape* CProjectShape::CreateForCode(WORD code, CProjectServices* project)
{
    switch (code) {
    case SHAPE_TYPE_GROUP: return new CProjectShapeGroup(project);
    case SHAPE_TYPE_LINE: return new CProjectShapeLine(project);
    case SHAPE_TYPE_RECT: return new CProjectShapeRect(project);
    case SHAPE_TYPE_ROUNDRECT: return new CProjectShapeRoundRect(project);
    case SHAPE_TYPE_ELLIPSE: return new CProjectShapeEllipse(project);
    case SHAPE_TYPE_POLYGON: return new CProjectShapePolygon(project);
    case SHAPE_TYPE_POLYLINE: return new CProjectShapePolyline(project);
    case SHAPE_TYPE_SQUARE: return new CProjectShapeSquare(project);
    case SHAPE_TYPE_ROUNDSQUARE: return new CProjectShapeRoundSquare(project);
    case SHAPE_TYPE_CIRCLE: return new CProjectShapeCircle(project);
    case SHAPE_TYPE_LINEARROW: return new CProjectShapeLineArrow(project);
    case SHAPE_TYPE_POLYLINEARROW: return new CProjectShapePolylineArrow(project);
    default: return nullptr;
    }
}

BOOL CProjectShape::IsDifferentCommon(const CProjectShape& other) const
{
    if (CProjectDispObj::IsDifferent(other))
        return TRUE;
    return (m_bOnTop != 0) != (other.m_bOnTop != 0) || m_LineColor != other.m_LineColor ||
           m_LineWidth != other.m_LineWidth || (m_bFilled != 0) != (other.m_bFilled != 0) ||
           m_FillColor != other.m_FillColor;
}

BOOL CProjectShape::IsDifferent(const CProjectShape& other) const
{
    return IsDifferentCommon(other);
}

void CProjectShape::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << BYTE(m_bOnTop ? 1 : 0);
        ar << DWORD(m_LineColor);
        ar << m_LineWidth;
        ar << BYTE(m_bFilled ? 1 : 0);
        ar << DWORD(m_FillColor);
        return;
    }
    ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CProjectShape");
    BYTE flag = 0;
    DWORD colour = 0;
    ar >> flag;
    m_bOnTop = flag ? TRUE : FALSE;
    ar >> colour;
    m_LineColor = colour;
    ar >> m_LineWidth;
    ar >> flag;
    m_bFilled = flag ? TRUE : FALSE;
    ar >> colour;
    m_FillColor = colour;
}

BOOL CProjectShape::IsDeletable()
{
    return TRUE;
}

CRectD CProjectShape::GetBounds()
{
    return CRectD(0, 0, 0, 0);
}

CRectD CProjectShape::GetDrawBounds(BOOL)
{
    CRectD r = GetBounds();
    const double m = GetMargin();
    r.Inflate(m, m);
    return r;
}

void CProjectShape::Offset(const CSizeD&) {}

void CProjectShape::PushUndoModify()
{
    // The project keeps a clone of the shape as it is now; undoing copies it
    // back with CopyFrom.
    if (m_pProject)
        m_pProject->RecordModify(this);
}

void CProjectShape::AddToTypeGroups(CTypeGroupList& list)
{
    AddToTypeGroupList(list, "Project Shape", this, CLASS_ID);
}

CProjectShape* CProjectShape::Clone() const
{
    return new CProjectShape(*this);
}

CProjectDispObj* CProjectShape::CopyFrom(const CProjectDispObj* source)
{
    // The working copy of the properties dialog takes any shape's common
    // properties.
    const CProjectShape* shape = dynamic_cast<const CProjectShape*>(source);
    if (!shape)
        return nullptr;
    CProjectShape::operator=(*shape);
    return this;
}

void CProjectShape::CollectShapes(CObArray& out)
{
    out.Add(this);
}

BOOL CProjectShape::IsDisplayedOnTop()
{
    return m_bOnTop ? TRUE : FALSE;
}

void CProjectShape::RotateFlip(BYTE op, const CRectD& bounds)
{
    PushUndoModify();
    Invalidate();
    TransformGeometry(op, bounds);
    SetModified();
    Invalidate();
}

void CProjectShape::Scale(double, double) {}
void CProjectShape::Stretch(const CRectD&, const CPointD&, const CSizeD&) {}
void CProjectShape::TransformGeometry(BYTE, const CRectD&) {}

void CProjectShape::SetDisplayOnTop(BOOL onTop)
{
    Invalidate();
    m_bOnTop = onTop ? TRUE : FALSE;
    Invalidate();
}

void CProjectShape::SetLineColor(COLORREF colour)
{
    Invalidate();
    m_LineColor = colour;
    Invalidate();
}

void CProjectShape::SetLineWidth(double width)
{
    Invalidate();
    m_LineWidth = width;
    Invalidate();
}

void CProjectShape::SetFilled(BOOL filled)
{
    Invalidate();
    m_bFilled = filled ? TRUE : FALSE;
    Invalidate();
}

void CProjectShape::SetFillColor(COLORREF colour)
{
    Invalidate();
    m_FillColor = colour;
    Invalidate();
}

void CProjectShape::StretchPoint(CPointD& pt, const CRectD& bounds, const CPointD& anchor, const CSizeD& delta)
{
    const double w = bounds.Width();
    const double h = bounds.Height();
    if (w != 0.0)
        pt.x += delta.cx * std::fabs((pt.x - anchor.x) / w);
    if (h != 0.0)
        pt.y += delta.cy * std::fabs((pt.y - anchor.y) / h);
}

COLORREF CProjectShape::DisplayColor(COLORREF c) const
{
    const CProjectServices* services = GetProject();
    return services ? services->GetDisplayColor(c, TRUE) : c;
}

BOOL CProjectShape::PickMeetsDrawBounds(const CRectD& pick, CRectD& P, CRectD& D)
{
    D = GetDrawBounds(FALSE);
    P = pick;
    P.Normalize();
    CRectD common;
    return common.Intersect(P, D) ? FALSE : TRUE;
}

BOOL CProjectShape::BandHit(const CRectD& P, const CPointD& a, const CPointD& b) const
{
    // In thousandths of a drawing unit, so that a pick lands alike at any zoom.
    const int x1 = RoundToInt(1000 * a.x), y1 = RoundToInt(1000 * a.y);
    const int x2 = RoundToInt(1000 * b.x), y2 = RoundToInt(1000 * b.y);
    const int f = RoundToInt(1000 * GetMargin() * 0.25);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const CPoint band[4] = {
        CPoint(x1 - sx * f, y1 + sy * f),
        CPoint(x1 + sx * f, y1 - sy * f),
        CPoint(x2 + sx * f, y2 - sy * f),
        CPoint(x2 - sx * f, y2 + sy * f),
    };
    CRgn region;
    if (!region.CreatePolygonRgn(band, 4, ALTERNATE))
        return TRUE;
    return PickTouchesRegion(P, region);
}

BOOL CProjectShape::PickReachesOutside(const CRectD& P, const CRectD& R)
{
    CRectD both;
    both.Union(P, R);
    return both != R ? TRUE : FALSE;
}

BOOL CProjectShape::PickTouchesRegion(const CRectD& P, const CRgn& region)
{
    if (!region.GetSafeHandle())
        return TRUE;
    const CRect pick = (P * 1000.0).ToRect();
    return region.RectInRegion(&pick) ? TRUE : FALSE;
}
