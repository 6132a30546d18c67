#include "model/defaults/VoltPhaseList.h"

#include <gtest/gtest.h>

namespace {

TEST(VoltPhaseList, FullListFromNotApplicableTo4160)
{
    const auto texts = GetVoltPhaseListTexts(false);
    ASSERT_EQ(texts.size(), 29u);
    EXPECT_EQ(texts.front(), "n/a");
    EXPECT_EQ(texts[7], "208v/1ph");
    EXPECT_EQ(texts[8], "208v/3ph");
    EXPECT_EQ(texts[26], "796v/3ph");
    EXPECT_EQ(texts.back(), "4160v/3ph");
    EXPECT_TRUE(GetVoltPhaseList()[0].IsUndefined());
}

TEST(VoltPhaseList, SinglePhaseListKeepsTheUndefinedSupply)
{
    const std::vector<CString> expected = {"n/a", "24v/1ph", "110v/1ph", "115v/1ph", "120v/1ph", "208v/1ph",
                                           "220v/1ph", "230v/1ph", "240v/1ph", "265v/1ph", "277v/1ph"};
    EXPECT_EQ(GetVoltPhaseListTexts(true), expected);
}

TEST(VoltPhaseList, EveryListedTextNamesItsOwnSupply)
{
    // Volts are listed rising; a voltage offered in both forms shows 1 phase first.
    const auto& list = GetVoltPhaseList();
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_LE(list[i - 1].GetVolts(), list[i].GetVolts());
        if (list[i - 1].GetVolts() == list[i].GetVolts()) {
            EXPECT_LT(list[i - 1].GetPhases(), list[i].GetPhases());
        }
        CString expected;
        expected.Format("%dv/%dph", list[i].GetVolts(), list[i].GetPhases());
        EXPECT_EQ(list[i].Format(false, false, false), expected);
    }
}

}  // namespace
