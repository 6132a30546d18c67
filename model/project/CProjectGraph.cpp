// The connection graph: one node per connector end, per connect point that no
// connector end covers, and per component that owns parts or hosts attached
// components; networks numbered by circuit.
#include "model/project/CProject.h"

#include "model/display/CConnectPoint.h"

#include <unordered_map>

namespace {

CComponent* AsComponent(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

}  // namespace

void CProject::RebuildConnectionGraph(BOOL settleTees)
{
    // Connectors came or went: their kept crossings are out of date.
    BumpConnectorLayout();
    if (m_nGraphSuspend != 0)
        return;
    m_CalcPassFlags = 0;
    m_ConnectInfoArray.RemoveAll();
    const INT_PTR connectors = m_ConnectorArray.GetSize();
    m_ConnectInfoArray.SetSize(0, connectors < 404 ? 100 : connectors / 4);

    // The nodes of each object, so that finding a component's nodes does not
    // scan the whole array for every component.
    std::unordered_map<const CProjectDispObj*, std::vector<int>> nodesOf;
    auto append = [&](CProjectDispObj* owner, int point, CProjectDispObj* connector) {
        CConnectInfo node(owner, point, connector);
        const int index = static_cast<int>(m_ConnectInfoArray.Add(node));
        if (owner)
            nodesOf[owner].push_back(index);
        return index;
    };

    for (CProjectDispObj* c : m_ConnectorArray) {
        c->CalculateAndUpdateCostData();
        append(c->GetConnectorEnd(TRUE), c->GetConnectorEndPoint(TRUE), c);
        append(c->GetConnectorEnd(FALSE), c->GetConnectorEndPoint(FALSE), c);
    }

    for (CComponent* c : m_ComponentArray) {
        if (!c)
            continue;
        c->CalculateAndUpdateCostData();
        std::vector<int> list = nodesOf[c];
        const int points = c->GetConnectionCount();
        for (int p = 0; p < points; ++p) {
            bool covered = false;
            for (int n : list)
                covered = covered || m_ConnectInfoArray[n].m_connectionIndex == p;
            if (!covered)
                list.push_back(append(c, p, nullptr));
        }
        // Points of one circuit are siblings.
        for (size_t h = 0; h < list.size(); ++h)
            for (size_t i = h + 1; i < list.size(); ++i) {
                CConnectInfo& a = m_ConnectInfoArray[list[h]];
                CConnectInfo& b = m_ConnectInfoArray[list[i]];
                if (a.m_pOwner != b.m_pOwner || a.m_connectionIndex < 0 || b.m_connectionIndex < 0)
                    continue;
                const CConnectPoint* pa = c->GetConnectPoint(a.m_connectionIndex);
                const CConnectPoint* pb = c->GetConnectPoint(b.m_connectionIndex);
                if (pa && pb && pa->GetPairing() == pb->GetPairing()) {
                    a.AddSibling(list[i]);
                    b.AddSibling(list[h]);
                }
            }
        if (CComponent* owner = c->GetOwner()) {
            bool has = false;
            for (int n : nodesOf[owner])
                has = has || m_ConnectInfoArray[n].m_connectionIndex == -1;
            if (!has)
                append(owner, -1, nullptr);
        }
    }

    for (INT_PTR k = m_PhysicalConnectionArray.GetSize() - 1; k >= 0; --k) {
        CPhysicalConnection* pc = m_PhysicalConnectionArray[k];
        CComponent* host = pc ? AsComponent(pc->GetHost()) : nullptr;
        CComponent* attached = pc ? AsComponent(pc->GetAttached()) : nullptr;
        if (!host || !attached)
            continue;
        int a = FindConnectInfo(host, -1);
        if (a < 0)
            a = append(host, -1, nullptr);
        bool whole = false;
        for (int n : nodesOf[attached]) {
            m_ConnectInfoArray[n].m_pairedNode = a;
            whole = whole || m_ConnectInfoArray[n].m_connectionIndex == -1;
        }
        if (!whole) {
            const int b = append(attached, -1, nullptr);
            m_ConnectInfoArray[b].m_pairedNode = a;
        }
    }

    TraceFlowDirections();

    // Networks: numbered from the connector ends and points, by circuit.
    m_NetworkCount = 0;
    for (INT_PTR n = 0; n < m_ConnectInfoArray.GetSize(); n += 2)
        if (m_ConnectInfoArray[n].m_connectionIndex != -1 && m_ConnectInfoArray[n].m_network < 0)
            AssignNetwork(static_cast<int>(n), m_NetworkCount++);

    const INT_PTR perScenario = static_cast<INT_PTR>(m_NetworkCount) * GetScenarioCount();
    m_NetworkFluidStatusArray.RemoveAll();
    m_NetworkFluidStatusArray.SetSize(m_NetworkCount);
    m_NetworkTextArray.RemoveAll();
    m_NetworkTextArray.SetSize(m_NetworkCount);
    m_NetworkTextStatusArray.RemoveAll();
    m_NetworkTextStatusArray.SetSize(m_NetworkCount);
    for (auto* values : {&m_NetworkScenarioValueArray1, &m_NetworkScenarioValueArray2}) {
        values->RemoveAll();
        values->SetSize(perScenario);
    }
    for (auto* status : {&m_NetworkScenarioStatusArray1, &m_NetworkScenarioStatusArray2}) {
        status->RemoveAll();
        status->SetSize(perScenario);
    }
    ClassifyDuctSections();
    ClassifySteamTraps();
    if (settleTees)
        SettleTeeFlows();
    SetCalcPassFlags();
}

void CProject::AssignNetwork(int start, int network)
{
    const INT_PTR count = m_ConnectInfoArray.GetSize();
    if (start < 0 || start >= count)
        return;
    std::vector<char> queued(static_cast<size_t>(count), 0);
    std::vector<int> work{start};
    queued[static_cast<size_t>(start)] = 1;
    auto push = [&](int n) {
        if (n >= 0 && n < count && !queued[static_cast<size_t>(n)]) {
            queued[static_cast<size_t>(n)] = 1;
            work.push_back(n);
        }
    };
    for (size_t w = 0; w < work.size(); ++w) {
        const int n = work[w];
        CConnectInfo& node = m_ConnectInfoArray[n];
        node.m_network = network;
        if (node.m_pConnector)
            push(n ^ 1);
        for (int s : node.m_siblings) {
            push(s);
            if (s >= 0 && s < count && m_ConnectInfoArray[s].m_pConnector)
                push(s ^ 1);
        }
    }
}

int CProject::FindConnectInfo(const CProjectDispObj* object, int point) const
{
    int found = -1;
    for (INT_PTR i = 0; i < m_ConnectInfoArray.GetSize(); ++i) {
        const CConnectInfo& n = m_ConnectInfoArray[i];
        if (n.m_pOwner == object && n.m_connectionIndex == point) {
            if (found >= 0)
                return -1;  // several: no single answer
            found = static_cast<int>(i);
        }
    }
    return found;
}

void CProject::FindConnectInfoAll(CMyArray<int>& out, const CProjectDispObj* object, int point) const
{
    if (!object)
        return;
    for (INT_PTR i = 0; i < m_ConnectInfoArray.GetSize(); ++i)
        if (m_ConnectInfoArray[i].m_pOwner == object && m_ConnectInfoArray[i].m_connectionIndex == point)
            out.Add(static_cast<int>(i));
}

const CConnectInfo* CProject::GetConnectInfo(int reference) const
{
    if (reference == -1)
        return nullptr;
    const int index = reference & kNodeIndexMask;
    return index < m_ConnectInfoArray.GetSize() ? &m_ConnectInfoArray[index] : nullptr;
}

int CProject::GetConnectInfoOwnerIndex(int reference) const
{
    const CConnectInfo* n = GetConnectInfo(reference);
    return n ? n->m_connectionIndex : -1;
}

CProjectDispObj* CProject::GetConnectInfoComponent(int reference) const
{
    const CConnectInfo* n = GetConnectInfo(reference);
    return n && (reference & kComponentEnd) ? n->m_pOwner : nullptr;
}

CProjectDispObj* CProject::GetConnectInfoConnector(int reference) const
{
    const CConnectInfo* n = GetConnectInfo(reference);
    return n && (reference & kConnectorEnd) ? n->m_pConnector : nullptr;
}

CProjectDispObj* CProject::GetConnectInfoObject(int reference) const
{
    if (reference & kComponentEnd)
        return GetConnectInfoComponent(reference);
    if (reference & kConnectorEnd)
        return GetConnectInfoConnector(reference);
    return nullptr;
}

BYTE CProject::GetConnectPointFlowKind(const CProjectDispObj* component, int point, int scenario) const
{
    const int n = FindConnectInfo(component, point);
    return n >= 0 ? m_ConnectInfoArray[n].GetScenarioData(scenario) : 0;
}
