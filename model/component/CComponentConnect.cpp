// What a component does with the connectors at its points: exchanging them,
// forcing flow through, turning toward them, aligning with a second component,
// joining them when it is removed, and walking the network beyond them.
#include "model/component/CComponent.h"

#include "model/component/CComponentServices.h"
#include "model/connectors/CConnector.h"
#include "model/display/CProjectServices.h"
#include "model/paths/ConnectionGraphSearch.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// The side a point's side becomes under orientation operations 0 to 7.
const BYTE kSideMap[8][4] = {
    {1, 2, 3, 4},
    {4, 3, 1, 2},
    {2, 1, 4, 3},
    {3, 4, 2, 1},
    {2, 1, 3, 4},
    {3, 4, 1, 2},
    {1, 2, 4, 3},
    {4, 3, 2, 1},
};

// The operation that turns a component whose point faces f so that it faces
// like the other component's point facing e (rows e, columns f).
const BYTE kAlignOp[4][4] = {
    {0, 4, 1, 3},
    {4, 0, 3, 1},
    {3, 1, 0, 6},
    {1, 3, 6, 0},
};

int Sign(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

} // namespace

void CComponent::SwapConnectorsAtPoints(int a, int b)
{
    CComponentServices* services = GetComponentServices();
    if (!services)
        return;
    CProjectDispObj* ca = services->FindConnectorAt(this, a);
    CProjectDispObj* cb = services->FindConnectorAt(this, b);
    const BOOL aAtStart = ca && services->IsConnectorStartAt(ca, this, a);
    const BOOL bAtStart = cb && services->IsConnectorStartAt(cb, this, b);
    if (ca) {
        services->RecordConnectorModify(ca);
        services->SetConnectorEnd(ca, aAtStart, this, b);
    }
    if (cb) {
        services->RecordConnectorModify(cb);
        services->SetConnectorEnd(cb, bAtStart, this, a);
    }
}

BOOL CComponent::HasOtherConnectorSpanningLevels(const CConnector* except)
{
    CComponentServices* services = GetComponentServices();
    if (!services || GetShapeId(*this) != SHAPE_FREE)
        return FALSE;
    auto spans = [&](int index) {
        const auto* connector = dynamic_cast<const CConnector*>(services->FindConnectorAt(this, index));
        return connector && connector != except && connector->EndSegmentSpansLevels(this);
    };
    for (INT_PTR i = 0; i < m_KindPoints.GetSize(); ++i)
        if (spans(static_cast<int>(i)))
            return TRUE;
    for (INT_PTR k = 0; k < m_AddedPoints.GetSize(); ++k)
        if (spans(AddedPointIndex(static_cast<int>(k))))
            return TRUE;
    return FALSE;
}

BOOL CComponent::MakeFlowThrough(int a, int b)
{
    if (GetCommonFlowDirection(a) == Flow_In && GetCommonFlowDirection(b) == Flow_Out)
        return FALSE;
    CComponentServices* services = GetComponentServices();

    // The sense the connectors already carry: +1 into the component, -1 out.
    int senseA = 0, senseB = 0;
    if (services) {
        const int scenarios = GetScenarioCount();
        for (int s = 0; s < scenarios && senseA == 0 && senseB == 0; ++s) {
            for (int k = 0; k < 2; ++k) {
                const int index = k == 0 ? a : b;
                CProjectDispObj* connector = services->FindConnectorAt(this, index);
                if (!connector)
                    continue;
                const BYTE code = services->GetConnectorComputedFlow(connector, s);
                if (code != 1 && code != 2)
                    continue;
                const bool startHere = services->IsConnectorStartAt(connector, this, index);
                const bool outOfComponent = (code == 1) == startHere;
                (k == 0 ? senseA : senseB) = outOfComponent ? -1 : 1;
            }
        }
    }
    SetFlowDirection(a, Flow_In);
    SetFlowDirection(b, Flow_Out);
    if (senseA >= 0 && senseB <= 0)
        return TRUE;

    // The connectors run the wrong way. A straight-through component takes
    // them the other way round; an angled one keeps them.
    const CConnectPoint* pa = GetConnectPoint(a);
    const CConnectPoint* pb = GetConnectPoint(b);
    if (services && pa && pb) {
        const CPointD oa = pa->GetDisplayData().m_offset, ob = pb->GetDisplayData().m_offset;
        if ((oa.x == ob.x) != (oa.y == ob.y)) {
            SwapConnectorsAtPoints(a, b);
            const int scenarios = GetScenarioCount();
            for (int k = 0; k < 2; ++k) {
                const int index = k == 0 ? a : b;
                CMyArray<int> nodes;
                services->GetConnectInfoIndexes(nodes, this, index);
                CProjectDispObj* connector = services->FindConnectorAt(this, index);
                for (INT_PTR n = 0; n < nodes.GetSize(); ++n)
                    for (int s = 0; s < scenarios; ++s)
                        services->SetConnectInfoFlow(nodes[n], s, k == 0 ? Flow_Out : Flow_In);
                if (connector)
                    for (int s = 0; s < scenarios; ++s)
                        services->ClearConnectorFlowSetting(connector, s);
            }
        }
    }
    return TRUE;
}

void CComponent::OrientToConnectors(int a, int b)
{
    if (a < 0 || a >= m_KindPoints.GetSize() || b < 0 || b >= m_KindPoints.GetSize())
        throw std::invalid_argument("OrientToConnectors needs kind points");
    if (GetCommonFlowDirection(a) != Flow_In || GetCommonFlowDirection(b) != Flow_Out)
        return;
    const BYTE da = GetConnectPointDirection(a), db = GetConnectPointDirection(b);
    if (da < 1 || da > 4)
        return;
    const CComponentServices* services = GetComponentServices();
    const auto departure = [&](int index) -> BYTE {
        const CProjectDispObj* c = services ? services->FindConnectorAt(this, index) : nullptr;
        return c ? services->GetDepartureSide(c, this, index) : 0;
    };
    const BYTE ca = departure(a), cb = departure(b);
    const auto suits = [](int op, BYTE side, BYTE connector) {
        return connector == 0 || (side >= 1 && side <= 4 && kSideMap[op][side - 1] == connector);
    };
    std::vector<int> both, onlyA;
    for (int op = 0; op < 8; ++op) {
        if (suits(op, da, ca)) {
            onlyA.push_back(op);
            if (suits(op, db, cb))
                both.push_back(op);
        }
    }
    const std::vector<int>& candidates = both.empty() ? onlyA : both;
    if (candidates.empty())
        return;
    const auto has = [&](int op) { return std::find(candidates.begin(), candidates.end(), op) != candidates.end(); };
    if (has(0))
        return;
    for (int op : {1, 3, 4, 6, 5, 7, 2}) {
        if (has(op)) {
            Reorient(static_cast<BYTE>(op));
            return;
        }
    }
}

void CComponent::MirrorKeepingPoints(BYTE op, int a, int b)
{
    const CPointD pa0 = GetConnectPointStubStart(a), pb0 = GetConnectPointStubStart(b);
    Reorient(op);
    const BYTE sa = GetConnectPointDirection(a), sb = GetConnectPointDirection(b);
    const auto pair = [&](BYTE x, BYTE y) { return (sa == x && sb == y) || (sa == y && sb == x); };
    if (op == 4) {
        if (pair(1, 2)) {
            SwapConnectorsAtPoints(a, b);
        } else if (pair(3, 4) && pa0.x == pb0.x) {
            const CPointD now = GetConnectPointStubStart(a);
            MoveTo(CPointD(m_Position.x + (pa0.x - now.x), m_Position.y));
        }
    } else if (op == 6) {
        if (pair(3, 4)) {
            SwapConnectorsAtPoints(a, b);
        } else if (pair(1, 2) && pa0.y == pb0.y) {
            const CPointD now = GetConnectPointStubStart(a);
            MoveTo(CPointD(m_Position.x, m_Position.y + (pa0.y - now.y)));
        }
    }
}

void CComponent::AlignToComponent(int a, int b, CComponent* other, int c, int d)
{
    if (!other)
        return;
    Invalidate();
    const CSizeD vo = other->GetConnectPointStubStart(d) - other->GetConnectPointStubStart(c);
    const BYTE e = other->GetConnectPointDirection(c);
    const BYTE f = GetConnectPointDirection(a);
    if (e >= 1 && e <= 4 && f >= 1 && f <= 4)
        Reorient(kAlignOp[e - 1][f - 1]);
    const CSizeD v = GetConnectPointStubStart(b) - GetConnectPointStubStart(a);
    if ((e == 1 || e == 2) && Sign(vo.cy) * Sign(v.cy) < 0)
        Reorient(6);
    else if ((e == 3 || e == 4) && Sign(vo.cx) * Sign(v.cx) < 0)
        Reorient(4);
    MoveConnectPointTo(a, other->GetConnectPointStubStart(c), TRUE);
    Invalidate();
}

void CComponent::RemoveConnectorsOnAddedPoints()
{
    CComponentServices* services = GetComponentServices();
    if (!services)
        return;
    CObArray components;
    components.Add(this);
    services->GetParts(components, this);
    for (INT_PTR i = 0; i < components.GetSize(); ++i) {
        auto* c = static_cast<CComponent*>(components[i]);
        const INT_PTR added = m_AddedPoints.GetSize();
        for (INT_PTR k = 0; k < added; ++k) {
            CObArray connectors;
            services->GetConnectorsAt(connectors, c, AddedPointIndex(static_cast<int>(k)));
            for (INT_PTR j = 0; j < connectors.GetSize(); ++j)
                services->RemoveObject(static_cast<CProjectDispObj*>(connectors[j]));
        }
    }
}

void CComponent::JoinTwoConnectors(CProjectDispObj* c1, CProjectDispObj* c2)
{
    CComponentServices* services = GetComponentServices();
    if (!services || !c1 || !c2 || c1 == c2)
        return;
    services->RecordConnectorModify(c1);
    services->RecordConnectorModify(c2);
    services->JoinConnectors(c1, c2, this);
}

void CComponent::JoinIntoTee(CProjectDispObj* c1, CProjectDispObj* c2, CProjectDispObj* c3)
{
    CComponentServices* services = GetComponentServices();
    if (!services || !c1 || !c2 || !c3 || c1 == c2 || c1 == c3 || c2 == c3)
        return;
    const CPointD p1 = services->GetConnectorEndPointAt(c1, this);
    const CPointD p2 = services->GetConnectorEndPointAt(c2, this);
    const CPointD p3 = services->GetConnectorEndPointAt(c3, this);
    // The two aligned ends form the run; the third meets it square.
    CPointD j = p1;
    if (p1.x == p2.x) j = CPointD(p1.x, p3.y);
    else if (p1.x == p3.x) j = CPointD(p1.x, p2.y);
    else if (p2.x == p3.x) j = CPointD(p2.x, p1.y);
    else if (p1.y == p2.y) j = CPointD(p3.x, p1.y);
    else if (p1.y == p3.y) j = CPointD(p2.x, p1.y);
    else if (p2.y == p3.y) j = CPointD(p1.x, p2.y);
    CComponent* tee = services->CreateTee(c1);
    if (!tee)
        return;
    tee->MoveTo(j);
    services->AddComponent(tee);
    CProjectDispObj* connectors[3] = {c1, c2, c3};
    for (CProjectDispObj* c : connectors)
        services->RecordConnectorModify(c);
    for (int i = 0; i < 3; ++i)
        services->ReattachConnectorEnd(connectors[i], this, tee, i);
}

void CComponent::JoinIntoTwoTees(CProjectDispObj* c1, CProjectDispObj* c2, CProjectDispObj* c3, CProjectDispObj* c4)
{
    CComponentServices* services = GetComponentServices();
    CProjectDispObj* cs[4] = {c1, c2, c3, c4};
    if (!services)
        return;
    for (int i = 0; i < 4; ++i) {
        if (!cs[i])
            return;
        for (int k = i + 1; k < 4; ++k)
            if (cs[i] == cs[k])
                return;
    }
    CPointD p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = services->GetConnectorEndPointAt(cs[i], this);
    CPointD at[2] = {p[0], p[2]};
    if (p[0].x == p[2].x) {
        at[0] = CPointD(p[0].x, p[1].y);
        at[1] = CPointD(p[2].x, p[3].y);
    } else if (p[0].y == p[2].y) {
        at[0] = CPointD(p[1].x, p[0].y);
        at[1] = CPointD(p[3].x, p[2].y);
    }
    CComponent* tees[2] = {services->CreateTee(c1), services->CreateTee(c1)};
    if (!tees[0] || !tees[1]) {
        delete tees[0];
        delete tees[1];
        return;
    }
    for (int t = 0; t < 2; ++t) {
        tees[t]->MoveTo(at[t]);
        services->AddComponent(tees[t]);
    }
    services->AddConnectorCopy(c1, tees[0], tees[1]);
    for (CProjectDispObj* c : cs)
        services->RecordConnectorModify(c);
    services->ReattachConnectorEnd(c1, this, tees[0], 1);
    services->ReattachConnectorEnd(c2, this, tees[0], 2);
    services->ReattachConnectorEnd(c3, this, tees[1], 1);
    services->ReattachConnectorEnd(c4, this, tees[1], 2);
}

int CComponent::JoinConnectorsOnRemove()
{
    CComponentServices* services = GetComponentServices();
    if (!services)
        return 0;
    int joined = 0;
    const auto joinGroups = [&](INT_PTR count, bool added) {
        std::map<std::pair<BYTE, BYTE>, std::vector<CProjectDispObj*>> groups;
        std::vector<std::pair<BYTE, BYTE>> order;
        for (INT_PTR i = 0; i < count; ++i) {
            const int index = added ? AddedPointIndex(static_cast<int>(i)) : static_cast<int>(i);
            const CConnectPoint* p = GetConnectPoint(index);
            if (!p)
                continue;
            const auto key = std::make_pair(p->GetMedium(), p->GetPairing());
            if (!groups.count(key))
                order.push_back(key);
            auto& list = groups[key];
            CProjectDispObj* c = services->FindConnectorAt(this, index);
            if (c && services->IsConnectorAttachedTo(c, this))
                list.push_back(c);
        }
        for (const auto& key : order) {
            const auto& list = groups[key];
            if (list.size() == 2) {
                JoinTwoConnectors(list[0], list[1]);
                ++joined;
            } else if (list.size() == 3) {
                JoinIntoTee(list[0], list[1], list[2]);
                ++joined;
            }
        }
    };
    joinGroups(m_KindPoints.GetSize(), false);
    joinGroups(m_AddedPoints.GetSize(), true);
    return joined;
}

BOOL CComponent::TraceToEquipment(BOOL firstOnly, int scenario, BOOL wantLoads, int point,
                                  CMyArray<CComponent*>& found, BYTE& fixesDeltaT, const CRuntimeClass* stopClass)
{
    found.RemoveAll();
    fixesDeltaT = 0;
    CNetworkPathServices* network = m_pProject ? m_pProject->GetNetworkPaths() : nullptr;
    if (!network || network->FindConnectInfo(this, point) < 0)
        return FALSE;
    CMyArray<int> refs;
    SearchPathForKinds(*network, this, firstOnly, scenario, wantLoads, point, refs, fixesDeltaT, stopClass);
    for (INT_PTR i = 0; i < refs.GetSize(); ++i)
        if (auto* component = dynamic_cast<CComponent*>(network->GetConnectInfoComponent(refs[i])))
            found.Add(component);
    return found.GetSize() > 0 ? TRUE : FALSE;
}
