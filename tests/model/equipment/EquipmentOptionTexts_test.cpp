#include "model/equipment/EquipmentOptionTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EquipmentOptionTexts, AirStreams)
{
    EXPECT_EQ(GetAirStreamText(4, TRUE, FALSE), "Ret/Rlf Air");
    EXPECT_EQ(GetAirStreamText(4, FALSE, TRUE), "Return/Relief");
    EXPECT_EQ(GetAirStreamText(9, FALSE, FALSE), "Transfer Air, Out");
    EXPECT_EQ(GetAirStreamText(10, FALSE, FALSE), "");
    EXPECT_EQ(GetAirStreamColor(5, FALSE), RGB(255, 255, 0));
    EXPECT_EQ(GetAirStreamColor(5, TRUE), RGB(170, 170, 0));
    EXPECT_EQ(GetAirStreamColor(8, FALSE), 0x13458Bu);
    EXPECT_EQ(GetAirStreamColor(200, FALSE), 0u);
}

TEST(EquipmentOptionTexts, CodesOutsideTheirTablesAreEmpty)
{
    EXPECT_EQ(GetPipeJointText(0, TRUE), "All");
    EXPECT_EQ(GetPipeJointText(0, FALSE), "Other");
    EXPECT_EQ(GetPipeJointText(9, FALSE), "");
    EXPECT_EQ(GetSteamServiceText(9), "Return - Liquid");
    EXPECT_EQ(GetSteamServiceText(13), "");
    EXPECT_EQ(GetPressureDropMethodText(0), "");
    EXPECT_EQ(GetPressureDropMethodText(9), "Input Equivalent Length");
    EXPECT_EQ(GetPressureDropMethodText(10), "");
    EXPECT_EQ(GetEquipmentStatusText(3), "Existing to be Demolished");
    EXPECT_EQ(GetDWVServiceColor(8), 0xA000A0u);
    EXPECT_EQ(GetDomesticServiceText(3), "Recirc.");
    EXPECT_EQ(GetRefrigerantStateText(5, TRUE), "LP Saturation");
    EXPECT_EQ(GetRefrigerantStateColor(5), 0xFF6464u);
    EXPECT_EQ(GetUsageText(8, TRUE), "Heating");
    EXPECT_EQ(GetUsageColor(3), 0xC00080u);
    EXPECT_EQ(GetEfficiencyRatingList()[5], 0xFF);
    EXPECT_EQ(GetEerSeerList()[2], 0xFF);
}

TEST(EquipmentOptionTexts, PreferredUsage)
{
    EXPECT_EQ(GetUsagePreference(TRUE, 1), 100);
    EXPECT_EQ(GetUsagePreference(FALSE, 4), 96);
    EXPECT_EQ(GetUsagePreference(FALSE, 1), 0);
    const std::vector<BYTE> heating{3, 5, 11};
    EXPECT_EQ(ChoosePreferredUsage(TRUE, heating), 11);
    const std::vector<BYTE> none{1, 10};
    EXPECT_EQ(ChoosePreferredUsage(FALSE, none), 0);
}

} // namespace
