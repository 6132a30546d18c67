// Walks along the connection graph: the three stepping operations that grow a
// path, and the project-level searches built on them.
#include "model/project/CProject.h"

#include "model/project/ProjectObjectTypes.h"
#include "platform/StringHelpers.h"

#include <stdexcept>
#include <vector>

namespace objtype {

WORD TypeOf(const CProjectDispObj* obj) { return obj ? obj->GetObjectType() : 0; }

bool IsTee(const CProjectDispObj* obj)
{
    switch (TypeOf(obj)) {
    case TeeDuct: case TeePipeHydronic: case TeePipeSteam: case TeeWiringControlAnalog:
    case TeeWiringControlDigital: case TeeWiringControlNetwork: case TeeWiringControlPower:
    case TeePipeDomestic: case TeePipeDWV: case TeePipeRefrigerant: case TeePipeVRF:
    case TeePipePressurizedWater:
        return true;
    default:
        return false;
    }
}

bool IsThreeWayValve(const CProjectDispObj* obj)
{
    const WORD t = TypeOf(obj);
    return t == ValveControl3Way || t == ValveMixing3Way || t == ValveZone3Way;
}

bool IsCircuitBlock(const CProjectDispObj* obj)
{
    const WORD t = TypeOf(obj);
    return t == TwinTee || t == HydraulicSeparator || t == RadiantMixingBlock || t == VestraMixingBlock ||
           t == QuadrelBlock;
}

}  // namespace objtype

namespace {

// Kinds that carry separate flow passages through one object: a walk may
// pass them more than once.
bool MayRepeat(const CProjectDispObj* obj)
{
    using namespace objtype;
    const WORD t = TypeOf(obj);
    return t == ManifoldDomestic || t == ManifoldHydronic || t == BranchUnitHydronicSingleUsage ||
           t == EnergyRecoveryAASingle;
}

CComponent* ComponentOf(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

}  // namespace

// ---- queries of components met on a walk ------------------------------------

BOOL CProject::QueryYes(CProjectDispObj* obj, DWORD code, int scenario, int point)
{
    CComponent* c = ComponentOf(obj);
    if (!c)
        return FALSE;
    BYTE answer = 0;
    c->QueryValue(&answer, code, scenario, point);
    return answer != 0;
}

BOOL CProject::HasFlowAnswer(CProjectDispObj* obj, int scenario, int point)
{
    CComponent* c = ComponentOf(obj);
    if (!c)
        return FALSE;
    double value = 0.0;
    const int status = c->QueryValue(&value, 0x06000000, scenario, point);
    return status != 1 && status != 8;
}

int CProject::GetTeePortOrder(const CProjectDispObj* tee, int scenario) const
{
    int inlets = 0, outlets = 0;
    for (int p = 0; p < 3; ++p) {
        const BYTE k = GetConnectPointFlowKind(tee, p, scenario);
        inlets += k == 1;
        outlets += k == 2;
    }
    if (inlets == 1 && outlets == 2)
        return TeeOneInTwoOut;
    if (inlets == 2 && outlets == 1)
        return TeeTwoInOneOut;
    return 0;
}

// ---- stepping ------------------------------------------------------------------

int CProject::AddPathStep(CMyArray<int>& path, int reference) const
{
    if ((reference & kNodeIndexMask) >= m_ConnectInfoArray.GetSize())
        return -2;
    CProjectDispObj* obj = GetConnectInfoObject(reference);
    if (!obj)
        return -2;
    bool repeat = MayRepeat(obj);
    if (!repeat && (reference & kComponentEnd)) {
        const CComponent* c = ComponentOf(obj);
        repeat = c && objtype::Is(c->GetOwner(), objtype::EnergyRecoveryAASingle);
    }
    if (!repeat)
        for (INT_PTR i = 0; i < path.GetSize(); ++i)
            if (GetConnectInfoObject(path[i]) == obj)
                return static_cast<int>(i);
    path.Add(reference);
    return -1;
}

int CProject::AdvancePath(CMyArray<int>& path, int element) const
{
    const int e = path[element];
    const int n = e & kNodeIndexMask;
    const CConnectInfo& node = m_ConnectInfoArray[n];
    if (!node.m_pOwner)
        return -2;
    if (!(e & kComponentEnd))
        return AddPathStep(path, n | kComponentEnd);
    if (node.m_pConnector)
        return AddPathStep(path, n | kConnectorEnd);
    if (node.m_pairedNode != -1)
        return AddPathStep(path, node.m_pairedNode | kComponentEnd);
    return -2;
}

int CProject::AdvancePathAtBranch(CMyArray<int>& path, int element, int scenario, int filters, BOOL teeMode) const
{
    const int e = path[element];
    const int n = e & kNodeIndexMask;
    const CConnectInfo& node = m_ConnectInfoArray[n];
    if (!node.m_pOwner)
        return -2;
    if (!(e & kComponentEnd))
        return AddPathStep(path, (n ^ 1) | kComponentEnd);

    const BYTE f = node.GetScenarioData(scenario);
    const bool pipeTee =
        objtype::Is(node.m_pOwner, objtype::TeePipeHydronic) || objtype::Is(node.m_pOwner, objtype::TeePipeDomestic);
    int result = -2;
    for (INT_PTR i = 0; i < node.m_siblings.GetSize(); ++i) {
        const int s = node.m_siblings[i];
        const CConnectInfo& sib = m_ConnectInfoArray[s];
        const BYTE g = sib.GetScenarioData(scenario);
        auto filtered = [&] {
            if ((filters & 0x1) && (f == 3 || g == 3))
                return true;
            if ((filters & 0x2) && (f == 4 || g == 4))
                return true;
            return (filters & 0x4) && (f == 3 || f == 4) && (g == 1 || g == 2);
        };
        bool go;
        if (teeMode)
            go = pipeTee ? (g != 0 || filtered()) : true;
        else
            go = (f == 1 && g == 2) || (f == 2 && g == 1) || filtered();
        if (go && sib.m_pConnector)
            result = AddPathStep(path, s | kConnectorEnd);
    }
    if (node.m_pairedNode != -1)
        return AddPathStep(path, node.m_pairedNode | kComponentEnd);
    return result;
}

int CProject::StartWalk(CMyArray<int>& path, const CProjectDispObj* obj, int point) const
{
    CMyArray<int> starts;
    FindConnectInfoAll(starts, obj, point);
    for (int n : starts)
        path.Add(n | kComponentEnd);
    const int count = static_cast<int>(path.GetSize());
    for (int i = 0; i < count; ++i)
        AdvancePath(path, i);
    return count;
}

// ---- searches ----------------------------------------------------------------------

void CProject::FindConnectedComponents(int scenario, CObArray& components, CMyArray<int>& points, CComponent* component,
                                       int point) const
{
    components.RemoveAll();
    points.RemoveAll();
    CMyArray<int> starts;
    FindConnectInfoAll(starts, component, point);
    for (int start : starts) {
        CMyArray<int> path;
        path.Add(start | kComponentEnd);
        AdvancePath(path, 0);
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            CProjectDispObj* obj = GetConnectInfoObject(path[i]);
            if (!obj)
                continue;
            if ((path[i] & kComponentEnd) && !objtype::IsTee(obj)) {
                components.Add(obj);
                points.Add(GetConnectInfoOwnerIndex(path[i]));
                continue;
            }
            AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0x4, FALSE);
        }
    }
}

namespace {

struct SFound {
    CProjectDispObj* component;
    int point;
};

// Takes out of every later list the components of an earlier one, so that a
// component reached from two ports counts for neither.
void RemoveSharedEntries(std::vector<std::vector<SFound>>& lists)
{
    for (size_t i = 0; i < lists.size(); ++i)
        for (size_t j = 0; j < lists.size(); ++j) {
            if (i == j)
                continue;
            auto& other = lists[j];
            for (size_t k = other.size(); k-- > 0;) {
                bool shared = false;
                for (const SFound& f : lists[i])
                    shared = shared || f.component == other[k].component;
                if (shared)
                    other.erase(other.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
}

}  // namespace

void CProject::FindServedEquipment(int scenario, CComponent*& found, int& foundPoint, CProjectDispObj* obj, int portA,
                                   int portB, int portC, BOOL severalAllowed) const
{
    using namespace objtype;
    found = nullptr;
    foundPoint = -1;
    std::vector<std::vector<SFound>> lists(3);
    const int ports[3] = {portA, portB, portC};
    for (int port = 0; port < 3; ++port) {
        CMyArray<int> path;
        const int starts = StartWalk(path, obj, ports[port]);
        for (INT_PTR i = starts; i < path.GetSize(); ++i) {
            CProjectDispObj* o = GetConnectInfoObject(path[i]);
            if (!o)
                continue;
            if (path[i] & kComponentEnd) {
                const int p = GetConnectInfoOwnerIndex(path[i]);
                const WORD t = TypeOf(o);
                if (t == TeePipeHydronic || t == TeePipeDomestic || t == TeePipePressurizedWater ||
                    t == TeePipeRefrigerant || t == TeePipeVRF) {
                    if (!severalAllowed && GetTeePortOrder(o, scenario) != 0)
                        continue;
                } else if (IsCircuitBlock(o)) {
                    continue;
                } else if (QueryYes(o, 0x03000000, scenario, p) || QueryYes(o, 0x09000000, scenario, p) ||
                           QueryYes(o, 0x0E000000, scenario, p) || QueryYes(o, 0x10000000, scenario, p)) {
                    lists[static_cast<size_t>(port)].push_back({o, p});
                    continue;
                } else if (HasFlowAnswer(o, scenario, p)) {
                    continue;
                }
            }
            AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0x4, FALSE);
        }
    }
    RemoveSharedEntries(lists);
    for (size_t j = 0; j < 3; ++j) {
        bool only = !lists[j].empty();
        for (size_t k = 0; k < 3; ++k)
            only = only && (k == j || lists[k].empty());
        if (!only)
            continue;
        const SFound* answer = nullptr;
        if (severalAllowed) {
            for (const SFound& f : lists[j])
                if (!answer || CompareNatural(f.component->GetIdentification(), answer->component->GetIdentification()) < 0)
                    answer = &f;
        } else if (lists[j].size() == 1) {
            answer = &lists[j][0];
        }
        if (answer) {
            found = ComponentOf(answer->component);
            foundPoint = answer->point;
        }
        return;
    }
}

CProjectDispObj* CProject::FindEquipmentServedByPump(int scenario, CComponent* component, int* point) const
{
    using namespace objtype;
    const int start = FindConnectInfo(component, 1);
    if (start < 0)
        return nullptr;
    CMyArray<int> path;
    path.Add(start | kComponentEnd);
    AdvancePath(path, 0);
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        CProjectDispObj* o = GetConnectInfoObject(path[i]);
        if (!o)
            continue;
        if (path[i] & kComponentEnd) {
            const int p = GetConnectInfoOwnerIndex(path[i]);
            const WORD t = TypeOf(o);
            if (t == TeePipeHydronic || t == TeePipeDomestic || t == TeePipeDWV) {
                if (GetTeePortOrder(o, scenario) != 0)
                    return nullptr;
            } else if (IsCircuitBlock(o)) {
                return nullptr;
            } else if (QueryYes(o, 0x03000000, scenario, p)) {
                if (point)
                    *point = p;
                return o;
            } else if (HasFlowAnswer(o, scenario, p)) {
                return nullptr;
            }
        }
        AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0x3, FALSE);
    }
    return nullptr;
}

void CProject::FindServingPump(int scenario, CComponent*& found, CProjectDispObj* obj, int portA, int portB) const
{
    using namespace objtype;
    found = nullptr;
    std::vector<std::vector<SFound>> lists(2);
    const int ports[2] = {portA, portB};
    for (int port = 0; port < 2; ++port) {
        CMyArray<int> path;
        const int starts = StartWalk(path, obj, ports[port]);
        for (INT_PTR i = starts; i < path.GetSize(); ++i) {
            CProjectDispObj* o = GetConnectInfoObject(path[i]);
            if (!o)
                continue;
            if (path[i] & kComponentEnd) {
                const int p = GetConnectInfoOwnerIndex(path[i]);
                void* head = nullptr;
                if (CComponent* c = ComponentOf(o))
                    c->QueryValue(&head, 0x06150000, scenario, p);
                const WORD t = TypeOf(o);
                if (t == TeePipeHydronic) {
                    if (GetTeePortOrder(o, scenario) != 0)
                        continue;
                } else if (t == TwinTee || t == HydraulicSeparator) {
                    continue;
                } else if (head) {
                    lists[static_cast<size_t>(port)].push_back({o, p});
                    continue;
                }
            }
            AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0x3, FALSE);
        }
    }
    RemoveSharedEntries(lists);
    for (int i = 0; i < 2; ++i)
        if (lists[static_cast<size_t>(i)].size() == 1 && lists[static_cast<size_t>(1 - i)].size() != 1) {
            found = ComponentOf(lists[static_cast<size_t>(i)][0].component);
            return;
        }
}

namespace {

// Side 1 or 2 of a circuit end at a point; 0 when the point is none.
int CircuitEndSide(CProjectDispObj* o, int scenario, int p)
{
    if (CProject::QueryYes(o, 0x03000000, scenario, p) || CProject::QueryYes(o, 0x09000000, scenario, p))
        return 1;
    if (CProject::QueryYes(o, 0x03010000, scenario, p) || CProject::QueryYes(o, 0x09010000, scenario, p))
        return 2;
    return 0;
}

}  // namespace

BOOL CProject::IsOppositeLeg(int scenario, int b, int c) const
{
    auto directionAt = [&](CProjectDispObj* o, int p) -> BYTE {
        CComponent* comp = ComponentOf(o);
        const int s = scenario < 0 ? 0 : scenario;
        if (!comp || p < 0 || s >= GetScenarioCount())
            return 0;
        try {
            return comp->GetFlowDirection(s, p);
        } catch (const std::exception&) {
            return 0;  // a point without a record for the scenario has no direction
        }
    };

    CProjectDispObj* recorded = nullptr;
    DWORD flags = 0;
    {
        CMyArray<int> path;
        path.Add((b & kNodeIndexMask) | kComponentEnd);
        AdvancePath(path, 0);
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            CProjectDispObj* o = GetConnectInfoObject(path[i]);
            if (!o)
                continue;
            if (path[i] & kComponentEnd) {
                const int p = GetConnectInfoOwnerIndex(path[i]);
                const int side = CircuitEndSide(o, scenario, p);
                if (side != 0) {
                    const BYTE d = directionAt(o, p);
                    if (d == 1 || d == 2) {
                        recorded = o;
                        flags |= static_cast<DWORD>(d) << (side == 1 ? 0 : 4);
                    }
                    continue;
                }
            }
            AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0, TRUE);
        }
    }
    if (!recorded)
        return FALSE;

    CMyArray<int> path;
    path.Add((c & kNodeIndexMask) | kComponentEnd);
    AdvancePath(path, 0);
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        CProjectDispObj* o = GetConnectInfoObject(path[i]);
        if (!o)
            continue;
        if (path[i] & kComponentEnd) {
            const int p = GetConnectInfoOwnerIndex(path[i]);
            const int side = CircuitEndSide(o, scenario, p);
            if (side != 0) {
                const BYTE d = directionAt(o, p);
                // The flag word the first leg must show for an opposite leg,
                // and the one that proves it is not.
                DWORD match = 0, mismatch = 0;
                if (side == 1 && d == 1) { match = 0x2; mismatch = 0x20; }
                else if (side == 1 && d == 2) { match = 0x1; mismatch = 0x10; }
                else if (side == 2 && d == 1) { match = 0x20; mismatch = 0x2; }
                else if (side == 2 && d == 2) { match = 0x10; mismatch = 0x1; }
                if (match != 0) {
                    if (o == recorded && flags == match)
                        return TRUE;
                    if (flags == mismatch)
                        return FALSE;
                }
                continue;
            }
        }
        AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0, TRUE);
    }
    return FALSE;
}
