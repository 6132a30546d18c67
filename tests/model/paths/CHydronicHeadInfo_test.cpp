#include "model/paths/CHydronicHeadInfo.h"

#include "tests/model/paths/FakeNetwork.h"

#include <gtest/gtest.h>

namespace {

// Pumps: connection 0 the inlet, 1 the outlet; they answer no head of their own.
int AddPump(FakeNetwork& net, CHydronicHeadInfo& info, double flow)
{
    const int p = net.AddComponent(2);
    net.components[p].flow = flow;
    net.components[p].headInfo = &info;
    return p;
}

void Init(FakeNetwork& net, CHydronicHeadInfo& info, int pump)
{
    info.Init(0, net.Obj(pump), 0, 1, true, &net);
}

BOOL RunAll(std::initializer_list<CHydronicHeadInfo*> list)
{
    CHydronicHeadInfoArray infos;
    for (CHydronicHeadInfo* i : list)
        infos.Add(i);
    return RunHydronicHeadPasses(infos);
}

TEST(CHydronicHeadInfo, SinglePumpLoopSumsEveryObjectOnce)
{
    FakeNetwork net;
    CHydronicHeadInfo info;
    const int pump = AddPump(net, info, 10.0);
    const int coil = net.AddComponent(2);
    net.components[coil].head[0] = 5.0;
    net.Connect(pump, 1, coil, 0, 2.0);
    net.Connect(coil, 1, pump, 0, 3.0);
    Init(net, info, pump);

    EXPECT_FALSE(RunAll({&info}));
    EXPECT_TRUE(info.HasLoop());
    ASSERT_EQ(info.GetPathCount(), 1);   // the reversed twin is dropped
    EXPECT_EQ(info.GetCriticalPathA(), 0);
    EXPECT_EQ(info.GetCriticalPathB(), -1);
    EXPECT_DOUBLE_EQ(info.GetMajorEquipmentHead(), 5.0);
    EXPECT_DOUBLE_EQ(info.GetConnectorHead(), 5.0);
    EXPECT_DOUBLE_EQ(info.GetOtherComponentHead(), 0.0);
    EXPECT_EQ(info.GetMajorEquipmentStatus(), 0x10);
    EXPECT_EQ(info.GetConnectorStatus(), 0x20);
    EXPECT_EQ(info.GetOtherComponentStatus(), 2);

    int notice = 1;
    info.PostToPathConnectors(&notice);
    EXPECT_EQ(net.notices[1000], 1);
    EXPECT_EQ(net.notices[1001], 1);
    CMyArray<CProjectDispObj*> objects;
    info.GetPathObjects(objects);
    EXPECT_EQ(objects.GetSize(), 3);
}

// P1 -> c1 -> P2 -> c2 -> coil -> c3 -> P1
struct SeriesLoop {
    FakeNetwork net;
    CHydronicHeadInfo h1, h2;
    int p1 = 0, p2 = 0, coil = 0;

    SeriesLoop(double flow1, double flow2)
    {
        p1 = AddPump(net, h1, flow1);
        p2 = AddPump(net, h2, flow2);
        coil = net.AddComponent(2);
        net.components[coil].head[0] = 8.0;
        net.Connect(p1, 1, p2, 0, 1.0);
        net.Connect(p2, 1, coil, 0, 2.0);
        net.Connect(coil, 1, p1, 0, 3.0);
    }
};

TEST(CHydronicHeadInfo, PumpsInSeriesShareTheLoopHead)
{
    SeriesLoop s(10.0, 10.0005);
    Init(s.net, s.h1, s.p1);
    Init(s.net, s.h2, s.p2);
    EXPECT_FALSE(RunAll({&s.h1, &s.h2}));

    for (CHydronicHeadInfo* h : {&s.h1, &s.h2}) {
        EXPECT_TRUE(h->HasLoop());
        ASSERT_EQ(h->GetPathCount(), 1);
        EXPECT_EQ(h->GetPath(0).CountHeadSources(), 2);
        // Loop total: connectors 1 + 2 + 3 and the coil's 8, shared by two pumps.
        EXPECT_DOUBLE_EQ(h->GetConnectorHead(), 3.0);
        EXPECT_DOUBLE_EQ(h->GetMajorEquipmentHead(), 4.0);
    }
}

TEST(CHydronicHeadInfo, StopAtNextPumpEndsTheSumAtTheSecondPump)
{
    SeriesLoop s(10.0, 10.0);
    s.net.components[s.p1].stopAtNextPump = true;
    Init(s.net, s.h1, s.p1);
    Init(s.net, s.h2, s.p2);
    RunAll({&s.h1, &s.h2});

    ASSERT_EQ(s.h1.GetPathCount(), 1);
    EXPECT_EQ(s.h1.GetPath(0).CountHeadSources(), 1);
    // From the first pump's outlet the sum runs up to the second pump only.
    EXPECT_DOUBLE_EQ(s.h1.GetConnectorHead(), 1.0);
    EXPECT_DOUBLE_EQ(s.h1.GetMajorEquipmentHead(), 0.0);
}

TEST(CHydronicHeadInfo, PumpsOfDifferentFlowsWithoutDecouplingLoseTheirPaths)
{
    SeriesLoop s(10.0, 20.0);
    Init(s.net, s.h1, s.p1);
    Init(s.net, s.h2, s.p2);
    RunAll({&s.h1, &s.h2});
    EXPECT_EQ(s.h1.GetPathCount(), 0);
    EXPECT_EQ(s.h1.GetCriticalPathA(), -1);
    EXPECT_EQ(s.h1.GetConnectorHead(), 0.0);
}

TEST(CHydronicHeadInfo, ZeroFlowGivesNoPathsAndAnOpenPumpNoHead)
{
    FakeNetwork net;
    CHydronicHeadInfo still, open;
    const int a = AddPump(net, still, 0.0);
    const int coil = net.AddComponent(2);
    net.Connect(a, 1, coil, 0, 2.0);
    net.Connect(coil, 1, a, 0, 3.0);
    const int b = AddPump(net, open, 5.0);   // joined to nothing
    Init(net, still, a);
    Init(net, open, b);
    RunAll({&still, &open});
    EXPECT_EQ(still.GetPathCount(), 0);
    EXPECT_EQ(still.GetConnectorStatus(), 0);
    // The open points give paths that end where they start.
    EXPECT_EQ(open.GetPathCount(), 1);
    EXPECT_EQ(open.GetPath(0).GetSize(), 1);
    for (CHydronicHeadInfo* h : {&still, &open}) {
        EXPECT_EQ(h->GetMajorEquipmentHead(), 0.0);
        EXPECT_EQ(h->GetConnectorHead(), 0.0);
    }
}

TEST(CHydronicHeadInfo, CopiesAreDeep)
{
    SeriesLoop s(10.0, 10.0);
    Init(s.net, s.h1, s.p1);
    Init(s.net, s.h2, s.p2);
    RunAll({&s.h1, &s.h2});
    CHydronicHeadInfo copy(s.h1);
    s.h1.Reset();
    EXPECT_EQ(s.h1.GetPathCount(), 0);
    EXPECT_EQ(copy.GetPathCount(), 1);
    EXPECT_DOUBLE_EQ(copy.GetConnectorHead(), 3.0);
}

TEST(CHydronicHeadInfo, CancelEndsThePasses)
{
    SeriesLoop s(10.0, 10.0);
    Init(s.net, s.h1, s.p1);
    Init(s.net, s.h2, s.p2);
    CHydronicHeadInfoArray infos;
    infos.Add(&s.h1);
    infos.Add(&s.h2);
    int calls = 0;
    const auto cancel = [](void* n) -> BOOL { return ++*static_cast<int*>(n) >= 3; };
    EXPECT_TRUE(RunHydronicHeadPasses(infos, cancel, &calls));
    EXPECT_EQ(calls, 3);
}

} // namespace
