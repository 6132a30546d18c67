#include "tests/app/view/ViewTestSupport.h"
#include "tests/app/view/ViewEditorsSupport.h"

#include "app/view/IViewClipboard.h"
#include "model/connectors/CConnector.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/display/CPhysicalConnection.h"
#include "model/values/CNote.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

using namespace viewtest;

namespace {

// A second open project with its own view, the paste target.
class ClipboardTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_previous = SetViewClipboard(&m_Clipboard);
        m_pTarget = std::make_unique<CProject>(&m_TargetTag);
        m_TargetDocument.SetProject(m_pTarget.get());
        m_pTargetView = std::make_unique<COrvaneView>(&m_TargetDocument);
        m_pTargetView->SetWindow(&m_TargetWindow);
        m_pTargetView->SetActive(TRUE);
        m_prompt = std::make_unique<CPromptServiceScope>(&m_Prompt);
    }
    void TearDown() override
    {
        m_prompt.reset();
        m_pTargetView.reset();
        m_pTarget.reset();
        SetViewClipboard(m_previous);
        ViewTest::TearDown();
    }

    void SetScenarios(CProject& p, int count, const char* format)
    {
        CScenarioArray list;
        for (int i = 0; i < count; ++i) {
            CString name;
            name.Format(format, i);
            list.Add(new CScenario(name.GetString(), CScenario::Kind_CustomCooling));
        }
        p.ApplyScenarioList(list);
        list.DeleteAll();
    }

    CMemoryViewClipboard m_Clipboard;
    IViewClipboard* m_previous = nullptr;
    int m_TargetTag = 0;
    TestWindow m_TargetWindow;
    CViewDocument m_TargetDocument;
    std::unique_ptr<CProject> m_pTarget;
    std::unique_ptr<COrvaneView> m_pTargetView;
    CScriptedPrompt m_Prompt;
    std::unique_ptr<CPromptServiceScope> m_prompt;
};

}  // namespace

TEST_F(ClipboardTest, CopyAndPasteBetweenTwoProjects)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    CProjectShapeRect* b = AddRect(3, 1, 4, 3);
    m_pView->Select(a, FALSE);
    m_pView->Select(b, TRUE);
    CCmdUIState paste;
    m_pTargetView->OnUpdateCommand(COrvaneView::ID_EDIT_PASTE, paste);
    EXPECT_FALSE(paste.m_bEnabled);

    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    ASSERT_TRUE(m_Clipboard.HasProject());
    // The copied objects are the source's again, untouched.
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 2);
    EXPECT_EQ(a->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));
    EXPECT_EQ(b->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));
    EXPECT_NEAR(m_Clipboard.m_Bounds.Width(), 3.0, 0.1);

    m_pTargetView->OnUpdateCommand(COrvaneView::ID_EDIT_PASTE, paste);
    EXPECT_TRUE(paste.m_bEnabled);
    m_pTargetView->OnCommand(COrvaneView::ID_EDIT_PASTE);
    ASSERT_EQ(m_pTarget->GetProjectShapeCount(), 2);
    EXPECT_EQ(m_pTargetView->GetSelection().GetSize(), 2);
    EXPECT_EQ(m_pTargetView->GetMode(), COrvaneView::ModeInsertSystem);
    CProjectShape* pasted = m_pTarget->m_ProjectShapeArray[0];
    EXPECT_NE(pasted, a);
    EXPECT_EQ(pasted->GetProject(), static_cast<CProjectServices*>(m_pTarget.get()));
    // They follow the mouse until a click places them.
    const CRectD before = pasted->GetBounds();
    m_pTargetView->OnMouseMove(0, CPoint(96, 0));
    EXPECT_NEAR(pasted->GetBounds().left - before.left, 1.0, 1e-9);
    m_pTargetView->OnLButtonDown(MK_LBUTTON, CPoint(96, 0));
    EXPECT_EQ(m_pTargetView->GetMode(), COrvaneView::ModeSelect);
    // One undo level takes the whole paste away.
    m_pTarget->Undo();
    EXPECT_EQ(m_pTarget->GetProjectShapeCount(), 0);
}

TEST_F(ClipboardTest, PasteThatWouldExceedTheScenariosIsRefused)
{
    SetScenarios(*m_pTarget, 24, "Target %d");
    SetScenarios(*m_pProject, 1, "Source %d");
    m_pView->Select(AddRect(1, 1, 2, 2), FALSE);
    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    const int levels = m_pTarget->GetUndoLevelCount();
    m_pTargetView->OnCommand(COrvaneView::ID_EDIT_PASTE);
    ASSERT_EQ(m_Prompt.Texts().size(), 1u);
    EXPECT_EQ(m_Prompt.Texts()[0], "Merging would cause the maximum number of scenarios to be exceeded.");
    EXPECT_EQ(m_pTarget->GetProjectShapeCount(), 0);
    EXPECT_EQ(m_pTarget->GetScenarioCount(), 24);
    EXPECT_EQ(m_pTarget->GetUndoLevelCount(), levels);
    EXPECT_EQ(m_pTargetView->GetMode(), COrvaneView::ModeSelect);
}

TEST_F(ClipboardTest, PasteRejectsADamagedStreamAndChangesNothing)
{
    m_Clipboard.PutProject({1, 2, 3, 4, 5, 6, 7, 8}, CRectD(), {});
    m_pTargetView->OnCommand(COrvaneView::ID_EDIT_PASTE);
    EXPECT_EQ(m_Prompt.Texts().size(), 1u);
    EXPECT_EQ(m_pTarget->GetObjectCount(), 0);
    EXPECT_TRUE(m_Clipboard.HasProject());
}

TEST_F(ClipboardTest, ConnectorWhoseEndIsNotCopiedStaysBehind)
{
    auto* left = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    left->WithPoint(0, CPointD(1.0, 0.5), 2);
    auto* right = new BoxComponent(m_pProject.get(), CPointD(4, 1), CSizeD(1, 1));
    right->WithPoint(0, CPointD(0.0, 0.5), 1);
    m_pProject->AddComponent(left);
    m_pProject->AddComponent(right);
    auto* pipe = new CPipeHydronic(m_pProject.get());
    pipe->SetStart(left, 0, FALSE);
    pipe->AddPoint(CPointD(4, 1.5));
    pipe->SetEnd(right, 0, FALSE);
    m_pProject->AddConnector(pipe);

    m_pView->Select(left, FALSE);
    m_pView->Select(pipe, TRUE);
    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    m_pTargetView->OnCommand(COrvaneView::ID_EDIT_PASTE);
    EXPECT_EQ(m_pTarget->GetConnectorCount(), 0);
    EXPECT_EQ(m_pTarget->GetComponentCount(), 1);
    // The pipe still joins the source's two components.
    EXPECT_EQ(pipe->GetStartObject(), left);
    EXPECT_EQ(pipe->GetEndObject(), right);
    EXPECT_EQ(pipe->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));
}

TEST_F(ClipboardTest, DeleteAndCutRespectTheLock)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    m_pView->Select(a, FALSE);
    m_pProject->SetPreventModification(TRUE);
    CCmdUIState copy, cut;
    m_pView->OnUpdateCommand(COrvaneView::ID_EDIT_COPY, copy);
    m_pView->OnUpdateCommand(COrvaneView::ID_EDIT_CUT, cut);
    EXPECT_TRUE(copy.m_bEnabled);
    EXPECT_FALSE(cut.m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_EDIT_CUT);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 1);
    EXPECT_FALSE(m_Clipboard.HasProject());

    m_pProject->SetPreventModification(FALSE);
    m_pView->OnCommand(COrvaneView::ID_EDIT_CUT);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 0);
    EXPECT_TRUE(m_Clipboard.HasProject());
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 0);
    m_pProject->Undo();
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 1);
}

TEST_F(ClipboardTest, HostedComponentCopiedWithOthersBringsItsHostAndConnection)
{
    auto* host = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(3, 3));
    auto* part = new BoxComponent(m_pProject.get(), CPointD(2, 2), CSizeD(0.5, 0.5));
    auto* other = new BoxComponent(m_pProject.get(), CPointD(6, 1), CSizeD(1, 1));
    for (auto* c : {host, part, other})
        m_pProject->AddComponent(c);
    m_pProject->AddPhysicalConnection(new CPhysicalConnection(m_pProject.get(), host, part));
    const int connections = m_pProject->GetPhysicalConnectionCount();

    m_pView->Select(part, FALSE);
    m_pView->Select(other, TRUE);
    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    EXPECT_EQ(m_pProject->GetPhysicalConnectionCount(), connections);
    EXPECT_EQ(host->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));

    m_pTargetView->OnCommand(COrvaneView::ID_EDIT_PASTE);
    EXPECT_EQ(m_pTarget->GetComponentCount(), 3);
    ASSERT_EQ(m_pTarget->GetPhysicalConnectionCount(), 1);
    const CPhysicalConnection* pc = m_pTarget->GetPhysicalConnection(0);
    EXPECT_EQ(pc->GetProject(), static_cast<CProjectServices*>(m_pTarget.get()));
    EXPECT_EQ(m_pTarget->GetPhysicalHost(pc->GetAttached()), pc->GetHost());
}

namespace {
// A component whose stored form cannot be written.
class UnwritableComponent : public BoxComponent {
public:
    using BoxComponent::BoxComponent;
    void Serialize(CArchive& ar, COrvaneFile* file) override { throw CArchiveException(CArchiveException::genericException); }
};
}  // namespace

TEST_F(ClipboardTest, CopyThatCannotBeWrittenLeavesEveryObjectWithItsProject)
{
    auto* broken = new UnwritableComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    m_pProject->AddComponent(broken);
    CProjectShapeRect* shape = AddRect(3, 1, 4, 2);
    m_pView->Select(broken, FALSE);
    m_pView->Select(shape, TRUE);
    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    EXPECT_FALSE(m_Clipboard.HasProject());
    EXPECT_EQ(broken->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));
    EXPECT_EQ(shape->GetProject(), static_cast<CProjectServices*>(m_pProject.get()));
    EXPECT_EQ(m_pProject->GetComponentCount(), 1);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 1);
}

TEST_F(ClipboardTest, MergeProjectPropertiesTakesTheChosenKindsInOneUndoLevel)
{
    ScriptedEditors editors;
    m_TargetDocument.SetEditors(&editors);
    CCmdUIState ui;
    m_pTargetView->OnUpdateCommand(COrvaneView::ID_MERGE_PROJECT_PROPERTIES, ui);
    EXPECT_FALSE(ui.m_bEnabled);

    m_pProject->m_NoteArray.Add(new CNote("From the clipboard", 0));
    AddRect(1, 1, 2, 2);
    m_pView->SelectAll();
    m_pView->OnCommand(COrvaneView::ID_EDIT_COPY);
    ui = CCmdUIState();
    m_pTargetView->OnUpdateCommand(COrvaneView::ID_MERGE_PROJECT_PROPERTIES, ui);
    EXPECT_TRUE(ui.m_bEnabled);
    const INT_PTR notes = m_pTarget->m_NoteArray.GetSize();
    const int levels = m_pTarget->GetUndoLevelCount();

    // Cancel: nothing merged, no undo step.
    m_pTargetView->OnCommand(COrvaneView::ID_MERGE_PROJECT_PROPERTIES);
    EXPECT_EQ(editors.m_MergeAsked, 1);
    EXPECT_EQ(m_pTarget->m_NoteArray.GetSize(), notes);
    EXPECT_EQ(m_pTarget->GetUndoLevelCount(), levels);

    editors.m_bMergeOk = TRUE;
    editors.m_MergeParts = CProject::MergeProperties_Notes;
    m_pTargetView->OnCommand(COrvaneView::ID_MERGE_PROJECT_PROPERTIES);
    ASSERT_EQ(m_pTarget->m_NoteArray.GetSize(), notes + 1);
    EXPECT_EQ(m_pTarget->m_NoteArray[notes]->GetText(), CString("From the clipboard"));
    // Properties only: the copied shape stays on the clipboard.
    EXPECT_EQ(m_pTarget->GetProjectShapeCount(), 0);
    m_pTarget->Undo();
    EXPECT_EQ(m_pTarget->m_NoteArray.GetSize(), notes);

    // A locked project merges nothing.
    m_pTarget->SetPreventModification(TRUE);
    m_pTargetView->OnCommand(COrvaneView::ID_MERGE_PROJECT_PROPERTIES);
    EXPECT_EQ(editors.m_MergeAsked, 2);
    m_TargetDocument.SetEditors(nullptr);
}
