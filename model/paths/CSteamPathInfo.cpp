#include "model/paths/CSteamPathInfo.h"

#include "model/paths/NetworkPathWalk.h"

#include <algorithm>

using namespace pathwalk;

namespace {

BYTE AskFlag(CNetworkPathServices* network, int ref, DWORD code, int scenario)
{
    BYTE answer = 0;
    network->QueryAt(ref, &answer, code, scenario);
    return answer;
}

template <class PathT>
bool ReverseOf(const PathT& a, const PathT& b)
{
    return SameObjectsReverse(a, b);
}

// other is shorter than path and equal to it on its whole length; an empty
// other path counts.
template <class PathT>
bool PrefixOf(const PathT& path, const PathT& other)
{
    if (other.GetSize() >= path.GetSize())
        return false;
    for (int i = 0; i < other.GetSize(); ++i)
        if (other.ObjectAt(i) != path.ObjectAt(i))
            return false;
    return true;
}

template <class PathT>
void RemoveSameObjectPaths(std::vector<std::unique_ptr<PathT>>& paths)
{
    for (size_t a = paths.size(); a-- > 1;) {
        for (size_t i = 0; i < a; ++i) {
            if (SameObjectsForward(*paths[a], *paths[i])) {
                paths.erase(paths.begin() + static_cast<long>(a));
                break;
            }
        }
    }
}

} // namespace

// ---- back pressure ----------------------------------------------------------------

CProjectDispObj* CSteamBackPressureInfo::CPath::ObjectAt(int i) const
{
    return m_pNetwork->GetConnectInfoObject(m_Elements[i]);
}

bool CSteamBackPressureInfo::CPath::ContainsObject(int ref) const
{
    const CProjectDispObj* object = m_pNetwork->GetConnectInfoObject(ref);
    for (int i = 0; i < GetSize(); ++i)
        if (ObjectAt(i) == object)
            return true;
    return false;
}

bool CSteamBackPressureInfo::CPath::IsReverse(const CPath& other) const { return ReverseOf(*this, other); }
bool CSteamBackPressureInfo::CPath::HasPrefix(const CPath& other) const { return PrefixOf(*this, other); }

void CSteamBackPressureInfo::CPath::ComputeBackPressure()
{
    m_BackPressure = 0.0;
    m_Status = 0;
    for (int i = GetSize() - 1; i >= 1; --i) {
        const int ref = m_Elements[i];
        double value = 0.0;
        const int answer = m_pNetwork->QueryAt(ref, &value, UPDATE_SteamBackPressure, m_Scenario);
        if (answer == QUERY_NOT_ANSWERED)
            continue;
        if (m_StopFlag && m_pNetwork->GetConnectInfoComponent(ref)) {
            m_Stopped = true;
            break;
        }
        m_Status |= answer;
        m_BackPressure += value;
    }
    if (m_Status == 0)
        m_Status = 2;
}

CSteamBackPressureInfo& CSteamBackPressureInfo::operator=(const CSteamBackPressureInfo& other)
{
    if (this == &other)
        return *this;
    m_Scenario = other.m_Scenario;
    m_pComponent = other.m_pComponent;
    m_Connection = other.m_Connection;
    m_pNetwork = other.m_pNetwork;
    m_Built = other.m_Built;
    m_Status = other.m_Status;
    m_Critical = other.m_Critical;
    m_StopFlag = other.m_StopFlag;
    m_Stopped = other.m_Stopped;
    m_Paths.clear();
    for (const auto& p : other.m_Paths) {
        auto copy = std::make_unique<CPath>();
        *copy = *p;
        m_Paths.push_back(std::move(copy));
    }
    return *this;
}

void CSteamBackPressureInfo::Init(int scenario, CProjectDispObj* component, int connection, bool reset,
                                  CNetworkPathServices* network)
{
    m_Scenario = scenario;
    m_pComponent = component;
    m_Connection = connection;
    m_pNetwork = network;
    if (reset)
        Reset();
}

void CSteamBackPressureInfo::Reset()
{
    m_Status = 4;
    m_Critical = -1;
    m_Built = m_StopFlag = m_Stopped = false;
    m_Paths.clear();
}

void CSteamBackPressureInfo::BuildPaths()
{
    if (m_Built)
        return;
    Reset();
    m_Built = true;
    if (!m_pNetwork || !m_pComponent)
        return;
    const int node = m_pNetwork->FindConnectInfo(m_pComponent, m_Connection);
    if (node >= 0) {
        auto path = std::make_unique<CPath>();
        path->m_Scenario = m_Scenario;
        path->m_pNetwork = m_pNetwork;
        path->m_StopFlag = m_StopFlag;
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
            if (m_pNetwork->GetConnectInfoComponent(last)
                && (AskFlag(m_pNetwork, last, UPDATE_SteamQuestion1, m_Scenario)
                    || AskFlag(m_pNetwork, last, UPDATE_SteamQuestion5, m_Scenario))) {
                path.m_Finished = true;
                continue;
            }
            // Another owner of a back-pressure record, or an object that is
            // not part of the path, leaves nothing but the owner.
            CSteamBackPressureInfo* other = nullptr;
            const int answer = m_pNetwork->QueryAt(last, &other, UPDATE_SteamBackPressureInfo, m_Scenario);
            if (other || answer == QUERY_NOT_ON_PATH) {
                path.m_Elements.SetSize(1);
                path.m_Finished = true;
                changed = true;
                continue;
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
    Evaluate();
}

void CSteamBackPressureInfo::Evaluate()
{
    for (auto& path : m_Paths) {
        path->ComputeBackPressure();
        if (path->m_Stopped) {
            m_Stopped = true;
            return;
        }
    }
    RemoveSameObjectPaths(m_Paths);
    m_Critical = -1;
    if (m_Built)
        m_Status = 0;
    for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i) {
        const CPath& path = *m_Paths[static_cast<size_t>(i)];
        m_Status |= path.m_Status;
        if (m_Critical < 0 || path.m_BackPressure > m_Paths[static_cast<size_t>(m_Critical)]->m_BackPressure)
            m_Critical = i;
    }
    if (m_pComponent)
        m_pNetwork->Recalculate(m_pComponent);
}

double CSteamBackPressureInfo::GetBackPressure() const
{
    return m_Critical >= 0 && m_Critical < static_cast<int>(m_Paths.size())
               ? m_Paths[static_cast<size_t>(m_Critical)]->m_BackPressure
               : 0.0;
}

void CSteamBackPressureInfo::PostToPathObjects(void* value)
{
    if (!value || m_Critical < 0 || m_Critical >= static_cast<int>(m_Paths.size()))
        return;
    const CPath& path = *m_Paths[static_cast<size_t>(m_Critical)];
    for (int i = 1; i < path.GetSize(); ++i)
        m_pNetwork->QueryAt(path.m_Elements[i], value, UPDATE_SteamBackPressureNotice, m_Scenario);
}

void CSteamBackPressureInfo::GetPathObjects(CMyArray<CProjectDispObj*>& objects) const
{
    if (m_Critical < 0 || m_Critical >= static_cast<int>(m_Paths.size()))
        return;
    const CPath& path = *m_Paths[static_cast<size_t>(m_Critical)];
    for (int i = 0; i < path.GetSize(); ++i)
        if (CProjectDispObj* o = path.ObjectAt(i))
            objects.AddUnique(o);
}

// ---- drip-trap flow ----------------------------------------------------------------

CProjectDispObj* CSteamDripTrapFlowInfo::CPath::ObjectAt(int i) const
{
    return m_pNetwork->GetConnectInfoObject(m_Elements[i]);
}

bool CSteamDripTrapFlowInfo::CPath::IsReverse(const CPath& other) const { return ReverseOf(*this, other); }
bool CSteamDripTrapFlowInfo::CPath::HasPrefix(const CPath& other) const { return PrefixOf(*this, other); }

CSteamDripTrapFlowInfo& CSteamDripTrapFlowInfo::operator=(const CSteamDripTrapFlowInfo& other)
{
    if (this == &other)
        return *this;
    m_Scenario = other.m_Scenario;
    m_pComponent = other.m_pComponent;
    m_Connection = other.m_Connection;
    m_pNetwork = other.m_pNetwork;
    m_Built = other.m_Built;
    m_Objects.Copy(other.m_Objects);
    m_Flow = other.m_Flow;
    m_Status = other.m_Status;
    m_Paths.clear();
    for (const auto& p : other.m_Paths) {
        auto copy = std::make_unique<CPath>();
        *copy = *p;
        m_Paths.push_back(std::move(copy));
    }
    return *this;
}

void CSteamDripTrapFlowInfo::Init(int scenario, CProjectDispObj* component, int connection, bool reset,
                                  CNetworkPathServices* network)
{
    m_Scenario = scenario;
    m_pComponent = component;
    m_Connection = connection;
    m_pNetwork = network;
    if (reset)
        Reset();
}

void CSteamDripTrapFlowInfo::Reset()
{
    m_Status = 4;
    m_Flow = 0.0;
    m_Built = false;
    m_Paths.clear();
}

void CSteamDripTrapFlowInfo::BuildPaths()
{
    if (m_Built)
        return;
    Reset();
    m_Built = true;
    if (!m_pNetwork || !m_pComponent)
        return;
    const int node = m_pNetwork->FindConnectInfo(m_pComponent, m_Connection);
    if (node >= 0) {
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
                path.m_Elements.RemoveAll();
                path.m_Finished = true;
                continue;
            }
            const int last = path.m_Elements[n - 1];
            int branchFlag = 1;
            if (CProjectDispObj* component = m_pNetwork->GetConnectInfoComponent(last)) {
                const auto kind = m_pNetwork->GetObjectKind(component);
                if (AskFlag(m_pNetwork, last, UPDATE_SteamQuestion1, m_Scenario)) {
                    if (m_pNetwork->GetFlowCode(last, m_Scenario) != 2)
                        path.m_Elements.RemoveAll();
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
                if (AskFlag(m_pNetwork, last, UPDATE_SteamQuestion0, m_Scenario)
                    || AskFlag(m_pNetwork, last, UPDATE_SteamQuestion4, m_Scenario)) {
                    path.m_Elements.RemoveAll();
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
                if (kind == CNetworkPathServices::Kind_ValveControl2Way
                    || kind == CNetworkPathServices::Kind_ValvePressureReducing) {
                    path.m_Finished = true;
                    continue;
                }
                branchFlag = kind == CNetworkPathServices::Kind_TeePipeSteam ? 1 : 0;
            }
            m_pNetwork->AdvancePathAtBranch(path.m_Elements, n - 1, m_Scenario, 1, branchFlag);
            if (ForkContinuations(m_Paths, p, n) > 0) {
                changed = true;
                continue;
            }
            CPath& ended = *m_Paths[p];
            ended.m_Finished = true;
            changed = true;
            if (!(m_pNetwork->GetConnectInfoConnector(last) && IsConnectorEndRef(last))) {
                // A dead end at a component is no drip path.
                ended.m_Elements.RemoveAll();
                continue;
            }
            const int paired = PairedComponentEndRef(last);
            ended.m_Elements.Add(paired);
            if (m_pNetwork->GetConnectInfoComponent(paired))
                ended.m_Elements.RemoveAll();
        }
    }
    std::erase_if(m_Paths, [](const std::unique_ptr<CPath>& path) { return path->GetSize() == 0; });
    for (auto& path : m_Paths)
        path->m_Finished = true;
}

void CSteamDripTrapFlowInfo::TrimToSteamPipe()
{
    bool removed = false;
    for (auto& path : m_Paths) {
        while (path->GetSize() > 0) {
            CProjectDispObj* object = path->ObjectAt(0);
            if (object && m_pNetwork->GetObjectKind(object) == CNetworkPathServices::Kind_PipeSteam) {
                const BYTE service = m_pNetwork->GetPipeServiceCode(object);
                if (service >= 1 && service <= 3)
                    break;
            }
            path->m_Elements.RemoveAt(0);
            removed = true;
        }
    }
    if (removed)
        RemoveDuplicatePaths();
}

void CSteamDripTrapFlowInfo::TrimSharedTails(const CSteamDripTrapFlowInfo& other)
{
    for (const auto& pp : other.m_Paths) {
        const CPath& P = *pp;
        const int pn = P.GetSize();
        for (int q = static_cast<int>(m_Paths.size()) - 1; q >= 0; --q) {
            CPath& Q = *m_Paths[static_cast<size_t>(q)];
            const int qn = Q.GetSize();
            if (qn <= pn || pn == 0)
                continue;
            bool tail = true;
            for (int i = 0; i < pn && tail; ++i)
                tail = Q.m_Elements[qn - pn + i] == P.m_Elements[i];
            if (!tail)
                continue;
            const int last = Q.m_Elements[qn - 1];
            if ((last & CONNECT_REF_COMPONENT) && m_pNetwork->GetFlowCode(last, m_Scenario) != 1)
                Q.m_Elements.SetSize(qn - pn);
            else
                m_Paths.erase(m_Paths.begin() + q);
        }
    }
}

void CSteamDripTrapFlowInfo::TrimBothWaysEnds()
{
    bool removed = false;
    for (auto& path : m_Paths) {
        while (path->GetSize() > 0 && m_pNetwork->GetFlowCode(path->m_Elements[path->GetSize() - 1], m_Scenario) == 3) {
            path->m_Elements.SetSize(std::max(path->GetSize() - 2, 0));
            removed = true;
        }
    }
    if (removed)
        RemoveDuplicatePaths();
}

void CSteamDripTrapFlowInfo::RemoveDuplicatePaths()
{
    RemoveSameObjectPaths(m_Paths);
}

void CSteamDripTrapFlowInfo::Compute()
{
    m_Objects.RemoveAll();
    for (const auto& path : m_Paths)
        for (int i = 0; i < path->GetSize(); ++i)
            m_Objects.AddUnique(path->m_Elements[i]);
    m_Flow = 0.0;
    if (m_Built) {
        m_Status = 0;
        for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i) {
            double value = 0.0;
            const int answer = m_pNetwork->QueryAt(m_Objects[i], &value, UPDATE_SteamDripTrapFlow, m_Scenario);
            if (answer == QUERY_NOT_ANSWERED)
                continue;
            m_Status |= answer;
            m_Flow += value;
        }
        if (m_Status == 0)
            m_Status = 2;
    } else {
        m_Status = 4;
    }
    if (m_pNetwork && m_pComponent)
        m_pNetwork->Recalculate(m_pComponent);
}

void CSteamDripTrapFlowInfo::PostToObjects(void* value)
{
    if (!value || !m_pNetwork)
        return;
    for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i)
        m_pNetwork->QueryAt(m_Objects[i], value, UPDATE_SteamDripTrapNotice, m_Scenario);
}

void CSteamDripTrapFlowInfo::GetObjects(CMyArray<CProjectDispObj*>& objects) const
{
    for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i)
        if (CProjectDispObj* o = m_pNetwork->GetConnectInfoObject(m_Objects[i]))
            objects.AddUnique(o);
}

BOOL RunDripTrapFlowPasses(CSteamDripTrapFlowInfoArray& infos, BOOL (*cancel)(void*), void* context)
{
    const INT_PTR n = infos.GetSize();
    for (INT_PTR i = 0; i < n; ++i)
        infos[i]->BuildPaths();
    for (INT_PTR i = 0; i < n; ++i) {
        CSteamDripTrapFlowInfo& info = *infos[i];
        info.TrimToSteamPipe();
        for (INT_PTR j = 0; j < n; ++j)
            if (j != i && infos[j]->GetScenario() == info.GetScenario())
                info.TrimSharedTails(*infos[j]);
        info.RemoveDuplicatePaths();
        info.Compute();
        if (cancel && cancel(context))
            return TRUE;
    }
    return FALSE;
}
