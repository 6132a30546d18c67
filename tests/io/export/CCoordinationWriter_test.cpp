#include "io/export/CCoordinationWriter.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class CCoordinationWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        CProject::SetDefaultsSource(nullptr, {});
        dir = fs::temp_directory_path() / ("orvane-writer-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    SCoordinationTarget Target(BYTE code, const char* name) const
    {
        SCoordinationTarget t;
        t.nCode = code;
        t.strPath = (dir / name).string().c_str();
        return t;
    }
    fs::path dir;
    int document = 0;
};

TEST_F(CCoordinationWriterTest, ProjectEntriesFollowTheCoordinationWordNotTheOptionWord)
{
    CProject p(&document);
    p.m_strName = "Office";
    CCoordinationWriter writer;
    EXPECT_EQ(writer.GetReportName(3), "Detailed Report");

    // The option word shows connector arrows (0x2); the coordination word
    // leaves the project out of every document: nothing to write.
    p.m_dwFlags |= 0x2;
    p.m_dwCoordination = 0;
    EXPECT_TRUE(writer.Write(p, Target(1, "a.xlsx")).empty());

    // The coordination word asks for the project page and section.
    p.m_dwFlags &= ~DWORD{0x3};
    p.m_dwCoordination = CProject::kDefaultCoordination;
    EXPECT_EQ(writer.Write(p, Target(1, "b.xlsx")).size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "b.xlsx"));
    ASSERT_EQ(writer.Write(p, Target(3, "c.rtf")).size(), 1u);
    std::stringstream text;
    text << std::ifstream(dir / "c.rtf").rdbuf();
    EXPECT_NE(text.str().find("Office"), std::string::npos);

    // Drawings in DXF have no writer yet.
    EXPECT_TRUE(writer.Write(p, Target(2, "d*.dxf")).empty());
}

}  // namespace
