#include "assemblies/CAssembly.h"

#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/component/CInsertNext.h"
#include "model/component/ComponentTypeNames.h"
#include "model/connectors/CConnector.h"
#include "model/display/CAnnotation.h"
#include "model/project/CProject.h"

#include <algorithm>

#include <utility>

CAssembly::CAssembly(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
    : m_pProject(project), m_bSymbolVariant(bSymbolVariant), m_bAlternateSize(bAlternateSize)
{
}

BOOL CAssembly::AddObject(CProjectDispObj* object, CProjectDispObj* host)
{
    if (!object || !m_pProject)
        return FALSE;
    if (auto* component = dynamic_cast<CComponent*>(object)) {
        component->SetSymbolVariant(m_bSymbolVariant);
        // Every new part is laid out from the origin.
        component->SetPositionRaw(CPointD());
        component->RecalcGeometry(FALSE, TRUE);
        m_pProject->AddComponent(component);
        m_Components.Add(component);
    } else if (dynamic_cast<CConnector*>(object)) {
        m_pProject->AddConnector(object);
        m_Connectors.Add(object);
    } else if (dynamic_cast<CAnnotation*>(object)) {
        m_pProject->AddAnnotation(object);
        m_Annotations.Add(object);
    } else {
        delete object;
        return FALSE;
    }
    if (host)
        AddPhysicalConnection(host, object);
    return TRUE;
}

CPhysicalConnection* CAssembly::AddPhysicalConnection(CProjectDispObj* host, CProjectDispObj* attached)
{
    if (!m_pProject || !host || !attached || host == attached)
        return nullptr;
    // While the project re-adds objects it deletes a link it already has; the
    // group must not list one that is gone.
    if (m_pProject->m_bBorrowedObjects)
        for (const CPhysicalConnection* existing : m_pProject->m_PhysicalConnectionArray)
            if (existing && existing->GetHost() == host && existing->GetAttached() == attached)
                return nullptr;
    auto* link = new CPhysicalConnection(m_pProject, host, attached);
    m_pProject->AddPhysicalConnection(link);
    m_PhysicalConnections.Add(link);
    return link;
}

void CAssembly::AppendInsertRecords(CInsertNextArray& list) const
{
    if (!HasObjects())
        return;
    CInsertNext step;
    step.m_Objects.Append(m_Components);
    step.m_Objects.Append(m_Connectors);
    step.m_Objects.Append(m_Annotations);
    step.m_PhysicalConnections.Append(m_PhysicalConnections);
    list.Add(step);
}

void CAssembly::ReleaseObjects()
{
    if (m_pProject) {
        // Straight out of the arrays: neither an undo item nor a deletion may
        // keep or free what the insert steps now hold.
        auto takeOut = [&](UndoArray array, const CObject* obj) {
            const int index = m_pProject->IndexOfObject(array, obj);
            if (index >= 0)
                m_pProject->RemoveObjectAt(array, index, -1);
        };
        for (INT_PTR i = m_PhysicalConnections.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::PhysicalConnections, m_PhysicalConnections[i]);
        for (INT_PTR i = m_Annotations.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Annotations, m_Annotations[i]);
        for (INT_PTR i = m_Connectors.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Connectors, m_Connectors[i]);
        for (INT_PTR i = m_Components.GetSize() - 1; i >= 0; --i)
            takeOut(UndoArray::Components, m_Components[i]);
    }
    RemoveAll();
}

void CAssembly::RemoveFromProject()
{
    if (m_pProject) {
        // Removing an object takes its dependants along (a component its
        // parts and lines), which may be listed too: each is looked up in the
        // project before it is removed, so none is removed twice.
        const std::pair<CProjectDispObjArray*, UndoArray> lists[] = {
            {&m_Annotations, UndoArray::Annotations},
            {&m_Connectors, UndoArray::Connectors},
            {&m_Components, UndoArray::Components},
        };
        for (const auto& [list, array] : lists)
            for (INT_PTR i = list->GetSize() - 1; i >= 0; --i)
                if (m_pProject->IndexOfObject(array, (*list)[i]) >= 0)
                    m_pProject->RemoveObjectWithDependants((*list)[i]);
    }
    RemoveAll();
}

void CAssembly::RemoveAll()
{
    m_Components.RemoveAll();
    m_Connectors.RemoveAll();
    m_Annotations.RemoveAll();
    m_PhysicalConnections.RemoveAll();
}

namespace {

CRectD Normalized(CRectD r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

void Widen(CRectD& into, const CRectD& r)
{
    into.left = std::min(into.left, r.left);
    into.top = std::min(into.top, r.top);
    into.right = std::max(into.right, r.right);
    into.bottom = std::max(into.bottom, r.bottom);
}

// One list's rectangle: the first object's, widened by the others; all 0
// for a list with nothing to measure.
template <class Measure>
CRectD ListBounds(const CProjectDispObjArray& list, const CProjectDispObj* excluded, Measure measure)
{
    CRectD result;
    bool first = true;
    for (CProjectDispObj* obj : list) {
        if (!obj || obj == excluded)
            continue;
        const CRectD r = measure(obj);
        if (first)
            result = r;
        else
            Widen(result, r);
        first = false;
    }
    return result;
}

// A list whose objects have no extent must not pull the group to the origin.
CRectD UnionSkippingEmpty(const CRectD& a, const CRectD& b)
{
    if (a.IsEmpty() && b.IsEmpty())
        return CRectD();
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    CRectD r = a;
    Widen(r, b);
    return r;
}

template <class Measure>
CRectD ListsBounds(const CAssembly& a, const CProjectDispObj* excluded, Measure measure)
{
    return UnionSkippingEmpty(UnionSkippingEmpty(ListBounds(a.m_Components, excluded, measure),
                                                 ListBounds(a.m_Connectors, excluded, measure)),
                              ListBounds(a.m_Annotations, excluded, measure));
}

CRectD PlainBounds(CProjectDispObj* obj) { return Normalized(obj->GetBounds()); }
CRectD DrawBounds(CProjectDispObj* obj) { return obj->GetDrawBounds(FALSE); }

BOOL IsListed(const CProjectDispObjArray& list, const CProjectDispObj* obj)
{
    if (!obj)
        return FALSE;
    for (const CProjectDispObj* o : list)
        if (o == obj)
            return TRUE;
    return FALSE;
}

template <class Array>
CRectD UnionOfGroups(const Array& groups, bool draw)
{
    CRectD result;
    bool first = true;
    for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
        const auto* g = groups.GetAt(i);
        if (!g)
            continue;
        const CRectD r = draw ? g->GetDrawBounds() : g->GetBounds();
        if (first)
            result = r;
        else
            Widen(result, r);
        first = false;
    }
    return result;
}

template <class Rows>
CRectD UnionOfRows(const Rows& rows, bool draw)
{
    CRectD result;
    bool first = true;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CRectD r = draw ? rows[i].GetDrawBounds() : rows[i].GetBounds();
        if (first)
            result = r;
        else
            Widen(result, r);
        first = false;
    }
    return result;
}

}  // namespace

CRectD CAssembly::GetBounds() const { return ListsBounds(*this, nullptr, PlainBounds); }

CRectD CAssembly::GetDrawBoundsExcept(const CProjectDispObj* excluded) const
{
    return ListsBounds(*this, excluded, DrawBounds);
}

void CAssembly::IncludeRuns(CRectD& rect, std::initializer_list<const CComponentConnection*> runs,
                            const CProjectDispObj* excluded)
{
    for (const CComponentConnection* run : runs)
        if (!excluded || run->m_pComponent != excluded)
            run->IncludeEndPoint(rect);
}

void CAssembly::MoveBy(const CSizeD& delta)
{
    // An object hung on a listed host is carried by that host; moving it
    // here as well would move it twice.
    for (CProjectDispObj* obj : m_Components) {
        CProjectDispObj* host = m_pProject ? m_pProject->GetPhysicalHost(obj) : nullptr;
        if (obj && !IsListed(m_Components, host))
            obj->MoveBy(delta);
    }
    for (CProjectDispObj* obj : m_Connectors) {
        CProjectDispObj* host = m_pProject ? m_pProject->GetPhysicalHost(obj) : nullptr;
        if (obj && !IsListed(m_Components, host) && !IsListed(m_Connectors, host))
            obj->MoveBy(delta);
    }
    for (CProjectDispObj* obj : m_Annotations) {
        if (!obj || dynamic_cast<CAnnotationConnector*>(obj) || dynamic_cast<CAnnotationFloorPlanObj*>(obj))
            continue;
        CProjectDispObj* host = m_pProject ? m_pProject->GetPhysicalHost(obj) : nullptr;
        if (!IsListed(m_Components, host) && !IsListed(m_Connectors, host))
            obj->MoveBy(delta);
    }
    m_rcBounds.left += delta.cx;
    m_rcBounds.right += delta.cx;
    m_rcBounds.top += delta.cy;
    m_rcBounds.bottom += delta.cy;
}

void CAssembly::MoveAnchorToOrigin(int anchor)
{
    if (anchor < 0 || anchor > 8)
        return;
    const CPointD p = GetRectAnchorPoint(m_rcBounds, static_cast<BYTE>(anchor));
    MoveBy(CSizeD(-p.x, -p.y));
}

void CAssembly::MoveEndToOrigin(const CComponentConnection& run)
{
    const CPointD p = run.GetEndPoint(TRUE);
    MoveBy(CSizeD(-p.x, -p.y));
}

void CAssembly::MoveComponentToFront(CProjectDispObj* object)
{
    for (INT_PTR i = 0; object && i < m_Components.GetSize(); ++i)
        if (m_Components[i] == object) {
            m_Components.RemoveAt(i);
            m_Components.InsertAt(0, object);
            return;
        }
}

void CAssembly::MoveComponentToBack(CProjectDispObj* object)
{
    for (INT_PTR i = 0; object && i < m_Components.GetSize(); ++i)
        if (m_Components[i] == object) {
            m_Components.RemoveAt(i);
            m_Components.Add(object);
            return;
        }
}

void CAssembly::Reorient(BYTE op)
{
    if (!IsConnected())
        return;
    const CRectD r = GetBounds();
    const BOOL aboutGroup = m_Components.GetSize() > 1;
    for (CProjectDispObj* obj : m_Components)
        if (auto* c = dynamic_cast<CComponent*>(obj))
            c->ReorientInGroup(op, r, aboutGroup);
    for (CProjectDispObj* obj : m_Connectors) {
        auto* connector = dynamic_cast<CConnector*>(obj);
        if (!connector)
            continue;
        CProjectDispObj* start = connector->GetStartObject();
        CProjectDispObj* end = connector->GetEndObject();
        if (IsListed(m_Components, start) && (!end || IsListed(m_Components, end)))
            connector->RotateFlip(op, r);
    }
    for (CProjectDispObj* obj : m_Annotations)
        if (auto* text = dynamic_cast<CAnnotationText*>(obj))
            text->Transform(op, r);
}

void CAssembly::AttachAllTo(CProjectDispObj* host)
{
    // Copies: a link to an object of this very list must not grow it.
    const CProjectDispObjArray* lists[] = {&m_Components, &m_Connectors, &m_Annotations};
    for (const CProjectDispObjArray* list : lists)
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            AddPhysicalConnection(host, (*list)[i]);
}

void CAssembly::Absorb(CAssembly& sub)
{
    if (&sub == this)
        return;
    m_Components.Append(sub.m_Components);
    m_Connectors.Append(sub.m_Connectors);
    m_Annotations.Append(sub.m_Annotations);
    m_PhysicalConnections.Append(sub.m_PhysicalConnections);
    sub.RemoveAll();
}

double CAssembly::FloorPlanScaling() const { return m_pProject ? m_pProject->GetFloorPlanScaling() : 1.0; }

double CAssembly::ApplyFloorPlanZoom(double length) const { return length * FloorPlanScaling(); }

void CAssembly::ApplyFloorPlanZoomToPoint(CPointD& out, const CPointD& in) const
{
    out = CPointD(ApplyFloorPlanZoom(in.x), ApplyFloorPlanZoom(in.y));
}

void CAssembly::ApplyFloorPlanZoomToRect(CRectD& out, const CRectD& in) const
{
    out = CRectD(ApplyFloorPlanZoom(in.left), ApplyFloorPlanZoom(in.top), ApplyFloorPlanZoom(in.right),
                 ApplyFloorPlanZoom(in.bottom));
}

double CAssembly::RemoveFloorPlanZoom(double length) const { return length / FloorPlanScaling(); }

void CAssembly::RemoveFloorPlanZoomFromPoint(CPointD& out, const CPointD& in) const
{
    out = CPointD(RemoveFloorPlanZoom(in.x), RemoveFloorPlanZoom(in.y));
}

void CAssembly::RemoveFloorPlanZoomFromRect(CRectD& out, const CRectD& in) const
{
    out = CRectD(RemoveFloorPlanZoom(in.left), RemoveFloorPlanZoom(in.top), RemoveFloorPlanZoom(in.right),
                 RemoveFloorPlanZoom(in.bottom));
}

// --- kinds ---------------------------------------------------------------------

CRectD CAssemblyInOut::GetBounds() const
{
    CRectD r = CAssembly::GetBounds();
    IncludeRuns(r, {&m_Inlet, &m_Inlet2, &m_Outlet, &m_Outlet2});
    return r;
}

CRectD CAssemblyInOut::GetDrawBounds() const
{
    CRectD r = CAssembly::GetDrawBounds();
    IncludeRuns(r, {&m_Inlet, &m_Inlet2, &m_Outlet, &m_Outlet2});
    return r;
}

void CAssemblyInOut::MoveBy(const CSizeD& delta)
{
    for (CComponentConnection* run : {&m_Inlet, &m_Outlet, &m_Inlet2, &m_Outlet2})
        ShiftRun(*run, delta);
    CAssembly::MoveBy(delta);
}

CAssemblyInOutVariable::CAssemblyInOutVariable(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize,
                                               int nInlets, int nOutlets)
    : CAssembly(project, bSymbolVariant, bAlternateSize)
{
    m_Inlets.SetSize(std::max(nInlets, 0));
    m_Outlets.SetSize(std::max(nOutlets, 0));
}

BOOL CAssemblyInOutVariable::IsConnected() const
{
    for (INT_PTR i = 0; i < m_Inlets.GetSize(); ++i)
        if (!m_Inlets[i].IsValid())
            return FALSE;
    for (INT_PTR i = 0; i < m_Outlets.GetSize(); ++i)
        if (!m_Outlets[i].IsValid())
            return FALSE;
    return TRUE;
}

void CAssemblyInOutVariable::IncludeAllRuns(CRectD& rect, const CProjectDispObj* excluded) const
{
    for (INT_PTR i = 0; i < m_Inlets.GetSize(); ++i)
        IncludeRuns(rect, {&m_Inlets[i]}, excluded);
    for (INT_PTR i = 0; i < m_Outlets.GetSize(); ++i)
        IncludeRuns(rect, {&m_Outlets[i]}, excluded);
}

CRectD CAssemblyInOutVariable::GetBounds() const
{
    CRectD r = CAssembly::GetBounds();
    IncludeAllRuns(r, nullptr);
    return r;
}

CRectD CAssemblyInOutVariable::GetDrawBoundsExcept(const CProjectDispObj* excluded) const
{
    CRectD r = CAssembly::GetDrawBoundsExcept(excluded);
    IncludeAllRuns(r, excluded);
    return r;
}

void CAssemblyInOutVariable::MoveBy(const CSizeD& delta)
{
    for (INT_PTR i = 0; i < m_Inlets.GetSize(); ++i)
        ShiftRun(m_Inlets[i], delta);
    for (INT_PTR i = 0; i < m_Outlets.GetSize(); ++i)
        ShiftRun(m_Outlets[i], delta);
    CAssembly::MoveBy(delta);
}

CRectD CAssemblyOne::GetBounds() const
{
    CRectD r = CAssembly::GetBounds();
    IncludeRuns(r, {&m_Connection1, &m_Connection2});
    return r;
}

CRectD CAssemblyOne::GetDrawBounds() const
{
    CRectD r = CAssembly::GetDrawBounds();
    IncludeRuns(r, {&m_Connection1, &m_Connection2});
    return r;
}

void CAssemblyOne::MoveBy(const CSizeD& delta)
{
    ShiftRun(m_Connection1, delta);
    ShiftRun(m_Connection2, delta);
    CAssembly::MoveBy(delta);
}

CRectD CAssemblySpace::GetBounds() const
{
    CRectD r = CAssembly::GetBounds();
    IncludeRuns(r, {&m_Connection1, &m_Connection2, &m_Connection3});
    return r;
}

CRectD CAssemblySpace::GetDrawBounds() const
{
    CRectD r = CAssembly::GetDrawBounds();
    IncludeRuns(r, {&m_Connection1, &m_Connection2, &m_Connection3});
    return r;
}

void CAssemblySpace::MoveBy(const CSizeD& delta)
{
    ShiftRun(m_Connection1, delta);
    ShiftRun(m_Connection2, delta);
    ShiftRun(m_Connection3, delta);
    CAssembly::MoveBy(delta);
}

// --- collections ---------------------------------------------------------------

CRectD CAssemblyInOutArray::GetBounds() const { return UnionOfGroups(*this, false); }
CRectD CAssemblyInOutArray::GetDrawBounds() const { return UnionOfGroups(*this, true); }
CRectD CAssemblyInOutVariableArray::GetBounds() const { return UnionOfGroups(*this, false); }
CRectD CAssemblyInOutVariableArray::GetDrawBounds() const { return UnionOfGroups(*this, true); }

void CAssemblyInOutArrayArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        ElementAt(i).DeleteAll();
    RemoveAll();
}
CRectD CAssemblyInOutArrayArray::GetBounds() const { return UnionOfRows(*this, false); }
CRectD CAssemblyInOutArrayArray::GetDrawBounds() const { return UnionOfRows(*this, true); }

void CAssemblyInOutVariableArrayArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        ElementAt(i).DeleteAll();
    RemoveAll();
}
CRectD CAssemblyInOutVariableArrayArray::GetBounds() const { return UnionOfRows(*this, false); }
CRectD CAssemblyInOutVariableArrayArray::GetDrawBounds() const { return UnionOfRows(*this, true); }
