// The neutralizer catalogue: which maker offers a type and which type stays
// when the maker changes.
#include "components/boilers/CondensateNeutralizerTypes.h"

#include <gtest/gtest.h>

TEST(CondensateNeutralizerTypes, MakerOfEachTypeAndTheTexts)
{
    for (BYTE t = 0; t <= 11; ++t)
        EXPECT_EQ(FindCondensateNeutralizerManufacturer(t), t <= 2 ? 0 : 36) << int(t);
    EXPECT_EQ(FindCondensateNeutralizerManufacturer(12), 0xFFFF);
    EXPECT_EQ(GetCondensateNeutralizerTypeString(3, FALSE), CString(" Any Standard"));
    EXPECT_EQ(GetCondensateNeutralizerTypeString(3, TRUE), CString("Standard"));
    EXPECT_EQ(GetCondensateNeutralizerTypeString(8, TRUE), CString("Tank with Pump"));
    EXPECT_EQ(GetCondensateNeutralizerTypeString(12, FALSE), CString());
}

TEST(CondensateNeutralizerTypes, TypeFollowsTheMaker)
{
    struct Case {
        BYTE type;
        WORD maker;
        BYTE expected;
    };
    const Case cases[] = {
        {3, 0, 1}, {4, 0, 1}, {5, 0, 1}, {9, 0, 1},                 // capsules
        {6, 0, 2}, {7, 0, 2}, {8, 0, 2}, {10, 0, 2}, {11, 0, 2},    // tanks
        {12, 0, 0},
        {1, 36, 4}, {2, 36, 6}, {0, 36, 3}, {12, 36, 3},
        {7, 36, 7}, {2, 0, 2},                                       // already the maker's
        {5, 99, 5},                                                  // an unknown maker keeps it
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchCondensateNeutralizerTypeToManufacturer(c.type, c.maker), c.expected)
            << int(c.type) << " " << c.maker;
}
