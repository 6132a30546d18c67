// The water-supply fixture units that reach a pipe or component in one
// scenario: one entry per fixture group found, naming the water source it
// draws from, its fixture kind, its fixture units and its flow (gpm). The
// update dispatcher gathers the entries of every branch into one record.
//
// A fixture reached along two branches must not count twice, so the total
// adds the fixture units of each distinct (source, kind) pair once.
#pragma once

#include "platform/Types.h"

#include <vector>

class CProjectDispObj;

struct CDomesticFixtureUnitEntry {
    const CProjectDispObj* m_pSource = nullptr;
    BYTE m_bKind = 0;
    double m_dFixtureUnits = 0.0;
    double m_dFlow = 0.0;  // gpm
    bool operator==(const CDomesticFixtureUnitEntry&) const = default;
};

class CDomesticFixtureUnitInfo {
public:
    int m_nIndex = -1;  // the scenario the record gathers for
    std::vector<CDomesticFixtureUnitEntry> m_Entries;

    void Add(const CProjectDispObj* source, BYTE kind, double fixtureUnits, double flow)
    {
        m_Entries.push_back({source, kind, fixtureUnits, flow});
    }
    void SetIndex(int index, BOOL clear)
    {
        m_nIndex = index;
        if (clear)
            m_Entries.clear();
    }
    double GetTotalFixtureUnits() const
    {
        double total = 0.0;
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            bool seen = false;
            for (size_t j = 0; j < i && !seen; ++j)
                seen = m_Entries[j].m_pSource == m_Entries[i].m_pSource && m_Entries[j].m_bKind == m_Entries[i].m_bKind;
            if (!seen)
                total += m_Entries[i].m_dFixtureUnits;
        }
        return total;
    }
    bool operator==(const CDomesticFixtureUnitInfo& o) const = default;
};

// How the update records reset and merge the record.
inline void SetUpdateResultIndex(CDomesticFixtureUnitInfo& info, int scenario)
{
    info.SetIndex(scenario, TRUE);
}
inline void CombineUpdateResult(CDomesticFixtureUnitInfo& info, const CDomesticFixtureUnitInfo& other)
{
    info.m_Entries.insert(info.m_Entries.end(), other.m_Entries.begin(), other.m_Entries.end());
}
