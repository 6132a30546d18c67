// The humidification loads of dispersion grids that reach one point of a
// network in one design scenario: the reduced form of the consumption-load
// record, keyed on the consumer alone, with no source, no valid flag and no
// load groups. A plain value that points to components it does not own.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CComponent;

class CHumidificationLoadInfo {
public:
    struct CEntry {
        CComponent* m_pComponent = nullptr;
        int m_nConnection = -1;
        double m_dLoad = 0.0;
        int m_nStatus = 0;
        double m_dFraction = 0.0;  // 0 to 1
        BYTE m_bOutlet = 0;
    };

    int m_nScenario = -1;
    CArray<CEntry> m_EntryArray;

    void SetIndex(int scenario, BOOL clear);
    void Clear() { m_EntryArray.RemoveAll(); }
    int FindEntry(const CComponent* component) const;
    void AddEntry(CComponent* component, int connection, double load, int status, double fraction, BYTE outlet,
                  BOOL accumulate);
    // Nothing is added at a point whose flow direction is neither in nor out.
    void AddLoad(CComponent* component, int connection, double load, int status);
    double GetPeakLoad() const;
    // One row per consumer: its load and its share of the peak.
    void GetSourceList(CMyPtrArray<CQueryObjectItem>& list) const;

    bool operator!=(const CHumidificationLoadInfo& other) const;
    bool operator==(const CHumidificationLoadInfo& other) const { return !(*this != other); }
};

void ResetUpdateResult(CHumidificationLoadInfo& info);
void SetUpdateResultIndex(CHumidificationLoadInfo& info, int scenario);
