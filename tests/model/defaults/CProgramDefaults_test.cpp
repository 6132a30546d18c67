#include "model/defaults/CProgramDefaults.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(CProgramDefaults, FreshStartWithNothingStoredAsksOnceAndStores)
{
    CProgramDefaults d;
    CMemorySettingsStore store;
    ASSERT_TRUE(d.OnProjectCreated(true));
    EXPECT_EQ(d.m_Prefixes.GetSize(), CPrefixDataArray::kFactoryCount);
    EXPECT_EQ(d.m_Project.m_PipeFixtureUnits.GetSize(), 52);
    EXPECT_FALSE(d.WereStored(store));

    int asked = 0;
    auto ask = [&](CProgramDefaults& defaults) {
        ++asked;
        // The user leaves province and station empty.
        EXPECT_EQ(defaults.m_Project.WeatherCountry(), "USA");
    };
    EXPECT_TRUE(d.LoadProgramDefaults(store, ask));
    EXPECT_EQ(asked, 1);
    // Reading an empty store changed nothing: every default is the factory one.
    CProjectDefaults factory;
    factory.FillTables();
    CMemorySettingsStore a, b;
    factory.ReadWrite(a, true);
    d.m_Project.ReadWrite(b, true);
    EXPECT_EQ(Dump(a), Dump(b));
    EXPECT_EQ(factory.m_AnnotationFonts, d.m_Project.m_AnnotationFonts);
    EXPECT_TRUE(d.WereStored(store));
    EXPECT_EQ(store.GetProfileInt("_Internal", "Used", -1), 1);
    EXPECT_EQ(Get(store, "Project", "Prefix 266"), "PWPIPE");

    // Next start: the empty texts read back as values, so no question.
    CProgramDefaults next;
    ASSERT_TRUE(next.OnProjectCreated(true));
    EXPECT_FALSE(next.LoadProgramDefaults(store, ask));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(next.m_Project.WeatherStation().IsEmpty());
}

TEST(CProgramDefaults, StoredPrefixesAndValuesReplaceFactoryOnes)
{
    CMemorySettingsStore store;
    {
        CProgramDefaults d;
        d.OnProjectCreated(true);
        d.m_Prefixes.SetPrefix(7, "HWB");
        d.m_Prefixes.SetPrefix(8, "");
        d.m_Project.MotorLarge() = CVoltPhase(480, 3);
        d.Store(store);
    }
    CProgramDefaults d;
    d.OnProjectCreated(true);
    EXPECT_FALSE(d.LoadProgramDefaults(store, nullptr));
    EXPECT_EQ(d.m_Prefixes.GetPrefix(7), "HWB");
    EXPECT_EQ(d.m_Prefixes.GetPrefix(8), "");
    EXPECT_EQ(d.m_Project.MotorLarge(), CVoltPhase(480, 3));
}

TEST(CProgramDefaults, FillCycleFollowsTheLiveProjects)
{
    CProgramDefaults d;
    EXPECT_TRUE(d.OnProjectCreated(true));
    EXPECT_FALSE(d.OnProjectCreated(false));  // a working copy never loads
    EXPECT_FALSE(d.OnProjectCreated(true));   // a second document: already loaded
    EXPECT_EQ(d.GetLiveProjectCount(), 3);
    d.OnProjectDestroyed();
    d.OnProjectDestroyed();
    EXPECT_TRUE(d.AreTablesFilled());
    d.OnProjectDestroyed();
    EXPECT_FALSE(d.AreTablesFilled());
    EXPECT_TRUE(d.m_Project.m_PipeFixtureUnits.IsEmpty());
    EXPECT_TRUE(d.m_PipeMaterials.Service(EPipeService::Hydronic).m_CostData[26].empty());
    d.OnProjectDestroyed();  // unbalanced call: the count stays at 0
    EXPECT_EQ(d.GetLiveProjectCount(), 0);
    EXPECT_TRUE(d.OnProjectCreated(true));  // reloads after the last project closed
    EXPECT_EQ(d.m_PipeMaterials.Service(EPipeService::Hydronic).m_CostData[26].size(), 8u);
}

TEST(CProgramDefaults, MalformedUsedMarkMeansNotStored)
{
    CMemorySettingsStore store;
    store.WriteInt("_Internal", "Used", 2);
    CProgramDefaults d;
    EXPECT_FALSE(d.WereStored(store));
    store.WriteString("_Internal", "Used", "");
    EXPECT_FALSE(d.WereStored(store));
    store.WriteInt("_Internal", "Used", 0);
    EXPECT_TRUE(d.WereStored(store));
}

}  // namespace
