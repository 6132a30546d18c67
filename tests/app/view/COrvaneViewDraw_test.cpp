#include "tests/app/view/ViewTestSupport.h"

#include "platform/CRecordingDC.h"
#include "model/project/IPrinterService.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace viewtest;

namespace {

int CountStarting(const CRecordingDC& dc, const char* prefix)
{
    const auto& lines = dc.GetLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(ViewTest, PaintOfASmallSchematicMatchesItsRecording)
{
    m_pProject->m_bShowSchematicGrid = 1;
    m_pProject->m_dSchematicGridSpacing = 1.0;
    m_pProject->m_nSchematicGridDivisions = 1;
    m_Window.m_Size = CSize(300, 200);
    CProjectShapeRect* a = AddRect(0.5, 0.5, 1.25, 1.0);
    AddRect(1.5, 0.25, 2.0, 0.75);
    m_pView->Select(a, FALSE);
    CRecordingDC dc;
    dc.SetSize(CSize(300, 200));
    m_pView->OnPaint(&dc);
    const std::string path =
        std::string(std::getenv("ORVANE_SOURCE_DIR") ? std::getenv("ORVANE_SOURCE_DIR") : ".") +
        "/tests/app/view/golden/SmallSchematicPaint.txt";
    if (std::getenv("ORVANE_WRITE_GOLDEN"))
        std::ofstream(path) << dc.GetText();
    EXPECT_EQ(dc.GetText(), ReadFile(path));
}

TEST_F(ViewTest, PaintSkipsObjectsOutsideTheClip)
{
    SetPages(4, 4);
    m_pView->UpdateScrollBars(FALSE);
    AddRect(1, 1, 2, 2);
    AddRect(20, 20, 21, 21);  // far outside an 800 x 600 window
    CRecordingDC dc;
    m_pView->OnPaint(&dc);
    // The drawing area's frame, then one shape.
    EXPECT_EQ(CountStarting(dc, "Rectangle"), 2);
    const CPoint far = m_pView->DrawingToClient(CPointD(19.5, 19.5));
    m_pView->ScrollTo(far.x, far.y, false);
    dc.ClearLines();
    m_pView->OnPaint(&dc);
    EXPECT_EQ(CountStarting(dc, "Rectangle"), 2);
}

TEST_F(ViewTest, GridDotsOnlyWhereTheyAreFarEnoughApart)
{
    m_pProject->m_bShowSchematicGrid = 1;
    struct Case {
        double spacing;
        int divisions;
        bool dots;
    } cases[] = {
        {0.5, 5, true},    // minor step 0.1 in = 9.6 px
        {0.05, 1, false},  // 4.8 px: no dots
        {0.25, 5, false},  // minor step 4.8 px
        {1.0, 0, true},    // divisions 0 count as 1
    };
    for (const auto& c : cases) {
        m_pProject->m_dSchematicGridSpacing = c.spacing;
        m_pProject->m_nSchematicGridDivisions = c.divisions;
        CRecordingDC dc;
        m_pView->OnPaint(&dc);
        EXPECT_EQ(CountStarting(dc, "SetPixel") > 0, c.dots) << c.spacing;
    }
}

TEST_F(ViewTest, NoPageBreaksOnOnePageAndOneEachBetweenPages)
{
    for (int across : {1, 3}) {
        SetPages(across, 1);
        CRecordingDC dc;
        m_pView->OnPaint(&dc);
        EXPECT_EQ(CountStarting(dc, "LineTo"), across - 1) << across;
    }
}

TEST_F(ViewTest, PrintViewShowsEachSheetWithShadowAndMargins)
{
    SetPages(2, 1);
    m_pView->m_ViewType = 1;
    m_Window.m_Size = CSize(2000, 1200);
    CRecordingDC dc;
    m_pView->OnPaint(&dc);
    const std::string text = dc.GetText();
    // Page 2's paper is drawn at its drawing origin less the margin; the
    // viewport puts it at sheet x 8.5 + 0.1.
    EXPECT_NE(text.find("Rectangle 672,-48,1488,1008 pen=solid w0 #000000 brush=#FFFFFF"), std::string::npos)
        << text;
    // Two shadows and the paper per sheet, four margin lines per sheet.
    EXPECT_EQ(CountStarting(dc, "Rectangle"), 6);
    EXPECT_EQ(CountStarting(dc, "LineTo"), 8);
}

TEST_F(ViewTest, ZoomAreaDragShowsItsRectangle)
{
    m_pView->OnCommand(COrvaneView::ID_ZOOM_AREA);
    m_pView->OnLButtonDown(MK_LBUTTON, CPoint(10, 10));
    m_pView->OnMouseMove(MK_LBUTTON, CPoint(60, 40));
    CRecordingDC dc;
    m_pView->OnPaint(&dc);
    EXPECT_NE(dc.GetText().find("LineTo 10,10 -> 60,10 pen=solid w0 #808080"), std::string::npos) << dc.GetText();
}

TEST_F(ViewTest, NothingIsPaintedWhileTheWizardRuns)
{
    m_Document.SetRunningWizard(true);
    CRecordingDC dc;
    m_pView->OnPaint(&dc);
    EXPECT_TRUE(dc.GetLines().empty());
}

namespace {
// One printer, "Office", with letter paper; it is also the default.
class OnePrinter : public IPrinterService {
public:
    std::vector<CString> GetPrinterNames() override { return {"Office"}; }
    bool GetDefaultPrinterName(CString& name) override
    {
        name = "Office";
        return true;
    }
    std::vector<SPrinterPaper> GetPapers(const CString&) override { return {{1, "Letter", 8.5, 11.0}}; }
    bool GetUnprintableMargins(const CString&, int, int, CRectD&) override { return false; }
};
}  // namespace

TEST_F(ViewTest, PrintingChecksThePrinterInAnUndoLevelOfItsOwn)
{
    OnePrinter printers;
    IPrinterService* previous = SetPrinterService(&printers);
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    m_pProject->m_strPrinterName = "Gone";
    m_pProject->m_nPaperSize = 1;
    const int levels = m_pProject->GetUndoLevelCount();

    // Refusing the default printer: no printing, no undo step left.
    prompt.Answer(IDNO);
    EXPECT_FALSE(m_pView->OnPreparePrinting());
    EXPECT_EQ(m_pProject->m_strPrinterName, CString("Gone"));
    EXPECT_EQ(m_pProject->GetUndoLevelCount(), levels);

    // Accepting it: printing starts, and Undo brings the old printer back.
    prompt.Answer(IDYES);
    EXPECT_TRUE(m_pView->OnPreparePrinting());
    EXPECT_EQ(m_pProject->m_strPrinterName, CString("Office"));
    m_pProject->Undo();
    EXPECT_EQ(m_pProject->m_strPrinterName, CString("Gone"));

    // The dialog's choice is taken over and checked without questions.
    m_pView->AdoptPrinterSettings("Elsewhere", 1, 1);
    EXPECT_EQ(m_pProject->m_strPrinterName, CString("Office"));
    EXPECT_EQ(m_pProject->m_nPageOrientation, 1);
    EXPECT_EQ(prompt.Unused(), 0u);

    // A machine without printers prints to files: nothing to check.
    class NoPrinters : public OnePrinter {
    public:
        std::vector<CString> GetPrinterNames() override { return {}; }
    } none;
    SetPrinterService(&none);
    m_pProject->m_strPrinterName = "Gone";
    EXPECT_TRUE(m_pView->OnPreparePrinting());
    EXPECT_EQ(m_pProject->m_strPrinterName, CString("Gone"));
    SetPrinterService(previous);
}
