// Object arrays, undo levels, numbering and lookups of a project.
#include "model/document/CLinkedData.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class ProjectArraysTest : public ProjectTest {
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
    TestComponent* Add(const char* prefix = "P", CRectD bounds = {})
    {
        auto* c = new TestComponent(prefix, bounds, &deaths);
        p->StartNewUndoLevel();
        p->AddComponent(c);
        return c;
    }
    std::unique_ptr<CProject> p;
    int deaths = 0;
};

}  // namespace

TEST_F(ProjectArraysTest, TwentyOneActionsLeaveTwentyUndoable)
{
    for (int i = 0; i < 21; ++i)
        Add();
    int undone = 0;
    while (p->CanUndo()) {
        p->Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 20);
    EXPECT_EQ(p->GetComponentCount(), 1);  // the first action cannot be undone
    EXPECT_TRUE(p->CanRedo());
    p->Redo();
    EXPECT_EQ(p->GetComponentCount(), 2);
}

TEST_F(ProjectArraysTest, NewActionAfterUndoEndsTheRedoHistory)
{
    Add();
    Add();
    p->Undo();
    EXPECT_TRUE(p->CanRedo());
    Add();
    EXPECT_FALSE(p->CanRedo());
    EXPECT_EQ(p->GetComponentCount(), 2);
}

TEST_F(ProjectArraysTest, ActionThatRecordsNothingLeavesNoLevel)
{
    Add();
    p->StartNewUndoLevel();
    EXPECT_TRUE(p->IsCurrentUndoLevelEmpty());
    EXPECT_TRUE(p->CanUndo());
    p->Undo();
    EXPECT_EQ(p->GetComponentCount(), 0);
    EXPECT_FALSE(p->CanUndo());
}

TEST_F(ProjectArraysTest, ItemOfferedWhileSuspendedIsDeleted)
{
    Add();
    const int levels = p->GetUndoLevelCount();
    p->SuspendUndo();
    auto* c = new TestComponent("P", {}, &deaths);
    p->AddComponent(c);
    p->ResumeUndo();
    EXPECT_EQ(p->GetUndoLevelCount(), levels);
    EXPECT_EQ(p->GetComponentCount(), 2);
}

TEST_F(ProjectArraysTest, UndoAndDiscardLeavesNothingToRedo)
{
    Add();
    Add();
    ASSERT_FALSE(p->IsCurrentUndoLevelEmpty());
    p->UndoAndDiscard();
    EXPECT_EQ(p->GetComponentCount(), 1);
    EXPECT_FALSE(p->CanRedo());
    EXPECT_TRUE(p->CanUndo());
}

TEST_F(ProjectArraysTest, RemovingAComponentTakesItsConnectorsAndUndoRestoresThem)
{
    TestComponent* a = Add();
    TestComponent* b = Add();
    auto* pipe = new TestConnector(a, b, &deaths);
    p->AddConnector(pipe);
    auto* other = new TestConnector(b, nullptr, &deaths);
    p->AddConnector(other);

    p->StartNewUndoLevel();
    EXPECT_TRUE(p->RemoveObjectWithDependants(a));
    EXPECT_EQ(p->GetComponentCount(), 1);
    EXPECT_EQ(p->GetConnectorCount(), 1);
    EXPECT_EQ(p->GetConnector(0), other);
    EXPECT_EQ(deaths, 0);  // the undo items keep them

    p->Undo();
    EXPECT_EQ(p->GetComponentCount(), 2);
    EXPECT_EQ(p->GetComponent(0), a);
    EXPECT_EQ(p->GetConnectorCount(), 2);
    EXPECT_EQ(p->GetConnector(0), pipe);
}

TEST_F(ProjectArraysTest, ObjectsRemovedWhileUndoIsSuspendedAreDeleted)
{
    TestComponent* a = Add();
    p->AddConnector(new TestConnector(a, nullptr, &deaths));
    p->SuspendUndo();
    EXPECT_TRUE(p->RemoveObjectWithDependants(a));
    p->ResumeUndo();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(p->GetObjectCount(), 0);
}

TEST_F(ProjectArraysTest, RemovingAnUnknownObjectChangesNothing)
{
    Add();
    TestComponent stranger;
    EXPECT_FALSE(p->RemoveObjectWithDependants(&stranger));
    EXPECT_FALSE(p->RemoveObjectWithDependants(nullptr));
    EXPECT_EQ(p->GetComponentCount(), 1);
}

TEST_F(ProjectArraysTest, AttachedObjectsGoWithTheirHost)
{
    TestComponent* host = Add("AH");
    TestComponent* fan = Add("SF");
    p->AddPhysicalConnection(new CPhysicalConnection(p.get(), host, fan));
    p->StartNewUndoLevel();
    p->RemoveObjectWithDependants(host);
    EXPECT_EQ(p->GetComponentCount(), 0);
    EXPECT_EQ(p->GetPhysicalConnectionCount(), 0);
    p->Undo();
    EXPECT_EQ(p->GetComponentCount(), 2);
    EXPECT_EQ(p->GetPhysicalConnectionCount(), 1);
}

TEST_F(ProjectArraysTest, AddBeforeAnAbsentObjectAppends)
{
    TestComponent* a = Add();
    TestComponent stranger;
    auto* b = new TestComponent;
    p->AddComponent(b, &stranger);
    EXPECT_EQ(p->GetComponent(1), b);
    auto* c = new TestComponent;
    p->AddComponent(c, a);
    EXPECT_EQ(p->GetComponent(0), c);
}

TEST_F(ProjectArraysTest, ComponentAddedThroughTheComponentServicesJoinsTheProject)
{
    // Tees made while connecting reach the project through its component
    // services; they must land in the project, not in a do-nothing default.
    auto* tee = new TestComponent;
    CComponentServices* services = p.get();
    services->AddComponent(tee);
    ASSERT_EQ(p->GetComponentCount(), 1);
    EXPECT_EQ(p->GetComponent(0), tee);
}

TEST_F(ProjectArraysTest, BorrowingProjectKeepsOneEntryAndDeletesNothing)
{
    auto* c = new TestComponent("P", {}, &deaths);
    {
        CProject borrower;
        borrower.SetBorrowedObjects(TRUE);
        borrower.AddComponent(c);
        borrower.AddComponent(c);
        EXPECT_EQ(borrower.GetComponentCount(), 1);
    }
    EXPECT_EQ(deaths, 0);
    p->AddComponent(c);  // the owner takes it back
    EXPECT_EQ(c->GetProject(), p.get());
}

TEST_F(ProjectArraysTest, PurgeEndsWhenAComponentNeverSettles)
{
    TestComponent* restless = Add();
    restless->m_tidyAnswer = 1;  // "changed" for ever
    TestComponent* doomed = Add();
    doomed->m_tidyAnswer = 2;
    p->PurgeInvalidComponents();
    EXPECT_EQ(p->GetComponentCount(), 1);
    EXPECT_EQ(p->GetComponent(0), restless);
}

TEST_F(ProjectArraysTest, NumbersFollowArrayOrderAndSetSequenceNumberMoves)
{
    TestComponent* p1 = Add();
    TestComponent* ah = Add("AH");
    TestComponent* p2 = Add();
    TestComponent* p3 = Add();
    EXPECT_EQ(p1->GetIdentification(), "P-1");
    EXPECT_EQ(p2->GetIdentification(), "P-2");
    EXPECT_EQ(p3->GetIdentification(), "P-3");
    EXPECT_EQ(ah->GetIdentification(), "AH-1");
    EXPECT_EQ(p->CountSameTypeObjects(p1), 3);

    p->StartNewUndoLevel();
    p->SetSequenceNumber(p3, 1);
    EXPECT_EQ(p3->GetIdentification(), "P-1");
    EXPECT_EQ(p1->GetIdentification(), "P-2");
    EXPECT_EQ(p2->GetIdentification(), "P-3");
    p->Undo();
    EXPECT_EQ(p3->GetIdentification(), "P-3");
}

TEST_F(ProjectArraysTest, MultiUnitObjectsTakeSeveralNumbers)
{
    TestComponent* twin = Add();
    twin->SetQuantity(2);
    TestComponent* next = Add();
    EXPECT_EQ(p->GetSequenceNumber(next), 3);
    EXPECT_EQ(p->CountSameTypeObjects(next), 3);
    // A number inside the units of the twin matches nothing.
    p->SetSequenceNumber(next, 2);
    EXPECT_EQ(p->GetComponent(1), next);
}

TEST_F(ProjectArraysTest, OwnIdentificationsAreSkipped)
{
    TestComponent* named = Add();
    named->SetIdentification("MAIN");
    TestComponent* other = Add();
    EXPECT_EQ(other->GetIdentification(), "P-1");
    EXPECT_EQ(p->GetSequenceNumber(named), 1);
    p->SetSequenceNumber(named, 1);
    EXPECT_EQ(p->GetComponent(0), named);
}

TEST_F(ProjectArraysTest, GlobalIndexAndHitTestSeeTheTopmostObject)
{
    TestComponent* below = Add("P", CRectD(0, 0, 10, 10));
    TestComponent* above = Add("P", CRectD(5, 5, 15, 15));
    auto* pipe = new TestConnector(below, above);
    p->AddConnector(pipe);
    EXPECT_EQ(p->GetObjectCount(), 3);
    EXPECT_EQ(p->IndexOfObject(pipe), 2);
    EXPECT_EQ(p->ObjectAtIndex(1), above);
    EXPECT_EQ(p->ObjectAtIndex(3), nullptr);
    EXPECT_EQ(p->ObjectAtIndex(-1), nullptr);
    EXPECT_EQ(p->HitTest(CPointD(7, 7)), above);
    EXPECT_EQ(p->HitTest(CPointD(2, 2)), below);
    EXPECT_EQ(p->HitTest(CPointD(50, 50)), nullptr);
}

TEST_F(ProjectArraysTest, DrawingOrderNeverPassesAHostOrAnAttachedComponent)
{
    TestComponent* a = Add();
    TestComponent* host = Add("AH");
    TestComponent* part = Add("SF");
    TestComponent* last = Add();
    p->AddPhysicalConnection(new CPhysicalConnection(p.get(), host, part));
    p->ChangeDrawingOrder(part, FALSE, FALSE);  // send to back stops after the host
    EXPECT_EQ(p->GetComponent(2), part);
    p->ChangeDrawingOrder(host, TRUE, FALSE);  // bring to front stops before the part
    EXPECT_EQ(p->GetComponent(1), host);
    p->ChangeDrawingOrder(a, TRUE, TRUE);
    EXPECT_EQ(p->GetComponent(1), a);
    p->ChangeDrawingOrder(last, FALSE, FALSE);
    EXPECT_EQ(p->GetComponent(0), last);
}

TEST_F(ProjectArraysTest, RemovingAComponentTakesItsLinkedDataAndRoomEntries)
{
    TestComponent* space = Add("SPC");
    auto* file = new CLinkedFileChvac;
    auto* data = new CLinkedDataChvac;
    data->SetTarget(space);
    file->GetLinkedData().Add(data);
    p->AddLinkedFile(file);

    p->StartNewUndoLevel();
    EXPECT_TRUE(p->RemoveObjectWithDependants(space));
    EXPECT_EQ(p->m_LinkedFileArray.GetSize(), 0);  // left without data, the file goes too
    p->Undo();
    ASSERT_EQ(p->m_LinkedFileArray.GetSize(), 1);
    EXPECT_EQ(p->m_LinkedFileArray[0]->GetLinkedData().GetSize(), 1);
    EXPECT_EQ(p->GetComponentCount(), 1);
}
