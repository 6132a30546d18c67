#include "model/defaults/CSortColumns.h"
#include "model/defaults/CSortDescriptors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<int> Order(CSortColumns& sc, int mode)
{
    sc.GetCompareOrder(mode);
    std::vector<int> out;
    for (int i = 0; i < sc.GetColumnCount(); ++i)
        out.push_back(sc.GetCompareColumn(i));
    return out;
}

struct OrderCase {
    int count, sort, mode;
    std::vector<int> expected;
};

TEST(CSortColumns, CompareOrderByMode)
{
    const OrderCase cases[] = {
        {5, 2, 2, {2, 3, 4, 0, 1}},
        {5, 3, 2, {3, 2, 4, 0, 1}},
        {5, 0, 2, {0, 1, 2, 3, 4}},
        {5, 1, 2, {1, 0, 2, 3, 4}},
        {5, 3, 1, {3, 1, 2, 4, 0}},
        {5, 0, 1, {0, 1, 2, 3, 4}},
        {4, 2, 0, {2, 0, 1, 3}},
        {4, 2, 3, {2, 0, 1, 3}},
        {4, 3, 3, {3, 0, 1, 2}},
        {6, 5, 7, {5, 0, 1, 2, 3, 4}},
        {1, 0, 0, {0}},
        {1, 0, 2, {0}},
    };
    for (const OrderCase& c : cases) {
        CSortColumns sc(c.count, c.sort);
        EXPECT_EQ(Order(sc, c.mode), c.expected) << c.count << " columns, sort " << c.sort << ", mode " << c.mode;
    }
}

TEST(CSortColumns, EveryModeGivesAPermutationForEverySortColumn)
{
    for (int count = 1; count <= 9; ++count)
        for (int s = 0; s < count; ++s)
            for (int mode = 0; mode <= 4; ++mode) {
                CSortColumns sc(count, s);
                const auto order = Order(sc, mode);
                EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<size_t>(count));
                EXPECT_EQ(order.front(), s);
                // Mode 3 orders like mode 0 for every sort column below the count.
                if (mode == 3) {
                    CSortColumns plain(count, s);
                    EXPECT_EQ(order, Order(plain, 0));
                }
            }
}

TEST(CSortColumns, ShrinkingTheCountResetsAnOutOfRangeSortColumn)
{
    CSortColumns sc(5, 4);
    sc.SetColumnCount(3);
    EXPECT_EQ(sc.GetSortColumn(), 0);
    sc.SetSortColumn(2);
    sc.SetColumnCount(3);
    EXPECT_EQ(sc.GetSortColumn(), 2);
}

TEST(CSortColumns, OrderNeverRunsPastItsBuffer)
{
    // More columns than the buffer holds, and a sort column far outside them.
    CSortColumns sc(40, 1000);
    sc.SetSortColumn(1000);
    for (int mode = 0; mode <= 3; ++mode) {
        sc.GetCompareOrder(mode);
        EXPECT_LE(sc.GetCompareOrderLength(), CSortColumns::kMaxColumns);
    }
    EXPECT_EQ(sc.GetCompareColumn(CSortColumns::kMaxColumns), -1);
}

TEST(CSortDescriptors, TableHoldsEveryListOnce)
{
    const auto table = GetSortDescriptorTable();
    ASSERT_EQ(table.size(), 337u);
    std::set<std::pair<std::string, int>> keys;
    int summary = 0, maker = 0;
    for (const auto& row : table) {
        EXPECT_TRUE(keys.insert({row.pszOwner, row.nListId}).second) << row.pszOwner;
        EXPECT_GE(row.nColumnCount, 1);
        EXPECT_LE(row.nColumnCount, 9);
        EXPECT_LT(row.nInitialSortColumn, row.nColumnCount) << row.pszOwner;
        if (row.nListId == 5309 && row.nCompareMode == 2 && row.nInitialSortColumn == 2)
            ++summary;
        if (row.nListId == 5615 && row.nColumnCount == 2)
            ++maker;
    }
    EXPECT_EQ(summary, 172);
    EXPECT_EQ(maker, 57);
}

TEST(CSortDescriptors, ClickedColumnLastsUntilReset)
{
    CSortDescriptors all;
    CSortColumns* sel = all.Find("CPPFanCoilSelectionElectricalVSD", 5615);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->GetSortColumn(), 1);  // opens by model, then maker
    EXPECT_EQ(all.GetCompareMode("CPPFanCoilSelectionElectricalVSD", 5615), 2);
    sel->SetSortColumn(0);
    EXPECT_EQ(all.Find("CPPFanCoilSelectionElectricalVSD", 5615)->GetSortColumn(), 0);
    all.Reset();
    EXPECT_EQ(all.Find("CPPFanCoilSelectionElectricalVSD", 5615)->GetSortColumn(), 1);

    EXPECT_EQ(all.Find("CPPFittingPipeSelection", 5615)->GetSortColumn(), 0);
    EXPECT_EQ(all.Find("CPPFanSelection", 5615)->GetColumnCount(), 9);
    EXPECT_EQ(all.Find("CDlgLinkedFileKavoLoad", 7347)->GetColumnCount(), 1);
    EXPECT_EQ(all.Find("CDlgLinkedFileKavoLoad", 7345)->GetColumnCount(), 3);
    EXPECT_EQ(all.Find("CPPFanSelection", 5309), nullptr);
    EXPECT_EQ(all.GetCompareMode("CPPNoSuchPage", 5309), -1);
}

}  // namespace
