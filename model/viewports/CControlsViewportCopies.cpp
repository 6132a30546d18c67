// The rebuild of a controls viewport's copies: every component and connector
// inside the source rectangle gets a copy in the destination, moved by the
// distance between the two rectangles. A copy component is a part of the
// component it copies (it answers through its owner); a copy connector has
// the copied connector as its master. Existing copies are reused so that an
// unchanged area changes nothing and records no undo item.
#include "model/viewports/CControlsViewport.h"

#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Keeps the project from rebuilding its connection graph while the copies are
// made, and lets it again however the rebuild ends.
class GraphSuspension {
public:
    explicit GraphSuspension(CProject& project) : m_project(project) { m_project.SuspendGraph(); }
    ~GraphSuspension() { m_project.ResumeGraph(); }
    GraphSuspension(const GraphSuspension&) = delete;
    GraphSuspension& operator=(const GraphSuspension&) = delete;

private:
    CProject& m_project;
};

// The lists of a destination may name objects that left the project (a copy
// the user deleted): such pointers are only compared, never followed.
bool ProjectHoldsConnector(const CProject& project, const CProjectDispObj* connector)
{
    for (int i = project.GetConnectorCount() - 1; i >= 0; --i)
        if (project.GetConnector(i) == connector)
            return true;
    return false;
}

bool ProjectHoldsComponent(const CProject& project, const CProjectDispObj* component)
{
    for (int i = project.GetComponentCount() - 1; i >= 0; --i)
        if (project.GetComponent(i) == component)
            return true;
    return false;
}

// The component that a copy of c is made a part of.
CComponent* MasterOf(CComponent* c) { return c->GetOwner() ? c->GetOwner() : c; }

// The copy among the new copies that stands for the object at a connector's
// end: a part of the same master with the same part code, the last such one.
// Matching the part code as well keeps a line of a part from landing on the
// copy of its owner (or of another part) at a point that copy may not have.
CComponent* FindEndCopy(const std::vector<CComponent*>& copies, CProjectDispObj* end)
{
    auto* component = dynamic_cast<CComponent*>(end);
    if (!component)
        return nullptr;
    CComponent* master = MasterOf(component);
    for (auto it = copies.rbegin(); it != copies.rend(); ++it)
        if ((*it)->GetOwner() == master && (*it)->GetPartType() == component->GetPartType())
            return *it;
    return nullptr;
}

// From the second point on, the first point outside the rectangle is moved
// onto its border and every later point dropped: the copy of a line that
// leaves the copied area stops at the destination's edge.
void CutAtRectangle(CPointDArray& points, const CRectD& rect)
{
    for (INT_PTR i = 1; i < points.GetSize(); ++i) {
        CPointD& p = points[i];
        if (p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom)
            continue;
        p.x = std::clamp(p.x, rect.left, rect.right);
        p.y = std::clamp(p.y, rect.top, rect.bottom);
        points.SetSize(i + 1);
        return;
    }
}

template <class T>
T* TakeFirst(std::vector<T*>& list, const std::function<bool(T*)>& match)
{
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end())
        return nullptr;
    T* found = *it;
    list.erase(it);
    return found;
}

bool SameList(const CProjectDispObjArray& a, const std::vector<CProjectDispObj*>& b)
{
    if (static_cast<size_t>(a.GetSize()) != b.size())
        return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[static_cast<INT_PTR>(i)] != b[i])
            return false;
    return true;
}

} // namespace

void CControlsViewportSource::UpdateDestination()
{
    if (!m_pDestination || !m_bOutOfDate)
        return;
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    // Group moves hold the updates back until every object has moved.
    if (!project || project->m_nViewportCheckSuspend != 0)
        return;
    m_bOutOfDate = FALSE;
    m_Rect.Normalize();

    CControlsViewportDestination& destination = *m_pDestination;
    GraphSuspension suspension(*project);
    const CSizeD offset(destination.m_Position.x - m_Rect.left, destination.m_Position.y - m_Rect.top);

    // ---- components -----------------------------------------------------------
    std::vector<CComponent*> inside;
    for (int i = 0; i < project->GetComponentCount(); ++i) {
        CComponent* c = project->GetComponent(i);
        if (!c || c->IsViewportCopy() || c->ShowsControlPoints())
            continue;
        if (c->GetOwner() && c->IsViewportPartType())
            continue;
        if (c->Intersects(m_Rect))
            inside.push_back(c);
    }
    std::vector<CComponent*> oldComponents;
    for (CProjectDispObj* obj : destination.m_ComponentArray)
        if (ProjectHoldsComponent(*project, obj))
            oldComponents.push_back(static_cast<CComponent*>(obj));

    std::vector<CComponent*> newComponents;
    for (CComponent* c : inside) {
        CComponent* master = MasterOf(c);
        const BYTE partCode = c->GetPartType();
        CComponent* old = TakeFirst<CComponent>(oldComponents, [&](CComponent* o) {
            return ProjectHoldsComponent(*project, o) && o->GetOwner() == master && o->GetPartType() == partCode;
        });
        auto* copy = new CComponent(project, master, partCode);
        copy->MakeViewportCopy();
        copy->SetPositionRaw(CPointD(c->GetPosition().x + offset.cx, c->GetPosition().y + offset.cy));
        copy->SetScaleRaw(c->GetHorizontalScale(), c->GetVerticalScale());
        copy->SetSymbolVariant(c->IsFloorPlanSymbol());
        copy->SetSymbolVariant2(c->IsTopView());
        copy->SetOrientationAndUpdate(c->GetOrientation());
        if (old) {
            if (old->IsDifferent(*copy)) {
                old->CopyFrom(*copy);
                old->RecalcGeometry(TRUE, TRUE);
            }
            delete copy;
            newComponents.push_back(old);
        } else {
            project->AddComponent(copy);
            newComponents.push_back(copy);
        }
    }
    // Copies of components that left the area go, with their wiring.
    for (CComponent* old : oldComponents)
        if (ProjectHoldsComponent(*project, old))
            project->RemoveObjectWithDependants(old);

    // ---- connectors -------------------------------------------------------------
    std::vector<CConnector*> lines;
    for (int i = project->GetConnectorCount() - 1; i >= 0; --i) {
        auto* line = dynamic_cast<CConnector*>(project->GetConnector(i));
        if (line && !line->IsViewportCopy() && line->Intersects(m_Rect))
            lines.push_back(line);
    }
    std::vector<CConnector*> oldConnectors;
    for (CProjectDispObj* obj : destination.m_ConnectorArray)
        if (ProjectHoldsConnector(*project, obj))
            if (auto* c = dynamic_cast<CConnector*>(obj))
                oldConnectors.push_back(c);

    const CRectD area = destination.GetBounds();
    std::vector<CProjectDispObj*> newConnectors;
    for (CConnector* line : lines) {
        CConnector* master = line->GetMaster() ? line->GetMaster() : line;
        CComponent* startCopy = FindEndCopy(newComponents, line->GetStartObject());
        CComponent* endCopy = FindEndCopy(newComponents, line->GetEndObject());
        // A line with neither end copied has no copy; an earlier copy of it
        // stays in the old list and is removed below.
        if (!startCopy && !endCopy)
            continue;
        auto* copy = new CConnector(project);
        copy->MarkViewportCopy();
        copy->SetMaster(master);
        CPointDArray& points = copy->GetPoints();
        points.Copy(line->GetPoints());
        for (CPointD& p : points)
            p.Offset(offset.cx, offset.cy);
        if (startCopy && endCopy) {
            copy->SetEnds(startCopy, line->GetStartConnection(), endCopy, line->GetEndConnection());
        } else if (startCopy) {
            copy->SetEnds(startCopy, line->GetStartConnection(), nullptr, -1);
            CutAtRectangle(points, area);
        } else {
            copy->SetEnds(endCopy, line->GetEndConnection(), nullptr, -1);
            std::reverse(points.begin(), points.end());
            CutAtRectangle(points, area);
        }
        CConnector* old = TakeFirst<CConnector>(oldConnectors, [&](CConnector* o) {
            return ProjectHoldsConnector(*project, o) && o->GetMaster() == master;
        });
        if (old) {
            if (old->Compare(*copy)) {
                old->CopyFrom(*copy);
                old->Refresh();
            }
            delete copy;
            newConnectors.push_back(old);
        } else {
            project->AddConnector(copy);
            newConnectors.push_back(copy);
        }
    }
    for (CConnector* old : oldConnectors)
        if (ProjectHoldsConnector(*project, old))
            project->RemoveObjectWithDependants(old);

    // ---- the destination's lists ---------------------------------------------------
    const std::vector<CProjectDispObj*> componentList(newComponents.begin(), newComponents.end());
    if (!SameList(destination.m_ComponentArray, componentList) ||
        !SameList(destination.m_ConnectorArray, newConnectors)) {
        destination.PushUndoModify();
        destination.m_ComponentArray.RemoveAll();
        for (CProjectDispObj* obj : componentList)
            destination.m_ComponentArray.Add(obj);
        destination.m_ConnectorArray.RemoveAll();
        for (CProjectDispObj* obj : newConnectors)
            destination.m_ConnectorArray.Add(obj);
    }
}
