// The "Revit Connection" window: while it is open a timer on the main thread
// polls the Revit link (CRevitMonitor) and the history list shows what
// happened, oldest first. Closing it stops the polling; the caller then
// closes the link. The window reopens where it was last closed.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CRevitMonitor.h"

#include <QTimer>

class QListWidget;

class CDlgRevitManager : public CDlgCommon, public IRevitHistory {
    Q_OBJECT
public:
    enum : int { IdHistory = 7536 };
    // Often enough that Revit's requests are answered without a felt delay.
    static constexpr int PollMilliseconds = 50;

    CDlgRevitManager(CProject* project, IRevitMonitorLink& link, QWidget* parent = nullptr);
    ~CDlgRevitManager() override;

    void LogReceived(const CString& text) override;
    void LogSent(const CString& text) override;
    void LogStatus(const CString& text) override;

    QListWidget* GetHistory() const { return m_pHistory; }
    bool IsPolling() const { return m_Timer.isActive(); }
    // One pass of the watch (the timer's work; tests call it directly).
    void Poll() { m_Monitor.Poll(); }

    // The remembered position, (-1, -1) until the window was first closed.
    static QPoint& RememberedPosition();

protected:
    void OnInitDialog() override;
    void done(int result) override;

private:
    void AddLine(const char* prefix, const CString& text);
    void Stop();

    CRevitMonitor m_Monitor;
    QListWidget* m_pHistory = nullptr;
    QTimer m_Timer;
};
