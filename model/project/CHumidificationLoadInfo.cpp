#include "model/project/CHumidificationLoadInfo.h"

#include "model/component/CComponent.h"
#include "model/project/CConsumptionLoadInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLoadTolerance = 0.001;
constexpr double kFractionTolerance = 0.000001;

using Entries = CArray<CHumidificationLoadInfo::CEntry>;

bool SeenBefore(const Entries& entries, INT_PTR i)
{
    for (INT_PTR j = 0; j < i; ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent)
            return true;
    return false;
}

double ConsumerShare(const Entries& entries, INT_PTR i)
{
    double sum = 0.0;
    for (INT_PTR j = i; j < entries.GetSize(); ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent)
            sum += entries[j].m_dFraction;
    return std::min(sum, 1.0);
}

}  // namespace

void CHumidificationLoadInfo::SetIndex(int scenario, BOOL clear)
{
    m_nScenario = scenario;
    if (clear)
        Clear();
}

int CHumidificationLoadInfo::FindEntry(const CComponent* component) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (m_EntryArray[i].m_pComponent == component)
            return static_cast<int>(i);
    return -1;
}

void CHumidificationLoadInfo::AddEntry(CComponent* component, int connection, double load, int status,
                                       double fraction, BYTE outlet, BOOL accumulate)
{
    if (const int i = FindEntry(component); i >= 0) {
        CEntry& e = m_EntryArray[i];
        e.m_dLoad = load;
        e.m_nStatus = status;
        e.m_dFraction = std::min(accumulate ? fraction + e.m_dFraction : fraction, 1.0);
        return;
    }
    m_EntryArray.Add(CEntry{component, connection, load, status, std::min(fraction, 1.0), outlet});
}

void CHumidificationLoadInfo::AddLoad(CComponent* component, int connection, double load, int status)
{
    const int outlet = CConsumptionLoadInfo::OutletFlag(component, m_nScenario, connection);
    if (outlet >= 0)
        AddEntry(component, connection, load, status, 1.0, static_cast<BYTE>(outlet), FALSE);
}

double CHumidificationLoadInfo::GetPeakLoad() const
{
    double peak = 0.0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (!SeenBefore(m_EntryArray, i))
            peak += ConsumerShare(m_EntryArray, i) * m_EntryArray[i].m_dLoad;
    return peak;
}

void CHumidificationLoadInfo::GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const
{
    const double peak = GetPeakLoad();
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        if (SeenBefore(m_EntryArray, i))
            continue;
        const CEntry& e = m_EntryArray[i];
        auto* item = new CQueryObjectItem;
        item->m_pObject = e.m_pComponent;
        if (e.m_pComponent)
            item->m_description = e.m_pComponent->GetTypeName();
        item->m_value = e.m_dFraction * e.m_dLoad;
        item->m_share = peak > 0.0 ? item->m_value / peak : 0.0;
        list.Add(item);
    }
}

bool CHumidificationLoadInfo::operator!=(const CHumidificationLoadInfo& other) const
{
    if (m_nScenario != other.m_nScenario || m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        const int i = other.FindEntry(e.m_pComponent);
        if (i < 0)
            return true;
        const CEntry& o = other.m_EntryArray[i];
        if (e.m_nStatus != o.m_nStatus || e.m_bOutlet != o.m_bOutlet ||
            std::fabs(e.m_dLoad - o.m_dLoad) >= kLoadTolerance ||
            std::fabs(e.m_dFraction - o.m_dFraction) >= kFractionTolerance)
            return true;
    }
    return false;
}

void ResetUpdateResult(CHumidificationLoadInfo& info) { info.Clear(); }

void SetUpdateResultIndex(CHumidificationLoadInfo& info, int scenario) { info.SetIndex(scenario, TRUE); }
