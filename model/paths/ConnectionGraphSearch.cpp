#include "model/paths/ConnectionGraphSearch.h"

#include "model/display/CProjectDispObj.h"
#include "model/paths/NetworkPathWalk.h"

namespace {

enum class Verdict { Pass, Stop, Collect };

BYTE AskFlag(CNetworkPathServices& net, int ref, DWORD code, int scenario)
{
    BYTE answer = 0;
    net.QueryAt(ref, &answer, code, scenario);
    return answer;
}

// Grows the path from the start node, asking judge at every component end.
// judge(ref, verdictAfterCollect&) decides; a collected component's reference
// goes to out. Bounded by the path length a network can have.
template <class Judge>
BOOL Search(CNetworkPathServices& net, CProjectDispObj* component, int index, int scenario, BOOL firstOnly,
            CMyArray<int>& out, Judge judge, int extra = 0)
{
    const int node = net.FindConnectInfo(component, index);
    if (node < 0)
        return out.GetSize() > 0;
    CMyArray<int> path;
    path.Add(ComponentEndRef(node));
    net.AdvancePath(path, 0);
    for (INT_PTR i = 1; i < path.GetSize() && i < pathwalk::MAX_PATH_ELEMENTS; ++i) {
        const int ref = path[i];
        CProjectDispObj* found = net.GetConnectInfoComponent(ref);
        if (!found) {
            net.AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0, extra);
            continue;
        }
        bool passBeyond = true;
        const Verdict v = judge(ref, found, passBeyond);
        if (v == Verdict::Stop)
            continue;
        if (v == Verdict::Collect) {
            out.Add(ref);
            if (firstOnly)
                break;
        }
        if (passBeyond)
            net.AdvancePathAtBranch(path, static_cast<int>(i), scenario, 0, extra);
    }
    return out.GetSize() > 0;
}

BOOL TwoKindSearch(CNetworkPathServices& net, CProjectDispObj* component, BYTE group, BOOL firstOnly, int scenario,
                   BOOL second, int index, CMyArray<int>& out, BYTE* marked, const CRuntimeClass* stopClass)
{
    const DWORD base = static_cast<DWORD>(group) << 24;
    return Search(net, component, index, scenario, firstOnly, out,
                  [&](int ref, CProjectDispObj* c, bool& passBeyond) {
                      if (stopClass && c->IsKindOf(stopClass))
                          passBeyond = false;
                      Verdict v = Verdict::Pass;
                      if (AskFlag(net, ref, base, scenario))
                          v = second ? Verdict::Collect : Verdict::Stop;
                      else if (AskFlag(net, ref, base | 0x00010000, scenario))
                          v = second ? Verdict::Stop : Verdict::Collect;
                      if (v == Verdict::Collect && marked && AskFlag(net, ref, base | 0x00020000, scenario))
                          *marked = TRUE;
                      return v;
                  });
}

bool IsTee(CNetworkPathServices::ObjectKind kind)
{
    return kind == CNetworkPathServices::Kind_TeePipeHydronic || kind == CNetworkPathServices::Kind_TeePipeDomestic ||
           kind == CNetworkPathServices::Kind_TeePipeSteam;
}

const CProjectDispObj* ObjectOf(CNetworkPathServices& net, int ref)
{
    return net.GetConnectInfoObject(ref);
}

} // namespace

BOOL SearchPathForKinds(CNetworkPathServices& net, CProjectDispObj* component, BOOL firstOnly, int scenario,
                        BOOL second, int index, CMyArray<int>& out, BYTE& marked, const CRuntimeClass* stopClass)
{
    return TwoKindSearch(net, component, 0x03, firstOnly, scenario, second, index, out, &marked, stopClass);
}

BOOL SearchPathForKindsNoMark(CNetworkPathServices& net, CProjectDispObj* component, BYTE group, BOOL firstOnly,
                              int scenario, BOOL second, int index, CMyArray<int>& out)
{
    return TwoKindSearch(net, component, group, firstOnly, scenario, second, index, out, nullptr, nullptr);
}

BOOL SearchPathFourKinds(CNetworkPathServices& net, CProjectDispObj* component, BOOL firstOnly, int scenario, BOOL f1,
                         BOOL f2, int index, CMyArray<int>& out)
{
    const int wanted = f1 && f2 ? 0 : (!f1 && f2 ? 1 : (f1 && !f2 ? 2 : 3));
    return Search(net, component, index, scenario, firstOnly, out, [&](int ref, CProjectDispObj*, bool&) {
        for (int item = 0; item < 4; ++item)
            if (AskFlag(net, ref, 0x09000000u | (static_cast<DWORD>(item) << 16), scenario))
                return item == wanted ? Verdict::Collect : Verdict::Stop;
        return Verdict::Pass;
    });
}

BOOL ClassifyPathKinds(CNetworkPathServices& net, CProjectDispObj* component, CPathKindLists& lists)
{
    // The walk collects into a scratch list; each find is then filed by kind.
    CMyArray<int> found;
    Search(
        net, component, lists.index, lists.scenario, FALSE, found,
        [&](int ref, CProjectDispObj* c, bool& passBeyond) {
            if (IsTee(net.GetObjectKind(c)))
                return Verdict::Pass;
            BYTE kind = 0;
            if (net.QueryAt(ref, &kind, 0x0C010000, lists.scenario) & QUERY_NOT_ON_PATH)
                return Verdict::Stop;
            CMyArray<int>* into = nullptr;
            switch (kind) {
            case 1: case 3: case 5: case 6: case 7: into = &lists.l1; break;
            case 9: into = &lists.l2; break;
            case 2: case 4: case 8: into = &lists.l3; break;
            default: return Verdict::Pass;
            }
            into->Add(ref);
            passBeyond = false;
            return Verdict::Collect;
        },
        lists.extra);
    return lists.l1.GetSize() + lists.l2.GetSize() + lists.l3.GetSize() > 0;
}

BOOL ClassifyPathEnds(CNetworkPathServices& net, CProjectDispObj* component, int scenario, int index,
                      CMyArray<int>& l1, CMyArray<int>& l2, CMyArray<int>& l3, CMyArray<int>& l4)
{
    CMyArray<int> found;
    Search(net, component, index, scenario, FALSE, found, [&](int ref, CProjectDispObj*, bool& passBeyond) {
        BYTE ignored = 0;
        if (net.QueryAt(ref, &ignored, 0x08000000, scenario) & QUERY_NOT_ON_PATH)
            return Verdict::Stop;
        CMyArray<int>* lists[] = {&l1, &l2, &l3, &l3, &l4};
        for (int item = 0; item < 5; ++item) {
            if (AskFlag(net, ref, 0x07000000u | (static_cast<DWORD>(item) << 16), scenario)) {
                lists[item]->Add(ref);
                passBeyond = false;
                return Verdict::Collect;
            }
        }
        return Verdict::Pass;
    });
    // Ends of the first two items take precedence over those of items 2 and 3.
    if (l1.GetSize() > 0 || l2.GetSize() > 0)
        l3.RemoveAll();
    return l1.GetSize() + l2.GetSize() + l3.GetSize() + l4.GetSize() > 0;
}

BOOL PathHasOtherKind(CNetworkPathServices& net, int scenario, const CMyArray<int>& path)
{
    for (INT_PTR i = 0; i < path.GetSize(); ++i) {
        if (!net.GetConnectInfoComponent(path[i]))
            continue;
        const BYTE kind = AskFlag(net, path[i], 0x06000000, scenario);
        if (kind != 8 && kind != 1)
            return TRUE;
    }
    return FALSE;
}

BOOL IsSubsetOfPath(CNetworkPathServices& net, const CMyArray<int>& a, const CMyArray<int>& b)
{
    if (a.GetSize() == 0 || b.GetSize() == 0)
        return FALSE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const CProjectDispObj* o = ObjectOf(net, a[i]);
        bool found = false;
        for (INT_PTR j = 0; j < b.GetSize() && !found; ++j)
            found = ObjectOf(net, b[j]) == o;
        if (!found)
            return FALSE;
    }
    return TRUE;
}

BOOL HasSameObjects(CNetworkPathServices& net, const CMyArray<int>& a, const CMyArray<int>& b)
{
    if (a.GetSize() != b.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const CProjectDispObj* o = ObjectOf(net, a[i]);
        bool found = false;
        for (INT_PTR j = 0; j < b.GetSize() && !found; ++j)
            found = ObjectOf(net, b[j]) == o;
        if (!found)
            return FALSE;
    }
    return TRUE;
}
