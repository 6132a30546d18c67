#include "model/defaults/CToolDialogDefaults.h"

#include <gtest/gtest.h>

namespace {

void ExpectRH(const CPsychrometricData& s, double db, double rh)
{
    EXPECT_EQ(s.GetGiven(), CPsychrometricData::kDryBulb | CPsychrometricData::kRelativeHumidity);
    EXPECT_EQ(s.GetDryBulb(), db);
    EXPECT_EQ(s.GetRelativeHumidity(), rh);
    EXPECT_TRUE(s.NeedsRecalculation());  // solved only when a dialog calculates it
}

TEST(CToolDialogDefaults, FirstOpeningOfEachDialog)
{
    CToolDialogDefaults d;
    ExpectRH(d.m_AirPropertiesMinimum, 0, 0.4);
    ExpectRH(d.m_AirPropertiesMaximum, 100, 0.4);
    EXPECT_EQ(d.m_bAirPropertiesRelativeHumidity, 1);
    EXPECT_EQ(d.m_dAirPropertiesIncrement, 10);
    ExpectRH(d.m_MixedAirStreamA, 0, 0.4);
    ExpectRH(d.m_MixedAirStreamB, 72, 0.3);
    EXPECT_EQ(d.m_dMixedAirAirflowA, 5000);
    EXPECT_EQ(d.m_dMixedAirAirflowB, 5000);
    EXPECT_EQ(d.m_FluidPropertiesFluid, CFluid(CFluid::kWater, 0));
    EXPECT_EQ(d.m_dFluidPropertiesMinimum, 100);
    EXPECT_EQ(d.m_dFluidPropertiesMaximum, 200);
    EXPECT_EQ(d.m_dFluidPropertiesIncrement, 10);
    EXPECT_EQ(d.GetWater(), CFluid(CFluid::kWater, 0));
    EXPECT_EQ(d.m_nCondensateNeutralizerType, 3);
    EXPECT_EQ(d.m_nCondensateNeutralizerManufacturer, 36);
    EXPECT_EQ(d.m_nGlycolFeedSystemType, 2);
    EXPECT_EQ(d.m_nGlycolFeedSystemManufacturer, 36);
    EXPECT_EQ(d.m_dGlycolFeedSystemStaticHeight, 20);
}

TEST(CToolDialogDefaults, EditsLastUntilReset)
{
    CToolDialogDefaults d;
    d.m_dMixedAirAirflowA = 1200;
    d.m_FluidPropertiesFluid.SetType(CFluid::kPropyleneGlycol);
    d.Reset();
    EXPECT_EQ(d.m_dMixedAirAirflowA, 5000);
    EXPECT_EQ(d.m_FluidPropertiesFluid.GetType(), CFluid::kWater);
}

TEST(CToolDialogDefaults, ManufacturersFollowTheCatalogues)
{
    SCatalogueLookups lookups;
    lookups.glycolFeedSystemManufacturerOfType = [](BYTE t) -> WORD { return t == 2 ? 12 : 0xFFFF; };
    lookups.condensateNeutralizerManufacturerOfType = [](BYTE) -> WORD { return 0xFFFF; };
    CToolDialogDefaults d(&lookups);
    EXPECT_EQ(d.m_nGlycolFeedSystemManufacturer, 12);
    EXPECT_EQ(d.m_nCondensateNeutralizerManufacturer, CToolDialogDefaults::kNoManufacturer);
}

TEST(CToolDialogDefaults, InstallationStatusNotes)
{
    EXPECT_EQ(CToolDialogDefaults::GetInstallationStatusNote(0), "EXISTING TO REMAIN EQUIPMENT");
    EXPECT_EQ(CToolDialogDefaults::GetInstallationStatusNote(1), "");
    EXPECT_EQ(CToolDialogDefaults::GetInstallationStatusNote(2), "FUTURE EQUIPMENT");
    EXPECT_EQ(CToolDialogDefaults::GetInstallationStatusNote(3), "EXISTING TO BE DEMOLISHED EQUIPMENT");
    EXPECT_EQ(CToolDialogDefaults::GetInstallationStatusNote(4), "");
    EXPECT_EQ(g_strASMECertified, "ASME CERTIFIED");
}

}  // namespace
