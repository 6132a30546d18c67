#include "app/CCheckListCtrl.h"
#include "app/CMyVisualManager.h"

#include "AppTestSupport.h"

#include "platform/ByteFlags.h"

#include <gtest/gtest.h>

namespace {

TEST(CCheckListCtrl, HeaderBoxFollowsTheRowsAndChecksOrClearsThemAll)
{
    EnsureQApplication();
    CCheckListCtrl list;
    EXPECT_TRUE(list.IsHeaderChecked()); // an empty list has no unchecked row
    QTreeWidgetItem* a = list.AddRow({"a"}, false);
    list.AddRow({"b"}, true);
    list.AddRow({"c"}, false);
    EXPECT_FALSE(list.IsHeaderChecked());
    list.ToggleAll();
    EXPECT_TRUE(list.IsHeaderChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.topLevelItem(i)->checkState(0), Qt::Checked);
    a->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(list.IsHeaderChecked());
    a->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(list.IsHeaderChecked());
    list.ToggleAll();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.topLevelItem(i)->checkState(0), Qt::Unchecked);
}

TEST(SetByteFlags, SetsAndClearsTheMaskOnly)
{
    BYTE flags = 0x0F;
    SetByteFlags(false, flags, 0x06);
    EXPECT_EQ(flags, 0x09);
    SetByteFlags(true, flags, 0x30);
    EXPECT_EQ(flags, 0x39);
}

TEST(CMyVisualManager, InactiveTabTextIsADarkerShadeOfTheFace)
{
    EXPECT_EQ(CMyVisualManager::InactiveTabTextColour(RGB(255, 255, 255)), RGB(102, 102, 102));
    EXPECT_EQ(CMyVisualManager::InactiveTabTextColour(RGB(0, 0, 0)), RGB(0, 0, 0));
    // A light blue face gives a dark blue of the same hue.
    const COLORREF c = CMyVisualManager::InactiveTabTextColour(RGB(200, 220, 255));
    EXPECT_LT(GetRValue(c), GetBValue(c));
    EXPECT_LT(GetBValue(c), 200);
}

} // namespace
