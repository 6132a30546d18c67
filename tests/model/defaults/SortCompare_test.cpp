#include "model/defaults/SortCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace SortCompare;

namespace {

TEST(SortCompare, TextKinds)
{
    EXPECT_LT(Text("abc", "ABD"), 0);
    EXPECT_EQ(Text("Pump", "PUMP"), 0);
    EXPECT_GT(Text("a_", "AZ"), 0);  // letters compare in upper case: '_' sorts after 'Z'
    EXPECT_LT(ExactText("B", "a"), 0);
    EXPECT_LT(NaturalText("P-2", "P-10"), 0);
    EXPECT_LT(NaturalText("p-2", "P-3"), 0);
}

TEST(SortCompare, NumbersFlagsAndBits)
{
    EXPECT_LT(Number(-999, 0), 0);  // a value not set comes first among smaller-first numbers
    EXPECT_GT(NumberLargerFirst(-999, 0), 0);
    EXPECT_LT(CountLargerFirst(3, 2), 0);
    EXPECT_LT(WholeNumberLargerFirst(4000000000u, 1), 0);
    EXPECT_LT(Voltage(CVoltPhase(208, 1), CVoltPhase(208, 3)), 0);
    EXPECT_GT(Voltage(CVoltPhase(460, 3), CVoltPhase(208, 3)), 0);
    EXPECT_LT(Flag(1, 0), 0);
    EXPECT_EQ(Flag(2, 1), 0);
    EXPECT_LT(CoordinationBits(0b01, 0b10), 0);
    EXPECT_EQ(CoordinationBits(1u << 10, 0), 0);  // only bits 0 to 9 count
}

TEST(SortCompare, OperatingConditions)
{
    const double a[] = {5, 3, 9}, b[] = {5, 4, 1}, c[] = {0, 4, 1};
    EXPECT_GT(PerConditionLargerFirst(a, b), 0);
    EXPECT_EQ(PerConditionLargerFirst(c, a), 0);  // stops at the first row's 0
    const double d[] = {-5, -1};
    EXPECT_EQ(LargestOverConditions(d, std::span<const double>()), 0);
    EXPECT_LT(LargestOverConditions(b, a), 0);
}

TEST(SortCompare, SummaryListOpensWithLargestValueThenIdentification)
{
    struct Row {
        const char* id;
        const char* description;
        double value;
    };
    std::vector<Row> rows = {{"P-10", "Pump", 5}, {"P-2", "Pump", 5}, {"B-1", "Boiler", 9}, {"V-1", "Valve", -999999}};
    CSortColumns sort(3, 2);
    auto less = [&](const Row& x, const Row& y) {
        return CompareRows(sort, 2, [&](int column) {
                   switch (column) {
                   case 0: return NaturalText(x.id, y.id);
                   case 1: return Text(x.description, y.description);
                   case 2: return NumberLargerFirst(x.value, y.value);
                   default: return 0;
                   }
               })
            < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    EXPECT_STREQ(rows[0].id, "B-1");
    EXPECT_STREQ(rows[1].id, "P-2");
    EXPECT_STREQ(rows[2].id, "P-10");
    EXPECT_STREQ(rows[3].id, "V-1");

    sort.SetSortColumn(1);  // a click on "Description"
    std::stable_sort(rows.begin(), rows.end(), less);
    EXPECT_STREQ(rows[0].id, "B-1");
    EXPECT_STREQ(rows[1].id, "P-2");
    EXPECT_STREQ(rows[3].id, "V-1");
}

}  // namespace
