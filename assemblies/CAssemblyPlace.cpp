// Placement while a group is laid out: a connect point on another, a corner
// on a corner, a finished sub-assembly at a cursor.
#include "assemblies/CAssembly.h"

#include "model/component/CComponent.h"
#include "model/component/ComponentTypeNames.h"
#include "model/project/CProject.h"

void PlaceConnectPoint(CComponent* comp, int n, const CPointD& pt)
{
    if (comp)
        comp->MoveConnectPointTo(n, pt, FALSE);
}

void PlaceConnectPointOffset(CComponent* comp, int n, const CPlaceRef& ref, double dx, double dy)
{
    PlaceConnectPoint(comp, n, CPointD(ref.m_pt.x + dx, ref.m_pt.y + dy));
}

void PlaceConnectPointXY(CComponent* comp, int n, const CPlaceRef& refX, const CPlaceRef& refY, double dx, double dy)
{
    PlaceConnectPoint(comp, n, CPointD(refX.m_pt.x + dx, refY.m_pt.y + dy));
}

void PlaceDispObjAt(CComponent* obj, const CPointD& pt)
{
    if (obj)
        obj->MoveTo(pt);
}

void PlaceRunEndAt(const CComponentConnection& run, CComponent* refObj, int refPoint, double dx, double dy)
{
    const CSizeD extent = run.GetEndPoint(TRUE) - run.GetEndPoint(FALSE);
    PlaceConnectPointOffset(run.m_pComponent, run.m_Index, refObj, refPoint, dx - extent.cx, dy - extent.cy);
}

void CAssembly::PlaceAtRectAnchor(CComponent* comp, const CRectD& rect, int rectAnchor, int compAnchor, double dx,
                                  double dy)
{
    if (!comp)
        return;
    CPointD p = GetRectAnchorPoint(rect, static_cast<BYTE>(rectAnchor));
    p.Offset(dx, dy);
    comp->MoveAnchorTo(p, static_cast<BYTE>(compAnchor), FALSE);
}

void CAssembly::PlaceAtObjectAnchor(CComponent* comp, CProjectDispObj* ref, int refAnchor, int compAnchor, double dx,
                                    double dy)
{
    if (!comp || !ref)
        return;
    PlaceAtRectAnchor(comp, ref->GetBounds(), refAnchor, compAnchor, dx, dy);
    if (CProjectDispObj* host = m_pProject ? m_pProject->GetTopPhysicalHost(ref) : nullptr)
        host->ArrangeContents();
}

void CAssembly::PlaceSubAssembly(CAssembly& sub, const CPointD& pt)
{
    if (&sub == this)
        return;
    sub.MoveBy(CSizeD(pt.x, pt.y));
    Absorb(sub);
}

void CAssembly::PlaceSubAssemblySideways(CAssembly& sub, CPointD& cursor, double gap, BOOL leftward)
{
    const double width = sub.m_rcBounds.Width();
    if (leftward) {
        cursor.x -= gap + width;
        PlaceSubAssembly(sub, cursor);
    } else {
        cursor.x += gap;
        PlaceSubAssembly(sub, cursor);
        cursor.x += width;
    }
}
