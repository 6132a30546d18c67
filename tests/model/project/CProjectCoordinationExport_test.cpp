#include "model/project/CProject.h"
#include "model/project/ICoordinationWriter.h"

#include "ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace projecttest;
namespace fs = std::filesystem;

// Writes an empty file for every target and notes the targets.
class FakeWriter : public ICoordinationWriter {
public:
    CString GetReportName(BYTE code) override
    {
        static const std::map<int, const char*> names = {{0, "Schematic"},        {1, "Equipment Schedule"},
                                                         {2, "Equipment Schedule"}, {3, "Detailed Report"},
                                                         {4, "Bill of Materials"},  {5, "Bill of Materials"},
                                                         {18, "BuyKavo Quote File"}};
        const auto it = names.find(code);
        return it == names.end() ? CString("Other") : CString(it->second);
    }
    std::vector<CString> Write(CProject&, const SCoordinationTarget& t) override
    {
        targets.push_back(t);
        std::string path = t.strPath.GetString();
        const size_t star = path.find('*');
        std::vector<CString> written;
        if (star != std::string::npos) {
            for (const char* sheet : t.bSeparateSheets ? std::vector<const char*>{", Pumps", ", Boilers"}
                                                       : std::vector<const char*>{""}) {
                const std::string one = path.substr(0, star) + sheet + path.substr(star + 1);
                std::ofstream(one) << "x";
                written.emplace_back(one.c_str());
            }
        } else {
            std::ofstream(path) << "x";
            written.emplace_back(path.c_str());
        }
        return written;
    }
    std::vector<SCoordinationTarget> targets;
};

class PathHost : public RecordingHost {
public:
    CString GetDocumentPathName() const override { return path; }
    CString path;
};

class CProjectCoordinationExportTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        dir = fs::temp_directory_path() / ("orvane-coordination-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        projectFile = (dir / "Office.orp").string();
        host.path = projectFile.c_str();
        previous = SetCoordinationWriter(&writer);
    }
    void TearDown() override
    {
        SetCoordinationWriter(previous);
        fs::remove_all(dir);
        ProjectTest::TearDown();
    }
    void Touch(const std::string& name) { std::ofstream(dir / name) << "user"; }
    bool Exists(const std::string& name) const { return fs::exists(dir / name); }
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> out;
        for (const auto& t : writer.targets)
            out.push_back(fs::path(t.strPath.GetString()).filename().string());
        return out;
    }
    std::unique_ptr<CProject> MakeProject(std::initializer_list<BYTE> codes)
    {
        auto p = std::make_unique<CProject>(Document(), TRUE, &host);
        p->m_CoordinationExportArray.RemoveAll();
        for (BYTE c : codes)
            p->m_CoordinationExportArray.Add(c);
        return p;
    }

    fs::path dir;
    std::string projectFile;
    PathHost host;
    FakeWriter writer;
    ICoordinationWriter* previous = nullptr;
};

TEST_F(CProjectCoordinationExportTest, SaveRemovesOnlyTheExactFilesOfItsOwnDocuments)
{
    // Earlier versions' names of the equipment schedule, and the user's own
    // files that merely look like them.
    for (const char* f : {"Office - Equipment Schedule.wb1", "Office - Equipment Schedule.xls",
                          "Office - Schedule, Equipment.dxf", "Office - Equipment Schedule notes.dxf",
                          "Office - Equipment Schedule.xlsm", "Office.dxf", "Office - Schematic markup.dxf"})
        Touch(f);
    auto p = MakeProject({1, 4});
    p->ExportCoordinationFiles(projectFile.c_str());

    EXPECT_EQ(Targets(), (std::vector<std::string>{"Office - Equipment Schedule.xlsx", "Office - Bill of Materials.xlsx"}));
    EXPECT_FALSE(Exists("Office - Equipment Schedule.wb1"));
    EXPECT_FALSE(Exists("Office - Equipment Schedule.xls"));
    EXPECT_FALSE(Exists("Office - Schedule, Equipment.dxf"));
    EXPECT_TRUE(Exists("Office - Equipment Schedule notes.dxf"));
    EXPECT_TRUE(Exists("Office - Equipment Schedule.xlsm"));
    EXPECT_TRUE(Exists("Office.dxf"));
    EXPECT_TRUE(Exists("Office - Schematic markup.dxf"));
}

TEST_F(CProjectCoordinationExportTest, PagesThatNoLongerExistAreRemovedAndNothingElse)
{
    Touch("Office - Schematic markup.dxf");
    auto p = MakeProject({0});
    p->m_bCoordinationDXFSeparateSheets = 1;
    p->m_nPagesAcross = 2;
    p->m_nPagesDown = 3;
    p->ExportCoordinationFiles(projectFile.c_str());
    EXPECT_EQ(writer.targets.size(), 6u);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(Exists("Office - Schematic " + std::to_string(n) + ".dxf")) << n;
    EXPECT_EQ(writer.targets[5].nPage, 6);

    // The drawing shrinks to one page, written as one file.
    p->m_bCoordinationDXFSeparateSheets = 0;
    writer.targets.clear();
    p->ExportCoordinationFiles(projectFile.c_str());
    EXPECT_EQ(Targets(), std::vector<std::string>{"Office - Schematic.dxf"});
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(Exists("Office - Schematic " + std::to_string(n) + ".dxf")) << n;
    EXPECT_TRUE(Exists("Office - Schematic.dxf"));
    EXPECT_TRUE(Exists("Office - Schematic markup.dxf"));
}

TEST_F(CProjectCoordinationExportTest, PairOrderAndOptionsReachTheWriter)
{
    for (auto codes : {std::vector<BYTE>{2, 1}, std::vector<BYTE>{1, 2}}) {
        writer.targets.clear();
        auto p = MakeProject({});
        for (BYTE c : codes)
            p->m_CoordinationExportArray.Add(c);
        p->m_dwFlags &= ~ProjectFlag_CoordinationReadWrite;
        p->ExportCoordinationFiles(projectFile.c_str());
        EXPECT_EQ(Targets(),
                  (std::vector<std::string>{"Office - Equipment Schedule*.dxf", "Office - Equipment Schedule.xlsx"}));
        for (const auto& t : writer.targets)
            EXPECT_FALSE(t.bKeepWritable);
    }

    // The detailed report also removes the name it once had.
    writer.targets.clear();
    Touch("Office - Report, Detailed.rtf");
    auto p = MakeProject({3, 18, 200});
    p->ExportCoordinationFiles(projectFile.c_str());
    EXPECT_EQ(Targets(), std::vector<std::string>{"Office - Detailed Report.rtf"});
    EXPECT_FALSE(Exists("Office - Report, Detailed.rtf"));
}

TEST_F(CProjectCoordinationExportTest, NothingHappensWhenDisabledOrEmpty)
{
    Touch("Office - Equipment Schedule.xls");
    auto empty = MakeProject({});
    empty->ExportCoordinationFiles(projectFile.c_str());
    auto disabled = MakeProject({1});
    disabled->m_dwFlags |= ProjectFlag_CoordinationDisableAll;
    disabled->ExportCoordinationFiles(projectFile.c_str());
    EXPECT_TRUE(writer.targets.empty());
    EXPECT_TRUE(Exists("Office - Equipment Schedule.xls"));
    CStringArray found;
    disabled->FindCoordinationFiles(1, found);
    EXPECT_EQ(found.GetSize(), 0);
}

TEST_F(CProjectCoordinationExportTest, FindsTheFilesOfEachEnabledCode)
{
    for (const char* f : {"Office - Equipment Schedule, Pumps.dxf", "Office - Equipment Schedule.dxf",
                          "Office - Equipment Schedule.xlsx", "Office - Equipment Schedule.xlsx.bak",
                          "Office - Bill of Materials.dxf", "Office - Schematic 1.dxf"})
        Touch(f);
    auto p = MakeProject({1, 2, 4});
    CStringArray files;
    p->GetCoordinationFilePaths(files);
    std::vector<std::string> names;
    for (const CString& f : files)
        names.push_back(fs::path(f.GetString()).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"Office - Equipment Schedule.xlsx",
                                               "Office - Equipment Schedule, Pumps.dxf",
                                               "Office - Equipment Schedule.dxf"}));
}

}  // namespace
