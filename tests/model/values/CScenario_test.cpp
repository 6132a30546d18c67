#include "model/values/CScenario.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CScenario LoadScenario(WORD version, const Bytes& bytes)
{
    TestFile file;
    file.SetVersionTable({{CScenario::ClassId, version}});
    CScenario s;
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { s.Serialize(ar, f); }), 0u);
    return s;
}

} // namespace

TEST(CScenario, DescriptionsAreTrimmed)
{
    CScenario s("  Peak Cooling \t", CScenario::Kind_SummerCooling);
    EXPECT_EQ(s.GetDescription(), "Peak Cooling");
    s.SetDescription(" x ");
    EXPECT_EQ(s.GetDescription(), "x");
    EXPECT_TRUE(s.IsDefined());
    EXPECT_FALSE(CScenario().IsDefined());
    EXPECT_FALSE(CScenario("", 1).IsDefined());
}

TEST(CScenario, KindTests)
{
    struct Case {
        BYTE kind;
        bool heating, cooling, economizer, custom;
        const char* name;
    };
    const Case cases[] = {
        {0, true, false, false, false, "Winter Heating"}, {1, false, true, false, false, "Summer Cooling"},
        {2, false, true, true, false, "Economizer"},      {3, true, false, false, true, "Custom Heating"},
        {4, false, true, false, true, "Custom Cooling"},  {255, false, false, false, false, ""},
        {7, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CScenario s("x", c.kind);
        EXPECT_EQ(s.IsHeating(), c.heating);
        EXPECT_EQ(s.IsCooling(), c.cooling);
        EXPECT_EQ(s.IsEconomizer(), c.economizer);
        EXPECT_EQ(s.IsCustom(), c.custom);
        EXPECT_EQ(CScenario::GetTypeName(c.kind), c.name);
    }
    const BYTE* kinds = CScenario::GetScenarioKinds();
    EXPECT_EQ(kinds[4], 4);
    EXPECT_EQ(kinds[5], 255);
}

TEST(CScenario, ComparisonIgnoresCaseAndEditingIndexes)
{
    CScenario a("Peak", 1), b("PEAK", 1);
    EXPECT_FALSE(a != b);
    b.SetPreviousIndex(3);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a != CScenario("Peak", 2));

    CScenarioArray x, y;
    x.Add(new CScenario("A", 0));
    y.Add(new CScenario("a", 0));
    EXPECT_FALSE(x != y);
    x.NumberForEditing();
    EXPECT_TRUE(x != y);  // previous index 0 against -1
    x.ClearEditingIndexes();
    EXPECT_FALSE(x != y);
    y.Add(new CScenario("B", 1));
    EXPECT_TRUE(x != y);
    x.DeleteAll();
    y.DeleteAll();
}

TEST(CScenario, StoresDescriptionAndKind)
{
    CScenario s("Design Day", CScenario::Kind_CustomCooling);
    s.SetPreviousIndex(2);  // never stored
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { s.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().s("Design Day").b(4)));
    EXPECT_EQ(file.GetVersion(CScenario::ClassId), 2);
    const CScenario back = LoadScenario(2, bytes);
    EXPECT_FALSE(back != s);
    EXPECT_EQ(back.GetPreviousIndex(), -1);
}

TEST(CScenario, OlderVersionsLoadIntoTheCurrentForm)
{
    struct Case {
        WORD version;
        Bytes bytes;
        const char* description;
        BYTE kind;
    };
    const Case cases[] = {
        {0, ByteBuilder().s("Old").b(1).b(0), "Old", 1},
        {0, ByteBuilder().s("Old").b(0).b(1), "Old", 0},
        {0, ByteBuilder().s("Old").b(1).b(1), "Old", 2},
        {1, ByteBuilder().s("Peak Heating").b(0), "Winter Heating", 0},
        {1, ByteBuilder().s("Heating Season").b(0), "Winter Heating", 0},
        {1, ByteBuilder().s("Cooling Season").b(1), "Summer Cooling", 1},
        {1, ByteBuilder().s("peak heating").b(0), "peak heating", 0},
        {1, ByteBuilder().s("Peak Cooling").b(0), "Peak Cooling", 0},
        {2, ByteBuilder().s("Peak Heating").b(0), "Peak Heating", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const CScenario s = LoadScenario(c.version, c.bytes);
        EXPECT_EQ(s.GetDescription(), c.description);
        EXPECT_EQ(s.GetKind(), c.kind);
    }
}

TEST(CScenario, LoadRejectsNewerVersions)
{
    PromptGuard guard;
    TestFile file;
    file.SetVersionTable({{CScenario::ClassId, 3}});
    CScenario s;
    EXPECT_THROW(Load(file, ByteBuilder().s("x").b(0), [&](CArchive& ar, COrvaneFile* f) { s.Serialize(ar, f); }),
                 CUserException);
}
