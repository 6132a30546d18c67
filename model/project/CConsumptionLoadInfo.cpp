#include "model/project/CConsumptionLoadInfo.h"

#include "model/component/CComponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Update codes the record asks of its consumers.
constexpr DWORD kFlowCode = 0x06000000;                 // gpm at a connect point
constexpr DWORD kFixesTemperatureChangeCode = 0x03020000;  // yes/no

// Load differences below this (in the query's unit) and fraction
// differences below the second are rounding, not a change.
constexpr double kLoadTolerance = 0.001;
constexpr double kFractionTolerance = 0.000001;

double Capped(double fraction) { return std::min(fraction, 1.0); }

using Entries = CArray<CConsumptionLoadInfo::CEntry>;

// The sum of the fractions of entry i and every later entry of the same
// consumer, at most 1: a consumer reached along several paths counts its load
// once, never more than whole.
double ConsumerShare(const Entries& entries, INT_PTR i)
{
    double sum = 0.0;
    for (INT_PTR j = i; j < entries.GetSize(); ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent)
            sum += entries[j].m_dFraction;
    return Capped(sum);
}

bool SeenBefore(const Entries& entries, INT_PTR i)
{
    for (INT_PTR j = 0; j < i; ++j)
        if (entries[j].m_pComponent == entries[i].m_pComponent)
            return true;
    return false;
}

// Both group sums of the peak rule.
void GroupSums(const Entries& entries, double& first, double& second)
{
    first = second = 0.0;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (SeenBefore(entries, i))
            continue;
        const double load = ConsumerShare(entries, i) * entries[i].m_dLoad;
        (entries[i].m_bSecondGroup ? second : first) += load;
    }
}

}  // namespace

int CConsumptionLoadInfo::OutletFlag(CComponent* component, int scenario, int connection)
{
    if (connection == -1)
        return 1;
    if (!component)
        return -1;
    BYTE direction = 0;
    try {
        direction = component->GetFlowDirection(scenario < 0 ? 0 : scenario, connection);
    } catch (const std::out_of_range&) {
        return -1;  // no record of that scenario: no direction
    }
    return direction == 1 ? 0 : direction == 2 ? 1 : -1;
}

void CConsumptionLoadInfo::SetIndex(int scenario, BOOL clear)
{
    m_nScenario = scenario;
    if (clear)
        Clear();
}

void CConsumptionLoadInfo::Clear()
{
    m_bValid = 1;
    m_EntryArray.RemoveAll();
}

int CConsumptionLoadInfo::FindEntry(const CComponent* source, const CComponent* component) const
{
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (m_EntryArray[i].m_pSource == source && m_EntryArray[i].m_pComponent == component)
            return static_cast<int>(i);
    return -1;
}

void CConsumptionLoadInfo::AddEntry(CComponent* source, int sourceConnection, CComponent* component, int connection,
                                    double load, int status, double fraction, BYTE outlet, BYTE extra,
                                    BYTE secondGroup, BOOL accumulate)
{
    const int i = FindEntry(source, component);
    if (i >= 0) {
        CEntry& e = m_EntryArray[i];
        e.m_dLoad = load;
        e.m_nStatus = status;
        e.m_dFraction = Capped(accumulate ? fraction + e.m_dFraction : fraction);
        return;
    }
    CEntry e;
    e.m_pSource = source;
    e.m_nSourceConnection = sourceConnection;
    e.m_pComponent = component;
    e.m_nConnection = connection;
    e.m_dLoad = load;
    e.m_nStatus = status;
    e.m_dFraction = Capped(fraction);
    e.m_bOutlet = outlet;
    e.m_bExtra = extra;
    e.m_bSecondGroup = secondGroup;
    m_EntryArray.Add(e);
}

void CConsumptionLoadInfo::AddLoad(CComponent* component, int connection, double load, int status, BYTE extra,
                                   BYTE secondGroup)
{
    const int outlet = OutletFlag(component, m_nScenario, connection);
    if (outlet < 0)
        return;
    AddEntry(nullptr, -1, component, connection, load, status, 1.0, static_cast<BYTE>(outlet), extra, secondGroup,
             FALSE);
}

void CConsumptionLoadInfo::AddScaled(CComponent* source, int sourceConnection, const CConsumptionLoadInfo& other,
                                     double fractionFactor, double loadFactor)
{
    const Entries entries = other.m_EntryArray;  // other may be this record
    for (const CEntry& e : entries)
        AddEntry(source, sourceConnection, e.m_pComponent, e.m_nConnection, e.m_dLoad * loadFactor, e.m_nStatus,
                 e.m_dFraction * fractionFactor, e.m_bOutlet, e.m_bExtra, e.m_bSecondGroup, TRUE);
}

void CConsumptionLoadInfo::Merge(const CConsumptionLoadInfo& other)
{
    const Entries entries = other.m_EntryArray;
    for (const CEntry& e : entries)
        AddEntry(e.m_pSource, e.m_nSourceConnection, e.m_pComponent, e.m_nConnection, e.m_dLoad, e.m_nStatus,
                 e.m_dFraction, e.m_bOutlet, e.m_bExtra, e.m_bSecondGroup, FALSE);
}

void CConsumptionLoadInfo::AddOutletEntries(const CConsumptionLoadInfo& other, double factor)
{
    const Entries entries = other.m_EntryArray;
    for (const CEntry& e : entries)
        if (e.m_bOutlet)
            AddEntry(e.m_pSource, e.m_nSourceConnection, e.m_pComponent, e.m_nConnection, e.m_dLoad, e.m_nStatus,
                     e.m_dFraction * factor, e.m_bOutlet, e.m_bExtra, e.m_bSecondGroup, FALSE);
}

void CConsumptionLoadInfo::SetSource(CComponent* component, int connection)
{
    const int outlet = OutletFlag(component, m_nScenario, connection);
    if (outlet < 0)
        return;
    for (CEntry& e : m_EntryArray) {
        e.m_pSource = component;
        e.m_nSourceConnection = connection;
        e.m_bOutlet = static_cast<BYTE>(outlet);
    }
}

void CConsumptionLoadInfo::ScaleLoads(double factor)
{
    for (CEntry& e : m_EntryArray)
        e.m_dLoad *= factor;
}

void CConsumptionLoadInfo::ScaleFractions(double factor)
{
    for (CEntry& e : m_EntryArray)
        e.m_dFraction = Capped(e.m_dFraction * factor);
}

CConsumptionLoadInfo CConsumptionLoadInfo::Combine(const CConsumptionLoadInfo& other) const
{
    CConsumptionLoadInfo result(*this);
    if (!other.m_bValid)
        result.m_bValid = 0;
    for (const CEntry& e : other.m_EntryArray) {
        const int i = result.FindEntry(e.m_pSource, e.m_pComponent);
        if (i < 0) {
            result.m_EntryArray.Add(e);
            continue;
        }
        CEntry& held = result.m_EntryArray[i];
        if (held.m_bOutlet == e.m_bOutlet)
            held.m_dFraction = Capped(held.m_dFraction + e.m_dFraction);
    }
    return result;
}

CConsumptionLoadInfo CConsumptionLoadInfo::Subtract(const CConsumptionLoadInfo& other) const
{
    CConsumptionLoadInfo result(*this);
    for (INT_PTR i = result.m_EntryArray.GetSize() - 1; i >= 0; --i) {
        const CEntry& e = result.m_EntryArray[i];
        if (other.FindEntry(e.m_pSource, e.m_pComponent) >= 0)
            result.m_EntryArray.RemoveAt(i);
    }
    return result;
}

double CConsumptionLoadInfo::GetPeakLoad() const
{
    double first = 0.0, second = 0.0;
    GroupSums(m_EntryArray, first, second);
    return std::max(first, second);
}

double CConsumptionLoadInfo::GetGroupLoad(BYTE secondGroup) const
{
    double first = 0.0, second = 0.0;
    GroupSums(m_EntryArray, first, second);
    return secondGroup ? second : first;
}

int CConsumptionLoadInfo::GetStatus() const
{
    int status = 0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i)
        if (!SeenBefore(m_EntryArray, i))
            status |= m_EntryArray[i].m_nStatus;
    return status ? status : 4;
}

double CConsumptionLoadInfo::GetSideLoad(BYTE side) const
{
    static const CConsumptionLoadInfo none;
    return GetSideLoadNotIn(side, none);
}

double CConsumptionLoadInfo::GetSideLoadNotIn(BYTE side, const CConsumptionLoadInfo& other) const
{
    const auto heldOnSide = [side](const Entries& entries, const CComponent* c, INT_PTR before) {
        for (INT_PTR j = 0; j < before; ++j)
            if (entries[j].m_pComponent == c && entries[j].m_bOutlet == side)
                return true;
        return false;
    };
    double load = 0.0;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const CEntry& e = m_EntryArray[i];
        if (e.m_bOutlet != side || heldOnSide(m_EntryArray, e.m_pComponent, i))
            continue;
        if (heldOnSide(other.m_EntryArray, e.m_pComponent, other.m_EntryArray.GetSize()))
            continue;
        load += ConsumerShare(m_EntryArray, i) * e.m_dLoad;
    }
    return load;
}

BOOL CConsumptionLoadInfo::GetPassedLoad(double& load, int& status, const CConsumptionLoadInfo& other) const
{
    load = 0.0;
    status = 0;
    CMyArray<CComponent*> counted;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const CEntry& e = m_EntryArray[i];
        if (e.m_bOutlet != 0)
            continue;
        const CEntry* found = nullptr;
        for (const CEntry& o : other.m_EntryArray)
            if (o.m_pComponent == e.m_pComponent) {
                found = &o;
                break;
            }
        if (!found)
            return FALSE;
        if (found->m_bOutlet && counted.Find(e.m_pComponent) < 0) {
            counted.Add(e.m_pComponent);
            load += ConsumerShare(m_EntryArray, i) * e.m_dLoad;
            status |= e.m_nStatus;
        }
    }
    return TRUE;
}

void CConsumptionLoadInfo::ApplyBranch(const CConsumptionLoadInfo& branch, BYTE side)
{
    if (side == 0 && !branch.m_bValid)
        m_bValid = 0;
    const Entries entries = branch.m_EntryArray;
    for (const CEntry& e : entries) {
        const int i = FindEntry(e.m_pSource, e.m_pComponent);
        if (e.m_bOutlet != side) {
            if (i < 0) {
                m_EntryArray.Add(e);
                continue;
            }
            CEntry& held = m_EntryArray[i];
            held.m_dLoad = e.m_dLoad;
            held.m_nStatus = e.m_nStatus;
            if (side == 0)
                held.m_dFraction = Capped(e.m_dFraction);
        } else if (side == 0 && i >= 0) {
            m_EntryArray[i].m_dFraction = Capped(e.m_dFraction);
        }
    }
}

void CConsumptionLoadInfo::ApplyBranches(const CConsumptionLoadInfo& first, const CConsumptionLoadInfo& second,
                                         BYTE side)
{
    if (!first.m_bValid || !second.m_bValid)
        m_bValid = 0;
    const Entries firstEntries = first.m_EntryArray;
    const CConsumptionLoadInfo secondCopy = second;
    for (const CEntry& e : firstEntries) {
        double f = e.m_dFraction;
        if (const int j = secondCopy.FindEntry(e.m_pSource, e.m_pComponent); j >= 0)
            f += secondCopy.m_EntryArray[j].m_dFraction;
        const int i = FindEntry(e.m_pSource, e.m_pComponent);
        if (e.m_bOutlet != side) {
            if (i < 0) {
                CEntry copy = e;
                copy.m_dFraction = Capped(f);
                m_EntryArray.Add(copy);
                continue;
            }
            CEntry& held = m_EntryArray[i];
            held.m_dLoad = e.m_dLoad;
            held.m_nStatus = e.m_nStatus;
            if (side == 0)
                held.m_dFraction = Capped(f);
        } else if (side == 0 && i >= 0) {
            m_EntryArray[i].m_dFraction = Capped(f);
        }
    }
    for (const CEntry& e : secondCopy.m_EntryArray) {
        if (e.m_bOutlet == side)
            continue;
        bool inFirst = false;
        for (const CEntry& o : firstEntries)
            inFirst = inFirst || (o.m_pSource == e.m_pSource && o.m_pComponent == e.m_pComponent);
        if (inFirst)
            continue;
        const int i = FindEntry(e.m_pSource, e.m_pComponent);
        if (i < 0) {
            m_EntryArray.Add(e);
            continue;
        }
        CEntry& held = m_EntryArray[i];
        held.m_dLoad = e.m_dLoad;
        held.m_nStatus = e.m_nStatus;
        if (side == 0)
            held.m_dFraction = Capped(e.m_dFraction);
    }
}

void CConsumptionLoadInfo::RescaleInletFractions(const CConsumptionLoadInfo& other, const CConsumptionLoadInfo& third,
                                                 double factor)
{
    for (const CEntry& e : other.m_EntryArray) {
        if (e.m_bOutlet != 0)
            continue;
        const int i = FindEntry(e.m_pSource, e.m_pComponent);
        if (i < 0)
            continue;
        const bool scaled = third.FindEntry(e.m_pSource, e.m_pComponent) >= 0;
        m_EntryArray[i].m_dFraction = scaled ? e.m_dFraction * factor : e.m_dFraction;
    }
}

void CConsumptionLoadInfo::GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const
{
    double sums[2] = {0.0, 0.0};
    GroupSums(m_EntryArray, sums[0], sums[1]);
    const int peakGroup = sums[0] >= sums[1] ? 0 : 1;
    CMyArray<CComponent*> listed;
    for (INT_PTR i = 0; i < m_EntryArray.GetSize(); ++i) {
        const CEntry& e = m_EntryArray[i];
        CComponent* object = e.m_pSource ? e.m_pSource : e.m_pComponent;
        if (listed.Find(object) >= 0)
            continue;
        listed.Add(object);
        double value = 0.0;
        if (e.m_pSource) {
            for (INT_PTR j = i; j < m_EntryArray.GetSize(); ++j)
                if (m_EntryArray[j].m_pSource == e.m_pSource)
                    value += m_EntryArray[j].m_dFraction * m_EntryArray[j].m_dLoad;
        } else {
            value = e.m_dFraction * e.m_dLoad;
        }
        const int group = e.m_bSecondGroup ? 1 : 0;
        auto* item = new CQueryObjectItem;
        item->m_pObject = object;
        if (object)
            item->m_description = object->GetTypeName();
        item->m_value = value;
        item->m_share = group == peakGroup && sums[group] > 0.0 ? value / sums[group] : 0.0;
        list.Add(item);
    }
}

void CConsumptionLoadInfo::GetTotalFlow(double& flow, int& status) const
{
    flow = 0.0;
    status = 0;
    for (const CEntry& e : m_EntryArray) {
        if (!e.m_pComponent)
            continue;
        double q = 0.0;
        const int answer = e.m_pComponent->QueryValue(&q, kFlowCode, m_nScenario, e.m_nConnection);
        if (answer == 1 || answer == 8)
            continue;
        flow += q * e.m_dFraction;
        status |= answer;
    }
}

BOOL CConsumptionLoadInfo::AllFixTemperatureChange() const
{
    if (m_EntryArray.IsEmpty())
        return FALSE;
    for (const CEntry& e : m_EntryArray) {
        BYTE yes = 0;
        if (e.m_pComponent)
            e.m_pComponent->QueryValue(&yes, kFixesTemperatureChangeCode, m_nScenario, e.m_nConnection);
        if (!yes)
            return FALSE;
    }
    return TRUE;
}

bool CConsumptionLoadInfo::operator!=(const CConsumptionLoadInfo& other) const
{
    if (m_nScenario != other.m_nScenario || m_bValid != other.m_bValid ||
        m_EntryArray.GetSize() != other.m_EntryArray.GetSize())
        return true;
    for (const CEntry& e : m_EntryArray) {
        const int i = other.FindEntry(e.m_pSource, e.m_pComponent);
        if (i < 0)
            return true;
        const CEntry& o = other.m_EntryArray[i];
        if (e.m_nStatus != o.m_nStatus || e.m_bOutlet != o.m_bOutlet || e.m_bExtra != o.m_bExtra ||
            e.m_bSecondGroup != o.m_bSecondGroup || std::fabs(e.m_dLoad - o.m_dLoad) >= kLoadTolerance ||
            std::fabs(e.m_dFraction - o.m_dFraction) >= kFractionTolerance)
            return true;
    }
    return false;
}

void ResetUpdateResult(CConsumptionLoadInfo& info) { info.Clear(); }

void SetUpdateResultIndex(CConsumptionLoadInfo& info, int scenario) { info.SetIndex(scenario, TRUE); }

void CombineUpdateResult(CConsumptionLoadInfo& info, const CConsumptionLoadInfo& other)
{
    info = info.Combine(other);
}
