#include "ui/framework/core/CEditStateLists.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CEditStateLists, AnEntryIsNeverInBothLists)
{
    CEditStateLists lists;
    lists.SetControlMixed(2, 1001, 0);
    EXPECT_TRUE(lists.IsControlMixed(2, 1001, 0));
    lists.SetControlChanged(2, 1001, 0);
    EXPECT_FALSE(lists.IsControlMixed(2, 1001, 0));
    EXPECT_TRUE(lists.IsControlChanged(2, 1001, 0));
    lists.SetControlMixed(2, 1001, 0);
    EXPECT_FALSE(lists.IsControlChanged(2, 1001, 0));
    EXPECT_EQ(lists.GetMixed().GetSize(), 1);
    EXPECT_EQ(lists.GetChanged().GetSize(), 0);
}

TEST(CEditStateLists, EntriesAreKeptOnceInInsertionOrder)
{
    CEditStateLists lists;
    lists.SetControlChanged(-1, 5, 1);
    lists.SetControlChanged(0, 5, 1);
    lists.SetControlChanged(-1, 5, 1);
    ASSERT_EQ(lists.GetChanged().GetSize(), 2);
    EXPECT_EQ(lists.GetChanged()[0].m_nScenario, -1);
    EXPECT_EQ(lists.GetChanged()[1].m_nScenario, 0);
    // Scenario, control and page all take part in the key.
    EXPECT_FALSE(lists.IsControlChanged(-1, 5, 2));
    EXPECT_FALSE(lists.IsControlChanged(1, 5, 1));
}

TEST(CEditStateLists, PageMinusOneIsNoPage)
{
    CEditStateLists lists;
    lists.SetControlMixed(-1, 7, -1);
    lists.SetControlChanged(-1, 7, -1);
    EXPECT_EQ(lists.GetMixed().GetSize(), 0);
    EXPECT_EQ(lists.GetChanged().GetSize(), 0);
    EXPECT_FALSE(lists.IsControlMixed(-1, 7, -1));
}

TEST(CompareDoubleTolerance, TinyDifferencesAgreeLargerOnesAreMixed)
{
    EXPECT_FALSE(DoublesDiffer(1.0, 1.0 + 1e-10));
    EXPECT_TRUE(DoublesDiffer(1.0, 1.0 + 2e-9));
}

TEST(CompareDoubleTolerance, NanAgainstANumberDiffers)
{
    EXPECT_TRUE(DoublesDiffer(std::nan(""), 1.0));
    EXPECT_FALSE(DoublesDiffer(std::nan(""), std::nan("")));
}

TEST(CompareDoubles, ThreeWay)
{
    EXPECT_EQ(CompareDoubles(1.0, 1.0), 0);
    EXPECT_EQ(CompareDoubles(1.0, 2.0), -1);
    EXPECT_EQ(CompareDoubles(2.0, 1.0), 1);
}

TEST(FocusCheckSuppression, ScopeRestoresThePreviousState)
{
    ASSERT_FALSE(IsFocusCheckSuppressed());
    {
        CFocusCheckSuppression outer;
        EXPECT_TRUE(IsFocusCheckSuppressed());
        {
            CFocusCheckSuppression inner;
        }
        EXPECT_TRUE(IsFocusCheckSuppressed());
    }
    EXPECT_FALSE(IsFocusCheckSuppressed());
}
