#include "model/component/ComponentTypeNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ComponentTypeNames, PrefixNames)
{
    EXPECT_EQ(GetPrefixTypeName(0), "Active Chilled Beam");
    EXPECT_EQ(GetPrefixTypeName(177), "Pump, Pairvane®");
    EXPECT_EQ(GetPrefixTypeName(241), "Valve, Relief, Domestic");
    EXPECT_EQ(GetPrefixTypeName(242), "???");
    EXPECT_EQ(GetPrefixTypeName(268), "Humidifier Pressurized Water/Compressed Air Generator");
    EXPECT_EQ(GetPrefixTypeName(269), "???");
}

TEST(ComponentTypeNames, AnchorPoints)
{
    const CRectD r(0, 0, 4, 2);
    EXPECT_EQ(GetRectAnchorPoint(r, 4), CPointD(4, 1));
    EXPECT_EQ(GetRectAnchorPoint(r, 0), CPointD(2, 1));
    EXPECT_EQ(GetRectAnchorPoint(r, 7), CPointD(0, 2));
    EXPECT_EQ(GetRectAnchorPoint(r, 9), CPointD(0, 0));
    EXPECT_EQ(GetAnchorName(8), "Middle Left");
    EXPECT_EQ(GetAnchorName(9), "");
}

TEST(ComponentTypeNames, AnchorsTurnWithTheSymbol)
{
    EXPECT_EQ(TransformAnchor(1, 0), 0);
    EXPECT_EQ(TransformAnchor(4, 2), 2);
    EXPECT_EQ(TransformAnchor(1, 3), 1);   // top right goes to top left
    EXPECT_EQ(TransformAnchor(8, 3), 3);
    for (BYTE a = 0; a <= 9; ++a) {
        BYTE b = a;
        for (int i = 0; i < 4; ++i)
            b = TransformAnchor(1, b);
        EXPECT_EQ(b, a);
        // Every mirror undoes itself; a quarter turn undoes three.
        for (BYTE op : {4, 5, 6, 7})
            EXPECT_EQ(TransformAnchor(op, TransformAnchor(op, a)), a);
        EXPECT_EQ(TransformAnchor(3, TransformAnchor(1, a)), a);
    }
}

} // namespace
