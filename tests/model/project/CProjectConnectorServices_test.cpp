// The project's services to connectors: crossings for line jumps, hit
// tests by medium, re-routing, deleting a run, pipe table answers.
#include "model/connectors/CConnector.h"
#include "model/connectors/CConnectorRenderData.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeHydronic.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

// A line of a given scale (its jump size is four times that).
class ScaledLine : public CConnector {
public:
    ScaledLine(CProjectServices* project, double scale) : CConnector(project), m_scale(scale) {}
    double GetScale() const override { return m_scale; }
    double m_scale;
};

class ProjectConnectorServicesTest : public ProjectTest {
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
    template <class T>
    T* Line(T* c, std::initializer_list<CPointD> points)
    {
        for (const CPointD& pt : points)
            c->GetPoints().Add(pt);
        c->SyncScenarioRecords();
        p->AddConnector(c);
        return c;
    }
    std::unique_ptr<CProject> p;
};

}  // namespace

TEST_F(ProjectConnectorServicesTest, CrossingsAreOrderedFromTheStartAndKeepClearOfTheEnds)
{
    // A pipe that the new segment crosses twice, at x = 6 and x = 3.
    Line(new ScaledLine(p.get(), 0.25), {{6, -2}, {6, 2}, {3, 2}, {3, -2}});
    CArray<CConnectorIntersectData> found;
    p->FindConnectorCrossings(CPointD(0, 0), CPointD(10, 0), found);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_NEAR(found[0].m_pt.x, 3.0, 1e-9);
    EXPECT_NEAR(found[1].m_pt.x, 6.0, 1e-9);
    EXPECT_LE(found[0].m_dAngleReduced, 3.15);
    // A crossing 0.5 from the start is within the jump size (1.0).
    found.RemoveAll();
    p->FindConnectorCrossings(CPointD(2.5, 0), CPointD(10, 0), found);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_NEAR(found[0].m_pt.x, 6.0, 1e-9);
    // Same point: nothing.
    found.RemoveAll();
    p->FindConnectorCrossings(CPointD(1, 1), CPointD(1, 1), found);
    EXPECT_EQ(found.GetSize(), 0);
}

TEST_F(ProjectConnectorServicesTest, ALineDoesNotCrossItself)
{
    auto* line = Line(new ScaledLine(p.get(), 0.01), {{0, 0}, {10, 0}, {10, 5}, {5, -5}});
    CArray<CConnectorIntersectData> found;
    p->FindCrossings(line, 3, found);
    EXPECT_EQ(found.GetSize(), 0);
    const DWORD before = p->GetConnectorLayoutRevision();
    line->Invalidate();
    EXPECT_NE(p->GetConnectorLayoutRevision(), before);
    EXPECT_NE(p->GetConnectorLayoutRevision(), 0u);
}

TEST_F(ProjectConnectorServicesTest, OverlappingDuctAndPipeAreFoundOnlyWhenMixedIsAllowed)
{
    Line(new CPipeHydronic(p.get()), {{0, 0}, {10, 0}});
    Line(new CDuct(p.get()), {{5, -5}, {5, 5}});
    CObArray found;
    p->FindConnectorsAtPoint(CPointD(5, 0), found, nullptr, TRUE);
    EXPECT_EQ(found.GetSize(), 2);
    found.RemoveAll();
    p->FindConnectorsAtPoint(CPointD(5, 0), found, nullptr, FALSE);
    EXPECT_EQ(found.GetSize(), 0);
    found.RemoveAll();
    p->FindConnectorsAtPoint(CPointD(1, 0), found, nullptr, FALSE);
    EXPECT_EQ(found.GetSize(), 1);
}

TEST_F(ProjectConnectorServicesTest, RoutesWaitWhileSuspended)
{
    auto* a = new FlowComponent({0});
    p->AddComponent(a);
    auto* pipe = new CConnector(p.get());
    pipe->SetEnds(a, 0, nullptr, -1);
    pipe->GetPoints().RemoveAll();
    pipe->GetPoints().Add(CPointD(40, 40));
    pipe->GetPoints().Add(CPointD(50, 40));
    p->AddConnector(pipe);
    p->SuspendRoutes();
    p->UpdateConnectorRoutes(nullptr, FALSE);
    EXPECT_EQ(pipe->GetPoints()[0], CPointD(40, 40));
    p->ResumeRoutes();
    p->UpdateConnectorRoutes(nullptr, FALSE);
    EXPECT_EQ(pipe->GetPoints()[0], a->GetConnectPointLocation(0));
}

TEST_F(ProjectConnectorServicesTest, DeletingTheRunDownstreamOfAPoint)
{
    auto* pump = new FlowComponent({1, 2});
    auto* coil = new FlowComponent({1, 2});
    auto* open = new FlowComponent({1});
    for (auto* c : {pump, coil, open})
        p->AddComponent(c);
    p->AddConnector(new TestConnector(pump, coil, nullptr, 1, 0));
    // Nothing attached: nothing removed.
    p->DeleteNetworkAt(open, 0);
    EXPECT_EQ(p->GetComponentCount(), 3);
    p->DeleteNetworkAt(pump, 1);
    EXPECT_EQ(p->GetComponentCount(), 2);
    EXPECT_EQ(p->GetConnectorCount(), 0);
    EXPECT_TRUE(p->ContainsComponent(pump));
    EXPECT_FALSE(p->ContainsComponent(coil));
}

TEST_F(ProjectConnectorServicesTest, PipeTablesAnswerByMedium)
{
    p->m_PipeServices[static_cast<size_t>(EPipeService::Hydronic)].m_nMaterial = 3;
    EXPECT_EQ(p->GetDefaultPipeMaterial(Medium_Hydronic), 3);
    EXPECT_EQ(p->GetDefaultPipeMaterial(Medium_Air), 0);
    auto& sizes = p->m_PipeServices[static_cast<size_t>(EPipeService::Hydronic)].m_DisallowSizes;
    sizes.resize(4);
    sizes[3] = {0.75};
    EXPECT_TRUE(p->IsPipeSizeExcluded(Medium_Hydronic, 3, 0.7504));
    EXPECT_FALSE(p->IsPipeSizeExcluded(Medium_Hydronic, 3, 1.0));
    EXPECT_FALSE(p->IsPipeSizeExcluded(Medium_Hydronic, 200, 0.75));
}
