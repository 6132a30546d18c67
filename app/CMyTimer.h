// A millisecond timer on the main thread's event loop, without a window. It
// measures the time between its start and stop and calls OnTimer on every
// tick. CMyTimerNotifyObj turns the tick into a call of an owner's member.
#pragma once

#include <QElapsedTimer>

#include <memory>

class QTimer;

class CMyTimer {
public:
    explicit CMyTimer(int periodMs);
    virtual ~CMyTimer();
    CMyTimer(const CMyTimer&) = delete;
    CMyTimer& operator=(const CMyTimer&) = delete;

    // Starting a running timer changes nothing.
    void Start();
    void Stop();
    bool IsRunning() const;
    // Milliseconds of the current run, or of the last one once stopped; 0
    // when it never ran.
    int GetElapsed() const;

protected:
    virtual void OnTimer() = 0;

private:
    int m_Period;
    std::unique_ptr<QTimer> m_Timer;
    QElapsedTimer m_Clock;
    bool m_bStarted = false;
    qint64 m_StoppedElapsed = 0;
};

template <typename Owner>
class CMyTimerNotifyObj : public CMyTimer {
public:
    using Member = void (Owner::*)();
    CMyTimerNotifyObj(int periodMs, Owner* owner, Member member) : CMyTimer(periodMs), m_Owner(owner), m_Member(member) {}

protected:
    void OnTimer() override
    {
        if (m_Owner && m_Member)
            (m_Owner->*m_Member)();
    }

private:
    Owner* m_Owner;
    Member m_Member;
};
