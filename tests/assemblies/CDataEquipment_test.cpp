#include "assemblies/CDataEquipment.h"

#include "model/globals/COrvaneGlobals.h"

#include <gtest/gtest.h>

namespace {

class DataEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOrvaneGlobals(SCatalogueLookups{}, {}); }
    void TearDown() override { ResetOrvaneGlobals(SCatalogueLookups{}, {}); }
};

TEST_F(DataEquipmentTest, HotWaterBoilerDefaults)
{
    const CDataBoilerHydronic b;
    EXPECT_EQ(b.m_Quantity, 1u);
    EXPECT_EQ(b.m_Type, 21);
    // Only the generic maker offers the hot-water boiler types.
    EXPECT_EQ(b.m_Manufacturer, 0);
    EXPECT_EQ(b.m_LoadPortion, 1.0);
    EXPECT_EQ(b.m_Fluid, CFluid());
    EXPECT_EQ(b.m_EnteringTemperature, 150.0);
    EXPECT_EQ(b.m_LeavingTemperature, 180.0);
    // Type 21 condenses, so a neutralizer is included; maker 36 offers type 3.
    EXPECT_TRUE(b.m_IncludeNeutralizer);
    EXPECT_EQ(b.m_NeutralizerType, 3);
    EXPECT_EQ(b.m_NeutralizerManufacturer, 36);
    EXPECT_EQ(b.m_Working.m_FlowCodeHeating, 3);
    EXPECT_EQ(b.m_Working.m_Pump.m_Type, 6);
}

TEST_F(DataEquipmentTest, DefaultMakersComeFromTheInstalledCatalogues)
{
    SCatalogueLookups lookups;
    lookups.hydronicBoilerManufacturerOfType = [](BYTE) -> WORD { return 7; };
    lookups.isBoilerTypeCondensing = [](BYTE) { return false; };
    lookups.manufacturerOfType = [](ECatalogueKind kind, BYTE, BYTE type) -> WORD {
        return kind == ECatalogueKind::ChillerWCHR && type == 1 ? 22 : kNoManufacturer;
    };
    ResetOrvaneGlobals(lookups, {});
    const CDataBoilerHydronic b;
    EXPECT_EQ(b.m_Manufacturer, 7);
    EXPECT_FALSE(b.m_IncludeNeutralizer);
    EXPECT_EQ(CDataChillerWCHR().m_Manufacturer, 22);
    EXPECT_EQ(CDataChillerWC().m_Manufacturer, kNoManufacturer);
    EXPECT_EQ(CDataChillerWC().m_EconomizerPortion, 0.75);
}

TEST_F(DataEquipmentTest, TowerAndSourceKinds)
{
    CDataCoolingTower tower;
    EXPECT_EQ(tower.m_Type, 2);
    EXPECT_FALSE(tower.IsClosedCircuit());
    for (BYTE t : {6, 7}) {
        tower.m_Type = t;
        EXPECT_TRUE(tower.IsClosedCircuit());
    }
    CDataHeatSourceSink source;
    EXPECT_TRUE(source.IsClosedLoop());
    source.m_Type = 7;
    EXPECT_TRUE(source.IsClosedLoop());
    source.m_Type = 3;
    EXPECT_FALSE(source.IsClosedLoop());

    const CDataHeatPumpFF ff;
    EXPECT_EQ(ff.m_EnteringHeating, 70.0);
    EXPECT_EQ(ff.m_EnteringCooling, 55.0);
    EXPECT_EQ(ff.m_LeavingHeating, 85.0);
    EXPECT_EQ(ff.m_LeavingCooling, 45.0);
}

} // namespace
