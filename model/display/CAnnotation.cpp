#include "model/display/CAnnotation.h"

#include "model/component/ComponentTypeNames.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/shapes/CProjectShape.h"
#include "platform/CArchive.h"
#include "platform/CDC.h"
#include "platform/CMyDC.h"

#include <algorithm>

namespace {
AnnotationEditor g_annotationEditor = nullptr;
}  // namespace

void SetAnnotationEditor(AnnotationEditor editor) { g_annotationEditor = editor; }

BOOL CAnnotation::EditProperties(CProjectDispObjArray* selection, CWnd* /*parent*/, DWORD flags)
{
    return g_annotationEditor ? g_annotationEditor(*this, selection, flags) : FALSE;
}
#include <string>

IMPLEMENT_DYNAMIC(CAnnotation, CProjectDispObj)

// --- text model ----------------------------------------------------------------------

void CAnnotationTextLine::AddSegment(const CString& text, int colourStyle)
{
    if (m_segments.GetSize() > 0) {
        CAnnotationTextSegment* last = m_segments.GetAt(m_segments.GetSize() - 1);
        if (last->m_colourStyle == colourStyle) {
            last->m_text += text;
            return;
        }
    }
    m_segments.Add(new CAnnotationTextSegment(text, colourStyle));
}

void CAnnotationTextData::AddText(const CString& text, int colourStyle)
{
    if (text.IsEmpty())
        return;
    std::string line;
    for (char c : text.view()) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            CAnnotationTextLine* l = new CAnnotationTextLine;
            l->AddSegment(CString(line), colourStyle);
            m_lines.Add(l);
            line.clear();
            continue;
        }
        line += c;
    }
    CAnnotationTextLine* l = new CAnnotationTextLine;
    l->AddSegment(CString(line), colourStyle);
    m_lines.Add(l);
}

void CAnnotationTextData::AddVerticalText(const CString& text, int colourStyle)
{
    CAnnotationTextLine* current = new CAnnotationTextLine;
    m_lines.Add(current);
    const std::string_view s = text.view();
    size_t i = 0;
    while (i < s.size()) {
        // One character: a UTF-8 lead byte and its continuation bytes.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
            ++n;
        const std::string ch(s.substr(i, n));
        i += n;
        if (ch == "\r")
            continue;
        current->AddSegment(ch == "\n" ? CString() : CString(ch), colourStyle);
        current = new CAnnotationTextLine;
        m_lines.Add(current);
    }
}

void CAnnotationTextDataArray::MakeUpper()
{
    for (CAnnotationTextData* item : *this)
        for (CAnnotationTextLine* line : item->m_lines)
            for (CAnnotationTextSegment* segment : line->m_segments)
                segment->m_text.MakeUpper();
}

// --- construction ------------------------------------------------------------------------

CAnnotation::CAnnotation(CProjectServices* project) : CProjectDispObj(project) { Reset(); }

CAnnotation::CAnnotation(const CAnnotation& other) : CProjectDispObj(other) { CopyAnnotation(other); }

CAnnotation::CAnnotation(CProjectServices* project, const CPointD& position, BYTE alignment,
                         const COrvaneFont* font)
    : CProjectDispObj(project)
{
    Reset();
    m_alignment = alignment;
    m_position = position;
    if (font) {
        m_ownFont = *font;
        m_flags |= Flag_OwnFont;
    }
}

CAnnotation& CAnnotation::operator=(const CAnnotation& other)
{
    if (this != &other) {
        CProjectDispObj::operator=(other);
        CopyAnnotation(other);
    }
    return *this;
}

CAnnotation::~CAnnotation() = default;

void CAnnotation::CopyAnnotation(const CAnnotation& other)
{
    m_flags = other.m_flags;
    m_position = other.m_position;
    m_alignment = other.m_alignment;
    m_ownFont = other.m_ownFont;
    // Text is derived: every kind rebuilds it after a copy.
    m_items.DeleteAll();
    m_extent = CSizeD();
}

void CAnnotation::Reset()
{
    m_flags = 0;
    m_alignment = Align_Centre;
    m_objectType = ClassId;
    m_position = CPointD();
    m_extent = CSizeD();
}

bool CAnnotation::operator!=(const CAnnotation& other) const
{
    if (IsDifferent(other) || m_flags != other.m_flags || m_alignment != other.m_alignment)
        return true;
    if (m_position.x != other.m_position.x || m_position.y != other.m_position.y)
        return true;
    return (m_flags & Flag_OwnFont) && m_ownFont != other.m_ownFont;
}

CProjectDispObj* CAnnotation::CopyFrom(const CAnnotation& other)
{
    if (other.GetRuntimeClass() != GetRuntimeClass())
        return nullptr;
    *this = other;
    return this;
}

// --- text assembly ---------------------------------------------------------------------------

void CAnnotation::AddItem(CAnnotationTextData* item)
{
    if (item)
        m_items.Add(item);
}

namespace {

// The font of text that has none: an annotation outside a project, or a
// project style that is missing.
COrvaneFont* DefaultFont()
{
    static COrvaneFont font;
    return &font;
}

} // namespace

COrvaneFont* CAnnotation::GetFont(int style)
{
    if (m_flags & Flag_OwnFont)
        return &m_ownFont;
    if (style < 1 || style > 17)
        style = UsesAlternateStyles() ? 17 : 8;
    COrvaneFont* font = m_pProject ? m_pProject->GetAnnotationFont(style) : nullptr;
    return font ? font : DefaultFont();
}

COrvaneFont* CAnnotation::FontOf(const CAnnotationTextData& item)
{
    return item.m_pFont ? item.m_pFont : GetFont(item.m_textStyle);
}

void CAnnotation::SetItemFont(int firstItem, int style)
{
    for (INT_PTR i = std::max(firstItem, 0); i < m_items.GetSize(); ++i) {
        CAnnotationTextData* item = m_items.GetAt(i);
        item->m_textStyle = (m_flags & Flag_OwnFont) ? 0 : style;
        item->m_pFont = GetFont(style);
    }
}

void CAnnotation::SetItemFillClass(int firstItem, int fillClass)
{
    for (INT_PTR i = std::max(firstItem, 0); i < m_items.GetSize(); ++i)
        m_items.GetAt(i)->m_fillClass = fillClass;
}

void CAnnotation::RecalcExtent()
{
    if (!m_pProject)
        return;
    Invalidate();
    m_extent = CSizeD();
    for (CAnnotationTextData* item : m_items) {
        COrvaneFont* font = FontOf(*item);
        double width = 0.0;
        for (CAnnotationTextLine* line : item->m_lines) {
            line->m_width = 0.0;
            for (CAnnotationTextSegment* segment : line->m_segments) {
                segment->m_width = segment->m_text.IsEmpty() ? 0.0 : font->GetTextExtent(segment->m_text).cx;
                line->m_width += segment->m_width;
            }
            width = std::max(width, line->m_width);
        }
        item->m_extent = CSizeD(width, font->GetTextHeight() * static_cast<double>(item->m_lines.GetSize()));
        m_extent.cx = std::max(m_extent.cx, item->m_extent.cx);
        m_extent.cy += item->m_extent.cy;
    }
    Invalidate();
}

// --- placement --------------------------------------------------------------------------------

CPointD CAnnotation::GetAbsolutePosition()
{
    const CPointD anchor = GetAnchorPoint();
    return CPointD(anchor.x + m_position.x, anchor.y + m_position.y);
}

void CAnnotation::SetAbsolutePosition(const CPointD& p)
{
    const CPointD anchor = GetAnchorPoint();
    m_position = CPointD(p.x - anchor.x, p.y - anchor.y);
    UpdateAnchor();
}

namespace {

// Codes outside 1-8 count as the centre.
BYTE ValidAlignment(BYTE code) { return code <= Align_Left ? code : static_cast<BYTE>(Align_Centre); }

} // namespace

CRectD CAnnotation::GetBounds()
{
    const double w = m_extent.cx, h = m_extent.cy;
    const double px = m_position.x, py = m_position.y;
    double left, top;
    switch (ValidAlignment(m_alignment)) {
    case Align_TopLeft: case Align_BottomLeft: case Align_Left: left = px; break;
    case Align_TopRight: case Align_Right: case Align_BottomRight: left = px - w; break;
    default: left = px - w / 2; break;
    }
    switch (ValidAlignment(m_alignment)) {
    case Align_TopLeft: case Align_Top: case Align_TopRight: top = py; break;
    case Align_BottomRight: case Align_Bottom: case Align_BottomLeft: top = py - h; break;
    default: top = py - h / 2; break;
    }
    const CPointD anchor = GetAnchorPoint();
    return CRectD(left + anchor.x, top + anchor.y, left + w + anchor.x, top + h + anchor.y);
}

CRectD CAnnotation::GetDrawBounds(BOOL)
{
    CRectD r = GetBounds();
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return CRectD(r.left - 0.01, r.top - 0.01, r.right + 0.01, r.bottom + 0.01);
}

BOOL CAnnotation::Intersects(const CRectD& rect)
{
    CRectD q = rect;
    if (q.left > q.right) std::swap(q.left, q.right);
    if (q.top > q.bottom) std::swap(q.top, q.bottom);
    const CRectD b = GetDrawBounds(FALSE);
    return std::max(q.left, b.left) < std::min(q.right, b.right) &&
           std::max(q.top, b.top) < std::min(q.bottom, b.bottom);
}

void CAnnotation::SetAlignment(BYTE code)
{
    const CPointD anchor = GetAnchorPoint();
    const CRectD b = GetBounds();
    const CRectD box(b.left - anchor.x, b.top - anchor.y, b.right - anchor.x, b.bottom - anchor.y);
    m_alignment = code;
    m_position = GetRectAnchorPoint(box, ValidAlignment(code));
    if (ValidAlignment(code) == Align_Centre)
        m_position = CPointD((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    UpdateAnchor();
}

void CAnnotation::Scale(double sx, double sy)
{
    m_position.x *= sx;
    m_position.y *= sy;
}

void CAnnotation::Transform(BYTE code, const CRectD& frame)
{
    PushUndoModify();
    Invalidate();
    ApplyOrientationOpToPoint(code, frame, m_position);
    m_alignment = TransformAnchor(code, ValidAlignment(m_alignment));
    Invalidate();
}

void CAnnotation::TransformOffset(BYTE code)
{
    Invalidate();
    Transform(code, CRectD(0, 0, m_position.x, m_position.y));
    UpdateAnchor();
    Invalidate();
}

HCURSOR CAnnotation::GetHandleCursor(int handle) { return GetStandardCursor(StandardCursor::SizeAll); }

int CAnnotation::MoveHandleTo(int handle, const CPointD& pt)
{
    Invalidate();
    const CPointD current = GetHandle(1);
    Offset(CSizeD(pt.x - current.x, pt.y - current.y));
    Invalidate();
    SetModified();
    return handle;
}

void CAnnotation::Offset(const CSizeD& delta)
{
    m_position.x += delta.cx;
    m_position.y += delta.cy;
    UpdateAnchor();
}

void CAnnotation::PushUndoModify()
{
    if (m_pProject)
        m_pProject->RecordModify(this);
}

// --- drawing ---------------------------------------------------------------------------------------

void CAnnotation::Draw(CMyDC* dc)
{
    if (!dc)
        return;
    const CRectD bounds = GetBounds();
    const auto display = [this](COLORREF c, BOOL background) {
        return m_pProject ? m_pProject->GetDisplayColor(c, background) : c;
    };
    const BYTE alignment = ValidAlignment(m_alignment);
    double y = bounds.top;
    for (CAnnotationTextData* item : m_items) {
        COrvaneFont* font = FontOf(*item);
        CFont* oldFont = font->SelectFont(dc);
        const COLORREF oldBack = dc->SetBkColor(display(GetFillColor(dc, item->m_fillClass), TRUE));
        const double lineHeight = font->GetTextHeight();
        for (CAnnotationTextLine* line : item->m_lines) {
            double x;
            switch (alignment) {
            case Align_TopLeft: case Align_BottomLeft: case Align_Left: x = bounds.left; break;
            case Align_TopRight: case Align_Right: case Align_BottomRight: x = bounds.right - line->m_width; break;
            default: x = (bounds.left + bounds.right) / 2 - line->m_width / 2; break;
            }
            for (CAnnotationTextSegment* segment : line->m_segments) {
                if (segment->m_text.IsEmpty())
                    continue;
                COLORREF colour = font->GetColor();
                const int style = segment->m_colourStyle;
                if (m_pProject && m_pProject->ShowAnnotationColors() && style >= TextColour_Heating &&
                    style <= TextColour_Both)
                    colour = m_pProject->GetAnnotationColor(style);
                const COLORREF oldText = dc->SetTextColor(display(colour, FALSE));

                // Cells from the measured widths, placed from the segment's start so
                // that rounding never drifts along the text.
                int count = 0;
                double* widths = font->GetCharWidths(segment->m_text, &count);
                std::vector<int> cells(static_cast<size_t>(count));
                double run = x;
                int previous = dc->ScaleX(x);
                for (int k = 0; k < count; ++k) {
                    run += widths[k];
                    const int next = dc->ScaleX(run);
                    cells[static_cast<size_t>(k)] = next - previous;
                    previous = next;
                }
                delete[] widths;
                CRect cell = dc->ToDeviceRect(CRectD(x, y, x + segment->m_width, y + lineHeight));
                dc->ExtTextOut(cell.left, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, segment->m_text,
                               cells.empty() ? nullptr : cells.data());
                x += segment->m_width;
                dc->SetTextColor(oldText);
            }
            y += lineHeight;
        }
        dc->SetBkColor(oldBack);
        if (oldFont)
            dc->SelectObject(oldFont);
    }
}

void CAnnotation::DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin)
{
    if (!dc)
        return;
    CBrush brush(colour);
    CPen pen(PS_SOLID, GetTrackerPenWidth(dc, thin), colour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->Rectangle(dc->ToDeviceRect(GetDrawBounds(FALSE)));
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

// --- storage ---------------------------------------------------------------------------------------

void CAnnotation::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_flags << m_position.x << m_position.y << m_alignment;
        if (m_flags & Flag_OwnFont)
            m_ownFont.Serialize(ar, file);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CAnnotation");
    if (version >= 1)
        ar >> m_flags;
    if (version >= 2) {
        ar >> m_position.x >> m_position.y;
    } else {
        // Older files kept the offset in hundredths.
        int x = 0, y = 0;
        ar >> x >> y;
        m_position = CPointD(x / 100.0, y / 100.0);
    }
    ar >> m_alignment;
    if (version >= 1 && (m_flags & Flag_OwnFont))
        m_ownFont.Serialize(ar, file);
}
