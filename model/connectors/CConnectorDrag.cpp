// Floor-plan side of connector dragging: riser handles that move a riser to
// another height with the runs beside it, and the floor-plan details and
// free-shape objects that follow the line's ends while it is placed or dragged.
//
// Levels are bands of the floor plan stacked downwards; a level number grows
// upwards, so a riser climbing n levels ends n level heights above (smaller
// y than) its start.
#include "model/connectors/CConnector.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"

#include <algorithm>

namespace {

// Object-type id of a floor-plan detail, and the part code its drawing carries.
constexpr WORD kFloorPlanDetailType = 0x1078;
constexpr BYTE kFloorPlanDetailPart = 13;

CComponent* ComponentOf(CProjectDispObj* obj)
{
    return (obj && obj->IsKindOf(RUNTIME_CLASS(CComponent))) ? static_cast<CComponent*>(obj) : nullptr;
}

// The detail's marker, or the drawing a detail owns.
bool IsFloorPlanDetailPart(const CComponent* c)
{
    if (!c)
        return false;
    if (c->GetObjectType() == kFloorPlanDetailType)
        return true;
    const CComponent* owner = c->GetOwner();
    return c->GetPartType() == kFloorPlanDetailPart && owner && owner->GetObjectType() == kFloorPlanDetailType;
}

}  // namespace

BOOL CConnector::DragDetail(CProjectDispObj* obj, int connection, const CPointD& linePoint)
{
    CComponent* c = ComponentOf(obj);
    CComponentServices* services = GetComponentServices(m_pProject);
    if (!IsFloorPlanDetailPart(c) || !services || connection < 0)
        return FALSE;
    const CSizeD diff = linePoint - c->GetConnectPointLocation(connection);
    if (diff.cx == 0.0 && diff.cy == 0.0)
        return FALSE;
    c->Invalidate();
    c->PushUndoModify();
    const BOOL moved = services->MoveFloorPlanDetailPoint(c, connection, diff);
    c->Invalidate();
    return moved;
}

BOOL CConnector::DragStartDetail()
{
    if (m_PointArray.IsEmpty())
        return FALSE;
    return DragDetail(m_pStartObject, m_nStartConnection, m_PointArray[0]);
}

BOOL CConnector::DragEndDetail()
{
    if (m_PointArray.IsEmpty())
        return FALSE;
    return DragDetail(m_pEndObject, m_nEndConnection, GetPointAt(-1));
}

void CConnector::DragEndsAlong(BOOL start, BOOL end)
{
    CComponentServices* services = GetComponentServices(m_pProject);
    if (start && (DragStartObject() || DragStartDetail()) && services)
        if (CComponent* c = ComponentOf(m_pStartObject))
            services->UpdateConnectorRoutes(c);
    if (end && (DragEndObject() || DragEndDetail()) && services)
        if (CComponent* c = ComponentOf(m_pEndObject))
            services->UpdateConnectorRoutes(c);
}

int CConnector::MoveRiserHandle(int handle, int i, double dy)
{
    CPointDArray& p = m_PointArray;
    const int n = GetPointCount();
    if (i < 0 || i >= n)
        return handle;
    int b = IsRiserSegment(i) ? i : i - 1;
    if (b < 0 || b + 1 >= n)
        return handle;
    int f = b + 1;
    int dragged = i;
    // Where a neighbour cannot follow the level change, a stub a quarter of
    // the run long keeps the runs beside the riser horizontal.
    const bool stubBefore = (b <= 1 && !IsStartMovable()) || IsRiserSegment(b - 2);
    const bool stubAfter = (f >= n - 2 && !IsEndMovable()) || IsRiserSegment(f + 1);
    const bool touchesStart = b <= 1;
    const bool touchesEnd = f >= n - 2;
    if (stubBefore) {
        const double back = b > 0 ? (p[b].x - p[b - 1].x) / 4.0 : 0.0;
        const CPointD copy = p[b];
        p.InsertAt(b, copy);
        p.InsertAt(b, copy);
        if (b > 0) {
            p[b].x -= back;
            p[b + 1].x -= back;
        }
        b += 2;
        f += 2;
        dragged += 2;
    }
    if (stubAfter) {
        const bool wasLast = f == GetPointCount() - 1;
        const double on = wasLast ? 0.0 : (p[f + 1].x - p[f].x) / 4.0;
        const CPointD copy = p[f];
        p.InsertAt(f, copy);
        p.InsertAt(f, copy);
        if (!wasLast) {
            p[f + 1].x += on;
            p[f + 2].x += on;
        }
    }
    const int count = GetPointCount();
    for (int j = std::max(0, b - 1); j <= std::min(count - 1, f + 1); ++j)
        p[j].y += dy;
    if (touchesStart || touchesEnd)
        DragEndsAlong(touchesStart, touchesEnd);

    // The handle standing for the dragged point: segment (or vertex) handles
    // first, then the points touching a riser in point order.
    int own = m_bAllowAnyAngle ? count : std::max(0, count - 1);
    for (int j = 0; j < count; ++j) {
        if (!(IsRiserSegment(j) || IsRiserSegment(j - 1)))
            continue;
        ++own;
        if (j == dragged)
            return own;
    }
    return handle;
}
