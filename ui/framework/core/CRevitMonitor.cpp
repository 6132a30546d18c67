#include "ui/framework/core/CRevitMonitor.h"

void CRevitMonitor::Poll()
{
    if (!m_Link.IsConnected()) {
        if (m_bWaitingNotice) {
            m_History.LogStatus(WaitingText);
            m_bWaitingNotice = false;
        }
        m_Link.TryConnect();
        if (m_Link.IsConnected() && m_bConnectedNotice) {
            m_History.LogStatus(ConnectedText);
            m_bConnectedNotice = false;
        }
    }
    if (m_Link.IsConnected() && m_Link.ProcessPendingRequest(m_History)) {
        m_History.LogStatus(LostText);
        m_bWaitingNotice = m_bConnectedNotice = true;
    }
}
