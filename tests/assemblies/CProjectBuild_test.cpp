#include "assemblies/CProjectBuild.h"

#include "model/component/CInsertNext.h"
#include "model/connectors/CConnector.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

// A component that counts its calculations.
class CountingComponent : public TestComponent {
public:
    using TestComponent::TestComponent;
    void Calculate() override { ++calculations; }
    int calculations = 0;
};

class ProjectBuildTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        p->m_strName = "Plant";
        existing = new CountingComponent("P", {}, &deaths);
        p->AddComponent(existing);
        existing->calculations = 0;
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    // A pump with a pipe from it and a drive hung on it, made through an
    // assembly of the build.
    CAssembly* BuildGroup(CProjectBuild& build)
    {
        CProject* target = build.GetProject();
        auto* group = new CAssemblyInOut(target, 0, 0);
        build.AddAssembly(group);
        auto* pump = new TestComponent("P", {}, &deaths);
        pump->WithPoints({0, 0});
        group->AddObject(pump);
        auto* pipe = new CConnector(target);
        pipe->SetEnds(pump, 1, nullptr, -1);
        group->AddObject(pipe);
        group->AddObject(new TestComponent("VFD", {}, &deaths), pump);
        return group;
    }

    std::unique_ptr<CProject> p;
    CountingComponent* existing = nullptr;
    int deaths = 0;
};

TEST_F(ProjectBuildTest, DirectBuildSuspendsInPairsAndRecalculatesOnce)
{
    const BOOL undoBefore = p->IsUndoSuspended();
    const int graphBefore = p->m_nGraphSuspend;
    {
        CProjectBuild build(p.get(), FALSE);
        EXPECT_EQ(build.GetProject(), p.get());
        EXPECT_TRUE(p->IsUndoSuspended());
        EXPECT_EQ(p->m_nGraphSuspend, graphBefore + 1);
        // A wizard cancelled before it generated anything.
        EXPECT_FALSE(build.HasObjects());
        EXPECT_EQ(existing->calculations, 0);
    }
    EXPECT_EQ(p->IsUndoSuspended(), undoBefore);
    EXPECT_EQ(p->m_nGraphSuspend, graphBefore);
    EXPECT_GT(existing->calculations, 0);

    // Undo recording behaves as before: the next insertion can be undone.
    p->StartNewUndoLevel();
    p->AddComponent(new TestComponent("P", {}, &deaths));
    EXPECT_TRUE(p->CanUndo());
}

TEST_F(ProjectBuildTest, DirectBuildLeavesItsObjectsInTheProject)
{
    {
        CProjectBuild build(p.get(), FALSE);
        BuildGroup(build);
        EXPECT_TRUE(build.HasObjects());
    }
    EXPECT_EQ(p->GetComponentCount(), 3);
    EXPECT_EQ(p->GetConnectorCount(), 1);
    EXPECT_EQ(p->GetPhysicalConnectionCount(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(ProjectBuildTest, InsertBuildHandsItsGroupsToTheInsertList)
{
    CInsertNextArray list;
    {
        CProjectBuild build(p.get(), TRUE);
        CProject* copy = build.GetProject();
        ASSERT_NE(copy, p.get());
        EXPECT_EQ(copy->m_strName, "Plant");
        EXPECT_EQ(copy->GetComponentCount(), 0);

        BuildGroup(build);
        build.AddAssembly(new CAssembly(copy, 0, 0));  // empty: no step
        BuildGroup(build);
        EXPECT_TRUE(build.HasObjects());
        EXPECT_EQ(copy->GetComponentCount(), 4);

        build.CollectInsertedObjects(list);
        ASSERT_EQ(list.GetSize(), 2);
        EXPECT_EQ(list[0].m_Objects.GetSize(), 3);
        EXPECT_EQ(list[0].m_PhysicalConnections.GetSize(), 1);
        // Out of the copy, but alive: the list holds them now.
        EXPECT_EQ(copy->GetComponentCount(), 0);
        EXPECT_EQ(copy->GetConnectorCount(), 0);
        EXPECT_EQ(copy->GetPhysicalConnectionCount(), 0);
        EXPECT_FALSE(build.HasObjects());
        EXPECT_EQ(list[1].m_Objects[0]->GetProject(), p.get());
        EXPECT_EQ(list[1].m_PhysicalConnections[0]->GetProject(), p.get());
    }
    // The copy is gone; the objects outlive it and the document's project
    // never saw them.
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->GetComponentCount(), 1);
    EXPECT_EQ(existing->calculations, 0);
    list.DeleteAll();
    EXPECT_EQ(deaths, 4);
}

} // namespace
