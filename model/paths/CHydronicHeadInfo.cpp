#include "model/paths/CHydronicHeadInfo.h"

#include "model/paths/NetworkPathWalk.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

using namespace pathwalk;

namespace {

// The walk's bounds are the shared ones of pathwalk; a chain of pumps in
// series is bounded the same way.
constexpr size_t MAX_CHAINS = 4096;

constexpr double FLOW_TOLERANCE = 0.001;

CHydronicHeadInfo* AskHeadInfo(CNetworkPathServices* network, int ref, int scenario)
{
    if (!network || !network->GetConnectInfoComponent(ref))
        return nullptr;
    CHydronicHeadInfo* info = nullptr;
    network->QueryAt(ref, &info, UPDATE_HydronicHeadInfo, scenario);
    return info;
}

void AddUniqueObject(CMyArray<CProjectDispObj*>& objects, CProjectDispObj* object)
{
    if (object)
        objects.AddUnique(object);
}

} // namespace

// ---- CPath ---------------------------------------------------------------

CProjectDispObj* CHydronicHeadInfo::CPath::ObjectAt(int i) const
{
    return m_pNetwork ? m_pNetwork->GetConnectInfoObject(m_Elements[i]) : nullptr;
}

bool CHydronicHeadInfo::CPath::IsLoop() const
{
    return GetSize() >= 2 && ObjectAt(0) == ObjectAt(GetSize() - 1);
}

bool CHydronicHeadInfo::CPath::StartsWithInflow() const
{
    return GetSize() > 0 && m_pNetwork->GetFlowCode(m_Elements[0], m_Scenario) == 1;
}

bool CHydronicHeadInfo::CPath::HasStopAtNextPump() const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CHydronicHeadInfo* info = AskHeadInfo(m_pNetwork, m_Elements[i], m_Scenario);
        if (info && info->StopsAtNextPump())
            return true;
    }
    return false;
}

int CHydronicHeadInfo::CPath::CountHeadSources() const
{
    if (HasStopAtNextPump())
        return 1;
    std::vector<const CHydronicHeadInfo*> seen;
    for (int i = 0; i < GetSize(); ++i) {
        const CHydronicHeadInfo* info = AskHeadInfo(m_pNetwork, m_Elements[i], m_Scenario);
        if (info && std::find(seen.begin(), seen.end(), info) == seen.end())
            seen.push_back(info);
    }
    return static_cast<int>(seen.size());
}

CHydronicHeadInfo* CHydronicHeadInfo::CPath::GetEndHeadInfo() const
{
    if (GetSize() < 2)
        return nullptr;
    const int last = m_Elements[GetSize() - 1];
    if (!m_pNetwork->GetConnectInfoComponent(last) || ObjectAt(GetSize() - 1) == ObjectAt(0))
        return nullptr;
    return AskHeadInfo(m_pNetwork, last, m_Scenario);
}

bool CHydronicHeadInfo::CPath::ContainsConnector(const CProjectDispObj* connector) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_pNetwork->GetConnectInfoConnector(m_Elements[i]) == connector)
            return true;
    return false;
}

int CHydronicHeadInfo::CPath::GetEndFlowCodes() const
{
    int codes = 0;
    if (GetSize() == 0)
        return codes;
    for (int i : {0, GetSize() - 1}) {
        if (!AskHeadInfo(m_pNetwork, m_Elements[i], m_Scenario))
            continue;
        const BYTE flow = m_pNetwork->GetFlowCode(m_Elements[i], m_Scenario);
        if (flow == 1)
            codes |= 1;
        else if (flow == 2)
            codes |= 2;
    }
    return codes;
}

void CHydronicHeadInfo::CPath::Truncate(int size)
{
    m_Elements.SetSize(std::max(size, 0));
}

void CHydronicHeadInfo::CPath::ComputeHeads()
{
    m_MajorEquipmentHead = m_OtherComponentHead = m_ConnectorHead = 0.0;
    m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 0;
    m_MajorEquipment.RemoveAll();
    m_OtherComponents.RemoveAll();
    m_Connectors.RemoveAll();

    if (GetSize() > 0) {
        const int first = StartsWithInflow() ? 1 : 0;
        const int last = IsLoop() ? GetSize() - 2 : GetSize() - 1;
        const bool stopAtNext = HasStopAtNextPump();
        for (int i = first; i <= last; ++i) {
            const int ref = m_Elements[i];
            CProjectDispObj* component = m_pNetwork->GetConnectInfoComponent(ref);
            if (component) {
                if (i != 0 && stopAtNext && AskHeadInfo(m_pNetwork, ref, m_Scenario))
                    break;
                m_pNetwork->Recalculate(component);
                double head = 0.0;
                const int answer = m_pNetwork->QueryAt(ref, &head, UPDATE_HydronicHead, m_Scenario);
                if (answer == QUERY_NOT_ANSWERED)
                    continue;
                if (m_pNetwork->IsMajorEquipment(component)) {
                    m_MajorEquipmentHead += head;
                    m_MajorEquipmentStatus |= answer;
                    m_MajorEquipment.Add(ref);
                } else {
                    m_OtherComponentHead += head;
                    m_OtherComponentStatus |= answer;
                    m_OtherComponents.Add(ref);
                }
            } else if (m_pNetwork->GetConnectInfoConnector(ref)) {
                double head = 0.0;
                const int answer = m_pNetwork->QueryAt(ref, &head, UPDATE_HydronicHead, m_Scenario);
                if (answer == QUERY_NOT_ANSWERED)
                    continue;
                m_ConnectorHead += head;
                m_ConnectorStatus |= answer;
                m_Connectors.Add(ref);
            }
        }
    }
    if (m_MajorEquipmentStatus == 0)
        m_MajorEquipmentStatus = 2;
    if (m_OtherComponentStatus == 0)
        m_OtherComponentStatus = 2;
    if (m_ConnectorStatus == 0)
        m_ConnectorStatus = 2;
}

// ---- CHydronicHeadInfo ---------------------------------------------------

CHydronicHeadInfo::CHydronicHeadInfo(const CHydronicHeadInfo& other)
{
    *this = other;
}

CHydronicHeadInfo& CHydronicHeadInfo::operator=(const CHydronicHeadInfo& other)
{
    if (this == &other)
        return *this;
    m_Scenario = other.m_Scenario;
    m_pComponent = other.m_pComponent;
    m_FirstConnection = other.m_FirstConnection;
    m_SecondConnection = other.m_SecondConnection;
    m_Flow = other.m_Flow;
    m_StopAtNextPump = other.m_StopAtNextPump;
    m_pNetwork = other.m_pNetwork;
    m_Built = other.m_Built;
    m_MajorEquipmentStatus = other.m_MajorEquipmentStatus;
    m_OtherComponentStatus = other.m_OtherComponentStatus;
    m_ConnectorStatus = other.m_ConnectorStatus;
    m_CriticalA = other.m_CriticalA;
    m_CriticalB = other.m_CriticalB;
    m_Loop = other.m_Loop;
    m_Paths.clear();
    for (const auto& p : other.m_Paths)
        m_Paths.push_back(std::make_unique<CPath>(*p));
    m_ExtendedPaths.clear();
    for (const auto& p : other.m_ExtendedPaths)
        m_ExtendedPaths.push_back(std::make_unique<CPath>(*p));
    return *this;
}

void CHydronicHeadInfo::Init(int scenario, CProjectDispObj* component, int firstConnection, int secondConnection,
                             bool reset, CNetworkPathServices* network)
{
    m_Scenario = scenario;
    m_pComponent = component;
    m_FirstConnection = firstConnection;
    m_SecondConnection = secondConnection;
    m_Flow = 0.0;
    m_pNetwork = network;
    m_StopAtNextPump = network && component && network->StopsHeadPathAtNextPump(component);
    if (reset)
        Reset();
}

void CHydronicHeadInfo::Reset()
{
    m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 4;
    m_CriticalA = m_CriticalB = -1;
    m_Loop = false;
    m_Built = false;
    m_Paths.clear();
    m_ExtendedPaths.clear();
}

std::unique_ptr<CHydronicHeadInfo::CPath> CHydronicHeadInfo::NewPath() const
{
    auto path = std::make_unique<CPath>();
    path->m_Scenario = m_Scenario;
    path->m_pNetwork = m_pNetwork;
    return path;
}

void CHydronicHeadInfo::BuildPaths()
{
    if (m_Built)
        return;
    Reset();
    m_Built = true;
    if (!m_pNetwork || !m_pComponent)
        return;

    const int secondNode = m_pNetwork->FindConnectInfo(m_pComponent, m_SecondConnection);
    m_Flow = 0.0;
    int answer = QUERY_NOT_ANSWERED;
    if (secondNode >= 0)
        answer = m_pNetwork->QueryAt(ComponentEndRef(secondNode), &m_Flow, UPDATE_HydronicFlow, m_Scenario);
    if (answer != QUERY_NOT_ON_PATH && m_Flow == 0.0)
        return;

    for (int connection : {m_FirstConnection, m_SecondConnection}) {
        const int node = m_pNetwork->FindConnectInfo(m_pComponent, connection);
        if (node < 0)
            continue;
        auto path = NewPath();
        path->m_Elements.Add(ComponentEndRef(node));
        m_pNetwork->AdvancePath(path->m_Elements, 0);
        if (path->GetSize() == 1)
            path->m_Finished = true;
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
            CProjectDispObj* component = m_pNetwork->GetConnectInfoComponent(last);
            if (component) {
                if (m_pNetwork->GetFlowCode(last, m_Scenario) == m_pNetwork->GetFlowCode(path.m_Elements[0], m_Scenario)) {
                    path.Truncate(n - 2);
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
                if (component != m_pComponent && AskHeadInfo(m_pNetwork, last, m_Scenario)) {
                    path.m_Finished = true;
                    continue;
                }
                double head = 0.0;
                if (m_pNetwork->QueryAt(last, &head, UPDATE_HydronicHead, m_Scenario) == QUERY_NOT_ON_PATH) {
                    path.Truncate(n - 2);
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
            }
            m_pNetwork->AdvancePathAtBranch(path.m_Elements, n - 1, m_Scenario, 1, 0);
            const int k = path.GetSize() - n;
            if (k <= 0) {
                path.m_Finished = true;
                if (m_pNetwork->GetConnectInfoConnector(last) && IsConnectorEndRef(last)) {
                    path.m_Elements.Add(PairedComponentEndRef(last));
                    changed = true;
                }
                continue;
            }
            changed = true;
            // The path keeps the first continuation; every further one forks a copy.
            CMyArray<int> continuations;
            for (int j = n; j < n + k; ++j)
                continuations.Add(path.m_Elements[j]);
            path.Truncate(n + 1);
            for (int j = 1; j < k && m_Paths.size() < MAX_PATHS; ++j) {
                auto fork = std::make_unique<CPath>(*m_Paths[p]);
                fork->m_Finished = false;
                fork->m_Elements[n] = continuations[j];
                m_Paths.push_back(std::move(fork));
            }
        }
    }
    // A walk that hit a bound is ended where it stands.
    for (auto& path : m_Paths)
        path->m_Finished = true;
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::RemoveDuplicatePaths()
{
    RemoveRepeatedPaths(m_Paths);
}

void CHydronicHeadInfo::KeepShortestLoops()
{
    int fewest = 999999;
    bool anyLoop = false;
    for (const auto& path : m_Paths) {
        if (path->IsLoop()) {
            anyLoop = true;
            fewest = std::min(fewest, path->CountHeadSources());
        }
    }
    if (!anyLoop)
        return;
    m_Loop = true;
    std::erase_if(m_Paths, [fewest](const std::unique_ptr<CPath>& path) {
        return !path->IsLoop() || path->CountHeadSources() > fewest;
    });
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::TrimUnknownFlowEnds()
{
    if (m_Loop)
        return;
    bool shortened = false;
    for (auto& path : m_Paths) {
        if (path->IsLoop())
            continue;
        while (path->GetSize() > 1) {
            const BYTE flow = m_pNetwork->GetFlowCode(path->m_Elements[path->GetSize() - 1], m_Scenario);
            if (flow == 1 || flow == 2)
                break;
            path->Truncate(std::max(path->GetSize() - 2, 1));
            shortened = true;
        }
    }
    if (shortened)
        RemoveDuplicatePaths();
}

void CHydronicHeadInfo::ExtendAcrossSeriesPumps()
{
    m_ExtendedPaths.clear();
    if (m_Loop || m_Paths.empty())
        return;

    using Link = std::pair<const CHydronicHeadInfo*, int>;
    using Chain = std::vector<Link>;
    std::vector<Chain> chains;
    for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i)
        chains.push_back(Chain{{this, i}});

    const auto pathOf = [](const Link& link) -> const CPath& { return *link.first->m_Paths[static_cast<size_t>(link.second)]; };
    int fewest = 999999;
    size_t c = 0;
    while (c < chains.size()) {
        const Chain& chain = chains[c];
        const int measure = static_cast<int>(chain.size()) + (chain.front().first != chain.back().first ? 1 : 0);
        const CPath& lastPath = pathOf(chain.back());
        const CHydronicHeadInfo* end = lastPath.GetEndHeadInfo();
        if (!end) {
            ++c;
            continue;
        }
        if (!IsEqual(end->m_Flow, m_Flow, FLOW_TOLERANCE)) {
            chains.erase(chains.begin() + static_cast<long>(c));
            continue;
        }
        if (end == this) {
            if (measure < fewest) {
                fewest = measure;
                ++c;
            } else if (measure == fewest) {
                ++c;
            } else {
                chains.erase(chains.begin() + static_cast<long>(c));
            }
            continue;
        }
        bool repeated = false;
        for (size_t i = 0; i < chain.size() && !repeated; ++i)
            for (size_t j = i + 1; j < chain.size(); ++j)
                if (chain[i].first == chain[j].first)
                    repeated = true;
        if (repeated || measure > fewest) {
            chains.erase(chains.begin() + static_cast<long>(c));
            continue;
        }
        const int arrivedAt = m_pNetwork->GetConnectInfoOwnerIndex(lastPath.m_Elements[lastPath.GetSize() - 1]);
        const int opposite = arrivedAt == end->m_FirstConnection ? end->m_SecondConnection : end->m_FirstConnection;
        std::vector<Chain> made;
        for (int j = 0; j < static_cast<int>(end->m_Paths.size()); ++j) {
            const CPath& next = *end->m_Paths[static_cast<size_t>(j)];
            if (next.GetSize() > 0 && m_pNetwork->GetConnectInfoOwnerIndex(next.m_Elements[0]) == opposite) {
                Chain longer = chain;
                longer.emplace_back(end, j);
                made.push_back(std::move(longer));
            }
        }
        if (made.empty() || chains.size() + made.size() > MAX_CHAINS) {
            ++c;
            continue;
        }
        chains.erase(chains.begin() + static_cast<long>(c));
        for (Chain& m : made)
            chains.push_back(std::move(m));
    }

    for (const Chain& chain : chains) {
        auto path = NewPath();
        for (size_t i = 0; i < chain.size(); ++i) {
            const CPath& part = pathOf(chain[i]);
            for (int e = (i == 0 ? 0 : 1); e < part.GetSize() && path->GetSize() < MAX_PATH_ELEMENTS; ++e)
                path->m_Elements.Add(part.m_Elements[e]);
        }
        path->m_Finished = true;
        m_ExtendedPaths.push_back(std::move(path));
    }
}

void CHydronicHeadInfo::AdoptExtendedPaths()
{
    if (m_ExtendedPaths.empty())
        return;
    m_Paths = std::move(m_ExtendedPaths);
    m_ExtendedPaths.clear();
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::AdoptExtendedPathsAndKeepLoops()
{
    AdoptExtendedPaths();
    KeepShortestLoops();
}

void CHydronicHeadInfo::RemoveUndecoupledPaths()
{
    for (int p = static_cast<int>(m_Paths.size()) - 1; p >= 0; --p) {
        CPath& path = *m_Paths[static_cast<size_t>(p)];
        const int n = path.GetSize();
        if (n == 0)
            continue;
        const CHydronicHeadInfo* start = AskHeadInfo(m_pNetwork, path.m_Elements[0], m_Scenario);
        const CHydronicHeadInfo* end = AskHeadInfo(m_pNetwork, path.m_Elements[n - 1], m_Scenario);
        if (!start || !end || start == end)
            continue;

        // Headers and manifolds the path passes only once decouple it.
        std::vector<const CProjectDispObj*> headers;
        for (int i = 0; i < n; ++i) {
            const CProjectDispObj* c = m_pNetwork->GetConnectInfoComponent(path.m_Elements[i]);
            if (!c)
                continue;
            const auto kind = m_pNetwork->GetObjectKind(c);
            if (kind != CNetworkPathServices::Kind_HeaderHydronic && kind != CNetworkPathServices::Kind_ManifoldHydronic)
                continue;
            auto twin = std::find(headers.begin(), headers.end(), c);
            if (twin != headers.end())
                headers.erase(twin);
            else
                headers.push_back(c);
        }

        const bool forwards = !headers.empty() && IsLess(start->m_Flow, end->m_Flow, FLOW_TOLERANCE);
        bool cut = false;
        for (int step = 0; step < n && !cut; ++step) {
            const int i = forwards ? step : n - 1 - step;
            const CProjectDispObj* c = m_pNetwork->GetConnectInfoComponent(path.m_Elements[i]);
            if (!c)
                continue;
            const auto kind = m_pNetwork->GetObjectKind(c);
            if (kind == CNetworkPathServices::Kind_TeePipeHydronic) {
                if (headers.empty() && m_pNetwork->TeeSplitsOrJoins(c, m_Scenario)) {
                    path.Truncate(i + 1);
                    cut = true;
                }
            } else if ((kind == CNetworkPathServices::Kind_HeaderHydronic || kind == CNetworkPathServices::Kind_ManifoldHydronic)
                       && std::find(headers.begin(), headers.end(), c) != headers.end()) {
                path.Truncate(i + 1);
                cut = true;
            }
        }
        if (!cut && IsNotEqual(start->m_Flow, end->m_Flow, FLOW_TOLERANCE))
            m_Paths.erase(m_Paths.begin() + p);
    }
    RemoveDuplicatePaths();
}

bool CHydronicHeadInfo::TrimAtLoopConnectors(const CHydronicHeadInfo& other)
{
    if (m_Loop)
        return false;
    bool removed = false;
    for (auto& path : m_Paths) {
        while (path->GetSize() >= 3) {
            const int ref = path->m_Elements[path->GetSize() - 2];
            const CProjectDispObj* connector = m_pNetwork->GetConnectInfoConnector(ref);
            if (!connector)
                break;
            const bool onLoop = std::any_of(other.m_Paths.begin(), other.m_Paths.end(),
                                            [connector](const std::unique_ptr<CPath>& p) { return p->ContainsConnector(connector); });
            if (!onLoop)
                break;
            path->Truncate(path->GetSize() - 2);
            removed = true;
        }
    }
    return removed;
}

void CHydronicHeadInfo::Evaluate()
{
    for (auto& path : m_Paths)
        path->ComputeHeads();
    RemoveDuplicatePaths();
    m_CriticalA = m_CriticalB = -1;
    if (m_Built)
        m_MajorEquipmentStatus = m_OtherComponentStatus = m_ConnectorStatus = 0;

    int loop = -1, inflow = -1, outflow = -1;
    const auto better = [this](int candidate, int i) {
        return candidate < 0 || m_Paths[static_cast<size_t>(i)]->GetTotal() > m_Paths[static_cast<size_t>(candidate)]->GetTotal();
    };
    for (int i = 0; i < static_cast<int>(m_Paths.size()); ++i) {
        const CPath& path = *m_Paths[static_cast<size_t>(i)];
        m_MajorEquipmentStatus |= path.m_MajorEquipmentStatus;
        m_OtherComponentStatus |= path.m_OtherComponentStatus;
        m_ConnectorStatus |= path.m_ConnectorStatus;
        if (m_Loop) {
            if (better(loop, i))
                loop = i;
        } else if (path.StartsWithInflow()) {
            if (better(inflow, i))
                inflow = i;
        } else if (better(outflow, i)) {
            outflow = i;
        }
    }
    if (loop >= 0) {
        m_CriticalA = loop;
    } else if (inflow >= 0 && outflow >= 0) {
        m_CriticalA = inflow;
        m_CriticalB = outflow;
    } else {
        m_CriticalA = inflow >= 0 ? inflow : outflow;
    }
    if (m_pNetwork && m_pComponent)
        m_pNetwork->Recalculate(m_pComponent);
}

double CHydronicHeadInfo::GroupHead(double CPath::*sum) const
{
    if (m_CriticalA < 0)
        return 0.0;
    double head = 0.0;
    for (int index : {m_CriticalA, m_CriticalB}) {
        if (index < 0 || index >= static_cast<int>(m_Paths.size()))
            continue;
        const CPath& path = *m_Paths[static_cast<size_t>(index)];
        head += path.*sum / std::max(path.CountHeadSources(), 1);
    }
    return head;
}

double CHydronicHeadInfo::GetMajorEquipmentHead() const { return GroupHead(&CPath::m_MajorEquipmentHead); }
double CHydronicHeadInfo::GetOtherComponentHead() const { return GroupHead(&CPath::m_OtherComponentHead); }
double CHydronicHeadInfo::GetConnectorHead() const { return GroupHead(&CPath::m_ConnectorHead); }

void CHydronicHeadInfo::GetPathObjects(CMyArray<CProjectDispObj*>& objects) const
{
    for (int index : {m_CriticalA, m_CriticalB}) {
        if (index < 0 || index >= static_cast<int>(m_Paths.size()))
            continue;
        const CPath& path = *m_Paths[static_cast<size_t>(index)];
        for (const CMyArray<int>* list : {&path.m_MajorEquipment, &path.m_OtherComponents, &path.m_Connectors})
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                AddUniqueObject(objects, m_pNetwork->GetConnectInfoObject((*list)[i]));
    }
}

void CHydronicHeadInfo::PostTo(const CMyArray<int> CPath::*list, void* value)
{
    if (!value || !m_pNetwork)
        return;
    for (int index : {m_CriticalA, m_CriticalB}) {
        if (index < 0 || index >= static_cast<int>(m_Paths.size()))
            continue;
        const CMyArray<int>& refs = (*m_Paths[static_cast<size_t>(index)]).*list;
        for (INT_PTR i = 0; i < refs.GetSize(); ++i)
            m_pNetwork->QueryAt(refs[i], value, UPDATE_HydronicCriticalPath, m_Scenario);
    }
}

void CHydronicHeadInfo::PostToPathObjects(void* value) { PostTo(&CPath::m_Elements, value); }
void CHydronicHeadInfo::PostToOtherPathComponents(void* value) { PostTo(&CPath::m_OtherComponents, value); }
void CHydronicHeadInfo::PostToPathConnectors(void* value) { PostTo(&CPath::m_Connectors, value); }

BOOL RunHydronicHeadPasses(CHydronicHeadInfoArray& infos, BOOL (*cancel)(void*), void* context)
{
    const INT_PTR n = infos.GetSize();
    const auto each = [&](auto&& pass) -> bool {
        for (INT_PTR i = 0; i < n; ++i) {
            pass(*infos[i]);
            if (cancel && cancel(context))
                return false;
        }
        return true;
    };
    if (!each([](CHydronicHeadInfo& h) { h.BuildPaths(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.KeepShortestLoops(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.TrimUnknownFlowEnds(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.ExtendAcrossSeriesPumps(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.AdoptExtendedPathsAndKeepLoops(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.RemoveUndecoupledPaths(); })) return TRUE;
    const bool trimmed = each([&](CHydronicHeadInfo& h) {
        if (h.HasLoop())
            return;
        // Each round can only shorten paths, so the rounds end; the bound is
        // for a network that answers inconsistently.
        for (int round = 0; round < 1000; ++round) {
            bool changed = false;
            for (INT_PTR j = 0; j < n; ++j) {
                const CHydronicHeadInfo& other = *infos[j];
                if (&other != &h && other.HasLoop() && other.GetScenario() == h.GetScenario())
                    changed = h.TrimAtLoopConnectors(other) || changed;
            }
            h.RemoveDuplicatePaths();
            if (!changed)
                break;
        }
    });
    if (!trimmed) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.ExtendAcrossSeriesPumps(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.AdoptExtendedPaths(); })) return TRUE;
    if (!each([](CHydronicHeadInfo& h) { h.Evaluate(); })) return TRUE;
    return FALSE;
}
