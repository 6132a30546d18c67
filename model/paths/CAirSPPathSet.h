// The air paths of one static-pressure record: every run of ducts and air
// devices from one connect point of the record's owner until the air leaves
// the system, ends at a device that is not on an air path, or reaches another
// object that keeps a static-pressure record of its own (the path then stays
// open, and may take over that record's paths). Each path's loss is the sum
// of what its objects report for the scenario; the critical path is the one
// with the largest loss. Losses in in. w.c.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "model/paths/CNetworkPathServices.h"

#include <memory>
#include <vector>

// Value requests of the air static-pressure bookkeeping.
enum : DWORD {
    UPDATE_AirStaticPressure = 0x022D0000,       // an object's static-pressure loss in a scenario
    UPDATE_AirStaticPressureItems = 0x022E0000,  // its items of a critical-path list
    UPDATE_FanStaticPressureInfo = 0x02390000,   // a fan's record
    UPDATE_DownstreamStaticPressureInfo = 0x023A0000,
};

class CAirSPPathSet {
public:
    struct CPath {
        CNetworkPathServices* m_pNetwork = nullptr;
        int m_Scenario = 0;
        bool m_Finished = false;  // the walk is over for this path
        bool m_Open = false;      // ends at another record's owner
        CMyArray<int> m_Elements;
        double m_Loss = 0.0;
        int m_Status = 0;

        int GetSize() const { return static_cast<int>(m_Elements.GetSize()); }
        CProjectDispObj* ObjectAt(int i) const { return m_pNetwork->GetConnectInfoObject(m_Elements[i]); }
        bool StartsWithInflow() const
        {
            return GetSize() > 0 && m_pNetwork->GetFlowCode(m_Elements[0], m_Scenario) == 1;
        }
    };

    CAirSPPathSet() = default;
    CAirSPPathSet(const CAirSPPathSet& other) { *this = other; }
    CAirSPPathSet& operator=(const CAirSPPathSet& other);

    void Clear();
    // Walks from the owner's connection; recordCode names the request by
    // which other objects hand out a record of this kind (they end a path).
    void Trace(CNetworkPathServices* network, CProjectDispObj* owner, int connection, int scenario,
               DWORD recordCode);
    void RemoveDuplicates();
    // Continues every open path that ends at otherOwner with each path of
    // other; TRUE when a path was added.
    BOOL Adopt(const CAirSPPathSet& other, const CProjectDispObj* otherOwner);
    // Sums the losses of every path and picks the critical one.
    void Evaluate();

    BOOL HasClosedPath() const;
    int GetPathCount() const { return static_cast<int>(m_Paths.size()); }
    const CPath& GetPath(int i) const { return *m_Paths.at(static_cast<size_t>(i)); }
    int GetCritical() const { return m_Critical; }
    // 0 without a critical path.
    double GetCriticalLoss() const;
    // The status of the losses summed; 4 before any evaluation.
    int GetStatus() const { return m_Status; }
    void GetCriticalObjects(CMyArray<CProjectDispObj*>& objects) const;
    void QueryCriticalItems(CMyPtrArray<CQueryObjectItem>& items) const;

private:
    std::vector<std::unique_ptr<CPath>> m_Paths;
    int m_Critical = -1;
    int m_Status = 4;
};
