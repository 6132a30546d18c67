#include "floorplan/CFloorPlanProject.h"

#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CFloorPlanWall.h"
#include "platform/numeric/Numeric.h"

double CFloorPlanProject::RemoveFloorPlanZoom(double v) const
{
    const double zoom = GetFloorPlanZoom();
    return zoom != 0.0 ? v / zoom : v;
}

CPointD CFloorPlanProject::ApplyFloorPlanZoomToPoint(const CPointD& p) const
{
    return CPointD(ApplyFloorPlanZoom(p.x), ApplyFloorPlanZoom(p.y));
}

CPointD CFloorPlanProject::RemoveFloorPlanZoomFromPoint(const CPointD& p) const
{
    return CPointD(RemoveFloorPlanZoom(p.x), RemoveFloorPlanZoom(p.y));
}

CRectD CFloorPlanProject::ApplyFloorPlanZoomToRect(const CRectD& r) const
{
    return CRectD(ApplyFloorPlanZoom(r.left), ApplyFloorPlanZoom(r.top), ApplyFloorPlanZoom(r.right),
                  ApplyFloorPlanZoom(r.bottom));
}

CRectD CFloorPlanProject::RemoveFloorPlanZoomFromRect(const CRectD& r) const
{
    return CRectD(RemoveFloorPlanZoom(r.left), RemoveFloorPlanZoom(r.top), RemoveFloorPlanZoom(r.right),
                  RemoveFloorPlanZoom(r.bottom));
}

CPointD CFloorPlanProject::SnapFloorPlanPoint(const CPointD& p) const
{
    const double step = IsFloorPlanSnapOn() ? GetFloorPlanSnapIncrement() : 1.0;
    return CPointD(RoundNearest(p.x, step), RoundNearest(p.y, step));
}

namespace {

// The left edge of an object's extent: the smaller x of its model bounds.
double LeftEdge(CFloorPlanObj* obj)
{
    CRectD r = obj->GetModelBounds();
    r.Normalize();
    return r.left;
}

}  // namespace

void CFloorPlanProject::GetAttachedFloorPlanObjectsSorted(CFloorPlanObjList& list, const CFloorPlanObj* host,
                                                          bool recursive) const
{
    GetAttachedFloorPlanObjects(host, list);
    if (recursive) {
        // Attachments read from a file may form a cycle: an object already
        // listed is not expanded again.
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            CFloorPlanObjList more;
            GetAttachedFloorPlanObjects(list[i], more);
            for (INT_PTR k = 0; k < more.GetSize(); ++k) {
                bool seen = more[k] == host;
                for (INT_PTR j = 0; j < list.GetSize() && !seen; ++j)
                    seen = list[j] == more[k];
                if (!seen)
                    list.Add(more[k]);
            }
        }
    }
    for (INT_PTR i = 0; i + 1 < list.GetSize(); ++i)
        for (INT_PTR j = i + 1; j < list.GetSize(); ++j)
            if (LeftEdge(list[j]) < LeftEdge(list[i])) {
                CFloorPlanObj* t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
}

CFloorPlanWall* CFloorPlanProject::FindWallAt(const CRectD& drawRect) const
{
    for (int i = GetFloorPlanWallCount() - 1; i >= 0; --i) {
        CFloorPlanWall* wall = GetFloorPlanWall(i);
        if (wall && wall->Intersects(drawRect))
            return wall;
    }
    return nullptr;
}

CFloorPlanProject* GetFloorPlanProject(const CProjectDispObj* obj)
{
    return obj ? dynamic_cast<CFloorPlanProject*>(obj->GetProject()) : nullptr;
}

bool IsFloorPlanBelowGradeLevel(const CProjectDispObj*, int level) { return IsBelowGradeLevel(level); }
