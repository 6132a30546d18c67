#include "io/formats/CFileFormat.h"

#include "platform/Prompt.h"
#include "reports/CReport.h"
#include "tests/io/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

using namespace export_test;

namespace {

bool IsReadOnly(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

} // namespace

TEST(CFileFormat, BufferGrowsByTheRequestPlusAThousand)
{
    CFileFormat f("unused", TRUE);
    f.Write("", 0);
    EXPECT_EQ(f.GetUsed(), 0);
    EXPECT_EQ(f.GetBuffer(), nullptr);
    f.Write("abcde", 5);
    EXPECT_EQ(f.GetCapacity(), 1005);
    f.WriteInt16(0x0102);
    f.WriteInt32(0x03040506);
    f.PatchInt16(0xAABB, 5);
    f.PatchInt16(0xCCDD, 10); // beyond what is written: ignored
    const BYTE expected[] = {'a', 'b', 'c', 'd', 'e', 0xBB, 0xAA, 6, 5, 4, 3};
    ASSERT_EQ(f.GetUsed(), 11);
    EXPECT_EQ(std::memcmp(f.GetBuffer(), expected, 11), 0);
}

TEST(CFileFormat, Text8WritesTheLowByteOfTheLength)
{
    CFileFormat f("unused", TRUE);
    const std::string text(300, 'x');
    f.WriteText8(text.c_str());
    ASSERT_EQ(f.GetUsed(), 301);
    EXPECT_EQ(f.GetBuffer()[0], 44);
}

TEST(CFileFormatASCII, WritesOnlyOnCloseAndKeepsTheReadOnlyRule)
{
    ScratchDir dir;
    const std::string path = dir / "out.txt";
    {
        CFileFormatASCII w(path.c_str(), FALSE);
        ASSERT_TRUE(w.Create());
        w.WriteText("first");
        w.Flush();
        w.Flush(); // nothing buffered: nothing written
        EXPECT_FALSE(fs::exists(path)); // the new file is not in place yet
        ASSERT_TRUE(w.Close());
    }
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_TRUE(IsReadOnly(path));

    // Writing again over the read-only export works and can leave it writable.
    CFileFormatASCII again(path.c_str(), TRUE);
    ASSERT_TRUE(again.Create());
    again.WriteText("second");
    ASSERT_TRUE(again.Close());
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_FALSE(IsReadOnly(path));
}

TEST(CFileFormatASCII, AbandonedWriteLeavesTheOldFile)
{
    ScratchDir dir;
    const std::string path = dir / "keep.txt";
    {
        CFileFormatASCII w(path.c_str(), TRUE);
        ASSERT_TRUE(w.Create());
        w.WriteText("old");
        ASSERT_TRUE(w.Close());
    }
    {
        CFileFormatASCII w(path.c_str(), TRUE);
        ASSERT_TRUE(w.Create());
        w.WriteText("half");
        w.Flush();
        w.Abandon();
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(CFileFormatASCII, WriterDestroyedByAnExceptionLeavesNoFile)
{
    ScratchDir dir;
    const std::string path = dir / "unfinished.txt";
    try {
        CFileFormatASCII w(path.c_str(), TRUE);
        ASSERT_TRUE(w.Create());
        w.WriteText("half");
        w.Flush();
        throw std::runtime_error("export failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(dir.path()));

    {
        CFileFormatASCII w(path.c_str(), TRUE);
        ASSERT_TRUE(w.Create());
        w.WriteText("whole");
    } // destroyed normally: closed, as Close does
    EXPECT_EQ(ReadFile(path), "whole");
}

TEST(CFileFormatASCII, CloseOfAWriterThatNeverOpenedChangesNothing)
{
    ScratchDir dir;
    const std::string path = dir / "plain.txt";
    std::ofstream(path) << "x";
    CFileFormatASCII w(path.c_str(), FALSE);
    EXPECT_FALSE(w.Close());
    EXPECT_FALSE(IsReadOnly(path));
}

TEST(CFileFormatASCII, CreateFailureNamesThePath)
{
    ScratchDir dir;
    const std::string path = dir / "missing-folder/out.txt";
    CFileFormatASCII w(path.c_str(), TRUE);
    EXPECT_FALSE(w.Create());
    EXPECT_NE(w.GetLastErrorCause(), 0);
    const CString text = w.GetCreateFailureText();
    EXPECT_EQ(text.Find(CString::Formatted("Unable to create %s", path.c_str())), 0);
    EXPECT_GE(text.Find("\n\nError code: "), 0);

    const std::string longPath = dir / (std::string(300, 'n') + "/x.txt");
    CFileFormatASCII tooLong(longPath.c_str(), TRUE);
    EXPECT_FALSE(tooLong.Create());
    EXPECT_EQ(tooLong.GetLastErrorCause(), 0);
    EXPECT_EQ(tooLong.GetLastErrorText(), "File path too long.");
    EXPECT_LT(tooLong.GetCreateFailureText().Find("Error code"), 0);
}

TEST(CFileFormat, DeleteFileRemovesReadOnlyFilesAndIgnoresMissingOnes)
{
    ScratchDir dir;
    const std::string path = dir / "old.xlsx";
    std::ofstream(path) << "x";
    ::chmod(path.c_str(), 0444);
    CFileFormat f(path.c_str(), TRUE);
    f.DeleteFile();
    EXPECT_FALSE(fs::exists(path));
    f.DeleteFile();
    EXPECT_EQ(f.GetLastErrorText(), "");
}

TEST(CFileFormatASCII, ReportAsPlainText)
{
    ScratchDir dir;
    const std::string path = dir / "report.txt";
    CReport report(nullptr);
    auto* section = new CReportSection();
    section->m_nLevel = 1;
    CReportDataSet* row = section->AddDataSet("Flow");
    row->m_Values.Add("10 GPM", "0.6 L/S", 1);
    row->m_Values.Add("B", "", 0);
    section->AddSeparator();
    section->m_nLevel = 0;
    section->AddDataSet("Bare");
    report.AddSection(section, nullptr);
    CFileFormatASCII w(path.c_str(), TRUE);
    ASSERT_TRUE(w.WriteReport(report));
    EXPECT_EQ(ReadFile(path), "  Flow\t*10 GPM (0.6 L/S), B\r\n\r\nBare\r\n");
}

TEST(CFileFormatASCII, ReportThatCannotBeCreatedTellsTheUser)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CReport report(nullptr);
    CFileFormatASCII w("/nonexistent-folder/report.txt", TRUE);
    EXPECT_FALSE(w.WriteReport(report));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text.Find("Unable to create /nonexistent-folder/report.txt"), 0);
}
