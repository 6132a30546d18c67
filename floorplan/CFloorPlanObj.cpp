#include "floorplan/CFloorPlanObj.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CDCObjects.h"
#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CFloorPlanObj, CProjectDispObj)

namespace {
constexpr WORD kBaseFields[] = {kFieldIdentification, 0xFFFF};
FloorPlanSheetRunner g_sheetRunner = nullptr;
}  // namespace

void SetFloorPlanSheetRunner(FloorPlanSheetRunner runner) { g_sheetRunner = runner; }
FloorPlanSheetRunner GetFloorPlanSheetRunner() { return g_sheetRunner; }

BOOL CFloorPlanObj::EditProperties(CProjectDispObjArray* selection, CWnd* parent, DWORD flags)
{
    return g_sheetRunner ? g_sheetRunner(this, selection, parent, flags) : FALSE;
}

CFloorPlanObj::CFloorPlanObj(CProjectServices* project) : CProjectDispObj(project) { SetObjectType(ClassId); }

CFloorPlanObj::CFloorPlanObj(const CFloorPlanObj& other) : CProjectDispObj(other) {}

CFloorPlanObj::~CFloorPlanObj() { DeleteDisplayObjects(); }

void CFloorPlanObj::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(ClassId, CurrentVersion);
    else
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanObj");
}

CFloorPlanProject* CFloorPlanObj::GetFloorPlanProject() const { return ::GetFloorPlanProject(this); }

double CFloorPlanObj::Zoom(double inches) const
{
    return m_pProject ? m_pProject->ApplyFloorPlanZoom(inches) : inches;
}

double CFloorPlanObj::Unzoom(double drawing) const
{
    const CFloorPlanProject* p = GetFloorPlanProject();
    return p ? p->RemoveFloorPlanZoom(drawing) : drawing;
}

CPointD CFloorPlanObj::ZoomPoint(const CPointD& p) const { return CPointD(Zoom(p.x), Zoom(p.y)); }
CPointD CFloorPlanObj::UnzoomPoint(const CPointD& p) const { return CPointD(Unzoom(p.x), Unzoom(p.y)); }
CRectD CFloorPlanObj::ZoomRect(const CRectD& r) const
{
    return CRectD(Zoom(r.left), Zoom(r.top), Zoom(r.right), Zoom(r.bottom));
}
CRectD CFloorPlanObj::UnzoomRect(const CRectD& r) const
{
    return CRectD(Unzoom(r.left), Unzoom(r.top), Unzoom(r.right), Unzoom(r.bottom));
}

CPointD CFloorPlanObj::SnapPoint(const CPointD& p) const
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp)
        return fp->SnapFloorPlanPoint(p);
    return CPointD(RoundNearest(p.x, 1.0), RoundNearest(p.y, 1.0));
}

CFloorPlanObj* CFloorPlanObj::GetHost() const
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    return fp ? fp->GetFloorPlanHost(this) : nullptr;
}

void CFloorPlanObj::ApplyRotateFlip(int mode, const CRectD& drawRect, CPointD& point) const
{
    ApplyOrientationOpToPoint(static_cast<BYTE>(mode), UnzoomRect(drawRect), point);
}

CRectD CFloorPlanObj::GetBounds() { return ZoomRect(GetModelBounds()); }

double CFloorPlanObj::GetBoundsMargin() const { return Zoom(1.0); }

CRectD CFloorPlanObj::GetDrawBounds(BOOL)
{
    CRectD r = GetBounds();
    r.Normalize();
    const double m = GetBoundsMargin() + 0.5 * GetLineWidth();
    r.Inflate(m, m);
    return r;
}

void CFloorPlanObj::Draw(CMyDC* dc)
{
    RebuildDisplayObjects();
    if (!dc)
        return;
    for (INT_PTR i = 0; i < m_DisplayObjects.GetSize(); ++i) {
        const CDispObj* prim = m_DisplayObjects[i];
        COLORREF pen = prim->m_LineColorCode ? GetColorForCode(prim->m_LineColorCode) : prim->m_LineColor;
        COLORREF fill = prim->m_FillColorCode ? GetColorForCode(prim->m_FillColorCode) : prim->m_FillColor;
        if (pen == static_cast<COLORREF>(-1) || fill == static_cast<COLORREF>(-1))
            continue;
        if (m_pProject) {
            pen = m_pProject->GetDisplayColor(pen, FALSE);
            fill = m_pProject->GetDisplayColor(fill, TRUE);
        }
        CBrush brush(fill);
        const bool solid = IsDisplayObjectSolid(i);
        CPen penObj(solid ? PS_SOLID : PS_DASH, solid ? dc->ScaleX(prim->m_LineWidth) : 0, pen);
        CPen* oldPen = dc->SelectObject(&penObj);
        CBrush* oldBrush = dc->SelectObject(&brush);
        prim->Draw(dc, CPointD(0.0, 0.0));
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    }
}

void CFloorPlanObj::MoveBy(const CSizeD& delta)
{
    CProjectDispObj::MoveBy(delta);
    if (CFloorPlanProject* fp = GetFloorPlanProject()) {
        CFloorPlanObjList attached;
        fp->GetAttachedFloorPlanObjects(this, attached);
        for (INT_PTR i = 0; i < attached.GetSize(); ++i)
            attached[i]->MoveBy(delta);
    }
    ArrangeContents();
}

void CFloorPlanObj::Offset(const CSizeD& delta)
{
    CRectD b = GetBounds();
    MoveTopLeftTo(CPointD(b.left + delta.cx, b.top + delta.cy));
}

void CFloorPlanObj::MoveTopLeftTo(const CPointD& point)
{
    Invalidate();
    const CPointD p = UnzoomPoint(point);
    const CRectD m = GetModelBounds();
    OffsetModel(CSizeD(p.x - m.left, p.y - m.top));
    Invalidate();
}

void CFloorPlanObj::Invalidate()
{
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp && fp->IsRedrawSuspended())
        return;
    if (fp)
        fp->InvalidateFloorPlanAnnotations(this);
    CProjectDispObj::Invalidate();
    // Up the host chain; a chain read from a damaged file may loop, so the
    // walk stops after as many steps as there are floor-plan objects.
    if (!fp)
        return;
    int limit = fp->GetFloorPlanWallCount() + fp->GetFloorPlanRoomCount() + fp->GetFloorPlanObjCount() + 1;
    for (CFloorPlanObj* host = fp->GetFloorPlanHost(this); host && host != this && limit-- > 0;
         host = fp->GetFloorPlanHost(host))
        host->CProjectDispObj::Invalidate();
}

void CFloorPlanObj::PushUndoModify()
{
    if (CFloorPlanProject* fp = GetFloorPlanProject())
        fp->AddUndoFloorPlanObjModify(this);
}

void CFloorPlanObj::AddDisplayObject(CDispObj* prim, bool solid)
{
    m_DisplayObjects.Add(prim);
    m_DisplaySolid.Add(solid ? 1 : 0);
}

CFloorPlanObj* CFloorPlanObj::Clone() const { return new CFloorPlanObj(*this); }

CFloorPlanObj* CFloorPlanObj::CopyFrom(const CProjectDispObj* src)
{
    if (!src)
        return nullptr;
    CProjectDispObj::CopyFrom(*src);
    return this;
}

const WORD* CFloorPlanObj::GetAnnotationFieldIds() const { return kBaseFields; }

void CFloorPlanObj::AddAnnotationField(WORD field, CAnnotationLineWriter& writer)
{
    if (field == kFieldIdentification)
        writer.AddText(GetIdentification(-1));
}

void CFloorPlanObj::ArrangeWithHosts()
{
    ArrangeContents();
    CFloorPlanProject* fp = GetFloorPlanProject();
    if (!fp)
        return;
    int limit = fp->GetFloorPlanWallCount() + fp->GetFloorPlanRoomCount() + fp->GetFloorPlanObjCount() + 1;
    for (CFloorPlanObj* host = fp->GetFloorPlanHost(this); host && host != this && limit-- > 0;
         host = fp->GetFloorPlanHost(host))
        host->ArrangeContents();
}

void CFloorPlanObj::SetModifiedAndInvalidate()
{
    SetModified();
    Invalidate();
}

bool CFloorPlanObj::Differs(const CFloorPlanObj* other) const
{
    return !other || IsDifferent(*other);
}

// --- shared handle move and hit test ------------------------------------------

int FloorPlanMoveSegmentHandle(CFloorPlanObj* obj, CPointD& start, CPointD& end, int handle, const CPointD& point,
                               bool clampToHost)
{
    if (point == obj->GetHandle(handle))
        return handle;
    obj->Invalidate();
    const CPointD p = obj->SnapPoint(obj->UnzoomPoint(point));
    if (handle == 1)
        start = p;
    else if (handle == 2)
        end = p;
    if (clampToHost) {
        if (CFloorPlanObj* host = obj->GetHost()) {
            CRectD r = host->GetModelBounds();
            r.Normalize();
            for (CPointD* q : {&start, &end}) {
                q->x = std::clamp(q->x, r.left, r.right);
                q->y = std::clamp(q->y, r.top, r.bottom);
            }
        }
    }
    obj->Invalidate();
    obj->ArrangeWithHosts();
    obj->SetModified();
    return handle;
}

int ToThousandths(double v)
{
    const double t = v * 1000.0;
    if (!(t > -2.0e9))
        return -2000000000;
    if (!(t < 2.0e9))
        return 2000000000;
    return RoundToInt(t);
}

bool RectTouchesPolygon(const CRect& rect, const CArray<CPoint>& polygon)
{
    if (polygon.GetSize() < 2)
        return true;
    CRgn rgn;
    if (!rgn.CreatePolygonRgn(polygon.GetData(), static_cast<int>(polygon.GetSize()), ALTERNATE))
        return true;
    // A rectangle of no width or height is taken as its corner point(s) so
    // that a click still hits.
    CRect r = rect;
    r.NormalizeRect();
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
    return rgn.RectInRegion(&r) != FALSE;
}

BOOL FloorPlanSegmentIntersects(CFloorPlanObj* obj, const CPointD& start, const CPointD& end, const CRectD& rect)
{
    CRectD r = rect;
    r.Normalize();
    CRectD overlap;
    if (overlap.Intersect(r, obj->GetDrawBounds(TRUE)))
        return FALSE;
    const int h = RoundToInt((obj->GetLineWidth() * 1000.0 + 5.0) * 0.5);
    const CPointD a = obj->ZoomPoint(start);
    const CPointD b = obj->ZoomPoint(end);
    const int ax = ToThousandths(a.x), ay = ToThousandths(a.y), bx = ToThousandths(b.x), by = ToThousandths(b.y);
    CPoint p[4];
    if (ax < bx) {
        p[0].x = ax - h; p[1].x = ax + h; p[2].x = bx + h; p[3].x = bx - h;
    } else {
        p[0].x = ax + h; p[1].x = ax - h; p[2].x = bx - h; p[3].x = bx + h;
    }
    if (ay < by) {
        p[0].y = ay + h; p[1].y = ay - h; p[2].y = by - h; p[3].y = by + h;
    } else {
        p[0].y = ay - h; p[1].y = ay + h; p[2].y = by + h; p[3].y = by - h;
    }
    CArray<CPoint> poly;
    for (const CPoint& q : p)
        poly.Add(q);
    const CRect scaled(ToThousandths(r.left), ToThousandths(r.top), ToThousandths(r.right), ToThousandths(r.bottom));
    return RectTouchesPolygon(scaled, poly) ? TRUE : FALSE;
}

CFloorPlanObj* CreateFloorPlanObject(WORD classCode, CProjectServices* project)
{
    switch (classCode) {
    case CFloorPlanRoom::ClassId: return new CFloorPlanRoom(project);
    case CFloorPlanWindow::ClassId: return new CFloorPlanWindow(project);
    case CFloorPlanDoor::ClassId: return new CFloorPlanDoor(project);
    case CFloorPlanWall::ClassId: return new CFloorPlanWall(project);
    case CFloorPlanSkylight::ClassId: return new CFloorPlanSkylight(project);
    default: return nullptr;
    }
}
