// Option flags, colour modes and the coordination export list.
#include "model/project/CProject.h"

void CProject::SetFlag(DWORD flag, BOOL set)
{
    DWORD flags = set ? (m_dwFlags | flag) : (m_dwFlags & ~flag);
    // The two Kavo designs exclude each other.
    if (set && (flag & ProjectFlag_PairvaneDesign))
        flags &= ~ProjectFlag_VestraDesign;
    if (set && (flag & ProjectFlag_VestraDesign))
        flags &= ~ProjectFlag_PairvaneDesign;
    if (flags == m_dwFlags)
        return;
    m_dwFlags = flags;
    ApplyUnitSystemFlags();
    SetModifiedFlag();
}

COLORREF CProject::GetDisplayColor(COLORREF colour, BOOL background) const
{
    if (background || m_nColorMode == 0)
        return colour;
    const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    if (m_nColorMode == 2)
        return colour == RGB(255, 255, 255) ? colour : RGB(0, 0, 0);
    // Grey of the same brightness (ITU-R 601 weights).
    const auto y = static_cast<BYTE>((r * 299 + g * 587 + b * 114 + 500) / 1000);
    return RGB(y, y, y);
}

bool CProject::IsCoordinationExportEnabled(BYTE code) const { return m_CoordinationExportArray.Find(code) >= 0; }

void CProject::EnableCoordinationExport(BYTE code, bool enable)
{
    const INT_PTR at = m_CoordinationExportArray.Find(code);
    if (enable && at < 0)
        m_CoordinationExportArray.Add(code);
    else if (!enable && at >= 0)
        m_CoordinationExportArray.RemoveAt(at);
}
