// The drainage fixture units that reach one point of drain-waste-vent
// piping in one design scenario, one entry per fixture. Drainage has no
// shares: a fixture drains through one path, so no fractions are kept.
// A plain value that points to components it does not own.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CComponent;

class CDWVFixtureUnitInfo {
public:
    struct CEntry {
        CComponent* m_pComponent = nullptr;
        int m_nConnection = -1;
        double m_dFixtureUnits = 0.0;  // drainage fixture units
        int m_nStatus = 0;
        BYTE m_bOutlet = 0;
    };

    int m_nScenario = -1;
    CArray<CEntry> m_EntryArray;

    void SetIndex(int scenario, BOOL clear);
    void Clear() { m_EntryArray.RemoveAll(); }
    int FindEntry(const CComponent* component) const;
    // A held fixture takes the new units and status; its connection and
    // outlet flag stay.
    void AddEntry(CComponent* component, int connection, double fixtureUnits, int status, BYTE outlet);
    // Nothing is added at a point whose flow direction is neither in nor out.
    void AddFixtureUnits(CComponent* component, int connection, double fixtureUnits, int status);
    // A copy with the fixtures of other that it lacks; held fixtures keep
    // their values, so no fixture is counted twice.
    CDWVFixtureUnitInfo Combine(const CDWVFixtureUnitInfo& other) const;
    void ApplyBranch(const CDWVFixtureUnitInfo& branch, BYTE side);
    void ApplyBranches(const CDWVFixtureUnitInfo& first, const CDWVFixtureUnitInfo& second, BYTE side);
    double GetTotalFixtureUnits() const;

    bool operator!=(const CDWVFixtureUnitInfo& other) const;
    bool operator==(const CDWVFixtureUnitInfo& other) const { return !(*this != other); }
};

void ResetUpdateResult(CDWVFixtureUnitInfo& info);
void SetUpdateResultIndex(CDWVFixtureUnitInfo& info, int scenario);
void CombineUpdateResult(CDWVFixtureUnitInfo& info, const CDWVFixtureUnitInfo& other);
