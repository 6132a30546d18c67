#include "ui/framework/core/OptionLists.h"

#include <gtest/gtest.h>

TEST(OptionLists, ListsShowTheirOwnOrder)
{
    auto status = GetOptionList(OptionList::ConstructionStatus);
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ(status[1].m_nCode, 3);
    EXPECT_STREQ(status[1].m_pszText, "Existing to be Demolished");
    auto vsd = GetOptionList(OptionList::VsdBy);
    ASSERT_EQ(vsd.size(), 4u);
    EXPECT_STREQ(vsd[2].m_pszText, "Integral by Mechanical");
    EXPECT_EQ(vsd[2].m_nCode, 3);
    EXPECT_EQ(GetOptionText(OptionList::AirStream, 4), "Return/Relief Air");
    EXPECT_EQ(GetOptionText(OptionList::EnergySource, 21), "VRF (Variable Refrigerant Flow)");
    EXPECT_EQ(GetOptionText(OptionList::EnergySource, 10), "");
    EXPECT_EQ(GetOptionText(OptionList::HeadLossMethod, 0), "");
}

TEST(OptionLists, CallerCodeListsEndAt255)
{
    const BYTE codes[] = {2, 0, 99, 8, 255, 1};
    auto entries = GetOptionEntries(OptionList::ConnectionType, codes, true);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_STREQ(entries[0].m_pszText, "Flange");
    EXPECT_STREQ(entries[1].m_pszText, "All");
    EXPECT_STREQ(entries[2].m_pszText, "Victaulic");
    EXPECT_TRUE(GetOptionEntries(OptionList::EnergySource, nullptr).empty());
}

TEST(MotorSpeeds, ConvertBetweenSixtyAndFiftyHertz)
{
    struct Case {
        double speed;
        bool toFifty;
        double expected;
    } cases[] = {
        {1800, true, 1500}, {1750, true, 1450}, {1150, true, 950}, {3500, true, 2900},
        {950, false, 1150}, {1450, false, 1750}, {1500, false, 1800}, {1200, false, 1450},
    };
    for (const Case& c : cases) {
        double s = c.speed;
        ConvertMotorSpeed(s, c.toFifty);
        EXPECT_DOUBLE_EQ(s, c.expected) << c.speed << (c.toFifty ? " to 50 Hz" : " to 60 Hz");
    }
    EXPECT_DOUBLE_EQ(GetMotorSpeeds(true)[1], 1450);
    EXPECT_DOUBLE_EQ(GetMotorSpeeds(false)[2], 3500);
}

TEST(MotorPowers, NextStandardPower)
{
    EXPECT_EQ(GetStandardMotorPowers().size(), 31u);
    EXPECT_DOUBLE_EQ(NextStandardMotorPower(0.1), 0.125);
    EXPECT_DOUBLE_EQ(NextStandardMotorPower(7.5), 7.5);
    EXPECT_DOUBLE_EQ(NextStandardMotorPower(-3.0), 0.0);
    EXPECT_DOUBLE_EQ(NextStandardMotorPower(230), 300);
}

TEST(SupplyText, ParsesTypedSupplies)
{
    struct Case {
        const char* text;
        bool accepted;
        int volts, phases;
    } cases[] = {
        {"460v/3ph", true, 460, 3}, {"460/3", true, 460, 3}, {"0/0", true, 0, 0},   {"480/", false, 0, 0},
        {"/3", false, 0, 0},        {"", false, 0, 0},       {"460", false, 0, 0}, {"n/a", true, 0, 0},
    };
    for (const Case& c : cases) {
        int v = -1, p = -1;
        EXPECT_EQ(ParseSupplyText(c.text, v, p), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(v, c.volts) << c.text;
            EXPECT_EQ(p, c.phases) << c.text;
        }
    }
}

TEST(StandardColors, SixteenNamedColours)
{
    auto colors = GetStandardColors();
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_STREQ(colors[13].m_pszName, "Fuchsia");
    EXPECT_EQ(colors[11].r, 192);
}
