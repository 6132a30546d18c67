#include "model/paths/CAirSPInfoFan.h"

void CAirSPInfoFan::Set(BYTE kind, int scenario, CProjectDispObj* owner, int inletConnection, int outletConnection,
                        CNetworkPathServices* network, BOOL reset)
{
    m_nKind = kind;
    m_nScenario = scenario;
    m_pComponent = owner;
    m_nInlet = inletConnection;
    m_nOutlet = outletConnection;
    m_pNetwork = network;
    if (reset)
        Reset();
}

void CAirSPInfoFan::Reset()
{
    m_bDone = 0;
    m_bTraced = 0;
    m_nStatus = 4;
    m_Upstream.Clear();
    m_Downstream.Clear();
}

void CAirSPInfoFan::TracePaths()
{
    if (m_bTraced)
        return;
    m_bTraced = 1;
    m_Upstream.Trace(m_pNetwork, m_pComponent, m_nInlet, m_nScenario, UPDATE_FanStaticPressureInfo);
    m_Downstream.Trace(m_pNetwork, m_pComponent, m_nOutlet, m_nScenario, UPDATE_FanStaticPressureInfo);
    m_bDone = (m_Upstream.HasClosedPath() || m_Downstream.HasClosedPath()) ? 1 : 0;
}

void CAirSPInfoFan::RemoveDuplicatePaths()
{
    m_Upstream.RemoveDuplicates();
    m_Downstream.RemoveDuplicates();
}

BOOL CAirSPInfoFan::MergePaths(const CAirSPInfoFan& other)
{
    if (&other == this || !other.m_bDone || other.m_nScenario != m_nScenario)
        return FALSE;
    const BOOL up = m_Upstream.Adopt(other.m_Upstream, other.m_pComponent);
    const BOOL down = m_Downstream.Adopt(other.m_Downstream, other.m_pComponent);
    if (m_Upstream.HasClosedPath() || m_Downstream.HasClosedPath())
        m_bDone = 1;
    return up || down;
}

void CAirSPInfoFan::FinishPaths()
{
    Compute();
    m_bDone = 1;
}

void CAirSPInfoFan::Compute()
{
    m_Upstream.Evaluate();
    m_Downstream.Evaluate();
    m_nStatus = static_cast<DWORD>(m_Upstream.GetStatus() | m_Downstream.GetStatus());
}

void CAirSPInfoFan::GetCriticalPathObjects(CMyArray<CProjectDispObj*>& objects) const
{
    m_Upstream.GetCriticalObjects(objects);
    m_Downstream.GetCriticalObjects(objects);
}

void CAirSPInfoFan::QueryCriticalPathItems(CMyPtrArray<CQueryObjectItem>& items) const
{
    m_Upstream.QueryCriticalItems(items);
    m_Downstream.QueryCriticalItems(items);
}
