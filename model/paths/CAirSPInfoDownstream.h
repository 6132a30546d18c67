// The static-pressure paths downstream of an air device in one design
// scenario (a terminal unit's own fan, a booster): the air paths from its
// outlet until the air leaves the system. The device keeps one per scenario,
// hands it out for UPDATE_DownstreamStaticPressureInfo to the project's
// downstream pass, and asks the dispatcher to recompute it (code 0x022C0000).
// While the update queue settles, the traced form only notes whether the
// critical loss moved, so that the record runs again; the direct form
// answers with its status. Losses in in. w.c.
#pragma once

#include "model/paths/CAirSPPathSet.h"

class CAirSPInfoDownstream {
public:
    BYTE m_bBusy = 0;     // the dispatcher is recomputing it in traced form
    BYTE m_bChanged = 0;  // the last traced compute moved the critical loss
    BYTE m_bTraced = 0;
    int m_nScenario = 0;
    DWORD m_nStatus = 4;

    void Set(int scenario, CProjectDispObj* owner, int outletConnection, CNetworkPathServices* network,
             BOOL reset);
    void Reset();

    void TracePaths();
    void RemoveDuplicatePaths() { m_Paths.RemoveDuplicates(); }
    void FinishPaths() { ComputeDirect(); }
    // Recomputes and sets the changed flag when the critical loss moved.
    void ComputeTraced();
    // Recomputes and takes the status of the losses.
    void ComputeDirect();

    double GetCriticalLoss() const { return m_Paths.GetCriticalLoss(); }
    void GetCriticalPathObjects(CMyArray<CProjectDispObj*>& objects) const { m_Paths.GetCriticalObjects(objects); }
    const CAirSPPathSet& GetPaths() const { return m_Paths; }

private:
    CProjectDispObj* m_pComponent = nullptr;
    int m_nOutlet = -1;
    CNetworkPathServices* m_pNetwork = nullptr;
    CAirSPPathSet m_Paths;
};

using CAirSPInfoDownstreamArray = CMyArray<CAirSPInfoDownstream*>;

inline double GetUpdateChangeValue(const CAirSPInfoDownstream& info) { return info.GetCriticalLoss(); }
