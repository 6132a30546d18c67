#include "assemblies/CAssembly.h"

#include "components/pumps/CPump.h"
#include "components/tees/CTeePipeHydronic.h"
#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipeSteam.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class AssemblyCreateTest : public ProjectTest {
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
    std::unique_ptr<CProject> p;
};

TEST_F(AssemblyCreateTest, ComponentsTakeTheGroupsSymbolAtTheOrigin)
{
    for (BYTE variant : {0, 1}) {
        SCOPED_TRACE(variant);
        CAssembly a(p.get(), variant, 0);
        CPump* pump = a.NewPump(0, 0);
        ASSERT_NE(pump, nullptr);
        EXPECT_EQ(pump->IsFloorPlanSymbol(), variant == 1);
        EXPECT_EQ(pump->GetPosition(), CPointD(0, 0));
        EXPECT_EQ(p->GetComponent(p->GetComponentCount() - 1), pump);
        ASSERT_EQ(a.m_Components.GetSize(), 1);
        EXPECT_EQ(a.m_Components[0], pump);

        // A component handed in from elsewhere starts at the origin too.
        auto* moved = new CTeePipeHydronic(p.get(), 1, 2, 4);
        moved->SetPositionRaw(CPointD(7, 7));
        a.AddObject(moved);
        EXPECT_EQ(moved->GetPosition(), CPointD(0, 0));
    }
}

TEST_F(AssemblyCreateTest, OnlyHydronicPipesTakeTheAlternateSize)
{
    for (BYTE alternate : {0, 1}) {
        SCOPED_TRACE(alternate);
        CAssembly a(p.get(), 0, alternate);
        CPipeHydronic* pipe = a.NewPipeHydronic();
        ASSERT_NE(pipe, nullptr);
        EXPECT_EQ(pipe->m_dMaxUnitHeadLoss, alternate ? 4.0 : 3.3);
        EXPECT_NE(a.NewPipeSteam(), nullptr);
        EXPECT_NE(a.NewDuct(), nullptr);
        EXPECT_NE(a.NewPipeVRF(), nullptr);
        EXPECT_EQ(a.m_Connectors.GetSize(), 4);
        EXPECT_EQ(a.m_Components.GetSize(), 0);
    }
}

TEST_F(AssemblyCreateTest, LinksNeedTwoDifferentObjects)
{
    CAssembly a(p.get(), 0, 0);
    CPump* pump = a.NewPump(0, 0);
    CPump* other = a.NewPump(0, 0);
    EXPECT_EQ(a.AddPhysicalConnection(nullptr, pump), nullptr);
    EXPECT_EQ(a.AddPhysicalConnection(pump, nullptr), nullptr);
    EXPECT_EQ(a.AddPhysicalConnection(pump, pump), nullptr);
    EXPECT_EQ(a.m_PhysicalConnections.GetSize(), 0);

    CPhysicalConnection* link = a.AddPhysicalConnection(pump, other);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetHost(), pump);
    EXPECT_EQ(link->GetAttached(), other);
    EXPECT_EQ(p->GetPhysicalHost(other), pump);

    // While the project re-adds objects it refuses a pair it already has;
    // the group must not keep the refused link.
    p->SetBorrowedObjects(TRUE);
    EXPECT_EQ(a.AddPhysicalConnection(pump, other), nullptr);
    p->SetBorrowedObjects(FALSE);
    EXPECT_EQ(a.m_PhysicalConnections.GetSize(), 1);
    EXPECT_EQ(p->m_PhysicalConnectionArray.GetSize(), 1);
}

TEST_F(AssemblyCreateTest, ObjectsOfNoListedKindAreDropped)
{
    CAssembly a(p.get(), 0, 0);
    int deaths = 0;
    a.AddObject(new TestConnector(nullptr, nullptr, &deaths));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.m_Components.GetSize() + a.m_Connectors.GetSize() + a.m_Annotations.GetSize(), 0);
}

TEST_F(AssemblyCreateTest, ConnectorLabelsStandOnASegment)
{
    CAssembly a(p.get(), 0, 0);
    CPipeHydronic* pipe = a.NewPipeHydronic();
    pipe->GetPoints().Add(CPointD(0, 0));
    pipe->GetPoints().Add(CPointD(4, 0));
    pipe->GetPoints().Add(CPointD(4, 6));
    const struct {
        int segment;
        CPointD at;
    } kCases[] = {{0, {2.5, 1}}, {1, {4.5, 4}}, {2, {4.5, 4}}, {-1, {4.5, 4}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.segment);
        CAnnotationConnector* label = a.NewAnnotationConnector(pipe, c.segment, 0, 1, 0.5, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetPosition(), c.at);
    }
    CAnnotationText* text = a.NewAnnotationText(CPointD(3, 3), 0, "Boiler room", nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(a.m_Annotations.GetSize(), 5);
}

}  // namespace
