// What connectors and the schematic view ask of the project about
// connectors as a whole: labels, re-routing, crossings for line jumps, hit
// tests, deleting a run of piping, and the project values pipes read.
#include "model/project/CProject.h"

#include "model/component/IFloorPlanDetailPoints.h"
#include "model/connectors/CConnector.h"
#include "model/connectors/CConnectorRenderData.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/display/CConnectPoint.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/values/CIntersectPolygon.h"

#include <cmath>

namespace {

CConnector* AsConnector(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(obj) : nullptr;
}

CComponent* AsComponent(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

double Distance(const CPointD& a, const CPointD& b) { return std::hypot(b.x - a.x, b.y - a.y); }

constexpr double kPi = 3.141592653589793;

// The pipe service of a connector medium; -1 for media without pipe tables.
int PipeServiceOf(BYTE medium)
{
    switch (medium) {
    case Medium_Domestic: return static_cast<int>(EPipeService::Domestic);
    case Medium_DrainWasteVent: return static_cast<int>(EPipeService::DWV);
    case Medium_Hydronic: return static_cast<int>(EPipeService::Hydronic);
    case Medium_PressurizedWater: return static_cast<int>(EPipeService::PressurizedWater);
    case Medium_Refrigerant: return static_cast<int>(EPipeService::Refrigerant);
    case Medium_Steam: return static_cast<int>(EPipeService::Steam);
    case Medium_VRF: return static_cast<int>(EPipeService::VRF);
    default: return -1;
    }
}

}  // namespace

// ---- labels ------------------------------------------------------------------------------

void CProject::RemoveConnectorAnnotations(CProjectDispObj* connector)
{
    CObArray labels;
    GetConnectorAnnotations(connector, labels);
    for (INT_PTR i = 0; i < labels.GetSize(); ++i)
        RemoveObject(static_cast<CProjectDispObj*>(labels[i]));
}

// ---- re-routing ---------------------------------------------------------------------------

void CProject::UpdateConnectorRoutes(CProjectDispObj* object, BOOL reroute)
{
    // While objects are dragged the routes wait for the drop.
    if (m_nRouteSuspend != 0)
        return;
    for (CProjectDispObj* obj : m_ConnectorArray) {
        if (!obj || (object && obj->GetConnectorEnd(TRUE) != object && obj->GetConnectorEnd(FALSE) != object))
            continue;
        CObArray labels;
        GetConnectorAnnotations(obj, labels);
        for (INT_PTR i = 0; i < labels.GetSize(); ++i)
            static_cast<CProjectDispObj*>(labels[i])->Invalidate();
        if (CConnector* c = AsConnector(obj)) {
            if (reroute) {
                c->Route(FALSE);
            } else {
                for (BOOL start : {TRUE, FALSE})
                    if (CComponent* end = AsComponent(c->GetConnectorEnd(start))) {
                        const int point = c->GetConnectorEndPoint(start);
                        if (point < 0)
                            continue;
                        const CPointD at = end->GetConnectPointLocation(point);
                        start ? c->PlaceStart(at) : c->PlaceEnd(at);
                    }
            }
            c->Invalidate();
        } else {
            InvalidateObject(obj);
        }
        // The labels again, where the connector now runs.
        for (INT_PTR i = 0; i < labels.GetSize(); ++i)
            static_cast<CProjectDispObj*>(labels[i])->Invalidate();
    }
}

void CProject::UpdateConnectorRoutes(CComponent* component)
{
    UpdateConnectorRoutes(static_cast<CProjectDispObj*>(component), TRUE);
}

void CProject::UpdateConnectorRoutesFor(const CObArray& objects, BOOL reroute)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        auto* obj = dynamic_cast<CProjectDispObj*>(objects[i]);
        if (AsComponent(obj))
            UpdateConnectorRoutes(obj, reroute);
    }
}

// ---- crossings ------------------------------------------------------------------------------

void CProject::FindConnectorCrossings(const CPointD& a, const CPointD& b, CArray<CConnectorIntersectData>& out,
                                      const CProjectDispObj* skip) const
{
    if (a == b)
        return;
    for (CProjectDispObj* obj : m_ConnectorArray) {
        CConnector* c = AsConnector(obj);
        // Lines drawn at the floor-plan scale take no jumps.
        if (!c || c == skip || c->IsOnFloorPlan())
            continue;
        const double jump = 4.0 * c->GetScale();
        for (int i = 1; i < c->GetPointCount(); ++i) {
            const CPointD q1 = c->GetPoints()[i - 1], q2 = c->GetPoints()[i];
            CPointDArray points;
            if (AddSegmentIntersection(a, b, q1, q2, points, 0.01) != 1 || points.GetSize() != 1)
                continue;
            const CPointD x = points[0];
            // Too close to an end of the new segment for a jump.
            if (Distance(a, x) < jump || Distance(b, x) < jump)
                continue;
            CConnectorIntersectData d;
            d.m_pt = x;
            d.m_dAngle = q1.AngleTo(q2);
            d.m_dAngleReduced = d.m_dAngle > kPi ? d.m_dAngle - kPi : d.m_dAngle;
            INT_PTR at = 0;
            const double dx = Distance(a, x);
            while (at < out.GetSize() && Distance(a, out[at].m_pt) <= dx)
                ++at;
            out.InsertAt(at, d);
        }
    }
}

void CProject::FindCrossings(CProjectDispObj* connector, int segment, CArray<CConnectorIntersectData>& out) const
{
    CConnector* c = AsConnector(connector);
    if (!c || segment < 1 || segment >= c->GetPointCount())
        return;
    FindConnectorCrossings(c->GetPoints()[segment - 1], c->GetPoints()[segment], out, c);
}

void CProject::InvalidateObject(CProjectDispObj* object)
{
    // A connector that is redrawn may have moved: the kept crossings of every
    // connector are out of date.
    if (object && object->IsKindOf(RUNTIME_CLASS(CConnector)))
        BumpConnectorLayout();
    if (m_pHost && object)
        m_pHost->InvalidateObject(object);
}

void CProject::BumpConnectorLayout()
{
    // 0 means "no revision kept" to the connectors: skip it on wrap-around.
    if (++m_dwConnectorLayoutRevision == 0)
        m_dwConnectorLayoutRevision = 1;
}

// ---- hit testing ------------------------------------------------------------------------------

void CProject::FindConnectorsAtPoint(const CPointD& point, CObArray& out, const CObArray* exclude,
                                     BOOL mixedAllowed) const
{
    const INT_PTR first = out.GetSize();
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = m_ConnectorArray[i];
        if (!obj)
            continue;
        bool excluded = false;
        for (INT_PTR k = 0; exclude && k < exclude->GetSize() && !excluded; ++k)
            excluded = exclude->GetAt(k) == obj;
        if (excluded)
            continue;
        CConnector* c = AsConnector(obj);
        const bool hit = c ? c->HitTestSegmentAt(point) != 0 : obj->Intersects(CRectD(point.x, point.y, point.x, point.y));
        if (hit)
            out.Add(obj);
    }
    if (mixedAllowed || out.GetSize() - first <= 1)
        return;
    BYTE medium = 0;
    for (INT_PTR i = first; i < out.GetSize(); ++i) {
        CConnector* c = AsConnector(static_cast<CProjectDispObj*>(out[i]));
        const BYTE m = c ? c->GetMediumType() : static_cast<BYTE>(Medium_Unknown);
        if (i == first) {
            medium = m;
        } else if (m != medium) {
            // Lines of different media under one point: none is meant.
            out.SetSize(first);
            return;
        }
    }
}

// ---- deleting a run --------------------------------------------------------------------------------

void CProject::DeleteNetworkAt(CProjectDispObj* object, int point)
{
    CMyArray<int> path;
    StartWalk(path, object, point);
    std::vector<CProjectDispObj*> doomed;
    for (INT_PTR i = 0; i < path.GetSize(); ++i) {
        CProjectDispObj* o = GetConnectInfoObject(path[i]);
        if (!o || o == object)
            continue;
        bool listed = false;
        for (CProjectDispObj* d : doomed)
            listed = listed || d == o;
        if (!listed)
            doomed.push_back(o);
        AdvancePathAtBranch(path, static_cast<int>(i), -1, 0x3, FALSE);
    }
    int removed = 0;
    for (CProjectDispObj* o : doomed) {
        // An earlier removal may have taken this object with it (a
        // connector of a removed component); only the pointer is compared.
        if (IndexOfObject(o) < 0)
            continue;
        RemoveObject(o);
        ++removed;
    }
    if (removed > 0)
        PurgeInvalidComponents();
}

CProjectDispObj* CProject::GetOwningFloorPlanDetail(CProjectDispObj* object) const
{
    CComponent* c = AsComponent(object);
    if (!c || c->GetPartType() != 13)
        return nullptr;
    CComponent* owner = c->GetOwner();
    return objtype::Is(owner, objtype::FloorPlanDetail) ? owner : nullptr;
}

BOOL CProject::MoveFloorPlanDetailPoint(CComponent* drawn, int index, const CSizeD& delta)
{
    if (!drawn)
        return FALSE;
    CProjectDispObj* detail = objtype::Is(drawn, objtype::FloorPlanDetail) ? drawn : GetOwningFloorPlanDetail(drawn);
    auto* points = dynamic_cast<IFloorPlanDetailPoints*>(detail);
    return points ? points->MoveConnectPointBy(*drawn, index, delta) : FALSE;
}

// ---- values pipes read ------------------------------------------------------------------------------

BYTE CProject::GetDefaultPipeMaterial(BYTE medium) const
{
    const int service = PipeServiceOf(medium);
    return service < 0 ? 0 : m_PipeServices[static_cast<size_t>(service)].m_nMaterial;
}

BOOL CProject::IsPipeSizeExcluded(BYTE medium, BYTE material, double nominal) const
{
    const int service = PipeServiceOf(medium);
    if (service < 0)
        return FALSE;
    const auto& sizes = m_PipeServices[static_cast<size_t>(service)].m_DisallowSizes;
    if (material >= sizes.size())
        return FALSE;
    for (double s : sizes[material])
        if (std::fabs(s - nominal) < 0.001)
            return TRUE;
    return FALSE;
}

BYTE CProject::GetDefaultConnectionType(BYTE medium, BYTE material) const
{
    const int service = PipeServiceOf(medium);
    if (service < 0)
        return 0;
    const auto& types = m_PipeServices[static_cast<size_t>(service)].m_FittingConnectionType;
    return material < types.size() ? types[material] : 0;
}

BOOL CProject::UsesActualPipePressureDrop(BYTE medium) const
{
    return medium == Medium_Domestic && (m_dwFlags2 & ProjectFlag2_DomesticActualPressureDropPipe) != 0;
}

CConnectorDisplaySettings CProject::GetConnectorDisplaySettings() const
{
    CConnectorDisplaySettings s;
    s.m_bShowArrows = (m_dwFlags & ProjectFlag_ShowConnectorArrows) != 0;
    s.m_dArrowMinimumSegment = m_dConnectorArrowMinimumSegment;
    s.m_dArrowSpacing = m_dConnectorArrowSpacing;
    s.m_bShowWireIndicators = m_bShowWiringIndicators != 0;
    s.m_dIndicatorMinimumSegment = m_dWiringIndicatorMinimumSegment;
    s.m_dIndicatorSpacing = m_dWiringIndicatorSpacing;
    s.m_bIDInReference = m_bIDInControlsReference != 0;
    return s;
}

void CProject::TraceConnectedEquipment(CProjectDispObj* object, int connection, CObArray& components,
                                       CArray<int>& connections) const
{
    components.RemoveAll();
    connections.RemoveAll();
    CComponent* component = AsComponent(object);
    if (!component)
        return;
    CMyArray<int> points;
    // Wiring and piping references name every piece of equipment the lines
    // reach, whatever way the flow goes: scenario 0 with every node crossed.
    FindConnectedComponents(0, components, points, component, connection);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        connections.Add(points[i]);
}

void CProject::GetAttachedAnnotations(const CProjectDispObj* object, CObArray& annotations) const
{
    if (!object)
        return;
    for (CProjectDispObj* obj : m_AnnotationArray) {
        bool attached = false;
        if (const auto* c = dynamic_cast<const CAnnotationComponent*>(obj))
            attached = c->m_pComponent == object;
        else if (const auto* f = dynamic_cast<const CAnnotationFloorPlanObj*>(obj))
            attached = f->m_pFloorPlanObj == object;
        else if (const auto* a = dynamic_cast<const CAnnotation*>(obj))
            attached = a->GetAnnotatedConnector() == object;
        if (attached)
            annotations.Add(obj);
    }
}
