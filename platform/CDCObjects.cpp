#include "platform/CDCObjects.h"

#include <algorithm>
#include <cmath>

// --- LOGFONT ------------------------------------------------------------------

void LOGFONT::SetFaceName(const char* face)
{
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    if (face)
        std::strncpy(lfFaceName, face, LF_FACESIZE - 1);
}

bool LOGFONT::operator==(const LOGFONT& o) const
{
    return std::memcmp(this, &o, sizeof(LOGFONT)) == 0;
}

// --- CGdiObject -----------------------------------------------------------------

BOOL CGdiObject::DeleteObject()
{
    if (!m_bCreated)
        return FALSE;
    Clear();
    m_bCreated = false;
    return TRUE;
}

// --- CPen -----------------------------------------------------------------------

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    // A cosmetic pen wider than one pixel is drawn solid, as a display does
    // with its simple pen styles.
    m_Style = style;
    m_Width = std::max(width, 0);
    m_Color = colour;
    m_Dashes.clear();
    m_bCreated = true;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    if (!brush)
        return FALSE;
    const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
    // A user style needs its lengths (at most 16, as a display accepts);
    // other styles must not bring any.
    if (user && (styleCount <= 0 || styleCount > 16 || !styles))
        return FALSE;
    if (!user && styleCount != 0)
        return FALSE;
    m_Style = style;
    m_Width = std::max(width, 0);
    m_Color = brush->lbStyle == BS_NULL ? 0 : brush->lbColor;
    if (brush->lbStyle == BS_NULL)
        m_Style = (m_Style & ~PS_STYLE_MASK) | PS_NULL;
    m_Dashes.assign(styles, styles + (user ? styleCount : 0));
    m_bCreated = true;
    return TRUE;
}

BOOL CPen::CreateStockObject(int stock)
{
    switch (stock) {
    case WHITE_PEN: return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN: return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN: return CreatePen(PS_NULL, 0, RGB(0, 0, 0));
    default: return FALSE;
    }
}

bool CPen::operator==(const CPen& o) const
{
    return m_bCreated == o.m_bCreated && m_Style == o.m_Style && m_Width == o.m_Width
        && m_Color == o.m_Color && m_Dashes == o.m_Dashes;
}

void CPen::Clear()
{
    m_Style = PS_SOLID;
    m_Width = 0;
    m_Color = 0;
    m_Dashes.clear();
}

// --- CBrush ---------------------------------------------------------------------

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    m_Style = BS_SOLID;
    m_Color = colour;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL))
        return FALSE;
    m_Style = brush->lbStyle;
    m_Color = brush->lbStyle == BS_NULL ? 0 : brush->lbColor;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::CreateStockObject(int stock)
{
    switch (stock) {
    case WHITE_BRUSH: return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH: return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: {
        LOGBRUSH lb;
        lb.lbStyle = BS_NULL;
        return CreateBrushIndirect(&lb);
    }
    default: return FALSE;
    }
}

bool CBrush::operator==(const CBrush& o) const
{
    return m_bCreated == o.m_bCreated && m_Style == o.m_Style && m_Color == o.m_Color;
}

void CBrush::Clear()
{
    m_Style = BS_SOLID;
    m_Color = 0;
}

// --- CFont ----------------------------------------------------------------------

BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf)
        return FALSE;
    m_LogFont = *lf;
    // Keep the face name terminated whatever the caller left in it.
    m_LogFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       const char* face)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.SetFaceName(face);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const
{
    if (!m_bCreated || !lf)
        return 0;
    *lf = m_LogFont;
    return static_cast<int>(sizeof(LOGFONT));
}

bool CFont::operator==(const CFont& o) const
{
    return m_bCreated == o.m_bCreated && m_LogFont == o.m_LogFont;
}

void CFont::Clear()
{
    m_LogFont = LOGFONT();
}

// --- CRgn -----------------------------------------------------------------------

namespace {

CRect Normalized(int l, int t, int r, int b)
{
    CRect rc(l, t, r, b);
    rc.NormalizeRect();
    return rc;
}

// The pixels whose centres lie strictly between a and b: [first, last).
std::pair<long long, long long> PixelSpan(double a, double b)
{
    const long long first = static_cast<long long>(std::floor(a - 0.5)) + 1;
    const long long last = static_cast<long long>(std::ceil(b - 0.5));
    return {first, last};
}

} // namespace

void CRgn::Clear()
{
    m_Kind = Kind::None;
    m_Rect = CRect();
    m_Corner = CSize();
    m_Points.clear();
    m_FillMode = ALTERNATE;
}

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b)
{
    Clear();
    m_Kind = Kind::Rect;
    m_Rect = Normalized(l, t, r, b);
    m_bCreated = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rc)
{
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int l, int t, int r, int b)
{
    Clear();
    m_Kind = Kind::Ellipse;
    m_Rect = Normalized(l, t, r, b);
    m_bCreated = true;
    return TRUE;
}

BOOL CRgn::CreateEllipticRgnIndirect(const CRect* rc)
{
    return rc ? CreateEllipticRgn(rc->left, rc->top, rc->right, rc->bottom) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int l, int t, int r, int b, int w, int h)
{
    Clear();
    m_Kind = Kind::RoundRect;
    m_Rect = Normalized(l, t, r, b);
    // A corner larger than the rectangle rounds the whole side.
    m_Corner = CSize(std::min(std::abs(w), m_Rect.Width()), std::min(std::abs(h), m_Rect.Height()));
    m_bCreated = true;
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int mode)
{
    if (!points || count < 2 || (mode != ALTERNATE && mode != WINDING))
        return FALSE;
    Clear();
    m_Kind = Kind::Polygon;
    m_Points.assign(points, points + count);
    m_FillMode = mode;
    m_bCreated = true;
    return TRUE;
}

CRect CRgn::Bounds() const
{
    if (m_Kind != Kind::Polygon)
        return m_Rect;
    CRect box(m_Points[0].x, m_Points[0].y, m_Points[0].x, m_Points[0].y);
    for (const CPoint& p : m_Points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void CRgn::RowSpans(int y, std::vector<std::pair<long long, long long>>& spans) const
{
    spans.clear();
    const double yc = y + 0.5;
    const double l = m_Rect.left, t = m_Rect.top, r = m_Rect.right, b = m_Rect.bottom;
    switch (m_Kind) {
    case Kind::None:
        return;
    case Kind::Rect:
        if (yc > t && yc < b && r > l)
            spans.push_back({m_Rect.left, m_Rect.right});
        return;
    case Kind::Ellipse: {
        const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
        if (rx <= 0.0 || ry <= 0.0)
            return;
        const double dy = (yc - (t + ry)) / ry;
        if (dy * dy >= 1.0)
            return;
        const double dx = rx * std::sqrt(1.0 - dy * dy);
        spans.push_back(PixelSpan(l + rx - dx, l + rx + dx));
        return;
    }
    case Kind::RoundRect: {
        if (yc <= t || yc >= b || r <= l)
            return;
        const double rx = m_Corner.cx / 2.0, ry = m_Corner.cy / 2.0;
        double inset = 0.0;
        if (rx > 0.0 && ry > 0.0) {
            double d = 0.0;
            if (yc < t + ry)
                d = t + ry - yc;
            else if (yc > b - ry)
                d = yc - (b - ry);
            if (d > 0.0) {
                const double q = d / ry;
                inset = rx - rx * std::sqrt(std::max(0.0, 1.0 - q * q));
            }
        }
        spans.push_back(PixelSpan(l + inset, r - inset));
        return;
    }
    case Kind::Polygon: {
        // Crossings of the row's centre line with every edge, each with the
        // edge's direction for the winding rule. Half-open in y so that a
        // vertex on the line is counted once.
        std::vector<std::pair<double, int>> xs;
        const size_t n = m_Points.size();
        for (size_t i = 0; i < n; ++i) {
            const CPoint& p = m_Points[i];
            const CPoint& q = m_Points[(i + 1) % n];
            if (p.y == q.y)
                continue;
            const double y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
            if (yc < y0 || yc >= y1)
                continue;
            const double x = p.x + (yc - p.y) * static_cast<double>(q.x - p.x) / (q.y - p.y);
            xs.push_back({x, q.y > p.y ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += m_FillMode == ALTERNATE ? 1 : xs[i].second;
            const bool inside = m_FillMode == ALTERNATE ? (winding % 2) != 0 : winding != 0;
            if (inside && xs[i + 1].first > xs[i].first) {
                auto s = PixelSpan(xs[i].first, xs[i + 1].first);
                if (s.second > s.first)
                    spans.push_back(s);
            }
        }
        return;
    }
    }
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    if (!m_bCreated)
        return FALSE;
    std::vector<std::pair<long long, long long>> spans;
    RowSpans(y, spans);
    for (const auto& s : spans)
        if (x >= s.first && x < s.second)
            return TRUE;
    return FALSE;
}

namespace {

// Row by row above this many rows would take too long; polygons that tall
// are tested as exact figures instead of pixel by pixel.
constexpr long long kRowLimit = 4096;

bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return (v > 0) - (v < 0);
    };
    const int d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const int d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

} // namespace

BOOL CRgn::RectInRegion(const CRect* rc) const
{
    if (!m_bCreated || !rc)
        return FALSE;
    CRect query = *rc;
    query.NormalizeRect();
    const CRect box = Bounds();
    const long long y0 = std::max<long long>(query.top, box.top);
    const long long y1 = std::min<long long>(query.bottom, box.bottom);
    if (y0 >= y1)
        return FALSE;
    std::vector<std::pair<long long, long long>> spans;
    auto rowHits = [&](long long y) {
        RowSpans(static_cast<int>(y), spans);
        for (const auto& s : spans)
            if (s.first < query.right && s.second > query.left && s.second > s.first)
                return true;
        return false;
    };
    if (m_Kind != Kind::Polygon) {
        // Rectangles, ellipses and rounded rectangles are symmetric about
        // their centre row and their rows narrow away from it: the row of the
        // query nearest the centre holds the widest span.
        const long long centre = (static_cast<long long>(box.top) + box.bottom) / 2;
        const long long y = std::clamp(centre, y0, y1 - 1);
        return rowHits(y) || (y + 1 < y1 && rowHits(y + 1)) || (y - 1 >= y0 && rowHits(y - 1));
    }
    if (y1 - y0 <= kRowLimit) {
        for (long long y = y0; y < y1; ++y)
            if (rowHits(y))
                return TRUE;
        return FALSE;
    }
    // A tall polygon: the rectangle meets the figure when an edge crosses it,
    // a vertex lies in it, or its centre lies inside the polygon.
    const double l = query.left, t = query.top, r = query.right, b = query.bottom;
    const size_t n = m_Points.size();
    for (size_t i = 0; i < n; ++i) {
        const CPoint& p = m_Points[i];
        const CPoint& q = m_Points[(i + 1) % n];
        if (p.x > l && p.x < r && p.y > t && p.y < b)
            return TRUE;
        const double corners[5][2] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        for (int k = 0; k < 4; ++k)
            if (SegmentsCross(p.x, p.y, q.x, q.y, corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]))
                return TRUE;
    }
    RowSpans(static_cast<int>((static_cast<long long>(query.top) + query.bottom) / 2), spans);
    const long long cx = (static_cast<long long>(query.left) + query.right) / 2;
    for (const auto& s : spans)
        if (cx >= s.first && cx < s.second)
            return TRUE;
    return FALSE;
}

int CRgn::GetRgnBox(CRect* box) const
{
    if (!box)
        return ERROR;
    box->SetRectEmpty();
    if (!m_bCreated)
        return ERROR;
    const CRect bounds = Bounds();
    if (m_Kind != Kind::Polygon || static_cast<long long>(bounds.bottom) - bounds.top > kRowLimit) {
        // Figures fill their bounds out to the middle of every side; a tall
        // polygon is given the bounds of its vertices.
        if (bounds.IsRectEmpty() || (m_Kind == Kind::Polygon && !RectInRegion(bounds)))
            return NULLREGION;
        *box = bounds;
        return m_Kind == Kind::Rect ? SIMPLEREGION : COMPLEXREGION;
    }
    std::vector<std::pair<long long, long long>> spans;
    bool any = false;
    CRect found;
    for (long long y = bounds.top; y < bounds.bottom; ++y) {
        RowSpans(static_cast<int>(y), spans);
        for (const auto& s : spans) {
            if (s.second <= s.first)
                continue;
            if (!any) {
                found = CRect(static_cast<LONG>(s.first), static_cast<LONG>(y),
                              static_cast<LONG>(s.second), static_cast<LONG>(y + 1));
                any = true;
            } else {
                found.left = std::min<LONG>(found.left, static_cast<LONG>(s.first));
                found.right = std::max<LONG>(found.right, static_cast<LONG>(s.second));
                found.bottom = static_cast<LONG>(y + 1);
            }
        }
    }
    if (!any)
        return NULLREGION;
    *box = found;
    return COMPLEXREGION;
}

void CRgn::OffsetRgn(int dx, int dy)
{
    m_Rect.OffsetRect(dx, dy);
    for (CPoint& p : m_Points)
        p.Offset(dx, dy);
}
