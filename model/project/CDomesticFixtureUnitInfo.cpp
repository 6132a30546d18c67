#include "model/project/CDomesticFixtureUnitInfo.h"

#include "model/component/CComponent.h"
#include "model/project/CConsumptionLoadInfo.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kValueTolerance = 0.001;
constexpr double kFractionTolerance = 0.000001;

using Entry = CDomesticFixtureUnitInfo::CEntry;
using Entries = CArray<Entry>;

double Capped(double fraction) { return std::min(fraction, 1.0); }

// Whether an entry before i has the same fixture (and, when bySupply, the
// same supply kind).
bool SeenBefore(const Entries& entries, INT_PTR i, bool bySupply)
{
    for (INT_PTR j = 0; j < i; ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent &&
            (!bySupply || entries[j].m_nSupply == entries[i].m_nSupply))
            return true;
    return false;
}

double Share(const Entries& entries, INT_PTR i, bool bySupply)
{
    double sum = 0.0;
    for (INT_PTR j = i; j < entries.GetSize(); ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent &&
            (!bySupply || entries[j].m_nSupply == entries[i].m_nSupply))
            sum += entries[j].m_dFraction;
    return Capped(sum);
}

}  // namespace

void CDomesticFixtureUnitInfo::SetIndex(int scenario, BOOL clear)
{
    m_nScenario = scenario;
    if (clear)
        Clear();
}

int CDomesticFixtureUnitInfo::FindEntry(const CComponent* source, const CComponent* component, BYTE supply) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const Entry& e = m_EntryArray[i];
        if (e.m_pSource == source && e.m_pComponent == component && e.m_nSupply == supply)
            return static_cast<int>(i);
    }
    return -1;
}

void CDomesticFixtureUnitInfo::AddEntry(CComponent* source, int sourceConnection, CComponent* component,
                                        int connection, double fixtureUnits, double totalFixtureUnits,
                                        BYTE flushValve, int status, double fraction, double flow, BYTE outlet,
                                        BYTE supply, BOOL accumulate)
{
    if (const int i = FindEntry(source, component, supply); i >= 0) {
        Entry& e = m_EntryArray[i];
        e.m_dFixtureUnits = fixtureUnits;
        e.m_dTotalFixtureUnits = totalFixtureUnits;
        e.m_bFlushValve = flushValve;
        e.m_nStatus = status;
        e.m_dFraction = Capped(accumulate ? fraction + e.m_dFraction : fraction);
        e.m_dFlow = 0.0;
        return;
    }
    Entry e;
    e.m_pSource = source;
    e.m_nSourceConnection = sourceConnection;
    e.m_pComponent = component;
    e.m_nConnection = connection;
    e.m_dFixtureUnits = fixtureUnits;
    e.m_dTotalFixtureUnits = totalFixtureUnits;
    e.m_bFlushValve = flushValve;
    e.m_nStatus = status;
    e.m_dFraction = Capped(fraction);
    e.m_dFlow = flow;
    e.m_bOutlet = outlet;
    e.m_nSupply = supply;
    m_EntryArray.Add(e);
}

void CDomesticFixtureUnitInfo::AddFixtures(CComponent* component, int connection, double fixtureUnits,
                                           double totalFixtureUnits, BYTE flushValve, int status, double flow,
                                           BYTE supply)
{
    const int outlet = CConsumptionLoadInfo::OutletFlag(component, m_nScenario, connection);
    if (outlet < 0)
        return;
    AddEntry(nullptr, -1, component, connection, fixtureUnits, totalFixtureUnits, flushValve, status, 1.0, flow,
             static_cast<BYTE>(outlet), supply, FALSE);
}

void CDomesticFixtureUnitInfo::SetSource(CComponent* component, int connection)
{
    const int outlet = CConsumptionLoadInfo::OutletFlag(component, m_nScenario, connection);
    if (outlet < 0)
        return;
    for (Entry& e : m_EntryArray) {
        e.m_pSource = component;
        e.m_nSourceConnection = connection;
        e.m_bOutlet = static_cast<BYTE>(outlet);
    }
}

void CDomesticFixtureUnitInfo::ScaleFractions(double factor)
{
    for (Entry& e : m_EntryArray)
        e.m_dFraction = Capped(e.m_dFraction * factor);
}

CDomesticFixtureUnitInfo CDomesticFixtureUnitInfo::Combine(const CDomesticFixtureUnitInfo& other) const
{
    CDomesticFixtureUnitInfo result(*this);
    for (const Entry& e : other.m_EntryArray) {
        const int i = result.FindEntry(e.m_pSource, e.m_pComponent, e.m_nSupply);
        if (i < 0)
            result.m_EntryArray.Add(e);
        else if (result.m_EntryArray[i].m_bOutlet == e.m_bOutlet)
            result.m_EntryArray[i].m_dFraction = Capped(result.m_EntryArray[i].m_dFraction + e.m_dFraction);
    }
    return result;
}

double CDomesticFixtureUnitInfo::GetTotalFixtureUnits() const
{
    double pairSum = 0.0, componentSum = 0.0;
    bool supplyZero = false, supplyOther = false;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const Entry& e = m_EntryArray[i];
        if (!SeenBefore(m_EntryArray, i, true)) {
            pairSum += Share(m_EntryArray, i, true) * e.m_dFixtureUnits;
            (e.m_nSupply == 0 ? supplyZero : supplyOther) = true;
        }
        if (!SeenBefore(m_EntryArray, i, false))
            componentSum += Share(m_EntryArray, i, false) * e.m_dTotalFixtureUnits;
    }
    return supplyZero && supplyOther ? componentSum : pairSum;
}

BOOL CDomesticFixtureUnitInfo::HasFlushValve() const
{
    for (const Entry& e : m_EntryArray)
        if (e.m_bFlushValve)
            return TRUE;
    return FALSE;
}

double CDomesticFixtureUnitInfo::GetFlow(const CProject& project) const
{
    if (m_EntryArray.GetSize() == 1 && m_EntryArray[0].m_dFlow > 0.0)
        return m_EntryArray[0].m_dFlow;
    return project.GetPipeFixtureUnitFlow(GetTotalFixtureUnits(), HasFlushValve());
}

double CDomesticFixtureUnitInfo::GetHunterCurveFlow(const CProject& project) const
{
    return project.GetHunterCurveFlow(GetTotalFixtureUnits());
}

int CDomesticFixtureUnitInfo::GetStatus() const
{
    int status = 0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (!SeenBefore(m_EntryArray, i, false))
            status |= m_EntryArray[i].m_nStatus;
    return status ? status : 4;
}

void CDomesticFixtureUnitInfo::GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const
{
    const double total = GetTotalFixtureUnits();
    CMyArray<CComponent*> listed;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const Entry& e = m_EntryArray[i];
        CComponent* object = e.m_pSource ? e.m_pSource : e.m_pComponent;
        if (listed.Find(object) >= 0)
            continue;
        listed.Add(object);
        double value = 0.0;
        if (e.m_pSource) {
            for (INT_PTR j = i; j < m_EntryArray.GetSize(); ++j)
                if (m_EntryArray[j].m_pSource == e.m_pSource)
                    value += m_EntryArray[j].m_dFraction * m_EntryArray[j].m_dFixtureUnits;
        } else {
            value = e.m_dFraction * e.m_dFixtureUnits;
        }
        auto* item = new CQueryObjectItem;
        item->m_pObject = object;
        if (object)
            item->m_description = object->GetTypeName();
        item->m_value = value;
        item->m_share = total > 0.0 ? value / total : 0.0;
        list.Add(item);
    }
}

bool CDomesticFixtureUnitInfo::operator!=(const CDomesticFixtureUnitInfo& other) const
{
    if (m_nScenario != other.m_nScenario || m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    const auto differ = [](double a, double b, double tolerance) { return std::fabs(a - b) >= tolerance; };
    for (const Entry& e : m_EntryArray) {
        const int i = other.FindEntry(e.m_pSource, e.m_pComponent, e.m_nSupply);
        if (i < 0)
            return true;
        const Entry& o = other.m_EntryArray[i];
        if (e.m_bFlushValve != o.m_bFlushValve || e.m_nStatus != o.m_nStatus || e.m_bOutlet != o.m_bOutlet ||
            differ(e.m_dFixtureUnits, o.m_dFixtureUnits, kValueTolerance) ||
            differ(e.m_dTotalFixtureUnits, o.m_dTotalFixtureUnits, kValueTolerance) ||
            differ(e.m_dFlow, o.m_dFlow, kValueTolerance) || differ(e.m_dFraction, o.m_dFraction, kFractionTolerance))
            return true;
    }
    return false;
}

void ResetUpdateResult(CDomesticFixtureUnitInfo& info) { info.Clear(); }

void SetUpdateResultIndex(CDomesticFixtureUnitInfo& info, int scenario) { info.SetIndex(scenario, TRUE); }

void CombineUpdateResult(CDomesticFixtureUnitInfo& info, const CDomesticFixtureUnitInfo& other)
{
    info = info.Combine(other);
}
