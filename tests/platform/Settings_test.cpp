#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, MissingIsNotEmpty)
{
    CMemorySettingsStore store;
    CString s = "unchanged";
    EXPECT_FALSE(store.GetString("Options", "Expand Property Tree", s));
    EXPECT_EQ(s, "unchanged");
    store.WriteString("Options", "Expand Property Tree", "");
    EXPECT_TRUE(store.HasEntry("Options", "Expand Property Tree"));
    EXPECT_TRUE(store.GetString("Options", "Expand Property Tree", s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(store.GetProfileString("Options", "Missing", "dflt"), "dflt");
    EXPECT_EQ(store.GetProfileString("Options", "Expand Property Tree", "dflt"), "");
}

TEST(Settings, TypedValuesAndConversions)
{
    CMemorySettingsStore store;
    store.WriteInt("Backup", "Time", 15);
    store.WriteString("Options", "Widths", "1,2,3");
    store.WriteString("Options", "Count", "-42");
    store.WriteBinary("Options", "Layout", {0, 1, 255});
    int i = 0;
    CString s;
    std::vector<BYTE> b;
    EXPECT_TRUE(store.GetInt("Backup", "Time", i));
    EXPECT_EQ(i, 15);
    EXPECT_TRUE(store.GetString("Backup", "Time", s));
    EXPECT_EQ(s, "15");
    EXPECT_TRUE(store.GetInt("Options", "Count", i));
    EXPECT_EQ(i, -42);
    EXPECT_FALSE(store.GetInt("Options", "Widths", i));  // not one whole number
    EXPECT_EQ(store.GetProfileInt("Options", "Widths", 7), 7);
    EXPECT_TRUE(store.GetBinary("Options", "Layout", b));
    EXPECT_EQ(b, (std::vector<BYTE>{0, 1, 255}));
    EXPECT_FALSE(store.GetString("Options", "Layout", s));
    EXPECT_FALSE(store.GetBinary("Backup", "Time", b));

    EXPECT_EQ(store.GetEntries("Options"), (std::vector<CString>{"Count", "Layout", "Widths"}));
    store.DeleteEntry("Options", "Count");
    EXPECT_FALSE(store.HasEntry("Options", "Count"));
    store.DeleteSection("Options");
    EXPECT_TRUE(store.GetEntries("Options").empty());
    EXPECT_TRUE(store.HasEntry("Backup", "Time"));
}

TEST(Settings, CurrentStoreCanBeReplaced)
{
    CMemorySettingsStore mine;
    ISettingsStore* previous = SetSettingsStore(&mine);
    GetSettingsStore().WriteInt("Backup", "Time", 5);
    EXPECT_TRUE(mine.HasEntry("Backup", "Time"));
    SetSettingsStore(previous);
    EXPECT_NE(&GetSettingsStore(), &mine);
}

}  // namespace
