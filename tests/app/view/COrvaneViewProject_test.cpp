#include "tests/app/view/ViewTestSupport.h"
#include "tests/app/view/ViewEditorsSupport.h"

#include "components/pumps/CGlycolFeedSystem.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/values/CFluid.h"
#include "model/document/COrvaneProjectFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <filesystem>
#include <unistd.h>

using namespace viewtest;

namespace {

// A piece of equipment with an editor: records what it was asked to edit and
// answers as the user did, after changing its position when applied.
class EditableBox : public BoxComponent {
public:
    EditableBox(CProjectServices* project, const CPointD& at, const char* type)
        : BoxComponent(project, at, CSizeD(0.5, 0.5)), m_type(type)
    {
    }
    WORD GetShapeId(const CComponent&) override { return 100; }
    CString GetTypeName() override { return m_type; }
    BOOL EditProperties(CProjectDispObjArray* list, CWnd*, DWORD flags) override
    {
        ++m_edits;
        m_listed = list ? static_cast<int>(list->GetSize()) : -1;
        m_flags = flags;
        PushUndoModify();
        MoveTo(CPointD(GetPosition().x + 1.0, GetPosition().y));
        return m_answer;
    }
    BOOL EditScenarios(CProjectDispObjArray* list, DWORD) override
    {
        ++m_sheets;
        m_listed = list ? static_cast<int>(list->GetSize()) : -1;
        return m_answer;
    }

    CString m_type;
    BOOL m_answer = FALSE;
    int m_edits = 0, m_sheets = 0, m_listed = 0;
    DWORD m_flags = 0;
};

class ProjectCommandTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_Document.SetEditors(&m_Editors);
    }
    void TearDown() override
    {
        m_Document.SetEditors(nullptr);
        ViewTest::TearDown();
    }
    EditableBox* AddBox(double x, double y, const char* type = "Pump")
    {
        auto* box = new EditableBox(m_pProject.get(), CPointD(x, y), type);
        m_pProject->AddComponent(box);
        return box;
    }
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }

    ScriptedEditors m_Editors;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
};

}  // namespace

TEST_F(ProjectCommandTest, PropertiesViewWithoutSelectionOpensTheProjectSheet)
{
    EXPECT_TRUE(Update(COrvaneView::ID_PROPERTIES_VIEW).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_EQ(m_Editors.m_ProjectPages, std::vector<int>({IViewEditors::PageProperties}));
    // The spreadsheet has nothing to show without equipment.
    EXPECT_FALSE(Update(COrvaneView::ID_SPREADSHEET_VIEW).m_bEnabled);
}

TEST_F(ProjectCommandTest, CancelledEditorLeavesNoUndoStepAndAppliedOneKeepsIt)
{
    EditableBox* a = AddBox(1, 1);
    AddBox(3, 1);
    AddBox(5, 1, "Boiler");
    m_pProject->ResetUndo();
    m_pView->Select(a, FALSE);
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    // Prev and Next step through every object of the class.
    EXPECT_EQ(a->m_listed, 3);
    EXPECT_EQ(a->m_flags, 0x80000000u);
    EXPECT_DOUBLE_EQ(a->GetPosition().x, 1.0);
    EXPECT_FALSE(m_pProject->CanUndo());
    a->m_answer = TRUE;
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_DOUBLE_EQ(a->GetPosition().x, 2.0);
    EXPECT_TRUE(m_pProject->CanUndo());
}

TEST_F(ProjectCommandTest, EditingAPartEditsItsOwner)
{
    EditableBox* owner = AddBox(1, 1);
    EditableBox* part = AddBox(1.1, 1.1);
    part->SetOwner(owner);
    m_pView->Select(part, FALSE);
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_EQ(owner->m_edits, 1);
    EXPECT_EQ(part->m_edits, 0);
    part->SetOwner(nullptr);
}

TEST_F(ProjectCommandTest, MixedSelectionAsksWhichTypeAndSelectOnlyKeepsThatType)
{
    EditableBox* pump1 = AddBox(1, 1);
    EditableBox* pump2 = AddBox(2, 1);
    EditableBox* boiler = AddBox(3, 1, "Boiler");
    for (EditableBox* b : {pump1, boiler, pump2})
        m_pView->Select(b, TRUE);
    m_Editors.m_SelectTypeAnswer = IViewEditors::SelectTypeSelectOnly;
    m_Editors.m_ChosenGroup = 0;
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_GE(m_Editors.m_GroupsOffered, 2);
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 2);
    EXPECT_TRUE(m_pView->IsSelected(pump1));
    EXPECT_TRUE(m_pView->IsSelected(pump2));
    EXPECT_EQ(pump1->m_edits + pump2->m_edits, 0);

    // Editing the chosen group edits all of them through the first and then
    // gives the whole selection back.
    m_pView->Select(boiler, TRUE);
    m_Editors.m_SelectTypeAnswer = IViewEditors::SelectTypeEdit;
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_EQ(pump1->m_edits, 1);
    EXPECT_EQ(pump1->m_listed, 2);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 3);

    // Cancel changes nothing.
    m_Editors.m_SelectTypeAnswer = IViewEditors::SelectTypeCancel;
    m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 3);
}

TEST_F(ProjectCommandTest, SpreadsheetViewSkipsJunctionSymbols)
{
    auto* tee = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(0.1, 0.1));
    m_pProject->AddComponent(tee);
    auto* tee2 = new BoxComponent(m_pProject.get(), CPointD(2, 1), CSizeD(0.1, 0.1));
    m_pProject->AddComponent(tee2);
    m_pView->Select(tee, FALSE);
    m_pView->Select(tee2, TRUE);
    EXPECT_FALSE(Update(COrvaneView::ID_SPREADSHEET_VIEW).m_bEnabled);
    EXPECT_FALSE(Update(COrvaneView::ID_PROPERTIES_VIEW).m_bEnabled);
    EditableBox* pump = AddBox(3, 1);
    m_pView->Select(pump, TRUE);
    EXPECT_TRUE(Update(COrvaneView::ID_SPREADSHEET_VIEW).m_bEnabled);
    EXPECT_TRUE(Update(COrvaneView::ID_PROPERTIES_VIEW).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_SPREADSHEET_VIEW);
    EXPECT_EQ(pump->m_sheets, 1);
    EXPECT_EQ(pump->m_listed, 1);
}

TEST_F(ProjectCommandTest, OpenPropertiesHintFindsTheIdentification)
{
    EditableBox* a = AddBox(1, 1);
    EditableBox* b = AddBox(3, 1);
    b->SetIdentification("P-2");
    m_Document.SetOpenPropertiesRequest("P-9");
    m_pView->OnUpdate(nullptr, COrvaneView::HintOpenProperties, nullptr);
    EXPECT_EQ(a->m_edits + b->m_edits, 0);
    EXPECT_TRUE(m_Editors.m_ProjectPages.empty());
    m_Document.SetOpenPropertiesRequest("P-2");
    m_pView->OnUpdate(nullptr, COrvaneView::HintOpenProperties, nullptr);
    EXPECT_EQ(b->m_edits, 1);
    ASSERT_EQ(m_pView->GetSelection().GetSize(), 1);
    EXPECT_EQ(m_pView->GetSelection()[0], b);
    m_Document.SetOpenPropertiesRequest("");
    m_pView->OnUpdate(nullptr, COrvaneView::HintClearSelection, nullptr);
    m_pView->OnUpdate(nullptr, COrvaneView::HintOpenProperties, nullptr);
    EXPECT_EQ(m_Editors.m_ProjectPages.size(), 1u);
}

TEST_F(ProjectCommandTest, AnnotationCommandsFollowTheProjectsOptionsAndCancelLeavesNothing)
{
    EXPECT_TRUE(Update(COrvaneView::ID_TEXT_ANNOTATION).m_bEnabled);
    m_pProject->m_dwAnnotationVisibility &= ~0x20u;
    EXPECT_FALSE(Update(COrvaneView::ID_TEXT_ANNOTATION).m_bEnabled);
    EXPECT_TRUE(Update(COrvaneView::ID_PROJECT_ANNOTATION).m_bEnabled);
    m_pProject->m_dwAnnotationVisibility &= ~0x10u;
    EXPECT_FALSE(Update(COrvaneView::ID_PROJECT_ANNOTATION).m_bEnabled);
    m_pProject->m_dwAnnotationVisibility |= 0x30u;
    m_pProject->ResetUndo();
    // Without an editor to confirm them both are cancelled.
    m_pView->OnCommand(COrvaneView::ID_TEXT_ANNOTATION);
    m_pView->OnCommand(COrvaneView::ID_PROJECT_ANNOTATION);
    EXPECT_EQ(m_pProject->GetAnnotationCount(), 0);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModeSelect);
    EXPECT_FALSE(m_pProject->CanUndo());
}

TEST_F(ProjectCommandTest, SchematicScalingMarksItsEntryAndRescalesWithOneUndo)
{
    EditableBox* box = AddBox(2, 1);
    m_pProject->ResetUndo();
    struct Case {
        UINT id;
        BOOL enabled;
        int check;
    };
    const Case before[] = {{41013, TRUE, 1}, {41010, TRUE, 0}, {41014, FALSE, -1}, {41021, TRUE, 0}, {41022, FALSE, -1}};
    for (const Case& c : before) {
        const CCmdUIState ui = Update(c.id);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
        EXPECT_EQ(ui.m_nCheck, c.check) << c.id;
    }
    m_pView->OnCommand(41016);  // 200 %
    EXPECT_DOUBLE_EQ(m_pProject->m_dSchematicScaling, 2.0);
    EXPECT_DOUBLE_EQ(box->GetPosition().x, 4.0);
    EXPECT_EQ(Update(41016).m_nCheck, 1);
    // Custom: cancelled changes nothing, an odd value marks "Custom...".
    m_Editors.m_bScalingOk = FALSE;
    m_pView->OnCommand(41021);
    EXPECT_DOUBLE_EQ(m_pProject->m_dSchematicScaling, 2.0);
    m_Editors.m_bScalingOk = TRUE;
    m_Editors.m_Scale = 1.25;
    m_pView->OnCommand(41021);
    EXPECT_DOUBLE_EQ(m_pProject->m_dSchematicScaling, 1.25);
    EXPECT_EQ(Update(41021).m_nCheck, 1);
    m_pProject->Undo();
    m_pProject->Undo();
    EXPECT_DOUBLE_EQ(m_pProject->m_dSchematicScaling, 1.0);
    EXPECT_NEAR(box->GetPosition().x, 2.0, 1e-12);
    // The floor-plan scale entries are shown disabled.
    EXPECT_FALSE(Update(41033).m_bEnabled);
}

TEST_F(ProjectCommandTest, ManualRecalculationTogglesAndIsShownChecked)
{
    EXPECT_EQ(Update(COrvaneView::ID_MANUAL_RECALCULATION).m_nCheck, 0);
    m_pView->OnCommand(COrvaneView::ID_MANUAL_RECALCULATION);
    EXPECT_TRUE(m_pProject->IsManualCalculation());
    EXPECT_EQ(Update(COrvaneView::ID_MANUAL_RECALCULATION).m_nCheck, 1);
    m_pView->OnCommand(COrvaneView::ID_RECALCULATE);
    EXPECT_FALSE(Update(COrvaneView::ID_INDICATOR_RECALC).m_bEnabled);
    m_pProject->m_dwFlags |= ProjectFlag_PreventModification;
    m_pView->OnCommand(COrvaneView::ID_MANUAL_RECALCULATION);
    EXPECT_TRUE(m_pProject->IsManualCalculation());
    EXPECT_FALSE(Update(COrvaneView::ID_MANUAL_RECALCULATION).m_bEnabled);
}

TEST_F(ProjectCommandTest, FindDialogsAnswersActOnTheSelection)
{
    EditableBox* a = AddBox(1, 1);
    struct Case {
        UINT id;
        int answer;
        int selectedAfter;
        int componentsAfter;
    };
    const Case cases[] = {
        {COrvaneView::ID_FIND_EQUIPMENT, IDOK, 1, 1},
        {COrvaneView::ID_FIND_EQUIPMENT, IDCANCEL, 0, 1},
        {COrvaneView::ID_FIND_UNCONNECTED, COrvaneView::ID_FIND_RESULT_DELETE, 0, 0},
    };
    // The dialog selects what it finds.
    m_Editors.m_OnFind = [&] { m_pView->Select(a, FALSE); };
    for (const Case& c : cases) {
        m_Editors.m_FindAnswer = c.answer;
        m_pView->OnCommand(c.id);
        EXPECT_EQ(m_pView->GetSelection().GetSize(), c.selectedAfter) << c.answer;
        EXPECT_EQ(m_pProject->GetComponentCount(), c.componentsAfter) << c.answer;
    }
}

TEST_F(ProjectCommandTest, ToolDialogsOpenForTheirIdsAndWizardsStayDisabled)
{
    for (UINT id : {33200u, 33210u, 33211u, 33212u, 33220u, 33221u, 33222u}) {
        EXPECT_TRUE(Update(id).m_bEnabled);
        m_pView->OnCommand(id);
    }
    EXPECT_EQ(m_Editors.m_ToolIds.size(), 7u);
    EXPECT_FALSE(Update(COrvaneView::ID_CONVERT_COMPONENTS).m_bEnabled);
    EXPECT_FALSE(Update(COrvaneView::ID_MERGE_PROJECT_PROPERTIES).m_bEnabled);
}

TEST_F(ProjectCommandTest, FileInsertLeavesProjectAnnotationsOutAndRefusesDamagedFiles)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvane-view-insert-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const CString good = (dir / "other.orp").string().c_str();
    const CString bad = (dir / "damaged.orp").string().c_str();
    {
        auto source = std::make_unique<CProject>(&m_DocumentTag);
        auto* shape = new CProjectShapeRect(source.get(), FALSE, RGB(0, 0, 0), 0.01, TRUE, RGB(1, 2, 3), CPointD(1, 1));
        shape->MoveHandleTo(5, CPointD(2, 2));
        source->AddProjectShape(shape);
        source->AddAnnotation(new CAnnotationProject(source.get()));
        COrvaneProjectFile file(std::move(source));
        CFile out;
        ASSERT_TRUE(out.Open(good, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&out, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        out.Close();
        CFile damaged;
        ASSERT_TRUE(damaged.Open(bad, CFile::modeCreate | CFile::modeWrite));
        const BYTE junk[] = {0x41, 0x4C, 0x4E, 0x00, 0x01, 0x00, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0x7F};
        damaged.Write(junk, sizeof(junk));
        damaged.Close();
    }
    m_pProject->ResetUndo();
    m_Editors.m_OpenFile = bad;
    m_pView->OnCommand(COrvaneView::ID_FILE_INSERT);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 0);
    EXPECT_FALSE(m_pProject->CanUndo());
    m_Editors.m_OpenFile = (dir / "missing.orp").string().c_str();
    m_pView->OnCommand(COrvaneView::ID_FILE_INSERT);
    EXPECT_EQ(m_Prompt.Texts().back(), "Unable to open " + m_Editors.m_OpenFile);
    m_Editors.m_OpenFile = good;
    m_pView->OnCommand(COrvaneView::ID_FILE_INSERT);
    EXPECT_EQ(m_pProject->GetProjectShapeCount(), 1);
    EXPECT_EQ(m_pProject->GetAnnotationCount(), 0);
    EXPECT_EQ(m_Editors.m_Titles.back(), "Insert");
    fs::remove_all(dir);
}

TEST_F(ProjectCommandTest, OpenPropertiesOpensOneSheetNotOnePerTab)
{
    EditableBox* box = AddBox(1, 1);
    box->SetIdentification("P-1");
    COrvaneView second(&m_Document);
    second.SetWindow(&m_Window);
    m_pView->SetActive(FALSE);
    second.SetActive(TRUE);
    m_Document.SetOpenPropertiesRequest("P-1");
    m_Document.UpdateAllViews(nullptr, COrvaneView::HintOpenProperties);
    EXPECT_EQ(box->m_edits, 1);
    EXPECT_EQ(second.GetSelection().GetSize(), 1);
    EXPECT_EQ(m_pView->GetSelection().GetSize(), 0);
}

namespace {
// A coil on a loop that carries the fluid it is given.
class FluidBox : public EditableBox {
public:
    FluidBox(CProjectServices* project, BYTE fluidType) : EditableBox(project, CPointD(2, 2), "Coil"), m_fluidType(fluidType)
    {
        WithPoint(7, CPointD(0, 0.25), 1);  // a connection of another medium
        WithPoint(0, CPointD(0.5, 0.25), 2);
        m_answer = TRUE;
    }
    int QueryValue(void* out, DWORD code, int scenario, int point) override
    {
        if (code != 0x05000000 || point != 1)
            return 0;
        *static_cast<CFluid*>(out) = CFluid(m_fluidType, 30.0);
        return 2;
    }
    BYTE m_fluidType;
};
}  // namespace

TEST_F(ProjectCommandTest, GlycolLoopOffersAFeedSystemAfterAnEdit)
{
    const CString add = "Would you like to add a glycol feed system for ";
    const CString disable = "Would you like to disable asking about adding a glycol feed system for ";
    struct Case {
        const char* name;
        BYTE fluid;
        std::vector<int> answers;
        BOOL dialogOk;
        int questions;
        bool feederInserted;
        bool skipsFromThenOn;
    } const cases[] = {
        {"water asks nothing", 0, {}, FALSE, 0, false, false},
        {"yes and OK inserts the feeder", 1, {IDYES}, TRUE, 1, true, false},
        {"yes then a cancelled dialog asks to stop asking", 2, {IDYES, IDNO}, FALSE, 2, false, false},
        {"no then yes stops asking", 3, {IDNO, IDYES}, FALSE, 2, false, true},
        {"cancel then cancel keeps asking", 4, {IDCANCEL, IDCANCEL}, FALSE, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Prompt.Clear();
        auto* coil = new FluidBox(m_pProject.get(), c.fluid);
        m_pProject->AddComponent(coil);
        for (int a : c.answers)
            m_Prompt.Answer(a);
        m_Editors.m_bGlycolFeedOk = c.dialogOk;
        m_Editors.m_dGlycolStaticHeight = 12.0;
        const int components = m_pProject->GetComponentCount();
        m_pView->Select(coil, FALSE);
        m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
        const std::vector<CString> texts = m_Prompt.Texts();
        ASSERT_EQ(static_cast<int>(texts.size()), c.questions);
        if (c.questions > 0)
            EXPECT_EQ(texts[0].Left(add.GetLength()), add);
        if (c.questions > 1)
            EXPECT_EQ(texts[1].Left(disable.GetLength()), disable);
        auto* feeder = dynamic_cast<CGlycolFeedSystem*>(m_pView->GetInsertedComponent());
        EXPECT_EQ(feeder != nullptr, c.feederInserted);
        EXPECT_EQ(m_pProject->GetComponentCount(), components + (c.feederInserted ? 1 : 0));
        if (feeder)
            m_pView->CancelCurrentMode();
        EXPECT_EQ(coil->SkipGlycolFeedPrompt() != FALSE, c.skipsFromThenOn);
        // Once suppressed, a second edit asks nothing.
        if (c.skipsFromThenOn) {
            m_Prompt.Clear();
            m_pView->OnCommand(COrvaneView::ID_PROPERTIES_VIEW);
            EXPECT_TRUE(m_Prompt.Texts().empty());
        }
        m_pView->OnUpdate(nullptr, COrvaneView::HintClearSelection, nullptr);
    }
}
