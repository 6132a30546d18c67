#include "model/paths/CDomesticPressureDropInfo.h"

#include "tests/model/paths/FakeNetwork.h"

#include <gtest/gtest.h>

namespace {

// pump -> p1 -> fixture A, pump -> p1 -> ... : a recirculation loop pump ->
// p1 -> heater -> p2 -> pump, with a dead end branch of another service.
struct DomesticLoop {
    FakeNetwork net;
    CDomesticPressureDropInfo info;
    int pump = 0, heater = 0, p1 = 0, p2 = 0;

    DomesticLoop()
    {
        pump = net.AddComponent(2);
        heater = net.AddComponent(2);
        net.components[pump].infos[UPDATE_DomesticInfo] = &info;
        net.components[pump].major = true;
        net.components[heater].values[UPDATE_DomesticPressureDrop] = 4.0;
        p1 = net.Connect(pump, 1, heater, 0, 0.0);
        p2 = net.Connect(heater, 1, pump, 0, 0.0);
        for (int k : {p1, p2}) {
            net.connectors[k].kind = CNetworkPathServices::Kind_PipeDomestic;
            net.connectors[k].service = 3;
        }
        net.connectors[p1].values[UPDATE_DomesticPressureDrop] = 1.5;
        net.connectors[p2].values[UPDATE_DomesticPressureDrop] = 2.5;
        info.Init(0, net.Obj(pump), 0, 1, true, &net);
    }
};

BOOL RunOne(CDomesticPressureDropInfo& info)
{
    CDomesticPressureDropInfoArray infos;
    infos.Add(&info);
    return RunDomesticPressureDropPasses(infos);
}

} // namespace

TEST(CDomesticPressureDropInfo, LoopSumsEveryGroupWithoutDividing)
{
    DomesticLoop d;
    EXPECT_FALSE(RunOne(d.info));
    ASSERT_EQ(d.info.GetPathCount(), 1);
    EXPECT_EQ(d.info.GetCriticalPathA(), 0);
    EXPECT_DOUBLE_EQ(d.info.GetConnectorDrop(), 4.0);
    EXPECT_DOUBLE_EQ(d.info.GetMajorEquipmentDrop(), 4.0);
    EXPECT_EQ(d.info.GetConnectorStatus(), 0x20);
}

TEST(CDomesticPressureDropInfo, StopsBeforeAPipeOfAnotherService)
{
    DomesticLoop d;
    d.net.connectors[d.p2].service = 1;   // cold water
    RunOne(d.info);
    // The walk from the outlet stops before the cold-water pipe; the walk from
    // the inlet does not enter it at all.
    for (int i = 0; i < d.info.GetPathCount(); ++i)
        for (int e = 0; e < d.info.GetPath(i).GetSize(); ++e)
            EXPECT_NE(d.info.GetPath(i).ObjectAt(e), d.net.ConnObj(d.p2));
}

TEST(CDomesticPressureDropInfo, PumpWithoutNodesGetsNoPaths)
{
    FakeNetwork net;
    CDomesticPressureDropInfo info;
    info.Init(0, reinterpret_cast<CProjectDispObj*>(&net), 0, 1, true, &net);   // not in the network
    RunOne(info);
    EXPECT_EQ(info.GetPathCount(), 0);
    EXPECT_EQ(info.GetConnectorDrop(), 0.0);
    EXPECT_EQ(info.GetConnectorStatus(), 0);
}
