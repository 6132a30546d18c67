#include "model/paths/CAirSPPathSet.h"

#include "model/paths/NetworkPathWalk.h"

#include <algorithm>

using namespace pathwalk;

namespace {

// The continuation filters of an air walk: air devices are often left
// without a settled direction, so dual and no-flow points are crossed.
constexpr int kAirFilters = 3;

bool KeepsRecord(CNetworkPathServices* network, int ref, int scenario, DWORD code)
{
    void* record = nullptr;
    network->QueryAt(ref, &record, code, scenario);
    return record != nullptr;
}

}  // namespace

CAirSPPathSet& CAirSPPathSet::operator=(const CAirSPPathSet& other)
{
    if (this == &other)
        return *this;
    m_Paths.clear();
    for (const auto& p : other.m_Paths)
        m_Paths.push_back(std::make_unique<CPath>(*p));
    m_Critical = other.m_Critical;
    m_Status = other.m_Status;
    return *this;
}

void CAirSPPathSet::Clear()
{
    m_Paths.clear();
    m_Critical = -1;
    m_Status = 4;
}

void CAirSPPathSet::Trace(CNetworkPathServices* network, CProjectDispObj* owner, int connection, int scenario,
                          DWORD recordCode)
{
    Clear();
    if (!network || !owner || connection < 0)
        return;
    const int node = network->FindConnectInfo(owner, connection);
    if (node < 0)
        return;
    auto start = std::make_unique<CPath>();
    start->m_pNetwork = network;
    start->m_Scenario = scenario;
    start->m_Elements.Add(ComponentEndRef(node));
    network->AdvancePath(start->m_Elements, 0);
    start->m_Finished = start->GetSize() == 1;
    m_Paths.push_back(std::move(start));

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
            if (CProjectDispObj* component = network->GetConnectInfoComponent(last); component && component != owner) {
                double loss = 0.0;
                if (network->QueryAt(last, &loss, UPDATE_AirStaticPressure, scenario) == QUERY_NOT_ON_PATH) {
                    // Not an air device: the path ends with the duct before it.
                    path.m_Elements.SetSize(n - 1);
                    path.m_Finished = true;
                    changed = true;
                    continue;
                }
                if (KeepsRecord(network, last, scenario, recordCode)) {
                    path.m_Open = true;
                    path.m_Finished = true;
                    continue;
                }
            }
            network->AdvancePathAtBranch(path.m_Elements, n - 1, scenario, kAirFilters, FALSE);
            if (ForkContinuations(m_Paths, p, n) > 0) {
                changed = true;
                continue;
            }
            m_Paths[p]->m_Finished = true;
        }
    }
    for (auto& path : m_Paths)
        path->m_Finished = true;
    // The owner alone (a point without a duct, or a first device off the air
    // path) is no path.
    m_Paths.erase(std::remove_if(m_Paths.begin(), m_Paths.end(), [](const auto& p) { return p->GetSize() <= 1; }),
                  m_Paths.end());
}

void CAirSPPathSet::RemoveDuplicates()
{
    RemoveRepeatedPaths(m_Paths);
    m_Critical = -1;
}

BOOL CAirSPPathSet::Adopt(const CAirSPPathSet& other, const CProjectDispObj* otherOwner)
{
    BOOL added = FALSE;
    const size_t count = m_Paths.size();
    for (size_t p = 0; p < count && m_Paths.size() < MAX_PATHS; ++p) {
        if (!m_Paths[p]->m_Open)
            continue;
        const CPath& mine = *m_Paths[p];
        if (mine.GetSize() == 0 || mine.ObjectAt(mine.GetSize() - 1) != otherOwner)
            continue;
        for (const auto& theirs : other.m_Paths) {
            if (theirs->GetSize() == 0 || m_Paths.size() >= MAX_PATHS)
                continue;
            auto joined = std::make_unique<CPath>(mine);
            // The other path starts at its owner, which ends this one.
            for (int i = 1; i < theirs->GetSize() && joined->GetSize() < MAX_PATH_ELEMENTS; ++i)
                joined->m_Elements.Add(theirs->m_Elements[i]);
            joined->m_Open = theirs->m_Open;
            m_Paths.push_back(std::move(joined));
            added = TRUE;
        }
    }
    if (added) {
        // The open paths were continued; their stubs would only repeat them.
        for (size_t p = count; p-- > 0;)
            if (m_Paths[p]->m_Open && m_Paths[p]->GetSize() > 0 &&
                m_Paths[p]->ObjectAt(m_Paths[p]->GetSize() - 1) == otherOwner)
                m_Paths.erase(m_Paths.begin() + static_cast<std::ptrdiff_t>(p));
        m_Critical = -1;
    }
    return added;
}

void CAirSPPathSet::Evaluate()
{
    m_Critical = -1;
    m_Status = 0;
    for (size_t p = 0; p < m_Paths.size(); ++p) {
        CPath& path = *m_Paths[p];
        path.m_Loss = 0.0;
        path.m_Status = 0;
        // The owner's own loss is not part of the system outside it.
        for (int i = 1; i < path.GetSize(); ++i) {
            double loss = 0.0;
            const int answer = path.m_pNetwork->QueryAt(path.m_Elements[i], &loss, UPDATE_AirStaticPressure,
                                                        path.m_Scenario);
            if (answer == QUERY_NOT_ANSWERED || answer == QUERY_NOT_ON_PATH)
                continue;
            path.m_Loss += loss;
            path.m_Status |= answer;
        }
        m_Status |= path.m_Status;
        if (m_Critical < 0 || path.m_Loss > m_Paths[static_cast<size_t>(m_Critical)]->m_Loss)
            m_Critical = static_cast<int>(p);
    }
    if (m_Status == 0)
        m_Status = m_Paths.empty() ? 4 : 2;
}

BOOL CAirSPPathSet::HasClosedPath() const
{
    for (const auto& p : m_Paths)
        if (!p->m_Open)
            return TRUE;
    return FALSE;
}

double CAirSPPathSet::GetCriticalLoss() const
{
    return m_Critical >= 0 && m_Critical < static_cast<int>(m_Paths.size())
               ? m_Paths[static_cast<size_t>(m_Critical)]->m_Loss
               : 0.0;
}

void CAirSPPathSet::GetCriticalObjects(CMyArray<CProjectDispObj*>& objects) const
{
    if (m_Critical < 0 || m_Critical >= static_cast<int>(m_Paths.size()))
        return;
    const CPath& path = *m_Paths[static_cast<size_t>(m_Critical)];
    for (int i = 0; i < path.GetSize(); ++i)
        if (CProjectDispObj* object = path.ObjectAt(i); object && objects.Find(object) < 0)
            objects.Add(object);
}

void CAirSPPathSet::QueryCriticalItems(CMyPtrArray<CQueryObjectItem>& items) const
{
    if (m_Critical < 0 || m_Critical >= static_cast<int>(m_Paths.size()))
        return;
    const CPath& path = *m_Paths[static_cast<size_t>(m_Critical)];
    for (int i = 1; i < path.GetSize(); ++i)
        path.m_pNetwork->QueryAt(path.m_Elements[i], &items, UPDATE_AirStaticPressureItems, path.m_Scenario);
}
