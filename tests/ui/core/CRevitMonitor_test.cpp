#include "ui/framework/core/CRevitMonitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct History : IRevitHistory {
    void LogReceived(const CString& t) override { lines.push_back("R " + t); }
    void LogSent(const CString& t) override { lines.push_back("S " + t); }
    void LogStatus(const CString& t) override { lines.push_back(t); }
    std::vector<CString> lines;
};

struct Link : IRevitMonitorLink {
    bool IsConnected() const override { return connected; }
    void TryConnect() override { connected = revitOpen; }
    bool ProcessPendingRequest(IRevitHistory&) override
    {
        if (revitOpen)
            return false;
        connected = false;
        return true;
    }
    bool connected = false;
    bool revitOpen = false;
};

TEST(CRevitMonitor, EachConnectionAndLossIsReportedOnce)
{
    Link link;
    History history;
    CRevitMonitor monitor(link, history);
    monitor.Poll();
    monitor.Poll();
    link.revitOpen = true;
    monitor.Poll();
    monitor.Poll();
    link.revitOpen = false;
    monitor.Poll();
    monitor.Poll();
    link.revitOpen = true;
    monitor.Poll();
    const std::vector<CString> expected = {
        CRevitMonitor::WaitingText, CRevitMonitor::ConnectedText, CRevitMonitor::LostText,
        CRevitMonitor::WaitingText, CRevitMonitor::ConnectedText,
    };
    EXPECT_EQ(history.lines, expected);
}

}  // namespace
