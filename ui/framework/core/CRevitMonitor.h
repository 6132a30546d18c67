// The watch over the live Revit link while its window is open: wait for
// Revit to open the link, answer its requests, notice a lost connection and
// wait again, writing one history line per event. Each Poll is one short
// pass, run by the window's timer on the main thread, so the project is
// only ever touched from the thread that owns it and nothing spins.
#pragma once

#include "platform/CString.h"

// Where the history lines go.
class IRevitHistory {
public:
    virtual ~IRevitHistory() = default;
    virtual void LogReceived(const CString& text) = 0;
    virtual void LogSent(const CString& text) = 0;
    virtual void LogStatus(const CString& text) = 0;
};

// What the watch needs of the link itself.
class IRevitMonitorLink {
public:
    virtual ~IRevitMonitorLink() = default;
    virtual bool IsConnected() const = 0;
    // Tries to open the shared memory Revit created.
    virtual void TryConnect() = 0;
    // Answers a waiting request, if any; true when the connection was lost
    // (the link has closed its side).
    virtual bool ProcessPendingRequest(IRevitHistory& history) = 0;
};

class CRevitMonitor {
public:
    CRevitMonitor(IRevitMonitorLink& link, IRevitHistory& history) : m_Link(link), m_History(history) {}

    // One pass of the watch.
    void Poll();

    static constexpr const char* WaitingText = "Waiting to connect to Revit";
    static constexpr const char* ConnectedText = "Revit connection established";
    static constexpr const char* LostText = "Revit connection lost";

private:
    IRevitMonitorLink& m_Link;
    IRevitHistory& m_History;
    bool m_bWaitingNotice = true;
    bool m_bConnectedNotice = true;
};
