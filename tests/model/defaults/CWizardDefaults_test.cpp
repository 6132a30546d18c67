#include "model/defaults/CWizardDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(CWizardDefaults, StartValues)
{
    CWizardDefaults w;
    EXPECT_EQ(w.m_bPumpComponentRightToLeft, 1);
    EXPECT_EQ(w.m_bPumpComponentForLoop, 0);
    EXPECT_EQ(w.m_nBoilerSystemBoilerType, 21);
    EXPECT_EQ(w.m_nBoilerSystemNeutralizerType, 3);
    EXPECT_EQ(w.m_nBoilerSystemBoilerManufacturer, 0);
    EXPECT_EQ(w.m_bBoilerSystemIncludeCondensateNeutralizer, 1);
    EXPECT_EQ(w.m_nBoilerSystemNeutralizerManufacturer, 36);
    EXPECT_EQ(w.m_nBoilerSystemZoneCount, 0);
    EXPECT_TRUE(w.m_BoilerSystemZoneNames.IsEmpty());
}

TEST(CWizardDefaults, DerivedAnswersComeFromTheCatalogueLookups)
{
    SCatalogueLookups lookups;
    lookups.hydronicBoilerManufacturerOfType = [](BYTE t) -> WORD { return t == 21 ? 5 : 0xFFFF; };
    lookups.condensateNeutralizerManufacturerOfType = [](BYTE) -> WORD { return 0xFFFF; };
    lookups.isBoilerTypeCondensing = [](BYTE) { return false; };
    CWizardDefaults w(&lookups);
    EXPECT_EQ(w.m_nBoilerSystemBoilerManufacturer, 5);
    EXPECT_EQ(w.m_nBoilerSystemNeutralizerManufacturer, CWizardDefaults::kNoManufacturer);
    EXPECT_EQ(w.m_bBoilerSystemIncludeCondensateNeutralizer, 0);
}

TEST(CWizardDefaults, ZoneCountNamesEmptyZonesAndKeepsGivenNames)
{
    CWizardDefaults w;
    w.SetBoilerSystemZoneCount(2);
    ASSERT_EQ(w.m_BoilerSystemZoneNames.GetSize(), 2);
    EXPECT_EQ(w.m_BoilerSystemZoneNames[1], "Zone 2");
    w.m_BoilerSystemZoneNames[0] = "Lobby";
    w.SetBoilerSystemZoneCount(3);
    EXPECT_EQ(w.m_BoilerSystemZoneNames[0], "Lobby");
    EXPECT_EQ(w.m_BoilerSystemZoneNames[2], "Zone 3");
    w.SetBoilerSystemZoneCount(1);
    EXPECT_EQ(w.m_BoilerSystemZoneNames.GetSize(), 1);
    EXPECT_EQ(w.m_nBoilerSystemZoneCount, 1);
    w.SetBoilerSystemZoneCount(-4);
    EXPECT_EQ(w.m_BoilerSystemZoneNames.GetSize(), 0);

    w.m_bPumpComponentForLoop = 1;
    w.Reset();
    EXPECT_EQ(w.m_bPumpComponentForLoop, 0);
    EXPECT_TRUE(w.m_BoilerSystemZoneNames.IsEmpty());
}

}  // namespace
