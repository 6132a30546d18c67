#include "model/defaults/LegacyProjectDefaults.h"

#include "model/defaults/CProgramDefaults.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace ProjectOptionDefaults;

// Notes the entries a reader asked for and did not find.
class CNotingStore : public CMemorySettingsStore {
public:
    bool GetString(const char* section, const char* entry, CString& out) const override
    {
        return Note(CMemorySettingsStore::GetString(section, entry, out), section, entry);
    }
    bool GetInt(const char* section, const char* entry, int& out) const override
    {
        return Note(CMemorySettingsStore::GetInt(section, entry, out), section, entry);
    }
    mutable std::set<std::pair<std::string, std::string>> m_Missing;

private:
    bool Note(bool found, const char* section, const char* entry) const
    {
        if (!found)
            m_Missing.insert({section, entry});
        return found;
    }
};

// A complete set as version major.minor stored it: today's entries, the
// entries in the forms only earlier versions used, and every text it reads
// under an older name (prefix sections, renamed callouts) given "Z".
CNotingStore EarlierVersion(int major, int minor)
{
    CNotingStore s;
    CProgramDefaults current;
    current.OnProjectCreated(true);
    current.Store(s);
    s.WriteInt("Project", "Show Annotation Season Colors", 1);
    Put(s, "Project", "Annotation Color, Season, Heating", "255");
    Put(s, "Project", "Annotation Color, Season, Cooling", "16711680");
    Put(s, "Project", "Annotation Color, Season, All", "8388736");
    Put(s, "Project", "Outside Air", "5,0.2,95,75");
    s.WriteInt("Project", "Input Weather Data", 1);
    Put(s, "Project", "Mean Daily Range, Cooling", "22");
    Put(s, "Project", "Mean Ground Temperature, Heating", "48");
    s.WriteInt("Project", "Links Relative", 1);
    s.WriteInt("Project", "Air, Use Max Ventilation For All Seasons", 1);
    Put(s, "Project", "Air, Distribution", "1,3");
    for (int t = 0; t <= 12; ++t) {
        Put(s, "Project", ("Coordination, Enable " + std::to_string(t)).c_str(), "0");
        Put(s, "Project", ("Coordination, Format " + std::to_string(t)).c_str(), "0");
    }
    for (const char* section : {"Active Chilled Beam", "Passive Chilled Beam"})
        Put(s, section, "Space Air", "70,0.5,75,0.5");
    Put(s, "Active Chilled Beam", "Primary Air", "68,0.55,54,0.8");
    for (const char* section : {"Fan Coil", "Finned Radiator", "Heat Pump, Fluid-to-Air", "Unit Heater"})
        Put(s, section, "Entering Air", "65,0.4,80,0.5");

    CProgramDefaults probe;
    probe.OnProjectCreated(true);
    ReadLegacyProjectDefaults(s, major, minor, probe);
    for (const auto& [section, entry] : s.m_Missing)
        Put(s, section.c_str(), entry.c_str(), "Z");
    s.m_Missing.clear();
    return s;
}

LegacyProjectDefaults::LocationProvider Only(std::map<std::pair<int, int>, CMemorySettingsStore> versions)
{
    return [versions](int major, int minor) -> std::unique_ptr<ISettingsStore> {
        const auto it = versions.find({major, minor});
        if (it == versions.end())
            return nullptr;
        return std::make_unique<CMemorySettingsStore>(it->second);
    };
}

TEST(LegacyProjectDefaults, EveryRuleNamesADefaultThatExists)
{
    EXPECT_EQ(LegacyProjectDefaults::UnknownTargets(), std::vector<std::string>{});
    const auto versions = LegacyProjectDefaults::Versions();
    ASSERT_EQ(versions.size(), 48u);
    EXPECT_EQ(versions.front().nMajor * 10 + versions.front().nMinor, 96);
    EXPECT_EQ(versions.back().nMajor * 10 + versions.back().nMinor, 13);
}

TEST(LegacyProjectDefaults, CompleteVersionIsTakenOverAndTheSheetShownOnce)
{
    CNotingStore v74 = EarlierVersion(7, 4);
    Put(v74, "Project", "Connector Arrows, Minimum Line Segment", "0.75");
    Put(v74, "Project", "Altitude", "5280");
    Put(v74, "Project", "Printer, Page Size", "8.27,11.69");
    {
        CProgramDefaults probe;
        probe.OnProjectCreated(true);
        EXPECT_TRUE(ReadLegacyProjectDefaults(v74, 7, 4, probe));
        EXPECT_TRUE(v74.m_Missing.empty());
    }

    CProgramDefaults d;
    ASSERT_TRUE(d.OnProjectCreated(true));
    CMemorySettingsStore current;
    int asked = 0;
    EXPECT_TRUE(d.LoadProgramDefaults(
        current,
        [&](CProgramDefaults& shown) {
            ++asked;
            EXPECT_EQ(shown.m_Project.Option(Altitude), 5280);
            EXPECT_EQ(shown.m_Project.Option(ConnectorArrowMinimumSegment), 0.25);
            EXPECT_EQ(shown.m_Project.Option(UseASHRAEWeatherData), 0);  // "Input Weather Data" was 1
            EXPECT_EQ(shown.m_Project.WeatherWinter().GetDryBulb(), 5);
            EXPECT_EQ(shown.m_Project.WeatherSummer().GetWetBulb(), 75);
            EXPECT_EQ(shown.m_Project.Option(SummerMeanDailyRange), 22);
            EXPECT_DOUBLE_EQ(shown.m_Project.m_PageSize.cx, 8.27);
        },
        Only({{{7, 4}, v74}})));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Get(current, "Project", "Altitude"), "5280");
    EXPECT_EQ(Get(current, "Project", "Connector Arrows, Minimum Line Segment"), "0.25");
    EXPECT_EQ(current.GetProfileInt("Project", "Use ASHRAE Weather Data", -1), 0);
}

TEST(LegacyProjectDefaults, OlderCompleteVersionOverwritesAnIncompleteNewerOne)
{
    CNotingStore v96 = EarlierVersion(9, 6);
    v96.DeleteEntry("Project", "Steam, Warm-Up Time");
    Put(v96, "Project", "Altitude", "3000");
    Put(v96, "Project", "Heating Value, Propane", "2500");
    CNotingStore v95 = EarlierVersion(9, 5);
    Put(v95, "Project", "Altitude", "2000");
    Put(v95, "Project", "Steam, Warm-Up Time", "45");

    CProgramDefaults d;
    d.OnProjectCreated(true);
    CMemorySettingsStore current;
    d.LoadProgramDefaults(current, nullptr, Only({{{9, 6}, v96}, {{9, 5}, v95}}));
    EXPECT_EQ(d.m_Project.Option(Altitude), 2000);
    EXPECT_EQ(d.m_Project.Option(SteamWarmUpTime), 45);
    EXPECT_EQ(d.m_Project.Option(HeatingValuePropane), 2000);  // 9.5 holds it too
}

TEST(LegacyProjectDefaults, NothingIsTakenOverOnceDefaultsWereStored)
{
    CNotingStore v96 = EarlierVersion(9, 6);
    Put(v96, "Project", "Altitude", "3000");
    CMemorySettingsStore current;
    current.WriteInt("_Internal", "Used", 1);
    CProgramDefaults d;
    d.OnProjectCreated(true);
    d.LoadProgramDefaults(current, nullptr, Only({{{9, 6}, v96}}));
    EXPECT_EQ(d.m_Project.Option(Altitude), 1000);
}

TEST(LegacyProjectDefaults, EarlierFormsConvert)
{
    CMemorySettingsStore v31;
    Put(v31, "Project", "Printer, Page Size", "850,1100");
    Put(v31, "Project", "Printer, Page Margins", "25,50,25,50");
    CProgramDefaults d;
    d.OnProjectCreated(true);
    EXPECT_FALSE(ReadLegacyProjectDefaults(v31, 3, 1, d));
    EXPECT_DOUBLE_EQ(d.m_Project.m_PageSize.cx, 8.5);
    EXPECT_DOUBLE_EQ(d.m_Project.m_PageSize.cy, 11.0);
    EXPECT_DOUBLE_EQ(d.m_Project.m_PageMargins.top, 0.5);

    // From 4.0 the page is stored in inches.
    CMemorySettingsStore v40;
    Put(v40, "Project", "Printer, Page Size", "11,17");
    CProgramDefaults e;
    e.OnProjectCreated(true);
    ReadLegacyProjectDefaults(v40, 4, 0, e);
    EXPECT_DOUBLE_EQ(e.m_Project.m_PageSize.cx, 11.0);

    // Before 6.0 "C" named the other coils.
    CMemorySettingsStore v58;
    Put(v58, "Coil", "ID, Hydronic, Other", "C");
    Put(v58, "Coil", "ID, Steam, Other", "SC");
    Put(v58, "Active Chilled Beam", "ID", "ACB");
    ReadLegacyProjectDefaults(v58, 5, 8, d);
    EXPECT_EQ(d.m_Prefixes.GetPrefix(23), "OC");
    EXPECT_EQ(d.m_Prefixes.GetPrefix(26), "SC");
    EXPECT_EQ(d.m_Prefixes.GetPrefix(0), "ACB");
    CProgramDefaults f;
    f.OnProjectCreated(true);
    ReadLegacyProjectDefaults(v58, 6, 0, f);
    EXPECT_EQ(f.m_Prefixes.GetPrefix(23), "C");

    // Renamed sections and entries by version range.
    CMemorySettingsStore v20;
    Put(v20, "Pipe", "ID", "HP");
    Put(v20, "Terminal Box", "ID, Group", "TBG");
    v20.WriteInt("Project", "Links Relative", 0);
    CProgramDefaults g;
    g.OnProjectCreated(true);
    ReadLegacyProjectDefaults(v20, 2, 0, g);
    EXPECT_EQ(g.m_Prefixes.GetPrefix(171), "HP");
    EXPECT_EQ(g.m_Prefixes.GetPrefix(205), "TBG");
    EXPECT_EQ(g.m_Project.Option(PathsRelative), 0);
}

TEST(LegacyProjectDefaults, OldCoordinationSwitchesBecomeExportCodes)
{
    struct Case {
        int type, enable, format;
        std::vector<BYTE> codes;
    };
    const Case cases[] = {
        {1, 1, 4, {2, 1}}, {1, 1, 0, {2}},   {1, 1, 2, {1}},    {1, 1, 3, {}},  {1, 0, 4, {}},
        {0, 1, 7, {0}},    {9, 1, 0, {18}},  {12, 1, 5, {14, 13}}, {13, 1, 0, {}}, {2, 2, 0, {}},
    };
    for (const Case& c : cases) {
        CMyArray<BYTE, BYTE> list;
        ConvertLegacyCoordinationSetting(list, c.type, c.enable, c.format);
        ConvertLegacyCoordinationSetting(list, c.type, c.enable, c.format);  // never twice
        EXPECT_EQ(std::vector<BYTE>(list.begin(), list.end()), c.codes) << c.type << " " << c.format;
    }

    // Versions 2.0 to 3.2 kept three switches.
    CMemorySettingsStore v21;
    Put(v21, "Project", "Coordination Format, Schematic, Project", "1");
    Put(v21, "Project", "Coordination Format, Schedule, Equipment", "5");
    Put(v21, "Project", "Coordination Format, Report, Detailed", "4");
    CProgramDefaults d;
    d.OnProjectCreated(true);
    d.m_Project.m_CoordinationEnable.Add(9);
    ReadLegacyProjectDefaults(v21, 2, 1, d);
    const auto& list = d.m_Project.m_CoordinationEnable;
    EXPECT_EQ(std::vector<BYTE>(list.begin(), list.end()), (std::vector<BYTE>{0, 2, 1, 3}));
}

}  // namespace
