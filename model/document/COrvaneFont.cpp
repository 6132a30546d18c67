#include "model/document/COrvaneFont.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CDC.h"
#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(COrvaneFont, CObject)

COrvaneFont::COrvaneFont()
{
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.SetFaceName("Arial");
    Measure();
}

COrvaneFont::COrvaneFont(const char* face, double points, bool bold)
{
    m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    m_logFont.SetFaceName(face ? face : "Arial");
    m_size = points / 72.0;
    Measure();
}

COrvaneFont::COrvaneFont(const COrvaneFont& other) : CObject(other) { *this = other; }

COrvaneFont& COrvaneFont::operator=(const COrvaneFont& other)
{
    if (this == &other)
        return *this;
    m_size = other.m_size;
    m_logFont = other.m_logFont;
    m_colour = other.m_colour;
    Measure();
    return *this;
}

COrvaneFont::~COrvaneFont() = default;

bool COrvaneFont::operator!=(const COrvaneFont& o) const
{
    return !(m_size == o.m_size) || std::memcmp(&m_logFont, &o.m_logFont, sizeof(LOGFONT)) != 0 ||
           m_colour != o.m_colour;
}

void COrvaneFont::SetPointSize(double points)
{
    m_size = points / 72.0;
    Measure();
}

void COrvaneFont::Measure()
{
    m_emHeight = 1.0;
    CDisplayIC ic;
    const int dpiX = ic.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = ic.GetDeviceCaps(LOGPIXELSY);
    if (dpiX <= 0 || dpiY <= 0)
        return;
    for (int height = 10000; height >= 100; height -= 100) {
        LOGFONT lf = m_logFont;
        lf.lfHeight = -height;
        CFont font;
        if (!font.CreateFontIndirect(&lf))
            continue;
        CFont* old = ic.SelectObject(&font);
        TEXTMETRIC tm;
        const BOOL ok = ic.GetTextMetrics(&tm);
        int widths[256] = {};
        const BOOL widthsOk = ok && ic.GetCharWidth(0, 255, widths);
        ic.SelectObject(old);
        if (!ok)
            continue;
        m_emHeight = static_cast<double>(height) / dpiY;
        m_textHeight = static_cast<double>(tm.tmHeight) / dpiY;
        m_maxCharWidth = static_cast<double>(tm.tmMaxCharWidth) / dpiX;
        if (widthsOk)
            for (int i = 0; i < 256; ++i)
                m_charWidths[i] = static_cast<double>(widths[i]) / dpiX;
        return;
    }
    m_deviceFont.reset();
}

double COrvaneFont::GetTextHeight() const { return m_size / m_emHeight * m_textHeight; }
double COrvaneFont::GetMaxCharWidth() const { return m_size / m_emHeight * m_maxCharWidth; }

double COrvaneFont::GetCharWidth(char32_t ch) const
{
    // Characters beyond the measured 256 take the widest width, so that boxes
    // around text are never too small.
    const double width = ch < 256 ? m_charWidths[ch] : m_maxCharWidth;
    return m_size / m_emHeight * width;
}

double* COrvaneFont::GetCharWidths(const CString& text, int* count) const
{
    const std::u32string chars = DecodeUtf8(text.view());
    double* widths = new double[chars.size() + 1];
    for (size_t i = 0; i < chars.size(); ++i)
        widths[i] = GetCharWidth(chars[i]);
    if (count)
        *count = static_cast<int>(chars.size());
    return widths;
}

CSizeD COrvaneFont::GetTextExtent(const CString& text) const
{
    CDisplayIC ic;
    const int dpiX = ic.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = ic.GetDeviceCaps(LOGPIXELSY);
    if (dpiX <= 0 || dpiY <= 0)
        return CSizeD();
    for (double scale = m_size > 1.0 ? 100.0 : 1000.0; scale > 1.0; scale /= 10.0) {
        LOGFONT lf = m_logFont;
        lf.lfHeight = -RoundToInt(m_size * dpiY * scale);
        CFont font;
        if (!font.CreateFontIndirect(&lf))
            continue;
        CFont* old = ic.SelectObject(&font);
        const CSize extent = ic.GetTextExtent(text);
        ic.SelectObject(old);
        if (extent.cx >= 1 && extent.cx <= 32767 && extent.cy >= 1 && extent.cy <= 32767)
            return CSizeD(extent.cx / (scale * dpiX), extent.cy / (scale * dpiY));
    }
    return CSizeD();
}

void COrvaneFont::GetLogFont(LOGFONT& out) const
{
    CDisplayIC ic;
    out = m_logFont;
    out.lfHeight = -RoundToInt(m_size * ic.GetDeviceCaps(LOGPIXELSY));
}

void COrvaneFont::SetLogFont(const LOGFONT& lf)
{
    CDisplayIC ic;
    m_logFont = lf;
    const int dpiY = ic.GetDeviceCaps(LOGPIXELSY);
    if (dpiY > 0)
        m_size = std::abs(static_cast<double>(lf.lfHeight)) / dpiY;
    Measure();
}

CFont* COrvaneFont::SelectFont(CMyDC* dc)
{
    if (!dc)
        return nullptr;
    const int height = dc->ScaleY(m_size);
    if (m_deviceFont && m_deviceHeight != height)
        m_deviceFont.reset();
    if (!m_deviceFont) {
        LOGFONT lf = m_logFont;
        lf.lfHeight = -height;
        m_deviceFont = std::make_unique<CFont>();
        if (!m_deviceFont->CreateFontIndirect(&lf)) {
            m_deviceFont.reset();
            return nullptr;
        }
        m_deviceHeight = height;
    }
    return dc->SelectObject(m_deviceFont.get());
}

namespace {

void StoreLogFont(CArchive& ar, const LOGFONT& lf)
{
    ar << static_cast<int>(lf.lfHeight) << static_cast<int>(lf.lfWidth) << static_cast<int>(lf.lfEscapement)
       << static_cast<int>(lf.lfOrientation) << static_cast<int>(lf.lfWeight);
    ar << lf.lfItalic << lf.lfUnderline << lf.lfStrikeOut << lf.lfCharSet << lf.lfOutPrecision
       << lf.lfClipPrecision << lf.lfQuality << lf.lfPitchAndFamily;
    ar.Write(lf.lfFaceName, LF_FACESIZE);
}

void LoadLogFont(CArchive& ar, LOGFONT& lf)
{
    int v[5] = {};
    for (int& x : v)
        ar >> x;
    lf.lfHeight = v[0];
    lf.lfWidth = v[1];
    lf.lfEscapement = v[2];
    lf.lfOrientation = v[3];
    lf.lfWeight = v[4];
    ar >> lf.lfItalic >> lf.lfUnderline >> lf.lfStrikeOut >> lf.lfCharSet >> lf.lfOutPrecision >>
        lf.lfClipPrecision >> lf.lfQuality >> lf.lfPitchAndFamily;
    ar.ReadExact(lf.lfFaceName, LF_FACESIZE);
    // A face name from a file is not trusted to be terminated.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
}

} // namespace

void COrvaneFont::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_size;
        StoreLogFont(ar, m_logFont);
        ar << m_colour;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "COrvaneFont");
    if (version >= 1)
        ar >> m_size;
    LoadLogFont(ar, m_logFont);
    ar >> m_colour;
    if (version == 0)
        m_size = std::abs(static_cast<double>(m_logFont.lfHeight)) / 100.0;
    // A size read from a damaged file must not poison every text measure.
    if (!std::isfinite(m_size) || m_size < 0.0 || m_size > 100.0)
        m_size = 12.0 / 72.0;
    m_deviceFont.reset();
    Measure();
}
