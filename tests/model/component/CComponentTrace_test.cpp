// The walk from a component's point to the loads or sources beyond it, over a
// real project graph.
#include "model/component/CComponent.h"

#include "tests/model/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace projecttest;

namespace {

// Answers yes (one byte) to the codes of its table.
class Equipment : public TestComponent {
public:
    Equipment() { WithPoints({0, 0}); }
    int QueryValue(void* out, DWORD code, int, int) override
    {
        const auto it = yes.find(code);
        if (it == yes.end())
            return 1;
        *static_cast<BYTE*>(out) = it->second;
        return 2;
    }
    std::map<DWORD, BYTE> yes;
};

constexpr DWORD kIsLoad = 0x03000000;
constexpr DWORD kIsSource = 0x03010000;
constexpr DWORD kFixesDeltaT = 0x03020000;

// start.0 - valve - coil (a load that fixes its temperature change);
// start.1 - boiler (a source).
class TraceTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        start = Add();
        valve = Add();
        coil = Add();
        boiler = Add();
        coil->yes = {{kIsLoad, 1}, {kFixesDeltaT, 1}};
        boiler->yes = {{kIsSource, 1}};
        p->AddConnector(new TestConnector(start, valve, nullptr, 0, 0));
        p->AddConnector(new TestConnector(valve, coil, nullptr, 1, 0));
        p->AddConnector(new TestConnector(start, boiler, nullptr, 1, 0));
        // Flow enters every component at point 0 and leaves at point 1.
        for (int n = 0; n < p->GetConnectInfoCount(); ++n)
            p->SetFlowKind(n, 0, p->m_ConnectInfoArray[n].m_connectionIndex == 0 ? 1 : 2);
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    Equipment* Add()
    {
        auto* c = new Equipment;
        p->AddComponent(c);
        return c;
    }
    std::unique_ptr<CProject> p;
    Equipment* start = nullptr;
    Equipment* valve = nullptr;
    Equipment* coil = nullptr;
    Equipment* boiler = nullptr;
};

TEST_F(TraceTest, FindsTheWantedKindBeyondThePoint)
{
    struct Case {
        int point;
        BOOL wantLoads;
        CComponent* expected;  // null: nothing found
        BYTE fixes;
    } cases[] = {
        {0, TRUE, coil, 1},
        {0, FALSE, nullptr, 0},  // the load ends the walk toward sources
        {1, FALSE, boiler, 0},
        {1, TRUE, nullptr, 0},
    };
    for (const Case& c : cases) {
        CMyArray<CComponent*> found;
        found.Add(valve);  // a stale list is emptied
        BYTE fixes = 7;
        const BOOL any = start->TraceToEquipment(TRUE, 0, c.wantLoads, c.point, found, fixes);
        EXPECT_EQ(any, c.expected != nullptr) << c.point << c.wantLoads;
        ASSERT_EQ(found.GetSize(), c.expected ? 1 : 0) << c.point << c.wantLoads;
        if (c.expected)
            EXPECT_EQ(found[0], c.expected);
        EXPECT_EQ(fixes, c.fixes) << c.point << c.wantLoads;
    }
}

TEST_F(TraceTest, StopClassAndMissingNodeOrProjectFindNothing)
{
    CMyArray<CComponent*> found;
    BYTE fixes = 0;
    // Every component is of the stop class: the walk does not pass the valve.
    EXPECT_FALSE(start->TraceToEquipment(TRUE, 0, TRUE, 0, found, fixes, RUNTIME_CLASS(CComponent)));
    EXPECT_FALSE(start->TraceToEquipment(TRUE, 0, TRUE, 5, found, fixes));
    Equipment outside;
    outside.yes = {{kIsLoad, 1}};
    found.Add(&outside);
    fixes = 1;
    EXPECT_FALSE(outside.TraceToEquipment(TRUE, 0, TRUE, 0, found, fixes));
    EXPECT_EQ(found.GetSize(), 0);
    EXPECT_EQ(fixes, 0);
}

}  // namespace
