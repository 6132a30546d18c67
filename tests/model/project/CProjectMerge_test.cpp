// Merging another project's objects (paste, insert) and copying project-wide
// data from another project.
#include "model/document/CLinkedData.h"
#include "model/document/CLinkedFile.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class MergeTest : public ProjectTest {
protected:
    // The clipboard's project: it hands its objects over and deletes none.
    void Merge(CProject& target, CProject& source)
    {
        target.MergeProject(source);
        source.SetBorrowedObjects(TRUE);
    }
};

}  // namespace

TEST_F(MergeTest, MergedObjectsJoinTheArraysAndNumberOnAfterTheProjectsOwn)
{
    CProject target(Document());
    target.AddComponent(new TestComponent("P"));
    target.AddComponent(new TestComponent("P"));
    {
        CProject source(Document());
        auto* a = new TestComponent("P");
        auto* b = new TestComponent("P");
        source.AddComponent(a);
        source.AddComponent(b);
        source.AddConnector(new TestConnector(a, b));
        source.AddPhysicalConnection(new CPhysicalConnection(&source, a, b));
        Merge(target, source);
        EXPECT_EQ(source.GetPhysicalConnectionCount(), 1);
    }
    ASSERT_EQ(target.GetComponentCount(), 4);
    EXPECT_EQ(target.GetConnectorCount(), 1);
    ASSERT_EQ(target.GetPhysicalConnectionCount(), 1);
    EXPECT_EQ(target.GetPhysicalConnection(0)->GetProject(), &target);
    EXPECT_EQ(target.GetComponent(2)->GetProject(), &target);
    EXPECT_EQ(target.GetSequenceNumber(target.GetComponent(2)), 3);
    EXPECT_EQ(target.m_nGraphSuspend, 0);
    EXPECT_EQ(target.m_nUndoMergeOff, 0);
}

TEST_F(MergeTest, PastedObjectsTakeTheTargetsScaling)
{
    CProject target(Document());
    CProject source(Document());
    source.SetSchematicScaling(0.5, FALSE);
    auto* c = new TestComponent();
    c->MoveTo(CPointD(3, 4));
    source.AddComponent(c);
    Merge(target, source);
    EXPECT_EQ(c->GetPosition(), CPointD(6, 8));
}

TEST_F(MergeTest, RefusedMergeMovesNoObjectAndRestoresTheCounters)
{
    CProject target(Document());
    RecordingHost host;
    target.SetHost(&host);
    CProject source(Document());
    CScenarioArray many;
    for (int i = 0; i < 24; ++i) {
        CString name;
        name.Format("S %d", i);
        many.Add(new CScenario(name.GetString(), CScenario::Kind_CustomCooling));
    }
    source.ApplyScenarioList(many);
    many.DeleteAll();
    source.AddComponent(new TestComponent());
    EXPECT_THROW(target.MergeProject(source), CProjectMergeRefused);
    EXPECT_EQ(target.GetComponentCount(), 0);
    EXPECT_EQ(source.GetComponentCount(), 1);
    EXPECT_EQ(target.m_nGraphSuspend, 0);
    EXPECT_EQ(target.m_nUndoMergeOff, 0);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(MergeTest, LinkedRecordsJoinTheLinkedFileOfTheSameName)
{
    CProject target(Document());
    auto* held = new CLinkedFileKavoLoad("/jobs/loads.xml");
    target.AddLinkedFile(held);
    CProject source(Document());
    auto* same = new CLinkedFileKavoLoad("/jobs/LOADS.xml");
    same->GetLinkedData().Add(new CLinkedDataKavoLoad());
    auto* other = new CLinkedFileKavoLoad("/jobs/other.xml");
    other->GetLinkedData().Add(new CLinkedDataKavoLoad());
    source.AddLinkedFile(same);
    source.AddLinkedFile(other);
    Merge(target, source);
    ASSERT_EQ(target.m_LinkedFileArray.GetSize(), 2);
    EXPECT_EQ(held->GetLinkedData().GetSize(), 1);
    EXPECT_NE(target.m_LinkedFileArray[1], other);  // a copy: the source keeps its own
    EXPECT_EQ(target.m_LinkedFileArray[1]->GetLinkedData().GetSize(), 1);
    EXPECT_NE(target.m_LinkedFileArray[1]->GetLinkedData()[0], other->GetLinkedData()[0]);
}

TEST_F(MergeTest, MergedPropertiesAddOnlyWhatIsMissing)
{
    CProject target, source;
    target.m_NoteArray.Add(new CNote("Kept", 0));
    source.m_NoteArray.Add(new CNote("Kept", 0));
    source.m_NoteArray.Add(new CNote("New", 0));
    CControlPoint point;
    point.SetPointType(3);
    source.m_ControlPointArray.Add(new CControlPoint(point));
    source.m_DuctCostData.m_dMaterialCost = 12.5;
    auto* line = new CCostData();
    line->m_strDescription = "Crane";
    source.m_CostDataArray.Add(line);

    target.MergeProjectProperties(source, CProject::MergeProperties_Notes);
    target.MergeProjectProperties(source, CProject::MergeProperties_Notes);
    ASSERT_EQ(target.m_NoteArray.GetSize(), 2);
    EXPECT_EQ(target.m_NoteArray[1]->GetText(), CString("New"));
    EXPECT_NE(target.m_NoteArray[1], source.m_NoteArray[1]);
    const INT_PTR points = target.m_ControlPointArray.GetSize();  // the new project's own
    EXPECT_DOUBLE_EQ(target.m_DuctCostData.m_dMaterialCost, 0.0);

    target.MergeProjectProperties(source, CProject::MergeProperties_ControlPoints | CProject::MergeProperties_CostData);
    target.MergeProjectProperties(source, CProject::MergeProperties_ControlPoints | CProject::MergeProperties_CostData);
    EXPECT_EQ(target.m_ControlPointArray.GetSize(), points + 1);
    EXPECT_DOUBLE_EQ(target.m_DuctCostData.m_dMaterialCost, 12.5);
    ASSERT_EQ(target.m_CostDataArray.GetSize(), 1);
    EXPECT_EQ(target.m_CostDataArray[0]->m_strDescription, CString("Crane"));

    // The fixture-unit flow tables are taken whole, not row by row.
    source.m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    source.m_DomesticPipeFixtureUnitsToFlowArray.Add({7.0, 4.5, 20.0});
    source.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].RemoveAll();
    target.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].Add({10.0, 3.0});
    target.MergeProjectProperties(source, CProject::MergeProperties_FixtureUnitFlows);
    ASSERT_EQ(target.m_DomesticPipeFixtureUnitsToFlowArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(target.m_DomesticPipeFixtureUnitsToFlowArray[0].m_dFlowFlushometerValve, 20.0);
    EXPECT_EQ(target.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].GetSize(), 0);
}
