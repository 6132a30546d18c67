#include "tests/app/view/ViewTestSupport.h"

#include "model/display/CPhysicalConnection.h"

using namespace viewtest;

namespace {

// A component that lacks one part until the project holds one of its own:
// the part (code 15) comes with the physical connection that attaches it.
class PartsBox : public BoxComponent {
public:
    PartsBox(CProjectServices* project, const CPointD& at) : BoxComponent(project, at, CSizeD(1, 1)) {}
    WORD GetShapeId(const CComponent&) override { return 100; }
    void AddMissingParts(CInsertNextArray& steps) override
    {
        if (m_pPart)
            return;
        auto* part = new BoxComponent(m_pProject, GetPosition(), CSizeD(0.2, 0.2));
        part->SetOwner(this);
        part->SetPartType(15);
        steps.AddObject(part);
        steps.AddPhysicalConnection(new CPhysicalConnection(m_pProject, this, part));
        m_pOffered = part;
    }
    CComponent* m_pPart = nullptr;
    CComponent* m_pOffered = nullptr;
};

class InsertNextTest : public ViewTest {
protected:
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }
};

}  // namespace

TEST_F(InsertNextTest, MissingPartFollowsTheMouseAfterItsOwnerIsPlaced)
{
    auto* box = new PartsBox(m_pProject.get(), CPointD(0, 0));
    m_pView->StartComponentInsertion(box);
    EXPECT_EQ(m_pView->m_InsertNext.GetSize(), 2);  // the part and its connection
    Click(2, 2);
    // The part, with its connection, is the next insertion.
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeInsertComponent);
    EXPECT_EQ(m_pView->GetInsertedComponent(), box->m_pOffered);
    EXPECT_EQ(m_pProject->GetComponentCount(), 2);
    EXPECT_EQ(m_pProject->GetPhysicalConnectionCount(), 1);
    EXPECT_EQ(m_pView->m_InsertNext.GetSize(), 0);
    box->m_pPart = box->m_pOffered;
    Click(3, 3);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_EQ(m_pProject->GetComponentCount(), 2);
    box->m_pOffered->SetOwner(nullptr);
}

TEST_F(InsertNextTest, EscapeTakesTheWaitingPartAwayAndEmptiesTheQueue)
{
    auto* box = new PartsBox(m_pProject.get(), CPointD(0, 0));
    m_pView->StartComponentInsertion(box);
    Click(2, 2);
    ASSERT_EQ(m_pProject->GetComponentCount(), 2);
    m_pView->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(m_pProject->GetComponentCount(), 1);
    EXPECT_EQ(m_pProject->GetPhysicalConnectionCount(), 0);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_EQ(m_pView->m_InsertNext.GetSize(), 0);
}

TEST_F(InsertNextTest, DuplicatesOfSeveralComponentsMoveAsOneGroup)
{
    auto* a = new PartsBox(m_pProject.get(), CPointD(1, 1));
    auto* b = new PartsBox(m_pProject.get(), CPointD(4, 1));
    m_pProject->AddComponent(a);
    m_pProject->AddComponent(b);
    EXPECT_FALSE(Update(COrvaneView::ID_INSERT_DUPLICATE).m_bEnabled);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    EXPECT_TRUE(Update(COrvaneView::ID_INSERT_DUPLICATE).m_bEnabled);
    // Asking does not queue anything.
    EXPECT_EQ(m_pView->m_InsertNext.GetSize(), 0);
    m_pView->m_DragStart = m_pView->DrawingToClient(CPointD(2, 5));
    m_pView->OnCommand(COrvaneView::ID_INSERT_DUPLICATE);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeInsertSystem);
    ASSERT_EQ(m_pView->m_InsertObjects.GetSize(), 2);
    // They keep the distance of the components they duplicate.
    const CPointD pa = static_cast<CComponent*>(m_pView->m_InsertObjects[0])->GetPosition();
    const CPointD pb = static_cast<CComponent*>(m_pView->m_InsertObjects[1])->GetPosition();
    EXPECT_NEAR(pb.x - pa.x, 3.0, 1e-9);
    EXPECT_NEAR(pa.y, 5.0, 0.011);
    EXPECT_EQ(m_pProject->GetPhysicalConnectionCount(), 2);
    Click(2, 5);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_EQ(m_pProject->GetComponentCount(), 4);
    for (PartsBox* box : {a, b})
        box->m_pOffered->SetOwner(nullptr);
}
