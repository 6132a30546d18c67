#include "tests/app/view/ViewTestSupport.h"

#include "model/connectors/CPipeHydronic.h"
#include "platform/Prompt.h"

using namespace viewtest;

namespace {

// Equipment with a symbol of its own (not a junction) that names one other
// object as associated with it.
class AssociatingBox : public BoxComponent {
public:
    AssociatingBox(CProjectServices* project, const CPointD& at) : BoxComponent(project, at, CSizeD(1, 1)) {}
    WORD GetShapeId(const CComponent&) override { return 100; }
    void GetAssociatedObjects(CObArray& out) override
    {
        if (m_pAssociated)
            out.Add(m_pAssociated);
    }
    void AllowControlPoints(bool on) { m_ControlPointsAllowed = on ? 1 : 0; }
    CProjectDispObj* m_pAssociated = nullptr;
};

class ClassifyTest : public ViewTest {
protected:
    AssociatingBox* AddBox(double x, double y)
    {
        auto* box = new AssociatingBox(m_pProject.get(), CPointD(x, y));
        m_pProject->AddComponent(box);
        return box;
    }
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
};

}  // namespace

TEST_F(ClassifyTest, ClassificationSetsTheStatusOfTheOwnerOfAPart)
{
    AssociatingBox* owner = AddBox(1, 1);
    AssociatingBox* part = AddBox(1.2, 1.2);
    part->SetOwner(owner);
    m_pView->Select(part, FALSE);
    const struct {
        UINT id;
        BYTE status;
    } cases[] = {{51590, 0}, {51591, 3}, {51593, 2}, {51592, 1}, {51595, 1}};
    for (const auto& c : cases) {
        m_pView->OnCommand(c.id);
        EXPECT_EQ(owner->GetInstallationStatus(), c.status) << c.id;
        EXPECT_TRUE(Update(c.id).m_bEnabled);
    }
    m_pProject->Undo();
    EXPECT_EQ(owner->GetInstallationStatus(), 2);
    part->SetOwner(nullptr);
}

TEST_F(ClassifyTest, ShowControlPointsHidesAllWhenAnyShowsThenShowsAll)
{
    AssociatingBox* a = AddBox(1, 1);
    AssociatingBox* b = AddBox(3, 1);
    a->SetShowControlPoints(TRUE);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    EXPECT_EQ(Update(COrvaneView::ID_SHOW_CONTROL_POINTS).m_nCheck, 1);
    m_pView->OnCommand(COrvaneView::ID_SHOW_CONTROL_POINTS);
    EXPECT_FALSE(a->ShowsControlPoints());
    EXPECT_FALSE(b->ShowsControlPoints());
    m_pView->OnCommand(COrvaneView::ID_SHOW_CONTROL_POINTS);
    EXPECT_TRUE(a->ShowsControlPoints());
    EXPECT_TRUE(b->ShowsControlPoints());
    // Kinds without the switch are left alone and do not enable the item.
    a->AllowControlPoints(false);
    b->AllowControlPoints(false);
    EXPECT_FALSE(Update(COrvaneView::ID_SHOW_CONTROL_POINTS).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_SHOW_CONTROL_POINTS);
    EXPECT_TRUE(a->ShowsControlPoints());
}

TEST_F(ClassifyTest, ShowAssociatedEquipmentHighlightsAndClearsAgain)
{
    AssociatingBox* pump = AddBox(1, 1);
    AssociatingBox* drive = AddBox(3, 1);
    m_pView->Select(drive, FALSE);
    EXPECT_FALSE(Update(COrvaneView::ID_SHOW_ASSOCIATED_EQUIPMENT).m_bEnabled);
    pump->m_pAssociated = drive;
    m_pView->Select(pump, FALSE);
    EXPECT_TRUE(Update(COrvaneView::ID_SHOW_ASSOCIATED_EQUIPMENT).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_SHOW_ASSOCIATED_EQUIPMENT);
    ASSERT_EQ(m_pView->m_HighlightedObjects.GetSize(), 1);
    EXPECT_EQ(m_pView->m_HighlightedObjects[0], drive);
    EXPECT_EQ(Update(COrvaneView::ID_SHOW_ASSOCIATED_EQUIPMENT).m_nCheck, 1);
    // On a selection without associations the list empties.
    m_pView->Select(drive, FALSE);
    m_pView->OnCommand(COrvaneView::ID_SHOW_ASSOCIATED_EQUIPMENT);
    EXPECT_EQ(m_pView->m_HighlightedObjects.GetSize(), 0);
}

TEST_F(ClassifyTest, SwapExchangesPlacesAndLines)
{
    auto* left = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    left->WithPoint(0, CPointD(1.0, 0.5), 2);
    auto* right = new BoxComponent(m_pProject.get(), CPointD(4, 3), CSizeD(1, 1));
    right->WithPoint(0, CPointD(1.0, 0.5), 2);
    auto* far = new BoxComponent(m_pProject.get(), CPointD(8, 1), CSizeD(1, 1));
    far->WithPoint(0, CPointD(0.0, 0.5), 1);
    for (BoxComponent* b : {left, right, far})
        m_pProject->AddComponent(b);
    auto* pipe = new CPipeHydronic(m_pProject.get());
    pipe->SetStart(left, 0, FALSE);
    pipe->SetEnd(far, 0, FALSE);
    m_pProject->AddConnector(pipe);
    m_pView->Select(left, FALSE);
    m_pView->Select(right, TRUE);
    EXPECT_TRUE(Update(COrvaneView::ID_SWAP_COMPONENTS).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_SWAP_COMPONENTS);
    EXPECT_DOUBLE_EQ(left->GetPosition().x, 4.0);
    EXPECT_DOUBLE_EQ(left->GetPosition().y, 3.0);
    EXPECT_DOUBLE_EQ(right->GetPosition().x, 1.0);
    EXPECT_EQ(pipe->GetStartObject(), right);
    m_pProject->Undo();
    EXPECT_DOUBLE_EQ(left->GetPosition().x, 1.0);
    EXPECT_EQ(pipe->GetStartObject(), left);
}

TEST_F(ClassifyTest, SwapRefusesComponentsWhoseConnectionsDoNotMatch)
{
    auto* valve2 = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    valve2->WithPoint(0, CPointD(0, 0.5), 1).WithPoint(0, CPointD(1, 0.5), 2);
    auto* valve3 = new BoxComponent(m_pProject.get(), CPointD(4, 1), CSizeD(1, 1));
    valve3->WithPoint(0, CPointD(0, 0.5), 1).WithPoint(0, CPointD(1, 0.5), 2).WithPoint(0, CPointD(0.5, 1), 4);
    m_pProject->AddComponent(valve2);
    m_pProject->AddComponent(valve3);
    m_pView->Select(valve2, FALSE);
    m_pView->Select(valve3, TRUE);
    m_pView->OnCommand(COrvaneView::ID_SWAP_COMPONENTS);
    EXPECT_EQ(m_Prompt.Texts(), std::vector<CString>({"The two components don't have matching connections."}));
    EXPECT_DOUBLE_EQ(valve2->GetPosition().x, 1.0);
    // A third component is one too many.
    m_pView->Select(AddBox(6, 1), TRUE);
    EXPECT_FALSE(Update(COrvaneView::ID_SWAP_COMPONENTS).m_bEnabled);
}

TEST_F(ClassifyTest, SystemWizardsStayDisabled)
{
    for (UINT id = COrvaneView::ID_SYSTEM_WIZARD_FIRST; id <= COrvaneView::ID_SYSTEM_WIZARD_LAST; ++id) {
        EXPECT_FALSE(Update(id).m_bEnabled) << id;
        m_pView->OnCommand(id);
    }
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
}
