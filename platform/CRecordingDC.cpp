#include "platform/CRecordingDC.h"

#include "platform/TextCodec.h"

#include <cstdio>

namespace {

const CFixedFontMetrics& DefaultMetrics()
{
    static const CFixedFontMetrics metrics;
    return metrics;
}

std::string Colour(COLORREF c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

std::string Pt(CPoint p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string Rc(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom);
}

std::string PenText(const CPen& pen)
{
    static const char* const kStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null", "insideframe", "user"};
    const int style = pen.GetLineStyle();
    if (style == PS_NULL)
        return "pen=null";
    std::string s = "pen=";
    s += style < 8 ? kStyles[style] : "style" + std::to_string(style);
    if (pen.IsGeometric()) {
        s += " geometric";
        switch (pen.GetEndCap()) {
        case PS_ENDCAP_FLAT: s += " flat"; break;
        case PS_ENDCAP_SQUARE: s += " square"; break;
        default: s += " round"; break;
        }
        switch (pen.GetJoin()) {
        case PS_JOIN_MITER: s += " miter"; break;
        case PS_JOIN_BEVEL: s += " bevel"; break;
        default: s += " round"; break;
        }
    }
    s += " w" + std::to_string(pen.GetWidth()) + " " + Colour(pen.GetColor());
    if (!pen.GetDashes().empty()) {
        s += " dash=";
        for (size_t i = 0; i < pen.GetDashes().size(); ++i)
            s += (i ? "," : "") + std::to_string(pen.GetDashes()[i]);
    }
    return s;
}

std::string BrushText(const CBrush& brush)
{
    return brush.IsNull() ? "brush=null" : "brush=" + Colour(brush.GetColor());
}

std::string FontText(const LOGFONT& lf)
{
    std::string s = "font=\"";
    s += lf.lfFaceName;
    s += "\" h" + std::to_string(lf.lfHeight) + " w" + std::to_string(lf.lfWeight);
    if (lf.lfItalic)
        s += " italic";
    if (lf.lfUnderline)
        s += " underline";
    return s;
}

// The text in double quotes; quotes, backslashes and control characters are
// escaped so that one operation stays one line.
std::string Quoted(const std::u32string& text)
{
    std::string s = "\"";
    for (char32_t c : text) {
        if (c == U'"' || c == U'\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            s += buf;
        } else {
            TextCodec::AppendUtf8(s, c);
        }
    }
    return s + "\"";
}

class CRecordingDevice : public CDCDevice {
public:
    CRecordingDevice(std::shared_ptr<std::vector<std::string>> lines, const CFontMetrics* metrics, std::string prefix)
        : m_Lines(std::move(lines)), m_Metrics(metrics ? metrics : &DefaultMetrics()), m_Prefix(std::move(prefix))
    {
    }

    void SetLogPixels(int x, int y)
    {
        m_LogPixelsX = x;
        m_LogPixelsY = y;
    }
    void SetSize(CSize size) { m_Size = size; }
    void SetMemoryAllowed(bool allowed) { m_bMemoryAllowed = allowed; }

    const CFontMetrics& GetFontMetrics() const override { return *m_Metrics; }

    std::unique_ptr<CDCDevice> CreateCompatibleDevice(CSize size) override
    {
        if (!m_bMemoryAllowed || size.cx <= 0 || size.cy <= 0)
            return nullptr;
        auto device = std::make_unique<CRecordingDevice>(m_Lines, m_Metrics, "[mem] ");
        device->SetLogPixels(m_LogPixelsX, m_LogPixelsY);
        device->SetSize(size);
        return device;
    }

protected:
    void Log(const std::string& line)
    {
        if (m_Lines)
            m_Lines->push_back(m_Prefix + line);
    }
    std::string Pen() const { return PenText(GetState().pen); }
    std::string Brush() const { return BrushText(GetState().brush); }

    void DoLine(CPoint from, CPoint to) override { Log("LineTo " + Pt(from) + " -> " + Pt(to) + " " + Pen()); }

    void DoPolyline(const CPoint* pts, int count) override
    {
        std::string s = "Polyline";
        for (int i = 0; i < count; ++i)
            s += " " + Pt(pts[i]);
        Log(s + " " + Pen());
    }

    void DoPolyPolygon(const CPoint* pts, const int* counts, int polys) override
    {
        std::string s = "Polygon";
        int k = 0;
        for (int p = 0; p < polys; ++p) {
            if (p)
                s += " |";
            for (int i = 0; i < counts[p]; ++i)
                s += " " + Pt(pts[k++]);
        }
        s += GetState().polyFillMode == WINDING ? " fill=winding " : " fill=alternate ";
        Log(s + Pen() + " " + Brush());
    }

    void DoRectangle(const CRect& rc) override { Log("Rectangle " + Rc(rc) + " " + Pen() + " " + Brush()); }

    void DoRoundRect(const CRect& rc, CSize corner) override
    {
        Log("RoundRect " + Rc(rc) + " corner=" + std::to_string(corner.cx) + "," + std::to_string(corner.cy) + " "
            + Pen() + " " + Brush());
    }

    void DoEllipse(const CRect& rc) override { Log("Ellipse " + Rc(rc) + " " + Pen() + " " + Brush()); }

    void DoArc(const CRect& rc, CPoint start, CPoint end, const CPoint* from) override
    {
        std::string s = from ? "ArcTo " : "Arc ";
        s += Rc(rc) + " start=" + Pt(start) + " end=" + Pt(end);
        s += GetState().arcDirection == AD_CLOCKWISE ? " cw" : " ccw";
        if (from)
            s += " from=" + Pt(*from);
        Log(s + " " + Pen());
    }

    void DoFillRect(const CRect& rc, COLORREF c) override { Log("FillSolidRect " + Rc(rc) + " " + Colour(c)); }

    COLORREF DoSetPixel(CPoint p, COLORREF c) override
    {
        Log("SetPixel " + Pt(p) + " " + Colour(c));
        return c;
    }

    void DoTextOut(int x, int y, UINT options, const CRect* rc, const std::u32string& text,
                   const std::vector<int>& dx) override
    {
        const State& st = GetState();
        std::string s = "TextOut " + Pt(CPoint(x, y)) + " " + Quoted(text) + " " + FontText(st.font.GetLogFont());
        s += " color=" + Colour(st.textColor);
        s += " bk=" + (st.bkMode == TRANSPARENT ? std::string("transparent") : Colour(st.bkColor));
        if (rc && (options & ETO_OPAQUE))
            s += " opaque=" + Rc(*rc);
        if (rc && (options & ETO_CLIPPED))
            s += " clip=" + Rc(*rc);
        s += " dx=";
        for (size_t i = 0; i < dx.size(); ++i)
            s += (i ? "," : "") + std::to_string(dx[i]);
        Log(s);
    }

    void DoBitBlt(const CRect& dest, CDCDevice&, CPoint srcPos) override
    {
        Log("BitBlt " + Rc(dest) + " from=" + Pt(srcPos));
    }

    void DoStretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src) override
    {
        Log("StretchPixels " + Rc(dest) + " src=" + Rc(src) + " of=" + std::to_string(image.width) + "x"
            + std::to_string(image.height));
    }

private:
    std::shared_ptr<std::vector<std::string>> m_Lines;
    const CFontMetrics* m_Metrics;
    std::string m_Prefix;
    bool m_bMemoryAllowed = false;
};

} // namespace

CRecordingDC::CRecordingDC(const CFontMetrics* metrics)
    : m_Lines(std::make_shared<std::vector<std::string>>()),
      m_Device(std::make_unique<CRecordingDevice>(m_Lines, metrics, std::string()))
{
    m_hDC = m_hAttribDC = m_Device.get();
}

CRecordingDC::~CRecordingDC() = default;

void CRecordingDC::SetLogPixels(int x, int y)
{
    static_cast<CRecordingDevice*>(m_Device.get())->SetLogPixels(x, y);
}

void CRecordingDC::SetSize(CSize size)
{
    static_cast<CRecordingDevice*>(m_Device.get())->SetSize(size);
}

void CRecordingDC::SetMemoryDeviceAllowed(bool allowed)
{
    static_cast<CRecordingDevice*>(m_Device.get())->SetMemoryAllowed(allowed);
}

const std::vector<std::string>& CRecordingDC::GetLines() const { return *m_Lines; }

std::string CRecordingDC::GetText() const
{
    std::string s;
    for (const std::string& line : *m_Lines)
        s += line + "\n";
    return s;
}

void CRecordingDC::ClearLines() { m_Lines->clear(); }

std::unique_ptr<CDCDevice> CRecordingDC::CreateDevice(const CFontMetrics* metrics)
{
    return std::make_unique<CRecordingDevice>(nullptr, metrics, std::string());
}
