// The drainage fixture units that reach a drain-waste-vent pipe in one
// scenario: one entry per fixture or sewer whose drainage passes the pipe,
// with the component it comes from. The update dispatcher gathers the
// entries of every branch into one record.
//
// A fixture reached along two branches must not count twice, so the total
// adds the fixture units of each distinct source once.
#pragma once

#include "platform/Types.h"

#include <vector>

class CProjectDispObj;

struct CDWVFixtureUnitEntry {
    const CProjectDispObj* m_pSource = nullptr;
    double m_dFixtureUnits = 0.0;
    bool operator==(const CDWVFixtureUnitEntry&) const = default;
};

class CDWVFixtureUnitInfo {
public:
    int m_nIndex = -1;  // the scenario the record gathers for; -1 never gathered
    std::vector<CDWVFixtureUnitEntry> m_Entries;

    void Add(const CProjectDispObj* source, double fixtureUnits) { m_Entries.push_back({source, fixtureUnits}); }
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
                seen = m_Entries[j].m_pSource == m_Entries[i].m_pSource;
            if (!seen)
                total += m_Entries[i].m_dFixtureUnits;
        }
        return total;
    }
    bool operator==(const CDWVFixtureUnitInfo& o) const = default;
};

// How the update records reset and merge the record.
inline void SetUpdateResultIndex(CDWVFixtureUnitInfo& info, int scenario)
{
    info.SetIndex(scenario, TRUE);
}
inline void CombineUpdateResult(CDWVFixtureUnitInfo& info, const CDWVFixtureUnitInfo& other)
{
    info.m_Entries.insert(info.m_Entries.end(), other.m_Entries.begin(), other.m_Entries.end());
}
