#include "model/document/OpenPropertiesShortcut.h"

#include "model/equipment/CEquipment.h"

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
    // what the equipment writes reads back
    COpenPropertiesRequest r;
    ASSERT_TRUE(ParseOpenPropertiesShortcut(GetOpenPropertiesMarkerPath("/p/Plant.orp", "P-1"), r));
    EXPECT_EQ(r.projectPath, "/p/Plant.orp");
    EXPECT_EQ(r.identification, "P-1");
}

TEST(OpenPropertiesShortcut, DeletedByTheProjectsTitleOnly)
{
    const fs::path dir = fs::path(testing::TempDir()) / "shortcuts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const CString project = (dir / "Plant.orp").string().c_str();
    std::ofstream(dir / "Plant 2(OpenProperties#P-9).ors").put('x');  // another project's shortcut
    std::ofstream(dir / "Plant.orp").put('x');
    CreateOpenPropertiesMarker(project, "P-1");
    CreateOpenPropertiesMarker(project, "P-2");
    EXPECT_TRUE(fs::exists(dir / "Plant(OpenProperties#P-1).ors"));

    DeleteOpenPropertiesShortcuts(project);
    EXPECT_FALSE(fs::exists(dir / "Plant(OpenProperties#P-1).ors"));
    EXPECT_FALSE(fs::exists(dir / "Plant(OpenProperties#P-2).ors"));
    EXPECT_TRUE(fs::exists(dir / "Plant 2(OpenProperties#P-9).ors"));
    EXPECT_TRUE(fs::exists(dir / "Plant.orp"));
    fs::remove_all(dir);
}

}  // namespace
