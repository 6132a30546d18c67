#include "app/CMyTimer.h"

#include <QTimer>

CMyTimer::CMyTimer(int periodMs) : m_Period(periodMs), m_Timer(std::make_unique<QTimer>())
{
    m_Timer->setInterval(periodMs);
    QObject::connect(m_Timer.get(), &QTimer::timeout, [this] { OnTimer(); });
}

CMyTimer::~CMyTimer() { m_Timer->stop(); }

void CMyTimer::Start()
{
    if (m_Timer->isActive())
        return;
    m_Timer->start();
    m_Clock.start();
    m_bStarted = true;
    m_StoppedElapsed = 0;
}

void CMyTimer::Stop()
{
    if (!m_Timer->isActive())
        return;
    m_Timer->stop();
    m_StoppedElapsed = m_Clock.elapsed();
}

bool CMyTimer::IsRunning() const { return m_Timer->isActive(); }

int CMyTimer::GetElapsed() const
{
    if (!m_bStarted)
        return 0;
    return static_cast<int>(m_Timer->isActive() ? m_Clock.elapsed() : m_StoppedElapsed);
}
