#include "tests/app/view/ViewTestSupport.h"
#include "tests/app/view/ViewEditorsSupport.h"

#include "model/document/CPDF.h"
#include "model/document/IPDFRenderer.h"
#include "platform/CRecordingDC.h"
#include "platform/Prompt.h"

using namespace viewtest;

namespace {

// Every file holds one letter page; renders are counted.
class PageRenderer : public IPDFRenderer {
public:
    explicit PageRenderer(int& renders) : m_Renders(renders) {}
    bool LoadFromFile(const CString&) override { return true; }
    int LastErrorCode() const override { return kErrorNone; }
    CString LastErrorText() const override { return CString(); }
    int GetPageCount() const override { return 1; }
    bool SelectPage(int page) override { return page == 1; }
    int GetPageRotation() const override { return 0; }
    bool RotatePage(int) override { return true; }
    double GetPageWidth() const override { return 8.5; }
    double GetPageHeight() const override { return 11.0; }
    bool RenderPage(double, int, int, BYTE*, int) override
    {
        ++m_Renders;
        return true;
    }

private:
    int& m_Renders;
};

class PdfViewTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_Document.SetEditors(&m_Editors);
        m_Document.SetPdfBackground(&m_Background);
        IPDFRenderer::SetFactory([this] { return std::make_unique<PageRenderer>(m_Renders); });
        m_Editors.m_OpenFile = "/plans/level1.pdf";
    }
    void TearDown() override
    {
        m_Document.SetEditors(nullptr);
        IPDFRenderer::SetFactory({});
        ViewTest::TearDown();
    }
    // The commands act where the mouse was last pressed.
    void PressAt(double x, double y) { m_pView->m_DragStart = m_pView->DrawingToClient(CPointD(x, y)); }
    CCmdUIState Update(UINT id)
    {
        CCmdUIState ui;
        m_pView->OnUpdateCommand(id, ui);
        return ui;
    }

    ScriptedEditors m_Editors;
    int m_Renders = 0;
    CPDF m_Background;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
};

}  // namespace

TEST_F(PdfViewTest, InsertingOneFileOnTwoPagesKeepsOneFileEntry)
{
    SetPages(2, 1);
    PressAt(1.0, 1.0);
    EXPECT_TRUE(Update(COrvaneView::ID_PDF_INSERT).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    PressAt(8.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    ASSERT_EQ(m_Background.m_fileArray.GetSize(), 1);
    ASSERT_EQ(m_Background.m_mappingArray.GetSize(), 2);
    EXPECT_EQ(m_Background.m_mappingArray[1]->m_nColumn, 2);
    EXPECT_EQ(m_Background.m_mappingArray[1]->m_nRow, 1);
    EXPECT_EQ(m_Background.m_mappingArray[1]->m_nFileIndex, 0);
    EXPECT_EQ(m_Editors.m_Titles, std::vector<CString>({"PDF Background", "PDF Background"}));
    // The page has its background now: Insert refuses, the others offer themselves.
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_INSERT).m_bEnabled);
    EXPECT_TRUE(Update(COrvaneView::ID_PDF_DELETE).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    EXPECT_EQ(m_Prompt.Texts().back(), "This page already has a PDF background defined.");
    EXPECT_EQ(m_Background.m_mappingArray.GetSize(), 2);
    // Each insertion is its own undo level.
    m_pProject->Undo();
    EXPECT_EQ(m_Background.m_mappingArray.GetSize(), 1);
}

TEST_F(PdfViewTest, InsertRefusesAPointOffThePagesAndACancelledFileChangesNothing)
{
    m_pView->m_DragStart = CPoint(-20, -20);
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_INSERT).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    EXPECT_EQ(m_Prompt.Texts(), std::vector<CString>({"This page is invalid for inserting a PDF background."}));
    PressAt(1.0, 1.0);
    m_Editors.m_OpenFile.Empty();
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    EXPECT_EQ(m_Background.m_mappingArray.GetSize(), 0);
    EXPECT_FALSE(m_pProject->CanUndo());
}

TEST_F(PdfViewTest, RotationsWrapAndUndoOneAtATime)
{
    PressAt(1.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    CPDFMapping* mapping = m_Background.FindMapping(1, 1);
    ASSERT_NE(mapping, nullptr);
    m_pView->OnCommand(COrvaneView::ID_PDF_ROTATE_LEFT);
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 3);
    m_pView->OnCommand(COrvaneView::ID_PDF_ROTATE_RIGHT);
    m_pView->OnCommand(COrvaneView::ID_PDF_ROTATE_RIGHT);
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 1);
    m_pProject->Undo();
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 0);
    m_pProject->Undo();
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 3);
    m_pProject->Redo();
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 0);
}

TEST_F(PdfViewTest, ScalingTakesOnlyAPositiveAnswer)
{
    PressAt(1.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    const int levels = m_pProject->GetUndoIndex();
    struct Case {
        BOOL ok;
        double answer;
        double expected;
    };
    const Case cases[] = {{TRUE, 0.0, 1.0}, {TRUE, -2.0, 1.0}, {FALSE, 3.0, 1.0}, {TRUE, 2.5, 2.5}};
    for (const Case& c : cases) {
        m_Editors.m_bScalingOk = c.ok;
        m_Editors.m_Scale = c.answer;
        m_pView->OnCommand(COrvaneView::ID_PDF_SCALING);
        EXPECT_DOUBLE_EQ(m_Background.FindMapping(1, 1)->m_dScaling, c.expected) << c.answer;
    }
    EXPECT_EQ(m_pProject->GetUndoIndex(), levels + 1);
}

TEST_F(PdfViewTest, DeleteKeepsTheFileAndDisablesThePageCommands)
{
    PressAt(1.0, 1.0);
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_DELETE).m_bEnabled);
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_ROTATE_LEFT).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    m_pView->OnCommand(COrvaneView::ID_PDF_DELETE);
    EXPECT_EQ(m_Background.m_mappingArray.GetSize(), 0);
    EXPECT_EQ(m_Background.m_fileArray.GetSize(), 1);
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_SCALING).m_bEnabled);
    m_pProject->Undo();
    EXPECT_NE(m_Background.FindMapping(1, 1), nullptr);
}

TEST_F(PdfViewTest, LockedProjectOrNoBackgroundListDisablesEverything)
{
    PressAt(1.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    m_pProject->m_dwFlags |= ProjectFlag_PreventModification;
    for (UINT id : {COrvaneView::ID_PDF_PROPERTIES, COrvaneView::ID_PDF_INSERT, COrvaneView::ID_PDF_DELETE,
                    COrvaneView::ID_PDF_MOVE, COrvaneView::ID_PDF_SCALING, COrvaneView::ID_PDF_ROTATE_RIGHT})
        EXPECT_FALSE(Update(id).m_bEnabled) << id;
    m_pView->OnCommand(COrvaneView::ID_PDF_ROTATE_RIGHT);
    EXPECT_EQ(m_Background.FindMapping(1, 1)->m_bRotation, 0);
    m_pProject->m_dwFlags &= ~ProjectFlag_PreventModification;
    m_Document.SetPdfBackground(nullptr);
    EXPECT_FALSE(Update(COrvaneView::ID_PDF_PROPERTIES).m_bEnabled);
    m_pView->OnCommand(COrvaneView::ID_PDF_PROPERTIES);
    EXPECT_TRUE(m_Editors.m_ProjectPages.empty());
}

TEST_F(PdfViewTest, PropertiesOpenTheProjectSheetOnItsBackgroundPage)
{
    m_pView->OnCommand(COrvaneView::ID_PDF_PROPERTIES);
    EXPECT_EQ(m_Editors.m_ProjectPages, std::vector<int>({IViewEditors::PagePdfBackground}));
}

TEST_F(PdfViewTest, DraggingTheBackgroundInPrintViewShiftsByPixelsAndIsOneUndoLevel)
{
    // Print view puts margins and gaps between pages: a pixel distance must
    // not go through the point conversion, which would add them.
    m_pView->m_ViewType = 1;
    PressAt(1.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    const int levels = m_pProject->GetUndoIndex();
    m_pView->OnCommand(COrvaneView::ID_PDF_MOVE);
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModePdfMove);
    EXPECT_EQ(Update(COrvaneView::ID_PDF_MOVE).m_nCheck, 1);
    const CPoint from = ClientOf(2.0, 2.0);
    m_pView->OnLButtonDown(MK_LBUTTON, from);
    for (int step = 1; step <= 4; ++step)
        m_pView->OnMouseMove(MK_LBUTTON, CPoint(from.x + 24 * step, from.y + 12 * step));
    m_pView->OnLButtonUp(0, CPoint(from.x + 96, from.y + 48));
    EXPECT_EQ(m_pView->GetMode(), COrvaneView::ModePdfMove);
    const CPDFMapping* mapping = m_Background.FindMapping(1, 1);
    EXPECT_NEAR(mapping->GetHorizontalShift(), -1.0, 1e-9);
    EXPECT_NEAR(mapping->GetVerticalShift(), -0.5, 1e-9);
    EXPECT_EQ(m_pProject->GetUndoIndex(), levels + 1);
    m_pProject->Undo();
    EXPECT_DOUBLE_EQ(m_Background.FindMapping(1, 1)->GetHorizontalShift(), 0.0);
}

TEST_F(PdfViewTest, DraggingOffThePagesMovesNothing)
{
    PressAt(1.0, 1.0);
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    const int levels = m_pProject->GetUndoIndex();
    m_pView->OnCommand(COrvaneView::ID_PDF_MOVE);
    // Beyond the one page's drawing extent.
    const CPoint from = ClientOf(9.0, 1.0);
    m_pView->OnLButtonDown(MK_LBUTTON, from);
    m_pView->OnMouseMove(MK_LBUTTON, CPoint(from.x + 30, from.y));
    m_pView->OnLButtonUp(0, CPoint(from.x + 30, from.y));
    EXPECT_DOUBLE_EQ(m_Background.FindMapping(1, 1)->GetHorizontalShift(), 0.0);
    EXPECT_EQ(m_pProject->GetUndoIndex(), levels);
}

TEST_F(PdfViewTest, BackgroundsRenderForTheScreenOnceAndForEachPrintJob)
{
    SetPages(2, 2);
    PressAt(8.0, 11.0);  // page 4: column 2, row 2
    m_pView->OnCommand(COrvaneView::ID_PDF_INSERT);
    m_pView->UpdateScrollBars(FALSE);
    m_Renders = 0;
    CRecordingDC screen;
    m_pView->OnPaint(&screen);
    EXPECT_EQ(m_Renders, 1);
    m_pView->OnPaint(&screen);
    EXPECT_EQ(m_Renders, 1);

    CRecordingDC paper;
    paper.SetPrinting(TRUE);
    // A preview keeps the screen's renders.
    m_pView->OnBeginPrinting(&paper, true);
    m_pView->OnEndPrinting(true);
    EXPECT_EQ(m_Renders, 1);
    for (int job = 1; job <= 2; ++job) {
        m_pView->OnBeginPrinting(&paper, false);
        for (int page = 1; page <= 4; ++page)
            m_pView->OnPrint(&paper, page);
        m_pView->OnEndPrinting(false);
        EXPECT_EQ(m_Renders, 1 + job);
    }
}
