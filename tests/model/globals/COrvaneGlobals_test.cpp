#include "model/globals/COrvaneGlobals.h"

#include <gtest/gtest.h>

namespace {

class COrvaneGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOrvaneGlobals(SCatalogueLookups{}, {}); }
    void TearDown() override { ResetOrvaneGlobals(SCatalogueLookups{}, {}); }
};

TEST_F(COrvaneGlobalsTest, StartState)
{
    COrvaneGlobals& g = OrvaneGlobals();
    EXPECT_EQ(g.m_dPageShadowOffset, 0.05);
    EXPECT_TRUE(g.m_strCoordinationMenuText.IsEmpty());
    EXPECT_EQ(PlainWater(), CFluid(CFluid::kWater, 0));
    EXPECT_EQ(g.m_Classes.GetProgramClassCount(), 369);
    EXPECT_EQ(g.m_SortDescriptors.GetCount(), 337u);
    EXPECT_EQ(g.m_Wizards.m_nBoilerSystemNeutralizerManufacturer, 36);
    EXPECT_FALSE(g.m_Defaults.AreTablesFilled());
    EXPECT_EQ(g.m_Defaults.m_Project.WeatherCountry(), "USA");
    // Values shown where no project is at hand are in the stored inch-pound units.
    EXPECT_EQ(DefaultUnitFormatter().GetPrimarySystem(), 0);
    EXPECT_EQ(DefaultUnitFormatter().GetCurrentSystem(), 0);
    EXPECT_EQ(DefaultUnitFormatter().GetSecondarySystem(), 1);
    EXPECT_FALSE(DefaultUnitFormatter().IsDualDisplay());
}

TEST_F(COrvaneGlobalsTest, ResetUndoesEveryChangeOfTheRun)
{
    COrvaneGlobals& g = OrvaneGlobals();
    g.m_strCoordinationMenuText = "no coordination files";
    g.m_ToolDialogs.m_dAirPropertiesIncrement = 5;
    g.m_Wizards.SetBoilerSystemZoneCount(3);
    g.m_SortDescriptors.Find("CPPNotes", 5344)->SetSortColumn(2);
    g.m_Defaults.OnProjectCreated(true);
    g.m_Defaults.m_Project.WeatherCountry() = "Canada";

    ResetOrvaneGlobals();
    COrvaneGlobals& fresh = OrvaneGlobals();
    EXPECT_TRUE(fresh.m_strCoordinationMenuText.IsEmpty());
    EXPECT_EQ(fresh.m_ToolDialogs.m_dAirPropertiesIncrement, 10);
    EXPECT_TRUE(fresh.m_Wizards.m_BoilerSystemZoneNames.IsEmpty());
    EXPECT_EQ(fresh.m_SortDescriptors.Find("CPPNotes", 5344)->GetSortColumn(), 0);
    EXPECT_EQ(fresh.m_Defaults.GetLiveProjectCount(), 0);
    EXPECT_EQ(fresh.m_Defaults.m_Project.WeatherCountry(), "USA");
}

TEST_F(COrvaneGlobalsTest, DefaultPrefixesExistOnceTheFirstProjectFillsThem)
{
    EXPECT_EQ(GetDefaultIDPrefix(7), "???");
    ProgramDefaults().OnProjectCreated(true);
    EXPECT_EQ(GetDefaultIDPrefix(7), "B");
    EXPECT_EQ(GetDefaultIDPrefix(242), "???");
    SetDefaultIDPrefix(266, "PW");
    SetDefaultIDPrefix(242, "X");
    EXPECT_EQ(GetDefaultIDPrefix(266), "PW");
    EXPECT_EQ(GetDefaultIDPrefix(242), "???");
}

TEST_F(COrvaneGlobalsTest, ResetKeepsTheInstalledCatalogues)
{
    SCatalogueLookups lookups;
    lookups.condensateNeutralizerManufacturerOfType = [](BYTE) -> WORD { return 7; };
    ResetOrvaneGlobals(lookups, [](EPipeService, int) { return std::vector<double>{1, 2}; });
    ResetOrvaneGlobals();
    COrvaneGlobals& g = OrvaneGlobals();
    EXPECT_EQ(g.m_ToolDialogs.m_nCondensateNeutralizerManufacturer, 7);
    g.m_Defaults.OnProjectCreated(true);
    EXPECT_EQ(g.m_Defaults.m_PipeMaterials.Service(EPipeService::Steam).m_DiameterData[0].GetSize(), 2);
}

}  // namespace
