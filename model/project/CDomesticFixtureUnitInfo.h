// The domestic-water fixture units that reach one point of a network in one
// design scenario, one entry per fixture, source and supply kind (a fixture
// adds its units once per water connection, with a different supply kind at
// each). Pipes, water heaters, mixing devices and manifolds read the total
// units, the design flow through the project's conversion tables and the list
// of contributing fixtures.
//
// A plain value that points to components it does not own. Fixture units
// are counts, flows gpm.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CComponent;
class CProject;

class CDomesticFixtureUnitInfo {
public:
    struct CEntry {
        CComponent* m_pSource = nullptr;  // through which the units arrived; null for the fixture's own
        int m_nSourceConnection = -1;
        CComponent* m_pComponent = nullptr;  // the fixture
        int m_nConnection = -1;
        double m_dFixtureUnits = 0.0;       // for this supply kind
        double m_dTotalFixtureUnits = 0.0;  // for both supply kinds together
        BYTE m_bFlushValve = 0;
        int m_nStatus = 0;
        double m_dFraction = 0.0;  // 0 to 1
        double m_dFlow = 0.0;      // the fixture's own design flow; 0 when none
        BYTE m_bOutlet = 0;
        BYTE m_nSupply = 0;  // 0 or 1
    };

    int m_nScenario = -1;
    CArray<CEntry> m_EntryArray;

    void SetIndex(int scenario, BOOL clear);
    void Clear() { m_EntryArray.RemoveAll(); }
    BOOL HasEntries() const { return !m_EntryArray.IsEmpty(); }
    // Index of the entry of (source, fixture, supply); -1 when absent.
    int FindEntry(const CComponent* source, const CComponent* component, BYTE supply) const;

    // An update replaces the units, flush-valve flag and status, sets (or,
    // accumulating, adds to) the fraction and drops the fixture's own flow:
    // a fixture seen again through a source no longer stands alone.
    void AddEntry(CComponent* source, int sourceConnection, CComponent* component, int connection,
                  double fixtureUnits, double totalFixtureUnits, BYTE flushValve, int status, double fraction,
                  double flow, BYTE outlet, BYTE supply, BOOL accumulate);
    // A fixture adds its own units at one of its connect points.
    void AddFixtures(CComponent* component, int connection, double fixtureUnits, double totalFixtureUnits,
                     BYTE flushValve, int status, double flow, BYTE supply);
    void SetSource(CComponent* component, int connection);
    void ScaleFractions(double factor);
    CDomesticFixtureUnitInfo Combine(const CDomesticFixtureUnitInfo& other) const;

    // A fixture seen with both its supplies counts its combined figure once;
    // a point that sees one supply counts the units of that supply.
    double GetTotalFixtureUnits() const;
    BOOL HasFlushValve() const;
    // Design flow of a pipe here: a lone fixture's own flow when it has one,
    // else the project's pipe table.
    double GetFlow(const CProject& project) const;
    // Design flow of a water heater serving these fixtures.
    double GetHunterCurveFlow(const CProject& project) const;
    int GetStatus() const;
    void GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const;

    bool operator!=(const CDomesticFixtureUnitInfo& other) const;
    bool operator==(const CDomesticFixtureUnitInfo& other) const { return !(*this != other); }
};

void ResetUpdateResult(CDomesticFixtureUnitInfo& info);
void SetUpdateResultIndex(CDomesticFixtureUnitInfo& info, int scenario);
void CombineUpdateResult(CDomesticFixtureUnitInfo& info, const CDomesticFixtureUnitInfo& other);
