// Classifications the graph rebuild recomputes once the flow kinds are
// known: the section of every duct in its air distribution system, the steam
// service of every trap, and the path bookkeeping passes the calculation
// needs.
#include "model/project/CProject.h"

#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeSteam.h"
#include "model/project/CFlowPassHooks.h"
#include "model/project/ProjectObjectTypes.h"

#include <array>

namespace {

CComponent* AsComponent(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

bool IsDuct(const CProjectDispObj* obj) { return obj && obj->IsKindOf(RUNTIME_CLASS(CDuct)); }

enum : WORD {
    Type_Space = 0x1013,
    Type_TerminalUnitSingleDuct = 0x1016,
    Type_TerminalUnitSingleDuctGroup = 0x1017,
    Type_JointExpansionDuct = 0x1036,
    Type_TerminalUnitDualDuct = 0x1062,
    Type_TerminalUnitDualDuctGroup = 0x1063,
    Type_TerminalUnitFanPowered = 0x1064,
    Type_TerminalUnitFanPoweredGroup = 0x1065,
    Type_Diffuser = 0x106B,
    Type_Register = 0x106C,
    Type_Grille = 0x106D,
    Type_ActiveChilledBeam = 0x1072,
    Type_TerminalUnitFanPoweredDOA = 0x10A7,
    Type_DiffuserDisplacement = 0x10AE,
};

bool IsTerminalUnitInlet(const CProjectDispObj* obj, int point)
{
    switch (objtype::TypeOf(obj)) {
    case Type_ActiveChilledBeam:
    case Type_TerminalUnitFanPoweredDOA:
        return point == 4;
    case Type_TerminalUnitSingleDuctGroup:
    case Type_TerminalUnitSingleDuct:
    case Type_TerminalUnitFanPoweredGroup:
    case Type_TerminalUnitFanPowered:
        return point == 2;
    case Type_TerminalUnitDualDuctGroup:
    case Type_TerminalUnitDualDuct:
        return point == 0 || point == 1;
    default:
        return false;
    }
}

bool IsSupplyOutlet(CProjectDispObj* obj, int point)
{
    if (point != 0)
        return false;
    switch (objtype::TypeOf(obj)) {
    case Type_Space:
    case Type_DiffuserDisplacement:
        return true;
    case Type_Diffuser:
    case Type_Grille:
    case Type_Register: {
        const auto* outlet = dynamic_cast<const IAirOutletKind*>(obj);
        return outlet && outlet->GetAirStreamKind() == 2;
    }
    default:
        return false;
    }
}

}  // namespace

void CProject::ClassifyDuctSections()
{
    m_DuctSections.clear();
    const int nodes = GetConnectInfoCount();
    for (int n = 0; n < nodes; ++n) {
        const CConnectInfo& node = m_ConnectInfoArray[n];
        const bool outlet = IsSupplyOutlet(node.m_pOwner, node.m_connectionIndex);
        if (!outlet && !IsTerminalUnitInlet(node.m_pOwner, node.m_connectionIndex))
            continue;
        CMyArray<int> path;
        path.Add(n | kComponentEnd);
        AdvancePath(path, 0);
        // Duct lists of sections 5, 4, 3 and 2 (walk B); the current one
        // steps up at branching tees and dampers.
        std::array<std::vector<CProjectDispObj*>, 4> lists;
        int current = 0;
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            CProjectDispObj* o = GetConnectInfoObject(path[i]);
            if (!o)
                continue;
            const bool component = (path[i] & kComponentEnd) != 0;
            if (!outlet) {
                if (IsDuct(o))
                    m_DuctSections[o] = 1;
                else if (component && !objtype::Is(o, objtype::TeeDuct))
                    continue;
            } else if (IsDuct(o)) {
                lists[static_cast<size_t>(current)].push_back(o);
            } else if (component) {
                const CComponent* c = AsComponent(o);
                if (objtype::Is(o, objtype::TeeDuct)) {
                    bool branches = GetScenarioCount() > 0;
                    for (int s = 0; s < GetScenarioCount() && branches; ++s)
                        branches = GetTeePortOrder(o, s) != 0;
                    if (branches)
                        current = std::min(current + 1, 3);
                } else if (objtype::Is(o, Type_JointExpansionDuct)) {
                    if (current == 0)
                        current = 1;
                } else if (objtype::Is(o, objtype::Damper) || (c && objtype::Is(c->GetOwner(), objtype::Damper))) {
                    current = 2;
                } else {
                    continue;
                }
            }
            AdvancePathAtBranch(path, static_cast<int>(i), -1, 0x3, FALSE);
        }
        if (!outlet)
            continue;
        // No damper and no joint: the outlet's run is the final branch's.
        if (!lists[0].empty() && lists[1].empty())
            lists[1].swap(lists[0]);
        if (!lists[1].empty() && lists[2].empty())
            lists[2].swap(lists[1]);
        static constexpr BYTE kSection[4] = {5, 4, 3, 2};
        for (size_t l = 0; l < 4; ++l)
            for (CProjectDispObj* duct : lists[l])
                m_DuctSections[duct] = kSection[l];
    }
}

BYTE CProject::GetDuctSection(const CProjectDispObj* duct) const
{
    const auto it = m_DuctSections.find(duct);
    return it == m_DuctSections.end() ? 0 : it->second;
}

void CProject::ClassifySteamTraps()
{
    const int nodes = GetConnectInfoCount();
    for (int n = 0; n < nodes; ++n) {
        const CConnectInfo& node = m_ConnectInfoArray[n];
        if (!objtype::Is(node.m_pOwner, objtype::SteamTrap) && !objtype::Is(node.m_pOwner, objtype::AutomaticPumpTrap))
            continue;
        CComponent* trap = AsComponent(node.m_pOwner);
        const int point = node.m_connectionIndex;
        if (!trap || point == -1)
            continue;
        const CConnectPoint* cp = trap->GetConnectPoint(point);
        for (int j = 0; j < GetScenarioCount(); ++j) {
            if (!cp || cp->GetPairing() != 0 || trap->GetConnectPointFlow(j, point) != 1)
                continue;
            BYTE fed = 0;
            CMyArray<int> path;
            path.Add(n | kComponentEnd);
            AdvancePath(path, 0);
            for (INT_PTR i = 1; i < path.GetSize(); ++i) {
                CProjectDispObj* o = GetConnectInfoObject(path[i]);
                if (!o)
                    continue;
                if (path[i] & kComponentEnd) {
                    const int p = GetConnectInfoOwnerIndex(path[i]);
                    if (QueryYes(o, 0x07010000, j, p)) {
                        fed = 1;
                        continue;
                    }
                    if (QueryYes(o, 0x07000000, j, p) || QueryYes(o, 0x07020000, j, p) ||
                        QueryYes(o, 0x07030000, j, p))
                        continue;
                } else if (o->IsKindOf(RUNTIME_CLASS(CPipeSteam))) {
                    auto& records = static_cast<CPipeSteam*>(o)->GetSteamData();
                    if (j < records.GetSize() && (records[j].m_bFlags & 0x01))
                        fed = 1;
                }
                AdvancePathAtBranch(path, static_cast<int>(i), j, 0, FALSE);
            }
            m_SteamTrapServices[{trap, j}] = fed;
        }
    }
}

BYTE CProject::GetSteamTrapService(const CProjectDispObj* trap, int scenario) const
{
    const auto it = m_SteamTrapServices.find({trap, scenario < 0 ? 0 : scenario});
    return it == m_SteamTrapServices.end() ? 0 : it->second;
}

void CProject::SetCalcPassFlags()
{
    // Which path records the components keep tells which passes are needed.
    struct SPass {
        DWORD bit, code;
    };
    static constexpr SPass kPasses[] = {
        {0x1, 0x06150000}, {0x2, 0x0B180000}, {0x10, 0x02390000},
        {0x20, 0x023A0000}, {0x100, 0x08170000}, {0x200, 0x08180000},
    };
    for (CComponent* c : m_ComponentArray) {
        if (!c)
            continue;
        c->PrepareNetworkTrace();
        const int points = c->GetConnectionCount();
        for (const SPass& pass : kPasses) {
            if (m_CalcPassFlags & pass.bit)
                continue;
            for (int p = 0; p < points; ++p)
                for (int s = 0; s < GetScenarioCount(); ++s) {
                    void* record = nullptr;
                    c->QueryValue(&record, pass.code, s, p);
                    if (record)
                        m_CalcPassFlags |= pass.bit;
                }
        }
    }
}
