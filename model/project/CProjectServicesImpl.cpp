// Small project services: fitting and wiring costs, callout texts, hidden
// annotation items, and what components ask about the connectors and
// components around them.
#include "model/project/CProject.h"
#include "model/project/ComponentKinds.h"

#include <algorithm>
#include <cmath>

void CProject::GetFittingCost(EPipeService service, int material, int fitting, int connectionType, double size,
                              CCostData& cost) const
{
    cost = CCostData();
    const CProjectPipeService& s = m_PipeServices.at(static_cast<size_t>(service));
    if (material < 0 || material >= static_cast<int>(s.m_CostSize.size()))
        return;
    const int slot = GetPipeFittingsIndex(service, material, fitting, connectionType);
    if (slot < 0 || slot >= static_cast<int>(s.m_FittingsCostData.size()))
        return;
    const std::vector<double>& sizes = s.m_CostSize[static_cast<size_t>(material)];
    const std::vector<CCostData>& costs = s.m_FittingsCostData[static_cast<size_t>(slot)];
    for (size_t i = 0; i < sizes.size(); ++i)
        if (std::fabs(sizes[i] - size) < 0.001 && i < costs.size()) {
            cost = costs[i];
            return;
        }
}

void CProject::GetWiringCostData(int kind, CCostData& cost) const
{
    cost = kind >= 0 && kind < 4 ? m_WiringControlCostData[static_cast<size_t>(kind)] : CCostData();
}

CString CProject::GetRefrigerantCalloutText(BYTE lineKind) const
{
    switch (lineKind) {
    case 4: return m_strRefrigerantCallout[0];
    case 3: return m_strRefrigerantCallout[1];
    case 6: return m_strRefrigerantCallout[2];
    case 1: return m_strRefrigerantCallout[3];
    default: return CString();
    }
}

void CProject::SetAnnotationTypeHidden(WORD kind, WORD item, bool hide)
{
    auto& list = m_AnnotationTypeHiddenArray;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->first != kind)
            continue;
        auto& items = it->second;
        const auto at = std::find(items.begin(), items.end(), item);
        if (hide && at == items.end())
            items.push_back(item);
        else if (!hide && at != items.end())
            items.erase(at);
        if (items.empty())
            list.erase(std::next(it).base());  // an entry is never left empty
        return;
    }
    if (hide)
        list.push_back({kind, {item}});
}

bool CProject::IsAnnotationTypeHidden(WORD kind, WORD item) const
{
    for (const auto& [k, items] : m_AnnotationTypeHiddenArray)
        if (k == kind)
            return std::find(items.begin(), items.end(), item) != items.end();
    return false;
}

void CProject::GetConnectorsAt(CObArray& out, const CProjectDispObj* object, int index) const
{
    for (CProjectDispObj* c : m_ConnectorArray) {
        if (!c)
            continue;
        if ((c->GetConnectorEnd(TRUE) == object && c->GetConnectorEndPoint(TRUE) == index)
            || (c->GetConnectorEnd(FALSE) == object && c->GetConnectorEndPoint(FALSE) == index))
            out.Add(c);
    }
}

BOOL CProject::IsConnectPointConnected(const CProjectDispObj* object, int index) const
{
    for (CProjectDispObj* c : m_ConnectorArray)
        if (c
            && ((c->GetConnectorEnd(TRUE) == object && c->GetConnectorEndPoint(TRUE) == index)
                || (c->GetConnectorEnd(FALSE) == object && c->GetConnectorEndPoint(FALSE) == index)))
            return TRUE;
    return FALSE;
}

void CProject::GetAttachedComponentsSorted(CObArray& out, const CProjectDispObj* host, BOOL recursive) const
{
    std::vector<CComponent*> found;
    std::vector<const CProjectDispObj*> hosts{host};
    // Each component is taken once, which also ends the walk on a cycle of
    // hosts read from a damaged file.
    for (size_t h = 0; h < hosts.size(); ++h)
        for (const CPhysicalConnection* pc : m_PhysicalConnectionArray) {
            if (!pc || pc->GetHost() != hosts[h] || !pc->GetAttached()
                || !pc->GetAttached()->IsKindOf(RUNTIME_CLASS(CComponent)))
                continue;
            auto* c = static_cast<CComponent*>(pc->GetAttached());
            if (c == host || std::find(found.begin(), found.end(), c) != found.end())
                continue;
            found.push_back(c);
            if (recursive)
                hosts.push_back(c);
        }
    // Left to right, then top to bottom; equal positions keep their order.
    std::stable_sort(found.begin(), found.end(), [](CComponent* a, CComponent* b) {
        const CRectD ra = a->GetBounds(), rb = b->GetBounds();
        const double ax = std::min(ra.left, ra.right), bx = std::min(rb.left, rb.right);
        if (ax != bx)
            return ax < bx;
        return std::min(ra.top, ra.bottom) < std::min(rb.top, rb.bottom);
    });
    for (CComponent* c : found)
        out.Add(c);
}

BOOL CProject::IsAnnotationFieldHidden(WORD objectType, WORD field) const
{
    const WORD kind = GetComponentKindOfClass(objectType, 0);
    return kind != kNoComponentKind && IsAnnotationTypeHidden(kind, field);
}
