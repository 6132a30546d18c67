#include "model/paths/CAirSPInfoDownstream.h"
#include "model/paths/CAirSPInfoFan.h"

#include "FakeNetwork.h"

#include <gtest/gtest.h>

namespace {

constexpr DWORD kLoss = UPDATE_AirStaticPressure;

// An intake louver, a fan, a splitter and two outlets:
//   louver -d0- fan(0 in, 1 out) -d1- splitter -d2- near
//                                             \-d3- far
struct AirSystem {
    FakeNetwork net;
    int louver, fan, splitter, nearOutlet, farOutlet;
    AirSystem()
    {
        louver = net.AddComponent(1);
        fan = net.AddComponent(2);
        splitter = net.AddComponent(3);
        nearOutlet = net.AddComponent(1);
        farOutlet = net.AddComponent(1);
        const int d0 = net.Connect(louver, 0, fan, 0, 0);
        const int d1 = net.Connect(fan, 1, splitter, 0, 0);
        const int d2 = net.Connect(splitter, 1, nearOutlet, 0, 0);
        const int d3 = net.Connect(splitter, 2, farOutlet, 0, 0);
        net.components[louver].values[kLoss] = 0.10;
        net.components[fan].values[kLoss] = 5.0;  // the fan's own: never counted
        net.components[splitter].values[kLoss] = 0.02;
        net.components[nearOutlet].values[kLoss] = 0.15;
        net.components[farOutlet].values[kLoss] = 0.25;
        for (int d : {d0, d1, d2, d3})
            net.connectors[d].values[kLoss] = 0.05;
    }
};

}  // namespace

TEST(CAirSPInfoFan, CriticalPathsAreTheLargestLossOnEachSide)
{
    AirSystem air;
    CAirSPInfoFan info;
    info.Set(1, 0, air.net.Obj(air.fan), 0, 1, &air.net, TRUE);
    info.TracePaths();
    EXPECT_TRUE(info.m_bTraced);
    EXPECT_TRUE(info.m_bDone);
    EXPECT_EQ(info.GetUpstreamPaths().GetPathCount(), 1);
    EXPECT_EQ(info.GetDownstreamPaths().GetPathCount(), 2);
    info.RemoveDuplicatePaths();
    info.FinishPaths();
    EXPECT_DOUBLE_EQ(info.GetCriticalUpstreamLoss(), 0.05 + 0.10);
    EXPECT_DOUBLE_EQ(info.GetCriticalDownstreamLoss(), 0.05 + 0.02 + 0.05 + 0.25);
    EXPECT_DOUBLE_EQ(GetUpdateChangeValue(info), 0.15 + 0.37);
    EXPECT_EQ(info.m_nStatus, 0x30u) << "the answers' own status bits";

    CMyArray<CProjectDispObj*> objects;
    info.GetCriticalPathObjects(objects);
    EXPECT_GE(objects.Find(air.net.Obj(air.farOutlet)), 0);
    EXPECT_LT(objects.Find(air.net.Obj(air.nearOutlet)), 0);

    // A second trace does nothing; a values change shows after Compute.
    air.net.components[air.nearOutlet].values[kLoss] = 1.0;
    info.TracePaths();
    info.Compute();
    EXPECT_DOUBLE_EQ(info.GetCriticalDownstreamLoss(), 0.05 + 0.02 + 0.05 + 1.0);
}

TEST(CAirSPInfoFan, ADeviceOffTheAirPathEndsThePathBeforeIt)
{
    AirSystem air;
    air.net.components[air.farOutlet].codes[kLoss] = QUERY_NOT_ON_PATH;
    air.net.components[air.farOutlet].values.erase(kLoss);
    CAirSPInfoFan info;
    info.Set(1, 0, air.net.Obj(air.fan), 0, 1, &air.net, TRUE);
    info.TracePaths();
    info.RemoveDuplicatePaths();
    info.FinishPaths();
    EXPECT_DOUBLE_EQ(info.GetCriticalDownstreamLoss(), 0.05 + 0.02 + 0.05 + 0.15);
}

TEST(CAirSPInfoFan, AFanWhosePathsEndAtAnotherFanTakesOverItsPaths)
{
    // first(0 in, 1 out) -d0- second(0 in, 1 out) -d1- outlet
    FakeNetwork net;
    const int first = net.AddComponent(2), second = net.AddComponent(2), outlet = net.AddComponent(1);
    const int d0 = net.Connect(first, 1, second, 0, 0);
    const int d1 = net.Connect(second, 1, outlet, 0, 0);
    net.connectors[d0].values[kLoss] = 0.1;
    net.connectors[d1].values[kLoss] = 0.2;
    net.components[outlet].values[kLoss] = 0.3;
    CAirSPInfoFan a, b;
    a.Set(1, 0, net.Obj(first), 0, 1, &net, TRUE);
    b.Set(1, 0, net.Obj(second), 0, 1, &net, TRUE);
    net.components[first].infos[UPDATE_FanStaticPressureInfo] = &a;
    net.components[second].infos[UPDATE_FanStaticPressureInfo] = &b;
    a.TracePaths();
    b.TracePaths();
    EXPECT_FALSE(a.m_bDone) << "its only path ends at the second fan";
    EXPECT_TRUE(b.m_bDone);

    CAirSPInfoFan otherScenario = b;
    otherScenario.m_nScenario = 1;
    EXPECT_FALSE(a.MergePaths(otherScenario));
    EXPECT_TRUE(a.MergePaths(b));
    EXPECT_TRUE(a.m_bDone);
    a.RemoveDuplicatePaths();
    a.FinishPaths();
    EXPECT_DOUBLE_EQ(a.GetCriticalDownstreamLoss(), 0.1 + 0.2 + 0.3);
}

TEST(CAirSPInfoDownstream, TracedFormOnlyNotesAMovedLoss)
{
    AirSystem air;
    CAirSPInfoDownstream info;
    info.Set(0, air.net.Obj(air.splitter), 2, &air.net, TRUE);
    info.TracePaths();
    info.RemoveDuplicatePaths();
    info.FinishPaths();
    EXPECT_DOUBLE_EQ(info.GetCriticalLoss(), 0.05 + 0.25);
    EXPECT_EQ(info.m_nStatus, 0x30u);

    info.m_nStatus = 4;
    info.ComputeTraced();
    EXPECT_FALSE(info.m_bChanged);
    air.net.components[air.farOutlet].values[kLoss] = 0.5;
    info.ComputeTraced();
    EXPECT_TRUE(info.m_bChanged);
    EXPECT_EQ(info.m_nStatus, 4u) << "the traced form leaves the status alone";
}

TEST(CAirSPInfoFan, APointWithoutADuctGivesNoPath)
{
    FakeNetwork net;
    const int fan = net.AddComponent(2);
    CAirSPInfoFan info;
    info.Set(1, 0, net.Obj(fan), 0, 1, &net, TRUE);
    info.TracePaths();
    EXPECT_EQ(info.GetUpstreamPaths().GetPathCount() + info.GetDownstreamPaths().GetPathCount(), 0);
    EXPECT_FALSE(info.m_bDone);
    info.FinishPaths();
    EXPECT_EQ(GetUpdateChangeValue(info), 0.0);
    EXPECT_EQ(info.m_nStatus, 4u);
}
