// The Revit connection window over a scripted link: the history lines of
// waiting, connecting, a request and a loss, polling only while open, and
// the remembered position.
#include "ui/framework/CDlgRevitManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include <deque>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_ui_framework";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

// A link whose Revit side is scripted: connects on the given attempt, then
// answers the scripted request outcomes in order.
class ScriptedLink : public IRevitMonitorLink {
public:
    bool IsConnected() const override { return m_bConnected; }
    void TryConnect() override
    {
        ++m_nAttempts;
        if (m_nAttempts == m_nConnectOnAttempt)
            m_bConnected = true;
    }
    bool ProcessPendingRequest(IRevitHistory& history) override
    {
        if (m_Requests.empty())
            return false;
        const char* r = m_Requests.front();
        m_Requests.pop_front();
        if (CString(r) == "lost") {
            m_bConnected = false;
            m_nConnectOnAttempt = -1;
            return true;
        }
        if (CString(r) == "odd") {
            history.LogStatus("Unsupported request type received");
            return false;
        }
        history.LogReceived(r);
        history.LogSent("OK");
        return false;
    }
    bool m_bConnected = false;
    int m_nAttempts = 0;
    int m_nConnectOnAttempt = -1;
    std::deque<const char*> m_Requests;
};

QStringList Lines(CDlgRevitManager& d)
{
    QStringList out;
    for (int i = 0; i < d.GetHistory()->count(); ++i)
        out << d.GetHistory()->item(i)->text();
    return out;
}

TEST(CDlgRevitManager, WaitingIsReportedOnceHoweverLongItWaits)
{
    App();
    ScriptedLink link;
    CDlgRevitManager dlg(nullptr, link);
    dlg.show();
    EXPECT_TRUE(dlg.IsPolling());
    for (int i = 0; i < 100; ++i)
        dlg.Poll();
    EXPECT_EQ(Lines(dlg), QStringList({"Status: Waiting to connect to Revit"}));
    EXPECT_EQ(link.m_nAttempts, 101);
    dlg.reject();
    EXPECT_FALSE(dlg.IsPolling());
}

TEST(CDlgRevitManager, ConnectAnswerAndLoseTheLink)
{
    App();
    ScriptedLink link;
    link.m_nConnectOnAttempt = 2;
    link.m_Requests = {"odd", "GetComponents", "lost"};
    CDlgRevitManager dlg(nullptr, link);
    dlg.show();  // first pass: waiting
    for (int i = 0; i < 5; ++i)
        dlg.Poll();
    EXPECT_EQ(Lines(dlg), QStringList({"Status: Waiting to connect to Revit", "Status: Revit connection established",
                                       "Status: Unsupported request type received", "Received: GetComponents",
                                       "Sent: OK", "Status: Revit connection lost",
                                       "Status: Waiting to connect to Revit"}));
}

TEST(CDlgRevitManager, ReopensWhereItWasClosed)
{
    App();
    ScriptedLink link;
    {
        CDlgRevitManager dlg(nullptr, link);
        dlg.show();
        dlg.move(120, 140);
        dlg.reject();
    }
    const QPoint closedAt = CDlgRevitManager::RememberedPosition();
    CDlgRevitManager again(nullptr, link);
    again.show();
    EXPECT_EQ(again.pos(), closedAt);
}

}  // namespace
