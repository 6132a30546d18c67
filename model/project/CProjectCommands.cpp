// Option flags, colour modes and the coordination export list.
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric/Numeric.h"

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

COLORREF CProject::GetDisplayColor(COLORREF colour, BOOL fill) const
{
    if (m_nColorMode == 2) {
        // Black and white: lines and text keep only white (drawn on black
        // nothing would show); fills keep only black, every other fill turns
        // to paper white so that lines over it stay readable.
        if (fill)
            return colour == RGB(0, 0, 0) ? colour : RGB(255, 255, 255);
        return colour == RGB(255, 255, 255) ? colour : RGB(0, 0, 0);
    }
    if (m_nColorMode != 1)
        return colour;
    const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    // Grey of the same brightness (ITU-R 601 weights), halves rounded up.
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

void CProject::ToggleSchematicGrid()
{
    m_bShowSchematicGrid = m_bShowSchematicGrid ? 0 : 1;
    SetModifiedFlag();
}

void CProject::SetInsertWithTopView(BOOL set)
{
    m_bInsertWithTopView = set ? 1 : 0;
    SetModifiedFlag();
}

void CProject::SetControlsWiringAsReference(BOOL set)
{
    m_bControlsWiringAsReference = set ? 1 : 0;
    SetModifiedFlag();
    RefreshAnnotationTexts();
    UpdatePageLayout(TRUE);
}

void CProject::SetIDInControlsReference(BOOL set)
{
    m_bIDInControlsReference = set ? 1 : 0;
    SetModifiedFlag();
    RefreshAnnotationTexts();
}

void CProject::SetControlPointTypeDeviceRelative(BOOL set)
{
    m_bControlPointTypeDeviceRelative = set ? 1 : 0;
    SetModifiedFlag();
    m_ControlPointArray.SetDeviceRelative(set);
}

void CProject::SetCoordinationDisableAll(BOOL set)
{
    if (set)
        m_dwFlags |= ProjectFlag_CoordinationDisableAll;
    else
        m_dwFlags &= ~ProjectFlag_CoordinationDisableAll;
}

void CProject::SetPageMargins(double left, double top, double right, double bottom)
{
    SetModifiedFlag();
    m_PageMargins = CRectD(left, top, right, bottom);
}

BOOL CProject::UpdatePrinterSettings(const CString& printerName, short paperSize, BYTE orientation)
{
    BOOL changed = FALSE;
    if (printerName != m_strPrinterName) {
        m_strPrinterName = printerName;
        changed = TRUE;
    }
    if (paperSize != m_nPaperSize) {
        m_nPaperSize = paperSize;
        changed = TRUE;
    }
    if (orientation != m_nPageOrientation) {
        m_nPageOrientation = orientation;
        changed = TRUE;
    }
    if (changed)
        SetModifiedFlag();
    return changed;
}

void CProject::UpdatePageLayout(BOOL force)
{
    const CPointD extent = GetDrawingExtents();
    if (!force && extent.x == m_DrawingExtent.x && extent.y == m_DrawingExtent.y)
        return;
    m_DrawingExtent = extent;
    const double width = m_OrientedPageSize.cx - m_PageMargins.left - m_PageMargins.right;
    const double height = m_OrientedPageSize.cy - m_PageMargins.top - m_PageMargins.bottom;
    // A page without printable area counts as one page; otherwise the
    // smallest count that covers the extent (bounded against absurd extents
    // read from damaged files).
    auto pages = [](double extentLength, double pageLength) {
        if (!(pageLength > 0.0) || !(extentLength > 0.0))
            return 1;
        const double n = std::ceil(extentLength / pageLength - 1e-9);
        return static_cast<int>(std::clamp(n, 1.0, 10000.0));
    };
    const int across = pages(extent.x, width);
    const int down = pages(extent.y, height);
    if (!force && across == m_nPagesAcross && down == m_nPagesDown)
        return;
    m_nPagesAcross = across;
    m_nPagesDown = down;
}

BOOL CProject::IsConsistentForBackup() const
{
    for (CComponent* c : m_ComponentArray) {
        if (!c)
            continue;
        const BYTE part = c->GetPartType();
        if (part == 1 || part == 4 || part == 7) {
            CProjectDispObj* host = GetPhysicalHost(c);
            if (!host || !host->IsKindOf(RUNTIME_CLASS(CComponent)))
                return FALSE;
        }
    }
    for (CProjectDispObj* c : m_ConnectorArray)
        if (c && (!c->GetConnectorEnd(TRUE) || c->GetConnectorEndPoint(TRUE) == -1))
            return FALSE;
    return TRUE;
}

CString CProject::GetFloorLevelName(int level) const
{
    CString name;
    if (level == 0)
        name = "Main";
    else if (level > 0) {
        if (m_nLevelsAbove > 1)
            name.Format("Upper %d", level);
        else
            name = "Upper";
    }
    else {
        if (m_nLevelsBelow > 1)
            name.Format("Basement %d", -level);
        else
            name = "Basement";
    }
    return name;
}

BYTE CProject::GetNorthRotation() const
{
    return m_nNorthOrientation >= 1 && m_nNorthOrientation <= 7 ? static_cast<BYTE>(8 - m_nNorthOrientation) : 0;
}

// ---- floor-plan levels and grid -------------------------------------------------------

int CProject::GetLevelAtPoint(const CPointD& p) const
{
    if (!(m_dGuideHorizontalSpacing > 0.0))
        return 0;  // no bands: everything on the main level
    const double y = RoundNearest(p.y, 0.001);
    const double band = RoundDown((y - m_dGuideHorizontalStart) / m_dGuideHorizontalSpacing, 1.0);
    // A damaged guide or point gives no band: the main level, never a
    // conversion of NaN to a level number.
    if (std::isnan(band))
        return 0;
    const double level = std::clamp(static_cast<double>(m_nLevelsAbove) - band, -static_cast<double>(m_nLevelsBelow),
                                    static_cast<double>(m_nLevelsAbove));
    return static_cast<int>(level);
}

double CProject::GetLevelTop(const CPointD& p) const
{
    return RoundDown(p.y - m_dGuideHorizontalStart, m_dGuideHorizontalSpacing) + m_dGuideHorizontalStart;
}

double CProject::GetLevelBottom(const CPointD& p) const { return GetLevelTop(p) + m_dGuideHorizontalSpacing - 0.1; }

double CProject::SnapToFloorPlanGrid(double inches) const
{
    return RoundNearest(inches, m_bSnapToFloorPlanGrid ? m_dFloorPlanSnapIncrement : 1.0);
}

CPointD CProject::ToFloorPlanGridPoint(const CPointD& drawn) const
{
    if (!(m_dFloorPlanScaling > 0.0))
        return CPointD(SnapToFloorPlanGrid(drawn.x), SnapToFloorPlanGrid(drawn.y));
    return CPointD(SnapToFloorPlanGrid(drawn.x / m_dFloorPlanScaling), SnapToFloorPlanGrid(drawn.y / m_dFloorPlanScaling));
}

double CProject::ToFloorPlanGridLength(double drawn) const
{
    return SnapToFloorPlanGrid(m_dFloorPlanScaling > 0.0 ? drawn / m_dFloorPlanScaling : drawn);
}

CString CProject::GetCoordinationBasePath(const CString& path) const
{
    CString full = path;
    if (full.IsEmpty() && m_pDocument && m_pHost)
        full = m_pHost->GetDocumentPathName();
    if (full.IsEmpty())
        return CString();
    // Only a dot in the file name ends the title: a dot in a folder name
    // ("Jobs.2024/Office") must not cut the path short.
    const int slash = std::max(full.ReverseFind('/'), full.ReverseFind('\\'));
    const int dot = full.ReverseFind('.');
    return dot > slash ? full.Left(dot) : full;
}

CString CProject::GetRelatedDocumentsFolder() const
{
    const CString base = GetCoordinationBasePath();
    return base.IsEmpty() ? CString() : base + " - Related Documents/";
}

void CProject::SetShowScenarioValues(BOOL on)
{
    m_bShowScenarioValues = on ? 1 : 0;
    RefreshAnnotationTexts();
    UpdatePageLayout(FALSE);
}
