#include "model/draw/CDispObj.h"

#include "model/display/CProjectDispObj.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDispObj, CObject)
IMPLEMENT_DYNAMIC(CDispObjLine, CDispObj)
IMPLEMENT_DYNAMIC(CDispObjRect, CDispObj)
IMPLEMENT_DYNAMIC(CDispObjRoundRect, CDispObjRect)
IMPLEMENT_DYNAMIC(CDispObjEllipse, CDispObjRect)
IMPLEMENT_DYNAMIC(CDispObjPoly, CDispObj)
IMPLEMENT_DYNAMIC(CDispObjPolygon, CDispObjPoly)
IMPLEMENT_DYNAMIC(CDispObjPolyline, CDispObjPoly)

namespace {

// The oldest files kept coordinates as 32-bit integers in hundredths of a
// drawing unit.
CPointD ReadHundredthsPoint(CArchive& ar)
{
    LONG x = 0;
    LONG y = 0;
    ar >> x;
    ar >> y;
    return CPointD(x / 100.0, y / 100.0);
}

} // namespace

// ---------------------------------------------------------------- CDispObj

CDispObj::CDispObj() = default;
CDispObj::CDispObj(const CDispObj& other) = default;
CDispObj& CDispObj::operator=(const CDispObj& other) = default;
CDispObj::~CDispObj() = default;

BYTE CDispObj::RenumberStoredColorCode(BYTE code)
{
    switch (code) {
    case 4: case 14: case 20: case 44: case 47: return 62;
    case 5: case 15: case 21: case 45: case 48: return 63;
    case 6: case 16: case 22: case 46: case 49: return 64;
    case 7: case 50: return 65;
    case 8: case 51: return 66;
    case 9: case 52: return 67;
    case 10: case 53: return 68;
    case 11: case 54: return 69;
    case 12: case 55: return 70;
    default: return code;
    }
}

void CDispObj::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        // Black goes to the file by code, so that the owner's colour mode
        // treats it like every other coded colour.
        if (m_LineColorCode == 0 && m_LineColor == 0x000000)
            m_LineColorCode = 1;
        if (m_FillColorCode == 0 && m_FillColor == 0x000000)
            m_FillColorCode = 1;
        ar << m_LineColorCode;
        if (m_LineColorCode == 0)
            ar << DWORD(m_LineColor);
        ar << m_LineWidth;
        ar << m_FillColorCode;
        if (m_FillColorCode == 0)
            ar << DWORD(m_FillColor);
        return;
    }

    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObj");
    if (version == 0) {
        DWORD colour = 0;
        BYTE hundredths = 0;
        ar >> colour;
        m_LineColor = colour;
        ar >> hundredths;
        m_LineWidth = hundredths / 100.0;
        ar >> colour;
        m_FillColor = colour;
    } else {
        DWORD colour = 0;
        ar >> m_LineColorCode;
        if (m_LineColorCode == 0) {
            ar >> colour;
            m_LineColor = colour;
        }
        if (version == 1) {
            BYTE hundredths = 0;
            ar >> hundredths;
            m_LineWidth = hundredths / 100.0;
        } else {
            ar >> m_LineWidth;
        }
        ar >> m_FillColorCode;
        if (m_FillColorCode == 0) {
            ar >> colour;
            m_FillColor = colour;
        }
    }
    m_LineColorCode = RenumberStoredColorCode(m_LineColorCode);
    m_FillColorCode = RenumberStoredColorCode(m_FillColorCode);
}

void CDispObj::GetBoundingRect(CRectD& out) const
{
    out = CRectD(0, 0, 0, 0);
}

CDispObj* CDispObj::Clone() const
{
    return nullptr;
}

void CDispObj::Scale(double sx, double sy)
{
    m_LineWidth *= std::min(sx, sy);
}

void CDispObj::RotateFlip(BYTE, const CRectD&) {}
void CDispObj::Offset(const CSizeD&) {}
void CDispObj::Draw(CMyDC*, const CPointD&) const {}

void CDispObj::GetInflatedBoundingRect(CRectD& out) const
{
    GetBoundingRect(out);
    out.Inflate(m_LineWidth / 2, m_LineWidth / 2);
}

// ------------------------------------------------------------ CDispObjLine

CDispObjLine::CDispObjLine()
{
    m_wType = CLASS_ID;
    m_FillColorCode = 1;
}

CDispObjLine::CDispObjLine(const CPointD& start, const CPointD& end) : CDispObjLine()
{
    m_Start = start;
    m_End = end;
}

void CDispObjLine::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Start << m_End;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjLine");
    if (version == 0) {
        m_Start = ReadHundredthsPoint(ar);
        m_End = ReadHundredthsPoint(ar);
    } else {
        ar >> m_Start >> m_End;
    }
    m_FillColorCode = 1;
}

void CDispObjLine::GetBoundingRect(CRectD& out) const
{
    out = CRectD(m_Start.x, m_Start.y, m_End.x, m_End.y);
    out.Normalize();
}

CDispObj* CDispObjLine::Clone() const
{
    return new CDispObjLine(*this);
}

void CDispObjLine::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    m_Start.x *= sx;
    m_Start.y *= sy;
    m_End.x *= sx;
    m_End.y *= sy;
}

void CDispObjLine::RotateFlip(BYTE op, const CRectD& bounds)
{
    ApplyOrientationOpToPoint(op, bounds, m_Start);
    ApplyOrientationOpToPoint(op, bounds, m_End);
}

void CDispObjLine::Offset(const CSizeD& delta)
{
    m_Start.Offset(delta);
    m_End.Offset(delta);
}

void CDispObjLine::Draw(CMyDC* dc, const CPointD& origin) const
{
    dc->MoveTo(dc->ToDevice(CPointD(m_Start.x + origin.x, m_Start.y + origin.y)));
    dc->LineTo(dc->ToDevice(CPointD(m_End.x + origin.x, m_End.y + origin.y)));
}

// ------------------------------------------------------------ CDispObjRect

CDispObjRect::CDispObjRect()
{
    m_wType = CLASS_ID;
}

CDispObjRect::CDispObjRect(const CRectD& rect) : CDispObjRect()
{
    m_Rect = rect;
}

void CDispObjRect::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Rect;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjRect");
    if (version == 0) {
        const CPointD topLeft = ReadHundredthsPoint(ar);
        const CPointD bottomRight = ReadHundredthsPoint(ar);
        m_Rect = CRectD(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    } else {
        ar >> m_Rect;
    }
}

void CDispObjRect::GetBoundingRect(CRectD& out) const
{
    out = m_Rect;
    out.Normalize();
}

CDispObj* CDispObjRect::Clone() const
{
    return new CDispObjRect(*this);
}

void CDispObjRect::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    m_Rect.left *= sx;
    m_Rect.right *= sx;
    m_Rect.top *= sy;
    m_Rect.bottom *= sy;
}

void CDispObjRect::RotateFlip(BYTE op, const CRectD& bounds)
{
    ApplyOrientationOpToRect(op, bounds, m_Rect, TRUE);
}

void CDispObjRect::Offset(const CSizeD& delta)
{
    m_Rect.OffsetBy(delta);
}

void CDispObjRect::Draw(CMyDC* dc, const CPointD& origin) const
{
    dc->Rectangle(dc->ToDeviceRect(m_Rect + origin));
}

// ------------------------------------------------------- CDispObjRoundRect

CDispObjRoundRect::CDispObjRoundRect()
{
    m_wType = CLASS_ID;
}

CDispObjRoundRect::CDispObjRoundRect(const CRectD& rect, const CPointD& corner) : CDispObjRoundRect()
{
    m_Rect = rect;
    m_Corner = corner;
}

void CDispObjRoundRect::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObjRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Corner;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjRoundRect");
    if (version == 0)
        m_Corner = ReadHundredthsPoint(ar);
    else
        ar >> m_Corner;
}

CDispObj* CDispObjRoundRect::Clone() const
{
    return new CDispObjRoundRect(*this);
}

void CDispObjRoundRect::Scale(double sx, double sy)
{
    CDispObjRect::Scale(sx, sy);
    m_Corner.x *= sx;
    m_Corner.y *= sy;
}

void CDispObjRoundRect::Draw(CMyDC* dc, const CPointD& origin) const
{
    dc->RoundRect(dc->ToDeviceRect(m_Rect + origin), dc->ToDevice(m_Corner));
}

// --------------------------------------------------------- CDispObjEllipse

CDispObjEllipse::CDispObjEllipse()
{
    m_wType = CLASS_ID;
}

CDispObjEllipse::CDispObjEllipse(const CRectD& rect) : CDispObjEllipse()
{
    m_Rect = rect;
}

void CDispObjEllipse::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObjRect::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjEllipse");
}

CDispObj* CDispObjEllipse::Clone() const
{
    return new CDispObjEllipse(*this);
}

void CDispObjEllipse::Draw(CMyDC* dc, const CPointD& origin) const
{
    dc->Ellipse(dc->ToDeviceRect(m_Rect + origin));
}

// ------------------------------------------------------------ CDispObjPoly

CDispObjPoly::CDispObjPoly()
{
    m_wType = CLASS_ID;
}

void CDispObjPoly::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << DWORD(m_Points.GetSize());
        for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
            ar << m_Points[i];
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjPoly");
    DWORD count = 0;
    ar >> count;
    // A damaged count must not size the array beyond what the stream can
    // still deliver: each point takes 8 bytes (two int hundredths) in
    // version 0 and 16 (two doubles) since.
    ar.CheckCount(count, version == 0 ? 8 : 16);
    m_Points.SetSize(INT_PTR(count));
    for (INT_PTR i = 0; i < INT_PTR(count); ++i) {
        if (version == 0)
            m_Points[i] = ReadHundredthsPoint(ar);
        else
            ar >> m_Points[i];
    }
}

void CDispObjPoly::GetBoundingRect(CRectD& out) const
{
    out = m_Points.GetBounds();
    out.Normalize();
}

CDispObj* CDispObjPoly::Clone() const
{
    return new CDispObjPoly(*this);
}

void CDispObjPoly::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i) {
        m_Points[i].x *= sx;
        m_Points[i].y *= sy;
    }
}

void CDispObjPoly::RotateFlip(BYTE op, const CRectD& bounds)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        ApplyOrientationOpToPoint(op, bounds, m_Points[i]);
}

void CDispObjPoly::Offset(const CSizeD& delta)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        m_Points[i].Offset(delta);
}

CPointDArray CDispObjPoly::RelativePoints(const CPointD& origin, const CPointDArray& points)
{
    CPointDArray relative;
    relative.SetSize(points.GetSize());
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        relative[i] = CPointD(points[i].x - origin.x, points[i].y - origin.y);
    return relative;
}

void CDispObjPoly::ToDevicePoints(CMyDC* dc, const CPointD& origin, std::vector<CPoint>& out) const
{
    out.clear();
    out.reserve(size_t(m_Points.GetSize()));
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        out.push_back(dc->ToDevice(CPointD(m_Points[i].x + origin.x, m_Points[i].y + origin.y)));
}

// --------------------------------------------------------- CDispObjPolygon

CDispObjPolygon::CDispObjPolygon()
{
    m_wType = CLASS_ID;
}

CDispObjPolygon::CDispObjPolygon(const CPointD& origin, const CPointDArray& points) : CDispObjPolygon()
{
    m_Points = RelativePoints(origin, points);
}

void CDispObjPolygon::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObjPoly::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
    else
        ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjPolygon");
}

CDispObj* CDispObjPolygon::Clone() const
{
    return new CDispObjPolygon(*this);
}

void CDispObjPolygon::Draw(CMyDC* dc, const CPointD& origin) const
{
    if (m_Points.GetSize() == 0)
        return;
    std::vector<CPoint> points;
    ToDevicePoints(dc, origin, points);
    dc->Polygon(points.data(), int(points.size()));
}

// -------------------------------------------------------- CDispObjPolyline

CDispObjPolyline::CDispObjPolyline()
{
    m_wType = CLASS_ID;
    m_FillColorCode = 1;
}

CDispObjPolyline::CDispObjPolyline(const CPointD& origin, const CPointDArray& points) : CDispObjPolyline()
{
    m_Points = RelativePoints(origin, points);
}

void CDispObjPolyline::Serialize(CArchive& ar, COrvaneFile* file)
{
    CDispObjPoly::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        return;
    }
    ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CDispObjPolyline");
    m_FillColorCode = 1;
}

CDispObj* CDispObjPolyline::Clone() const
{
    return new CDispObjPolyline(*this);
}

void CDispObjPolyline::Draw(CMyDC* dc, const CPointD& origin) const
{
    if (m_Points.GetSize() == 0)
        return;
    std::vector<CPoint> points;
    ToDevicePoints(dc, origin, points);
    dc->Polyline(points.data(), int(points.size()));
}

// ----------------------------------------------------------- CDispObjArray

void CDispObjArray::GetBoundingRect(CRectD& out) const
{
    out = CRectD(0, 0, 0, 0);
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CRectD r;
        GetAt(i)->GetBoundingRect(r);
        if (i == 0)
            out = r;
        else
            out.ExpandToInclude(r);
    }
}
