#include "model/project/CProjectNetworkPaths.h"

#include "model/connectors/CConnector.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeSteam.h"
#include "model/project/CFlowPassHooks.h"
#include "model/project/CProject.h"
#include "model/project/ProjectObjectTypes.h"

namespace {

CComponent* AsComponent(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

CConnector* AsConnector(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(obj) : nullptr;
}

enum : WORD { Type_ValveControl2Way = 0x102A, Type_ValvePressureReducing = 0x102F };

}  // namespace

int CProjectNetworkPaths::FindConnectInfo(const CProjectDispObj* component, int connection) const
{
    return m_Project.FindConnectInfo(component, connection);
}

void CProjectNetworkPaths::AdvancePath(CMyArray<int>& path, int index)
{
    m_Project.AdvancePath(path, index);
}

void CProjectNetworkPaths::AdvancePathAtBranch(CMyArray<int>& path, int index, int scenario, int filter, int flag)
{
    m_Project.AdvancePathAtBranch(path, index, scenario, filter, flag != 0);
}

CProjectDispObj* CProjectNetworkPaths::GetConnectInfoComponent(int ref) const
{
    return m_Project.GetConnectInfoComponent(ref);
}

CProjectDispObj* CProjectNetworkPaths::GetConnectInfoConnector(int ref) const
{
    return m_Project.GetConnectInfoConnector(ref);
}

CProjectDispObj* CProjectNetworkPaths::GetConnectInfoObject(int ref) const
{
    return m_Project.GetConnectInfoObject(ref);
}

int CProjectNetworkPaths::GetConnectInfoOwnerIndex(int ref) const
{
    return m_Project.GetConnectInfoOwnerIndex(ref);
}

BYTE CProjectNetworkPaths::GetFlowCode(int ref, int scenario) const
{
    const CConnectInfo* node = m_Project.GetConnectInfo(ref);
    return node ? node->GetScenarioData(scenario) : 0;
}

int CProjectNetworkPaths::QueryAt(int ref, void* out, DWORD code, int scenario)
{
    const CConnectInfo* node = m_Project.GetConnectInfo(ref);
    if (!node)
        return QUERY_NOT_ANSWERED;
    if (ref & CONNECT_REF_COMPONENT) {
        CComponent* c = AsComponent(node->m_pOwner);
        return c ? c->QueryValue(out, code, scenario, node->m_connectionIndex) : QUERY_NOT_ANSWERED;
    }
    if (ref & CONNECT_REF_CONNECTOR) {
        CConnector* c = AsConnector(node->m_pConnector);
        return c ? c->QueryValue(out, code, scenario, node->m_pOwner, node->m_connectionIndex) : QUERY_NOT_ANSWERED;
    }
    return QUERY_NOT_ANSWERED;
}

BOOL CProjectNetworkPaths::IsMajorEquipment(const CProjectDispObj* component) const
{
    CComponent* c = AsComponent(const_cast<CProjectDispObj*>(component));
    return c ? c->IsMajorEquipment() : FALSE;
}

void CProjectNetworkPaths::Recalculate(CProjectDispObj* object)
{
    if (object)
        object->CalculateAndUpdateCostData();
}

CNetworkPathServices::ObjectKind CProjectNetworkPaths::GetObjectKind(const CProjectDispObj* object) const
{
    if (!object)
        return Kind_Other;
    auto* obj = const_cast<CProjectDispObj*>(object);
    if (obj->IsKindOf(RUNTIME_CLASS(CPipeDomestic)))
        return Kind_PipeDomestic;
    if (obj->IsKindOf(RUNTIME_CLASS(CPipeSteam)))
        return Kind_PipeSteam;
    switch (objtype::TypeOf(object)) {
    case objtype::TeePipeHydronic: return Kind_TeePipeHydronic;
    case objtype::HeaderHydronic: return Kind_HeaderHydronic;
    case objtype::ManifoldHydronic: return Kind_ManifoldHydronic;
    case objtype::TeePipeDomestic: return Kind_TeePipeDomestic;
    case objtype::TeePipeSteam: return Kind_TeePipeSteam;
    case Type_ValveControl2Way: return Kind_ValveControl2Way;
    case Type_ValvePressureReducing: return Kind_ValvePressureReducing;
    default: return Kind_Other;
    }
}

BOOL CProjectNetworkPaths::TeeSplitsOrJoins(const CProjectDispObj* tee, int scenario) const
{
    return m_Project.GetTeePortOrder(tee, scenario) != 0;
}

BOOL CProjectNetworkPaths::StopsHeadPathAtNextPump(const CProjectDispObj* component) const
{
    const auto* pump = dynamic_cast<const IPumpHeadPathStop*>(component);
    return pump && pump->StopsHeadPathAtNextPump();
}

BYTE CProjectNetworkPaths::GetPipeServiceCode(const CProjectDispObj* pipe) const
{
    auto* obj = const_cast<CProjectDispObj*>(pipe);
    if (obj && obj->IsKindOf(RUNTIME_CLASS(CPipeDomestic)))
        return static_cast<const CPipeDomestic*>(pipe)->m_bService;
    if (obj && obj->IsKindOf(RUNTIME_CLASS(CPipeSteam)))
        return static_cast<const CPipeSteam*>(pipe)->m_bSteamType;
    return 0;
}

BYTE CProjectNetworkPaths::GetPipeScenarioState(const CProjectDispObj* pipe, int scenario) const
{
    const CConnector* c = AsConnector(const_cast<CProjectDispObj*>(pipe));
    return c ? c->GetFlowState(scenario) : 0;
}

int CProjectNetworkPaths::QueryConnector(CProjectDispObj* connector, void* out, DWORD code, int scenario)
{
    CConnector* c = AsConnector(connector);
    return c ? c->QueryValue(out, code, scenario, nullptr, -1) : QUERY_NOT_ANSWERED;
}

CNetworkPathServices& CProject::GetNetworkPathServices()
{
    if (!m_pNetworkPaths)
        m_pNetworkPaths = std::make_unique<CProjectNetworkPaths>(*this);
    return *m_pNetworkPaths;
}
