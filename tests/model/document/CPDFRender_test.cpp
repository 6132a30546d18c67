#include "model/document/CPDF.h"
#include "model/document/IPDFRenderer.h"

#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What the fake renderer knows and what it was asked.
struct FakeLibrary {
    struct Page {
        double width = 8.5, height = 11.0;  // in, unrotated
        int rotation = 0;                   // the page's own
    };
    std::map<std::string, std::vector<Page>> files;   // readable files by path
    std::set<std::string> damaged;                    // files that exist but are no PDF
    double failAbove = 1.0e9;                         // renders above this many dpi fail
    std::vector<std::string> loads;                   // every path loaded, in order
    std::vector<int> rotations;                       // every RotatePage angle
    struct Render {
        double dpi;
        int width, height;
    };
    std::vector<Render> renders;                      // every render asked for
};

class FakeRenderer : public IPDFRenderer {
public:
    explicit FakeRenderer(FakeLibrary& lib) : m_Lib(lib) {}
    bool LoadFromFile(const CString& path) override
    {
        m_Lib.loads.push_back(path.GetString());
        m_Pages = nullptr;
        if (m_Lib.damaged.count(path.GetString())) {
            m_nError = kErrorDamaged;
            return false;
        }
        auto it = m_Lib.files.find(path.GetString());
        if (it == m_Lib.files.end()) {
            m_nError = kErrorFileNotFound;
            return false;
        }
        m_Pages = &it->second;
        m_nError = kErrorNone;
        return true;
    }
    int LastErrorCode() const override { return m_nError; }
    CString LastErrorText() const override { return m_nError ? "cannot read" : ""; }
    int GetPageCount() const override { return m_Pages ? static_cast<int>(m_Pages->size()) : 0; }
    bool SelectPage(int page) override
    {
        m_pPage = m_Pages && page >= 1 && page <= GetPageCount() ? &(*m_Pages)[page - 1] : nullptr;
        return m_pPage != nullptr;
    }
    int GetPageRotation() const override { return m_pPage ? m_pPage->rotation : 0; }
    bool RotatePage(int degrees) override
    {
        m_Lib.rotations.push_back(degrees);
        return m_pPage != nullptr;
    }
    double GetPageWidth() const override { return m_pPage ? m_pPage->width : 0; }
    double GetPageHeight() const override { return m_pPage ? m_pPage->height : 0; }
    bool RenderPage(double dpi, int width, int height, BYTE* bits, int bytesPerRow) override
    {
        m_Lib.renders.push_back({dpi, width, height});
        if (dpi > m_Lib.failAbove)
            return false;
        bits[0] = 1;
        bits[static_cast<size_t>(bytesPerRow) * height - 1] = 1;  // the whole buffer is there
        return true;
    }

private:
    FakeLibrary& m_Lib;
    const std::vector<FakeLibrary::Page>* m_Pages = nullptr;
    const FakeLibrary::Page* m_pPage = nullptr;
    int m_nError = kErrorNone;
};

class PDFRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        IPDFRenderer::SetFactory([this] { return std::make_unique<FakeRenderer>(lib); });
        target.SetLogPixels(100, 100);
    }
    void TearDown() override { IPDFRenderer::SetFactory(nullptr); }

    CPDFMapping* Map(CPDF& pdf, int fileIndex, int page, double scaling = 1.0, int column = 1, int row = 1)
    {
        CPDFMapping* m = pdf.AddMapping();
        m->m_nFileIndex = fileIndex;
        m->m_nPage = page;
        m->m_dScaling = scaling;
        m->m_nColumn = column;
        m->m_nRow = row;
        return m;
    }
    std::vector<std::string> Stretches() const
    {
        std::vector<std::string> out;
        for (const std::string& line : target.GetLines())
            if (line.rfind("StretchPixels", 0) == 0)
                out.push_back(line);
        return out;
    }

    FakeLibrary lib;
    CRecordingDC target;
};

TEST_F(PDFRender, TurnsThePageByItsOwnRotationAndTheMappings)
{
    lib.files["/a.pdf"] = {{4.0, 2.0, 90}};
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/a.pdf";
    Map(pdf, 0, 1)->m_bRotation = 1;
    CMyDC dc(&target, 1.0);
    pdf.RenderPages(&dc, "");
    ASSERT_EQ(lib.rotations, std::vector<int>{180});
    ASSERT_EQ(lib.renders.size(), 1u);
    // 180 degrees in all: width and height stay as they are, at 200 dpi.
    EXPECT_EQ(lib.renders[0].width, 800);
    EXPECT_EQ(lib.renders[0].height, 400);
    EXPECT_DOUBLE_EQ(lib.renders[0].dpi, 200.0);

    // A quarter turn in all swaps them.
    lib.renders.clear();
    pdf.m_mappingArray.GetAt(0)->m_bRotation = 0;
    pdf.RenderPages(&dc, "");
    ASSERT_EQ(lib.renders.size(), 1u);
    EXPECT_EQ(lib.renders[0].width, 400);
    EXPECT_EQ(lib.renders[0].height, 800);
}

TEST_F(PDFRender, CachesEachPageScalingOnceAndReadsTheFileOnlyForMissingPages)
{
    lib.files["/a.pdf"] = {{8.5, 11.0, 0}, {8.5, 11.0, 0}};
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/a.pdf";
    Map(pdf, 0, 1, 1.0);
    Map(pdf, 0, 1, 0.5, 2);
    Map(pdf, 0, 1, 1.0, 3);  // same key as the first
    CMyDC dc(&target, 1.0);
    pdf.RenderPages(&dc, "");
    EXPECT_EQ(lib.renders.size(), 2u);
    EXPECT_EQ(lib.loads.size(), 1u);
    EXPECT_EQ(pdf.GetFile(0)->GetCache(&dc).GetSize(), 2);

    pdf.RenderPages(&dc, "");
    EXPECT_EQ(lib.loads.size(), 1u);  // everything cached: nothing read again
    EXPECT_EQ(lib.renders.size(), 2u);

    // Assigning (the dialog's result, undo) starts with empty caches.
    CPDF copy;
    copy.Assign(pdf);
    EXPECT_EQ(copy.GetFile(0)->GetCache(&dc).GetSize(), 0);
}

TEST_F(PDFRender, FindsAMovedFileBesideTheProjectWithoutChangingItsPath)
{
    lib.files["/new/place/Plan.pdf"] = {{8.5, 11.0, 0}};
    lib.damaged.insert("/old/Broken.pdf");
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/old/place/Plan.pdf";
    pdf.AddFile()->m_strPath = "/old/Broken.pdf";
    pdf.AddFile()->m_strPath = "/old/Elsewhere.pdf";
    Map(pdf, 0, 1);
    Map(pdf, 1, 1, 1.0, 2);
    Map(pdf, 2, 1, 1.0, 3);
    CMyDC dc(&target, 1.0);
    pdf.RenderPages(&dc, "/new/place/Job.orp");
    EXPECT_EQ(pdf.GetFile(0)->GetCache(&dc).GetSize(), 1);
    EXPECT_EQ(pdf.GetFilePath(0), "/old/place/Plan.pdf");
    EXPECT_TRUE(pdf.GetFile(0)->GetLoadError().IsEmpty());
    // A damaged file is not looked for elsewhere; its reason is kept.
    EXPECT_EQ(std::count(lib.loads.begin(), lib.loads.end(), "/new/place/Broken.pdf"), 0);
    EXPECT_EQ(pdf.GetFile(1)->GetLoadError(), "cannot read");
    // Not found at either place: nothing cached, the reason kept.
    EXPECT_EQ(pdf.GetFile(2)->GetCache(&dc).GetSize(), 0);
    EXPECT_FALSE(pdf.GetFile(2)->GetLoadError().IsEmpty());

    // Without a project path there is no second place to look.
    lib.loads.clear();
    CPDF alone;
    alone.AddFile()->m_strPath = "/old/place/Plan.pdf";
    Map(alone, 0, 1);
    alone.RenderPages(&dc, "");
    EXPECT_EQ(lib.loads, std::vector<std::string>{"/old/place/Plan.pdf"});
}

TEST_F(PDFRender, PrintsAtThePrinterResolutionTimesScalingFallingBackWhenItFails)
{
    struct Case {
        double failAbove;
        std::vector<double> tried;
        bool rendered;
    };
    const Case cases[] = {
        {1.0e9, {1200.0}, true},
        {1000.0, {1200.0, 200.0}, true},
        {150.0, {1200.0, 200.0, 100.0}, true},
        {50.0, {1200.0, 200.0, 100.0}, false},
    };
    for (const Case& c : cases) {
        lib = FakeLibrary();
        lib.files["/a.pdf"] = {{2.0, 3.0, 0}};
        lib.failAbove = c.failAbove;
        CRecordingDC printer;
        printer.SetLogPixels(600, 600);
        printer.SetPrinting(TRUE);
        CMyDC dc(&printer, 1.0);
        CPDF pdf;
        pdf.AddFile()->m_strPath = "/a.pdf";
        Map(pdf, 0, 1, 2.0);
        pdf.RenderPages(&dc, "");
        std::vector<double> tried;
        for (const auto& r : lib.renders)
            tried.push_back(r.dpi);
        EXPECT_EQ(tried, c.tried) << c.failAbove;
        ASSERT_EQ(pdf.GetFile(0)->GetCache(&dc).GetSize(), c.rendered ? 1 : 0) << c.failAbove;
        if (c.rendered) {
            const CPDFPageRenderData* entry = pdf.GetFile(0)->GetCache(&dc).GetAt(0);
            EXPECT_DOUBLE_EQ(entry->m_dResolution, c.tried.back());
            EXPECT_EQ(entry->m_nWidth, static_cast<int>(2.0 * c.tried.back()));
        }
        // The screen cache is a separate one.
        CMyDC screen(&target, 1.0);
        EXPECT_EQ(pdf.GetFile(0)->GetCache(&screen).GetSize(), 0);
        pdf.ClearPrintCaches();
        EXPECT_EQ(pdf.GetFile(0)->GetCache(&dc).GetSize(), 0);
    }
}

TEST_F(PDFRender, LargeSheetAtPrinterResolutionIsCappedInPixels)
{
    lib.files["/d.pdf"] = {{34.0, 22.0, 0}};
    CRecordingDC printer;
    printer.SetLogPixels(1200, 1200);
    printer.SetPrinting(TRUE);
    CMyDC dc(&printer, 1.0);
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/d.pdf";
    Map(pdf, 0, 1);
    pdf.RenderPages(&dc, "");
    ASSERT_EQ(lib.renders.size(), 1u);
    const double pixels = static_cast<double>(lib.renders[0].width) * lib.renders[0].height;
    EXPECT_LE(pixels, CPDFPageRenderData::kMaxPixels);
    EXPECT_GT(lib.renders[0].dpi, 200.0);  // still better than the screen's
}

TEST_F(PDFRender, DamagedPageSizesAreNotRendered)
{
    const double sizes[][2] = {{0.0, 11.0}, {-8.5, 11.0}, {NAN, 11.0}, {INFINITY, 11.0}, {1.0e-4, 1.0e-4}};
    for (const auto& s : sizes) {
        lib = FakeLibrary();
        lib.files["/a.pdf"] = {{s[0], s[1], 0}};
        CPDF pdf;
        pdf.AddFile()->m_strPath = "/a.pdf";
        Map(pdf, 0, 1);
        CMyDC dc(&target, 1.0);
        pdf.RenderPages(&dc, "");
        EXPECT_EQ(pdf.GetFile(0)->GetCache(&dc).GetSize(), 0) << s[0];
    }
    // A page the document does not have.
    lib = FakeLibrary();
    lib.files["/a.pdf"] = {{8.5, 11.0, 0}};
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/a.pdf";
    Map(pdf, 0, 7);
    CMyDC dc(&target, 1.0);
    pdf.RenderPages(&dc, "");
    EXPECT_TRUE(lib.renders.empty());
}

TEST_F(PDFRender, DrawsThePartInsideTheDrawingArea)
{
    // A 2 x 3 inch page at 200 dpi is 400 x 600 pixels; the display has 100
    // device units per inch, so 2 pixels per unit.
    lib.files["/a.pdf"] = {{2.0, 3.0, 0}};
    struct Case {
        double hShift, vShift, scaling;
        bool margins;          // area inside 50-unit margins, else the whole sheet
        const char* expected;  // "" when nothing is drawn
    };
    const CRect sheet(0, 0, 850, 1100), inside(50, 50, 800, 1050);
    const Case cases[] = {
        // true size: the page's corner on the sheet's, the margins left out
        {0.0, 0.0, 1.0, true, "StretchPixels 50,50,200,300 src=100,100,400,600 of=400x600"},
        // shifted by one and a half inch into the page
        {1.0, 0.5, 1.0, true, "StretchPixels 50,50,100,250 src=300,200,400,600 of=400x600"},
        // page moved right and down: the destination starts further in
        {-1.0, -1.0, 1.0, true, "StretchPixels 100,100,300,400 src=0,0,400,600 of=400x600"},
        // at scaling 2 the page covers twice the units, its shift too
        {-1.0, 0.0, 2.0, false, "StretchPixels 200,0,600,600 src=0,0,400,600 of=400x600"},
        // shifted off the sheet altogether
        {30.0, 0.0, 1.0, true, ""},
        {0.0, -30.0, 1.0, true, ""},
    };
    for (const Case& c : cases) {
        CPDF pdf;
        pdf.AddFile()->m_strPath = "/a.pdf";
        CPDFMapping* m = Map(pdf, 0, 1, c.scaling);
        m->SetHorizontalShift(c.hShift);
        m->SetVerticalShift(c.vShift);
        CMyDC dc(&target, 1.0);
        pdf.RenderPages(&dc, "");
        target.ClearLines();
        pdf.DrawPage(&dc, 1, 1, sheet, c.margins ? inside : sheet);
        const std::vector<std::string> drawn = Stretches();
        if (*c.expected == 0) {
            EXPECT_TRUE(drawn.empty()) << c.hShift << "," << c.vShift;
        } else {
            ASSERT_EQ(drawn.size(), 1u) << c.hShift << "," << c.vShift;
            EXPECT_EQ(drawn[0], c.expected);
        }
    }
}

TEST_F(PDFRender, DrawsOneBackgroundPerPageAndNothingForBadMappings)
{
    lib.files["/a.pdf"] = {{2.0, 3.0, 0}};
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/a.pdf";
    Map(pdf, 7, 1);              // file index outside the list: skipped
    Map(pdf, 0, 1)->m_bVisible = 0;
    Map(pdf, 0, 1, 1.0);         // the one drawn
    Map(pdf, 0, 1, 0.5);         // a second mapping of the same project page
    CMyDC dc(&target, 1.0);
    pdf.RenderPages(&dc, "");
    target.ClearLines();
    pdf.DrawPage(&dc, 1, 1, CRect(0, 0, 850, 1100), CRect(0, 0, 850, 1100));
    EXPECT_EQ(Stretches().size(), 1u);
    target.ClearLines();
    pdf.DrawPage(&dc, 2, 1, CRect(0, 0, 850, 1100), CRect(0, 0, 850, 1100));
    EXPECT_TRUE(Stretches().empty());

    // Without a renderer nothing is rendered or drawn.
    IPDFRenderer::SetFactory(nullptr);
    CPDF other;
    other.AddFile()->m_strPath = "/a.pdf";
    Map(other, 0, 1);
    other.RenderPages(&dc, "");
    EXPECT_EQ(other.GetFile(0)->GetCache(&dc).GetSize(), 0);
}

}  // namespace

#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"

namespace {

TEST(PDFBackgroundOfProject, TravelsWithTheProjectFileAndItsSettings)
{
    ResetOrvaneGlobals();
    CProject::SetDefaultsSource(nullptr, {});
    int document = 0;
    CProject original(&document);
    original.m_PDFBackground.AddFile()->m_strPath = "/jobs/Plan.pdf";
    CPDFMapping* m = original.m_PDFBackground.AddMapping();
    m->m_nColumn = 3;
    m->m_nRow = 2;
    m->SetHorizontalShift(-1.25);
    m->m_bRotation = 2;
    const std::vector<BYTE> bytes = WriteProjectImage(original);

    CProject loaded(&document);
    ReadProjectImage(loaded, bytes);
    ASSERT_EQ(loaded.m_PDFBackground.m_mappingArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_PDFBackground.GetFilePath(0), "/jobs/Plan.pdf");
    EXPECT_DOUBLE_EQ(loaded.m_PDFBackground.m_mappingArray.GetAt(0)->GetHorizontalShift(), -1.25);
    EXPECT_EQ(loaded.m_PDFBackground.m_mappingArray.GetAt(0)->m_bRotation, 2);
    EXPECT_FALSE(loaded.SettingsDiffer(original));

    // The background is one of the settings: copied and compared with them.
    CProject copy(loaded);
    EXPECT_FALSE(copy.m_PDFBackground.IsDifferent(loaded.m_PDFBackground));
    copy.m_PDFBackground.m_mappingArray.GetAt(0)->RotateLeft();
    EXPECT_TRUE(copy.SettingsDiffer(loaded));

    // Its pages make the drawing as large as they reach.
    const CSizeD page = loaded.GetPrintableSize();
    const CPointD extent = loaded.GetDrawingExtents();
    EXPECT_GE(extent.x, 3 * page.cx - 1e-9);
    EXPECT_GE(extent.y, 2 * page.cy - 1e-9);
}

}  // namespace
