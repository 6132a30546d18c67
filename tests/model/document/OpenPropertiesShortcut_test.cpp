#include "model/document/OpenPropertiesShortcut.h"

#include "model/document/COrvaneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ParseCase {
    const char* name;
    bool parses;
    const char* project;
    const char* verb;
    const char* identification;
};

TEST(OpenPropertiesShortcut, NamesParseByTheirLastMarks)
{
    const ParseCase cases[] = {
        {"/p/Plant(OpenProperties#P-1).ors", true, "/p/Plant.orp", "OpenProperties", "P-1"},
        {"/p/Plant (new)(OpenProperties#P-1).ors", true, "/p/Plant (new).orp", "OpenProperties", "P-1"},
        {"/p/Plant(OpenProperties#).ors", true, "/p/Plant.orp", "OpenProperties", ""},
        {"/p/Plant(OpenProperties P-1).ors", false, "", "", ""},
        {"/p/Plant#1(OpenProperties).ors", false, "", "", ""},
        {"/p/Plant.ors", false, "", "", ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        COpenPropertiesRequest r;
        ASSERT_EQ(ParseOpenPropertiesShortcut(c.name, r), c.parses);
        if (!c.parses)
            continue;
        EXPECT_EQ(r.projectPath, c.project);
        EXPECT_EQ(r.verb, c.verb);
        EXPECT_EQ(r.identification, c.identification);
    }
    EXPECT_EQ(OpenPropertiesShortcutName("/p/Plant.orp", "P-1"), "/p/Plant(OpenProperties#P-1).ors");
}

TEST(OpenPropertiesShortcut, WrittenOnlyForTheSavedProjectAndDeletedByTitle)
{
    const fs::path dir = fs::path(testing::TempDir()) / "shortcuts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const CString project = (dir / "Plant.orp").string().c_str();
    std::ofstream(dir / "Plant 2(OpenProperties#P-9).ors").put('x');  // another project's shortcut

    COrvaneFile backup;  // no shortcut path: a backup or clipboard write
    backup.WriteOpenPropertiesShortcut("P-1");
    EXPECT_FALSE(fs::exists(dir / "Plant(OpenProperties#P-1).ors"));

    COrvaneFile save;
    save.SetShortcutProjectPath(project);
    save.WriteOpenPropertiesShortcut("P-1");
    save.WriteOpenPropertiesShortcut("");
    EXPECT_TRUE(fs::exists(dir / "Plant(OpenProperties#P-1).ors"));
    EXPECT_TRUE(fs::exists(dir / "Plant(OpenProperties#).ors"));
    EXPECT_EQ(fs::file_size(dir / "Plant(OpenProperties#P-1).ors"), 0u);

    DeleteOpenPropertiesShortcuts(project);
    EXPECT_FALSE(fs::exists(dir / "Plant(OpenProperties#P-1).ors"));
    EXPECT_FALSE(fs::exists(dir / "Plant(OpenProperties#).ors"));
    EXPECT_TRUE(fs::exists(dir / "Plant 2(OpenProperties#P-9).ors"));
    fs::remove_all(dir);
}

}  // namespace
