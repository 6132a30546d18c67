#include "app/COrvaneDoc.h"

#include "AppTestSupport.h"

#include "platform/Prompt.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class OrvaneDocCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        COrvaneDoc::ResetServices();
        doc = std::make_unique<COrvaneDoc>();
        project = doc->GetProject();
    }
    void TearDown() override { COrvaneDoc::ResetServices(); }

    CScriptedPrompt prompt;
    CPromptServiceScope scope{&prompt};
    std::unique_ptr<COrvaneDoc> doc;
    CProject* project = nullptr;
};

TEST_F(OrvaneDocCommands, AnnotationCycleHidesMinorThenMajorThenConnectorsThenShowsAll)
{
    const std::pair<DWORD, DWORD> steps[] = {
        {0x7FF, 0x4FF},  // minor components hidden first
        {0x4FF, 0x4FC},  // then major components
        {0x4FC, 0x4F0},  // then connectors
        {0x4F0, 0x7FF},  // then all three again
        {0x000, 0x30F},  // from nothing at once to all three
        {0x130, 0x030},  // any one bit of a group hides the whole group
    };
    for (const auto& [from, to] : steps)
        EXPECT_EQ(COrvaneDoc::NextAnnotationCycle(from), to) << std::hex << from;

    // Through the command: undoable, the project and text bits untouched.
    project->m_dwAnnotationVisibility = 0x7FF;
    doc->OnCommand(COrvaneDoc::ID_VIEW_CYCLE_ANNOTATIONS);
    EXPECT_EQ(project->m_dwAnnotationVisibility, 0x4FFu);
    EXPECT_TRUE(doc->IsModified());
    doc->OnCommand(COrvaneDoc::ID_EDIT_UNDO);
    EXPECT_EQ(project->m_dwAnnotationVisibility, 0x7FFu);
}

TEST_F(OrvaneDocCommands, ProjectOptionsToggleWithCheckMarkAndUndo)
{
    struct Case {
        int id;
        BYTE CProject::*member;
    };
    const Case cases[] = {
        {COrvaneDoc::ID_EDIT_INSERT_WITH_TOP_VIEW, &CProject::m_bInsertWithTopView},
        {COrvaneDoc::ID_CONTROLS_WIRING_AS_REFERENCE, &CProject::m_bControlsWiringAsReference},
        {COrvaneDoc::ID_CONTROLS_ID_IN_REFERENCE, &CProject::m_bIDInControlsReference},
        {COrvaneDoc::ID_CONTROLS_POINT_TYPE_DEVICE_RELATIVE, &CProject::m_bControlPointTypeDeviceRelative},
    };
    for (const Case& c : cases) {
        const BYTE before = project->*c.member;
        bool checked = false;
        ASSERT_TRUE(doc->IsCommandEnabled(c.id, &checked)) << c.id;
        EXPECT_EQ(checked, before != 0) << c.id;
        doc->OnCommand(c.id);
        EXPECT_EQ(project->*c.member, before ? 0 : 1) << c.id;
        doc->IsCommandEnabled(c.id, &checked);
        EXPECT_EQ(checked, before == 0) << c.id;
        doc->OnCommand(COrvaneDoc::ID_EDIT_UNDO);
        EXPECT_EQ(project->*c.member, before) << c.id;
    }
    // A locked project changes nothing.
    project->SetPreventModification(TRUE);
    for (const Case& c : cases) {
        const BYTE before = project->*c.member;
        EXPECT_FALSE(doc->IsCommandEnabled(c.id)) << c.id;
        doc->OnCommand(c.id);
        EXPECT_EQ(project->*c.member, before) << c.id;
    }
    for (int id : {int(COrvaneDoc::ID_FILE_PAGE_SETUP), int(COrvaneDoc::ID_FILE_PRINT_SETUP),
                   int(COrvaneDoc::ID_VIEW_CYCLE_ANNOTATIONS), int(COrvaneDoc::ID_FONT_PROJECT), 33035})
        EXPECT_FALSE(doc->IsCommandEnabled(id)) << id;
}

TEST_F(OrvaneDocCommands, FontCommandsEditTheirOwnProjectFont)
{
    const std::pair<int, int> ids[] = {{33000, 0}, {33010, 1}, {33016, 7}, {33030, 8},
                                       {33031, 9}, {33032, 10}, {33038, 16}, {33017, -1},
                                       {33029, -1}, {33039, -1}, {32999, -1}};
    for (const auto& [id, index] : ids)
        EXPECT_EQ(COrvaneDoc::FontIndexOfCommand(id), index) << id;

    LOGFONT shown;
    bool accept = true;
    COrvaneDoc::GetServices().fontDialog = [&](LOGFONT& lf, COLORREF& colour) {
        shown = lf;
        if (!accept)
            return false;
        lf.SetFaceName("Courier New");
        lf.lfWeight = 700;
        colour = RGB(200, 0, 0);
        return true;
    };
    const LOGFONT before = project->m_Fonts[9].GetRawLogFont();
    const int levels = project->GetUndoLevelCount();
    accept = false;
    doc->OnCommand(33031);
    EXPECT_TRUE(project->m_Fonts[9].GetRawLogFont() == before);
    EXPECT_EQ(project->GetUndoLevelCount(), levels);  // Cancel leaves no undo level

    accept = true;
    doc->OnCommand(33031);
    LOGFONT after;
    project->m_Fonts[9].GetLogFont(after);
    EXPECT_STREQ(after.lfFaceName, "Courier New");
    EXPECT_EQ(after.lfWeight, 700);
    EXPECT_EQ(project->m_Fonts[9].GetColor(), RGB(200, 0, 0));
    EXPECT_FALSE(project->m_Fonts[8].GetRawLogFont() == project->m_Fonts[9].GetRawLogFont());
    EXPECT_TRUE(doc->IsModified());
    doc->OnCommand(COrvaneDoc::ID_EDIT_UNDO);
    EXPECT_TRUE(project->m_Fonts[9].GetRawLogFont() == before);
}

TEST_F(OrvaneDocCommands, PageSetupShowsMarginsInThousandthsAndCancelLeavesNothing)
{
    project->m_PageMargins = CRectD(0.254, 0.5, 0.755, 1.0);
    project->m_strPrinterName = "Plotter";
    COrvaneDoc::Services::PageSetup shown;
    bool accept = false;
    COrvaneDoc::GetServices().pageSetupDialog = [&](COrvaneDoc::Services::PageSetup& setup) {
        shown = setup;
        if (!accept)
            return false;
        setup.printerName = "Office";
        setup.margins.left = 376;  // stored on the step of ten
        setup.paper = CSizeD(17.0, 11.0);
        return true;
    };
    const int levels = project->GetUndoLevelCount();
    doc->OnCommand(COrvaneDoc::ID_FILE_PAGE_SETUP);
    EXPECT_EQ(shown.margins, CRect(250, 500, 760, 1000));
    EXPECT_EQ(shown.printerName, "Plotter");
    EXPECT_EQ(project->GetUndoLevelCount(), levels);
    EXPECT_DOUBLE_EQ(project->m_PageMargins.left, 0.254);
    EXPECT_FALSE(doc->IsModified());

    accept = true;
    doc->OnCommand(COrvaneDoc::ID_FILE_PAGE_SETUP);
    EXPECT_DOUBLE_EQ(project->m_PageMargins.left, 0.38);
    EXPECT_DOUBLE_EQ(project->m_PageMargins.top, 0.5);
    EXPECT_DOUBLE_EQ(project->m_PageMargins.right, 0.76);
    EXPECT_EQ(project->m_strPrinterName, "Office");
    EXPECT_DOUBLE_EQ(project->m_PageSize.cx, 17.0);
    doc->OnCommand(COrvaneDoc::ID_EDIT_UNDO);
    EXPECT_DOUBLE_EQ(project->m_PageMargins.left, 0.254);
    EXPECT_EQ(project->m_strPrinterName, "Plotter");

    // A printer check that fails (the user kept a printer that is gone)
    // stops before the dialog and takes back what the check changed.
    int dialogs = 0;
    COrvaneDoc::GetServices().pageSetupDialog = [&](COrvaneDoc::Services::PageSetup&) { return ++dialogs, true; };
    COrvaneDoc::GetServices().checkPrinter = [](CProject& p, bool) {
        p.m_strPrinterName = "Switched";
        return false;
    };
    doc->OnCommand(COrvaneDoc::ID_FILE_PAGE_SETUP);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(project->m_strPrinterName, "Plotter");

    // Print setup stores the printer only.
    COrvaneDoc::GetServices().checkPrinter = nullptr;
    COrvaneDoc::GetServices().printSetupDialog = [](COrvaneDoc::Services::PageSetup& setup) {
        setup.printerName = "Office";
        setup.margins = CRect(0, 0, 0, 0);
        return true;
    };
    doc->OnCommand(COrvaneDoc::ID_FILE_PRINT_SETUP);
    EXPECT_EQ(project->m_strPrinterName, "Office");
    EXPECT_DOUBLE_EQ(project->m_PageMargins.left, 0.254);
}

TEST_F(OrvaneDocCommands, MailHandsASavedCopyToTheMailProgramWithoutExports)
{
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_MAIL));  // no mail program
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST));

    CString attached;
    DWORD flagsWhileSaved = 0;
    bool mailStarts = true;
    COrvaneDoc::GetServices().sendMail = [&](const CString& path) {
        attached = path;
        return mailStarts;
    };
    ASSERT_TRUE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_MAIL));
    COrvaneDoc::GetServices().canSendMail = [] { return false; };
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_MAIL));
    COrvaneDoc::GetServices().canSendMail = [] { return true; };

    const DWORD before = project->GetFlags();
    doc->GetProjectFile().SetContentSerializer([&](CArchive& ar, COrvaneFile* file) {
        file->SetVersion(32, 79);
        flagsWhileSaved = project->GetFlags();
        ar << CString("mailed");
    });
    doc->OnCommand(COrvaneDoc::ID_FILE_SEND_MAIL);
    ASSERT_FALSE(attached.IsEmpty());
    EXPECT_TRUE(attached.Right(13) == "/Untitled.orp") << attached.GetString();
    QFile copy(QString::fromUtf8(attached.GetString()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().startsWith(QByteArray("ALN\0", 4)));
    EXPECT_NE(flagsWhileSaved & ProjectFlag_CoordinationDisableAll, 0u);
    EXPECT_EQ(project->GetFlags(), before);
    EXPECT_TRUE(prompt.Texts().empty());
    copy.remove();

    // A mail program that does not start is reported.
    mailStarts = false;
    doc->OnCommand(COrvaneDoc::ID_FILE_SEND_MAIL);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], COrvaneDoc::kMailFailed);
    QFile::remove(QString::fromUtf8(attached.GetString()));
}

TEST_F(OrvaneDocCommands, AnnotationsCommandOpensTheProjectSheetOnANewUndoLevel)
{
    int sheet = -1;
    COrvaneDoc::GetServices().projectProperties = [&](CProject&, int page) { sheet = page; };
    doc->OnCommand(COrvaneDoc::ID_VIEW_ANNOTATIONS);
    EXPECT_EQ(sheet, COrvaneDoc::kAnnotationSettingsSheet);

    int asked = 0;
    COrvaneDoc::GetServices().editBackgroundColour = [&] { return ++asked, true; };
    project->SetPreventModification(TRUE);
    EXPECT_TRUE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_BACKGROUND_COLOR));  // no edit guard
    doc->OnCommand(COrvaneDoc::ID_EDIT_BACKGROUND_COLOR);
    EXPECT_EQ(asked, 1);
    sheet = -1;
    doc->OnCommand(COrvaneDoc::ID_VIEW_ANNOTATIONS);
    EXPECT_EQ(sheet, -1);
}

}  // namespace

TEST_F(OrvaneDocCommands, QuoteRequestNeedsAConfiguredServiceAndGetsTheProject)
{
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST));
    CProject* asked = nullptr;
    bool configured = false;
    COrvaneDoc::GetServices().sendQuoteRequest = [&](CProject& p) { asked = &p; };
    COrvaneDoc::GetServices().canSendQuoteRequest = [&] { return configured; };
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST));
    doc->OnCommand(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST);
    EXPECT_EQ(asked, nullptr);
    configured = true;
    EXPECT_TRUE(doc->IsCommandEnabled(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST));
    doc->OnCommand(COrvaneDoc::ID_FILE_SEND_QUOTE_REQUEST);
    EXPECT_EQ(asked, project);
}
