#include "model/paths/ConnectionGraphSearch.h"

#include "tests/model/paths/FakeNetwork.h"

#include <gtest/gtest.h>

namespace {

// tee -> c1 -> valve -> c2 -> coil -> c3 -> pump
struct Line {
    FakeNetwork net;
    int tee = 0, valve = 0, coil = 0, pump = 0;
    Line()
    {
        tee = net.AddComponent(1);
        valve = net.AddComponent(2);
        coil = net.AddComponent(2);
        pump = net.AddComponent(1);
        net.Connect(tee, 0, valve, 0, 0);
        net.Connect(valve, 1, coil, 0, 0);
        net.Connect(coil, 1, pump, 0, 0);
    }
};

} // namespace

TEST(ConnectionGraphSearch, CollectsTheKindAskedForAndStopsAtTheOther)
{
    Line l;
    l.net.components[l.coil].flags[0x03010000] = 1;   // item 1: collected when second is FALSE
    l.net.components[l.coil].flags[0x03020000] = 1;   // and marked
    l.net.components[l.pump].flags[0x03010000] = 1;
    CMyArray<int> out;
    BYTE marked = 0;
    EXPECT_TRUE(SearchPathForKinds(l.net, l.net.Obj(l.tee), FALSE, 0, FALSE, 0, out, marked, nullptr));
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(l.net.GetConnectInfoObject(out[0]), l.net.Obj(l.coil));
    EXPECT_TRUE(marked);

    CMyArray<int> first;
    EXPECT_TRUE(SearchPathForKinds(l.net, l.net.Obj(l.tee), TRUE, 0, FALSE, 0, first, marked, nullptr));
    EXPECT_EQ(first.GetSize(), 1);

    // With second set the coil's item-1 answer stops the search.
    CMyArray<int> none;
    EXPECT_FALSE(SearchPathForKinds(l.net, l.net.Obj(l.tee), FALSE, 0, TRUE, 0, none, marked, nullptr));

    EXPECT_TRUE(IsSubsetOfPath(l.net, first, out));
    EXPECT_FALSE(IsSubsetOfPath(l.net, out, first));
    EXPECT_FALSE(HasSameObjects(l.net, first, out));
    EXPECT_FALSE(IsSubsetOfPath(l.net, CMyArray<int>(), out));
}

TEST(ConnectionGraphSearch, FourKindsAndNoStartNode)
{
    Line l;
    l.net.components[l.coil].flags[0x09020000] = 1;   // item 2: f1 and not f2
    CMyArray<int> out;
    EXPECT_TRUE(SearchPathFourKinds(l.net, l.net.Obj(l.tee), FALSE, 0, TRUE, FALSE, 0, out));
    EXPECT_EQ(out.GetSize(), 1);
    CMyArray<int> stopped;
    EXPECT_FALSE(SearchPathFourKinds(l.net, l.net.Obj(l.tee), FALSE, 0, TRUE, TRUE, 0, stopped));

    CMyArray<int> nothing;
    BYTE marked = 0;
    FakeObject outside;
    EXPECT_FALSE(SearchPathForKinds(l.net, reinterpret_cast<CProjectDispObj*>(&outside), FALSE, 0, FALSE, 0, nothing,
                                    marked, nullptr));
}
