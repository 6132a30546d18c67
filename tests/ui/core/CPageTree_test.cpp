#include "ui/framework/core/CPageTree.h"

#include <gtest/gtest.h>

TEST(PageTreeWidth, AnEighthOfTheScreenAtLeast250)
{
    EXPECT_EQ(PageTreeWidth(1920), 250);
    EXPECT_EQ(PageTreeWidth(2560), 320);
    EXPECT_EQ(PageTreeWidth(1000), 250);
}

TEST(SplitCaption, TakesTheFirstLevelAndItsTag)
{
    CCaptionLevel a = SplitCaption("Selection{IconSelection}::Electrical::Pump");
    EXPECT_EQ(a.m_strHead, "Selection");
    EXPECT_EQ(a.m_strRest, "Electrical::Pump");
    EXPECT_EQ(a.m_nImage, 11);
    CCaptionLevel b = SplitCaption("Load, Cooling{IconLoadCooling}");
    EXPECT_EQ(b.m_strHead, "Load, Cooling");
    EXPECT_EQ(b.m_strRest, "");
    EXPECT_EQ(b.m_nImage, 9);
    EXPECT_EQ(SplitCaption("General").m_nImage, 0);
}

namespace {
std::vector<CString> SheetCaptions()
{
    return {"General", "Hydronic{IconHydronic}::Temperature/Flow", "Selection{IconSelection}::Pump",
            "Hydronic{IconHydronic}::Head Loss", "Coordination::Cost::Additional", "Selection{IconSelection}::Electrical"};
}
}  // namespace

TEST(CPageTree, FoldersGatherPagesOfOnePath)
{
    CPageTree tree;
    tree.Build(SheetCaptions(), {});
    const auto& roots = tree.GetRoots();
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0]->m_strText, "General");
    EXPECT_EQ(roots[0]->m_nPage, 0);
    EXPECT_EQ(roots[1]->m_strText, "Hydronic");
    EXPECT_EQ(roots[1]->m_nPage, -1);
    EXPECT_EQ(roots[1]->m_nImage, 4);
    ASSERT_EQ(roots[1]->m_Children.size(), 2u);
    EXPECT_EQ(roots[1]->m_Children[1]->m_nPage, 3);
    EXPECT_EQ(roots[3]->m_Children[0]->m_Children[0]->m_strText, "Additional");
    // Depth-first order, wrapping.
    EXPECT_EQ(tree.NextPage(0), 1);
    EXPECT_EQ(tree.NextPage(1), 3);
    EXPECT_EQ(tree.NextPage(5), 4);
    EXPECT_EQ(tree.NextPage(4), 0);
    EXPECT_EQ(tree.PreviousPage(0), 4);
}

TEST(CPageTree, HiddenPagesLeaveNoEmptyFolder)
{
    CPageTree tree;
    tree.Build(SheetCaptions(), {4});
    EXPECT_EQ(tree.GetRoots().size(), 3u);
    EXPECT_EQ(tree.FindItemForPage(4), nullptr);
    EXPECT_EQ(tree.NearestPage(4), 5);
    tree.Build(SheetCaptions(), {1, 3});
    EXPECT_EQ(tree.GetRoots()[1]->m_strText, "Selection");
}

TEST(CPageTree, TwoPagesWithOneLastLevelKeepTwoItems)
{
    CPageTree tree;
    tree.Build({"A::Pump", "A::Pump"}, {});
    ASSERT_EQ(tree.GetRoots().size(), 1u);
    EXPECT_EQ(tree.GetRoots()[0]->m_Children.size(), 2u);
}
