#include "ui/framework/core/CAnnotationFieldLists.h"

#include <gtest/gtest.h>

namespace {

using Codes = std::vector<WORD>;

TEST(CAnnotationFieldLists, SeveralAnnotationsShareTheirCommonFields)
{
    struct Case {
        const char* name;
        std::vector<Codes> included;
        Codes offered;
        Codes expectIncluded;
        Codes expectAvailable;
        bool mixed;
    } cases[] = {
        {"one", {{3, 1}}, {1, 2, 3, 4}, {3, 1}, {2, 4}, false},
        {"same", {{3, 1}, {3, 1}}, {1, 2, 3}, {3, 1}, {2}, false},
        {"common in first order", {{3, 1, 2}, {2, 3}}, {1, 2, 3}, {3, 2}, {1}, true},
        {"other has more", {{3}, {3, 1}}, {1, 3}, {3}, {1}, true},
        {"no longer offered", {{7, 1}}, {1, 2}, {1}, {2}, false},
    };
    for (const Case& c : cases) {
        CAnnotationFieldLists lists;
        lists.Load(c.included, c.offered);
        EXPECT_EQ(lists.GetIncluded(), c.expectIncluded) << c.name;
        EXPECT_EQ(lists.GetAvailable(), c.expectAvailable) << c.name;
        EXPECT_EQ(lists.IsMixed(), c.mixed) << c.name;
        EXPECT_FALSE(lists.IsChanged()) << c.name;
    }
}

TEST(CAnnotationFieldLists, AddRemoveAndMoveKeepTheOrder)
{
    CAnnotationFieldLists lists;
    lists.Load({{1}}, {0, 1, 2});
    EXPECT_EQ(lists.Add(1), 1);  // field 2 to the end
    EXPECT_EQ(lists.GetIncluded(), (Codes{1, 2}));
    EXPECT_EQ(lists.MoveUp(1), 0);
    EXPECT_EQ(lists.GetIncluded(), (Codes{2, 1}));
    EXPECT_EQ(lists.MoveUp(0), -1);
    EXPECT_EQ(lists.MoveDown(1), -1);
    EXPECT_FALSE(lists.CanMoveUp(true, 0));
    EXPECT_TRUE(lists.CanMoveDown(true, 0));
    EXPECT_FALSE(lists.CanMoveDown(false, 0));
    EXPECT_EQ(lists.Remove(0), 1);
    EXPECT_EQ(lists.GetAvailable(), (Codes{0, 2}));
    EXPECT_TRUE(lists.IsChanged());
    lists.Remove(0);
    EXPECT_FALSE(lists.CanConfirm());
    EXPECT_EQ(lists.Add(5), -1);
}

}  // namespace
