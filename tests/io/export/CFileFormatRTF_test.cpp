#include "io/export/CFileFormatRTF.h"

#include "reports/CReport.h"
#include "tests/io/export/ExportTestSupport.h"
#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace export_test;
using namespace coordination_test;

namespace {

const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n"
    "{\\fonttbl\\f0\\fswiss\\fcharset0\\fprq2 Arial;}\r\n"
    "{\\stylesheet{\\fs16\\snext0 Normal;}}\r\n"
    "\\margl1080\\margr1080\\margt1080\\margb1080\r\n";

std::string Write(const CReport& report, const std::string& path)
{
    CFileFormatRTF w(path.c_str(), TRUE);
    EXPECT_TRUE(w.WriteReport(report));
    return ReadFile(path);
}

} // namespace

TEST(CFileFormatRTF, EmptyReportIsHeaderAndClosingBrace)
{
    ScratchDir dir;
    CReport report(nullptr);
    EXPECT_EQ(Write(report, dir / "empty.rtf"), std::string(kHeader) + "}");
}

TEST(CFileFormatRTF, RowsAreTablesWithEscapedText)
{
    ScratchDir dir;
    CReport report(nullptr);
    auto* section = new CReportSection();
    section->AddDataSet(""); // no values, no label: one empty cell
    CReportDataSet* row = section->AddDataSet("A\\B {x}\tCaf\xC3\xA9 \xE2\x82\xAC \xE2\x88\x9A");
    row->m_nLevel = 2;
    row->m_nKind = 2;
    row->m_Values.Add("Marked", "second", 1);
    row->m_Values.Add("plain", "", 0);
    CReportDataSet* heading = section->AddDataSet("Wide");
    heading->m_nKind = 31;
    section->AddSeparator();
    report.AddSection(section, nullptr);
    const std::string rtf = Write(report, dir / "rows.rtf");

    EXPECT_NE(rtf.find("\\trowd\\trql\\trgaph36\\trkeep\r\n\\cellx10080\r\n\\pard\\intbl\r\n\\cell\\pard\\intbl\r\n\\row\r\n"),
        std::string::npos);
    EXPECT_NE(rtf.find("\\clbrdrt\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\clshdng1500\\cellx5040"), std::string::npos);
    EXPECT_NE(rtf.find("\\li360{A\\\\B \\{x\\}\\'09Caf\\'e9 \\'80 \\u8730?}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\b Marked}{ (second)}{, }{plain}"), std::string::npos);
    EXPECT_NE(rtf.find("\\brdrw0\\clbrdrb\\brdrs\\brdrw0\\clshdng0"), std::string::npos);
    EXPECT_NE(rtf.find("\\pard\\par"), std::string::npos);
}

TEST(CFileFormatRTF, DetailedReportOfASmallProjectOpensInAWordProcessor)
{
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite installed";
    ScratchDir dir;
    TestProject project;
    project.m_strName = "Clinic";
    project.m_Notes = {{0x2, "Verify pump bases."}};
    TestPump p10("P-10", 120, 40), p2("P-2", 80, 35);
    p2.m_Notes = {{0x2, "Seal kit \xE2\x80\x94 spare."}};
    auto report = CDetailedReport::Build(&project, {&p10, &p2}, {});
    const std::string path = dir / "Clinic - Detailed Report.rtf";
    CFileFormatRTF w(path.c_str(), TRUE);
    ASSERT_TRUE(w.WriteReport(*report));

    ASSERT_TRUE(ConvertWithOffice(path, "txt:Text (encoded):UTF8", dir.path().string()));
    const std::string text = ReadFile(dir / "Clinic - Detailed Report.txt");
    for (const char* expected : {"Project", "Clinic", "Pump", "P-2", "P-10", "Scenario 1", "Peak cooling", "80 CFM",
             "New Equipment", "1. Verify pump bases.", "1. Seal kit \xE2\x80\x94 spare."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_LT(text.find("P-2"), text.find("P-10"));
}
