// Construction, defaults, location and derived settings of a project.
#include "model/values/CWeatherStationTable.h"
#include "platform/Settings.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <cmath>

using namespace projecttest;

TEST_F(ProjectTest, NewProjectWithNothingStoredHasTheBuiltInSettings)
{
    CProject p;
    ASSERT_EQ(p.GetScenarioCount(), 2);
    EXPECT_EQ(p.GetScenario(0)->GetKind(), CScenario::Kind_WinterHeating);
    EXPECT_EQ(p.GetScenario(1)->GetKind(), CScenario::Kind_SummerCooling);
    EXPECT_FALSE(p.GetScenario(0)->GetDescription().IsEmpty());
    EXPECT_EQ(p.m_dwAnnotationVisibility, 2047u);
    EXPECT_EQ(p.m_dwCoordinationMask, 1023u);
    EXPECT_EQ(p.m_dwCoordination, 123u);
    EXPECT_EQ(p.m_dwCoordinationAvailable, 123u);
    EXPECT_DOUBLE_EQ(p.m_dFloorPlanSnapIncrement, 12.0);
    EXPECT_DOUBLE_EQ(p.m_dSchematicScaling, 1.0);
    EXPECT_EQ(p.m_nLoadMethod, 1);
    EXPECT_EQ(p.m_bHeatingLoadCalculation, 1);
    EXPECT_EQ(p.m_bCoolingLoadCalculation, 1);
    EXPECT_EQ(p.m_nNorthOrientation, 0);
    EXPECT_EQ(p.m_nColorMode, 0);
    EXPECT_DOUBLE_EQ(p.m_PageSize.cx, 8.5);
    EXPECT_DOUBLE_EQ(p.m_PageSize.cy, 11.0);
    EXPECT_EQ(p.m_nPageOrientation, 2);
    EXPECT_DOUBLE_EQ(p.m_OrientedPageSize.cx, 11.0);
    ASSERT_EQ(p.m_ControlPointArray.GetSize(), 3);
    EXPECT_EQ(p.m_ControlPointArray[0]->GetPointType(), 25);
    EXPECT_EQ(p.m_ControlPointArray[1]->GetPointType(), 16);
    EXPECT_EQ(p.m_ControlPointArray[2]->GetPointType(), 47);
    EXPECT_TRUE(p.IsEditable());
    // Built-in option flags: arrows, twin tee, relative paths and the other
    // set defaults; never the lock.
    EXPECT_TRUE(p.m_dwFlags & ProjectFlag_ShowConnectorArrows);
    EXPECT_TRUE(p.m_dwFlags & ProjectFlag_PathsRelative);
    EXPECT_FALSE(p.m_dwFlags & (ProjectFlag_PreventModification | ProjectFlag_MetricUnits | 0x1 | 0x400));
    EXPECT_EQ(p.m_dwFlags2, static_cast<DWORD>(ProjectFlag2_AirMaxVentilationAllScenarios));
    EXPECT_EQ(p.m_PrefixDataArray.GetSize(), CPrefixDataArray::kFactoryCount);
    EXPECT_EQ(p.GetIDPrefix(176), "P");
    EXPECT_EQ(p.GetIDPrefix(242), "???");
    EXPECT_EQ(p.m_DomesticPipeFixtureUnitsToFlowArray.GetSize(), CDomesticPipeFixtureUnitsToFlowArray::kFactoryRows);
}

TEST_F(ProjectTest, NewProjectOutdoorRecordsFollowTheScenarioKinds)
{
    CProject p;
    ASSERT_EQ(p.m_ScenarioDataArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(p.GetScenarioData(0).m_Outdoor.GetDryBulb(), p.m_WinterOutdoor.GetDryBulb());
    EXPECT_DOUBLE_EQ(p.GetScenarioData(1).m_Outdoor.GetDryBulb(), p.m_SummerOutdoor.GetDryBulb());
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(p.GetScenarioData(i).m_dMeanGroundTemperature, p.m_dWinterMeanGroundTemperature);
        EXPECT_DOUBLE_EQ(p.GetScenarioData(i).m_dMeanDailyRange, p.m_dSummerMeanDailyRange);
    }
    // Scenario -1 means scenario 0.
    EXPECT_EQ(&p.GetScenarioData(-1), &p.GetScenarioData(0));

    struct Case {
        BYTE kind;
        double dryBulb;
        double dailyRange;
    };
    p.m_WinterOutdoor.SetDryBulb(-5);
    p.m_SummerOutdoor.SetDryBulb(95);
    p.m_EconomizerOutdoor.SetDryBulb(55);
    p.m_dEconomizerMeanDailyRange = 11;
    p.m_dSummerMeanDailyRange = 22;
    for (const Case& c : {Case{CScenario::Kind_CustomHeating, -5, 22}, Case{CScenario::Kind_CustomCooling, 95, 22},
                          Case{CScenario::Kind_Economizer, 55, 11}}) {
        p.m_ScenarioArray[1]->SetKind(c.kind);
        p.InitScenarioData(1);
        EXPECT_DOUBLE_EQ(p.GetScenarioData(1).m_Outdoor.GetDryBulb(), c.dryBulb) << int(c.kind);
        EXPECT_DOUBLE_EQ(p.GetScenarioData(1).m_dMeanDailyRange, c.dailyRange) << int(c.kind);
    }
    EXPECT_THROW(p.InitScenarioData(2), std::exception);
}

TEST_F(ProjectTest, SerialNumbersAreConsecutiveAndNeverReused)
{
    auto a = std::make_unique<CProject>();
    auto b = std::make_unique<CProject>();
    EXPECT_EQ(a->GetSerial(), 1);
    EXPECT_EQ(b->GetSerial(), 2);
    a.reset();
    CProject c;
    EXPECT_EQ(c.GetSerial(), 3);
}

TEST_F(ProjectTest, StoredDefaultsAreLoadedOncePerFillCycle)
{
    CMemorySettingsStore store;
    {
        // A complete stored set (tables filled by a first project) in which
        // linked-file paths are absolute, the altitude is typed in and code
        // 17 is among the enabled exports.
        CProject filler;
        CProgramDefaults& d = ProgramDefaults();
        d.m_Project.Option(ProjectOptionDefaults::UseASHRAEWeatherData) = 0;
        d.m_Project.Option(ProjectOptionDefaults::PathsRelative) = 0;
        d.m_Project.Option(ProjectOptionDefaults::Altitude) = 2500;
        d.m_Project.m_CoordinationEnable.Add(3);
        d.m_Project.m_CoordinationEnable.Add(17);
        d.Store(store);
    }
    ResetOrvaneGlobals();
    int asked = 0;
    CProject::SetDefaultsSource(&store, [&](CProgramDefaults&) { ++asked; });

    auto first = std::make_unique<CProject>();
    EXPECT_EQ(asked, 0);  // the set was complete
    EXPECT_FALSE(first->m_dwFlags & ProjectFlag_PathsRelative);
    EXPECT_EQ(first->m_dAltitude, 2500);
    EXPECT_TRUE(first->IsCoordinationExportEnabled(3));
    EXPECT_FALSE(first->IsCoordinationExportEnabled(17));

    // A second live project copies the current defaults without reading.
    store.WriteString("Project", "Altitude", "4000");
    CProject second;
    EXPECT_EQ(second.m_dAltitude, 2500);

    // After every project is gone the next one reads the store again.
    first.reset();
}

TEST_F(ProjectTest, IncompleteStoredDefaultsAskTheUserOnce)
{
    CMemorySettingsStore store;
    int asked = 0;
    CProject::SetDefaultsSource(&store, [&](CProgramDefaults& d) {
        ++asked;
        d.m_Project.Option(ProjectOptionDefaults::SteamWarmUpTime) = 45;
    });
    {
        CProject p;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(p.m_dSteamWarmUpTime, 45);
    }
    EXPECT_TRUE(store.HasEntry("Project", "Steam, Warm-Up Time"));
    ResetOrvaneGlobals();
    CProject again;
    EXPECT_EQ(asked, 1);  // complete now
    EXPECT_EQ(again.m_dSteamWarmUpTime, 45);
}

TEST_F(ProjectTest, StoredFlagOtherThanZeroOrOneCountsAsMissing)
{
    CMemorySettingsStore store;
    ProgramDefaults().Store(store);
    store.WriteInt("Project", "Kavo Twin Tee", 2);
    ResetOrvaneGlobals();
    EXPECT_FALSE(ProgramDefaults().ReadStored(store));
    EXPECT_TRUE(ProgramDefaults().m_Project.OptionFlag(ProjectOptionDefaults::KavoTwinTee));
}

TEST_F(ProjectTest, ProjectWithoutDocumentRecordsNoUndo)
{
    CProject p;
    p.StartNewUndoLevel();
    p.AddComponent(new TestComponent);
    EXPECT_FALSE(p.CanUndo());
    EXPECT_EQ(p.GetComponentCount(), 1);
}

TEST_F(ProjectTest, AtmosphericPressureFollowsAltitude)
{
    CProject p;
    p.m_dAltitude = 0;
    p.RefreshDerivedSettings();
    EXPECT_NEAR(p.GetAtmosphericPressure(), 14.696, 1e-9);
    EXPECT_NEAR(p.GetAbsolutePressure(0.0), 14.696, 1e-9);
    EXPECT_EQ(p.GetAbsolutePressure(-998.0), -998.0);
    p.m_dAltitude = 5000;
    p.RefreshDerivedSettings();
    EXPECT_NEAR(p.GetAtmosphericPressure(), 12.2278, 5e-5);
    EXPECT_NEAR(p.GetAbsolutePressure(10.0), 22.2278, 5e-5);
    EXPECT_LT(p.m_dAirDensity, p.m_dAirDensitySeaLevel);
}

TEST_F(ProjectTest, UnitSystemFlagsSetTheFormatter)
{
    struct Case {
        DWORD flags;
        int main, second;
        bool dual;
    };
    CProject p;
    for (const Case& c : {Case{0, 0, 1, false}, Case{ProjectFlag_MetricSI, 0, 2, false},
                          Case{ProjectFlag_MetricUnits, 1, 0, false},
                          Case{ProjectFlag_MetricUnits | ProjectFlag_MetricSI | ProjectFlag_BothUnits, 2, 0, true}}) {
        p.m_dwFlags = c.flags;
        p.ApplyUnitSystemFlags();
        EXPECT_EQ(p.m_UnitFormatter.GetPrimarySystem(), c.main) << c.flags;
        EXPECT_EQ(p.m_UnitFormatter.GetSecondarySystem(), c.second) << c.flags;
        EXPECT_EQ(p.m_UnitFormatter.GetCurrentSystem(), c.main) << c.flags;
        EXPECT_EQ(p.m_UnitFormatter.IsDualDisplay(), c.dual) << c.flags;
    }
}

TEST_F(ProjectTest, LocationNamesMatchIgnoringCase)
{
    CProject p;
    // Empty region and station names stand for the first ones of the table.
    EXPECT_TRUE(p.SetLocationByName(TRUE, "usa", "", ""));
    EXPECT_EQ(p.m_strWeatherCountry, "USA");
    EXPECT_FALSE(p.m_strWeatherState.IsEmpty());
    EXPECT_FALSE(p.SetLocationByName(TRUE, "Atlantis", "", ""));
    EXPECT_TRUE(p.m_strWeatherCountry.IsEmpty());
}

TEST_F(ProjectTest, WeatherStationWithFlagClearChangesNothing)
{
    CProject p;
    p.m_bUseASHRAEWeatherData = 0;
    p.m_dAltitude = 1234;
    p.ApplyWeatherStation();
    EXPECT_EQ(p.m_dAltitude, 1234);
}

TEST_F(ProjectTest, ColourModesTurnColoursGreyOrBlack)
{
    CProject p;
    const COLORREF red = RGB(255, 0, 0);
    EXPECT_EQ(p.GetDisplayColor(red, FALSE), red);
    p.m_nColorMode = 1;
    const COLORREF grey = p.GetDisplayColor(red, FALSE);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ(p.GetDisplayColor(red, TRUE), grey);  // fills turn grey as well
    p.m_nColorMode = 2;
    EXPECT_EQ(p.GetDisplayColor(red, FALSE), RGB(0, 0, 0));
    EXPECT_EQ(p.GetDisplayColor(RGB(255, 255, 255), FALSE), RGB(255, 255, 255));
}

TEST_F(ProjectTest, KavoDesignsExcludeEachOther)
{
    CProject p;
    p.SetFlag(ProjectFlag_PairvaneDesign, TRUE);
    p.SetFlag(ProjectFlag_VestraDesign, TRUE);
    EXPECT_FALSE(p.m_dwFlags & ProjectFlag_PairvaneDesign);
    EXPECT_TRUE(p.m_dwFlags & ProjectFlag_VestraDesign);
    EXPECT_TRUE(p.IsChanged());
}

TEST_F(ProjectTest, LocationNameMatchPrefersTheWholeName)
{
    CStringArray names;
    for (const char* n : {"Portland", "Portland Intl", "Salem"})
        names.Add(n);
    EXPECT_EQ(CProject::MatchLocationName(names, "portland intl"), 1);
    EXPECT_EQ(CProject::MatchLocationName(names, "PORTLAND"), 0);
    EXPECT_EQ(CProject::MatchLocationName(names, "Sal"), 2);
    EXPECT_EQ(CProject::MatchLocationName(names, ""), 0);
    EXPECT_EQ(CProject::MatchLocationName(names, "Eugene"), -1);
}

TEST_F(ProjectTest, WeatherStationLookupMatchesWholeNamesFirst)
{
    // Two stations of which one name begins the other ("Portland" and
    // "Portland Intl"): taking the first prefix match would give either name
    // for the other.
    CWeatherStationTable table;
    CStringArray countries;
    table.GetCountries(countries);
    int pairs = 0;
    for (const CString& country : countries) {
        CStringArray regions;
        table.GetRegions(regions, country.GetString());
        for (const CString& region : regions) {
            CStringArray stations;
            table.GetStations(stations, country.GetString(), region.GetString());
            for (INT_PTR j = 0; j < stations.GetSize() && pairs < 3; ++j)
                for (INT_PTR i = 0; i < stations.GetSize() && pairs < 3; ++i) {
                    const CString& a = stations[i];
                    const CString& b = stations[j];
                    if (i == j || b.GetLength() >= a.GetLength()
                        || a.Left(b.GetLength()).CompareNoCase(b.GetString()) != 0)
                        continue;
                    ++pairs;
                    for (const CString& name : {a, b}) {
                        CProject p;
                        EXPECT_TRUE(p.SetLocationByName(TRUE, country, region, name));
                        EXPECT_EQ(p.m_strWeatherStation, name);
                    }
                }
        }
    }
    if (pairs == 0)
        GTEST_SKIP() << "the built-in table holds no station named by the beginning of another";
}

TEST_F(ProjectTest, SavedSettingsBecomeTheDefaultsOfNewProjects)
{
    CMemorySettingsStore store;
    {
        CProject p;
        p.m_bUseASHRAEWeatherData = 0;
        p.m_dAltitude = 777;
        p.m_dSteamWarmUpTime = 33;
        p.m_dwFlags &= ~ProjectFlag_PathsRelative;
        p.m_strRefrigerantCallout[2] = "VAP";
        p.SetAnnotationTypeHidden(5, 1, true);
        p.m_Fonts[0] = COrvaneFont("Arial", 12, false);
        p.SaveSettingsAsDefaults(&store);
    }
    EXPECT_TRUE(ProgramDefaults().WereStored(store));
    EXPECT_EQ(ProgramDefaults().m_Project.m_AnnotationFonts[0], COrvaneFont("Arial", 12, false));
    ResetOrvaneGlobals();
    int asked = 0;
    CProject::SetDefaultsSource(&store, [&](CProgramDefaults&) { ++asked; });
    CProject fresh;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(fresh.m_dAltitude, 777);
    EXPECT_EQ(fresh.m_dSteamWarmUpTime, 33);
    EXPECT_FALSE(fresh.m_dwFlags & ProjectFlag_PathsRelative);
    EXPECT_EQ(fresh.m_strRefrigerantCallout[2], "VAP");
    EXPECT_TRUE(fresh.IsAnnotationTypeHidden(5, 1));
    EXPECT_EQ(fresh.m_Fonts[0], COrvaneFont("Arial", 12, false));
}
