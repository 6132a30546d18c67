#include "model/paths/CSteamPathInfo.h"

#include "tests/model/paths/FakeNetwork.h"

#include <gtest/gtest.h>

namespace {

// trap (point 0 inlet, point 1 outlet) -> return pipe -> receiver.
struct TrapToReceiver {
    FakeNetwork net;
    CSteamBackPressureInfo back;
    int trap = 0, receiver = 0, pipe = 0;

    TrapToReceiver()
    {
        trap = net.AddComponent(2);
        receiver = net.AddComponent(1);
        net.components[trap].infos[UPDATE_SteamBackPressureInfo] = &back;
        net.components[receiver].flags[UPDATE_SteamQuestion1] = 1;   // the path ends here
        net.components[receiver].values[UPDATE_SteamBackPressure] = 5.0;
        pipe = net.Connect(trap, 1, receiver, 0, 0.0);
        net.connectors[pipe].values[UPDATE_SteamBackPressure] = 3.0;
        back.Init(0, net.Obj(trap), 1, true, &net);
    }
};

} // namespace

TEST(CSteamPathInfo, BackPressureSumsTheCriticalPath)
{
    TrapToReceiver t;
    t.back.BuildPaths();
    ASSERT_EQ(t.back.GetPathCount(), 1);
    EXPECT_EQ(t.back.GetCriticalPath(), 0);
    EXPECT_DOUBLE_EQ(t.back.GetBackPressure(), 8.0);
    EXPECT_EQ(t.back.GetStatus(), 0x30);

    int notice = 1;
    t.back.PostToPathObjects(&notice);
    CMyArray<CProjectDispObj*> objects;
    t.back.GetPathObjects(objects);
    EXPECT_EQ(objects.GetSize(), 3);
}

TEST(CSteamPathInfo, AnotherBackPressureOwnerContributesNothing)
{
    TrapToReceiver t;
    CSteamBackPressureInfo otherInfo;
    t.net.components[t.receiver].flags.clear();
    t.net.components[t.receiver].infos[UPDATE_SteamBackPressureInfo] = &otherInfo;
    t.back.BuildPaths();
    ASSERT_EQ(t.back.GetPathCount(), 1);
    EXPECT_EQ(t.back.GetPath(0).GetSize(), 1);
    EXPECT_EQ(t.back.GetBackPressure(), 0.0);
}

TEST(CSteamPathInfo, UnjoinedConnectionGivesNoBackPressure)
{
    FakeNetwork net;
    CSteamBackPressureInfo info;
    info.Init(0, reinterpret_cast<CProjectDispObj*>(&net), 1, true, &net);
    info.BuildPaths();
    EXPECT_EQ(info.GetPathCount(), 0);
    EXPECT_EQ(info.GetCriticalPath(), -1);
    EXPECT_EQ(info.GetBackPressure(), 0.0);
}

TEST(CSteamPathInfo, DripTrapFlowFromAnOpenSteamMain)
{
    FakeNetwork net;
    CSteamDripTrapFlowInfo drip;
    const int trap = net.AddComponent(2);
    net.components[trap].infos[UPDATE_SteamDripTrapInfo] = &drip;
    const int main = net.ConnectOpen(trap, 0, 1);
    net.connectors[main].kind = CNetworkPathServices::Kind_PipeSteam;
    net.connectors[main].service = 1;
    net.connectors[main].values[UPDATE_SteamDripTrapFlow] = 2.5;
    drip.Init(0, net.Obj(trap), 0, true, &net);

    CSteamDripTrapFlowInfoArray infos;
    infos.Add(&drip);
    EXPECT_FALSE(RunDripTrapFlowPasses(infos));
    ASSERT_EQ(drip.GetPathCount(), 1);
    EXPECT_EQ(drip.GetPath(0).ObjectAt(0), net.ConnObj(main));   // trimmed to the steam pipe
    EXPECT_DOUBLE_EQ(drip.GetFlow(), 2.5);
    EXPECT_EQ(drip.GetStatus(), 0x20);

    CSteamDripTrapFlowInfo copy(drip);
    EXPECT_EQ(copy.GetPathCount(), 1);
    EXPECT_DOUBLE_EQ(copy.GetFlow(), 2.5);
}

TEST(CSteamPathInfo, DripPathEndingAtAConnectedComponentIsDropped)
{
    FakeNetwork net;
    CSteamDripTrapFlowInfo drip;
    const int trap = net.AddComponent(2);
    const int coil = net.AddComponent(1);
    const int pipe = net.Connect(coil, 0, trap, 0, 0.0);
    net.connectors[pipe].kind = CNetworkPathServices::Kind_PipeSteam;
    net.connectors[pipe].service = 1;
    drip.Init(0, net.Obj(trap), 0, true, &net);
    drip.BuildPaths();
    EXPECT_EQ(drip.GetPathCount(), 0);
    drip.Compute();
    EXPECT_EQ(drip.GetFlow(), 0.0);
    EXPECT_EQ(drip.GetStatus(), 2);
}
