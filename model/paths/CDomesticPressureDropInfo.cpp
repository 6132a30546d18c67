#include "model/paths/CDomesticPressureDropInfo.h"

#include "model/paths/NetworkPathWalk.h"

#include <algorithm>

using namespace pathwalk;

namespace {

// The domestic service of pipes that carry the pump's water on.
constexpr BYTE kServiceRecirculation = 3;

CDomesticPressureDropInfo* AskInfo(CNetworkPathServices* network, int ref, int scenario)
{
    if (!network || !network->GetConnectInfoComponent(ref))
        return nullptr;
    CDomesticPressureDropInfo* info = nullptr;
    network->QueryAt(ref, &info, UPDATE_DomesticInfo, scenario);
    return info;
}

} // namespace

// ---- CPath ---------------------------------------------------------------

CProjectDispObj* CDomesticPressureDropInfo::CPath::ObjectAt(int i) const
{
    return m_pNetwork->GetConnectInfoObject(m_Elements[i]);
}

bool CDomesticPressureDropInfo::CPath::IsLoop() const
{
    return GetSize() >= 2 && ObjectAt(0) == ObjectAt(GetSize() - 1);
}

bool CDomesticPressureDropInfo::CPath::StartsWithInflow() const
{
    return GetSize() > 0 && m_pNetwork->GetFlowCode(m_Elements[0], m_Scenario) == 1;
}

bool CDomesticPressureDropInfo::CPath::ContainsObject(int ref) const
{
    const CProjectDispObj* object = m_pNetwork->GetConnectInfoObject(ref);
    for (int i = 0; i < GetSize(); ++i)
        if (ObjectAt(i) == object)
            return true;
    return false;
}

int CDomesticPressureDropInfo::CPath::GetEndKinds() const
{
    int kinds = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (!AskInfo(m_pNetwork, m_Elements[i], m_Scenario))
            continue;
        const BYTE flow = m_pNetwork->GetFlowCode(m_Elements[i], m_Scenario);
        if (flow == 1)
            kinds |= 1;
        else if (flow == 2)
            kinds |= 2;
    }
    return kinds;
}

void CDomesticPressureDropInfo::CPath::ComputeDrops()
{
    m_MajorEquipmentDrop = m_OtherComponentDrop = m_ConnectorDrop = 0.0;
    m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 0;

    // The far end is trimmed where the water no longer depends on this pump:
    // past the first pipe whose pressure is above the pump's own.
    if (GetSize() > 0 && !IsLoop() && AskInfo(m_pNetwork, m_Elements[0], m_Scenario)) {
        double pumpPressure = 0.0;
        m_pNetwork->QueryAt(m_Elements[0], &pumpPressure, UPDATE_DomesticPressure, m_Scenario);
        for (int i = GetSize() - 1; i >= 1; --i) {
            CProjectDispObj* object = ObjectAt(i);
            if (!object) {
                m_Elements.RemoveAt(i);
                continue;
            }
            const auto kind = m_pNetwork->GetObjectKind(object);
            if (kind == CNetworkPathServices::Kind_TeePipeDomestic) {
                if (m_pNetwork->TeeSplitsOrJoins(object, m_Scenario))
                    break;
                continue;
            }
            if (kind != CNetworkPathServices::Kind_PipeDomestic)
                continue;
            CProjectDispObj* asked = object;
            if (m_pNetwork->GetPipeScenarioState(object, m_Scenario) == 3 && i >= 3) {
                CProjectDispObj* earlier = ObjectAt(i - 2);
                if (earlier && m_pNetwork->GetObjectKind(earlier) == CNetworkPathServices::Kind_PipeDomestic)
                    asked = earlier;
            }
            double pressure = 0.0;
            m_pNetwork->QueryConnector(asked, &pressure, UPDATE_DomesticPressure, m_Scenario);
            if (pressure > pumpPressure) {
                m_Elements.SetSize(i);
                continue;
            }
            break;
        }
    }

    m_MajorEquipment.RemoveAll();
    m_OtherComponents.RemoveAll();
    m_Connectors.RemoveAll();
    for (int i = GetSize() - 1; i >= 1; --i) {
        const int ref = m_Elements[i];
        double drop = 0.0;
        if (CProjectDispObj* component = m_pNetwork->GetConnectInfoComponent(ref)) {
            m_pNetwork->Recalculate(component);
            const int answer = m_pNetwork->QueryAt(ref, &drop, UPDATE_DomesticPressureDrop, m_Scenario);
            if (answer == QUERY_NOT_ANSWERED)
                continue;
            if (m_pNetwork->IsMajorEquipment(component)) {
                m_MajorEquipmentDrop += drop;
                m_MajorEquipmentStatus |= answer;
                m_MajorEquipment.Add(ref);
            } else {
                m_OtherComponentDrop += drop;
                m_OtherComponentStatus |= answer;
                m_OtherComponents.Add(ref);
            }
        } else if (m_pNetwork->GetConnectInfoConnector(ref)) {
            const int answer = m_pNetwork->QueryAt(ref, &drop, UPDATE_DomesticPressureDrop, m_Scenario);
            if (answer == QUERY_NOT_ANSWERED)
                continue;
            m_ConnectorDrop += drop;
            m_ConnectorStatus |= answer;
            m_Connectors.Add(ref);
        }
    }
    if (m_MajorEquipmentStatus == 0) m_MajorEquipmentStatus = 2;
    if (m_OtherComponentStatus == 0) m_OtherComponentStatus = 2;
    if (m_ConnectorStatus == 0) m_ConnectorStatus = 2;
}

// ---- CDomesticPressureDropInfo -----------------------------------------------

CDomesticPressureDropInfo& CDomesticPressureDropInfo::operator=(const CDomesticPressureDropInfo& other)
{
    if (this == &other)
        return *this;
    m_Scenario = other.m_Scenario;
    m_pComponent = other.m_pComponent;
    m_StartConnections[0] = other.m_StartConnections[0];
    m_StartConnections[1] = other.m_StartConnections[1];
    m_pNetwork = other.m_pNetwork;
    m_Built = other.m_Built;
    m_MajorEquipmentStatus = other.m_MajorEquipmentStatus;
    m_OtherComponentStatus = other.m_OtherComponentStatus;
    m_ConnectorStatus = other.m_ConnectorStatus;
    m_CriticalA = other.m_CriticalA;
    m_CriticalB = other.m_CriticalB;
    m_Paths.clear();
    for (const auto& p : other.m_Paths) {
        auto copy = std::make_unique<CPath>();
        *copy = *p;
        m_Paths.push_back(std::move(copy));
    }
    return *this;
}

void CDomesticPressureDropInfo::Init(int scenario, CProjectDispObj* pump, int firstConnection, int secondConnection,
                                     bool reset, CNetworkPathServices* network)
{
    m_Scenario = scenario;
    m_pComponent = pump;
    m_StartConnections[0] = firstConnection;
    m_StartConnections[1] = secondConnection;
    m_pNetwork = network;
    if (reset)
        Reset();
}

void CDomesticPressureDropInfo::Reset()
{
    m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 4;
    m_CriticalA = m_CriticalB = -1;
    m_Built = false;
    m_Paths.clear();
}

void CDomesticPressureDropInfo::BuildPaths()
{
    if (m_Built)
        return;
    Reset();
    m_Built = true;
    if (!m_pNetwork || !m_pComponent)
        return;
    for (int connection : m_StartConnections) {
        const int node = m_pNetwork->FindConnectInfo(m_pComponent, connection);
        if (node < 0)
            continue;
        auto path = std::make_unique<CPath>();
        path->m_Scenario = m_Scenario;
        path->m_pNetwork = m_pNetwork;
        path->m_Elements.Add(ComponentEndRef(node));
        m_pNetwork->AdvancePath(path->m_Elements, 0);
        path->m_Finished = path->GetSize() == 1;
        m_Paths.push_back(std::move(path));
    }

    bool changed = true;
    for (int sweep = 0; changed && sweep < MAX_SWEEPS; ++sweep) {
        changed = false;
        for (size_t p = 0; p < m_Paths.size(); ++p) {
            CPath& path = *m_Paths[p];
            if (path.m_Finished)
                continue;
            const int n = path.GetSize();
            if (n == 0 || n >= MAX_PATH_ELEMENTS) {
                path.m_Finished = true;
                continue;
            }
            const int last = path.m_Elements[n - 1];
            if (CProjectDispObj* component = m_pNetwork->GetConnectInfoComponent(last)) {
                if (m_pNetwork->GetFlowCode(last, m_Scenario) == m_pNetwork->GetFlowCode(path.m_Elements[0], m_Scenario)) {
                    path.m_Elements.SetSize(std::max(n - 2, 0));
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
                if (component != m_pComponent && AskInfo(m_pNetwork, last, m_Scenario)) {
                    path.m_Finished = true;
                    continue;
                }
                double drop = 0.0;
                if (m_pNetwork->QueryAt(last, &drop, UPDATE_DomesticPressureDrop, m_Scenario) == QUERY_NOT_ON_PATH) {
                    path.m_Elements.SetSize(std::max(n - 2, 0));
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
            } else if (CProjectDispObj* pipe = m_pNetwork->GetConnectInfoConnector(last)) {
                // Water of another service is not this pump's.
                if (m_pNetwork->GetObjectKind(pipe) == CNetworkPathServices::Kind_PipeDomestic
                    && m_pNetwork->GetPipeServiceCode(pipe) != kServiceRecirculation) {
                    path.m_Elements.SetSize(n - 1);
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
            }
            m_pNetwork->AdvancePathAtBranch(path.m_Elements, n - 1, m_Scenario, 1, 0);
            if (ForkContinuations(m_Paths, p, n) > 0) {
                changed = true;
                continue;
            }
            m_Paths[p]->m_Finished = true;
            if (m_pNetwork->GetConnectInfoConnector(last) && IsConnectorEndRef(last)) {
                m_Paths[p]->m_Elements.Add(PairedComponentEndRef(last));
                changed = true;
            }
        }
    }
    for (auto& path : m_Paths)
        path->m_Finished = true;
}

void CDomesticPressureDropInfo::RemoveDuplicatePaths()
{
    RemoveRepeatedPaths(m_Paths);
}

void CDomesticPressureDropInfo::TrimUnknownFlowEnds()
{
    bool changed = false;
    for (auto& path : m_Paths) {
        if (path->IsLoop())
            continue;
        while (path->GetSize() > 1) {
            const BYTE flow = m_pNetwork->GetFlowCode(path->m_Elements[path->GetSize() - 1], m_Scenario);
            if (flow == 1 || flow == 2)
                break;
            path->m_Elements.SetSize(std::max(path->GetSize() - 2, 1));
            changed = true;
        }
    }
    if (changed)
        RemoveDuplicatePaths();
}

void CDomesticPressureDropInfo::Evaluate()
{
    for (auto& path : m_Paths)
        path->ComputeDrops();
    RemoveDuplicatePaths();
    m_CriticalA = m_CriticalB = -1;
    if (m_Built)
        m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 0;

    int candidate[4] = {-1, -1, -1, -1};   // by end kind: 1 inflow, 2 outflow, 3 both
    for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i) {
        const CPath& path = *m_Paths[static_cast<size_t>(i)];
        m_MajorEquipmentStatus |= path.m_MajorEquipmentStatus;
        m_OtherComponentStatus |= path.m_OtherComponentStatus;
        m_ConnectorStatus |= path.m_ConnectorStatus;
        const int kind = path.GetEndKinds();
        if (kind == 0)
            continue;
        int& c = candidate[kind];
        if (c < 0 || path.GetTotal() > m_Paths[static_cast<size_t>(c)]->GetTotal())
            c = i;
    }
    const int in = candidate[1], out = candidate[2], both = candidate[3];
    const auto total = [this](int i) { return m_Paths[static_cast<size_t>(i)]->GetTotal(); };
    if (both < 0) {
        if (in >= 0 && out >= 0) {
            m_CriticalA = in;
            m_CriticalB = out;
        } else {
            m_CriticalA = in >= 0 ? in : out;
        }
    } else if (in < 0 && out < 0) {
        m_CriticalA = both;
    } else if (in >= 0 && out >= 0) {
        if (total(both) >= total(in) + total(out)) {
            m_CriticalA = both;
        } else {
            m_CriticalA = in;
            m_CriticalB = out;
        }
    } else {
        const int single = in >= 0 ? in : out;
        m_CriticalA = total(both) >= total(single) ? both : single;
    }
    if (m_pNetwork && m_pComponent)
        m_pNetwork->Recalculate(m_pComponent);
}

double CDomesticPressureDropInfo::GroupDrop(double CPath::*sum) const
{
    double drop = 0.0;
    for (int index : {m_CriticalA, m_CriticalB})
        if (index >= 0 && index < static_cast<int>(m_Paths.size()))
            drop += (*m_Paths[static_cast<size_t>(index)]).*sum;
    return m_CriticalA < 0 ? 0.0 : drop;
}

double CDomesticPressureDropInfo::GetMajorEquipmentDrop() const { return GroupDrop(&CPath::m_MajorEquipmentDrop); }
double CDomesticPressureDropInfo::GetOtherComponentDrop() const { return GroupDrop(&CPath::m_OtherComponentDrop); }
double CDomesticPressureDropInfo::GetConnectorDrop() const { return GroupDrop(&CPath::m_ConnectorDrop); }

void CDomesticPressureDropInfo::GetPathObjects(CMyArray<CProjectDispObj*>& objects) const
{
    for (int index : {m_CriticalA, m_CriticalB}) {
        if (index < 0 || index >= static_cast<int>(m_Paths.size()))
            continue;
        const CPath& path = *m_Paths[static_cast<size_t>(index)];
        for (int i = 0; i < path.GetSize(); ++i)
            if (CProjectDispObj* o = path.ObjectAt(i))
                objects.AddUnique(o);
    }
}

void CDomesticPressureDropInfo::PostTo(const CMyArray<int> CPath::*list, void* value)
{
    if (!value || !m_pNetwork)
        return;
    for (int index : {m_CriticalA, m_CriticalB}) {
        if (index < 0 || index >= static_cast<int>(m_Paths.size()))
            continue;
        const CMyArray<int>& refs = (*m_Paths[static_cast<size_t>(index)]).*list;
        for (INT_PTR i = 0; i < refs.GetSize(); ++i)
            m_pNetwork->QueryAt(refs[i], value, UPDATE_DomesticCriticalPath, m_Scenario);
    }
}

void CDomesticPressureDropInfo::PostToPathObjects(void* value) { PostTo(&CPath::m_Elements, value); }
void CDomesticPressureDropInfo::PostToOtherPathComponents(void* value) { PostTo(&CPath::m_OtherComponents, value); }
void CDomesticPressureDropInfo::PostToPathConnectors(void* value) { PostTo(&CPath::m_Connectors, value); }

BOOL RunDomesticPressureDropPasses(CDomesticPressureDropInfoArray& infos, BOOL (*cancel)(void*), void* context)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
            CDomesticPressureDropInfo& info = *infos[i];
            if (pass == 0)
                info.BuildPaths();
            else if (pass == 1)
                info.TrimUnknownFlowEnds();
            else
                info.Evaluate();
            if (cancel && cancel(context))
                return TRUE;
        }
    }
    return FALSE;
}
