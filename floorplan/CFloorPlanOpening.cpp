#include "floorplan/CFloorPlanOpening.h"

#include "floorplan/CFloorPlanWall.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFloorPlanOpening, CFloorPlanObj)
IMPLEMENT_DYNAMIC(CFloorPlanDoor, CFloorPlanOpening)
IMPLEMENT_DYNAMIC(CFloorPlanWindow, CFloorPlanOpening)
IMPLEMENT_DYNAMIC(CFloorPlanSkylight, CFloorPlanObj)

namespace {

// The sheet in insert mode: cancelling it undoes the insertion. Without a
// sheet runner the object stays as placed.
BOOL ConfirmWithSheet(CFloorPlanObj* obj)
{
    if (!GetFloorPlanSheetRunner())
        return TRUE;
    return obj->EditProperties(nullptr, nullptr, kFloorPlanInsertSheetFlags);
}

}  // namespace

// --- doors and windows ----------------------------------------------------------

CFloorPlanOpening::CFloorPlanOpening(CProjectServices* project, const CPointD& end, double height)
    : CFloorPlanObj(project), m_ptEnd(end), m_dHeight(height)
{
}

CFloorPlanOpening::CFloorPlanOpening(const CFloorPlanOpening& o) : CFloorPlanObj(o) { CopyOpening(o); }

void CFloorPlanOpening::CopyOpening(const CFloorPlanOpening& o)
{
    m_ptStart = o.m_ptStart;
    m_ptEnd = o.m_ptEnd;
    m_dHeight = o.m_dHeight;
    m_dWidth = o.m_dWidth;
    m_dArea = o.m_dArea;
}

bool CFloorPlanOpening::DiffersInGeometry(const CFloorPlanOpening* o) const
{
    return CFloorPlanObj::Differs(o) || !(m_ptStart == o->m_ptStart) || !(m_ptEnd == o->m_ptEnd) ||
           m_dHeight != o->m_dHeight;
}

CString CFloorPlanOpening::GetTypeAbbreviation()
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    return fp ? fp->GetIDPrefix(GetPrefixTypeCode()) : CString();
}

CPointD CFloorPlanOpening::GetHandle(int handle)
{
    if (handle == 1)
        return ZoomPoint(m_ptStart);
    if (handle == 2)
        return ZoomPoint(m_ptEnd);
    return CPointD();
}

HCURSOR CFloorPlanOpening::GetHandleCursor(int)
{
    if (IsEqual(m_ptStart.y, m_ptEnd.y, 0.1))
        return GetStandardCursor(StandardCursor::SizeWE);
    if (IsEqual(m_ptStart.x, m_ptEnd.x, 0.1))
        return GetStandardCursor(StandardCursor::SizeNS);
    return GetStandardCursor(StandardCursor::SizeAll);
}

int CFloorPlanOpening::MoveHandleTo(int handle, const CPointD& point)
{
    return FloorPlanMoveSegmentHandle(this, m_ptStart, m_ptEnd, handle, point, true);
}

BOOL CFloorPlanOpening::Intersects(const CRectD& rect)
{
    return FloorPlanSegmentIntersects(this, m_ptStart, m_ptEnd, rect);
}

void CFloorPlanOpening::Calculate()
{
    m_dWidth = m_ptStart.DistanceTo(m_ptEnd);
    m_dArea = m_dHeight * m_dWidth / 144.0;
    const CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp && fp->GetLoadMethod() == 1) {
        const CASHRAECLTDDataProject* data = fp->GetASHRAECLTDData();
        SyncRecords(data && data->m_bInputUValues);
    }
}

void CFloorPlanOpening::RebuildDisplayObjects()
{
    DeleteDisplayObjects();
    auto* line = new CDispObjLine(ZoomPoint(m_ptStart), ZoomPoint(m_ptEnd));
    line->m_LineColorCode = 0;
    line->m_LineColor = GetLineColour();
    line->m_FillColorCode = 0;
    line->m_LineWidth = GetLineWidth();
    AddDisplayObject(line, true);
}

CRectD CFloorPlanOpening::GetModelBounds() const
{
    CRectD r(m_ptStart, m_ptEnd);
    r.Normalize();
    return r;
}

void CFloorPlanOpening::OffsetModel(const CSizeD& delta)
{
    m_ptStart += delta;
    m_ptEnd += delta;
}

void CFloorPlanOpening::RotateFlip(int mode, const CRectD& rect)
{
    PushUndoModify();
    Invalidate();
    ApplyRotateFlip(mode, rect, m_ptStart);
    ApplyRotateFlip(mode, rect, m_ptEnd);
    SetModified();
    Invalidate();
}

void CFloorPlanOpening::ClampToHost(CFloorPlanObj* host)
{
    if (!host)
        return;
    CRectD r = host->GetModelBounds();
    r.Normalize();
    for (CPointD* p : {&m_ptStart, &m_ptEnd}) {
        p->x = std::clamp(p->x, r.left, r.right);
        p->y = std::clamp(p->y, r.top, r.bottom);
    }
}

void CFloorPlanOpening::SetWidth(double width, CFloorPlanObj* host)
{
    CSizeD dir = m_ptEnd - m_ptStart;
    double len = m_ptStart.DistanceTo(m_ptEnd);
    dir = len > 0.0 ? dir / len : CSizeD(1.0, 0.0);
    m_ptEnd = m_ptStart + dir * width;
    ClampToHost(host);
    if (m_ptStart.DistanceTo(m_ptEnd) < width) {
        CSizeD back = m_ptStart - m_ptEnd;
        len = m_ptStart.DistanceTo(m_ptEnd);
        back = len > 0.0 ? back / len : -dir;
        m_ptStart = m_ptEnd + back * width;
        ClampToHost(host);
    }
}

void CFloorPlanOpening::SetStart(const CPointD& p)
{
    Invalidate();
    m_ptStart = p;
    if (m_ptEnd.x == kFloorPlanUnset && m_ptEnd.y == kFloorPlanUnset)
        m_ptEnd = p;
    Invalidate();
}

void CFloorPlanOpening::SetEnd(const CPointD& p)
{
    Invalidate();
    m_ptEnd = p;
    Invalidate();
}

void CFloorPlanOpening::SerializeOpeningPoints(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_ptStart << m_ptEnd;
    else
        ar >> m_ptStart >> m_ptEnd;
}

// --- door -------------------------------------------------------------------------

CFloorPlanDoor::CFloorPlanDoor(CProjectServices* project) : CFloorPlanOpening(project, CPointD(36.0, 0.0), 84.0)
{
    SetObjectType(ClassId);
}

CFloorPlanObj* CFloorPlanDoor::CopyFrom(const CProjectDispObj* src)
{
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor)))
        return nullptr;
    const auto* o = static_cast<const CFloorPlanDoor*>(src);
    CFloorPlanObj::CopyFrom(src);
    CopyOpening(*o);
    m_ASHRAECLTDData = o->m_ASHRAECLTDData;
    m_ManualJData = o->m_ManualJData;
    ClampToHost(GetHost());
    return this;
}

BOOL CFloorPlanDoor::ConfirmInsert() { return ConfirmWithSheet(this); }

bool CFloorPlanDoor::Differs(const CFloorPlanDoor* o) const
{
    return DiffersInGeometry(o) || m_ASHRAECLTDData.Differs(o->m_ASHRAECLTDData) ||
           m_ManualJData.Differs(o->m_ManualJData);
}

void CFloorPlanDoor::Serialize(CArchive& ar, COrvaneFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        SerializeOpeningPoints(ar);
        ar << m_dHeight;
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanDoor");
    SerializeOpeningPoints(ar);
    if (v == 2) {
        ar >> m_dHeight;
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    ar >> m_ASHRAECLTDData.m_nType >> m_dHeight >> m_ASHRAECLTDData.m_dU;
    if (v >= 1)
        ar >> m_ASHRAECLTDData.m_dR;
    else
        m_ASHRAECLTDData.m_dR = SafeReciprocal(m_ASHRAECLTDData.m_dU);
}

// --- window -----------------------------------------------------------------------

CFloorPlanWindow::CFloorPlanWindow(CProjectServices* project)
    : CFloorPlanOpening(project, CPointD(60.0, 0.0), 60.0)
{
    SetObjectType(ClassId);
}

CFloorPlanObj* CFloorPlanWindow::CopyFrom(const CProjectDispObj* src)
{
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CFloorPlanWindow)))
        return nullptr;
    const auto* o = static_cast<const CFloorPlanWindow*>(src);
    CFloorPlanObj::CopyFrom(src);
    CopyOpening(*o);
    m_ASHRAECLTDData = o->m_ASHRAECLTDData;
    m_ManualJData = o->m_ManualJData;
    ClampToHost(GetHost());
    return this;
}

bool CFloorPlanWindow::Differs(const CFloorPlanWindow* o) const
{
    return DiffersInGeometry(o) || m_ASHRAECLTDData.Differs(o->m_ASHRAECLTDData) ||
           m_ManualJData.Differs(o->m_ManualJData);
}

BOOL CFloorPlanWindow::ConfirmInsert()
{
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp) {
        if (CFloorPlanWall* wall = fp->FindWallAt(GetDrawBounds(TRUE))) {
            const bool top = fp->IsTopLevel(wall->GetLevel());
            m_ASHRAECLTDData.SetTopFloorOverhang(top);
            m_ManualJData.SetTopFloorOverhang(top);
        }
    }
    return ConfirmWithSheet(this);
}

void CFloorPlanWindow::Serialize(CArchive& ar, COrvaneFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        SerializeOpeningPoints(ar);
        ar << m_dHeight;
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanWindow");
    SerializeOpeningPoints(ar);
    ar >> m_dHeight;
    if (v == 2) {
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }
    ar >> m_ASHRAECLTDData.m_dU;
    if (v >= 1)
        ar >> m_ASHRAECLTDData.m_dR;
    else
        m_ASHRAECLTDData.m_dR = SafeReciprocal(m_ASHRAECLTDData.m_dU);
    ar >> m_ASHRAECLTDData.m_nGlassType >> m_ASHRAECLTDData.m_nShading >> m_ASHRAECLTDData.m_dOverhang;
}

// --- skylight ---------------------------------------------------------------------

CFloorPlanSkylight::CFloorPlanSkylight(CProjectServices* project) : CFloorPlanObj(project)
{
    SetObjectType(ClassId);
}

CString CFloorPlanSkylight::GetTypeAbbreviation()
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    return fp ? fp->GetIDPrefix(259) : CString();
}

CFloorPlanObj* CFloorPlanSkylight::CopyFrom(const CProjectDispObj* src)
{
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CFloorPlanSkylight)))
        return nullptr;
    const auto* o = static_cast<const CFloorPlanSkylight*>(src);
    CFloorPlanObj::CopyFrom(src);
    m_ptCenter = o->m_ptCenter;
    m_dLength = o->m_dLength;
    m_dWidth = o->m_dWidth;
    m_ManualJData = o->m_ManualJData;
    m_dArea = o->m_dArea;
    return this;
}

BOOL CFloorPlanSkylight::ConfirmInsert() { return ConfirmWithSheet(this); }

bool CFloorPlanSkylight::Differs(const CFloorPlanSkylight* o) const
{
    return CFloorPlanObj::Differs(o) || !(m_ptCenter == o->m_ptCenter) || m_dLength != o->m_dLength ||
           m_dWidth != o->m_dWidth || m_ManualJData.Differs(o->m_ManualJData);
}

CRectD CFloorPlanSkylight::GetModelBounds() const
{
    CRectD r(m_ptCenter.x - 0.5 * m_dWidth, m_ptCenter.y - 0.5 * m_dLength, m_ptCenter.x + 0.5 * m_dWidth,
             m_ptCenter.y + 0.5 * m_dLength);
    r.Normalize();
    return r;
}

void CFloorPlanSkylight::RebuildDisplayObjects()
{
    DeleteDisplayObjects();
    auto* rect = new CDispObjRect(ZoomRect(GetModelBounds()));
    rect->m_LineColorCode = 1;
    rect->m_FillColorCode = 0;
    rect->m_FillColor = RGB(255, 255, 208);
    rect->m_LineWidth = GetLineWidth();
    AddDisplayObject(rect, true);
}

void CFloorPlanSkylight::RotateFlip(int mode, const CRectD& rect)
{
    PushUndoModify();
    Invalidate();
    ApplyRotateFlip(mode, rect, m_ptCenter);
    SetModified();
    Invalidate();
}

BOOL CFloorPlanSkylight::Intersects(const CRectD& rect)
{
    CRectD r = rect;
    r.Normalize();
    CRectD overlap;
    return overlap.Intersect(r, GetDrawBounds(TRUE)) ? FALSE : TRUE;
}

CPointD CFloorPlanSkylight::GetHandle(int handle)
{
    const CRectD r = ZoomRect(GetModelBounds());
    switch (handle) {
    case 1: return r.TopLeft();
    case 2: return r.TopCenter();
    case 3: return r.TopRight();
    case 4: return r.RightCenter();
    case 5: return r.BottomRight();
    case 6: return r.BottomCenter();
    case 7: return r.BottomLeft();
    case 8: return r.LeftCenter();
    default: return CPointD();
    }
}

HCURSOR CFloorPlanSkylight::GetHandleCursor(int handle) { return GetRectangleHandleCursor(handle); }

int CFloorPlanSkylight::MoveHandleTo(int handle, const CPointD& point)
{
    if (point == GetHandle(handle))
        return handle;
    Invalidate();
    const CPointD p = SnapPoint(UnzoomPoint(point));
    CRectD r = GetModelBounds();
    if (handle == 1 || handle == 7 || handle == 8)
        r.left = p.x;
    if (handle == 3 || handle == 4 || handle == 5)
        r.right = p.x;
    if (handle == 1 || handle == 2 || handle == 3)
        r.top = p.y;
    if (handle == 5 || handle == 6 || handle == 7)
        r.bottom = p.y;
    m_ptCenter = r.CenterPoint();
    m_dLength = r.bottom - r.top;
    m_dWidth = r.right - r.left;
    Invalidate();
    ArrangeWithHosts();
    SetModified();
    return handle;
}

void CFloorPlanSkylight::Serialize(CArchive& ar, COrvaneFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_ptCenter << m_dLength << m_dWidth;
    } else {
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanSkylight");
        ar >> m_ptCenter >> m_dLength >> m_dWidth;
    }
    m_ManualJData.Serialize(ar, file);
}
