#include "ui/framework/core/DialogLayout.h"

#include <gtest/gtest.h>

TEST(ListColumns, FixedWidthsFirstSharesOfTheRest)
{
    const CListColumn columns[] = {{"Name", 0, 100}, {"Value", 0, 0.5}, {"Unit", 0, 0.5}};
    EXPECT_EQ(ComputeListColumnWidths(400, columns), (std::vector<int>{100, 150, 150}));
    const CListColumn scenario[] = {{"New", 2, 0.15}, {"Description", 0, 0.45}, {"Usage", 0, 0.40}};
    EXPECT_EQ(ComputeListColumnWidths(200, scenario), (std::vector<int>{30, 90, 80}));
    // A header-sized column (-2) is passed through for the list view to size.
    const CListColumn header[] = {{"Dry Bulb Temp", 1, -2}};
    EXPECT_EQ(ComputeListColumnWidths(300, header), (std::vector<int>{-2}));
}

TEST(ContextHelp, TableThenScenarioComboFallback)
{
    const CHelpEntry table[] = {{5309, 109000}, {6814, 109001}, {0, 0}, {7000, 5}};
    EXPECT_EQ(FindHelpId(table, 6814), 109001u);
    EXPECT_EQ(FindHelpId(table, 8481), 3008u);
    EXPECT_EQ(FindHelpId(table, 7000), 0u);
    EXPECT_EQ(FindHelpId(table, -1), 0u);
}
