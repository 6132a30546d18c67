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

namespace {

// tee -> a -> b -> c: three components in a row after the start.
struct Row {
    FakeNetwork net;
    int start = 0, tee = 0, a = 0, b = 0, c = 0;
    Row()
    {
        start = net.AddComponent(1);
        tee = net.AddComponent(2);
        a = net.AddComponent(2);
        b = net.AddComponent(2);
        c = net.AddComponent(1);
        net.Connect(start, 0, tee, 0, 0);
        net.Connect(tee, 1, a, 0, 0);
        net.Connect(a, 1, b, 0, 0);
        net.Connect(b, 1, c, 0, 0);
    }
};

} // namespace

TEST(ConnectionGraphSearch, ClassifyPathKindsFilesEachAnswerIntoItsList)
{
    struct Case {
        BYTE answer;
        int list;   // 0 passes, 1 to 3 the list it lands in
    };
    const Case cases[] = {{1, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {9, 2}, {2, 3}, {4, 3}, {8, 3}, {0, 0}, {10, 0}};
    for (const Case& k : cases) {
        Row r;
        r.net.components[r.a].flags[0x0C010000] = k.answer;
        r.net.components[r.b].flags[0x0C010000] = 9;   // reached only when a passes
        CPathKindLists lists;
        ClassifyPathKinds(r.net, r.net.Obj(r.start), lists);
        CMyArray<int>* all[] = {&lists.l1, &lists.l2, &lists.l3};
        if (k.list == 0) {
            // a passes: the walk reaches b, which goes to l2 and is not passed.
            ASSERT_EQ(lists.l2.GetSize(), 1) << int(k.answer);
            EXPECT_EQ(r.net.GetConnectInfoObject(lists.l2[0]), r.net.Obj(r.b));
            EXPECT_EQ(lists.l1.GetSize() + lists.l3.GetSize(), 0);
            continue;
        }
        // a is collected and not passed beyond: b is never filed.
        ASSERT_EQ(all[k.list - 1]->GetSize(), 1) << int(k.answer);
        EXPECT_EQ(r.net.GetConnectInfoObject((*all[k.list - 1])[0]), r.net.Obj(r.a));
        EXPECT_EQ(lists.l1.GetSize() + lists.l2.GetSize() + lists.l3.GetSize(), 1);
    }
}

TEST(ConnectionGraphSearch, ClassifyPathKindsSkipsTeesAndStopsAtOffPathAnswers)
{
    Row r;
    // The tee would be collected if it were asked.
    r.net.components[r.tee].kind = CNetworkPathServices::Kind_TeePipeHydronic;
    r.net.components[r.tee].flags[0x0C010000] = 1;
    r.net.components[r.a].codes[0x0C010000] = QUERY_NOT_ON_PATH;
    r.net.components[r.b].flags[0x0C010000] = 1;
    CPathKindLists lists;
    EXPECT_FALSE(ClassifyPathKinds(r.net, r.net.Obj(r.start), lists));

    r.net.components[r.a].codes.clear();
    EXPECT_TRUE(ClassifyPathKinds(r.net, r.net.Obj(r.start), lists));
    ASSERT_EQ(lists.l1.GetSize(), 1);
    EXPECT_EQ(r.net.GetConnectInfoObject(lists.l1[0]), r.net.Obj(r.b));
}

TEST(ConnectionGraphSearch, ClassifyPathEndsDropsThirdListWhenFirstTwoFound)
{
    Row r;
    r.net.components[r.a].flags[0x07030000] = 1;   // item 3: l3, not passed beyond
    CMyArray<int> l1, l2, l3, l4;
    EXPECT_TRUE(ClassifyPathEnds(r.net, r.net.Obj(r.start), 0, 0, l1, l2, l3, l4));
    EXPECT_EQ(l3.GetSize(), 1);

    // Two branches from a tee: an item-0 find on one hides the item-3 find
    // on the other.
    FakeNetwork net;
    const int start = net.AddComponent(1), tee = net.AddComponent(3);
    const int x = net.AddComponent(1), y = net.AddComponent(1);
    net.Connect(start, 0, tee, 0, 0);
    net.Connect(tee, 1, x, 0, 0);
    net.Connect(tee, 2, y, 0, 0);
    net.components[x].flags[0x07030000] = 1;
    net.components[y].flags[0x07000000] = 1;
    CMyArray<int> m1, m2, m3, m4;
    EXPECT_TRUE(ClassifyPathEnds(net, net.Obj(start), 0, 0, m1, m2, m3, m4));
    EXPECT_EQ(m1.GetSize(), 1);
    EXPECT_EQ(m3.GetSize(), 0);

    // The off-path bit on 0x08000000 stops before any item is asked; item 4
    // further on is never reached.
    Row t;
    t.net.components[t.tee].codes[0x08000000] = QUERY_NOT_ON_PATH;
    t.net.components[t.a].flags[0x07040000] = 1;
    CMyArray<int> n1, n2, n3, n4;
    EXPECT_FALSE(ClassifyPathEnds(t.net, t.net.Obj(t.start), 0, 0, n1, n2, n3, n4));
    t.net.components[t.tee].codes.clear();
    EXPECT_TRUE(ClassifyPathEnds(t.net, t.net.Obj(t.start), 0, 0, n1, n2, n3, n4));
    EXPECT_EQ(n4.GetSize(), 1);
}
