// The consumption loads that reach one point of a network in one design
// scenario: every consuming component whose load arrives there, with the
// share of that load that arrives. Components fill a record from their answer
// to a value query (AddLoad); tees, mixing devices and bypasses pass records
// on, scaled, filtered or combined; the owner reads the peak load, its status
// and the list of contributing components.
//
// A plain value: copied, assigned and compared by value. It points to
// components of the project and owns none of them. Loads are in the unit of
// the query that filled the record; the record never converts.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CComponent;

class CConsumptionLoadInfo {
public:
    struct CEntry {
        CComponent* m_pSource = nullptr;  // through which the load arrived; null for the component's own
        int m_nSourceConnection = -1;
        CComponent* m_pComponent = nullptr;  // the consumer
        int m_nConnection = -1;
        double m_dLoad = 0.0;
        int m_nStatus = 0;
        double m_dFraction = 0.0;  // 0 to 1
        BYTE m_bOutlet = 0;        // 1 outlet (or no connection), 0 inlet
        BYTE m_bExtra = 0;         // the adder's flag; copied and compared only
        BYTE m_bSecondGroup = 0;   // the peak is the larger of the two group sums
    };

    int m_nScenario = -1;
    BYTE m_bValid = 1;  // 0 once an invalid branch was combined in
    CArray<CEntry> m_EntryArray;

    void SetIndex(int scenario, BOOL clear);
    void Clear();
    BOOL HasEntries() const { return !m_EntryArray.IsEmpty(); }
    // Index of the entry with this (source, component) key; -1 when absent.
    int FindEntry(const CComponent* source, const CComponent* component) const;

    // Adds or updates the entry of (source, component). An update replaces
    // load and status and sets (or, accumulating, adds to) the fraction; the
    // connections and flags stay. Fractions never exceed 1.
    void AddEntry(CComponent* source, int sourceConnection, CComponent* component, int connection, double load,
                  int status, double fraction, BYTE outlet, BYTE extra, BYTE secondGroup, BOOL accumulate);
    // A consumer adds its own load at one of its connect points (-1: none).
    // Nothing is added at a point whose flow direction is neither in nor out.
    void AddLoad(CComponent* component, int connection, double load, int status, BYTE extra, BYTE secondGroup);
    // Passes every entry of other on through source, accumulating fractions.
    void AddScaled(CComponent* source, int sourceConnection, const CConsumptionLoadInfo& other,
                   double fractionFactor, double loadFactor);
    // Every entry of other with all its fields, fractions replaced.
    void Merge(const CConsumptionLoadInfo& other);
    // Every outlet entry of other with its fraction times factor.
    void AddOutletEntries(const CConsumptionLoadInfo& other, double factor);
    // Every entry comes through component; nothing changes at a point whose
    // flow direction is neither in nor out.
    void SetSource(CComponent* component, int connection);
    void ScaleLoads(double factor);
    void ScaleFractions(double factor);

    CConsumptionLoadInfo Combine(const CConsumptionLoadInfo& other) const;
    // This record without the keys other holds.
    CConsumptionLoadInfo Subtract(const CConsumptionLoadInfo& other) const;

    // The larger of the two group sums, each consumer counted once with at
    // most its whole load.
    double GetPeakLoad() const;
    double GetGroupLoad(BYTE secondGroup) const;
    // Status bits of the peak; 4 when nothing answered.
    int GetStatus() const;
    double GetSideLoad(BYTE side) const;
    double GetSideLoadNotIn(BYTE side, const CConsumptionLoadInfo& other) const;
    // The load of the inlet consumers that other holds as outlet entries;
    // FALSE as soon as an inlet consumer is missing from other.
    BOOL GetPassedLoad(double& load, int& status, const CConsumptionLoadInfo& other) const;

    // Tee rules: take over the entries of one or two branches.
    void ApplyBranch(const CConsumptionLoadInfo& branch, BYTE side);
    void ApplyBranches(const CConsumptionLoadInfo& first, const CConsumptionLoadInfo& second, BYTE side);
    // Inlet fractions from other, times factor where third holds the key (no cap).
    void RescaleInletFractions(const CConsumptionLoadInfo& other, const CConsumptionLoadInfo& third, double factor);

    // One row per contributing component: object, type name, value and its
    // share of its group (0 outside the peak group).
    void GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const;

    // The flow (gpm) the consumers draw in the record's scenario: each asked
    // for its flow at its connect point, times its fraction. status receives
    // the OR of the answers taken; both 0 when none answered.
    void GetTotalFlow(double& flow, int& status) const;
    // TRUE when there are entries and every consumer fixes its own
    // temperature change.
    BOOL AllFixTemperatureChange() const;

    bool operator!=(const CConsumptionLoadInfo& other) const;
    bool operator==(const CConsumptionLoadInfo& other) const { return !(*this != other); }

    // The flow-direction rule shared by the load and fixture-unit records:
    // 1 at an outlet or without a connection, 0 at an inlet, -1 when the
    // point's direction in the scenario is neither (the caller then does
    // nothing).
    static int OutletFlag(CComponent* component, int scenario, int connection);
};

// How update records reset, index and merge a load record.
void ResetUpdateResult(CConsumptionLoadInfo& info);
void SetUpdateResultIndex(CConsumptionLoadInfo& info, int scenario);
void CombineUpdateResult(CConsumptionLoadInfo& info, const CConsumptionLoadInfo& other);
