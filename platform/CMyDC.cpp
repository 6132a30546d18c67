#include "platform/CMyDC.h"

#include "platform/numeric/Numeric.h"

#include <cmath>

namespace {

// Devices take coordinates of at most 27 bits.
constexpr double kDeviceLimit = 134217727.0;

int ToDeviceUnits(double v)
{
    if (std::isnan(v))
        return 0;
    if (v > kDeviceLimit)
        v = kDeviceLimit;
    else if (v < -kDeviceLimit)
        v = -kDeviceLimit;
    return RoundToInt(v);
}

} // namespace

CMyDC::CMyDC(CDC* pTarget, double zoom) : m_pTarget(pTarget)
{
    if (m_pTarget) {
        m_bPrinting = m_pTarget->IsPrinting();
        m_hDC = m_pTarget->GetSafeHdc();
        m_hAttribDC = m_pTarget->GetAttribDevice();
    }
    SetZoom(zoom);
}

CMyDC::~CMyDC()
{
    if (m_bUseBitmap && m_pTarget && m_pTarget->GetSafeHdc())
        m_pTarget->GetSafeHdc()->BitBlt(m_CopyRect, *m_pMemory, m_CopyRect.TopLeft(), SRCCOPY);
    ReleaseMemoryDevice();
    // The target's devices belong to the target.
    m_hDC = m_hAttribDC = nullptr;
}

void CMyDC::SetZoom(double zoom)
{
    const int dpiX = m_pTarget ? m_pTarget->GetDeviceCaps(LOGPIXELSX) : 0;
    const int dpiY = m_pTarget ? m_pTarget->GetDeviceCaps(LOGPIXELSY) : 0;
    m_ScaleX = dpiX * zoom;
    m_ScaleY = dpiY * zoom;
}

int CMyDC::ScaleX(double v) const { return ToDeviceUnits(m_ScaleX * v); }
int CMyDC::ScaleY(double v) const { return ToDeviceUnits(m_ScaleY * v); }

void CMyDC::ReleaseMemoryDevice()
{
    m_bUseBitmap = false;
    m_pMemory.reset();
}

void CMyDC::UseMemoryBitmap(BOOL use, const CRect* bitmapRect, const CRect* copyRect)
{
    if (m_bUseBitmap) {
        ReleaseMemoryDevice();
        m_hDC = m_hAttribDC = nullptr;
    }
    CDCDevice* target = m_pTarget ? m_pTarget->GetSafeHdc() : nullptr;
    if (use && bitmapRect && copyRect && target && m_pTarget->GetMapMode() == MM_TEXT) {
        m_BitmapRect = *bitmapRect;
        m_CopyRect = *copyRect;
        m_pMemory = target->CreateCompatibleDevice(CSize(m_BitmapRect.Width(), m_BitmapRect.Height()));
        if (m_pMemory) {
            m_bUseBitmap = true;
            m_hDC = m_hAttribDC = m_pMemory.get();
            // Logical coordinates mean the same on both.
            m_pMemory->SetMapMode(target->GetState().mapMode);
            m_pMemory->SetWindowOrg(target->GetState().windowOrg);
            m_pMemory->SetViewportOrg(target->GetState().viewportOrg);
            m_pMemory->IntersectClipRect(m_CopyRect);
            return;
        }
    }
    m_hDC = target;
    m_hAttribDC = m_pTarget ? m_pTarget->GetAttribDevice() : nullptr;
}

namespace {

// Dash and gap lengths (drawing units) of line style codes 1 to 17.
struct DashRow {
    int count;
    double lengths[8];
};
constexpr DashRow kDashes[18] = {
    {0, {}},
    {2, {0.2, 0.05}},
    {2, {0.03, 0.03}},
    {4, {0.05, 0.05, 0.02, 0.05}},
    {4, {0.05, 0.05, 0.02, 0.05}},
    {4, {0.5, 0.03, 0.05, 0.03}},
    {6, {0.5, 0.03, 0.05, 0.03, 0.05, 0.03}},
    {8, {0.5, 0.03, 0.05, 0.03, 0.05, 0.03, 0.05, 0.03}},
    {2, {0.3, 0.05}},
    {2, {0.05, 0.02}},
    {6, {0.05, 0.05, 0.02, 0.05, 0.02, 0.05}},
    {6, {0.05, 0.05, 0.02, 0.05, 0.02, 0.05}},
    {2, {0.02, 0.02}},
    {2, {0.02, 0.02}},
    {2, {0.02, 0.02}},
    {2, {0.02, 0.02}},
    {2, {0.01, 0.01}},
    {2, {0.08, 0.02}},
};

} // namespace

void GetDashPattern(BYTE style, CMyArray<double>& pattern)
{
    pattern.RemoveAll();
    if (style >= sizeof kDashes / sizeof kDashes[0])
        return;
    for (int i = 0; i < kDashes[style].count; ++i)
        pattern.Add(kDashes[style].lengths[i]);
}

CPenBrushSelector::CPenBrushSelector(CMyDC* pDC, BYTE style, double width, COLORREF penColour, COLORREF brushColour)
    : m_pDC(pDC)
{
    m_Brush.CreateSolidBrush(brushColour);

    CMyArray<double> pattern;
    GetDashPattern(style, pattern);
    std::vector<DWORD> dashes;
    dashes.reserve(static_cast<size_t>(pattern.GetSize()));
    for (double length : pattern)
        dashes.push_back(static_cast<DWORD>(std::max(0, m_pDC ? m_pDC->ScaleX(length) : 0)));

    LOGBRUSH lb;
    lb.lbStyle = BS_SOLID;
    lb.lbColor = penColour;
    int penStyle = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER;
    if (!dashes.empty())
        penStyle |= PS_USERSTYLE;
    m_Pen.CreatePen(penStyle, m_pDC ? std::max(0, m_pDC->ScaleX(width)) : 0, &lb,
                    static_cast<int>(dashes.size()), dashes.empty() ? nullptr : dashes.data());

    if (m_pDC) {
        m_pOldBrush = m_pDC->SelectObject(&m_Brush);
        m_pOldPen = m_pDC->SelectObject(&m_Pen);
    }
}

CPenBrushSelector::~CPenBrushSelector()
{
    if (!m_pDC)
        return;
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    if (m_pOldPen)
        m_pDC->SelectObject(m_pOldPen);
}
