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

TEST(DialogLayout, ControlTintsFollowTheShownScenario)
{
    const COLORREF lightRed = RGB(255, 233, 233), darkRed = RGB(255, 200, 200);
    const COLORREF lightBlue = RGB(233, 233, 255), darkBlue = RGB(200, 200, 255);
    struct Case { bool perScenario, red, blue, readOnly, heating; COLORREF tint; } cases[] = {
        {true, false, false, false, true, lightRed},  {true, false, false, true, true, darkRed},
        {true, false, false, false, false, lightBlue}, {true, false, false, true, false, darkBlue},
        {true, false, true, false, true, lightRed},   // per-scenario wins over the blue list
        {false, true, false, false, false, lightRed}, {false, false, true, true, true, darkBlue},
        {false, false, false, false, true, NoTint},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetControlTint(c.perScenario, c.red, c.blue, c.readOnly, c.heating), c.tint);
}
