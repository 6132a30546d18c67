#include "tests/app/view/ViewTestSupport.h"
#include "tests/app/view/ViewEditorsSupport.h"

#include "model/equipment/CEquipment.h"
#include "model/project/ICoordinationWriter.h"
#include "platform/Prompt.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace viewtest;

namespace {

// A document whose save can be made to fail.
class SavingDocument : public CViewDocument {
public:
    BOOL IsModified() const override { return m_bModified; }
    BOOL Save() override
    {
        ++m_Saves;
        if (m_bSaveWorks)
            m_bModified = FALSE;
        return !m_bModified;
    }
    CString GetPathName() const override { return m_Path; }
    BOOL m_bModified = FALSE;
    BOOL m_bSaveWorks = TRUE;
    int m_Saves = 0;
    CString m_Path;
};

class CoordinationEditors : public ScriptedEditors {
public:
    BOOL ManageCoordination(CProject&, std::vector<CViewObjectChoice>& result) override
    {
        result = m_Choices;
        return m_bOk;
    }
    BOOL ManageShortcuts(CProject&, std::vector<CViewObjectChoice>& result) override
    {
        result = m_Choices;
        return m_bOk;
    }
    void RunDownloadRelatedDocuments(CProject&) override { ++m_Downloads; }
    void ShowRevitManager(CProject&) override { ++m_RevitShown; }
    void OpenWithRegisteredProgram(const CString& path) override { m_Opened.push_back(path); }
    std::vector<CViewObjectChoice> m_Choices;
    std::vector<CString> m_Opened;
    BOOL m_bOk = TRUE;
    int m_Downloads = 0;
    int m_RevitShown = 0;
};

class CoordinationTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_Saving.SetProject(m_pProject.get());
        m_Saving.SetEditors(&m_Editors);
        m_pSavingView = std::make_unique<COrvaneView>(&m_Saving);
        m_pSavingView->SetWindow(&m_Window);
        m_pSavingView->SetActive(TRUE);
    }
    void TearDown() override
    {
        m_pSavingView.reset();
        ViewTest::TearDown();
    }
    void SetExports(bool dxfSchematic, bool dxfSchedule)
    {
        m_pProject->EnableCoordinationExport(0, dxfSchematic);
        m_pProject->EnableCoordinationExport(2, dxfSchedule);
    }

    SavingDocument m_Saving;
    CoordinationEditors m_Editors;
    std::unique_ptr<COrvaneView> m_pSavingView;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
};

}  // namespace

TEST_F(CoordinationTest, RevitConnectionAsksOnlyWhatIsMissing)
{
    struct Case {
        bool schematic, schedule, modified, saveWorks;
        std::vector<int> answers;
        int questions;
        bool shown;
        bool schematicAfter, scheduleAfter;
    };
    const Case cases[] = {
        {true, true, false, true, {}, 0, true, true, true},
        {false, false, false, true, {IDNO, IDNO}, 2, true, false, false},
        {false, false, false, true, {IDYES, IDCANCEL}, 2, false, true, false},
        {true, true, true, true, {IDYES}, 1, true, true, true},
        {true, true, true, false, {IDYES}, 2, false, true, true},
        {true, true, true, true, {IDNO}, 1, false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SetExports(c.schematic, c.schedule);
        m_Saving.m_bModified = c.modified;
        m_Saving.m_bSaveWorks = c.saveWorks;
        m_Prompt.Clear();
        for (int a : c.answers)
            m_Prompt.Answer(a);
        const int before = m_Editors.m_RevitShown;
        m_pSavingView->OnCommand(COrvaneView::ID_REVIT_CONNECTION);
        EXPECT_EQ(static_cast<int>(m_Prompt.Records().size()), c.questions) << n;
        EXPECT_EQ(m_Editors.m_RevitShown - before, c.shown ? 1 : 0) << n;
        EXPECT_EQ(m_pProject->IsCoordinationExportEnabled(0), c.schematicAfter) << n;
        EXPECT_EQ(m_pProject->IsCoordinationExportEnabled(2), c.scheduleAfter) << n;
        EXPECT_TRUE(m_Prompt.Errors().empty()) << n;
        if (c.modified && !c.saveWorks)
            EXPECT_EQ(m_Prompt.Texts().back(),
                      "Since project saving wasn't completed,\nthe requested operation is being cancelled.");
        ++n;
    }
}

TEST_F(CoordinationTest, ManageCoordinationRecordsOnlyChangesInOneUndoStep)
{
    auto* box = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    m_pProject->AddComponent(box);
    box->SetDocumentFlags(0x1);
    m_pProject->ResetUndo();
    const DWORD projectFlags = m_pProject->m_dwCoordination;
    m_Editors.m_Choices = {{nullptr, projectFlags}, {box, 0x1}};
    m_pSavingView->OnCommand(COrvaneView::ID_MANAGE_COORDINATION);
    EXPECT_FALSE(m_pProject->CanUndo());
    m_Editors.m_Choices = {{nullptr, projectFlags | 0x200}, {box, 0x9}};
    m_pSavingView->OnCommand(COrvaneView::ID_MANAGE_COORDINATION);
    EXPECT_EQ(m_pProject->m_dwCoordination, projectFlags | 0x200);
    EXPECT_EQ(box->GetDocumentFlags(), 0x9u);
    m_pProject->Undo();
    EXPECT_EQ(m_pProject->m_dwCoordination, projectFlags);
    EXPECT_EQ(box->GetDocumentFlags(), 0x1u);
    // Cancel changes nothing.
    m_Editors.m_bOk = FALSE;
    m_pSavingView->OnCommand(COrvaneView::ID_MANAGE_COORDINATION);
    EXPECT_EQ(box->GetDocumentFlags(), 0x1u);
}

TEST_F(CoordinationTest, ManageShortcutsSetsTheProjectAndEquipmentFlags)
{
    auto* box = new BoxComponent(m_pProject.get(), CPointD(1, 1), CSizeD(1, 1));
    m_pProject->AddComponent(box);
    m_pProject->ResetUndo();
    m_Editors.m_Choices = {{nullptr, 1}, {box, 1}};
    m_pSavingView->OnCommand(COrvaneView::ID_MANAGE_SHORTCUTS);
    EXPECT_TRUE(m_pProject->m_dwFlags & ProjectFlag_OpenPropertiesMarker);
    EXPECT_EQ(box->GetEquipmentFlags() & 0x10, 0x10);
    m_pProject->Undo();
    EXPECT_FALSE(m_pProject->m_dwFlags & ProjectFlag_OpenPropertiesMarker);
    EXPECT_EQ(box->GetEquipmentFlags() & 0x10, 0);
}

TEST_F(CoordinationTest, RelatedDocumentsNeedASavedProject)
{
    m_pSavingView->OnCommand(COrvaneView::ID_DOWNLOAD_RELATED_DOCUMENTS);
    EXPECT_EQ(m_Prompt.Texts(), std::vector<CString>({"Project must be saved first."}));
    EXPECT_EQ(m_Editors.m_Downloads, 0);
    m_Saving.m_Path = "/projects/plant.orp";
    m_pSavingView->OnCommand(COrvaneView::ID_DOWNLOAD_RELATED_DOCUMENTS);
    EXPECT_EQ(m_Editors.m_Downloads, 1);
}

TEST_F(CoordinationTest, OpenCoordinationFileListsTheFilesOfTheLastSave)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvane-view-coordination-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct PathHost : IProjectHost {
        void ShowMessage(const CString&) override {}
        CString GetDocumentPathName() const override { return path; }
        CString path;
    } host;
    host.path = (dir / "Smith & Sons.orp").string().c_str();
    // The files were written by an earlier save; only their names matter.
    struct NamingWriter : ICoordinationWriter {
        CString GetReportName(BYTE code) override { return code == 0 ? "Schematic" : "Detailed Report"; }
        std::vector<CString> Write(CProject&, const SCoordinationTarget&) override { return {}; }
    } writer;
    ICoordinationWriter* previousWriter = SetCoordinationWriter(&writer);
    m_pProject->SetHost(&host);
    m_pProject->m_CoordinationExportArray.RemoveAll();
    const UINT first = COrvaneView::ID_OPEN_COORDINATION_FIRST;
    auto menu = [&] {
        std::vector<CString> texts;
        const BOOL enabled = m_pSavingView->GetCoordinationFileMenu(texts);
        CCmdUIState ui;
        m_pSavingView->OnUpdateCommand(first, ui);
        EXPECT_EQ(ui.m_bEnabled, enabled);
        return texts;
    };

    // Nothing exported: the placeholder alone, disabled.
    EXPECT_EQ(menu(), std::vector<CString>{COrvaneView::kNoCoordinationFiles});

    for (const char* name : {"Smith & Sons - Schematic.dxf", "Smith & Sons - Detailed Report.rtf"})
        std::ofstream(dir / name) << "x";
    m_pProject->EnableCoordinationExport(0, true);
    m_pProject->EnableCoordinationExport(3, true);
    // Ampersands doubled so that the menu shows them.
    EXPECT_EQ(menu(), (std::vector<CString>{"Smith && Sons - Schematic.dxf", "Smith && Sons - Detailed Report.rtf"}));
    m_pSavingView->OnCommand(first + 1);
    ASSERT_EQ(m_Editors.m_Opened.size(), 1u);
    EXPECT_EQ(fs::path(m_Editors.m_Opened[0].GetString()), dir / "Smith & Sons - Detailed Report.rtf");
    m_pSavingView->OnCommand(first + 2);  // past the list
    EXPECT_EQ(m_Editors.m_Opened.size(), 1u);

    // Changes since the save make the files out of date.
    m_Saving.m_bModified = TRUE;
    EXPECT_EQ(menu(), std::vector<CString>{"project is modified; coordination files are out of date; save to update files"});
    m_pSavingView->OnCommand(first);
    EXPECT_EQ(m_Editors.m_Opened.size(), 1u);
    m_pProject->SetHost(nullptr);
    SetCoordinationWriter(previousWriter);
    fs::remove_all(dir);
}
