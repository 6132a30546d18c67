#include "model/project/CProject.h"
#include "model/project/IPrinterService.h"

#include "ProjectTestSupport.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

// Printers of a pretend machine.
class FakePrinters : public IPrinterService {
public:
    std::vector<CString> GetPrinterNames() override { return names; }
    bool GetDefaultPrinterName(CString& name) override
    {
        if (defaultName.IsEmpty())
            return false;
        name = defaultName;
        return true;
    }
    std::vector<SPrinterPaper> GetPapers(const CString&) override { return papers; }
    bool GetUnprintableMargins(const CString&, int, int, CRectD& margins) override
    {
        margins = unprintable;
        return true;
    }

    std::vector<CString> names{"Office", "Plotter"};
    CString defaultName = "Office";
    std::vector<SPrinterPaper> papers{{9, "A4", 8.27, 11.69}, {1, "Letter", 8.5, 11.0}, {3, "Tabloid", 11, 17}};
    CRectD unprintable{0.25, 0.2, 0.25, 0.3};
};

class CProjectPrinterTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_previous = SetPrinterService(&printers);
    }
    void TearDown() override
    {
        SetPrinterService(m_previous);
        ProjectTest::TearDown();
    }
    FakePrinters printers;
    CScriptedPrompt prompt;
    IPrinterService* m_previous = nullptr;
};

TEST_F(CProjectPrinterTest, EmptyNameTakesTheDefaultPrinterWithoutAsking)
{
    CPromptServiceScope scope(&prompt);
    CProject p(Document());
    ASSERT_TRUE(p.m_strPrinterName.IsEmpty());
    p.m_nPaperSize = 1;
    EXPECT_TRUE(p.ValidatePrinterSettings(true));
    EXPECT_EQ(p.m_strPrinterName, "Office");
    EXPECT_TRUE(prompt.Records().empty());
    // A letter page printed landscape, the zero margins raised to the printer's.
    EXPECT_EQ(p.m_OrientedPageSize, CSizeD(11.0, 8.5));
    p.m_PageMargins = CRectD(0, 0, 0, 0);
    p.UpdatePrinterMargins();
    EXPECT_EQ(p.m_PageMargins, printers.unprintable);
}

TEST_F(CProjectPrinterTest, PaperNumberZeroTakesTheClosestPaper)
{
    CProject p(Document());
    p.m_strPrinterName = "Plotter";
    p.m_nPaperSize = 0;
    p.m_PageSize = CSizeD(8.5, 11.0);
    EXPECT_TRUE(p.ValidatePrinterSettings(false));
    EXPECT_EQ(p.m_nPaperSize, 1);  // Letter, not A4
    EXPECT_EQ(p.m_PageSize, CSizeD(8.5, 11.0));
    p.m_nPageOrientation = 1;
    p.UpdateOrientedPageSize();
    EXPECT_EQ(p.m_OrientedPageSize, CSizeD(8.5, 11.0));
}

TEST_F(CProjectPrinterTest, MissingPrinterAsksAndANoKeepsEverything)
{
    CPromptServiceScope scope(&prompt);
    CProject p(Document());
    p.m_strPrinterName = "Gone";
    p.m_nPaperSize = 3;
    prompt.Answer(IDNO);
    EXPECT_FALSE(p.ValidatePrinterSettings(true));
    EXPECT_EQ(p.m_strPrinterName, "Gone");
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_NE(prompt.Records()[0].text.Find("(Gone)"), -1);

    prompt.Answer(IDYES);
    EXPECT_TRUE(p.ValidatePrinterSettings(true));
    EXPECT_EQ(p.m_strPrinterName, "Office");
    EXPECT_EQ(p.m_PageSize, CSizeD(11.0, 17.0));
}

TEST_F(CProjectPrinterTest, NothingFitsRestoresTheSettings)
{
    struct Case {
        const char* what;
        bool noDefault;
        bool noPapers;
        const char* message;
    };
    const Case cases[] = {
        {"no default printer", true, false, "The printer cannot be set to the default printer."},
        {"printer without papers", false, true, "The paper size cannot be set."},
    };
    for (const Case& c : cases) {
        FakePrinters local;
        if (c.noDefault)
            local.defaultName = "";
        if (c.noPapers)
            local.papers.clear();
        IPrinterService* previous = SetPrinterService(&local);
        CScriptedPrompt answers;
        CPromptServiceScope scope(&answers);
        answers.Answer(IDYES).Answer(IDYES);
        CProject p(Document());
        p.m_strPrinterName = "Gone";
        p.m_nPaperSize = 42;
        p.m_PageSize = CSizeD(5, 7);
        p.m_PageMargins = CRectD(0, 0, 0, 0);
        EXPECT_FALSE(p.ValidatePrinterSettings(true)) << c.what;
        EXPECT_EQ(p.m_strPrinterName, "Gone") << c.what;
        EXPECT_EQ(p.m_nPaperSize, 42) << c.what;
        EXPECT_EQ(p.m_PageSize, CSizeD(5, 7)) << c.what;
        EXPECT_EQ(p.m_PageMargins, CRectD(0, 0, 0, 0)) << c.what;
        ASSERT_FALSE(answers.Records().empty()) << c.what;
        EXPECT_NE(answers.Records().back().text.Find(c.message), -1) << c.what;
        SetPrinterService(previous);
    }
}

TEST_F(CProjectPrinterTest, UnattendedValidationNeverAsks)
{
    CPromptServiceScope scope(&prompt);
    CProject p(Document());
    p.m_strPrinterName = "Gone";
    p.m_nPaperSize = 77;  // not offered
    p.m_PageSize = CSizeD(8.3, 11.7);
    EXPECT_TRUE(p.ValidatePrinterSettings(false));
    EXPECT_EQ(p.m_strPrinterName, "Office");
    EXPECT_EQ(p.m_nPaperSize, 9);  // A4
    EXPECT_TRUE(prompt.Records().empty());
}

}  // namespace
