#include "ui/framework/core/CAlternateChooser.h"

#include <gtest/gtest.h>

TEST(CAlternateChooser, OneManufacturerIsChosenAndItsTypesListed)
{
    CAlternateChooser c(2);
    c.AddAlternate(7, "Maker A", 1, "Inline");
    c.AddAlternate(7, "Maker A", 2, "End Suction");
    c.AddAlternate(7, "Maker A", 2, "End Suction");
    auto lists = c.RefillLists();
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0].m_Entries.size(), 1u);
    EXPECT_FALSE(lists[0].m_bEnabled);
    EXPECT_EQ(c.GetSelectedId(0), 7);
    ASSERT_EQ(lists[1].m_Entries.size(), 2u);
    EXPECT_TRUE(lists[1].m_bEnabled);
    EXPECT_FALSE(c.CanConfirm());
    c.SetLevel(1, 2, "End Suction");
    EXPECT_TRUE(c.CanConfirm());
}

TEST(CAlternateChooser, AnotherManufacturerWithoutTheTypeClearsIt)
{
    CAlternateChooser c(2);
    c.AddAlternate(7, "Maker A", 1, "Inline");
    c.AddAlternate(9, "Maker B", 2, "End Suction");
    c.SetLevel(0, 7, "Maker A");
    c.SetLevel(1, 1, "Inline");
    EXPECT_TRUE(c.CanConfirm());
    c.SetLevel(0, 9, "Maker B");
    EXPECT_EQ(c.GetSelectedId(1), -1);
    EXPECT_FALSE(c.CanConfirm());
}

TEST(CAlternateChooser, OnlyTheCurrentCombinationIsNoAlternate)
{
    CAlternateChooser c(2);
    EXPECT_FALSE(c.HasAlternates());
    EXPECT_FALSE(c.CanConfirm());
    c.SetLevel(0, 7, "Maker A");
    c.SetLevel(1, 1, "Inline");
    c.AddAlternate(7, "Maker A", 1, "Inline");
    EXPECT_FALSE(c.HasAlternates());
    c.AddAlternate(7, "Maker A", 2, "End Suction");
    EXPECT_TRUE(c.HasAlternates());
    EXPECT_STREQ(CAlternateChooser::NoAlternatesMessage(), "No alternates are available.");
}

TEST(CAlternateChooser, CandidatesOfTheWrongShapeOrWithoutNamesAreIgnored)
{
    CAlternateChooser two(2);
    two.AddAlternate(1, "A", 1, "T", 3, "10 ft", 2, "2");
    two.AddAlternate(1, "", 1, "T");
    EXPECT_TRUE(two.GetAlternates().empty());
    CAlternateChooser four(4);
    four.AddAlternate(1, "A", 1, "T");
    four.AddAlternate(1, "A", 1, "T", 3, "10 ft", 2, "");
    EXPECT_TRUE(four.GetAlternates().empty());
    four.AddAlternate(1, "A", 1, "T", 3, "10 ft", 2, "2");
    EXPECT_EQ(four.GetAlternates().size(), 1u);
}

TEST(CAlternateChooser, FourLevelsFilterByEveryLevelAbove)
{
    CAlternateChooser c(4);
    c.AddAlternate(1, "A", 1, "Active", 8, "8 ft", 2, "2");
    c.AddAlternate(1, "A", 1, "Active", 10, "10 ft", 1, "1");
    c.AddAlternate(1, "A", 1, "Active", 10, "10 ft", 3, "3");
    c.AddAlternate(2, "B", 1, "Active", 12, "12 ft", 1, "1");
    auto lists = c.RefillLists();
    EXPECT_EQ(lists[0].m_Entries.size(), 2u);
    EXPECT_TRUE(lists[1].m_Entries.empty());
    c.SetLevel(0, 1, "A");
    lists = c.RefillLists();
    EXPECT_EQ(c.GetSelectedId(1), 1);
    ASSERT_EQ(lists[2].m_Entries.size(), 2u);
    c.SetLevel(2, 10, "10 ft");
    auto fourth = c.RefillLevel(3);
    ASSERT_EQ(fourth.m_Entries.size(), 2u);
    EXPECT_EQ(fourth.m_Entries[1].m_strName, "3");
}
