#include "model/project/CDWVFixtureUnitInfo.h"
#include "model/project/CDomesticFixtureUnitInfo.h"
#include "model/project/CProject.h"

#include "tests/model/project/LoadRecordTestSupport.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

using loadrecordtest::Consumer;
using projecttest::ProjectTest;

namespace {

CDomesticFixtureUnitInfo Domestic()
{
    CDomesticFixtureUnitInfo info;
    info.SetIndex(0, TRUE);
    return info;
}

}  // namespace

TEST(CDomesticFixtureUnitInfo, FixtureWithBothSuppliesCountsItsCombinedFigureOnce)
{
    Consumer lavatory("Lavatory"), tee("Tee");
    lavatory.m_directions = {{0, 1}, {1, 1}};
    CDomesticFixtureUnitInfo cold = Domestic(), hot = Domestic();
    cold.AddFixtures(&lavatory, 0, 0.75, 1.0, 0, 2, 0.0, 0);
    hot.AddFixtures(&lavatory, 1, 0.75, 1.0, 0, 2, 0.0, 1);
    EXPECT_DOUBLE_EQ(cold.GetTotalFixtureUnits(), 0.75) << "a point that sees one supply";
    EXPECT_DOUBLE_EQ(cold.Combine(hot).GetTotalFixtureUnits(), 1.0) << "a point that sees both";

    // Reached along two paths through one tee: fractions add up to one whole fixture.
    CDomesticFixtureUnitInfo twice = Domestic();
    twice.AddEntry(&tee, 0, &lavatory, 0, 0.75, 1.0, 0, 2, 0.5, 0.0, 1, 0, TRUE);
    twice.AddEntry(&tee, 0, &lavatory, 0, 0.75, 1.0, 0, 2, 0.75, 0.0, 1, 0, TRUE);
    EXPECT_DOUBLE_EQ(twice.GetTotalFixtureUnits(), 0.75);
    EXPECT_EQ(Domestic().GetTotalFixtureUnits(), 0.0);
    EXPECT_EQ(Domestic().GetStatus(), 4);
}

TEST(CDomesticFixtureUnitInfo, AddingAFixtureAgainDropsItsOwnFlow)
{
    Consumer sink, tee("Tee");
    CDomesticFixtureUnitInfo info = Domestic();
    info.AddEntry(&tee, 0, &sink, 0, 2.0, 2.0, 0, 2, 1.0, 12.0, 0, 0, FALSE);
    info.AddEntry(&tee, 0, &sink, 0, 3.0, 3.0, 1, 6, 1.0, 12.0, 0, 0, FALSE);
    ASSERT_EQ(info.m_EntryArray.GetSize(), 1);
    EXPECT_EQ(info.m_EntryArray[0].m_dFlow, 0.0);
    EXPECT_EQ(info.m_EntryArray[0].m_dFixtureUnits, 3.0);
    EXPECT_TRUE(info.HasFlushValve());

    sink.m_directions[0] = 0;
    CDomesticFixtureUnitInfo none = Domestic();
    none.AddFixtures(&sink, 0, 2.0, 2.0, 0, 2, 0.0, 0);
    EXPECT_FALSE(none.HasEntries()) << "a point without a direction adds nothing";
}

TEST_F(ProjectTest, DomesticFixtureFlowIsALoneFixturesOwnFlowElseTheTable)
{
    CProject p;
    p.m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    p.m_DomesticPipeFixtureUnitsToFlowArray.Add({1, 3.0, 15.0});
    p.m_DomesticPipeFixtureUnitsToFlowArray.Add({10, 12.0, 30.0});
    Consumer shower, sink, valve;
    CDomesticFixtureUnitInfo info = Domestic();
    info.AddFixtures(&shower, 0, 1.0, 1.0, 0, 2, 12.5, 0);
    EXPECT_EQ(info.GetFlow(p), 12.5) << "whatever the table says";
    info.AddFixtures(&sink, 0, 9.0, 9.0, 0, 2, 0.0, 0);
    EXPECT_EQ(info.GetFlow(p), 12.0) << "10 units, flush-tank column";
    info.AddFixtures(&valve, 0, 0.0, 0.0, 1, 2, 0.0, 0);
    EXPECT_EQ(info.GetFlow(p), 30.0) << "a flushometer valve takes the other column";
}

TEST(CDomesticFixtureUnitInfo, InequalityAndSourceList)
{
    Consumer sink("Sink"), lavatory("Lavatory"), tee("Tee");
    CDomesticFixtureUnitInfo info = Domestic();
    info.AddEntry(&tee, 0, &sink, 0, 3.0, 3.0, 0, 2, 1.0, 0.0, 0, 0, FALSE);
    info.AddFixtures(&lavatory, -1, 1.0, 1.0, 0, 2, 0.0, 0);
    CDomesticFixtureUnitInfo same = info;
    same.m_EntryArray[0].m_nConnection = 5;
    EXPECT_FALSE(info != same);
    same.m_EntryArray[0].m_dTotalFixtureUnits += 0.01;
    EXPECT_TRUE(info != same);

    CMyPtrArray<CQueryObjectItem> rows;
    info.GetSourceList(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows[0]->m_pObject, &tee);
    EXPECT_DOUBLE_EQ(rows[0]->m_share, 0.75);
    rows.DeleteAll();
}

TEST(CDWVFixtureUnitInfo, CombineAndBranchesNeverCountAFixtureTwice)
{
    Consumer wc, lav, tub;
    CDWVFixtureUnitInfo a, b;
    a.SetIndex(0, TRUE);
    b.SetIndex(0, TRUE);
    a.AddFixtureUnits(&wc, 1, 4.0, 2);
    a.AddFixtureUnits(&lav, 1, 1.0, 2);
    b.AddFixtureUnits(&lav, 1, 1.0, 2);
    b.AddFixtureUnits(&tub, 1, 2.0, 2);
    EXPECT_EQ(a.Combine(b).GetTotalFixtureUnits(), 7.0);

    CDWVFixtureUnitInfo tee;
    tee.SetIndex(0, TRUE);
    tee.ApplyBranches(a, b, 0);  // outlet entries of both branches pass
    EXPECT_EQ(tee.GetTotalFixtureUnits(), 7.0);
    CDWVFixtureUnitInfo inletSide;
    inletSide.ApplyBranch(a, 1);  // only entries not on side 1: none
    EXPECT_EQ(inletSide.GetTotalFixtureUnits(), 0.0);

    CDWVFixtureUnitInfo changed = a;
    changed.AddEntry(&wc, 0, 4.0005, 2, 1);
    EXPECT_FALSE(a != changed) << "within rounding, and the connection is not compared";
    changed.AddEntry(&wc, 0, 3.0, 2, 1);
    EXPECT_TRUE(a != changed);
}
