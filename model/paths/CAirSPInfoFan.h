// The static-pressure paths of a fan (or of a unit with a fan) in one design
// scenario: the air paths from its inlet back to where the air enters the
// system and from its outlet on to where it leaves. The fan keeps one per
// scenario and hands it out for UPDATE_FanStaticPressureInfo; the project's
// fan pass traces, merges and finishes every record, and the fan asks the
// dispatcher to recompute it (code 0x022B0000) while values settle. A record
// whose paths all end at other fans takes over the paths of those fans once
// they hold finished paths of their own. Losses in in. w.c.
#pragma once

#include "model/paths/CAirSPPathSet.h"

class CAirSPInfoFan {
public:
    BYTE m_bDone = 0;  // holds a path that ends outside any other fan's record
    int m_nScenario = 0;
    BYTE m_bTraced = 0;
    BYTE m_nKind = 0;  // the owner's kind of fan, as the owner says
    DWORD m_nStatus = 4;

    // Binds the record to its owner and scenario; reset drops its paths.
    void Set(BYTE kind, int scenario, CProjectDispObj* owner, int inletConnection, int outletConnection,
             CNetworkPathServices* network, BOOL reset);
    void Reset();

    // The pass's steps: trace once, drop repeated paths, take over the paths
    // of a finished record of the same scenario, and finish.
    void TracePaths();
    void RemoveDuplicatePaths();
    BOOL MergePaths(const CAirSPInfoFan& other);
    void FinishPaths();
    // Sums the losses of the paths held again (the values along them changed).
    void Compute();

    double GetCriticalUpstreamLoss() const { return m_Upstream.GetCriticalLoss(); }
    double GetCriticalDownstreamLoss() const { return m_Downstream.GetCriticalLoss(); }
    // Every object on the critical paths, once.
    void GetCriticalPathObjects(CMyArray<CProjectDispObj*>& objects) const;
    // The static-pressure items the objects on the critical paths report.
    void QueryCriticalPathItems(CMyPtrArray<CQueryObjectItem>& items) const;
    CProjectDispObj* GetOwner() const { return m_pComponent; }
    const CAirSPPathSet& GetUpstreamPaths() const { return m_Upstream; }
    const CAirSPPathSet& GetDownstreamPaths() const { return m_Downstream; }

private:
    CProjectDispObj* m_pComponent = nullptr;
    int m_nInlet = -1;
    int m_nOutlet = -1;
    CNetworkPathServices* m_pNetwork = nullptr;
    CAirSPPathSet m_Upstream;
    CAirSPPathSet m_Downstream;
};

using CAirSPInfoFanArray = CMyArray<CAirSPInfoFan*>;

// A queued fan record has changed when its total critical loss moved.
inline double GetUpdateChangeValue(const CAirSPInfoFan& info)
{
    return info.GetCriticalUpstreamLoss() + info.GetCriticalDownstreamLoss();
}
