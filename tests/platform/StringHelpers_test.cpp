#include "platform/StringHelpers.h"

#include <gtest/gtest.h>

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(StringHelpers, CompareNatural)
{
    struct Case { const char* a; const char* b; int want; } cases[] = {
        {"Pump 2", "Pump 10", -1},
        {"pump 10", "PUMP 10", 0},
        {"P-1A", "P-1B", -1},
        {"AHU-9", "ahu-10", -1},
        {"x007", "x7", 1},  // equal values: more leading zeros after
        {"x7", "x007", -1},
        {"B", "a", 1},
        {"Zone", "Zone 1", -1},
        {"", "", 0},
        {"1", "", 1},
        {"99999999999999999999999", "100000000000000000000000", -1},  // no overflow
        {"\xC3\x89tage 2", "\xC3\xA9tage 10", -1},                      // Étage / étage
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareNatural(c.a, c.b)), c.want) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CompareNatural(c.b, c.a)), -c.want) << c.b << " vs " << c.a;
    }
    EXPECT_EQ(CompareNatural(nullptr, ""), 0);
}

TEST(StringHelpers, SortStringsNatural)
{
    CStringArray a;
    for (const char* s : {"Pump 10", "pump 2", "Boiler", "Pump 1"})
        a.Add(s);
    SortStringsNatural(a);
    EXPECT_EQ(JoinStrings(a, "|"), "Boiler|Pump 1|pump 2|Pump 10");
}

TEST(StringHelpers, JoinStrings)
{
    CStringArray same;
    same.Add("4\"");
    same.Add("4\"");
    EXPECT_EQ(JoinStrings(same, ", ", true), "4\"");
    EXPECT_EQ(JoinStrings(same, ", "), "4\", 4\"");
    same.Add("");
    EXPECT_EQ(JoinStrings(same, "/", true), "4\"/4\"/");
    EXPECT_EQ(JoinStrings(CStringArray(), ", ", true), "");
}

}  // namespace
