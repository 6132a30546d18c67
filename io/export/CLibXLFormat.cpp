#include "io/export/CLibXLFormat.h"

void CLibXLFormat::ReadFrom(const CLibXLFormat& o)
{
    m_pFont = o.m_pFont;
    m_nVertical = o.m_nVertical;
    m_nHorizontal = o.m_nHorizontal;
    m_bWrap = o.m_bWrap;
    m_nFillPattern = o.m_nFillPattern;
    m_nFillColor = o.m_nFillColor;
    m_nBorderLeft = o.m_nBorderLeft;
    m_nBorderRight = o.m_nBorderRight;
    m_nBorderTop = o.m_nBorderTop;
    m_nBorderBottom = o.m_nBorderBottom;
    m_nNumFormat = o.m_nNumFormat;
    m_pHandle = nullptr;
}

BOOL CLibXLFormat::Differs(const CLibXLFormat& o) const
{
    return m_pFont != o.m_pFont || m_nVertical != o.m_nVertical || m_nHorizontal != o.m_nHorizontal
        || m_bWrap != o.m_bWrap || m_nFillPattern != o.m_nFillPattern || m_nFillColor != o.m_nFillColor
        || m_nBorderLeft != o.m_nBorderLeft || m_nBorderRight != o.m_nBorderRight
        || m_nBorderTop != o.m_nBorderTop || m_nBorderBottom != o.m_nBorderBottom
        || m_nNumFormat != o.m_nNumFormat;
}

void CLibXLFormatArray::Add(const CLibXLFormat& format, lxw_format* handle)
{
    auto copy = std::make_unique<CLibXLFormat>(format);
    copy->m_pHandle = handle;
    m_Formats.push_back(std::move(copy));
}

DWORD GetPaletteColor(int index)
{
    // Indexes 8-63 of the standard palette.
    static const DWORD kPalette[56] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
    };
    if (index < 8 || index > 63)
        return 0x000000;
    return kPalette[index - 8];
}
