// The connector operations components ask of their project while they swap
// the lines at two points, force flow through, join the lines they leave
// behind when removed and move with what is mounted on them.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CConnector.h"
#include "model/display/CConnectPoint.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/undo/CUndoModify.h"

namespace {

CConnector* AsLine(const CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CConnector))
               ? static_cast<CConnector*>(const_cast<CProjectDispObj*>(obj))
               : nullptr;
}

}  // namespace

CProjectDispObj* CProject::FindConnectorAt(const CProjectDispObj* object, int index) const
{
    CObArray found;
    GetConnectorsAt(found, object, index);
    return found.GetSize() == 1 ? static_cast<CProjectDispObj*>(found[0]) : nullptr;
}

BOOL CProject::IsConnectorStartAt(const CProjectDispObj* connector, const CProjectDispObj* object, int index) const
{
    const CConnector* c = AsLine(connector);
    return c && c->GetStartObject() == object && c->GetStartConnection() == index;
}

BOOL CProject::IsConnectorAttachedTo(const CProjectDispObj* connector, const CProjectDispObj* object) const
{
    const CConnector* c = AsLine(connector);
    return c && object && (c->GetStartObject() == object || c->GetEndObject() == object);
}

void CProject::SetConnectorEnd(CProjectDispObj* connector, BOOL start, CProjectDispObj* object, int index)
{
    CConnector* c = AsLine(connector);
    if (!c)
        return;
    if (start)
        c->SetStart(object, index, FALSE);
    else
        c->SetEnd(object, index, FALSE);
    if (object)
        object->Invalidate();
}

void CProject::ReattachConnectorEnd(CProjectDispObj* connector, CProjectDispObj* from, CProjectDispObj* to, int index)
{
    CConnector* c = AsLine(connector);
    if (!c || !from)
        return;
    if (c->GetStartObject() == from)
        SetConnectorEnd(c, TRUE, to, index);
    else if (c->GetEndObject() == from)
        SetConnectorEnd(c, FALSE, to, index);
}

void CProject::RecordConnectorModify(CProjectDispObj* connector)
{
    if (CConnector* c = AsLine(connector); c && m_nUndoSuspend == 0)
        AddUndoItem(new CUndoConnectorModify(c));
}

void CProject::RecordComponentMove(CComponent* component)
{
    if (component && m_nUndoSuspend == 0)
        AddUndoItem(new CUndoComponentMove(component));
}

BYTE CProject::GetConnectorComputedFlow(const CProjectDispObj* connector, int scenario) const
{
    const CConnector* c = AsLine(connector);
    return c ? c->GetFlowState(scenario) : 0;
}

void CProject::ClearConnectorFlowSetting(CProjectDispObj* connector, int scenario)
{
    CConnector* c = AsLine(connector);
    if (c && scenario >= 0 && scenario < c->GetScenarioRecordCount())
        c->GetScenarioData()[scenario].m_nFlowDirection = FlowDirection_Automatic;
}

BYTE CProject::GetConnectorMedium(const CProjectDispObj* connector) const
{
    CConnector* c = AsLine(connector);
    return c ? c->GetMediumType() : 0xFE;
}

BYTE CProject::GetDepartureSide(const CProjectDispObj* connector, const CComponent* component, int index) const
{
    const CConnector* c = AsLine(connector);
    if (!c || !c->IsAttachedTo(component, index))
        return 0;
    return static_cast<BYTE>(c->GetConnectionSide(component, index));
}

void CProject::GetConnectInfoIndexes(CMyArray<int>& out, const CProjectDispObj* object, int index) const
{
    FindConnectInfoAll(out, object, index);
}

void CProject::SetConnectInfoFlow(int node, int scenario, BYTE code)
{
    if (node >= 0 && node < m_ConnectInfoArray.GetSize())
        m_ConnectInfoArray[node].SetScenarioData(scenario, code);
}

void CProject::JoinConnectors(CProjectDispObj* c1, CProjectDispObj* c2, CComponent* at)
{
    CConnector* a = AsLine(c1);
    CConnector* b = AsLine(c2);
    if (!a || !b || a == b)
        return;
    a->JoinWith(b, at);
    RemoveObject(b);
}

CPointD CProject::GetConnectorEndPointAt(const CProjectDispObj* connector, const CProjectDispObj* object) const
{
    const CConnector* c = AsLine(connector);
    return c ? c->GetEndPointAt(object) : CPointD();
}

CComponent* CProject::CreateTee(CProjectDispObj* connector)
{
    // Null until the tee kinds of the line have registered.
    CConnector* c = AsLine(connector);
    return c ? c->CreateTee() : nullptr;
}

CProjectDispObj* CProject::AddConnectorCopy(CProjectDispObj* connector, CComponent* startTee, CComponent* endTee)
{
    CConnector* c = AsLine(connector);
    if (!c || !startTee || !endTee)
        return nullptr;
    CConnector* copy = c->CreateCopy();
    copy->Detach();
    copy->SetStart(startTee, 0, FALSE);
    copy->SetEnd(endTee, 0, FALSE);
    AddConnector(copy);
    return copy;
}

void CProject::MoveConnectorEnds(CComponent* component, int index, const CPointD& point)
{
    CObArray lines;
    GetConnectorsAt(lines, component, index);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CConnector* c = AsLine(static_cast<CProjectDispObj*>(lines[i]));
        if (!c || c->GetPointCount() < 1)
            continue;
        c->Invalidate();
        CPointDArray& points = c->GetPoints();
        if (c->IsStartAttachedTo(component, index))
            points[0] = point;
        if (c->IsEndAttachedTo(component, index))
            points[points.GetSize() - 1] = point;
        c->Invalidate();
    }
}

void CProject::GetAttachedObjects(CObArray& out, const CProjectDispObj* host) const
{
    for (const CPhysicalConnection* pc : m_PhysicalConnectionArray)
        if (pc && host && pc->GetHost() == host && pc->GetAttached())
            out.Add(pc->GetAttached());
}

CComponent* CProject::GetPhysicalHostComponent(const CProjectDispObj* object) const
{
    CProjectDispObj* host = GetPhysicalHost(object);
    return host && host->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(host) : nullptr;
}

void CProject::GetParts(CObArray& out, const CComponent* owner) const
{
    for (CComponent* c : m_ComponentArray)
        if (c && owner && c != owner && c->GetOwner() == owner)
            out.Add(c);
}
