#include "model/defaults/CPrefixData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CPrefixData, FactoryListHoldsEveryCodeButTheUnusedOne)
{
    CPrefixDataArray list;
    list.SetFactoryPrefixes();
    ASSERT_EQ(list.GetSize(), CPrefixDataArray::kFactoryCount);
    std::set<short> codes;
    for (const SPrefixData& p : list) {
        EXPECT_TRUE(codes.insert(p.nType).second) << p.nType;
        EXPECT_FALSE(p.strPrefix.IsEmpty());
    }
    EXPECT_EQ(codes.count(242), 0u);
    EXPECT_EQ(*codes.begin(), 0);
    EXPECT_EQ(*codes.rbegin(), 268);

    struct { short code; const char* prefix; } expected[] = {
        {0, "ACB"}, {7, "B"}, {8, "B"}, {46, "OC"}, {265, "CCLR"}, {169, "DPIPE"}, {266, "PWPIPE"},
        {174, "VRFPIPE"}, {261, "WINDOW"}, {268, "HU"}, {99, "SECTION"}};
    for (const auto& e : expected)
        EXPECT_EQ(list.GetPrefix(e.code), e.prefix) << e.code;
    EXPECT_EQ(list.GetPrefix(242), "???");
    EXPECT_EQ(list.GetPrefix(-1), "???");
    EXPECT_EQ(list.GetPrefix(269), "???");

    // List order keeps related kinds together: the pressurized-water pipe
    // stands between the hydronic and the refrigerant pipe.
    EXPECT_EQ(list[list.FindType(171) + 1].nType, 266);
    EXPECT_EQ(list[list.FindType(266) + 1].nType, 172);
}

TEST(CPrefixData, SettingAPrefixTouchesOnlyItsCode)
{
    CPrefixDataArray list;
    list.SetFactoryPrefixes();
    EXPECT_TRUE(list.SetPrefix(7, "HWB"));
    EXPECT_EQ(list.GetPrefix(7), "HWB");
    EXPECT_EQ(list.GetPrefix(8), "B");
    EXPECT_FALSE(list.SetPrefix(242, "X"));
    EXPECT_EQ(list.GetPrefix(242), "???");
    EXPECT_EQ(list.GetSize(), CPrefixDataArray::kFactoryCount);

    list.SetFactoryPrefixes();  // refilling replaces, never appends
    EXPECT_EQ(list.GetSize(), CPrefixDataArray::kFactoryCount);
    EXPECT_EQ(list.GetPrefix(7), "B");
}

}  // namespace
