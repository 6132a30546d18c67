#include "model/display/CConnectInfo.h"

#include "model/display/CConnectPoint.h"
#include "model/display/CProjectDispObj.h"

void CConnectInfo::Init(CProjectDispObj* owner, int index, CProjectDispObj* connector)
{
    m_pOwner = owner;
    m_connectionIndex = index;
    m_pConnector = connector;

    int count = 0;
    if (owner)
        count = owner->GetScenarioCount();
    else if (connector)
        count = connector->GetScenarioCount();
    m_ScenarioDataArray.RemoveAll();
    m_ScenarioDataArray.SetSize(count);

    CProjectDispObj* start = connector ? connector->GetConnectorEnd(TRUE) : nullptr;
    CProjectDispObj* end = connector ? connector->GetConnectorEnd(FALSE) : nullptr;
    for (int i = 0; i < count; ++i) {
        BYTE flow = owner ? owner->GetConnectPointFlow(i, index) : BYTE(Flow_Unknown);
        if (connector) {
            // By pointer, the start first: a node without owner matches an end
            // that is attached to nothing.
            const bool atStart = owner == start;
            const bool atEnd = !atStart && owner == end;
            switch (connector->GetConnectorFlowCode(i)) {
            case 1:
                if (atStart) flow = Flow_Out;
                else if (atEnd) flow = Flow_In;
                break;
            case 2:
                if (atStart) flow = Flow_In;
                else if (atEnd) flow = Flow_Out;
                break;
            case 3: flow = Flow_Both; break;
            case 4: flow = Flow_None; break;
            default: break;
            }
        }
        m_ScenarioDataArray[i].m_flow = flow;
    }
    m_pairedNode = -1;
    m_network = -1;
    m_siblings.RemoveAll();
}

BYTE CConnectInfo::GetScenarioData(int scenario) const
{
    if (scenario == -1)
        scenario = 0;
    if (scenario < 0 || scenario >= GetScenarioCount())
        return Flow_Unknown;
    return m_ScenarioDataArray[scenario].m_flow;
}

void CConnectInfo::SetScenarioData(int scenario, BYTE flow)
{
    if (scenario >= 0 && scenario < GetScenarioCount())
        m_ScenarioDataArray[scenario].m_flow = flow;
}

BYTE CConnectInfo::GetCommonScenarioData() const
{
    if (m_ScenarioDataArray.IsEmpty())
        return Flow_Unknown;
    const BYTE first = m_ScenarioDataArray[0].m_flow;
    for (const CScenarioData& d : m_ScenarioDataArray)
        if (d.m_flow != first)
            return Flow_Unknown;
    return first;
}

void CConnectInfo::AddSibling(int node) { m_siblings.AddUnique(node); }

CProjectDispObj* CConnectInfo::GetObject() const { return m_pConnector ? m_pConnector : m_pOwner; }

bool CConnectInfo::IsDifferent(const CConnectInfo& o) const
{
    return m_pOwner != o.m_pOwner || m_connectionIndex != o.m_connectionIndex || m_pConnector != o.m_pConnector;
}
