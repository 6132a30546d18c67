// Duct sections, steam-trap service and the calculation passes a rebuild
// decides.
#include "model/connectors/CDuct.h"
#include "model/project/CFlowPassHooks.h"
#include "model/project/ProjectObjectTypes.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

class TestOutlet : public FlowComponent, public IAirOutletKind {
public:
    TestOutlet(WORD type, BYTE stream) : FlowComponent({1}, type), m_stream(stream) {}
    BYTE GetAirStreamKind() const override { return m_stream; }
    BYTE m_stream;
};

constexpr WORD kDiffuser = 0x106B, kGrille = 0x106D, kTerminalUnit = 0x1016;

class ProjectClassifyTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    template <class T = FlowComponent, class... A>
    T* Add(A&&... args)
    {
        auto* c = new T(std::forward<A>(args)...);
        p->AddComponent(c);
        return c;
    }
    CDuct* Duct(CProjectDispObj* a, int pa, CProjectDispObj* b, int pb)
    {
        auto* d = new CDuct(p.get());
        d->SetEnds(a, pa, b, pb);
        d->SyncScenarioRecords();
        p->AddConnector(d);
        return d;
    }
    BYTE Section(CDuct* d) { return p->GetDuctSection(d); }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ProjectClassifyTest, DiffuserBehindADamperAndABranchingTee)
{
    auto* fan = Add(std::vector<BYTE>{1, 2});
    auto* tee = Add(std::vector<BYTE>{1, 2, 2}, objtype::TeeDuct);
    auto* damper = Add(std::vector<BYTE>{1, 2}, objtype::Damper);
    auto* diffuser = Add<TestOutlet>(kDiffuser, 2);
    auto* other = Add(std::vector<BYTE>{1});
    CDuct* main = Duct(fan, 1, tee, 0);
    CDuct* branch = Duct(tee, 1, damper, 0);
    CDuct* last = Duct(damper, 1, diffuser, 0);
    Duct(tee, 2, other, 0);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Section(last), 4);
    EXPECT_EQ(Section(branch), 3);
    EXPECT_EQ(Section(main), 2);
}

TEST_F(ProjectClassifyTest, GrilleOnTheMainWithoutDamper)
{
    auto* fan = Add(std::vector<BYTE>{1, 2});
    auto* tee = Add(std::vector<BYTE>{1, 2, 2}, objtype::TeeDuct);
    auto* grille = Add<TestOutlet>(kGrille, 2);
    auto* other = Add(std::vector<BYTE>{1});
    CDuct* main = Duct(fan, 1, tee, 0);
    CDuct* last = Duct(tee, 1, grille, 0);
    Duct(tee, 2, other, 0);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Section(last), 5);
    EXPECT_EQ(Section(main), 3);
    // A return grille starts no walk.
    grille->m_stream = 3;
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Section(last), 0);
    EXPECT_EQ(Section(main), 0);
}

TEST_F(ProjectClassifyTest, DuctAheadOfATerminalUnit)
{
    auto* fan = Add(std::vector<BYTE>{1, 2});
    auto* unit = Add(std::vector<BYTE>{0, 0, 1}, kTerminalUnit);
    CDuct* inlet = Duct(fan, 1, unit, 2);
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(Section(inlet), 1);
}

TEST_F(ProjectClassifyTest, TrapIsInSteamServiceWhenItsLineComesFromASource)
{
    struct Case {
        DWORD upstreamAnswer;
        BYTE service;
    };
    const Case cases[] = {{0x07010000, 1}, {0x07000000, 0}, {0, 0}};
    for (const Case& c : cases) {
        p = std::make_unique<CProject>(Document());
        auto* upstream = Add(std::vector<BYTE>{1, 2});
        if (c.upstreamAnswer)
            upstream->Yes(c.upstreamAnswer);
        auto* trap = Add(std::vector<BYTE>{1, 2}, objtype::SteamTrap);
        p->AddConnector(new TestConnector(upstream, trap, nullptr, 1, 0));
        p->RebuildConnectionGraph(FALSE);
        EXPECT_EQ(p->GetSteamTrapService(trap, 0), c.service) << std::hex << c.upstreamAnswer;
        EXPECT_EQ(p->GetSteamTrapService(trap, 1), c.service);
    }
}

TEST_F(ProjectClassifyTest, PathRecordsDecideTheCalculationPasses)
{
    auto* pump = Add(std::vector<BYTE>{1, 2});
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(p->m_CalcPassFlags, 0u);
    pump->m_records[0x06150000] = 1;
    pump->m_records[0x08180000] = 1;
    p->RebuildConnectionGraph(FALSE);
    EXPECT_EQ(p->m_CalcPassFlags, 0x201u);
}
