#include "platform/CDC.h"

#include "platform/CRecordingDC.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

// --- Font metrics -------------------------------------------------------------------

namespace {

// Em height and cell height of a logical font in device units.
void FixedHeights(const LOGFONT& lf, LONG& em, LONG& cell)
{
    // Height 0 asks for the default size: 16 pixels of cell.
    const LONG h = lf.lfHeight == 0 ? 16 : std::abs(lf.lfHeight);
    em = h;
    cell = h;
}

} // namespace

void CFixedFontMetrics::GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) const
{
    LONG em = 0, cell = 0;
    FixedHeights(lf, em, cell);
    tm = TEXTMETRIC();
    tm.tmHeight = cell;
    tm.tmAscent = RoundToInt(0.8 * cell);
    tm.tmDescent = cell - tm.tmAscent;
    tm.tmInternalLeading = cell - em;
    tm.tmAveCharWidth = RoundToInt(m_WidthPerEm * em);
    tm.tmMaxCharWidth = tm.tmAveCharWidth;
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
}

int CFixedFontMetrics::GetCharWidth(const LOGFONT& lf, char32_t) const
{
    LONG em = 0, cell = 0;
    FixedHeights(lf, em, cell);
    return RoundToInt(m_WidthPerEm * em);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        bool ok = len > 0 && i + len <= text.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

namespace {

// The characters 0x80..0x9F of Windows-1252 (0 where the code is unassigned);
// every other code is the Latin-1 character of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char32_t FromCp1252(UINT code)
{
    if (code >= 0x80 && code <= 0x9F)
        return kCp1252High[code - 0x80] ? kCp1252High[code - 0x80] : code;
    return code;
}

size_t HashCombine(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

size_t HashOf(const CPen& p)
{
    size_t h = HashCombine(1, static_cast<size_t>(p.GetStyle()));
    h = HashCombine(h, static_cast<size_t>(p.GetWidth()));
    h = HashCombine(h, p.GetColor());
    for (DWORD d : p.GetDashes())
        h = HashCombine(h, d);
    return h;
}

size_t HashOf(const CBrush& b)
{
    return HashCombine(HashCombine(2, b.GetStyle()), b.GetColor());
}

size_t HashOf(const CFont& f)
{
    const LOGFONT& lf = f.GetLogFont();
    size_t h = 3;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&lf);
    for (size_t i = 0; i < sizeof(LOGFONT); ++i)
        h = HashCombine(h, bytes[i]);
    return h;
}

} // namespace

// --- CDCDevice ------------------------------------------------------------------------

CDCDevice::CDCDevice()
{
    CPen pen;
    pen.CreateStockObject(BLACK_PEN);
    CBrush brush;
    brush.CreateStockObject(WHITE_BRUSH);
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.SetFaceName("Arial");
    font.CreateFontIndirect(&lf);
    SelectPen(&pen);
    SelectBrush(&brush);
    SelectFont(&font);
}

CDCDevice::~CDCDevice() = default;

template <class T> T* CDCDevice::Pool(const T& value)
{
    const size_t h = HashOf(value);
    auto range = m_PoolIndex.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        T* candidate = dynamic_cast<T*>(it->second);
        if (candidate && *candidate == value)
            return candidate;
    }
    auto copy = std::make_unique<T>(value);
    T* raw = copy.get();
    m_Pool.push_back(std::move(copy));
    m_PoolIndex.emplace(h, raw);
    return raw;
}

int CDCDevice::GetDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX: return m_LogPixelsX;
    case LOGPIXELSY: return m_LogPixelsY;
    case HORZRES: return m_Size.cx;
    case VERTRES: return m_Size.cy;
    default: return 0;
    }
}

std::unique_ptr<CDCDevice> CDCDevice::CreateCompatibleDevice(CSize)
{
    return nullptr;
}

CPen* CDCDevice::SelectPen(const CPen* pen)
{
    if (!pen || !pen->GetSafeHandle())
        return nullptr;
    CPen* previous = const_cast<CPen*>(m_State.penObj);
    m_State.pen = *pen;
    m_State.penObj = Pool(*pen);
    return previous;
}

CBrush* CDCDevice::SelectBrush(const CBrush* brush)
{
    if (!brush || !brush->GetSafeHandle())
        return nullptr;
    CBrush* previous = const_cast<CBrush*>(m_State.brushObj);
    m_State.brush = *brush;
    m_State.brushObj = Pool(*brush);
    return previous;
}

CFont* CDCDevice::SelectFont(const CFont* font)
{
    if (!font || !font->GetSafeHandle())
        return nullptr;
    CFont* previous = const_cast<CFont*>(m_State.fontObj);
    m_State.font = *font;
    m_State.fontObj = Pool(*font);
    return previous;
}

COLORREF CDCDevice::SetTextColor(COLORREF c) { return std::exchange(m_State.textColor, c); }
COLORREF CDCDevice::SetBkColor(COLORREF c) { return std::exchange(m_State.bkColor, c); }

int CDCDevice::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_State.bkMode, mode);
}

UINT CDCDevice::SetTextAlign(UINT align) { return std::exchange(m_State.textAlign, align); }

int CDCDevice::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return std::exchange(m_State.polyFillMode, mode);
}

int CDCDevice::SetArcDirection(int dir)
{
    if (dir != AD_COUNTERCLOCKWISE && dir != AD_CLOCKWISE)
        return 0;
    return std::exchange(m_State.arcDirection, dir);
}

int CDCDevice::SetMapMode(int mode)
{
    // Only MM_TEXT is drawn; another mode is remembered so that callers that
    // test it (the memory bitmap does) see it.
    if (mode <= 0)
        return 0;
    return std::exchange(m_State.mapMode, mode);
}

CPoint CDCDevice::SetWindowOrg(CPoint p)
{
    const CPoint old = std::exchange(m_State.windowOrg, p);
    OnClipChanged();
    return old;
}

CPoint CDCDevice::SetViewportOrg(CPoint p)
{
    const CPoint old = std::exchange(m_State.viewportOrg, p);
    OnClipChanged();
    return old;
}

int CDCDevice::SaveDC()
{
    m_Saved.push_back(m_State);
    return static_cast<int>(m_Saved.size());
}

BOOL CDCDevice::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_Saved.size());
    // Negative: relative to the last save (-1 the last one); positive: the
    // number SaveDC returned.
    const int level = saved < 0 ? depth + saved + 1 : saved;
    if (saved == 0 || level < 1 || level > depth)
        return FALSE;
    m_State = m_Saved[level - 1];
    m_Saved.resize(level - 1);
    OnClipChanged();
    return TRUE;
}

int CDCDevice::IntersectClipRect(const CRect& rc)
{
    CRect device = rc;
    device.NormalizeRect();
    device.OffsetRect(LogicalToDeviceOffset());
    if (m_State.hasClipRect) {
        CRect both;
        both.IntersectRect(m_State.clipRect, device);
        m_State.clipRect = both;
    } else {
        m_State.clipRect = device;
        m_State.hasClipRect = true;
    }
    OnClipChanged();
    CRect box;
    return GetClipBox(&box);
}

int CDCDevice::SelectClipRgn(const CRgn* rgn)
{
    m_State.hasClipRect = false;
    m_State.clipRect = CRect();
    if (rgn && rgn->GetSafeHandle()) {
        m_State.clipRgn = *rgn;
        m_State.hasClipRgn = true;
    } else {
        m_State.clipRgn.DeleteObject();
        m_State.hasClipRgn = false;
    }
    OnClipChanged();
    CRect box;
    return GetClipBox(&box);
}

int CDCDevice::GetClipBox(CRect* rc) const
{
    CRect box = DeviceBounds();
    if (m_State.hasClipRect)
        box.IntersectRect(box, m_State.clipRect);
    if (m_State.hasClipRgn && !box.IsRectEmpty()) {
        CRect rgnBox;
        m_State.clipRgn.GetRgnBox(&rgnBox);
        box.IntersectRect(box, rgnBox);
    }
    if (box.IsRectEmpty())
        box.SetRectEmpty();
    else
        box.OffsetRect(CSize() - LogicalToDeviceOffset());
    if (rc)
        *rc = box;
    if (box.IsRectEmpty())
        return NULLREGION;
    return m_State.hasClipRgn && m_State.clipRgn.GetKind() != CRgn::Kind::Rect ? COMPLEXREGION : SIMPLEREGION;
}

BOOL CDCDevice::RectVisible(const CRect& rc) const
{
    CRect device = rc;
    device.NormalizeRect();
    device.OffsetRect(LogicalToDeviceOffset());
    CRect visible;
    if (!visible.IntersectRect(device, DeviceBounds()))
        return FALSE;
    if (m_State.hasClipRect && !visible.IntersectRect(visible, m_State.clipRect))
        return FALSE;
    if (m_State.hasClipRgn)
        return m_State.clipRgn.RectInRegion(visible);
    return TRUE;
}

BOOL CDCDevice::PtVisible(CPoint p) const
{
    return RectVisible(CRect(p.x, p.y, p.x + 1, p.y + 1));
}

CPoint CDCDevice::MoveTo(CPoint p)
{
    return std::exchange(m_State.currentPos, p);
}

BOOL CDCDevice::LineTo(CPoint p)
{
    DoLine(m_State.currentPos, p);
    m_State.currentPos = p;
    return TRUE;
}

BOOL CDCDevice::Polyline(const CPoint* pts, int count)
{
    if (!pts || count < 2)
        return FALSE;
    DoPolyline(pts, count);
    return TRUE;
}

BOOL CDCDevice::PolyPolygon(const CPoint* pts, const int* counts, int polys)
{
    if (!pts || !counts || polys < 1)
        return FALSE;
    for (int i = 0; i < polys; ++i)
        if (counts[i] < 2)
            return FALSE;
    DoPolyPolygon(pts, counts, polys);
    return TRUE;
}

BOOL CDCDevice::Rectangle(const CRect& rc)
{
    CRect n = rc;
    n.NormalizeRect();
    DoRectangle(n);
    return TRUE;
}

BOOL CDCDevice::RoundRect(const CRect& rc, CSize corner)
{
    CRect n = rc;
    n.NormalizeRect();
    DoRoundRect(n, CSize(std::abs(corner.cx), std::abs(corner.cy)));
    return TRUE;
}

BOOL CDCDevice::Ellipse(const CRect& rc)
{
    CRect n = rc;
    n.NormalizeRect();
    DoEllipse(n);
    return TRUE;
}

CPoint CDCDevice::ArcPoint(const CRect& rc, CPoint p)
{
    const double cx = (rc.left + rc.right) / 2.0, cy = (rc.top + rc.bottom) / 2.0;
    const double a = std::abs(rc.right - rc.left) / 2.0, b = std::abs(rc.bottom - rc.top) / 2.0;
    const double dx = p.x - cx, dy = p.y - cy;
    if (a <= 0.0 || b <= 0.0 || (dx == 0.0 && dy == 0.0))
        return CPoint(RoundToInt(cx + a), RoundToInt(cy));
    // The ray (dx, dy) meets the ellipse at t with (t dx / a)^2 + (t dy / b)^2 = 1.
    const double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    return CPoint(RoundToInt(cx + t * dx), RoundToInt(cy + t * dy));
}

BOOL CDCDevice::Arc(const CRect& rc, CPoint start, CPoint end, bool arcTo)
{
    CRect n = rc;
    n.NormalizeRect();
    if (arcTo) {
        const CPoint from = m_State.currentPos;
        DoArc(n, start, end, &from);
        m_State.currentPos = ArcPoint(n, end);
    } else {
        DoArc(n, start, end, nullptr);
    }
    return TRUE;
}

void CDCDevice::FillSolidRect(const CRect& rc, COLORREF c)
{
    CRect n = rc;
    n.NormalizeRect();
    DoFillRect(n, c);
}

BOOL CDCDevice::FillRect(const CRect& rc, const CBrush* brush)
{
    if (!brush || !brush->GetSafeHandle())
        return FALSE;
    if (!brush->IsNull())
        FillSolidRect(rc, brush->GetColor());
    return TRUE;
}

COLORREF CDCDevice::SetPixel(CPoint p, COLORREF c)
{
    return DoSetPixel(p, c);
}

BOOL CDCDevice::ExtTextOut(int x, int y, UINT options, const CRect* rc, std::string_view text, const int* dx)
{
    const std::u32string chars = DecodeUtf8(text);
    std::vector<int> advances(chars.size());
    int width = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        advances[i] = dx ? dx[i] : GetFontMetrics().GetCharWidth(m_State.font.GetLogFont(), chars[i]);
        width += advances[i];
    }
    TEXTMETRIC tm;
    GetTextMetrics(&tm);

    const UINT align = m_State.textAlign;
    if (align & TA_UPDATECP) {
        x = m_State.currentPos.x;
        y = m_State.currentPos.y;
    }
    int left = x;
    switch (align & TA_CENTER) {
    case TA_RIGHT: left = x - width; break;
    case TA_CENTER: left = x - width / 2; break;
    default: break;
    }
    int top = y;
    switch (align & TA_BASELINE) {
    case TA_BASELINE: top = y - tm.tmAscent; break;
    case TA_BOTTOM: top = y - tm.tmHeight; break;
    default: break;
    }
    CRect clip;
    const CRect* pClip = nullptr;
    if (rc) {
        clip = *rc;
        clip.NormalizeRect();
        pClip = &clip;
    }
    DoTextOut(left, top, options, pClip, chars, advances);
    if (align & TA_UPDATECP) {
        // The current position follows the text on the side it is aligned to.
        switch (align & TA_CENTER) {
        case TA_RIGHT: m_State.currentPos.x = x - width; break;
        case TA_CENTER: break;
        default: m_State.currentPos.x = x + width; break;
        }
    }
    return TRUE;
}

BOOL CDCDevice::BitBlt(const CRect& dest, CDCDevice& src, CPoint srcPos, DWORD rop)
{
    if (rop != SRCCOPY)
        return FALSE;
    CRect n = dest;
    n.NormalizeRect();
    DoBitBlt(n, src, srcPos);
    return TRUE;
}

BOOL CDCDevice::StretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src)
{
    // A source outside the image would read past the caller's pixels.
    if (!image.bits || image.width <= 0 || image.height <= 0 || image.bytesPerRow < image.width * 4)
        return FALSE;
    if (src.left < 0 || src.top < 0 || src.right > image.width || src.bottom > image.height || src.left >= src.right
        || src.top >= src.bottom)
        return FALSE;
    CRect n = dest;
    n.NormalizeRect();
    if (n.IsRectEmpty())
        return FALSE;
    DoStretchPixels(n, image, src);
    return TRUE;
}

CSize CDCDevice::GetTextExtent(std::string_view text) const
{
    const LOGFONT& lf = m_State.font.GetLogFont();
    int width = 0;
    for (char32_t c : DecodeUtf8(text))
        width += GetFontMetrics().GetCharWidth(lf, c);
    TEXTMETRIC tm;
    GetFontMetrics().GetTextMetrics(lf, tm);
    return CSize(width, tm.tmHeight);
}

BOOL CDCDevice::GetTextMetrics(TEXTMETRIC* tm) const
{
    if (!tm)
        return FALSE;
    GetFontMetrics().GetTextMetrics(m_State.font.GetLogFont(), *tm);
    return TRUE;
}

BOOL CDCDevice::GetCharWidth(UINT first, UINT last, int* widths) const
{
    if (!widths || first > last || last > 0xFF)
        return FALSE;
    const LOGFONT& lf = m_State.font.GetLogFont();
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = GetFontMetrics().GetCharWidth(lf, FromCp1252(c));
    return TRUE;
}

// --- CDC --------------------------------------------------------------------------------
// Every call goes to the output device; measuring and capabilities to the
// attribute device. Attributes that affect measuring (the font) go to both.

namespace {

template <class F> auto Both(CDCDevice* out, CDCDevice* attrib, F f)
{
    if (attrib && attrib != out)
        f(*attrib);
    return f(*out);
}

} // namespace

int CDC::GetDeviceCaps(int index) const { return m_hAttribDC ? m_hAttribDC->GetDeviceCaps(index) : 0; }
int CDC::GetMapMode() const { return m_hDC ? m_hDC->GetState().mapMode : 0; }

int CDC::SetMapMode(int mode)
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.SetMapMode(mode); }) : 0;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.SetWindowOrg(CPoint(x, y)); }) : CPoint();
}

CPoint CDC::GetWindowOrg() const { return m_hDC ? m_hDC->GetState().windowOrg : CPoint(); }

CPoint CDC::SetViewportOrg(int x, int y)
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.SetViewportOrg(CPoint(x, y)); }) : CPoint();
}

CPoint CDC::GetViewportOrg() const { return m_hDC ? m_hDC->GetState().viewportOrg : CPoint(); }

void CDC::LPtoDP(CPoint* p) const
{
    if (p && m_hDC)
        *p += m_hDC->LogicalToDeviceOffset();
}

void CDC::DPtoLP(CPoint* p) const
{
    if (p && m_hDC)
        *p -= m_hDC->LogicalToDeviceOffset();
}

CPen* CDC::SelectObject(const CPen* pen) { return m_hDC ? m_hDC->SelectPen(pen) : nullptr; }
CBrush* CDC::SelectObject(const CBrush* brush) { return m_hDC ? m_hDC->SelectBrush(brush) : nullptr; }

CFont* CDC::SelectObject(const CFont* font)
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.SelectFont(font); }) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int stock)
{
    switch (stock) {
    case WHITE_BRUSH: case BLACK_BRUSH: case NULL_BRUSH: {
        CBrush brush;
        brush.CreateStockObject(stock);
        return SelectObject(&brush);
    }
    case WHITE_PEN: case BLACK_PEN: case NULL_PEN: {
        CPen pen;
        pen.CreateStockObject(stock);
        return SelectObject(&pen);
    }
    default:
        return nullptr;
    }
}

CPen* CDC::GetCurrentPen() const { return m_hDC ? const_cast<CPen*>(m_hDC->GetState().penObj) : nullptr; }
CBrush* CDC::GetCurrentBrush() const { return m_hDC ? const_cast<CBrush*>(m_hDC->GetState().brushObj) : nullptr; }
CFont* CDC::GetCurrentFont() const { return m_hDC ? const_cast<CFont*>(m_hDC->GetState().fontObj) : nullptr; }

COLORREF CDC::SetTextColor(COLORREF c) { return m_hDC ? m_hDC->SetTextColor(c) : CLR_INVALID; }
COLORREF CDC::GetTextColor() const { return m_hDC ? m_hDC->GetState().textColor : CLR_INVALID; }
COLORREF CDC::SetBkColor(COLORREF c) { return m_hDC ? m_hDC->SetBkColor(c) : CLR_INVALID; }
COLORREF CDC::GetBkColor() const { return m_hDC ? m_hDC->GetState().bkColor : CLR_INVALID; }
int CDC::SetBkMode(int mode) { return m_hDC ? m_hDC->SetBkMode(mode) : 0; }
int CDC::GetBkMode() const { return m_hDC ? m_hDC->GetState().bkMode : 0; }
UINT CDC::SetTextAlign(UINT align) { return m_hDC ? m_hDC->SetTextAlign(align) : 0; }
UINT CDC::GetTextAlign() const { return m_hDC ? m_hDC->GetState().textAlign : 0; }
int CDC::SetPolyFillMode(int mode) { return m_hDC ? m_hDC->SetPolyFillMode(mode) : 0; }
int CDC::GetPolyFillMode() const { return m_hDC ? m_hDC->GetState().polyFillMode : 0; }
int CDC::SetArcDirection(int dir) { return m_hDC ? m_hDC->SetArcDirection(dir) : 0; }
int CDC::GetArcDirection() const { return m_hDC ? m_hDC->GetState().arcDirection : 0; }

int CDC::SaveDC()
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.SaveDC(); }) : 0;
}

BOOL CDC::RestoreDC(int saved)
{
    return m_hDC ? Both(m_hDC, m_hAttribDC, [&](CDCDevice& d) { return d.RestoreDC(saved); }) : FALSE;
}

int CDC::IntersectClipRect(const CRect& rc) { return m_hDC ? m_hDC->IntersectClipRect(rc) : ERROR; }
int CDC::SelectClipRgn(const CRgn* rgn) { return m_hDC ? m_hDC->SelectClipRgn(rgn) : ERROR; }

int CDC::GetClipBox(CRect* rc) const
{
    if (!m_hDC) {
        if (rc)
            rc->SetRectEmpty();
        return ERROR;
    }
    return m_hDC->GetClipBox(rc);
}

BOOL CDC::RectVisible(const CRect& rc) const { return m_hDC ? m_hDC->RectVisible(rc) : FALSE; }
BOOL CDC::PtVisible(CPoint p) const { return m_hDC ? m_hDC->PtVisible(p) : FALSE; }

CPoint CDC::MoveTo(CPoint p) { return m_hDC ? m_hDC->MoveTo(p) : CPoint(); }
CPoint CDC::GetCurrentPosition() const { return m_hDC ? m_hDC->GetState().currentPos : CPoint(); }
BOOL CDC::LineTo(CPoint p) { return m_hDC ? m_hDC->LineTo(p) : FALSE; }
BOOL CDC::Polyline(const CPoint* pts, int count) { return m_hDC ? m_hDC->Polyline(pts, count) : FALSE; }
BOOL CDC::Polygon(const CPoint* pts, int count) { return m_hDC ? m_hDC->PolyPolygon(pts, &count, 1) : FALSE; }

BOOL CDC::PolyPolygon(const CPoint* pts, const int* counts, int polys)
{
    return m_hDC ? m_hDC->PolyPolygon(pts, counts, polys) : FALSE;
}

BOOL CDC::Rectangle(const CRect& rc) { return m_hDC ? m_hDC->Rectangle(rc) : FALSE; }

BOOL CDC::RoundRect(const CRect& rc, CPoint corner)
{
    return m_hDC ? m_hDC->RoundRect(rc, CSize(corner.x, corner.y)) : FALSE;
}

BOOL CDC::Ellipse(const CRect& rc) { return m_hDC ? m_hDC->Ellipse(rc) : FALSE; }
BOOL CDC::Arc(const CRect& rc, CPoint start, CPoint end) { return m_hDC ? m_hDC->Arc(rc, start, end, false) : FALSE; }
BOOL CDC::ArcTo(const CRect& rc, CPoint start, CPoint end) { return m_hDC ? m_hDC->Arc(rc, start, end, true) : FALSE; }

void CDC::FillSolidRect(const CRect& rc, COLORREF c)
{
    if (m_hDC)
        m_hDC->FillSolidRect(rc, c);
}

void CDC::FillRect(const CRect& rc, const CBrush* brush)
{
    if (m_hDC)
        m_hDC->FillRect(rc, brush);
}

COLORREF CDC::SetPixel(CPoint p, COLORREF c) { return m_hDC ? m_hDC->SetPixel(p, c) : CLR_INVALID; }

namespace {

std::string_view Bytes(LPCTSTR text, long long count)
{
    if (!text || count <= 0)
        return {};
    return std::string_view(text, static_cast<size_t>(count));
}

} // namespace

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return m_hDC ? m_hDC->ExtTextOut(x, y, 0, nullptr, text.view(), nullptr) : FALSE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    return m_hDC ? m_hDC->ExtTextOut(x, y, 0, nullptr, Bytes(text, count), nullptr) : FALSE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const CRect* rc, const CString& text, const int* dx)
{
    return m_hDC ? m_hDC->ExtTextOut(x, y, options, rc, text.view(), dx) : FALSE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const CRect* rc, LPCTSTR text, UINT count, const int* dx)
{
    return m_hDC ? m_hDC->ExtTextOut(x, y, options, rc, Bytes(text, count), dx) : FALSE;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return m_hAttribDC ? m_hAttribDC->GetTextExtent(text.view()) : CSize();
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    return m_hAttribDC ? m_hAttribDC->GetTextExtent(Bytes(text, count)) : CSize();
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const { return m_hAttribDC ? m_hAttribDC->GetTextMetrics(tm) : FALSE; }

BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const
{
    return m_hAttribDC ? m_hAttribDC->GetCharWidth(first, last, widths) : FALSE;
}

std::vector<int> CDC::GetCharWidths(const CString& text) const
{
    std::vector<int> widths;
    if (!m_hAttribDC)
        return widths;
    const LOGFONT& lf = m_hAttribDC->GetState().font.GetLogFont();
    for (char32_t c : DecodeUtf8(text.view()))
        widths.push_back(m_hAttribDC->GetFontMetrics().GetCharWidth(lf, c));
    return widths;
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* src, int srcX, int srcY, DWORD rop)
{
    if (!m_hDC || !src || !src->m_hDC)
        return FALSE;
    return m_hDC->BitBlt(CRect(x, y, x + cx, y + cy), *src->m_hDC, CPoint(srcX, srcY), rop);
}

BOOL CDC::StretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src)
{
    return m_hDC ? m_hDC->StretchPixels(dest, image, src) : FALSE;
}

// --- CDisplayIC -------------------------------------------------------------------------

namespace {

std::mutex g_DisplayFactoryMutex;
CDisplayIC::Factory g_DisplayFactory;

} // namespace

CDisplayIC::CDisplayIC()
{
    Factory factory;
    {
        std::lock_guard lock(g_DisplayFactoryMutex);
        factory = g_DisplayFactory;
    }
    if (factory)
        m_Device = factory();
    if (!m_Device)
        m_Device = CRecordingDC::CreateDevice(nullptr);
    m_hDC = m_hAttribDC = m_Device.get();
}

CDisplayIC::~CDisplayIC() = default;

void CDisplayIC::SetFactory(Factory factory)
{
    std::lock_guard lock(g_DisplayFactoryMutex);
    g_DisplayFactory = std::move(factory);
}
