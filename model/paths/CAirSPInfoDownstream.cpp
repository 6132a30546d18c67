#include "model/paths/CAirSPInfoDownstream.h"

#include <cmath>

namespace {

// Loss changes below this are rounding (in. w.c.).
constexpr double kLossTolerance = 1e-5;

}  // namespace

void CAirSPInfoDownstream::Set(int scenario, CProjectDispObj* owner, int outletConnection,
                               CNetworkPathServices* network, BOOL reset)
{
    m_nScenario = scenario;
    m_pComponent = owner;
    m_nOutlet = outletConnection;
    m_pNetwork = network;
    if (reset)
        Reset();
}

void CAirSPInfoDownstream::Reset()
{
    m_bBusy = m_bChanged = m_bTraced = 0;
    m_nStatus = 4;
    m_Paths.Clear();
}

void CAirSPInfoDownstream::TracePaths()
{
    if (m_bTraced)
        return;
    m_bTraced = 1;
    m_Paths.Trace(m_pNetwork, m_pComponent, m_nOutlet, m_nScenario, UPDATE_DownstreamStaticPressureInfo);
}

void CAirSPInfoDownstream::ComputeTraced()
{
    const double before = m_Paths.GetCriticalLoss();
    m_Paths.Evaluate();
    if (std::fabs(m_Paths.GetCriticalLoss() - before) >= kLossTolerance)
        m_bChanged = 1;
}

void CAirSPInfoDownstream::ComputeDirect()
{
    m_Paths.Evaluate();
    m_nStatus = static_cast<DWORD>(m_Paths.GetStatus());
}
