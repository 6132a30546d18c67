#include "model/globals/SharedTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedTexts, Texts)
{
    EXPECT_EQ(g_strNotApplicable, "n/a");
    EXPECT_EQ(g_strNote, "(Note)");
    EXPECT_EQ(g_strSeparator, ", ");
}

TEST(SharedTexts, JoinedTextNeverHoldsAStraySeparator)
{
    struct Case {
        const char* target;
        const char* item;
        const char* expected;
    } cases[] = {
        {"", "Air Vent", "Air Vent"},
        {"Air Vent", "Automatic", "Air Vent, Automatic"},
        {"Air Vent", "", "Air Vent"},
        {"", "", ""},
        {"Valve, Relief", "Hydronic", "Valve, Relief, Hydronic"},
    };
    for (const Case& c : cases) {
        CString target(c.target);
        AppendDelimited(target, c.item, g_strSeparator);
        EXPECT_EQ(target, c.expected);
    }
}

}  // namespace
