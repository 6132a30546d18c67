#include "model/project/CDWVFixtureUnitInfo.h"

#include "model/component/CComponent.h"
#include "model/project/CConsumptionLoadInfo.h"

#include <cmath>

namespace {

constexpr double kUnitTolerance = 0.001;

}  // namespace

void CDWVFixtureUnitInfo::SetIndex(int scenario, BOOL clear)
{
    m_nScenario = scenario;
    if (clear)
        Clear();
}

int CDWVFixtureUnitInfo::FindEntry(const CComponent* component) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (m_EntryArray[i].m_pComponent == component)
            return static_cast<int>(i);
    return -1;
}

void CDWVFixtureUnitInfo::AddEntry(CComponent* component, int connection, double fixtureUnits, int status,
                                   BYTE outlet)
{
    if (const int i = FindEntry(component); i >= 0) {
        m_EntryArray[i].m_dFixtureUnits = fixtureUnits;
        m_EntryArray[i].m_nStatus = status;
        return;
    }
    m_EntryArray.Add(CEntry{component, connection, fixtureUnits, status, outlet});
}

void CDWVFixtureUnitInfo::AddFixtureUnits(CComponent* component, int connection, double fixtureUnits, int status)
{
    const int outlet = CConsumptionLoadInfo::OutletFlag(component, m_nScenario, connection);
    if (outlet >= 0)
        AddEntry(component, connection, fixtureUnits, status, static_cast<BYTE>(outlet));
}

CDWVFixtureUnitInfo CDWVFixtureUnitInfo::Combine(const CDWVFixtureUnitInfo& other) const
{
    CDWVFixtureUnitInfo result(*this);
    for (const CEntry& e : other.m_EntryArray)
        if (result.FindEntry(e.m_pComponent) < 0)
            result.m_EntryArray.Add(e);
    return result;
}

void CDWVFixtureUnitInfo::ApplyBranch(const CDWVFixtureUnitInfo& branch, BYTE side)
{
    const CArray<CEntry> entries = branch.m_EntryArray;  // branch may be this record
    for (const CEntry& e : entries)
        if (e.m_bOutlet != side)
            AddEntry(e.m_pComponent, e.m_nConnection, e.m_dFixtureUnits, e.m_nStatus, e.m_bOutlet);
}

void CDWVFixtureUnitInfo::ApplyBranches(const CDWVFixtureUnitInfo& first, const CDWVFixtureUnitInfo& second,
                                        BYTE side)
{
    const CDWVFixtureUnitInfo firstCopy = first, secondCopy = second;
    ApplyBranch(firstCopy, side);
    for (const CEntry& e : secondCopy.m_EntryArray)
        if (e.m_bOutlet != side && firstCopy.FindEntry(e.m_pComponent) < 0)
            AddEntry(e.m_pComponent, e.m_nConnection, e.m_dFixtureUnits, e.m_nStatus, e.m_bOutlet);
}

double CDWVFixtureUnitInfo::GetTotalFixtureUnits() const
{
    double total = 0.0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (FindEntry(m_EntryArray[i].m_pComponent) == i)
            total += m_EntryArray[i].m_dFixtureUnits;
    return total;
}

bool CDWVFixtureUnitInfo::operator!=(const CDWVFixtureUnitInfo& other) const
{
    if (m_nScenario != other.m_nScenario || m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        const int i = other.FindEntry(e.m_pComponent);
        if (i < 0)
            return true;
        const CEntry& o = other.m_EntryArray[i];
        if (e.m_nStatus != o.m_nStatus || e.m_bOutlet != o.m_bOutlet ||
            std::fabs(e.m_dFixtureUnits - o.m_dFixtureUnits) >= kUnitTolerance)
            return true;
    }
    return false;
}

void ResetUpdateResult(CDWVFixtureUnitInfo& info) { info.Clear(); }

void SetUpdateResultIndex(CDWVFixtureUnitInfo& info, int scenario) { info.SetIndex(scenario, TRUE); }

void CombineUpdateResult(CDWVFixtureUnitInfo& info, const CDWVFixtureUnitInfo& other)
{
    info = info.Combine(other);
}
